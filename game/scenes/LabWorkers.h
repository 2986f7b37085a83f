#pragma once
// The star lab's worker template: the figure, its animator, its two colliders, the ray origin and its speech
// bubble. The lab's scene builder instantiates it once per worker.

#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
}

namespace LabWorkers {

inline constexpr std::string_view workerTemplate = "LabWorker";
/// The lab's furniture (tagged "item") sits on the default layer; the workers and the floor's edge sit on Ignore
/// Raycast, so a worker's ray sees only furniture and taps pass through the workers.
inline constexpr int itemLayerMask = 1 << 0;
/// Sprite names of the four directions, by direction number (0 right-up, 1 left-down, 2 right-down, 3 left-up),
/// standing and at work.
inline constexpr const char* standSprites[]
    = {"lab_worker_right_up", "lab_worker_left_down", "lab_worker_right_down", "lab_worker_left_up"};
inline constexpr const char* workSprites[] = {
    "lab_worker_right_up_work", "lab_worker_left_down_work", "lab_worker_right_down_work", "lab_worker_left_up_work"};

/// The workers' animator: for each direction n the triggers "isIdle{n}" and "isWork{n}" and the bool "isWalk{n}",
/// with an idle, a work and a walk state each.
std::shared_ptr<const engine::AnimatorController> Controller();
/// Fills `root` with a worker.
void Build(engine::GameObject& root);
/// Registers the worker template once; later calls do nothing.
void Register();

} // namespace LabWorkers
