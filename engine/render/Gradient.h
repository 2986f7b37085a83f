#pragma once
// A colour that runs through keyed colours and alphas over a time of 0 to 1, as bars, beams and effects fade.

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// A colour key: the red, green and blue of `color` at `time` (its alpha is ignored).
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

/// An alpha key: `alpha` at `time`.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// Colour and alpha are keyed apart and each blends linearly between its neighbouring keys; before the first key
/// and after the last the end key holds. Key times are kept within [0, 1] and sorted (keys at one time keep their
/// order: the colour steps from the first to the last of them). No colour key means white, no alpha key opaque.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    /// Replaces both key lists; times are clamped into [0, 1] (NaN counts as 0) and the keys sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    /// The colour at `time`, clamped into [0, 1] first (NaN counts as 0).
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

} // namespace engine
