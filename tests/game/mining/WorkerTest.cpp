/*
 * Runs real workers through the game harness and checks the chain of steps they follow. A test
 * sets the worker's public fields by hand, starts a step with PlayMode, StartPosition, ModeChange
 * or EndLineCheck, then advances game time and reads the same fields back. The usual chain is a
 * walk, a 2 s stand, the 2 s wait of ModeChange, a pause of 3 to 5 s and a newly drawn step;
 * touching the floor's edge replaces the last part by a turn and a walk back. Waits and pauses
 * overlap with later calls, so many checks depend on exactly how much time has passed.
 */
#include "game/mining/Worker.h"

#include "engine/anim/Animator.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/LabWorkers.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Taken as the length of one harness step, in seconds. RunUntil turns its time limit into a number
// of steps with it, and the crate test derives the distance walked per frame from it, so it has to
// agree with the harness.
constexpr float kFrame = 0.02f;

class WorkerTest : public ::testing::Test {
protected:
    // The fixed seed makes the drawn steps repeat from run to run. The tests still check ranges
    // and not exact draws, so a change in the order of draws should not break them.
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        LabWorkers::Register();
        engine::Random::Current().Seed(7);
    }

    Worker& MakeWorker(engine::Vector2 at = {0.0f, 0.0f})
    {
        engine::GameObject& root
            = engine::Instantiate(LabWorkers::workerTemplate, {.position = engine::Vector3{at.x, at.y, 0.0f}});
        Worker* worker = root.GetComponent<Worker>();
        EXPECT_NE(worker, nullptr);
        // One frame passes before the worker is handed out, so the fields a test sets afterwards
        // are not set ahead of the worker's first frame.
        game.Step();
        return *worker;
    }

    /// A static box; furniture is tagged "item" and sits on the default layer.
    engine::GameObject& Box(const char* tag, engine::Vector2 centre, engine::Vector2 size, int layer = 0)
    {
        engine::GameObject& box = engine::GameObject::Create(tag);
        box.tag = tag;
        box.layer = layer;
        box.transform().SetPosition({centre.x, centre.y, 0.0f});
        auto& collider = box.AddComponent<engine::BoxCollider2D>();
        collider.SetSize(size);
        // As a trigger the box reports contact without pushing anything back. A worker that halts
        // at it was therefore halted by its own logic and not by a collision.
        collider.isTrigger = true;
        return box;
    }

    /// Starts a walk in direction `no` for `seconds`, as a drawn walk step would.
    static void Walk(Worker& worker, int no, float seconds)
    {
        // PlayMode works from these three fields, so they must be set before the call. An
        // idleState of 1 is one of the values that lead to a walk, and timeCurrent is the time
        // left, which runs down as the worker walks.
        worker.moveNo = no;
        worker.idleState = 1;
        worker.timeCurrent = seconds;
        worker.PlayMode();
    }

    static engine::Vector2 Where(const Worker& worker)
    {
        const engine::Vector3 p = worker.transform().Position();
        return {p.x, p.y};
    }

    /// Runs until `done` holds, at most `seconds`; false if it never did.
    template <class Pred> bool RunUntil(Pred done, double seconds)
    {
        // The condition is tested before each step, so one that already holds costs no frame. A
        // limit of 4 s gives 200 steps, and the extra one makes up for the fraction lost in the
        // cast.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1; ++i) {
            if (done()) {
                return true;
            }
            game.Step();
        }
        // The loop tests only before a step, so this last call catches a condition that the final
        // step made true.
        return done();
    }

    support::GameHarness game;
};

TEST_F(WorkerTest, TheTemplateBindsTwelveParametersAndArtForEveryDirection)
{
    Worker& worker = MakeWorker();
    ASSERT_TRUE(worker.anim);
    EXPECT_TRUE(worker.anim->isBound()) << ::testing::PrintToString(worker.anim->bindErrors());
    EXPECT_TRUE(LabWorkers::Controller()->Validate().empty());

    // Both lists are sorted before they are compared, so the order in the controller is free, but
    // a missing, extra or misspelt parameter fails. Four directions with three flags each give the
    // twelve.
    std::vector<std::string> names;
    for (const engine::AnimatorParameter& p : worker.anim->controller()->parameters()) {
        names.push_back(p.name);
    }
    std::vector<std::string> expected;
    for (int n = 0; n < 4; ++n) {
        expected.push_back("isIdle" + std::to_string(n));
        expected.push_back("isWork" + std::to_string(n));
        expected.push_back("isWalk" + std::to_string(n));
    }
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // The two types behave differently: a walk flag keeps its value until it is set back, while a
    // trigger is used up by the transition it fires.
    for (int n = 0; n < 4; ++n) {
        const auto types = worker.anim->controller()->FindParameter(Worker::WalkFlag(n))->type;
        EXPECT_EQ(types, engine::AnimatorParameterType::Bool);
        EXPECT_EQ(worker.anim->controller()->FindParameter(Worker::IdleTrigger(n))->type,
            engine::AnimatorParameterType::Trigger);
    }

    const std::filesystem::path art = engine::DataDir() / "art" / "lab";
    for (int n = 0; n < 4; ++n) {
        for (const char* sprite : {LabWorkers::standSprites[n], LabWorkers::workSprites[n]}) {
            EXPECT_TRUE(std::filesystem::exists(art / (std::string(sprite) + ".svg"))) << sprite;
        }
    }
    // The value 10 lies outside the directions 0 to 3 and stands for no direction drawn yet. Later
    // tests rely on it to show that no step was drawn.
    EXPECT_EQ(worker.moveNo, 10);
    // Two different layers are meant here. The component's own field is the mask that decides
    // which items the worker notices, while the game object's layer decides who notices the
    // worker.
    EXPECT_EQ(worker.layer, LabWorkers::itemLayerMask);
    EXPECT_EQ(worker.gameObject().layer, engine::Physics2D::IgnoreRaycastLayer) << "taps pass through workers";
}

TEST_F(WorkerTest, PlayModeWorksForZeroTwoAndFiveAndWalksOtherwise)
{
    struct Case {
        int idleState;
        bool walks;
    };
    // Covers both sides of the choice, including 10, the value a worker carries after it has
    // turned at the floor's edge and which must lead to a walk.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, true}, {5, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idleState);
        // Each case gets a new worker, since flags, animator state and wait sources left by one
        // step would otherwise show up in the next case.
        Worker& worker = MakeWorker();
        worker.moveNo = 2;
        worker.idleState = c.idleState;
        worker.timeCurrent = 5.0f;
        worker.PlayMode();
        game.RunFor(1.0);
        EXPECT_EQ(worker.isWalking(), c.walks);
        EXPECT_EQ(worker.anim->GetBool("isWalk2"), c.walks);
        EXPECT_EQ(worker.anim->currentStateName(), c.walks ? "Walk2" : "Work2");
        // Direction 2 leads right and down, so x grows during a walk. At 0.2 units a second the
        // worker covers 0.2 units in the second that has passed, and the part along x has to
        // exceed 0.1.
        EXPECT_EQ(Where(worker).x > 0.1f, c.walks) << "a worker at work stays in place";
        EXPECT_EQ(worker.tokenSource.has_value(), !c.walks) << "work goes straight to its 2 s wait";
        engine::Destroy(worker.gameObject());
        game.Step();
    }
}

TEST_F(WorkerTest, AWalkEndsByItsTimeInItsDirectionThenWaitsAndGoesOn)
{
    for (int no = 0; no < 4; ++no) {
        SCOPED_TRACE(no);
        Worker& worker = MakeWorker({10.0f * static_cast<float>(no), 0.0f});
        const engine::Vector2 start = Where(worker);
        Walk(worker, no, 3.0f);
        // The limit of 4 s leaves room beyond the 3 s walk, so running out of time here means the
        // walk did not end by its own clock.
        ASSERT_TRUE(RunUntil([&] { return !worker.isWalking(); }, 4.0));
        const engine::Vector2 moved = Where(worker) - start;
        EXPECT_NEAR(moved.Magnitude(), 0.6f, 0.02f) << "0.2 units a second for 3 s";
        const engine::Vector2 goal = Worker::GoalOffset(no);
        // Dividing each vector by its own length compares directions alone, so the length of the
        // goal offset does not matter.
        EXPECT_NEAR(moved.x / moved.Magnitude(), goal.x / goal.Magnitude(), 1e-3f);
        EXPECT_NEAR(moved.y / moved.Magnitude(), goal.y / goal.Magnitude(), 1e-3f);
        EXPECT_FALSE(worker.isMoveing);
        EXPECT_FALSE(worker.anim->GetBool(Worker::WalkFlag(no)));
        EXPECT_EQ(worker.transform().Position().z, 0.0f);

        // The two runs bracket the 2 s stand: after 1.9 s no wait source may exist yet, and after
        // 2.1 s it must.
        game.RunFor(1.9);
        EXPECT_FALSE(worker.tokenSource.has_value()) << "it stands 2 s first";
        game.RunFor(0.2);
        EXPECT_TRUE(worker.tokenSource.has_value()) << "then the 2 s wait of ModeChange";
        EXPECT_EQ(worker.moveNo, no);
        // The 2 s wait and a pause of 3 to 5 s, then a new step is drawn (walk times are 4 to 13 s).
        const double waited = engine::Time::time();
        // The finished walk has used up timeCurrent, so a value of 4 or more can only come from a
        // new draw.
        ASSERT_TRUE(RunUntil([&] { return worker.timeCurrent >= 4.0f; }, 8.0));
        // The wait of 2 s plus a pause of 3 to 5 s gives 5 to 7 s. The clock was read up to 0.1 s
        // after the wait had begun, so the measured time may fall short by that much.
        EXPECT_GE(engine::Time::time() - waited, 5.0 - 0.1);
        EXPECT_LE(engine::Time::time() - waited, 7.0 + 0.1);
        engine::Destroy(worker.gameObject());
        game.Step();
    }
}

