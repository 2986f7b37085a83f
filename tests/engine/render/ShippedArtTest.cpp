#include "engine/core/DataDir.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every picture the game ships must rasterise, and sprite names are looked up without their folder, so no two
// files may share a name.
TEST(ShippedArt, EverySvgRasterisesAndNamesAreUnique)
{
    const fs::path art = engine::DataDir() / "art";
    ASSERT_TRUE(fs::is_directory(art)) << art;
    std::set<std::string> names;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(art)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") {
            continue;
        }
        ++files;
        SCOPED_TRACE(entry.path().string());
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            IMG_Load(entry.path().string().c_str()), SDL_FreeSurface);
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        EXPECT_GT(surface->w, 0);
        EXPECT_GT(surface->h, 0);
        EXPECT_TRUE(names.insert(entry.path().stem().string()).second) << "a second file named like this one";
    }
    EXPECT_GT(files, 0);
}

} // namespace
