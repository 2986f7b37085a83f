#pragma once
// A pressable control: runs its click handlers when tapped while interactable, and tints its graphic.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Tints of a control's graphic per state, multiplied with the graphic's own colour.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
};

/// A click is a press and a release on the button with no drag between. A button that is not
/// interactable still catches the pointer (its graphic blocks what lies below) but does nothing.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    /// Called in the order added at every accepted click; game code adds handlers with itself as owner.
    Delegate<void()> onClick{"Button.onClick"};
    /// The graphic tinted by state; the Graphic on the button's own object when empty.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    /// Whether the button tints its graphic at all.
    bool isTinting = true;

    /// Acts as a player's click would: runs onClick when interactable, active and enabled. Returns whether it ran.
    bool Click();
    bool isPressed() const { return isPressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Graphic* Target() const;
    void ApplyTint();

    bool isPressed_ = false;
};

} // namespace engine
