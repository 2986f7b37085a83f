/*
 * Runs the window that upgrades a ship's two tracks, engine and detector. OpenUpgradeView takes
 * the shared record, draws it and moves viewState_ from Opening to Open; CloseButton goes through
 * Closing to Closed. ValueTextUpdate derives price and need from the levels and MaterialGoldCheck
 * compares them with what the player holds, so the first must run before the second. A purchase
 * has to pass both that check and an armed flag, which LateUpdate sets once new prices are out.
 * Ships invoke upgradeItemCheck after a delivery, which repeats the check while the window
 * listens.
 */
#include "game/mining/MiningShipUpgrade.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"
#include "game/core/data/MiningUpgrade.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/model/JsonData.h"
#include "game/mining/MiningUpgradeCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

// One delegate serves all windows and ships; a window listens under its own address as key from
// opening until it closes or is disabled.
engine::Delegate<void()> MiningShipUpgrade::upgradeItemCheck{"MiningShipUpgrade.upgradeItemCheck"};

namespace {

constexpr std::size_t MiningUpgradeMaterials = MiningUpgrade::kTrackMaterials;

/// Levels are whole numbers stored as floats in the save; anything else read from it counts as level 0, and the
/// level is held where its price still fits 64 bits.
constexpr double kHighestLevel = 1.0e12;

double SafeLevel(float level)
{
    if (!std::isfinite(level) || level < 0.0f) {
        return 0.0;
    }
    return std::min(static_cast<double>(level), kHighestLevel);
}

template <class T> T* At(std::vector<engine::Ref<T>>& list, std::size_t index)
{
    return index < list.size() ? list[index].Get() : nullptr;
}

void ShowObject(engine::GameObject& object, bool isShown)
{
    if (object.activeSelf() != isShown) {
        object.SetActive(isShown);
    }
}

} // namespace

int64_t MiningShipUpgrade::PriceOf(float level) const
{
    // With upgradeGold 500, level 0 costs 500 and level 3 costs 2000.
    const auto whole = static_cast<int64_t>(std::nearbyint(SafeLevel(level)));
    return upgradeGold * (whole + 1);
}

int MiningShipUpgrade::NeedOf(float level)
{
    // One more unit of each material is needed every four levels: level 3 gives 0.75, so 1 unit,
    // and level 4 gives 1, so 2. The cap keeps the cast within int.
    const double quarter = std::floor(static_cast<double>(static_cast<float>(SafeLevel(level)) * 0.25f));
    return static_cast<int>(std::min(quarter, 2.0e9)) + 1;
}

std::string MiningShipUpgrade::BadgeText(float level)
{
    // Level 37 reads "3 - 7": full tens, then the rest.
    const auto whole = static_cast<int64_t>(std::floor(SafeLevel(level)));
    return fmt::format("<#9FFF00>{}</color> - {}", whole / 10, whole % 10);
}

