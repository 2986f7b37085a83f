/*
 * Turns a cell's surroundings into a sprite name: the eight neighbours become one byte, which is
 * tested against the rules in order until one fits. Parse fills a rule's slots in the order of
 * neighbourOffsets and SameMask sets its bits in that same order, so index i means the same
 * neighbour in both. No result is kept here; the map asks again whenever it refreshes a cell.
 */
#include "engine/tilemap/RuleTile.h"

#include "engine/tilemap/Tilemap.h"

#include <fmt/format.h>

namespace engine {

std::optional<RuleTile::Rule> RuleTile::Rule::Parse(
    const std::array<std::string_view, 3>& rows, std::string sprite, std::string* error)
{
    Rule rule;
    rule.sprite = std::move(sprite);
    size_t next = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() != 3) {
            if (error != nullptr) {
                *error = fmt::format("row {} has {} characters, not 3", row + 1, rows[row].size());
            }
            return std::nullopt;
        }
        for (size_t column = 0; column < 3; ++column) {
            // The centre takes no slot, so next runs from 0 to 7 over the other characters:
            // {"?-?", "X X", "?-?"} puts NotThis in slots 1 and 6 and This in slots 3 and 4.
            if (row == 1 && column == 1) {
                continue;
            }
            const char c = rows[row][column];
            switch (c) {
            case 'X':
                rule.neighbours[next] = Neighbour::This;
                break;
            case '-':
                rule.neighbours[next] = Neighbour::NotThis;
                break;
            case '?':
                rule.neighbours[next] = Neighbour::Any;
                break;
            default:
                if (error != nullptr) {
                    *error = fmt::format("row {} holds '{}'; a neighbour is 'X', '-' or '?'", row + 1, c);
                }
                return std::nullopt;
            }
            ++next;
        }
    }
    return rule;
}

bool RuleTile::Rule::Matches(std::uint8_t sameMask) const
{
    for (size_t i = 0; i < neighbours.size(); ++i) {
        const bool isSame = (sameMask >> i & 1u) != 0;
        // Any passes either way. With that pattern, mask 24 (bits 3 and 4) matches, while 26 adds
        // bit 1, the cell above, and fails.
        if ((neighbours[i] == Neighbour::This && !isSame) || (neighbours[i] == Neighbour::NotThis && isSame)) {
            return false;
        }
    }
    return true;
}

std::string_view RuleTile::SpriteFor(std::uint8_t sameMask) const
{
    for (const Rule& rule : rules) {
        if (rule.Matches(sameMask)) {
            // The view points into the rule's own string, which meets TileData's demand for
            // storage the tile owns.
            return rule.sprite;
        }
    }
    return defaultSprite;
}

std::uint8_t RuleTile::SameMask(Vector3Int cell, const Tilemap& map) const
{
    std::uint8_t mask = 0;
    for (size_t i = 0; i < neighbourOffsets.size(); ++i) {
        if (map.GetTile(cell + neighbourOffsets[i]) == this) {
            mask = static_cast<std::uint8_t>(mask | 1u << i);
        }
    }
    return mask;
}

void RuleTile::GetTileData(Vector3Int cell, const Tilemap& map, TileData& data) const
{
    data.sprite = SpriteFor(SameMask(cell, map));
    data.color = color;
    data.colliderType = colliderType;
}

void RuleTile::RefreshTile(Vector3Int cell, Tilemap& map) const
{
    map.RefreshTile(cell);
    // Map.RefreshTile only asks a cell for its look and does not call this hook, so the refresh
    // stops at these eight.
    for (const Vector3Int& offset : neighbourOffsets) {
        map.RefreshTile(cell + offset);
    }
}

} // namespace engine
