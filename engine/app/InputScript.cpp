/*
 * Reads a text script of one step per line and plays it against the game as simulated touches,
 * waits, lookups and log lines. ParseInputScript turns each usable line into a ScriptStep and
 * collects an error for each bad one; LoadInputScript does the same from a file. InputScriptPlayer
 * then runs the steps through a ScriptActions table of callbacks, which DefaultScriptActions fills
 * with the real input queue, scenes and widgets. The player expects one Advance call per frame: it
 * first carries on an unfinished drag, wait or waitfor, then holds while injected input is still
 * queued, and after that starts new steps. Run starts a step and leaves anything longer in drag_,
 * waitLeft_ or waitFor_ for later Advance calls.
 */
#include "engine/app/InputScript.h"

#include "engine/app/Application.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The result is a view into the caller's text, so it must not outlive that text. Stripping '\r'
// lets scripts with Windows line ends parse, since the file is read in binary mode.
std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Splits on runs of blanks, so repeated spaces or tabs give no empty words. The views point into
// `s`.
std::vector<std::string_view> Words(std::string_view s)
{
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < s.size()) {
        const auto start = s.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const auto end = s.find_first_of(" \t", start);
        words.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        at = end == std::string_view::npos ? s.size() : end;
    }
    return words;
}

// Accepts a word only when the whole of it is a finite number. "5s" fails because from_chars stops
// before the 's', and "inf" or "nan" parse but are turned down by the isfinite check.
std::optional<float> Number(std::string_view word)
{
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// An object name: the text as it stands, or what lies between the double quotes around it.
std::optional<std::string> Name(std::string_view text)
{
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // Quotes matter only at the ends here: a name such as Big "Red" Ship passes unchanged, quotes
    // included.
    if (text.front() != '"' && text.back() != '"') {
        return std::string(text);
    }
    // Three characters are the least a quoted name can have. This also turns down a lone quote, an
    // empty pair and a name quoted at one end only.
    if (text.size() < 3 || text.front() != '"' || text.back() != '"') {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(1, text.size() - 2);
    // A quote left inside means the text held more than one quoted part, such as "A" "B", which is
    // not one name.
    if (inner.find('"') != std::string_view::npos || Trim(inner).empty()) {
        return std::nullopt;
    }
    return std::string(inner);
}

/// A name followed by one number ("Boss Ship 5"): the name is everything before the last word.
bool NameAndNumber(std::string_view rest, std::string& name, float& number)
{
    // `rest` comes in trimmed, so the last blank stands right before the last word. For "Boss Ship
    // 5" the split is at index 9, giving the name "Boss Ship" and the number 5.
    const auto split = rest.find_last_of(" \t");
    if (split == std::string_view::npos) {
        return false;
    }
    const std::optional<std::string> read = Name(rest.substr(0, split));
    const std::optional<float> value = Number(rest.substr(split + 1));
    if (!read || !value) {
        return false;
    }
    // The outputs are written only once both parts have been read, so a failed call leaves them as
    // they were.
    name = *read;
    number = *value;
    return true;
}

/// Splits a line into words, a double-quoted name counting as one; none when a quote is left open.
std::optional<std::vector<std::string>> NameWords(std::string_view s)
{
    std::vector<std::string> words;
    size_t at = 0;
    for (;;) {
        at = s.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) {
            return words;
        }
        size_t end = 0;
        if (s[at] == '"') {
            end = s.find('"', at + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            // `end` moves past the closing quote, and what follows must be a blank or the end of
            // the line: "A"B is refused rather than read as two words.
            ++end;
            if (end < s.size() && s[end] != ' ' && s[end] != '\t') {
                return std::nullopt;
            }
        } else {
            // With no blank left, find_first_of gives npos, which min turns into the end of the
            // text.
            end = std::min(s.find_first_of(" \t", at), s.size());
        }
        // Name takes the quotes off, and also refuses an unquoted word that ends in a stray quote,
        // such as Ship".
        const std::optional<std::string> word = Name(s.substr(at, end - at));
        if (!word) {
            return std::nullopt;
        }
        words.push_back(*word);
        at = end;
    }
}

/// Reads one line's step into `step`; returns why it cannot be read, or nothing.
std::optional<std::string> ParseStep(std::string_view line, const std::vector<std::string>& commands, ScriptStep& step)
{
    // The line must be trimmed and not empty, as ParseInputScript makes sure: words.front() needs
    // a word to exist, and cutting verb.size() characters off the line gives the arguments only if
    // the verb starts at index 0.
    const std::vector<std::string_view> words = Words(line);
    const std::string_view verb = words.front();
    const std::string_view rest = Trim(line.substr(verb.size()));
    const std::string verbText(verb);
    using Kind = ScriptStep::Kind;
    if (verb == "wait") {
        // The word count is checked before the number is read, so "wait" alone and "wait 1 2" both
        // end in the same message.
        const auto seconds = words.size() == 2 ? Number(words[1]) : std::nullopt;
        if (!seconds || *seconds < 0.0f) {
            return "wait needs one number of seconds, 0 or more";
        }
        step.kind = Kind::Wait;
        step.seconds = *seconds;
    } else if (verb == "tap" || verb == "tapworld") {
        const auto x = words.size() == 3 ? Number(words[1]) : std::nullopt;
        const auto y = words.size() == 3 ? Number(words[2]) : std::nullopt;
        if (!x || !y) {
            return verbText + " needs two numbers, x and y";
        }
        step.kind = verb == "tap" ? Kind::Tap : Kind::TapWorld;
        step.point = {*x, *y};
    } else if (verb == "drag") {
        std::optional<float> numbers[5];
        bool read = words.size() == 6;
        // The loop stops at the first word that is not a number. The check below relies on this:
        // it reads numbers[4] only when `read` is still true, that is, when all five are set.
        for (size_t i = 0; read && i < 5; ++i) {
            numbers[i] = Number(words[i + 1]);
            read = numbers[i].has_value();
        }
        if (!read || *numbers[4] <= 0.0f) {
            return "drag needs x and y of its start, x and y of its end, and seconds above 0";
        }
        step.kind = Kind::Drag;
        step.point = {*numbers[0], *numbers[1]};
        step.to = {*numbers[2], *numbers[3]};
        step.seconds = *numbers[4];
    } else if (verb == "tapobject" || verb == "click" || verb == "logpos") {
        const std::optional<std::string> name = Name(rest);
        if (!name) {
            return verbText + " needs the name of an object";
        }
        step.kind = verb == "tapobject" ? Kind::TapObject : verb == "click" ? Kind::Click : Kind::LogPos;
        step.text = *name;
    } else if (verb == "dragobject") {
        const auto names = NameWords(rest);
        const auto seconds = names && names->size() == 3 ? Number((*names)[2]) : std::nullopt;
        if (!seconds || *seconds <= 0.0f) {
            return "dragobject needs the object it starts on, the object it ends on (in double quotes when the name "
                   "holds spaces) and seconds above 0";
        }
        step.kind = Kind::DragObject;
        step.text = (*names)[0];
        step.argument = (*names)[1];
        step.seconds = *seconds;
    } else if (verb == "waitfor") {
        // This writes straight into `step` and may have filled it before the range check fails.
        // That does no harm, because the caller drops a step that comes back with a problem.
        if (!NameAndNumber(rest, step.text, step.seconds) || step.seconds < 0.0f) {
            return "waitfor needs the name of an object, then seconds, 0 or more";
        }
        step.kind = Kind::WaitFor;
    } else if (verb == "slide") {
        if (!NameAndNumber(rest, step.text, step.value)) {
            return "slide needs the name of an object with a slider, then a value";
        }
        step.kind = Kind::Slide;
    } else if (verb == "screenshot" || verb == "log") {
        if (rest.empty()) {
            return verbText + " needs an argument";
        }
        step.kind = verb == "screenshot" ? Kind::Screenshot : Kind::Log;
        step.text = std::string(rest);
    } else if (verb == "quit") {
        step.kind = Kind::Quit;
    } else if (std::find(commands.begin(), commands.end(), verb) != commands.end()) {
        // The caller's own commands are looked up last, so one that shares its name with a
        // built-in step is never reached.
        if (rest.empty()) {
            return verbText + " needs an argument";
        }
        step.kind = Kind::Command;
        step.text = verbText;
        step.argument = std::string(rest);
    } else {
        return "unknown step '" + verbText + "'";
    }
    return std::nullopt;
}

/// Whether the steps after this one wait for the next frame: input needs a frame to be seen, and a click or a
/// command its effects to settle.
bool EndsFrame(ScriptStep::Kind kind)
{
    using Kind = ScriptStep::Kind;
    // WaitFor is listed as not ending the frame because the object may be there at once. When it
    // is not, Advance stops on waitFor_ instead.
    switch (kind) {
    case Kind::WaitFor:
    case Kind::LogPos:
    case Kind::Screenshot:
    case Kind::Log:
        return false;
    default:
        return true;
    }
}

/// A coordinate for the log: 3 decimals, with no "-0.000" for a value that rounds to 0.
float Shown(float v) { return std::abs(v) < 0.0005f ? 0.0f : v; }

// Walks depth first and adds a parent before its children. An inactive or dying object ends the
// walk for its whole subtree, so active children under an inactive parent are not reported.
void CollectNamed(Transform& at, const std::string& name, std::vector<Vector3>& found)
{
    GameObject& object = at.gameObject();
    if (!object.activeSelf() || object.IsDestroying()) {
        return;
    }
    if (object.name == name) {
        found.push_back(at.Position());
    }
    for (Transform* child : at.children()) {
        CollectNamed(*child, name, found);
    }
}

/// The screen point of `object` a finger would touch; none, with a log line, when there is none on screen.
std::optional<Vector2> TouchPoint(GameObject& object)
{
    // An enabled collider wins over a rectangle. The rectangle is tried only when there is no
    // collider or it is disabled, and it counts only under a root canvas.
    std::optional<Vector2> point;
    const auto* collider = object.GetComponent<Collider2D>();
    if (collider != nullptr && collider->isActiveAndEnabled()) {
        const Camera* camera = Camera::main();
        if (camera == nullptr) {
            Log::Error("Script: no camera to see '{}' through", object.name);
            return std::nullopt;
        }
        const Vector2 centre = collider->bounds().center;
        point = camera->WorldToScreenPoint({centre.x, centre.y, 0.0f}).xy();
    } else if (const RectTransform* rect = RectTransform::Of(object);
               rect != nullptr && CanvasLayout::RootCanvasOf(object) != nullptr) {
        point = rect->ScreenRect().center();
    } else {
        Log::Error("Script: '{}' has neither a collider nor a rectangle on a canvas to tap", object.name);
        return std::nullopt;
    }
    const Vector2 screen = CanvasLayout::ScreenSize();
    // The range is half open: on a 1280 wide screen x may be 0 but not 1280. Written as a negated
    // "inside" test, it also refuses NaN coordinates, which fail every comparison.
    if (!(point->x >= 0.0f && point->x < screen.x && point->y >= 0.0f && point->y < screen.y)) {
        Log::Error("Script: '{}' is off screen, at ({:.1f}, {:.1f}) of {}x{}", object.name, point->x, point->y,
            screen.x, screen.y);
        return std::nullopt;
    }
    return point;
}

} // namespace

// A bad line does not stop the parse: its error is kept and the lines after it are still read, so
// one pass reports all the problems. The result can therefore hold both steps and errors.
ScriptParse ParseInputScript(std::string_view text, const std::vector<std::string>& commands)
{
    ScriptParse result;
    int lineNumber = 0;
    size_t at = 0;
    // `at` set to size + 1 marks the end, which is why the test is <= and not <. A text that ends
    // in '\n' gets one last empty line, which is skipped below.
    while (at <= text.size()) {
        const size_t end = text.find('\n', at);
        const std::string_view raw = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Blank lines and '#' comments are counted too, so the numbers in messages match those in
        // the script file.
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ScriptStep step;
        step.line = lineNumber;
        if (const std::optional<std::string> problem = ParseStep(line, commands, step)) {
            result.errors.push_back(fmt::format("line {}: {} ('{}')", lineNumber, *problem, line));
            continue;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

// A file that cannot be opened comes back as one error in the result, in the same form as a parse
// error. An empty file gives no steps and no errors.
ScriptParse LoadInputScript(const std::filesystem::path& file, const std::vector<std::string>& commands)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptParse result;
        result.errors.push_back("the script '" + file.string() + "' cannot be read");
        return result;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), commands);
}

// The screenshot and quit actions keep a reference to `app`, so it must outlive the returned
// table. The input and scene actions look up the current service at each call instead. `command`
// is not set here, and until the caller sets it, every command step fails.
ScriptActions DefaultScriptActions(Application& app)
{
    ScriptActions actions;
    // Input keeps a press and its release in two frames, so a tap queues both at once.
    actions.tap = [](Vector2 screen) {
        Input::Current().InjectPress(screen);
        Input::Current().InjectRelease(screen);
    };
    // Holds its own copy of the tap action, so replacing actions.tap afterwards does not change
    // what tapWorld does.
    actions.tapWorld = [tap = actions.tap](Vector2 world) {
        const Camera* camera = Camera::main();
        if (camera == nullptr) {
            Log::Error("Script: no camera to tap the world point ({}, {}) through", world.x, world.y);
            return false;
        }
        tap(camera->WorldToScreenPoint({world.x, world.y, 0.0f}).xy());
        return true;
    };
    // Advance asks this before it starts new steps, so a tap's press and release are both taken
    // before more input is queued.
    actions.inputPending = [] { return Input::Current().hasQueuedEvents(); };
    actions.press = [](Vector2 screen) { Input::Current().InjectPress(screen); };
    actions.move = [](Vector2 screen) { Input::Current().InjectMove(screen); };
    actions.release = [](Vector2 screen) { Input::Current().InjectRelease(screen); };
    actions.locate = [](const std::string& name) -> std::optional<Vector2> {
        GameObject* object = GameObject::Find(name);
        if (object == nullptr) {
            Log::Error("Script: no active object named '{}'", name);
            return std::nullopt;
        }
        return TouchPoint(*object);
    };
    actions.exists = [](const std::string& name) { return GameObject::Find(name) != nullptr; };
    actions.click = [](const std::string& name) {
        GameObject* object = GameObject::Find(name);
        // On an object with both a button and a toggle, the button takes the click and the toggle
        // is not looked at.
        if (Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr) {
            if (!button->Click()) {
                Log::Error("Script: the button '{}' took no click (it is not interactable)", name);
                return false;
            }
            return true;
        }
        Toggle* toggle = object != nullptr ? object->GetComponent<Toggle>() : nullptr;
        if (toggle == nullptr) {
            Log::Error("Script: no active button or toggle named '{}'", name);
            return false;
        }
        if (!toggle->interactable || !toggle->isActiveAndEnabled()) {
            Log::Error("Script: the toggle '{}' took no click (it is not interactable)", name);
            return false;
        }
        // A scripted click turns a toggle on and never off, so clicking one that is already on
        // succeeds. The state is read back, and the step fails if the toggle did not stay on.
        toggle->SetIsOn(true);
        return toggle->isOn();
    };
    actions.slide = [](const std::string& name, float value) {
        GameObject* object = GameObject::Find(name);
        Slider* slider = object != nullptr ? object->GetComponent<Slider>() : nullptr;
        if (slider == nullptr) {
            Log::Error("Script: no active slider named '{}'", name);
            return false;
        }
        // Only what a drag could do: the event system reaches enabled sliders, and the slider takes the pointer
        // only while interactable.
        if (!slider->interactable || !slider->isActiveAndEnabled()) {
            Log::Error("Script: the slider '{}' does not move (it is not interactable)", name);
            return false;
        }
        // The value is set directly, with no pointer events sent. The step succeeds whatever value
        // the slider settles on.
        slider->SetValue(value);
        return true;
    };
    // Gathers matches from all loaded scenes, so several objects with the same name each give a
    // position.
    actions.positions = [](const std::string& name) {
        std::vector<Vector3> found;
        for (Scene* scene : SceneManager::Current().LoadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                CollectNamed(root->transform(), name, found);
            }
        }
        return found;
    };
    actions.screenshot = [&app](const std::filesystem::path& file) { return app.renderer.Screenshot(file, 1280, 720); };
    actions.quit = [&app] { app.Quit(); };
    return actions;
}

