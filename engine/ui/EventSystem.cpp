/*
 * Keeps one laid-out list of canvas graphics and serves both drawing and pointer input from it.
 * Process carries a press through Press, Move and Release; the handler objects chosen at the press
 * are kept, and later steps address those rather than whatever lies under the pointer by then.
 * Layout rebuilds the list when it is stale or was made for another output size, unless a pass or
 * a draw is already walking it. Exceptions from event handlers and from a graphic's Draw are
 * caught one by one and passed to ReportFault.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Fault.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Graphic.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

// Not owned. The constructor leaves it alone: an event system becomes current only through
// SetCurrent.
EventSystem* currentEventSystem = nullptr;

constexpr int kCanvasPassOrder = 100;

/// Sets a flag for its scope, then gives it back its earlier value.
class BusyScope {
public:
    explicit BusyScope(bool& flag)
        : flag_(flag)
        , was_(flag)
    {
        flag_ = true;
    }
    // Restoring the earlier value instead of false keeps the flag set when this scope ends inside
    // an outer one.
    ~BusyScope() { flag_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

} // namespace

EventSystem::EventSystem()
    : worldProbe_(&EventSystem::ColliderProbe)
{
    EnsureCanvasPass();
}

WorldHit EventSystem::ColliderProbe(Vector2 screen)
{
    const Camera* camera = Camera::main();
    if (camera == nullptr || PhysicsWorld::TryCurrent() == nullptr) {
        return {};
    }
    const Vector2 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).xy();
    Collider2D* collider = Physics2D::ProbePoint(world);
    if (collider == nullptr) {
        return {};
    }
    return {&collider->gameObject(), collider, world};
}

EventSystem::~EventSystem()
{
    // The token lives in the pass itself: while it does, the Renderer that holds the pass is alive.
    if (passRenderer_ != nullptr && !passToken_.expired()) {
        passRenderer_->RemovePass(passId_);
    }
    // Another event system may have been made current in the meantime, and it stays so.
    if (currentEventSystem == this) {
        currentEventSystem = nullptr;
    }
}

EventSystem& EventSystem::Current()
{
    if (currentEventSystem == nullptr) {
        RaiseFault("no EventSystem is running");
    }
    return *currentEventSystem;
}

EventSystem* EventSystem::TryCurrent() { return currentEventSystem; }

void EventSystem::SetCurrent(EventSystem* eventSystem) { currentEventSystem = eventSystem; }

// Catches around a single handler, so Execute still reaches the remaining components of the
// object.
void EventSystem::GuardHandler(Component& component, const std::function<void()>& call)
{
    try {
        call();
    } catch (...) {
        ReportFault(fmt::format("pointer event of {} on '{}'", component.TypeName(), component.gameObject().name),
            std::current_exception());
    }
}

void EventSystem::EnsureCanvasPass()
{
    Renderer* renderer = Renderer::TryCurrent();
    // Without a Renderer nothing is registered; Process calls this on each run, so the pass is
    // added once a Renderer appears.
    if (renderer == nullptr || (renderer == passRenderer_ && !passToken_.expired())) {
        return;
    }
    auto token = std::make_shared<int>(0);
    // The lambda keeps the token alive after this function returns. It also captures a raw `this`,
    // which is why the destructor has to remove the pass.
    passId_ = renderer->AddPass(kCanvasPassOrder, [this, token](RenderContext& context) { DrawCanvases(context); });
    passRenderer_ = renderer;
    passToken_ = token;
}

void EventSystem::UpdateLayout()
{
    const Vector2 screen = CanvasLayout::ScreenSize();
    if (isLayoutBusy_) {
        // A pass asked for from inside a pass or a draw (a layout hook forcing an update): it brings the
        // rectangles up to date, but the list being walked stays as it is.
        std::vector<CanvasItem> scratch;
        CanvasLayout::Build(screen, scratch);
        return;
    }
    const BusyScope busy(isLayoutBusy_);
    // Cleared before the pass, so a graphic switched on or off by a layout controller marks it again.
    isLayoutStale_ = false;
    layoutScreen_ = screen;
    ++layoutPasses_;
    CanvasLayout::Build(screen, layout_);
}

const std::vector<CanvasItem>& EventSystem::Layout()
{
    // While busy, the list is returned as it stands even when stale: rebuilding it would
    // invalidate the iterators of the loop that is walking it.
    if (!isLayoutBusy_ && (isLayoutStale_ || layoutScreen_ != CanvasLayout::ScreenSize())) {
        UpdateLayout();
    }
    return layout_;
}

void EventSystem::DrawCanvases(RenderContext& context)
{
    // While the Renderer draws, its output size is the context's: a draw at another size (a screenshot) lays
    // out for it here, and the next reader lays out for the screen again.
    const std::vector<CanvasItem>& items = Layout();
    // Taken only after Layout(), which would not rebuild a stale list with the flag already set.
    const BusyScope busy(isLayoutBusy_);
    for (const CanvasItem& item : items) {
        if (item.clip) {
            if (item.clip->width <= 0.0f || item.clip->height <= 0.0f) {
                continue;
            }
            // Rounded outwards so that partly covered edge pixels stay inside: a clip from 10.4 to
            // 20.2 starts at 10 and is 21 - 10 = 11 wide.
            const int x0 = static_cast<int>(std::floor(item.clip->xMin()));
            const int y0 = static_cast<int>(std::floor(item.clip->yMin()));
            const SDL_Rect clip{x0, y0, static_cast<int>(std::ceil(item.clip->xMax())) - x0,
                static_cast<int>(std::ceil(item.clip->yMax())) - y0};
            SDL_RenderSetClipRect(context.renderer, &clip);
        }
        try {
            item.graphic->Draw(context, item);
        } catch (...) {
            ReportFault(fmt::format("draw of {} on '{}'", item.graphic->TypeName(), item.graphic->gameObject().name),
                std::current_exception());
        }
        // Reached even when Draw threw, so this clip does not carry over to the next graphic.
        if (item.clip) {
            SDL_RenderSetClipRect(context.renderer, nullptr);
        }
    }
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& results)
{
    results.clear();
    const std::vector<CanvasItem>& items = Layout();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->graphic->raycastTarget && it->graphic->HitTest(screen, *it)) {
            results.push_back(RaycastResult{&it->graphic->gameObject(), it->graphic, it->canvas});
        }
    }
}

GameObject* EventSystem::RaycastTop(Vector2 screen) { return UiHit(Layout(), screen); }

bool EventSystem::IsPointerOverGameObject(Vector2 screen) { return RaycastTop(screen) != nullptr; }

bool EventSystem::IsPointerOverGameObject()
{
    const Input* input = Input::TryCurrent();
    return input != nullptr && IsPointerOverGameObject(input->position());
}

GameObject* EventSystem::UiHit(const std::vector<CanvasItem>& items, Vector2 screen)
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->graphic->raycastTarget && it->graphic->HitTest(screen, *it)) {
            return &it->graphic->gameObject();
        }
    }
    return nullptr;
}

// The interface comes first: the probe runs only when no graphic was hit, and `world` is written
// only then. `isWorld` is false both for an interface hit and for no hit at all, so callers must
// look at the returned pointer as well.
GameObject* EventSystem::Hit(const std::vector<CanvasItem>& items, Vector2 screen, bool& isWorld, WorldHit* world)
{
    isWorld = false;
    if (GameObject* ui = UiHit(items, screen)) {
        return ui;
    }
    if (!worldProbe_) {
        return nullptr;
    }
    WorldHit found;
    Guard("world pointer probe", [&] { found = worldProbe_(screen); });
    isWorld = found.object != nullptr;
    if (world != nullptr) {
        *world = found;
    }
    return found.object;
}

void EventSystem::Process()
{
    EnsureCanvasPass();
    // A press is published for one run of Process only, so the previous one is cleared before the
    // early returns below.
    if (pressHit_.isPressed) {
        pressHit_ = PressHit{};
    }
    Input* input = Input::TryCurrent();
    // With no press starting or under way there is nothing to deliver, so a merely hovering
    // pointer asks for no layout here.
    if (input == nullptr || (!input->isPressedThisFrame() && !isPressing_)) {
        return;
    }
    const std::vector<CanvasItem>& items = Layout();
    const Vector2 position = input->position();
    if (input->isPressedThisFrame()) {
        Press(items, position);
        return;
    }
    if (!isPressing_) {
        return;
    }
    // Also runs in the frame of the release, so the last movement reaches the drag, or even starts
    // it, before Release decides between click and drop.
    if (input->isHeld() || input->isReleasedThisFrame()) {
        Move(position, input->delta());
    }
    if (input->isReleasedThisFrame()) {
        Release(items, position);
    }
}

void EventSystem::Press(const std::vector<CanvasItem>& items, Vector2 position)
{
    data_ = PointerEventData{};
    data_.position = position;
    data_.pressPosition = position;
    data_.eligibleForClick = true;
    isPressing_ = true;
    press_ = nullptr;
    click_ = nullptr;
    drag_ = nullptr;

    bool isWorld = false;
    WorldHit world;
    GameObject* hit = Hit(items, position, isWorld, &world);
    data_.isWorld = isWorld;
    data_.pointerCurrentRaycast = hit;
    // Filled before any handler is called, so OnPointerDown can already read it, and also when
    // nothing was hit.
    pressHit_.isPressed = true;
    pressHit_.position = position;
    pressHit_.isOverInterface = hit != nullptr && !isWorld;
    pressHit_.object = hit;
    pressHit_.collider = world.collider;
    pressHit_.worldPoint = world.point;
    // The press stays under way with no handler objects, so the later Move and Release deliver
    // nothing for it.
    if (hit == nullptr) {
        return;
    }
    // Each event climbs the ancestors on its own, so a button inside a scrolling list can take the
    // click while the list takes the drag.
    GameObject* down = GetEventHandler<IPointerDownHandler>(hit);
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    // Without a down handler the click object counts as pressed: it gets no down event, but does
    // get the pointer-up.
    press_ = down != nullptr ? down : click;
    click_ = click;
    drag_ = drag;
    data_.pointerPress = press_.Get();
    data_.pointerDrag = drag_.Get();
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vector2 position, Vector2 delta)
{
    data_.position = position;
    data_.delta = delta;
    data_.pointerPress = press_.Get();
    data_.pointerDrag = drag_.Get();
    if (drag_.IsEmpty()) {
        return;
    }
    bool isBeginning = false;
    if (!data_.dragging) {
        const Vector2 moved = position - data_.pressPosition;
        // Squares are compared, which avoids a root. With a threshold of 10, a move of (6, 7)
        // gives 85 < 100 and is ignored; (6, 8) gives 100 and begins the drag.
        if (moved.SqrMagnitude() < pixelDragThreshold * pixelDragThreshold) {
            return;
        }
        isBeginning = true;
        data_.dragging = true;
        // Stays false for the rest of the press, so returning to the starting point does not bring
        // the click back.
        data_.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag_.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // The press becomes a drag: a pressed control elsewhere is let go, so it shows unpressed.
        if (!press_.IsEmpty() && press_.Get() != drag_.Get()) {
            Execute<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            press_ = nullptr;
            data_.pointerPress = nullptr;
        }
    }
    // The frame that begins the drag sends OnDrag even with a zero delta; later frames send it
    // only when the pointer moved. `drag_` is tested again because handlers may have run just
    // above.
    if (!drag_.IsEmpty() && (isBeginning || delta.x != 0.0f || delta.y != 0.0f)) {
        Execute<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::Release(const std::vector<CanvasItem>& items, Vector2 position)
{
    data_.position = position;
    bool isWorld = false;
    GameObject* hit = Hit(items, position, isWorld);
    data_.pointerCurrentRaycast = hit;
    data_.pointerPress = press_.Get();
    data_.pointerDrag = drag_.Get();

    Execute<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // The release must lead to the same click object as the press. Sliding from one child of a
    // button to another still clicks; sliding off the button does not.
    if (data_.eligibleForClick && !click_.IsEmpty() && GetEventHandler<IPointerClickHandler>(hit) == click_.Get()) {
        Execute<IPointerClickHandler>(click_.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        // The drop goes to what lies under the pointer now, and the end of the drag to the object
        // that was dragged, in that order.
        if (GameObject* target = GetEventHandler<IDropHandler>(hit)) {
            Execute<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(data_); });
        }
        Execute<IEndDragHandler>(drag_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared after the handlers, so isPressing() and isDragging() still describe this press while
    // they run.
    data_.dragging = false;
    isPressing_ = false;
    press_ = nullptr;
    click_ = nullptr;
    drag_ = nullptr;
}

} // namespace engine
