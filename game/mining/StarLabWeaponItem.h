#pragma once
// One placed weapon's row in the star lab's information window: its picture and its four upgraded values.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class LocalizeView;
struct SaveWeaponModel;

class StarLabWeaponItem : public engine::Component {
public:
    /// Upgrade rows of every tower.
    static constexpr int upgradeRows = 4;

    engine::Ref<engine::Image> weaponImage;
    std::vector<engine::Ref<LocalizeView>> upgradeNames;
    std::vector<engine::Ref<engine::Text>> values;

    /// Fills the row from a placed weapon: each upgrade row's name and the tower's base value plus what the
    /// upgrades added. Returns false, leaving the row untouched, when the weapon has no catalogue entry or upgrade
    /// list (the caller then shows it empty).
    bool DataInitialization(const SaveWeaponModel& weaponData);
    /// Shows the row empty: `nullImage` as the picture and "upgradeNone" in the second name label.
    void DataNull(const std::string& nullImage);
};
