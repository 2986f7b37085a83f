#pragma once
// One card of the help window's weapon deck: a framed picture that fades in and out as the deck is leafed.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

class CardItem : public engine::Component {
public:
    engine::Ref<engine::Image> cardBackgroundImage;
    engine::Ref<engine::Image> cardItemImage;
    static constexpr engine::Color fadeOutColor{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr engine::Color fadeInColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float fadeSeconds = 0.5f;

    /// Shows the sprite `sprite` on the card.
    void CardItemImage(const std::string& sprite);
    /// True: both images opaque at once. False: both fade out in 0.5 s, then the card hides.
    void CardImageColor(bool isLeft);
};
