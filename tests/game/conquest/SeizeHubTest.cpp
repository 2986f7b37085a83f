/*
 * Checks the hub's behaviour by pressing its buttons through the manager, the ship's window and
 * the hint buttons, then looking at gold, upgrade values, sounds and visible objects. Most cases
 * start from an open window, while those about starting, tapping the ship or leaving for home
 * begin from a bare Load. Time matters throughout: the RunFor amounts are placed just before and
 * just after the moments when waits, flights and closes end, so a changed duration in the game
 * needs its checks here moved too.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/conquest/SeizeButton.h"
#include "game/core/GeneralMethod.h"

#include "SeizeHubFixture.h"
#include <gtest/gtest.h>

#include <string>

namespace {

using support::SameColor;
using support::SeizeHubTest;

TEST_F(SeizeHubTest, PurchaseButtonIsOnExactlyWhenTheGoldCoversThePrice)
{
    OpenWindow();
    struct Case {
        int64_t gold;
        bool enabled;
        const char* image;
        const char* label;
    };
    // The start leaves the button disabled, so each row has to flip the state before it. 1200
    // against 1199 pins the rule as gold at or above the price, with the exact amount accepted.
    const Case cases[] = {
        {1200, true, "FFFFFF", "FF6A00"},
        {1199, false, "8C8C8C80", "9F8675"},
        {50000, true, "FFFFFF", "FF6A00"},
        {0, false, "8C8C8C80", "9F8675"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        game.Hub().goldAmount = c.gold;
        manager->UpgradeGoldCheck(1200);
        EXPECT_EQ(manager->upgradeBtn->interactable, c.enabled);
        EXPECT_TRUE(SameColor(manager->upgradeBtnImage->color, GeneralMethod::ColorHEX(c.image)));
        EXPECT_TRUE(SameColor(texts->upgradeBtnText->color, GeneralMethod::ColorHEX(c.label)));
    }

    // A selection sets the button for the module's own price; a purchase that leaves less disables it at once.
    game.Hub().goldAmount = 2000;
    Select(1);
    EXPECT_TRUE(manager->upgradeBtn->interactable);
    manager->PointUpgradeButton();
    // 2000 - 1200 = 800, which no longer covers another 1200, so the same press that buys also
    // turns the button off.
    EXPECT_EQ(game.Hub().goldAmount, 800);
    EXPECT_FALSE(manager->upgradeBtn->interactable);
    EXPECT_TRUE(SameColor(manager->upgradeBtnImage->color, GeneralMethod::ColorHEX("8C8C8C80")));
}

TEST_F(SeizeHubTest, FiveBuysRaiseTheStarPointAndTheModuleAndCostFiveTimesThePrice)
{
    OpenWindow();
    // The purchase reads these fields in its own way: turnSpeed is the star points gained,
    // towerDamage the rise of the module's value and bulletSpeed the price. They are set before
    // Select because the selection already sets the button by the price.
    manager->weaponValue[1].turnSpeed = 2.0f;
    manager->weaponValue[1].towerDamage = 0.5f;
    manager->weaponValue[1].bulletSpeed = 100.9f; // the integer part is charged
    // Distinct starting values, so a gain that lands on the wrong module shows up. Star points
    // start at 0 and gun damage at 0.5.
    values() = {2.0f, 0.5f, 1.0f, 20.0f, 0.0f, 0.0f};
    game.Hub().goldAmount = 1000;
    Select(1);
    // Counted after Select, so sounds of the selection itself stay out of the difference.
    const int clicks = recorder->PlayCount("ClickSound");
    for (int n = 0; n < 5; ++n) {
        manager->PointUpgradeButton();
    }
    // Five buys give 0 + 5 * 2 = 10 star points and 0.5 + 5 * 0.5 = 3.0 gun damage. The price
    // 100.9 is cut to 100, so 1000 - 5 * 100 leaves 500 gold.
    EXPECT_FLOAT_EQ(values().starPoint, 10.0f);
    EXPECT_FLOAT_EQ(values().gunDamage, 3.0f);
    EXPECT_EQ(game.Hub().goldAmount, 500);
    EXPECT_FLOAT_EQ(values().laserDamage, 2.0f);
    EXPECT_FLOAT_EQ(values().missileDamage, 1.0f);
    EXPECT_FLOAT_EQ(values().armored, 20.0f);
    EXPECT_EQ(recorder->PlayCount("ClickSound") - clicks, 5);
    EXPECT_EQ(texts->starPoint->text(), "Star Point : <b><#f200dc>10</b>");
    // The point text pulses to 54 and settles at 40.
    game.RunFor(0.2);
    EXPECT_GT(texts->starPoint->fontSize, 45.0f);
    game.RunFor(0.4);
    EXPECT_FLOAT_EQ(texts->starPoint->fontSize, 40.0f);
}

TEST_F(SeizeHubTest, EachModuleRaisesItsOwnValueByTheShippedTable)
{
    OpenWindow();
    struct Case {
        int module;
        // A pointer to member lets one loop body check whichever value the row's module should
        // raise.
        float SeizeUpgradeData::*field;
        float gain;
        float points;
        int64_t price;
    };
    const Case cases[] = {
        {0, &SeizeUpgradeData::laserDamage, 0.5f, 8.0f, 2000},
        {1, &SeizeUpgradeData::gunDamage, 0.2f, 5.0f, 1200},
        {2, &SeizeUpgradeData::missileDamage, 0.3f, 6.0f, 1500},
        {3, &SeizeUpgradeData::armored, 10.0f, 7.0f, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        // Refilled for each row, so every price is covered and the gold left is exactly 10000 less
        // one price, such as 8000 after the laser.
        game.Hub().goldAmount = 10000;
        Select(c.module);
        // This must be a copy: values() returns a reference, which would change along with the
        // purchase and make the comparison meaningless.
        const SeizeUpgradeData before = values();
        manager->PointUpgradeButton();
        EXPECT_FLOAT_EQ(values().*c.field, before.*c.field + c.gain);
        EXPECT_FLOAT_EQ(values().starPoint, before.starPoint + c.points);
        EXPECT_EQ(game.Hub().goldAmount, 10000 - c.price);
        // The three values that belong to the other modules must stay as they were, which catches
        // a gain written to two fields.
        for (float SeizeUpgradeData::*other : {&SeizeUpgradeData::laserDamage, &SeizeUpgradeData::gunDamage,
                 &SeizeUpgradeData::missileDamage, &SeizeUpgradeData::armored}) {
            if (other != c.field) {
                EXPECT_FLOAT_EQ(values().*other, before.*other);
            }
        }
    }
}

TEST_F(SeizeHubTest, PurchasesAndTogglesAreRefusedUntilAModuleShowsAndDuringASelection)
{
    OpenWindow();
    game.Hub().goldAmount = 10000;
    const SeizeUpgradeData start = values();

    // Before any module was shown, even with the button enabled by hand.
    manager->UpgradeGoldCheck(1200);
    manager->PointUpgradeButton();
    EXPECT_EQ(game.Hub().goldAmount, 10000);

    // During a later selection: the press already set the button for the price, but nothing is bought, the
    // window stays, and another module is not taken.
    game.Hub().goldAmount = 0;
    Select(0);
    game.Hub().goldAmount = 10000;
    manager->ButtonFunction(1);
    // Module 1 turns the picture to a new pose and waits about 1 s for it, so 0.5 s lands in the
    // middle of the selection.
    game.RunFor(0.5);
    EXPECT_TRUE(manager->upgradeBtn->interactable);
    manager->PointUpgradeButton();
    ship->CloseButton();
    manager->ButtonFunction(2);
    // Together with the 0.5 s before, 1.7 s have passed, enough for module 1 to finish. Had the
    // press on module 2 been kept for later, its part would show up here.
    game.RunFor(1.2);
    EXPECT_EQ(game.Hub().goldAmount, 10000);
    EXPECT_FLOAT_EQ(values().starPoint, start.starPoint);
    EXPECT_TRUE(ship->uiMain->activeSelf());
    EXPECT_FLOAT_EQ(ship->uiMain->transform().localScale.x, 1.0f);
    EXPECT_EQ(manager->indexCheck, 1);
    EXPECT_TRUE(manager->weaponList[1]->activeSelf());
    EXPECT_FALSE(manager->weaponList[2]->activeSelf());

    // Pressing the module already shown starts nothing.
    const int opens = recorder->PlayCount("MenuOpne");
    manager->ButtonFunction(1);
    EXPECT_FALSE(manager->isButtonState);
    EXPECT_EQ(recorder->PlayCount("MenuOpne"), opens);

    // After closing and reopening, the shown module is gone and purchases are refused again.
    ship->CloseButton();
    game.RunFor(0.4);
    ship->OpenUI();
    game.RunFor(0.4);
    manager->PointUpgradeButton();
    EXPECT_EQ(game.Hub().goldAmount, 10000);

    // Gold spent elsewhere after the offer showed: the press checks again and refuses.
    Select(1);
    game.Hub().goldAmount = 1199;
    manager->PointUpgradeButton();
    EXPECT_EQ(game.Hub().goldAmount, 1199);
    EXPECT_FLOAT_EQ(values().gunDamage, start.gunDamage);
    // The button was still on from the selection, when 10000 covered the price, and the refused
    // press turns it off.
    EXPECT_FALSE(manager->upgradeBtn->interactable);
}

// Follows each selection through its phases: a wait for the pose, the flight of the picture, then
// rest. With a wait of 1.0 s it is still waiting at about 0.94 s, flying at about 1.02 s and
// finished at about 1.54 s.
TEST_F(SeizeHubTest, SelectionWaitsForThePoseThenFliesThePictureAndFiresTheTriggers)
{
    OpenWindow();
    struct Step {
        int module;
        // Seconds before the flight begins: 1.0 when the picture has to turn, 0.2 when the pose is
        // shared with the module before. The order of the rows matters, since a row's wait depends
        // on its predecessor.
        double wait;
        const char* pose;
    };
    // Gun then missile share the bottom pose; laser and armour turn the picture each time.
    const Step steps[]
        = {{1, 1.0, "Bottom"}, {2, 0.2, "Bottom"}, {0, 1.0, "Front"}, {3, 1.0, "Top"}, {1, 1.0, "Bottom"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.module);
        const bool isSamePose = s.wait < 0.5;
        // Read before the press, so that one step later a higher value means the pose ran on and a
        // value near zero means it began again.
        const float poseTime = manager->anim->normalizedTime();
        manager->ButtonFunction(s.module);
        game.Step();
        EXPECT_EQ(manager->anim->currentStateName(), s.pose);
        if (isSamePose) {
            EXPECT_GT(manager->anim->normalizedTime(), poseTime) << "no trigger: the pose keeps running";
        } else {
            EXPECT_LT(manager->anim->normalizedTime(), 0.1f) << "the pose starts over";
        }
        // The buttons are dimmed while a selection runs; the first background and the last item
        // picture stand for the set. Full alpha returns when the selection ends.
        EXPECT_TRUE(manager->btnBg[0]->color.a < 0.4f && manager->btnItemImages[3]->color.a < 0.4f);
        game.RunFor(s.wait - 0.06);
        EXPECT_TRUE(manager->uILine->points.empty()) << "still waiting";
        EXPECT_FALSE(manager->moveImage->gameObject().activeSelf());
        game.RunFor(0.08);
        ASSERT_EQ(manager->uILine->points.size(), 2u);
        EXPECT_EQ(manager->uILine->points[0], SeizeManager::linePoints[static_cast<size_t>(s.module)][0]);
        EXPECT_EQ(manager->uILine->points[1], SeizeManager::linePoints[static_cast<size_t>(s.module)][1]);
        EXPECT_TRUE(manager->moveImage->gameObject().activeSelf()) << "the picture is flying";
        EXPECT_TRUE(manager->weaponList[static_cast<size_t>(s.module)]->activeSelf());
        EXPECT_TRUE(manager->isButtonState);
        game.RunFor(0.52);
        EXPECT_FALSE(manager->isButtonState);
        EXPECT_FALSE(manager->moveImage->gameObject().activeSelf());
        EXPECT_EQ(manager->itemBgImage->sprite, manager->weaponValue[static_cast<size_t>(s.module)].itemImage);
        // The flying picture must be back at its stored place, or the next selection would not
        // start from there.
        EXPECT_EQ(manager->moveImage->rectTransform()->anchoredPosition, manager->moveImageOrg);
        EXPECT_FLOAT_EQ(manager->btnBg[0]->color.a, 1.0f);
        // Exactly one part may be on, so the part of the previous module must have been switched
        // off as well.
        for (int other = 0; other < SeizeManager::moduleCount; ++other) {
            EXPECT_EQ(manager->weaponList[static_cast<size_t>(other)]->activeSelf(), other == s.module);
        }
    }
}

TEST_F(SeizeHubTest, DetailsShowTheModuleAndTheIconOfItsKind)
{
    OpenWindow();
    // With nothing to spend, the details still have to appear: showing a module does not depend on
    // being able to pay for it.
    game.Hub().goldAmount = 0;
    struct Case {
        int module;
        bool damageIcon;
        const char* title;
        const char* value;
        const char* points;
        const char* cost;
    };
    // Armour sits between two weapons, so the icon has to change in both directions. Prices are
    // shown with a thousands separator, 1800 becoming "1,800".
    const Case cases[] = {
        {0, true, "Laser Module", "0.5", "8", "2,000"},
        {3, false, "Armor Module", "10", "7", "1,800"},
        {1, true, "Gun Module", "0.2", "5", "1,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        Select(c.module);
        EXPECT_TRUE(manager->weaponGroup->activeSelf());
        EXPECT_EQ(manager->icons[0]->activeSelf(), c.damageIcon);
        EXPECT_EQ(manager->icons[1]->activeSelf(), !c.damageIcon);
        EXPECT_EQ(texts->titleText->GetComponent<engine::Text>()->text(), c.title);
        EXPECT_EQ(texts->weaponDamage->text(), c.value);
        EXPECT_EQ(texts->damageText->text(), c.points);
        EXPECT_EQ(texts->weaponCost->text(), c.cost);
    }
}

TEST_F(SeizeHubTest, EveryOpenAndCloseResetsTheHubButKeepsThePurchaseButton)
{
    OpenWindow();
    EXPECT_TRUE(ship->coverImage->activeSelf()) << "the cover catches taps while the window is open";
    EXPECT_EQ(recorder->PlayCount("SpaceMenuOpen"), 1);
    // One missile upgrade costs 1,500 and gives 6 star points, leaving 3,500 gold. Both results
    // are looked for again after the window has been closed and reopened.
    game.Hub().goldAmount = 5000;
    Select(2);
    manager->PointUpgradeButton();
    ship->CloseButton();
    EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 1);
    // The window and its cover are still there while the close plays, so they are checked after it
    // has had time to end.
    game.RunFor(0.4);
    EXPECT_FALSE(ship->uiMain->activeSelf());
    EXPECT_FALSE(ship->coverImage->activeSelf());

    ship->OpenUI();
    game.RunFor(0.4);
    // These are the values of a hub where nothing has been chosen. The index 3 is also the
    // armour's, so the first-press flags are what let that module be picked, although pressing a
    // module already shown is otherwise ignored.
    EXPECT_TRUE(manager->isFirstCheck);
    EXPECT_TRUE(manager->isButtonClickFirst);
    EXPECT_EQ(manager->indexCheck, 3);
    EXPECT_EQ(manager->beforeIndex, 3);
    EXPECT_EQ(manager->sameIndex, 0);
    EXPECT_TRUE(manager->uILine->points.empty());
    for (const auto& part : manager->weaponList) {
        EXPECT_FALSE(part->activeSelf());
    }
    EXPECT_FALSE(manager->weaponGroup->activeSelf());
    EXPECT_EQ(manager->itemBgImage->sprite, "Module-Item");
    EXPECT_EQ(texts->weaponDamage->text(), "0");
    EXPECT_EQ(texts->weaponCost->text(), "0");
    EXPECT_EQ(texts->starPoint->text(), "Star Point : <b><#f200dc>6</b>") << "the point bought before";
    // The button keeps its state even though the cost text is back to 0. Pressing it now would buy
    // nothing, because no module is shown.
    EXPECT_TRUE(manager->upgradeBtn->interactable) << "3,500 gold still covers the missile's 1,500";

    // The first press after opening is taken even for the armour, which the reset marks as selected.
    manager->ButtonFunction(3);
    EXPECT_TRUE(manager->isButtonState);
}

// Goes through real input instead of calling OpenUI: the ship's world position is turned into a
// screen point by the main camera and pressed there. It starts from Load because the window has to
// be closed.
TEST_F(SeizeHubTest, TappingTheShipOpensTheWindow)
{
    Load();
    game.RunFor(0.6);
    const engine::Vector2 screen = game.Hub().mainCamera->WorldToScreenPoint(ship->transform().Position()).xy();
    engine::Input::Current().InjectPress(screen);
    // A frame between press and release lets the game see them as two separate events.
    game.Step();
    engine::Input::Current().InjectRelease(screen);
    game.RunFor(1.0);
    EXPECT_TRUE(ship->uiMain->activeSelf());
    EXPECT_FLOAT_EQ(ship->uiMain->transform().localScale.x, 1.0f);
    EXPECT_FALSE(ship->isDoubleClick);
}

// Each hint is timed from its press: fully open at 0.4 s, still there at 4.2 s and gone by 4.6 s.
// The last part presses a new hint while the old one is shrinking.
TEST_F(SeizeHubTest, HintsShowFourSecondsAndARestartDuringTheCloseOpensAgain)
{
    OpenWindow();
    auto* buttons = ship->uiMain->GetComponent<SeizeButton>();
    ASSERT_NE(buttons, nullptr);
    engine::GameObject& box = *buttons->hintBox;
    const engine::Text& hint = *buttons->hintText->GetComponent<engine::Text>();
    struct Case {
        int icon;
        const char* text;
    };
    // Icons 1 and 7 share one text, so both must lead to the star point hint.
    const Case cases[] = {
        {0, "The damage your ship's weapons deal."},
        {1, "Star points show your fleet's strength. You cannot attack a star that has more points than you."},
        {7, "Star points show your fleet's strength. You cannot attack a star that has more points than you."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        buttons->HintIconButton(c.icon);
        game.RunFor(0.4);
        EXPECT_TRUE(box.activeSelf());
        EXPECT_FLOAT_EQ(box.transform().localScale.x, 1.0f);
        EXPECT_EQ(hint.text(), c.text);
        game.RunFor(3.8);
        EXPECT_TRUE(box.activeSelf()) << "shown for 4 s";
        game.RunFor(0.4);
        EXPECT_FALSE(box.activeSelf());
    }

    buttons->HintIconButton(0);
    // 4.15 s falls inside the short close: the bubble is still active but already below full size.
    // The two assertions confirm this, since at any other moment the restart would not be tested.
    game.RunFor(4.15);
    ASSERT_TRUE(box.activeSelf());
    ASSERT_LT(box.transform().localScale.x, 1.0f) << "closing";
    buttons->HintIconButton(1);
    game.RunFor(0.4);
    EXPECT_TRUE(box.activeSelf());
    EXPECT_FLOAT_EQ(box.transform().localScale.x, 1.0f);
    // This is 3.9 s after the second press. If the first hint's close were still running, it would
    // have hidden the bubble long before.
    game.RunFor(3.5);
    EXPECT_TRUE(box.activeSelf()) << "the new hint runs its own 4 s";
}

// Switches the hub view off in the middle of a close, when the ship under it can no longer play
// the animation to its end. The close must then be completed at once, with the window hidden, the
// hub reset and the ship ready to open again.
TEST_F(SeizeHubTest, ViewsLeftDuringAToggleOrAHintDoNotLockTheWindowOrReopenTheBubble)
{
    OpenWindow();
    auto* buttons = ship->uiMain->GetComponent<SeizeButton>();
    buttons->HintIconButton(0);
    game.RunFor(0.5);
    ASSERT_TRUE(buttons->hintBox->activeSelf());
    ship->CloseButton();
    // Short enough that the close is still under way when the view goes off.
    game.RunFor(0.1);
    engine::GameObject& hubGroup = *hubView;
    hubGroup.SetActive(false); // the warp gate switched to the star map mid-close
    game.Step();
    // If this stayed set, the ship would refuse the OpenUI further down.
    EXPECT_FALSE(ship->isDoubleClick);
    EXPECT_FALSE(ship->uiMain->activeSelf());
    EXPECT_FALSE(ship->coverImage->activeSelf());
    EXPECT_TRUE(manager->isFirstCheck) << "the close still reset the hub";

    hubGroup.SetActive(true);
    game.Step();
    ship->OpenUI();
    game.RunFor(0.4);
    EXPECT_TRUE(ship->uiMain->activeSelf());
    EXPECT_FLOAT_EQ(ship->uiMain->transform().localScale.x, 1.0f);
    // About 1 s has passed since the hint was pressed, well within its 4 s, so it is gone because
    // of the close and not because its time ran out.
    EXPECT_FALSE(buttons->hintBox->activeSelf()) << "the hint went with the window";
}

TEST_F(SeizeHubTest, BottomIconZeroGoesHomeAndOthersDoNothing)
{
    Load();
    game.RunFor(0.6);
    auto* buttons = ship->uiMain->GetComponent<SeizeButton>();
    // The icon without effect is tried first, because icon 0 leaves the scene and the fixture's
    // pointers are not to be used after that.
    buttons->BottomIcon(1);
    game.RunFor(0.5);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "SeizeHub");
    auto& home = *Find("BottomIcon0").GetComponent<engine::Button>();
    EXPECT_TRUE(home.gameObject().activeInHierarchy()) << "the way home stands in the hub view";
    // Clicked through the Button found by name, which also checks that the built scene has
    // connected it to the way home.
    home.Click();
    EXPECT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MainScene"; }));
}

TEST_F(SeizeHubTest, StartWaitsHalfASecondOfRealTimeThenPlaysTheMusicResetsTheButtonAndFades)
{
    DataManager::Instance().isBattleMode = false;
    // At double speed the two clocks drift apart: RunFor counts real seconds, so a 0.5 s wait on
    // game time would be over after 0.25 s.
    game.clock().timeScale = 2.0f;
    // Switched on before loading, so that its later disappearance shows the start has faded it
    // out.
    game.Hub().loadingImage->SetActive(true);
    Load();
    // The reset lowers the alpha to 0.5, so a value near 1 means the start has not reached it yet.
    EXPECT_FALSE(manager->upgradeBtnImage->color.a < 0.9f) << "not yet reset";
    game.RunFor(0.4);
    EXPECT_FALSE(recorder->Played("battle")) << "0.8 s of game time, but only 0.4 s of real time";
    EXPECT_TRUE(game.Hub().loadingImage->activeSelf());
    game.RunFor(0.14);
    EXPECT_TRUE(recorder->IsClipPlaying("battle"));
    EXPECT_FALSE(manager->upgradeBtn->interactable);
    // The reset has its own grey of 0.5, not the one used when gold falls short: 8C is 140/255,
    // about 0.549, which SameColor tells apart.
    EXPECT_TRUE(SameColor(manager->upgradeBtnImage->color, {0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(SameColor(texts->upgradeBtnText->color, GeneralMethod::ColorHEX("9F8675")));
    game.clock().timeScale = 1.0f;
    EXPECT_TRUE(game.RunUntil([&] { return !game.Hub().loadingImage->activeSelf(); }, 2.0)) << "FadeIn";
    EXPECT_TRUE(hubView->activeSelf()) << "the hub view";
    EXPECT_EQ(game.Hub().mainCamera->transform().localPosition, (engine::Vector3{9.0f, 5.0f, -10.0f}));
}

TEST_F(SeizeHubTest, StartAfterABattleReopensTheStarMapOnTheFoughtStar)
{
    DataManager& data = DataManager::Instance();
    // Set before loading, because the start reads the flag to choose between hub and map and takes
    // the camera position from starPos.
    data.isBattleMode = true;
    data.starPos = {104.5f, 7.0f, -10.0f};
    game.Hub().loadingImage->SetActive(true);
    Load();
    game.RunFor(0.4);
    EXPECT_TRUE(hubView->activeSelf()) << "nothing before the wait is over";
    game.RunFor(0.2);
    EXPECT_FALSE(hubView->activeSelf());
    EXPECT_TRUE(mapView->activeSelf());
    EXPECT_EQ(game.Hub().mainCamera->transform().localPosition, data.starPos);
    // Cleared once used, so the next load opens on the hub again.
    EXPECT_FALSE(data.isBattleMode);
    EXPECT_TRUE(game.RunUntil([&] { return !game.Hub().loadingImage->activeSelf(); }, 2.0));
}

TEST_F(SeizeHubTest, TheLineMaterialIsHandedOutWhileAManagerIsEnabled)
{
    Load();
    // Changed after Load, so the handler has to read the field when invoked instead of handing out
    // a value stored earlier.
    manager->lineMaterial = "StarLine";
    EXPECT_EQ(SeizeManager::lineMat.Invoke(), "StarLine");
    manager->gameObject().SetActive(false);
    // lineMat is static and outlives the scene, so a manager must take its handler out when
    // disabled; otherwise a call could reach a manager that is gone.
    EXPECT_TRUE(SeizeManager::lineMat.IsEmpty());
}

} // namespace
