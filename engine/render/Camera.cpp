/*
 * Keeps one shared list of enabled cameras and converts points between output pixels, viewport
 * fractions and world units. OnEnable and OnDisable maintain the list, which main and allCameras
 * read. Conversions between screen and world go through viewport space, so the y flip sits in the
 * screen step and the camera position and orthographic size in the world step. Results depend on
 * the current output size and change when it does.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Conversions are asked for outside a running application too (a scene built in a tool); they then map to
// the size a headless run uses.
constexpr int kFallbackWidth = 1280;
constexpr int kFallbackHeight = 720;

} // namespace

// Erasing a pointer that is not listed does nothing, so this is harmless after OnDisable and keeps
// a destroyed camera from being left in the list.
Camera::~Camera() { std::erase(Enabled(), this); }

std::vector<Camera*>& Camera::Enabled()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera* Camera::main()
{
    for (Camera* c : Enabled()) {
        if (c->gameObject().CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    // Sorts a copy: main depends on the shared list staying in the order of enabling.
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(
        cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

int Camera::pixelWidth() const
{
    const Renderer* renderer = Renderer::TryCurrent();
    return renderer != nullptr ? renderer->OutputWidth() : kFallbackWidth;
}

int Camera::pixelHeight() const
{
    const Renderer* renderer = Renderer::TryCurrent();
    return renderer != nullptr ? renderer->OutputHeight() : kFallbackHeight;
}

float Camera::aspect() const
{
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

float Camera::PixelsPerUnit() const
{
    // The view is twice orthographicSize high: 720 pixels at size 5 give 720 / 10 = 72 pixels per
    // unit.
    return static_cast<float>(pixelHeight()) / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPixels) const
{
    // Subtracting from 1 turns y up: pixel y 180 of 720 becomes 0.75.
    return {screenPixels.x / static_cast<float>(std::max(1, pixelWidth())),
        1.0f - screenPixels.y / static_cast<float>(std::max(1, pixelHeight())), screenPixels.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return {viewport.x * static_cast<float>(pixelWidth()), (1.0f - viewport.y) * static_cast<float>(pixelHeight()),
        viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector3 eye = transform().Position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // Viewport 0 to 1 is stretched to -1 to 1 around the camera: at size 5 and 1280x720, (1, 1)
    // lies about 8.89 right of and 5 above it.
    return {eye.x + (viewport.x * 2.0f - 1.0f) * halfWidth, eye.y + (viewport.y * 2.0f - 1.0f) * halfHeight,
        eye.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 eye = transform().Position();
    // The half height is a divisor here, so it is kept above zero.
    const float halfHeight = std::max(orthographicSize, 1e-4f);
    const float halfWidth = halfHeight * aspect();
    return {
        ((world.x - eye.x) / halfWidth + 1.0f) * 0.5f, ((world.y - eye.y) / halfHeight + 1.0f) * 0.5f, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPixels) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPixels));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

} // namespace engine
