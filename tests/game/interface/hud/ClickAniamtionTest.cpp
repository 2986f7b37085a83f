/*
 * Takes tap markers from the pool's "bg" entry 0, shows them, and checks when hiding one hands it
 * back. A take goes through the hub's objectPool slot and a return through returnPool, where the
 * fixture's recorder sits beside the pool's own subscriber. Each test can therefore compare the
 * calls made with their effect on the queue count. The recorder is keyed by the fixture and has to
 * leave the slot before the fixture dies, or before a newly loaded scene's pool looks for an empty
 * slot.
 */
#include "game/interface/hud/ClickAniamtion.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/scenes/GameScenes.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One call of the return slot as it arrived. The defaulted equality lets a test compare the whole
// vector, so a duplicate return fails just as a wrong one does.
struct Returned {
    std::string name;
    int entry;
    engine::GameObject* object;
    bool operator==(const Returned&) const = default;
};

// The booted game, with every return to the scene's pool recorded beside the pool's own handling.
class ClickAniamtionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        pool = engine::FindObjectOfType<ObjectPool>();
        ASSERT_NE(pool, nullptr);
        RecordReturns();
    }
    void RecordReturns()
    {
        game.Hub().returnPool.Add(
            [this](const std::string& name, int entry, engine::GameObject* object) {
                returned.push_back({name, entry, object});
            },
            this);
    }
    void TearDown() override
    {
        // The recorder must go before the members are destroyed: returned is declared after game
        // and so dies first, and a return made while the game shuts down would write to a dead
        // vector.
        if (GameManager::HasInstance()) {
            game.Hub().returnPool.RemoveByKey(this);
        }
    }
    // Counts what waits in list 0, the list that "bg" entry 0 is taken from and goes back to.
    int Queued() const { return pool->gameObjectList.QueuedCount(0); }

    support::GameHarness game;
    ObjectPool* pool = nullptr;
    std::vector<Returned> returned;
};

} // namespace

TEST_F(ClickAniamtionTest, AShownMarkerBurstsAndGoesBackToBgEntryZeroWhenTheBurstEnds)
{
    const int errorsBefore = game.log().CountAtLeast(engine::LogLevel::Error);
    const int queuedAtStart = Queued();
    ASSERT_GT(queuedAtStart, 0);
    // The second round starts from a pool that has already had a marker returned, so state left
    // over from the first trip would show as a missing or extra return.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        returned.clear();
        engine::GameObject* marker = game.Hub().objectPool.Invoke("bg", 0);
        auto* animation = marker->GetComponent<ClickAniamtion>();
        ASSERT_NE(animation, nullptr);
        // The take itself shortens the queue. Showing the marker is a separate step left to the
        // caller.
        EXPECT_EQ(Queued(), queuedAtStart - 1);
        marker->SetActive(true);
        EXPECT_TRUE(animation->p->isPlaying()) << "showing the marker plays its burst";
        game.Step();
        EXPECT_GT(animation->p->particleCount(), 0);
        EXPECT_TRUE(returned.empty());

        // The limit of 2.0 makes a burst that never ends fail the test instead of hanging it.
        ASSERT_TRUE(game.RunUntil([&] { return !marker->activeSelf(); }, 2.0)) << "the burst's end hides the marker";
        EXPECT_EQ(returned, (std::vector<Returned>{{"bg", 0, marker}}));
        EXPECT_EQ(Queued(), queuedAtStart) << "back in the pool, once";
        EXPECT_FALSE(animation->isStart);
    }
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), errorsBefore) << "no refused return";
}

TEST_F(ClickAniamtionTest, TheFirstDisableInTheFrameOfCreationOnlyClearsTheFlag)
{
    // A copy made active and put away at once, as a pool that creates active copies does.
    engine::GameObject& marker = engine::Instantiate(GameScenes::tapMarkerTemplate);
    auto* animation = marker.GetComponent<ClickAniamtion>();
    ASSERT_NE(animation, nullptr);
    // The flag is up although no frame has run since the copy was made. The first hide uses it up
    // instead of returning the copy.
    EXPECT_TRUE(animation->isStart);
    marker.SetActive(false);
    EXPECT_FALSE(animation->isStart);
    EXPECT_TRUE(returned.empty()) << "a fresh copy is not queued a second time";

    // Every later disable hands the marker back (the pool refuses this stray one, which is its own check).
    marker.SetActive(true);
    game.Step();
    marker.SetActive(false);
    // The recorder notes the call itself, whether or not the pool accepts the object, so exactly
    // one entry here means that only the second hide asked for a return.
    EXPECT_EQ(returned, (std::vector<Returned>{{"bg", 0, &marker}}));
}

TEST_F(ClickAniamtionTest, AMarkerTakenInAFrameOfItsOwnCreationStillComesBack)
{
    // Empty the queue so that the next take makes a new copy and shows it in the frame it was made.
    std::vector<engine::GameObject*> taken;
    // These markers are never shown, so none of them comes back by itself and the final count can
    // only come from the fresh copy.
    while (Queued() > 0) {
        taken.push_back(game.Hub().objectPool.Invoke("bg", 0));
    }
    engine::GameObject* fresh = game.Hub().objectPool.Invoke("bg", 0);
    // Shown without a Step after the take. If the flag from creation still stood at this point,
    // the end of the burst would only clear it and the marker would be lost to the pool.
    fresh->SetActive(true);
    ASSERT_TRUE(game.RunUntil([&] { return !fresh->activeSelf(); }, 2.0));
    EXPECT_EQ(returned, (std::vector<Returned>{{"bg", 0, fresh}}));
    // The queue was 0 after the loop, stayed empty through the take that made a new copy, and
    // holds that one copy after its return.
    EXPECT_EQ(Queued(), 1);
}

// The three cases share one game and depend on their order: the scene load in the second replaces
// the pool, and the third uses the new one.
TEST_F(ClickAniamtionTest, NoReturnWhileTheMarkerOrItsSceneGoesOrWithNoPool)
{
    const int errorsBefore = game.log().CountAtLeast(engine::LogLevel::Error);
    engine::GameObject* destroyed = game.Hub().objectPool.Invoke("bg", 0);
    destroyed->SetActive(true);
    game.Step();
    engine::Destroy(*destroyed);
    // The check waits one frame so that the destruction has been carried out, including the
    // disabling that comes with it.
    game.Step();
    EXPECT_TRUE(returned.empty()) << "a marker being destroyed";

    engine::GameObject* unloaded = game.Hub().objectPool.Invoke("bg", 0);
    unloaded->SetActive(true);
    game.Step();
    game.scenes().LoadSceneImmediate("StarLab");
    EXPECT_TRUE(returned.empty()) << "a marker going down with its scene";
    // The new scene's pool subscribes only to an empty slot.
    game.Hub().returnPool.RemoveByKey(this);
    game.Step(2);

    // The pointer from SetUp belonged to the scene that was unloaded, so the pool has to be looked
    // up again.
    pool = engine::FindObjectOfType<ObjectPool>();
    ASSERT_NE(pool, nullptr);
    engine::GameObject* orphan = game.Hub().objectPool.Invoke("bg", 0);
    orphan->SetActive(true);
    game.Step();
    // Clear also drops the pool's own subscription, so the hide that follows finds nobody to hand
    // the marker to.
    game.Hub().returnPool.Clear();
    EXPECT_NO_THROW(orphan->SetActive(false)) << "an empty return slot is skipped";
    EXPECT_FALSE(orphan->activeSelf());
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), errorsBefore);
    EXPECT_EQ(game.log().Count("Fault"), 0);
}
