/*
 * These tests run the real mineral space scene and check how its manager turns saved records into
 * ships, sells and launches new ones, and lists what was mined. Records in the DataManager and
 * mined items in the hub outlast a scene, while the manager and its ships are made anew on each
 * visit. A test therefore sets the records first, calls Enter, and then advances game time to
 * fixed points of the rebuild or launch. Several tests leave or enter again to show what survives.
 */
#include "game/mining/MotherShipManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/data/Item.h"
#include "game/core/data/MiningItem.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/model/JsonData.h"
#include "game/interface/PlayerObject.h"
#include "game/mining/MiningItemCard.h"
#include "game/mining/MiningShip.h"
#include "game/mining/ShipItem.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class MotherShip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.RunFor(1.2);
        // The harness plays through an audio backend that records names, so tests can ask whether
        // and how often a sound was played.
        recorder = engine::Audio::Current().recorder();
        ASSERT_NE(recorder, nullptr);
        typeA = &game.tables().miningItems.at(0);
        typeB = &game.tables().miningItems.at(1);
    }

    /// Changes to the mineral space and runs until its new manager has started.
    void Enter()
    {
        // The old manager, if any, reads as empty once its scene is gone (a new one may take its address).
        const engine::Ref<MotherShipManager> before = manager;
        game.Hub().SceneMove(Util::MoveScenes::MineralSpace);
        // The scene name alone isn't enough: when the mineral space is entered from itself it
        // matches from the start. The wait needs a manager other than the one before.
        ASSERT_TRUE(game.RunUntil([&] {
            MotherShipManager* found = engine::FindObjectOfType<MotherShipManager>();
            return found != nullptr && found != before.Get() && game.scenes().GetActiveScene().name == "MineralSpace";
        }));
        manager = engine::FindObjectOfType<MotherShipManager>();
        game.Step();
    }

    // Fills a record from the type's base values, the same fields that a purchase is checked for,
    // with optional upgrade levels.
    static MiningJsonData Record(const MiningItem& type, int shipNo, float speedCount = 0, float miningCount = 0)
    {
        MiningJsonData record;
        record.itemID = type.itemID;
        record.itemName = type.itemName;
        record.itemSpeed = type.itemSpeed;
        record.miningSpeed = type.miningSpeed;
        record.shipNo = shipNo;
        record.speedCount = speedCount;
        record.miningCount = miningCount;
        return record;
    }

    std::vector<MiningShip*> Ships() const { return engine::FindObjectsOfType<MiningShip>(); }

    // One character per counter picture, '1' where it is lit: three ships counted out of six read
    // "111000".
    std::string LitCounters() const
    {
        std::string lit;
        for (const auto& image : manager->countImage) {
            lit += image->sprite == "ship_count" ? '1' : '0';
        }
        return lit;
    }

    support::GameHarness game{"MainScene"};
    engine::NullAudio* recorder = nullptr;
    // A Ref and not a plain pointer, because tests change scenes and the manager dies with its
    // scene.
    engine::Ref<MotherShipManager> manager;
    const MiningItem* typeA = nullptr;
    const MiningItem* typeB = nullptr;
};

TEST_F(MotherShip, TheShopListsEveryTypeWithItsPriceAndABoundBuyButton)
{
    Enter();
    // The rows are expected in the order of the type table, since the number in a button's name is
    // what ties it to its type.
    const std::vector<ShipItem*> rows = engine::FindObjectsOfType<ShipItem>(true);
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const ShipItem& row = *rows[static_cast<std::size_t>(i)];
        const MiningItem& type = game.tables().miningItems[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.buyButton->gameObject().name, "ShipBuyButton" + std::to_string(i));
        EXPECT_EQ(row.goldText->text(), GameManager::GoldTextConvert(type.itemGold));
        EXPECT_EQ(row.itemImage->sprite, type.itemImage);
        EXPECT_EQ(
            row.title->gameObject().GetComponent<engine::Text>()->text(), i == 0 ? "Mining Ship A" : "Mining Ship B");
    }
    EXPECT_TRUE(recorder->Played("mineralSpace")) << "the scene's music";
    EXPECT_FALSE(MotherShipManager::upgradeViewObject.IsEmpty()) << "the window provider is set while it lives";

    // A press on a row's button buys that row's type.
    game.RunFor(1.2);
    const int64_t gold = game.Hub().goldAmount;
    // The second row is used so that a button bound to the first type by mistake would show in the
    // gold and in the record.
    rows[1]->buyButton->onClick.Invoke();
    EXPECT_EQ(game.Hub().goldAmount, gold - game.tables().miningItems[1].itemGold);
    ASSERT_EQ(DataManager::Instance().miningJsonData.size(), 1u);
    EXPECT_EQ(DataManager::Instance().miningJsonData[0].itemID, game.tables().miningItems[1].itemID);
}

