#pragma once
// Plays a timeline on bound objects: activation, keyframes or animator states, signals, sounds and custom mixers.

#include "engine/anim/BoundClip.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;
class AudioSource;
class GameObject;

/// Ticks in its Update (frame step 4) while playing: time advances by the frame's delta (scaled, or real with
/// `timeUpdateMode`) times `speed()`, then every track is evaluated at the new time in track order. Markers and
/// clip starts passed on the way are taken once each per pass, a loop's wrap included; SetTime jumps without
/// taking them. At the end the wrap mode holds the last frame (still playing), stops, or loops. Tracks are bound to
/// objects by track name; the binding is checked at the first Play after a change, each problem logged by name and
/// its track left idle. Stopping tells every custom mixer, applies the activation tracks' post-playback state and
/// raises `stopped`.
class PlayableDirector : public Component {
public:
    enum class WrapMode { Hold, None, Loop };
    enum class UpdateMode { GameTime, UnscaledGameTime };
    enum class PlayState { Stopped, Playing, Paused };

    /// Plays from the start whenever the component becomes enabled in an active object.
    bool playOnAwake = false;
    WrapMode extrapolationMode = WrapMode::None;
    UpdateMode timeUpdateMode = UpdateMode::GameTime;

    /// Raised by Play and Resume once the director plays.
    Delegate<void(PlayableDirector&)> played{"PlayableDirector.played"};
    /// Raised by Pause.
    Delegate<void(PlayableDirector&)> paused{"PlayableDirector.paused"};
    /// Raised whenever playback stops: Stop, the end with wrap mode None, the component disabled.
    Delegate<void(PlayableDirector&)> stopped{"PlayableDirector.stopped"};

    /// Replaces the timeline (stopping the one playing); bindings are kept by track name.
    void SetTimeline(std::shared_ptr<const TimelineAsset> timeline);
    const std::shared_ptr<const TimelineAsset>& timeline() const { return timeline_; }
    /// Binds the track of that name to `object` (nullptr unbinds).
    void SetBinding(std::string_view trackName, GameObject* object);
    GameObject* GetBinding(std::string_view trackName) const;
    /// Checks the timeline and resolves every track on its bound object; returns the named errors (also logged).
    std::vector<std::string> Bind();

    /// Starts from time 0 when stopped; resumes when paused; does nothing while playing.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    PlayState state() const { return state_; }
    /// True from Play until Stop, paused included: the timeline is set up for playing.
    bool isSetUp() const { return state_ != PlayState::Stopped; }

    /// Seconds into the timeline.
    double time() const { return time_; }
    /// Jumps to `seconds` (clamped to the timeline) and evaluates there; markers on the way are not called.
    void SetTime(double seconds);
    double duration() const;
    /// Playback speed of the whole timeline, 1 from each Play on; every track follows it.
    float speed() const { return speed_; }
    /// Sets the speed (0 or more; other values are refused with a warning).
    void SetSpeed(float value);

    /// Evaluates every track at the current time without taking markers; for a paused or stopped timeline.
    void Evaluate();
    /// Advances a playing timeline by `seconds` of director time (before speed), as a frame would.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Track {
        const TimelineTrack* data = nullptr;
        Ref<GameObject> binding;
        bool usable = false;
        std::vector<BoundClip> animations; ///< parallel to the clips (animation tracks)
        Ref<Animator> animator;
        Ref<AudioSource> audioSource;
        std::vector<BoundOperation> signals; ///< parallel to the markers
        std::unique_ptr<TrackMixer> mixer;
        std::vector<MixerInput> inputs;
        int currentClip = -1; ///< animation and audio tracks: the clip last entered
        bool activeAtPlay = false;
    };
    struct Binding {
        std::string track;
        Ref<GameObject> object;
    };

    void EvaluateTracks(double from, double to, bool includeFrom, bool takeMarkers);
    void EvaluateTrack(Track& track, double from, double to, bool includeFrom, bool takeMarkers);
    void StartPass();
    void Raise(Delegate<void(PlayableDirector&)>& event, std::string_view what);
    /// The clip's weight at `t` and its local time; `covers` tells whether the clip is inside or held there.
    float Weight(const TimelineTrack& data, size_t index, double t, double& localTime, bool* covers = nullptr) const;

    std::shared_ptr<const TimelineAsset> timeline_;
    std::vector<Binding> bindings_;
    std::vector<Track> tracks_;
    bool bindDirty_ = true;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0.0;
    float speed_ = 1.0f;
    bool markersFromIncluded_ = false; ///< markers at the current time are still to be taken (a pass just began)
    std::uint64_t epoch_ = 0; ///< changes on every Play from stopped, Stop and SetTime
};

} // namespace engine
