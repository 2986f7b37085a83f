/*
 * Checks the order in which the data folder is chosen: a non-empty environment value, then a
 * folder named "data" beside the executable, then the source tree's path. The first three tests
 * pass these places in directly; the last two call the function that takes no arguments.
 */
#include "engine/core/DataDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

/// A fresh folder standing for the executable's folder, removed at the end of the test.
struct ExecutableFolder {
    // The process id and the test name are part of the path, so test processes running side by
    // side do not share a folder. Remains of an earlier run under the same id are removed first.
    ExecutableFolder()
    {
        path = fs::temp_directory_path()
            / ("orveil-datadir-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ExecutableFolder() { fs::remove_all(path); }
    fs::path path;
};

} // namespace

TEST(DataDir, EnvironmentWinsOverEveryOtherPlace)
{
    ExecutableFolder exe;
    // This folder exists, so the environment value wins by rank and not for lack of a rival.
    fs::create_directory(exe.path / "data");
    EXPECT_EQ(engine::ChooseDataDir(fs::path("/opt/orveil-data"), exe.path, "/src/data"), fs::path("/opt/orveil-data"));
}

TEST(DataDir, EmptyEnvironmentFallsBackToTheFolderBesideTheExecutable)
{
    ExecutableFolder exe;
    fs::create_directory(exe.path / "data");
    // An empty path counts as unset, just like no value at all.
    EXPECT_EQ(engine::ChooseDataDir(fs::path(), exe.path, "/src/data"), exe.path / "data");
    EXPECT_EQ(engine::ChooseDataDir(std::nullopt, exe.path, "/src/data"), exe.path / "data");
}

TEST(DataDir, SourceTreeIsTheLastResort)
{
    ExecutableFolder exe;
    EXPECT_EQ(engine::ChooseDataDir(std::nullopt, exe.path, "/src/data"), fs::path("/src/data"));
    // A plain file named "data" is not a data folder.
    {
        // The stream is a temporary, so the file is written and closed when this statement ends,
        // before the next check looks at it.
        std::ofstream(exe.path / "data") << "x";
    }
    EXPECT_EQ(engine::ChooseDataDir(std::nullopt, exe.path, "/src/data"), fs::path("/src/data"));
    EXPECT_EQ(engine::ChooseDataDir(std::nullopt, fs::path(), "/src/data"), fs::path("/src/data"));
}

TEST(DataDir, ReadsTheEnvironmentVariable)
{
    const char* before = std::getenv("ORVEIL_DATA");
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("ORVEIL_DATA", "/tmp/orveil-elsewhere", 1);
    const fs::path chosen = engine::DataDir();
    // Put back before the check, so later tests in this process find the environment unchanged.
    if (saved) {
        ::setenv("ORVEIL_DATA", saved->c_str(), 1);
    } else {
        ::unsetenv("ORVEIL_DATA");
    }
    EXPECT_EQ(chosen, fs::path("/tmp/orveil-elsewhere"));
}

TEST(DataDir, ShippedFolderHoldsTheTables)
{
    EXPECT_TRUE(fs::is_directory(engine::DataDir() / "tables")) << engine::DataDir();
}
