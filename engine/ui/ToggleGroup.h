#pragma once
// Makes its toggles exclusive: switching one on switches the others off.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

/// Toggles belong to the group while they are enabled on active objects.
class ToggleGroup : public Component {
public:
    /// Whether the one toggle that is on may be switched off, leaving none on.
    bool allowSwitchOff = false;

    /// Switches every toggle of the group but `toggle` off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    /// The toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// Without allowSwitchOff: switches the first toggle on when none is, and keeps only the first of
    /// several that are on. Not run by itself, so that a window's saved choice is never overridden.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

private:
    std::vector<Toggle*> Members() const;

    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
