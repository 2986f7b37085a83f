/*
 * Blends the clips' speeds into one value and leaves it on the bound controller, which hands it to
 * the director.
 */
#include "game/interface/intro/TimelineSpeedMixerBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/interface/intro/TimelineSpeedClip.h"
#include "game/interface/intro/TimelineSpeedController.h"

float TimelineSpeedMixerBehaviour::Mix(std::span<const engine::MixerInput> inputs) const
{
    int count = 0;
    float speedSum = 0.0f;
    float weightSum = 0.0f;
    for (const engine::MixerInput& input : inputs) {
        // Written as a negated test so that a NaN weight is skipped as well.
        if (!(input.weight > 0.0f) || input.clip == nullptr) {
            continue;
        }
        const TimelineSpeedClip* clip = TimelineSpeedClip::Of(*input.clip);
        const TimelineSpeedBehaviour behaviour = clip != nullptr ? clip->CreatePlayable() : TimelineSpeedBehaviour{};
        ++count;
        speedSum += input.weight * behaviour.playedSpeed();
        weightSum += input.weight;
    }
    // The weight the clips leave free goes to the default: one clip of speed 3 at weight 0.25
    // gives 0.75 + 0.75 x 1 = 1.5.
    return count > 0 ? speedSum + (1.0f - weightSum) * defaultTimeScale : defaultTimeScale;
}

void TimelineSpeedMixerBehaviour::ProcessFrame(engine::GameObject* binding, std::span<const engine::MixerInput> inputs)
{
    trackBinding = binding != nullptr ? binding->GetComponent<TimelineSpeedController>() : nullptr;
    if (!trackBinding) {
        return;
    }
    trackBinding->speed = Mix(inputs);
}

void TimelineSpeedMixerBehaviour::OnTimelineStop(engine::GameObject* binding)
{
    trackBinding = binding != nullptr ? binding->GetComponent<TimelineSpeedController>() : nullptr;
    if (trackBinding) {
        // The controller's Update goes on pushing `speed`, so without this reset the last mixed
        // value would stay in force.
        trackBinding->speed = defaultTimeScale;
    }
}
