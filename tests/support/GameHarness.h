#pragma once
// Boots the real game headless: the shipped tables, every scene, the boot scene with its hub.

#include "engine/net/FakeHttpClient.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"
#include "support/EngineHarness.h"
#include "support/FakeRewardedAds.h"

#include <memory>
#include <string>

namespace support {

/// Whether a game started in the boot scene plays its boot sequence (logo, status line, then the title scene by
/// itself after 1.5 s) or stays in the boot scene, so that a test can build its own objects there.
enum class BootSequence { Held, Runs };

/// Whether the player has already seen the first-launch story (the preference "startMovieValue" is "off", so the
/// main scene opens on the HUD) or starts as on a first launch (no preference: the story plays on the way in).
enum class Story { Seen, FirstLaunch };

class GameHarness : public EngineHarness {
public:
    /// Loads the shipped tables, installs the fake HTTP client and advertising service, registers the game's scenes
    /// and loads `startScene`. `settings` are in force from the start (the defaults of a fresh one when absent).
    explicit GameHarness(const std::string& startScene = "Boot", std::uint64_t seed = 1234,
        std::optional<engine::Settings> settings = {}, BootSequence boot = BootSequence::Held,
        Story story = Story::Seen);
    /// The same with the fresh settings' defaults, for tests of the boot sequence and the story.
    GameHarness(const std::string& startScene, std::uint64_t seed, BootSequence boot, Story story = Story::Seen);
    ~GameHarness() override;

    const GameTables& tables() const { return *tables_; }
    GameManager& Hub() { return GameManager::Instance(); }
    /// The HTTP client game code reaches while the harness lives: scripted answers, never the network.
    engine::FakeHttpClient& http() { return http_; }
    /// The advertising service game code reaches while the harness lives: scripted outcomes, every call recorded.
    FakeRewardedAds& ads() { return ads_; }
    /// Runs frames until the start-up load (or the new-player set-up) has ended; false if it did not within
    /// `maxSeconds`. Boots that show no save manager count as loaded.
    bool RunUntilLoaded(double maxSeconds = 10.0);

private:
    std::unique_ptr<GameTables> tables_;
    engine::FakeHttpClient http_;
    engine::HttpClient* previousHttp_ = nullptr;
    FakeRewardedAds ads_;
};

} // namespace support
