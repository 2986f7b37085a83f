#pragma once
// Binds a canvas to the main camera and puts it in a sorting slot when the object is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <string>

class CanvasSetting : public engine::Component {
public:
    engine::Ref<engine::Canvas> weaponCanvas;
    std::string layerName = "Default";
    int layerOrder = 0;
    /// The main camera found at creation; empty when the scene had none.
    engine::Ref<engine::Camera> mainCamera;

protected:
    void Awake() override;
};
