#pragma once
// A timeline: tracks of clips and markers laid out in seconds, played by a PlayableDirector.

#include "engine/anim/AnimationClip.h"
#include "engine/core/OperationTable.h"

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class GameObject;

enum class TrackKind { Activation, Animation, Signal, Audio, Custom };

/// What a clip gives its track outside its own time: nothing, or its edge value held until the neighbour clip.
enum class ClipExtrapolation { None, Hold };

/// What an activation track leaves its object as when the director stops.
enum class ActivationPostPlayback { LeaveAsIs, Active, Inactive, Revert };

/// One clip of a track, in timeline seconds. Blend-in and blend-out ramp its weight linearly from 0 to 1 and back.
struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    double blendIn = 0.0;
    double blendOut = 0.0;
    ClipExtrapolation preExtrapolation = ClipExtrapolation::None;
    ClipExtrapolation postExtrapolation = ClipExtrapolation::None;
    /// Animation tracks: keyframes sampled on the bound object, or, when `animatorState` is set, the state the bound
    /// object's Animator plays from the clip's start.
    std::shared_ptr<const AnimationClip> animation;
    std::string animatorState;
    /// Audio tracks: played by the bound object's AudioSource from the clip's start (its own clip when empty).
    std::shared_ptr<const AudioClip> audio;
    /// Custom tracks: the clip's own data for the track's mixer (read with std::any_cast).
    std::any asset;

    double end() const { return start + duration; }

    TimelineClip& BlendIn(double seconds);
    TimelineClip& BlendOut(double seconds);
    TimelineClip& Extrapolate(ClipExtrapolation before, ClipExtrapolation after);
    TimelineClip& Animation(std::shared_ptr<const AnimationClip> clip);
    TimelineClip& AnimatorState(std::string state);
    TimelineClip& Audio(std::shared_ptr<const AudioClip> clip);
    TimelineClip& Asset(std::any value);
};

/// A signal marker: calls `operation` on a component of the track's bound object when the timeline passes `time`.
struct SignalMarker {
    double time = 0.0;
    std::string operation;
    OperationArg arg;
};

/// What a custom track's mixer receives for each of its clips every frame the timeline is evaluated.
struct MixerInput {
    const TimelineClip* clip = nullptr;
    float weight = 0.0f; ///< 0 outside the clip (unless held), ramping through blends, 1 inside
    double localTime = 0.0; ///< seconds into the clip, clamped to it
};

/// The behaviour of a custom track, made anew for each play; it may keep state between frames.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    /// Called each frame the timeline is evaluated with one input per clip, in clip order. `binding` is the track's
    /// bound object, nullptr when none or destroyed.
    virtual void ProcessFrame(GameObject* binding, std::span<const MixerInput> inputs) = 0;
    /// Called once when the director stops (also when its object is disabled or destroyed).
    virtual void OnTimelineStop(GameObject* /*binding*/) { }
};

class TimelineTrack;
using MixerFactory = std::function<std::unique_ptr<TrackMixer>(const TimelineTrack&)>;

class TimelineTrack {
public:
    TimelineTrack(std::string trackName, TrackKind trackKind)
        : name(std::move(trackName))
        , kind(trackKind)
    {
    }

    std::string name;
    TrackKind kind;
    ActivationPostPlayback postPlayback = ActivationPostPlayback::LeaveAsIs;
    /// Custom tracks: makes the mixer for one play, from the track's data (its clips' assets, for instance).
    MixerFactory createMixer;

    /// Adds a clip and returns it for its settings; clips are kept in the order added and should not overlap
    /// except where they blend.
    TimelineClip& Clip(double start, double duration);
    TimelineTrack& Signal(double time, std::string operation, OperationArg arg = {});
    TimelineTrack& PostPlayback(ActivationPostPlayback state);

    const std::deque<TimelineClip>& clips() const { return clips_; }
    const std::vector<SignalMarker>& markers() const { return markers_; }

private:
    std::deque<TimelineClip> clips_;
    std::vector<SignalMarker> markers_;
};

/// Timeline data built by the scene builders; tracks are bound to objects by name on the director.
class TimelineAsset {
public:
    explicit TimelineAsset(std::string assetName)
        : name(std::move(assetName))
    {
    }

    std::string name;
    /// Seconds; 0 means the end of the last clip or marker.
    double fixedDuration = 0.0;

    TimelineTrack& ActivationTrack(std::string trackName);
    TimelineTrack& AnimationTrack(std::string trackName);
    TimelineTrack& SignalTrack(std::string trackName);
    TimelineTrack& AudioTrack(std::string trackName);
    TimelineTrack& CustomTrack(std::string trackName, MixerFactory createMixer);

    const std::deque<TimelineTrack>& tracks() const { return tracks_; }
    double duration() const;

    /// Named errors of the data: times that are not finite or negative, empty clips, blends longer than their
    /// clip, clips missing what their track plays, duplicate track names.
    std::vector<std::string> Validate() const;

private:
    std::deque<TimelineTrack> tracks_;
};

} // namespace engine
