/*
 * Moves a timeline forward frame by frame and applies its tracks to bound objects. Bind turns the
 * asset's tracks into tracks_, Play sets them going, Advance moves time_ and passes a time window
 * to EvaluateTracks, and EvaluateTrack applies one track. Signal tracks use the whole window, the
 * other kinds only its end. Markers, mixers and event handlers can call back into the director, so
 * Play, Advance and the evaluation compare epoch_ before and after; a change means the timeline
 * was stopped, restarted or moved, and the rest of the step is dropped.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// A frame spanning more passes of a looping timeline than this takes the markers of these passes only.
constexpr int kMaxPassesPerFrame = 64;

} // namespace

void PlayableDirector::SetTimeline(std::shared_ptr<const TimelineAsset> timeline)
{
    // Must come before the swap: Stop walks tracks_, whose data pointers lead into the old
    // timeline that timeline_ keeps alive.
    Stop();
    timeline_ = std::move(timeline);
    tracks_.clear();
    // Stop returns early when already stopped, and SetTime may have moved the time since then.
    time_ = 0.0;
    bindDirty_ = true;
}

// The name need not exist in the current timeline. A binding changed during playback takes effect
// at the next Bind, which Evaluate or a Play from stopped triggers; Advance does not look at
// bindDirty_.
void PlayableDirector::SetBinding(std::string_view trackName, GameObject* object)
{
    for (Binding& b : bindings_) {
        if (b.track == trackName) {
            b.object = object;
            bindDirty_ = true;
            return;
        }
    }
    bindings_.push_back({std::string(trackName), object});
    bindDirty_ = true;
}

GameObject* PlayableDirector::GetBinding(std::string_view trackName) const
{
    for (const Binding& b : bindings_) {
        if (b.track == trackName) {
            return b.object.Get();
        }
    }
    return nullptr;
}

std::vector<std::string> PlayableDirector::Bind()
{
    bindDirty_ = false;
    // A bind during playback keeps the play going: each track's state at Play is carried over by name, and the
    // custom tracks get their mixers again below.
    std::vector<std::pair<std::string, bool>> activeAtPlay;
    if (isSetUp()) {
        for (const Track& track : tracks_) {
            activeAtPlay.emplace_back(track.data->name, track.activeAtPlay);
        }
    }
    tracks_.clear();
    if (!timeline_) {
        return {};
    }
    // One error in the asset leaves tracks_ empty, so no track runs at all. Errors found while
    // binding below idle only the track they belong to.
    std::vector<std::string> errors = timeline_->Validate();
    if (errors.empty()) {
        for (const TimelineTrack& data : timeline_->tracks()) {
            Track track;
            track.data = &data;
            track.binding = GetBinding(data.name);
            // Errors of all tracks share one list, so a track is usable when the list did not grow
            // during its turn. If the first track adds one error, the second starts with before =
            // 1 and is usable if the size is still 1.
            const size_t before = errors.size();
            const std::string where = fmt::format("Track '{}' of timeline '{}'", data.name, timeline_->name);
            GameObject* object = track.binding.Get();
            if (object == nullptr) {
                // A custom mixer is told of an empty binding; every other track has nothing to act on.
                if (data.kind != TrackKind::Custom) {
                    Log::Warn("{}: no object is bound to it", where);
                    // Kept in the list with usable still false, so EvaluateTrack skips it. This is
                    // only a warning and does not appear in the returned errors.
                    tracks_.push_back(std::move(track));
                    continue;
                }
            }
            switch (data.kind) {
            case TrackKind::Activation:
            case TrackKind::Custom:
                break;
            case TrackKind::Animation:
                for (const TimelineClip& clip : data.clips()) {
                    if (clip.animation) {
                        track.animations.push_back(BoundClip::Bind(clip.animation, *object, errors));
                        continue;
                    }
                    // An unbound entry holds the place, because EvaluateTrack indexes animations
                    // by clip number: with a state clip first and a keyframe clip second, the
                    // keyframes must sit at index 1. The state name is checked only if the
                    // Animator has a controller.
                    track.animations.emplace_back();
                    track.animator = object->GetComponent<Animator>();
                    if (track.animator.IsEmpty()) {
                        errors.push_back(fmt::format("{}: clip at {} s plays animator state '{}', but '{}' has no "
                                                     "Animator",
                            where, clip.start, clip.animatorState, object->name));
                    } else if (const auto& controller = track.animator->controller();
                               controller && controller->FindState(clip.animatorState) < 0) {
                        errors.push_back(fmt::format("{}: animator state '{}' is not in controller '{}'", where,
                            clip.animatorState, controller->name));
                    }
                }
                break;
            case TrackKind::Signal:
                for (const SignalMarker& marker : data.markers()) {
                    OperationLookup found = FindOperation(*object, marker.operation, marker.arg.kind);
                    if (!found) {
                        errors.push_back(fmt::format("Signal '{}' at {} s on track '{}' of timeline '{}': {}",
                            marker.operation, marker.time, data.name, timeline_->name, found.error));
                    }
                    // Stored even when the lookup failed, to stay parallel to the markers; the
                    // error above has already made the track unusable.
                    track.signals.push_back(std::move(found.operation));
                }
                break;
            case TrackKind::Audio:
                track.audioSource = object->GetComponent<AudioSource>();
                if (track.audioSource.IsEmpty()) {
                    errors.push_back(fmt::format("{}: '{}' has no AudioSource", where, object->name));
                }
                break;
            }
            track.usable = errors.size() == before;
            track.inputs.resize(data.clips().size());
            tracks_.push_back(std::move(track));
        }
    }
    // Play calls Bind while the state is still Stopped and makes the mixers itself, so this part
    // runs only for a bind in the middle of playback.
    if (isSetUp()) {
        for (Track& track : tracks_) {
            track.mixer = track.usable && track.data->createMixer ? track.data->createMixer(*track.data) : nullptr;
            for (const auto& [name, wasActive] : activeAtPlay) {
                if (name == track.data->name) {
                    track.activeAtPlay = wasActive;
                }
            }
        }
    }
    for (const std::string& error : errors) {
        Log::Error("Director of '{}': {}", gameObject().name, error);
    }
    return errors;
}

double PlayableDirector::duration() const { return timeline_ ? timeline_->duration() : 0.0; }

void PlayableDirector::Raise(Delegate<void(PlayableDirector&)>& event, std::string_view what)
{
    Guard(what, [&] { event.InvokeIfAny(*this); });
}

// Starts at time_, which is 0 after Stop but may have been moved by SetTime while stopped. Speed
// goes back to 1, so a speed set before a fresh Play does not last; a `played` handler can set it.
void PlayableDirector::Play()
{
    if (!timeline_) {
        Log::Warn("Director of '{}': Play with no timeline", gameObject().name);
        return;
    }
    if (state_ == PlayState::Playing) {
        return;
    }
    if (state_ == PlayState::Paused) {
        Resume();
        return;
    }
    if (bindDirty_) {
        Bind();
    }
    state_ = PlayState::Playing;
    speed_ = 1.0f;
    ++epoch_;
    for (Track& track : tracks_) {
        track.currentClip = -1;
        track.mixer = track.usable && track.data->createMixer ? track.data->createMixer(*track.data) : nullptr;
        if (GameObject* object = track.binding.Get()) {
            // Recorded before the first evaluation can switch the object, since Stop needs the
            // earlier state for Revert.
            track.activeAtPlay = object->activeSelf();
        }
    }
    // Set before the event is raised: if a handler pauses here, the return below leaves the flag
    // true, and the first Advance after Resume still takes the markers at the start time.
    markersFromIncluded_ = true;
    const std::uint64_t epoch = epoch_;
    Raise(played, "PlayableDirector.played");
    if (epoch != epoch_ || state_ != PlayState::Playing) {
        return;
    }
    // The window is a single point with its start included, so a marker at exactly 0 s is called
    // now. Clearing the flag afterwards keeps the next frame from calling it again.
    EvaluateTracks(time_, time_, true, true);
    if (epoch == epoch_) {
        markersFromIncluded_ = false;
    }
}

void PlayableDirector::Pause()
{
    if (state_ != PlayState::Playing) {
        return;
    }
    state_ = PlayState::Paused;
    Raise(paused, "PlayableDirector.paused");
}

void PlayableDirector::Resume()
{
    if (state_ != PlayState::Paused) {
        return;
    }
    state_ = PlayState::Playing;
    Raise(played, "PlayableDirector.played");
}

// The state changes first, so a mixer or an object being switched that calls Stop again returns at
// once. `stopped` is raised last, when the tracks are reset and the time is 0, so a handler may
// call Play for a fresh start.
void PlayableDirector::Stop()
{
    if (state_ == PlayState::Stopped) {
        return;
    }
    state_ = PlayState::Stopped;
    ++epoch_;
    for (Track& track : tracks_) {
        GameObject* object = track.binding.Get();
        if (track.mixer) {
            Guard("custom track mixer stop", [&] { track.mixer->OnTimelineStop(object); });
            track.mixer.reset();
        }
        // The source is stopped only if this track has entered a clip; otherwise its sound is left
        // alone.
        if (AudioSource* source = track.audioSource.Get(); source != nullptr && track.currentClip >= 0) {
            source->Stop();
        }
        track.currentClip = -1;
        if (track.data->kind == TrackKind::Activation && object != nullptr) {
            bool active = object->activeSelf();
            switch (track.data->postPlayback) {
            case ActivationPostPlayback::LeaveAsIs:
                break;
            case ActivationPostPlayback::Active:
                active = true;
                break;
            case ActivationPostPlayback::Inactive:
                active = false;
                break;
            case ActivationPostPlayback::Revert:
                // An object that was inactive at Play and shown by a clip becomes inactive again,
                // whatever the last clip left.
                active = track.activeAtPlay;
                break;
            }
            if (active != object->activeSelf()) {
                object->SetActive(active);
            }
        }
    }
    time_ = 0.0;
    Raise(stopped, "PlayableDirector.stopped");
}

void PlayableDirector::SetTime(double seconds)
{
    if (!std::isfinite(seconds)) {
        Log::Warn("Director of '{}': SetTime with a value that is not a number", gameObject().name);
        return;
    }
    time_ = std::clamp(seconds, 0.0, duration());
    // Ends an evaluation in progress when a marker or mixer makes the jump, so it does not go on
    // with the old window.
    ++epoch_;
    // A marker at exactly the target time counts as passed: after a jump to 2 s the next window
    // begins just after 2. A Play from stopped sets the flag again.
    markersFromIncluded_ = false;
    if (isSetUp()) {
        for (Track& track : tracks_) {
            // Makes the clip at the new time count as newly entered, so an animator state is
            // played again now and a sound starts with the next Advance.
            track.currentClip = -1;
        }
        EvaluateTracks(time_, time_, false, false);
    }
}

void PlayableDirector::SetSpeed(float value)
{
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Warn("Director of '{}': speed {} refused", gameObject().name, value);
        return;
    }
    speed_ = value;
}

// Signal and audio tracks do nothing here because markers are not taken. In a stopped timeline
// custom tracks have no mixer and are skipped too.
void PlayableDirector::Evaluate()
{
    if (bindDirty_) {
        Bind();
    }
    EvaluateTracks(time_, time_, false, false);
}

void PlayableDirector::OnEnable()
{
    if (playOnAwake && timeline_) {
        Play();
    }
}

void PlayableDirector::OnDisable() { Stop(); }

// Does nothing if OnDisable has already stopped the playback.
void PlayableDirector::OnDestroy() { Stop(); }

void PlayableDirector::Update()
{
    const float delta = timeUpdateMode == UpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(delta);
}

// Forgets the entered clips at a loop's wrap. Without this, a sound or animator state whose clip
// spans the whole timeline would start in the first pass only, as the clip index would never
// change.
void PlayableDirector::StartPass()
{
    for (Track& track : tracks_) {
        if (track.data->kind == TrackKind::Audio || track.data->kind == TrackKind::Animation) {
            track.currentClip = -1;
        }
    }
}

// Moves the time and evaluates the window from the old time, normally excluded, to the new one,
// included. With speed 0 the window is empty and no marker is called. A looping timeline of length
// 0 takes the path below the loop branch and stays at 0.
void PlayableDirector::Advance(float seconds)
{
    if (state_ != PlayState::Playing || !std::isfinite(seconds) || seconds < 0.0f) {
        return;
    }
    const double end = duration();
    const std::uint64_t epoch = epoch_;
    double from = time_;
    double to = from + static_cast<double>(seconds) * speed_;
    bool includeFrom = markersFromIncluded_;
    markersFromIncluded_ = false;
    if (extrapolationMode == WrapMode::Loop && end > 0.0) {
        int passes = 0;
        // With a length of 2 s, time 1.9 and a step of 0.3, `to` is 2.2: markers after 1.9 up to
        // 2.0 are called, then `to` becomes 0.2 and the window restarts at 0, included. Landing
        // exactly on 2.0 also wraps, to 0.
        while (to >= end) {
            if (passes == kMaxPassesPerFrame) {
                // Drops the remaining whole passes and keeps the position within the last one, so
                // `to` is below `end` as the code after the loop expects.
                to = std::fmod(to, end);
                break;
            }
            // The rest of this pass takes only its markers; the state is evaluated once, where the frame ends.
            for (Track& track : tracks_) {
                if (track.data->kind == TrackKind::Signal) {
                    EvaluateTrack(track, from, end, includeFrom, true);
                    if (epoch != epoch_) {
                        return;
                    }
                }
            }
            to -= end;
            from = 0.0;
            includeFrom = true;
            ++passes;
            StartPass();
        }
        // Written before evaluating, so that a Stop or SetTime called by a marker or mixer has the
        // last word on time_.
        time_ = to;
        EvaluateTracks(from, to, includeFrom, true);
        return;
    }
    // With Hold, later frames get a window from `end` to `end`, which is empty, so markers at the
    // end are not repeated.
    to = std::min(to, end);
    time_ = to;
    EvaluateTracks(from, to, includeFrom, true);
    // The epoch check keeps a timeline that was restarted or moved during the evaluation from
    // being stopped here.
    if (epoch == epoch_ && extrapolationMode == WrapMode::None && to >= end) {
        Stop();
    }
}

// Pause does not change epoch_, so when a marker pauses the director the remaining tracks are
// still evaluated for this frame.
void PlayableDirector::EvaluateTracks(double from, double to, bool includeFrom, bool takeMarkers)
{
    const std::uint64_t epoch = epoch_;
    for (Track& track : tracks_) {
        EvaluateTrack(track, from, to, includeFrom, takeMarkers);
        if (epoch != epoch_) {
            return; // a marker or mixer stopped, restarted or moved the timeline
        }
    }
}

float PlayableDirector::Weight(const TimelineTrack& data, size_t index, double t, double& localTime, bool* covers) const
{
    const auto& clips = data.clips();
    const TimelineClip& clip = clips[index];
    if (covers != nullptr) {
        *covers = true;
    }
    // Both ends count as inside. For a clip from 1 s to 3 s with blendIn 0.5, t = 1.25 gives local
    // time 0.25 and weight 0.5; with blendOut 0.4, t = 2.9 gives about 0.25.
    if (t >= clip.start && t <= clip.end()) {
        localTime = t - clip.start;
        double weight = 1.0;
        if (clip.blendIn > 0.0 && localTime < clip.blendIn) {
            weight = localTime / clip.blendIn;
        }
        if (clip.blendOut > 0.0 && clip.end() - t < clip.blendOut) {
            weight = std::min(weight, (clip.end() - t) / clip.blendOut);
        }
        return static_cast<float>(weight);
    }
    // Hold reaches back to the end of the clip before, or on to the start of the clip after.
    double previousEnd = -std::numeric_limits<double>::infinity();
    double nextStart = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < clips.size(); ++j) {
        if (j == index) {
            continue;
        }
        if (clips[j].end() <= clip.start) {
            previousEnd = std::max(previousEnd, clips[j].end());
        }
        if (clips[j].start >= clip.end()) {
            nextStart = std::min(nextStart, clips[j].start);
        }
    }
    // With clips at 0 to 2 s and 5 to 6 s, a Hold before the second covers 2 s up to 5 s on its
    // first frame. A blend-in starts from 0, so the held weight is 0 then, yet the clip still
    // counts as covering.
    if (t < clip.start && clip.preExtrapolation == ClipExtrapolation::Hold && t >= previousEnd) {
        localTime = 0.0;
        return clip.blendIn > 0.0 ? 0.0f : 1.0f;
    }
    if (t > clip.end() && clip.postExtrapolation == ClipExtrapolation::Hold && t < nextStart) {
        localTime = clip.duration;
        return clip.blendOut > 0.0 ? 0.0f : 1.0f;
    }
    // Even at weight 0 the local time stays within the clip, at the edge nearest to t.
    localTime = t < clip.start ? 0.0 : clip.duration;
    if (covers != nullptr) {
        *covers = false;
    }
    return 0.0f;
}

// Brings one track to its state at `to`. `from` and `includeFrom` matter to signal tracks only;
// `takeMarkers` false silences signal and audio tracks.
void PlayableDirector::EvaluateTrack(Track& track, double from, double to, bool includeFrom, bool takeMarkers)
{
    if (!track.usable) {
        return;
    }
    const TimelineTrack& data = *track.data;
    GameObject* object = track.binding.Get();
    const auto& clips = data.clips();
    switch (data.kind) {
    case TrackKind::Activation: {
        if (object == nullptr) {
            return;
        }
        const double end = duration();
        // Where no clip applies the object is switched off, so gaps between clips hide it, as does
        // a track without clips.
        bool active = false;
        for (const TimelineClip& clip : clips) {
            // A clip reaching the timeline's end keeps its object shown on the held last frame.
            active = active || (to >= clip.start && (to < clip.end() || (to >= end && clip.end() >= end)));
        }
        if (active != object->activeSelf()) {
            object->SetActive(active);
        }
        return;
    }
    case TrackKind::Animation: {
        if (object == nullptr) {
            return;
        }
        int present = -1;
        double localTime = 0.0;
        // The first covering clip in list order wins and its weight is ignored, so overlapping
        // clips are not blended. For clips at 0 to 2 s and 2 to 4 s, exactly 2 s still shows the
        // end of the first.
        for (size_t i = 0; i < clips.size() && present < 0; ++i) {
            bool covers = false;
            Weight(data, i, to, localTime, &covers);
            if (covers) {
                present = static_cast<int>(i);
            }
        }
        if (present < 0) {
            // Coming back to the same clip later then counts as an entry and plays its animator
            // state again.
            track.currentClip = -1;
            return;
        }
        const TimelineClip& clip = clips[static_cast<size_t>(present)];
        const BoundClip& bound = track.animations[static_cast<size_t>(present)];
        if (bound.IsBound()) {
            bound.Sample(static_cast<float>(localTime));
        } else if (present != track.currentClip) {
            if (Animator* animator = track.animator.Get()) {
                animator->Play(clip.animatorState, 0.0f);
            }
        }
        track.currentClip = present;
        return;
    }
    case TrackKind::Signal: {
        if (!takeMarkers) {
            return;
        }
        const std::uint64_t epoch = epoch_;
        const auto& markers = data.markers();
        for (size_t i = 0; i < markers.size(); ++i) {
            const double t = markers[i].time;
            // Excluding the start gives each marker to one frame: with frames ending at 1.0 and
            // 1.1, a marker at 1.0 is taken by the first only.
            if ((includeFrom ? t >= from : t > from) && t <= to) {
                track.signals[i].Invoke(markers[i].arg);
                if (epoch != epoch_) {
                    return;
                }
            }
        }
        return;
    }
    case TrackKind::Audio: {
        AudioSource* source = track.audioSource.Get();
        if (!takeMarkers || source == nullptr) {
            return;
        }
        int inside = -1;
        for (size_t i = 0; i < clips.size() && inside < 0; ++i) {
            if (to >= clips[i].start && to < clips[i].end()) {
                inside = static_cast<int>(i);
            }
        }
        // Still in the same clip, or still in none. A sound shorter than its clip therefore ends
        // and is not started again.
        if (inside == track.currentClip) {
            return;
        }
        if (track.currentClip >= 0 && source->isPlaying()) {
            source->Stop();
        }
        track.currentClip = inside;
        if (inside >= 0) {
            // A clip without audio of its own plays what the source already holds.
            if (const auto& audio = clips[static_cast<size_t>(inside)].audio) {
                source->clip = audio;
            }
            source->Play();
        }
        return;
    }
    case TrackKind::Custom: {
        if (!track.mixer) {
            return;
        }
        // Each clip gets an input, uncovered ones with weight 0, so the mixer sees them in clip
        // order. `object` may be null here.
        for (size_t i = 0; i < clips.size(); ++i) {
            MixerInput& input = track.inputs[i];
            input.clip = &clips[i];
            input.weight = Weight(data, i, to, input.localTime);
        }
        Guard("custom track mixer", [&] { track.mixer->ProcessFrame(object, track.inputs); });
        return;
    }
    }
}

} // namespace engine
