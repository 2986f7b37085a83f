/*
 * Exercises the event system from hit testing to event delivery. The first group asks which
 * graphic lies on top at a point, across canvases, siblings, masks and hidden objects. The second
 * drives presses, moves and releases through the fixture and reads what the handlers received,
 * mostly from one shared log so that the order across objects shows. Its last tests cover presses
 * that miss the interface and go through a probe to world objects. Points passed through Screen
 * are measured from the screen's centre; bare pairs are pixels.
 */
#include "engine/ui/EventSystem.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include "UiFixture.h"

#include <algorithm>

namespace {

using engine::GameObject;
using engine::Vector2;
using uitest::ClickCounter;
using uitest::EventRecorder;
using uitest::UiFixture;

using Strings = std::vector<std::string>;

class EventSystemHitTest : public UiFixture { };

TEST_F(EventSystemHitTest, TopmostGraphicWinsAcrossCanvasesAndSiblings)
{
    engine::Canvas& low = MakeCanvas("Low", 0);
    engine::Canvas& high = MakeCanvas("High", 5);
    ImageBox(low, "LowPanel", {0, 0}, {400, 400});
    engine::Image& back = ImageBox(high, "Back", {0, 0}, {200, 200});
    engine::Image& front = ImageBox(high, "Front", {50, 0}, {200, 200});
    engine::Image& child = ImageBox(back, "BackChild", {-60, 0}, {40, 40});
    // At the centre LowPanel, Back and Front all overlap. Front spans x -50 to 150, so the point
    // at x -60 below misses it and meets only Back's child, Back and LowPanel.
    const Vector2 both = Screen({0, 0});

    EXPECT_EQ(events().RaycastTop(both), &front.gameObject()) << "a later sibling is drawn over an earlier one";
    EXPECT_EQ(events().RaycastTop(Screen({-60, 0})), &child.gameObject()) << "a child is drawn over its parent";
    EXPECT_EQ(events().RaycastTop(Screen({-150, 150})), &low.gameObject().transform().GetChild(0)->gameObject())
        << "only the lower canvas covers this point";

    // Takes effect without a frame, as do the SetEnabled and SetActive calls below; only the
    // sorting order needs the step.
    front.raycastTarget = false;
    EXPECT_EQ(events().RaycastTop(both), &back.gameObject()) << "a graphic that is not a raycast target is transparent";

    high.sortingOrder = -1;
    h.Step(); // a new drawing order is taken at the frame's layout pass
    EXPECT_EQ(events().RaycastTop(both)->name, "LowPanel") << "the canvas with the higher sorting order is on top";

    low.SetEnabled(false);
    EXPECT_EQ(events().RaycastTop(both), &back.gameObject()) << "a hidden canvas takes no hits";
    high.SetEnabled(false);
    EXPECT_EQ(events().RaycastTop(both), nullptr);

    high.SetEnabled(true);
    back.gameObject().SetActive(false);
    // Null for two reasons: Back and its child are inactive, and Front is still no raycast target.
    // Turning Front's flag on again makes it the single hit at x 60.
    EXPECT_EQ(events().RaycastTop(both), nullptr) << "an inactive object and its children take no hits";
    std::vector<engine::RaycastResult> all;
    events().RaycastAll(Screen({60, 0}), all);
    EXPECT_TRUE(all.empty());
    front.raycastTarget = true;
    events().RaycastAll(Screen({60, 0}), all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].canvas, &high);
}

