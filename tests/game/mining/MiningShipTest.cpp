/*
 * Checks mining ships by flying them in simulated time: out to a meteor, a stop for work, home
 * with one mineral, a stop to unload, then out again. The trip tests call the ship's trigger
 * handler by hand, so the test decides when it meets the meteor. The isPointMove flag tells flight
 * from a stop, and a delivery shows in the mined list, the inventory and the call count of the
 * upgrade hook. Separate tests cover the work-time rounding and the weighted mineral pick.
 */
#include "game/mining/MiningShip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/core/data/MiningItem.h"
#include "game/core/inventory/Inventory.h"
#include "game/mining/Meteor.h"
#include "game/mining/MiningShipUpgrade.h"
#include "game/scenes/MineralSpaceScene.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Work time is the mining speed less 0.1 s a level, rounded to a whole second and held at one or
// more. 25 levels take 20 to 17.5, an exact half that goes to the even 18; 3 levels take 25 to
// 24.7, which rounds back to 25; 195 levels leave 0.5, which rounds to 0 and is lifted to 1.
TEST(MiningShipWorkTime, RoundsHalvesToEvenAndNeverDropsBelowOneSecond)
{
    struct Case {
        float miningSpeed;
        float miningCount;
        float seconds;
    };
    // 19.5 goes to 20 and 18.5 to 18 (std::round would give 19); levels past the speed keep one second.
    const Case cases[]
        = {{20, 0, 20}, {20, 5, 20}, {20, 15, 18}, {20, 25, 18}, {20, 195, 1}, {20, 250, 1}, {25, 3, 25}};
    for (const Case& c : cases) {
        MiningJsonData record;
        record.miningSpeed = c.miningSpeed;
        record.miningCount = c.miningCount;
        EXPECT_EQ(MiningShip::WorkTime(record), c.seconds) << c.miningSpeed << " - 0.1 x " << c.miningCount;
    }
    // Four levels raise 1.5 to 1.9, so a level is worth 0.1 of flying speed.
    MiningJsonData fast;
    fast.itemSpeed = 1.5f;
    fast.speedCount = 4;
    EXPECT_FLOAT_EQ(MiningShip::FlySpeed(fast), 1.9f);
}

/// A ship on a lane far from the scene's meteors and mother ship, so that only the contacts a test injects reach it.
class MiningShipTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.RunFor(1.2);
        hub = &game.Hub();
        general = hub->generalMethod.Get();
        ASSERT_NE(general, nullptr);
        ASSERT_FALSE(general->itmeTypeA.empty());
        typeA.itemID = "test_ship_a";
        typeA.itemName = "miningA";
        // The 20 units from x 40 to x 60 take about 2 s at this speed, and without upgrades the
        // work and the unloading take 3 s each. The waits in the trip tests are built on these
        // figures.
        typeA.itemSpeed = 10.0f;
        typeA.miningSpeed = 3.0f;
        typeA.movePoint = {60.0f, 0.0f};
        typeA.startPoint = {40.0f, -4.4f};
        // Copied once typeA is filled in, so the two types differ in ID and name only, and a
        // difference in picture or lane must come from those.
        typeB = typeA;
        typeB.itemID = "test_ship_b";
        typeB.itemName = "miningB";

        meteorObject = &engine::GameObject::Create("TestMeteor");
        // At y 200 the band is far above the ships' lanes and cannot touch them by itself.
        meteorObject->transform().SetPosition({0.0f, 200.0f, 0.0f});
        meteor = &meteorObject->AddComponent<Meteor>();
        meteor->isMeteorA = true;
        engine::GameObject& band = engine::GameObject::Create("Finish", &meteorObject->transform());
        band.tag = "Finish";
        finish = &band.AddComponent<engine::BoxCollider2D>();
        finish->isTrigger = true;
        // A collider under the same meteor with another tag, for the contact that must not stop a
        // ship.
        engine::GameObject& other = engine::GameObject::Create("Other", &meteorObject->transform());
        other.tag = "item";
        otherTrigger = &other.AddComponent<engine::BoxCollider2D>();
        hookId = MiningShipUpgrade::upgradeItemCheck.Add([this] { ++hookCalls; });
        game.Step();
    }

    // The hook is reached through the class, not through an object of this fixture, and the lambda
    // holds the fixture's address, so it must come off before the fixture is destroyed.
    void TearDown() override { MiningShipUpgrade::upgradeItemCheck.Remove(hookId); }

    // Creates a ship at the given place and hands it number 3, its type and a fresh level record,
    // so it starts without upgrades. With isNew set, the ship makes its first flight before any
    // trip.
    MiningShip& Ship(const MiningItem& type, bool isNew, engine::Vector2 at)
    {
        engine::GameObject& object = engine::Instantiate(
            MineralSpaceScene::miningShipTemplate, {.position = engine::Vector3{at.x, at.y, 0.0f}});
        MiningShip* ship = object.GetComponent<MiningShip>();
        // ASSERT returns from the function without a value, so it cannot be used where a reference
        // is returned.
        EXPECT_NE(ship, nullptr);
        MiningJsonData levels;
        ship->MiningShipGetData(3, &type, levels, isNew);
        return *ship;
    }

    float X(const MiningShip& ship) const { return ship.transform().Position().x; }

    support::GameHarness game{"MineralSpace"};
    GameManager* hub = nullptr;
    GeneralMethod* general = nullptr;
    MiningItem typeA;
    MiningItem typeB;
    engine::GameObject* meteorObject = nullptr;
    Meteor* meteor = nullptr;
    engine::BoxCollider2D* finish = nullptr;
    engine::BoxCollider2D* otherTrigger = nullptr;
    engine::DelegateId hookId;
    int hookCalls = 0;
};