void MiningShipUpgrade::OpenUpgradeView(std::shared_ptr<MiningJsonData> data, MiningUpgradeCard* fromCard)
{
    if (data == nullptr) {
        engine::Log::Error("MiningShipUpgrade: opened without a ship record");
        return;
    }
    GameManager& hub = GameManager::Instance();
    // Dropping the old entry first keeps a window opened twice from listening twice.
    upgradeItemCheck.RemoveByKey(this);
    upgradeItemCheck.Add([this] { UpgradeItemCheck(); }, this, Life());
    hub.isOpenMenu = true;
    itemData = std::move(data);
    card = fromCard;
    viewState_ = ViewState::Opening;
    if (noText) {
        noText->SetText(fmt::format("No. {}", itemData->shipNo + 1));
    }

    UpgradeValue(true, true);
    UpgradeValue(false, true);
    const auto showPictures
        = [](std::vector<engine::Ref<engine::Image>>& views, const std::vector<const Item*>& items) {
              for (std::size_t i = 0; i < views.size() && i < items.size(); ++i) {
                  if (engine::Image* view = views[i].Get(); view != nullptr && items[i] != nullptr) {
                      view->sprite = items[i]->itemImage;
                  }
              }
          };
    showPictures(engineImageView, engineItem);
    showPictures(detectorImageView, detectorItem);
    ValueTextUpdate();
    MaterialGoldCheck();

    hub.OpenMenuCheck(Util::OpenMenuList::Inventory, hub.activeObject.Get(), true);

    engine::GameObject* window = At(upgradeView, 1);
    if (window == nullptr) {
        engine::Log::Error("MiningShipUpgrade: the window object is missing");
        // With no window there is no tween to finish the opening, so the state is set by hand.
        viewState_ = ViewState::Open;
        return;
    }
    engine::Transform& shape = window->transform();
    engine::TweenManager::Current().Kill(&shape);
    engine::Ref<MiningShipUpgrade> self(this);
    engine::Tweens::ScaleY(shape, 1.0f, 0.3f).OnComplete([self] {
        // Closing during the unfold sets another state, and the cover must then stay hidden.
        if (!self || self->viewState_ != ViewState::Opening) {
            return;
        }
        self->viewState_ = ViewState::Open;
        if (engine::GameObject* cover = At(self->upgradeView, 0)) {
            ShowObject(*cover, true);
        }
    });
}

void MiningShipUpgrade::UpgradeButton(bool isEngine)
{
    if (itemData == nullptr || (viewState_ != ViewState::Open && viewState_ != ViewState::Opening)) {
        return;
    }
    bool& isArmed = isEngine ? isEngineArmed_ : isDetectorArmed_;
    // A press before the new price has been shown is dropped, so a quick double tap buys one
    // level.
    if (!isArmed) {
        return;
    }
    // What the player holds may have changed since the window last looked: check again before paying.
    MaterialGoldCheck();
    if (!(isEngine ? isEngineUpgrade : isDetectorUpgrade)) {
        return;
    }
    isArmed = false;
    // Copied before the level rises, because ValueTextUpdate overwrites these fields with the next
    // level's values and the player pays the ones shown.
    const int64_t price = isEngine ? engineGold : detectorGold;
    const int need = isEngine ? engineNo : detectorNo;
    const std::vector<const Item*>& materials = isEngine ? engineItem : detectorItem;

    // These refer into the shared record: a ship holding the same record flies by the new speed
    // from its next step and uses the new work time from its next stop.
    float& level = isEngine ? itemData->speedCount : itemData->miningCount;
    float& bar = isEngine ? itemData->speedUpgrade : itemData->miningSpeedUpgrade;
    // Ten float steps of 0.1 add up to slightly more than 1, so the bar stays full after the tenth
    // upgrade and the eleventh starts it again at 0.1. The test must precede the addition, or the
    // full bar would not be seen.
    if (bar > 1.0f) {
        bar = 0.0f;
    }
    level += 1.0f;
    bar += 0.1f;

    if (engine::RectTransform* picture = (isEngine ? engineImage : detectorImage).Get()) {
        ShowObject(picture->gameObject(), true);
        PulsePicture(*picture);
    }
    UpgradeValue(isEngine, false);

    GameManager& hub = GameManager::Instance();
    GeneralMethod* general = hub.generalMethod.Get();
    for (const Item* material : materials) {
        if (general != nullptr) {
            general->SlotItemCountCheck(material, need);
        }
    }
    hub.GoldAdd(-price, true);

    ValueTextUpdate();
    hub.PlaySound(static_cast<int>(Util::SoundName::UpgradeSoundA));
    // The saved fleet is indexed by shipNo and gets a copy of the record, so each upgrade has to
    // be written back.
    auto& fleet = DataManager::Instance().miningJsonData;
    if (itemData->shipNo >= 0 && static_cast<std::size_t>(itemData->shipNo) < fleet.size()) {
        fleet[static_cast<std::size_t>(itemData->shipNo)] = *itemData;
    } else {
        engine::Log::Error("MiningShipUpgrade: ship {} is not in the saved fleet of {}; its upgrade is not stored",
            itemData->shipNo, fleet.size());
    }
    MaterialGoldCheck();
}

