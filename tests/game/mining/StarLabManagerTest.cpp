/*
 * Runs the star lab inside a whole game and checks its upgrade menu, bank and home button by what
 * they change in gold, level, items, sounds and files. The fixture writes save files, loads the
 * game, moves to the lab scene and keeps pointers to what it finds there. Tests then set level,
 * gold or materials in the shared DataManager and hub, and open the menu so that the lab reads
 * them. Results that need an animation or a file read are checked after running some frames. Two
 * groups outside the fixture build their own harness, because they vary the files or the first
 * scene.
 */
#include "game/mining/StarLabManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/core/interfaces/IPlayerObject.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "game/core/model/InventoryModel.h"
#include "game/core/model/JsonData.h"
#include "game/core/model/RecordJson.h"
#include "game/interface/hud/HpBar.h"
#include "game/mining/UpgradeMachine.h"
#include "game/mining/Worker.h"
#include "support/GameHarness.h"
#include "support/SaveText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using support::ReadText;
using support::RecordText;

// The model keeps a stack in three parallel lists, so the pushes must stay together: index i in
// each list describes the same stack. {"iron", 45, 3} gives the ID "iron", the slot 45 and the
// count 3.
InventoryModel Stacks(const std::vector<std::tuple<std::string, int, int>>& entries)
{
    InventoryModel model;
    for (const auto& [id, slot, count] : entries) {
        model.invenItemID.push_back(id);
        model.invenArrayNumber.push_back(slot);
        model.invenItemNumber.push_back(count);
    }
    return model;
}

/// A saved player who owns the bank: a bank file is read only beside a "database.json".
std::string SavedPlayer()
{
    JsonData d;
    d.gold = 50000;
    d.starHP = 100.0f;
    // 200 is the value the purchase test finds here after the bank has been bought.
    d.bankState = 200;
    d.stageIndex = 1;
    d.indexEnemy = 1;
    d.defenceCount = 10;
    return RecordText(d);
}

// Four IDs, as many as an upgrade asks for. The order matters to tests that use an index: the
// first three leave out plasma_cell, and plasma_cell is shown by itemImages[3].
const std::vector<std::string> kMaterials = {"iron", "copper", "ruby", "plasma_cell"};

// The star lab reached from the main scene, over the files a test put in the data folder before the first frame.
class StarLabTest : public ::testing::Test {
protected:
    // The files must be on disk before RunUntilLoaded, which is when the game reads its saves. The
    // results go into members because gtest's ASSERT macros need a function that returns void.
    void Boot(const std::map<std::string, std::string>& files = {})
    {
        for (const auto& [name, text] : files) {
            std::ofstream(game.dataDir() / name) << text;
        }
        // A test that passes just a bank file gets this player beside it. With no files at all
        // nothing is written, and the game starts as a new player at level 10.
        if (!files.empty() && !files.contains("database.json")) {
            std::ofstream(game.dataDir() / "database.json") << SavedPlayer();
        }
        ASSERT_TRUE(game.RunUntilLoaded());
        recorder = engine::Audio::Current().recorder();
        game.Hub().SceneMove(Util::MoveScenes::StarLab);
        // The condition assigns lab while it polls, so lab is set as soon as the manager exists.
        // The bank may still be unread at that point; the test that saves during the read depends
        // on this.
        ASSERT_TRUE(game.RunUntil([&] { return (lab = engine::FindObjectOfType<StarLabManager>()) != nullptr; }));
    }

    /// Boots and waits until the lab is ready for taps: the bank read and the first second after the load.
    void Enter(const std::map<std::string, std::string>& files = {})
    {
        Boot(files);
        ASSERT_TRUE(game.RunUntil([&] { return lab->isBankLoaded(); }));
        game.RunFor(1.1);
        machine = engine::FindObjectOfType<UpgradeMachine>();
        ASSERT_NE(machine, nullptr);
    }

    DataManager& data() { return DataManager::Instance(); }
    GameManager& hub() { return game.Hub(); }
    Inventory& bag() { return *hub().inventory; }