TEST_F(MiningShipTrip, OneTripMinesWaitsFliesHomeWaitsAndDeliversOneMineral)
{
    MiningShip& ship = Ship(typeA, false, typeA.startPoint);
    EXPECT_EQ(ship.miningJsonData->shipNo, 3);
    EXPECT_EQ(ship.miningJsonData->itemID, "test_ship_a");
    EXPECT_GE(ship.movePoint.y, MiningShip::laneAMin);
    EXPECT_LE(ship.movePoint.y, MiningShip::laneAMax);
    const std::size_t minedBefore = general->miningItem.size();
    // Half a second at 10 units per second covers about 5 units, from x 40 to x 45; the bound of
    // 43 leaves some slack.
    game.RunFor(0.5);
    ASSERT_TRUE(ship.isTripRunning());
    EXPECT_GT(X(ship), 43.0f) << "flying out at 10 units per second";

    ship.OnTriggerEnter2D(*otherTrigger);
    game.Step();
    EXPECT_TRUE(ship.isPointMove) << "only \"Finish\" stops a ship";

    ship.OnTriggerEnter2D(*finish);
    // The next 2.9 s stay just inside the 3 s stop and fill the bar to about 0.97. Another 0.2 s
    // carry the ship past its end, when it picks the mineral and turns for home.
    const float stopX = X(ship);
    game.RunFor(2.9);
    EXPECT_FLOAT_EQ(X(ship), stopX) << "stopped for the 3 s of work";
    EXPECT_GT(ship.slider->fillAmount, 0.9f);
    EXPECT_EQ(ship.getItem, nullptr);
    game.RunFor(0.2);
    ASSERT_NE(ship.getItem, nullptr) << "the mineral is picked when the work ends";
    // Kept aside because the delivery clears getItem.
    const Item* carried = ship.getItem;
    EXPECT_FLOAT_EQ(ship.slider->fillAmount, 1.0f);
    EXPECT_EQ(ship.target, typeA.startPoint);
    EXPECT_TRUE(ship.miningShip->flipX);

    ship.OnTriggerEnter2D(*finish); // homeward: ignored
    game.Step();
    EXPECT_TRUE(ship.isPointMove);

    // Home at the start point (no "endLine" out here), where it unloads for 3 s.
    ASSERT_TRUE(game.RunUntil([&] { return !ship.isPointMove; }, 5.0));
    EXPECT_NEAR(X(ship), typeA.startPoint.x, 1e-4);
    EXPECT_EQ(general->miningItem.size(), minedBefore);
    // Arriving home delivers nothing yet. The total is read here, before the unload, and the 3.1 s
    // that follow cover its 3 s.
    const int heldBefore = hub->inventory->ItemTotal(carried);
    game.RunFor(3.1);
    ASSERT_EQ(general->miningItem.size(), minedBefore + 1);
    EXPECT_EQ(general->miningItem.back(), carried);
    EXPECT_EQ(hub->inventory->ItemTotal(carried), heldBefore + 1);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(ship.getItem, nullptr);
    EXPECT_FLOAT_EQ(ship.slider->fillAmount, 0.0f);
    EXPECT_FALSE(ship.miningShip->flipX);
    EXPECT_EQ(ship.target, ship.movePoint) << "off to the meteor again";
}

