/*
 * Works the item pop-up through its two views: SellView with its counter and sale, and UpgradeView
 * with its weapon list and use button. A test opens the pop-up by tapping a filled slot, presses
 * parts found by path, and reads back labels, gold, tower values and recorded sounds. Sale and use
 * change the slot the pop-up was opened on and work once per opening, so the table tests reopen it
 * for each case. Held buttons, tweens and the gold label run over several frames, so steps and
 * waits are part of what is checked.
 */
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/inventory/DropDownItem.h"

#include "InventoryFixture.h"

#include <vector>

namespace {

using inventory_test::InventoryFixture;

class ItemPopUp : public InventoryFixture {
protected:
    // Needs the pop-up not to be showing this slot's item already, because such a tap closes it.
    // The wait lets the opening tween finish before parts are located on the screen. A failed
    // ASSERT here leaves this helper only, and the test goes on.
    void Open(int index)
    {
        Tap(slot(index).gameObject());
        game.RunFor(0.4);
        ASSERT_TRUE(menu().IsShown());
    }
    engine::GameObject& Part(const std::string& path) { return menu().transform().Find(path)->gameObject(); }
    // Calls the button's own Click without pointer input, so no frame passes and the position on
    // screen plays no part.
    bool Click(const std::string& path) { return Part(path).GetComponent<engine::Button>()->Click(); }
    // Labels are compared by localization key, which does not depend on the language. A label
    // without a LocalizedText gives an empty string.
    static std::string KeyOf(const engine::Component& label)
    {
        const auto* localized = label.GetComponent<engine::LocalizedText>();
        return localized != nullptr ? localized->key() : "";
    }
    int AddSounds() { return sounds().PlayCount("AddButtonSound"); }
};

TEST_F(ItemPopUp, HoldingPlusStepsAtOnceThenAfterFortyFramesThenEveryTenthOfASecondAndAFrame)
{
    slot(0).AddItem(ItemById("iron"), 100);
    Open(0);
    const engine::Vector2 plus = ScreenCentre(Part("SellView/PlusButton"));
    engine::Input::Current().InjectPress(plus);
    game.Step();
    // The press itself is the first step: the count goes from 1 to 2 at once, and at 20 gold per
    // iron the total reads 40.
    EXPECT_EQ(menu().countCalculator, 2);
    EXPECT_EQ(menu().countText->text(), "2");
    EXPECT_EQ(menu().goldText->text(), "40");
    EXPECT_EQ(AddSounds(), 1);

    std::vector<int> stepFrames;
    int last = menu().countCalculator;
    // Seventy frames hold exactly five repeats: the first at 45 and the others 6 apart up to 69.
    // The next would come at 75.
    for (int frame = 1; frame <= 70; ++frame) {
        game.Step();
        if (menu().countCalculator != last) {
            stepFrames.push_back(frame);
            last = menu().countCalculator;
        }
    }
    // 40 counted frames, a 0.1 s wait (5 frames), the step; then one frame and 0.1 s before each next one.
    EXPECT_EQ(stepFrames, (std::vector<int>{45, 51, 57, 63, 69}));
    // One sound for the press and one for each of the five repeats.
    EXPECT_EQ(AddSounds(), 6);

    engine::Input::Current().InjectRelease(plus);
    game.Step();
    const int held = menu().countCalculator;
    game.RunFor(0.2);
    // A step already waiting its 0.1 s still lands; nothing after it.
    const int settled = menu().countCalculator;
    EXPECT_LE(settled, held + 1);
    game.RunFor(1.0);
    EXPECT_EQ(menu().countCalculator, settled) << "the release stops the repeat";
}

TEST_F(ItemPopUp, TheCountStopsAtTheStackAndAtOneWithoutASound)
{
    slot(0).AddItem(ItemById("iron"), 3);
    Open(0);
    const engine::Vector2 plus = ScreenCentre(Part("SellView/PlusButton"));
    engine::Input::Current().InjectPress(plus);
    // Two seconds bring many more repeats than a stack of 3 allows. The count goes 1, 2, 3 with
    // two sounds, and the later repeats add neither a step nor a sound.
    game.RunFor(2.0);
    engine::Input::Current().InjectRelease(plus);
    game.Step();
    EXPECT_EQ(menu().countCalculator, 3);
    EXPECT_EQ(menu().goldText->text(), "60");
    EXPECT_EQ(AddSounds(), 2);

    // Going 3, 2, 1 adds two sounds, four in total. The third press meets the lower limit and is
    // silent.
    Tap(Part("SellView/MinusButton"));
    Tap(Part("SellView/MinusButton"));
    Tap(Part("SellView/MinusButton"));
    EXPECT_EQ(menu().countCalculator, 1);
    EXPECT_EQ(AddSounds(), 4);
}

TEST_F(ItemPopUp, TheSellViewShowsTheItemsNameKindAndUnitPrice)
{
    slot(4).AddItem(ItemById("ruby"), 7);
    Open(4);
    EXPECT_TRUE(Part("SellView").activeSelf());
    EXPECT_FALSE(Part("UpgradeView").activeSelf());
    EXPECT_EQ(KeyOf(*menu().itemName), "item_ruby");
    EXPECT_EQ(KeyOf(*menu().itemType), "Jewelry");
    EXPECT_EQ(menu().itemPrice->text(), "250");
    EXPECT_EQ(menu().goldText->text(), "250");
    EXPECT_EQ(menu().countText->text(), "1");

    // The button is a toggle: one click slides the panel from -10 to -260 and turns the image by
    // 180 degrees, the next undoes both. The wait has to outlast the slide.
    Click("SellView/InfoButton");
    game.RunFor(0.9);
    EXPECT_FLOAT_EQ(menu().infoWindow->anchoredPosition.x, -260.0f);
    EXPECT_FLOAT_EQ(menu().showButtonImage->transform().localEulerAngles.z, 180.0f);
    Click("SellView/InfoButton");
    game.RunFor(0.9);
    EXPECT_FLOAT_EQ(menu().infoWindow->anchoredPosition.x, -10.0f);
    EXPECT_FLOAT_EQ(menu().showButtonImage->transform().localEulerAngles.z, 0.0f);
}

// One sale: the stack, the presses on plus starting from a count of 1, the units taken from the
// grid while the pop-up is open, and the gold and remainder expected.
struct SellCase {
    const char* name;
    int stack;
    int plusTaps;
    int takenWhileOpen;
    int64_t paid;
    int left;
};

TEST_F(ItemPopUp, SellPaysForWhatTheSlotStillHoldsOnceAndTheGoldLabelCountsUp)
{
    // Iron sells at 20. Two presses make the count 3, so 60 is paid and 2 of 5 stay. In the last
    // row the count stands at 5, but 3 were taken meanwhile, so the 2 still there are paid with
    // 40, not 100.
    const std::vector<SellCase> cases{
        {"part of the stack", 5, 2, 0, 3 * 20, 2},
        {"the whole stack", 5, 4, 0, 5 * 20, 0},
        {"a stack that shrank while open", 5, 4, 3, 2 * 20, 0},
    };
    for (const SellCase& c : cases) {
        SCOPED_TRACE(c.name);
        slot(0).AddItem(ItemById("iron"), c.stack);
        Open(0);
        for (int i = 0; i < c.plusTaps; ++i) {
            Tap(Part("SellView/PlusButton"));
        }
        hub().generalMethod->SlotItemCountCheck(ItemById("iron"), c.takenWhileOpen);
        const int64_t before = hub().goldAmount;
        EXPECT_TRUE(Click("SellView/SellButton"));
        EXPECT_EQ(hub().goldAmount, before + c.paid);
        EXPECT_EQ(slot(0).itemCount, c.left);
        EXPECT_EQ(slot(0).item == nullptr, c.left == 0);

        // No frame has passed since the sale, and in the first case two iron are still in the
        // slot. Only the rule of one sale per opening keeps the gold as it is.
        Click("SellView/SellButton");
        EXPECT_EQ(hub().goldAmount, before + c.paid) << "a second press in the same opening sells nothing";
        game.Step(5);
        EXPECT_NE(hub().goldInventoryText->text(), GameManager::GoldTextConvert(before + c.paid))
            << "the label is still counting";
        game.RunFor(0.6);
        EXPECT_EQ(hub().goldInventoryText->text(), GameManager::GoldTextConvert(before + c.paid));
        EXPECT_FALSE(menu().IsShown());
        slot(0).ClearSlot();
    }
}

class UpgradeItemPopUp : public ItemPopUp {
protected:
    // Fixes the shared data the tests below count on: index 1 of upgradeTM is the Cannon, and one
    // cannon is the only weapon built, so the list has a single entry.
    void SetUp() override
    {
        ItemPopUp::SetUp();
        ASSERT_GE(data().upgradeTM.size(), 4u);
        ASSERT_EQ(data().upgradeTM[1].towerName, "Cannon");
        data().createWeapon = {{3, "defense_cannon"}};
    }
    DataManager& data() { return DataManager::Instance(); }
    // Returns copies in row order, so a snapshot taken before a use stays unchanged for the
    // comparison after it.
    std::vector<float> Rows(size_t tower)
    {
        std::vector<float> values;
        for (const UpgradeModel& row : data().upgradeTM[tower].upgradeModelData) {
            values.push_back(row.upgradeValue);
        }
        return values;
    }
    // Needs the upgrade view open and exactly one weapon built. The waits let the list unfold
    // before the choice and fold again after it.
    void ChooseFirstWeapon()
    {
        Click("UpgradeView/DropDownBar");
        game.RunFor(0.4);
        ASSERT_EQ(menu().upgradeItem.size(), 1u);
        ASSERT_TRUE(menu().upgradeItem[0]->dropButton->Click());
        game.RunFor(0.4);
    }
};

// Names the row of the chosen tower that an item raises, and by how much.
struct UpgradeCase {
    const char* id;
    size_t row;
    float delta;
};

TEST_F(UpgradeItemPopUp, UseRaisesTheMatchingRowOfTheChosenTowerOnceAndUsesOneItem)
{
    const std::vector<UpgradeCase> cases{{"damage_chip", 0, 0.5f}, {"radar_module", 1, 0.1f}, {"servo_motor", 2, 0.1f}};
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Two items are placed so that the second press on Use would still have one to spend. That
        // one must remain.
        slot(2).AddItem(ItemById(c.id), 2);
        Open(2);
        EXPECT_TRUE(Part("UpgradeView").activeSelf());
        EXPECT_FALSE(Part("SellView").activeSelf());
        EXPECT_EQ(KeyOf(*menu().upgradeItemInfoText), std::string(Util::Name(ItemById(c.id)->upgradeType)));
        ChooseFirstWeapon();
        EXPECT_EQ(menu().weaponImage->sprite, "weapon_cannon");
        EXPECT_EQ(menu().weaponImage->color.a, 1.0f);
        EXPECT_FALSE(menu().isDropDownBar);

        // Only one row of tower 1 may differ: damage_chip adds 0.5 to row 0 and leaves the others
        // alone. Tower 0 is recorded as well, to show that the raise does not reach it.
        std::vector<float> expected = Rows(1);
        expected.at(c.row) += c.delta;
        const std::vector<float> vulcan = Rows(0);
        EXPECT_TRUE(Click("UpgradeView/UseButton"));
        Click("UpgradeView/UseButton");
        EXPECT_EQ(Rows(1), expected) << "one use per opening";
        EXPECT_EQ(Rows(0), vulcan);
        EXPECT_EQ(slot(2).itemCount, 1);
        EXPECT_EQ(sounds().PlayCount("UpgradeSoundB"), 1);
        game.RunFor(0.5);
        EXPECT_FALSE(menu().IsShown());
        slot(2).ClearSlot();
        // Play counts add up until cleared, so without this the next case would find 2 upgrade
        // sounds where it expects 1.
        sounds().ClearEvents();
    }
}

