/*
 * Drives the help window in a running game and checks what the player sees after each button
 * press: the turning card deck, the weapon pages, the mineral page and the editor page. The
 * fixture tests load the main scene and open the window through the HpBar, while the HelpDeckCheck
 * tests assemble small objects by hand to reach set-ups with too few cards or too many slots. Game
 * time passes through RunFor and Step, so a check placed right after a call sees its immediate
 * effect and a check after a wait sees the finished animation.
 */
#include "game/interface/help/HelpBox.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/text/TextMaterial.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/MapItemValue.h"
#include "game/interface/help/CardInfo.h"
#include "game/interface/help/Content.h"
#include "game/interface/hud/HpBar.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// The harness is the first member, so it is built before the pointers are filled and destroyed
// after them. The three pointers are borrowed and stay null until SetUp has run.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp and skips the test body, so the tests use bar without
        // checking it again.
        ASSERT_TRUE(game.RunUntilLoaded());
        game.RunFor(1.2);
        bar = engine::FindObjectOfType<HpBar>();
        ASSERT_NE(bar, nullptr);
        box = bar->helpBox.Get();
        recorder = engine::Audio::Current().recorder();
    }

    // bar->HelpBox() is a toggle, so this opens the window only when it is closed. A test that
    // reopens it must first call bar->HelpBox() itself and let 0.6 s pass.
    void Open()
    {
        bar->HelpBox();
        game.RunFor(0.6);
    }

    // The cards shown, the pages shown, and the indicator, top card first in each string.
    std::string Deck() const
    {
        // Characters follow list order, with index 0 leftmost. "0010/0010/2" therefore means that
        // card 2 and page 2 are the active ones and the slider stands at 2.
        std::string shown;
        for (const auto& card : box->cardItemList) {
            shown += card->activeSelf() ? '1' : '0';
        }
        shown += '/';
        for (const auto& page : box->contentList) {
            shown += page->activeSelf() ? '1' : '0';
        }
        return shown + '/' + std::to_string(static_cast<int>(box->pageSlider->value()));
    }

    // A path that leads nowhere gives "(none)", so the comparison fails with a readable value
    // instead of a crash. A path that does resolve must end at an object with a Text component,
    // because the result of GetComponent is used directly.
    std::string Label(engine::GameObject& root, const char* path) const
    {
        engine::Transform* at = root.transform().Find(path);
        return at != nullptr ? at->gameObject().GetComponent<engine::Text>()->text() : "(none)";
    }

    support::GameHarness game{"MainScene"};
    HpBar* bar = nullptr;
    HelpBox* box = nullptr;
    engine::NullAudio* recorder = nullptr;
};

// The deck starts at index 3 and PageButton(false) counts down towards 0, while the slider shows 4
// minus the index: 3 gives 1, 2 gives 2, 0 gives 4.
TEST_F(HelpWindowTest, TheDeckTurnsOnePageAtATimeAndStopsAtBothEnds)
{
    Open();
    ASSERT_EQ(box->cardItemList.size(), 4u);
    EXPECT_EQ(box->pageMax, 4);
    EXPECT_EQ(Deck(), "0001/0001/1") << "the last card on top, its page shown";

    box->PageButton(true); // back on the top card
    EXPECT_FALSE(box->isPageAnimation);
    // A zero count here also shows that opening the window does not play this sound, so the later
    // totals count page turns alone.
    EXPECT_EQ(recorder->PlayCount("NotifyOpenSound"), 0);

    // One turn is started and two more requests arrive 0.3 s into it. If either were accepted, the
    // index would not settle at 2 or the sound count would exceed 1.
    box->PageButton(false);
    game.RunFor(0.3);
    box->PageButton(false); // during the turn: ignored
    box->PageButton(true);
    game.RunFor(0.8);
    EXPECT_EQ(box->pageIndex, 2);
    EXPECT_EQ(recorder->PlayCount("NotifyOpenSound"), 1);
    game.RunFor(0.3);
    EXPECT_EQ(Deck(), "0010/0010/2");

    // Two full turns take the index from 2 to 1 to 0, each given 1.2 s so that the next press does
    // not fall into a running turn.
    for (int turn = 0; turn < 2; ++turn) {
        box->PageButton(false);
        game.RunFor(1.2);
    }
    EXPECT_EQ(Deck(), "1000/1000/4");
    box->PageButton(false); // card 0 stays
    EXPECT_FALSE(box->isPageAnimation);
    EXPECT_EQ(Deck(), "1000/1000/4");

    // Turning back from index 0 reactivates card 1. Its angle is checked because a card left
    // rotated would still count as active in the Deck string.
    box->PageButton(true);
    game.RunFor(1.2);
    EXPECT_EQ(box->pageIndex, 1);
    EXPECT_EQ(Deck(), "0100/0100/3");
    EXPECT_FLOAT_EQ(box->cardItemList[1]->transform().localEulerAngles.y, 0.0f) << "the card came back face on";
}

