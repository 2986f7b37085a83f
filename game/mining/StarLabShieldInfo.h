#pragma once
// The information window's block of the home star's power and the lab's four current materials.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <vector>

class MaterialItem;

class StarLabShieldInfo : public engine::Component {
public:
    /// The number of lab materials a save holds.
    static constexpr int materialCount = 4;

    engine::Ref<engine::Text> powerValue;
    std::vector<engine::Ref<MaterialItem>> items;

    /// Shows the power from the defence level and the saved lab materials; a material the catalogue does not hold,
    /// or a saved list that is not four long, is logged and its pictures stay hidden.
    void ShieldInfomationInit();
};
