/*
 * Flips an on/off state on a click, lets an active group overrule it, then updates the mark and
 * calls the listeners, in that order.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool value, bool notify)
{
    if (isOn_ == value) {
        return;
    }
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // On a switch-off isOn_ already reads false here, so this toggle no longer shows as on
        // when the group is asked whether one is.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowMark();
    if (notify) {
        onValueChanged.InvokeIfAny(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* newGroup)
{
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(*this);
    }
    group_ = newGroup;
    // A disabled toggle only remembers its group; OnEnable registers it later.
    if (newGroup != nullptr && isActiveAndEnabled()) {
        newGroup->RegisterToggle(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (interactable && isActiveAndEnabled()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnEnable()
{
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(*this);
    }
    ShowMark();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* g = group_.Get()) {
        g->UnregisterToggle(*this);
    }
}

void Toggle::LateUpdate() { ShowMark(); }

void Toggle::ShowMark()
{
    if (Graphic* mark = graphic.Get()) {
        mark->stateTint.a = isOn_ ? 1.0f : 0.0f;
    }
}

} // namespace engine