TEST_F(WorkerTest, AnItemAheadEndsTheWalkInTheFrameTheRayMeetsIt)
{
    Worker& worker = MakeWorker();
    // Direction 0 heads (0.894, 0.447); a crate straddles that line 1 unit out, another object nearer does not count.
    Box("Untagged", {0.4f, 0.25f}, {0.1f, 0.1f});
    // The crate covers x 0.8 to 1.2 and y 0.35 to 0.75. The walking line, where y is half of x,
    // enters it at (0.8, 0.4), about 0.89 units from the start. The untagged box before it is
    // crossed at x 0.4, y 0.2, so the ray has to look past it.
    engine::GameObject& crate = Box("item", {1.0f, 0.55f}, {0.4f, 0.4f});
    Walk(worker, 0, 13.0f);
    ASSERT_TRUE(RunUntil([&] { return !worker.isMoveing; }, 13.0));
    EXPECT_GT(worker.timeCurrent, 5.0f) << "stopped by the crate, not by the time";
    ASSERT_TRUE(worker.hit);
    EXPECT_EQ(&worker.hit.collider->gameObject(), &crate);
    EXPECT_LE(worker.hit.distance, Worker::rayLength);
    // The worker advances speed times kFrame in a frame, so at the first frame with a hit the
    // distance can lie below the ray's length by one such step at most. A larger gap would mean
    // the hit was noticed late. The 1e-4 absorbs rounding.
    EXPECT_GT(worker.hit.distance, Worker::rayLength - worker.speed * kFrame - 1e-4f)
        << "the walk ends at the first frame the ray reaches the crate";
    game.RunFor(0.1);
    EXPECT_FALSE(worker.isWalking());
    EXPECT_FALSE(worker.isEndLineCheck);
    game.RunFor(2.0);
    EXPECT_TRUE(worker.tokenSource.has_value()) << "an item is no edge: the usual next step follows";
}

TEST_F(WorkerTest, ItemsOnLayersOutsideTheMaskDoNotStopTheWalk)
{
    Worker& worker = MakeWorker();
    // The same place and size as the crate that stops the walk in the test before, so the layer is
    // the only difference.
    Box("item", {1.0f, 0.55f}, {0.4f, 0.4f}, engine::Physics2D::IgnoreRaycastLayer);
    Walk(worker, 0, 6.0f);
    // In 5 s the worker covers 1 unit, which takes it beyond the box's near side at about 0.89,
    // and 1 s of its walk is still left.
    game.RunFor(5.0);
    EXPECT_TRUE(worker.isWalking());
}

