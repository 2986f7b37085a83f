/*
 * Loads scenes by name through the harness and watches three things: the operation handle, the
 * active scene and the list of builders that ran. A request only queues the load; stepping frames
 * carries it out, at the end of the current frame for a plain load and one frame later for a
 * background one. At most one load is pending, so a newer request ends the older.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three scenes whose builders note when they run, each leaving one object named after its scene.
class SceneManagerTest : public ::testing::Test {
protected:
    // Registration order sets the build indices: Start is 0, First 1 and Second 2. The builders
    // capture this fixture and write to its list whenever they run.
    void SetUp() override
    {
        for (const char* name : {"Start", "First", "Second"}) {
            h.scenes().Register(name, [this, name](engine::Scene&) {
                built.emplace_back(name);
                engine::GameObject::Create(std::string(name) + "Object");
            });
        }
        // Start is built during this call. Clearing the list afterwards leaves the tests only the
        // builds they cause themselves.
        h.scenes().LoadSceneImmediate("Start");
        built.clear();
    }

    support::EngineHarness h;
    std::vector<std::string> built;
};

} // namespace

TEST_F(SceneManagerTest, ABackgroundLoadIsBuiltAtTheEndOfTheNextFrame)
{
    engine::AsyncOperation op = h.scenes().LoadSceneAsync("First");
    EXPECT_TRUE(h.scenes().isLoadPending());
    // The first step is the frame of the request, and the scene is swapped at the end of the
    // second.
    h.Step();
    EXPECT_FALSE(op.isDone()) << "not in the frame it was asked for";
    EXPECT_EQ(h.scenes().GetActiveScene().name, "Start");
    h.Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.failed());
    EXPECT_EQ(h.scenes().GetActiveScene().name, "First");
    EXPECT_EQ(built, (std::vector<std::string>{"First"}));
    EXPECT_EQ(engine::GameObject::Find("StartObject"), nullptr) << "the old scene is gone";
    EXPECT_NE(engine::GameObject::Find("FirstObject"), nullptr);
}

TEST_F(SceneManagerTest, ABackgroundLoadReplacesThePendingOneWhichEndsAsFailed)
{
    engine::AsyncOperation first = h.scenes().LoadSceneAsync("First");
    engine::AsyncOperation second = h.scenes().LoadSceneAsync("Second");
    EXPECT_TRUE(first.failed()) << "replaced";
    // Done means built, not merely ended. Code that polls a load must look at failed() as well, or
    // it would wait for ever on a replaced one.
    EXPECT_FALSE(first.isDone()) << "and never built";
    h.Step(2);
    EXPECT_TRUE(second.isDone());
    EXPECT_FALSE(second.failed());
    EXPECT_EQ(h.scenes().GetActiveScene().name, "Second");
    EXPECT_EQ(built, (std::vector<std::string>{"Second"})) << "the replaced scene is never built";
    EXPECT_TRUE(h.log().Contains("Scene load of 'Second' replaces the pending load of 'First'"));
}

TEST_F(SceneManagerTest, AnAwaiterOfAReplacedLoadResumes)
{
    engine::AsyncOperation first = h.scenes().LoadSceneAsync("First");
    bool resumed = false;
    // The coroutine reaches its captures through the closure object, so the lambda is kept in a
    // named local that outlives the steps below. Calling a temporary lambda would leave the
    // suspended coroutine with dangling captures.
    auto waiter = [&]() -> engine::Task<void> {
        co_await first.done();
        resumed = true;
    };
    waiter().Forget();
    (void)h.scenes().LoadSceneAsync("Second");
    h.Step(2);
    EXPECT_TRUE(resumed) << "nobody waits for ever on a load that will not happen";
}

TEST_F(SceneManagerTest, ALoadOfAnUnknownSceneFailsAtOnceAndKeepsTheActiveScene)
{
    // The name is checked during the call, so the handle has already failed before a frame runs
    // and nothing is left pending.
    engine::AsyncOperation op = h.scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op.failed());
    EXPECT_FALSE(op.isDone());
    EXPECT_FALSE(h.scenes().isLoadPending());
    EXPECT_TRUE(h.log().Contains("Scene 'Nowhere' couldn't be loaded because it is not in the build"));
    h.Step(3);
    EXPECT_EQ(h.scenes().GetActiveScene().name, "Start");
    EXPECT_NE(engine::GameObject::Find("StartObject"), nullptr);
    EXPECT_TRUE(built.empty());
}

TEST_F(SceneManagerTest, APlainLoadHappensAtTheEndOfThisFrameAndBuildIndicesFollowRegistration)
{
    h.scenes().LoadScene("Second");
    // One step is enough here, where a background load takes two.
    h.Step();
    EXPECT_EQ(h.scenes().GetActiveScene().name, "Second");
    EXPECT_EQ(h.scenes().GetActiveScene().buildIndex, 2);
    EXPECT_EQ(h.scenes().SceneNameAt(1), "First");
    EXPECT_EQ(h.scenes().SceneCountInBuildSettings(), 3);
}
