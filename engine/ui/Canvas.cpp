/*
 * Keeps the list of enabled canvases and answers how a canvas is scaled, seen and nested. Scale is
 * taken from the outermost canvas, so nested ones share it. Enabling, disabling or destroying a
 * canvas marks the event system's kept layout stale.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void MarkLayoutStale()
{
    if (EventSystem* events = EventSystem::TryCurrent()) {
        events->MarkLayoutStale();
    }
}

} // namespace

Canvas::~Canvas() { MarkLayoutStale(); }

bool Canvas::isRootCanvas() const
{
    // The walk starts at the parent, so the canvas does not find itself; a disabled canvas above
    // still counts.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

Canvas& Canvas::rootCanvas()
{
    Canvas* root = CanvasLayout::RootCanvasOf(gameObject());
    return root != nullptr ? *root : *this;
}

float Canvas::scaleFactor() const
{
    const Canvas* root = CanvasLayout::RootCanvasOf(gameObject());
    if (root == nullptr) {
        root = this;
    }
    if (root->renderMode == RenderMode::WorldSpace) {
        const Camera* cam = root->camera();
        // At 100 pixels per world unit and a scale of 0.01, one canvas unit covers 1 pixel; fabs
        // keeps a mirrored canvas positive.
        const float scale = std::fabs(root->transform().LossyScale().y);
        return cam != nullptr ? cam->PixelsPerUnit() * scale : scale;
    }
    const auto* scaler = root->gameObject().GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFor(CanvasLayout::LayoutScreen()) : 1.0f;
}

Camera* Canvas::camera() const
{
    if (Camera* own = worldCamera.Get()) {
        return own;
    }
    return Camera::main();
}

std::vector<Canvas*>& Canvas::Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Registry(); }

void Canvas::OnDisable()
{
    std::erase(Registry(), this);
    MarkLayoutStale();
}

void Canvas::OnEnable()
{
    Registry().push_back(this);
    MarkLayoutStale();
    // A nested canvas is left alone: placing it would replace its position under its parent with
    // the screen centre.
    if (renderMode != RenderMode::WorldSpace && isRootCanvas()) {
        CanvasLayout::PlaceScreenCanvas(*this, CanvasLayout::LayoutScreen());
    }
}

void Canvas::ForceUpdateCanvases()
{
    if (EventSystem* events = EventSystem::TryCurrent()) {
        events->UpdateLayout();
        return;
    }
    // With no event system to keep the items, they are discarded; the pass is run for its effect
    // on rectangles and transforms.
    std::vector<CanvasItem> items;
    CanvasLayout::Build(CanvasLayout::ScreenSize(), items);
}

} // namespace engine
