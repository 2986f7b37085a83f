/*
 * Taps a PlayerObjectClick inside a running star-lab scene and checks the panel, purchase offer,
 * bank, sounds, menu lock and warp wipe that follow. The fixture loads the scene, then Build
 * creates one tappable object with its bank, star map box and, on request, a cover image. The
 * outcomes come from coroutines and tweens, so the tests let game time pass between a tap and its
 * checks, and some look twice to catch a state that is passing. The lock in the hub, isOpenMenu,
 * decides whether a tap is taken at all, so it has to be set before the tap.
 */
#include "game/interface/PlayerObjectClick.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/conquest/InvasionControl.h"
#include "game/conquest/StarUiBox.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/interfaces/IClickJoin.h"
#include "game/core/inventory/InventoryButton.h"
#include "game/mining/StarLabManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Type = PlayerObjectClick::StarlabType;

// Takes the place of a real panel and counts its openings. Build puts it on the same object as the
// PlayerObjectClick and hands it over through no field, so the click component has to find it
// there by itself.
class CountingJoin : public engine::Component, public IClickJoin {
public:
    int opened = 0;
    void OpenUI() override { ++opened; }
};

// A star-lab scene with one tappable object wired the way the scene data wires the bank, a ship or the gate.
class PlayerObjectClickTest : public ::testing::Test {
protected:
    // The scene change is asynchronous: the active scene's name tells when it is done, and the
    // extra 1.2 s lets the arrival settle before a test taps. The recorder is fetched last and
    // counts sounds by name.
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.Hub().SceneMove(Util::MoveScenes::StarLab);
        ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "StarLab"; }));
        game.RunFor(1.2);
        recorder = engine::Audio::Current().recorder();
        // A boot without the story keeps the HUD canvas off; the wipe's tests need it on, as after the story.
        game.Hub().mainCanvas->SetEnabled(true);
    }

    // Creates a fresh set of objects and points the fixture's fields at them, so a test may call
    // it repeatedly; pointers kept from an earlier call no longer describe the object under test.
    // Without a cover, click->coverImage stays unset, which is the case where a gate opens with no
    // wipe.
    void Build(Type type, bool withCover)
    {
        engine::GameObject& object = engine::GameObject::Create("Tappable");
        join = &object.AddComponent<CountingJoin>();
        click = &object.AddComponent<PlayerObjectClick>();
        click->type = type;
        click->starLab = &engine::GameObject::Create("StarLab").AddComponent<StarLabManager>();
        auto& control = engine::GameObject::Create("StarMap").AddComponent<InvasionControl>();
        starBox = &engine::GameObject::Create("StarBox").AddComponent<StarUiBox>();
        control.uiBox = starBox;
        click->invasionControl = &control;
        engine::GameObject& canvasObject = engine::GameObject::Create("BankCanvas");
        bankCanvas = &canvasObject.AddComponent<engine::Canvas>();
        bankCanvas->SetEnabled(false);
        bankInventory = &engine::GameObject::Create("BankGrid", &canvasObject.transform());
        // The closed state of the grid is an x scale of 0 on an inactive object; opening has to
        // bring both to their shown values.
        bankInventory->transform().localScale = {0.0f, 1.0f, 1.0f};
        bankInventory->SetActive(false);
        bankCover = &engine::GameObject::Create("BankCover", &canvasObject.transform());
        bankCover->SetActive(false);
        click->bankCanvas = bankCanvas;
        click->bankInventory = bankInventory;
        click->bankCover = bankCover;
        if (withCover) {
            engine::GameObject& coverObject = engine::GameObject::Create("WarpCover");
            cover = &coverObject.AddComponent<engine::Image>();
            // The wipe works through fillAmount, which has an effect on a Filled image.
            cover->type = engine::ImageType::Filled;
            coverObject.SetActive(false);
            click->coverImage = cover;
        }
        // One frame lets the new components start before the first tap reaches them.
        game.Step();
    }

    support::GameHarness game;
    engine::NullAudio* recorder = nullptr;
    CountingJoin* join = nullptr;
    PlayerObjectClick* click = nullptr;
    engine::Canvas* bankCanvas = nullptr;
    engine::GameObject* bankInventory = nullptr;
    engine::GameObject* bankCover = nullptr;
    engine::Image* cover = nullptr;
    // Shown when the tap comes: the wipe closes it.
    StarUiBox* starBox = nullptr;
};

