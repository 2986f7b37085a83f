/*
 * Drives two kinds of help page from one class, with isContentBcheck choosing in Start which
 * widgets are prepared. On the mineral page, HelpMeteorButton stores the chosen meteor in
 * isMeteorInfo and fills the slots, ItemButton reads that same choice through ChosenItems, and
 * UpgradeCardButton brings the upgrade card back in their place. On the editor page, IconButton
 * and BottomIcon turn an index into text-table keys. For the detail box, X scales of 0 and 1 are
 * the closed and open states that later clicks test.
 */
#include "game/interface/help/Content.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

#include <algorithm>

namespace {

void Play(Util::SoundName sound) { GameManager::Instance().PlaySound(static_cast<int>(sound)); }

const std::string ui(Util::uiTable);

} // namespace

void Content::Start()
{
    if (!isContentBcheck) {
        boxText->LocalizeTextString(ui, uiName[0]);
        // This takes the same path as a click, so the icon sound plays on start too.
        IconButton(0);
        return;
    }
    enginText->LocalizeTextString(ui, "engin_h");
    senseText->LocalizeTextString(ui, "detector_h");
    upgradeButton->gameObject().SetActive(false);
    HideSlots();
    // The check uses the shorter mineral list: with six slots and lists of six and four, shortest
    // is 4 and the error is logged.
    const size_t shortest = std::min(GameManager::Instance().generalMethod->itmeTypeA.size(),
        GameManager::Instance().generalMethod->itmeTypeB.size());
    if (itemImageBg.size() > shortest) {
        engine::Log::Error("Content: {} item slots, but a meteor yields only {} minerals; the extra slots stay hidden",
            itemImageBg.size(), shortest);
    }
}

void Content::OnDisable()
{
    if (textInfo) {
        // Set at once rather than tweened, so the box is folded when the page returns and
        // ItemButton, which tests for exactly 0, can open it again.
        textInfo->transform().localScale = {0.0f, 1.0f, 1.0f};
    }
}

void Content::IconButton(int index)
{
    Play(Util::SoundName::IconClick);
    if (index < 0 || index >= static_cast<int>(iconName.size())) {
        engine::Log::Error("Content: no editor icon {}", index);
        return;
    }
    const std::string& key = iconName[static_cast<size_t>(index)];
    iconImage->sprite = iconAtlas.GetSprite(key + "-s");
    title->LocalizeTextString(std::string(Util::mpaItemTable), key);
    infoText->LocalizeTextString(std::string(Util::mapItemInfoTable), key + "-Info");
}

void Content::BottomIcon(int index)
{
    Play(Util::SoundName::IconClick);
    // The index must fit both lists, since it picks an icon position and a caption key.
    if (index < 0 || index >= static_cast<int>(iconPos.size()) || index >= static_cast<int>(uiName.size())
        || !iconPos[static_cast<size_t>(index)]) {
        engine::Log::Error("Content: no bottom icon {}", index);
        return;
    }
    // An icon at X 400 sends the box to 123.
    const float x = iconPos[static_cast<size_t>(index)]->anchoredPosition.x - textBoxOffset;
    // The callback works on its own copies, and the caption changes only once the box has arrived.
    const engine::Ref<LocalizeView> caption = boxText;
    const std::string key = uiName[static_cast<size_t>(index)];
    engine::Tweens::AnchorPosX(*textBox, x, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([caption, key] {
        if (caption) {
            caption->LocalizeTextString(ui, key);
        }
    });
}

// Returns a reference to the list held by GeneralMethod, picked by the last meteor chosen, so an
// item index means a place in that list.
const std::vector<const Item*>& Content::ChosenItems() const
{
    const GeneralMethod& general = *GameManager::Instance().generalMethod;
    return isMeteorInfo ? general.itmeTypeA : general.itmeTypeB;
}

void Content::HideSlots()
{
    for (const engine::Ref<engine::RectTransform>& slot : itemImageBg) {
        if (slot) {
            slot->transform().localScale.x = 0.0f;
            slot->gameObject().SetActive(false);
        }
    }
}

void Content::HelpMeteorButton(bool isMeteorCheck)
{
    if (upgradeCard && upgradeCard->activeSelf()) {
        // The card has to stay active while it shrinks, so it is hidden only on completion.
        const engine::Ref<engine::GameObject> card = upgradeCard;
        engine::Tweens::Scale(upgradeCard->transform(), 0.0f, 0.5f).OnComplete([card] {
            if (card) {
                card->SetActive(false);
            }
        });
        upgradeButton->gameObject().SetActive(true);
    }
    isMeteorInfo = isMeteorCheck;
    Play(Util::SoundName::SpaceMenuOpen);
    // Type A turns card 0 to the front and card 1 aside; type B does the reverse.
    const size_t chosen = isMeteorCheck ? 0 : 1;
    const size_t other = 1 - chosen;
    if (chosen < meteorCard.size() && meteorCard[chosen]) {
        engine::Tweens::Rotate(meteorCard[chosen]->transform(), {0.0f, 0.0f, 0.0f}, 0.4f);
    }
    // A card already standing at 50 degrees needs no new tween.
    if (other < meteorCard.size() && meteorCard[other] && meteorCard[other]->transform().localEulerAngles.y != 50.0f) {
        engine::Tweens::Rotate(meteorCard[other]->transform(), {0.0f, 50.0f, 0.0f}, 0.4f);
    }
    const std::vector<const Item*>& items = ChosenItems();
    for (size_t i = 0; i < itemImageBg.size(); ++i) {
        if (!itemImageBg[i]) {
            continue;
        }
        engine::RectTransform& slot = *itemImageBg[i];
        // With four minerals and six slots, slots 4 and 5 are hidden.
        if (i >= items.size()) {
            slot.gameObject().SetActive(false);
            continue;
        }
        slot.gameObject().SetActive(true);
        // Starting from 0 makes the slot unfold again even when it was open for the other meteor.
        slot.transform().localScale.x = 0.0f;
        if (i < itemImages.size() && itemImages[i]) {
            itemImages[i]->sprite = items[i]->itemImage;
        }
        engine::Tweens::ScaleX(slot.transform(), 1.0f, 0.4f);
    }
}

void Content::ItemButton(int index)
{
    Play(Util::SoundName::IconClick);
    const std::vector<const Item*>& items = ChosenItems();
    if (index < 0 || index >= static_cast<int>(items.size())) {
        engine::Log::Error("Content: the chosen meteor has no mineral {}", index);
        return;
    }
    if (textInfo->transform().localScale.x == 0.0f) {
        engine::Tweens::ScaleX(textInfo->transform(), 1.0f, 0.3f);
    }
    const Item& item = *items[static_cast<size_t>(index)];
    itemInfoImage->sprite = item.itemImage;
    itemName->LocalizeTextString(std::string(Util::itemTable), item.itemName);
    itemType->LocalizeTextString(std::string(Util::itemTable), std::string(Util::Name(item.itemtype)));
    itemPrice->SetText(GameManager::GoldTextConvert(item.itemGold) + " G");
}

void Content::UpgradeCardButton()
{
    Play(Util::SoundName::IconClick);
    if (textInfo && textInfo->transform().localScale.x == 1.0f) {
        engine::Tweens::ScaleX(textInfo->transform(), 0.0f, 0.3f);
    }
    HideSlots();
    upgradeButton->gameObject().SetActive(false);
    // HelpMeteorButton leaves the card inactive at scale 0, so it is activated before it grows.
    upgradeCard->SetActive(true);
    engine::Tweens::Scale(upgradeCard->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
}