void MiningShipUpgrade::CloseButton()
{
    if (viewState_ != ViewState::Open && viewState_ != ViewState::Opening) {
        return;
    }
    if (engine::RectTransform* info = itemInfoView.Get(); info != nullptr && info->gameObject().activeSelf()) {
        // The material pop-up is cut short and left flat, so its next showing unfolds from zero
        // height.
        StopCoroutine(infoCoroutin);
        infoCoroutin = {};
        engine::TweenManager::Current().Kill(&info->transform());
        info->transform().localScale = {1.0f, 0.0f, 1.0f};
        info->gameObject().SetActive(false);
    }
    GameManager& hub = GameManager::Instance();
    hub.PlaySound(static_cast<int>(Util::SoundName::AddButtonSound));
    upgradeItemCheck.RemoveByKey(this);
    viewState_ = ViewState::Closing;
    isEngineArmed_ = isDetectorArmed_ = isArmPending_ = false;
    if (engine::GameObject* cover = At(upgradeView, 0)) {
        ShowObject(*cover, false);
    }
    engine::GameObject* window = At(upgradeView, 1);
    // Shared by the fold's end and by the case without a window. The card is refreshed from the
    // record, and the menu lock is held until the window is gone.
    const auto closed = [](MiningShipUpgrade& self) {
        if (engine::GameObject* shown = At(self.upgradeView, 1)) {
            ShowObject(*shown, false);
        }
        self.viewState_ = ViewState::Closed;
        if (MiningUpgradeCard* from = self.card.Get()) {
            from->UpgradeData();
        }
        GameManager::Instance().isOpenMenu = false;
    };
    if (window == nullptr) {
        closed(*this);
        return;
    }
    engine::Transform& shape = window->transform();
    engine::TweenManager::Current().Kill(&shape);
    engine::Ref<MiningShipUpgrade> self(this);
    engine::Tweens::ScaleY(shape, 0.0f, 0.3f).OnComplete([self, closed] {
        // A window reopened during the fold is in Opening, and this end must not hide it.
        if (self && self->viewState_ == ViewState::Closing) {
            closed(*self);
        }
    });
}

void MiningShipUpgrade::ItemInfoWindow(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= infoPos.size()) {
        engine::Log::Error("MiningShipUpgrade: no material {} to show", index);
        return;
    }
    // The earlier routine is stopped, or its pending fold would hide the new text too early.
    if (engine::RectTransform* info = itemInfoView.Get(); info != nullptr && info->gameObject().activeSelf()) {
        StopCoroutine(infoCoroutin);
        infoCoroutin = {};
    }
    infoCoroutin = StartCoroutine(InfoRoutine(index));
}

engine::Routine MiningShipUpgrade::InfoRoutine(int index)
{
    engine::RectTransform* info = itemInfoView.Get();
    if (info == nullptr) {
        co_return;
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::AddButtonSound));
    const std::size_t entry = static_cast<std::size_t>(index);
    // The index runs through the engine's materials and then the detector's: with three to a
    // track, 1 would be the engine's second and 4 the detector's second.
    const std::vector<const Item*>& materials = entry < MiningUpgradeMaterials ? engineItem : detectorItem;
    const std::size_t slot = entry % MiningUpgradeMaterials;
    ShowObject(info->gameObject(), true);
    info->anchoredPosition = infoPos[entry];
    if (itemInfoText && slot < materials.size() && materials[slot] != nullptr) {
        itemInfoText->LocalizeTextString(std::string(Util::itemTable), materials[slot]->itemName);
    }
    engine::TweenManager::Current().Kill(&info->transform());
    co_await engine::Tweens::ScaleY(info->transform(), 1.0f, 0.3f).AwaitCompletion();
    co_await engine::Wait(kInfoShowSeconds);
    co_await engine::Tweens::ScaleY(info->transform(), 0.0f, 0.2f).AwaitCompletion();
    ShowObject(info->gameObject(), false);
}

