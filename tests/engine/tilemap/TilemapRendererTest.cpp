#include "engine/tilemap/TilemapRenderer.h"

#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"

#include <memory>
#include <string>

namespace {

using rendertest::Near;
using rendertest::RenderFixture;

std::string Square(const char* fill, int width = 100, int height = 100)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + " "
        + std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height)
        + "\" fill=\"" + fill + "\"/></svg>";
}

/// The render fixture's 320 x 180 view (50 pixels a unit, world (0, 0) at pixel (160, 90)) over a grid at the
/// origin with one layer, "Build", drawn by a TilemapRenderer.
class TilemapRenderFixture : public RenderFixture {
public:
    TilemapRenderFixture()
    {
        WriteSvg("end_left", Square("#00ff00"));
        WriteSvg("middle", Square("#0000ff"));
        WriteSvg("end_right", Square("#ffff00"));
        WriteSvg("tall", Square("#00ffff", 100, 300));
        auto& gridObject = engine::GameObject::Create("Grid");
        gridObject.AddComponent<engine::Grid>();
        auto& layer = engine::GameObject::Create("Build", &gridObject.transform());
        map = &layer.AddComponent<engine::Tilemap>();
        drawer = &layer.AddComponent<engine::TilemapRenderer>();

        room->defaultSprite = "white";
        room->rules.push_back(*engine::RuleTile::Rule::Parse({"???", "X X", "???"}, "middle"));
        room->rules.push_back(*engine::RuleTile::Rule::Parse({"???", "- X", "???"}, "end_left"));
        room->rules.push_back(*engine::RuleTile::Rule::Parse({"???", "X -", "???"}, "end_right"));
    }

    /// Paints `tile` over every cell from (x0, y0) to (x1, y1), both included.
    void Fill(int x0, int y0, int x1, int y1, const std::shared_ptr<const engine::TileBase>& tile)
    {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                map->SetTile({x, y, 0}, tile);
            }
        }
    }

    engine::Tilemap* map = nullptr;
    engine::TilemapRenderer* drawer = nullptr;
    std::shared_ptr<engine::Tile> red = std::make_shared<engine::Tile>("Red", "red");
    std::shared_ptr<engine::RuleTile> room = std::make_shared<engine::RuleTile>("Room");
};

TEST_F(TilemapRenderFixture, DrawsOnlyTheCellsTheCameraSees)
{
    // 40 x 20 cells around the origin; the view spans x -3.2 to 3.2 and y -1.8 to 1.8.
    Fill(-20, -10, 19, 9, red);
    Shoot();
    EXPECT_EQ(drawer->lastDrawnCellCount(), 8 * 4) << "columns -4 to 3, rows -2 to 1";
    EXPECT_EQ(renderer().lastWorldDrawCount(), 1);

    // Near the right edge of the map only the columns up to 19 remain: 16 to 19, rows -2 to 1.
    camera->transform().localPosition = {19.5f, 0.0f, -10.0f};
    Shoot();
    EXPECT_EQ(drawer->lastDrawnCellCount(), 4 * 4);

    // Closer: x 17.9 to 21.1 and y -0.9 to 0.9, so columns 17 to 19 and rows -1 and 0.
    camera->orthographicSize = 0.9f;
    Shoot();
    EXPECT_EQ(drawer->lastDrawnCellCount(), 3 * 2);

    camera->transform().localPosition = {40.0f, 0.0f, -10.0f};
    Shoot();
    EXPECT_EQ(drawer->lastDrawnCellCount(), 0);
}

TEST_F(TilemapRenderFixture, ACellWhoseSpriteReachesIntoTheViewIsDrawn)
{
    // The view's lowest row is y -1.8; a cell at row -3 holds a sprite three cells tall (y -4 to -1).
    auto tall = std::make_shared<engine::Tile>("Tall", "tall");
    map->SetTile({0, -3, 0}, tall);
    map->SetTile({1, -4, 0}, tall);
    const auto shot = Shoot();
    EXPECT_EQ(drawer->lastDrawnCellCount(), 1);
    const auto [x, y] = PixelOf(0.5f, -1.5f);
    EXPECT_PRED4(Near, shot->At(x, y), 0, 255, 255);
}

TEST_F(TilemapRenderFixture, ALowerRowIsDrawnOverTheRowAboveItOnSparseAndFullMaps)
{
    // The tall sprite of row -1 reaches from y -2 up to 1, over the red cell of row 0.
    auto tall = std::make_shared<engine::Tile>("Tall", "tall");
    const auto [x, y] = PixelOf(0.5f, 0.5f);
    map->SetTile({0, -1, 0}, tall);
    map->SetTile({0, 0, 0}, red);
    // Two more cells in the view's corners leave most of the view's cells empty.
    map->SetTile({-4, -2, 0}, red);
    map->SetTile({3, 1, 0}, red);
    EXPECT_PRED4(Near, Shoot()->At(x, y), 0, 255, 255) << "a sparse view";
    EXPECT_EQ(drawer->lastDrawnCellCount(), 4);

    Fill(-30, 1, 29, 20, red);
    map->SetTile({0, 0, 0}, nullptr);
    map->SetTile({0, 0, 0}, red);
    EXPECT_PRED4(Near, Shoot()->At(x, y), 0, 255, 255) << "a full view";
    EXPECT_PRED4(Near, Shoot()->At(PixelOf(1.5f, 1.5f).first, PixelOf(1.5f, 1.5f).second), 255, 0, 0);
}

