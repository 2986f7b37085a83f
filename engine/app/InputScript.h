#pragma once
// Timed input for end-to-end runs: a small text format of taps, drags, clicks, waits, screenshots and quit.

#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One step of a script. Lines read like:
///   wait 1.5                  real seconds of game time before the next step
///   tap 640 360               a press and release at screen pixels (y down)
///   tapworld 0 2.5            a press and release at a world point, through the main camera
///   drag 700 290 780 290 0.5  a press at the first point, moved evenly to the second over the seconds, released
///   tapobject Main Camera     a press and release at the first active object of that name (see ScriptActions)
///   dragobject Slot0 Slot1 0.4  a drag from one named object to another over the seconds
///   waitfor Boss Ship 5       holds until an active object of that name exists, at most the seconds, else fails
///   click StartButton         the button on the first active object of that name, or its toggle, turned on
///   slide BGM Slider 0.25     the slider on the first active object of that name moves to the value
///   logpos Player             logs "Script position Player: X Y Z" for each active object of that name
///   screenshot shots/main.png
///   log any text              a line in the log, to mark places
///   quit
///   <command> <argument>     a command the application adds (see ParseInputScript), handed to its hook
/// A name is the rest of the line (for waitfor and slide, all but the last word), spaces included. In dragobject
/// each of the two names is one word, or a name in double quotes when it holds spaces:
/// `dragobject "Slot 0" "Slot 1" 0.4`; any name may be written in double quotes.
/// Blank lines and lines starting with '#' are skipped.
struct ScriptStep {
    enum class Kind {
        Wait,
        Tap,
        TapWorld,
        Drag,
        TapObject,
        DragObject,
        WaitFor,
        Click,
        Slide,
        LogPos,
        Screenshot,
        Log,
        Quit,
        Command,
    };
    Kind kind = Kind::Wait;
    float seconds = 0.0f; ///< of a wait, a drag or the longest hold of a waitfor
    float value = 0.0f; ///< where a slide moves its slider to
    Vector2 point;
    Vector2 to; ///< where a drag ends
    std::string text; ///< object name (the start of a dragobject), file path, log text, or an added command's name
    std::string argument; ///< the rest of an added command's line, or the object a dragobject ends on
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors; ///< "line 3: ..." for every line that could not be read
};

/// `commands` names the steps the application adds on top of the built-in ones; each takes the rest of its line
/// as its argument (which must not be empty). Any other unknown word is an error of its line.
ScriptParse ParseInputScript(std::string_view text, const std::vector<std::string>& commands = {});
/// Reads and parses a script file; a missing file is one error.
ScriptParse LoadInputScript(const std::filesystem::path& file, const std::vector<std::string>& commands = {});

/// What a script does to the game; the application fills these in (DefaultScriptActions gives the engine's set).
struct ScriptActions {
    /// A press and a release at `screen`, seen in two frames one after the other.
    std::function<void(Vector2 screen)> tap;
    /// A tap at a world point through the main camera; false (with a log line) when there is no camera.
    std::function<bool(Vector2 world)> tapWorld;
    /// The pointer of a drag: down, moved (once a frame), up; screen pixels, y down.
    std::function<void(Vector2 screen)> press;
    std::function<void(Vector2 screen)> move;
    std::function<void(Vector2 screen)> release;
    /// The screen point a finger would touch on the first active object of that name; none, with a log line
    /// that says why, when there is no such object, nothing to touch on it, or it is off screen.
    std::function<std::optional<Vector2>(const std::string& objectName)> locate;
    /// Whether an active object of that name exists now.
    std::function<bool(const std::string& objectName)> exists;
    /// Returns false (with a log line) when the first active object of that name has no button or toggle that
    /// took the click.
    std::function<bool(const std::string& objectName)> click;
    /// Moves the slider of the first active object of that name to `value`; false (with a log line) when there is
    /// none that a drag could move.
    std::function<bool(const std::string& objectName, float value)> slide;
    /// World positions of every active object of that name.
    std::function<std::vector<Vector3>(const std::string& objectName)> positions;
    std::function<bool(const std::filesystem::path& file)> screenshot;
    std::function<void()> quit;
    /// Whether input the script gave is still waiting for a frame to apply it: the next step waits until it is
    /// not, so a step after a tap sees what the tap did (a press and its release take two frames).
    std::function<bool()> inputPending;
    /// Runs an added command with its argument; returns false when it failed (the step counts as failed).
    std::function<bool(std::string_view command, std::string_view argument)> command;
};

class Application;

/// The engine's actions for a script run in `app`, which must outlive them: taps and drags go through the input
/// (so the event system sees them as a finger's), a tapped object's point is its collider's centre through the
/// main camera, else the centre of its rectangle on its canvas; a click runs a button, or turns a toggle on; a
/// slide sets a slider as a drag would (only an interactable one, clamped, its change event fires); screenshots
/// are 1280x720. `command` is left empty for the application to add.
ScriptActions DefaultScriptActions(Application& app);

/// Plays a parsed script frame by frame: call Advance once a frame with the frame's real seconds.
class InputScriptPlayer {
public:
    InputScriptPlayer(std::vector<ScriptStep> steps, ScriptActions actions);

    /// Runs every step that is due; a wait ends the frame's work. Returns false once the script has ended.
    bool Advance(float realSeconds);
    bool isFinished() const { return next_ >= steps_.size(); }
    /// Steps that failed (a click on a missing button, a waitfor that timed out, a screenshot not written).
    int failures() const { return failures_; }

private:
    struct DragUnderWay {
        Vector2 from;
        Vector2 to;
        float seconds = 0.0f;
        float elapsed = 0.0f;
    };
    /// Runs one step; false when it failed.
    bool Run(const ScriptStep& step);
    /// Moves the drag under way by one frame.
    void AdvanceDrag(float realSeconds);
    /// Checks the waitfor under way after another frame; true once it has ended (found or timed out).
    bool AdvanceWaitFor(float realSeconds);
    void Fail(const ScriptStep& step);

    std::vector<ScriptStep> steps_;
    ScriptActions actions_;
    size_t next_ = 0;
    float waitLeft_ = 0.0f;
    std::optional<DragUnderWay> drag_;
    const ScriptStep* waitFor_ = nullptr; ///< the waitfor holding the script
    float waitForElapsed_ = 0.0f;
    int failures_ = 0;
};

} // namespace engine
