/*
 * The lab runs on one number, `DataManager::defenceCount`, from which the tower's blocks, the
 * price, the power text and the level label all follow. Start launches LoadBank, which waits for
 * the start-up load, builds the tower, fills the bank grid and then fades the scene in. An upgrade
 * goes through a delayed check that arms the button, a press that tests payment again, and an
 * animation whose end signal starts the next check. The bank offer and the way home share
 * `GameManager::isOpenMenu` as a lock.
 */
#include "game/mining/StarLabManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/HpHooks.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"
#include "game/core/interfaces/IBankView.h"
#include "game/core/inventory/Inventory.h"
#include "game/mining/TowerAnimation.h"
#include "game/mining/Worker.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

int SoundIndex(Util::SoundName name) { return static_cast<int>(name); }

// A linear search in which the first match wins. The result is null for an unknown id and also
// when `generalMethod` is not there, so callers must test it.
const Item* FindItem(std::string_view itemID)
{
    GameManager& hub = GameManager::Instance();
    if (!hub.generalMethod) {
        return nullptr;
    }
    for (const Item* item : hub.generalMethod->items) {
        if (item != nullptr && item->itemID == itemID) {
            return item;
        }
    }
    return nullptr;
}

/// Whether the player inventory holds at least one of `item`, over all its stacks; the bank grid does not count.
bool IsHeld(const Item* item)
{
    const Inventory* inventory = GameManager::Instance().inventory.Get();
    return inventory != nullptr && item != nullptr && inventory->ItemTotal(item) >= 1;
}

} // namespace

// Level 3 gives 3 * 1150 = 3450. The same product is written out in OpenLabMenu,
// UpgradeButtonCheck, IsUpgradePayable and DefenceUpgradeButton, so a new price formula has to
// reach all of them.
std::string StarLabManager::PriceText(int level)
{
    return GameManager::GoldTextConvert(static_cast<int64_t>(level) * goldPerLevel);
}

std::string StarLabManager::PowerText(int level)
{
    return "<color=#ffe064>" + GameManager::GoldTextConvert(static_cast<int64_t>(level) * powerPerLevel)
        + "</color> Power";
}

// The 80 is part of the text and does not follow `topLevel`, so a new top level has to be entered
// in both places.
std::string StarLabManager::LevelText(int level) { return fmt::format("[<color=#ffe064>{0}</color> - 80]", level); }

void StarLabManager::Start()
{
    // Every grid's cells open the player inventory's item pop-up.
    GameManager& hub = GameManager::Instance();
    if (bankInventory && !bankInventory->itemMenu && hub.inventory) {
        bankInventory->itemMenu = hub.inventory->itemMenu;
    }
    SetButton(false);
    for (const engine::Ref<Worker>& one : worker) {
        if (one) {
            one->StartPosition(ObjectRandomPosition(one->gameObject()));
        }
    }
    LoadBank().Forget();
}

void StarLabManager::BuildTower()
{
    const int level = DataManager::Instance().defenceCount;
    // Level 3 fills anchors 0, 1 and 2, and level 0 builds nothing. A level beyond the anchors is
    // reported once here instead of once per block by CreateBlock.
    for (int i = 0; i < level; ++i) {
        if (i >= static_cast<int>(nodeGridBase.size())) {
            engine::Log::Warn("StarLabManager: level {} has more blocks than the tower's {} anchors; the rest are "
                              "not drawn",
                level, nodeGridBase.size());
            break;
        }
        CreateBlock(i);
    }
}

engine::Task<void> StarLabManager::LoadBank()
{
    DataManager& data = DataManager::Instance();
    // The save files' paths, the saved level and the catalogue are ready once the start-up load has ended.
    if (!data.isLoadFinished()) {
        co_await engine::WaitUntil([] { return DataManager::Instance().isLoadFinished(); });
    }
    // The level is known once the save is applied (a lab opened first thing waits for it).
    BuildTower();
    engine::Task<std::optional<std::vector<BankJsonData>>> loading = data.LoadBankData();
    const std::optional<std::vector<BankJsonData>> entries = co_await std::move(loading);
    // Without entries the grid stays as it is and the steps below still run, so the scene fades in
    // either way.
    if (entries && bankInventory) {
        for (const BankJsonData& entry : *entries) {
            bankInventory->LoadToInven(entry.itemArrayNumber, entry.itemId, entry.itemCount);
        }
    }
    // Only a filled grid joins the saves: a save made while the file was still being read must not write an
    // empty grid over the stored items.
    data.bankInventory = bankInventory;
    isBankLoaded_ = true;
    if (soundPool && !soundPool->bgSounds.empty()) {
        soundPool->PlaySound("bg", 0);
    }
    GameManager::Instance().FadeIn();
}

