/*
 * Moves trigger boxes on and off a MapItemPrefab and checks how its power follows. SetUp registers
 * one panel and one record for the machine's cell; a test then places zones and the machine and
 * steps the harness, since overlaps are only noticed while it runs. Power passes from a trigger
 * tagged "range" to the machine, and on to the panel and the record, so tests read several of
 * these. Another trigger cuts the power and switches the machine's box off and on, which makes it
 * hear its surroundings afresh. The last tests open, close and fold the panel.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/ItemCreateTime.h"
#include "game/base/MapItemPrefab.h"
#include "game/core/DataManager.h"
#include "game/core/data/MapItemValue.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The cell and kCentre must agree: cell (10, 4) has its middle at (10.5, 4.5). The record and
// panel are found by the cell while the overlaps depend on the position, so change both together.
constexpr Cell kCell{10, 4, 0};
constexpr engine::Vector3 kCentre{10.5f, 4.5f, -1.0f};
constexpr engine::Vector3 kFarAway{60.0f, 40.0f, 0.0f};

// A crafting machine on its cell, with its panel and record, and the triggers a test moves around it.
class MapItemPowerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no test goes on with a null
        // panel.
        ASSERT_TRUE(h.RunUntilLoaded());
        engine::InstantiateOptions options;
        options.parent = h.Hub().itemPlanePos;
        panel = engine::Instantiate(DataManager::Instance().timePlane, options).GetComponent<ItemCreateTime>();
        // The panel and the record below are entered under the same cell. Both flags of the record
        // start false, so a true isPowerChcek read later was set after this point.
        h.Hub().itemPlaneList.push_back({kCell, panel, panel});
        DataManager::Instance().mapItemData.push_back(
            {kCell, "map_smelter", "Smelter", 600, "steel_plate", false, false, -1});
    }
    // The hub flag is set by a frozen-power case. TearDown runs before the member h is destroyed,
    // so the hub can still be reached here.
    void TearDown() override { h.Hub().isSceneChangeCheck = false; }

    // Builds the machine at kCentre with a 0.8 box, which spans x 10.1 to 10.9 and y 4.1 to 4.9
    // and so stays inside its cell. Its anim and timePlane are wired by hand, so a test sees the
    // panel from SetUp change. The component belongs to its game object; the reference dies with
    // it.
    MapItemPrefab& Machine(const std::string& mapItemId = "map_smelter")
    {
        engine::GameObject& object = engine::GameObject::Create("Machine");
        object.tag = "item";
        object.transform().SetPosition(kCentre);
        object.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
        object.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 0.8f});
        object.AddComponent<engine::SpriteRenderer>().sprite = "placeholder_icon";
        object.AddComponent<engine::Animator>();
        auto& item = object.AddComponent<MapItemPrefab>();
        item.Configure(*h.tables().FindMapItem(mapItemId));
        item.anim = object.GetComponent<engine::Animator>();
        item.timePlane = panel;
        return item;
    }

    // Adds a trigger without a rigidbody; the machine brings the only one of the pair. At kCentre
    // the default size covers x 8 to 13 and y 2 to 7.
    engine::GameObject& Zone(const std::string& tag, engine::Vector3 at, engine::Vector2 size = {5.0f, 5.0f})
    {
        engine::GameObject& object = engine::GameObject::Create("Zone-" + tag);
        object.tag = tag;
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        box.isTrigger = true;
        return object;
    }

    const CreateItemModel& Record() const { return DataManager::Instance().mapItemData.back(); }

    support::GameHarness h;
    ItemCreateTime* panel = nullptr;
};

TEST_F(MapItemPowerTest, ARangePowersTheMachineWhileItLiesInside)
{
    engine::GameObject& range = Zone("range", kCentre);
    MapItemPrefab& item = Machine();
    h.Step(2);
    EXPECT_TRUE(item.isPowerCheck);
    EXPECT_TRUE(item.GetIconCheck());
    EXPECT_TRUE(panel->isPowerCheck);
    EXPECT_TRUE(Record().isPowerChcek);
    EXPECT_TRUE(item.anim->enabled());

    range.transform().SetPosition(kFarAway);
    h.Step(2);
    EXPECT_FALSE(item.isPowerCheck);
    EXPECT_FALSE(panel->isPowerCheck);
    EXPECT_FALSE(Record().isPowerChcek);
    EXPECT_FALSE(item.anim->enabled());
    // Half a second is long enough for the box to go off and come back. It has to be on again at
    // the end, or the range returning below would not be heard.
    h.RunFor(0.5);
    EXPECT_FALSE(item.isPowerCheck) << "the re-check finds no range";
    EXPECT_TRUE(item.boxCollider2D->enabled());

    range.transform().SetPosition(kCentre);
    h.Step(2);
    EXPECT_TRUE(item.isPowerCheck);
}

TEST_F(MapItemPowerTest, AnotherTriggerCutsOnceThenTheRangePowersAgainAndCutsStayLockedOut)
{
    Zone("range", kCentre);
    MapItemPrefab& item = Machine();
    h.Step(2);
    ASSERT_TRUE(item.isPowerCheck);

    // The haze starts far away and is then moved in, so its enter comes at a known moment, after
    // the power is on.
    engine::GameObject& haze = Zone("camCollider", kFarAway, {3.0f, 3.0f});
    haze.transform().SetPosition(kCentre);
    h.Step(2);
    EXPECT_FALSE(item.isPowerCheck);
    EXPECT_TRUE(item.isResetCheck);
    EXPECT_FALSE(item.boxCollider2D->enabled());
    h.RunFor(0.2);
    EXPECT_TRUE(item.boxCollider2D->enabled());
    EXPECT_TRUE(item.isPowerCheck) << "the range is heard afresh; the haze's new enter is locked out";

    engine::GameObject& other = Zone("", kFarAway, {2.0f, 2.0f});
    other.transform().SetPosition(kCentre);
    h.Step(2);
    EXPECT_TRUE(item.isPowerCheck) << "within 2.1 s of the cut";
    // The 0.2 s and 2.0 s runs add up to 2.2 s since the cut, past the 2.1 s lockout.
    h.RunFor(2.0);
    EXPECT_FALSE(item.isResetCheck);
    EXPECT_TRUE(item.isPowerCheck);
    // The trigger already overlaps the machine, and a lasting overlap is no new enter. It has to
    // leave and come back to cut again.
    other.transform().SetPosition(kFarAway);
    h.Step(2);
    other.transform().SetPosition(kCentre);
    h.Step(2);
    EXPECT_FALSE(item.isPowerCheck) << "the lockout is over";
}

TEST_F(MapItemPowerTest, LeavingOneOfTwoOverlappingRangesRestoresPowerFromTheOther)
{
    engine::GameObject& first = Zone("range", kCentre);
    Zone("range", {kCentre.x + 1.0f, kCentre.y, 0.0f});
    MapItemPrefab& item = Machine();
    h.Step(2);
    ASSERT_TRUE(item.isPowerCheck);
    // The second range is centred on x 11.5 and spans 9 to 14, so it still covers the machine.
    // Leaving the first cuts the power all the same; it returns once the box has been switched off
    // and on and the second range is heard anew.
    first.transform().SetPosition(kFarAway);
    h.Step(2);
    EXPECT_FALSE(item.isPowerCheck);
    h.RunFor(0.2);
    EXPECT_TRUE(item.isPowerCheck);
    EXPECT_TRUE(panel->isPowerCheck);
}

struct FrozenCase {
    const char* name;
    bool isSceneChange;
    bool isDeleting;
};

class FrozenPowerTable : public MapItemPowerTest, public ::testing::WithParamInterface<FrozenCase> { };

TEST_P(FrozenPowerTable, KeepsThePowerItHad)
{
    engine::GameObject& range = Zone("range", kCentre);
    MapItemPrefab& item = Machine();
    h.Step(2);
    ASSERT_TRUE(item.isPowerCheck);
    if (GetParam().isSceneChange) {
        h.Hub().isSceneChangeCheck = true;
    }
    if (GetParam().isDeleting) {
        // Despite its name this call marks the machine as being deleted and switches its box off.
        // It comes after the power check, so there is power to keep.
        item.GetCollider2D();
        EXPECT_TRUE(item.isDeleteCheck);
        EXPECT_FALSE(item.boxCollider2D->enabled());
    }
    // In the unfrozen case the same move takes the power away within two steps. The longer run
    // also leaves time for a late re-check.
    range.transform().SetPosition(kFarAway);
    h.RunFor(0.5);
    EXPECT_TRUE(item.isPowerCheck);
    EXPECT_TRUE(panel->isPowerCheck);
    EXPECT_TRUE(Record().isPowerChcek);
}

INSTANTIATE_TEST_SUITE_P(Power, FrozenPowerTable,
    ::testing::Values(FrozenCase{"DuringASceneChange", true, false}, FrozenCase{"WhileBeingDeleted", false, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MapItemPowerTest, TheGeneratorNeverChangesItsPower)
{
    Zone("range", kCentre);
    MapItemPrefab& generator = Machine("map_generator");
    EXPECT_EQ(generator.GetIconSelect(), Util::ItemIconSelect::Energy);
    h.Step(2);
    EXPECT_FALSE(generator.isPowerCheck);
    Zone("", kCentre, {2.0f, 2.0f});
    // A machine's cut holds isResetCheck for about two seconds, so finding it false after 0.3 s
    // shows that no lockout began for the generator.
    generator.ItemColliderReset();
    h.RunFor(0.3);
    EXPECT_TRUE(generator.boxCollider2D->enabled());
    EXPECT_FALSE(generator.isResetCheck);
}

TEST_F(MapItemPowerTest, TheRebuildsReCheckFindsTheRange)
{
    Zone("range", kCentre);
    MapItemPrefab& item = Machine();
    // The reset comes before the first step, so the box is off before the range can be heard.
    // Power therefore stays false at first and arrives only when the box is back.
    item.ItemColliderReset();
    EXPECT_FALSE(item.boxCollider2D->enabled());
    h.Step(2);
    EXPECT_FALSE(item.isPowerCheck);
    h.RunFor(0.2);
    EXPECT_TRUE(item.isPowerCheck);
}

TEST_F(MapItemPowerTest, AHazeHidesTheMachineWhileItCoversIt)
{
    MapItemPrefab& item = Machine();
    h.Step();
    engine::GameObject& haze = Zone("camCollider", kCentre, {3.0f, 3.0f});
    // The haze is also another trigger: its cut switches the box off and on, and the haze is heard again.
    h.RunFor(0.3);
    EXPECT_FALSE(item.mapItemSprite->enabled());
    EXPECT_FALSE(item.mapItemAnimator->enabled());
    haze.transform().SetPosition(kFarAway);
    h.Step(2);
    EXPECT_TRUE(item.mapItemSprite->enabled());
    EXPECT_TRUE(item.mapItemAnimator->enabled());
}

TEST_F(MapItemPowerTest, ThePanelOpensWithTheRecipeAndClosesOnTheSecondCall)
{
    Zone("range", kCentre);
    MapItemPrefab& item = Machine();
    h.Step(2);
    int sounds = 0;
    item.CreatePlaneAtive(kCell, [&](const std::string&, int) { ++sounds; });
    EXPECT_TRUE(panel->timePlaneMain->activeSelf());
    EXPECT_EQ(panel->time, 600);
    EXPECT_EQ(panel->itemComplete, h.tables().FindMapItem("map_smelter")->itemComplete);
    EXPECT_EQ(panel->items.size(), h.tables().FindMapItem("map_smelter")->itemMaterials.size());
    EXPECT_TRUE(panel->isPowerCheck);
    h.RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->timePlaneMain->transform().localScale.y, 1.0f);
    // The same call opens a closed panel and closes an open one. The waits let each movement
    // finish, as activeSelf turns false only at the end of the closing.
    item.CreatePlaneAtive(kCell, {});
    h.RunFor(0.5);
    EXPECT_FALSE(panel->timePlaneMain->activeSelf());
    // Opened once more so that ItemChange has an open panel to close.
    item.CreatePlaneAtive(kCell, {});
    h.RunFor(0.6);
    item.ItemChange();
    h.RunFor(0.4);
    EXPECT_FALSE(panel->timePlaneMain->activeSelf());
}

} // namespace

namespace {

TEST_F(MapItemPowerTest, AnOpenPanelFoldsWhenItsMachineGoesWithTheScene)
{
    MapItemPrefab& item = Machine();
    h.Step();
    item.CreatePlaneAtive(kCell, {});
    h.RunFor(0.6);
    ASSERT_TRUE(panel->timePlaneMain->activeSelf());
    // No closing time is allowed here: a single step after the destroy, the panel's main part must
    // be inactive with its y scale at 0, the folded end of the range that is 1 when open.
    engine::Destroy(item.gameObject());
    h.Step();
    EXPECT_FALSE(panel->timePlaneMain->activeSelf());
    EXPECT_FLOAT_EQ(panel->timePlaneMain->transform().localScale.y, 0.0f);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the panel itself lives on and counts";
}

} // namespace
