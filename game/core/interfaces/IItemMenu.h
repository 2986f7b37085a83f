#pragma once
// The item pop-up as the inventory's cells and grids reach it (they include its header nowhere): whether and what
// it shows, opening it at a slot and closing it, and the player grid's scrolling, which it keeps off while it shows.

#include "engine/core/Math.h"
#include "engine/tasks/Task.h"

namespace engine {
class RectTransform;
}
struct Item;
class Slot;

class IItemMenu {
public:
    virtual ~IItemMenu() = default;
    /// Whether the pop-up shows now.
    virtual bool IsShown() const = 0;
    /// Its rectangle on the canvas, where the slots place it; nullptr when it has none.
    virtual const engine::RectTransform* MenuRect() const = 0;
    /// The item it shows, or nullptr.
    virtual const Item* CheckItem() const = 0;
    /// Opens the pop-up for `slot` at `worldPosition` (world units of the canvas); ends when its tween does.
    virtual engine::Task<void> ItemMenuOpen(Slot& slot, engine::Vector3 worldPosition) = 0;
    /// Closes the pop-up; the task ends when its tween does.
    virtual engine::Task<void> ItemMenuCloseTask(bool isSoundPlay) = 0;
    virtual void ItemMenuClose(bool isSoundPlay) = 0;
    /// Sets the player grid's vertical scrolling: on exactly when `on`, no drag is under way and the pop-up is
    /// hidden.
    virtual void PlayerVertical(bool on) = 0;
};
