#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/MessageBox.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

// The panel's cyan edge and the bright line text.
bool IsCyan(Pixel p) { return p.r < 170 && p.g > 190 && p.b > 220; }
bool IsWarmStar(Pixel p) { return p.r > 220 && p.g > 110 && p.b < 120; }
bool IsAmberMark(Pixel p) { return p.r > 220 && p.g > 140 && p.b < 100; }

// At 1280 x 720 the 1920 x 1080 layout is scaled by 2/3: the 600-wide panel hangs from y 132, so it covers
// x 440..840 from y 88 down; a plain message with a message line is 272 tall (to y 269).
constexpr int kLeft = 440, kRight = 840, kTop = 88, kPlainBottom = 269;
// The home star in the middle of the screen, below a plain message and under a full gold-and-items one.
constexpr int kStarX0 = 600, kStarY0 = 320, kStarX1 = 680, kStarY1 = 400;
// The notice icon at the panel's top left.
constexpr int kIconX0 = 460, kIconY0 = 104, kIconX1 = 526, kIconY1 = 170;

Shot Take(support::GameHarness& game, const std::string& name)
{
    const auto png = game.dataDir() / name;
    EXPECT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    return Shot(png);
}

/// Cyan pixels on the left and right edges of the frame between `y0` and `y1`.
int EdgeCyan(const Shot& shot, int y0, int y1)
{
    return shot.Count(kLeft - 8, y0, kLeft + 12, y1, IsCyan) + shot.Count(kRight - 12, y0, kRight + 8, y1, IsCyan);
}

int Star(const Shot& shot) { return shot.Count(kStarX0, kStarY0, kStarX1, kStarY1, IsWarmStar); }
int Icon(const Shot& shot) { return shot.Count(kIconX0, kIconY0, kIconX1, kIconY1, IsAmberMark); }

class MessagePanelShot : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.RunFor(0.5);
        // The star stands at the field's left edge; the camera looks straight at it, so it lies under the panel.
        engine::GameObject::Find("Main Camera")->transform().localPosition = {-0.5f, 5.0f, -10.0f};
        box = game.Hub().generalMethod->message.Get();
        ASSERT_NE(box, nullptr);
        before = std::make_unique<Shot>(Take(game, "before.png"));
        ASSERT_TRUE(before->loaded());
        ASSERT_GT(Star(*before), 1000) << "the star shows in the middle before any message";
    }

    support::GameHarness game{"MainScene"};
    MessageBox* box = nullptr;
    std::unique_ptr<Shot> before;
};

} // namespace

TEST_F(MessagePanelShot, PlainMessageIsDrawnWhileShownAndGoneAfterItCloses)
{
    box->MessageText("", "item_complete_title", "item_complete");
    game.RunFor(0.5);
    const Shot shown = Take(game, "shown.png");
    ASSERT_TRUE(shown.loaded());
    const int edgeBefore = EdgeCyan(*before, kTop + 30, kPlainBottom - 30);
    EXPECT_GT(EdgeCyan(shown, kTop + 30, kPlainBottom - 30), edgeBefore + 150) << "the cyan frame edges are drawn";
    EXPECT_GT(Icon(shown), Icon(*before) + 40) << "the notice icon's mark";
    EXPECT_GT(Star(shown), Star(*before) * 9 / 10) << "a short message leaves the star in view";

    game.RunFor(4.0);
    ASSERT_FALSE(box->IsBusy());
    const Shot after = Take(game, "after.png");
    ASSERT_TRUE(after.loaded());
    EXPECT_LE(EdgeCyan(after, kTop + 30, kPlainBottom - 30), edgeBefore + 10);
    EXPECT_LE(Icon(after), Icon(*before) + 5);
}

TEST_F(MessagePanelShot, FullItemRowsStretchThePanelOverTheStar)
{
    box->MessageBoxGold("", "null", "bonus_gold_info", 12000, std::vector<std::string>(24, "placeholder_icon"));
    game.RunFor(0.5);
    const Shot shown = Take(game, "gold.png");
    ASSERT_TRUE(shown.loaded());
    EXPECT_LT(Star(shown), Star(*before) / 10) << "the panel covers the star";
    EXPECT_GT(EdgeCyan(shown, kStarY0, kStarY1), EdgeCyan(*before, kStarY0, kStarY1) + 100)
        << "the frame's edges reach down past the star";

    game.RunFor(4.0);
    ASSERT_FALSE(box->IsBusy());
    const Shot after = Take(game, "gold_after.png");
    ASSERT_TRUE(after.loaded());
    EXPECT_GT(Star(after), Star(*before) * 9 / 10) << "the star shows again";
}
