/*
 * Stacks children in two passes: the first measures each child and sums the heights and gaps, the
 * second places them from the top down. ChildSize serves both PreferredSize and ApplyLayout, so
 * the height a parent group is told matches the one used here. Nested groups are measured through
 * their own PreferredSize.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

Vector2 VerticalLayoutGroup::ChildSize(const RectTransform& child, float availableWidth) const
{
    const UiRect own = child.rect();
    Vector2 size = own.size();
    if (childControlWidth) {
        size.x = availableWidth;
    }
    if (childControlHeight) {
        // The width is settled by now, as a text's wrapped height depends on it. An enabled layout
        // group takes precedence over a text on the same child.
        if (const LayoutGroup* group = child.GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) {
            size.y = group->PreferredSize().y;
        } else if (const Text* text = child.GetComponent<Text>()) {
            size.y = text->PreferredSize(size.x).y;
        }
    }
    return size;
}

Vector2 VerticalLayoutGroup::PreferredSize() const
{
    const float available = OwnRect().width - padding.horizontal();
    float height = padding.vertical();
    float width = 0.0f;
    const std::vector<RectTransform*>& children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = ChildSize(*children[i], available);
        // The gap is counted between children only: heights 20, 20 and 20 with spacing 5 and
        // vertical padding 10 give 80. Without children the padding alone remains.
        height += size.y + (i > 0 ? spacing : 0.0f);
        width = std::max(width, size.x);
    }
    return {width + padding.horizontal(), height};
}

void VerticalLayoutGroup::ApplyLayout()
{
    const std::vector<RectTransform*>& children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const UiRect r = OwnRect();
    const float available = r.width - padding.horizontal();
    std::vector<Vector2>& sizes = sizes_;
    sizes.clear();
    float total = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        sizes.push_back(ChildSize(*children[i], available));
        total += sizes.back().y + (i > 0 ? spacing : 0.0f);
    }
    // Spare height is shared out by the alignment: height 200, padding 10 above and below and a
    // total of 100 leave 80, so a factor of 0.5 starts at 50. A stack that is too tall starts at
    // the top padding and runs over the bottom.
    float y = padding.top + std::max(0.0f, r.height - padding.vertical() - total) * AnchorY(childAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        const float x = padding.left + (available - sizes[i].x) * AnchorX(childAlignment);
        PlaceChild(*children[i], {x, y}, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

} // namespace engine
