#pragma once
// Runs the real engine headless with a hand-stepped clock: fixed 0.02 s frames, a seeded random
// source and a temporary data folder.

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <optional>

namespace support {

class EngineHarness {
public:
    static constexpr float kFrame = 0.02f;

    /// `settings` are in force from the application's start (the defaults of a fresh `engine::Settings` when absent).
    explicit EngineHarness(std::uint64_t seed = 1234, std::optional<engine::Settings> settings = {});
    virtual ~EngineHarness();

    engine::Application& app() { return *app_; }
    engine::SceneManager& scenes() { return app_->scenes; }
    engine::Clock& clock() { return app_->clock; }
    const TempDir& dataDir() const { return dataDir_; }
    engine::LogCapture& log() { return log_; }

    /// Runs `frames` frames of 0.02 s real time each.
    void Step(int frames = 1);
    /// Runs whole frames until `seconds` of real time have passed (rounded to the nearest frame).
    void RunFor(double seconds);
    /// Runs frames until `done` returns true; false if `maxSeconds` passed first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10.0);

    /// Registers a scene built by `builder` and loads it at once.
    void LoadScene(const std::string& name, engine::SceneManager::SceneBuilder builder);

private:
    engine::LogCapture log_;
    TempDir dataDir_;
    std::unique_ptr<engine::Application> app_;
};

} // namespace support
