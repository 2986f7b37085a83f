/*
 * Runs the conquest map inside a whole game and checks its camera, star box, conquered marks,
 * lines and hand-off to a battle. The fixture loads the game, moves to the Seize scene and finds
 * the panel and the map control; `OpenMap` then fills the conquered list, opens the map and
 * fetches the box. Taps call `StarClick` directly, while holds go through injected pointer input,
 * and tests step the harness to let flights and fades run. `DataManager` and the hub are shared
 * state that must be written before the action that reads it. The layout and screenshot tests
 * build their own harness.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/conquest/InvasionControl.h"
#include "game/conquest/InvasionPanel.h"
#include "game/conquest/SeizeManager.h"
#include "game/conquest/StarLink.h"
#include "game/conquest/StarUiBox.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "game/core/data/SeizeStarData.h"
#include "game/interface/PlayerObjectClick.h"
#include "game/scenes/SeizeScene.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Compares each channel on its own with a tolerance of 0.01, so a rounding of up to two 8-bit
// steps passes (2/255 is about 0.008) and three steps fail (about 0.012).
bool SameColor(engine::Color a, engine::Color b)
{
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f
        && std::abs(a.a - b.a) < 0.01f;
}

// The conquest scene of a new player, with the conquered list given, in the map view or still in the hub.
class StarMapTest : public ::testing::Test {
protected:
    // Brings the game to the Seize scene with the map still closed. A fatal failure here keeps the
    // test body from running, so the bodies can use `panel` and `control` without checking them.
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.Hub().SceneMove(Util::MoveScenes::Seize);
        ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "Seize"; }));
        // The scene's name alone is not enough to go on: the change must also have finished and
        // the main camera must exist, because the tests dereference `mainCamera` directly.
        ASSERT_TRUE(game.RunUntil([&] { return !game.Hub().isSceneChangeCheck && game.Hub().mainCamera; }));
        game.RunFor(0.2);
        panel = engine::GameObject::Find("SeizeManager")->GetComponent<InvasionPanel>();
        control = engine::GameObject::Find("InvasionControl")->GetComponent<InvasionControl>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(control, nullptr);
    }

    // Opens the map with exactly the given conquered list; the default argument empties whatever
    // list was there. `box` is null until this has run, so tests that use the box call it first.
    void OpenMap(std::vector<std::string> conquered = {})
    {
        // Must come before `OpenInvasion`, which is when the stars take up their conquered marks.
        DataManager::Instance().seizeJson = std::move(conquered);
        panel->OpenInvasion(true);
        game.Step(2);
        box = control->uiBox.Get();
    }

    // Finds a star of the open map by its table name: "Nareth" becomes the object "Star Nareth",
    // while "HomeStar" is already the object's full name.
    StarLink& Star(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name == "HomeStar" ? name : "Star " + name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<StarLink>();
    }
    engine::Vector3 CameraAt() { return game.Hub().mainCamera->transform().localPosition; }
    // Also requires z to be -10, the depth the camera keeps, so a flight that loses the depth
    // fails here too. To compare anything else, pass it with z set to -10.
    static bool At(engine::Vector3 p, float x, float y)
    {
        return std::abs(p.x - x) < 1e-3f && std::abs(p.y - y) < 1e-3f && std::abs(p.z + 10.0f) < 1e-3f;
    }
    // Holds the pointer pressed at `from` and moved to `to` for `seconds`, then lets it go.
    void Hold(engine::Vector2 from, engine::Vector2 to, double seconds)
    {
        // The press gets a frame of its own before the pointer moves, and the release gets one
        // after it, so that holds made one after another stay separate gestures.
        engine::Input::Current().InjectPress(from);
        game.Step();
        engine::Input::Current().InjectMove(to);
        game.RunFor(seconds);
        engine::Input::Current().InjectRelease(to);
        game.Step();
    }

    support::GameHarness game;
    InvasionPanel* panel = nullptr;
    InvasionControl* control = nullptr;
    // Set by `OpenMap`, not by `SetUp`.
    StarUiBox* box = nullptr;
};

// The button opens when the player's points reach the star's price, equality included. The
// comparison uses the raw value and not the shown text: 29.9 points are displayed as "30" against
// a price of 30, and the button still stays closed.
TEST_F(StarMapTest, TheBattleButtonOpensAtEqualPointsOnly)
{
    OpenMap();
    StarLink& star = Star("Nareth");
    // The box is given a pointer to this entry, so it has to outlive the loop that works with the
    // box.
    SeizeStarData target{"Target", 30.0f, Util::SeizeType::Gold, 3000};
    struct Case {
        float own;
        bool open;
        const char* image;
        const char* label;
        const char* shown;
    };
    const Case cases[] = {
        {30.0f, true, "FFFFFF", "6700FF", "30"},
        {29.9f, false, "8C8C8C80", "5E5E5E", "30"},
        {1250.0f, true, "FFFFFF", "6700FF", "1,250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        DataManager::Instance().seizeUpgradeData.starPoint = c.own;
        box->StarUiBoxInit(&target, *star.startImage, star.transform());
        EXPECT_EQ(box->battleBtn->interactable, c.open);
        EXPECT_TRUE(SameColor(box->battleBtnImage->color, GeneralMethod::ColorHEX(c.image)));
        EXPECT_TRUE(SameColor(box->btnText->color, GeneralMethod::ColorHEX(c.label)));
        EXPECT_EQ(box->currentPoint->text(), c.shown);
        EXPECT_EQ(box->title->text(), "Target");
        EXPECT_EQ(box->pointText->text(), "30");
        // The stored position comes from the transform passed in, which is Nareth's at (96, 3);
        // the name and price come from the made-up entry.
        EXPECT_EQ(box->starPos.x, 96.0f);
        EXPECT_EQ(box->starPos.y, 3.0f);
    }
}

// With the star at height 10 the camera heights that show it run from 10 - 6 = 4 to 10 + 11 = 21,
// both ends included. The cases sit on each limit and 0.1 beyond it.
TEST_F(StarMapTest, AStarShowsForCameraHeightsFromSixBelowToElevenAbove)
{
    OpenMap();
    StarLink& star = Star("Nareth");
    star.transform().localPosition = {100.0f, 10.0f, 0.0f};
    engine::Transform& camera = game.Hub().mainCamera->transform();
    struct Case {
        float cameraY;
        bool shown;
    };
    // From hidden to shown and back, so that every change is seen.
    const Case cases[]
        = {{3.9f, false}, {4.0f, true}, {12.0f, true}, {21.0f, true}, {21.1f, false}, {-3.0f, false}, {4.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraY);
        camera.localPosition = {100.0f, c.cameraY, -10.0f};
        // Called by hand because no frame is stepped in this loop; the stars react within the
        // call.
        InvasionControl::CameraYvalue();
        EXPECT_EQ(star.startImage->enabled(), c.shown);
        EXPECT_EQ(star.pointText->enabled(), c.shown);
        for (const auto& label : star.textObj) {
            EXPECT_EQ(label->activeSelf(), c.shown);
        }
        // The star records the last camera height it was told, in the hidden cases as well as the
        // shown ones.
        EXPECT_FLOAT_EQ(star.y, c.cameraY);
    }
    EXPECT_TRUE(engine::GameObject::Find("Line 0") != nullptr) << "the lines stay";

    // Once the map camera's control goes, the stars no longer follow the camera.
    control->SetEnabled(false);
    EXPECT_TRUE(InvasionControl::moveYvalue.IsEmpty());
    // Height 30 lies outside the 4 to 21 range, and the last case left the star shown. A star that
    // still followed the camera would therefore hide now.
    camera.localPosition = {100.0f, 30.0f, -10.0f};
    InvasionControl::CameraYvalue();
    EXPECT_TRUE(star.startImage->enabled());
}

// The horizontal range is 16 units each side of the start at x 100, so 84 to 116; the vertical one
// runs from 0 to `yMap`.
TEST_F(StarMapTest, HeldDragsStopAtTheMapsEdgesAndNeverStartOverTheInterface)
{
    OpenMap();
    const engine::Vector2 centre{640.0f, 360.0f};
    struct Case {
        engine::Vector2 to;
        float x;
        float y;
    };
    // Left of the press moves the camera right, above it moves the camera down, and so on.
    const Case cases[] = {{{200.0f, 360.0f}, 116.0f, 5.0f}, {{1080.0f, 360.0f}, 84.0f, 5.0f},
        {{640.0f, 60.0f}, 84.0f, 0.0f}, {{640.0f, 660.0f}, 84.0f, SeizeScene::yMap}};
    // The cases share one camera and depend on their order: the two vertical drags expect x 84
    // because the second case left the camera at that edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.to.x << " " << c.to.y);
        // Six seconds is long enough to run into the edge from anywhere in the range, so the
        // result does not depend on the drag speed.
        Hold(centre, c.to, 6.0);
        EXPECT_TRUE(At(CameraAt(), c.x, c.y)) << CameraAt().x << " " << CameraAt().y;
    }

    // Goes back to the start, away from every edge, so that an unwanted drag in the checks below
    // would be visible as movement.
    panel->SeizeHomeButton();
    game.RunFor(1.0);
    ASSERT_TRUE(At(CameraAt(), 100.0f, 5.0f));
    // A press held and moved within the home button moves nothing.
    const engine::Vector2 homeButton{145.0f, 633.0f};
    const engine::Vector2 homeButtonRight{185.0f, 633.0f};
    // Both points must really lie over the interface; otherwise the holds below would be ordinary
    // map drags.
    ASSERT_TRUE(game.Hub().IsPointerOverUIObject(homeButton));
    ASSERT_TRUE(game.Hub().IsPointerOverUIObject(homeButtonRight));
    Hold(homeButton, homeButtonRight, 1.0);
    EXPECT_TRUE(At(CameraAt(), 100.0f, 5.0f));
    // Nor does one that went down on the button and then slides off it onto the map.
    Hold(homeButton, {500.0f, 300.0f}, 1.0);
    EXPECT_TRUE(At(CameraAt(), 100.0f, 5.0f));
}

// A range measured from the return position would be 112.5 plus or minus 16, that is 96.5 to
// 128.5. The expected stops at 116 and 84 show that it is still measured from the map's own start
// at x 100.
TEST_F(StarMapTest, AfterTheReturnFromABattleTheDragKeepsTheMapsRange)
{
    DataManager& data = DataManager::Instance();
    // The flag and the position are set before the map opens, because opening it reads them to
    // place the camera and then clears the flag.
    data.isBattleMode = true;
    data.starPos = {112.5f, 4.0f, -10.0f};
    OpenMap();
    EXPECT_TRUE(At(CameraAt(), 112.5f, 4.0f));
    EXPECT_FALSE(data.isBattleMode);
    EXPECT_EQ(control->cameraOrgPosition.x, 100.0f) << "the drag origin stays the map's start";
    Hold({640.0f, 360.0f}, {200.0f, 360.0f}, 6.0);
    EXPECT_TRUE(At(CameraAt(), 116.0f, 4.0f));
    Hold({640.0f, 360.0f}, {1080.0f, 360.0f}, 6.0);
    EXPECT_TRUE(At(CameraAt(), 84.0f, 4.0f));
}

// A press that stays in one place counts as a hold and dismisses the box without waiting for the
// release.
TEST_F(StarMapTest, AHoldClosesTheBoxOnceAndGivesTheStarItsNormalMaterial)
{
    OpenMap();
    StarLink& star = Star("Kovia");
    star.StarClick();
    game.RunFor(1.2);
    ASSERT_TRUE(box->IsShown());
    ASSERT_EQ(star.startImage->material, "Glow");

    // A press without movement somewhere on the map: after 0.2 s the box starts closing and is gone 0.3 s later,
    // while the press is still held.
    engine::Input::Current().InjectPress({500.0f, 300.0f});
    // Half of the 0.2 s that makes a press a hold.
    game.RunFor(0.1);
    EXPECT_TRUE(box->IsShown()) << "a short press keeps it";
    // This brings the press to 0.7 s, past the 0.2 s threshold plus the 0.3 s closing time.
    game.RunFor(0.6);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(star.startImage->material, "Default");
    engine::Input::Current().InjectRelease({500.0f, 300.0f});
    game.Step();
}

// Goes through the taps in one session, because what a tap does depends on the state before it:
// whether the box is open, for which star, and whether a flight is under way.
TEST_F(StarMapTest, TapsMoveTheCameraAndOpenCloseOrRefillTheBox)
{
    OpenMap({"Brisa"});
    game.RunFor(0.2);
    StarLink& a = Star("Nareth");
    StarLink& b = Star("Kovia");

    a.StarClick(); // A: the camera flies to it and the box opens for it
    game.RunFor(0.6);
    EXPECT_FALSE(box->IsShown()) << "the box waits for the camera";
    game.RunFor(0.6);
    EXPECT_TRUE(At(CameraAt(), 96.0f, 3.0f));
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->starObject.Get(), &a.gameObject());
    EXPECT_EQ(box->title->text(), "Nareth");
    EXPECT_EQ(a.startImage->material, "Glow");

    // Moves the camera off the star by hand. If the closing tap also started a flight, the camera
    // would end at (96, 3) instead of staying here.
    game.Hub().mainCamera->transform().localPosition = {97.0f, 3.5f, -10.0f};
    a.StarClick(); // A again: the box closes where the camera is
    game.RunFor(1.2);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(At(CameraAt(), 97.0f, 3.5f));
    EXPECT_EQ(a.startImage->material, "Default");

    a.StarClick();
    game.RunFor(1.2);
    ASSERT_TRUE(box->IsShown());
    b.StarClick(); // B while the box is open for A: it stays open and takes B
    // Halfway through the flight to the new star: the box must not close in between, unlike the
    // first tap, where it was still hidden at this moment.
    game.RunFor(0.6);
    EXPECT_TRUE(box->IsShown());
    game.RunFor(0.6);
    EXPECT_TRUE(At(CameraAt(), 104.5f, 7.0f));
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->starObject.Get(), &b.gameObject());
    EXPECT_EQ(box->title->text(), "Kovia");
    EXPECT_EQ(a.startImage->material, "Default");
    EXPECT_EQ(b.startImage->material, "Glow");

    // The conquered star, the own star and a second tap during a move do nothing.
    StarLink& conquered = Star("Brisa");
    EXPECT_TRUE(conquered.isOccupuCheck);
    conquered.StarClick();
    Star("HomeStar").StarClick();
    game.RunFor(1.2);
    EXPECT_TRUE(At(CameraAt(), 104.5f, 7.0f));
    EXPECT_EQ(box->starObject.Get(), &b.gameObject());

    StarLink& c = Star("Lumen");
    c.StarClick();
    // Still inside the flight, so the next tap arrives while the star is marked as moving and has
    // to be ignored.
    game.RunFor(0.5);
    EXPECT_TRUE(c.isMovingCheck);
    c.StarClick();
    game.RunFor(2.0);
    EXPECT_TRUE(At(CameraAt(), 94.0f, 8.0f));
    EXPECT_TRUE(box->IsShown()) << "the second tap would have closed the box";
    EXPECT_EQ(box->starObject.Get(), &c.gameObject());
    EXPECT_FALSE(c.isMovingCheck);
}

// Covers the button both without a selected star, when there is no old image to restore, and with
// the box open, when it must also close the box and reset the star's material.
TEST_F(StarMapTest, TheHomeButtonFliesBackWithNothingSelected)
{
    OpenMap();
    game.Hub().mainCamera->transform().localPosition = {110.0f, 12.0f, -10.0f};
    // Makes sure the first press really runs with nothing selected; the log check below then shows
    // that this raised no fault.
    ASSERT_FALSE(box->oldImage);
    panel->SeizeHomeButton();
    game.RunFor(0.4);
    EXPECT_FALSE(At(CameraAt(), 100.0f, 5.0f)) << "a 0.7 s flight";
    game.RunFor(0.4);
    EXPECT_TRUE(At(CameraAt(), 100.0f, 5.0f));
    EXPECT_EQ(game.log().Count("Fault"), 0);

    Star("Nareth").StarClick();
    game.RunFor(1.2);
    panel->SeizeHomeButton();
    game.RunFor(1.0);
    EXPECT_TRUE(At(CameraAt(), 100.0f, 5.0f));
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(Star("Nareth").startImage->material, "Default");
}

// Changing the language leaves the mark alone until the map opens again, so each case closes the
// map, switches, checks that the mark is still the old one and only then reopens it.
TEST_F(StarMapTest, TheConqueredMarkFollowsTheLanguageWhenTheMapOpensAgain)
{
    GameManager& hub = game.Hub();
    hub.UserLocalization(static_cast<int>(Util::LocalizationSelect::Korean));
    OpenMap({"Nareth"});
    game.RunFor(0.1);
    StarLink& star = Star("Nareth");
    EXPECT_TRUE(star.isOccupuCheck);
    EXPECT_EQ(star.occupuText->sprite, "Occupu-kr");
    EXPECT_EQ(Star("Kovia").occupuText->sprite, "") << "a star not conquered has no mark";

    struct Case {
        Util::LocalizationSelect locale;
        const char* mark;
    };
    const Case cases[] = {{Util::LocalizationSelect::Spanish, "Occupu-sp"},
        {Util::LocalizationSelect::Japanese, "Occupu-jp"}, {Util::LocalizationSelect::English, "Occupu-en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        panel->CloseButton();
        hub.UserLocalization(static_cast<int>(c.locale));
        EXPECT_NE(star.occupuText->sprite, c.mark) << "set when the map opens";
        panel->OpenInvasion(true);
        game.Step();
        EXPECT_EQ(star.occupuText->sprite, c.mark);
    }
    // Written straight into the field, since this name has no entry among the selectable
    // languages. The star keeps the English mark from the last case but still remembers the name
    // as the language it last handled.
    hub.userLanguage = "Klingon (tlh)";
    star.LanguageCheck();
    EXPECT_EQ(star.occupuText->sprite, "Occupu-en") << "an unknown language keeps the mark";
    EXPECT_EQ(star.beforeLanguage, "Klingon (tlh)");
}

TEST_F(StarMapTest, TheBattleButtonHandsTheStarOverOnce)
{
    OpenMap();
    DataManager& data = DataManager::Instance();
    // Given before the tap, because the box compares points with price when it is filled; with too
    // few points the button would not be clickable.
    data.seizeUpgradeData.starPoint = 10.0f;
    Star("Nareth").StarClick();
    game.RunFor(1.2);
    ASSERT_TRUE(box->IsShown());
    ASSERT_TRUE(box->battleBtn->Click());
    // The same pointer is handed over, not an entry with equal contents.
    EXPECT_EQ(data.starData, box->starData);
    ASSERT_NE(data.starData, nullptr);
    EXPECT_EQ(data.starData->starName, "Nareth");
    EXPECT_TRUE(At(data.starPos, 96.0f, 3.0f));
    EXPECT_TRUE(data.isBattleMode);
    EXPECT_TRUE(game.Hub().isSceneChangeCheck);

    // Pressed again before the scene goes, and with a changed hand-off: nothing is stored twice.
    data.starPos = {0.0f, 0.0f, 0.0f};
    // The zeroed position works as a marker: a second hand-off would write (96, 3, -10) over it.
    box->battleBtn->Click();
    EXPECT_EQ(data.starPos.x, 0.0f);
    EXPECT_EQ(data.starPos.z, 0.0f);
    ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "BattlePlay"; }));
}

// Sets up by hand what a finished battle leaves behind: the loading screen up, the flag set and
// the star's camera position stored.
TEST_F(StarMapTest, TheReturnFromABattleFadesInOnceTheCameraIsOnTheStar)
{
    GameManager& hub = game.Hub();
    DataManager& data = DataManager::Instance();
    hub.loadingImage->SetActive(true);
    data.isBattleMode = true;
    data.starPos = {104.5f, 7.0f, -10.0f};
    panel->OpenInvasion(true);
    // Checked without stepping a frame: the camera is placed during the opening call itself, not
    // by a flight that would show while the screen fades in.
    EXPECT_TRUE(At(CameraAt(), 104.5f, 7.0f));
    EXPECT_FALSE(data.isBattleMode);
    EXPECT_TRUE(engine::GameObject::Find("MapGroup") != nullptr);
    EXPECT_EQ(engine::GameObject::Find("HubGroup"), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("bottomMoveIcon") != nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return !hub.loadingImage->activeSelf(); }, 2.0)) << "the loading screen lifts";
}

TEST_F(StarMapTest, ThePointPulseWaitsRealTimeAtDoubleSpeed)
{
    OpenMap();
    StarLink& star = Star("Nareth");
    engine::Clock::Current().timeScale = 2.0f;
    box->StarUiBoxInit(star.starData, *star.startImage, star.transform());
    game.RunFor(0.14);
    EXPECT_FLOAT_EQ(box->pointText->fontSize, StarUiBox::restFontSize) << "0.2 s of real time, not of game time";
    game.RunFor(0.14);
    EXPECT_GT(box->pointText->fontSize, StarUiBox::restFontSize);
    float largest = 0.0f;
    // Samples every frame, because the peak size is passed in the middle of the pulse and a single
    // look could miss it.
    for (int i = 0; i < 20; ++i) {
        game.Step();
        largest = std::max(largest, box->pointText->fontSize);
    }
    EXPECT_FLOAT_EQ(largest, StarUiBox::pulseFontSize);
    EXPECT_FLOAT_EQ(box->pointText->fontSize, StarUiBox::restFontSize);
    // Puts the clock back to normal speed, since the scale is set on the current clock and not on
    // the box.
    engine::Clock::Current().timeScale = 1.0f;
}

TEST_F(StarMapTest, TheWarpGatesWipeEndsAcrossTheViewSwitchAndTheHudComesBack)
{
    GameManager& hub = game.Hub();
    // Switched on first, so that finding it off during the wipe and on afterwards shows that the
    // wipe itself hides and restores it.
    hub.mainCanvas->SetEnabled(true);
    engine::GameObject* gate = engine::GameObject::Find("WarpGate");
    ASSERT_NE(gate, nullptr);
    auto* click = gate->GetComponent<PlayerObjectClick>();
    click->PlayerObjectClcik();
    // By now the view has already switched while the wipe is still running, so the wipe has to
    // outlive the change of view to bring the canvas back.
    game.RunFor(0.6);
    EXPECT_TRUE(At(CameraAt(), 100.0f, 5.0f)) << "the map opened after the gate's pulse";
    EXPECT_TRUE(click->isWiping());
    EXPECT_FALSE(hub.mainCanvas->enabled());
    ASSERT_TRUE(game.RunUntil([&] { return !click->isWiping(); }, 3.0));
    EXPECT_TRUE(hub.mainCanvas->enabled());
    EXPECT_EQ(engine::GameObject::Find("WarpCover"), nullptr);

    panel->CloseButton();
    EXPECT_TRUE(At(CameraAt(), 9.0f, 5.0f));
    EXPECT_EQ(engine::GameObject::Find("MapGroup"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("bottomMoveIcon"), nullptr);
}

TEST_F(StarMapTest, TheMapHasEveryTableStarWithItsColliderCentredAndTheirLines)
{
    // The manager hands out its line material while it is enabled; here the test stands in for that hand-out.
    auto* manager = engine::GameObject::Find("SeizeManager")->GetComponent<SeizeManager>();
    // Added only when nobody supplies the material yet, and before the map opens, because the
    // lines take their material from it when they are built.
    if (SeizeManager::lineMat.IsEmpty()) {
        SeizeManager::lineMat.Add([manager] { return manager->lineMaterial; }, this, manager->Life());
    }
    OpenMap();
    for (const SeizeStarData& data : game.tables().seizeStars) {
        SCOPED_TRACE(data.starName);
        StarLink& star = Star(data.starName);
        // Compares addresses: the star refers to the row in the table itself, not to a copy.
        EXPECT_EQ(star.starData, &data);
        EXPECT_FALSE(star.isOrveilCheck);
        EXPECT_EQ(star.pointText->text, fmt::format("{}", data.starPoint));
        auto* collider = star.gameObject().GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->offset().x, 0.0f);
        EXPECT_EQ(collider->offset().y, 0.0f);
    }
    StarLink& home = Star("HomeStar");
    EXPECT_TRUE(home.isOrveilCheck);
    // Only x and y are taken from the star; -10 is put in because `At` insists on the camera's
    // depth.
    EXPECT_TRUE(At({home.transform().Position().x, home.transform().Position().y, -10.0f}, 100.0f, 5.0f));
    ASSERT_EQ(home.starLinks.size(), 2u);
    const engine::LineRenderer* line = home.lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->sprite, "seize_line") << "the manager's line material";
    EXPECT_EQ(line->sortingLayerName, "star");
    EXPECT_FLOAT_EQ(line->startWidth, 0.08f);
    EXPECT_EQ(line->textureMode, engine::LineTextureMode::Tile);
    // The line ends at x 104.5, which is where Kovia stands.
    EXPECT_EQ(line->positions().back().x, 104.5f);
}

// The map's layout rules: all stars inside the drag range, the weakest paying star of each kind well inside the
// opening view, stronger stars farther from home, several reached only by dragging.
TEST(StarMapLayout, TheOpeningViewHoldsTheWeakestStarsAndTheStrongOnesLieFarther)
{
    support::GameHarness game;
    const auto& stars = game.tables().seizeStars;
    std::map<std::string, engine::Vector2> at;
    for (const SeizeScene::StarPlace& place : SeizeScene::Layout()) {
        at[std::string(place.starName)] = place.position;
    }
    EXPECT_EQ(at.at("HomeStar").x, 100.0f);
    EXPECT_EQ(at.at("HomeStar").y, 5.0f);
    // One place more than the table has rows, as the home star has a place but no row. The map is
    // keyed by name, so a name placed twice would also make the count fall short.
    EXPECT_EQ(at.size(), stars.size() + 1);
    EXPECT_GE(SeizeScene::yMap, 10.0f);

    // The opening view: a 16:9 view of orthographic size 5.4 at (100, 5); stars show from 6 below to 11 above.
    const float halfWidth = 5.4f * 16.0f / 9.0f;
    // The half width is 9.6, so with no margin the view spans x 90.4 to 109.6 and y -0.4 to 10.4.
    // A margin of 1.5 narrows this to 91.9 to 108.1 and 1.1 to 8.9.
    auto inView = [&](engine::Vector2 p, float margin) {
        return p.x >= 100.0f - halfWidth + margin && p.x <= 100.0f + halfWidth - margin && p.y >= 5.0f - 5.4f + margin
            && p.y <= 5.0f + 5.4f - margin && StarLink::IsInView(p.y, 5.0f);
    };
    auto distance = [&](engine::Vector2 p) { return std::hypot(p.x - 100.0f, p.y - 5.0f); };
    std::map<Util::SeizeType, const SeizeStarData*> weakest;
    int onlyByDragging = 0;
    for (const SeizeStarData& star : stars) {
        SCOPED_TRACE(star.starName);
        ASSERT_TRUE(at.contains(star.starName));
        const engine::Vector2 p = at.at(star.starName);
        EXPECT_TRUE(p.x >= 84.0f && p.x <= 116.0f && p.y >= 0.0f && p.y <= SeizeScene::yMap);
        EXPECT_GE(distance(p), 2.0f);
        // A reference into the map, null for a kind met for the first time, so assigning to it
        // updates the entry. On equal points the first star stays.
        const SeizeStarData*& w = weakest[star.seizeType];
        if (w == nullptr || star.starPoint < w->starPoint) {
            w = &star;
        }
        onlyByDragging += inView(p, 0.0f) ? 0 : 1;
        // Compares every pair: a star with more points may not lie nearer to home than one with
        // fewer. Stars with equal points are free in relation to each other.
        for (const SeizeStarData& other : stars) {
            if (other.starPoint > star.starPoint) {
                EXPECT_GE(distance(at.at(other.starName)), distance(p)) << other.starName;
            }
        }
    }
    for (Util::SeizeType kind : {Util::SeizeType::Gold, Util::SeizeType::Roulette, Util::SeizeType::SlotMachine}) {
        // Indexing creates a null entry for a kind that no star has, so this check must come
        // before the name is read.
        ASSERT_NE(weakest[kind], nullptr);
        EXPECT_TRUE(inView(at.at(weakest[kind]->starName), 1.5f)) << weakest[kind]->starName;
    }
    EXPECT_GE(onlyByDragging, 4);
}

// Screenshots of the map with a conquered star in Japanese and in Korean: the red stamp stands under the star with
// a light word on it, and the two words differ.
TEST(StarMapShot, TheConqueredMarkIsDrawnInJapaneseAndKorean)
{
    support::GameHarness game("Seize");
    ASSERT_TRUE(game.RunUntilLoaded());
    ASSERT_TRUE(game.RunUntil([&] { return !!game.Hub().mainCamera; }));
    // Set before the loop opens the map, so that Nareth carries the mark in both pictures.
    DataManager::Instance().seizeJson = {"Nareth"};
    auto* panel = engine::GameObject::Find("SeizeManager")->GetComponent<InvasionPanel>();
    std::map<std::string, std::vector<bool>> words;
    for (auto [locale, name] :
        {std::pair{Util::LocalizationSelect::Japanese, "ja"}, std::pair{Util::LocalizationSelect::Korean, "ko"}}) {
        SCOPED_TRACE(name);
        // The mark is chosen when the map opens, so each pass has to close it, change the language
        // and open it again.
        panel->CloseButton();
        game.Hub().UserLocalization(static_cast<int>(locale));
        panel->OpenInvasion(true);
        game.RunFor(0.5);
        const auto png = game.dataDir() / (std::string("map_") + name + ".png");
        ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
        support::ShotImage shot(png);
        ASSERT_TRUE(shot.loaded());
        // Nareth at (96, 3) under the camera at (100, 5): 66.7 pixels per unit.
        const int x = static_cast<int>(640 + (96.0f - 100.0f) * 720.0f / 10.8f);
        // Image rows count downwards while world y goes up, hence the minus: 360 + 2 * 66.7 gives
        // row 493, and x is 640 - 4 * 66.7, column 373.
        const int y = static_cast<int>(360 - (3.0f - 5.0f) * 720.0f / 10.8f);
        // Red needs green below 120 and light needs it above 170, so no pixel counts as both frame
        // and word.
        const auto red = [](support::Pixel p) { return p.r > 180 && p.g < 120 && p.b < 130; };
        const auto light = [](support::Pixel p) { return p.r > 200 && p.g > 170 && p.b > 170; };
        EXPECT_GT(shot.Count(x - 60, y - 25, x + 60, y + 25, red), 300) << "the stamp's frame";
        EXPECT_GT(shot.Count(x - 30, y - 12, x + 30, y + 12, light), 40) << "the word";
        // Collects 60 by 24 light-or-not flags, row by row, at the same place in both pictures, so
        // the two lists can be compared pixel by pixel.
        std::vector<bool>& mask = words[name];
        for (int py = y - 12; py < y + 12; ++py) {
            for (int px = x - 30; px < x + 30; ++px) {
                mask.push_back(light(shot.At(px, py)));
            }
        }
    }
    // Fails when the second opening still draws the first language's word, which the pixel counts
    // alone would not notice.
    EXPECT_NE(words["ja"], words["ko"]) << "different words";
}

} // namespace
