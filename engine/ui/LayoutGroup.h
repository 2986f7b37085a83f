#pragma once
// Base of the components that place their children's rectangles: padding, alignment, the children laid out.

#include "engine/core/Component.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

/// Inner margins in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

/// Lays out the active children that have a RectTransform, in hierarchy order, at every layout pass.
/// The children it places get top-left point anchors and the size it gives them.
class LayoutGroup : public Component, public ILayoutController {
public:
    RectOffset padding;
    /// Where the block of children sits when it is smaller than the rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    int layoutPriority() const override { return 1; }
    /// The size the children need, in canvas units, for the group's current width.
    virtual Vector2 PreferredSize() const = 0;

protected:
    /// The children laid out, as of this call; the list is kept in the group and refilled by the next call.
    const std::vector<RectTransform*>& LayoutChildren() const;
    /// Puts `child` at `offset` from the group's top-left corner (x right, y down) with `size`.
    static void PlaceChild(RectTransform& child, Vector2 offset, Vector2 size);
    UiRect OwnRect() const;

private:
    mutable std::vector<RectTransform*> children_; // reused, so a steady layout allocates nothing
};

} // namespace engine