TEST_F(PlayerObjectClickTest, EachKindActsByOwnershipCoverAndLock)
{
    // One row of inputs and the expected outcome. The first four fields set up the tap, the rest
    // are compared after it.
    struct Case {
        Type type;
        bool bankOwned;
        bool withCover;
        bool locked;
        // What the tap did: panels opened, purchase offers, bank shown, sounds 21 and 10, a wipe with the HUD off.
        int opened;
        int offers;
        bool bankShown;
        int clickSounds;
        int openSounds;
        bool wiped;
    };
    // The rows cover the 24 combinations of three kinds, ownership, cover and lock. Ownership
    // matters to the bank alone: without it the tap leads to an offer, with it the grid opens. The
    // cover matters to the gate alone, where it adds the wipe before the panel. With the lock
    // held, the expected counts are 0 for all three kinds. For example, an unlocked gate with a
    // cover expects one panel, one open sound and a wipe.
    const Case cases[] = {
        {Type::BANK, false, false, false, 0, 1, false, 1, 0, false},
        {Type::BANK, false, true, false, 0, 1, false, 1, 0, false},
        {Type::BANK, true, false, false, 0, 0, true, 1, 0, false},
        {Type::BANK, true, true, false, 0, 0, true, 1, 0, false},
        {Type::STARSHIP, false, false, false, 1, 0, false, 0, 1, false},
        {Type::STARSHIP, false, true, false, 1, 0, false, 0, 1, false},
        {Type::STARSHIP, true, false, false, 1, 0, false, 0, 1, false},
        {Type::STARSHIP, true, true, false, 1, 0, false, 0, 1, false},
        {Type::WARPGATE, false, false, false, 1, 0, false, 0, 1, false},
        {Type::WARPGATE, true, false, false, 1, 0, false, 0, 1, false},
        {Type::WARPGATE, false, true, false, 1, 0, false, 0, 1, true},
        {Type::WARPGATE, true, true, false, 1, 0, false, 0, 1, true},
        {Type::BANK, false, false, true, 0, 0, false, 0, 0, false},
        {Type::BANK, false, true, true, 0, 0, false, 0, 0, false},
        {Type::BANK, true, false, true, 0, 0, false, 0, 0, false},
        {Type::BANK, true, true, true, 0, 0, false, 0, 0, false},
        {Type::STARSHIP, false, false, true, 0, 0, false, 0, 0, false},
        {Type::STARSHIP, false, true, true, 0, 0, false, 0, 0, false},
        {Type::STARSHIP, true, false, true, 0, 0, false, 0, 0, false},
        {Type::STARSHIP, true, true, true, 0, 0, false, 0, 0, false},
        {Type::WARPGATE, false, false, true, 0, 0, false, 0, 0, false},
        {Type::WARPGATE, false, true, true, 0, 0, false, 0, 0, false},
        {Type::WARPGATE, true, false, true, 0, 0, false, 0, 0, false},
        {Type::WARPGATE, true, true, true, 0, 0, false, 0, 0, false},
    };
    GameManager& hub = game.Hub();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " owned " << c.bankOwned
                                          << " cover " << c.withCover << " locked " << c.locked);
        Build(c.type, c.withCover);
        DataManager::Instance().bankState = c.bankOwned ? PlayerObjectClick::bankOwned : 0;
        hub.isOpenMenu = c.locked;
        // The log and the recorder keep counting across the loop, so the checks compare
        // differences from these values and not totals.
        const int offers = game.log().Count("bank's purchase offer");
        const int clicks = recorder->PlayCount("ObjectClickSound");
        const int opens = recorder->PlayCount("SpaceMenuOpen");

        click->PlayerObjectClcik();
        // The first look falls inside the wipe. The second, at 2.5 s, comes after the wipe has
        // ended and the panel has opened.
        game.RunFor(1.0);
        EXPECT_EQ(!hub.mainCanvas->enabled(), c.wiped) << "the HUD is off during the wipe";
        if (c.wiped) {
            EXPECT_TRUE(cover->gameObject().activeSelf());
        }
        game.RunFor(1.5);
        EXPECT_TRUE(hub.mainCanvas->enabled());
        EXPECT_EQ(join->opened, c.opened);
        EXPECT_EQ(game.log().Count("bank's purchase offer") - offers, c.offers);
        EXPECT_EQ(bankInventory->activeSelf(), c.bankShown);
        EXPECT_EQ(bankCanvas->enabled(), c.bankShown);
        EXPECT_EQ(recorder->PlayCount("ObjectClickSound") - clicks, c.clickSounds);
        EXPECT_EQ(recorder->PlayCount("SpaceMenuOpen") - opens, c.openSounds);
        EXPECT_EQ(!starBox->IsShown(), c.wiped) << "the star map's box closes before the wipe";
        if (c.withCover) {
            // An unused cover must look the same as one that has finished its wipe: hidden, with
            // the fill back at 1 so that the next wipe starts full.
            EXPECT_FALSE(cover->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(cover->fillAmount, 1.0f);
        }
        if (c.bankShown) {
            EXPECT_TRUE(hub.isOpenMenu) << "the bank holds the lock";
            EXPECT_TRUE(hub.isInventoryOpenCheck) << "beside the player's inventory";
            EXPECT_FALSE(hub.topButtons->activeSelf());
            EXPECT_FLOAT_EQ(bankInventory->transform().localScale.x, 1.0f);
            // The lock is released at once, while the grid and its canvas go away after the
            // closing tween, hence the half second before the remaining checks.
            click->BankClose();
            EXPECT_FALSE(hub.isOpenMenu);
            game.RunFor(0.5);
            EXPECT_FALSE(bankInventory->activeSelf());
            EXPECT_FALSE(bankCanvas->enabled());
            EXPECT_TRUE(hub.topButtons->activeSelf());
            EXPECT_FALSE(hub.isInventoryOpenCheck);
        }
        // Rows that opened a panel or held the lock leave it in an unknown state, so it is
        // cleared, and the tapped object is removed before the next row builds its own.
        hub.isOpenMenu = false;
        engine::Destroy(click->gameObject());
        game.Step();
    }
    // Checked once at the end, so a fault logged during any of the rows fails the test.
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