TEST_F(MotherShip, RebuildPlacesSavedShipsHalfASecondApartAndCountsEach)
{
    DataManager& data = DataManager::Instance();
    // The middle record differs in type and levels, so a mix-up of order or data between the ships
    // would show below.
    data.miningJsonData = {Record(*typeA, 0), Record(*typeB, 1, 3, 4), Record(*typeA, 2)};
    Enter();
    EXPECT_TRUE(manager->playerObject->isButtonCheck) << "the mother ship ignores taps during the rebuild";
    // Ships appear at 0.5, 1.0 and 1.5 seconds, and each lights its counter half a second after it
    // appears. So there is no ship at 0.4, one ship and no light at 0.6, two ships and one light
    // at 1.1, and three lights at 2.1.
    game.RunFor(0.4);
    EXPECT_TRUE(Ships().empty());
    game.RunFor(0.2);
    ASSERT_EQ(Ships().size(), 1u);
    EXPECT_EQ(LitCounters(), "000000");
    game.RunFor(0.5);
    EXPECT_EQ(Ships().size(), 2u);
    EXPECT_EQ(LitCounters(), "100000");
    game.RunFor(1.0);
    EXPECT_EQ(LitCounters(), "111000");
    EXPECT_EQ(manager->shipCount, 3);
    EXPECT_TRUE(manager->playerObject->isButtonCheck);
    // The mother ship's taps come back only after the last counter: still locked at 2.1 seconds,
    // free at 2.7.
    game.RunFor(0.6);
    EXPECT_FALSE(manager->playerObject->isButtonCheck);

    ASSERT_EQ(manager->createMiningShip.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        const MiningShip& ship = *manager->createMiningShip[static_cast<std::size_t>(n)];
        EXPECT_EQ(ship.miningJsonData->shipNo, n);
        EXPECT_TRUE(ship.isTripRunning()) << "a rebuilt ship starts at once";
    }
    const MiningShip& second = *manager->createMiningShip[1];
    // Compares addresses: the ship must point at the table's own entry for its type.
    EXPECT_EQ(second.miningData, typeB);
    EXPECT_EQ(second.miningJsonData->speedCount, 3);
    EXPECT_EQ(second.miningJsonData->miningCount, 4);
}

