#include "engine/ui/CanvasLayout.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace engine {

/// What a component is to the layout pass, asked once per component: a cast per component per frame would cost
/// more than the rest of the pass.
class LayoutRoles {
public:
    static Graphic* AsGraphic(Component& c) { return (Of(c) & kGraphic) != 0 ? static_cast<Graphic*>(&c) : nullptr; }
    static ILayoutController* AsController(Component& c)
    {
        Of(c);
        return c.layoutController_;
    }

private:
    static constexpr std::uint8_t kKnown = 1;
    static constexpr std::uint8_t kGraphic = 2;

    static std::uint8_t Of(Component& c)
    {
        if ((c.layoutRoles_ & kKnown) == 0) {
            c.layoutController_ = dynamic_cast<ILayoutController*>(&c);
            c.layoutRoles_ = static_cast<std::uint8_t>(kKnown | (dynamic_cast<Graphic*>(&c) != nullptr ? kGraphic : 0));
        }
        return c.layoutRoles_;
    }
};

namespace {

// The screen size of the pass under way; outside a pass the Renderer's output size is used.
std::optional<Vector2> passScreen;

int ModeRank(RenderMode mode)
{
    switch (mode) {
    case RenderMode::WorldSpace:
        return 0;
    case RenderMode::ScreenSpaceCamera:
        return 1;
    case RenderMode::ScreenSpaceOverlay:
        return 2;
    }
    return 2;
}

bool IsScreenCanvas(const Canvas& canvas) { return canvas.renderMode != RenderMode::WorldSpace; }

/// The rectangle of a root canvas in its own units, for a canvas whose scale factor is `scale`.
UiRect RootRect(const Canvas& canvas, float scale)
{
    if (IsScreenCanvas(canvas)) {
        const Vector2 size = CanvasLayout::LayoutScreen() / scale;
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    if (const RectTransform* rt = RectTransform::Of(canvas.gameObject())) {
        return {-rt->pivot.x * rt->sizeDelta.x, -rt->pivot.y * rt->sizeDelta.y, rt->sizeDelta.x, rt->sizeDelta.y};
    }
    return {-50.0f, -50.0f, 100.0f, 100.0f};
}

UiRect RootRect(const Canvas& canvas) { return RootRect(canvas, IsScreenCanvas(canvas) ? canvas.scaleFactor() : 1.0f); }

/// The rectangle of a non-root object from its parent's.
UiRect ChildRect(const GameObject& object, const UiRect& parentRect)
{
    if (const RectTransform* rt = RectTransform::Of(object)) {
        const Vector2 size{(rt->anchorMax.x - rt->anchorMin.x) * parentRect.width + rt->sizeDelta.x,
            (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height + rt->sizeDelta.y};
        return {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    }
    const Vector3& p = object.transform().localPosition;
    return {parentRect.x - p.x, parentRect.y - p.y, parentRect.width, parentRect.height};
}

Canvas* OwnCanvas(const GameObject& object) { return object.GetComponent<Canvas>(); }

/// Screen point of a local point: origin + x * unitX + y * unitY.
struct ScreenMap {
    Vector2 origin{};
    Vector2 unitX{};
    Vector2 unitY{};

    Vector2 Point(Vector2 local) const { return origin + unitX * local.x + unitY * local.y; }
    Vector2 Direction(Vector2 local) const { return unitX * local.x + unitY * local.y; }
    /// The map of a child, from its local position, turns and scale. A turn about z turns the element in the
    /// plane (as Transform composes it); turns about x and y tilt it out of the plane, seen straight on: the
    /// element's axes are turned in 3D (z first, then x, then y) and flattened onto the screen, so a card turned
    /// about y narrows to a line at 90 degrees and shows mirrored beyond it.
    ScreenMap Child(const Transform& t) const
    {
        Vector2 x{t.localScale.x, 0.0f};
        Vector2 y{0.0f, t.localScale.y};
        const Vector3& e = t.localEulerAngles;
        if (e.x != 0.0f || e.y != 0.0f || e.z != 0.0f) {
            const float cz = std::cos(e.z * Deg2Rad);
            const float sz = std::sin(e.z * Deg2Rad);
            const float cx = std::cos(e.x * Deg2Rad);
            const float sx = std::sin(e.x * Deg2Rad);
            const float cy = std::cos(e.y * Deg2Rad);
            const float sy = std::sin(e.y * Deg2Rad);
            // Columns of Ry * Rx * Rz for the local x and y axes, without their depth.
            x = {(cy * cz + sy * sx * sz) * t.localScale.x, cx * sz * t.localScale.x};
            y = {(-cy * sz + sy * sx * cz) * t.localScale.y, cx * cz * t.localScale.y};
            // Exact zeros for whole quarter turns, so an edge-on card is flat and an upright one stays upright.
            for (float* v : {&x.x, &x.y, &y.x, &y.y}) {
                if (std::fabs(*v) < 1e-6f) {
                    *v = 0.0f;
                }
            }
        }
        return {Point(t.localPosition.xy()), Direction(x), Direction(y)};
    }
};

/// Runs `step`, reporting a fault under a name made only if it happens.
template <class Name, class Step> void Guarded(Name name, Step step)
{
    try {
        step();
    } catch (...) {
        ReportFault(name(), std::current_exception());
    }
}

// Children waiting to be visited, shared by every pass: each visit appends its children and trims them off
// again, so nested visits (and a pass started from inside a pass) stack on top and the storage is reused.
std::vector<Transform*>& ChildStack()
{
    static std::vector<Transform*> stack;
    return stack;
}

class Pass {
public:
    Pass(Vector2 screen, std::vector<CanvasItem>& items)
        : items_(items)
        , screen_(screen)
    {
    }

    void VisitRoot(Canvas& canvas)
    {
        GameObject& object = canvas.gameObject();
        root_ = &canvas;
        if (IsScreenCanvas(canvas)) {
            CanvasLayout::PlaceScreenCanvas(canvas, screen_);
        } else if (canvas.camera() == nullptr) {
            return; // a world canvas with no camera to be seen through
        }
        pixelsPerUnit_ = canvas.scaleFactor();
        const UiRect rect = RootRect(canvas, pixelsPerUnit_);
        if (IsScreenCanvas(canvas)) {
            if (RectTransform* rt = RectTransform::Of(object)) {
                rt->DriveAsScreenCanvas(rect.size());
            }
        }
        CanvasLayout::RunControllers(object);
        const Transform& t = object.transform();
        const std::array<Vector3, 3> local{
            Vector3{0.0f, 0.0f, 0.0f}, Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 1.0f, 0.0f}};
        std::array<Vector3, 3> world{};
        t.TransformPoints(local, world);
        Vector2 o;
        Vector2 x;
        Vector2 y;
        if (!CanvasLayout::WorldToScreen(canvas, world[0], o) || !CanvasLayout::WorldToScreen(canvas, world[1], x)
            || !CanvasLayout::WorldToScreen(canvas, world[2], y)) {
            return;
        }
        const ScreenMap map{o, x - o, y - o};
        Emit(object, rect, map, std::nullopt);
        VisitChildren(object, rect, map, ClipOf(object, rect, map, std::nullopt));
    }

private:
    void Visit(
        GameObject& object, const UiRect& parentRect, const ScreenMap& parentMap, const std::optional<UiRect>& clip)
    {
        if (!object.activeSelf()) {
            return;
        }
        if (const Canvas* nested = OwnCanvas(object); nested != nullptr && !nested->enabled()) {
            return;
        }
        CanvasLayout::RunControllers(object);
        if (RectTransform* rt = RectTransform::Of(object)) {
            rt->Sync(parentRect);
        }
        const UiRect rect = ChildRect(object, parentRect);
        const ScreenMap map = parentMap.Child(object.transform());
        Emit(object, rect, map, clip);
        VisitChildren(object, rect, map, ClipOf(object, rect, map, clip));
    }

    void VisitChildren(GameObject& object, const UiRect& rect, const ScreenMap& map, const std::optional<UiRect>& clip)
    {
        // A copy of the children (on the shared stack): a controller or hook may reparent while we walk.
        std::vector<Transform*>& stack = ChildStack();
        const std::vector<Transform*>& children = object.transform().children();
        const size_t begin = stack.size();
        stack.insert(stack.end(), children.begin(), children.end());
        const size_t end = stack.size();
        for (size_t i = begin; i < end; ++i) {
            Visit(stack[i]->gameObject(), rect, map, clip);
        }
        stack.resize(begin);
    }

    CanvasItem Place(const UiRect& rect, const ScreenMap& map, const std::optional<UiRect>& clip) const
    {
        CanvasItem item;
        item.canvas = root_;
        item.rect = rect;
        item.origin = map.origin;
        item.unitX = map.unitX;
        item.unitY = map.unitY;
        item.clip = clip;
        item.pixelsPerUnit = pixelsPerUnit_;
        return item;
    }

    void Emit(const GameObject& object, const UiRect& rect, const ScreenMap& map, const std::optional<UiRect>& clip)
    {
        std::optional<CanvasItem> placed;
        for (const std::unique_ptr<Component>& component : object.components()) {
            Graphic* g = LayoutRoles::AsGraphic(*component);
            if (g == nullptr || !g->isActiveAndEnabled()) {
                continue;
            }
            if (!placed) {
                placed = Place(rect, map, clip);
            }
            placed->graphic = g;
            items_.push_back(*placed);
        }
    }

    std::optional<UiRect> ClipOf(
        const GameObject& object, const UiRect& rect, const ScreenMap& map, const std::optional<UiRect>& clip) const
    {
        const RectMask* mask = object.GetComponent<RectMask>();
        if (mask == nullptr || !mask->enabled()) {
            return clip;
        }
        const UiRect box = Place(rect, map, clip).ScreenBounds();
        return clip ? UiRect::Intersect(*clip, box) : box;
    }

    std::vector<CanvasItem>& items_;
    Vector2 screen_;
    Canvas* root_ = nullptr;
    float pixelsPerUnit_ = 1.0f;
};

} // namespace

Vector2 CanvasLayout::ScreenSize()
{
    if (const Renderer* renderer = Renderer::TryCurrent()) {
        return {static_cast<float>(renderer->OutputWidth()), static_cast<float>(renderer->OutputHeight())};
    }
    return {1280.0f, 720.0f};
}

Vector2 CanvasLayout::LayoutScreen() { return passScreen ? *passScreen : ScreenSize(); }

const std::vector<Canvas*>& CanvasLayout::DrawingCanvases()
{
    // Kept between frames so that a steady screen allocates nothing; canvases keep their own registry.
    static std::vector<Canvas*> found;
    found.clear();
    for (Canvas* c : Canvas::EnabledCanvases()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->gameObject().IsDestroying()) {
            found.push_back(c);
        }
    }
    // An insertion sort: stable like std::stable_sort, without its scratch buffer, and quick for a few canvases.
    const auto isBefore = [](const Canvas* a, const Canvas* b) {
        const int ra = ModeRank(a->renderMode);
        const int rb = ModeRank(b->renderMode);
        return ra != rb ? ra < rb : a->sortingOrder < b->sortingOrder;
    };
    for (size_t i = 1; i < found.size(); ++i) {
        Canvas* moving = found[i];
        size_t j = i;
        for (; j > 0 && isBefore(moving, found[j - 1]); --j) {
            found[j] = found[j - 1];
        }
        found[j] = moving;
    }
    return found;
}

void CanvasLayout::Build(Vector2 screenPixels, std::vector<CanvasItem>& items)
{
    struct Scope {
        std::optional<Vector2> saved = passScreen;
        ~Scope() { passScreen = saved; }
    } scope;
    passScreen = screenPixels;
    items.clear();
    Pass pass(screenPixels, items);
    const size_t stackDepth = ChildStack().size();
    for (Canvas* canvas : DrawingCanvases()) {
        Guarded([canvas] { return fmt::format("layout of canvas '{}'", canvas->gameObject().name); },
            [&] { pass.VisitRoot(*canvas); });
        // A fault inside a visit leaves its children on the stack.
        ChildStack().resize(stackDepth);
    }
}

UiRect CanvasLayout::RectOf(const GameObject& object)
{
    if (const Canvas* canvas = OwnCanvas(object); canvas != nullptr && canvas->isRootCanvas()) {
        return RootRect(*canvas);
    }
    const Transform* parent = object.transform().parent();
    const UiRect parentRect = parent != nullptr ? RectOf(parent->gameObject()) : UiRect{};
    return ChildRect(object, parentRect);
}

Canvas* CanvasLayout::RootCanvasOf(const GameObject& object)
{
    Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (Canvas* c = OwnCanvas(t->gameObject())) {
            found = c;
        }
    }
    return found;
}

