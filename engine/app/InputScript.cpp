#include "engine/app/InputScript.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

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

std::optional<float> Number(std::string_view word)
{
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

ScriptParse ParseInputScript(std::string_view text, const std::vector<std::string>& commands)
{
    ScriptParse result;
    int lineNumber = 0;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = text.find('\n', at);
        const std::string_view raw = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> words = Words(line);
        const std::string_view verb = words.front();
        const std::string_view rest = Trim(line.substr(verb.size()));
        auto fail = [&](const std::string& why) {
            result.errors.push_back(fmt::format("line {}: {} ('{}')", lineNumber, why, line));
        };
        ScriptStep step;
        step.line = lineNumber;
        if (verb == "wait") {
            const auto seconds = words.size() == 2 ? Number(words[1]) : std::nullopt;
            if (!seconds || *seconds < 0.0f) {
                fail("wait needs one number of seconds, 0 or more");
                continue;
            }
            step.kind = ScriptStep::Kind::Wait;
            step.seconds = *seconds;
        } else if (verb == "tap" || verb == "tapworld") {
            const auto x = words.size() == 3 ? Number(words[1]) : std::nullopt;
            const auto y = words.size() == 3 ? Number(words[2]) : std::nullopt;
            if (!x || !y) {
                fail(std::string(verb) + " needs two numbers, x and y");
                continue;
            }
            step.kind = verb == "tap" ? ScriptStep::Kind::Tap : ScriptStep::Kind::TapWorld;
            step.point = {*x, *y};
        } else if (verb == "drag") {
            std::optional<float> numbers[5];
            bool read = words.size() == 6;
            for (size_t i = 0; read && i < 5; ++i) {
                numbers[i] = Number(words[i + 1]);
                read = numbers[i].has_value();
            }
            if (!read || *numbers[4] <= 0.0f) {
                fail("drag needs x and y of its start, x and y of its end, and seconds above 0");
                continue;
            }
            step.kind = ScriptStep::Kind::Drag;
            step.point = {*numbers[0], *numbers[1]};
            step.to = {*numbers[2], *numbers[3]};
            step.seconds = *numbers[4];
        } else if (verb == "click" || verb == "screenshot" || verb == "log") {
            if (rest.empty()) {
                fail(std::string(verb) + " needs an argument");
                continue;
            }
            step.kind = verb == "click" ? ScriptStep::Kind::Click
                : verb == "screenshot"  ? ScriptStep::Kind::Screenshot
                                        : ScriptStep::Kind::Log;
            step.text = std::string(rest);
        } else if (verb == "quit") {
            step.kind = ScriptStep::Kind::Quit;
        } else if (std::find(commands.begin(), commands.end(), verb) != commands.end()) {
            if (rest.empty()) {
                fail(std::string(verb) + " needs an argument");
                continue;
            }
            step.kind = ScriptStep::Kind::Command;
            step.text = std::string(verb);
            step.argument = std::string(rest);
        } else {
            fail("unknown step '" + std::string(verb) + "'");
            continue;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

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

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptStep> steps, ScriptActions actions)
    : steps_(std::move(steps))
    , actions_(std::move(actions))
{
}

bool InputScriptPlayer::AdvanceDrag(float realSeconds)
{
    dragElapsed_ += realSeconds;
    const ScriptStep& step = *drag_;
    // Half a frame of slack, as for waits: a drag of 0.5 s at 50 frames a second lasts 25 frames.
    const bool ended = dragElapsed_ >= step.seconds - realSeconds * 0.5f;
    const float share = ended ? 1.0f : dragElapsed_ / step.seconds;
    const Vector2 at = step.point + (step.to - step.point) * share;
    Guard("script drag", [&] {
        if (actions_.move) {
            actions_.move(at);
        }
        if (ended && actions_.release) {
            actions_.release(at);
        }
    });
    if (ended) {
        drag_ = nullptr;
    }
    return !ended;
}

bool InputScriptPlayer::Advance(float realSeconds)
{
    if (drag_ != nullptr) {
        // The release has the frame to itself, so that a press of the next step is not merged into it.
        AdvanceDrag(realSeconds);
        return true;
    }
    if (waitLeft_ > 0.0f) {
        waitLeft_ -= realSeconds;
        // Half a frame of slack, so that "wait 1" at 50 frames a second is exactly 50 frames.
        if (waitLeft_ > realSeconds * 0.5f) {
            return true;
        }
        waitLeft_ = 0.0f;
    }
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_++];
        bool ok = true;
        Guard("script step", [&] {
            switch (step.kind) {
            case ScriptStep::Kind::Wait:
                waitLeft_ = step.seconds;
                break;
            case ScriptStep::Kind::Tap:
                if (actions_.tap) {
                    actions_.tap(step.point);
                }
                break;
            case ScriptStep::Kind::TapWorld:
                if (actions_.tapWorld) {
                    actions_.tapWorld(step.point);
                }
                break;
            case ScriptStep::Kind::Drag:
                drag_ = &step;
                dragElapsed_ = 0.0f;
                if (actions_.press) {
                    actions_.press(step.point);
                }
                break;
            case ScriptStep::Kind::Click:
                ok = actions_.click && actions_.click(step.text);
                break;
            case ScriptStep::Kind::Screenshot:
                ok = actions_.screenshot && actions_.screenshot(step.text);
                break;
            case ScriptStep::Kind::Log:
                Log::Info("script: {}", step.text);
                break;
            case ScriptStep::Kind::Command:
                ok = actions_.command && actions_.command(step.text, step.argument);
                break;
            case ScriptStep::Kind::Quit:
                if (actions_.quit) {
                    actions_.quit();
                }
                break;
            }
        });
        if (!ok) {
            ++failures_;
            Log::Error("script line {}: step failed", step.line);
        }
        // A tap needs a frame of its own to be seen; a wait or a drag ends this frame's steps.
        if (step.kind == ScriptStep::Kind::Wait || step.kind == ScriptStep::Kind::Tap
            || step.kind == ScriptStep::Kind::Drag || step.kind == ScriptStep::Kind::TapWorld
            || step.kind == ScriptStep::Kind::Click || step.kind == ScriptStep::Kind::Quit
            || step.kind == ScriptStep::Kind::Command) {
            break;
        }
    }
    return !isFinished() || waitLeft_ > 0.0f || drag_ != nullptr;
}

} // namespace engine
