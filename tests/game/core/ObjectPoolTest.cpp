/*
 * Drives the object and enemy pools by invoking the callable slots in the GameManager hub, then
 * checks queues, parents and log. The fixture builds a small scene whose pools have known sizes,
 * so a test can tell which take finds an entry empty and makes it grow. A taken object goes back
 * under the name and index it was taken with. The last test covers the angle helper in InFunction
 * and uses no scene.
 */
#include "game/core/ObjectPool.h"

#include "engine/core/Template.h"
#include "game/core/EnemyPool.h"
#include "game/core/GameManager.h"
#include "game/core/InFunction.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A game scene with an ObjectPool (effects: "Spark" x2; objects: "Marker" x3) and an EnemyPool ("Shot" x1).
class PoolScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Spark", "Marker", "Shot"}) {
            engine::Templates::Register({name, nullptr});
        }
        // The builder runs during the scene load, not here, so pool, enemyPool and enemyParent are
        // set only once SetUp has stepped the game. Lists and parents are filled in straight after
        // AddComponent so that they are in place before the pool's start.
        game.scenes().Register("PoolScene", [this](engine::Scene&) {
            engine::GameObject& holder = engine::GameObject::Create("Pools");
            engine::GameObject& effects = engine::GameObject::Create("Effects", &holder.transform());
            engine::GameObject& objects = engine::GameObject::Create("Objects", &holder.transform());
            engine::GameObject& enemies = engine::GameObject::Create("Enemies", &holder.transform());
            pool = &holder.AddComponent<ObjectPool>();
            pool->effectObjects = {{"sparks", "Spark", 2}};
            pool->gameObjectPool = {{"markers", "Marker", 3}};
            pool->effectPoolParent = &effects.transform();
            pool->gamePoolParent = &objects.transform();
            enemyPool = &holder.AddComponent<EnemyPool>();
            enemyPool->enemyObjects = {{"shots", "Shot", 1}};
            enemyPool->tfPoolParent = &enemies.transform();
            enemyParent = &enemies.transform();
        });
        game.scenes().LoadScene("PoolScene");
        game.Step(2); // the load, then the pool's start
    }

    support::GameHarness game;
    engine::Ref<ObjectPool> pool;
    engine::Ref<EnemyPool> enemyPool;
    engine::Transform* enemyParent = nullptr;
};

// Gives its object back to the pool when it is switched off, as pooled effects do.
class ReturnsOnDisable : public engine::Component {
protected:
    // Name and index are fixed, so this suits only objects taken with "bg" and 0.
    void OnDisable() override { GameManager::Instance().returnPool.Invoke("bg", 0, &gameObject()); }
};

} // namespace

TEST_F(PoolScene, HandsOutDistinctCopiesThenGrowsByOneAndReturnsInFifoOrder)
{
    GameManager& hub = game.Hub();
    std::vector<engine::GameObject*> taken;
    // The entry holds three copies, so the fourth take finds its queue empty and makes the pool
    // grow.
    for (int i = 0; i < 4; ++i) {
        taken.push_back(hub.objectPool.Invoke("bg", 0));
    }
    EXPECT_EQ(std::set<engine::GameObject*>(taken.begin(), taken.end()).size(), 4u);
    EXPECT_FALSE(taken[3]->activeSelf()) << "a grown copy is created inactive like the others";
    EXPECT_EQ(taken[3]->transform().parent(), pool->gamePoolParent);

    // This order differs from both the order of taking and its reverse, so neither a stack nor a
    // search by index would pass the loop below.
    for (int i : {2, 0, 3, 1}) {
        hub.returnPool.Invoke("bg", 0, taken[static_cast<size_t>(i)]);
    }
    for (int i : {2, 0, 3, 1}) {
        EXPECT_EQ(hub.objectPool.Invoke("bg", 0), taken[static_cast<size_t>(i)]);
    }
}

TEST_F(PoolScene, EachGrowthIsCountedAndLoggedWithTheEntryAndItsNewSize)
{
    GameManager& hub = game.Hub();
    std::vector<engine::GameObject*> taken;
    // Takes four and five each find an empty queue and add one copy: 3 to 4, then 4 to 5, which
    // gives two growths and two log lines.
    for (int i = 0; i < 5; ++i) {
        taken.push_back(hub.objectPool.Invoke("bg", 0));
    }
    EXPECT_EQ(pool->gameObjectList.GrowthCount(), 2);
    EXPECT_EQ(pool->gameObjectList.MadeCount(0), 5);
    EXPECT_TRUE(game.log().Contains("Pool grew: ObjectPool object list entry 0 now 4"));
    EXPECT_TRUE(game.log().Contains("Pool grew: ObjectPool object list entry 0 now 5"));
    EXPECT_EQ(pool->effectList.GrowthCount(), 0) << "the other list did not grow";

    // Objects that came back serve the next takes without growing again.
    for (engine::GameObject* object : taken) {
        hub.returnPool.Invoke("bg", 0, object);
    }
    for (int i = 0; i < 5; ++i) {
        hub.objectPool.Invoke("bg", 0);
    }
    EXPECT_EQ(pool->gameObjectList.GrowthCount(), 2);
    EXPECT_EQ(game.log().Count("Pool grew"), 2);
}

