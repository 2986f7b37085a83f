#pragma once
// A tile whose sprite follows its neighbours: each cell shows the sprite of the first rule that its eight
// neighbours holding this same tile satisfy, so rows and blocks of it join up as they are painted.

#include "engine/tilemap/TileBase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Neighbours are compared by asset: a cell counts as "this" only when it holds this very tile (same z).
/// Setting or clearing a cell of this tile refreshes the cell and its eight neighbours, so theirs follow.
class RuleTile : public TileBase {
public:
    /// What a rule asks of one neighbouring cell.
    enum class Neighbour : std::uint8_t { Any, This, NotThis };

    /// The eight neighbours in reading order: up-left, up, up-right, left, right, down-left, down, down-right.
    static constexpr std::array<Vector3Int, 8> neighbourOffsets{Vector3Int{-1, 1}, Vector3Int{0, 1}, Vector3Int{1, 1},
        Vector3Int{-1, 0}, Vector3Int{1, 0}, Vector3Int{-1, -1}, Vector3Int{0, -1}, Vector3Int{1, -1}};

    struct Rule {
        std::array<Neighbour, 8> neighbours{};
        std::string sprite;

        /// A rule from three rows of three characters, the top row first, as the cells lie around the centre:
        /// 'X' this tile, '-' anything else or nothing, '?' either; the centre character is ignored. So
        /// {"?-?", "X X", "?-?"} is the middle of a row. Empty, with the reason in `error`, when malformed.
        static std::optional<Rule> Parse(
            const std::array<std::string_view, 3>& rows, std::string sprite, std::string* error = nullptr);
        /// Whether the neighbours in `sameMask` (bit i set when neighbour i holds this tile) satisfy the rule.
        bool Matches(std::uint8_t sameMask) const;
    };

    using TileBase::TileBase;

    /// Shown when no rule matches.
    std::string defaultSprite;
    /// Tried in order; the first match gives the sprite.
    std::vector<Rule> rules;
    Color color = Color::white();
    TileColliderType colliderType = TileColliderType::Grid;

    /// The sprite for a cell whose neighbours holding this tile are the bits of `sameMask`.
    std::string_view SpriteFor(std::uint8_t sameMask) const;
    /// Bit i set when neighbour i of `cell` in `map` holds this tile.
    std::uint8_t SameMask(Vector3Int cell, const Tilemap& map) const;

    void GetTileData(Vector3Int cell, const Tilemap& map, TileData& data) const override;
    void RefreshTile(Vector3Int cell, Tilemap& map) const override;
};

} // namespace engine
