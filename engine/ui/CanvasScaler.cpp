#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screenPixels) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenPixels.x <= 0.0f
        || screenPixels.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

} // namespace engine