TEST_F(MotherShip, RebuildEdgeCasesKeepEveryRecordAndTheNumbersInStep)
{
    // `counted` is what the counter and shipCount reach, `shown` the number of ships in sight.
    // They differ when a record's type is unknown: it takes up a number but shows no ship.
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        int counted;
        int shown;
        const char* lit;
    };
    const Case cases[] = {
        {"no ships", {}, 0, 0, "000000"},
        {"an unknown type in the middle", {"mining_ship_a", "retired_ship", "mining_ship_b"}, 3, 2, "111000"},
        {"eight saved ships", std::vector<std::string>(8, "mining_ship_a"), 6, 6, "111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager& data = DataManager::Instance();
        // The records have to be in place before Enter, because the new manager rebuilds from them
        // when it starts.
        data.miningJsonData.clear();
        for (std::size_t n = 0; n < c.ids.size(); ++n) {
            MiningJsonData record = Record(*typeA, static_cast<int>(n));
            record.itemID = c.ids[n];
            data.miningJsonData.push_back(record);
        }
        Enter();
        // Half a second per counted record plus 1.1 for the end: 2.6 seconds for three records and
        // 4.1 for six.
        game.RunFor(0.5 * static_cast<double>(c.counted) + 1.1);
        EXPECT_EQ(manager->shipCount, c.counted);
        EXPECT_EQ(LitCounters(), c.lit);
        int shown = 0;
        // Inactive ships are fetched too and then filtered, so that only those really in sight are
        // counted.
        for (MiningShip* ship : engine::FindObjectsOfType<MiningShip>(true)) {
            shown += ship->gameObject().activeInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(manager->playerObject->isButtonCheck);
        // With eight records only six are placed, but the other two must not be dropped from the
        // saved list.
        EXPECT_EQ(data.miningJsonData.size(), c.ids.size()) << "every record stays saved";
        // The ship after the unknown type must keep number 2. If the numbers closed up, its
        // upgrades would go to another record.
        if (c.counted == 3) {
            EXPECT_EQ(manager->createMiningShip.back()->miningJsonData->shipNo, 2);
        }
    }
}

TEST_F(MotherShip, PurchasesAreRefusedWhileLaunchingAtSixShipsOrShortOfGold)
{
    // The first five fields set up the state, the last three say what the press must do. `notify`
    // stands for the sound alone, without the box being opened.
    struct Case {
        const char* name;
        bool launching;
        int ships;
        int64_t goldOffset;
        bool infoBoxShowing;
        bool bought;
        bool infoBox;
        bool notify;
    };
    // A refusal for want of space or during a launch opens the info box, while a lack of gold does
    // nothing that this test can see.
    const Case cases[] = {
        {"enough gold", false, 0, 0, false, true, false, false},
        {"the sixth ship", false, 5, 0, false, true, false, false},
        {"a seventh ship", false, 6, 0, false, false, true, false},
        {"during a launch", true, 0, 0, false, false, true, false},
        {"while the box shows", true, 0, 0, true, false, false, true},
        {"a gold short", false, 0, -1, false, false, false, false},
    };
    Enter();
    game.RunFor(1.2);
    DataManager& data = DataManager::Instance();
    GameManager& hub = game.Hub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list and shipCount are set together. The new record's number must equal the count
        // before the purchase, so the sixth ship gets number 5.
        data.miningJsonData.assign(static_cast<std::size_t>(c.ships), Record(*typeA, 0));
        manager->shipCount = c.ships;
        manager->isButtonCheck = c.launching;
        // The flag is true when the box may be opened. For the case where it already shows, only
        // the flag is set and the box object stays inactive, so a second opening would be noticed.
        manager->isInfoBox = !c.infoBoxShowing;
        manager->infoBox->SetActive(false);
        manager->playerObject->isButtonCheck = false;
        // Adds the difference to what the player has, which lands exactly on the price plus the
        // offset whatever the case before left.
        hub.GoldAdd(typeA->itemGold + c.goldOffset - hub.goldAmount, false);
        game.RunFor(0.6);
        const int64_t gold = hub.goldAmount;
        // The recorder counts over all cases, so only the increase is compared. The ships are
        // compared with a starting number in the same way.
        const int notices = recorder->PlayCount("Notification");
        const std::size_t ships = Ships().size();

        manager->ShipItemButton(0);
        game.Step();
        EXPECT_EQ(hub.goldAmount, c.bought ? gold - typeA->itemGold : gold);
        EXPECT_EQ(data.miningJsonData.size(), static_cast<std::size_t>(c.ships) + (c.bought ? 1 : 0));
        EXPECT_EQ(Ships().size(), ships + (c.bought ? 1 : 0));
        EXPECT_EQ(manager->infoBox->activeSelf(), c.infoBox);
        EXPECT_EQ(recorder->PlayCount("Notification") - notices, c.infoBox || c.notify ? 1 : 0);
        if (c.bought) {
            const MiningJsonData& record = data.miningJsonData.back();
            EXPECT_EQ(record.itemID, typeA->itemID);
            EXPECT_EQ(record.itemName, "miningA");
            EXPECT_EQ(record.shipNo, c.ships);
            EXPECT_EQ(record.itemSpeed, typeA->itemSpeed);
            EXPECT_EQ(record.miningSpeed, typeA->miningSpeed);
            // A bought ship starts without upgrades and with both bars empty.
            EXPECT_EQ(record.speedCount + record.miningCount + record.speedUpgrade + record.miningSpeedUpgrade, 0.0f);
            EXPECT_TRUE(manager->isButtonCheck);
            EXPECT_TRUE(manager->playerObject->isButtonCheck);
            game.RunFor(6.0); // the launch ends
            EXPECT_FALSE(manager->isButtonCheck);
        }
        // The cases share one scene. Running sequences are stopped before the ships are destroyed,
        // so that none goes on with a ship that is gone, and the list is emptied of them
        // afterwards.
        manager->StopAllCoroutines();
        for (MiningShip* ship : Ships()) {
            engine::Destroy(ship->gameObject());
        }
        manager->createMiningShip.clear();
        game.RunFor(6.0); // any info box folds away
    }
}

