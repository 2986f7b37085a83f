#pragma once
// Turns the primary pointer into interface events: hit tests the canvases top-down and delivers press,
// release, click, drag and drop to handlers, and clicks on world objects through a probe.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/PointerEventData.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Renderer;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; ///< the root canvas
};

/// One per application, owned by it and current while it lives; it also keeps the canvases' drawing pass
/// (order 100) registered with the current Renderer. The hit test sees active, enabled graphics with
/// `raycastTarget` on drawing canvases, the last drawn first. An event goes to the hit object or its
/// nearest ancestor with an enabled component implementing the handler; a press that is not over the
/// interface goes to the object the world probe reports (a collider under the point), with the same events.
class EventSystem {
public:
    using WorldProbe = std::function<GameObject*(Vector2 screen)>;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The running application's event system; raises a Fault when none runs.
    static EventSystem& Current();
    static EventSystem* TryCurrent();
    static void SetCurrent(EventSystem* eventSystem);

    /// Pixels the pointer must move away from the press before a drag begins.
    float pixelDragThreshold = 10.0f;

    /// Whether an interface element that catches the pointer lies under the pointer now.
    bool IsPointerOverGameObject();
    /// Whether one lies under `screen` (pixels, y down).
    bool IsPointerOverGameObject(Vector2 screen);
    /// Every interface element under `screen`, topmost first; `results` is cleared first.
    void RaycastAll(Vector2 screen, std::vector<RaycastResult>& results);
    /// The topmost interface object under `screen`, or nullptr.
    GameObject* RaycastTop(Vector2 screen);

    /// Finds the world object under a screen point for presses off the interface; empty: no world events.
    /// The default is ColliderProbe.
    void SetWorldProbe(WorldProbe probe) { worldProbe_ = std::move(probe); }
    /// The object of the topmost collider (as Physics2D::ProbePoint picks it) under the screen point seen
    /// through the main camera; nullptr without a camera, a physics world or a collider there.
    static GameObject* ColliderProbe(Vector2 screen);
    bool hasWorldProbe() const { return static_cast<bool>(worldProbe_); }

    /// Whether a press is under way, and whether it became a drag.
    bool isPressing() const { return isPressing_; }
    bool isDragging() const { return isPressing_ && data_.dragging; }

    /// Frame step, right after Input::BeginFrame: a layout pass, then this frame's pointer events.
    void Process();
    /// Draws every drawing canvas into `context` (the canvas pass).
    void DrawCanvases(RenderContext& context);
    /// Registers the canvas pass with the current Renderer if it is not registered there yet.
    void EnsureCanvasPass();

    /// The object that handles `Handler` for a hit on `hit`: `hit` or its nearest ancestor with an active,
    /// enabled component implementing it; nullptr when none does.
    template <class Handler> static GameObject* GetEventHandler(GameObject* hit)
    {
        for (Transform* t = hit != nullptr ? &hit->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (HasHandler<Handler>(t->gameObject())) {
                return &t->gameObject();
            }
        }
        return nullptr;
    }

    /// Calls `call` on every active, enabled component of `target` implementing `Handler`, each inside the
    /// fault boundary. Returns whether any was called.
    template <class Handler, class Call> static bool Execute(GameObject* target, Call call)
    {
        if (target == nullptr) {
            return false;
        }
        bool any = false;
        for (Handler* handler : target->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (component == nullptr || !component->isActiveAndEnabled()) {
                continue;
            }
            any = true;
            GuardHandler(*component, [&] { call(*handler); });
        }
        return any;
    }

private:
    template <class Handler> static bool HasHandler(const GameObject& object)
    {
        for (Handler* handler : object.GetComponents<Handler>()) {
            const auto* component = dynamic_cast<const Component*>(handler);
            if (component != nullptr && component->isActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }
    static void GuardHandler(Component& component, const std::function<void()>& call);

    static GameObject* UiHit(const std::vector<CanvasItem>& items, Vector2 screen);
    GameObject* Hit(const std::vector<CanvasItem>& items, Vector2 screen, bool& isWorld);
    void Press(const std::vector<CanvasItem>& items, Vector2 position);
    void Move(Vector2 position, Vector2 delta);
    void Release(const std::vector<CanvasItem>& items, Vector2 position);

    WorldProbe worldProbe_;
    PointerEventData data_;
    bool isPressing_ = false;
    Ref<GameObject> press_;
    Ref<GameObject> click_;
    Ref<GameObject> drag_;

    Renderer* passRenderer_ = nullptr;
    int passId_ = 0;
    std::weak_ptr<int> passToken_; ///< dies with the pass, so a Renderer that went away is noticed
};

} // namespace engine