// waitFor_ points into steps_ while a waitfor is running, so the steps must not be added to or
// replaced once play has begun.
InputScriptPlayer::InputScriptPlayer(std::vector<ScriptStep> steps, ScriptActions actions)
    : steps_(std::move(steps))
    , actions_(std::move(actions))
{
}

// Moves the pointer along a straight line by the share of time passed, and on the last frame sends
// the final move and the release together. Run has already sent the press in an earlier frame.
void InputScriptPlayer::AdvanceDrag(float realSeconds)
{
    DragUnderWay& drag = *drag_;
    drag.elapsed += realSeconds;
    // Half a frame of slack, as for waits: a drag of 0.5 s at 50 frames a second lasts 25 frames.
    const bool ended = drag.elapsed >= drag.seconds - realSeconds * 0.5f;
    // The last frame uses exactly 1, so the drag ends on its target and not near it. At 0.02 s a
    // frame, a 0.5 s drag ends once 0.49 s have passed: frame 24 has 0.48 s and a share of 0.96,
    // and frame 25 ends it.
    const float share = ended ? 1.0f : drag.elapsed / drag.seconds;
    const Vector2 at = drag.from + (drag.to - drag.from) * share;
    Guard("script drag", [&] {
        if (actions_.move) {
            actions_.move(at);
        }
        if (ended && actions_.release) {
            actions_.release(at);
        }
    });
    // This stands outside the guarded call, so a fault in move or release still ends the drag
    // instead of repeating each frame. `drag` refers into drag_ and must not be used after the
    // reset.
    if (ended) {
        drag_.reset();
    }
}

