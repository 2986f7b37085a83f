#include "game/core/inventory/DragSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/inventory/Slot.h"

void DragSlot::Awake()
{
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

bool DragSlot::IsDragging() { return instance && instance->slot; }

void DragSlot::BeginDrag(Slot& from)
{
    slot = &from;
    numberText = from.numberText;
    if (image) {
        image->sprite = from.itemimage ? from.itemimage->sprite : std::string();
        image->color.a = 1.0f;
    }
}

void DragSlot::FollowPointer(engine::Vector2 screen)
{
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
    slot = nullptr;
}
