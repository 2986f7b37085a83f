#pragma once
// The game as a benchmark runs it: headless fixed frames, the shipped tables and scenes, a fresh save folder and no
// network, started in the main scene with the shipped settings as a player would be.

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Settings.h"
#include "game/core/data/GameTables.h"
#include "game/scenes/GameScenes.h"
#include "support/SaveFolder.h"

#include <chrono>
#include <memory>

namespace bench {

class HeadlessGame {
public:
    static constexpr float kFrameSeconds = 0.02f;

    /// Loads the tables and, when they load, starts the main scene and runs 100 frames past its start-up.
    HeadlessGame()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
        tables_ = LoadGameTables(engine::DataDir() / "tables");
        if (!tables_.IsLoaded()) {
            return;
        }
        engine::ApplicationOptions options;
        // The shipped settings, as a player's game reads them (the web stays faked below).
        const engine::SettingsLoad settings = engine::Settings::Load(engine::Settings::DefaultFile());
        if (settings.IsLoaded()) {
            options.settings = *settings.settings;
        }
        options.headless = true;
        options.fixedDeltaSeconds = kFrameSeconds;
        app_ = std::make_unique<engine::Application>(options);
        engine::PersistentData::SetPath(folder_.path());
        appHttp_ = &engine::HttpClient::Current();
        engine::HttpClient::SetCurrent(&http_);
        GameScenes::Register(app_->scenes, *tables_.tables);
        app_->scenes.LoadSceneImmediate("MainScene");
        Run(100);
    }
    ~HeadlessGame()
    {
        if (app_) {
            app_->scenes.DestroyEverything();
            engine::HttpClient::SetCurrent(appHttp_);
        }
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool IsLoaded() const { return tables_.IsLoaded(); }
    const GameTables& tables() const { return *tables_.tables; }
    engine::Application& app() { return *app_; }
    void Frame() { app_->Frame(kFrameSeconds); }
    /// Frames that first wait for the file reads in flight, as a headless run of the game does.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
            app_->Frame(kFrameSeconds);
        }
    }

private:
    GameTablesLoad tables_;
    SaveFolder folder_;
    std::unique_ptr<engine::Application> app_;
    engine::FakeHttpClient http_;
    engine::HttpClient* appHttp_ = nullptr;
};

} // namespace bench