// Returns true when the wait is over, whether the object was found or the time ran out, and false
// to keep waiting. The search comes before the time check, so an object that appears on the last
// frame still counts.
bool InputScriptPlayer::AdvanceWaitFor(float realSeconds)
{
    const ScriptStep& step = *waitFor_;
    waitForElapsed_ += realSeconds;
    bool found = false;
    Guard("script waitfor", [&] { found = actions_.exists && actions_.exists(step.text); });
    if (found) {
        waitFor_ = nullptr;
        return true;
    }
    // Half a frame of slack, as for waits: "waitfor X 1" at 50 frames a second looks for 50 frames more.
    if (waitForElapsed_ >= step.seconds - realSeconds * 0.5f) {
        Log::Error("Script: no active object named '{}' after {} s", step.text, step.seconds);
        Fail(step);
        waitFor_ = nullptr;
        return true;
    }
    return false;
}

// A failure is counted and logged, and play goes on with the next step.
void InputScriptPlayer::Fail(const ScriptStep& step)
{
    ++failures_;
    Log::Error("script line {}: step failed", step.line);
}

// Starts one step and returns false when it failed. Callbacks that are not set are treated in two
// ways: a missing tap, tapWorld, press or quit is passed over as a success, while a missing
// locate, click, slide, positions, screenshot or command fails the step.
bool InputScriptPlayer::Run(const ScriptStep& step)
{
    using Kind = ScriptStep::Kind;
    const auto locate = [this](const std::string& name) -> std::optional<Vector2> {
        if (!actions_.locate) {
            Log::Error("Script: this run cannot find objects on the screen");
            return std::nullopt;
        }
        return actions_.locate(name);
    };
    const auto startDrag = [this](Vector2 from, Vector2 to, float seconds) {
        // Only the press goes out now. Elapsed time starts at 0, and the first move comes with the
        // next Advance.
        drag_ = DragUnderWay{from, to, seconds, 0.0f};
        if (actions_.press) {
            actions_.press(from);
        }
    };
    switch (step.kind) {
    case Kind::Wait:
        // "wait 0" leaves nothing to count down but still ends the frame, so it works as a gap of
        // one frame.
        waitLeft_ = step.seconds;
        return true;
    case Kind::Tap:
        if (actions_.tap) {
            actions_.tap(step.point);
        }
        return true;
    case Kind::TapWorld:
        return !actions_.tapWorld || actions_.tapWorld(step.point);
    case Kind::Drag:
        startDrag(step.point, step.to, step.seconds);
        return true;
    case Kind::TapObject: {
        const std::optional<Vector2> at = locate(step.text);
        if (at && actions_.tap) {
            actions_.tap(*at);
        }
        return at.has_value();
    }
    case Kind::DragObject: {
        // Both ends are found before anything is pressed, so a missing object cannot leave the
        // pointer held down. The end point is fixed here: the drag goes to where the second object
        // stood at the start, even if it moves.
        const std::optional<Vector2> from = locate(step.text);
        const std::optional<Vector2> to = locate(step.argument);
        if (!from || !to) {
            return false;
        }
        startDrag(*from, *to, step.seconds);
        return true;
    }
    case Kind::WaitFor:
        // An object that is already there costs no frame, and the next step runs in this same one.
        if (actions_.exists && actions_.exists(step.text)) {
            return true;
        }
        // With 0 seconds the step is a plain check that the object exists now.
        if (step.seconds <= 0.0f) {
            Log::Error("Script: no active object named '{}'", step.text);
            return false;
        }
        // Looked for again at the start of each later frame, until it is there or the time is up.
        waitFor_ = &step;
        waitForElapsed_ = 0.0f;
        return true;
    case Kind::Click:
        return actions_.click && actions_.click(step.text);
    case Kind::Slide:
        return actions_.slide && actions_.slide(step.text, step.value);
    case Kind::LogPos: {
        const std::vector<Vector3> found = actions_.positions ? actions_.positions(step.text) : std::vector<Vector3>{};
        if (found.empty()) {
            Log::Error("Script: no active object named '{}'", step.text);
            return false;
        }
        for (const Vector3& p : found) {
            Log::Info("Script position {}: {:.3f} {:.3f} {:.3f}", step.text, Shown(p.x), Shown(p.y), Shown(p.z));
        }
        return true;
    }
    case Kind::Screenshot:
        return actions_.screenshot && actions_.screenshot(step.text);
    case Kind::Log:
        Log::Info("script: {}", step.text);
        return true;
    case Kind::Command:
        return actions_.command && actions_.command(step.text, step.argument);
    case Kind::Quit:
        if (actions_.quit) {
            actions_.quit();
        }
        return true;
    }
    return true;
}

