#pragma once
// Stacks children from the top down with a gap between them.

#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace engine {

/// Children keep their own sizes unless the group controls them: a controlled width is the group's width
/// less the padding; a controlled height is what the child's content needs (a Text's wrapped height, a
/// child layout group's preferred height), or its own height when it holds neither.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void ApplyLayout() override;
    Vector2 PreferredSize() const override;

private:
    Vector2 ChildSize(const RectTransform& child, float availableWidth) const;

    std::vector<Vector2> sizes_; // reused, so a steady layout allocates nothing
};

} // namespace engine
