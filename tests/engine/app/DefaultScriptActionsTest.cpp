/*
 * Plays input scripts against a real scene and checks what the engine's own script actions do to
 * world objects and UI controls. The fixture builds a camera and a canvas, and Play parses a text,
 * hooks a player into the app's scriptStep and steps frames until the script ends. Tests then
 * compare the events that reached the components with the failures the player counted and the
 * lines it logged. Taps and drags travel through the input and the event system, so whatever lies
 * on top receives them.
 */
#include "engine/app/InputScript.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;
using uitest::ClickCounter;
using uitest::EventRecorder;

/// A 1920 x 1080 screen showing 10 world units high through "Main Camera", a HUD canvas, and the engine's script
/// actions playing whatever script a test gives.
class DefaultScriptActionsTest : public uitest::UiFixture {
protected:
    DefaultScriptActionsTest()
    {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        // The size is half the visible height, so 10 units fill 1080 pixels and one world unit is
        // 108 pixels. The positions in the tests below rest on that ratio.
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
        hud = &MakeCanvas("HUD");
    }

    /// A world object with a unit box collider that counts the clicks the event system gives it.
    ClickCounter& WorldTarget(const std::string& name, engine::Vector3 position)
    {
        // The collider is what a tap can hit, and the counter sits on the same object to receive
        // the click.
        GameObject& object = GameObject::Create(name);
        object.transform().localPosition = position;
        object.AddComponent<engine::BoxCollider2D>();
        return object.AddComponent<ClickCounter>();
    }

    /// Plays `text` from the next frame on, for at most `frames` frames; returns the failed steps.
    int Play(const std::string& text, int frames = 100)
    {
        const engine::ScriptParse parse = engine::ParseInputScript(text);
        EXPECT_TRUE(parse.errors.empty()) << parse.errors.front();
        // A new player for each call means that the returned failures belong to this script alone.
        player = std::make_unique<engine::InputScriptPlayer>(parse.steps, engine::DefaultScriptActions(h.app()));
        bool running = true;
        // The callback refers to the local variable `running`, so it has to be taken off the app
        // before this method returns.
        h.app().scriptStep = [&](float seconds) { running = player->Advance(seconds); };
        // The loop ends when the player reports the end of the script or when the frame budget is
        // spent, so a script that hangs cannot hang the test.
        for (int i = 0; i < frames && running; ++i) {
            h.Step();
        }
        // The last step's input still needs its frames.
        h.Step(2);
        h.app().scriptStep = nullptr;
        return player->failures();
    }

    engine::Canvas* hud = nullptr;
    std::unique_ptr<engine::InputScriptPlayer> player;
};

TEST_F(DefaultScriptActionsTest, TapObjectPressesAWorldColliderOrAButtonAsAFingerWouldAndRefusesWhatIsOffScreen)
{
    ClickCounter& node = WorldTarget("Gate Node", {2.0f, 1.0f, 0.0f});
    WorldTarget("Far Node", {40.0f, 0.0f, 0.0f});
    engine::Image& playImage = ImageBox(*hud, "Play Button", {-600, 300}, {200, 80});
    auto& play = playImage.gameObject().AddComponent<engine::Button>();
    int playClicks = 0;
    play.onClick.Add([&] { ++playClicks; });
    // Covered by the HUD: a finger on the node's point would land on the panel, not the node.
    ClickCounter& hidden = WorldTarget("Hidden Node", {-2.0f, -1.0f, 0.0f});
    // At 108 pixels a unit, the node at (-2, -1) appears at (-216, -108) from the screen centre,
    // which is the centre of this panel.
    ImageBox(*hud, "Panel", {-216, -108}, {100, 100});
    h.Step();

    engine::LogCapture log;
    const int failures = Play("tapobject Gate Node\nwait 0.1\ntapobject Play Button\nwait 0.1\n"
                              "tapobject Hidden Node\nwait 0.1\ntapobject Far Node\ntapobject Nothing\n");
    EXPECT_EQ(node.clicks, 1);
    EXPECT_EQ(playClicks, 1) << "through the event system";
    EXPECT_EQ(hidden.clicks, 0) << "the tap went through the input, so the panel over the node caught it";
    // The failures are Far Node and Nothing. The tap on Hidden Node counts as done although the
    // panel took it, because the step answers for making the tap and not for who receives it.
    EXPECT_EQ(failures, 2);
    // The offset is 40 * 108 = 4320 pixels, while the screen ends 960 pixels from its centre.
    EXPECT_TRUE(log.Contains("'Far Node' is off screen")) << "40 units right of the centre is far past 1920 pixels";
    EXPECT_TRUE(log.Contains("no active object named 'Nothing'"));
}

