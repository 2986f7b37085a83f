#pragma once
// What the build nodes read of a placed weapon: its catalogue entry and its upgrade parts. The weapon menu reaches
// the nodes, so the nodes reach the weapon through this rather than its class.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

struct CreatedWeaponInfo;

class IPlacedWeapon {
public:
    virtual ~IPlacedWeapon() = default;
    /// The weapon's catalogue entry, or nullptr.
    virtual const CreatedWeaponInfo* PlacedWeapon() const = 0;
    /// The weapon's upgrade parts, one per upgrade row.
    virtual const std::vector<engine::Ref<engine::GameObject>>& UpgradeParts() const = 0;
};
