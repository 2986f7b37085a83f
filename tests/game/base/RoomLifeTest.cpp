/*
 * Tests three parts of the base interior: a worker's random choice between work and walks, the
 * draw and trigger that show or hide a room's researcher, and the camera moves between stacked
 * floors. The fixture assembles objects while they are inactive, because activating them is what
 * triggers their random roll, and the tests seed the generator first so a run repeats.
 * InsideViewTest adds a camera and three floors on the same harness. Timed behaviour is advanced
 * through the harness, while animation-end callbacks such as PersonIdle are called directly.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/CenterRoom.h"
#include "game/base/InsideEv.h"
#include "game/base/InsideSystem.h"
#include "game/base/RoomWorker.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

class RoomLifeTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running against a game that has not loaded.
    void SetUp() override { ASSERT_TRUE(h.RunUntilLoaded()); }

    // A worker in a room whose walls stand at x -2 ("left") and 2 ("right"); inactive until `Start`.
    RoomWorker& Worker()
    {
        engine::GameObject& figure = engine::GameObject::Create("Worker");
        // Kept inactive while it is assembled, so that the roll on enable finds the references set
        // below and uses the seed the caller picked.
        figure.SetActive(false);
        figure.tag = "person";
        figure.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
        figure.AddComponent<engine::BoxCollider2D>().SetSize({0.3f, 0.6f});
        auto& sprite = figure.AddComponent<engine::SpriteRenderer>();
        auto& library = figure.AddComponent<engine::SpriteLibrary>();
        auto& animator = figure.AddComponent<engine::Animator>();
        animator.SetController(RoomWorker::Controller());
        auto& worker = figure.AddComponent<RoomWorker>();
        worker.person = &figure.transform();
        worker.anim = &animator;
        worker.spriteRenderer = &sprite;
        worker.library = &library;
        // Three looks with distinct names let a test count which were drawn. Each has its own
        // "idle" sprite, for example "worker_a_idle".
        for (const char* look : {"a", "b", "c"}) {
            auto asset = std::make_shared<engine::SpriteLibraryAsset>(look);
            asset->Add("idle", std::string("worker_") + look + "_idle");
            worker.libraryAsset.push_back(asset);
        }
        Wall("left", -2.0f);
        Wall("right", 2.0f);
        return worker;
    }
    // The tag names the side. The box is 0.2 wide, so the wall at 2 reaches from 1.9 to 2.1, and a
    // worker 0.3 wide touches it once its centre reaches 1.75. As a trigger it reports the contact
    // without pushing the figure back.
    void Wall(const char* tag, float x)
    {
        engine::GameObject& wall = engine::GameObject::Create(std::string("Wall-") + tag);
        wall.tag = tag;
        wall.transform().SetPosition({x, 0.0f, 0.0f});
        auto& box = wall.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.2f, 2.0f});
        box.isTrigger = true;
    }
    /// Enables the worker with `seed` until its roll started a walk; gives whether one did.
    bool EnableWalking(RoomWorker& worker)
    {
        // Seeds are tried in a fixed order, so the same one is found on each run. On success the
        // worker stays active and walking.
        for (std::uint64_t seed = 1; seed < 200; ++seed) {
            engine::Random::Current().Seed(seed);
            worker.gameObject().SetActive(true);
            if (worker.isMovingCheck && (worker.movingNumber == 3 || worker.movingNumber == 5)) {
                return true;
            }
            // Switching the worker off makes the next pass a fresh enable with a fresh roll.
            worker.gameObject().SetActive(false);
        }
        return false;
    }

    support::GameHarness h;
};

TEST_F(RoomLifeTest, EachEnableChoosesWorkOrAWalkEquallyOftenWithALookAndAnOrder)
{
    RoomWorker& worker = Worker();
    engine::Random::Current().Seed(77);
    int works = 0;
    int walks = 0;
    int left = 0;
    std::set<std::string> looks;
    // Rolls 2 and 7 stand for work, 3 and 5 for a walk. The direction in `point` is counted on
    // work rolls too, so both tallies run over all 400 enables.
    for (int i = 0; i < 400; ++i) {
        worker.gameObject().SetActive(true);
        EXPECT_FALSE(worker.isPersonPlay);
        const int roll = worker.movingNumber;
        ASSERT_TRUE(roll == 2 || roll == 7 || roll == 3 || roll == 5) << roll;
        (roll == 2 || roll == 7 ? works : walks) += 1;
        left += worker.point < 0.0f ? 1 : 0;
        EXPECT_GE(worker.spriteRenderer->sortingOrder, 1);
        EXPECT_LE(worker.spriteRenderer->sortingOrder, 49);
        looks.insert(worker.library->asset()->name);
        worker.gameObject().SetActive(false);
    }
    // 400 even draws average 200 with a standard deviation of 10, so a margin of 45 is wide enough
    // for chance but still catches a lopsided choice.
    EXPECT_NEAR(works, 200, 45);
    EXPECT_NEAR(left, 200, 45);
    EXPECT_EQ(looks.size(), 3u);
}

TEST_F(RoomLifeTest, NoNewActionIsChosenUntilTheAnimationEnds)
{
    RoomWorker& worker = Worker();
    ASSERT_TRUE(EnableWalking(worker));
    // The token changes when a walk starts, so an equal token after both calls shows that neither
    // began another walk.
    const std::uint64_t walk = worker.walkToken();
    worker.PersonState();
    worker.PersonState();
    EXPECT_EQ(worker.walkToken(), walk) << "a roll while an action runs chooses nothing";
    // Reports the end of the animation, which is what releases the flag that blocked the two rolls
    // above.
    worker.PersonIdle();
    EXPECT_FALSE(worker.isPersonPlay);
}

TEST_F(RoomLifeTest, AWalkLastsFourToSevenSecondsFacingItsWay)
{
    RoomWorker& worker = Worker();
    ASSERT_TRUE(EnableWalking(worker));
    // `point` is the direction, 1 or -1, and doubles as the horizontal scale, so the figure is
    // mirrored when it walks left.
    EXPECT_FLOAT_EQ(worker.transform().localScale.x, worker.point);
    const float startX = worker.transform().Position().x;
    const float direction = worker.point;
    // Just short of the shortest walk of four seconds, so the worker must still be moving. At 0.1
    // units a second it has covered 0.39 units. Even seven seconds cover only 0.7, too little to
    // reach a wall from the middle of the room.
    h.RunFor(3.9);
    EXPECT_TRUE(worker.isMovingCheck);
    EXPECT_NEAR(worker.transform().Position().x - startX, direction * 0.1f * 3.9f, 0.02f);
    // 3.9 and 3.5 seconds make 7.4, which leaves the longest walk of seven seconds a small margin.
    ASSERT_TRUE(h.RunUntil([&] { return !worker.isMovingCheck; }, 3.5));
    EXPECT_GE(worker.walkedSeconds(), 4);
    EXPECT_LE(worker.walkedSeconds(), 7);
    // Gives the animator one more frame before its state is read.
    h.Step();
    EXPECT_EQ(worker.anim->currentStateName(), "Stop");
}

TEST_F(RoomLifeTest, AWallTurnsTheNextWalkAwayFromIt)
{
    RoomWorker& worker = Worker();
    ASSERT_TRUE(EnableWalking(worker));
    // Put the figure beside the wall it walks towards.
    const float wall = worker.point > 0.0f ? 2.0f : -2.0f;
    const float toward = worker.point;
    // Walking right, the centre starts at 1.6 and the box edge at 1.75. The 0.15 gap to the wall's
    // face at 1.9 closes in about 1.5 seconds, well before the timer could end the walk.
    worker.transform().SetPosition({wall - toward * 0.4f, 0.0f, 0.0f});
    ASSERT_TRUE(h.RunUntil([&] { return !worker.isMovingCheck; }, 8.0));
    EXPECT_FLOAT_EQ(worker.point, -toward);
    EXPECT_LT(worker.walkedSeconds(), 4) << "stopped by the wall, not by the timer";
    const float stoppedX = worker.transform().Position().x;
    h.RunFor(1.0);
    EXPECT_FLOAT_EQ(worker.transform().Position().x, stoppedX);
    // The idle animation's end chooses the next action; a walk then leads away.
    const std::uint64_t stoppedWalk = worker.walkToken();
    // A roll may choose work instead of a walk, so the call is repeated until the token changes.
    // Fifty tries make a run without any walk practically impossible.
    for (int i = 0; i < 50 && worker.walkToken() == stoppedWalk; ++i) {
        worker.PersonWork();
    }
    ASSERT_TRUE(worker.isMovingCheck);
    EXPECT_FLOAT_EQ(worker.transform().localScale.x, -toward);
    h.RunFor(0.5);
    // Multiplying by `toward` makes one check serve both walls: leaving the right wall gives a
    // negative shift times 1, leaving the left wall a positive shift times -1.
    EXPECT_LT((worker.transform().Position().x - stoppedX) * toward, 0.0f);
}

TEST_F(RoomLifeTest, AnOldWalksTimerCannotEndANewWalk)
{
    RoomWorker& worker = Worker();
    ASSERT_TRUE(EnableWalking(worker));
    h.RunFor(2.5);
    worker.PresonAnimationStop();
    // A new walk begins before the old timer's next second.
    bool isWalking = false;
    // No game time passes in this loop, so the new walk starts 2.5 seconds after the first one
    // did.
    for (std::uint64_t seed = 1; seed < 200 && !isWalking; ++seed) {
        engine::Random::Current().Seed(seed);
        worker.PersonIdle();
        isWalking = worker.isMovingCheck;
    }
    ASSERT_TRUE(isWalking);
    // A first walk of four to six seconds would have ended 1.5 to 3.5 seconds into the new one. A
    // leftover timer would therefore show within these 3.9 seconds, while the new walk itself
    // lasts at least four.
    h.RunFor(3.9);
    EXPECT_TRUE(worker.isMovingCheck) << "the first walk's timer ended with it";
}

TEST_F(RoomLifeTest, TheResearcherShowsThreeTimesInFourAndFollowsTheHaze)
{
    engine::GameObject& room = engine::GameObject::Create("CenterRoom");
    room.SetActive(false);
    room.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    room.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
    engine::GameObject& researcher = engine::GameObject::Create("Researcher", &room.transform());
    auto& center = room.AddComponent<CenterRoom>();
    center.person = &researcher;
    engine::Random::Current().Seed(5);
    int shown = 0;
    for (int i = 0; i < 400; ++i) {
        // Hidden before each enable, so a researcher found active afterwards was shown by the
        // room's own draw.
        researcher.SetActive(false);
        room.SetActive(true);
        shown += researcher.activeSelf() ? 1 : 0;
        room.SetActive(false);
    }
    // Three quarters of 400 is 300, with a standard deviation of about 8.7. The margin of 35 is
    // roughly four of those.
    EXPECT_NEAR(shown, 300, 35);

    researcher.SetActive(false);
    engine::Random::Current().Seed(5);
    // Repeats the draw until one leaves the researcher hidden, and then keeps the room active. The
    // haze check needs this starting state, since a researcher already visible could not show that
    // the haze's exit reveals it.
    for (int i = 0; i < 100 && researcher.activeSelf() == false; ++i) {
        room.SetActive(true);
        if (!researcher.activeSelf()) {
            break;
        }
        room.SetActive(false);
        researcher.SetActive(false);
    }
    ASSERT_FALSE(researcher.activeSelf()) << "a draw that hid the researcher";
    engine::GameObject& haze = engine::GameObject::Create("Haze");
    haze.tag = "camCollider";
    auto& box = haze.AddComponent<engine::BoxCollider2D>();
    // Covers the whole 1 by 1 room at the origin, so the contact begins without any movement.
    box.SetSize({3.0f, 3.0f});
    box.isTrigger = true;
    h.Step(2);
    EXPECT_FALSE(researcher.activeSelf());
    // Far enough away to end the overlap. The exit shows the researcher even though the draw had
    // hidden it.
    haze.transform().SetPosition({40.0f, 0.0f, 0.0f});
    h.Step(2);
    EXPECT_TRUE(researcher.activeSelf());
}

// The interior: three floors 2 units high stacked by the view, the camera facing the top one.
class InsideViewTest : public RoomLifeTest {
protected:
    void Build()
    {
        engine::GameObject& cameraObject = engine::GameObject::Create("InsideCamera");
        cameraObject.transform().SetPosition({0.5f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::GameObject& root = engine::GameObject::Create("InsideSystem");
        // The view is activated only after its camera, backdrop and floors are assigned, since it
        // lays them out when it starts.
        root.SetActive(false);
        view = &root.AddComponent<InsideSystem>();
        view->mainCamera = camera;
        space = &engine::GameObject::Create("Space");
        space->SetActive(false);
        view->spaceObject = space;
        // The names matter: the view shows the backdrop for floor "2" and hides it for floor "3".
        // They count from 1, while HitOn counts from 0.
        for (const char* name : {"1", "2", "3"}) {
            engine::GameObject& floor = engine::GameObject::Create(name);
            auto& sprite = floor.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = "space_background";
            sprite.size = {6.0f, 2.0f};
            floor.AddComponent<engine::BoxCollider2D>().SetSize({6.0f, 2.0f});
            floor.AddComponent<InsideEv>();
            view->evBackGrroundImage.push_back(&floor);
        }
        root.SetActive(true);
        h.Step();
    }
    // Fills in only the collider, so a test can tap a floor without going through the input and
    // the raycast.
    engine::RaycastHit2D HitOn(int floor)
    {
        engine::RaycastHit2D hit;
        hit.collider = view->evBackGrroundImage[static_cast<size_t>(floor)]->GetComponent<engine::Collider2D>();
        return hit;
    }
    float CameraY() const { return camera->transform().Position().y; }

    engine::Camera* camera = nullptr;
    InsideSystem* view = nullptr;
    engine::GameObject* space = nullptr;
};

TEST_F(InsideViewTest, FloorsStackThreeHeightsApartUnderTheZoomedCamera)
{
    Build();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.6f);
    EXPECT_FLOAT_EQ(view->spriteSize, 2.0f);
    const auto floorAt
        = [&](int i) { return view->evBackGrroundImage[static_cast<size_t>(i)]->transform().Position(); };
    EXPECT_FLOAT_EQ(floorAt(0).y, 0.0f);
    EXPECT_FLOAT_EQ(floorAt(1).x, 0.5f);
    // Each floor lies three heights of 2 below the one before, which gives 0, -6 and -12. The x of
    // 0.5 comes from the camera.
    EXPECT_FLOAT_EQ(floorAt(1).y, -6.0f);
    EXPECT_FLOAT_EQ(floorAt(2).y, -12.0f);
}

TEST_F(InsideViewTest, ATapWithinHalfAUnitKeepsTheCameraAndOthersMoveItThere)
{
    Build();
    // Exactly 0.5 from the floor at -6, which still counts as being in place.
    camera->transform().SetPosition({0.5f, -5.5f, -10.0f});
    view->HitChckeObject(HitOn(1));
    EXPECT_TRUE(h.log().Contains("정위치"));
    EXPECT_EQ(view->moveCount(), 0u);
    EXPECT_TRUE(space->activeSelf()) << "floor \"2\" shows the backdrop";

    camera->transform().SetPosition({0.5f, -5.49f, -10.0f});
    view->HitChckeObject(HitOn(1));
    EXPECT_EQ(view->moveCount(), 1u) << "0.51 away";
    EXPECT_TRUE(h.log().Contains("클릭 위치 - -6"));
    ASSERT_TRUE(h.RunUntil([&] { return CameraY() <= -6.0f; }, 1.0));
    const float stopped = CameraY();
    h.RunFor(0.3);
    EXPECT_FLOAT_EQ(CameraY(), stopped) << "it stops in the first frame at or past the floor";

    view->HitChckeObject(HitOn(2));
    EXPECT_FALSE(space->activeSelf()) << "floor \"3\" hides it";
    // Short enough that the camera is still on its way to -12, so the next tap interrupts a
    // running move.
    h.RunFor(0.12);
    EXPECT_GT(CameraY(), -12.0f);
    // A new tap takes over from the running move.
    view->HitChckeObject(HitOn(0));
    h.RunFor(0.5);
    // The upward move also stops at or past its floor, here with less than one unit of overshoot.
    // A downward move still running would hold the camera below 0.
    EXPECT_GE(CameraY(), 0.0f);
    EXPECT_LT(CameraY(), 1.0f);
}

TEST_F(InsideViewTest, APressWithoutTheHubsCameraDoesNothing)
{
    Build();
    h.Hub().mainCamera = nullptr;
    engine::Input::Current().InjectPress({640.0f, 360.0f});
    h.Step(2);
    // A tap ends either in a move or in the in-place message, so checking both shows that the
    // press never reached the view.
    EXPECT_EQ(view->moveCount(), 0u);
    EXPECT_FALSE(h.log().Contains("정위치"));
}

} // namespace
