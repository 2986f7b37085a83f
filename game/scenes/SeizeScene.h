#pragma once
// The conquest scene: the hub view with the forward base ship and the warp gate, and the star map with its stars,
// information box and buttons, sharing one camera.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <string_view>
#include <vector>

struct GameTables;

namespace SeizeScene {

/// Where a star of the conquest table stands on the map, and the stars it draws a line to.
struct StarPlace {
    std::string_view starName;
    engine::Vector2 position;
    std::vector<std::string_view> links;
};

/// The player's own star.
inline constexpr engine::Vector2 homeStar{100.0f, 5.0f};
/// The highest camera y of the map drag.
inline constexpr float yMap = 16.0f;
/// The map's stars, by name; "HomeStar" is the player's own.
const std::vector<StarPlace>& Layout();

/// Builds the scene under the scene's "Main Camera".
void Build(const GameTables& tables, engine::Camera& camera);

} // namespace SeizeScene
