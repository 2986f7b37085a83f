/*
 * Plays the reward games of a won battle without the battle: the prize wheel, the slot machine,
 * the view that shows what was won, and a separate wheel in the world that pays nothing. A test
 * hands candidate pointers to a game, runs simulated time and follows the chain from pick to
 * payment to prize view. The link's prizePaid callback counts payments, and recorded sounds mark
 * when a stage is reached. Picks are made predictable by one overwhelming chance or by a seed.
 * Candidates have to outlive the game they are given to.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/conquest/BattleSystemLink.h"
#include "game/conquest/PrizeItemView.h"
#include "game/conquest/Roulette.h"
#include "game/conquest/RouletteCanvas.h"
#include "game/conquest/SlotMachine.h"
#include "game/conquest/WheelSpin.h"
#include "game/core/GameManager.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "game/scenes/BattlePlayRewards.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

/// Distinct candidates with the given chances, pictured by catalogue icons.
std::vector<Item> MakeItems(const std::vector<float>& chances)
{
    // Eleven different names, as many as the longest candidate list here, so no two candidates of
    // one list share a picture and a sprite check identifies the item. A twelfth candidate would
    // start again at the first name.
    static const char* const kIcons[] = {"item_iron", "item_copper", "item_silicon", "item_titanium", "item_cobalt",
        "item_ruby", "item_sapphire", "item_emerald", "item_diamond", "item_energy_crystal", "item_plasma_cell"};
    std::vector<Item> items;
    for (size_t i = 0; i < chances.size(); ++i) {
        Item item;
        // Numbered from zero in each call, so items from two calls can carry the same id.
        item.itemID = "prize_" + std::to_string(i);
        item.itemImage = kIcons[i % std::size(kIcons)];
        // Prices run 10, 20, 30 and so on, which tells the items apart when a prize is paid as
        // gold.
        item.itemGold = 10 * static_cast<int64_t>(i + 1);
        item.chance = chances[i];
        items.push_back(item);
    }
    return items;
}

// The pointers lead into the caller's vector, which therefore has to stay alive and keep its size
// while they are in use.
std::vector<const Item*> Pointers(const std::vector<Item>& items)
{
    std::vector<const Item*> out;
    for (const Item& item : items) {
        out.push_back(&item);
    }
    return out;
}

/// The battle scene's reward part on its own: a canvas, the battle system's object and the scene sound pool.
class RewardGamesTest : public ::testing::Test {
protected:
    /// Candidates that live as long as the game: the inventory keeps pointers to what it was given.
    const std::vector<Item>& Items(const std::vector<float>& chances)
    {
        // A list leaves its elements in place when it grows, so vectors returned earlier, and
        // pointers to their items, remain valid.
        return itemStore.emplace_back(MakeItems(chances));
    }

    // The game has to be loaded before a scene can be built in it. A null recorder stops the test
    // here, because the tests use it without checking again.
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        recorder = engine::Audio::Current().recorder();
        ASSERT_NE(recorder, nullptr);
        LoadRewardScene();
    }

    // Replaces the current scene, so a test with several rounds calls it once per round. pool and
    // parts then name the new objects; a reference taken from parts earlier has to be fetched
    // again.
    void LoadRewardScene()
    {
        game.LoadScene("RewardTest", [this](engine::Scene&) {
            engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.transform().localPosition = {0, 0, -10};
            cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
            engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
            canvasObject.AddComponent<engine::Canvas>();
            auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
            scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
            scaler.matchWidthOrHeight = 0.5f;
            canvasObject.AddComponent<engine::RectTransform>();
            engine::GameObject& poolObject = engine::GameObject::Create("SceneSoundPool");
            pool = &poolObject.AddComponent<SceneSoundPool>();
            BattlePlayRewards::AddSounds(*pool);
            engine::GameObject& battle = engine::GameObject::Create("BattleSystem");
            parts = BattlePlayRewards::Build(canvasObject.transform(), battle, *pool);
            // Set on the link that was just built, so it has to be repeated with each load.
            // Besides counting, it notes whether the prize view was open at that very moment,
            // which could not be told afterwards.
            parts.link->prizePaid = [this] {
                ++paidCount;
                prizeViewOpenAtPayment = parts.prizeView->body->activeSelf();
            };
        });
        // The new scene gets its first step before the count is cleared, so each round counts from
        // zero.
        game.Step();
        paidCount = 0;
    }

    /// What the battle system does before it hands over: show the panel at full scale.
    static void OpenPanel(engine::Component& game)
    {
        game.gameObject().SetActive(true);
        game.transform().localScale = {1.0f, 1.0f, 1.0f};
    }

    int Held(const Item& item) { return game.Hub().inventory->ItemTotal(&item); }
    bool PrizeShown() { return parts.prizeView->body->activeSelf(); }
    /// Runs until the prize view opens; false when it did not within `maxSeconds`.
    bool RunUntilPrizeShown(double maxSeconds = 20.0)
    {
        return game.RunUntil([this] { return PrizeShown(); }, maxSeconds);
    }
    // stoi throws on text that is not a number, so this is meant to be called once the prize view
    // has opened with a count.
    int ShownCount() { return std::stoi(parts.prizeView->countText->text()); }

    /// Gives every inventory cell a stack of `filler`, so that no other item finds room.
    void FillInventory(const Item& filler)
    {
        Inventory& grid = *game.Hub().inventory;
        for (const auto& slot : grid.slots) {
            slot->AddItem(&filler, 1);
        }
    }

    // Declared before game and therefore destroyed after it, since members go in reverse order.
    // Below game, the items would be gone while the inventory still held pointers to them.
    std::list<std::vector<Item>> itemStore;
    support::GameHarness game;
    engine::NullAudio* recorder = nullptr;
    SceneSoundPool* pool = nullptr;
    BattlePlayRewards::Parts parts;
    int paidCount = 0;
    // Starts as true, so a check for false also fails when the callback has not run at all.
    bool prizeViewOpenAtPayment = true;
};

// fmod keeps the sign of its argument. The angles here are positive, so the result lies from 0 to
// below 360: 3757.5 gives 157.5.
float Mod360(float degrees) { return std::fmod(degrees, 360.0f); }

} // namespace

TEST_F(RewardGamesTest, WheelPickFollowsTheChancesAndNeverTakesAZeroChance)
{
    const std::vector<float> chances{1, 2, 3, 4, 0, 6, 2, 2};
    const std::vector<Item>& items = Items(chances);
    const std::vector<const Item*> candidates = Pointers(items);
    engine::Random::Current().Seed(99);
    // With 20,000 draws, the share of the largest chance, 6 of 20 = 0.3, has a standard deviation
    // of about 0.003. The tolerance of 0.015 is several times that, and the seed makes the run
    // repeatable.
    constexpr int kDraws = 20000;
    std::array<int, 8> hits{};
    for (int i = 0; i < kDraws; ++i) {
        const int index = WheelSpin::PickIndex(candidates);
        // Asserted rather than expected, since index is used for array access right after.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 8);
        ++hits[static_cast<size_t>(index)];
    }
    const float total = 20.0f;
    for (size_t i = 0; i < chances.size(); ++i) {
        SCOPED_TRACE(i);
        const float share = static_cast<float>(hits[i]) / kDraws;
        EXPECT_NEAR(share, chances[i] / total, 0.015f);
    }
    EXPECT_EQ(hits[4], 0) << "a zero chance is never drawn";

    // A ninth candidate has no sector: a pick of it lands on sector 0.
    const std::vector<Item> nine
        = MakeItems({0.0001f, 0.0001f, 0.0001f, 0.0001f, 0.0001f, 0.0001f, 0.0001f, 0.0001f, 1000.0f});
    // The ninth candidate has 1000 against 0.0008 for the other eight together, so practically
    // each draw falls on index 8. It has to come back as 0, not as an index beyond the eight
    // sectors.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(WheelSpin::PickIndex(Pointers(nine)), 0);
    }
}

TEST_F(RewardGamesTest, WheelStopsOnThePickedSectorAndPaysItBeforeThePrizeView)
{
    struct Case {
        int favoured;
        float angle;
    };
    // The final angle is ten full turns plus the middle of the picked sector: 3600 + 45 x index +
    // 22.5. Index 3 gives 3600 + 135 + 22.5 = 3757.5. Indices 0 and 7 cover both ends of the
    // wheel.
    for (const Case c : {Case{0, 3622.5f}, Case{3, 3757.5f}, Case{7, 3937.5f}}) {
        SCOPED_TRACE(c.favoured);
        LoadRewardScene();
        // Sounds recorded during the load or an earlier round would distort the checks on what was
        // played in this one.
        recorder->ClearEvents();
        // The favoured item has 1000 against 0.0007 for the other seven together, so the pick is
        // as good as certain without a seed.
        std::vector<float> chances(8, 0.0001f);
        chances[static_cast<size_t>(c.favoured)] = 1000.0f;
        const std::vector<Item>& items = Items(chances);
        RouletteCanvas& wheel = *parts.wheel;
        OpenPanel(wheel);
        wheel.RouletteGetData(Pointers(items));
        EXPECT_TRUE(wheel.coverImage->activeSelf());
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(wheel.itemImages[static_cast<size_t>(i)]->sprite, items[static_cast<size_t>(i)].itemImage);
            EXPECT_TRUE(wheel.itemImages[static_cast<size_t>(i)]->enabled());
        }

        // 1.1 s lies between the start of the spin at 1 s and its sound at 1.3 s. The 0.3 s
        // further down then pass that second mark.
        game.RunFor(1.1);
        EXPECT_TRUE(wheel.isPlayCheck) << "the spin starts a second after the hand-over";
        EXPECT_FALSE(recorder->Played("RewardSpin")) << "the spin sound waits for the pick 0.3 s later";
        game.RunFor(0.3);
        EXPECT_TRUE(recorder->Played("RewardSpin"));
        float last = 0.0f;
        bool turnsForward = true;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                // The angle is read as accumulated degrees, well above 360 by the end. If it were
                // folded back at a full turn, z would drop below last and the check would fail.
                const float z = wheel.r->transform().localEulerAngles.z;
                turnsForward = turnsForward && z >= last;
                last = z;
                return !wheel.isPlayCheck;
            },
            20.0));
        EXPECT_TRUE(turnsForward) << "the wheel only ever turns forward";
        const float z = wheel.r->transform().localEulerAngles.z;
        EXPECT_FLOAT_EQ(z, c.angle);
        // The sector under the pointer is the one whose middle the final angle names.
        const int sector = static_cast<int>(std::floor(Mod360(z) / 45.0f));
        // For 3757.5 the angle within the turn is 157.5, and 157.5 / 45 = 3.5 falls in sector 3.
        EXPECT_EQ(sector, c.favoured);
        ASSERT_NE(wheel.Prize(), nullptr);
        // Compared by address: the prize is the very entry that was handed over, not an equal
        // copy.
        EXPECT_EQ(wheel.Prize(), &items[static_cast<size_t>(sector)]);
        EXPECT_FALSE(wheel.itemImages[static_cast<size_t>(sector)]->enabled()) << "the won cell leaves the wheel";
        // The picture passes from the cell to moveItemImage: the cell's image is off, and the
        // moving one carries the same sprite.
        EXPECT_TRUE(wheel.moveItemImage->enabled());
        EXPECT_EQ(wheel.moveItemImage->sprite, wheel.Prize()->itemImage);
        EXPECT_TRUE(wheel.getItemBg->activeSelf());
        EXPECT_FLOAT_EQ(wheel.arrowObj->transform().localScale.x, 1.0f) << "the pointer popped and came back";

        ASSERT_TRUE(RunUntilPrizeShown());
        EXPECT_EQ(paidCount, 1);
        EXPECT_FALSE(prizeViewOpenAtPayment) << "the item is held before the prize view opens";
        const int count = ShownCount();
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 4);
        // The three rounds win items 0, 3 and 7, whose ids differ, so the amount held comes from
        // this round alone.
        EXPECT_EQ(Held(*wheel.Prize()), count);
        EXPECT_FALSE(wheel.gameObject().activeSelf());
        EXPECT_FALSE(wheel.coverImage->activeSelf());
        EXPECT_EQ(parts.prizeView->itemImage->sprite, wheel.Prize()->itemImage);
        EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 1);
    }
}

TEST_F(RewardGamesTest, WheelCountStaysBetweenOneAndFour)
{
    std::set<int> seen;
    const std::vector<Item>& items = Items({3, 1, 4, 1, 5, 9, 2, 6});
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        LoadRewardScene();
        // Seeded after the load, so that draws made while the scene is built could not shift the
        // sequence.
        engine::Random::Current().Seed(static_cast<std::uint64_t>(seed));
        OpenPanel(*parts.wheel);
        parts.wheel->RouletteGetData(Pointers(items));
        ASSERT_TRUE(RunUntilPrizeShown());
        const int count = ShownCount();
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 4);
        seen.insert(count);
    }
    // Ten spins are asked for three of the four possible counts, which leaves room for one value
    // that happens not to come up.
    EXPECT_GE(seen.size(), 3u) << "the count is drawn, not fixed";
}

TEST_F(RewardGamesTest, SecondWheelStartDuringASpinIsIgnoredAndAnEmptyListDoesNothing)
{
    const std::vector<Item>& items = Items({1, 1, 1, 1, 1, 1, 1, 1});
    RouletteCanvas& wheel = *parts.wheel;
    OpenPanel(wheel);
    wheel.RouletteGetData(Pointers(items));
    // Two seconds in, the first spin has been running for about one. Starting a second one before
    // that would test the waiting time instead of the spin.
    game.RunFor(2.0);
    ASSERT_TRUE(wheel.isPlayCheck);
    game.log().Clear();
    wheel.RouletteGetData(Pointers(items));
    // Covers the second between a hand-over and its spin, so the refusal is in the log by now at
    // the latest.
    game.RunFor(1.1);
    // A start refused because the wheel is busy logs the same message as an empty list.
    EXPECT_EQ(game.log().Count("Quintab Debug : Item List Is Empty"), 1);
    ASSERT_TRUE(RunUntilPrizeShown());
    // Runs on a little, so that a second payment or a second opening close behind the first would
    // be counted.
    game.RunFor(0.2);
    EXPECT_EQ(paidCount, 1) << "one prize for the one spin";
    EXPECT_EQ(recorder->PlayCount("RouletteItemGet"), 1) << "the prize view opened once";

    LoadRewardScene();
    // Taken from parts again, because wheel still refers to the panel of the scene just replaced.
    OpenPanel(*parts.wheel);
    game.log().Clear();
    parts.wheel->RouletteGetData({});
    // Goes past the moment, one second in, at which a spin would have started.
    game.RunFor(1.5);
    EXPECT_EQ(game.log().Count("Quintab Debug : Item List Is Empty"), 1);
    EXPECT_FALSE(parts.wheel->isPlayCheck);
    EXPECT_EQ(paidCount, 0);
}

TEST_F(RewardGamesTest, SlotPrizeRuleTable)
{
    const std::vector<Item>& items = Items({5, 2, 2, 3});
    const Item* x = &items[0];
    const Item* y = &items[1];
    const Item* z = &items[2];
    const Item* w = &items[3];
    struct Case {
        std::array<const Item*, 3> reels;
        const Item* prize;
        int count;
    };
    // Equal reels win their item with two units per matching reel: a pair gives 4, three of a kind
    // 6. A pair wins even over a rarer third item, as x (chance 5) does over y (2). Without a
    // match the prize is one unit of the item with the lowest chance, from the earlier reel on a
    // tie. The last case has chances 3, 5 and 2, so z wins.
    const Case cases[] = {
        {{x, y, x}, x, 4},
        {{x, x, x}, x, 6},
        {{y, x, x}, x, 4},
        {{x, y, z}, y, 1}, // chances 5, 2, 2: the earlier of the two lowest
        {{x, z, y}, z, 1},
        {{w, x, z}, z, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reels[0]->itemID + " " + c.reels[1]->itemID + " " + c.reels[2]->itemID);
        const SlotMachine::Outcome outcome = SlotMachine::Decide(c.reels);
        EXPECT_EQ(outcome.item, c.prize);
        EXPECT_EQ(outcome.count, c.count);
    }
    // Items are matched by id, not by catalogue entry.
    Item copy = *x;
    // copy lies at another address but keeps x's id, so the first and third reels form a pair and
    // pay 4.
    EXPECT_EQ(SlotMachine::Decide({x, y, &copy}).count, 4);
}

TEST_F(RewardGamesTest, SlotReelsRunTheirStepsWrapAndEndOnThePrize)
{
    // Makes the stops repeatable. The checks below are worked out from the stops that were found,
    // so they do not depend on this particular seed.
    engine::Random::Current().Seed(7);
    const std::vector<Item>& items = Items({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SlotMachine& machine = *parts.slotMachine;
    OpenPanel(machine);
    game.Hub().SoundValue(1.0f, 1.0f);
    recorder->ClearEvents();
    machine.SlotMachineInit(Pointers(items));
    EXPECT_TRUE(machine.coverImage->activeSelf());

    std::array<engine::RectTransform*, 3> strips{machine.slotA.Get(), machine.slotB.Get(), machine.slotC.Get()};
    std::array<float, 3> lastY{};
    for (size_t r = 0; r < 3; ++r) {
        lastY[r] = strips[r]->anchoredPosition.y;
    }
    std::array<int, 3> moves{};
    std::array<int, 3> wraps{};
    // -1 means not seen yet, as it does for musicAt below.
    int movesAtFirstClick = -1;
    float minY = 1e9f, maxY = -1e9f;
    double musicAt = -1.0;
    double elapsed = 0.0;
    // The condition is also the observer: on each call it adds 0.02 s and compares each strip with
    // its previous position. Exact comparison works because the positions are whole numbers of a
    // size that float represents exactly.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            elapsed += 0.02;
            for (size_t r = 0; r < 3; ++r) {
                const float y = strips[r]->anchoredPosition.y;
                // A step that ends at -140 wraps back to 760 when the next one begins, within the same frame as
                // that step's first move; the very last step may wrap without a move after it.
                if (y == lastY[r] - 30.0f) {
                    // Three moves of 30 make one step of 90, the height of a cell. From 760 down
                    // to -140 is 900, so ten steps make a lap.
                    ++moves[r];
                } else if (lastY[r] == -140.0f && (y == 730.0f || y == 760.0f)) {
                    // 730 is the wrap to 760 and the next step's first move seen in one frame, so
                    // it counts as a wrap and a move. 760 is a wrap alone.
                    moves[r] += y == 730.0f ? 1 : 0;
                    ++wraps[r];
                } else if (y != lastY[r] && elapsed > 0.6) {
                    // Position changes in the first 0.6 s are left out, so a strip can be put in
                    // its starting place without being reported as a jump.
                    ADD_FAILURE() << "reel " << r << " jumped from " << lastY[r] << " to " << y;
                }
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                lastY[r] = y;
            }
            // Comes after the loop over the reels, so moves[0] already includes the move made in
            // the frame of the click. With a stop of 4, reel A clicks at move 3 x 55 + 1 = 166 of
            // its 168.
            if (movesAtFirstClick < 0 && recorder->PlayCount("RewardReelStop") > 0) {
                movesAtFirstClick = moves[0];
            }
            if (musicAt < 0.0 && recorder->Played("RewardSlotMusic")) {
                musicAt = elapsed;
            }
            return machine.Prize() != nullptr;
        },
        30.0));

    ASSERT_EQ(machine.prizeItemCount, 3);
    const std::vector<const Item*> candidates = Pointers(items);
    std::array<int, 3> stops{};
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        ASSERT_NE(machine.prizeItems[r], nullptr);
        const auto found = std::find(candidates.begin(), candidates.end(), machine.prizeItems[r]);
        ASSERT_NE(found, candidates.end());
        // The stop is the prize's index among the candidates. With ten candidates and a stop of 4,
        // reel A makes 3 x (60 - 4) = 168 moves, reel B 198 and reel C 228.
        stops[r] = static_cast<int>(found - candidates.begin());
        // Reel A turns 6n - stop steps of three moves, B 7n, C 8n.
        EXPECT_EQ(moves[r], 3 * ((6 + static_cast<int>(r)) * 10 - stops[r]));
        // The shortest possible run is reel A stopping at 9: 60 - 9 = 51 steps, which is five laps
        // of ten and one step more.
        EXPECT_GE(wraps[r], 5);
        const float y = strips[r]->anchoredPosition.y;
        // A stop of 4 rests at 90 x 4 - 140 = 220. For stop 0 the formula would give -140, but
        // that position wraps to 760, where the last cell shows candidate 0 as well.
        EXPECT_FLOAT_EQ(y, stops[r] == 0 ? 760.0f : 90.0f * static_cast<float>(stops[r]) - 140.0f);
        // The cell in the middle of the window shows the reel's prize.
        const int shownCell = static_cast<int>(std::lround((y + 140.0f) / 90.0f));
        // At 220 the cell index is 360 / 90 = 4. At 760 it is 900 / 90 = 10, the last of the
        // eleven cells.
        const std::vector<engine::Ref<engine::Image>>& cells
            = r == 0 ? machine.slotImageA : (r == 1 ? machine.slotImageB : machine.slotImageC);
        ASSERT_EQ(cells.size(), 11u);
        EXPECT_EQ(cells[static_cast<size_t>(shownCell)]->sprite, machine.prizeItems[r]->itemImage);
        EXPECT_EQ(cells.back()->sprite, items[0].itemImage) << "the wrap cell repeats candidate 0";
    }
    EXPECT_GE(minY, -140.0f);
    EXPECT_LE(maxY, 760.0f);
    // Reel A clicks when its next-to-last step is over, in the frame its last step makes its first move.
    EXPECT_EQ(movesAtFirstClick, 3 * (60 - stops[0] - 1) + 1);
    EXPECT_EQ(recorder->PlayCount("RewardReelStop"), 3);
    // Measured from the hand-over, so the reels are filled about 0.5 s in. The tolerance is just
    // over three frames of 0.02 s.
    EXPECT_NEAR(musicAt, 1.5, 0.061) << "the music starts a second after the reels are filled";

    // Works the outcome out again from the reels with the rule tested in SlotPrizeRuleTable, so
    // item and count are checked for whatever the reels show.
    const SlotMachine::Outcome expected = SlotMachine::Decide(machine.prizeItems);
    EXPECT_EQ(machine.Prize(), expected.item);
    ASSERT_TRUE(RunUntilPrizeShown());
    EXPECT_EQ(paidCount, 1);
    EXPECT_FALSE(prizeViewOpenAtPayment);
    EXPECT_EQ(ShownCount(), expected.count);
    EXPECT_EQ(Held(*expected.item), expected.count);
    EXPECT_FALSE(machine.gameObject().activeSelf());
    EXPECT_FALSE(machine.coverImage->activeSelf());
}

TEST_F(RewardGamesTest, SlotStartDuringAGameIsIgnoredAndEveryStartBeginsAFreshGame)
{
    const std::vector<Item>& items = Items({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    SlotMachine& machine = *parts.slotMachine;
    OpenPanel(machine);
    machine.SlotMachineInit(Pointers(items));
    game.RunFor(2.0);
    ASSERT_EQ(machine.prizeItemCount, 3);
    // A copy, not a reference, so reels changed by the second start would differ from it.
    const std::array<const Item*, 3> first = machine.prizeItems;
    machine.SlotMachineInit(Pointers(items));
    game.RunFor(1.0);
    EXPECT_EQ(machine.prizeItemCount, 3);
    EXPECT_EQ(machine.prizeItems, first) << "the running game keeps its reels";
    ASSERT_TRUE(RunUntilPrizeShown(30.0));
    EXPECT_EQ(paidCount, 1);

    // The panel opened again in the same scene plays a whole new game.
    OpenPanel(machine);
    machine.SlotMachineInit(Pointers(items));
    game.RunFor(0.6);
    // The scene was not reloaded, so this is the same machine object. A count of 3 rather than 6
    // shows that it began again from zero instead of adding three more reels.
    EXPECT_EQ(machine.prizeItemCount, 3);
    EXPECT_FLOAT_EQ(machine.timeDelayCount, 4.0f);
    EXPECT_FALSE(game.log().Contains("more than 3 reels"));
}

TEST_F(RewardGamesTest, PrizeTheInventoryCannotHoldIsPaidAsGold)
{
    std::vector<float> chances(8, 0.0001f);
    chances[2] = 1000.0f;
    const std::vector<Item>& items = Items(chances);
    // The filler's id is prize_0 and the prize's is prize_2, so the prize cannot simply join a
    // stack of filler.
    const std::vector<Item>& filler = Items({1});
    FillInventory(filler[0]);
    const int64_t goldBefore = game.Hub().goldAmount;
    OpenPanel(*parts.wheel);
    parts.wheel->RouletteGetData(Pointers(items));
    ASSERT_TRUE(RunUntilPrizeShown());
    const int count = ShownCount();
    EXPECT_EQ(Held(items[2]), 0);
    // Item 2 has a price of 10 x 3 = 30, so a count of 4 has to bring 120 gold in place of the
    // items.
    EXPECT_EQ(game.Hub().goldAmount, goldBefore + items[2].itemGold * count);
    EXPECT_EQ(parts.prizeView->itemImage->sprite, items[2].itemImage) << "the view still shows the prize";
    EXPECT_TRUE(game.log().Contains("paid " + std::to_string(items[2].itemGold * count) + " gold instead"));
    EXPECT_EQ(paidCount, 1);
}

TEST_F(RewardGamesTest, PrizeViewOpensOnceClosesAndReturnsToTheStarMap)
{
    const std::vector<Item>& items = Items({1});
    GameManager& hub = game.Hub();
    // Puts the hub in the state it has during a battle, with the buttons hidden and world taps
    // off. Otherwise the checks after closing would hold without the view having done anything.
    hub.topButtons->SetActive(false);
    hub.isOpenMenu = true;
    recorder->ClearEvents();
    // Calls the link directly, so the view's times below are counted from here and not from the
    // end of a game.
    parts.link->GameEventEnd(&items[0], 6);
    PrizeItemView& view = *parts.prizeView;
    EXPECT_TRUE(view.body->activeSelf());
    EXPECT_EQ(view.countText->text(), "6");
    EXPECT_EQ(view.itemImage->sprite, items[0].itemImage);
    EXPECT_EQ(recorder->PlayCount("RouletteItemGet"), 1);
    // The view's course from here: full height by 0.52 s, still open at 2.52 s, closed by 2.97 s.
    game.RunFor(0.52);
    EXPECT_FLOAT_EQ(view.body->transform().localScale.y, 1.0f);
    game.RunFor(2.0);
    EXPECT_TRUE(view.body->activeSelf()) << "stays open two seconds";
    EXPECT_TRUE(hub.isOpenMenu);
    game.RunFor(0.45);
    EXPECT_FALSE(view.body->activeSelf());
    EXPECT_TRUE(hub.topButtons->activeSelf());
    EXPECT_FALSE(hub.isOpenMenu);
    // The hub gets its buttons and taps back when the view closes, which is before the star map
    // has become the current scene.
    EXPECT_NE(hub.nowSceneName, "Seize");
    ASSERT_TRUE(game.RunUntil([&] { return hub.nowSceneName == "Seize"; }, 5.0));
    EXPECT_EQ(recorder->PlayCount("RouletteItemGet"), 1);
}

TEST_F(RewardGamesTest, WorldWheelSpinsOntoThePickPopsItAndPaysNothing)
{
    std::vector<float> chances(8, 0.0001f);
    chances[5] = 1000.0f;
    const std::vector<Item>& items = Items(chances);
    engine::GameObject& object = engine::GameObject::Create("Roulette");
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    engine::GameObject& wheelObject = engine::GameObject::Create("Wheel", &object.transform());
    auto& roulette = object.AddComponent<Roulette>();
    roulette.r = &wheelObject;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Cell" + std::to_string(i), &wheelObject.transform());
        // A starting scale other than 1 shows that the pop builds on the cell's own size: 0.5
        // grows to 0.8 and has to return to 0.5, not to 1.
        cell.transform().localScale = {0.5f, 0.5f, 1.0f};
        roulette.itemImages.emplace_back(&cell.AddComponent<engine::SpriteRenderer>());
    }
    // Given before the first step, because the sprites are filled in from items when the component
    // starts.
    roulette.items = Pointers(items);
    game.Step();
    EXPECT_EQ(roulette.itemImages[5]->sprite, items[5].itemImage) << "the sprites are set when it starts";

    const std::vector<Item>& others = Items({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Eight items beginning with the fourth, so cell 0 has to change its picture. This vector is
    // local to the test, and the wheel is given the stored items again before it spins.
    const std::vector<Item> replaced(others.begin() + 3, others.end());
    roulette.RouletteGetData(Pointers(replaced));
    EXPECT_EQ(roulette.itemImages[0]->sprite, replaced[0].itemImage);
    roulette.RouletteGetData(Pointers(items));

    recorder->ClearEvents();
    game.log().Clear();
    const int heldBefore = Held(items[5]);
    // A tap on the wheel's collider spins it.
    const engine::Camera& camera = *engine::Camera::main();
    // The wheel stands at the world origin, so the screen point of the origin is where the tap has
    // to land.
    const engine::Vector2 screen = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}).xy();
    // Press and release get a frame each, so that both are noticed and together make a tap.
    engine::Input::Current().InjectPress(screen);
    game.Step();
    engine::Input::Current().InjectRelease(screen);
    game.Step();
    EXPECT_TRUE(roulette.isPlayCheck);
    EXPECT_EQ(recorder->PlayCount("MenuOpne"), 1);
    // Refused because isPlayCheck is set. The log text is the same one that an empty list produces
    // at the end of this test.
    roulette.PlayRoulette();
    EXPECT_EQ(game.log().Count("Quintab Debug : List Item Is Empty"), 1) << "a second tap while it spins";
    game.RunFor(0.34);
    EXPECT_TRUE(recorder->Played("RoulettePlay"));

    // Ten turns plus the middle of sector 5: 3600 + 225 + 22.5 = 3847.5, which float holds
    // exactly, so == can be used. The run stops in the frame in which the wheel arrives, before
    // the prize sound.
    ASSERT_TRUE(game.RunUntil([&] { return roulette.r->transform().localEulerAngles.z == 3847.5f; }, 15.0));
    EXPECT_EQ(roulette.PrizeIndex(), 5);
    EXPECT_FALSE(recorder->Played("RouletteItemGet"));
    game.RunFor(0.22);
    EXPECT_TRUE(recorder->Played("RouletteItemGet"));
    EXPECT_FALSE(roulette.isPlayCheck);
    float peak = 0.0f;
    // 35 frames of 0.02 s are 0.7 s, enough for the growth and the return. The largest scale is
    // kept on the way, because at the end the sprite is back at 0.5.
    for (int frame = 0; frame < 35; ++frame) {
        game.Step();
        peak = std::max(peak, roulette.itemImages[5]->transform().localScale.x);
    }
    EXPECT_NEAR(peak, 0.8f, 0.01f) << "the prize sprite grows by 0.3";
    EXPECT_FLOAT_EQ(roulette.itemImages[5]->transform().localScale.x, 0.5f) << "and comes back";
    EXPECT_EQ(Held(items[5]), heldBefore) << "the world wheel grants nothing";

    EXPECT_TRUE(box.enabled());
    roulette.PlayGameRoulette();
    EXPECT_FALSE(box.enabled());

    // A start without items has to leave isPlayCheck clear, since a set flag would make the wheel
    // turn away later starts as well.
    roulette.items.clear();
    game.log().Clear();
    roulette.PlayRoulette();
    EXPECT_EQ(game.log().Count("Quintab Debug : List Item Is Empty"), 1);
    EXPECT_FALSE(roulette.isPlayCheck);
}
