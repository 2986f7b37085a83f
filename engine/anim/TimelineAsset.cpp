/*
 * Builds the data of a timeline through chained calls and checks it as a whole. The setters accept
 * any value without complaint; Validate reports what cannot be played, and the director calls it
 * when binding. Tracks and clips are returned by reference so that the chained calls change the
 * stored entry.
 */
#include "engine/anim/TimelineAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace engine {

TimelineClip& TimelineClip::BlendIn(double seconds)
{
    blendIn = seconds;
    return *this;
}

TimelineClip& TimelineClip::BlendOut(double seconds)
{
    blendOut = seconds;
    return *this;
}

TimelineClip& TimelineClip::Extrapolate(ClipExtrapolation before, ClipExtrapolation after)
{
    preExtrapolation = before;
    postExtrapolation = after;
    return *this;
}

TimelineClip& TimelineClip::Animation(std::shared_ptr<const AnimationClip> clip)
{
    animation = std::move(clip);
    return *this;
}

TimelineClip& TimelineClip::AnimatorState(std::string state)
{
    animatorState = std::move(state);
    return *this;
}

TimelineClip& TimelineClip::Audio(std::shared_ptr<const AudioClip> clip)
{
    audio = std::move(clip);
    return *this;
}

TimelineClip& TimelineClip::Asset(std::any value)
{
    asset = std::move(value);
    return *this;
}

TimelineClip& TimelineTrack::Clip(double start, double duration)
{
    clips_.push_back({});
    clips_.back().start = start;
    clips_.back().duration = duration;
    return clips_.back();
}

// upper_bound places a new marker after those of equal time, so two signals at 1 s are called in
// the order they were added.
TimelineTrack& TimelineTrack::Signal(double time, std::string operation, OperationArg arg)
{
    // Kept in time order, so markers passed in one frame are called in the order they happen.
    const auto at = std::upper_bound(
        markers_.begin(), markers_.end(), time, [](double t, const SignalMarker& m) { return t < m.time; });
    markers_.insert(at, SignalMarker{time, std::move(operation), std::move(arg)});
    return *this;
}

TimelineTrack& TimelineTrack::PostPlayback(ActivationPostPlayback state)
{
    postPlayback = state;
    return *this;
}

TimelineTrack& TimelineAsset::ActivationTrack(std::string trackName)
{
    return tracks_.emplace_back(std::move(trackName), TrackKind::Activation);
}

TimelineTrack& TimelineAsset::AnimationTrack(std::string trackName)
{
    return tracks_.emplace_back(std::move(trackName), TrackKind::Animation);
}

TimelineTrack& TimelineAsset::SignalTrack(std::string trackName)
{
    return tracks_.emplace_back(std::move(trackName), TrackKind::Signal);
}

TimelineTrack& TimelineAsset::AudioTrack(std::string trackName)
{
    return tracks_.emplace_back(std::move(trackName), TrackKind::Audio);
}

TimelineTrack& TimelineAsset::CustomTrack(std::string trackName, MixerFactory createMixer)
{
    TimelineTrack& track = tracks_.emplace_back(std::move(trackName), TrackKind::Custom);
    track.createMixer = std::move(createMixer);
    return track;
}

// A fixed duration above 0 wins, even when clips reach past it. Otherwise the latest clip end or
// marker counts: a clip ending at 3 s and a signal at 4.5 s give 4.5. An empty timeline lasts 0 s.
// The result is worked out anew on each call, so later additions count.
double TimelineAsset::duration() const
{
    if (fixedDuration > 0.0) {
        return fixedDuration;
    }
    double end = 0.0;
    for (const TimelineTrack& track : tracks_) {
        for (const TimelineClip& clip : track.clips()) {
            end = std::max(end, clip.end());
        }
        for (const SignalMarker& marker : track.markers()) {
            end = std::max(end, marker.time);
        }
    }
    return end;
}

namespace {

// The finite check also refuses infinity, which would pass the comparison alone.
bool IsTime(double t) { return std::isfinite(t) && t >= 0.0; }

} // namespace

// Collects every problem it finds instead of ending at the first. Whether a signal's operation or
// an animator state exists is not checked here, because that depends on the bound object.
std::vector<std::string> TimelineAsset::Validate() const
{
    std::vector<std::string> errors;
    const std::string where = fmt::format("Timeline '{}'", name);
    if (!IsTime(fixedDuration)) {
        errors.push_back(fmt::format("{}: duration {} is not a number of 0 or more", where, fixedDuration));
    }
    std::set<std::string, std::less<>> names;
    for (const TimelineTrack& track : tracks_) {
        const std::string trackName = fmt::format("{}: track '{}'", where, track.name);
        // Bindings are looked up by track name, so two tracks sharing one could not be told apart.
        // insert reports false in `second` for a name already seen.
        if (track.name.empty() || !names.insert(track.name).second) {
            errors.push_back(trackName + ": its name is empty or used twice");
        }
        if (track.kind == TrackKind::Custom && !track.createMixer) {
            errors.push_back(trackName + ": a custom track with no mixer");
        }
        for (size_t i = 0; i < track.clips().size(); ++i) {
            const TimelineClip& clip = track.clips()[i];
            const std::string clipName = fmt::format("{}: clip {}", trackName, i);
            if (!IsTime(clip.start) || !std::isfinite(clip.duration) || clip.duration <= 0.0) {
                errors.push_back(fmt::format("{} starts at {} and lasts {} s: not a place on the timeline", clipName,
                    clip.start, clip.duration));
                // The blends and contents of a clip with no valid place are not checked.
                continue;
            }
            // The small allowance absorbs rounding: blends of 0.1 and 0.2 s add up to slightly
            // more than 0.3 in binary and must still fit a clip of 0.3 s.
            if (!IsTime(clip.blendIn) || !IsTime(clip.blendOut)
                || clip.blendIn + clip.blendOut > clip.duration + 1e-9) {
                errors.push_back(fmt::format("{}: blends of {} s and {} s do not fit its {} s", clipName, clip.blendIn,
                    clip.blendOut, clip.duration));
            }
            // Either one is enough. When a clip has both, the director binds the keyframes and
            // ignores the state.
            if (track.kind == TrackKind::Animation && !clip.animation && clip.animatorState.empty()) {
                errors.push_back(clipName + ": an animation clip with neither keyframes nor an animator state");
            }
            if (track.kind == TrackKind::Animation && clip.animation) {
                // Problems inside the keyframe clip are passed on with the track and clip number
                // in front, so they can be traced to their place.
                for (std::string& error : clip.animation->Validate()) {
                    errors.push_back(clipName + ": " + error);
                }
            }
        }
        // The director reads markers on signal tracks only, so elsewhere they would never be
        // called.
        if (track.kind != TrackKind::Signal && !track.markers().empty()) {
            errors.push_back(trackName + ": markers on a track that is not a signal track");
        }
        for (const SignalMarker& marker : track.markers()) {
            if (!IsTime(marker.time) || marker.operation.empty()) {
                errors.push_back(fmt::format("{}: signal '{}' at {} s is not a named operation at a time", trackName,
                    marker.operation, marker.time));
            }
        }
    }
    return errors;
}

} // namespace engine
