#pragma once
// A clip of a timeline speed track: it blends and extrapolates like any clip, and its play-time value is a copy of
// its template.

#include "engine/anim/TimelineAsset.h"
#include "game/interface/intro/TimelineSpeedBehaviour.h"

class TimelineSpeedClip {
public:
    /// The value every play of the clip starts from (`template` in the scene data).
    TimelineSpeedBehaviour template_;

    /// The clip's value for one play: a copy of the template.
    TimelineSpeedBehaviour CreatePlayable() const { return template_; }

    /// The speed clip a timeline clip holds, or nullptr when it holds none.
    static const TimelineSpeedClip* Of(const engine::TimelineClip& clip)
    {
        return std::any_cast<TimelineSpeedClip>(&clip.asset);
    }
};
