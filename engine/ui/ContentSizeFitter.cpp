/*
 * Resizes the object's rectangle to the preferred size of its enabled layout group or, failing
 * that, its text, width before height because the height can depend on the width.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::ApplyLayout()
{
    RectTransform* rt = RectTransform::Of(gameObject());
    if (rt == nullptr) {
        return;
    }
    Vector2 preferred;
    if (const LayoutGroup* group = GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) {
        if (horizontalFit == FitMode::PreferredSize) {
            rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, group->PreferredSize().x);
        }
        preferred = group->PreferredSize(); // the height for the width just set
    } else if (const Text* text = GetComponent<Text>()) {
        if (horizontalFit == FitMode::PreferredSize) {
            rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, text->PreferredSize(0.0f).x);
        }
        // Read after the width step, so the height is measured for the fitted width, or for the
        // existing one when the horizontal fit is unconstrained.
        preferred = text->PreferredSize(rt->rect().width);
    } else {
        return;
    }
    if (verticalFit == FitMode::PreferredSize) {
        rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
    }
}

} // namespace engine