// Unlike PageButton, a click on the card itself counts while a turn is running. The index goes
// from 3 to 2 with the first turn and to 1 with the click 0.2 s later, and the sound plays twice.
TEST_F(HelpWindowTest, ACardsOwnButtonIsTakenDuringATurn)
{
    Open();
    box->PageButton(false);
    game.RunFor(0.2);
    box->cardItemList[2]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(recorder->PlayCount("NotifyOpenSound"), 2);
    game.RunFor(1.2);
    EXPECT_EQ(box->pageIndex, 1);
    EXPECT_TRUE(box->cardItemList[1]->activeSelf());
}

TEST_F(HelpWindowTest, EachWeaponPageShowsItsPictureDescriptionAndUpgrades)
{
    Open();
    const char* names[] = {"Vulcan", "Cannon", "Laser", "Robot"};
    const char* descriptions[] = {
        "A rapid-fire gun that shoots down incoming missiles.",
        "Fires heavy shells that deal high damage to enemy ships.",
        "Burns enemy ships with a continuous beam.",
        "A combat robot that launches homing missiles at enemy ships.",
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        engine::GameObject& page = *box->contentList[static_cast<size_t>(i)];
        // Only page 3 is active after opening, so each page is switched on directly instead of by
        // turning the deck. The deck's own index does not take part in this test.
        page.SetActive(true);
        game.Step();
        auto* info = page.GetComponent<CardInfo>();
        EXPECT_EQ(info->itemImageE->sprite, names[i]);
        EXPECT_EQ(Label(page, "Description/Text"), descriptions[i]);
        for (const auto& button : info->upgradImageButton) {
            EXPECT_TRUE(button->gameObject().activeSelf());
        }
    }
    // The Cannon's third upgrade is its shell speed.
    auto* cannon = box->contentList[1]->GetComponent<CardInfo>();
    // Clicking an upgrade button fills the shared upgradeItemInfo panel and unfolds it along y.
    // The 0.4 s wait lets the scale reach 1 before it is compared.
    cannon->upgradImageButton[2]->Click();
    game.RunFor(0.4);
    engine::GameObject& panel = *box->upgradeItemInfo;
    EXPECT_FLOAT_EQ(panel.transform().localScale.y, 1.0f);
    EXPECT_EQ(
        panel.transform().Find("Picture")->gameObject().GetComponent<engine::Image>()->sprite, "upgrade_icon_shell");
    EXPECT_EQ(Label(panel, "Title/Text"), "Shell Speed");
}

