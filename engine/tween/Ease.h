#pragma once
// The easing curves a tween can follow: progress in, eased progress out.

namespace engine {

/// The standard easing curves (Back overshoots by 1.70158); a tween uses OutQuad unless told otherwise.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Eased progress for linear progress `t` (clamped to 0..1). Gives exactly 0 at 0 and exactly 1 at 1;
/// the Back curves overshoot in between.
float Evaluate(Ease ease, float t);

/// The name of an ease as written in code ("OutBounce"), for logs and data files.
const char* EaseName(Ease ease);

} // namespace engine
