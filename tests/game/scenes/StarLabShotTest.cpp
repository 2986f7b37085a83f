/*
 * Plays a headless game through two visits to the star lab, saves a screenshot on each and counts
 * coloured pixels in boxes projected around named objects. The blue count of the first visit is
 * kept as the yardstick for the second, so the levels must run in the order given. Each visit ends
 * back in the main scene before the next begins.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/mining/StarLabManager.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

bool IsBlockBlue(Pixel p) { return p.b > 200 && p.g > 140 && p.r < 120; }
bool IsBankGold(Pixel p) { return p.r > 190 && p.g > 150 && p.b < 130; }

/// The screen box (1280 x 720, y down) of `half` world units around the object's position.
struct Box {
    int x0, y0, x1, y1;
};
// Projects two opposite corners of the world box through the main camera. Viewport y grows upwards
// and image y downwards, so the upper corner gives the top edge: a viewport y of 0.75 becomes (1 -
// 0.75) * 720 = 180. The box is not clipped, so it must lie within the picture. A missing object
// records a failure and yields a one-pixel box.
Box Around(const char* name, float halfX, float halfY, float lift = 0.0f)
{
    engine::GameObject* object = engine::GameObject::Find(name);
    if (object == nullptr) {
        ADD_FAILURE() << "no " << name;
        return {0, 0, 1, 1};
    }
    engine::Vector3 at = object->transform().Position();
    at.y += lift;
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 low = camera->WorldToViewportPoint({at.x - halfX, at.y - halfY, 0.0f});
    const engine::Vector3 high = camera->WorldToViewportPoint({at.x + halfX, at.y + halfY, 0.0f});
    return {static_cast<int>(low.x * 1280.0f), static_cast<int>((1.0f - high.y) * 720.0f),
        static_cast<int>(high.x * 1280.0f), static_cast<int>((1.0f - low.y) * 720.0f)};
}

int Count(const Shot& shot, Box box, bool (*match)(Pixel)) { return shot.Count(box.x0, box.y0, box.x1, box.y1, match); }

} // namespace

TEST(StarLabShot, TheTowerShowsOneBlockPerLevelAndTheBankStandsBesideIt)
{
    support::GameHarness game;
    ASSERT_TRUE(game.RunUntilLoaded());
    // Two lab visits: a new player's ten blocks, then the top level's 81.
    int blueAt10 = 0;
    for (int level : {10, 81}) {
        SCOPED_TRACE(level);
        DataManager::Instance().defenceCount = level;
        game.Hub().SceneMove(Util::MoveScenes::StarLab);
        StarLabManager* lab = nullptr;
        ASSERT_TRUE(game.RunUntil([&] {
            // Looked up again on each check, because the manager may not exist until the lab scene
            // has loaded.
            lab = engine::FindObjectOfType<StarLabManager>();
            return lab != nullptr && lab->isBankLoaded();
        }));
        game.RunFor(1.5);
        const auto png = game.dataDir() / "lab.png";
        ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
        Shot shot(png);
        ASSERT_TRUE(shot.loaded());

        const int blue = Count(shot, Around("Tower", 1.2f, 1.6f), IsBlockBlue);
        if (level == 10) {
            blueAt10 = blue;
            EXPECT_GT(blue, 200) << "the first rows of blocks are lit";
        } else {
            // With 81 blocks against 10 the ratio is about 8, so a factor of 5 leaves room for
            // blocks that show less blue.
            EXPECT_GT(blue, blueAt10 * 5) << "the face fills as the level grows";
        }
        EXPECT_GT(Count(shot, Around("Bank", 1.0f, 1.0f), IsBankGold), 2000) << "the golden bank building";
        EXPECT_LT(Count(shot, Around("LabFloor", 2.0f, 1.0f), IsBankGold), 200) << "the floor's middle is open";
        game.Hub().SceneMove(Util::MoveScenes::MainScene);
        ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MainScene"; }));
        game.RunFor(0.5);
    }
}
