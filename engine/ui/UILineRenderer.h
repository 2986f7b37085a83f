#pragma once
// An interface line drawn through a list of points.

#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

/// Points are in the element's own units, relative to its pivot; fewer than two draw nothing. The line
/// does not catch the pointer unless `raycastTarget` is switched on (it then hits its whole rectangle).
class UILineRenderer : public Graphic {
public:
    UILineRenderer() { raycastTarget = false; }

    std::vector<Vector2> points;
    /// Width of the line in canvas units.
    float lineThickness = 2.0f;

    void SetPoints(std::vector<Vector2> value) { points = std::move(value); }
    void Draw(RenderContext& context, const CanvasItem& item) override;
};

} // namespace engine
