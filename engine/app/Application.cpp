#include "engine/app/Application.h"

#include "engine/core/DataDir.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Settings.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {
Application* currentApp = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8; // no catch-up spiral after a long stall
} // namespace

Application::CurrentContext::CurrentContext()
{
    if (currentApp != nullptr) {
        RaiseFault("only one Application can run at a time");
    }
    Context::SetCurrent(&context);
}

Application::CurrentContext::~CurrentContext() { Context::SetCurrent(nullptr); }

Application::Application(ApplicationOptions options)
    : random(options.seed)
    , options_(std::move(options))
{
    currentApp = this;
    if (options_.settings) {
        Settings::SetCurrent(*options_.settings);
    }
    if (!options_.persistentDataPath.empty()) {
        PersistentData::SetPath(options_.persistentDataPath);
    }
    Clock::SetCurrent(&clock);
    Random::SetCurrent(&random);
    Scheduler::SetCurrent(&scheduler);
    TweenManager::SetCurrent(&tweens);
    HttpClient::SetCurrent(&http);
    // Test runs point the game at local servers whose authority only this file names.
    http.SetCaFile(Settings::Current().caFile);
    RewardedAds::SetCurrent(&ads);
    Localization::SetCurrent(&localization);
    if (!localization.LoadStringTables(DataDir() / "strings")) {
        Log::Warn("Some string tables could not be used; their labels show keys (see the warnings above)");
    }
    Audio::SetCurrent(&audio);
    Renderer::SetCurrent(&renderer);
    PhysicsWorld::SetCurrent(&physics);
    Input::SetCurrent(&input);
    EventSystem::SetCurrent(&eventSystem);
    eventSystem.EnsureCanvasPass();
    inputStep = [this] {
        input.BeginFrame();
        eventSystem.Process();
    };
    SceneManager::SetCurrent(&scenes);
    if (!options_.headless) {
        window_ = Window::Open(options_.windowTitle, options_.windowWidth, options_.windowHeight);
        if (!window_) {
            Log::Warn("Running without a window");
            options_.headless = true;
        }
    }
    if (window_) {
        renderer.AttachWindow(*window_);
        renderStep = [this] { renderer.RenderFrame(); };
    }
    audio.OpenDevice(options_.headless);
    if (!options_.headless) {
        audio.LoadClips(); // at start, so the first sound does not stall a frame
    }
}

Application::~Application()
{
    // Objects go first, while the services their hooks use are still current.
    scenes.DestroyEverything();
    tweens.KillAll(false);
    audio.CloseDevice(); // before the window, whose end shuts SDL down
    renderer.DetachWindow(); // its textures go before the window's SDL renderer
    window_.reset();
    SceneManager::SetCurrent(nullptr);
    EventSystem::SetCurrent(nullptr);
    Input::SetCurrent(nullptr);
    PhysicsWorld::SetCurrent(nullptr);
    Renderer::SetCurrent(nullptr);
    Audio::SetCurrent(nullptr);
    Localization::SetCurrent(nullptr);
    RewardedAds::SetCurrent(nullptr);
    HttpClient::SetCurrent(nullptr);
    TweenManager::SetCurrent(nullptr);
    Scheduler::SetCurrent(nullptr);
    Random::SetCurrent(nullptr);
    Clock::SetCurrent(nullptr);
    currentApp = nullptr;
}

Application& Application::Current()
{
    if (currentApp == nullptr) {
        RaiseFault("no Application is running");
    }
    return *currentApp;
}

void Application::SetTargetFrameRate(int framesPerSecond) { Current().targetFps_ = framesPerSecond; }

int Application::targetFrameRate() { return Current().targetFps_; }

void Application::SetKeepScreenOn(bool keepOn)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (keepOn) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Application::Frame(float realSeconds)
{
    // 0. Headless and unpaced, frames run ahead of the wall clock: the reads and requests started earlier end
    //    first, so their results arrive at the same frame however busy the machine is.
    if (options_.headless && !options_.paced) {
        WaitForWorkInFlight();
    }

    // 1. Time.
    clock.BeginFrame(realSeconds);

    // 2. Input and window events.
    if (window_) {
        const WindowEvents events = window_->PollEvents();
        if (events.minimised) {
            Pause(true);
        }
        if (events.restored) {
            Pause(false);
        }
        if (events.quitRequested) {
            Quit();
        }
    }
    if (scriptStep) {
        Guard("input script", [&] { scriptStep(realSeconds); });
    }
    if (inputStep) {
        Guard("input", inputStep);
    }

    // 3. Physics: fixed steps of scaled time, with their trigger and contact callbacks.
    physicsAccumulator_ += clock.deltaTime;
    int steps = 0;
    while (physicsAccumulator_ >= Clock::fixedDeltaTime - 1e-6 && steps < kMaxFixedStepsPerFrame) {
        physicsAccumulator_ -= Clock::fixedDeltaTime;
        ++steps;
        Guard("physics step", [&] { physics.Step(Clock::fixedDeltaTime); });
        if (fixedStep) {
            Guard("physics step", [&] { fixedStep(Clock::fixedDeltaTime); });
        }
    }
    if (steps == kMaxFixedStepsPerFrame) {
        physicsAccumulator_ = 0.0;
    }

    // 4. Start, then Update.
    scenes.StartAndUpdate();
    // 5. Network answers that arrived, then routines and tasks whose wait is over (those answers included).
    http.Poll();
    scheduler.Tick();
    // 6. Tweens.
    tweens.Update(clock.deltaTime, clock.unscaledDeltaTime);
    // 7. LateUpdate.
    scenes.LateUpdate();
    // 8. A requested scene load, then the destroy queue.
    scenes.EndOfFrame();
    // 9. The interface's one layout pass: drawn next, and hit tested by the next frame's pointer events.
    Guard("interface layout", [&] { eventSystem.UpdateLayout(); });
    // 10. Render.
    if (window_) {
        if (renderStep) {
            Guard("render", renderStep);
        } else {
            window_->Present(Color{0.02f, 0.03f, 0.08f, 1.0f});
        }
    }
}

