/*
 * Plays the main scene on game time and checks when background mining delivers minerals, in what
 * order, and where they end up. The fixture swaps the mineral lists and the saved ships for known
 * ones, starts the loop through AddRestResource, and runs frames up to chosen moments on either
 * side of an expected delivery. Deliveries are read from the shared mined list and from the
 * inventory, and the number of running coroutines shows whether a loop is alive. The fixture's
 * setup has to finish before a start, because a start counts the ships saved at that moment.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "game/interface/menu/SceneMove.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The comparison is exact, so any name but "miningB" gets the id "mining_a", including "miningB "
// with its trailing space. Five of the six ships in the fixture therefore carry "mining_a" while a
// type-A count of 2 is expected, which shows that the name decides and not the id.
MiningJsonData Ship(const std::string& itemName)
{
    MiningJsonData ship;
    ship.itemID = itemName == "miningB" ? "mining_b" : "mining_a";
    ship.itemName = itemName;
    return ship;
}

// The main scene with two mineral lists of our own whose weights make every draw certain: the second type-A
// mineral and the third type-B one are the only ones with weight. The minerals are copies of shipped ones under
// ids of their own, so nothing else in the game hands them out.
class BackgroundMining : public ::testing::Test {
protected:
    BackgroundMining()
        : game("MainScene")
    {
    }

    void SetUp() override
    {
        // Loading comes first because the tables, the hub and the saved ships are read or replaced
        // below, and a load that ended later could put its own ship list over this one.
        ASSERT_TRUE(game.RunUntilLoaded());
        const GameTables& tables = game.tables();
        // The loops below index two and three entries without a check of their own. A fatal
        // failure here ends SetUp, and GoogleTest then skips the test body.
        ASSERT_GE(tables.itmeTypeA.size(), 2u);
        ASSERT_GE(tables.itmeTypeB.size(), 3u);
        for (int i = 0; i < 2; ++i) {
            mineralsA[i] = *tables.itmeTypeA[static_cast<size_t>(i)];
            mineralsA[i].itemID = "rest_a" + std::to_string(i);
            mineralsA[i].chance = i == 1 ? 5.0f : 0.0f;
        }
        for (int i = 0; i < 3; ++i) {
            mineralsB[i] = *tables.itmeTypeB[static_cast<size_t>(i)];
            mineralsB[i].itemID = "rest_b" + std::to_string(i);
            mineralsB[i].chance = i == 2 ? 2.0f : 0.0f;
        }
        // The lists hold the addresses of the fixture's own copies, so the tests can recognise a
        // mineral by its pointer rather than by its id.
        general().itmeTypeA = {&mineralsA[0], &mineralsA[1]};
        general().itmeTypeB = {&mineralsB[0], &mineralsB[1], &mineralsB[2]};
        // Some tests compare the whole mined list, so it has to start empty.
        general().miningItem.clear();
        // Two type-A ships and one type-B ship; the near-miss names earn nothing.
        data().miningJsonData
            = {Ship("miningA"), Ship("miningA2"), Ship("miningB"), Ship("MiningA"), Ship("miningA"), Ship("miningB ")};
    }

    GameManager& hub() { return game.Hub(); }
    GeneralMethod& general() { return *game.Hub().generalMethod; }
    DataManager& data() { return DataManager::Instance(); }
    // The one type-A mineral with weight: with chances 0 and 5, a weighted draw has no other
    // result. b() is the same for type B with 0, 0 and 2.
    const Item* a() const { return &mineralsA[1]; }
    const Item* b() const { return &mineralsB[2]; }

    /// Background minerals delivered so far: entries of the mined list that are ours.
    size_t Delivered()
    {
        // Minerals of weight 0 are counted too. A draw that went wrong then still shows up as a
        // delivery, and the comparison of the list itself tells which mineral came.
        const std::vector<const Item*>& list = general().miningItem;
        return static_cast<size_t>(std::count_if(list.begin(), list.end(), [this](const Item* item) {
            return item == a() || item == b() || item == &mineralsA[0] || item == &mineralsB[0]
                || item == &mineralsB[1];
        }));
    }
    /// Starts background mining now and returns the game time of the start.
    double Start()
    {
        // No frame runs between the start and the reading of the clock, so the returned time is
        // the zero point of the loop's first pause.
        general().AddRestResource(true);
        return engine::Time::time();
    }
    /// Runs frames until `seconds` of game time have passed since `from`.
    void RunTo(double from, double seconds)
    {
        // The limit is 10 s longer than the span, so a clock that stands still fails the test
        // instead of hanging it. The assertion returns from this helper alone, and the calling
        // test goes on.
        ASSERT_TRUE(game.RunUntil([&] { return engine::Time::time() >= from + seconds; }, seconds + 10.0));
    }

    support::GameHarness game;
    Item mineralsA[2];
    Item mineralsB[3];
};

} // namespace

TEST_F(BackgroundMining, EveryThreeMinutesEachShipBringsOneMineralOneSecondApartTypeAFirst)
{
    const double start = Start();
    EXPECT_EQ(general().typeA, 2) << "\"miningA2\", \"MiningA\" and \"miningB \" count for neither type";
    EXPECT_EQ(general().typeB, 1);

    // A probe: the seconds since the start and the number of minerals expected by then. The probes
    // lie 0.15 s before or after a delivery, which leaves room for the length of a frame.
    struct Moment {
        double at;
        size_t delivered;
    };
    // The next cycle's 180 s start 1 s after the last mineral (at 182 s): minerals at 363, 364 and 365 s.
    const Moment timeline[] = {{179.85, 0}, {180.15, 1}, {180.85, 1}, {181.15, 2}, {181.85, 2}, {182.15, 3},
        {362.85, 3}, {363.15, 4}, {364.15, 5}, {365.15, 6}, {543.0, 6}};
    // One cycle takes 180 s plus 1 s after each of three minerals, 183 s in all. The third cycle
    // would deliver first at 366 + 180 = 546 s, so the count is still 6 at 543 s.
    for (const Moment& moment : timeline) {
        RunTo(start, moment.at);
        EXPECT_EQ(Delivered(), moment.delivered) << "at " << moment.at << " s";
    }
    // The type-B ship stands before the second "miningA" in the saved list, yet both type-A
    // minerals come first: the order goes by type and not by ship.
    EXPECT_EQ(general().miningItem, (std::vector<const Item*>{a(), a(), b(), a(), a(), b()}))
        << "drawn from each type's own list by its weights, in list order";
    // Two cycles with two type-A ships give 4, and with one type-B ship 2.
    EXPECT_EQ(hub().inventory->ItemTotal(a()), 4);
    EXPECT_EQ(hub().inventory->ItemTotal(b()), 2);
    EXPECT_EQ(general().typeAItem, a());
    EXPECT_EQ(general().typeBItem, b());
    // There is one weight for each mineral of the list. After six draws the lists still have two
    // and three entries, so the weights do not pile up from draw to draw.
    EXPECT_EQ(general().chanceTypeA, (std::vector<float>{0.0f, 5.0f}));
    EXPECT_EQ(general().chanceTypeB, (std::vector<float>{0.0f, 0.0f, 2.0f}));
}

TEST_F(BackgroundMining, DoubleSpeedHalvesEveryWait)
{
    // A frame runs at the new scale before the start. In real time the minerals are then due at
    // 90, 90.5 and 91 s, and the next cycle opens at 91.5 + 90 = 181.5 s.
    engine::Time::SetTimeScale(2.0f);
    game.Step();
    Start();
    // The unscaled clock is the reference here, since scaled time runs twice as fast and would
    // hide the halving.
    const double realStart = engine::Time::unscaledTime();
    auto runToReal = [&](double seconds) {
        ASSERT_TRUE(game.RunUntil([&] { return engine::Time::unscaledTime() >= realStart + seconds; }, seconds + 5));
    };
    const std::pair<double, size_t> timeline[]
        = {{89.85, 0}, {90.15, 1}, {90.65, 2}, {91.15, 3}, {181.35, 3}, {181.65, 4}};
    for (const auto& [at, delivered] : timeline) {
        runToReal(at);
        EXPECT_EQ(Delivered(), delivered) << "at " << at << " s of real time";
    }
    // The scale belongs to the engine and not to the fixture, so it is put back for whatever runs
    // next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(BackgroundMining, AStopMidCycleKeepsWhatWasGrantedAndARestartWaitsAFreshPause)
{
    // Other coroutines may be running already, so the tests compare against this count instead of
    // against zero.
    const size_t routines = general().RunningCoroutines();
    const double start = Start();
    // 181.5 s lies between the second mineral at 181 s and the third at 182 s, so the stop falls
    // into a one-second wait inside the cycle.
    RunTo(start, 181.5);
    ASSERT_EQ(Delivered(), 2u);
    ASSERT_EQ(general().RunningCoroutines(), routines + 1);
    general().AddRestResource(false);
    EXPECT_EQ(general().RunningCoroutines(), routines);
    general().AddRestResource(false); // a second stop is harmless
    // A loop that had survived would have delivered at 182 s and again from 363 s, both well
    // before 400 s.
    RunTo(start, 400.0);
    EXPECT_EQ(Delivered(), 2u) << "the type-B mineral of the stopped cycle never comes";
    EXPECT_EQ(hub().inventory->ItemTotal(a()), 2) << "minerals already granted stay";
    EXPECT_EQ(hub().inventory->ItemTotal(b()), 0);

    const double restart = Start();
    RunTo(restart, 179.85);
    EXPECT_EQ(Delivered(), 2u);
    // The restarted cycle gives all three minerals again, at 180, 181 and 182 s after the restart:
    // 2 + 3 = 5. It does not resume with the missing type-B one.
    RunTo(restart, 182.15);
    EXPECT_EQ(Delivered(), 5u);
}

TEST_F(BackgroundMining, TwoStartsLeaveOneLoopThatCountsFromTheSecond)
{
    const size_t routines = general().RunningCoroutines();
    const double first = Start();
    RunTo(first, 100.0);
    data().miningJsonData.push_back(Ship("miningB")); // bought in between: counted by the next start
    const double second = Start();
    EXPECT_EQ(general().RunningCoroutines(), routines + 1);
    EXPECT_EQ(general().typeA, 2);
    EXPECT_EQ(general().typeB, 2);
    // The first loop would have delivered at 180 s on its own clock. The second started at 100 s,
    // so nothing is due before 280 s on that clock.
    RunTo(first, 181.0);
    EXPECT_EQ(Delivered(), 0u) << "the first loop is gone";
    RunTo(second, 179.85);
    EXPECT_EQ(Delivered(), 0u);
    // Four ships deliver at 180, 181, 182 and 183 s. A second loop would have added entries to the
    // list by now.
    RunTo(second, 184.15);
    EXPECT_EQ(general().miningItem, (std::vector<const Item*>{a(), a(), b(), b()})) << "one loop, not two";
}

TEST_F(BackgroundMining, NoSavedShipStartsNothing)
{
    data().miningJsonData.clear();
    const size_t routines = general().RunningCoroutines();
    // A leftover count, so that the zero expected below has to come from the start itself and not
    // from an untouched field.
    general().typeA = 7;
    const double start = Start();
    EXPECT_EQ(general().typeA, 0);
    EXPECT_EQ(general().typeB, 0);
    EXPECT_EQ(general().RunningCoroutines(), routines);
    // 200 s is past the 180 s after which a running loop would have delivered.
    RunTo(start, 200.0);
    EXPECT_TRUE(general().miningItem.empty());
}

TEST_F(BackgroundMining, WithAFullInventoryTheMineralsStillReachTheMinedList)
{
    const Item& filler = game.tables().items.front();
    Inventory& inventory = *hub().inventory;
    // One piece of another item in each slot is enough to keep the minerals out. The total checked
    // below equals the number of slots, which proves that each slot took its piece.
    for (size_t i = 0; i < inventory.slots.size(); ++i) {
        inventory.LoadToInven(static_cast<int>(i), filler.itemID, 1);
    }
    const int held = inventory.ItemTotal(&filler);
    ASSERT_EQ(held, static_cast<int>(inventory.slots.size()));

    const double start = Start();
    RunTo(start, 182.15);
    EXPECT_EQ(general().miningItem, (std::vector<const Item*>{a(), a(), b()}));
    EXPECT_EQ(inventory.ItemTotal(a()), 0);
    EXPECT_EQ(inventory.ItemTotal(b()), 0);
    EXPECT_EQ(inventory.ItemTotal(&filler), held);

    // Room made again: the next cycle fills it.
    inventory.slots.front()->ClearSlot();
    // The fourth mineral comes at 363 s and takes the cleared slot. The total is 1 and not 3: the
    // two type-A minerals that found no room earlier are not added afterwards.
    RunTo(start, 363.15);
    EXPECT_EQ(inventory.ItemTotal(a()), 1);
    EXPECT_EQ(Delivered(), 4u);
}

TEST_F(BackgroundMining, EnteringTheMineralSpaceStopsTheLoopAndItsDoorStartsAFreshOne)
{
    const size_t routines = general().RunningCoroutines();
    const double start = Start();
    RunTo(start, 100.0);
    hub().SceneMove(Util::MoveScenes::MineralSpace);
    ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MineralSpace"; }, 2.0));
    game.Step(2);
    EXPECT_EQ(general().RunningCoroutines(), routines) << "the mineral space's own ships do the work there";
    data().miningJsonData.push_back(Ship("miningB")); // bought in the mineral space
    game.RunFor(150.0);

    SceneMove* home = nullptr;
    // The scene may hold several doors, so the way home is found by its target scene and not by
    // its position in the list.
    for (SceneMove* door : engine::FindObjectsOfType<SceneMove>()) {
        if (door->moveScenes == Util::MoveScenes::MainScene) {
            home = door;
        }
    }
    ASSERT_NE(home, nullptr);
    const size_t before = Delivered();
    hub().isOpenMenu = false;
    ASSERT_TRUE(home->GetComponent<engine::Button>()->Click());
    // Read straight after the click, before another frame runs. The new pause counts from the
    // click and not from the arrival in the main scene.
    const double restart = engine::Time::time();
    EXPECT_EQ(general().typeA, 2);
    EXPECT_EQ(general().typeB, 2) << "the ship bought meanwhile is counted";
    EXPECT_EQ(general().RunningCoroutines(), routines + 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MainScene"; }, 2.0));

    RunTo(restart, 179.85);
    EXPECT_EQ(Delivered(), before) << "the part of the pause passed before the mineral space is not carried over";
    // Two ships of each type deliver at 180, 181, 182 and 183 s, so four minerals have come by
    // 183.15 s.
    RunTo(restart, 183.15);
    EXPECT_EQ(Delivered(), before + 4);
}
