#pragma once
// The star lab scene: the lab floor with its furniture and edge, the defence tower with its block anchors and rise,
// the upgrade machine and its menu, the bank building with its offer and its slot grid, three workers, the
// information display's spot and the way home.

namespace engine {
class Camera;
}

namespace StarLabScene {

/// Tower block anchors: one per level up to the highest the upgrade leads to.
inline constexpr int kAnchorCount = 81;
/// Cells of the bank grid.
inline constexpr int kBankSlotCount = 40;
inline constexpr int kWorkerCount = 3;

/// Builds the scene's content around the scene camera `camera`.
void Build(engine::Camera& camera);

} // namespace StarLabScene
