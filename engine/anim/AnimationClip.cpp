/*
 * Builds the keyframe data of a clip through chainable calls and checks it in a separate step. The
 * track methods each append a new track through AddTrack and pack their typed keys into the common
 * Keyframe, as up to four floats or as a sprite label. Keys are stored as given, without sorting
 * or checks, whereas events are put in time order as they arrive. Validate then walks the finished
 * data and returns the problems as text, so a bad key shows up there and not in the call that
 * added it.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::string_view PropertyName(AnimProperty property)
{
    switch (property) {
    case AnimProperty::LocalPosition:
        return "local position";
    case AnimProperty::LocalScale:
        return "local scale";
    case AnimProperty::RotationZ:
        return "rotation";
    case AnimProperty::Color:
        return "colour";
    case AnimProperty::Alpha:
        return "alpha";
    case AnimProperty::Sprite:
        return "sprite";
    case AnimProperty::Active:
        return "activity";
    case AnimProperty::FillAmount:
        return "fill amount";
    }
    // Reached only by a value that is none of the enumerators, as each of them returns above.
    return "?";
}

AnimationClip::AnimationClip(std::string clipName, float lengthSeconds)
    : name(std::move(clipName))
    , length(lengthSeconds)
{
}

// The reference points into tracks_ and holds only until the next AddTrack, which may move the
// vector's storage, so callers fill in the keys straight away. Using the same path and property
// again adds a second track; nothing is merged.
ClipTrack& AnimationClip::AddTrack(std::string path, AnimProperty property, KeyInterpolation interpolation)
{
    tracks_.push_back(ClipTrack{std::move(path), property, interpolation, {}});
    return tracks_.back();
}

AnimationClip& AnimationClip::LocalPosition(std::string path, const Vector3Keys& keys, KeyInterpolation interpolation)
{
    ClipTrack& track = AddTrack(std::move(path), AnimProperty::LocalPosition, interpolation);
    for (const auto& [t, v] : keys) {
        // A key at 0.5 with (1, 2, 0) is stored as time 0.5 and value {1, 2, 0, 0}; the spare
        // fourth slot stays zero and the label empty.
        track.keys.push_back({t, {v.x, v.y, v.z, 0.0f}, {}});
    }
    return *this;
}

AnimationClip& AnimationClip::LocalScale(std::string path, const Vector3Keys& keys, KeyInterpolation interpolation)
{
    ClipTrack& track = AddTrack(std::move(path), AnimProperty::LocalScale, interpolation);
    for (const auto& [t, v] : keys) {
        track.keys.push_back({t, {v.x, v.y, v.z, 0.0f}, {}});
    }
    return *this;
}

namespace {

// Shared by the properties that are a single number, which goes into the first slot.
void AddFloatKeys(ClipTrack& track, const AnimationClip::FloatKeys& keys)
{
    for (const auto& [t, v] : keys) {
        track.keys.push_back({t, {v, 0.0f, 0.0f, 0.0f}, {}});
    }
}

} // namespace

AnimationClip& AnimationClip::RotationZ(std::string path, const FloatKeys& keys, KeyInterpolation interpolation)
{
    AddFloatKeys(AddTrack(std::move(path), AnimProperty::RotationZ, interpolation), keys);
    return *this;
}

AnimationClip& AnimationClip::Tint(
    std::string path, const std::vector<std::pair<float, Color>>& keys, KeyInterpolation interpolation)
{
    ClipTrack& track = AddTrack(std::move(path), AnimProperty::Color, interpolation);
    for (const auto& [t, c] : keys) {
        // Colour is the one property that uses all four slots, alpha included.
        track.keys.push_back({t, {c.r, c.g, c.b, c.a}, {}});
    }
    return *this;
}

AnimationClip& AnimationClip::Alpha(std::string path, const FloatKeys& keys, KeyInterpolation interpolation)
{
    AddFloatKeys(AddTrack(std::move(path), AnimProperty::Alpha, interpolation), keys);
    return *this;
}

AnimationClip& AnimationClip::FillAmount(std::string path, const FloatKeys& keys, KeyInterpolation interpolation)
{
    AddFloatKeys(AddTrack(std::move(path), AnimProperty::FillAmount, interpolation), keys);
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, const std::vector<std::pair<float, bool>>& keys)
{
    // The caller gets no choice of interpolation, as there is nothing between on and off to blend
    // through.
    ClipTrack& track = AddTrack(std::move(path), AnimProperty::Active, KeyInterpolation::Stepped);
    for (const auto& [t, v] : keys) {
        track.keys.push_back({t, {v ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f}, {}});
    }
    return *this;
}

AnimationClip& AnimationClip::Sprite(std::string path, const std::vector<std::pair<float, std::string>>& keys)
{
    ClipTrack& track = AddTrack(std::move(path), AnimProperty::Sprite, KeyInterpolation::Stepped);
    for (const auto& [t, label] : keys) {
        // The label is the whole key; the value stays all zeros and so passes the finite test in
        // Validate.
        track.keys.push_back({t, {}, label});
    }
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string operation, OperationArg arg)
{
    // Kept in time order, so events passed in one frame are called in the order they happen.
    const auto at = std::upper_bound(
        events_.begin(), events_.end(), time, [](float t, const ClipEvent& e) { return t < e.time; });
    // The search finds the first event that is strictly later, so events at equal times keep the
    // order they were added in: A at 0.5, B at 0.2, then C at 0.5 gives B, A, C.
    events_.insert(at, ClipEvent{time, std::move(operation), std::move(arg)});
    return *this;
}

std::vector<std::string> AnimationClip::Validate() const
{
    std::vector<std::string> errors;
    const std::string where = fmt::format("Clip '{}'", name);
    // The checks below measure against the length, so a bad one ends the work here instead of
    // adding an error for key after key. The finite test is needed for NaN, which compares false
    // with 0.
    if (!std::isfinite(length) || length <= 0.0f) {
        errors.push_back(fmt::format("{}: length {} is not a positive number of seconds", where, length));
        return errors;
    }
    // Events alone are enough: a clip with no track but one event passes.
    if (tracks_.empty() && events_.empty()) {
        errors.push_back(fmt::format("{}: the clip is empty (no track and no event)", where));
    }
    for (const ClipTrack& track : tracks_) {
        const std::string trackName = fmt::format("{}: {} track of '{}'", where, PropertyName(track.property),
            track.path.empty() ? std::string("(the object)") : track.path);
        if (track.keys.empty()) {
            errors.push_back(trackName + " has no key");
        }
        float previous = 0.0f;
        for (size_t i = 0; i < track.keys.size(); ++i) {
            const Keyframe& key = track.keys[i];
            // Both ends count as inside: with length 2, keys at 0 and 2 pass and one at 2.1 does
            // not. A key that is out of range is not also reported as out of order.
            if (!std::isfinite(key.time) || key.time < 0.0f || key.time > length) {
                errors.push_back(fmt::format("{}: key {} at time {} is outside 0..{}", trackName, i, key.time, length));
            } else if (i > 0 && key.time < previous) {
                errors.push_back(
                    fmt::format("{}: key {} at time {} comes before key {}", trackName, i, key.time, i - 1));
            }
            // Each key is compared with its direct neighbour, and equal times pass. Keys at 0,
            // 0.8, 0.5 and 0.6 give one error, for key 2, because key 3 is measured against 0.5.
            previous = key.time;
            for (float component : key.value) {
                if (!std::isfinite(component)) {
                    errors.push_back(fmt::format("{}: key {} holds a value that is not a number", trackName, i));
                    // One message per key, however many of its components are bad.
                    break;
                }
            }
            if (track.property == AnimProperty::Sprite && key.label.empty()) {
                errors.push_back(fmt::format("{}: key {} has no sprite label", trackName, i));
            }
        }
    }
    // Order needs no check here, since Event inserts in time order.
    for (const ClipEvent& event : events_) {
        if (!std::isfinite(event.time) || event.time < 0.0f || event.time > length) {
            errors.push_back(fmt::format("Animation event '{}' of clip '{}': time {} is outside 0..{}", event.operation,
                name, event.time, length));
        }
        if (event.operation.empty()) {
            errors.push_back(fmt::format("{}: an event at time {} names no operation", where, event.time));
        }
    }
    return errors;
}

} // namespace engine
