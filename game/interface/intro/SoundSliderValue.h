#pragma once
// Shows the stored volume on a volume slider each time the slider appears.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/core/Util.h"

class SoundSliderValue : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    /// FXSound shows the effects' volume, BGSound the music's.
    Util::SoundType type = Util::SoundType::FXSound;

    /// Sets the slider to the hub's volume of `type` (its handler then stores the same volume again).
    void VolumeValue();

protected:
    void OnEnable() override;
};
