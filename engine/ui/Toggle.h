#pragma once
// An on/off control: a tap flips it, its mark shows while it is on, and a group can keep one of several on.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ToggleGroup;

/// In a group that does not allow switching off, switching the one on toggle off keeps it on; its change
/// handlers are still called (with true), as for every tap.
class Toggle : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    /// The mark, drawn only while the toggle is on.
    Ref<Graphic> graphic;
    /// Called with the state after every change, and after every tap even when the group kept the state.
    Delegate<void(bool)> onValueChanged{"Toggle.onValueChanged"};

    bool isOn() const { return isOn_; }
    /// Switching on in a group first switches the group's other toggles off (their handlers run first).
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    /// Joins `newGroup` (nullptr: none), leaving the group before.
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowMark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine
