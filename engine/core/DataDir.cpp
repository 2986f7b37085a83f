/*
 * Collects three candidate folders, from the environment, SDL and the build's own setting, and
 * passes them to a choice that depends only on its arguments and the file system.
 */
#include "engine/core/DataDir.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path ChooseDataDir(const std::optional<std::filesystem::path>& envValue,
    const std::filesystem::path& executableDir, const std::filesystem::path& sourceDataDir)
{
    if (envValue && !envValue->empty()) {
        return *envValue;
    }
    if (!executableDir.empty()) {
        const auto beside = executableDir / "data";
        // With the error_code overload, a folder that is missing or can't be queried reads as
        // false instead of throwing.
        std::error_code error;
        if (std::filesystem::is_directory(beside, error)) {
            return beside;
        }
    }
    return sourceDataDir;
}

std::filesystem::path DataDir()
{
    std::optional<std::filesystem::path> envValue;
    if (const char* env = std::getenv("ORVEIL_DATA"); env != nullptr && *env != '\0') {
        envValue = std::filesystem::path(env);
    }

    std::filesystem::path executableDir;
    // SDL reads the executable's folder without SDL_Init; the string is ours to free.
    if (char* base = SDL_GetBasePath(); base != nullptr) {
        // The path copies the characters, so it has to be built before SDL_free.
        executableDir = std::filesystem::path(base);
        SDL_free(base);
    }

    return ChooseDataDir(envValue, executableDir, std::filesystem::path(ORVEIL_SOURCE_DATA_DIR));
}

} // namespace engine