void StarLabManager::CreateBlock(int index)
{
    // Catches an index outside the list as well as a null anchor in it. An upgrade can get here
    // with no anchor left; it then goes on without a new block.
    if (index < 0 || index >= static_cast<int>(nodeGridBase.size()) || !nodeGridBase[static_cast<size_t>(index)]) {
        engine::Log::Warn("StarLabManager: the tower has no anchor {} for a block", index);
        return;
    }
    engine::Transform& anchor = *nodeGridBase[static_cast<size_t>(index)];
    engine::GameObject& block = engine::Instantiate(nodeGrid, {.parent = &anchor, .position = anchor.Position()});
    block.transform().localEulerAngles = {0.0f, 0.0f, 0.0f};
    if (auto* rect = block.GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {0.0f, 0.0f};
    }
    g = &block;
}

engine::Vector2 StarLabManager::ObjectRandomPosition(engine::GameObject& gameObject)
{
    const engine::Vector3 at = gameObject.transform().Position();
    engine::Random& random = engine::Random::Current();
    // An x of 2 ends up between 1.4 and 2.6. As the axes are drawn separately, the points fill a
    // square, whose corners lie further than 0.6 from the centre.
    const float x = at.x + random.Range(-startSpread, startSpread);
    const float y = at.y + random.Range(-startSpread, startSpread);
    return {x, y};
}

// ---------------------------------------------------------------------------------------------------------------
// The defence upgrade

void StarLabManager::OpenLabMenu()
{
    upgradeItemCount = 0;
    upgradeGold = static_cast<int64_t>(DataManager::Instance().defenceCount) * goldPerLevel;
    DataManager& data = DataManager::Instance();
    if (data.inMaterials.empty()) {
        MaterialsMix();
        return;
    }
    const std::vector<const Item*> saved = SavedMaterials();
    // An empty result means the saved set cannot be used. MaterialsMix replaces it and sees to the
    // button itself, hence the early return.
    if (saved.empty()) {
        MaterialsMix();
        return;
    }
    upgradeItem.clear();
    for (size_t i = 0; i < saved.size(); ++i) {
        ShowMaterial(static_cast<int>(i), saved[i]);
    }
    StartButtonCheck();
}

// All or nothing: with four ids saved and one of them unknown, the three known ones are dropped
// too, because an upgrade needs a full set.
std::vector<const Item*> StarLabManager::SavedMaterials() const
{
    const std::vector<std::string>& ids = DataManager::Instance().inMaterials;
    if (ids.size() != static_cast<size_t>(materialCount)) {
        engine::Log::Warn(
            "StarLabManager: {} saved lab materials instead of {}; new ones are drawn", ids.size(), materialCount);
        return {};
    }
    std::vector<const Item*> items;
    for (const std::string& id : ids) {
        const Item* item = FindItem(id);
        if (item == nullptr) {
            engine::Log::Warn("StarLabManager: the saved lab material '{}' is not in the catalogue; new ones are "
                              "drawn",
                id);
            return {};
        }
        items.push_back(item);
    }
    return items;
}

// Call this in order from index 0 with `upgradeItem` and `upgradeItemCount` reset, since push_back
// and not `index` decides the place in the list. An item without a picture to show it is still
// listed and counted.
void StarLabManager::ShowMaterial(int index, const Item* item)
{
    upgradeItem.push_back(item);
    engine::Image* image
        = index < static_cast<int>(itemImages.size()) ? itemImages[static_cast<size_t>(index)].Get() : nullptr;
    const bool isHeld = IsHeld(item);
    if (isHeld) {
        ++upgradeItemCount;
    }
    if (image != nullptr) {
        image->sprite = item->itemImage;
        image->color = isHeld ? enabledColor : missingColor;
    }
}

