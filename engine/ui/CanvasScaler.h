#pragma once
// How a screen canvas is scaled to the output: a fixed factor, or following the screen against a reference size.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode {
    ConstantPixelSize, ///< canvas units are `scaleFactor` pixels each
    ScaleWithScreenSize, ///< the reference resolution is stretched to the screen
};

/// Sits on the object of a root screen canvas.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// Pixels per canvas unit in ConstantPixelSize mode.
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    /// In ScaleWithScreenSize mode: 0 follows the screen's width, 1 its height, between them a blend
    /// (taken on a logarithmic scale, so that halving one side and doubling the other cancel out).
    float matchWidthOrHeight = 0.0f;

    /// Pixels per canvas unit on an output of `screenPixels`.
    float ScaleFor(Vector2 screenPixels) const;

private:
    // The last answer, asked for several times a frame by the layout pass, and what it was worked out from.
    struct Memo {
        Vector2 screen{-1.0f, -1.0f};
        Vector2 reference;
        float match = 0.0f;
        float result = 1.0f;
    };
    mutable Memo memo_;
};

} // namespace engine