    // Returns the catalogue's own object, not a copy. An unknown ID is recorded as a failure and
    // gives null, but does not end the test by itself.
    const Item* Find(const std::string& id)
    {
        for (const Item* item : hub().generalMethod->items) {
            if (item->itemID == id) {
                return item;
            }
        }
        ADD_FAILURE() << "no catalogue item " << id;
        return nullptr;
    }
    // GoldAdd takes a change, not a total, so the difference is passed: going from 50,000 to
    // 20,000 adds -30,000.
    void SetGold(int64_t gold) { hub().GoldAdd(gold - hub().goldAmount, false); }
    // Adds five of each on top of what the bag already holds. A test that needs an exact set of
    // materials must clear the slots first.
    void Hold(const std::vector<std::string>& ids)
    {
        for (const std::string& id : ids) {
            bag().AddItem(Find(id), 5);
        }
    }
    // Reads the hub's item list as it is at the time of the call, so a test that has shortened the
    // list gets just the shortened one.
    void HoldWholeCatalogue()
    {
        for (const Item* item : hub().generalMethod->items) {
            bag().AddItem(item, 5);
        }
    }

    /// Opens the upgrade menu and waits for its button check.
    void OpenMenu()
    {
        machine->OpenUI();
        game.RunFor(0.5);
    }
    bool IsArmed() const { return lab->upgradeButton->interactable; }
    // Looks the button up by its name in the scene. Click() reports whether the press was
    // accepted, so a test can tell a disabled button from a handler that chose to do nothing.
    engine::Button& Button(const char* name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Button>();
    }
    // Counts anchors that have a child, not the children. Two blocks on one anchor would count
    // once, which is why the new player's test also checks the child count of single anchors.
    int BlockCount() const
    {
        return static_cast<int>(std::count_if(lab->nodeGridBase.begin(), lab->nodeGridBase.end(),
            [](const engine::Transform* anchor) { return anchor->childCount() > 0; }));
    }

    support::GameHarness game{"Boot", 77};
    // These three are borrowed from the running game and stay null until Boot fills recorder and
    // lab, and Enter fills machine. The lab and its machine belong to the lab scene, so they are
    // of no use after leaving it.
    engine::NullAudio* recorder = nullptr;
    StarLabManager* lab = nullptr;
    UpgradeMachine* machine = nullptr;
};

TEST_F(StarLabTest, MenuTextsShowThePriceThePowerAndTheLevel)
{
    Enter();
    struct Case {
        int level;
        const char* price;
        const char* power;
        const char* label;
    };
    // The price is 1,150 and the power 1,000 for each level: level 11 gives 12,650 and 11,000.
    // Level 80 is the last that can still be upgraded, so it still has a price.
    const Case cases[] = {
        {10, "11,500", "<color=#ffe064>10,000</color> Power", "[<color=#ffe064>10</color> - 80]"},
        {11, "12,650", "<color=#ffe064>11,000</color> Power", "[<color=#ffe064>11</color> - 80]"},
        {80, "92,000", "<color=#ffe064>80,000</color> Power", "[<color=#ffe064>80</color> - 80]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data().defenceCount = c.level;
        OpenMenu();
        EXPECT_EQ(lab->goldText->text(), c.price);
        EXPECT_EQ(lab->powerValue->text(), c.power);
        EXPECT_EQ(lab->upgradeValue->text(), c.label);
        EXPECT_EQ(lab->upgradeGold, c.level * 1150);
    }
}

TEST_F(StarLabTest, ANewPlayersLabHasTenBlocksAndTheMenuOpensOverACover)
{
    Enter();
    EXPECT_EQ(data().defenceCount, 10);
    EXPECT_EQ(BlockCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lab->nodeGridBase[static_cast<size_t>(i)]->childCount(), 1) << "anchor " << i;
    }
    // Level 10 fills anchors 0 to 9 and the next upgrade fills anchor 10. The last upgrade, from
    // level 80, therefore needs anchor 80, which makes 81 anchors.
    EXPECT_EQ(lab->nodeGridBase.size(), 81u);
    EXPECT_FALSE(IsArmed()) << "the button waits for the menu";

    engine::GameObject* menu = machine->towerUI.Get();
    ASSERT_NE(menu, nullptr);
    // Through the machine's tap adapter, as a world tap reaches it.
    engine::GameObject::Find("UpgradeMachine")->GetComponent<IPlayerObject>()->PlayerObjectClcik();
    game.RunFor(1.0);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FLOAT_EQ(menu->transform().localScale.y, 1.0f);
    EXPECT_FALSE(hub().topButtons->activeSelf());
    EXPECT_EQ(data().inMaterials.size(), 4u) << "a new player's first materials are drawn";

    ASSERT_TRUE(Button("TowerMenuCloseButton").Click());
    // The menu folds away before it is hidden, so its state is read after the wait and not right
    // after the click.
    game.RunFor(0.6);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(machine->coverImage->activeSelf());
    EXPECT_TRUE(hub().topButtons->activeSelf());
    EXPECT_TRUE(recorder->Played("SpaceMenuClose"));
}