void StarLabManager::MaterialsMix()
{
    upgradeItemCount = 0;
    DataManager& data = DataManager::Instance();
    data.inMaterials.clear();
    upgradeItem.clear();

    GameManager& hub = GameManager::Instance();
    std::vector<const Item*> eligible;
    if (hub.generalMethod) {
        for (const Item* item : hub.generalMethod->items) {
            // Entries that repeat an id are let in once; otherwise two of the four draws could be
            // the same material.
            if (item != nullptr && item->itemtype != Util::MineralType::Upgrade
                && std::none_of(eligible.begin(), eligible.end(),
                    [item](const Item* other) { return other->itemID == item->itemID; })) {
                eligible.push_back(item);
            }
        }
    }
    // A partial shuffle: each pick is uniform over what is left, so the four are distinct without a redraw loop.
    engine::Random& random = engine::Random::Current();
    const int count = std::min(materialCount, static_cast<int>(eligible.size()));
    if (count < materialCount) {
        engine::Log::Error("StarLabManager: the catalogue has only {} items that can be lab materials; {} are needed",
            eligible.size(), materialCount);
    }
    for (int i = 0; i < count; ++i) {
        // With 10 eligible items the picks come from places 0 to 9, then 1 to 9, 2 to 9 and 3 to
        // 9. The swap moves each pick in front of the range still open, so it cannot come up
        // again.
        const int pick = random.Range(i, static_cast<int>(eligible.size()));
        std::swap(eligible[static_cast<size_t>(i)], eligible[static_cast<size_t>(pick)]);
        data.inMaterials.push_back(eligible[static_cast<size_t>(i)]->itemID);
        ShowMaterial(i, eligible[static_cast<size_t>(i)]);
    }
    // Pictures left over after a short draw lose their old sprite, so they do not show a material
    // of the previous set.
    for (int i = count; i < static_cast<int>(itemImages.size()); ++i) {
        if (engine::Image* image = itemImages[static_cast<size_t>(i)].Get()) {
            image->sprite.clear();
            image->color = missingColor;
        }
    }
    // While the animation runs the button stays off and no check is started;
    // TowerAnimationEndSignal starts it later.
    if (isTowerAnimationCheck) {
        SetButton(false);
        return;
    }
    StartButtonCheck();
}

// Stopping the earlier check leaves one pending at most: two calls 0.1 s apart lead to a single
// check, 0.3 s after the second.
void StarLabManager::StartButtonCheck()
{
    StopCoroutine(buttonCheck_);
    buttonCheck_ = StartCoroutine(UpgradeButtonCheck());
}

engine::Routine StarLabManager::UpgradeButtonCheck()
{
    co_await engine::Wait(checkDelaySeconds);
    const int level = DataManager::Instance().defenceCount;
    upgradeGold = static_cast<int64_t>(level) * goldPerLevel;
    if (goldText) {
        goldText->SetText(PriceText(level));
    }
    if (powerValue) {
        powerValue->SetText(PowerText(level));
    }
    if (upgradeValue) {
        upgradeValue->SetText(LevelText(level));
    }
    // At level 80 the price is 92000 and the button can still be armed; at 81 it cannot.
    // `upgradeItemCount` dates from the moment the materials were shown, while IsUpgradePayable
    // asks the inventory again on a press.
    SetButton(!isTowerAnimationCheck && upgradeItemCount == materialCount
        && GameManager::Instance().goldAmount >= upgradeGold && level <= topLevel);
}

// `isArmed_` is set even when there is no button object. DefenceUpgradeButton tests it rather than
// `interactable`, so a call by operation name is refused as well.
void StarLabManager::SetButton(bool isEnabled)
{
    isArmed_ = isEnabled;
    if (upgradeButton) {
        upgradeButton->interactable = isEnabled;
    }
    if (upgradeButtonImage) {
        upgradeButtonImage->color = isEnabled ? enabledColor : disabledColor;
    }
}

