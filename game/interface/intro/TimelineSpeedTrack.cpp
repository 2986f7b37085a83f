/*
 * Builds the track and its clips for a timeline, which calls back CreateTrackMixer to get the
 * mixer that blends them.
 */
#include "game/interface/intro/TimelineSpeedTrack.h"

#include "engine/core/Log.h"
#include "game/interface/intro/TimelineSpeedMixerBehaviour.h"

engine::TimelineTrack& TimelineSpeedTrack::Create(engine::TimelineAsset& timeline, std::string trackName)
{
    return timeline.CustomTrack(std::move(trackName), &TimelineSpeedTrack::CreateTrackMixer);
}

engine::TimelineClip& TimelineSpeedTrack::AddClip(
    engine::TimelineTrack& track, double start, double duration, float timeSpeed)
{
    TimelineSpeedClip clip;
    clip.template_.timeSpeed = timeSpeed;
    // The bad value is only reported and stays in the clip; playedSpeed() replaces it with 1 when
    // the mixer reads it, so the scene still loads.
    if (!TimelineSpeedBehaviour::IsPlayable(timeSpeed)) {
        engine::Log::Warn("Timeline speed track '{}': the clip at {:.2f} s asks for speed {}, which is not a number "
                          "above 0; it plays at speed 1",
            track.name, start, timeSpeed);
    }
    return track.Clip(start, duration).Asset(clip);
}

std::unique_ptr<engine::TrackMixer> TimelineSpeedTrack::CreateTrackMixer(const engine::TimelineTrack& /*track*/)
{
    return std::make_unique<TimelineSpeedMixerBehaviour>();
}
