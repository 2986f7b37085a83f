/*
 * Builds tile assets from JSON and keeps them by unique name. Load passes each entry to ReadEntry,
 * which gives either a complete tile or a nullptr with the reason, so a half-read tile never
 * reaches the map of names. Load collects those reasons and carries on, while Add takes a tile
 * already built in code. Both refuse a name that is taken, so the first tile under a name stays.
 */
#include "engine/tilemap/TileLibrary.h"

#include "engine/core/Log.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"

#include <fmt/format.h>

#include <optional>

namespace engine {
namespace {

/// Reads one entry; fills `problem` and gives nullptr when it is malformed.
std::shared_ptr<const TileBase> ReadEntry(const Json::Value& entry, std::string& problem)
{
    if (!entry.is_object()) {
        problem = "is not an object";
        return nullptr;
    }
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
        problem = "name: a non-empty string is required";
        return nullptr;
    }
    std::string sprite;
    if (const auto found = entry.find("sprite"); found != entry.end()) {
        if (!found->is_string()) {
            problem = "sprite: not a string";
            return nullptr;
        }
        sprite = found->get<std::string>();
    }
    TileColliderType collider = TileColliderType::Grid;
    if (const auto found = entry.find("collider"); found != entry.end()) {
        // The type is tested before the value, and any other string or type is an error instead of
        // falling back to the default.
        if (found->is_string() && *found == "grid") {
            collider = TileColliderType::Grid;
        } else if (found->is_string() && *found == "none") {
            collider = TileColliderType::None;
        } else {
            problem = "collider: \"grid\" or \"none\" expected";
            return nullptr;
        }
    }
    const auto rules = entry.find("rules");
    // The presence of the key decides the kind of tile: an empty rules array still makes a
    // RuleTile, which then shows its default sprite everywhere.
    if (rules == entry.end()) {
        auto tile = std::make_shared<Tile>(name->get<std::string>(), std::move(sprite));
        tile->colliderType = collider;
        return tile;
    }
    if (!rules->is_array()) {
        problem = "rules: not an array";
        return nullptr;
    }
    auto tile = std::make_shared<RuleTile>(name->get<std::string>());
    tile->defaultSprite = std::move(sprite);
    tile->colliderType = collider;
    // One malformed rule rejects the whole tile, since dropping just that rule would let a later
    // one match in its place.
    for (size_t i = 0; i < rules->size(); ++i) {
        const Json::Value& rule = (*rules)[i];
        const auto prefix = fmt::format("rules[{}]", i);
        if (!rule.is_object()) {
            problem = prefix + ": not an object";
            return nullptr;
        }
        const auto ruleSprite = rule.find("sprite");
        if (ruleSprite == rule.end() || !ruleSprite->is_string()) {
            problem = prefix + ".sprite: a string is required";
            return nullptr;
        }
        const auto rows = rule.find("neighbours");
        // The order matters: the count is known to be 3 before the rows are indexed, and all three
        // are known to be strings before get_ref reads them below.
        if (rows == rule.end() || !rows->is_array() || rows->size() != 3 || !(*rows)[0].is_string()
            || !(*rows)[1].is_string() || !(*rows)[2].is_string()) {
            problem = prefix + ".neighbours: three strings are required";
            return nullptr;
        }
        std::string why;
        // These views point into the JSON's own strings, which outlive the call to Parse; the rule
        // keeps only neighbour values and its own sprite string.
        const std::array<std::string_view, 3> pattern{(*rows)[0].get_ref<const std::string&>(),
            (*rows)[1].get_ref<const std::string&>(), (*rows)[2].get_ref<const std::string&>()};
        std::optional<RuleTile::Rule> parsed = RuleTile::Rule::Parse(pattern, ruleSprite->get<std::string>(), &why);
        if (!parsed) {
            // With Load's label in front, a full line reads: tiles[2] 'Room': rules[1].neighbours:
            // row 2 has 2 characters, not 3. Array indices count from 0, rows from 1.
            problem = prefix + ".neighbours: " + why;
            return nullptr;
        }
        tile->rules.push_back(std::move(*parsed));
    }
    return tile;
}

} // namespace

std::vector<std::string> TileLibrary::Load(const Json::Value& root)
{
    std::vector<std::string> problems;
    const auto tiles = root.is_object() ? root.find("tiles") : root.end();
    // The object test is repeated so that a root of another type is reported here and tiles is not
    // dereferenced.
    if (!root.is_object() || tiles == root.end() || !tiles->is_array()) {
        problems.emplace_back("tiles: an array is required");
        return problems;
    }
    for (size_t i = 0; i < tiles->size(); ++i) {
        const Json::Value& entry = (*tiles)[i];
        std::string label = fmt::format("tiles[{}]", i);
        // The name is added to the label before the entry is checked, so a problem in any other
        // field can still be traced by name.
        if (entry.is_object()) {
            if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) {
                label += fmt::format(" '{}'", name->get<std::string>());
            }
        }
        std::string problem;
        std::shared_ptr<const TileBase> tile = ReadEntry(entry, problem);
        if (tile == nullptr) {
            problems.push_back(label + ": " + problem);
        } else if (tiles_.contains(tile->name)) {
            // This also catches names from an earlier Load or Add, as tiles_ is not emptied
            // between calls.
            problems.push_back(label + ": name: already used by another tile");
        } else {
            tiles_.emplace(tile->name, std::move(tile));
        }
    }
    return problems;
}

bool TileLibrary::Add(std::shared_ptr<const TileBase> tile)
{
    if (tile == nullptr) {
        // A null tile is refused without a log line, unlike a name that is taken.
        return false;
    }
    if (tiles_.contains(tile->name)) {
        Log::Error("Tile '{}' is already in the library", tile->name);
        return false;
    }
    const std::string name = tile->name;
    tiles_.emplace(name, std::move(tile));
    return true;
}

std::shared_ptr<const TileBase> TileLibrary::Find(std::string_view name) const
{
    // The map's std::less<> comparator lets the view be looked up without building a std::string.
    const auto found = tiles_.find(name);
    return found != tiles_.end() ? found->second : nullptr;
}

} // namespace engine
