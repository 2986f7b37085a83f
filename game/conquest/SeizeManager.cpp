/*
 * Runs the conquest scene's start-up and its module purchase window. A module press enters
 * ButtonFunction, which locks further presses; SelectionRoutine then waits for the ship pose and
 * flies the picture, and FlightEnded and WeaponDataInfo show the details and release the lock.
 * UpgradeGoldCheck sets the purchase button and arms one purchase, which PointUpgradeButton uses
 * up by writing the gain to DataManager's upgrade data. UiWindowClose puts the selection state
 * back to its starting values.
 */
#include "game/conquest/SeizeManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/conquest/InvasionPanel.h"
#include "game/conquest/TextInfoView.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"

#include <cmath>
#include <limits>

engine::Delegate<std::string()> SeizeManager::lineMat{"SeizeManager.lineMat"};

namespace {

const engine::Color resetButtonColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr const char* disabledLabel = "9F8675";
constexpr const char* disabledImage = "8C8C8C80";
constexpr const char* enabledImage = "FFFFFF";
constexpr const char* enabledLabel = "FF6A00";
constexpr int laserModule = 0;
constexpr int gunModule = 1;
constexpr int missileModule = 2;
constexpr int armourModule = 3;

void SetActive(const engine::Ref<engine::GameObject>& object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

} // namespace

void SeizeManager::OnEnable()
{
    // Keyed by this manager, so OnDisable removes exactly this handler and leaves those of other
    // keys in place.
    lineMat.Add([this] { return InvasionLineMat(); }, this, Life());
}

void SeizeManager::OnDisable() { lineMat.RemoveByKey(this); }

std::string SeizeManager::InvasionLineMat() const { return lineMaterial; }

TextInfoView& SeizeManager::Info()
{
    // Looked up on first use as well as in SceneStart, so the window methods can write texts
    // before the scene start has run.
    if (!textInfoView_) {
        textInfoView_ = GetComponent<TextInfoView>();
    }
    return *textInfoView_;
}

void SeizeManager::Start() { StartCoroutine(SceneStart()); }

engine::Routine SeizeManager::SceneStart()
{
    // Taken before the first wait, while no flight has moved the picture yet; FlightEnded puts it
    // back here after each flight.
    if (moveImage) {
        moveImageOrg = moveImage->rectTransform()->anchoredPosition;
    }
    textInfoView_ = GetComponent<TextInfoView>();
    // Real time: the wait is the same whether or not a double-speed reward is running.
    co_await engine::WaitRealtime(startWaitSeconds);
    soundPool->PlaySound("bg", 0);
    UpgradeButtonReset();
    co_await engine::WaitUntil([] { return static_cast<bool>(GameManager::Instance().mainCamera); });
    if (DataManager::Instance().isBattleMode) {
        auto* panel = GetComponent<InvasionPanel>();
        if (panel == nullptr) {
            engine::Log::Error("SeizeManager: no InvasionPanel beside the manager; the star map cannot reopen");
            // The fade-in still runs on this failure, as on the path outside battle mode, before
            // the routine gives up.
            GameManager::Instance().FadeIn();
            co_return;
        }
        panel->OpenInvasion(true);
    } else {
        GameManager::Instance().FadeIn();
    }
}

void SeizeManager::UpgradeButtonReset()
{
    if (upgradeBtn) {
        upgradeBtn->interactable = false;
    }
    if (upgradeBtnImage) {
        upgradeBtnImage->color = resetButtonColor;
    }
    Info().UpgradeButtonTextColor(disabledLabel);
    isPurchaseArmed_ = false;
}

const DefenseTower* SeizeManager::Module(int i) const
{
    // The negative test comes first because a negative index cast to size_t would become a huge
    // number.
    if (i < 0 || static_cast<size_t>(i) >= weaponValue.size()) {
        return nullptr;
    }
    return &weaponValue[static_cast<size_t>(i)];
}

int64_t SeizeManager::ModulePrice(int i) const
{
    const DefenseTower* module = Module(i);
    // A price that is NaN, infinite or negative counts as 0, so the truncation and cast below
    // receive only finite values; 1500.9 becomes 1500.
    if (module == nullptr || !std::isfinite(module->bulletSpeed) || module->bulletSpeed < 0.0f) {
        return 0;
    }
    // The table's prices are checked at load; the cap only keeps a wild value from overflowing.
    constexpr float cap = 2147483647.0f;
    return static_cast<int64_t>(std::trunc(std::min(module->bulletSpeed, cap)));
}

float* SeizeManager::ModuleField(int i)
{
    // The pointer leads into the shared upgrade data, so a write through it changes the player's
    // stored value directly.
    SeizeUpgradeData& data = DataManager::Instance().seizeUpgradeData;
    switch (i) {
    case laserModule:
        return &data.laserDamage;
    case gunModule:
        return &data.gunDamage;
    case missileModule:
        return &data.missileDamage;
    case armourModule:
        return &data.armored;
    default:
        return nullptr;
    }
}

void SeizeManager::SetButtonsAlpha(float alpha)
{
    const engine::Color white{1.0f, 1.0f, 1.0f, alpha};
    for (auto* images : {&btnBg, &btnItemImages}) {
        for (auto& image : *images) {
            if (image) {
                image->color = white;
            }
        }
    }
}

void SeizeManager::ButtonFunction(int i)
{
    // Module rejects negative indices first, so the casts after it only see values from 0 up. All
    // three lists must cover the index, since the selection later reads each of them without a
    // check.
    if (Module(i) == nullptr || static_cast<size_t>(i) >= btnBg.size() || static_cast<size_t>(i) >= weaponList.size()) {
        engine::Log::Error("SeizeManager: module button {} has no module", i);
        return;
    }
    // After a reset indexCheck is already 3, so a first press on armour would look like a repeat
    // of the current module. This flag lets that one press through; later presses are refused
    // while a selection runs or when the module is already selected.
    if (isButtonClickFirst) {
        isButtonClickFirst = false;
    } else if (isButtonState || i == indexCheck) {
        return;
    }
    isButtonState = true;
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
    // Hides the part of the module shown before; the new part appears only after the pose wait.
    if (static_cast<size_t>(beforeIndex) < weaponList.size()) {
        SetActive(weaponList[static_cast<size_t>(beforeIndex)], false);
    }
    uILine->points.clear();
    indexCheck = i;
    isAniamtionCheck = true;
    // Gun and missile share the bottom pose, so the trigger is set only on entering it. Pressing
    // laser, gun, missile gives sameIndex 0, 1, 2, and the missile then gets the short wait.
    if (i == gunModule || i == missileModule) {
        if (!isBottomAnimationCheck) {
            anim->SetTrigger("isBottom");
        }
        isBottomAnimationCheck = true;
        ++sameIndex;
    } else {
        anim->SetTrigger(i == laserModule ? "isFront" : "isTop");
        isBottomAnimationCheck = false;
        sameIndex = 0;
    }
    SetButtonsAlpha(dimmedAlpha);
    // Started only after the pose fields are updated, because the routine chooses its wait from
    // them. The price check that follows may arm the purchase at once, but isButtonState keeps
    // PointUpgradeButton shut until the details show.
    StartCoroutine(SelectionRoutine(indexCheck));
    UpgradeGoldCheck(ModulePrice(indexCheck));
}

engine::Routine SeizeManager::SelectionRoutine(int i)
{
    // Between the two bottom modules the picture keeps its pose, so the wait is short.
    const bool isSamePose = isBottomAnimationCheck && sameIndex >= 2;
    co_await engine::Wait(isSamePose ? sameBottomWaitSeconds : poseWaitSeconds);
    const auto& points = linePoints[static_cast<size_t>(i)];
    uILine->SetPoints({points[0], points[1]});
    // From here a purchase is held back only by isButtonState and the armed flag.
    isFirstCheck = false;
    SetActive(weaponList[static_cast<size_t>(i)], true);

    engine::RectTransform& flight = *moveImage->rectTransform();
    flight.anchoredPosition = btnBg[static_cast<size_t>(i)]->rectTransform()->anchoredPosition;
    moveImage->sprite = weaponValue[static_cast<size_t>(i)].itemImage;
    moveImage->gameObject().SetActive(true);
    // The move and the scaling start together and last equally long, so awaiting the scaling alone
    // covers the whole flight.
    engine::Tweens::AnchorPos(flight, imagePoint->anchoredPosition, flightSeconds);
    co_await engine::Tweens::Scale(flight.transform(), {flightScale, flightScale, 0.0f}, flightSeconds)
        .AwaitCompletion();
    FlightEnded(i);
}

void SeizeManager::FlightEnded(int i)
{
    moveImage->gameObject().SetActive(false);
    itemBgImage->gameObject().SetActive(true);
    itemBgImage->sprite = weaponValue[static_cast<size_t>(i)].itemImage;
    // The flying picture is hidden before it goes back to its resting place and size, so the jump
    // is not seen and the next flight starts from a known state.
    engine::RectTransform& flight = *moveImage->rectTransform();
    flight.anchoredPosition = moveImageOrg;
    flight.transform().localScale = {1.0f, 1.0f, 0.0f};
    WeaponDataInfo(i);
}

void SeizeManager::WeaponDataInfo(int i)
{
    const DefenseTower* module = Module(i);
    if (module == nullptr) {
        engine::Log::Error("SeizeManager: no module {} to show", i);
        return;
    }
    SetActive(weaponGroup, true);
    const bool isArmour = i == armourModule;
    if (icons.size() >= 2) {
        SetActive(icons[0], !isArmour);
        SetActive(icons[1], isArmour);
    }
    Info().TextView(i, *module);
    // Ends the selection: the buttons regain full brightness, the lock opens, and beforeIndex
    // records which part the next press has to hide.
    SetButtonsAlpha(1.0f);
    isAniamtionCheck = false;
    isButtonState = false;
    beforeIndex = i;
}

void SeizeManager::UpgradeGoldCheck(int64_t price)
{
    // Gold equal to the price is enough: 500 gold covers a price of 500, 499 does not.
    const bool isAffordable = GameManager::Instance().goldAmount >= price;
    upgradeBtn->interactable = isAffordable;
    upgradeBtnImage->color = GeneralMethod::ColorHEX(isAffordable ? enabledImage : disabledImage);
    Info().UpgradeButtonTextColor(isAffordable ? enabledLabel : disabledLabel);
    // The button now shows this offer: one press may buy it.
    isPurchaseArmed_ = isAffordable;
}

void SeizeManager::PointUpgradeButton()
{
    // Refuses a press before any module has been shown, during a selection, or when the current
    // offer is not armed.
    if (isFirstCheck || isButtonState || !isPurchaseArmed_) {
        return;
    }
    const DefenseTower* module = Module(indexCheck);
    float* field = ModuleField(indexCheck);
    if (module == nullptr || field == nullptr) {
        engine::Log::Error("SeizeManager: no module {} to buy", indexCheck);
        return;
    }
    const int64_t price = ModulePrice(indexCheck);
    GameManager& hub = GameManager::Instance();
    // The gold may have changed since the button was set; paying less than the price is not a purchase.
    if (hub.goldAmount < price) {
        // Gold is below the price here, so this call greys the button and disarms the offer.
        UpgradeGoldCheck(price);
        return;
    }
    // Disarmed before anything is changed, so one armed offer pays for one purchase; the closing
    // UpgradeGoldCheck arms the next if the gold still covers it.
    isPurchaseArmed_ = false;
    hub.PlaySound(static_cast<int>(Util::SoundName::ClickSound));
    point += module->turnSpeed;
    // The stored star point is overwritten with the window's running value, not added to, so
    // StarPointCalculate has to load that value before the first purchase. With 12 loaded and a
    // gain of 3, both become 15.
    DataManager::Instance().seizeUpgradeData.starPoint = point;
    *field += module->towerDamage;
    Info().StarPointInit(point);
    Info().PointTextScaleAnimation();
    hub.GoldAdd(-price, true);
    // Comes after the payment, so the button is judged by the gold that is left.
    UpgradeGoldCheck(price);
}

void SeizeManager::StarPointCalculate()
{
    point = DataManager::Instance().seizeUpgradeData.starPoint;
    Info().StarPointInit(point);
}

void SeizeManager::UiWindowClose()
{
    uILine->points.clear();
    for (auto& part : weaponList) {
        SetActive(part, false);
    }
    SetButtonsAlpha(1.0f);
    sameIndex = 0;
    isButtonState = false;
    isFirstCheck = true;
    isAniamtionCheck = false;
    isBottomAnimationCheck = false;
    // Goes together with the index reset below: with indexCheck at 3, this flag is what keeps the
    // armour button selectable in the next session.
    isButtonClickFirst = true;
    indexCheck = 3;
    beforeIndex = 3;
    SetActive(weaponGroup, false);
    Info().CloseText();
    itemBgImage->sprite = seizeAtlas.GetSprite("Module-Item");
}