void MiningShipUpgrade::HelpButton(int index)
{
    // A routine left running would shrink the bubble in the middle of the new showing.
    if (helpPanle) {
        StopCoroutine(helpPanle);
        helpPanle = {};
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::IconClick));
    if (index == 1 || index == 2) {
        helpPanle = StartCoroutine(HelpRoutine(index));
    }
}

engine::Routine MiningShipUpgrade::HelpRoutine(int index)
{
    engine::RectTransform* box = helpBox.Get();
    if (box == nullptr) {
        co_return;
    }
    const bool isEngine = index == 1;
    box->anchoredPosition = isEngine ? kEngineHelpPos : kDetectorHelpPos;
    if (helpText) {
        helpText->LocalizeTextString(std::string(Util::uiTable), isEngine ? "engine_help" : "detector_help");
    }
    engine::Transform& shape = box->transform();
    // A hidden bubble opens; one caught while it was closing opens again; an open one keeps its size.
    ShowObject(box->gameObject(), true);
    engine::TweenManager::Current().Kill(&shape);
    co_await engine::Tweens::Scale(shape, 1.0f, 0.3f).AwaitCompletion();
    co_await DELAY4;
    co_await engine::Tweens::Scale(shape, 0.0f, 0.3f).AwaitCompletion();
    ShowObject(box->gameObject(), false);
}

void MiningShipUpgrade::UpgradeItemCheck() { MaterialGoldCheck(); }

// Works out for each track whether it can be paid for, and shows it: a cover over each material
// that is short, and the price's colour. It spends nothing, so a delivery may trigger it as well
// as a purchase.
void MiningShipUpgrade::MaterialGoldCheck()
{
    GameManager& hub = GameManager::Instance();
    const Inventory* inventory = hub.inventory.Get();
    const auto check = [&](const std::vector<const Item*>& materials, std::vector<engine::Ref<engine::Image>>& covers,
                           int need, int64_t price, engine::Text* priceLabel) {
        // A track whose materials are not all known can never be paid for in full.
        bool isPayable = materials.size() == MiningUpgradeMaterials;
        for (std::size_t i = 0; i < materials.size(); ++i) {
            const Item* material = materials[i];
            // An unknown item or a missing inventory counts as not held.
            const bool isHeld = material != nullptr && inventory != nullptr && inventory->ItemTotal(material) >= need;
            if (engine::Image* cover = At(covers, i)) {
                ShowObject(cover->gameObject(), !isHeld);
            }
            // The loop goes on after a shortage, since each cover has to be set.
            isPayable = isPayable && isHeld;
        }
        if (isPayable && hub.goldAmount < price) {
            isPayable = false;
        }
        // Colour 0 marks a payable price and colour 1 one that isn't; with fewer than two colours
        // the label keeps its own.
        if (priceLabel != nullptr && buttonTextColor.size() >= 2) {
            priceLabel->color = buttonTextColor[isPayable ? 0 : 1];
        }
        return isPayable;
    };
    isEngineUpgrade = check(engineItem, engineImageCover, engineNo, engineGold, engineButton.Get());
    isDetectorUpgrade = check(detectorItem, detectorImageCover, detectorNo, detectorGold, detectorButton.Get());
}

