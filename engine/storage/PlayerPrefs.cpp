/*
 * Holds the player's preferences as one JSON object in memory and mirrors it to a file. The
 * constructor fills the object from the file or its backup, the getters read only memory, and each
 * change goes through Flush, which writes the whole object. Current keeps one instance in the
 * running game's context and replaces it when the data folder changes.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentData.h"

#include <cmath>
#include <memory>

namespace engine {
namespace {

/// The object a preferences file holds, or an empty optional with the reason logged.
std::optional<Json::Value> LoadObject(const std::filesystem::path& file)
{
    const ReadResult read = FileStore::ReadNow(file);
    // A missing file is normal on a first run, so it is not logged.
    if (read.isMissing()) {
        return std::nullopt;
    }
    if (!read.ok()) {
        Log::Error("Preferences not read: {}", read.message);
        return std::nullopt;
    }
    Json::ParseResult parsed = Json::Parse(read.text);
    if (!parsed.ok) {
        Log::Error("Preferences not read: {}: {}", file.string(), parsed.error.message);
        return std::nullopt;
    }
    if (!parsed.value.is_object()) {
        Log::Error("Preferences not read: {} does not hold an object", file.string());
        return std::nullopt;
    }
    // A member of a local is not moved implicitly; without std::move the whole JSON tree would be
    // copied.
    return std::move(parsed.value);
}

} // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path file)
    : file_(std::move(file))
{
    if (file_.empty()) {
        return;
    }
    if (std::optional<Json::Value> loaded = LoadObject(file_)) {
        values_ = std::move(*loaded);
        return;
    }
    const std::filesystem::path backup = FileStore::BackupPath(file_);
    // LoadObject gives nothing for a missing file and a damaged one alike, so the files are looked
    // at again. Both missing means a fresh, empty set; a missing file with a backup beside it
    // still goes on to the restore, which stays in memory until the next write.
    if (FileStore::ReadNow(file_).isMissing() && FileStore::ReadNow(backup).isMissing()) {
        return;
    }
    if (std::optional<Json::Value> loaded = LoadObject(backup)) {
        Log::Warn("Preferences restored from {}", backup.string());
        values_ = std::move(*loaded);
    }
}

PlayerPrefs& PlayerPrefs::Current()
{
    // The running game's preferences live in its context, so another run (a test) opens its own.
    struct Open {
        std::unique_ptr<PlayerPrefs> prefs;
    };
    std::unique_ptr<PlayerPrefs>& current = Context::Current("PlayerPrefs").Get<Open>().prefs;
    const std::filesystem::path& folder = PersistentData::Path();
    const std::filesystem::path file = folder.empty() ? std::filesystem::path() : folder / kFileName;
    // With no folder the path is empty and compares equal at each call, so one memory-only set is
    // kept. Once a folder is set, that set is replaced by what the new file holds, and references
    // returned earlier dangle.
    if (!current || current->file() != file) {
        current = std::make_unique<PlayerPrefs>(file);
    }
    return *current;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const
{
    const auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) {
        return std::string(fallback);
    }
    return it->get<std::string>();
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t fallback) const
{
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    return Json::ToInt32(*it).value_or(fallback);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) const
{
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    return Json::ToFloat(*it).value_or(fallback);
}

bool PlayerPrefs::HasKey(std::string_view key) const { return values_.contains(key); }

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) { return Store(key, std::string(value)); }

bool PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { return Store(key, value); }

bool PlayerPrefs::SetFloat(std::string_view key, float value)
{
    // JSON has no notation for NaN or infinity, so such a value could not be read back.
    if (!std::isfinite(value)) {
        Log::Error("Preference {} not set: {} is not a finite number", key, value);
        return false;
    }
    return Store(key, Json::Float(value));
}

bool PlayerPrefs::DeleteKey(std::string_view key)
{
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
    // Writes even when the key was absent, so the result still tells whether the file matches
    // memory.
    return Flush();
}

bool PlayerPrefs::Store(std::string_view key, Json::Value value)
{
    values_[std::string(key)] = std::move(value);
    // The value is already in memory here, so if this write fails, the next successful one saves
    // it too.
    return Flush();
}

bool PlayerPrefs::Flush()
{
    if (file_.empty()) {
        Log::Warn("Preferences kept for this run only: there is no persistent data folder");
        return false;
    }
    const WriteResult written = Json::WriteFile(file_, values_);
    if (!written.ok()) {
        Log::Error("Preferences not saved: {}", written.message);
        return false;
    }
    return true;
}

} // namespace engine
