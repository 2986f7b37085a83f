#pragma once
// Picks the interface canvas's scale factor from the screen size, once, when it is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

#include <optional>

class ScreenSize : public engine::Component {
public:
    engine::Ref<engine::CanvasScaler> scaler;

    /// The scale factor for a screen of `width` x `height` pixels, or none to keep the scaler's own value.
    static std::optional<float> ScaleFor(int width, int height);

protected:
    void Awake() override;
};