TEST_F(HelpWindowTest, TabsFollowTheSceneAndFoldTheUpgradePanelLeavingTheDeck)
{
    Open();
    // Index 3 is the page on top when the window opens, so its upgrade button can be clicked
    // without turning the deck first.
    auto* cannon = box->contentList[3]->GetComponent<CardInfo>();
    cannon->upgradImageButton[0]->Click();
    game.RunFor(0.4);
    ASSERT_FLOAT_EQ(box->upgradeItemInfo->transform().localScale.y, 1.0f);
    // The panel must be folded as soon as the tab changes: its scale is read with no frame in
    // between, so a fold that needed time to play would fail here.
    box->TabMenuButton(1);
    EXPECT_FLOAT_EQ(box->upgradeItemInfo->transform().localScale.y, 0.0f);
    EXPECT_FALSE(box->content[0]->activeSelf());
    EXPECT_TRUE(box->content[1]->activeSelf());
    EXPECT_EQ(box->tabMenu[1]->sprite, "Tab Open");
    EXPECT_EQ(box->tabMenu[0]->sprite, "Tab Close");
    EXPECT_EQ(box->titleText[1]->material, "TabTitleSelected");
    EXPECT_EQ(box->titleText[0]->material, "TabTitle");
    EXPECT_EQ(box->titleText[2]->material, "TabTitle");
    // The checks above compare only material names. This one makes sure both names are registered
    // as text materials.
    EXPECT_TRUE(engine::TextMaterials::Has("TabTitleSelected") && engine::TextMaterials::Has("TabTitle"));
    // Closes the window with tab 1 still selected, so the loop below can show that reopening
    // selects tab 0 instead of keeping the last tab.
    bar->HelpBox();
    game.RunFor(0.6);

    // Reopened in the main scene: tab 0 again, and reopening once more leaves it so.
    for (int i = 0; i < 2; ++i) {
        Open();
        EXPECT_TRUE(box->content[0]->activeSelf());
        EXPECT_FALSE(box->content[1]->activeSelf());
        bar->HelpBox();
        game.RunFor(0.6);
    }
}

// Walks the page through its states in order: upgrade card first, then one meteor type, then the
// other, then an item's detail box, and back to the upgrade card. Each step relies on the state
// left by the one before.
TEST_F(HelpWindowTest, TheMineralPageListsTheChosenMeteorsMineralsWithTheirPrices)
{
    Open();
    box->TabMenuButton(1);
    game.Step();
    engine::GameObject& page = *box->content[1];
    auto* content = page.GetComponent<Content>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->upgradeCard->activeSelf()) << "the page opens on the mining-ship upgrades";
    EXPECT_FALSE(content->upgradeButton->gameObject().activeSelf());
    EXPECT_EQ(Label(page, "UpgradeCard/Title0/Text"), "Engine");

    // Choosing a meteor swaps the upgrade card for the button that brings it back. With false,
    // meteorCard[0] ends turned to 50 degrees, and with true it ends at 0.
    content->HelpMeteorButton(false);
    game.RunFor(0.6);
    EXPECT_FALSE(content->upgradeCard->activeSelf());
    EXPECT_TRUE(content->upgradeButton->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(content->meteorCard[0]->transform().localEulerAngles.y, 50.0f);
    std::vector<std::string> pictures;
    for (const auto& picture : content->itemImages) {
        pictures.push_back(picture->sprite);
    }
    EXPECT_EQ(pictures,
        (std::vector<std::string>{
            "item_titanium", "item_cobalt", "item_sapphire", "item_emerald", "item_diamond", "item_plasma_cell"}));

    content->HelpMeteorButton(true);
    game.RunFor(0.2);
    // The second press comes 0.2 s into the first replay. Slot 0 must be back at scale 0 at once,
    // and 0.5 s later the last slot, index 5, must have grown to full size.
    content->HelpMeteorButton(true); // again: still face on, the slots replay
    EXPECT_FLOAT_EQ(content->itemImageBg[0]->transform().localScale.x, 0.0f);
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(content->meteorCard[0]->transform().localEulerAngles.y, 0.0f);
    EXPECT_FLOAT_EQ(content->itemImageBg[5]->transform().localScale.x, 1.0f);

    content->ItemButton(0);
    game.RunFor(0.1);
    // The second item is chosen 0.1 s into the opening of the detail box. 0.4 s after the first
    // click the box is at full scale and shows the texts and price of item 5, not item 0.
    content->ItemButton(5); // during the box's tween: new content, no second tween
    game.RunFor(0.3);
    EXPECT_FLOAT_EQ(content->textInfo->transform().localScale.x, 1.0f);
    EXPECT_EQ(Label(page, "ItemDetail/ItemName/Text"), "Ruby");
    EXPECT_EQ(Label(page, "ItemDetail/ItemType/Text"), "Jewel");
    EXPECT_EQ(content->itemPrice->text(), "250 G");

    // Going back must also clear what the meteor view left behind: the detail box shrinks to 0 and
    // the item slots are switched off.
    content->UpgradeCardButton();
    game.RunFor(0.6);
    EXPECT_FLOAT_EQ(content->textInfo->transform().localScale.x, 0.0f);
    EXPECT_TRUE(content->upgradeCard->activeSelf());
    EXPECT_FALSE(content->itemImageBg[0]->gameObject().activeSelf());
}