int Application::Run(std::optional<double> runForSeconds)
{
    using SteadyClock = std::chrono::steady_clock;
    auto last = SteadyClock::now();
    auto nextFrame = last;
    double ranFor = 0.0;
    // With a window, or headless when asked, frames follow the wall clock; otherwise they run as fast as they can.
    const bool isRealTime = !options_.headless || options_.paced;
    while (!quitRequested_) {
        const bool paced = isRealTime && targetFps_ > 0;
        float delta = 0.0f;
        if (options_.fixedDeltaSeconds) {
            delta = *options_.fixedDeltaSeconds;
        } else if (!isRealTime) {
            delta = 1.0f / static_cast<float>(targetFps_ > 0 ? targetFps_ : 50);
        } else {
            const auto now = SteadyClock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        Frame(delta);
        ranFor += delta;
        if (runForSeconds && ranFor >= *runForSeconds - 0.5 * delta) {
            Quit();
        }
        if (paced) {
            const auto frameTime
                = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / targetFps_));
            nextFrame += frameTime;
            const auto now = SteadyClock::now();
            if (nextFrame > now) {
                std::this_thread::sleep_until(nextFrame);
            } else {
                nextFrame = now; // behind: no catch-up
            }
        }
    }
    SendQuitNotice();
    FinishHeldWork();
    return 0;
}

Application::QuitHold::QuitHold(std::shared_ptr<int> count)
    : count_(std::move(count))
{
    ++*count_;
}

Application::QuitHold& Application::QuitHold::operator=(QuitHold&& other) noexcept
{
    if (this != &other) {
        Release();
        count_ = std::move(other.count_);
    }
    return *this;
}

void Application::QuitHold::Release()
{
    if (count_) {
        --*count_;
        count_.reset();
    }
}

Application::QuitHold Application::HoldQuit() { return QuitHold{quitHolds_}; }

void Application::FinishHeldWork()
{
    if (*quitHolds_ <= 0) {
        return;
    }
    using SteadyClock = std::chrono::steady_clock;
    const auto start = SteadyClock::now();
    const auto limit = std::chrono::duration<double>(options_.quitHoldLimitSeconds);
    const float delta = options_.fixedDeltaSeconds ? *options_.fixedDeltaSeconds
                                                   : 1.0f / static_cast<float>(targetFps_ > 0 ? targetFps_ : 50);
    // Paced in real time even headless: what is awaited (a web answer, a disk write) runs on the wall clock.
    const auto frameTime = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(delta));
    Log::Info("Finishing {} piece(s) of work before quitting", *quitHolds_);
    auto nextFrame = start;
    while (*quitHolds_ > 0) {
        if (SteadyClock::now() - start >= limit) {
            Log::Warn("Quitting with {} piece(s) of work unfinished after {:.0f} s", *quitHolds_,
                options_.quitHoldLimitSeconds);
            return;
        }
        Frame(delta);
        nextFrame += frameTime;
        std::this_thread::sleep_until(nextFrame);
    }
    Log::Info("The work held at quit finished after {} frame(s)", clock.frameCount - quitNoticeFrame_);
}

void Application::WaitForWorkInFlight()
{
    if (!FileStore::WaitForReadsInFlight()) {
        Log::Debug("Frame {}: a file read is still running past its wait limit", clock.frameCount + 1);
    }
    if (!http.WaitForRequestsInFlight()) {
        Log::Debug("Frame {}: a web request is still running past its wait limit", clock.frameCount + 1);
    }
}

void Application::Pause(bool isPaused)
{
    if (isPaused == isPaused_) {
        return;
    }
    isPaused_ = isPaused;
    scenes.BroadcastApplicationPause(isPaused);
}

void Application::SendQuitNotice()
{
    if (quitNoticeSent_) {
        return;
    }
    quitNoticeSent_ = true;
    quitNoticeFrame_ = clock.frameCount;
    quitNoticeTime_ = clock.unscaledTime;
    scenes.BroadcastApplicationQuit();
}

} // namespace engine
