/*
 * Keeps one drag ghost per engine context and shows it only while a stack is dragged. BeginDrag
 * sets `slot`, FollowPointer moves the icon and EndDrag clears `slot` again, which is the field
 * IsDragging tests. Between drags the object stays in place and only its icon is made transparent.
 */
#include "game/core/inventory/DragSlot.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace {
/// The ghost of the running game, kept in its context.
struct LiveGhost {
    engine::Ref<DragSlot> ghost;
};

engine::Ref<DragSlot>& Live() { return engine::Context::Current("drag slot").Get<LiveGhost>().ghost; }
} // namespace

DragSlot* DragSlot::Instance() { return Live().Get(); }

void DragSlot::Awake()
{
    engine::Ref<DragSlot>& live = Live();
    if (live && live.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    live = this;
}

bool DragSlot::IsDragging()
{
    const DragSlot* live = Instance();
    return live != nullptr && live->slot;
}

void DragSlot::BeginDrag(engine::Ref<Slot> from, const std::string& sprite, engine::Ref<engine::Text> count)
{
    slot = std::move(from);
    numberText = std::move(count);
    if (image) {
        image->sprite = sprite;
        image->color.a = 1.0f;
    }
}

void DragSlot::FollowPointer(engine::Vector2 screen)
{
    // `localPosition` is relative to the parent, so the screen point is converted within the
    // parent's rectangle. If there is none or the conversion fails, the ghost stays where it was.
    engine::Transform* parent = transform().parent();
    const engine::RectTransform* parentRect
        = parent != nullptr ? engine::RectTransform::Of(parent->gameObject()) : nullptr;
    engine::Vector2 local;
    if (parentRect != nullptr && parentRect->ScreenPointToLocal(screen, local)) {
        transform().localPosition = {local.x, local.y, 0.0f};
    }
}

void DragSlot::EndDrag()
{
    if (image) {
        image->color.a = 0.0f;
        image->sprite.clear();
    }
    // This ends the drag for IsDragging; `numberText` keeps its last value until the next
    // BeginDrag.
    slot = nullptr;
}
