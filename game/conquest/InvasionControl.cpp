#include "game/conquest/InvasionControl.h"

#include "engine/core/Log.h"

void InvasionControl::UiBoxClose()
{
    engine::Log::Info("InvasionControl: the star map's information box is not built yet");
}
