#pragma once
// The conquest scene's manager: its start and the star map's line material; the hub's module window, where the
// four conquest modules are bought again and again for star points and battle values.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"
#include "game/core/data/DefenseTower.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class SceneSoundPool;
class TextInfoView;

class SeizeManager : public engine::Component {
public:
    /// Material of the star map's link lines (a world renderer's material name).
    std::string lineMaterial;
    /// The scene's sounds: "bg" 0 is the scene music.
    engine::Ref<SceneSoundPool> soundPool;
    /// Hands out `lineMaterial` while a manager is enabled.
    static engine::Delegate<std::string()> lineMat;

    // The module window, in module order: laser 0, gun 1, missile 2, armour 3.
    /// The ship picture's animator (triggers "isFront", "isBottom", "isTop").
    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::Image>> btnBg;
    std::vector<engine::Ref<engine::Image>> btnItemImages;
    /// The line between a module button and its place on the ship picture.
    engine::Ref<engine::UILineRenderer> uILine;
    /// The module parts highlighted on the ship picture.
    std::vector<engine::Ref<engine::GameObject>> weaponList;
    /// The large picture of the selected module.
    engine::Ref<engine::Image> itemBgImage;
    /// The selected module's details.
    engine::Ref<engine::GameObject> weaponGroup;
    /// [0] the damage icon, [1] the shield icon.
    std::vector<engine::Ref<engine::GameObject>> icons;
    /// The four modules: title key, battle value gain, price, star point gain, picture.
    std::vector<DefenseTower> weaponValue;
    /// The picture that flies from a module button to `imagePoint`; both share the window's coordinates.
    engine::Ref<engine::Image> moveImage;
    engine::Ref<engine::RectTransform> imagePoint;
    /// Holds the placeholder picture "Module-Item".
    engine::SpriteAtlas seizeAtlas;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Image> upgradeBtnImage;

    /// A module selection is in progress; module presses and the window toggle are refused meanwhile.
    bool isButtonState = false;
    /// No module has been shown since the window opened; purchases are refused.
    bool isFirstCheck = true;
    bool isAniamtionCheck = false;
    /// The ship picture stands in its bottom pose.
    bool isBottomAnimationCheck = false;
    /// The next module press is the first since the window opened.
    bool isButtonClickFirst = true;
    /// The selected module, and the module whose details show.
    int indexCheck = 3;
    int beforeIndex = 3;
    /// Selections of a bottom module in a row.
    int sameIndex = 0;
    /// The star point as the window shows it.
    float point = 0.0f;
    /// Where `moveImage` rests between flights (window units), taken at scene start.
    engine::Vector2 moveImageOrg;

    static constexpr int moduleCount = 4;
    /// The point line's two points per module: from the module button to its place on the ship picture.
    static constexpr std::array<std::array<engine::Vector2, 2>, moduleCount> linePoints = {{
        {{{834.0f, 222.0f}, {390.0f, -26.0f}}},
        {{{834.0f, 74.0f}, {349.0f, -147.0f}}},
        {{{834.0f, -76.0f}, {465.0f, 66.0f}}},
        {{{834.0f, -223.0f}, {487.0f, -55.0f}}},
    }};
    /// Real seconds the scene start waits before its music.
    static constexpr float startWaitSeconds = 0.5f;
    static constexpr float poseWaitSeconds = 1.0f;
    static constexpr float sameBottomWaitSeconds = 0.2f;
    static constexpr float flightSeconds = 0.5f;
    static constexpr float flightScale = 4.4f;
    static constexpr float dimmedAlpha = 0.35f;

    /// Bound to module button i: selects that module and shows its details once the ship picture has turned.
    void ButtonFunction(int i);
    /// Bound to the purchase button: buys the selected module once.
    void PointUpgradeButton();
    /// Enables the purchase button when the player's gold covers `price`; arms it for the offer it now shows.
    void UpgradeGoldCheck(int64_t price);
    /// The hub reset at the end of every window open and close.
    void UiWindowClose();
    /// Shows the player's star point in the window.
    void StarPointCalculate();
    /// Shows module i's details.
    void WeaponDataInfo(int i);
    /// The purchase button as the scene starts: disabled and greyed.
    void UpgradeButtonReset();

    /// The module's price in whole gold (the integer part of its `bulletSpeed`); 0 for an unknown module.
    int64_t ModulePrice(int i) const;
    /// Whether a press of the purchase button would buy: it shows an offer that has not been bought yet.
    bool isPurchaseArmed() const { return isPurchaseArmed_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SceneStart();
    engine::Routine SelectionRoutine(int i);
    void FlightEnded(int i);
    std::string InvasionLineMat() const;
    void SetButtonsAlpha(float alpha);
    static float* ModuleField(int i);
    const DefenseTower* Module(int i) const;
    /// The window's texts, on this object.
    TextInfoView& Info();

    engine::Ref<TextInfoView> textInfoView_;
    bool isPurchaseArmed_ = false;
};
