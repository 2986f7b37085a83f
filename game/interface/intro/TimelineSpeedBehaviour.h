#pragma once
// The value one clip of a timeline speed track holds while the timeline plays: the speed it asks for.

class TimelineSpeedBehaviour {
public:
    /// The playback speed the clip asks for; 1 plays the timeline at its own pace.
    float timeSpeed = 1.0f;

    /// Whether `timeSpeed` can be played: a finite number above 0. Any other value is played as 1.
    static bool IsPlayable(float speed);
    /// `timeSpeed` as it is played: itself when playable, else 1.
    float playedSpeed() const { return IsPlayable(timeSpeed) ? timeSpeed : 1.0f; }
};
