#pragma once
// A component that sets rectangles during the layout pass: layout groups, size fitters, scroll views, sliders.

namespace engine {

/// Called on enabled components of active objects under a drawing canvas, before the object's own
/// rectangle is placed and before its children are visited.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Lower runs first on one object: size fitters (0), layout groups (1), then the rest (2).
    virtual int layoutPriority() const { return 2; }
    virtual void ApplyLayout() = 0;
};

} // namespace engine
