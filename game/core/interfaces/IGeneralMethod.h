#pragma once
// The hub's long-lived helper as the units below it reach it (GameManager and the inventory grid include
// GeneralMethod's header nowhere): the lost-battle sequence, the advertisement offers and background mining, whose
// bodies belong to the subsystems above the core, the double-speed badge and the item catalogue.

#include <string_view>

namespace engine {
class GameObject;
}

struct Item;

class IGeneralMethod {
public:
    virtual ~IGeneralMethod() = default;
    /// Starts the lost-battle sequence after the home star's HP reached zero.
    virtual void LoseAnimation() = 0;
    /// Starts the loop of advertisement offers.
    virtual void StartAdmob() = 0;
    /// Starts (true) or stops (false) background mining while the player is away from the mineral space.
    virtual void AddRestResource(bool isRunCheck) = 0;
    /// The double-speed badge, or nullptr.
    virtual engine::GameObject* SpeedCountView() const = 0;
    /// The catalogue entry with this `itemID`, or nullptr.
    virtual const Item* FindItem(std::string_view itemID) const = 0;
};