TEST_F(StarLabTest, TheButtonArmsOnlyWithFourMaterialsTheGoldAndALevelUpToEighty)
{
    Enter();
    struct Case {
        int held;
        int64_t goldBelowPrice;
        int level;
        bool armed;
    };
    // The eight rows are the full set of combinations of materials, gold and level being right or
    // wrong. Just the first has all three right. At level 80 the price is 92,000, so being 1 short
    // means holding 91,999.
    const Case cases[] = {
        {4, 0, 80, true},
        {4, 0, 81, false},
        {4, 1, 80, false},
        {4, 1, 81, false},
        {3, 0, 80, false},
        {3, 0, 81, false},
        {3, 1, 80, false},
        {3, 1, 81, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.held << " held, " << c.goldBelowPrice << " short, level " << c.level);
        // The row before left its materials in the bag. Without clearing, a row with three held
        // would still find plasma_cell and count four.
        for (const engine::Ref<Slot>& slot : bag().slots) {
            slot->ClearSlot();
        }
        // Set again for each row, because an accepted upgrade replaces the list with newly drawn
        // materials.
        data().inMaterials = kMaterials;
        Hold({kMaterials.begin(), kMaterials.begin() + c.held});
        data().defenceCount = c.level;
        SetGold(c.level * 1150 - c.goldBelowPrice);
        OpenMenu();
        EXPECT_EQ(lab->upgradeItemCount, c.held);
        EXPECT_EQ(IsArmed(), c.armed);
        const engine::Color tint = lab->upgradeButtonImage->color;
        EXPECT_FLOAT_EQ(tint.r, c.armed ? 1.0f : 191.0f / 256.0f);
        // Goes on to press the button, so the look and the effect are checked together: the armed
        // row goes from level 80 to 81, and in the others the click is refused and the level
        // stays.
        EXPECT_EQ(Button("DefenceUpgradeButton").Click(), c.armed);
        EXPECT_EQ(data().defenceCount, c.armed ? c.level + 1 : c.level);
        // Gives the rise started by an accepted press time to end. While it runs the button does
        // not arm, which would disturb the row after it.
        game.RunFor(2.0);
    }
}