void MiningShipUpgrade::ValueTextUpdate()
{
    if (itemData == nullptr) {
        return;
    }
    engineGold = PriceOf(itemData->speedCount);
    detectorGold = PriceOf(itemData->miningCount);
    engineNo = NeedOf(itemData->speedCount);
    detectorNo = NeedOf(itemData->miningCount);
    if (engineButton) {
        engineButton->SetText(GameManager::GoldTextConvert(engineGold));
    }
    if (detectorButton) {
        detectorButton->SetText(GameManager::GoldTextConvert(detectorGold));
    }
    for (auto& text : engineText) {
        if (text) {
            text->SetText(fmt::format("{}", engineNo));
        }
    }
    for (auto& text : detectorText) {
        if (text) {
            text->SetText(fmt::format("{}", detectorNo));
        }
    }
    // Arming waits for LateUpdate; setting the armed flags here would let a press in the same
    // frame pay a price not yet seen.
    isArmPending_ = true;
}

void MiningShipUpgrade::UpgradeValue(bool isEngine, bool isOpenCheck)
{
    if (itemData == nullptr) {
        return;
    }
    const float level = isEngine ? itemData->speedCount : itemData->miningCount;
    const float bar = isEngine ? itemData->speedUpgrade : itemData->miningSpeedUpgrade;
    if (engine::Image* slider = (isEngine ? engineSlider : detectorSlider).Get()) {
        slider->fillAmount = bar;
        // One colour per ten levels: level 37 takes colour 3. Past the last colour the bar keeps
        // the one it has.
        const auto tens = static_cast<std::size_t>(std::floor(SafeLevel(level) / 10.0));
        if (tens < sliderBackgroundColor.size()) {
            slider->color = sliderBackgroundColor[tens];
        }
    }
    if (engine::Text* badge = (isEngine ? engineCountValue : detectorCountValue).Get()) {
        badge->SetText(BadgeText(level));
    }
    // A track already upgraded shows its picture on opening; on a purchase UpgradeButton shows it
    // itself.
    if (isOpenCheck && level > 0.0f) {
        if (engine::RectTransform* picture = (isEngine ? engineImage : detectorImage).Get()) {
            ShowObject(picture->gameObject(), true);
        }
    }
}

void MiningShipUpgrade::PulsePicture(engine::RectTransform& picture)
{
    engine::Transform& shape = picture.transform();
    // Without this, a second purchase within the half second of the pulse would have two tweens
    // scaling one picture. The new pulse ends at 1, whatever size the old one was cut off at.
    engine::TweenManager::Current().Kill(&shape);
    engine::Sequence pulse = engine::Tweens::Sequence();
    pulse.Append(engine::Tweens::Scale(shape, 1.15f, 0.3f));
    pulse.Append(engine::Tweens::Scale(shape, 1.0f, 0.2f));
}

void MiningShipUpgrade::LateUpdate()
{
    // The new price and needs have been drawn by now: a press from the next frame on pays for what it sees.
    if (isArmPending_ && viewState_ != ViewState::Closed && viewState_ != ViewState::Closing) {
        isArmPending_ = false;
        isEngineArmed_ = true;
        isDetectorArmed_ = true;
    }
}

void MiningShipUpgrade::OnDisable()
{
    if (engine::RectTransform* box = helpBox.Get(); box != nullptr && box->gameObject().activeSelf()) {
        engine::TweenManager::Current().Kill(&box->transform());
        box->transform().localScale = {0.0f, 0.0f, 1.0f};
        box->gameObject().SetActive(false);
    }
    helpPanle = {};
    infoCoroutin = {};
    // Hidden without its close button (the scene ends): stop listening and give the menu lock back.
    if (viewState_ != ViewState::Closed) {
        upgradeItemCheck.RemoveByKey(this);
        // An opening or closing tween that ends later finds neither Opening nor Closing and does
        // nothing.
        viewState_ = ViewState::Closed;
        isEngineArmed_ = isDetectorArmed_ = isArmPending_ = false;
        // At the scene's end the manager may be gone before this window, and Instance is then not
        // called.
        if (GameManager::HasInstance()) {
            GameManager::Instance().isOpenMenu = false;
        }
    }
}