TEST_F(MotherShip, TheLaunchOpensTheGatesFliesTheShipOutAndClosesThemAgain)
{
    Enter();
    game.RunFor(1.2);
    manager->ShipItemButton(1);
    EXPECT_TRUE(recorder->Played("GateOpen"));
    // The ship joins the list at the press, but has no data until the gates are open. Code that
    // walks the list during a launch has to expect that.
    ASSERT_EQ(manager->createMiningShip.size(), 1u);
    MiningShip& ship = *manager->createMiningShip[0];
    EXPECT_EQ(ship.miningData, nullptr);
    // The checks bracket each step of the launch: data between 1.2 and 1.4 seconds, the closing
    // gate between 4.2 and 4.4, and the end between 5.5 and 5.7.
    game.RunFor(1.2);
    EXPECT_EQ(ship.miningData, nullptr) << "the ship gets its data when the gates are open, at 1.3 s";
    game.RunFor(0.2);
    ASSERT_EQ(ship.miningData, &game.tables().miningItems[1]);
    EXPECT_EQ(ship.miningJsonData->shipNo, 0);
    game.RunFor(2.8); // 4.2 s
    EXPECT_FALSE(recorder->Played("GateClose"));
    game.RunFor(0.2);
    EXPECT_TRUE(recorder->Played("GateClose"));
    EXPECT_TRUE(manager->isButtonCheck);
    game.RunFor(1.1); // 5.5 s
    EXPECT_TRUE(manager->isButtonCheck);
    // The counter and the release of both locks come only with the end of the launch, although the
    // ship was paid for at the press.
    EXPECT_EQ(LitCounters(), "000000");
    game.RunFor(0.2);
    EXPECT_FALSE(manager->isButtonCheck);
    EXPECT_FALSE(manager->playerObject->isButtonCheck);
    EXPECT_TRUE(recorder->Played("LaunchDone"));
    EXPECT_EQ(LitCounters(), "100000");
    EXPECT_TRUE(ship.isTripRunning()) << "the turn ended during the launch";
    EXPECT_EQ(DataManager::Instance().miningJsonData.size(), 1u) << "appended once, at the payment";
}

TEST_F(MotherShip, LeavingTwoSecondsIntoALaunchKeepsThePaidShip)
{
    Enter();
    game.RunFor(1.2);
    const int64_t gold = game.Hub().goldAmount;
    manager->ShipItemButton(0);
    // At two seconds the ship has its data but the launch is far from over, so its end never runs
    // in this scene. The record has to exist already.
    game.RunFor(2.0);
    game.Hub().SceneMove(Util::MoveScenes::MainScene);
    ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MainScene"; }));
    game.RunFor(1.0);
    EXPECT_EQ(game.Hub().goldAmount, gold - typeA->itemGold);
    ASSERT_EQ(DataManager::Instance().miningJsonData.size(), 1u);
    EXPECT_EQ(DataManager::Instance().miningJsonData[0].itemID, typeA->itemID);

    Enter();
    // Enough for one rebuilt ship, which appears at 0.5 seconds and is counted at 1.0.
    game.RunFor(1.2);
    EXPECT_EQ(manager->shipCount, 1);
    EXPECT_EQ(Ships().size(), 1u);
}

TEST_F(MotherShip, TheMinedListCountsRowsPerItemAndIsRebuiltOnReentry)
{
    GeneralMethod& general = *game.Hub().generalMethod;
    const Item* x = general.itmeTypeA[0];
    const Item* y = general.itmeTypeA[1];
    general.miningItem = {x, x, y};
    Enter();
    // Captures by reference and reads `manager` at each call, so after the second Enter it shows
    // the new manager's rows.
    auto rows = [&] {
        std::vector<std::string> shown;
        for (const auto& row : manager->activeItem) {
            shown.push_back(row->ItemIdCheck() + "=" + row->itemIndex->text());
        }
        return shown;
    };
    manager->MiningItemCard();
    const std::vector<std::string> expected{x->itemID + "=2", y->itemID + "=1"};
    EXPECT_EQ(rows(), expected);
    // The index counts the entries already taken into the list, not the rows: three entries here
    // make two rows. It lets the next call handle just what was added since.
    EXPECT_EQ(manager->miningItemIndex, 3);
    EXPECT_EQ(manager->activeItem[0]->itemPrice->text(), GameManager::GoldTextConvert(x->itemGold));

    manager->MiningItemCard(); // nothing new
    EXPECT_EQ(rows(), expected);

    // Another y must raise the existing row from 1 to 2 and not add a third row.
    general.miningItem.push_back(y);
    manager->MiningItemCard();
    const std::vector<std::string> synced{x->itemID + "=2", y->itemID + "=2"};
    EXPECT_EQ(rows(), synced);

    // The new manager starts with no rows while the hub's list still holds x, x, y, y, so a single
    // call must bring back both counts.
    Enter();
    EXPECT_TRUE(manager->activeItem.empty());
    manager->MiningItemCard();
    EXPECT_EQ(rows(), synced) << "a new visit shows everything mined since the start";
}