TEST_F(StarLabTest, AnUpgradeRaisesTheStarAndTheBarAddsABlockPaysAndDrawsNewMaterials)
{
    Enter();
    // The upgrade draws new materials that the test can't foresee. Holding the whole catalogue
    // means the second upgrade can be met whatever is drawn.
    HoldWholeCatalogue();
    data().inMaterials = kMaterials;
    SetGold(100000);
    HpBar* bar = engine::FindObjectOfType<HpBar>();
    ASSERT_NE(bar, nullptr);
    const float hp = hub().maxHP;
    // The totals before the upgrade, keyed by item ID, to show later that the materials are a
    // condition and not a cost.
    std::map<std::string, int> before;
    for (const Item* item : hub().generalMethod->items) {
        before[item->itemID] = bag().ItemTotal(item);
    }
    OpenMenu();
    ASSERT_TRUE(IsArmed());

    ASSERT_TRUE(Button("DefenceUpgradeButton").Click());
    EXPECT_FLOAT_EQ(hub().maxHP, hp + 10.0f);
    EXPECT_FLOAT_EQ(hub().nowHP, hp + 10.0f);
    EXPECT_FLOAT_EQ(bar->slider->maxValue, hp + 10.0f) << "the bar follows the new range";
    // Ten blocks stand on anchors 0 to 9, so the new one must be on index 10.
    EXPECT_EQ(lab->nodeGridBase[10]->childCount(), 1) << "the eleventh block";
    EXPECT_EQ(lab->g.Get(), &lab->nodeGridBase[10]->GetChild(0)->gameObject());
    EXPECT_EQ(BlockCount(), 11);
    EXPECT_EQ(hub().goldAmount, 100000 - 11500);
    EXPECT_EQ(data().defenceCount, 11);
    EXPECT_TRUE(recorder->Played("LabUpgrade"));
    ASSERT_EQ(data().inMaterials.size(), 4u);
    // A set drops duplicates, so four entries here mean that the four drawn IDs differ.
    const std::set<std::string> fresh(data().inMaterials.begin(), data().inMaterials.end());
    EXPECT_EQ(fresh.size(), 4u) << "distinct";
    for (const std::string& id : data().inMaterials) {
        EXPECT_NE(Find(id)->itemtype, Util::MineralType::Upgrade) << id;
    }
    for (const Item* item : hub().generalMethod->items) {
        EXPECT_EQ(bag().ItemTotal(item), before[item->itemID]) << "materials are not taken: " << item->itemID;
    }

    // Until the tower's rise ends, presses do nothing, even with everything at hand.
    EXPECT_FALSE(IsArmed());
    // Calls the handler directly, since a click on the disabled button would not reach it. This
    // tests the handler's own guard, at once and again 0.6 seconds into the rise.
    lab->DefenceUpgradeButton();
    game.RunFor(0.6);
    EXPECT_TRUE(lab->isTowerAnimationCheck);
    lab->DefenceUpgradeButton();
    EXPECT_EQ(data().defenceCount, 11);
    EXPECT_EQ(hub().goldAmount, 100000 - 11500);

    ASSERT_TRUE(game.RunUntil([&] { return !lab->isTowerAnimationCheck; }, 3.0)) << "the rise's end event arrives";
    // The end of the rise and the new button check are separate steps, so the texts and the button
    // get a little longer before they are read.
    game.RunFor(0.4);
    EXPECT_EQ(lab->goldText->text(), "12,650");
    EXPECT_TRUE(IsArmed()) << "the next level's price and needs are shown and met";
    ASSERT_TRUE(Button("DefenceUpgradeButton").Click());
    EXPECT_EQ(data().defenceCount, 12);
    // 11,500 for level 10 and 12,650 for level 11 leave 75,850 of the 100,000.
    EXPECT_EQ(hub().goldAmount, 100000 - 11500 - 12650);
}

TEST_F(StarLabTest, APressChecksAgainWhatTheButtonCheckSaw)
{
    Enter();
    data().inMaterials = kMaterials;
    Hold(kMaterials);
    SetGold(20000);
    OpenMenu();
    ASSERT_TRUE(IsArmed());
    // Takes all five rubies while the menu stays open, so the button is still armed from the
    // earlier check. The press has to count the materials again, refuse, and disarm the button.
    bag().RemoveItem(Find("ruby"), 5);
    lab->DefenceUpgradeButton();
    EXPECT_EQ(data().defenceCount, 10);
    EXPECT_EQ(hub().goldAmount, 20000);
    EXPECT_FALSE(IsArmed());
}

TEST_F(StarLabTest, AMaterialWhoseOnlyStackIsInTheBankCountsAsMissing)
{
    Enter();
    data().inMaterials = kMaterials;
    Hold({"iron", "copper", "ruby"});
    // Nine are in the bank and none in the bag. The lab must count the bag alone, so it finds
    // three materials and shows the fourth at half opacity, still with its own picture.
    lab->bankInventory->LoadToInven(0, "plasma_cell", 9);
    SetGold(100000);
    OpenMenu();
    EXPECT_EQ(lab->upgradeItemCount, 3);
    EXPECT_FLOAT_EQ(lab->itemImages[3]->color.a, 0.5f);
    EXPECT_FLOAT_EQ(lab->itemImages[0]->color.a, 1.0f);
    EXPECT_EQ(lab->itemImages[3]->sprite, Find("plasma_cell")->itemImage);
    EXPECT_FALSE(IsArmed());
}

