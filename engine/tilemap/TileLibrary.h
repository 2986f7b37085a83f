#pragma once
// The tile assets of a game, made from data and found by name: plain tiles with one sprite and rule tiles
// whose sprite follows their neighbours.

#include "engine/storage/Json.h"
#include "engine/tilemap/TileBase.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The data form is `{"tiles": [entry...]}`, each entry an object:
///
///     {"name": "Floor Metal", "sprite": "floor_metal"}
///     {"name": "Hatch", "sprite": "", "collider": "none"}
///     {"name": "Room", "sprite": "room_alone", "rules": [
///         {"neighbours": ["???", "X X", "???"], "sprite": "room_middle"},
///         {"neighbours": ["???", "- X", "???"], "sprite": "room_end_left"}]}
///
/// `name` is required and unique; `sprite` (default empty: nothing drawn) is the sprite of a plain tile, or of a
/// rule tile when none of its rules matches; `collider` is "grid" (the default) or "none"; an entry with `rules`
/// makes a RuleTile, whose `neighbours` rows follow RuleTile::Rule::Parse.
class TileLibrary {
public:
    /// Adds the entries of `root`; returns one line per problem, naming the entry and the field. An entry with a
    /// problem is left out and the others are added.
    std::vector<std::string> Load(const Json::Value& root);
    /// Adds `tile`; refused (false, with a log line) when its name is taken.
    bool Add(std::shared_ptr<const TileBase> tile);

    /// The tile named `name`, or nullptr.
    std::shared_ptr<const TileBase> Find(std::string_view name) const;
    std::size_t size() const { return tiles_.size(); }

private:
    std::map<std::string, std::shared_ptr<const TileBase>, std::less<>> tiles_;
};

} // namespace engine
