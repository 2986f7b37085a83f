/*
 * Gathers the children a layout group arranges and writes a top-left offset and size into their
 * anchor fields; the transforms themselves are not touched here.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasLayout.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*>& children = children_;
    children.clear();
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.IsDestroying()) {
            continue;
        }
        if (RectTransform* rt = RectTransform::Of(object)) {
            children.push_back(rt);
        }
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 offset, Vector2 size)
{
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // The offset runs down while anchored positions run up, hence the minus sign: offset 10,
    // height 40 and pivot 0.5 give y = -30.
    child.anchoredPosition = {offset.x + size.x * child.pivot.x, -(offset.y + size.y * (1.0f - child.pivot.y))};
}

UiRect LayoutGroup::OwnRect() const { return CanvasLayout::RectOf(gameObject()); }

} // namespace engine
