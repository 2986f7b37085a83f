#pragma once
// The ghost icon that follows the finger while a stack is dragged; there is one for the whole game.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class Slot;

class DragSlot : public engine::Component {
public:
    /// The running game's live ghost, or nullptr; a later DragSlot destroys its own object at creation.
    static DragSlot* Instance();

    /// The slot the drag under way started from, or none.
    engine::Ref<Slot> slot;
    /// The ghost icon; it must not catch the pointer, so the drop finds the slot below it.
    engine::Ref<engine::Image> image;
    /// The count text of the source slot, remembered at drag start.
    engine::Ref<engine::Text> numberText;

    /// Whether a stack is being dragged now.
    static bool IsDragging();
    /// Shows `sprite`, the icon of the slot `from`, at full alpha and remembers the slot and its count text.
    void BeginDrag(engine::Ref<Slot> from, const std::string& sprite, engine::Ref<engine::Text> count);
    /// Puts the ghost under the screen point (pixels, y down).
    void FollowPointer(engine::Vector2 screen);
    /// Hides the ghost and forgets the slot.
    void EndDrag();

protected:
    void Awake() override;
};
