/*
 * On enable, one of the hub's two volumes goes into the slider; without a slider or a hub nothing
 * changes.
 */
#include "game/interface/intro/SoundSliderValue.h"

#include "game/core/GameManager.h"

void SoundSliderValue::OnEnable() { VolumeValue(); }

void SoundSliderValue::VolumeValue()
{
    if (!slider || !GameManager::HasInstance()) {
        return;
    }
    const GameManager& hub = GameManager::Instance();
    slider->SetValue(type == Util::SoundType::FXSound ? hub.fxSound : hub.bgSound);
}
