/*
 * Renders one scene with sprites and a line under the "Glow" and "Default" materials and compares
 * single pixels of the screenshot with sums worked out by hand. Each probe sits where a known
 * stack of layers overlaps, so adding and covering give different numbers there. A last pair of
 * checks ties "Glow" to SDL's additive blend mode and to a log without complaints.
 */
#include "engine/render/Material.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include "RenderFixture.h"

namespace {

using rendertest::Near;
using rendertest::RenderFixture;

engine::SpriteRenderer& WhiteSquare(engine::Vector3 position, engine::Color tint, const char* material)
{
    auto& sprite = engine::GameObject::Create("square").AddComponent<engine::SpriteRenderer>();
    sprite.transform().localPosition = position;
    sprite.sprite = "white";
    sprite.color = tint;
    sprite.material = material;
    return sprite;
}

} // namespace

TEST_F(RenderFixture, GlowAddsTheLightOfSpritesAndLinesToWhatIsUnderThem)
{
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f}; // 51 per channel
    auto& backdrop = WhiteSquare({}, {0.0f, 0.0f, 0.4f, 1.0f}, "Default");
    // Covers x -2.5 to 2.5 and y -0.5 to 0.5, which holds all three square positions and hides the
    // grey background there. The beam at y 1.2 runs above it, over bare background.
    backdrop.size = {5.0f, 1.0f};
    // Two glows on one spot add up; a plain sprite of the same tint would only cover the backdrop.
    WhiteSquare({-1.5f, 0.0f, -1.0f}, {0.5f, 0.0f, 0.0f, 1.0f}, "Glow");
    WhiteSquare({-1.5f, 0.0f, -2.0f}, {0.5f, 0.0f, 0.0f, 1.0f}, "Glow");
    WhiteSquare({0.0f, 0.0f, -1.0f}, {0.5f, 0.0f, 0.0f, 0.5f}, "Glow");
    WhiteSquare({1.5f, 0.0f, -1.0f}, {0.5f, 0.0f, 0.0f, 1.0f}, "Default");
    auto& beam = engine::GameObject::Create("beam").AddComponent<engine::LineRenderer>();
    beam.SetPositions({{-3.0f, 1.2f, 0.0f}, {3.0f, 1.2f, 0.0f}});
    beam.SetWidth(0.3f);
    beam.SetColor({0.0f, 0.5f, 0.0f, 1.0f});
    beam.material = "Glow";

    const auto shot = Shoot();
    auto at = [&](float x, float y) {
        const auto [px, py] = PixelOf(x, y);
        return shot->At(px, py);
    };
    // 0.5 * 255 is about 128, twice that saturates red at 255, and the backdrop's blue of 0.4 *
    // 255 = 102 stays.
    EXPECT_PRED4(Near, at(-1.5f, 0.0f), 255, 0, 102) << "two glows of 128 red over the blue backdrop";
    EXPECT_PRED4(Near, at(0.0f, 0.0f), 64, 0, 102) << "a glow's alpha scales the light it adds";
    EXPECT_PRED4(Near, at(1.5f, 0.0f), 128, 0, 0) << "the default material covers";
    EXPECT_PRED4(Near, at(0.0f, 1.2f), 51, 179, 51) << "a glowing line over the background";
    EXPECT_EQ(engine::Material::BlendMode("Glow"), SDL_BLENDMODE_ADD);
    EXPECT_EQ(h.log().Count("does not exist"), 0) << "Glow is a known material";
}
