#include "engine/storage/PersistentData.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <system_error>

namespace engine {
namespace {
std::filesystem::path& Current()
{
    static std::filesystem::path path;
    return path;
}
} // namespace

const std::filesystem::path& PersistentData::Path() { return Current(); }

bool PersistentData::SetPath(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        Log::Error("Directory does not exist: {}", folder.string());
        return false;
    }
    Current() = folder;
    return true;
}

std::filesystem::path PersistentData::DefaultPath()
{
    char* pref = SDL_GetPrefPath("Quintab", "Orveil");
    if (pref == nullptr) {
        Log::Error("No per-user folder: {}", SDL_GetError());
        return {};
    }
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}

} // namespace engine
