/*
 * Works out how many pixels one canvas unit covers, either from a fixed factor or by blending the
 * screen's width and height ratios, and remembers the last blended answer.
 */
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
    if (memo_.screen.x == screenPixels.x && memo_.screen.y == screenPixels.y
        && memo_.reference.x == referenceResolution.x && memo_.reference.y == referenceResolution.y
        && memo_.match == matchWidthOrHeight) {
        return memo_.result;
    }
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    // At 1920 x 2160 against 1920 x 1080 the logarithms are 0 and 1, so a match of 0.5 gives
    // 2^0.5, about 1.41.
    const float result = std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
    memo_ = {screenPixels, referenceResolution, matchWidthOrHeight, result};
    return result;
}

} // namespace engine
