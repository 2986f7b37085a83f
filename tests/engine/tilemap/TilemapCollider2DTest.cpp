/*
 * Probes the physics world at chosen points to see whether the cells painted on a map are solid. A
 * TilemapCollider2D passes the map's colliding cells to a CompositeBoxCollider2D on the same
 * object, and HitAt asks Physics2D which object is at a point. Such queries see an edit at once,
 * without a step, while trigger callbacks are awaited by stepping the harness. On the fixture's
 * unmoved grid, cell (x, y) covers x to x + 1 and y to y + 1.
 */
#include "engine/tilemap/TilemapCollider2D.h"

#include "engine/physics/CompositeBoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody2D.h"

#include "TilemapFixture.h"

namespace {

using engine::Physics2D;
using engine::Vector2;
using tilemaptest::TilemapFixture;

class TilemapColliderFixture : public TilemapFixture {
public:
    // The composite goes on first because TilemapCollider2D looks for it while it is being added;
    // the last test shows the message logged when it is absent.
    TilemapColliderFixture()
    {
        composite = &map->gameObject().AddComponent<engine::CompositeBoxCollider2D>();
        collider = &map->gameObject().AddComponent<engine::TilemapCollider2D>();
    }

    /// Name of the object a tap at `point` would hit, or "(none)".
    static std::string HitAt(Vector2 point)
    {
        // A zero direction keeps the ray at its start, so it hits only what covers `point`. A hit
        // on the map gives "Build", the name of the fixture's layer object.
        const engine::Collider2D* hit = Physics2D::Raycast(point, {0.0f, 0.0f}, 10.0f).collider.Get();
        return hit != nullptr ? hit->gameObject().name : "(none)";
    }

