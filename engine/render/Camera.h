#pragma once
// The scene's view: an orthographic camera looking down the z axis.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// Coordinates: world units have y up; screen points are pixels of the current output with (0, 0) at the
/// top-left corner and y down (as SDL reports the pointer); viewport points run from (0, 0) at the
/// bottom-left to (1, 1) at the top-right, y up like the world. The z of a screen or viewport point is the
/// distance in front of the camera: world z = camera z + point z. The camera's rotation is not applied.
class Camera : public Component {
public:
    ~Camera() override;

    /// Half the height of the view, in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.02f, 0.03f, 0.08f, 1.0f};
    /// Cameras draw in ascending depth; the main camera's background clears the frame.
    float depth = 0.0f;

    /// The first enabled camera tagged "MainCamera" in the loaded scenes, or nullptr.
    static Camera* main();
    /// Every enabled camera, in ascending depth (then in the order they were enabled).
    static std::vector<Camera*> allCameras();

    /// Size of the output this camera maps to, in pixels: the target being drawn, else the window, else the
    /// Renderer's headless size.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the output.
    float aspect() const;
    /// Output pixels per world unit at the current orthographic size.
    float PixelsPerUnit() const;

    Vector3 ScreenToWorldPoint(Vector3 screenPixels) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPixels) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Camera*>& Enabled();
};

} // namespace engine
