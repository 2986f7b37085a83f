/*
 * Drives the mineral space scene's two meteors through taps and simulated time, and checks the
 * panel they share, its item pop-up, the drifting labels and the press path through the hub's
 * camera. SetUp finds both meteors and takes the panel from the first; the second has to show
 * itself in that same view, so a tap opens, switches or closes it depending on whose meteor it
 * holds. Sound counts and simulated time add up over a test, so the order of the steps fixes the
 * expected numbers.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/mining/Meteor.h"
#include "game/mining/MeteorView.h"
#include "game/scenes/MineralSpaceScene.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

class MeteorPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        // These 1.2 s count towards the label timings, which are reckoned from the scene's start.
        game.RunFor(1.2);
        recorder = engine::Audio::Current().recorder();
        a = engine::GameObject::Find("MeteorA")->GetComponent<Meteor>();
        b = engine::GameObject::Find("MeteorB")->GetComponent<Meteor>();
        view = a->meteorView.Get();
        ASSERT_NE(view, nullptr);
    }

    // Calls the click handler directly, so no collider, camera or event system takes part; the
    // last test covers that path with injected presses.
    void Tap(Meteor& meteor)
    {
        engine::PointerEventData event;
        meteor.OnPointerClick(event);
    }

    int Plays(const char* clip) const { return recorder->PlayCount(clip); }

    support::GameHarness game{"MineralSpace"};
    engine::NullAudio* recorder = nullptr;
    Meteor* a = nullptr;
    Meteor* b = nullptr;
    MeteorView* view = nullptr;
};

TEST_F(MeteorPanel, TappingTheOtherMeteorSwitchesTheOpenPanelAndTappingItAgainClosesIt)
{
    Tap(*a);
    game.RunFor(0.5);
    EXPECT_EQ(Plays("SpaceMenuOpen"), 1);
    ASSERT_TRUE(view->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view->transform().localScale.y, 1.0f);
    EXPECT_EQ(view->meteor.Get(), static_cast<IMeteorInfo*>(a));
    EXPECT_EQ(view->mainImage->sprite, "meteor_a");
    const auto& mineralsA = a->Minerals();
    // Images below the meteor's mineral count must be on and the rest off.
    for (std::size_t k = 0; k < view->listImage.size(); ++k) {
        EXPECT_EQ(view->listImage[k]->enabled(), k < mineralsA.size()) << k;
    }

    // One frame is enough because the switch swaps the contents in place. A close and reopen would
    // leave a tween running and raise the open and close counts.
    Tap(*b);
    game.Step();
    EXPECT_EQ(Plays("ClickSound"), 1);
    EXPECT_EQ(Plays("SpaceMenuOpen"), 1);
    EXPECT_EQ(Plays("SpaceMenuClose"), 0);
    EXPECT_FALSE(engine::TweenManager::Current().IsTweening(&view->transform())) << "no close-and-open tween";
    EXPECT_EQ(view->meteor.Get(), static_cast<IMeteorInfo*>(b));
    EXPECT_TRUE(b->isMenuOpen);
    EXPECT_FALSE(a->isMenuOpen);
    EXPECT_EQ(view->mainImage->sprite, "meteor_b");
    const auto& mineralsB = b->Minerals();
    for (std::size_t k = 0; k < view->listImage.size(); ++k) {
        EXPECT_EQ(view->listImage[k]->enabled(), k < mineralsB.size()) << k;
        if (k < mineralsB.size()) {
            EXPECT_EQ(view->listImage[k]->sprite, mineralsB[k]->itemImage);
        }
    }

    // The fold is looked at twice: after 0.2 s the object must still be active, after 0.6 s it
    // must be off.
    Tap(*b);
    game.RunFor(0.2);
    EXPECT_EQ(Plays("SpaceMenuClose"), 1);
    EXPECT_TRUE(view->gameObject().activeSelf()) << "still folding";
    game.RunFor(0.4);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(b->isMenuOpen);
}

TEST_F(MeteorPanel, AReopenDuringTheCloseKeepsThePanel)
{
    Tap(*a);
    game.RunFor(0.5);
    Tap(*a);
    game.RunFor(0.1);
    // The reopen comes 0.1 s into the fold. The 0.6 s that follow outlast a whole fold, so a close
    // that was not cancelled would have switched the panel off by then.
    Tap(*a);
    game.RunFor(0.6);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view->transform().localScale.y, 1.0f);
}

TEST_F(MeteorPanel, AListTapRestartsThePopUpWithTheNewItemForAFreshThreeSeconds)
{
    Tap(*a);
    game.RunFor(0.5);
    engine::GameObject& popup = *view->infoView;
    // The second tap comes 0.4 + 1.6 = 2 s after this one. Another 2.8 s makes 4.8 s from the
    // first tap but only 2.8 s from the second, so the pop-up must still stand; 0.8 s more makes
    // 3.6 s and it must be gone.
    view->ItemButton(0);
    game.RunFor(0.4);
    EXPECT_EQ(Plays("AddButtonSound"), 1);
    ASSERT_TRUE(popup.activeSelf());
    EXPECT_EQ(view->itemImage->sprite, a->Minerals()[0]->itemImage);
    game.RunFor(1.6); // 2 s in
    view->ItemButton(1);
    EXPECT_EQ(view->itemImage->sprite, a->Minerals()[1]->itemImage);
    game.RunFor(2.8); // 4.8 s: the first pop-up would have gone
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_FLOAT_EQ(popup.transform().localScale.y, 1.0f);
    game.RunFor(0.8);
    EXPECT_FALSE(popup.activeSelf());

    view->ItemButton(static_cast<int>(a->Minerals().size())); // no such mineral
    game.Step();
    EXPECT_FALSE(popup.activeSelf());

    // Closing the panel hides a showing pop-up at once.
    view->ItemButton(0);
    // The check falls 0.5 + 0.6 = 1.1 s after the tap, well short of three seconds, so the
    // pop-up's own timer cannot be what hides it.
    game.RunFor(0.5);
    Tap(*a);
    game.RunFor(0.6);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FLOAT_EQ(popup.transform().localScale.y, 0.0f);
}

TEST_F(MeteorPanel, LabelsDriftTenSecondsInsideTheirBoxAndRestUntilTwentySeconds)
{
    // A copy of the drift's target, not of the label's current place: the target stays the same
    // while the label travels and changes when the next drift begins. With SetUp's 1.2 s the
    // checks fall at 10.2 s, 18.2 s and 20.7 s.
    const engine::Vector3 firstA = a->positionA;
    EXPECT_GE(firstA.x, -0.61f);
    EXPECT_LE(firstA.x, 0.23f);
    EXPECT_GE(firstA.y, -0.03f);
    EXPECT_LE(firstA.y, 1.12f);
    EXPECT_GE(b->positionB.x, -0.584f);
    EXPECT_LE(b->positionB.x, 0.405f);
    game.RunFor(9.0);
    EXPECT_EQ(a->positionA, firstA);
    const engine::Vector3 label = a->text->localPosition;
    EXPECT_NEAR(label.x, firstA.x, 1e-4);
    EXPECT_NEAR(label.y, firstA.y, 1e-4);
    EXPECT_NEAR(a->lineRenderer->GetPosition(0).x, firstA.x, 1e-4) << "the line's end follows the label";
    game.RunFor(8.0); // 18.2 s after start: still resting
    EXPECT_EQ(a->positionA, firstA);
    game.RunFor(2.5);
    EXPECT_NE(a->positionA, firstA) << "the next drift began 20 s after the first";
}

TEST_F(MeteorPanel, AMeteorThatGoesEndsOnlyItsOwnTweens)
{
    // An unrelated 30 s tween that cannot run out during the test, so if it stops, switching off
    // the meteor ended more than its own tweens.
    engine::GameObject& other = engine::GameObject::Create("Other");
    engine::Tween elsewhere = engine::Tweens::LocalMove(other.transform(), {5.0f, 0.0f, 0.0f}, 30.0f);
    game.RunFor(0.5);
    engine::TweenManager& tweens = engine::TweenManager::Current();
    ASSERT_TRUE(tweens.IsTweening(a->text));
    ASSERT_TRUE(tweens.IsTweening(a->lineRenderer.Get()));
    // Switching the object off, without destroying it, must be enough to end the label and line
    // tweens.
    a->gameObject().SetActive(false);
    EXPECT_FALSE(tweens.IsTweening(a->text));
    EXPECT_FALSE(tweens.IsTweening(a->lineRenderer.Get()));
    EXPECT_TRUE(tweens.IsTweening(b->text)) << "the other meteor's label drifts on";
    EXPECT_TRUE(elsewhere.IsActive()) << "and so does everything else";
}

TEST_F(MeteorPanel, RealPressesReachTheMeteorsAndTheMotherShipThroughTheTripColliders)
{
    // A real press and release at an object's place, through the hub's camera and the event system.
    auto press = [&](engine::Vector3 world) {
        const engine::Vector2 screen = game.Hub().mainCamera->WorldToScreenPoint(world).xy();
        // Press and release get a frame each, so the event system sees the button go down before
        // it comes up.
        engine::Input::Current().InjectPress(screen);
        game.Step();
        engine::Input::Current().InjectRelease(screen);
        game.Step();
    };
    // A ship (its trigger box and bar) right over each meteor's centre, as a ship at work stands over its meteor.
    engine::Instantiate(MineralSpaceScene::miningShipTemplate, {.position = a->transform().Position()});
    // With a ship over both centres, a press opens or switches the panel only if the ship does not
    // keep it from the meteor.
    engine::Instantiate(MineralSpaceScene::miningShipTemplate, {.position = b->transform().Position()});
    game.Step();
    press(a->transform().Position());
    game.RunFor(0.5);
    EXPECT_TRUE(a->isMenuOpen);
    EXPECT_TRUE(view->gameObject().activeSelf());
    press(b->transform().Position());
    game.Step();
    EXPECT_TRUE(b->isMenuOpen) << "the press on the other meteor switched the panel";

    engine::GameObject* mother = engine::GameObject::Find("MotherShip");
    ASSERT_NE(mother, nullptr);
    game.RunFor(1.0); // the rebuild's tap lock is over
    press(mother->transform().Position());
    game.RunFor(0.8);
    engine::GameObject* panel = engine::GameObject::Find("MotherShipPanel");
    ASSERT_NE(panel, nullptr) << "the mother ship's panel opened";
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1.0f);
}

} // namespace
