/*
 * Checks the animator as a state machine over clips: which transitions it takes and when, which
 * clip events it calls, and what it reports for a controller it cannot bind. Controllers are built
 * in code and given to SetController, which binds them to the object and returns the errors. Time
 * then passes in harness frames of 0.02 s, or by Advance where a test needs an exact step.
 * Parameters are set between frames and the state is read back by name, while a CallRecorder on
 * the object logs each event with its frame.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "support/EngineHarness.h"

#include "AnimFixture.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using animtest::CallRecorder;

namespace {

// Makes a clip that scales its object from 1 to 2 over `length`. The track keeps the clip from
// being empty, which would fail the bind, and the scale tells how far the clip has played: 1.5 is
// halfway.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length)
{
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->LocalScale({}, {{0.0f, {1, 1, 1}}, {length, {2, 2, 2}}});
    return clip;
}

// A gate: closed until "isGateOpen", opening once, open while the bool holds; "fire" from any state plays a
// short shot that returns to Closed.
std::shared_ptr<AnimatorController> GateController()
{
    // Closed is added first and so is the state an animator starts in. Opening and Fire do not
    // loop; they are left by exit time.
    auto controller = std::make_shared<AnimatorController>("Gate");
    controller->Bool("isGateOpen").Trigger("fire").Int("mode").Float("heat");
    controller->State("Closed", Clip("closed", 1.0f))
        .State("Opening", Clip("opening", 0.5f), false)
        .State("Open", Clip("open", 1.0f))
        .State("Fire", Clip("fire", 0.2f), false)
        .State("Hot", Clip("hot", 1.0f));
    controller->Transition("Closed", "Opening").If("isGateOpen");
    // The exit time is a fraction of the clip, not seconds: 1.0 is 0.5 s for Opening and 0.2 s for
    // Fire.
    controller->Transition("Opening", "Open").ExitTime(1.0f);
    controller->Transition("Open", "Closed").IfNot("isGateOpen");
    controller->AnyState("Fire").If("fire");
    controller->Transition("Fire", "Closed").ExitTime(1.0f);
    // Conditions chained on one transition must all hold: heat above 0.5 and mode equal to 2.
    controller->Transition("Closed", "Hot").Greater("heat", 0.5f).Equals("mode", 2);
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Creates an object with a recorder and an animator playing `controller`. The recorder comes
    // before SetController because binding looks up the clip events among the object's components.
    // Each call replaces `recorder` and `errors`, so they belong to the latest animator.
    Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller)
    {
        GameObject& object = GameObject::Create("Gate");
        recorder = &object.AddComponent<CallRecorder>();
        Animator& animator = object.AddComponent<Animator>();
        errors = animator.SetController(std::move(controller));
        return animator;
    }

    support::EngineHarness h;
    CallRecorder* recorder = nullptr;
    std::vector<std::string> errors;
};

// One row of the table: the action is applied first, then the frames run, then the state is
// compared.
struct TableStep {
    const char* action; // "bool:1", "trigger", "reset", "heat:0.7", "mode:2", "" (none)
    int frames;
    const char* expectedState;
};

} // namespace

TEST_F(AnimatorTest, FollowsItsTransitionTable)
{
    Animator& animator = MakeAnimator(GateController());
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(animator.currentStateName(), "Closed");

    // The rows build on each other, since one animator runs through all of them. Fire lasts 0.2 s:
    // 8 frames after it began only 0.16 s have passed, and 3 more make 0.22 s, enough to return to
    // Closed.
    const TableStep steps[] = {
        {"", 10, "Closed"},
        {"bool:1", 1, "Opening"},
        {"", 23, "Opening"}, // 0.46 s of 0.5
        {"", 3, "Open"}, // the exit time passed
        {"", 60, "Open"}, // the bool is held: no way back to Closed, Closed's own transition not retaken
        {"bool:0", 1, "Closed"},
        {"", 20, "Closed"},
        {"trigger", 1, "Fire"},
        {"", 8, "Fire"},
        {"", 3, "Closed"}, // the trigger was consumed: the shot is not taken again
        {"", 30, "Closed"},
        {"heat:0.7", 5, "Closed"}, // both conditions must hold
        {"mode:2", 1, "Hot"},
    };
    int row = 0;
    for (const TableStep& step : steps) {
        const std::string action = step.action;
        if (action == "bool:1") {
            animator.SetBool("isGateOpen", true);
        } else if (action == "bool:0") {
            animator.SetBool("isGateOpen", false);
        } else if (action == "trigger") {
            animator.SetTrigger("fire");
        } else if (action == "heat:0.7") {
            animator.SetFloat("heat", 0.7f);
        } else if (action == "mode:2") {
            animator.SetInteger("mode", 2);
        }
        // The action takes effect in these frames; setting a parameter does not change the state
        // by itself.
        h.Step(step.frames);
        EXPECT_EQ(animator.currentStateName(), step.expectedState) << "row " << row;
        ++row;
        // Taking the transition clears a trigger, while a bool stays as it was set.
        if (action == "trigger") {
            EXPECT_FALSE(animator.GetBool("fire")) << "the trigger stays set after its transition";
        }
    }
    // The table ends in Hot, so the state's hash and its name can both be checked against it.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Hot"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Hot"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesItAndResetTriggerWithdrawsIt)
{
    auto controller = std::make_shared<AnimatorController>("Door");
    controller->Trigger("knock").Bool("isOpen");
    controller->State("Shut", Clip("shut", 1.0f)).State("Ajar", Clip("ajar", 1.0f)).State("Answer", Clip("a", 1.0f));
    controller->Transition("Shut", "Ajar").If("isOpen");
    controller->Transition("Ajar", "Answer").If("knock");
    Animator& animator = MakeAnimator(controller);

    // Nothing leaves Shut on a knock, so the trigger stays set through these five frames.
    animator.SetTrigger("knock");
    h.Step(5);
    EXPECT_EQ(animator.currentStateName(), "Shut");
    EXPECT_TRUE(animator.GetBool("knock"));
    animator.SetBool("isOpen", true);
    // The knock is already waiting, yet this frame goes only as far as Ajar: the animator takes
    // one transition a frame, and the next frame takes the knock.
    h.Step(1);
    EXPECT_EQ(animator.currentStateName(), "Ajar");
    h.Step(1);
    EXPECT_EQ(animator.currentStateName(), "Answer");
    EXPECT_FALSE(animator.GetBool("knock"));

    // Play goes straight to a state without a transition, which brings back the place where a
    // knock would be taken.
    animator.Play("Ajar");
    animator.SetTrigger("knock");
    // Withdrawn before a frame has run, so no transition gets to see it.
    animator.ResetTrigger("knock");
    h.Step(3);
    EXPECT_EQ(animator.currentStateName(), "Ajar");
}

TEST_F(AnimatorTest, ADisabledAnimatorTakesNoTimeAndCallsNoEvent)
{
    auto clip = Clip("walk", 1.0f);
    clip->Event(0.5f, "Shoot");
    auto controller = std::make_shared<AnimatorController>("Walker");
    controller->Bool("isGateOpen").State("Walk", clip).State("Other", Clip("other", 1.0f));
    controller->Transition("Walk", "Other").If("isGateOpen");
    Animator& animator = MakeAnimator(controller);
    // Without this, enabling the animator again would start it over and clear the parameter set
    // while it was disabled.
    animator.keepStateOnDisable = true;

    h.Step(10); // 0.2 s
    const float before = animator.normalizedTime();
    EXPECT_NEAR(before, 0.2f, 1e-4f);
    animator.SetEnabled(false);
    animator.SetBool("isGateOpen", true);
    // One second, enough to pass the event at 0.5 s if time still ran.
    h.Step(50);
    EXPECT_EQ(animator.normalizedTime(), before);
    EXPECT_EQ(animator.currentStateName(), "Walk");
    EXPECT_TRUE(recorder->calls.empty());

    animator.SetEnabled(true);
    // The parameter set while disabled is still there, so the first enabled frame takes the
    // transition, at about 0.2 s into the walk.
    h.Step(1);
    EXPECT_EQ(animator.currentStateName(), "Other");
    EXPECT_TRUE(recorder->calls.empty()) << "the event at 0.5 s was never reached";
}

TEST_F(AnimatorTest, AnAnimatorEnabledAgainStartsOverUnlessItKeepsItsState)
{
    Animator& animator = MakeAnimator(GateController());
    animator.SetBool("isGateOpen", true);
    // 0.8 s, longer than the 0.5 s of Opening, so the gate is fully open.
    h.Step(40);
    ASSERT_EQ(animator.currentStateName(), "Open");
    // No frame runs between the two calls: the activation itself restores the default state and
    // the parameters.
    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    EXPECT_FALSE(animator.GetBool("isGateOpen"));
}

TEST_F(AnimatorTest, RunsInScaledTimeUnlessToldToUseRealTime)
{
    Animator& scaled = MakeAnimator(GateController());
    Animator& real = GameObject::Create("Real").AddComponent<Animator>();
    // Set before the controller, so the animator is in real time from its first frame.
    real.updateMode = Animator::UpdateMode::UnscaledTime;
    real.SetController(GateController());
    h.clock().timeScale = 0.0f;
    h.Step(25); // 0.5 s of real time
    // Exactly zero, since a time scale of 0 adds nothing, while the other animator gets halfway
    // through its 1 s clip.
    EXPECT_EQ(scaled.normalizedTime(), 0.0f);
    EXPECT_NEAR(real.normalizedTime(), 0.5f, 1e-4f);
}

// Events at 0 s, 0.125 s and at the end (0.405 s) of a looping clip: the frame of each call, at time scale 1
// (0.02 s a frame) and 2 (0.04 s), over the same second of game time.
TEST_F(AnimatorTest, CallsEachClipEventOnceAtItsFrameAtTimeScalesOneAndTwo)
{
    struct Case {
        float timeScale;
        int frames;
        std::vector<std::string> expected;
    };
    // An event is called in the first frame that reaches its time. At scale 1, 0.125 s is 6.25
    // frames, so Shoot comes in frame 7; the end at 0.405 s is 20.25 frames, so frame 21 calls the
    // end event and then the start event of the next pass. The second Shoot is due at 0.53 s, 26.5
    // frames, so in frame 27. At scale 2 the first Shoot is due after 3.125 frames and comes in
    // frame 4. No event time after 0 falls on a frame boundary, so rounding cannot move a call.
    const Case cases[] = {
        {1.0f, 50, {"Step:0@1", "Shoot@7", "Step:2@21", "Step:0@21", "Shoot@27", "Step:2@41", "Step:0@41", "Shoot@47"}},
        {2.0f, 25, {"Step:0@1", "Shoot@4", "Step:2@11", "Step:0@11", "Shoot@14", "Step:2@21", "Step:0@21", "Shoot@24"}},
    };
    for (const Case& c : cases) {
        auto clip = std::make_shared<AnimationClip>("walk", 0.405f);
        // The events are added latest first, but the calls are expected in order of time.
        clip->RotationZ({}, {{0.0f, 0.0f}, {0.405f, 90.0f}})
            .Event(0.405f, "Step", OperationArg::Int(2))
            .Event(0.125f, "Shoot")
            .Event(0.0f, "Step", OperationArg::Int(0));
        auto controller = std::make_shared<AnimatorController>("Walker");
        controller->State("Walk", clip);
        Animator& animator = MakeAnimator(controller);
        ASSERT_TRUE(errors.empty()) << errors.front();
        // Taken before the first step, so that step is recorded as frame 1.
        recorder->firstFrame = Time::frameCount();
        h.clock().timeScale = c.timeScale;
        h.Step(c.frames);
        EXPECT_EQ(recorder->calls, c.expected) << "time scale " << c.timeScale;
        // Removes this case's animator before the next case makes its own and changes the time
        // scale.
        Destroy(animator.gameObject());
        h.Step(1);
    }
}

TEST_F(AnimatorTest, AFrameLongerThanTheClipCallsEveryEventItPassesOnce)
{
    auto clip = std::make_shared<AnimationClip>("spin", 0.4f);
    clip->Event(0.0f, "Step", OperationArg::Int(0)).Event(0.1f, "Shoot").Event(0.4f, "Step", OperationArg::Int(4));
    auto controller = std::make_shared<AnimatorController>("Spinner");
    controller->State("Spin", clip).State("Once", clip, false);
    Animator& animator = MakeAnimator(controller);
    animator.SetEnabled(false); // no frame of its own: only the steps below
    // No frame passes between here and the checks, so each call is recorded with "@0".
    recorder->firstFrame = Time::frameCount();

    // Two passes take 0.8 s, and the remaining 0.05 s reaches the third pass's event at 0 s but
    // not its Shoot, due at 0.9 s in all.
    animator.Advance(0.85f); // 0 .. 0.85: two whole passes and the start of a third
    EXPECT_EQ(recorder->calls,
        (std::vector<std::string>{"Step:0@0", "Shoot@0", "Step:4@0", "Step:0@0", "Shoot@0", "Step:4@0", "Step:0@0"}));
    recorder->calls.clear();
    animator.Advance(0.02f); // to 0.87: nothing new
    EXPECT_TRUE(recorder->calls.empty());
    animator.Advance(0.2f); // to 1.07 (0.27 into the third pass): its Shoot only
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Shoot@0"}));

    recorder->calls.clear();
    // Starts the same clip from its beginning in a state that does not loop.
    animator.Play("Once");
    animator.Advance(5.0f);
    animator.Advance(5.0f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Step:0@0", "Shoot@0", "Step:4@0"}))
        << "a clip that does not loop calls its events once";
    // The time goes on counting past the end of a clip that does not loop: 10 s / 0.4 s = 25.
    EXPECT_NEAR(animator.normalizedTime(), 25.0f, 1e-4f);
}

// An animator made asleep in a pool binds while the pool is filled; its first activation still starts from the
// default state and parameters, whatever was done to the object meanwhile.
TEST_F(AnimatorTest, APooledAnimatorBindsWhenMadeAndStartsAfreshWhenFirstActivated)
{
    const Template gate{
        "Gate", [](GameObject& root) { root.AddComponent<Animator>().SetController(GateController()); }};
    // Created inactive, as a pool would do, so the animator is bound without having been active.
    GameObject& pooled = Instantiate(gate, {.active = false});
    auto* animator = pooled.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->isBound());
    // Two changes made while asleep, one to a parameter and one to a value the clip drives;
    // activation has to undo both.
    animator->SetBool("isGateOpen", true);
    pooled.transform().localScale = {5, 5, 5};

    pooled.SetActive(true);
    EXPECT_FALSE(animator->GetBool("isGateOpen"));
    EXPECT_EQ(animator->currentStateName(), "Closed");
    // Activation also applies the first key of the Closed clip, before a frame has run.
    EXPECT_EQ(pooled.transform().localScale, (Vector3{1, 1, 1}));
    // 0.5 s, half of the 1 s Closed clip, hence the scale of 1.5. Had the bool survived, the gate
    // would have left Closed by now.
    h.Step(25);
    EXPECT_EQ(animator->currentStateName(), "Closed");
    EXPECT_NEAR(pooled.transform().localScale.x, 1.5f, 1e-4f);

    // A bind that fails ahead is told once, when the object first wakes.
    auto broken = std::make_shared<AnimationClip>("fire", 0.5f);
    broken->Event(0.1f, "OnShoot");
    auto turret = std::make_shared<AnimatorController>("Turret");
    turret->State("Fire", broken);
    // The lambda holds its own shared pointer, so the template keeps the controller alive.
    const Template gun{"Gun", [turret](GameObject& root) { root.AddComponent<Animator>().SetController(turret); }};
    GameObject& asleep = Instantiate(gun, {.active = false});
    EXPECT_FALSE(asleep.GetComponent<Animator>()->isBound());
    // The failed bind stays out of the log while the object sleeps; the count after waking shows
    // that it is told exactly once.
    EXPECT_FALSE(h.log().Contains("OnShoot"));
    asleep.SetActive(true);
    EXPECT_EQ(h.log().Count("Animation event 'OnShoot' of clip 'fire': no component of 'Gun' has it"), 1);
}

TEST_F(AnimatorTest, AnEventOperationNoComponentHasFailsTheBindByName)
{
    auto clip = std::make_shared<AnimationClip>("fire", 0.5f);
    clip->Event(0.1f, "OnShoot");
    auto controller = std::make_shared<AnimatorController>("Turret");
    controller->State("Fire", clip);
    GameObject& turret = GameObject::Create("Turret");
    // The recorder declares "Shoot", not "OnShoot": event names must match in full.
    turret.AddComponent<CallRecorder>();
    Animator& animator = turret.AddComponent<Animator>();
    const std::vector<std::string> bindErrors = animator.SetController(controller);

    ASSERT_EQ(bindErrors.size(), 1u);
    EXPECT_EQ(bindErrors[0], "Animation event 'OnShoot' of clip 'fire': no component of 'Turret' has it");
    EXPECT_FALSE(animator.isBound());
    // The object is active, so the error is logged at once as well as returned.
    EXPECT_TRUE(h.log().Contains("Animation event 'OnShoot' of clip 'fire': no component of 'Turret' has it"));
    // With no controller bound there is no state, and the name is empty.
    EXPECT_EQ(animator.currentStateName(), "");
    h.Step(30); // an unbound animator is idle, not a fault
}

TEST_F(AnimatorTest, AnEventArgumentOfTheWrongKindFailsTheBind)
{
    auto clip = std::make_shared<AnimationClip>("fire", 0.5f);
    // "Flag" takes a bool. The 3 is not converted; the kind is compared at the bind, and the error
    // names the component that has the operation.
    clip->Event(0.1f, "Flag", OperationArg::Int(3));
    auto controller = std::make_shared<AnimatorController>("Turret");
    controller->State("Fire", clip);
    MakeAnimator(controller);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
        "Animation event 'Flag' of clip 'fire': 'animtest::CallRecorder' has it, but it takes a bool, "
        "not an int");
}

// One controller that must not bind, with the error it has to give.
struct BadController {
    // Used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas passed for it cannot capture. Running it inside the
    // test gives each case its own controller.
    std::shared_ptr<AnimatorController> (*make)();
    // A part of the message is enough; the test searches for it inside each error.
    const char* expected;
};

class AnimatorBadControllers : public ::testing::TestWithParam<BadController> { };

TEST_P(AnimatorBadControllers, FailTheBindWithANamedError)
{
    // These cases do not use the AnimatorTest fixture, so each brings its own harness, made before
    // the object.
    support::EngineHarness h;
    GameObject& object = GameObject::Create("Gate");
    Animator& animator = object.AddComponent<Animator>();
    const std::vector<std::string> errors = animator.SetController(GetParam().make());
    EXPECT_FALSE(animator.isBound());
    bool found = false;
    // One mistake can lead to several errors, so the expected text may stand in any of them.
    for (const std::string& e : errors) {
        found = found || e.find(GetParam().expected) != std::string::npos;
    }
    EXPECT_TRUE(found) << (errors.empty() ? std::string("no error") : errors.front());
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorBadControllers,
    ::testing::Values(BadController{"UnknownStateInTransition",
                          [] {
                              auto c = std::make_shared<AnimatorController>("Gate");
                              c->Bool("isOpen").State("Closed", Clip("closed", 1.0f));
                              // The target name is misspelt on purpose. Transitions are numbered
                              // from 0 in the order they were added.
                              c->Transition("Closed", "Opne").If("isOpen");
                              return c;
                          },
                          "Animator controller 'Gate': transition 0 ('Closed' -> 'Opne'): unknown state 'Opne'"},
        BadController{"UnknownParameter",
            [] {
                auto c = std::make_shared<AnimatorController>("Gate");
                c->State("Closed", Clip("closed", 1.0f)).State("Open", Clip("open", 1.0f));
                // "isOpen" is never declared on this controller, unlike in the case above.
                c->Transition("Closed", "Open").If("isOpen");
                return c;
            },
            "unknown parameter 'isOpen'"},
        BadController{"TriggerComparedAsNumber",
            [] {
                auto c = std::make_shared<AnimatorController>("Gate");
                c->Trigger("go").State("A", Clip("a", 1.0f)).State("B", Clip("b", 1.0f));
                // A trigger is either set or not, so it cannot be compared with a number.
                c->Transition("A", "B").Greater("go", 1.0f);
                return c;
            },
            "parameter 'go' cannot be tested that way"},
        BadController{"TransitionThatFiresEveryFrame",
            [] {
                auto c = std::make_shared<AnimatorController>("Gate");
                c->State("A", Clip("a", 1.0f)).State("B", Clip("b", 1.0f));
                // With nothing to wait for, this would be taken as soon as A is entered, so it is
                // refused.
                c->Transition("A", "B");
                return c;
            },
            "transition 0 ('A' -> 'B'): it has neither a condition nor an exit time"},
        BadController{"EmptyClip",
            [] {
                auto c = std::make_shared<AnimatorController>("Gate");
                // The length is valid; only the lack of tracks and events makes it wrong.
                c->State("A", std::make_shared<AnimationClip>("nothing", 1.0f));
                return c;
            },
            "Clip 'nothing': the clip is empty (no track and no event)"},
        BadController{"NaNKey",
            [] {
                auto clip = std::make_shared<AnimationClip>("wobble", 1.0f);
                // Keys count from 0, so the bad value is key 1. The object has nothing to tint
                // either, which may give a further error; the search through all errors allows for
                // that.
                clip->Alpha({}, {{0.0f, 1.0f}, {0.5f, std::nanf("")}});
                auto c = std::make_shared<AnimatorController>("Gate");
                c->State("A", clip);
                return c;
            },
            "Clip 'wobble': alpha track of '(the object)': key 1 holds a value that is not a number"},
        BadController{"KeyOutOfOrder",
            [] {
                auto clip = std::make_shared<AnimationClip>("wobble", 1.0f);
                // Both times lie within the clip; only their order is wrong, because keys must be
                // given in rising time.
                clip->RotationZ({}, {{0.5f, 1.0f}, {0.2f, 2.0f}});
                auto c = std::make_shared<AnimatorController>("Gate");
                c->State("A", clip);
                return c;
            },
            "key 1 at time 0.2 comes before key 0"},
        BadController{"ZeroLength",
            [] {
                auto clip = std::make_shared<AnimationClip>("flash", 0.0f);
                // The only key sits at 0 s, so the length alone is at fault in the clip's timing.
                clip->Alpha({}, {{0.0f, 1.0f}});
                auto c = std::make_shared<AnimatorController>("Gate");
                c->State("A", clip);
                return c;
            },
            "Clip 'flash': length 0 is not a positive number of seconds"},
        BadController{"MissingChild",
            [] {
                auto clip = std::make_shared<AnimationClip>("lift", 1.0f);
                // The object made by the test has no children, so the path leads nowhere.
                clip->LocalPosition("Barrel", {{0.0f, {0, 0, 0}}});
                auto c = std::make_shared<AnimatorController>("Gate");
                c->State("A", clip);
                return c;
            },
            "Clip 'lift': no object 'Barrel' below 'Gate'"},
        BadController{"ColourWithNothingToTint",
            [] {
                auto clip = std::make_shared<AnimationClip>("blink", 1.0f);
                // The clip itself is valid; it fails only against an object without a sprite or UI
                // graphic, and the message therefore names that object.
                clip->Alpha({}, {{0.0f, 1.0f}});
                auto c = std::make_shared<AnimatorController>("Gate");
                c->State("A", clip);
                return c;
            },
            "Clip 'blink': alpha track of 'Gate' needs a SpriteRenderer or a UI graphic there"},
        BadController{"NoState", [] { return std::make_shared<AnimatorController>("Gate"); },
            "Animator controller 'Gate': it has no state"}),
    [](const ::testing::TestParamInfo<BadController>& param) { return std::string(param.param.name); });
