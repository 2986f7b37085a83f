#pragma once
// The scene's view: an orthographic camera looking down the z axis.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.02f, 0.03f, 0.08f, 1.0f};

    /// The first enabled camera tagged "MainCamera" in the loaded scenes, or nullptr.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Camera*>& Enabled();
};

} // namespace engine
