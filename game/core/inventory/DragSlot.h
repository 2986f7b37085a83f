#pragma once
// The ghost icon that follows the finger while a stack is dragged; there is one for the whole game.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Slot;

class DragSlot : public engine::Component {
public:
    /// The live ghost; a later DragSlot destroys its own object at creation.
    inline static engine::Ref<DragSlot> instance;

    /// The slot the drag under way started from, or none.
    engine::Ref<Slot> slot;
    /// The ghost icon; it must not catch the pointer, so the drop finds the slot below it.
    engine::Ref<engine::Image> image;
    /// The count text of the source slot, remembered at drag start.
    engine::Ref<engine::Text> numberText;

    /// Whether a stack is being dragged now.
    static bool IsDragging();
    /// Shows the icon of `from` at full alpha and remembers the slot.
    void BeginDrag(Slot& from);
    /// Puts the ghost under the screen point (pixels, y down).
    void FollowPointer(engine::Vector2 screen);
    /// Hides the ghost and forgets the slot.
    void EndDrag();

protected:
    void Awake() override;
};