TEST_F(DefaultScriptActionsTest, APooledCopyIsFoundByItsTemplatesNameOnceItIsTakenOut)
{
    // The script below uses the template's name, since a pooled copy is known to a script writer
    // only by that.
    const engine::Template rock{"Rock", [](GameObject& root) {
                                    root.AddComponent<engine::BoxCollider2D>();
                                    root.AddComponent<ClickCounter>();
                                }};
    // Pools build their copies inactive and switch one on when it is taken.
    GameObject& copy = engine::Instantiate(rock, {.position = engine::Vector3{-3.0f, 2.0f, 0.0f}, .active = false});
    h.Step();
    engine::LogCapture log;
    EXPECT_EQ(Play("tapobject Rock\n"), 1) << "an inactive copy is not there to tap";

    copy.SetActive(true);
    // Here logpos doubles as a check that the active copy is found by name, because it fails when
    // no active object matches.
    EXPECT_EQ(Play("tapobject Rock\nwait 0.1\nlogpos Rock\n"), 0);
    EXPECT_EQ(copy.GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_TRUE(log.Contains("Script position Rock: -3.000 2.000 0.000"));
}

TEST_F(DefaultScriptActionsTest, DragObjectDragsFromOneObjectToTheOtherThroughTheEventSystem)
{
    // Both recorders write into this one list, which makes the order of events across the two
    // objects visible.
    std::vector<std::string> events;
    engine::Image& from = ImageBox(*hud, "Slot 0", {-300, 0}, {100, 100});
    auto& slot = from.gameObject().AddComponent<EventRecorder>(events);
    engine::Image& to = ImageBox(*hud, "Bin", {300, 0}, {100, 100});
    auto& bin = to.gameObject().AddComponent<EventRecorder>(events);
    h.Step();

    // The quotes are needed because the first name has a space in it; without them the step could
    // not tell where one name ends and the next begins.
    EXPECT_EQ(Play("dragobject \"Slot 0\" Bin 0.1\n"), 0);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "down Slot 0");
    EXPECT_EQ(bin.droppedFrom, &from.gameObject());
    EXPECT_EQ(slot.beginPress, (Vector2{960.0f - 300.0f, 540.0f})) << "pressed at the centre of the first object";
    // Only the tail is compared, so the test does not depend on how many events the moves in
    // between produce.
    const std::vector<std::string> ending(events.end() - 3, events.end());
    // The pressed object gets its release first, then the target gets the drop, and the drag ends
    // last, so a drop handler runs while the drag is still open.
    EXPECT_EQ(ending, (std::vector<std::string>{"up Slot 0", "drop Bin", "end Slot 0"}));
}

TEST_F(DefaultScriptActionsTest, ClickTurnsAToggleOnAndSlideMovesASliderWithItsChangeEvent)
{
    engine::Image& box = ImageBox(*hud, "Mute Toggle", {0, 200}, {60, 60});
    auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
    std::vector<bool> toggled;
    toggle.onValueChanged.Add([&](bool on) { toggled.push_back(on); });
    engine::Image& track = ImageBox(*hud, "BGM Slider", {0, -200}, {400, 20});
    // The slider keeps its default range, whose maximum is 1, as the result of sliding to 7 shows.
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    std::vector<float> slid;
    slider.onValueChanged.Add([&](float v) { slid.push_back(v); });
    engine::Image& lockedTrack = ImageBox(*hud, "Locked Slider", {0, -300}, {400, 20});
    auto& locked = lockedTrack.gameObject().AddComponent<engine::Slider>();
    // A slider that is not interactable must keep its value and make the step fail instead of
    // passing silently.
    locked.interactable = false;
    h.Step();

    engine::LogCapture log;
    // A click on a toggle switches it on and does not flip it, so a script reaches the same state
    // whatever the toggle was before. The repeated click is still a success: the two failures come
    // from the locked slider and from sliding an object that has no slider.
    const int failures = Play("click Mute Toggle\nclick Mute Toggle\nslide BGM Slider 0.25\nslide BGM Slider 7\n"
                              "slide Locked Slider 0.5\nslide Mute Toggle 1\n");
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(toggled, (std::vector<bool>{true})) << "a second click leaves it on";
    // One entry for each successful slide shows that the change event fired with the value after
    // clamping, 1 and not 7.
    EXPECT_EQ(slid, (std::vector<float>{0.25f, 1.0f})) << "past the end is the maximum, as for a drag";
    EXPECT_FLOAT_EQ(locked.value(), 0.0f);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(log.Contains("the slider 'Locked Slider' does not move"));
    EXPECT_TRUE(log.Contains("no active slider named 'Mute Toggle'"));
}

TEST_F(DefaultScriptActionsTest, LogPosListsEveryActiveObjectOfTheNameInTheWorld)
{
    GameObject& parent = GameObject::Create("Shield");
    parent.transform().localPosition = {1.0f, 2.0f, 0.0f};
    GameObject& child = GameObject::Create("Shield", &parent.transform());
    // The logged position is in world space: (1, 2, 0) + (0.5, -0.25, 1) gives (1.5, 1.75, 1).
    child.transform().localPosition = {0.5f, -0.25f, 1.0f};
    GameObject& off = GameObject::Create("Shield");
    off.transform().localPosition = {9.0f, 9.0f, 0.0f};
    // This third object has the same name but is inactive, so it must not add a line to the count.
    off.SetActive(false);
    h.Step();

    engine::LogCapture log;
    EXPECT_EQ(Play("logpos Shield\n"), 0);
    EXPECT_EQ(log.Count("Script position Shield:"), 2);
    EXPECT_TRUE(log.Contains("Script position Shield: 1.000 2.000 0.000"));
    EXPECT_TRUE(log.Contains("Script position Shield: 1.500 1.750 1.000"));

    // With the parent off, none of the three objects is active any more, and a logpos that finds
    // nothing is a failed step.
    parent.SetActive(false);
    EXPECT_EQ(Play("logpos Shield\n"), 1) << "under an inactive parent the child is inactive too";
}

} // namespace
