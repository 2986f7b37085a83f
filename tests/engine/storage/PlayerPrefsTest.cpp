#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "prefs.json"; }

    support::TempDir dir_;
    LogCapture log_;
};

TEST_F(PlayerPrefsTest, EverySetIsOnDiskAtOnceForAFreshReader)
{
    {
        PlayerPrefs prefs(File());
        prefs.SetString("startMovieValue", "off");
        prefs.SetInt("launches", -3);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("doomed", "x");
        prefs.DeleteKey("doomed");
        // No save call and no destructor yet: a reader made now already sees everything.
        PlayerPrefs fresh(File());
        EXPECT_EQ(fresh.GetString("startMovieValue", "on"), "off");
        EXPECT_EQ(fresh.GetInt("launches"), -3);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fresh.GetFloat("volume")), std::bit_cast<std::uint32_t>(0.1f));
        EXPECT_FALSE(fresh.HasKey("doomed"));
        EXPECT_TRUE(fresh.HasKey("launches"));
    }
    EXPECT_EQ(FileStore::ReadNow(File()).text,
        "{\n    \"startMovieValue\": \"off\",\n    \"launches\": -3,\n    \"volume\": 0.1\n}");
}

TEST_F(PlayerPrefsTest, AbsentKeysAndValuesOfAnotherKindGiveTheFallback)
{
    PlayerPrefs prefs(File());
    prefs.SetString("name", "seven");
    prefs.SetInt("count", 7);
    EXPECT_EQ(prefs.GetString("absent", "on"), "on");
    EXPECT_EQ(prefs.GetString("count", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("name", 11), 11);
    EXPECT_EQ(prefs.GetFloat("name", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetFloat("count"), 7.0f) << "a whole number is a float too";
    prefs.SetFloat("ratio", 2.5f);
    EXPECT_EQ(prefs.GetInt("ratio", -1), -1);
    prefs.SetString("count", "replaced by a string");
    EXPECT_EQ(prefs.GetInt("count", -1), -1);
}

TEST_F(PlayerPrefsTest, FloatsThatAreNotFiniteAreRefusedAndTheOldValueKept)
{
    PlayerPrefs prefs(File());
    prefs.SetFloat("volume", 0.25f);
    EXPECT_FALSE(prefs.SetFloat("volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(prefs.SetFloat("volume", -std::numeric_limits<float>::infinity()));
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs(File()).GetFloat("volume"), 0.25f);
    EXPECT_GE(log_.CountAtLeast(LogLevel::Error), 2);
}

TEST_F(PlayerPrefsTest, ABrokenFileFallsBackToItsBackupOrToEmpty)
{
    {
        PlayerPrefs prefs(File());
        prefs.SetString("startMovieValue", "off");
        prefs.SetInt("launches", 2); // the backup now holds the first set
    }
    ASSERT_TRUE(FileStore::Write(File(), "{ \"startMovieValue\": ").ok()); // torn; the backup is the good file
    PlayerPrefs restored(File());
    EXPECT_EQ(restored.GetString("startMovieValue"), "off");
    EXPECT_EQ(restored.GetInt("launches"), 2);
    EXPECT_TRUE(log_.Contains("Preferences not read"));

    std::filesystem::remove(FileStore::BackupPath(File()));
    ASSERT_TRUE(FileStore::Write(File(), "[1, 2]").ok());
    std::filesystem::remove(FileStore::BackupPath(File()));
    PlayerPrefs empty(File());
    EXPECT_FALSE(empty.HasKey("startMovieValue"));
    EXPECT_EQ(empty.GetString("startMovieValue", "on"), "on");
    empty.SetString("startMovieValue", "off");
    EXPECT_EQ(PlayerPrefs(File()).GetString("startMovieValue"), "off") << "the next set writes a good file";
}

TEST_F(PlayerPrefsTest, CurrentLivesInTheCurrentPersistentFolder)
{
    support::EngineHarness first;
    PlayerPrefs::Current().SetString("startMovieValue", "off");
    EXPECT_EQ(PlayerPrefs::Current().file(), first.dataDir().path() / "prefs.json");
    EXPECT_TRUE(std::filesystem::exists(first.dataDir().path() / "prefs.json"));

    support::TempDir other;
    ASSERT_TRUE(PersistentData::SetPath(other.path()));
    EXPECT_FALSE(PlayerPrefs::Current().HasKey("startMovieValue")) << "another folder, another player";
    ASSERT_TRUE(PersistentData::SetPath(first.dataDir().path()));
    EXPECT_EQ(PlayerPrefs::Current().GetString("startMovieValue"), "off");
}

} // namespace
} // namespace engine
