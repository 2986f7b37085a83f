/*
 * Pushes `speed` into the director every frame, and again whenever the director reports that it
 * has started playing.
 */
#include "game/interface/intro/TimelineSpeedController.h"

void TimelineSpeedController::SetSpeed(engine::PlayableDirector* target)
{
    if (target == nullptr || !target->isSetUp()) {
        return;
    }
    target->SetSpeed(speed);
}

void TimelineSpeedController::Start() { speed = 1.0f; }

void TimelineSpeedController::OnEnable()
{
    if (!director) {
        return;
    }
    // Keeps the director subscribed to, so that OnDisable unsubscribes from that one even if
    // `director` has been reassigned since.
    listened_ = director;
    playedHandler_
        = director->played.Add([this](engine::PlayableDirector& played) { SetSpeed(&played); }, this, Life());
}

void TimelineSpeedController::OnDisable()
{
    if (listened_) {
        listened_->played.Remove(playedHandler_);
    }
    listened_ = nullptr;
}

void TimelineSpeedController::Update() { SetSpeed(director.Get()); }
