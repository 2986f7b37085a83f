/*
 * Checks that animation clips, once bound to an object tree, write the right values into
 * transforms, sprites, images and activity. Clips are built in code, bound to a root object and
 * sampled at chosen times; a track's path starts at that root, and an empty path means the root
 * itself. Sprite tracks and resolvers hold labels, which the nearest sprite library on or above
 * the object turns into sprite names.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/BoundClip.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A ship with a lamp (a sprite) and a gauge (an interface image) below it, and two looks of its sprites.
class AnimationClipTest : public ::testing::Test {
protected:
    // Builds a chain, ship over lamp over gauge, so the gauge's path from the ship is
    // "Lamp/Gauge".
    AnimationClipTest()
        : ship(GameObject::Create("Ship"))
        , lamp(GameObject::Create("Lamp", &ship.transform()))
        , gauge(GameObject::Create("Gauge", &lamp.transform()))
    {
        lampSprite = &lamp.AddComponent<SpriteRenderer>();
        gaugeImage = &gauge.AddComponent<Image>();
        library = &ship.AddComponent<SpriteLibrary>();
        // Both looks use the same labels for different sprites, so a swap shows in the sprite
        // name.
        blue->Add("body", "ship_blue").Add("flame", "flame_blue");
        red->Add("body", "ship_red").Add("flame", "flame_red");
        library->SetAsset(blue);
    }

    // Binds to the ship and fails the test if an error was collected; a test that expects errors
    // calls BoundClip::Bind itself.
    BoundClip Bind(std::shared_ptr<const AnimationClip> clip)
    {
        BoundClip bound = BoundClip::Bind(std::move(clip), ship, errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return bound;
    }

    // Members are built in the order declared here: the harness before the objects, and each
    // parent before its child.
    support::EngineHarness h;
    GameObject& ship;
    GameObject& lamp;
    GameObject& gauge;
    SpriteRenderer* lampSprite = nullptr;
    Image* gaugeImage = nullptr;
    SpriteLibrary* library = nullptr;
    std::shared_ptr<SpriteLibraryAsset> blue = std::make_shared<SpriteLibraryAsset>("blue");
    std::shared_ptr<SpriteLibraryAsset> red = std::make_shared<SpriteLibraryAsset>("red");
    std::vector<std::string> errors;
};

} // namespace

TEST_F(AnimationClipTest, LinearKeysBlendAndSteppedKeysHold)
{
    auto clip = std::make_shared<AnimationClip>("bob", 1.0f);
    clip->LocalPosition({}, {{0.0f, {0, 0, 0}}, {0.5f, {2, 4, 0}}, {1.0f, {2, 0, 0}}})
        .RotationZ("Lamp", {{0.0f, 0.0f}, {1.0f, 90.0f}}, KeyInterpolation::Stepped)
        .LocalScale("Lamp", {{0.25f, {1, 1, 1}}, {0.75f, {3, 3, 1}}});
    const BoundClip bound = Bind(clip);

    struct Row {
        float t;
        Vector3 position;
        float angle;
        float scale;
    };
    // At 0.1 s the position is a fifth of the way to its second key: 0.2 * (2, 4) = (0.4, 0.8). At
    // 0.99 s it is 0.98 of the way from y 4 down to 0, which leaves 0.08. At 0.5 s the scale is
    // halfway between its keys, so 2.
    const Row rows[] = {
        {0.0f, {0, 0, 0}, 0.0f, 1.0f},
        {0.1f, {0.4f, 0.8f, 0}, 0.0f, 1.0f}, // before the scale's first key: its first value
        {0.25f, {1, 2, 0}, 0.0f, 1.0f}, {0.5f, {2, 4, 0}, 0.0f, 2.0f}, {0.75f, {2, 2, 0}, 0.0f, 3.0f},
        {0.99f, {2, 0.08f, 0}, 0.0f, 3.0f}, // the stepped angle waits for its key
        {1.0f, {2, 0, 0}, 90.0f, 3.0f}, {7.0f, {2, 0, 0}, 90.0f, 3.0f}, // past the end: clamped
    };
    for (const Row& row : rows) {
        bound.Sample(row.t);
        EXPECT_NEAR(ship.transform().localPosition.x, row.position.x, 1e-4f) << row.t;
        EXPECT_NEAR(ship.transform().localPosition.y, row.position.y, 1e-4f) << row.t;
        // Compared exactly, because a stepped track gives a key's own value and never a blend.
        EXPECT_EQ(lamp.transform().localEulerAngles.z, row.angle) << row.t;
        EXPECT_NEAR(lamp.transform().localScale.x, row.scale, 1e-4f) << row.t;
    }
}

TEST_F(AnimationClipTest, ColourAlphaFillAndActivityReachTheirComponents)
{
    auto clip = std::make_shared<AnimationClip>("charge", 1.0f);
    clip->Tint("Lamp", {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}})
        .Alpha("Lamp/Gauge", {{0.0f, 1.0f}, {1.0f, 0.0f}})
        .FillAmount("Lamp/Gauge", {{0.0f, 0.0f}, {1.0f, 1.0f}})
        .Active("Lamp/Gauge", {{0.0f, true}, {0.8f, false}});
    // A different value in each channel, so a track that overwrote more than the alpha would be
    // noticed.
    gaugeImage->color = {0.2f, 0.3f, 0.4f, 1.0f};
    const BoundClip bound = Bind(clip);

    bound.Sample(0.5f);
    EXPECT_NEAR(lampSprite->color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(lampSprite->color.b, 0.5f, 1e-5f);
    EXPECT_NEAR(gaugeImage->color.a, 0.5f, 1e-5f);
    EXPECT_EQ(gaugeImage->color.r, 0.2f) << "an alpha track leaves the colour alone";
    EXPECT_NEAR(gaugeImage->fillAmount, 0.5f, 1e-5f);
    EXPECT_TRUE(gauge.activeSelf());
    bound.Sample(0.9f);
    EXPECT_FALSE(gauge.activeSelf());
    // Going back before the 0.8 s key switches the gauge on again: sample times may run backwards,
    // and an inactive target still gets its tracks.
    bound.Sample(0.1f);
    EXPECT_TRUE(gauge.activeSelf());
}

TEST_F(AnimationClipTest, SpriteKeysAreLabelsAndSwappingTheLibraryChangesEveryResolvedSprite)
{
    SpriteRenderer& body = ship.AddComponent<SpriteRenderer>();
    auto clip = std::make_shared<AnimationClip>("thrust", 1.0f);
    clip->Sprite({}, {{0.0f, "body"}}).Sprite("Lamp", {{0.0f, "body"}, {0.5f, "flame"}});
    const BoundClip bound = Bind(clip);

    // 0.6 s is past the lamp's second key, while the ship stays on its only one.
    bound.Sample(0.6f);
    EXPECT_EQ(body.sprite, "ship_blue");
    EXPECT_EQ(lampSprite->sprite, "flame_blue");

    library->SetAsset(red); // no new sample: the swap alone changes both
    EXPECT_EQ(body.sprite, "ship_red");
    EXPECT_EQ(lampSprite->sprite, "flame_red");

    // Before 0.5 s the lamp's label is "body" again, now resolved through the red look.
    bound.Sample(0.1f);
    EXPECT_EQ(lampSprite->sprite, "ship_red");
    lamp.SetActive(false);
    library->SetAsset(blue);
    EXPECT_EQ(lampSprite->sprite, "ship_blue") << "inactive objects follow the swap too";
}

TEST_F(AnimationClipTest, AResolverShowsItsLabelThroughTheNearestLibrary)
{
    auto& resolver = gauge.AddComponent<SpriteResolver>();
    resolver.SetLabel("flame");
    EXPECT_EQ(gaugeImage->sprite, "flame_blue");
    auto& own = lamp.AddComponent<SpriteLibrary>();
    own.SetAsset(red);
    EXPECT_EQ(gaugeImage->sprite, "flame_red") << "the lamp's own library is nearer than the ship's";

    // An unknown label is logged and leaves the last sprite in place.
    resolver.SetLabel("no_such_label");
    EXPECT_EQ(gaugeImage->sprite, "flame_red");
    EXPECT_TRUE(h.log().Contains("Sprite label 'no_such_label' on 'Gauge': the library has no such label"));
}

TEST_F(AnimationClipTest, ASpriteTrackWithNoLibraryAboveFailsTheBind)
{
    GameObject& loose = GameObject::Create("Loose");
    loose.AddComponent<SpriteRenderer>();
    auto clip = std::make_shared<AnimationClip>("thrust", 1.0f);
    clip->Sprite({}, {{0.0f, "body"}});
    // Loose has no parent, so the ship's library is not above it and the search finds none.
    BoundClip::Bind(clip, loose, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Clip 'thrust': sprite track of 'Loose' has no sprite library on it or above it");
}

TEST_F(AnimationClipTest, ADestroyedTargetIsSkipped)
{
    auto clip = std::make_shared<AnimationClip>("bob", 1.0f);
    // One track on the lamp and one on the gauge below it, so both kinds of target are sampled
    // after the lamp is gone.
    clip->LocalPosition("Lamp", {{0.0f, {0, 0, 0}}, {1.0f, {0, 5, 0}}}).Alpha("Lamp/Gauge", {{0.0f, 0.5f}});
    const BoundClip bound = Bind(clip);
    Destroy(lamp);
    // The frame lets the destruction take effect before the clip is sampled.
    h.Step(1);
    bound.Sample(0.5f); // would write freed memory if the targets were not weak
    EXPECT_EQ(ship.transform().childCount(), 0);
}
