#pragma once
// A keyframe clip: tracks of properties on the animated object or a child below it, and events at times.

#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a clip track writes. Colour and alpha go to a SpriteRenderer, else to a UI graphic (Image, Text);
/// a sprite track sets the label of a SpriteResolver (added when missing), resolved through the sprite library.
enum class AnimProperty { LocalPosition, LocalScale, RotationZ, Color, Alpha, Sprite, Active, FillAmount };

/// How a track moves from one key to the next: a straight blend, or holding each key until the next.
enum class KeyInterpolation { Linear, Stepped };

/// Name of a property for error texts ("local position", ...).
std::string_view PropertyName(AnimProperty property);

struct Keyframe {
    float time = 0.0f; ///< seconds from the clip's start
    std::array<float, 4> value{}; ///< as many components as the property has (position 3, colour 4, ...)
    std::string label; ///< sprite tracks only
};

struct ClipTrack {
    /// The animated object itself when empty, else a child path below it ("Barrel", "Body/Light").
    std::string path;
    AnimProperty property = AnimProperty::LocalPosition;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<Keyframe> keys;
};

/// Calls the named operation of a component of the animated object when the clip's time passes `time`.
struct ClipEvent {
    float time = 0.0f;
    std::string operation;
    OperationArg arg;
};

/// Clip data built by the scene builders; shared, never changed once bound. Keys must be in time order within
/// [0, length]; sprite and activity tracks are always stepped.
class AnimationClip {
public:
    using Vector3Keys = std::vector<std::pair<float, Vector3>>;
    using FloatKeys = std::vector<std::pair<float, float>>;

    AnimationClip(std::string clipName, float lengthSeconds);

    std::string name;
    float length;

    AnimationClip& LocalPosition(
        std::string path, const Vector3Keys& keys, KeyInterpolation = KeyInterpolation::Linear);
    AnimationClip& LocalScale(std::string path, const Vector3Keys& keys, KeyInterpolation = KeyInterpolation::Linear);
    /// Degrees about z.
    AnimationClip& RotationZ(std::string path, const FloatKeys& keys, KeyInterpolation = KeyInterpolation::Linear);
    AnimationClip& Tint(std::string path, const std::vector<std::pair<float, Color>>& keys,
        KeyInterpolation = KeyInterpolation::Linear);
    AnimationClip& Alpha(std::string path, const FloatKeys& keys, KeyInterpolation = KeyInterpolation::Linear);
    AnimationClip& FillAmount(std::string path, const FloatKeys& keys, KeyInterpolation = KeyInterpolation::Linear);
    AnimationClip& Active(std::string path, const std::vector<std::pair<float, bool>>& keys);
    /// Labels of the sprite library, not sprite names: swapping the library changes what they show.
    AnimationClip& Sprite(std::string path, const std::vector<std::pair<float, std::string>>& keys);
    AnimationClip& Event(float time, std::string operation, OperationArg arg = {});

    const std::vector<ClipTrack>& tracks() const { return tracks_; }
    const std::vector<ClipEvent>& events() const { return events_; }

    /// Named errors of the data alone: a length that is not positive, no track and no event, keys out of order,
    /// out of the clip or not finite. Empty when the clip is sound.
    std::vector<std::string> Validate() const;

private:
    ClipTrack& AddTrack(std::string path, AnimProperty property, KeyInterpolation interpolation);

    std::vector<ClipTrack> tracks_;
    std::vector<ClipEvent> events_;
};

} // namespace engine
