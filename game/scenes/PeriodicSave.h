#pragma once
// Saves the game over and over at a fixed pace of game time, for crash tests of the save files.

/// Fed once a frame (`--save-every`): a save starts once the start-up load has finished, the last save has ended
/// and at least the period has passed since the last one started.
class PeriodicSave {
public:
    explicit PeriodicSave(float everySeconds)
        : everySeconds_(everySeconds)
    {
    }

    /// Call once a frame with the frame's real seconds; returns whether a save started.
    bool Advance(float realSeconds);

private:
    float everySeconds_;
    float sinceSeconds_ = 0.0f;
};
