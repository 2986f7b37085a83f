#pragma once
// The mixer of a timeline speed track: each frame it mixes its clips' speeds by their weights and writes the result
// to the bound TimelineSpeedController.

#include "engine/anim/TimelineAsset.h"
#include "engine/core/Ref.h"

#include <span>

class TimelineSpeedController;

class TimelineSpeedMixerBehaviour : public engine::TrackMixer {
public:
    /// The controller bound to the track, looked up again every frame.
    engine::Ref<TimelineSpeedController> trackBinding;
    /// The speed outside every clip and once the timeline stops.
    float defaultTimeScale = 1.0f;

    /// Over the inputs of weight above 0: speed = sum(weight x timeSpeed) + (1 - sum(weight)) x defaultTimeScale,
    /// or defaultTimeScale when there are none. Does nothing when the bound object has no controller.
    void ProcessFrame(engine::GameObject* binding, std::span<const engine::MixerInput> inputs) override;
    /// The controller's speed returns to defaultTimeScale.
    void OnTimelineStop(engine::GameObject* binding) override;

    /// The mix alone, for one frame's inputs.
    float Mix(std::span<const engine::MixerInput> inputs) const;
};
