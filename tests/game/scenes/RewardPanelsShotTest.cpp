/*
 * Draws the battle's reward panels in a small scene of their own and checks screenshots for their
 * colours. The fixture builds the panels through BattlePlayRewards; each test then opens one,
 * hands it candidate items and lets the game run a moment before the shot. The pixel boxes are
 * fixed, so they hold only for 1280x720 shots with the panels at scale 1.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/conquest/BattleSystemLink.h"
#include "game/conquest/PrizeItemView.h"
#include "game/conquest/RouletteCanvas.h"
#include "game/conquest/SlotMachine.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/data/Item.h"
#include "game/scenes/BattlePlayRewards.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

// The wheel's pink and blue sectors, the gold pointer, the reels' light middle and the prize's orange glow.
bool IsPink(Pixel p) { return p.r > 220 && p.g < 110 && p.b > 100; }
bool IsWheelBlue(Pixel p) { return p.r < 80 && p.g > 80 && p.g < 140 && p.b > 220; }
bool IsGold(Pixel p) { return p.r > 230 && p.g > 180 && p.b < 120; }
bool IsReelLight(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 220; }
// Red has to lead green by more than 30, which keeps yellows out: (200, 120, 50) counts and (200,
// 180, 50) does not.
bool IsGlow(Pixel p) { return p.r > 150 && p.g > 60 && p.b < 90 && p.r > p.g + 30; }

// At 1280 x 720 the 1920 x 1080 layout is scaled by 2/3: the wheel (640 wide, 30 below the middle) covers
// x 427..853 and y 167..593; the pointer hangs from about y 105 to 175 over x 610..670; the reel windows are 120
// wide around x 493, 640 and 787, y 270..450.
constexpr int kWheelX0 = 427, kWheelY0 = 167, kWheelX1 = 853, kWheelY1 = 593;

// A failed screenshot is recorded without ending the test here; the callers stop at their own
// check of loaded().
Shot Take(support::GameHarness& game, const std::string& name)
{
    const auto png = game.dataDir() / name;
    EXPECT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    return Shot(png);
}

// n may be at most 10, the number of icon names. Each item gets the same chance, so none is
// favoured.
std::vector<Item> Candidates(int n)
{
    static const char* const kIcons[] = {"item_iron", "item_copper", "item_silicon", "item_titanium", "item_cobalt",
        "item_ruby", "item_sapphire", "item_emerald", "item_diamond", "item_energy_crystal"};
    std::vector<Item> items;
    for (int i = 0; i < n; ++i) {
        Item item;
        item.itemID = kIcons[i];
        item.itemImage = kIcons[i];
        item.chance = 1.0f;
        items.push_back(item);
    }
    return items;
}

// The result points into items, so the caller's vector has to stay alive and unchanged in size
// while a panel uses the pointers; the tests keep it in a named local, not a temporary.
std::vector<const Item*> Pointers(const std::vector<Item>& items)
{
    std::vector<const Item*> out;
    for (const Item& item : items) {
        out.push_back(&item);
    }
    return out;
}

class RewardPanelsShot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.LoadScene("RewardShot", [this](engine::Scene&) {
            engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.AddComponent<engine::Camera>();
            engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
            canvasObject.AddComponent<engine::Canvas>();
            auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
            scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
            // At 1280x720 width and height both scale by 2/3 (1280/1920 and 720/1080), so a match
            // halfway between them gives 2/3 too.
            scaler.matchWidthOrHeight = 0.5f;
            canvasObject.AddComponent<engine::RectTransform>();
            engine::GameObject& poolObject = engine::GameObject::Create("SceneSoundPool");
            auto& pool = poolObject.AddComponent<SceneSoundPool>();
            BattlePlayRewards::AddSounds(pool);
            engine::GameObject& battle = engine::GameObject::Create("BattleSystem");
            parts = BattlePlayRewards::Build(canvasObject.transform(), battle, pool);
        });
        game.Step();
    }

    // Sets full size directly instead of waiting for it to be reached, so that the fixed pixel
    // boxes fit the panel.
    static void Open(engine::Component& panel)
    {
        panel.gameObject().SetActive(true);
        panel.transform().localScale = {1.0f, 1.0f, 1.0f};
    }

    support::GameHarness game;
    BattlePlayRewards::Parts parts;
};

} // namespace

TEST_F(RewardPanelsShot, WheelIsDrawnWithItsPointerOnlyWhileOpen)
{
    const Shot before = Take(game, "before.png");
    ASSERT_TRUE(before.loaded());
    EXPECT_LT(before.Count(kWheelX0, kWheelY0, kWheelX1, kWheelY1, IsPink), 50) << "nothing before the hand-over";

    const std::vector<Item> items = Candidates(8);
    Open(*parts.wheel);
    parts.wheel->RouletteGetData(Pointers(items));
    game.RunFor(0.1);
    const Shot open = Take(game, "wheel.png");
    ASSERT_TRUE(open.loaded());
    // Counted over the whole wheel, so the angle it stands at does not matter.
    EXPECT_GT(open.Count(kWheelX0, kWheelY0, kWheelX1, kWheelY1, IsPink), 5000) << "the pink sectors";
    EXPECT_GT(open.Count(kWheelX0, kWheelY0, kWheelX1, kWheelY1, IsWheelBlue), 5000) << "the blue sectors";
    EXPECT_GT(open.Count(610, 100, 670, 180, IsGold), 400) << "the gold pointer above the wheel";
}

TEST_F(RewardPanelsShot, SlotMachineShowsThreeReelsAndThePrizeViewItsGlow)
{
    const std::vector<Item> items = Candidates(10);
    Open(*parts.slotMachine);
    parts.slotMachine->SlotMachineInit(Pointers(items));
    game.RunFor(0.6);
    const Shot slots = Take(game, "slots.png");
    ASSERT_TRUE(slots.loaded());
    // Each x is the middle of a 120 wide window, and the box below starts 2 pixels inside its left
    // edge: for 493 the window begins at 433 and the box at 435.
    for (const int x : {493, 640, 787}) {
        SCOPED_TRACE(x);
        // The light band behind the middle cell, beside the item icon.
        EXPECT_GT(slots.Count(x - 58, 345, x - 30, 375, IsReelLight), 300) << "a reel window";
    }

    // Both are hidden so they cannot cover the prize. The end is then reported straight to the
    // link, so the prize does not hang on a spin: items[3] is item_titanium.
    parts.slotMachine->gameObject().SetActive(false);
    parts.slotMachine->coverImage->SetActive(false);
    parts.link->GameEventEnd(&items[3], 4);
    game.RunFor(0.6);
    const Shot prize = Take(game, "prize.png");
    ASSERT_TRUE(prize.loaded());
    // Left of the item icon, inside the backdrop's glow.
    EXPECT_GT(prize.Count(500, 320, 570, 400, IsGlow), 1500) << "the prize backdrop's glow";
}