TEST_F(PoolScene, TheNameFxSelectsTheEffectListAndAnyOtherNameTheObjectList)
{
    GameManager& hub = game.Hub();
    // "nofx" ends in "fx" and still gets a Marker, so the whole name is compared. Returning under
    // the same name sends the object back to the list it came from.
    for (const char* name : {"bg", "nofx", ""}) {
        engine::GameObject* object = hub.objectPool.Invoke(name, 0);
        EXPECT_EQ(object->name, "Marker") << "name '" << name << "'";
        hub.returnPool.Invoke(name, 0, object);
    }
    EXPECT_EQ(hub.objectPool.Invoke("fx", 0)->name, "Spark");
    EXPECT_THROW(hub.objectPool.Invoke("fx", 1), engine::Fault) << "an entry outside the array";
}

TEST_F(PoolScene, EnemyReturnsAreMovedBackUnderTheirParentObjectReturnsAreNot)
{
    GameManager& hub = game.Hub();
    engine::GameObject* shot = hub.enemyPool.Invoke(0);
    engine::GameObject& elsewhere = engine::GameObject::Create("Elsewhere");
    // The shot is moved away first; otherwise the parent check after the return would pass even if
    // nothing had been moved.
    shot->transform().SetParent(&elsewhere.transform());
    hub.returnEnemyPool.Invoke(0, shot);
    EXPECT_EQ(shot->transform().parent(), enemyParent);

    engine::GameObject* marker = hub.objectPool.Invoke("bg", 0);
    marker->transform().SetParent(&elsewhere.transform());
    hub.returnPool.Invoke("bg", 0, marker);
    EXPECT_EQ(marker->transform().parent(), &elsewhere.transform());
}

TEST_F(PoolScene, DoubleReturnsAndStrangersAreRefused)
{
    GameManager& hub = game.Hub();
    engine::GameObject* marker = hub.objectPool.Invoke("bg", 0);
    hub.returnPool.Invoke("bg", 0, marker);
    // One of three markers is out, so the first return brings the queue from 2 back to 3. The
    // second must leave it at 3, or the same object could later be handed to two takers.
    hub.returnPool.Invoke("bg", 0, marker);
    EXPECT_EQ(pool->gameObjectList.QueuedCount(0), 3);
    EXPECT_TRUE(game.log().Contains("already back in the pool"));

    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    hub.returnPool.Invoke("bg", 0, &stranger);
    EXPECT_TRUE(game.log().Contains("which this pool did not create"));
    EXPECT_EQ(pool->gameObjectList.QueuedCount(0), 3);

    // The enemy pool moves what it takes back under its parent; a stranger must stay where it is.
    engine::GameObject& home = engine::GameObject::Create("Home");
    engine::GameObject& visitor = engine::GameObject::Create("Visitor");
    visitor.transform().SetParent(&home.transform());
    hub.returnEnemyPool.Invoke(0, &visitor);
    EXPECT_EQ(visitor.transform().parent(), &home.transform());
    EXPECT_EQ(enemyPool->enemyPoolList.QueuedCount(0), 1);
    EXPECT_EQ(game.log().Count("EnemyPool: refused 'Visitor', which this pool did not create"), 1);
}

TEST_F(PoolScene, PoolsLeaveTheHubSlotsWithTheirSceneAndIgnoreReturnsDuringTeardown)
{
    GameManager& hub = game.Hub();
    engine::GameObject* marker = hub.objectPool.Invoke("bg", 0);
    marker->AddComponent<ReturnsOnDisable>();
    // Copies are handed out inactive, and OnDisable follows only for an object that was active, so
    // the marker is switched on to make the teardown trigger its return.
    marker->SetActive(true);
    game.scenes().LoadScene("StarBase");
    game.Step();
    EXPECT_TRUE(hub.objectPool.IsEmpty());
    EXPECT_TRUE(hub.enemyPool.IsEmpty());
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), 0);
}

TEST(InFunction, RotationValueMeasuresCounterClockwiseFromPlusX)
{
    struct Case {
        engine::Vector3 target;
        engine::Vector3 player;
        float degrees;
    };
    // The angle is that of target minus player, in degrees: (2,3) less (1,2) is (1,1), hence 45.
    // The pair about 0.000001 apart on x would give 180 by its sign, but points this close count
    // as equal and give 0.
    for (const Case& c : std::initializer_list<Case>{{{1, 1, 0}, {0, 0, 0}, 45.0f}, {{-1, 0, 0}, {0, 0, 0}, 180.0f},
             {{0, -2, 0}, {0, 0, 0}, -90.0f}, {{3, 4, 0}, {3, 4, 0}, 0.0f}, {{5, 5, 0}, {5.000001f, 5, 0}, 0.0f},
             {{2, 3, 0}, {1, 2, 0}, 45.0f}}) {
        EXPECT_NEAR(InFunction::RotationValue(c.target, c.player), c.degrees, 1e-3f);
    }
}
