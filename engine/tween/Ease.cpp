/*
 * Maps linear progress to eased progress with one closed formula per curve and no stored state.
 * Evaluate settles both ends first, so the formulas only see values strictly between 0 and 1; the
 * bounce curves all reuse OutBounce, mirrored or halved.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// Four parabolas with the same steepness, each centred on the offset taken from t. Since 7.5625 is
// 2.75 squared, the first reaches 1 at t = 1/2.75, and each later piece starts and ends at 1,
// dipping to 0.75, 0.9375 and 0.984375. For t = 0.5 the second piece gives about 0.7656.
float OutBounce(float t)
{
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) {
        return n1 * t * t;
    }
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // The ends are answered outright so that a finished curve never lands a hair off its target.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad: {
        if (t < 0.5f) {
            return 2.0f * t * t;
        }
        // The second half mirrors the first, with u falling from 1 to 0: t = 0.25 gives 0.125 and
        // t = 0.75 gives 0.875.
        const float u = -2.0f * t + 2.0f;
        return 1.0f - u * u / 2.0f;
    }
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) {
            return 4.0f * t * t * t;
        }
        const float u = -2.0f * t + 2.0f;
        return 1.0f - u * u * u / 2.0f;
    }
    // The formula alone would give about 0.001 at t = 0 rather than 0, so the expo curves depend
    // on the early returns above.
    case Ease::InExpo:
        return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        // Both halves give 0.5 at the middle, so the curve has no jump there.
        if (t < 0.5f) {
            return std::exp2(20.0f * t - 10.0f) / 2.0f;
        }
        return (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
        // Dips below 0 before rising: t = 0.5 gives about -0.088. Code that takes the result must
        // accept values outside 0..1.
        return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        // The mirror of InBack, passing 1 before it settles: t = 0.5 gives about 1.088.
        return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = kBackOvershootInOut;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((c + 1.0f) * u - c) / 2.0f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
        // OutBounce played backwards and upside down.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) {
            // Each half runs a whole bounce at double speed and half height; t = 0.25 gives about
            // 0.117.
            return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
        }
        return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no listed ease, which then plays as linear.
    return t;
}

// Returns string literals, so the caller frees nothing. A new ease needs a case here as well as in
// Evaluate, or it reads as "Unknown".
const char* EaseName(Ease ease)
{
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::InExpo:
        return "InExpo";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::InBack:
        return "InBack";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutBack:
        return "InOutBack";
    case Ease::InBounce:
        return "InBounce";
    case Ease::OutBounce:
        return "OutBounce";
    case Ease::InOutBounce:
        return "InOutBounce";
    }
    return "Unknown";
}

} // namespace engine
