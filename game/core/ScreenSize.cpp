/*
 * Maps the output size to a fixed scale factor and applies it on Awake, doing nothing without a
 * renderer or scaler.
 */
#include "game/core/ScreenSize.h"

#include "engine/render/Renderer.h"

std::optional<float> ScreenSize::ScaleFor(int width, int height)
{
    if (width <= 1280 && height <= 720) {
        return 0.6f;
    }
    if (width == 1920 && height == 1080) {
        return 0.9f;
    }
    if (width >= 1921 && height >= 1081) {
        return 1.0f;
    }
    // Sizes between the cases end here, such as 1600x900 or 2560x1080.
    return std::nullopt;
}

void ScreenSize::Awake()
{
    const engine::Renderer* renderer = engine::Renderer::TryCurrent();
    if (renderer == nullptr || !scaler) {
        return;
    }
    if (const auto factor = ScaleFor(renderer->OutputWidth(), renderer->OutputHeight())) {
        scaler->scaleFactor = *factor;
    }
}
