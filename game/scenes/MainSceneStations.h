#pragma once
// The main scene's stations: the camera menu on the scene's canvas, the five object groups along the camera's
// way, and the doors to the other scenes.

namespace MainSceneStations {

/// World centre of the station doors' groups (world units); station 0 is the home star's field.
inline constexpr float doorY = 4.2f;

/// Builds the stations into the main scene being built; call after its camera exists.
void Build();

} // namespace MainSceneStations
