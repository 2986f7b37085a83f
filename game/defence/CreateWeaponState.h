#pragma once
// A placed weapon's link to its catalogue entry, its upgrade parts, its node and the weapon menu a tap opens.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/interfaces/IWeapon.h"
#include "game/defence/IPlacedWeapon.h"

#include <vector>

class Node;
class WeaponStateMenu;

class CreateWeaponState : public engine::Component, public IWeapon, public IPlacedWeapon {
public:
    /// The weapon's catalogue entry; lives in the game tables.
    const CreatedWeaponInfo* weapon = nullptr;
    /// The visible upgrade parts, one per upgrade row (row 2 of the robot is its missile launcher).
    std::vector<engine::Ref<engine::GameObject>> unit;
    /// Set when the weapon is placed.
    engine::Ref<WeaponStateMenu> weaponState;
    engine::Ref<Node> nodeData;

    /// Sound 5, then opens the weapon menu for this weapon.
    void WeaponClick() override;
    void NodeValue(Node* inNode, WeaponStateMenu* weaponState) override;
    const CreatedWeaponInfo* PlacedWeapon() const override { return weapon; }
    const std::vector<engine::Ref<engine::GameObject>>& UpgradeParts() const override { return unit; }
};