TEST_F(EventSystemHitTest, PointerIsOverTheInterfaceOnlyWhereACoverCatchesIt)
{
    engine::Canvas& hud = MakeCanvas("HUD");
    engine::Text& label = Box(hud, "Label", {0, 300}, {600, 100}).gameObject().AddComponent<engine::Text>();
    label.SetText("Gold");
    ImageBox(hud, "Button", {-500, -300}, {200, 100});
    EXPECT_FALSE(events().IsPointerOverGameObject(Screen({0, 300}))) << "text lets the pointer through by default";
    EXPECT_TRUE(events().IsPointerOverGameObject(Screen({-500, -300})));
    EXPECT_FALSE(events().IsPointerOverGameObject(Screen({300, 0})));

    engine::Canvas& loading = MakeCanvas("Loading", 100);
    engine::Image& cover = Box(loading, "Cover", {0, 0}, {0, 0}).gameObject().AddComponent<engine::Image>();
    // The box is created with no size, and stretching it makes it fill its parent, so the pixel
    // corners (0, 0) and (1919, 1079) are covered too.
    cover.rectTransform()->Stretch();
    cover.color.a = 0.0f;
    for (const Vector2 p : {Vector2{0, 0}, Vector2{1919, 1079}, Screen({300, 0})}) {
        EXPECT_TRUE(events().IsPointerOverGameObject(p)) << "a full-screen cover, even transparent, blocks " << p.x;
    }
    EXPECT_EQ(events().RaycastTop(Screen({-500, -300})), &cover.gameObject());

    input().InjectMove(Screen({300, 0}));
    h.Step();
    // Without an argument the query uses the pointer's current position, which is why the move is
    // injected and a frame stepped first.
    EXPECT_TRUE(events().IsPointerOverGameObject());
    loading.SetEnabled(false);
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

TEST_F(EventSystemHitTest, MaskClipsHitsOfWhatLiesOutsideIt)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& view = Box(canvas, "View", {0, 0}, {200, 200});
    view.gameObject().AddComponent<engine::RectMask>();
    ImageBox(view, "Inside", {0, 0}, {100, 100});
    ImageBox(view, "Overhang", {0, 150}, {100, 200});
    // The mask ends at y 100 and Overhang spans y 50 to 250, so y 90 lies in both while y 200 lies
    // in Overhang alone. Inside stops at y 50 and cannot take the first hit.
    EXPECT_EQ(events().RaycastTop(Screen({0, 90}))->name, "Overhang");
    EXPECT_EQ(events().RaycastTop(Screen({0, 200})), nullptr) << "the part past the mask is not there to hit";
}

class EventSystemDelivery : public UiFixture {
protected:
    // Every recorder made here writes to the same log, so entries from different objects stand in
    // the order they were delivered.
    EventRecorder& Recorder(engine::Component& parent, const std::string& name, Vector2 center, Vector2 size)
    {
        engine::Image& image = ImageBox(parent, name, center, size);
        return image.gameObject().AddComponent<EventRecorder>(log);
    }

    /// The log entries that start with one of `kinds` (to read one kind of event at a time).
    Strings Only(std::initializer_list<std::string> kinds) const
    {
        Strings picked;
        for (const std::string& entry : log) {
            for (const std::string& kind : kinds) {
                // Matches only at the start of the entry and includes the space, so a kind is
                // compared as a whole word. The result keeps the log's order, not the order of
                // kinds.
                if (entry.rfind(kind + " ", 0) == 0) {
                    picked.push_back(entry);
                }
            }
        }
        return picked;
    }

    Strings log;
};

TEST_F(EventSystemDelivery, PressAndReleaseOnOneObjectIsAClick)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    Recorder(canvas, "A", {-200, 0}, {100, 100});
    Recorder(canvas, "B", {200, 0}, {100, 100});

    Press(Screen({-200, 0}));
    EXPECT_EQ(log, (Strings{"down A"}));
    EXPECT_TRUE(events().isPressing());
    // A few pixels away from the press but on the same object, so it still counts as a click. The
    // up event comes before the click.
    Release(Screen({-195, 5}));
    EXPECT_EQ(log, (Strings{"down A", "up A", "click A"}));

    log.clear();
    Tap(Screen({0, 0}));
    EXPECT_TRUE(log.empty()) << "a tap on empty space reaches nobody";
}

