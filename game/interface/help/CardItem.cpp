/*
 * Switches a card's two images between opaque and transparent; fading in is immediate, while
 * fading out ends by deactivating the card's object.
 */
#include "game/interface/help/CardItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

void CardItem::CardItemImage(const std::string& sprite) { cardItemImage->sprite = sprite; }

void CardItem::CardImageColor(bool isLeft)
{
    if (isLeft) {
        cardBackgroundImage->color = fadeInColor;
        cardItemImage->color = fadeInColor;
        return;
    }
    engine::Tweens::Color(*cardBackgroundImage, fadeOutColor, fadeSeconds);
    // The callback holds a Ref and tests it, in case the card is gone when the fade ends.
    const engine::Ref<engine::GameObject> card(gameObject());
    engine::Tweens::Color(*cardItemImage, fadeOutColor, fadeSeconds).OnComplete([card] {
        if (card) {
            card->SetActive(false);
        }
    });
}
