#pragma once
// Finds the folder of the shipped game data (tables, strings, art, audio).

#include <filesystem>
#include <optional>

namespace engine {

/// The shipped data folder: the environment variable ORVEIL_DATA when it is set and not empty, else a `data`
/// folder beside the executable when there is one, else the source tree's `data` folder.
std::filesystem::path DataDir();

/// The choice `DataDir` makes, from its three candidates: `envValue` wins when set and not empty,
/// then `executableDir / "data"` when it is a folder, then `sourceDataDir`.
std::filesystem::path ChooseDataDir(const std::optional<std::filesystem::path>& envValue,
    const std::filesystem::path& executableDir, const std::filesystem::path& sourceDataDir);

} // namespace engine
