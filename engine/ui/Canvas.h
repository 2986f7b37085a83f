#pragma once
// Root of a piece of user interface; whether it draws is separate from whether its object is active.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// A hidden canvas keeps its objects and components running; it only stops drawing and taking taps.
/// A screen canvas (overlay or camera) covers the output: its Transform is kept at the screen's centre
/// with the scale factor as its scale, so world units under it are screen pixels with y up. A world
/// canvas sits in the world where its Transform puts it, its size given by its RectTransform, and is seen
/// through `worldCamera` (the main camera when empty). Canvases draw after the world, world canvases
/// first, then camera and overlay ones, each group in ascending `sortingOrder` (ties: the active scene
/// before the objects kept across loads, then hierarchy order). A Canvas under another canvas is part of
/// it; switching it off hides its part.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// Sorting layer of a world or camera canvas, by name; kept for the game's binding of canvases.
    std::string sortingLayerName = "Default";
    Ref<Camera> worldCamera;

    /// Whether the canvas draws; the game switches a canvas off this way rather than deactivating it.
    bool isRendering() const { return enabled(); }
    /// Whether no canvas is above this one in the hierarchy.
    bool isRootCanvas() const;
    /// The outermost canvas this one belongs to (itself for a root canvas).
    Canvas& rootCanvas();
    /// Output pixels per canvas unit: the CanvasScaler's factor for a screen canvas (1 without one); for a
    /// world canvas, the camera's pixels per world unit times the canvas's scale.
    float scaleFactor() const;
    /// The camera a world or camera canvas is seen through, or nullptr.
    Camera* camera() const;

    /// Runs a layout pass now: layout groups, rectangles and transforms are brought up to date, and the
    /// event system's kept layout (what pointer queries read) is replaced by it.
    static void ForceUpdateCanvases();
    /// Every canvas that is enabled on an active object, in the order they were enabled.
    static const std::vector<Canvas*>& EnabledCanvases();

    ~Canvas() override;

protected:
    /// A screen canvas takes its place over the screen at once, so that objects placed under it before
    /// the next layout pass land where they will be drawn.
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Canvas*>& Registry();
};

} // namespace engine
