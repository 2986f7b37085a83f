#include "game/core/GeneralMethod.h"

#include "engine/core/Log.h"

void GeneralMethod::LoseAnimation() { engine::Log::Warn("Lost battle: the defence subsystem is not built yet"); }

void GeneralMethod::StartAdmob() { engine::Log::Warn("Advertisement offers are not available yet"); }