TEST_F(HelpWindowTest, TheEditorPageDescribesEachItemAndCaptionsTheBottomIcons)
{
    Open();
    box->TabMenuButton(2);
    game.Step();
    engine::GameObject& page = *box->content[2];
    auto* content = page.GetComponent<Content>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(Label(page, "IconInfo/IconTitle/Text"), "Generator");
    EXPECT_EQ(Label(page, "TextBox/Text"), "Return to the home star.");

    // Texts and picture are read straight after the click, so IconButton has to update them
    // without waiting for a frame.
    content->IconButton(1);
    EXPECT_EQ(content->iconImage->sprite, "Smelter-s");
    EXPECT_EQ(Label(page, "IconInfo/IconText/Text"), "Makes steel plates while it has power and materials.");

    content->BottomIcon(2);
    game.RunFor(0.6);
    // The expected x is derived from the icon's own position, so moving the icon in the scene
    // keeps the test valid. Changing the 277 offset does not.
    EXPECT_FLOAT_EQ(content->textBox->anchoredPosition.x, content->iconPos[2]->anchoredPosition.x - 277.0f);
    EXPECT_EQ(Label(page, "TextBox/Text"), "Build tiles and facilities.");
}

TEST_F(HelpWindowTest, EveryEditorItemAndTileHasItsPictureAndTextsInEveryLanguage)
{
    Open();
    auto* content = box->content[2]->GetComponent<Content>();
    // One icon name is needed for each map item and each map tile. Adding a table entry without
    // extending iconName fails here.
    ASSERT_EQ(content->iconName.size(), game.tables().mapItems.size() + game.tables().mapTiles.size());
    // Taken after the window is open, so warnings logged while loading do not count against the
    // texts checked below.
    const int warnings = game.log().CountAtLeast(engine::LogLevel::Warn);
    for (int locale = 0; locale < 4; ++locale) {
        // The language is switched before the inner loop, so all icons are visited once in each of
        // the locales 0 to 3.
        game.Hub().UserLocalization(locale);
        for (int i = 0; i < static_cast<int>(content->iconName.size()); ++i) {
            SCOPED_TRACE(content->iconName[static_cast<size_t>(i)]);
            content->IconButton(i);
            EXPECT_EQ(content->iconImage->sprite, content->iconName[static_cast<size_t>(i)] + "-s");
        }
    }
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Warn), warnings) << "no text shown as its key";
}

} // namespace

