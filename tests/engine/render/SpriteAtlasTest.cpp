/*
 * Checks how a sprite atlas maps an art folder to sprite names, and how a sprite renderer sizes
 * what the atlas returns. The fixture's constructor writes three SVG files under the ui and icons
 * folders, and the tests then look names up, count log lines or rescan the art root. GetSprite
 * answers with the sprite's own name, or with an empty string when the look-up fails, and that
 * name is what a SpriteRenderer takes.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/SpriteRenderer.h"

#include "RenderFixture.h"

namespace {

class SpriteAtlasTest : public rendertest::RenderFixture {
protected:
    SpriteAtlasTest()
    {
        const char* square = R"(<svg viewBox="0 0 10 10"></svg>)";
        WriteSvg("Tab Open", square, "ui");
        WriteSvg("Tab Close", square, "ui/tabs");
        WriteSvg("Gold", square, "icons");
    }
};

TEST_F(SpriteAtlasTest, FolderSpritesAreFoundByName)
{
    const engine::SpriteAtlas ui("ui");
    EXPECT_TRUE(ui.IsValid());
    EXPECT_EQ(ui.GetSprite("Tab Open"), "Tab Open");
    EXPECT_EQ(ui.GetSprite("Tab Close"), "Tab Close") << "subfolders belong to the atlas";
    EXPECT_EQ(ui.spriteCount(), 2);
    // The names come back sorted, not in the order the constructor wrote them.
    EXPECT_EQ(ui.GetSpriteNames(), (std::vector<std::string>{"Tab Close", "Tab Open"}));
    EXPECT_EQ(h.log().CountAtLeast(engine::LogLevel::Warn), 0);
}

TEST_F(SpriteAtlasTest, ASpriteOfAnotherAtlasIsNotFoundAndLogsOnce)
{
    const engine::SpriteAtlas ui("ui");
    EXPECT_EQ(ui.GetSprite("Gold"), "");
    EXPECT_EQ(ui.GetSprite("Gold"), "");
    EXPECT_EQ(h.log().Count("has no sprite 'Gold'"), 1);
    EXPECT_EQ(engine::SpriteAtlas("icons").GetSprite("Gold"), "Gold");
}

TEST_F(SpriteAtlasTest, AMissingAtlasLogsOnceForAllItsLookUps)
{
    const engine::SpriteAtlas none("nowhere");
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetSprite("a"), "");
    EXPECT_EQ(none.GetSprite("b"), "");
    EXPECT_EQ(h.log().Count("'nowhere'"), 1);
    EXPECT_EQ(none.spriteCount(), 0);
}

TEST_F(SpriteAtlasTest, ADuplicateNameWarnsAndTheFirstPathWins)
{
    WriteSvg("Gold", R"(<svg viewBox="0 0 30 10"></svg>)", "zz_later");
    renderer().SetArtRoot(renderer().art().root()); // rescan
    // Two files are now called Gold: 10 x 10 in icons and 30 x 10 in zz_later. The path under
    // icons sorts first, so its size is kept and zz_later does not get the name.
    EXPECT_EQ(renderer().SpriteSize("Gold"), (engine::Vector2{10, 10}));
    EXPECT_EQ(h.log().Count("'Gold' is used by"), 1);
    EXPECT_FALSE(renderer().art().AtlasContains("zz_later", "Gold"));
}

TEST_F(SpriteAtlasTest, ASpriteFromAnAtlasDrawsAtItsNaturalSize)
{
    auto& sprite = engine::GameObject::Create("icon").AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::SpriteAtlas("icons").GetSprite("Gold");
    EXPECT_EQ(sprite.DrawSize(), (engine::Vector2{0.1f, 0.1f})) << "10 viewBox units at 100 per world unit";
    sprite.transform().localPosition = {2.0f, 1.0f, 0.0f};
    sprite.transform().localScale = {3.0f, 2.0f, 1.0f};
    // The bounds are the draw size times the scale, centred on the position: 0.1 * 3 = 0.3 wide
    // and 0.1 * 2 = 0.2 high.
    const engine::Bounds box = sprite.bounds();
    EXPECT_NEAR(box.center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(box.center.y, 1.0f, 1e-5f);
    EXPECT_NEAR(box.size.x, 0.3f, 1e-5f);
    EXPECT_NEAR(box.size.y, 0.2f, 1e-5f);
}

} // namespace