TEST_F(WorkerTest, TheFloorsEdgeStopsTheWalkTurnsTheWorkerAndSendsItBackWithoutWorking)
{
    Worker& worker = MakeWorker();
    // The edge lies on a layer the worker's ray leaves out, so it is noticed by touching it and
    // not from a distance as a crate is.
    engine::GameObject& edge = Box("endLine", {0.0f, -0.8f}, {6.0f, 0.2f}, engine::Physics2D::IgnoreRaycastLayer);
    (void)edge;
    Walk(worker, 2, 13.0f); // right-down, towards the edge below
    ASSERT_TRUE(RunUntil([&] { return worker.isEndLineCheck; }, 13.0));
    const double touched = engine::Time::time();
    EXPECT_FALSE(worker.isMoveing);
    EXPECT_TRUE(worker.endLineTokenSource.has_value());
    EXPECT_GT(worker.timeCurrent, 5.0f) << "stopped by the edge, not by the time";

    // Stands 2 s, then 3 to 5 s, then the turn (1 s), and the walk back in the opposite direction.
    bool worked = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition runs once a frame, so it also serves to record whether a work
            // animation appeared at any moment of the wait. Looking only at the end would miss a
            // short one.
            worked = worked || worker.anim->currentStateName().starts_with("Work");
            // Direction 3 is the opposite of 2. The end of this test confirms it by the movement:
            // x falls and y rises.
            return worker.moveNo == 3;
        },
        10.0));
    const double turned = engine::Time::time() - touched;
    EXPECT_GE(turned, 6.0 - 0.1);
    EXPECT_LE(turned, 8.0 + 0.1);
    EXPECT_FALSE(worker.tokenSource.has_value()) << "no ModeChange after a stop at the edge";
    EXPECT_EQ(worker.idleState, 10);
    EXPECT_FALSE(worker.isEndLineCheck);
    game.Step();
    EXPECT_TRUE(worker.isWalking());
    // The walk back lasts 4 to 8 s. The lower limit is 3.9 because a frame or so may already have
    // been taken off.
    EXPECT_GT(worker.timeCurrent, 3.9f);
    EXPECT_LE(worker.timeCurrent, 8.0f);
    game.Step(2);
    EXPECT_EQ(worker.anim->currentStateName(), "Walk3");

    const engine::Vector2 from = Where(worker);
    ASSERT_TRUE(RunUntil(
        [&] {
            worked = worked || worker.anim->currentStateName().starts_with("Work");
            return !worker.isWalking();
        },
        8.5));
    EXPECT_FALSE(worked) << "a worker at the edge never works before walking back";
    const engine::Vector2 back = Where(worker) - from;
    EXPECT_LT(back.x, 0.0f);
    EXPECT_GT(back.y, 0.0f);
    // The longest walk back is 8 s at 0.2 units a second, which is 1.6 units.
    EXPECT_LE(back.Magnitude(), 0.2f * 8.0f + 0.01f);
}

TEST_F(WorkerTest, TheFloorsEdgeIsIgnoredWhileTheWorkerStandsOrWorks)
{
    for (const bool working : {false, true}) {
        SCOPED_TRACE(working);
        Worker& worker = MakeWorker();
        if (working) {
            worker.moveNo = 0;
            worker.idleState = 0;
            worker.PlayMode();
        } else {
            worker.StartPosition({0.0f, 0.0f}); // the first 2 s idle pose
        }
        game.Step();
        // The edge is placed right over the worker once its wait has begun, so contact is certain.
        // The half second that follows stays inside the 2 s wait, so no walk can begin and make
        // the edge count.
        engine::GameObject& edge = Box("endLine", {0.0f, 0.0f}, {2.0f, 2.0f}, engine::Physics2D::IgnoreRaycastLayer);
        game.RunFor(0.5);
        EXPECT_FALSE(worker.isEndLineCheck);
        EXPECT_FALSE(worker.endLineTokenSource.has_value());
        engine::Destroy(edge);
        engine::Destroy(worker.gameObject());
        game.Step();
    }
}

