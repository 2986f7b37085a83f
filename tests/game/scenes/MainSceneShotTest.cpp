#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Pixel {
    int r, g, b;
};

// Reads back a screenshot and answers questions about its pixels.
class Shot {
public:
    explicit Shot(const std::filesystem::path& png) : surface_(IMG_Load(png.string().c_str()), SDL_FreeSurface)
    {
        if (surface_) {
            surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
    }
    bool loaded() const { return surface_ != nullptr; }
    Pixel At(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    /// Pixels in the rectangle for which `match` holds.
    template <class F>
    int Count(int x0, int y0, int x1, int y1, F match) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += match(At(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

bool IsAmber(Pixel p) { return p.r > 200 && p.g > 120 && p.g < 210 && p.b < 90; }
bool IsWarmStar(Pixel p) { return p.r > 220 && p.g > 110 && p.b < 120; }

} // namespace

TEST(MainSceneShot, ShowsTheHomeStarOnSpaceAndTheGoldLabel)
{
    support::GameHarness game("MainScene");
    game.RunFor(0.5);
    game.Hub().GoldAdd(12345, false);
    game.RunFor(0.6);
    ASSERT_EQ(game.Hub().goldText->text(), "12,345");

    const auto png = game.dataDir() / "main.png";
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    Shot shot(png);
    ASSERT_TRUE(shot.loaded());

    EXPECT_GT(shot.Count(600, 320, 680, 400, IsWarmStar), 3000) << "the star fills the middle of the screen";
    const int darkCorner = shot.Count(1180, 600, 1280, 720, [](Pixel p) { return p.r + p.g + p.b < 200; });
    EXPECT_GT(darkCorner, 8000) << "space around it";
    EXPECT_GT(shot.Count(40, 30, 300, 80, IsAmber), 150) << "the amber gold label at the top left";
    EXPECT_EQ(shot.Count(1000, 30, 1280, 80, IsAmber), 0);
}
