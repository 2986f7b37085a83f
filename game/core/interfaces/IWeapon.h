#pragma once
// A placed defence weapon as the world-tap routing sees it.

class Node;
class WeaponStateMenu;

class IWeapon {
public:
    virtual ~IWeapon() = default;
    /// Opens the placed-weapon menu for this weapon.
    virtual void WeaponClick() = 0;
    /// Stores the weapon's build node and its placed-weapon menu; neither is owned.
    virtual void NodeValue(Node* inNode, WeaponStateMenu* weaponState) = 0;
};
