/*
 * Marks the event system's kept layout stale whenever a graphic is enabled, disabled or destroyed,
 * and gives the defaults that derived graphics build on: a draw that paints nothing and a hit test
 * left to the canvas item.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void MarkLayoutStale()
{
    // Without a current event system the change is simply not reported.
    if (EventSystem* events = EventSystem::TryCurrent()) {
        events->MarkLayoutStale();
    }
}

} // namespace

Graphic::~Graphic() { MarkLayoutStale(); }

void Graphic::OnEnable() { MarkLayoutStale(); }

void Graphic::OnDisable() { MarkLayoutStale(); }

Color Graphic::drawnColor() const { return Multiply(color, stateTint); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::Draw(RenderContext& /*context*/, const CanvasItem& /*item*/) { }

bool Graphic::HitTest(Vector2 screen, const CanvasItem& item) const { return item.Contains(screen); }

} // namespace engine
