/*
 * Turns pointer events into a pressed flag and click callbacks, and works the tint out afresh from
 * that flag and `interactable`.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Button::Click()
{
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    onClick.InvokeIfAny();
    return true;
}

void Button::OnPointerDown(PointerEventData& /*eventData*/)
{
    if (interactable) {
        isPressed_ = true;
        ApplyTint();
    }
}

void Button::OnPointerUp(PointerEventData& /*eventData*/)
{
    isPressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Click(); }

void Button::OnDisable()
{
    // Drops a press in progress, so the button does not come back looking pressed.
    isPressed_ = false;
    ApplyTint();
}

// `interactable` and `colors` are plain fields, so a change to them shows through this refresh.
void Button::LateUpdate() { ApplyTint(); }

Graphic* Button::Target() const
{
    if (Graphic* own = targetGraphic.Get()) {
        return own;
    }
    return GetComponent<Graphic>();
}

void Button::ApplyTint()
{
    if (!isTinting) {
        return;
    }
    Graphic* target = Target();
    if (target == nullptr) {
        return;
    }
    // Disabled wins over pressed.
    target->stateTint = !interactable ? colors.disabledColor : isPressed_ ? colors.pressedColor : colors.normalColor;
}

} // namespace engine
