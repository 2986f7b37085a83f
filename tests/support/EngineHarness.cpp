#include "support/EngineHarness.h"

#include "engine/storage/FileStore.h"

#include <cmath>

namespace support {

EngineHarness::EngineHarness(std::uint64_t seed)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = kFrame;
    options.seed = seed;
    options.persistentDataPath = dataDir_.path();
    app_ = std::make_unique<engine::Application>(options);
}

EngineHarness::~EngineHarness() { app_.reset(); }

void EngineHarness::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Frames here run far faster than real time; file reads finish by the next frame, however busy the disk.
        engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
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
    return done();
}

void EngineHarness::LoadScene(const std::string& name, engine::SceneManager::SceneBuilder builder)
{
    if (!scenes().HasScene(name)) {
        scenes().Register(name, std::move(builder));
    }
    scenes().LoadSceneImmediate(name);
}

} // namespace support