TEST_F(WorkerTest, AWorkerStoppedInAnyTwoSecondWaitStartsNothingAndRestartsOnlyThroughStartPosition)
{
    enum class Wait { FirstPose, StandAfterWalk, ModeChange, EndLineState };
    for (const Wait wait : {Wait::FirstPose, Wait::StandAfterWalk, Wait::ModeChange, Wait::EndLineState}) {
        SCOPED_TRACE(static_cast<int>(wait));
        Worker& worker = MakeWorker();
        switch (wait) {
        case Wait::FirstPose:
            worker.StartPosition({0.0f, 0.0f});
            break;
        case Wait::StandAfterWalk:
            Walk(worker, 1, 0.5f);
            // The walk takes 0.5 s, so the worker is now about 0.1 s into its stand.
            game.RunFor(0.6);
            ASSERT_FALSE(worker.isWalking());
            break;
        case Wait::ModeChange:
            worker.moveNo = 0;
            worker.idleState = 0;
            worker.PlayMode();
            break;
        case Wait::EndLineState:
            worker.moveNo = 0;
            worker.EndLineCheck();
            break;
        }
        // One more second lands in the middle of whichever 2 s wait is running, so the stop comes
        // while the wait still has to wake up.
        game.RunFor(1.0);
        const engine::Vector2 at = Where(worker);
        game.log().Clear();
        worker.WorkerStop();
        EXPECT_FALSE(worker.gameObject().activeSelf());
        // The first pose and the stand after a walk create no source, so each source is checked
        // only where there is one.
        if (worker.tokenSource) {
            EXPECT_TRUE(worker.tokenSource->IsCancellationRequested());
        }
        if (worker.endLineTokenSource) {
            EXPECT_TRUE(worker.endLineTokenSource->IsCancellationRequested());
        }
        // Long enough for whatever chain could have gone on: a stand of 2 s, a wait of 2 s and a
        // pause of up to 5 s make 9 s, and the turn at the edge takes 8 s at most.
        game.RunFor(12.0);
        EXPECT_FALSE(worker.gameObject().activeSelf());
        EXPECT_EQ(worker.RunningCoroutines(), 0u);
        // A coroutine cannot start on an inactive object, and the attempt is logged. A missing
        // message therefore shows that the wait woke up and left things alone.
        EXPECT_FALSE(game.log().Contains("couldn't be started")) << "the wait's end started nothing";
        EXPECT_EQ(Where(worker).x, at.x);
        EXPECT_EQ(Where(worker).y, at.y);

        engine::Destroy(worker.gameObject());
        game.Step();
        if (wait != Wait::ModeChange && wait != Wait::EndLineState) {
            continue;
        }
        // Restarted while a stale wait is still pending: only the new chain runs.
        Worker& again = MakeWorker({0.0f, 0.0f});
        again.moveNo = 0;
        again.idleState = 0;
        if (wait == Wait::EndLineState) {
            again.EndLineCheck();
        } else {
            again.PlayMode();
        }
        game.RunFor(1.0);
        again.WorkerStop();
        game.RunFor(0.2);
        // The old wait began 1.2 s ago, so it still has 0.8 s to run when the worker becomes
        // active again. It must find itself cancelled then, or two chains would run side by side.
        again.StartPosition({3.0f, 1.0f});
        EXPECT_TRUE(again.gameObject().activeSelf());
        EXPECT_EQ(again.transform().Position().x, 3.0f);
        std::size_t most = 0;
        for (int i = 0; i < 600; ++i) {
            game.Step();
            most = std::max(most, again.RunningCoroutines());
        }
        // The highest count over 600 frames, about 12 s, has to be exactly 1. Two would mean the
        // stale wait went on as well, and zero that the restart never got going.
        EXPECT_EQ(most, 1u) << "one step after another, never two at once";
        engine::Destroy(again.gameObject());
        game.Step();
    }
}

TEST_F(WorkerTest, APendingWaitReadsTheSourceTheFieldHoldsWhenItEnds)
{
    // Cancelling the newer source stops the older wait too.
    {
        Worker& worker = MakeWorker();
        worker.ModeChange().Forget();
        game.RunFor(1.0);
        worker.ModeChange().Forget();
        game.RunFor(0.5);
        // At 1.5 s both waits are pending, due at 2 s and 3 s. Each looks at the field when it
        // wakes, finds the newer, cancelled source there and ends.
        worker.tokenSource->Cancel();
        game.RunFor(8.0);
        EXPECT_EQ(worker.RunningCoroutines(), 0u);
        EXPECT_EQ(worker.moveNo, 10) << "no step was drawn";
        engine::Destroy(worker.gameObject());
    }
    // Cancelling the older source, no longer in the field, stops neither.
    {
        Worker& worker = MakeWorker();
        worker.ModeChange().Forget();
        // Keeps a copy of the first source, because the next call of ModeChange puts another one
        // into the field.
        const engine::CancellationSource older = *worker.tokenSource;
        game.RunFor(1.0);
        worker.ModeChange().Forget();
        engine::CancellationSource(older).Cancel();
        // Now 3.2 s have passed: the waits ended at 2 s and 3 s, and the first pause lasts until 5
        // s at the earliest, so both pauses are running at once.
        game.RunFor(2.2);
        EXPECT_EQ(worker.RunningCoroutines(), 2u) << "both waits went on to their pause";
        engine::Destroy(worker.gameObject());
    }
    // The same for the edge's source.
    {
        Worker& worker = MakeWorker();
        worker.moveNo = 0;
        worker.EndLineCheck();
        game.RunFor(1.0);
        worker.EndLineCheck();
        game.RunFor(0.5);
        worker.endLineTokenSource->Cancel();
        game.RunFor(8.0);
        EXPECT_EQ(worker.RunningCoroutines(), 0u);
        // A turn writes a new direction, as from 2 to 3 at the floor's edge, so the unchanged 0
        // shows that none took place.
        EXPECT_EQ(worker.moveNo, 0) << "no turn";
        engine::Destroy(worker.gameObject());
    }
}

