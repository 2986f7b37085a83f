/*
 * Builds a headless application on a temporary folder and advances it in fixed frames; the timed
 * runs all go through Step, so 1.5 s is always 75 frames.
 */
#include "support/EngineHarness.h"

#include <cmath>

namespace support {

EngineHarness::EngineHarness(std::uint64_t seed, std::optional<engine::Settings> settings)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = kFrame;
    options.seed = seed;
    options.persistentDataPath = dataDir_.path();
    options.settings = std::move(settings);
    app_ = std::make_unique<engine::Application>(options);
}

EngineHarness::~EngineHarness() { app_.reset(); }

void EngineHarness::Step(int frames)
{
    // Headless frames wait for the file reads and web requests in flight themselves.
    for (int i = 0; i < frames; ++i) {
        app_->Frame(kFrame);
    }
}

void EngineHarness::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineHarness::RunUntil(const std::function<bool()>& done, double maxSeconds)
{
    const int limit = static_cast<int>(std::lround(maxSeconds / kFrame));
    for (int i = 0; i < limit; ++i) {
        if (done()) {
            return true;
        }
        Step();
    }
    // The condition is tested before each frame and once more here, so a result reached in the
    // very last frame still counts.
    return done();
}

void EngineHarness::LoadScene(const std::string& name, engine::SceneManager::SceneBuilder builder)
{
    // A name already registered keeps its first builder, and the one passed now is ignored.
    if (!scenes().HasScene(name)) {
        scenes().Register(name, std::move(builder));
    }
    scenes().LoadSceneImmediate(name);
}

} // namespace support
