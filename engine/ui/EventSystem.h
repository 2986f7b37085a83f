#pragma once
// Turns the primary pointer into interface events: keeps the frame's layout of the canvases, hit tests it
// top-down, delivers press, release, click, drag and drop to handlers, and clicks on world objects through a probe.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Collider2D;
class Graphic;
class Renderer;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; ///< the root canvas
};

/// What the world probe found under a screen point: nothing (object nullptr), or an object and, when a
/// collider was hit, that collider and the world point tested.
struct WorldHit {
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;
    Vector2 point{}; ///< world units
};

/// Where this frame's press landed, as the event system found it once for every reader of the frame.
struct PressHit {
    /// Whether the primary pointer went down this frame; everything else is empty when not.
    bool isPressed = false;
    Vector2 position{}; ///< screen pixels, y down
    /// Whether an interface element that catches the pointer lay under the press (the world was not probed).
    bool isOverInterface = false;
    /// The interface element, else the world object the probe found; empty when nothing was there.
    Ref<GameObject> object;
    /// The world collider the probe hit, and the world point it tested.
    Ref<Collider2D> collider;
    Vector2 worldPoint{};
};

/// One per application, owned by it and current while it lives; it also keeps the canvases' drawing pass
/// (order 100) registered with the current Renderer. The hit test sees active, enabled graphics with
/// `raycastTarget` on drawing canvases, the last drawn first. An event goes to the hit object or its
/// nearest ancestor with an enabled component implementing the handler; a press that is not over the
/// interface goes to the object the world probe reports (a collider under the point), with the same events.
///
/// The layout: UpdateLayout, the frame's layout step (after the destroy queue, before drawing), lays the
/// canvases out once into a kept list. That frame's drawing, and the next frame's pointer events and queries,
/// read it: they see what was drawn. A graphic or canvas enabled, disabled or destroyed since marks the list
/// stale, and the next reader rebuilds it first (so a window opened by a click takes hits at once, and no
/// reader meets a graphic that is gone); moves, resizes and sorting changes made since are seen at the next
/// layout step, or at once through Canvas::ForceUpdateCanvases.
class EventSystem {
public:
    using WorldProbe = std::function<WorldHit(Vector2 screen)>;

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

    /// Whether an interface element that catches the pointer lies under the pointer now. This and the other
    /// queries read the kept layout; they lay nothing out unless it is stale.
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
    /// The topmost collider (as Physics2D::ProbePoint picks it) under the screen point seen through the main
    /// camera; nothing without a camera, a physics world or a collider there.
    static WorldHit ColliderProbe(Vector2 screen);
    bool hasWorldProbe() const { return static_cast<bool>(worldProbe_); }

    /// This frame's press, published by Process (the world probed at most once for it); game code reads it
    /// instead of polling the input and probing again. Valid until the next Process.
    const PressHit& pressHit() const { return pressHit_; }

    /// Whether a press is under way, and whether it became a drag.
    bool isPressing() const { return isPressing_; }
    bool isDragging() const { return isPressing_ && data_.dragging; }

    /// Frame step, right after Input::BeginFrame: this frame's pointer events, hit tested on the kept layout.
    void Process();
    /// Frame step (the layout step): lays out every drawing canvas for the Renderer's output into the kept list.
    void UpdateLayout();
    /// The kept layout, in drawing order; rebuilt first when stale or made for another output size than the
    /// Renderer's now. Valid until the next rebuild.
    const std::vector<CanvasItem>& Layout();
    /// Marks the kept layout stale: a graphic or canvas was enabled, disabled or destroyed.
    void MarkLayoutStale() { isLayoutStale_ = true; }
    /// Layout passes run into the kept lists since this event system was made.
    std::int64_t layoutPassCount() const { return layoutPasses_; }
    /// Draws every drawing canvas into `context` (the canvas pass), from the kept layout when it was made at
    /// the context's size and is not stale.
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
    GameObject* Hit(const std::vector<CanvasItem>& items, Vector2 screen, bool& isWorld, WorldHit* world = nullptr);
    void Press(const std::vector<CanvasItem>& items, Vector2 position);
    void Move(Vector2 position, Vector2 delta);
    void Release(const std::vector<CanvasItem>& items, Vector2 position);

    std::vector<CanvasItem> layout_;
    Vector2 layoutScreen_{}; ///< the output size the kept layout was made for
    bool isLayoutStale_ = true;
    bool isLayoutBusy_ = false; ///< a pass or a draw walks a kept list
    std::int64_t layoutPasses_ = 0;

    WorldProbe worldProbe_;
    PressHit pressHit_;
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
