/*
 * Drives the player's inventory window through the HUD button, its own close button and the hub's
 * OpenMenuCheck. Each test starts from the open window the fixture leaves and follows two things:
 * the hub's isInventoryOpenCheck flag, which flips with the press, and the window object, which
 * stays active until the closing tween ends. The hub's menuList and activeObject have to match
 * what is shown, so the tests let game time pass before checking the final state.
 */
#include "InventoryFixture.h"

namespace {

using inventory_test::InventoryFixture;

// The fixture leaves the window open and registered.
class InventoryWindowButton : public InventoryFixture {
protected:
    engine::GameObject& window() { return *hub().inventoryObj; }
    engine::GameObject& hudButton() { return hub().mainCanvas->transform().Find("HudInventoryButton")->gameObject(); }
};

TEST_F(InventoryWindowButton, TheHudButtonClosesAndOpensTheWindowAndKeepsTheRegistration)
{
    EXPECT_TRUE(window().activeSelf());
    EXPECT_FLOAT_EQ(window().transform().localScale.x, 1.0f);
    EXPECT_EQ(hub().menuList, Util::OpenMenuList::Inventory);
    EXPECT_EQ(hub().activeObject.Get(), &window());

    Tap(hudButton());
    EXPECT_FALSE(hub().isInventoryOpenCheck);
    EXPECT_TRUE(window().activeSelf()) << "hidden only when the tween ends";
    game.RunFor(0.4);
    EXPECT_FALSE(window().activeSelf());
    EXPECT_EQ(hub().menuList, Util::OpenMenuList::None);
    EXPECT_FALSE(hub().activeObject);

    Tap(hudButton());
    EXPECT_TRUE(hub().isInventoryOpenCheck);
    EXPECT_TRUE(window().activeSelf());
    EXPECT_EQ(hub().menuList, Util::OpenMenuList::Inventory);
    game.RunFor(0.4);
    EXPECT_FLOAT_EQ(window().transform().localScale.x, 1.0f);
}

TEST_F(InventoryWindowButton, APressDuringTheCloseReopensAndTheRegistrationFollowsWhatIsShown)
{
    // Toggle is called directly, so the second press lands three steps into the close. When the
    // first close would have ended, it must neither hide the window nor clear the registration.
    InventoryButton::Toggle(hub());
    game.Step(3);
    InventoryButton::Toggle(hub());
    game.RunFor(0.5);
    EXPECT_TRUE(window().activeSelf());
    EXPECT_TRUE(hub().isInventoryOpenCheck);
    EXPECT_FLOAT_EQ(window().transform().localScale.x, 1.0f);
    EXPECT_EQ(hub().menuList, Util::OpenMenuList::Inventory);
    EXPECT_EQ(hub().activeObject.Get(), &window());
}

TEST_F(InventoryWindowButton, TheWindowsCloseButtonOnlyEverCloses)
{
    engine::GameObject& close = window().transform().Find("InventoryClose")->gameObject();
    Tap(close);
    EXPECT_FALSE(hub().isInventoryOpenCheck);
    // Pressed again while the window folds away: it stays closed.
    ASSERT_TRUE(window().activeSelf());
    // Close and not Toggle: with the flag already false, Toggle would open the window again, as in
    // the test above.
    InventoryButton::Close(hub());
    game.RunFor(0.5);
    EXPECT_FALSE(hub().isInventoryOpenCheck);
    EXPECT_FALSE(window().activeSelf());
    EXPECT_EQ(hub().menuList, Util::OpenMenuList::None);
}

TEST_F(InventoryWindowButton, TheMenuLockRefusesThePress)
{
    // With this flag set, Toggle changes nothing. The half second gives a tween time to show
    // itself if one had started.
    hub().isOpenMenu = true;
    InventoryButton::Toggle(hub());
    game.RunFor(0.5);
    EXPECT_TRUE(window().activeSelf());
    EXPECT_TRUE(hub().isInventoryOpenCheck);
}

TEST_F(InventoryWindowButton, AfterTheHubClosedTheRegisteredWindowTheNextPressOpensIt)
{
    // The item pop-up is opened first, so that closing the window has to take it down too and give
    // scrolling back.
    slot(0).AddItem(ItemById("iron"), 4);
    Tap(slot(0).gameObject());
    game.RunFor(0.4);
    ASSERT_TRUE(menu().IsShown());

    hub().OpenMenuCheck(hub().menuList, hub().activeObject.Get(), true); // as a tap on a build node does
    game.RunFor(0.6);
    EXPECT_FALSE(window().activeSelf());
    EXPECT_FALSE(hub().isInventoryOpenCheck);

    InventoryButton::Toggle(hub());
    game.RunFor(0.4);
    EXPECT_TRUE(window().activeSelf());
    EXPECT_FALSE(menu().IsShown()) << "the pop-up closed with the window";
    EXPECT_EQ(menu().item, nullptr);
    EXPECT_TRUE(player().scrollbar->vertical);
}

} // namespace
