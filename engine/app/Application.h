#pragma once
// The running game: owns the engine services and runs the frame.

#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct ApplicationOptions {
    bool headless = true;              ///< no window and no audio device
    std::optional<float> fixedDeltaSeconds; ///< every frame lasts exactly this long (tests, recordings)
    std::uint64_t seed = 0x5eed;
    std::string windowTitle = "Orveil";
    int windowWidth = 1280;
    int windowHeight = 720;
};

/// Owns the clock, random source, scheduler, tweens and scenes, and makes them the current ones
/// while it lives. Only one Application runs at a time.
class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application; raises a Fault when none runs.
    static Application& Current();

    /// Frame rate the main loop paces to (frames per second); 0 or less means as fast as possible.
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();
    /// Keeps the display from sleeping while the game runs.
    static void SetKeepScreenOn(bool keepOn);

    /// Runs one frame that lasted `realSeconds`. The order of the steps is the order of the game.
    void Frame(float realSeconds);
    /// Runs frames until Quit or until `runForSeconds` of real game time have passed, then
    /// sends the quit notice. Returns the process exit code.
    int Run(std::optional<double> runForSeconds = {});
    /// Asks the main loop to end after the current frame.
    void Quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }
    /// Sends the pause notice to every component (minimised or restored).
    void Pause(bool isPaused);
    /// Sends the quit notice once.
    void SendQuitNotice();

    bool headless() const { return options_.headless; }
    const ApplicationOptions& options() const { return options_; }
    Window* window() const { return window_.get(); }

    Clock clock;
    Random random;
    Scheduler scheduler;
    TweenManager tweens;
    CurlHttpClient http; ///< HttpClient::Current() while the application runs; polled at step 5
    Localization localization;
    Audio audio;
    Renderer renderer;
    PhysicsWorld physics;
    Input input;             ///< fed by the window (or tests) and read at step 2
    EventSystem eventSystem; ///< pointer events at step 2, right after the input
    SceneManager scenes;

    /// Hooks for the steps that later modules fill (input, physics, rendering).
    std::function<void()> inputStep;
    /// Outside input for the frame (a timed input script), given the frame's real seconds; runs before the input.
    std::function<void(float realSeconds)> scriptStep;
    std::function<void(float fixedDelta)> fixedStep;
    std::function<void()> renderStep;

private:
    ApplicationOptions options_;
    std::unique_ptr<Window> window_;
    double physicsAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitNoticeSent_ = false;
    bool isPaused_ = false;
};

} // namespace engine