bool StarLabManager::IsUpgradePayable() const
{
    const int level = DataManager::Instance().defenceCount;
    // The size test is needed because all_of is true for an empty list: without it, having no
    // materials drawn would count as holding them all.
    if (level > topLevel || upgradeItem.size() != static_cast<size_t>(materialCount)) {
        return false;
    }
    if (GameManager::Instance().goldAmount < static_cast<int64_t>(level) * goldPerLevel) {
        return false;
    }
    return std::all_of(upgradeItem.begin(), upgradeItem.end(), IsHeld);
}

void StarLabManager::DefenceUpgradeButton()
{
    if (isTowerAnimationCheck || !isArmed_) {
        return;
    }
    // The check that armed the button ran a moment ago; gold or materials may have gone since.
    if (!IsUpgradePayable()) {
        engine::Log::Info("StarLabManager: the upgrade is no longer payable; the button is checked again");
        SetButton(false);
        StartButtonCheck();
        return;
    }
    GameManager& hub = GameManager::Instance();
    DataManager& data = DataManager::Instance();
    if (soundPool) {
        soundPool->PlaySound("fx", 0);
    }
    // Disarmed and marked busy before anything is paid, so a further press returns at the top of
    // this method.
    SetButton(false);
    isTowerAnimationCheck = true;

    // The HP bar sets the star's HP and follows the new range; without one the star's HP is set directly.
    const float hp = hub.maxHP + hpPerLevel;
    HpHook& setHpValue = HpHooks::Current().setHpValue;
    if (setHpValue.IsEmpty()) {
        engine::Log::Warn("StarLabManager: no HP bar takes the new maximum HP {}; the star's HP is set directly", hp);
        hub.SetStarHp(hp);
    } else {
        setHpValue.Invoke(hp);
    }
    // The old level is both the new block's anchor index and the price factor, so it is read
    // before the count goes up. From level 3 the block goes on anchor 3, 3450 gold is taken and
    // the level becomes 4.
    const int level = data.defenceCount;
    CreateBlock(level);
    hub.GoldAdd(-static_cast<int64_t>(level) * goldPerLevel, true);
    if (towerAnim) {
        towerAnim->UpperTowerAnimation();
    } else {
        engine::Log::Error("StarLabManager: the tower has no animation; its end is taken as given");
    }
    data.defenceCount = level + 1;
    // The busy flag is already set here, so the new draw leaves the button off.
    MaterialsMix();
    // Comes last because it clears the busy flag, which would otherwise stay set with no animation
    // to end, and starts the check for the raised level.
    if (!towerAnim) {
        TowerAnimationEndSignal();
    }
}

void StarLabManager::TowerAnimationEndSignal()
{
    isTowerAnimationCheck = false;
    StartButtonCheck();
}

void TowerAnimation::EndSignal() { labManager->TowerAnimationEndSignal(); }

// ---------------------------------------------------------------------------------------------------------------
// The bank

void StarLabManager::BankStateMessage()
{
    // Locked before the offer starts to open, so BottomButton already refuses to leave; CloseOffer
    // releases it.
    GameManager::Instance().isOpenMenu = true;
    OpenOffer().Forget();
}

engine::Task<void> StarLabManager::OpenOffer()
{
    if (coverImage) {
        coverImage->SetActive(true);
    }
    if (bankBuyView == nullptr) {
        engine::Log::Error("StarLabManager: the scene has no bank offer");
        co_return;
    }
    bankBuyView->gameObject().SetActive(true);
    if (goldStateText && goldStateText->activeSelf()) {
        goldStateText->SetActive(false);
    }
    engine::TweenManager::Current().Kill(bankBuyView);
    co_await engine::Tweens::ScaleX(*bankBuyView, 1.0f, offerSeconds).AwaitCompletion();
    // The limit matches BankBuyButton: with exactly 50000 gold the note stays hidden and the
    // purchase goes through.
    if (goldStateText && GameManager::Instance().goldAmount < bankPrice) {
        goldStateText->SetActive(true);
    }
}