TEST_F(MiningShipTrip, PicturesAndMirroringFollowTheShipTypeBothWays)
{
    struct Case {
        const MiningItem* type;
        const char* out;
        const char* home;
    };
    // Type A shows one picture both ways, while type B flies out with its own and comes home with
    // type A's. Mirroring depends on the direction alone: off on the way out and on for the way
    // home, for both types.
    const Case cases[] = {{&typeA, "MiningShip-A", "MiningShip-A"}, {&typeB, "MiningShip-B", "MiningShip-A"}};
    for (const Case& c : cases) {
        MiningShip& ship = Ship(*c.type, false, c.type->startPoint);
        game.Step();
        EXPECT_EQ(ship.miningShip->sprite, c.out) << c.type->itemName;
        EXPECT_FALSE(ship.miningShip->flipX);
        if (c.type == &typeB) {
            EXPECT_GE(ship.movePoint.y, MiningShip::laneBMin);
            EXPECT_LE(ship.movePoint.y, MiningShip::laneBMax);
        }
        ship.OnTriggerEnter2D(*finish);
        game.RunFor(3.1);
        EXPECT_EQ(ship.miningShip->sprite, c.home) << c.type->itemName;
        EXPECT_TRUE(ship.miningShip->flipX);
        ASSERT_TRUE(game.RunUntil([&] { return !ship.isPointMove; }, 5.0));
        game.RunFor(3.1);
        EXPECT_EQ(ship.miningShip->sprite, c.out) << c.type->itemName << " out again";
        EXPECT_FALSE(ship.miningShip->flipX);
        // The finished ship is removed before the next case creates its own.
        engine::Destroy(ship.gameObject());
        game.Step();
    }
}

TEST_F(MiningShipTrip, AnUpgradeDuringAStopCountsFromTheNextStop)
{
    // From x 45 the ship has only 5 units to fly home after its stop, about half a second.
    MiningShip& ship = Ship(typeA, false, {45.0f, typeA.startPoint.y});
    game.Step();
    // Frames from now until `moving` holds.
    auto framesUntil = [&](bool moving) {
        // The cap of 1000 frames ends the loop if the state never comes, and a count that high
        // then fails the comparison with 100.
        int frames = 0;
        while (ship.isPointMove != moving && frames < 1000) {
            game.Step();
            ++frames;
        }
        return frames;
    };
    ship.OnTriggerEnter2D(*finish);
    game.RunFor(1.0);
    ship.miningJsonData->miningCount = 10; // 3 - 1 = 2 s from now on
    // 100 frames are 2 s here, or 0.02 s a frame. One second of the stop has passed, so the old 3
    // s leave 100 frames, where an immediate change would leave 50. The unload at the new 2 s also
    // takes 100, where the old value would take 150.
    EXPECT_NEAR(framesUntil(true), 100, 2) << "this stop keeps its 3 s";
    framesUntil(false); // home at the start point
    EXPECT_NEAR(framesUntil(true), 100, 2) << "the unload takes the new 2 s";
}

TEST_F(MiningShipTrip, ADeliveryIntoAFullInventoryStillJoinsTheMinedList)
{
    // Every slot holds an item no meteor-A ship brings, so a delivery finds neither a stack nor a free slot.
    std::vector<const Item*> others;
    for (const Item* item : general->items) {
        if (std::find(general->itmeTypeA.begin(), general->itmeTypeA.end(), item) == general->itmeTypeA.end()) {
            others.push_back(item);
        }
    }
    ASSERT_FALSE(others.empty());
    Inventory& inventory = *hub->inventory;
    // The modulo starts the list over when there are more slots than other items, so no slot stays
    // free.
    for (std::size_t s = 0; s < inventory.slots.size(); ++s) {
        inventory.LoadToInven(static_cast<int>(s), others[s % others.size()]->itemID, 1);
    }
    MiningShip& ship = Ship(typeA, false, typeA.startPoint);
    game.Step();
    ship.OnTriggerEnter2D(*finish);
    game.RunFor(3.1);
    const Item* carried = ship.getItem;
    ASSERT_NE(carried, nullptr);
    // Read while the ship still carries its mineral, so the wait ends at this delivery; the 10 s
    // limit leaves room for the flight home and the unload.
    const std::size_t mined = general->miningItem.size();
    ASSERT_TRUE(game.RunUntil([&] { return general->miningItem.size() == mined + 1; }, 10.0));
    EXPECT_EQ(general->miningItem.back(), carried);
    // The mined list and the hook still get the delivery, while the inventory must hold none of
    // the mineral.
    EXPECT_EQ(inventory.ItemTotal(carried), 0);
    EXPECT_EQ(hookCalls, 1);
}

