#pragma once
// The placement popup's picture of the item about to be placed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

class ItemCreateMenu : public engine::Component {
public:
    engine::Ref<engine::Image> itemImage;

    /// Shows the sprite `sprite` as the popup's picture.
    void ItemMenuData(const std::string& sprite)
    {
        if (itemImage) {
            itemImage->sprite = sprite;
        }
    }
};
