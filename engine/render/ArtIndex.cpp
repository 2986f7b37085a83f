/*
 * Finds .svg files under an art folder and answers lookups by sprite name (the file stem) or atlas
 * name (the top-level subfolder). The folder is walked once, on the first query, and the resulting
 * maps serve later queries until SetRoot discards them, so files added in between are not seen.
 * Image sizes are read later still, per sprite on demand.
 */
#include "engine/render/ArtIndex.h"

#include "engine/core/DataDir.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <system_error>

namespace engine {

ArtIndex::ArtIndex(std::filesystem::path root)
    : root_(std::move(root))
{
}

void ArtIndex::SetRoot(std::filesystem::path root)
{
    root_ = std::move(root);
    // Resetting the flag makes the next query scan the new root; entry pointers from FindEntry do
    // not survive the clearing below.
    isScanned_ = false;
    sprites_.clear();
    atlases_.clear();
}

const std::filesystem::path& ArtIndex::root()
{
    if (root_.empty()) {
        root_ = DataDir() / "art";
    }
    return root_;
}

void ArtIndex::EnsureScanned()
{
    if (isScanned_) {
        return;
    }
    // Set before the folder check, so a missing folder is logged once and then treated as empty
    // instead of being retried by every query.
    isScanned_ = true;
    const std::filesystem::path& folder = root();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("The art folder {} does not exist; sprites will be missing", folder.string());
        return;
    }
    // Sorted paths make the winner of a duplicate name the same on every machine.
    std::vector<std::filesystem::path> files;
    // When advancing fails, the error code ends the walk without an exception, and the files
    // gathered so far are still indexed.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".svg") {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        const auto relative = file.lexically_relative(folder);
        // ui/icons/star.svg has three parts and goes to atlas ui; star.svg directly in the folder
        // has one part and gets no atlas.
        const std::string atlas = std::distance(relative.begin(), relative.end()) > 1 ? relative.begin()->string() : "";
        if (const auto found = sprites_.find(name); found != sprites_.end()) {
            Log::Warn("Sprite name '{}' is used by {} and {}; the first is used", name, found->second.file.string(),
                file.string());
            // Skipping here also keeps the losing file out of its folder's atlas list.
            continue;
        }
        sprites_.emplace(name, Entry{file, atlas});
        if (!atlas.empty()) {
            atlases_[atlas].push_back(name);
        }
    }
    for (auto& [atlasName, names] : atlases_) {
        // Path order is not name order: ui/a/z.svg is visited before ui/b/c.svg, so the names need
        // their own sort.
        std::sort(names.begin(), names.end());
    }
}

const ArtIndex::Entry* ArtIndex::FindEntry(std::string_view sprite)
{
    EnsureScanned();
    const auto found = sprites_.find(sprite);
    return found == sprites_.end() ? nullptr : &found->second;
}

bool ArtIndex::Has(std::string_view sprite) { return FindEntry(sprite) != nullptr; }

std::optional<std::filesystem::path> ArtIndex::Find(std::string_view sprite)
{
    const Entry* entry = FindEntry(sprite);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return entry->file;
}

std::optional<Vector2> ArtIndex::Size(std::string_view sprite)
{
    EnsureScanned();
    const auto found = sprites_.find(sprite);
    if (found == sprites_.end()) {
        return std::nullopt;
    }
    Entry& entry = found->second;
    if (!entry.isSizeRead) {
        // Marked before reading, so a file whose header cannot be read is tried only once.
        entry.isSizeRead = true;
        if (const auto header = SvgHeader::Read(entry.file)) {
            entry.size = header->size;
        }
    }
    return entry.size;
}

bool ArtIndex::HasAtlas(std::string_view atlas)
{
    EnsureScanned();
    return atlases_.find(atlas) != atlases_.end();
}

std::vector<std::string> ArtIndex::AtlasSprites(std::string_view atlas)
{
    EnsureScanned();
    const auto found = atlases_.find(atlas);
    return found == atlases_.end() ? std::vector<std::string>{} : found->second;
}

bool ArtIndex::AtlasContains(std::string_view atlas, std::string_view sprite)
{
    const Entry* entry = FindEntry(sprite);
    // Sprites outside any subfolder store an empty atlas, so without the empty check an empty
    // atlas name would match them.
    return entry != nullptr && !atlas.empty() && entry->atlas == atlas;
}

std::vector<std::string> ArtIndex::AtlasNames()
{
    EnsureScanned();
    std::vector<std::string> names;
    for (const auto& [name, sprites] : atlases_) {
        names.push_back(name);
    }
    return names;
}

std::size_t ArtIndex::spriteCount()
{
    EnsureScanned();
    return sprites_.size();
}

} // namespace engine