TEST_F(EventSystemDelivery, ReleaseOverAnotherObjectIsNoClick)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& a = ImageBox(canvas, "A", {-200, 0}, {100, 100}).gameObject().AddComponent<ClickCounter>();
    auto& b = ImageBox(canvas, "B", {200, 0}, {100, 100}).gameObject().AddComponent<ClickCounter>();
    Press(Screen({-200, 0}));
    Release(Screen({200, 0}));
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(b.clicks, 0);
    Tap(Screen({200, 0}));
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(EventSystemDelivery, DragRunsBeginDragDropThenEndAndIsNoClick)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    Recorder(canvas, "Source", {-200, 0}, {100, 100});
    EventRecorder& target = Recorder(canvas, "Target", {200, 0}, {100, 100});
    Recorder(canvas, "Bystander", {0, 300}, {100, 100});

    // Four frames of movement give four drag entries. They are checked apart from the rest so that
    // the order of the other events reads plainly.
    Drag(Screen({-200, 0}), Screen({200, 0}), 4);
    EXPECT_EQ(Only({"down", "begin", "up", "click", "drop", "end"}),
        (Strings{"down Source", "begin Source", "up Source", "drop Target", "end Source"}));
    EXPECT_EQ(Only({"drag"}), (Strings(4, "drag Source"))) << "one drag event per frame of movement";
    EXPECT_EQ(target.droppedFrom->name, "Source");
    EXPECT_TRUE(std::none_of(
        log.begin(), log.end(), [](const std::string& e) { return e.find("Bystander") != std::string::npos; }));

    log.clear();
    // The end point is outside all three boxes. Doing it twice shows that the first drag leaves no
    // state behind that would stop the second.
    Drag(Screen({-200, 0}), Screen({-200, 200}), 2);
    Drag(Screen({-200, 0}), Screen({-200, 200}), 2);
    EXPECT_EQ(Only({"drop", "end"}), (Strings{"end Source", "end Source"})) << "a drop on nothing still ends the drag";
}

TEST_F(EventSystemDelivery, DraggingAwayAndBackIsNoClickButAWobbleIs)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    Recorder(canvas, "Slot", {0, 0}, {200, 200});
    Press(Screen({0, 0}));
    // Still inside Slot, which reaches x 100: the distance moved makes this a drag, not leaving
    // the object.
    MoveTo(Screen({60, 0}));
    MoveTo(Screen({0, 0}));
    Release(Screen({0, 0}));
    EXPECT_EQ(Only({"click"}), Strings{}) << "a drag that came back is still a drag";
    EXPECT_EQ(Only({"drop"}), (Strings{"drop Slot"})) << "dropped back on itself";

    log.clear();
    events().pixelDragThreshold = 10.0f;
    Press(Screen({0, 0}));
    // The pointer moves about 7.8 pixels (the root of 36 + 25), under the threshold of 10 set
    // above.
    MoveTo(Screen({6, 5}));
    Release(Screen({6, 5}));
    EXPECT_EQ(log, (Strings{"down Slot", "up Slot", "click Slot"})) << "movement under the threshold stays a tap";
}

TEST_F(EventSystemDelivery, EventsGoToTheNearestParentWithAHandler)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    EventRecorder& slot = Recorder(canvas, "Slot", {0, 0}, {200, 200});
    ImageBox(slot, "Icon", {0, 0}, {100, 100});
    // Other has no graphic of its own, so it can be reached only through a hit on its child icon.
    auto& other = Box(canvas, "Other", {400, 0}, {200, 200});
    other.gameObject().AddComponent<EventRecorder>(log);
    ImageBox(other, "OtherIcon", {0, 0}, {100, 100});

    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (Strings{"down Slot", "up Slot", "click Slot"}));
    log.clear();
    Drag(Screen({0, 0}), Screen({400, 0}), 2);
    EXPECT_EQ(Only({"drop"}), (Strings{"drop Other"})) << "the drop lands on the icon's parent";

    slot.SetEnabled(false);
    log.clear();
    // Icon is still hit, but the search upwards from it finds no enabled handler.
    Tap(Screen({0, 0}));
    EXPECT_TRUE(log.empty()) << "a disabled handler takes nothing";
}

TEST_F(EventSystemDelivery, AnObjectDestroyedDuringThePressGetsNothingMore)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    EventRecorder& a = Recorder(canvas, "A", {0, 0}, {100, 100});
    Press(Screen({0, 0}));
    engine::Destroy(a.gameObject());
    // The frame step carries out the destruction, after which a must not be used. The later move
    // and release then have to find the pressed object gone and still clear the pressing state.
    h.Step();
    MoveTo(Screen({100, 0}));
    Release(Screen({100, 0}));
    EXPECT_EQ(log, (Strings{"down A"}));
    EXPECT_FALSE(events().isPressing());
}

TEST_F(EventSystemDelivery, AFaultInOneHandlerEndsOnlyThatHandler)
{
    struct Faulty : engine::Component, engine::IPointerClickHandler {
        void OnPointerClick(engine::PointerEventData&) override { engine::RaiseFault("broken button"); }
    };
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::Image& image = ImageBox(canvas, "Both", {0, 0}, {100, 100});
    // Both handlers sit on one object, so the click has to reach the counter even though the other
    // handler raises a fault on the same event.
    image.gameObject().AddComponent<Faulty>();
    auto& counter = image.gameObject().AddComponent<ClickCounter>();
    Tap(Screen({0, 0}));
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(h.log().Contains("broken button"));
}

