#pragma once
// The running game: owns the engine services and runs the frame.

#include "engine/ads/SimulatedRewardedAds.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct ApplicationOptions {
    bool headless = true; ///< no window and no audio device
    std::optional<float> fixedDeltaSeconds; ///< every frame lasts exactly this long (tests, recordings)
    /// Headless only. Off: frames run as fast as they can, each first waiting for the file reads and web requests
    /// in flight, so a run's outcome depends only on its inputs, seed and script. On: frames follow the wall clock
    /// at the target frame rate, as with a window, and wait for nothing.
    bool paced = false;
    std::uint64_t seed = 0x5eed;
    std::string windowTitle = "Orveil";
    int windowWidth = 1280;
    int windowHeight = 720;
    /// After the quit notice, Run keeps running frames while work holds the quit (see HoldQuit), for at most this
    /// many seconds of real time: room for a save already asking the web when the quit came, then the quit's own.
    float quitHoldLimitSeconds = 30.0f;
    /// The persistent data folder (saves, preferences), made when missing; empty leaves it unset.
    std::filesystem::path persistentDataPath;
    /// The settings in force for this run; the defaults of a fresh `Settings` when absent.
    std::optional<Settings> settings;
};

/// Owns the clock, random source, scheduler, tweens, scenes and the other services, and the context of the game's
/// own state, and makes them the current ones while it lives. Only one Application runs at a time.
class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application; raises a Fault when none runs.
    static Application& Current();

    /// Frame rate the running application's main loop paces to (frames per second); 0 or less means as fast as
    /// possible. It starts at 50 for every application; raises a Fault when none runs.
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();
    /// Keeps the display from sleeping while the game runs.
    static void SetKeepScreenOn(bool keepOn);

    /// Runs one frame that lasted `realSeconds`. The order of the steps is the order of the game. Headless and
    /// unpaced, it first waits for the work in flight (see ApplicationOptions::paced).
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
    /// True once the quit notice has gone out: the process is about to end, so work should be brief.
    bool isQuitNoticeSent() const { return quitNoticeSent_; }

    /// Keeps the process running after the quit notice while it is held, so that work the notice started (a save)
    /// can finish. Move-only; releasing it, or dropping it, lets the quit go on.
    class QuitHold {
    public:
        QuitHold() = default;
        QuitHold(QuitHold&& other) noexcept
            : count_(std::move(other.count_))
        {
        }
        QuitHold& operator=(QuitHold&& other) noexcept;
        QuitHold(const QuitHold&) = delete;
        QuitHold& operator=(const QuitHold&) = delete;
        ~QuitHold() { Release(); }

        bool isHeld() const { return count_ != nullptr; }
        void Release();

    private:
        friend class Application;
        explicit QuitHold(std::shared_ptr<int> count);
        std::shared_ptr<int> count_;
    };
    /// A hold on the quit: after SendQuitNotice, Run keeps running frames until no hold is left, or until
    /// `quitHoldLimitSeconds` of real time have passed (then it logs a warning and returns).
    [[nodiscard]] QuitHold HoldQuit();
    /// Holds taken and not yet released.
    int quitHoldCount() const { return *quitHolds_; }
    /// Frames run and real game seconds passed when the quit notice went out, before any held work.
    std::int64_t quitNoticeFrame() const { return quitNoticeFrame_; }
    double quitNoticeTime() const { return quitNoticeTime_; }

    bool headless() const { return options_.headless; }
    const ApplicationOptions& options() const { return options_; }
    Window* window() const { return window_.get(); }

private:
    // First in, last out: the context is current before any service is built and until the last has gone, so
    // what a service's end unhooks is still there.
    struct CurrentContext {
        CurrentContext();
        ~CurrentContext();
        Context context;
    } current_;

public:
    /// The game's own state of this run (templates, settings, data folder, the game's hooks).
    Context& context() { return current_.context; }

    Clock clock;
    Random random;
    Scheduler scheduler;
    TweenManager tweens;
    CurlHttpClient http; ///< HttpClient::Current() while the application runs; polled at step 5
    SimulatedRewardedAds ads; ///< RewardedAds::Current() while the application runs (the desktop's stand-in)
    Localization localization;
    Audio audio;
    Renderer renderer;
    PhysicsWorld physics;
    Input input; ///< fed by the window (or tests) and read at step 2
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
    int targetFps_ = 50;
    double physicsAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitNoticeSent_ = false;
    bool isPaused_ = false;
    std::shared_ptr<int> quitHolds_ = std::make_shared<int>(0); // shared with the holds, which may outlive us
    std::int64_t quitNoticeFrame_ = 0;
    double quitNoticeTime_ = 0.0;
    /// Runs frames after the quit notice while some hold is left, up to the limit.
    void FinishHeldWork();
    /// Blocks until the worker file reads and web requests in flight have ended, each within its own limit.
    void WaitForWorkInFlight();
};

} // namespace engine
