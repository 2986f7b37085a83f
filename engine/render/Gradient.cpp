/*
 * Evaluates a colour over time from separately keyed colours and alphas. SetKeys, which the keyed
 * constructor also uses, clamps and sorts both lists, and Evaluate relies on that order when
 * Around picks the neighbouring keys to blend.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float ClampTime(float time) { return std::isnan(time) ? 0.0f : Mathf::Clamp01(time); }

template <class Key> void Normalise(std::vector<Key>& keys)
{
    // Times are cleaned before sorting because a NaN would break the ordering std::stable_sort
    // requires.
    for (Key& key : keys) {
        key.time = ClampTime(key.time);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The two keys around `time` and the share of the way from the first to the second.
template <class Key> void Around(const std::vector<Key>& keys, float time, const Key*& from, const Key*& to, float& t)
{
    // Needs at least one key, which Evaluate checks before calling.
    from = &keys.front();
    to = from;
    t = 0.0f;
    if (time <= keys.front().time) {
        return;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after the time ends the span: keys at 0.2 and 0.6 with time 0.3 give
        // t = 0.25. With two keys at 0.5, time 0.5 still yields the first, and later times start
        // from the second.
        if (time <= keys[i].time) {
            from = &keys[i - 1];
            to = &keys[i];
            const float span = to->time - from->time;
            t = span > 0.0f ? (time - from->time) / span : 1.0f;
            return;
        }
    }
    from = to = &keys.back();
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    Normalise(colorKeys_);
    Normalise(alphaKeys_);
}

Color Gradient::Evaluate(float time) const
{
    time = ClampTime(time);
    // White with full alpha is the fallback for whichever list is empty.
    Color result = Color::white();
    if (!colorKeys_.empty()) {
        const GradientColorKey* from = nullptr;
        const GradientColorKey* to = nullptr;
        float t = 0.0f;
        Around(colorKeys_, time, from, to, t);
        const Color c = Color::Lerp(from->color, to->color, t);
        result.r = c.r;
        result.g = c.g;
        result.b = c.b;
    }
    if (!alphaKeys_.empty()) {
        const GradientAlphaKey* from = nullptr;
        const GradientAlphaKey* to = nullptr;
        float t = 0.0f;
        Around(alphaKeys_, time, from, to, t);
        result.a = Mathf::Lerp(from->alpha, to->alpha, t);
    }
    return result;
}

} // namespace engine