TEST_F(EventSystemDelivery, PressesOffTheInterfaceReachWorldObjectsThroughTheProbe)
{
    GameObject& ship = GameObject::Create("Ship");
    auto& shipClicks = ship.AddComponent<ClickCounter>();
    std::vector<Vector2> probed;
    // Stands in for the collider lookup: the right part of the screen hits the ship, the rest hits
    // nothing. The second tap therefore is probed but clicks nobody.
    events().SetWorldProbe([&](Vector2 screen) {
        probed.push_back(screen);
        return engine::WorldHit{screen.x > 1000.0f ? &ship : nullptr};
    });
    Tap({1500, 500});
    EXPECT_EQ(shipClicks.clicks, 1);
    Tap({200, 500});
    EXPECT_EQ(shipClicks.clicks, 1);

    engine::Canvas& hud = MakeCanvas("HUD");
    ImageBox(hud, "Panel", {540, 40}, {200, 200});
    probed.clear();
    // The same pixel as the first tap, now inside Panel: it is 540 right of and 40 above the
    // centre. The empty list shows that the probe is not even called.
    Tap({1500, 500});
    EXPECT_EQ(shipClicks.clicks, 1) << "a press over the interface never reaches the world";
    EXPECT_TRUE(probed.empty());
}

TEST_F(EventSystemDelivery, EachPressIsProbedOnceAndPublishedForTheRestOfItsFrame)
{
    GameObject& ship = GameObject::Create("Ship");
    int probes = 0;
    events().SetWorldProbe([&](Vector2) {
        ++probes;
        return engine::WorldHit{&ship, nullptr, {3.5f, -2.0f}};
    });
    engine::Canvas& hud = MakeCanvas("HUD");
    engine::Image& panel = ImageBox(hud, "Panel", {540, 40}, {200, 200});
    h.Step();

    Press({200, 500});
    // A reference to the system's own record, so its fields are read before the next step replaces
    // them.
    const engine::PressHit& press = events().pressHit();
    EXPECT_EQ(probes, 1);
    EXPECT_TRUE(press.isPressed);
    EXPECT_EQ(press.position, (Vector2{200, 500}));
    EXPECT_FALSE(press.isOverInterface);
    EXPECT_EQ(press.object.Get(), &ship);
    EXPECT_EQ(press.worldPoint, (Vector2{3.5f, -2.0f}));
    h.Step();
    EXPECT_FALSE(events().pressHit().isPressed) << "held, not pressed again";
    // The record describes a press only during the frame it began in, so the object is cleared
    // while the pointer is still held.
    EXPECT_FALSE(events().pressHit().object);
    Release({200, 500});

    probes = 0;
    Press(Screen({540, 40}));
    EXPECT_EQ(probes, 0) << "the interface covers the world";
    EXPECT_TRUE(events().pressHit().isPressed);
    EXPECT_TRUE(events().pressHit().isOverInterface);
    // Over the interface the record names the graphic that was hit and has no collider.
    EXPECT_EQ(events().pressHit().object.Get(), &panel.gameObject());
    EXPECT_FALSE(events().pressHit().collider);
}

TEST_F(EventSystemDelivery, TheDefaultProbeFindsTheColliderUnderThePressThroughTheMainCamera)
{
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    // The size is half the visible height: 5 units each way is 10 over 1080 pixels, or 108 pixels
    // a unit.
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    GameObject& node = GameObject::Create("Node");
    node.transform().localPosition = {2.0f, 1.0f, 0.0f};
    node.AddComponent<engine::BoxCollider2D>();
    auto& clicks = node.AddComponent<ClickCounter>();
    h.Step();
    // 1080 pixels show 10 units: the node's centre is 216 pixels right of and 108 above the screen's centre.
    Tap({960.0f + 216.0f, 540.0f - 108.0f});
    EXPECT_EQ(clicks.clicks, 1);
    // The screen's centre is the world origin, 2 units left of and 1 below the node's centre.
    Tap({960.0f, 540.0f});
    EXPECT_EQ(clicks.clicks, 1) << "beside the collider";
    EXPECT_EQ(engine::EventSystem::ColliderProbe({960.0f + 216.0f, 540.0f - 108.0f}).object, &node);
}

} // namespace
