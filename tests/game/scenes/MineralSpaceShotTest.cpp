/*
 * Puts two saved ships into the game's data, moves to the mineral space and checks a 1280x720
 * screenshot by counting pixels of given colours. Boxes for the mother ship and the meteors follow
 * the objects' projected places, while those for the lanes and the counters are fixed. The records
 * go in before the move, and the ship count is checked before the shot.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/MiningItem.h"
#include "game/core/model/JsonData.h"
#include "game/mining/MotherShipManager.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

/// The shot's pixel box of `size` around where the world object `name` stands.
struct Box {
    int x0, y0, x1, y1;
};
Box Around(const char* name, int half)
{
    engine::GameObject* object = engine::GameObject::Find(name);
    if (object == nullptr) {
        ADD_FAILURE() << "no " << name;
        // Records a failure and goes on, since an ASSERT cannot leave a function that returns a
        // value; the one pixel box then makes the minimum counts fail too.
        return {0, 0, 1, 1};
    }
    const engine::Vector3 at = engine::Camera::main()->WorldToViewportPoint(object->transform().Position());
    const int x = static_cast<int>(at.x * 1280.0f);
    // Viewport y runs upwards and image rows downwards, so y is flipped: 0.75 becomes row 180.
    const int y = static_cast<int>((1.0f - at.y) * 720.0f);
    return {x - half, y - half, x + half, y + half};
}

template <class F> int Count(const Shot& shot, Box b, F match) { return shot.Count(b.x0, b.y0, b.x1, b.y1, match); }

} // namespace

TEST(MineralSpaceShot, ShowsTheMotherShipBothMeteorsTheShipsAndTheLitCounters)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(0.5);
    DataManager& data = DataManager::Instance();
    for (int n = 0; n < 2; ++n) {
        const MiningItem& type = game.tables().miningItems.at(static_cast<std::size_t>(n));
        MiningJsonData record;
        record.itemID = type.itemID;
        record.itemName = type.itemName;
        record.itemSpeed = type.itemSpeed;
        record.miningSpeed = type.miningSpeed;
        record.shipNo = n;
        data.miningJsonData.push_back(record);
    }
    game.Hub().SceneMove(Util::MoveScenes::MineralSpace);
    ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MineralSpace"; }));
    game.RunFor(6.0);
    ASSERT_EQ(engine::FindObjectOfType<MotherShipManager>()->shipCount, 2);

    const auto png = game.dataDir() / "mineral.png";
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    Shot shot(png);
    ASSERT_TRUE(shot.loaded());

    const auto isHull = [](Pixel p) { return p.r > 120 && p.g > 130 && p.b > 150 && p.b - p.r < 60; };
    const auto isRock = [](Pixel p) { return p.r > 110 && p.r > p.b + 40 && p.g > 60; };
    // Rock needs red ahead of blue and ice the reverse, so no pixel is both. Hull and ice do
    // overlap, as at (130, 140, 170), so the box has to tell those apart.
    const auto isIce = [](Pixel p) { return p.b > 120 && p.b > p.r + 30; };
    const auto isCyan = [](Pixel p) { return p.g > 200 && p.b > 200 && p.r < 170; };
    EXPECT_GT(Count(shot, Around("MotherShip", 50), isHull), 1500) << "the mother ship at the left";
    EXPECT_GT(Count(shot, Around("MeteorA", 40), isRock), 1500) << "the brown meteor";
    EXPECT_GT(Count(shot, Around("MeteorB", 40), isIce), 1500) << "the blue meteor";
    EXPECT_LT(Count(shot, Around("MeteorA", 40), isIce), 300);

    // Ships out on the lanes between the mother ship and the meteors, drawn over the dark space.
    const auto isShip = [](Pixel p) { return p.r > 170 && p.g > 150 && p.b > 100; };
    EXPECT_GT(shot.Count(250, 400, 1050, 640, isShip), 150) << "two ships on their way";

    // Two of the six counters lit at the top middle.
    int lit = 0;
    for (int i = 0; i < MotherShipManager::maxShips; ++i) {
        // Counter i is 40 + 70i layout units right of the middle: the first two come out at x 666
        // and 713, row 112. The 28 pixel boxes do not overlap at that spacing of about 47.
        const int x = 640 + static_cast<int>((40.0f + 70.0f * static_cast<float>(i)) * 1280.0f / 1920.0f);
        const int y = static_cast<int>((140.0f + 28.0f) * 720.0f / 1080.0f);
        lit += shot.Count(x - 14, y - 14, x + 14, y + 14, isCyan) > 60 ? 1 : 0;
    }
    EXPECT_EQ(lit, 2);
}
