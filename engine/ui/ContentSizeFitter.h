#pragma once
// Sizes its rectangle to what its content needs: the layout group or the text on the same object.

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

/// Runs before the layout group on its object, so the group lays out in the fitted rectangle. The
/// usual use is a scroll view's content growing with its list.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    int layoutPriority() const override { return 0; }
    void ApplyLayout() override;
};

} // namespace engine
