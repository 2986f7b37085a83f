#include "engine/render/Renderer.h"
#include "support/ShotImage.h"

#include "../conquest/SeizeHubFixture.h"
#include <gtest/gtest.h>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

class SeizeHubShot : public support::SeizeHubTest { };

// The point line's magenta, the module buttons' light-blue frames, the laser module's violet and the close
// button's red; the home button's blue.
bool IsLineMagenta(Pixel p) { return p.r > 200 && p.g < 110 && p.b > 180; }
bool IsFrameBlue(Pixel p) { return p.r > 130 && p.r < 190 && p.g > 200 && p.b > 240; }
bool IsLaserViolet(Pixel p) { return p.r > 100 && p.r < 145 && p.g < 70 && p.b > 230; }
bool IsHomeBlue(Pixel p) { return p.r < 110 && p.g > 120 && p.b > 200; }
bool IsHullBlue(Pixel p) { return p.r > 50 && p.r < 140 && p.g > 70 && p.g < 170 && p.b > 120 && p.b < 230; }
bool IsCloseRed(Pixel p) { return p.r > 150 && p.g < 70 && p.b < 90; }

// At 1280 x 720 the 1920 x 1080 layout is scaled by 2/3 about the screen's middle (640, 360), and the window's
// centre stands 40 below it: module button i stands at x 640 + 834 x 2/3 = 1196, y 360 - (222 - 40) x 2/3 = 239 for
// the laser; the laser's line runs from there to (900, 404); the selected picture (352 wide at window (-660, 60))
// covers x 083..317, y 230..465; the close button is at (1220, 167). The way home, at the lower left of the hub
// view, lies under the open window.
TEST_F(SeizeHubShot, OpenWindowShowsTheModulesTheLineAndTheChosenModule)
{
    OpenWindow();
    game.Hub().goldAmount = 50000;
    Select(0);
    const auto png = game.dataDir() / "module-window.png";
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    const Shot shot(png);
    ASSERT_TRUE(shot.loaded());
    for (const int y : {239, 338, 438, 536}) {
        SCOPED_TRACE(y);
        EXPECT_GT(shot.Count(1146, y - 46, 1246, y + 46, IsFrameBlue), 100) << "a module button's frame";
    }
    EXPECT_GT(shot.Count(950, 270, 1150, 380, IsLineMagenta), 60) << "the laser's point line";
    EXPECT_GT(shot.Count(90, 235, 310, 460, IsLaserViolet), 1200) << "the laser module, large";
    EXPECT_GT(shot.Count(1195, 142, 1245, 192, IsCloseRed), 500) << "the close button";
    EXPECT_LT(shot.Count(30, 600, 120, 690, IsHomeBlue), 50) << "the home button is covered";
}

// The hub view with the window closed: the ship's hull (5.2 x 3 units at (5.4, 5.6), so about x 227..573,
// y 220..420 with the camera at (9, 5)) and the way home at the lower left.
TEST_F(SeizeHubShot, HubViewShowsTheShipAndTheWayHome)
{
    Load();
    game.RunFor(0.6);
    const auto png = game.dataDir() / "hub-view.png";
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    const Shot shot(png);
    ASSERT_TRUE(shot.loaded());
    EXPECT_GT(shot.Count(227, 220, 573, 420, IsHullBlue), 8000) << "the ship's hull";
    EXPECT_GT(shot.Count(30, 600, 120, 690, IsHomeBlue), 1500) << "the home button";
}

} // namespace
