#pragma once
// One entry of the item pop-up's weapon list: a button and the weapon's localised name.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class LocalizeView;

class DropDownItem : public engine::Component {
public:
    engine::Ref<engine::Button> dropButton;
    engine::Ref<LocalizeView> itemTitle;
};
