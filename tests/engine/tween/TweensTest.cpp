/*
 * Runs the transform tweens on a real scene object and checks where they end, whether two axes can
 * run at once, and what happens when the object dies. The fixture makes its scene manager current,
 * builds a child under an offset parent and hands out its transform through View(). Tests start
 * tweens through the static Tweens calls, advance time with Step, and query the inherited tweens
 * object by the transform's address. A step is 0.02 s: a 0.3 s tween still runs after 14 steps and
 * is over after 15.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;
using tweentest::TweenFixture;

namespace {

// Transform tweens on an object under a moved parent, so world and local values differ.
class TweensTest : public TweenFixture {
public:
    TweensTest()
    {
        // Set before the first Create, which is given no manager. The parent at (10, 5) and the
        // local position (1, 2) put the object at (11, 7) in the world, so a tween that confused
        // the two spaces would end on a clearly different value.
        SceneManager::SetCurrent(&scenes);
        GameObject& parent = GameObject::Create("Parent");
        parent.transform().localPosition = {10.0f, 5.0f, 0.0f};
        object = &GameObject::Create("Window", &parent.transform());
        Transform& t = object->transform();
        t.localPosition = {1.0f, 2.0f, 0.0f};
        t.localEulerAngles = {0.0f, 0.0f, 10.0f};
    }
    // Clears the current pointer while scenes is still alive, since members are destroyed only
    // after this body has run.
    ~TweensTest() override { SceneManager::SetCurrent(nullptr); }

protected:
    Transform& View() { return object->transform(); }

    SceneManager scenes;
    // Not owned here; it dangles once a test has destroyed the object.
    GameObject* object = nullptr;
};

// World positions are worked out through the parent, so a little rounding is allowed. The table
// compares local values exactly.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformCase {
    std::string name;
    std::function<Tween(Transform&)> start;
    std::function<void(const Transform&)> expectEnd;
};

} // namespace

TEST_F(TweensTest, EachTransformTweenEndsOnItsValueAndTouchesOnlyItsOwnChannel)
{
    const Vector3 one{1.0f, 1.0f, 1.0f};
    const TransformCase kCases[] = {
        {"Move",
            [](Transform& t) {
                return Tweens::Move(t, {3.0f, 4.0f, 0.0f}, 0.3f);
            },
            [&](const Transform& t) {
                ExpectNear(t.Position(), {3.0f, 4.0f, 0.0f});
                EXPECT_EQ(t.localScale, one);
            }},
        {"MoveX", [](Transform& t) { return Tweens::MoveX(t, 3.0f, 0.3f); },
            [](const Transform& t) {
                // Only world x moves. With the parent at x 10, a world x of 3 is a local x of -7,
                // while world y stays 5 + 2 = 7.
                ExpectNear(t.Position(), {3.0f, 7.0f, 0.0f});
            }},
        {"MoveY", [](Transform& t) { return Tweens::MoveY(t, 4.0f, 0.3f); },
            [](const Transform& t) {
                ExpectNear(t.Position(), {11.0f, 4.0f, 0.0f});
            }},
        {"LocalMove",
            [](Transform& t) {
                return Tweens::LocalMove(t, {-1.0f, -2.0f, 0.5f}, 0.3f);
            },
            [](const Transform& t) {
                EXPECT_EQ(t.localPosition, (Vector3{-1.0f, -2.0f, 0.5f}));
            }},
        {"LocalMoveX", [](Transform& t) { return Tweens::LocalMoveX(t, -1.0f, 0.3f); },
            [](const Transform& t) {
                EXPECT_EQ(t.localPosition, (Vector3{-1.0f, 2.0f, 0.0f}));
            }},
        {"LocalMoveY", [](Transform& t) { return Tweens::LocalMoveY(t, -2.0f, 0.3f); },
            [](const Transform& t) {
                EXPECT_EQ(t.localPosition, (Vector3{1.0f, -2.0f, 0.0f}));
            }},
        {"ScaleUniform", [](Transform& t) { return Tweens::Scale(t, 0.3f, 0.3f); },
            [](const Transform& t) {
                EXPECT_EQ(t.localScale, (Vector3{0.3f, 0.3f, 0.3f}));
            }},
        {"ScaleVector",
            [](Transform& t) {
                return Tweens::Scale(t, Vector3{1.4f, 0.7f, 1.0f}, 0.3f);
            },
            [](const Transform& t) {
                EXPECT_EQ(t.localScale, (Vector3{1.4f, 0.7f, 1.0f}));
            }},
        {"ScaleX", [](Transform& t) { return Tweens::ScaleX(t, 0.0f, 0.3f).SetEase(Ease::OutBounce); },
            [](const Transform& t) {
                // An exact zero although the ease bounces on its way there: the last step has to
                // land on the end value itself.
                EXPECT_EQ(t.localScale, (Vector3{0.0f, 1.0f, 1.0f}));
            }},
        {"ScaleY", [](Transform& t) { return Tweens::ScaleY(t, 0.0f, 0.3f).SetEase(Ease::InCubic); },
            [](const Transform& t) {
                EXPECT_EQ(t.localScale, (Vector3{1.0f, 0.0f, 1.0f}));
            }},
        {"Rotate",
            [](Transform& t) {
                return Tweens::Rotate(t, {0.0f, 90.0f, -35.0f}, 0.3f);
            },
            [](const Transform& t) {
                EXPECT_EQ(t.localEulerAngles, (Vector3{0.0f, 90.0f, -35.0f}));
            }},
    };
    for (const TransformCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The rows share one object, so each starts from the same pose. Without this, MoveX would
        // begin at the world y of 4 that Move left and miss its expected 7.
        View().localPosition = {1.0f, 2.0f, 0.0f};
        View().localScale = one;
        View().localEulerAngles = {0.0f, 0.0f, 10.0f};
        Tween tween = c.start(View());
        Step(14);
        EXPECT_TRUE(tweens.IsTweening(&View())); // keyed by the transform
        Step(1);
        EXPECT_FALSE(tween.IsActive());
        c.expectEnd(View());
    }
}

TEST_F(TweensTest, ScaleTweensOnTwoAxesOfOneTransformBothRun)
{
    Tweens::ScaleX(View(), 0.0f, 0.2f).SetEase(Ease::OutBounce);
    Tweens::ScaleY(View(), 2.0f, 0.4f);
    // Ten steps are 0.2 s: x has finished, while y is halfway through its 0.4 s and keeps the
    // transform listed as tweened.
    Step(10);
    EXPECT_EQ(View().localScale.x, 0.0f);
    EXPECT_GT(View().localScale.y, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(&View()));
    Step(10);
    EXPECT_EQ(View().localScale, (Vector3{0.0f, 2.0f, 1.0f}));
    EXPECT_FALSE(tweens.IsTweening(&View()));
}

TEST_F(TweensTest, DestroyingTheObjectEndsItsTweensWithoutTouchingIt)
{
    int callbacks = 0;
    // Taken before the object dies. Afterwards it serves only as a lookup key and must not be
    // dereferenced.
    Transform* view = &View();
    Tween move = Tweens::LocalMove(*view, {5.0f, 5.0f, 0.0f}, 0.5f).OnComplete([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    Completion done = move.AwaitCompletion();
    Tweens::Sequence()
        .Append(Tweens::ScaleX(*view, 0.0f, 0.5f))
        .OnComplete([&] { ++callbacks; })
        .SetLink(object->Life());
    Step(5);
    Destroy(*object);
    scenes.EndOfFrame();
    EXPECT_FALSE(tweens.IsTweening(view));
    // The transform's memory is gone: any write from here on is a use after free the sanitizer reports.
    Step(30);
    // Neither OnComplete nor OnKill runs when the linked object dies, yet the completion is set,
    // so whoever awaits it is released.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(done.IsSet());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(tweens.Kill(view), 0);
}
