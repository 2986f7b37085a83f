/*
 * Drives pauses and a quit through the full game harness and judges the saves by what they leave
 * behind: requests to a scripted time host and database.json in the harness's data directory.
 * SetUp waits until DataManager has loaded, points it at that host and takes the DownSave from
 * DataManager's own object. One save makes one request here, so the request count stands for the
 * number of saves.
 */
#include "game/core/DownSave.h"

#include "game/core/DataManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "https://time-one.test/";

class DownSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.RunUntil([] { return DataManager::HasInstance() && DataManager::Instance().isLoadFinished(); }));
        DataManager::Instance().url = kHost;
        DataManager::Instance().urlReload.clear();
        // The reply takes 5 frames, which keeps a save open long enough for a second pause to
        // arrive during it.
        h.http().Script(kHost, engine::FakeHttpClient::Ok({{"Date", "Sat, 31 Jan 2026 08:26:00 GMT"}}), 5);
        downSave = DataManager::Instance().gameObject().GetComponent<DownSave>();
        ASSERT_NE(downSave, nullptr) << "the save manager's object carries the pause saver";
    }

    fs::path Database() const { return h.dataDir().path() / "database.json"; }

    support::GameHarness h;
    DownSave* downSave = nullptr;
};

TEST_F(DownSaveTest, EveryPauseToTheBackgroundSavesOneAfterTheOther)
{
    downSave->OnApplicationPause(true);
    // Two frames are fewer than the reply's five, so the second pause meets an unfinished save and
    // has to queue.
    h.Step(2);
    downSave->OnApplicationPause(true);
    ASSERT_TRUE(h.RunUntil([] { return !DataManager::Instance().isSaving(); }));
    ASSERT_EQ(h.http().RequestCount(kHost), 2);
    EXPECT_GE(h.http().requests()[1].frame - h.http().requests()[0].frame, 5) << "the second waited for the first";
    EXPECT_TRUE(fs::exists(Database()));
    EXPECT_TRUE(downSave->hasSavedData());
}

TEST_F(DownSaveTest, ComingBackToTheForegroundSavesNothing)
{
    downSave->OnApplicationPause(false);
    h.RunFor(0.5);
    EXPECT_TRUE(h.http().requests().empty());
    EXPECT_FALSE(fs::exists(Database()));
    EXPECT_FALSE(downSave->hasSavedData());
}

TEST_F(DownSaveTest, ThePauseNoticeOfTheApplicationReachesIt)
{
    h.app().Pause(true);
    h.app().Pause(false);
    h.app().Pause(true);
    ASSERT_TRUE(h.RunUntil([] { return !DataManager::Instance().isSaving(); }));
    EXPECT_EQ(h.http().RequestCount(kHost), 2);
}

TEST_F(DownSaveTest, QuittingSavesBeforeTheRunEnds)
{
    h.Hub().GoldAdd(777, false);
    EXPECT_EQ(h.app().Run(0.1), 0);
    EXPECT_EQ(h.http().RequestCount(kHost), 1);
    ASSERT_TRUE(fs::exists(Database())) << "Run waited for the save the quit notice started";
    std::ifstream in(Database());
    // 50777 is the 777 added above on top of the 50,000 gold the hub already held.
    EXPECT_EQ(nlohmann::ordered_json::parse(in)["gold"], 50777);
    EXPECT_FALSE(DataManager::Instance().isSaving());
    EXPECT_EQ(h.app().quitHoldCount(), 0);
}

} // namespace
