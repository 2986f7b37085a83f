#include "support/GameHarness.h"

#include "engine/core/DataDir.h"
#include "game/core/DataManager.h"
#include "game/scenes/GameScenes.h"

#include <stdexcept>

namespace support {

namespace {
std::unique_ptr<GameTables> LoadShippedTables()
{
    GameTablesLoad load = LoadGameTables(engine::DataDir() / "tables");
    if (!load.IsLoaded()) {
        throw std::runtime_error("the shipped tables do not load: " + load.errors.front());
    }
    return std::move(load.tables);
}
} // namespace

GameHarness::GameHarness(const std::string& startScene, std::uint64_t seed, std::optional<engine::Settings> settings)
    : EngineHarness(seed, std::move(settings))
    , tables_(LoadShippedTables())
{
    previousHttp_ = &engine::HttpClient::Current();
    engine::HttpClient::SetCurrent(&http_);
    engine::RewardedAds::SetCurrent(&ads_);
    GameScenes::Register(scenes(), *tables_);
    scenes().LoadSceneImmediate(startScene);
}

GameHarness::~GameHarness()
{
    // The scenes refer to the tables, so they go first.
    scenes().DestroyEverything();
    engine::HttpClient::SetCurrent(previousHttp_);
    engine::RewardedAds::SetCurrent(&app().ads);
}

bool GameHarness::RunUntilLoaded(double maxSeconds)
{
    Step();
    return RunUntil([] { return !DataManager::HasInstance() || DataManager::Instance().isLoadFinished(); }, maxSeconds);
}

} // namespace support