TEST_F(StarLabTest, SavedMaterialsAreKeptOrDrawnAgainWhenTheyCannotBeUsed)
{
    Enter();
    struct Case {
        std::vector<std::string> saved;
        bool isKept;
    };
    // A saved list is kept when it holds exactly four IDs that the catalogue knows. An empty list,
    // three, five, or one unknown ID among four leads to a new draw of the whole list.
    const Case cases[] = {
        {kMaterials, true},
        {{}, false},
        {{"iron", "copper", "ruby"}, false},
        {{"iron", "copper", "ruby", "plasma_cell", "cobalt"}, false},
        {{"iron", "copper", "no_such_item", "plasma_cell"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.size());
        data().inMaterials = c.saved;
        OpenMenu();
        if (c.isKept) {
            EXPECT_EQ(data().inMaterials, c.saved);
        }
        // The draw is random, so for a redrawn list the size and the kind of items are checked,
        // not the IDs. ASSERT stops the test here because the loop below indexes four entries.
        ASSERT_EQ(data().inMaterials.size(), 4u);
        ASSERT_EQ(lab->upgradeItem.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(lab->upgradeItem[i]->itemID, data().inMaterials[i]) << "shown in the saved order";
            EXPECT_NE(lab->upgradeItem[i]->itemtype, Util::MineralType::Upgrade);
        }
    }
}

TEST_F(StarLabTest, TooFewEligibleItemsOfferWhatThereIsAndNeverArm)
{
    Enter();
    // A reference, so assigning to it changes the catalogue the game itself uses. The copy on the
    // next line holds the pointers needed to put it back.
    std::vector<const Item*>& items = hub().generalMethod->items;
    const std::vector<const Item*> catalogue = items;
    std::vector<const Item*> few;
    for (const Item* item : catalogue) {
        // few.size() counts Upgrade items as well. Three eligible items remain only as long as the
        // first three entries of the catalogue are not of type Upgrade.
        if (item->itemtype == Util::MineralType::Upgrade || few.size() < 3) {
            few.push_back(item);
        }
    }
    items = few;
    HoldWholeCatalogue();
    SetGold(100000);
    const int errors = game.log().Count("only 3 items");
    lab->MaterialsMix();
    EXPECT_EQ(game.log().Count("only 3 items"), errors + 1);
    EXPECT_EQ(data().inMaterials.size(), 3u);
    game.RunFor(0.5);
    EXPECT_FALSE(IsArmed());
    // The checks after the swap are EXPECT and not ASSERT, so a failed one still lets the test get
    // here and restore the catalogue.
    items = catalogue;
}

TEST_F(StarLabTest, TheBankSellsForFiftyThousandOnce)
{
    Enter();
    engine::GameObject& offer = lab->bankBuyView->gameObject();
    engine::GameObject& note = *lab->goldStateText;
    struct Case {
        int64_t gold;
        bool isBought;
    };
    // One coin short comes first, then the exact price. bankState is set back to 0 in each round
    // so that the bank counts as unsold.
    for (const Case c : {Case{49999, false}, Case{50000, true}}) {
        SCOPED_TRACE(c.gold);
        data().bankState = 0;
        SetGold(c.gold);
        lab->BankStateMessage();
        EXPECT_TRUE(hub().isOpenMenu);
        game.RunFor(0.4);
        EXPECT_TRUE(offer.activeSelf());
        EXPECT_EQ(note.activeSelf(), !c.isBought) << "the note shows when the gold is short";
        ASSERT_TRUE(Button("BankBuyButton").Click());
        if (c.isBought) {
            EXPECT_EQ(hub().goldAmount, 0);
            EXPECT_EQ(data().bankState, 200);
            game.RunFor(0.4);
            EXPECT_FALSE(offer.activeSelf());
            EXPECT_FALSE(hub().isOpenMenu);
        } else {
            EXPECT_EQ(hub().goldAmount, 49999);
            EXPECT_EQ(data().bankState, 0);
            game.RunFor(0.1);
            // Read 0.1 seconds after the refused press, while the pulse is under way; 0.4 seconds
            // later the scale must be back at 1.
            EXPECT_GT(note.transform().localScale.x, 1.0f) << "the note pulses";
            game.RunFor(0.4);
            EXPECT_FLOAT_EQ(note.transform().localScale.x, 1.0f);
            ASSERT_TRUE(Button("BankOfferCloseButton").Click());
            game.RunFor(0.4);
            EXPECT_FALSE(offer.activeSelf());
            EXPECT_FALSE(hub().isOpenMenu);
        }
    }
    // A second press of an offer that already sold does not sell again.
    SetGold(200000);
    data().bankState = 0;
    lab->BankStateMessage();
    game.RunFor(0.4);
    // Two calls with no frame between them, so the offer has had no time to close. One sale leaves
    // 200,000 - 50,000 = 150,000; a second would leave 100,000.
    lab->BankBuyButton();
    lab->BankBuyButton();
    EXPECT_EQ(hub().goldAmount, 150000);
}

TEST_F(StarLabTest, TheBankGridFillsFromItsFileAndSkipsSlotsOutsideIt)
{
    // The grid has 40 slots, 0 to 39. Slot 39 is the last that may be filled and slot 45 must be
    // dropped without disturbing the stacks around it.
    Enter({{"bank.json", RecordText(Stacks({{"ruby", 2, 7}, {"iron", 45, 3}, {"copper", 39, 1}}))}});
    const Slot& two = *lab->bankInventory->slots[2];
    ASSERT_NE(two.item, nullptr);
    EXPECT_EQ(two.item->itemID, "ruby");
    EXPECT_EQ(two.itemCount, 7);
    EXPECT_EQ(lab->bankInventory->slots[39]->itemCount, 1);
    EXPECT_EQ(lab->bankInventory->slots.size(), 40u);
    EXPECT_EQ(lab->bankInventory->ItemTotal(Find("iron")), 0) << "slot 45 lies outside the grid";
    EXPECT_FALSE(hub().loadingImage->activeSelf()) << "the lab fades in once the bank is filled";
    // The saves must point at this very grid, or later changes to the bank would not be written.
    EXPECT_EQ(data().bankInventory.Get(), lab->bankInventory.Get());
}

// Each case starts a game of its own, since the bank file is read once on the way into the lab.
// The outcomes differ: a missing file gives an empty grid, an unreadable one is also renamed
// aside, and a backup brings back its four rubies.
TEST(StarLabBankFile, AMissingOrUnreadableBankFileStartsEmptyOrComesBackFromItsBackup)
{
    enum class File { Missing, Unreadable, UnreadableWithBackup };
    struct Case {
        File file;
        int rubies;
    };
    for (const Case c : {Case{File::Missing, 0}, Case{File::Unreadable, 0}, Case{File::UnreadableWithBackup, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.file));
        support::GameHarness game("Boot", 5);
        std::ofstream(game.dataDir() / "database.json") << SavedPlayer();
        if (c.file != File::Missing) {
            std::ofstream(game.dataDir() / "bank.json") << "{ not json";
        }
        if (c.file == File::UnreadableWithBackup) {
            std::ofstream(game.dataDir() / "bank.json.bak") << RecordText(Stacks({{"ruby", 0, 4}}));
        }
        ASSERT_TRUE(game.RunUntilLoaded());
        game.Hub().SceneMove(Util::MoveScenes::StarLab);
        StarLabManager* manager = nullptr;
        ASSERT_TRUE(game.RunUntil([&] {
            manager = engine::FindObjectOfType<StarLabManager>();
            return manager != nullptr && manager->isBankLoaded();
        }));
        EXPECT_EQ(manager->bankInventory->slots[0]->itemCount, c.rubies);
        EXPECT_EQ(DataManager::Instance().bankInventory.Get(), manager->bankInventory.Get())
            << "the grid joins the saves";
        switch (c.file) {
        case File::Missing:
            EXPECT_FALSE(fs::exists(game.dataDir() / "bank.json.bad"));
            break;
        case File::Unreadable:
            EXPECT_TRUE(fs::exists(game.dataDir() / "bank.json.bad")) << "the unreadable file is kept aside";
            break;
        case File::UnreadableWithBackup:
            EXPECT_NE(ReadText(game.dataDir() / "bank.json").find("ruby"), std::string::npos) << "put back in place";
            break;
        }
        game.RunFor(1.0);
        // Checked in all three cases, because a failed read that never lifted the loading image
        // would leave the player looking at it.
        EXPECT_FALSE(game.Hub().loadingImage->activeSelf()) << "the lab still fades in";
    }
}

TEST_F(StarLabTest, ASaveWhileTheBankIsReadKeepsTheStoredItems)
{
    const std::string stored = RecordText(Stacks({{"ruby", 0, 7}}));
    // Boot and not Enter, since Enter would wait until the bank has been read and there would be
    // nothing left to interrupt.
    Boot({{"bank.json", stored}});
    // The read may already have finished by now, so this check applies only if it has not.
    if (!lab->isBankLoaded()) {
        EXPECT_FALSE(data().bankInventory) << "an unfilled grid is no part of the saves";
    }
    bool isSaved = false;
    // The lambda captures nothing and gets the task and the flag as parameters, because a
    // coroutine keeps its parameters in its own frame but not its captures. isSaved outlives it,
    // as the test waits for it below.
    auto save = [](engine::Task<bool> task, bool* done) -> engine::Task<void> {
        co_await std::move(task);
        *done = true;
    };
    save(data().SaveData(), &isSaved).Forget();
    // Closing the bank also saves. Neither this nor SaveData may write the still empty grid over
    // the seven stored rubies.
    lab->BnakCloseButton();
    ASSERT_TRUE(game.RunUntil([&] { return isSaved && lab->isBankLoaded(); }));
    game.RunFor(0.5);
    const std::string after = ReadText(game.dataDir() / "bank.json");
    EXPECT_NE(after.find("ruby"), std::string::npos) << after;
    EXPECT_EQ(lab->bankInventory->slots[0]->itemCount, 7);
}

TEST_F(StarLabTest, ClosingTheBankWritesTheGridAndTheInventory)
{
    Enter();
    data().bankState = 200;
    lab->bankInventory->LoadToInven(3, "ruby", 6);
    // Slot 0 is emptied first so that the copper loaded next is all it holds.
    bag().slots[0]->ClearSlot();
    bag().LoadToInven(0, "copper", 2);
    engine::GameObject::Find("Bank")->GetComponent<IPlayerObject>()->PlayerObjectClcik();
    game.RunFor(1.0);
    engine::GameObject* window = engine::GameObject::Find("BankInventory");
    ASSERT_TRUE(window->activeSelf());
    ASSERT_TRUE(Button("BankCloseButton").Click());
    game.RunFor(1.0);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(hub().isOpenMenu);
    EXPECT_TRUE(recorder->Played("MenuOpne"));
    // The test never calls a save itself, so both files show what the close button wrote.
    const std::string bank = ReadText(game.dataDir() / "bank.json");
    EXPECT_NE(bank.find("ruby"), std::string::npos) << bank;
    const std::string inventory = ReadText(game.dataDir() / "inventory.json");
    EXPECT_NE(inventory.find("copper"), std::string::npos) << inventory;
}

TEST_F(StarLabTest, TheLabsHomeButtonStopsTheWorkersAndLeavesUnlessAMenuIsOpen)
{
    Enter();
    engine::Button& home = Button("HomeButton");
    hub().isOpenMenu = true;
    const int clicks = recorder->PlayCount("IconClick");
    // The button accepts the click; it is the handler that ignores it while a menu is open. That
    // shows in the missing sound, the unchanged scene and the workers still active.
    ASSERT_TRUE(home.Click());
    game.RunFor(0.5);
    EXPECT_EQ(recorder->PlayCount("IconClick"), clicks);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarLab");
    for (const engine::Ref<Worker>& worker : lab->worker) {
        EXPECT_TRUE(worker->gameObject().activeSelf());
    }

    hub().isOpenMenu = false;
    std::vector<engine::GameObject*> workers;
    for (const engine::Ref<Worker>& worker : lab->worker) {
        workers.push_back(&worker->gameObject());
    }
    ASSERT_EQ(workers.size(), 3u);
    ASSERT_TRUE(home.Click());
    // Looked at before more frames run, because the wait below ends in another scene.
    for (engine::GameObject* worker : workers) {
        EXPECT_FALSE(worker->activeSelf()) << "stopped and hidden";
    }
    EXPECT_EQ(recorder->PlayCount("IconClick"), clicks + 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == "MainScene"; }));
}

} // namespace

namespace {

TEST(StarLabStart, ALabOpenedFirstThingBuildsTheTowerOfTheLoadedLevel)
{
    // Started in the lab, the manager starts before the new player's set-up has given the level.
    support::GameHarness game("StarLab");
    StarLabManager* lab = nullptr;
    ASSERT_TRUE(game.RunUntil([&] {
        lab = engine::FindObjectOfType<StarLabManager>();
        return lab != nullptr && lab->isBankLoaded();
    }));
    EXPECT_EQ(DataManager::Instance().defenceCount, 10);
    // Counted by hand, as this test has no fixture. Ten blocks show that the tower was built from
    // the loaded level and not from the value present when the manager started.
    const auto blocks = std::count_if(lab->nodeGridBase.begin(), lab->nodeGridBase.end(),
        [](const engine::Transform* anchor) { return anchor->childCount() > 0; });
    EXPECT_EQ(blocks, 10);
}

} // namespace
