/*
 * Switches the help tabs and animates a deck of cards built from a template. PageButton and
 * CardClick start the visible turn of a card, while CardColor runs beside it and swaps the
 * information pages and the slider halfway through. pageIndex is the top card, and the highest
 * index lies on top of the deck. PageButton sets isPageAnimation and ignores presses while it is
 * set, so the tween's completion and every early exit after that point have to clear it.
 */
#include "game/interface/help/HelpBox.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/interface/help/CardItem.h"

namespace {

// Returns null for an index outside the list, such as -1 or the list's size, so callers need only
// one pointer test.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int i)
{
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

void PlayNotify() { GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::NotifyOpenSound)); }

} // namespace

void HelpBox::Start()
{
    if (static_cast<int>(cardImage.size()) != deckSize || static_cast<int>(contentList.size()) != deckSize) {
        engine::Log::Error("HelpBox: the deck holds {} cards and {} pages, {} of each are needed", cardImage.size(),
            contentList.size(), deckSize);
    }
    for (size_t p = 0; p < cardImage.size(); ++p) {
        engine::GameObject& card
            = engine::Instantiate(cardItem, {.parent = cardParent ? &cardParent->transform() : nullptr});
        g = &card;
        if (auto* item = card.GetComponent<CardItem>()) {
            item->CardItemImage(cardImage[p]);
        }
        if (auto* button = card.GetComponent<engine::Button>()) {
            // A copy made in each pass, so every card's button keeps its own position.
            const int position = static_cast<int>(p);
            button->onClick.Add([this, position] { CardClick(position); }, this, Life());
        }
        if (auto* rect = card.GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition = {0.0f, 0.0f};
        }
        card.transform().localScale = {1.0f, 1.0f, 1.0f};
        // With four cards only card 3 starts active, which agrees with pageIndex starting at 3.
        card.SetActive(p + 1 == cardImage.size());
        cardItemList.push_back(&card);
    }
    pageMax = static_cast<int>(cardImage.size());
    if (pageSlider) {
        pageSlider->maxValue = static_cast<float>(pageMax);
        pageSlider->SetValue(1.0f);
    }
}

void HelpBox::TabMenuButton(int _index)
{
    if (_index != index) {
        // Going from tab 0 to tab 2 makes beforeIndex 0 and index 2; pressing tab 2 again keeps
        // both, so ChangeTab closes 0 and opens 2 once more.
        beforeIndex = index;
        index = _index;
    }
    ChangeTab();
}

void HelpBox::ChangeTab()
{
    if (index == beforeIndex) {
        return;
    }
    if (index != 0 && upgradeItemInfo && upgradeItemInfo->transform().localScale.y == 1.0f) {
        upgradeItemInfo->transform().localScale = {1.0f, 0.0f, 1.0f};
    }
    SetTab(beforeIndex, false);
    SetTab(index, true);
}

void HelpBox::SetTab(int tab, bool open)
{
    engine::GameObject* page = At(content, tab);
    if (page == nullptr) {
        engine::Log::Error("HelpBox: tab {} is outside the {} pages", tab, content.size());
        return;
    }
    page->SetActive(open);
    if (engine::Image* background = At(tabMenu, tab)) {
        background->sprite = uiAtlas.GetSprite(open ? "Tab Open" : "Tab Close");
        background->color = open ? activeColor : inactiveColor;
    }
    if (engine::Text* title = At(titleText, tab)) {
        title->color = open ? activeTextColor : inactiveTextColor;
        if (textMaterial.size() >= 2) {
            title->material = textMaterial[open ? 0 : 1];
        }
    }
}

engine::GameObject* HelpBox::Card(int i) const { return At(cardItemList, i); }

engine::GameObject* HelpBox::Page(int i) const { return At(contentList, i); }

void HelpBox::PageButton(bool isLeft)
{
    if (isPageAnimation) {
        return;
    }
    isPageAnimation = true;
    if (!isLeft) {
        // CardClick takes over the lock and releases it, at once when the top card is card 0.
        CardClick(pageIndex);
        return;
    }
    if (pageIndex >= deckSize - 1) {
        isPageAnimation = false;
        return;
    }
    // The last flipped card lies just above the current top: with pageIndex 2 it is card 3.
    engine::GameObject* card = Card(pageIndex + 1);
    if (card == nullptr) {
        isPageAnimation = false;
        return;
    }
    PlayNotify();
    pageIndex += 1;
    // The fade-out left this card inactive, so it is activated before it turns back.
    card->SetActive(true);
    if (auto* item = card->GetComponent<CardItem>()) {
        item->CardImageColor(true);
    }
    engine::Transform& body = card->transform();
    engine::Tweens::LocalMoveX(body, 0.0f, turnSeconds);
    engine::Tweens::Scale(body, 1.0f, turnSeconds);
    const engine::Ref<HelpBox> self(this);
    // A copy, so the callback hides the card under this one whatever pageIndex holds by then.
    const int shown = pageIndex;
    engine::Tweens::Rotate(body, {0.0f, 0.0f, 0.0f}, turnSeconds).OnComplete([self, shown] {
        if (!self) {
            return;
        }
        if (engine::GameObject* under = self->Card(shown - 1)) {
            under->SetActive(false);
        }
        self->isPageAnimation = false;
    });
    StartCoroutine(CardColor(pageIndex, true));
}

void HelpBox::CardClick(int _index)
{
    engine::GameObject* card = Card(_index);
    if (_index <= 0 || card == nullptr) {
        isPageAnimation = false;
        return;
    }
    PlayNotify();
    // The card below has to show before the top one moves off it.
    if (engine::GameObject* under = Card(_index - 1)) {
        under->SetActive(true);
    }
    engine::Transform& body = card->transform();
    engine::Tweens::LocalMoveX(body, flipOffset, turnSeconds);
    engine::Tweens::Scale(body, flipScale, turnSeconds);
    const engine::Ref<HelpBox> self(this);
    engine::Tweens::Rotate(body, {0.0f, 90.0f, 0.0f}, turnSeconds).OnComplete([self] {
        if (self) {
            self->isPageAnimation = false;
        }
    });
    StartCoroutine(CardColor(_index, false));
}

engine::Routine HelpBox::CardColor(int _index, bool isLeft)
{
    if (upgradeItemInfo) {
        engine::Tweens::ScaleY(upgradeItemInfo->transform(), 0.0f, 0.4f);
    }
    co_await engine::Wait(0.5f);
    if (isLeft) {
        if (engine::GameObject* page = Page(_index - 1)) {
            page->SetActive(false);
        }
        if (engine::GameObject* page = Page(_index)) {
            page->SetActive(true);
        }
        // Bringing back card 3 of 4 gives 4 - 3 = 1, the top position.
        SetSlider(pageMax - _index);
        co_return;
    }
    if (engine::GameObject* page = Page(_index - 1)) {
        page->SetActive(true);
    }
    if (engine::GameObject* page = Page(_index)) {
        page->SetActive(false);
    }
    if (engine::GameObject* card = Card(_index)) {
        if (auto* item = card->GetComponent<CardItem>()) {
            // This 0.5 s fade starts halfway through the 1 s turn, so the card hides at about the
            // time the turn ends.
            item->CardImageColor(false);
        }
    }
    // PageButton raises pageIndex at once, but a flip lowers it only here: flipping card 3 of 4
    // gives pageIndex 2 and slider 4 - 3 + 1 = 2.
    pageIndex = _index - 1;
    SetSlider(pageMax - _index + 1);
}

void HelpBox::SetSlider(int value)
{
    if (pageSlider) {
        pageSlider->SetValue(static_cast<float>(value));
    }
}
