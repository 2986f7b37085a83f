/*
 * Builds the wheel, the slot machine and the prize view as UI objects and hands each component the
 * pieces it works on. The battle link is created first because both games take it, and it learns
 * of the prize view only once that exists. Under the canvas, creation order is drawing order: each
 * cover comes just before its own panel, and the prize view comes last, above both games. The
 * sounds are registered separately, in an order the games rely on.
 */
#include "game/scenes/BattlePlayRewards.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/conquest/BattleSystemLink.h"
#include "game/conquest/PrizeItemView.h"
#include "game/conquest/RouletteCanvas.h"
#include "game/conquest/SlotMachine.h"
#include "game/core/SceneSoundPool.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace BattlePlayRewards {

namespace {

// Nearly black and 78% opaque, so the battle stays dimly visible behind a running game.
constexpr engine::Color kCoverColor{0.01f, 0.02f, 0.06f, 0.78f};
constexpr float kWheelSize = 640.0f;
/// Distance of the wheel's item cells from its centre; the flight starts at the top cell.
constexpr float kCellRadius = 200.0f;
// A cell's outer edge reaches 200 + 55 = 255 from the centre, inside the wheel's radius of 320.
constexpr float kWheelCell = 110.0f;
constexpr float kReelWidth = 180.0f;
// With cells 90 apart, the window shows three of them: the one in the middle and a neighbour on
// either side.
constexpr float kReelWindowHeight = 270.0f;
// Leaves 40 between windows 180 wide; the three together take 2 x 220 + 180 = 620 of the panel's
// 760.
constexpr float kReelSpacing = 220.0f;
constexpr float kReelCell = 80.0f;

// Places an object by offset and size alone and leaves its anchors at their defaults.
engine::RectTransform& Element(
    const char* name, engine::Transform& parent, engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// An empty sprite name makes a blank picture for a game to fill later. The image is returned so
// that a caller can still change it, as the reel windows do with the aspect.
engine::Image& Picture(engine::RectTransform& rect, const std::string& sprite, bool isTarget)
{
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = isTarget;
    return image;
}

/// A full-screen cover that catches every press while a game runs.
engine::GameObject& Cover(const char* name, engine::Transform& canvas)
{
    engine::GameObject& cover = engine::GameObject::Create(name, &canvas);
    cover.AddComponent<engine::RectTransform>().Stretch();
    auto& image = cover.AddComponent<engine::Image>();
    image.color = kCoverColor;
    cover.SetActive(false);
    return cover;
}

// Builds the wheel with its cover. The panel's children draw in the order they are made: the
// pointer over the wheel, then the prize backdrop, then the flying picture on top.
RouletteCanvas& BuildWheel(engine::Transform& canvas, BattleSystemLink& link, SceneSoundPool& soundPool)
{
    engine::GameObject& cover = Cover("RouletteCover", canvas);
    engine::RectTransform& panel = Element("RouletteCanvas", canvas, {0.0f, 0.0f}, {800.0f, 860.0f});
    auto& wheelGame = panel.gameObject().AddComponent<RouletteCanvas>();

    engine::RectTransform& wheel = Element("Wheel", panel.transform(), {0.0f, -30.0f}, {kWheelSize, kWheelSize});
    Picture(wheel, "reward_wheel", false);
    // Cell i sits clockwise from the top by the middle of sector i, so that turning the wheel counter-clockwise
    // by that much brings it under the pointer; each cell is turned to stand upright there.
    for (int i = 0; i < kWheelCells; ++i) {
        // The step of 45 degrees is 360 / 8, so changing kWheelCells means changing it too. Cell 0
        // lies at 22.5 degrees clockwise from the top and cell 2 at 112.5.
        const float clockwise = 45.0f * static_cast<float>(i) + 22.5f;
        // Cosine and sine count counter-clockwise from the right, hence 90 minus the clockwise
        // angle. Cell 0 gets 67.5 degrees, which puts it at about (76.5, 184.8).
        const float radians = (90.0f - clockwise) * std::numbers::pi_v<float> / 180.0f;
        const std::string name = "WheelItem" + std::to_string(i);
        engine::RectTransform& cell = Element(name.c_str(), wheel.transform(),
            {kCellRadius * std::cos(radians), kCellRadius * std::sin(radians)}, {kWheelCell, kWheelCell});
        cell.transform().localEulerAngles.z = -clockwise;
        engine::Image& image = Picture(cell, "", false);
        image.SetEnabled(false);
        // An image's index here is the number of its sector, so the cells must be added in this
        // order.
        wheelGame.itemImages.emplace_back(&image);
    }

    // A child of the panel, not of the wheel, so it stays still while the wheel turns. It reaches
    // down to 277.5 and so overlaps the wheel's top edge at 290 a little.
    engine::RectTransform& arrow = Element("Arrow", panel.transform(), {0.0f, 330.0f}, {90.0f, 105.0f});
    Picture(arrow, "reward_pointer", false);

    engine::RectTransform& backdrop = Element("GetItemBg", panel.transform(), {0.0f, -30.0f}, {380.0f, 380.0f});
    Picture(backdrop, "reward_prize_backdrop", false);
    backdrop.gameObject().SetActive(false);
    // An empty marker on the wheel's centre. It has no image and only gives the game a position.
    engine::RectTransform& spot
        = Element("MoveImagePoint", panel.transform(), {0.0f, -30.0f}, {kWheelCell, kWheelCell});
    engine::RectTransform& flying
        = Element("MoveItemImage", panel.transform(), RouletteCanvas::kFlightStart, {kWheelCell, kWheelCell});
    engine::Image& flyingImage = Picture(flying, "", false);
    flyingImage.SetEnabled(false);

    wheelGame.r = &wheel.gameObject();
    wheelGame.arrowObj = &arrow.gameObject();
    wheelGame.coverImage = &cover;
    wheelGame.moveItemImage = &flyingImage;
    wheelGame.moveImagePoint = &spot;
    wheelGame.getItemBg = &backdrop.gameObject();
    wheelGame.soundPool = &soundPool;
    wheelGame.battleLink = &link;
    panel.transform().localScale = {0.0f, 0.0f, 0.0f};
    panel.gameObject().SetActive(false);
    return wheelGame;
}

// Builds the three reels from parallel arrays: entry `reel` of each one belongs to the same reel,
// A to C from left to right, so they must be kept in the same order.
SlotMachine& BuildSlotMachine(engine::Transform& canvas, BattleSystemLink& link, SceneSoundPool& soundPool)
{
    engine::GameObject& cover = Cover("SlotMachineCover", canvas);
    engine::RectTransform& panel = Element("SlotMachine", canvas, {0.0f, 0.0f}, {760.0f, 460.0f});
    Picture(panel, "reward_slot_frame", false);
    auto& machine = panel.gameObject().AddComponent<SlotMachine>();

    const char* windows[] = {"ReelWindowA", "ReelWindowB", "ReelWindowC"};
    const char* strips[] = {"SlotA", "SlotB", "SlotC"};
    std::vector<engine::Ref<engine::Image>>* cells[] = {&machine.slotImageA, &machine.slotImageB, &machine.slotImageC};
    engine::Ref<engine::RectTransform>* stripRefs[] = {&machine.slotA, &machine.slotB, &machine.slotC};
    // 10 x 90 - 140 = 760, which puts the extra last cell in the middle of the window at the
    // start.
    const float startY = static_cast<float>(kSlotCandidates) * SlotMachine::kCellHeight - SlotMachine::kCellOffset;
    for (int reel = 0; reel < 3; ++reel) {
        engine::RectTransform& window = Element(windows[reel], panel.transform(),
            {kReelSpacing * static_cast<float>(reel - 1), 0.0f}, {kReelWidth, kReelWindowHeight});
        // The reel art is stretched to fill the whole window instead of keeping its proportions.
        Picture(window, "reward_reel", false).preserveAspect = false;
        // The strip is 11 x 90 = 990 high, so without the mask the cells above and below the
        // window would show.
        window.gameObject().AddComponent<engine::RectMask>();
        engine::RectTransform& strip = Element(strips[reel], window.transform(), {0.0f, startY},
            {kReelWidth, SlotMachine::kCellHeight * static_cast<float>(kSlotCandidates + 1)});
        // A strip at anchored y 90 k - 140 puts cell k in the middle of the window.
        for (int k = 0; k <= kSlotCandidates; ++k) {
            const std::string name = std::string(strips[reel]) + "Item" + std::to_string(k);
            // Cell k lies at 140 - 90 k inside the strip. Added to a strip position of 90 k - 140,
            // that gives 0, the window's middle.
            engine::RectTransform& cell = Element(name.c_str(), strip.transform(),
                {0.0f, SlotMachine::kCellOffset - SlotMachine::kCellHeight * static_cast<float>(k)},
                {kReelCell, kReelCell});
            cells[reel]->emplace_back(&Picture(cell, "", false));
        }
        *stripRefs[reel] = &strip;
    }

    machine.soundPool = &soundPool;
    machine.coverImage = &cover;
    machine.battleLink = &link;
    panel.transform().localScale = {0.0f, 0.0f, 0.0f};
    panel.gameObject().SetActive(false);
    return machine;
}

// The component sits on a holder that stays active, and only the body below it is hidden, so the
// view is on an active object before a prize is shown.
PrizeItemView& BuildPrizeView(engine::Transform& canvas)
{
    engine::RectTransform& holder = Element("PrizeItemView", canvas, {0.0f, 0.0f}, {0.0f, 0.0f});
    holder.Stretch();
    auto& view = holder.gameObject().AddComponent<PrizeItemView>();
    engine::RectTransform& body = Element("PrizeBody", holder.transform(), {0.0f, 0.0f}, {520.0f, 520.0f});
    // The one picture here that takes presses; the icon on top of it lets them through.
    Picture(body, "reward_prize_backdrop", true);
    engine::RectTransform& icon = Element("PrizeItemImage", body.transform(), {0.0f, 30.0f}, {200.0f, 200.0f});
    engine::Image& iconImage = Picture(icon, "", false);
    engine::RectTransform& count = Element("PrizeCountText", body.transform(), {0.0f, -140.0f}, {300.0f, 90.0f});
    auto& countText = count.gameObject().AddComponent<engine::Text>();
    countText.fontSize = 72.0f;
    countText.bold = true;
    countText.color = {1.0f, 1.0f, 1.0f, 1.0f};
    countText.alignment = engine::TextAnchor::MiddleCenter;
    body.transform().localScale.y = 0.0f;
    body.gameObject().SetActive(false);

    view.body = &body.gameObject();
    view.itemImage = &iconImage;
    view.countText = &countText;
    return view;
}

} // namespace

// A clip's number is its position in its list, so both lists must be empty beforehand and the
// order of the effects must stay. Music is numbered separately from effects.
void AddSounds(SceneSoundPool& soundPool)
{
    engine::Audio& audio = engine::Audio::Current();
    soundPool.fxSounds.push_back({"RewardSpin", audio.Clip("RewardSpin"), {}, false});
    soundPool.fxSounds.push_back({"RewardReelStop", audio.Clip("RewardReelStop"), {}, false});
    soundPool.bgSounds.push_back({"RewardSlotMusic", audio.Clip("RewardSlotMusic"), {}, true});
}

// The returned pointers do not own anything: the components belong to their objects in the scene.
Parts Build(engine::Transform& canvas, engine::GameObject& battleSystem, SceneSoundPool& soundPool)
{
    Parts parts;
    parts.link = &battleSystem.AddComponent<BattleSystemLink>();
    parts.wheel = &BuildWheel(canvas, *parts.link, soundPool);
    parts.slotMachine = &BuildSlotMachine(canvas, *parts.link, soundPool);
    parts.prizeView = &BuildPrizeView(canvas);
    parts.link->prizeItemView = parts.prizeView;
    return parts;
}

} // namespace BattlePlayRewards
