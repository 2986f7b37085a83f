/*
 * Builds the mining ship's upgrade window and the card template that leads to it. UseTables has to
 * run before Build, which reads the upgrade data through the stored pointer. Build puts a
 * MiningShipUpgrade on the window, lets BuildTrack create one row for the engine and one for the
 * detector, and copies the rows' parts into that component's fields. Button listeners call back
 * into the same component. Cards know nothing of the window directly and ask MotherShipManager for
 * it when they need it.
 */
#include "game/scenes/MiningUpgradeView.h"

#include "engine/core/Fault.h"
#include "engine/core/Template.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ClickeEventCheck.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/mining/MiningShipUpgrade.h"
#include "game/mining/MiningUpgradeCard.h"
#include "game/mining/MotherShipManager.h"
#include "game/scenes/SceneUi.h"

#include <array>
#include <string>

namespace MiningUpgradeView {

namespace {

// A view of a string literal, so the value CardTemplate returns stays valid for the whole run.
constexpr std::string_view kCardTemplate = "MiningUpgradeCard";

// Borrowed, not owned. Null until UseTables is called, which Build checks.
const GameTables* tables_ = nullptr;

constexpr engine::Vector2 kCentre{0.5f, 0.5f};
// Equals the grid cell that MineralSpaceScene gives the cards' page. Change the two together, or
// the parts will no longer fit the card's frame.
constexpr engine::Vector2 kCardSize{560.0f, 170.0f};
constexpr engine::Vector2 kWindowSize{1240.0f, 700.0f};
// Taller than the window and used as a frame of reference. With the drop of 95, content y 390
// appears at 295 above the window's centre, inside its upper edge at 350.
constexpr engine::Vector2 kContentSize{1240.0f, 860.0f};
constexpr engine::Color kCoverColor{0.01f, 0.02f, 0.06f, 0.7f};
constexpr engine::Color kMaterialCoverColor{0.02f, 0.03f, 0.08f, 0.72f};
constexpr engine::Color kTitleColor{0.85f, 0.95f, 1.0f, 1.0f};
constexpr engine::Color kValueColor{1.0f, 0.86f, 0.35f, 1.0f};
constexpr engine::Color kCaptionColor{0.55f, 0.75f, 0.95f, 1.0f};
constexpr engine::Color kBubbleTextColor{0.08f, 0.12f, 0.25f, 1.0f};

/// The window's parts are placed from the centre of its content, which stands this far below the window's centre.
constexpr float kContentDrop = 95.0f;
/// The x of the three material images: the pop-up opens right above each.
constexpr std::array<float, 3> kMaterialX{135.0f, 240.0f, 340.0f};
// Neighbouring materials are 105 and 100 apart, so this size leaves gaps of 15 and 10.
constexpr float kMaterialSize = 90.0f;

engine::Text& TextAt(engine::Transform& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
    float fontSize, engine::TextAnchor alignment, engine::Color color)
{
    engine::RectTransform& rect = SceneUi::Element(name, parent, kCentre, position, size);
    return SceneUi::TextOn(rect.gameObject(), fontSize, alignment, color);
}

/// A fixed caption from the "UI Table".
engine::Text& Caption(engine::Transform& parent, const std::string& name, const std::string& key,
    engine::Vector2 position, engine::Vector2 size, float fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = TextAt(parent, name, position, size, fontSize, alignment, kCaptionColor);
    text.gameObject().AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
    return text;
}

// The text is created first and the view joins it on the same object, so the caller can fill it by
// key and not by finished words.
LocalizeView& LocalizedAt(engine::Transform& parent, const std::string& name, engine::Vector2 position,
    engine::Vector2 size, float fontSize, engine::TextAnchor alignment, engine::Color color)
{
    engine::Text& text = TextAt(parent, name, position, size, fontSize, alignment, color);
    return text.gameObject().AddComponent<LocalizeView>();
}

// The button sits on the card's root, so the whole card can be pressed. The fixed captions
// translate themselves; the title, number, meteor and speeds are only connected here and are
// written by the card's own code.
void BuildCard(engine::GameObject& root)
{
    engine::RectTransform& view = SceneUi::Rect(root, kCentre, kCentre, {0.0f, 0.0f}, kCardSize);
    SceneUi::Picture(view, "mining_upgrade_card", true);
    auto& button = root.AddComponent<engine::Button>();
    engine::Transform& at = root.transform();
    auto& card = root.AddComponent<MiningUpgradeCard>();
    card.cardView = &view;
    card.cardButton = &button;
    // A function and not a pointer, so the window is looked up at the time of use and the card may
    // be built before it exists. With no handler set the result is null, which the caller has to
    // expect.
    card.upgradeViewSource = []() -> engine::GameObject* {
        if (MotherShipManager::upgradeViewObject.IsEmpty()) {
            return nullptr;
        }
        return MotherShipManager::upgradeViewObject.Invoke();
    };
    card.titleText = &LocalizedAt(
        at, "Title", {-85.0f, 48.0f}, {330.0f, 50.0f}, 34.0f, engine::TextAnchor::MiddleLeft, kTitleColor);
    card.shipNo
        = &TextAt(at, "ShipNo", {175.0f, 48.0f}, {160.0f, 50.0f}, 30.0f, engine::TextAnchor::MiddleRight, kValueColor);
    card.meteorText = &LocalizedAt(
        at, "Meteor", {-85.0f, 2.0f}, {330.0f, 40.0f}, 26.0f, engine::TextAnchor::MiddleLeft, kCaptionColor);
    Caption(at, "SpeedCaption", "mining_card_speed", {-180.0f, -50.0f}, {150.0f, 40.0f}, 24.0f,
        engine::TextAnchor::MiddleLeft);
    card.moveSpeed = &TextAt(
        at, "MoveSpeed", {-60.0f, -50.0f}, {100.0f, 40.0f}, 30.0f, engine::TextAnchor::MiddleLeft, kValueColor);
    Caption(at, "MiningCaption", "mining_card_mining", {80.0f, -50.0f}, {150.0f, 40.0f}, 24.0f,
        engine::TextAnchor::MiddleLeft);
    card.miningSpeed = &TextAt(
        at, "MiningSpeed", {200.0f, -50.0f}, {100.0f, 40.0f}, 30.0f, engine::TextAnchor::MiddleLeft, kValueColor);
}

/// The parts of one track's row, which the window's fields point at.
struct TrackRow {
    // The pointers own nothing, and the three lists run in step: entry i is the picture, cover and
    // count of material i.
    engine::RectTransform* picture = nullptr;
    std::vector<engine::Ref<engine::Image>> views;
    std::vector<engine::Ref<engine::Image>> covers;
    std::vector<engine::Ref<engine::Text>> needs;
    engine::Text* price = nullptr;
    engine::Text* badge = nullptr;
    engine::Image* bar = nullptr;
};

/// Heights of one track's parts in the window's content. The material pop-up's fixed positions (y 225 and -70) stand
/// right above each track's materials, the help bubble's (y 485 and 189) above the engine's help button and over
/// the engine's materials for the detector's.
struct RowLayout {
    float caption;
    float bar;
    float materials;
    float picture;
};
// The materials' height is tied to the pop-up's fixed place. Here the slots end at 140 + 45 = 185
// and the pop-up, 70 high at y 225, begins at 190. In the detector's row the same sum gives -110
// and -105.
constexpr RowLayout kEngineRow{390.0f, 340.0f, 140.0f, 250.0f};
constexpr RowLayout kDetectorRow{55.0f, 10.0f, -155.0f, -65.0f};

/// One track's row: the upgraded part's picture, the caption with its help button and level badge, the level bar,
/// the three materials and the upgrade button.
TrackRow BuildTrack(MiningShipUpgrade& upgrade, engine::Transform& content, bool isEngine)
{
    // Creates parts from back to front, since later siblings draw over earlier ones. `upgrade`
    // must be the component on the window that holds `content`: the listeners keep a plain
    // reference to it, and buttons and component then go away together.
    TrackRow row;
    const RowLayout& at = isEngine ? kEngineRow : kDetectorRow;
    const std::string prefix = isEngine ? "Engine" : "Detector";

    engine::RectTransform& frame
        = SceneUi::Element(prefix + "Frame", content, kCentre, {-470.0f, at.picture}, {220.0f, 220.0f});
    SceneUi::Picture(frame, "mining_upgrade_part_frame", false);
    // Same centre as the frame and 24 units smaller, which leaves a border of 12 on each side.
    engine::RectTransform& picture
        = SceneUi::Element(prefix + "Image", content, kCentre, {-470.0f, at.picture}, {196.0f, 196.0f});
    SceneUi::Picture(picture, isEngine ? "mining_upgrade_engine" : "mining_upgrade_detector", false).preserveAspect
        = true;
    // Hidden at first; the component receives the transform as its engineImage or detectorImage
    // and has to activate it.
    picture.gameObject().SetActive(false);
    row.picture = &picture;

    Caption(content, prefix + "Caption", isEngine ? "engin_h" : "detector_h", {-215.0f, at.caption}, {200.0f, 56.0f},
        36.0f, engine::TextAnchor::MiddleRight);
    engine::Button& help = SceneUi::PictureButton(
        prefix + "HelpButton", content, "mining_upgrade_help", kCentre, {-70.0f, at.caption}, {60.0f, 60.0f});
    // Help topics count from 1, engine 1 and detector 2, unlike the material numbers below, which
    // count from 0.
    ClickeEventCheck::AddEventListener<int>(
        help, isEngine ? 1 : 2, [&upgrade](int index) { upgrade.HelpButton(index); });
    row.badge = &TextAt(content, prefix + "Level", {230.0f, at.caption}, {300.0f, 50.0f}, 34.0f,
        engine::TextAnchor::MiddleCenter, engine::Color::white());

    engine::RectTransform& back = SceneUi::Element(prefix + "Bar", content, kCentre, {230.0f, at.bar}, {600.0f, 36.0f});
    SceneUi::Picture(back, "mining_upgrade_bar_back", false);
    // Smaller than its back by 8 units at each end and 6 above and below, so the back shows as a
    // rim. The level is shown through fillAmount and not through this size.
    engine::RectTransform& fill = SceneUi::Element("Fill", back.transform(), kCentre, {0.0f, 0.0f}, {584.0f, 24.0f});
    engine::Image& bar = SceneUi::Picture(fill, "mining_upgrade_bar_fill", false);
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    row.bar = &bar;

    for (std::size_t i = 0; i < kMaterialX.size(); ++i) {
        // One numbering covers both tracks: 0 to 2 for the engine, 3 to 5 for the detector. The
        // detector's middle material, i = 1, is therefore entry 4, and ItemInfoWindow can tell the
        // track from the number alone.
        const int index = static_cast<int>(i) + (isEngine ? 0 : 3);
        engine::RectTransform& slot = SceneUi::Element(prefix + "Material" + std::to_string(i), content, kCentre,
            {kMaterialX[i], at.materials}, {kMaterialSize, kMaterialSize});
        SceneUi::Picture(slot, "craft_material_bg", false);
        engine::RectTransform& icon = SceneUi::Element("Icon", slot.transform(), kCentre, {0.0f, 0.0f}, {72.0f, 72.0f});
        engine::Image& view = SceneUi::Picture(icon, "", true);
        view.preserveAspect = true;
        auto& pick = icon.gameObject().AddComponent<engine::Button>();
        ClickeEventCheck::AddEventListener<int>(pick, index, [&upgrade](int entry) { upgrade.ItemInfoWindow(entry); });
        // Created after the icon, so it darkens it when switched on, and before the count, which
        // stays readable on top.
        engine::RectTransform& coverRect
            = SceneUi::Element("Cover", slot.transform(), kCentre, {0.0f, 0.0f}, {kMaterialSize, kMaterialSize});
        engine::Image& cover = SceneUi::Picture(coverRect, "", false);
        cover.color = kMaterialCoverColor;
        coverRect.gameObject().SetActive(false);
        // The count sits in the slot's lower right corner, over the cover, as the inventory's counts do.
        engine::Text& need = TextAt(slot.transform(), "Need", {22.0f, -26.0f}, {50.0f, 36.0f}, 28.0f,
            engine::TextAnchor::MiddleRight, engine::Color::white());
        need.bold = true;
        // The three pushes belong together. The component finds a material's picture, cover and
        // count by the same index.
        row.views.emplace_back(&view);
        row.covers.emplace_back(&cover);
        row.needs.emplace_back(&need);
    }

    engine::Button& raise = SceneUi::PictureButton(
        prefix + "UpgradeButton", content, "button_frame", kCentre, {500.0f, at.materials}, {200.0f, 80.0f});
    // The flag passed along is the track itself, so one handler serves both buttons.
    ClickeEventCheck::AddEventListener<bool>(
        raise, isEngine, [&upgrade](bool isEngineTrack) { upgrade.UpgradeButton(isEngineTrack); });
    engine::RectTransform& coin = SceneUi::Element("Coin", raise.transform(), kCentre, {-70.0f, 0.0f}, {44.0f, 44.0f});
    SceneUi::Picture(coin, "ui_gold_coin", false).preserveAspect = true;
    // Takes its starting colour from the component, which is why the component must exist before
    // the rows are built.
    engine::Text& price = TextAt(raise.transform(), "Price", {22.0f, 0.0f}, {140.0f, 60.0f}, 32.0f,
        engine::TextAnchor::MiddleCenter, upgrade.buttonTextColor[0]);
    price.bold = true;
    row.price = &price;
    return row;
}

} // namespace

// Keeps only the address, so the tables must stay alive and in place until Build has run.
void UseTables(const GameTables& tables) { tables_ = &tables; }

std::string_view CardTemplate() { return kCardTemplate; }

// Not covered by MineralSpaceScene's own registration, which knows only the ship and the two rows.
// It has to be called before the first card is created by this name.
void RegisterTemplates() { engine::Templates::Register({std::string(kCardTemplate), BuildCard}); }

engine::GameObject& Build(engine::Transform& canvas)
{
    // Checked before anything is created, so a missing call leaves no half-built window on the
    // canvas.
    if (tables_ == nullptr) {
        engine::RaiseFault("MiningUpgradeView: built before the game tables were handed over (UseTables)");
    }
    const MiningUpgrade& data = tables_->miningUpgrade;

    // Stretched over the whole canvas and created before the window, so it dims the scene but not
    // the window. It is a sibling, not a child, and therefore needs to be switched on and off
    // separately.
    engine::GameObject& cover = SceneUi::Child(canvas, "MiningUpgradeCover");
    cover.AddComponent<engine::RectTransform>().Stretch();
    auto& coverImage = cover.AddComponent<engine::Image>();
    coverImage.color = kCoverColor;
    cover.SetActive(false);

    engine::RectTransform& windowRect
        = SceneUi::Element("MiningUpgradeWindow", canvas, kCentre, {0.0f, 0.0f}, kWindowSize);
    SceneUi::Picture(windowRect, "mining_upgrade_window", true);
    engine::GameObject& window = windowRect.gameObject();
    engine::Transform& at
        = SceneUi::Element("Content", window.transform(), kCentre, {0.0f, -kContentDrop}, kContentSize).transform();
    auto& upgrade = window.AddComponent<MiningShipUpgrade>();
    // Both objects are listed because hiding the window alone would leave the cover over the
    // scene. The cover is entry 0, the window entry 1.
    upgrade.upgradeView = {&cover, &window};
    upgrade.engineItem = data.engineItem;
    upgrade.detectorItem = data.detectorItem;
    upgrade.sliderBackgroundColor = data.sliderBackgroundColor;

    upgrade.noText
        = &TextAt(at, "ShipNo", {-470.0f, 390.0f}, {240.0f, 60.0f}, 38.0f, engine::TextAnchor::MiddleLeft, kValueColor);
    engine::Button& close
        = SceneUi::PictureButton("UpgradeCloseButton", at, "ui_close", kCentre, {565.0f, 385.0f}, {80.0f, 80.0f});
    ClickeEventCheck::AddEventListenerNone(close, [&upgrade] { upgrade.CloseButton(); });

    // The rows are local, but what they hold are pointers to objects in the window, so copying
    // them into the fields below is enough.
    const TrackRow engineRow = BuildTrack(upgrade, at, true);
    const TrackRow detectorRow = BuildTrack(upgrade, at, false);
    upgrade.engineImage = engineRow.picture;
    upgrade.detectorImage = detectorRow.picture;
    upgrade.engineImageView = engineRow.views;
    upgrade.detectorImageView = detectorRow.views;
    upgrade.engineImageCover = engineRow.covers;
    upgrade.detectorImageCover = detectorRow.covers;
    upgrade.engineText = engineRow.needs;
    upgrade.detectorText = detectorRow.needs;
    upgrade.engineButton = engineRow.price;
    upgrade.detectorButton = detectorRow.price;
    upgrade.engineCountValue = engineRow.badge;
    upgrade.detectorCountValue = detectorRow.badge;
    upgrade.engineSlider = engineRow.bar;
    upgrade.detectorSlider = detectorRow.bar;

    // The pop-up and the bubble come last, so that they draw over the rows.
    engine::RectTransform& info = SceneUi::Element("MaterialInfo", at, kCentre, upgrade.infoPos[0], {300.0f, 70.0f});
    SceneUi::Picture(info, "mining_upgrade_popup", false);
    upgrade.itemInfoView = &info;
    upgrade.itemInfoText = &LocalizedAt(info.transform(), "Text", {0.0f, 0.0f}, {280.0f, 60.0f}, 28.0f,
        engine::TextAnchor::MiddleCenter, engine::Color::white());
    // Flat in y and inactive, so it opens upwards and downwards from its middle line once it is
    // activated and scaled.
    info.transform().localScale = {1.0f, 0.0f, 1.0f};
    info.gameObject().SetActive(false);

    engine::RectTransform& bubble
        = SceneUi::Element("HelpBubble", at, kCentre, MiningShipUpgrade::kEngineHelpPos, {560.0f, 110.0f});
    SceneUi::Picture(bubble, "mining_upgrade_bubble", false);
    upgrade.helpBox = &bubble;
    upgrade.helpText = &LocalizedAt(bubble.transform(), "Text", {0.0f, 6.0f}, {520.0f, 86.0f}, 26.0f,
        engine::TextAnchor::MiddleCenter, kBubbleTextColor);
    // Flat in both directions, so the bubble grows from a point, unlike the pop-up.
    bubble.transform().localScale = {0.0f, 0.0f, 1.0f};
    bubble.gameObject().SetActive(false);

    // Closed only after everything is wired. The caller receives the window alone; the cover is
    // reached through the component's upgradeView.
    window.transform().localScale = {1.0f, 0.0f, 1.0f};
    window.SetActive(false);
    return window;
}

} // namespace MiningUpgradeView