    engine::CompositeBoxCollider2D* composite = nullptr;
    engine::TilemapCollider2D* collider = nullptr;
};

TEST_F(TilemapColliderFixture, AProbeMeetsACellTheMomentItIsPaintedAndMissesItOnceCleared)
{
    EXPECT_EQ(HitAt({9.5f, 4.5f}), "(none)");
    map->SetTile({9, 4, 0}, room);
    EXPECT_EQ(HitAt({9.5f, 4.5f}), "Build") << "no frame has run: the collider follows within the edit";
    EXPECT_EQ(HitAt({9.01f, 4.99f}), "Build");
    EXPECT_EQ(HitAt({8.99f, 4.5f}), "(none)");
    EXPECT_EQ(HitAt({9.5f, 5.01f}), "(none)");
    // The circle's left edge is at 10.2 - 0.25 = 9.95, just inside the cell's right edge at 10.
    EXPECT_NE(Physics2D::OverlapCircle({10.2f, 4.5f}, 0.25f), nullptr);

    map->SetTile({9, 4, 0}, nullptr);
    EXPECT_EQ(HitAt({9.5f, 4.5f}), "(none)");
    EXPECT_EQ(Physics2D::OverlapCircle({10.2f, 4.5f}, 0.25f), nullptr);
}

TEST_F(TilemapColliderFixture, ClearingTheMapEmptiesTheCollider)
{
    for (int x = -3; x <= 3; ++x) {
        map->SetTile({x, 0, 0}, room);
        map->SetTile({x, 1, 0}, metal);
    }
    // Seven columns, -3 to 3, in two rows make 14 cells.
    EXPECT_EQ(composite->cellCount(), 14);
    EXPECT_EQ(HitAt({-2.5f, 1.5f}), "Build");

    map->ClearAllTiles();
    EXPECT_EQ(composite->cellCount(), 0);
    EXPECT_EQ(HitAt({-2.5f, 1.5f}), "(none)");
    EXPECT_EQ(HitAt({0.5f, 0.5f}), "(none)");
}

TEST_F(TilemapColliderFixture, OnlyTilesThatCollideFeedTheCollider)
{
    auto hatch = std::make_shared<engine::Tile>("Hatch", "hatch");
    hatch->colliderType = engine::TileColliderType::None;
    map->SetTile({0, 0, 0}, hatch);
    EXPECT_EQ(HitAt({0.5f, 0.5f}), "(none)");
    map->SetTile({0, 0, 0}, metal);
    EXPECT_EQ(HitAt({0.5f, 0.5f}), "Build");
    map->SetTile({0, 0, 0}, hatch);
    EXPECT_EQ(HitAt({0.5f, 0.5f}), "(none)");
}

TEST_F(TilemapColliderFixture, CellsOfEveryLayerShareTheirSquare)
{
    map->SetTile({2, 2, 0}, metal);
    map->SetTile({2, 2, 1}, glass);
    map->SetTile({2, 2, 0}, nullptr);
    EXPECT_EQ(HitAt({2.5f, 2.5f}), "Build") << "the z 1 cell still stands there";
    map->SetTile({2, 2, 1}, nullptr);
    EXPECT_EQ(HitAt({2.5f, 2.5f}), "(none)");
}

TEST_F(TilemapColliderFixture, FollowsTheGridItLiesOn)
{
    grid->transform().localPosition = {-10.0f, 2.0f, 0.0f};
    grid->SetCellSize({0.5f, 0.5f});
    map->SetTile({-1, 0, 0}, metal);
    // Cell (-1, 0) spans x -10.5 to -10 and y 2 to 2.5, so the other two probes fall just right of
    // it and just above it.
    EXPECT_EQ(HitAt({-10.25f, 2.25f}), "Build");
    EXPECT_EQ(HitAt({-9.9f, 2.25f}), "(none)");
    EXPECT_EQ(HitAt({-10.25f, 2.6f}), "(none)");
}

TEST_F(TilemapColliderFixture, ADisabledColliderHoldsNoCellsAndCatchesUpWhenEnabled)
{
    map->SetTile({0, 0, 0}, metal);
    collider->SetEnabled(false);
    EXPECT_EQ(HitAt({0.5f, 0.5f}), "(none)");
    map->SetTile({1, 0, 0}, metal);
    map->SetTile({0, 0, 0}, nullptr);
    EXPECT_EQ(HitAt({1.5f, 0.5f}), "(none)");

    // Enabling has to bring in the map's current state: (1, 0) was painted and (0, 0) cleared
    // while the collider was off.
    collider->SetEnabled(true);
    EXPECT_EQ(HitAt({1.5f, 0.5f}), "Build");
    EXPECT_EQ(HitAt({0.5f, 0.5f}), "(none)");
}

TEST_F(TilemapColliderFixture, ATriggerOverAFreshCellEntersAtTheNextStepAndLeavesWhenItGoes)
{
    auto& crate = engine::GameObject::Create("Crate");
    crate.transform().localPosition = {4.5f, 0.5f, 0.0f};
    crate.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    auto& box = crate.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    // The box spans x 4.1 to 4.9 and y 0.1 to 0.9, wholly inside cell (4, 0).
    box.SetSize({0.8f, 0.8f});
    auto& contacts = crate.AddComponent<physicstest::ContactRecorder>();
    h.Step(2);
    EXPECT_EQ(contacts.enters, 0);

    map->SetTile({4, 0, 0}, metal);
    h.Step(2);
    EXPECT_EQ(contacts.journal, (std::vector<std::string>{"enter:Build"}));
    map->SetTile({4, 0, 0}, nullptr);
    h.Step(2);
    EXPECT_EQ(contacts.journal, (std::vector<std::string>{"enter:Build", "exit:Build"}));
}

TEST(TilemapCollider2D, WithoutACompositeItSaysWhatIsMissing)
{
    support::EngineHarness h;
    auto& layer = engine::GameObject::Create("Bare");
    layer.AddComponent<engine::Tilemap>();
    layer.AddComponent<engine::TilemapCollider2D>();
    EXPECT_TRUE(h.log().Contains("TilemapCollider2D on 'Bare' needs a Tilemap and a CompositeBoxCollider2D"));
}

} // namespace
