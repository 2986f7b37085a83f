/*
 * Draws small scenes with sprites, lines and custom passes into screenshots and checks chosen
 * pixels, mostly through the fixture's mapping from world points to pixels. Probes are placed
 * where a wrong size, turn, order or blend would show a different colour. Other tests count log
 * lines, and take two shots where a message must appear only once. The last ones cover when
 * textures exist in a headless run and how a failed screenshot is reported.
 */
#include "engine/render/Renderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include "RenderFixture.h"

namespace {

using rendertest::Near;
using rendertest::NearWithin;
using rendertest::Picture;
using rendertest::RenderFixture;

// `name` serves both as the object's name and as the sprite to look up, so it must match a file in
// the fixture's art folder unless the placeholder is wanted.
engine::SpriteRenderer& Sprite(const std::string& name, engine::Vector3 position = {})
{
    auto& go = engine::GameObject::Create(name);
    go.transform().localPosition = position;
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = name;
    return sprite;
}

TEST_F(RenderFixture, ScreenshotShowsASpriteOverTheCameraBackground)
{
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    Sprite("red");
    const auto shot = Shoot();
    ASSERT_TRUE(shot->IsLoaded());
    EXPECT_EQ(shot->width(), kWidth);
    EXPECT_EQ(shot->height(), kHeight);
    // One world unit is 50 pixels: the square covers 135..185 x 65..115.
    EXPECT_PRED4(Near, shot->At(160, 90), 255, 0, 0);
    // Two pixels inside the square's top left corner, while x 190 below is five pixels past its
    // right edge; together they pin down the size.
    EXPECT_PRED4(Near, shot->At(137, 67), 255, 0, 0);
    EXPECT_PRED4(Near, shot->At(190, 90), 0, 0, 255);
    EXPECT_PRED4(Near, shot->At(5, 5), 0, 0, 255);
    EXPECT_EQ(shot->At(5, 5).a, 255);
}

TEST_F(RenderFixture, WithoutAMainCameraTheFrameIsClearedToTheDefaultColourAndNothingIsDrawn)
{
    Sprite("red");
    camera->SetEnabled(false);
    const auto shot = Shoot();
    // The sprite lies on this pixel, so seeing the clear colour shows both that it was not drawn
    // and that the camera's own black background was not used.
    EXPECT_PRED4(Near, shot->At(160, 90), 5, 8, 20);
}

TEST_F(RenderFixture, SpritesFollowPositionScaleRotationPivotAndTheCamera)
{
    auto& moved = Sprite("red", {-2.0f, 1.0f, 0.0f});
    moved.transform().localScale = {0.5f, 0.5f, 1.0f};
    // Upright it covers x 1 to 2 and y -1 to 1. The probe at (1.5, 0.8) is green only when turned,
    // and the one at (2.3, 0) would be green only if it were not, when it would reach x 2.5.
    auto& turned = Sprite("wide", {1.5f, 0.0f, 0.0f}); // 2 x 1 units, stood on end
    turned.transform().localEulerAngles = {0, 0, 90};
    auto& corner = Sprite("white", {0.0f, -1.5f, 0.0f});
    // With the pivot in the lower left corner the square covers x 0 to 0.6 and y -1.5 to -0.9, so
    // (0.3, -1.2) is its middle and x -0.3 lies outside.
    corner.pivot = {0.0f, 0.0f};
    corner.size = {0.6f, 0.6f};

    auto shot = Shoot();
    // Captures `shot` by reference, so it reads whichever screenshot was taken last.
    auto at = [&](float x, float y) {
        const auto [px, py] = PixelOf(x, y);
        return shot->At(px, py);
    };
    EXPECT_PRED4(Near, at(-2.0f, 1.0f), 255, 0, 0);
    EXPECT_PRED4(Near, at(-2.0f + 0.4f, 1.0f), 0, 0, 0) << "half scale: the square is 0.5 wide";
    EXPECT_PRED4(Near, at(1.5f, 0.8f), 0, 255, 0) << "turned by 90 degrees the long side runs up";
    EXPECT_PRED4(Near, at(1.5f + 0.8f, 0.0f), 0, 0, 0);
    EXPECT_PRED4(Near, at(0.3f, -1.2f), 255, 255, 255) << "the pivot corner sits at the object";
    EXPECT_PRED4(Near, at(-0.3f, -1.2f), 0, 0, 0);

    camera->transform().localPosition = {-2.0f, 1.0f, -10.0f};
    shot = Shoot();
    // `PixelOf` assumes a camera at the origin and no longer fits here, so the screen's centre is
    // read directly.
    EXPECT_PRED4(Near, shot->At(160, 90), 255, 0, 0) << "the camera looks at the moved sprite";
}

// `isMirrored` holds when exactly one of `flipX` and a negative `scaleX` applies; both together
// cancel out.
struct FlipCase {
    const char* name;
    bool flipX;
    float scaleX;
    bool isMirrored;
};

class SpriteFlip : public RenderFixture, public ::testing::WithParamInterface<FlipCase> { };

TEST_P(SpriteFlip, MirrorsTheSprite)
{
    const FlipCase& c = GetParam();
    auto& halves = Sprite("halves");
    halves.flipX = c.flipX;
    halves.transform().localScale = {c.scaleX, 1.0f, 1.0f};
    const auto shot = Shoot();
    // The probes are the middles of the two halves: red on the left and blue on the right unless
    // mirrored.
    const auto [leftX, leftY] = PixelOf(-0.25f, 0.0f);
    const auto [rightX, rightY] = PixelOf(0.25f, 0.0f);
    if (c.isMirrored) {
        EXPECT_PRED4(Near, shot->At(leftX, leftY), 0, 0, 255);
        EXPECT_PRED4(Near, shot->At(rightX, rightY), 255, 0, 0);
    } else {
        EXPECT_PRED4(Near, shot->At(leftX, leftY), 255, 0, 0);
        EXPECT_PRED4(Near, shot->At(rightX, rightY), 0, 0, 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SpriteFlip,
    ::testing::Values(FlipCase{"Plain", false, 1.0f, false}, FlipCase{"FlipX", true, 1.0f, true},
        FlipCase{"NegativeScale", false, -1.0f, true}, FlipCase{"FlipAndNegativeScaleCancel", true, -1.0f, false}),
    [](const ::testing::TestParamInfo<FlipCase>& param) { return std::string(param.param.name); });

TEST_F(RenderFixture, MaterialsBlendTheTintedSpriteOntoTheBackground)
{
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f}; // 51 per channel
    auto& additive = Sprite("white", {-1.0f, 0.0f, 0.0f});
    additive.color = {0.5f, 0.0f, 0.0f, 1.0f};
    additive.material = "Additive";
    auto& blended = Sprite("white", {1.0f, 0.0f, 0.0f});
    blended.color = {1.0f, 0.0f, 0.0f, 0.5f};
    const auto shot = Shoot();
    const auto [ax, ay] = PixelOf(-1.0f, 0.0f);
    const auto [bx, by] = PixelOf(1.0f, 0.0f);
    // Additive: the tint's 0.5 * 255 = 128 is added to red alone, and the other channels keep
    // their 51.
    EXPECT_PRED4(Near, shot->At(ax, ay), 51 + 128, 51, 51);
    // Alpha blending at one half: red is 0.5 * 255 + 0.5 * 51 = 153, and the others are 0.5 * 51,
    // about 26.
    EXPECT_PRED4(Near, shot->At(bx, by), 153, 26, 26);
}

TEST_F(RenderFixture, AnUnknownMaterialLogsOnceAndBlendsAsDefault)
{
    auto& sprite = Sprite("red");
    sprite.material = "Glass";
    auto shot = Shoot();
    // The second frame meets the same unknown name again and must not add another log line.
    shot = Shoot();
    EXPECT_PRED4(Near, shot->At(160, 90), 255, 0, 0);
    EXPECT_EQ(h.log().Count("'Glass'"), 1);
}

TEST_F(RenderFixture, AnUnknownSpriteDrawsThePlaceholderAndLogsOnce)
{
    Sprite("no_such_sprite");
    auto shot = Shoot();
    shot = Shoot();
    // Magenta is the fixture's "missing" sprite.
    EXPECT_PRED4(Near, shot->At(160, 90), 255, 0, 255);
    EXPECT_EQ(h.log().Count("'no_such_sprite'"), 1);
}

TEST_F(RenderFixture, LineRendererRunsItsWidthAndColourFromStartToEnd)
{
    auto& line = engine::GameObject::Create("beam").AddComponent<engine::LineRenderer>();
    line.SetPositions({{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    line.startWidth = 0.6f;
    line.endWidth = 0.2f;
    line.startColor = {0.0f, 1.0f, 0.0f, 1.0f};
    line.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
    const auto shot = Shoot();
    auto at = [&](float x, float y) {
        const auto [px, py] = PixelOf(x, y);
        return shot->At(px, py);
    };
    // x -1.9 is 0.1 of 4 units along, or 2.5 percent: green is 0.975 * 255 = 249 and blue is 6.
    // The wider tolerance allows for how the gradient is interpolated.
    EXPECT_PRED5(NearWithin, at(-1.9f, 0.0f), 0, 249, 6, 8);
    EXPECT_PRED5(NearWithin, at(0.0f, 0.0f), 0, 128, 128, 8);
    EXPECT_PRED5(NearWithin, at(1.9f, 0.0f), 0, 6, 249, 8);
    // The line is about 0.59 wide here, reaching 0.295 from its middle, so 0.25 is inside. At x
    // 1.9 it is about 0.21 wide and reaches only 0.105.
    EXPECT_PRED4(Near, at(-1.9f, 0.25f), 0, 249, 6) << "0.6 wide at the start";
    EXPECT_PRED4(Near, at(1.9f, 0.25f), 0, 0, 0) << "0.2 wide at the end";
    EXPECT_PRED4(Near, at(0.0f, 0.5f), 0, 0, 0);
    EXPECT_PRED4(Near, at(-2.3f, 0.0f), 0, 0, 0) << "nothing past the first point";
}

TEST_F(RenderFixture, LineRendererInLocalSpaceFollowsItsObjectAndCanLoop)
{
    auto& go = engine::GameObject::Create("frame");
    go.transform().localPosition = {0.0f, 0.5f, 0.0f};
    auto& line = go.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    // With the object at y 0.5 these become (-1, 0.5), (1, 0.5) and (1, 1.5) in the world. The
    // closing segment from the last to the first has its midpoint at (0, 1), which the open line
    // leaves empty.
    line.SetPositions({{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
    line.SetWidth(0.1f);
    auto shot = Shoot();
    auto at = [&](float x, float y) {
        const auto [px, py] = PixelOf(x, y);
        return shot->At(px, py);
    };
    EXPECT_PRED4(Near, at(0.0f, 0.5f), 255, 255, 255);
    EXPECT_PRED4(Near, at(0.0f, 1.0f), 0, 0, 0) << "open: no segment back to the first point";

    line.loop = true;
    shot = Shoot();
    EXPECT_PRED4(Near, at(0.0f, 1.0f), 255, 255, 255) << "the closing segment runs through (0, 1)";
}

TEST_F(RenderFixture, LinePointsOutsideTheListAreAFault)
{
    auto& line = engine::GameObject::Create("l").AddComponent<engine::LineRenderer>();
    // Two points make 0 and 1 the valid indices, so 2 and -1 are the nearest ones outside on
    // either side.
    line.SetPositionCount(2);
    line.SetPosition(1, {3, 4, 0});
    EXPECT_EQ(line.GetPosition(1), (engine::Vector3{3, 4, 0}));
    EXPECT_THROW(line.SetPosition(2, {}), engine::Fault);
    EXPECT_THROW(line.GetPosition(-1), engine::Fault);
}

TEST_F(RenderFixture, PassesRunInOrderAroundTheWorld)
{
    Sprite("red");
    std::string order;
    auto fill = [](engine::RenderContext& ctx, Uint8 r, Uint8 g, Uint8 b, SDL_Rect rect) {
        SDL_SetRenderDrawColor(ctx.renderer, r, g, b, 255);
        SDL_RenderFillRect(ctx.renderer, &rect);
    };
    // The order number decides when a pass runs relative to the world: negative before the
    // sprites, positive after. The returned id is kept to remove this pass later.
    const int over = renderer().AddPass(100, [&](engine::RenderContext& ctx) {
        order += "ui ";
        fill(ctx, 255, 255, 255, SDL_Rect{150, 80, 20, 20});
    });
    // Added second but runs first because of its lower number. It fills the whole frame, so blue
    // shows wherever neither the sprite nor the white square covers it.
    renderer().AddPass(-5, [&](engine::RenderContext& ctx) {
        order += "under ";
        EXPECT_EQ(ctx.width, kWidth);
        EXPECT_EQ(ctx.height, kHeight);
        fill(ctx, 0, 0, 255, SDL_Rect{0, 0, ctx.width, ctx.height});
    });
    // Shares the number 100 with the first pass; passes with equal numbers run in the order they
    // were added.
    renderer().AddPass(100, [&](engine::RenderContext&) { order += "ui2 "; });

    auto shot = Shoot();
    EXPECT_EQ(order, "under ui ui2 ");
    EXPECT_PRED4(Near, shot->At(160, 90), 255, 255, 255) << "the pass at 100 draws over the sprite";
    // Pixel (140, 70) is inside the sprite's 135..185 x 65..115 but outside the white square,
    // which starts at (150, 80).
    EXPECT_PRED4(Near, shot->At(140, 70), 255, 0, 0) << "the sprite draws over the pass at -5";
    EXPECT_PRED4(Near, shot->At(5, 5), 0, 0, 255);

    renderer().RemovePass(over);
    order.clear();
    shot = Shoot();
    EXPECT_EQ(order, "under ui2 ");
    EXPECT_PRED4(Near, shot->At(160, 90), 255, 0, 0);
}

TEST_F(RenderFixture, APassMayRemoveItselfWhileItRuns)
{
    int runs = 0;
    int id = 0;
    // `id` is captured by reference because its value is known only once `AddPass` returns; by the
    // time the pass runs it is set.
    id = renderer().AddPass(10, [&](engine::RenderContext&) {
        ++runs;
        renderer().RemovePass(id);
    });
    Shoot();
    // A second frame is needed to show that the removal took effect.
    Shoot();
    EXPECT_EQ(runs, 1);
}

TEST_F(RenderFixture, HeadlessRunsReadSizesButMakeTexturesOnlyWhileDrawing)
{
    EXPECT_EQ(renderer().SpriteSize("wide"), (engine::Vector2{200, 100}));
    // Outside a pass there is no texture to hand out in a headless run; the caller gets null, and
    // the next check requires that this logs no warning.
    EXPECT_EQ(renderer().SpriteTexture("red", 50, 50), nullptr);
    EXPECT_EQ(h.log().CountAtLeast(engine::LogLevel::Warn), 0);

    SDL_Renderer* target = nullptr;
    SDL_Texture* inPass = nullptr;
    int passWidth = 0;
    renderer().AddPass(1, [&](engine::RenderContext& ctx) {
        target = ctx.renderer;
        // The same kind of call succeeds inside a pass, where a render target exists. The width is
        // queried here, while the texture can still be used; after the shot the pointer is only
        // compared with null.
        inPass = renderer().SpriteTexture("wide", 100, 50);
        SDL_QueryTexture(inPass, nullptr, nullptr, &passWidth, nullptr);
    });
    SDL_Renderer* released = nullptr;
    renderer().AddTargetReleasedListener([&](SDL_Renderer* r) { released = r; });
    Shoot();
    EXPECT_NE(inPass, nullptr);
    EXPECT_EQ(passWidth, 128) << "rasterised at the size bucket above 100 pixels";
    // The listener receives the same `SDL_Renderer` the pass drew with, so holders of textures can
    // tell which target they belonged to. Only the addresses are compared.
    EXPECT_EQ(released, target);

    // An unknown sprite has size zero and logs its name once.
    EXPECT_EQ(renderer().SpriteSize("absent"), (engine::Vector2{0, 0}));
    EXPECT_EQ(h.log().Count("'absent'"), 1);
}

TEST_F(RenderFixture, AScreenshotThatCannotBeWrittenFailsWithALogLine)
{
    // The parent folders do not exist, and the screenshot must report that by returning false and
    // naming the file in the log, without throwing.
    EXPECT_FALSE(renderer().Screenshot(h.dataDir() / "no" / "such" / "folder" / "shot.png", 64, 64));
    EXPECT_TRUE(h.log().Contains("shot.png"));
    // A width of zero is refused as well.
    EXPECT_FALSE(renderer().Screenshot(h.dataDir() / "empty.png", 0, 10));
}

} // namespace
