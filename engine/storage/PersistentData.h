#pragma once
// Where the game keeps what the player achieved: the persistent data folder.

#include <filesystem>

namespace engine {

namespace PersistentData {

/// The running game's folder, chosen at start (the platform's per-user folder, or --data-dir); empty until set.
/// Raises a Fault when no Application runs.
const std::filesystem::path& Path();
/// Sets the running game's folder and creates it when missing; returns false (and logs) when it cannot be made.
bool SetPath(const std::filesystem::path& folder);
/// Creates the folder when missing, without choosing it; returns false (and logs) when it cannot be made.
bool MakeFolder(const std::filesystem::path& folder);
/// The platform's per-user folder for this game, or an empty path when the platform has none.
std::filesystem::path DefaultPath();

} // namespace PersistentData

} // namespace engine
