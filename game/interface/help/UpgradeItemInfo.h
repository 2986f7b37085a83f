#pragma once
// The help window's panel that shows one weapon upgrade's picture and title; it unfolds on its Y scale.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

class LocalizeView;

class UpgradeItemInfo : public engine::Component {
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<LocalizeView> itemText;

    /// Shows the sprite `image` and the "UI Table" text `text`; a folded panel (Y scale exactly 0) unfolds in 0.3 s.
    void UpgradeItemData(const std::string& image, const std::string& text);
};