TEST_F(WorkerTest, AWalkBeforeAnyDirectionWasDrawnIsLoggedAndEndsThatStepOnly)
{
    Worker& worker = MakeWorker({1.0f, 1.0f});
    worker.idleState = 1; // moveNo is still 10
    worker.PlayMode();
    game.RunFor(1.0);
    EXPECT_TRUE(game.log().Contains("has no direction 10"));
    EXPECT_FALSE(worker.isWalking());
    EXPECT_EQ(Where(worker).x, 1.0f);
    EXPECT_EQ(Where(worker).y, 1.0f);

    worker.StartPosition({2.0f, 2.0f});
    // The first pose takes 2 s, so by now a step has been drawn. It may be a walk or work, hence
    // the two accepted outcomes below.
    game.RunFor(2.5);
    EXPECT_GE(worker.moveNo, 0);
    EXPECT_LE(worker.moveNo, 3);
    EXPECT_TRUE(worker.isWalking() || worker.tokenSource.has_value()) << "the worker goes on from its next start";
}

TEST_F(WorkerTest, AWorkerDestroyedDuringAWaitStartsNothing)
{
    Worker& worker = MakeWorker();
    worker.moveNo = 0;
    worker.idleState = 0;
    worker.PlayMode();
    // Two waits are pending together, the one of a work step and the one at the edge. Both are
    // halfway through when the object is destroyed, and the 3 s afterwards outlast them.
    worker.EndLineCheck();
    game.RunFor(1.0);
    game.log().Clear();
    engine::Destroy(worker.gameObject());
    game.RunFor(3.0);
    EXPECT_FALSE(game.log().Contains("couldn't be started"));
    EXPECT_FALSE(game.log().Contains("Fault"));
}

TEST_F(WorkerTest, AnItemAboveDrawsTheWorkerInFrontAndAnyOtherBehind)
{
    Worker& worker = MakeWorker();
    engine::Transform& figure = *worker.transform().Find("Sprite");
    auto& image = *figure.gameObject().GetComponent<engine::SpriteRenderer>();
    const float y = figure.Position().y;
    EXPECT_EQ(image.sortingOrder, 5);

    struct Case {
        const char* tag;
        float itemY;
        int order;
    };
    // The item's height is compared with that of the worker's sprite. Higher up means further
    // back, so the worker is drawn over it with order 40. Equal height counts as not above and
    // keeps 5.
    const Case cases[] = {
        {"item", y + 0.1f, 40},
        {"item", y, 5},
        {"item", y - 0.1f, 5},
        {"Untagged", y + 0.1f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemY - y);
        // Set back by hand so that a case cannot pass on the order left by the one before.
        image.sortingOrder = 5;
        engine::GameObject& item = Box(c.tag, {0.0f, c.itemY}, {0.3f, 0.3f});
        game.Step(2);
        EXPECT_EQ(image.sortingOrder, c.order);
        engine::Destroy(item);
        game.Step(2);
        EXPECT_EQ(image.sortingOrder, 5) << "leaving an item draws the worker behind again";
    }

    // Moving past an item: in front while it stands higher, behind once the worker is above it.
    engine::GameObject& shelf = Box("item", {0.0f, y}, {0.3f, 0.6f});
    worker.transform().SetPosition({0.0f, -0.2f, 0.0f});
    game.Step(2);
    EXPECT_EQ(image.sortingOrder, 40);
    worker.transform().SetPosition({0.0f, 0.2f, 0.0f});
    game.Step(2);
    EXPECT_EQ(image.sortingOrder, 5);
    (void)shelf;
}

} // namespace
