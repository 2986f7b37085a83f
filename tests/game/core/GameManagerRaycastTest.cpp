/*
 * Places two boxes on the path of one ray and varies the mask and the length, to show that each of
 * them alone decides what GameManager::Raycast reports.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

// The hub's ray, as a returning mining ship casts it towards the unload line near the mother ship.
TEST(GameManagerRaycast, HitsOnlyTheMaskedLayersWithinTheLength)
{
    support::GameHarness game;
    engine::GameObject& line = engine::GameObject::Create("UnloadLine");
    line.tag = "endLine";
    line.layer = 8;
    line.transform().localPosition = {-6.5f, 0.0f};
    line.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 4.0f});
    // It stands nearer to the ray's start than the line does and keeps its default layer, so an
    // ignored mask would return this box.
    engine::GameObject& other = engine::GameObject::Create("Decoration");
    other.transform().localPosition = {-6.8f, 0.0f};
    other.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 4.0f});

    GameManager& hub = game.Hub();
    const int endLineMask = engine::LayerMask::GetMask({8});
    const engine::RaycastHit2D hit = hub.Raycast({-7.2f, 0.0f}, {1.0f, 0.0f}, 0.8f, endLineMask);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider->gameObject().CompareTag("endLine"));
    // The line's near face is at -6.5 - 0.1 = -6.6, which is 0.6 from the start at -7.2; a length
    // of 0.5 ends at -6.7, just short.
    EXPECT_NEAR(hit.distance, 0.6f, 1e-5f);
    EXPECT_FALSE(hub.Raycast({-7.2f, 0.0f}, {1.0f, 0.0f}, 0.5f, endLineMask)) << "out of reach";
    EXPECT_EQ(hub.Raycast({-7.2f, 0.0f}, {1.0f, 0.0f}, 0.8f, ~0).collider->gameObject().name, "Decoration");
}
