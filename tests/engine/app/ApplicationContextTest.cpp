/*
 * Checks that engine-wide state belongs to a running application: it is reachable through static
 * calls while the application lives, and gone or back to defaults once it is destroyed. Lifetimes
 * are set by block scopes, so where the braces close is part of what is tested.
 */
#include "engine/app/Application.h"
#include "engine/core/Context.h"
#include "engine/core/Template.h"
#include "engine/render/SortingLayers.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Settings.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(ApplicationContext, IsCurrentWhileTheApplicationLivesAndGoneAfter)
{
    {
        support::EngineHarness game;
        EXPECT_EQ(engine::Context::TryCurrent(), &game.app().context());
        EXPECT_EQ(engine::PersistentData::Path(), game.dataDir().path()) << "the folder given in the options";
    }
    EXPECT_EQ(engine::Context::TryCurrent(), nullptr);
}

TEST(ApplicationContext, NothingOneRunSetsUpReachesTheNext)
{
    // Lives outside the block because the path is compared after the first run has ended.
    std::filesystem::path firstFolder;
    {
        support::EngineHarness first;
        engine::Templates::Register({"Marker", nullptr});
        engine::Application::SetTargetFrameRate(10);
        engine::Settings settings;
        settings.timeUrl = "https://time.example/";
        engine::Settings::SetCurrent(settings);
        engine::SortingLayers::SetNames({"Far", "Near"});
        ASSERT_TRUE(engine::PlayerPrefs::Current().SetString("startMovieValue", "off"));
        firstFolder = engine::PersistentData::Path();
        // Confirms that the changes took hold; otherwise the checks on the second run could pass
        // without proving anything.
        ASSERT_NE(engine::Templates::Find("Marker"), nullptr);
        ASSERT_EQ(engine::Application::targetFrameRate(), 10);
    }
    // Started after the first harness is destroyed, so the two runs never overlap.
    support::EngineHarness second;
    EXPECT_EQ(engine::Templates::Find("Marker"), nullptr);
    EXPECT_EQ(engine::Application::targetFrameRate(), 50);
    EXPECT_EQ(engine::Settings::Current().timeUrl, "");
    EXPECT_EQ(
        engine::SortingLayers::Names(), (std::vector<std::string>{"Background", "Default", "Object", "Effect", "UI"}));
    EXPECT_NE(engine::PersistentData::Path(), firstFolder);
    EXPECT_FALSE(engine::PlayerPrefs::Current().HasKey("startMovieValue"));
}

TEST(ApplicationContext, SettingsGivenInTheOptionsAreInForceFromTheStart)
{
    engine::ApplicationOptions options;
    // Filled in first so that the arrow below has a Settings object to reach.
    options.settings = engine::Settings{};
    options.settings->noticeHost = "notices.example";
    // Constructing the application is enough; no frame is run before the settings are read.
    engine::Application app(options);
    EXPECT_EQ(engine::Settings::Current().noticeHost, "notices.example");
}

} // namespace
