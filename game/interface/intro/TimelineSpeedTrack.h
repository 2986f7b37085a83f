#pragma once
// The timeline speed track: a custom track of a timeline whose clips set the playback speed of that timeline
// through the TimelineSpeedController bound to it.

#include "engine/anim/TimelineAsset.h"
#include "game/interface/intro/TimelineSpeedClip.h"

#include <memory>
#include <string>

class TimelineSpeedTrack {
public:
    /// Adds a speed track named `trackName` to `timeline`; each play makes one TimelineSpeedMixerBehaviour for it.
    static engine::TimelineTrack& Create(engine::TimelineAsset& timeline, std::string trackName);
    /// Adds a clip asking for `timeSpeed` to a speed track and returns it for its blends and extrapolation. A speed
    /// that is not a finite number above 0 is logged here, as the scene loads, and is played as 1.
    static engine::TimelineClip& AddClip(engine::TimelineTrack& track, double start, double duration, float timeSpeed);
    /// The mixer for one play of `track`.
    static std::unique_ptr<engine::TrackMixer> CreateTrackMixer(const engine::TimelineTrack& track);
};
