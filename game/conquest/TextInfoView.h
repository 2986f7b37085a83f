#pragma once
// The module window's texts: the player's star point, and the selected module's title, description, battle value,
// star point gain, price and the purchase button's label.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizeView.h"
#include "game/core/data/DefenseTower.h"

#include <string>

class TextInfoView : public engine::Component {
public:
    engine::Ref<engine::Text> starPoint;
    engine::Ref<LocalizeView> titleText;
    engine::Ref<LocalizeView> weaponInfo;
    /// The star point gain of the module.
    engine::Ref<engine::Text> damageText;
    /// The battle value gain of the module.
    engine::Ref<engine::Text> weaponDamage;
    engine::Ref<engine::Text> weaponCost;
    engine::Ref<engine::Text> upgradeBtnText;

    static constexpr float pulseSize = 54.0f;
    static constexpr float restSize = 40.0f;
    static constexpr float pulseSeconds = 0.2f;

    /// Shows module `i`'s details.
    void TextView(int i, const DefenseTower& module);
    /// The details of no module: an empty description and zeroes.
    void CloseText();
    /// "Star Point : " and the point in bold.
    void StarPointInit(float point);
    /// The star point grows to 54 and settles back to 40, 0.2 s each (game time).
    void PointTextScaleAnimation();
    /// The purchase button's label colour, as a hex code ("FF6A00").
    void UpgradeButtonTextColor(const std::string& hex);
};
