/*
 * Starts the game on its shipped tables, with fake web and advertising services in place before
 * any scene loads. The base harness is built first, since the set-up needs its application and
 * scenes, and the destructor undoes the set-up before the members go.
 */
#include "support/GameHarness.h"

#include "engine/core/DataDir.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/DataManager.h"
#include "game/interface/intro/MainLoading.h"
#include "game/interface/intro/StartIntro.h"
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

GameHarness::GameHarness(const std::string& startScene, std::uint64_t seed, BootSequence boot, Story story)
    : GameHarness(startScene, seed, std::nullopt, boot, story)
{
}

GameHarness::GameHarness(const std::string& startScene, std::uint64_t seed, std::optional<engine::Settings> settings,
    BootSequence boot, Story story)
    : EngineHarness(seed, std::move(settings))
    , tables_(LoadShippedTables())
{
    previousHttp_ = &engine::HttpClient::Current();
    engine::HttpClient::SetCurrent(&http_);
    engine::RewardedAds::SetCurrent(&ads_);
    GameScenes::Register(scenes(), *tables_);
    // Written before the start scene loads, so the preference is in place from its first frame.
    if (story == Story::Seen) {
        engine::PlayerPrefs::Current().SetString(StartIntro::prefKey, "off");
    }
    scenes().LoadSceneImmediate(startScene);
    if (boot == BootSequence::Held) {
        // Switched off before its first frame, the sequence never starts.
        for (MainLoading* loading : engine::FindObjectsOfType<MainLoading>()) {
            loading->SetEnabled(false);
        }
    }
}

GameHarness::~GameHarness()
{
    // The scenes refer to the tables, so they go first.
    scenes().DestroyEverything();
    // The fakes are members of this class and die before the base's application, so the current
    // services must stop pointing at them here.
    engine::HttpClient::SetCurrent(previousHttp_);
    engine::RewardedAds::SetCurrent(&app().ads);
}

bool GameHarness::RunUntilLoaded(double maxSeconds)
{
    // One frame runs first, since a missing save manager counts as loaded and the wait could
    // otherwise end before the scene had created one.
    Step();
    return RunUntil([] { return !DataManager::HasInstance() || DataManager::Instance().isLoadFinished(); }, maxSeconds);
}

} // namespace support