TEST_F(PlayerObjectClickTest, ASecondTapDuringThePulseIsIgnoredAndALaterOneActsAgain)
{
    Build(Type::STARSHIP, false);
    click->PlayerObjectClcik();
    game.RunFor(0.2);
    // The second tap comes 0.2 s into the first one's pulse. At 0.8 s the panel has opened once,
    // and the tap made then counts as a new one.
    click->PlayerObjectClcik();
    game.RunFor(0.6);
    EXPECT_EQ(join->opened, 1);
    click->PlayerObjectClcik();
    game.RunFor(0.6);
    EXPECT_EQ(join->opened, 2);
}

TEST_F(PlayerObjectClickTest, AWipeCutShortGivesTheHudBackAndLeavesTheCoverReset)
{
    Build(Type::WARPGATE, true);
    GameManager& hub = game.Hub();
    click->PlayerObjectClcik();
    game.RunFor(1.2); // half way through the wipe
    ASSERT_FALSE(hub.mainCanvas->enabled());
    // Confirms that the wipe is really under way; otherwise the checks after the interruption
    // would prove nothing.
    ASSERT_LT(cover->fillAmount, 1.0f);
    // Both checks after this follow without a frame in between, so the HUD and the cover have to
    // be restored by the deactivation itself. A restore left to the rest of the wipe would not
    // run, and the player would stay without a HUD.
    click->gameObject().SetActive(false);
    EXPECT_TRUE(hub.mainCanvas->enabled());
    EXPECT_FALSE(cover->gameObject().activeSelf());
    // Longer than the wipe had left, so a fill tween still running would have changed the value
    // again.
    game.RunFor(1.5);
    EXPECT_FLOAT_EQ(cover->fillAmount, 1.0f) << "the fill tween ended with the wipe";
    EXPECT_TRUE(hub.mainCanvas->enabled());
}

TEST_F(PlayerObjectClickTest, ClosingTheBankLeavesAnInventoryClosedMeanwhileClosed)
{
    Build(Type::BANK, false);
    DataManager::Instance().bankState = PlayerObjectClick::bankOwned;
    // Opened directly, without the tap's pulse, as this test is about closing.
    click->BankOpen();
    game.RunFor(0.5);
    GameManager& hub = game.Hub();
    ASSERT_TRUE(hub.isInventoryOpenCheck);
    // The lock is lowered for the toggle and raised again afterwards, so BankClose meets the lock
    // as the open bank left it, with the inventory flag as the one difference.
    hub.isOpenMenu = false;
    InventoryButton::Toggle(hub);
    hub.isOpenMenu = true;
    game.RunFor(0.5);
    ASSERT_FALSE(hub.isInventoryOpenCheck);
    click->BankClose();
    game.RunFor(0.5);
    EXPECT_FALSE(hub.isInventoryOpenCheck) << "closing the bank does not open the player's inventory";
    EXPECT_FALSE(hub.isOpenMenu);
}

} // namespace