TEST_F(MotherShip, AMineralNotYetDeliveredIsLostWhenThePlayerLeaves)
{
    DataManager::Instance().miningJsonData = {Record(*typeA, 0)};
    Enter();
    GeneralMethod& general = *game.Hub().generalMethod;
    const std::size_t mined = general.miningItem.size();
    // Waits until the first ship carries something. The list is filled only during the rebuild, so
    // it is checked for being empty before its first entry is read.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return !manager->createMiningShip.empty() && manager->createMiningShip[0]
                && manager->createMiningShip[0]->getItem != nullptr;
        },
        60.0));
    const Item* carried = manager->createMiningShip[0]->getItem;
    // Taken while the mineral is still on board, so a delivery would raise it by at least one.
    const int held = game.Hub().inventory->ItemTotal(carried);
    game.Hub().SceneMove(Util::MoveScenes::MainScene);
    ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MainScene"; }));
    // Longer than the whole 55 second trip that the period test expects of this type. A trip that
    // went on after the scene change would have delivered by now.
    game.RunFor(60.0);
    EXPECT_EQ(general.miningItem.size(), mined);
    EXPECT_EQ(game.Hub().inventory->ItemTotal(carried), held);
}

TEST_F(MotherShip, TripPeriodsMatchTheBalanceTable)
{
    // One ship of each type in the real scene: the time between two deliveries once it flies from the end line.
    struct Case {
        int type;
        double period; // docs/data.md
    };
    // Each type gets a visit of its own with a single ship, so deliveries of the two can't mix.
    for (const Case c : {Case{0, 55.0}, Case{1, 72.0}}) {
        SCOPED_TRACE(c.type);
        const MiningItem& type = game.tables().miningItems.at(static_cast<std::size_t>(c.type));
        DataManager::Instance().miningJsonData = {Record(type, 0)};
        Enter();
        GeneralMethod& general = *game.Hub().generalMethod;
        std::vector<double> at;
        // The mined list carries over from the first type to the second, so new deliveries are
        // counted from here.
        const std::size_t start = general.miningItem.size();
        double t = 0.0;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                // Time is counted as one step of 0.02 seconds per call of this check, which
                // assumes that it runs once per game step.
                t += 0.02;
                // Compares the deliveries so far with the times noted, so each new one is noted
                // once.
                if (general.miningItem.size() > start + at.size()) {
                    at.push_back(t);
                }
                return at.size() == 3;
            },
            4.0 * c.period));
        // Three deliveries give two periods. The time up to the first isn't judged, because that
        // trip doesn't begin at the end line. The tolerance of a tenth allows 49.5 to 60.5 seconds
        // for the first type and 64.8 to 79.2 for the second.
        for (std::size_t k = 1; k < at.size(); ++k) {
            EXPECT_NEAR(at[k] - at[k - 1], c.period, 0.1 * c.period);
        }
        // Each type must bring only minerals from its own list.
        for (std::size_t n = start; n < general.miningItem.size(); ++n) {
            const auto& minerals = c.type == 0 ? general.itmeTypeA : general.itmeTypeB;
            EXPECT_NE(std::find(minerals.begin(), minerals.end(), general.miningItem[n]), minerals.end());
        }
        // Keeps the last measured period in the test report as well as on the console, so that a
        // drift within the tolerance can still be seen.
        RecordProperty(c.type == 0 ? "periodA" : "periodB", std::to_string(at[2] - at[1]));
        std::printf("trip period of type %d: %.2f s\n", c.type, at[2] - at[1]);
    }
}

} // namespace