TEST_F(MiningShipTrip, AShipThatReachesItsPointWithoutMiningDeliversNothing)
{
    // Two units short of x 60, the ship arrives in about 0.2 s without a "Finish" contact, so it
    // has picked no mineral. The 3.2 s afterwards outlast a 3 s stop, which gives a wrong delivery
    // time to show up.
    MiningShip& ship = Ship(typeA, false, {58.0f, typeA.startPoint.y});
    const std::size_t mined = general->miningItem.size();
    ASSERT_TRUE(game.RunUntil([&] { return !ship.isPointMove; }, 3.0));
    game.RunFor(3.2);
    EXPECT_EQ(general->miningItem.size(), mined);
    EXPECT_EQ(hookCalls, 0);
}

TEST_F(MiningShipTrip, ABoughtShipFliesOutTurnsAndOnlyThenStartsItsTrips)
{
    // Passing true makes the ship a newly bought one: its first flight ends at (-7.5, -7.5)
    // instead of the type's movePoint, and its trips start only when the turn animation is over.
    MiningShip& ship = Ship(typeA, true, {-8.0f, -3.0f});
    game.Step();
    EXPECT_FALSE(ship.isTripRunning());
    EXPECT_FALSE(ship.miningShip->enabled()) << "the launch animation shows the ship meanwhile";
    ship.OnTriggerEnter2D(*finish); // during the first flight: ignored
    game.RunFor(3.0);
    const engine::Vector3 end = ship.transform().Position();
    EXPECT_NEAR(end.x, -7.5f, 1e-4);
    EXPECT_NEAR(end.y, -7.5f, 1e-4);
    EXPECT_FALSE(ship.isTripRunning()) << "waits for the turn animation's end";
    EXPECT_TRUE(game.RunUntil([&] { return ship.isTripRunning(); }, 1.5));
    EXPECT_TRUE(ship.miningShip->enabled());
    EXPECT_FALSE(ship.anim->gameObject().activeSelf());
    EXPECT_TRUE(ship.isPointMove);
    // Still null, so the contact injected during the first flight left no mineral behind.
    EXPECT_EQ(ship.getItem, nullptr);
}

TEST(MeteorPick, AddItemDrawsTheListIndexTheWeightsGiveForTheUniform)
{
    support::GameHarness game{"MineralSpace"};
    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step();
    for (const char* name : {"MeteorA", "MeteorB"}) {
        Meteor* meteor = engine::GameObject::Find(name)->GetComponent<Meteor>();
        const std::vector<const Item*>& list = meteor->Minerals();
        ASSERT_FALSE(list.empty());
        for (std::uint64_t seed : {1u, 7u, 99u, 1234u}) {
            // Seeding twice with one number replays the generator: the first pass reads the
            // uniform, the second lets AddItem draw the same one. ChooseWith then gives the
            // expected index from that value. This works only while AddItem's pick uses the first
            // draw after seeding.
            engine::Random::Current().Seed(seed);
            const float uniform = engine::Random::Current().Value();
            engine::Random::Current().Seed(seed);
            const Item* picked = meteor->AddItem();
            // The weights run parallel to the mineral list, so an index chosen from one is valid
            // in the other. ASSERT stops here on a size mismatch, before the loop could read past
            // the end.
            ASSERT_EQ(meteor->chanceList.size(), list.size());
            for (std::size_t k = 0; k < list.size(); ++k) {
                EXPECT_EQ(meteor->chanceList[k], list[k]->chance);
            }
            EXPECT_EQ(picked, list[static_cast<std::size_t>(GameManager::ChooseWith(meteor->chanceList, uniform))])
                << name << " seed " << seed;
        }
    }
    const auto& general = *game.Hub().generalMethod;
    // Addresses are compared, not contents: a meteor must hand out the hub's own list, and a copy
    // with equal items would fail.
    EXPECT_EQ(&engine::GameObject::Find("MeteorA")->GetComponent<Meteor>()->Minerals(), &general.itmeTypeA);
    EXPECT_EQ(&engine::GameObject::Find("MeteorB")->GetComponent<Meteor>()->Minerals(), &general.itmeTypeB);
}

} // namespace
