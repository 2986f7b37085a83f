#pragma once
// The layout pass over every drawing canvas: layout controllers, rectangles, transforms and the drawing list.

#include "engine/core/Math.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/UiRect.h"

#include <vector>

namespace engine {

class Canvas;
class GameObject;

/// The pass runs once a frame, at the frame's layout step (EventSystem::UpdateLayout), and on
/// Canvas::ForceUpdateCanvases; drawing and pointer queries read the list that step kept. Outside a pass,
/// rectangles are read for the Renderer's output size.
class CanvasLayout {
public:
    /// Pixel size of the current output (the Renderer's), 1280 x 720 without one.
    static Vector2 ScreenSize();
    /// Screen size of the pass under way, else ScreenSize().
    static Vector2 LayoutScreen();

    /// Lays out every drawing canvas for an output of `screenPixels` and lists the graphics it draws into
    /// `items` (cleared first; its storage is reused, so a steady screen allocates nothing), in drawing order
    /// (the last one is on top). The pointers in `items` are valid until a graphic or canvas is disabled or
    /// destroyed.
    static void Build(Vector2 screenPixels, std::vector<CanvasItem>& items);
    /// The root canvases that draw (enabled, on active objects), in drawing order; valid until the next call.
    static const std::vector<Canvas*>& DrawingCanvases();

    /// The rectangle of `object` in its own units, relative to its pivot.
    static UiRect RectOf(const GameObject& object);
    /// The root canvas above (or on) `object`, or nullptr.
    static Canvas* RootCanvasOf(const GameObject& object);
    /// Puts a root screen canvas over an output of `screenPixels`: centred, scaled by its factor, unturned.
    static void PlaceScreenCanvas(Canvas& canvas, Vector2 screenPixels);
    /// Runs the layout controllers of `object` now, in their priority order.
    static void RunControllers(GameObject& object);

    /// Screen point (pixels, y down) of a world point under `root`; false when a world canvas has no camera.
    static bool WorldToScreen(const Canvas& root, Vector3 world, Vector2& screen);
    static bool ScreenToWorld(const Canvas& root, Vector2 screen, Vector3& world);
};

} // namespace engine