void CanvasLayout::PlaceScreenCanvas(Canvas& canvas, Vector2 screenPixels)
{
    Transform& t = canvas.transform();
    const float scale = canvas.scaleFactor();
    t.localEulerAngles = {};
    t.localScale = {scale, scale, 1.0f};
    t.SetPosition({screenPixels.x * 0.5f, screenPixels.y * 0.5f, t.Position().z});
}

void CanvasLayout::RunControllers(GameObject& object)
{
    // Collected on the stack: this runs for every object of every pass, and may run inside itself (a scroll
    // view lays out its content first). An object carries at most a few controllers.
    constexpr size_t kMaxControllers = 8;
    std::array<Component*, kMaxControllers> found{};
    size_t count = 0;
    for (const std::unique_ptr<Component>& component : object.components()) {
        ILayoutController* controller = LayoutRoles::AsController(*component);
        if (controller == nullptr) {
            continue;
        }
        if (count == kMaxControllers) {
            Log::Error("'{}' has more than {} layout controllers; the rest are not run", object.name, kMaxControllers);
            break;
        }
        // Inserted in priority order; equal priorities keep their order on the object.
        size_t j = count++;
        for (; j > 0 && controller->layoutPriority() < LayoutRoles::AsController(*found[j - 1])->layoutPriority();
             --j) {
            found[j] = found[j - 1];
        }
        found[j] = component.get();
    }
    for (size_t i = 0; i < count; ++i) {
        Component* component = found[i];
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        Guarded([&] { return fmt::format("layout of {} on '{}'", component->TypeName(), object.name); },
            [&] { LayoutRoles::AsController(*component)->ApplyLayout(); });
    }
}

bool CanvasLayout::WorldToScreen(const Canvas& root, Vector3 world, Vector2& screen)
{
    if (IsScreenCanvas(root)) {
        screen = {world.x, LayoutScreen().y - world.y};
        return true;
    }
    const Camera* camera = root.camera();
    if (camera == nullptr) {
        return false;
    }
    screen = camera->WorldToScreenPoint(world).xy();
    return true;
}

bool CanvasLayout::ScreenToWorld(const Canvas& root, Vector2 screen, Vector3& world)
{
    const float z = root.transform().Position().z;
    if (IsScreenCanvas(root)) {
        world = {screen.x, LayoutScreen().y - screen.y, z};
        return true;
    }
    const Camera* camera = root.camera();
    if (camera == nullptr) {
        return false;
    }
    world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    world.z = z;
    return true;
}

} // namespace engine
