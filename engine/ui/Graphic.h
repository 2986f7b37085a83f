#pragma once
// Base of what a canvas draws: a colour and whether it catches pointer hits.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct RenderContext;
struct CanvasItem;
class RectTransform;

/// Drawn while enabled on an active object under a drawing canvas, in hierarchy order (later on top).
class Graphic : public Component {
public:
    Color color = Color::white();
    /// Whether the pointer hit test sees this element (and so whether it blocks world taps). A transparent
    /// graphic still catches the pointer.
    bool raycastTarget = true;
    /// Multiplies `color` when drawn; owned by the widget that shows its state through this graphic (a
    /// button's press tint, a toggle's mark), so game code's `color` is never overwritten.
    Color stateTint = Color::white();

    /// The colour drawn: `color` times `stateTint`.
    Color drawnColor() const;
    /// This object's RectTransform, or nullptr when it has none (it then covers its parent's rectangle).
    RectTransform* rectTransform() const;

    /// Draws the graphic where `item` places it. Called by the canvas pass only.
    virtual void Draw(RenderContext& context, const CanvasItem& item);
    /// Whether the pointer at `screen` (pixels, y down) hits the graphic placed by `item`: inside its
    /// rectangle and inside the clip of the masks above it.
    virtual bool HitTest(Vector2 screen, const CanvasItem& item) const;

    ~Graphic() override;

protected:
    /// Switching a graphic on or off marks the kept layout stale; kept final so no widget forgets it.
    void OnEnable() final;
    void OnDisable() final;
};

/// Channel by channel product.
constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace engine