namespace {

TEST(HelpDeckCheck, AShortDeckIsReportedAtLoadAndItsButtonsDoNothingHarmful)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    engine::GameObject& root = engine::GameObject::Create("ShortHelp");
    // The object is kept inactive while its fields are filled, so the component wakes with the
    // complete set-up. Adding HelpBox to an active object would let it start with empty lists.
    root.SetActive(false);
    auto& box = root.AddComponent<HelpBox>();
    box.cardItem = "HelpCard";
    box.cardParent = &engine::GameObject::Create("Cards", &root.transform());
    // Three pictures and three pages leave the deck one short of the four it needs, which must be
    // logged exactly once.
    for (const char* picture : {"weapon_vulcan", "weapon_cannon", "weapon_laser"}) {
        box.cardImage.push_back(picture);
        box.contentList.push_back(&engine::GameObject::Create("Page", &root.transform()));
    }
    root.SetActive(true);
    game.Step();
    EXPECT_EQ(game.log().Count("HelpBox: the deck holds 3 cards and 3 pages, 4 of each are needed"), 1);
    // Both directions are tried, and 1.2 s is as long as a normal turn is given elsewhere. A flag
    // still raised after that would block later presses.
    box.PageButton(false);
    box.PageButton(true);
    game.RunFor(1.2);
    EXPECT_FALSE(box.isPageAnimation) << "the buttons stay usable";
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

TEST(HelpDeckCheck, ItemSlotsBeyondTheMeteorsMineralsAreReportedAndStayHidden)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    engine::GameObject& root = engine::GameObject::Create("MineralPage");
    root.SetActive(false);
    auto& content = root.AddComponent<Content>();
    // Set before the object wakes, together with the card, button and text references, so the
    // component starts as a mineral page.
    content.isContentBcheck = true;
    content.upgradeCard = &engine::GameObject::Create("Card", &root.transform());
    content.upgradeButton = &engine::GameObject::Create("Button", &root.transform()).AddComponent<engine::Button>();
    content.enginText = &engine::GameObject::Create("Engine", &root.transform()).AddComponent<LocalizeView>();
    content.senseText = &engine::GameObject::Create("Sense", &root.transform()).AddComponent<LocalizeView>();
    // Eight slots are two more than a meteor can fill. Each icon is a child of its slot, so
    // switching the slot off hides the icon as well.
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& slot = engine::GameObject::Create("Slot" + std::to_string(i), &root.transform());
        content.itemImageBg.push_back(&slot.AddComponent<engine::RectTransform>());
        content.itemImages.push_back(
            &engine::GameObject::Create("Icon", &slot.transform()).AddComponent<engine::Image>());
    }
    root.SetActive(true);
    game.Step();
    EXPECT_EQ(game.log().Count("Content: 8 item slots, but a meteor yields only 6 minerals"), 1);
    content.HelpMeteorButton(true); // type A: six minerals
    game.RunFor(0.5);
    for (int i = 0; i < 8; ++i) {
        // Slots 0 to 5 must be on, while 6 and 7 must be off because no mineral exists for them.
        EXPECT_EQ(content.itemImageBg[static_cast<size_t>(i)]->gameObject().activeSelf(), i < 6) << "slot " << i;
    }
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

} // namespace

namespace {

// Compares two sources that are edited separately, the item table and the localized descriptions,
// so a product changed in only one of them is noticed.
TEST_F(HelpWindowTest, EachMachinesDescriptionNamesTheProductItsTableEntryMakes)
{
    Open();
    box->TabMenuButton(2);
    game.Step();
    engine::GameObject& page = *box->content[2];
    auto* content = page.GetComponent<Content>();
    ASSERT_NE(content, nullptr);
    int machines = 0;
    for (size_t i = 0; i < game.tables().mapItems.size(); ++i) {
        const MapItemValue& item = game.tables().mapItems[i];
        // Items without a product have nothing to name and are left out of the machine count.
        if (item.itemComplete == nullptr) {
            continue;
        }
        SCOPED_TRACE(item.itemName);
        ++machines;
        // The table index is used as the icon index, which requires the editor page to list the
        // map items first and in table order.
        content->IconButton(static_cast<int>(i));
        std::string product = engine::Localization::Current().GetString("Item Table", item.itemComplete->itemName);
        std::string text = Label(page, "IconInfo/IconText/Text");
        // Both strings are lowered so that capitals do not matter, and a substring search accepts
        // plurals: "Steel Plate" would be found in "Makes steel plates". The cast to unsigned char
        // is needed because tolower is undefined for negative char values.
        for (std::string* s : {&product, &text}) {
            for (char& c : *s) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        EXPECT_NE(text.find(product), std::string::npos) << text << " / " << product;
    }
    // Without this count the test would pass even if no table entry had a product.
    EXPECT_EQ(machines, 7) << "every base item but the generator makes something";
}

} // namespace
