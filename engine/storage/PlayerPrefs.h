#pragma once
// The player's small key-value settings, kept in "prefs.json" in the persistent data folder.

#include "engine/storage/Json.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A string, int or float per key, read from its file when made and written back whole (atomically, with a
/// backup) at every Set and Delete. A value is read with the getter of its own kind; asking for another kind
/// gives the fallback. Main thread only.
class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    /// Preferences kept in `file`. A missing file is an empty set; a file that cannot be read or parsed is
    /// logged, its backup is tried, and failing that the set starts empty.
    explicit PlayerPrefs(std::filesystem::path file);

    /// The preferences of the current persistent data folder (`PersistentData::Path() / "prefs.json"`),
    /// opened again when that folder has changed since the last call.
    static PlayerPrefs& Current();

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool HasKey(std::string_view key) const;

    /// Each setter stores the value and writes the file at once; it returns whether the file was written (a
    /// failure is logged, and the value is still kept for this run).
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, std::int32_t value);
    /// Refuses (and logs) a value that is not finite, keeping the stored one.
    bool SetFloat(std::string_view key, float value);
    /// Removes the key, if present, and writes the file.
    bool DeleteKey(std::string_view key);

    const std::filesystem::path& file() const { return file_; }

private:
    bool Store(std::string_view key, Json::Value value);
    bool Flush();

    std::filesystem::path file_;
    Json::Value values_ = Json::Value::object();
};

} // namespace engine
