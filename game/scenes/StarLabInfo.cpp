#include "game/scenes/StarLabInfo.h"

#include "engine/core/Log.h"

namespace StarLabInfo {

void Build(engine::Transform&, engine::Vector3)
{
    engine::Log::Info("StarLabInfo: the lab's information window is not built yet");
}

} // namespace StarLabInfo
