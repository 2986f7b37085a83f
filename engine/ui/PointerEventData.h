#pragma once
// What a pointer event tells its handler, and the handler interfaces components implement to receive them.

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Positions are screen pixels with y down. The objects are those that received the press and the drag
/// (nullptr when none); they stay valid for the handler's call.
struct PointerEventData {
    Vector2 position{}; ///< where the pointer is now
    Vector2 delta{}; ///< movement since the last frame
    Vector2 pressPosition{}; ///< where the press began
    GameObject* pointerPress = nullptr; ///< the object whose handler took the press
    GameObject* pointerDrag = nullptr; ///< the object whose handler takes the drag
    GameObject* pointerCurrentRaycast = nullptr; ///< the object under the pointer now
    bool dragging = false;
    /// Whether the press may still become a click (no drag began).
    bool eligibleForClick = false;
    /// Whether the press is on a world object (found by the world probe) rather than on the interface.
    bool isWorld = false;
};

/// Each event goes to the component(s) of the hit object, or of its nearest ancestor, implementing it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Sent when the press and the release found the same handler and no drag began in between.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Every frame the pointer moves during a drag.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// After the drop, on the object that was dragged.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    /// On the object under the pointer when a drag ends, before the end-drag.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

} // namespace engine