TEST_F(UpgradeItemPopUp, WithNoWeaponChosenOrBuiltUseDoesNothing)
{
    slot(0).AddItem(ItemById("damage_chip"), 1);
    Open(0);
    const std::vector<float> before = Rows(1);
    Click("UpgradeView/UseButton");
    EXPECT_EQ(slot(0).itemCount, 1);
    EXPECT_EQ(Rows(1), before);
    EXPECT_TRUE(menu().IsShown());

    data().createWeapon.clear();
    // The refused use left the pop-up open, so this tap closes it. Open then shows it afresh, now
    // with no weapon built.
    Tap(slot(0).gameObject());
    game.RunFor(0.4);
    Open(0);
    EXPECT_EQ(KeyOf(*menu().upgradeItemInfoText), "upgradeNone");
    Click("UpgradeView/DropDownBar");
    EXPECT_TRUE(menu().upgradeItem.empty());
    Click("UpgradeView/UseButton");
    EXPECT_EQ(slot(0).itemCount, 1);
}

TEST_F(UpgradeItemPopUp, TheWeaponListIsRebuiltAtEveryOpeningEvenWhenTheCountStays)
{
    slot(0).AddItem(ItemById("radar_module"), 1);
    Open(0);
    Click("UpgradeView/DropDownBar");
    game.RunFor(0.4);
    ASSERT_EQ(menu().upgradeItem.size(), 1u);
    EXPECT_EQ(KeyOf(*menu().upgradeItem[0]->itemTitle), "Cannon");
    EXPECT_FLOAT_EQ(menu().dropDownMenu->sizeDelta.y, 120.0f);
    Click("UpgradeView/DropDownBar");
    game.RunFor(0.4);

    // Key and number of weapons stay the same, so a list rebuilt only when its length changes
    // would still show the Cannon.
    data().createWeapon = {{3, "defense_vulcan"}}; // sold the cannon, built a vulcan on the same node
    Click("UpgradeView/DropDownBar");
    game.RunFor(0.4);
    ASSERT_EQ(menu().upgradeItem.size(), 1u);
    EXPECT_EQ(KeyOf(*menu().upgradeItem[0]->itemTitle), "Vulcan");
    ASSERT_TRUE(menu().upgradeItem[0]->dropButton->Click());
    // Index 0 is the vulcan's place in upgradeTM, where the Cannon has 1, so the choice follows
    // the new list.
    EXPECT_EQ(menu().WeaponSearch(), 0);
}

TEST_F(UpgradeItemPopUp, ReopeningOnAnUpgradeItemClosesAListLeftOpen)
{
    slot(0).AddItem(ItemById("servo_motor"), 1);
    slot(1).AddItem(ItemById("damage_chip"), 1);
    Open(0);
    Click("UpgradeView/DropDownBar");
    game.RunFor(0.4);
    ASSERT_FLOAT_EQ(menu().dropDownMenu->transform().localScale.y, 1.0f);
    Tap(slot(1).gameObject());
    // Checked right after the tap, which lasts two steps: the list must already be folded then,
    // without waiting for a tween, and the earlier choice must be gone.
    EXPECT_FLOAT_EQ(menu().dropDownMenu->transform().localScale.y, 0.0f);
    EXPECT_FALSE(menu().isDropDownBar);
    EXPECT_EQ(menu().upgradeItemIndex, ItemMenu::kNoWeapon);
}

} // namespace
