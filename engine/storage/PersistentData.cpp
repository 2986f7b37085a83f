/*
 * Keeps the running game's data folder in its Context, so it lasts as long as that context does.
 * SetPath goes through MakeFolder first, and Path then hands out a reference to the stored value.
 */
#include "engine/storage/PersistentData.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <system_error>

namespace engine {
namespace {
/// The running game's folder, kept in its context.
struct Folder {
    std::filesystem::path path;
};

Folder& Current() { return Context::Current("persistent data folder").Get<Folder>(); }
} // namespace

const std::filesystem::path& PersistentData::Path() { return Current().path; }

bool PersistentData::MakeFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // An existing folder is no error to create_directories, so the error code and the folder
    // itself decide, not its return value.
    if (ec || !std::filesystem::is_directory(folder)) {
        Log::Error("Directory does not exist: {}", folder.string());
        return false;
    }
    return true;
}

bool PersistentData::SetPath(const std::filesystem::path& folder)
{
    // On failure the folder chosen before stays in force.
    if (!MakeFolder(folder)) {
        return false;
    }
    Current().path = folder;
    return true;
}

std::filesystem::path PersistentData::DefaultPath()
{
    char* pref = SDL_GetPrefPath("Quintab", "Orveil");
    if (pref == nullptr) {
        Log::Error("No per-user folder: {}", SDL_GetError());
        return {};
    }
    // SDL owns the string's allocation, so it is copied before SDL_free.
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}

} // namespace engine
