#pragma once
// Base of everything drawn in the world by the cameras: sprites, lines, world text and particles.

#include "engine/core/Component.h"
#include "engine/core/Sortable.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Camera;

/// Drawn while enabled on an active object; switching the component off hides it and leaves the object
/// (its colliders and behaviours) running. Order: sorting layer, then sorting order, then depth (a larger z
/// is farther from the camera and drawn first), then creation (a later one on top).
class WorldRenderer : public Component, public ISortable {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// Material variant: "Default", "Additive", "Glow", "Multiply" or "Opaque" (see Material).
    std::string material = "Default";

    int SortingLayerValue() const override;
    int SortingOrder() const override { return sortingOrder; }

    /// The world-space box of what this renderer draws; a zero-sized box at the object when it draws nothing.
    virtual Bounds bounds() const;

    /// Draws into `context` as seen by `camera`. Called by the Renderer only, in drawing order.
    virtual void Draw(RenderContext& context, const Camera& camera) = 0;

    /// Increases with every renderer made; the tie-break of the drawing order.
    std::uint64_t creationSerial() const { return serial_; }

    /// Whether `a` is drawn before (under) `b`.
    static bool DrawsBefore(const WorldRenderer& a, const WorldRenderer& b);
    /// The renderers that draw this frame (enabled, on active objects), in no particular order.
    static const std::vector<WorldRenderer*>& Enabled();
    /// The enabled renderers in drawing order.
    static std::vector<WorldRenderer*> InDrawingOrder();

protected:
    /// The world-space box around the local rectangle [lo, hi] at depth 0, as this object's transform places it.
    Bounds LocalRectBounds(Vector2 lo, Vector2 hi) const;

    /// Subclasses that override these call the base first.
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<WorldRenderer*>& EnabledList();
    std::uint64_t serial_;
};

} // namespace engine