TEST_F(TilemapRenderFixture, ShotShowsTheRuleSpritesAndFollowsAnEdit)
{
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    map->SetTile({-2, 0, 0}, room);
    map->SetTile({-1, 0, 0}, room);
    map->SetTile({0, 0, 0}, room);
    map->SetTile({2, -1, 0}, red);
    auto at = [](const rendertest::Picture& shot, float x, float y) {
        const auto [px, py] = PixelOf(x, y);
        return shot.At(px, py);
    };

    const auto before = Shoot();
    EXPECT_PRED4(Near, at(*before, -1.5f, 0.5f), 0, 255, 0);
    EXPECT_PRED4(Near, at(*before, -0.5f, 0.5f), 0, 0, 255);
    EXPECT_PRED4(Near, at(*before, 0.5f, 0.5f), 255, 255, 0);
    EXPECT_PRED4(Near, at(*before, 2.5f, -0.5f), 255, 0, 0);
    EXPECT_PRED4(Near, at(*before, 1.5f, 0.5f), 0, 0, 0) << "nothing painted there";
    // The cell covers pixels 60..110 x 40..90 exactly.
    EXPECT_PRED4(Near, before->At(62, 42), 0, 255, 0);
    EXPECT_PRED4(Near, before->At(57, 65), 0, 0, 0);

    map->SetTile({-1, 0, 0}, nullptr);
    map->color = {1.0f, 0.5f, 0.5f, 1.0f};
    const auto after = Shoot();
    EXPECT_PRED4(Near, at(*after, -1.5f, 0.5f), 255, 128, 128) << "alone now, and tinted with the layer";
    EXPECT_PRED4(Near, at(*after, -0.5f, 0.5f), 0, 0, 0);
    EXPECT_PRED4(Near, at(*after, 0.5f, 0.5f), 255, 128, 128);
}

TEST_F(TilemapRenderFixture, AClearedMapRepaintedWithOtherSpritesDrawsTheNewOnes)
{
    map->SetTile({0, 0, 0}, red);
    const auto [x, y] = PixelOf(0.5f, 0.5f);
    EXPECT_PRED4(Near, Shoot()->At(x, y), 255, 0, 0);
    // After a clear the map numbers its sprites afresh, so the first one it meets again is another sprite.
    map->ClearAllTiles();
    map->SetTile({0, 0, 0}, std::make_shared<engine::Tile>("Green", "end_left"));
    EXPECT_PRED4(Near, Shoot()->At(x, y), 0, 255, 0);
}

TEST_F(TilemapRenderFixture, SortsWithTheOtherRenderersByLayerAndOrder)
{
    map->SetTile({0, 0, 0}, red);
    auto& marker = engine::GameObject::Create("Marker");
    marker.transform().localPosition = {0.5f, 0.5f, 0.0f};
    auto& sprite = marker.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "white";
    sprite.size = {0.5f, 0.5f};
    const auto [x, y] = PixelOf(0.5f, 0.5f);

    drawer->sortingLayerName = "Object";
    EXPECT_PRED4(Near, Shoot()->At(x, y), 255, 0, 0) << "the map on a later layer covers the marker";
    drawer->sortingLayerName = "Default";
    drawer->sortingOrder = -1;
    EXPECT_PRED4(Near, Shoot()->At(x, y), 255, 255, 255) << "a lower order goes under it";
}

TEST_F(TilemapRenderFixture, AMissingSpriteShowsThePlaceholderAndLogsOnce)
{
    auto lost = std::make_shared<engine::Tile>("Lost", "no_such_sprite");
    map->SetTile({0, 0, 0}, lost);
    map->SetTile({1, 0, 0}, lost);
    const auto shot = Shoot();
    Shoot();
    const auto [x, y] = PixelOf(1.5f, 0.5f);
    EXPECT_PRED4(Near, shot->At(x, y), 255, 0, 255);
    EXPECT_EQ(h.log().Count("'no_such_sprite'"), 1);
}

TEST_F(TilemapRenderFixture, TheMapTurnsAndMovesWithItsObject)
{
    map->transform().localPosition = {-1.0f, 0.0f, 0.0f};
    map->transform().localEulerAngles = {0.0f, 0.0f, 90.0f};
    map->SetTile({0, 0, 0}, red);
    // Turned a quarter about its origin at (-1, 0), the cell (0, 0) covers x -2 to -1, y 0 to 1.
    const auto shot = Shoot();
    EXPECT_EQ(drawer->lastDrawnCellCount(), 1);
    const auto inside = PixelOf(-1.5f, 0.5f);
    const auto outside = PixelOf(-0.5f, 0.5f);
    EXPECT_PRED4(Near, shot->At(inside.first, inside.second), 255, 0, 0);
    EXPECT_PRED4(Near, shot->At(outside.first, outside.second), 0, 0, 0);
    EXPECT_NEAR(drawer->bounds().center.x, -1.5f, 1e-5f);
    EXPECT_NEAR(drawer->bounds().center.y, 0.5f, 1e-5f);
    EXPECT_NEAR(drawer->bounds().size.x, 1.0f, 1e-5f);
}

} // namespace
