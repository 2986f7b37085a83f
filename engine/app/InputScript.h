#pragma once
// Timed input for end-to-end runs: a small text format of taps, button clicks, waits, screenshots and quit.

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
///   click StartButton         the button on the first active object of that name
///   screenshot shots/main.png
///   log any text              a line in the log, to mark places
///   quit
///   <command> <argument>     a command the application adds (see ParseInputScript), handed to its hook
/// Blank lines and lines starting with '#' are skipped.
struct ScriptStep {
    enum class Kind { Wait, Tap, TapWorld, Drag, Click, Screenshot, Log, Quit, Command };
    Kind kind = Kind::Wait;
    float seconds = 0.0f;
    Vector2 point;
    Vector2 to; ///< where a drag ends
    std::string text; ///< object name, file path, log text, or the name of an added command
    std::string argument; ///< the rest of an added command's line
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

/// What a script does to the game; the application fills these in.
struct ScriptActions {
    std::function<void(Vector2 screen)> tap;
    std::function<void(Vector2 world)> tapWorld;
    /// The pointer of a drag: down, moved (once a frame), up; screen pixels, y down.
    std::function<void(Vector2 screen)> press;
    std::function<void(Vector2 screen)> move;
    std::function<void(Vector2 screen)> release;
    /// Returns false when no active object of that name has a button.
    std::function<bool(const std::string& objectName)> click;
    std::function<bool(const std::filesystem::path& file)> screenshot;
    std::function<void()> quit;
    /// Runs an added command with its argument; returns false when it failed (the step counts as failed).
    std::function<bool(std::string_view command, std::string_view argument)> command;
};

/// Plays a parsed script frame by frame: call Advance once a frame with the frame's real seconds.
class InputScriptPlayer {
public:
    InputScriptPlayer(std::vector<ScriptStep> steps, ScriptActions actions);

    /// Runs every step that is due; a wait ends the frame's work. Returns false once the script has ended.
    bool Advance(float realSeconds);
    bool isFinished() const { return next_ >= steps_.size(); }
    /// Steps that failed (a click on a missing button, a screenshot that could not be written).
    int failures() const { return failures_; }

private:
    std::vector<ScriptStep> steps_;
    ScriptActions actions_;
    /// Moves the drag under way by one frame; false once it has ended.
    bool AdvanceDrag(float realSeconds);

    size_t next_ = 0;
    float waitLeft_ = 0.0f;
    const ScriptStep* drag_ = nullptr; ///< the drag under way
    float dragElapsed_ = 0.0f;
    int failures_ = 0;
};

} // namespace engine
