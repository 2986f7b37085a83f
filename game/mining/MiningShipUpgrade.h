#pragma once
// The mining-ship upgrade window: a ship's engine and detector levels, their gold prices and the three materials
// each track needs; a press on a payable track raises it by one level. While it is open it re-checks the
// materials after every delivery of a mineral.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mining/IMiningUpgradeView.h"

#include <cstdint>
#include <memory>
#include <vector>

class LocalizeView;
class MiningUpgradeCard;
struct Item;
struct MiningJsonData;

class MiningShipUpgrade : public engine::Component, public IMiningUpgradeView {
public:
    /// Where the window stands: only a closed window opens for a card.
    enum class ViewState { Closed, Opening, Open, Closing };

    // Set by the scene data.

    /// [0] the cover behind the window, [1] the window itself.
    std::vector<engine::Ref<engine::GameObject>> upgradeView;
    /// The pictures of an upgraded engine and detector; shown from level 1 on.
    engine::Ref<engine::RectTransform> engineImage;
    engine::Ref<engine::RectTransform> detectorImage;
    /// The pictures of each track's three materials, the covers over a material the player lacks, and the count
    /// needed of each; parallel to `engineItem` and `detectorItem`.
    std::vector<engine::Ref<engine::Image>> engineImageView;
    std::vector<engine::Ref<engine::Image>> detectorImageView;
    std::vector<engine::Ref<engine::Image>> engineImageCover;
    std::vector<engine::Ref<engine::Image>> detectorImageCover;
    std::vector<engine::Ref<engine::Text>> engineText;
    std::vector<engine::Ref<engine::Text>> detectorText;
    /// Each track's materials, in display order; point into the item catalogue.
    std::vector<const Item*> engineItem;
    std::vector<const Item*> detectorItem;
    engine::Ref<engine::Text> noText;
    /// The price labels on the two upgrade buttons.
    engine::Ref<engine::Text> engineButton;
    engine::Ref<engine::Text> detectorButton;
    /// The level badges and bars.
    engine::Ref<engine::Text> engineCountValue;
    engine::Ref<engine::Text> detectorCountValue;
    engine::Ref<engine::Image> engineSlider;
    engine::Ref<engine::Image> detectorSlider;
    /// The bar's colour per ten levels; past the end the bar keeps the colour it has.
    std::vector<engine::Color> sliderBackgroundColor;
    /// The material pop-up and its text.
    engine::Ref<engine::RectTransform> itemInfoView;
    engine::Ref<LocalizeView> itemInfoText;
    /// The help bubble and its text.
    engine::Ref<engine::RectTransform> helpBox;
    engine::Ref<LocalizeView> helpText;

    /// Invoked after every delivery of a mineral; the open window listens on it to re-check the materials.
    static engine::Delegate<void()> upgradeItemCheck;

    // Run-time state.

    /// The card the window was opened from and the ship's record, shared with the ship and the card.
    engine::Ref<MiningUpgradeCard> card;
    std::shared_ptr<MiningJsonData> itemData;
    /// The running pop-up and bubble routines.
    engine::RoutineHandle infoCoroutin;
    engine::RoutineHandle helpPanle;
    /// How long the help bubble shows (game time).
    engine::WaitForSeconds DELAY4{4.0f};
    /// Gold per price step: level L costs upgradeGold x (L + 1).
    int64_t upgradeGold = 5000;
    /// The prices and the count of each material the two tracks show now.
    int64_t engineGold = 0;
    int64_t detectorGold = 0;
    int engineNo = 1;
    int detectorNo = 1;
    /// The track can be raised now: every material held in the shown count and the shown price in gold.
    bool isEngineUpgrade = false;
    bool isDetectorUpgrade = false;
    /// The price label's colour: [0] for a payable track, [1] for one that is not.
    std::vector<engine::Color> buttonTextColor{
        {255.0f / 255.0f, 131.0f / 255.0f, 0.0f, 1.0f}, {255.0f / 255.0f, 131.0f / 255.0f, 0.0f, 100.0f / 255.0f}};
    /// The pop-up's anchored position per material: 0 to 2 the engine's, 3 to 5 the detector's.
    std::vector<engine::Vector2> infoPos{
        {135.0f, 225.0f}, {240.0f, 225.0f}, {340.0f, 225.0f}, {135.0f, -70.0f}, {240.0f, -70.0f}, {340.0f, -70.0f}};

    /// Where the help bubble stands for the engine's and the detector's help, and the pop-up's and bubble's times.
    static constexpr engine::Vector2 kEngineHelpPos{-70.0f, 485.0f};
    static constexpr engine::Vector2 kDetectorHelpPos{-70.0f, 189.0f};
    static constexpr float kInfoShowSeconds = 3.0f;

    /// Opens the window for the ship of `itemData`, from `card`; the card has shown the window already.
    void OpenUpgradeView(std::shared_ptr<MiningJsonData> itemData, MiningUpgradeCard* card) override;
    /// An upgrade button (true the engine, false the detector): one level for the price and materials the window
    /// shows, when the track is payable; otherwise nothing.
    void UpgradeButton(bool isEngine);
    /// The close button.
    void CloseButton();
    /// A material image (0 to 2 the engine's, 3 to 5 the detector's): shows its name for a few seconds.
    void ItemInfoWindow(int index);
    /// A help button (1 the engine, 2 the detector): shows the track's help for a few seconds.
    void HelpButton(int index);
    /// The delivery hook's handler while the window is open.
    void UpgradeItemCheck();
    /// Covers the materials the player lacks, and works out and shows which tracks are payable.
    void MaterialGoldCheck();
    /// Works out and shows both tracks' prices and needs from their levels.
    void ValueTextUpdate();
    /// Redraws a track's bar, badge and bar colour; `isOpenCheck` also shows the upgraded part's picture from
    /// level 1 on.
    void UpgradeValue(bool isEngine, bool isOpenCheck);

    ViewState viewState() const { return viewState_; }
    bool IsClosed() const override { return viewState_ == ViewState::Closed; }

    /// The gold price of a level `level` track: upgradeGold x (L + 1), L to the nearest whole number.
    int64_t PriceOf(float level) const;
    /// The count of each material a level `level` track needs: the whole part of L / 4, plus 1.
    static int NeedOf(float level);
    /// The badge of a level `level` track: the tens in colour, then the ones ("<#9FFF00>2</color> - 3").
    static std::string BadgeText(float level);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Routine InfoRoutine(int index);
    engine::Routine HelpRoutine(int index);
    /// Pulses the picture of the part just upgraded.
    static void PulsePicture(engine::RectTransform& picture);

    ViewState viewState_ = ViewState::Closed;
    /// Per track: the shown price and needs may be paid by a press. A press disarms its track; the new price and
    /// needs arm it again once they have been drawn, so two presses on one shown price raise one level.
    bool isEngineArmed_ = false;
    bool isDetectorArmed_ = false;
    bool isArmPending_ = false;
};