// Call once per frame with that frame's real seconds; returns true while there is more to do. The
// early returns keep steps in order: no new step starts during a drag, a wait, an unanswered
// waitfor or while injected input is queued.
bool InputScriptPlayer::Advance(float realSeconds)
{
    if (drag_) {
        // The release has the frame to itself, so that a press of the next step is not merged into it.
        AdvanceDrag(realSeconds);
        return true;
    }
    if (waitLeft_ > 0.0f) {
        // The countdown starts on the frame after the wait step ran. For "wait 1" at 0.02 s a
        // frame, 0.02 s is left after 49 frames, above the 0.01 s of slack, and about 0 after the
        // 50th, so the next step runs in that frame.
        waitLeft_ -= realSeconds;
        // Half a frame of slack, so that "wait 1" at 50 frames a second is exactly 50 frames.
        if (waitLeft_ > realSeconds * 0.5f) {
            return true;
        }
        // What is left over, above or below zero, is dropped and not carried into the next wait.
        waitLeft_ = 0.0f;
    }
    // When the waitfor ends in this frame, control falls through and the following steps can run
    // at once.
    if (waitFor_ != nullptr && !AdvanceWaitFor(realSeconds)) {
        return true;
    }
    bool isInputPending = false;
    Guard("script input", [&] { isInputPending = actions_.inputPending && actions_.inputPending(); });
    if (isInputPending) {
        return true;
    }
    // Runs steps until one needs a frame of its own, so a row of log or logpos lines is done in a
    // single frame. next_ moves on before the step runs, so a step that faults is not tried again.
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_++];
        bool ok = false;
        // A step that faults has failed as much as one that reports it.
        Guard("script step", [&] { ok = Run(step); });
        if (!ok) {
            Fail(step);
        }
        // A step that failed still ends the frame if its kind does.
        if (waitFor_ != nullptr || EndsFrame(step.kind)) {
            break;
        }
    }
    // Being out of steps is not enough to be done: the last one may have been a wait, a drag or a
    // waitfor that is still running.
    return !isFinished() || waitLeft_ > 0.0f || drag_.has_value() || waitFor_ != nullptr;
}

} // namespace engine
