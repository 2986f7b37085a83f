#pragma once
// Bound to a timeline speed track: applies the speed the track computes to the director that plays the timeline.

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

class TimelineSpeedController : public engine::Component {
public:
    /// The director whose timeline holds the track.
    engine::Ref<engine::PlayableDirector> director;
    /// The speed to play at, 0 to 1 in the scene data; the track writes it while the timeline plays.
    float speed = 1.0f;

    /// Sets the speed of the whole timeline `target` plays to `speed`, when `target` is there and set up for playing.
    void SetSpeed(engine::PlayableDirector* target);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::PlayableDirector> listened_;
    engine::DelegateId playedHandler_{};
};