void StarLabManager::BankBuyButton()
{
    GameManager& hub = GameManager::Instance();
    DataManager& data = DataManager::Instance();
    hub.PlaySound(SoundIndex(Util::SoundName::ClickSound));
    // The offer stays on screen for 0.3 s while it closes; this test keeps a second press in that
    // time from paying again.
    if (data.bankState == bankOwnedState) {
        engine::Log::Info("StarLabManager: the bank is already owned");
        return;
    }
    if (hub.goldAmount >= bankPrice) {
        hub.GoldAdd(-bankPrice, true);
        data.bankState = bankOwnedState;
        UiCloseButton(0);
        return;
    }
    if (!goldStateText) {
        return;
    }
    engine::Transform& note = goldStateText->transform();
    engine::TweenManager::Current().Kill(&note);
    // A pulse cut off midway can leave the note enlarged, so each new one starts from 1.
    note.localScale = {1.0f, 1.0f, 1.0f};
    // The callback keeps its own Ref and tests it, since the note may be gone by the time it has
    // grown to 1.15.
    const engine::Ref<engine::GameObject> noteObject = goldStateText;
    engine::Tweens::Scale(note, notePulseScale, notePulseSeconds).OnComplete([noteObject] {
        if (noteObject) {
            engine::Tweens::Scale(noteObject->transform(), 1.0f, notePulseSeconds);
        }
    });
}

void StarLabManager::UiCloseButton(int index)
{
    GameManager::Instance().PlaySound(SoundIndex(Util::SoundName::ClickSound));
    if (index != 0) {
        return;
    }
    CloseOffer().Forget();
}

engine::Task<void> StarLabManager::CloseOffer()
{
    if (bankBuyView != nullptr) {
        engine::TweenManager::Current().Kill(bankBuyView);
        co_await engine::Tweens::ScaleX(*bankBuyView, 0.0f, offerSeconds).AwaitCompletion();
    }
    // Released after the narrowing, so leaving stays blocked while the offer is still moving.
    // Without a view there is nothing to wait for and the lock goes at once.
    GameManager::Instance().isOpenMenu = false;
    if (coverImage) {
        coverImage->SetActive(false);
    }
    if (bankBuyView != nullptr) {
        bankBuyView->gameObject().SetActive(false);
    }
}

void StarLabManager::BnakCloseButton()
{
    DataManager& data = DataManager::Instance();
    if (!isBankLoaded_) {
        // The grid is still empty: writing it now would wipe the stored items.
        engine::Log::Warn("StarLabManager: the bank closed before its items were read; \"bank.json\" is left as is");
    } else if (bankInventory) {
        data.SaveBankData(bankInventory->slots);
    }
    data.SaveData().Forget();
    if (bankClick) {
        bankClick->BankClose();
    } else {
        engine::Log::Error("StarLabManager: the bank window has no tap adapter to close it");
    }
    GameManager::Instance().PlaySound(SoundIndex(Util::SoundName::MenuOpne));
}

// ---------------------------------------------------------------------------------------------------------------
// Leaving

void StarLabManager::BottomButton(int index)
{
    if (index != 0) {
        return;
    }
    GameManager& hub = GameManager::Instance();
    if (hub.isOpenMenu) {
        engine::Log::Debug("StarLabManager: the way home waits until the open window closes");
        return;
    }
    for (const engine::Ref<Worker>& one : worker) {
        if (one) {
            one->WorkerStop();
        }
    }
    // Also drops a button check still waiting out its delay, so it does not run while the scene
    // changes.
    StopAllCoroutines();
    hub.PlaySound(SoundIndex(Util::SoundName::IconClick));
    hub.SceneMove(Util::MoveScenes::MainScene);
}

// The names are plain text that the compiler does not tie to the methods, so renaming a method
// leaves its string as it was. The lambdas hold `this`, so they must not be called once this
// component is gone.
void StarLabManager::DeclareOperations(engine::OperationTable& table)
{
    table.Add("DefenceUpgradeButton", [this] { DefenceUpgradeButton(); });
    table.Add("TowerAnimationEndSignal", [this] { TowerAnimationEndSignal(); });
    table.Add("BankBuyButton", [this] { BankBuyButton(); });
    table.AddInt("UiCloseButton", [this](int index) { UiCloseButton(index); });
    table.Add("BnakCloseButton", [this] { BnakCloseButton(); });
    table.AddInt("BottomButton", [this](int index) { BottomButton(index); });
}
