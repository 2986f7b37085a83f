#include "game/scenes/SeizeHub.h"

#include "engine/core/Log.h"

namespace SeizeHub {

void Build(engine::GameObject&, engine::Transform&, engine::Transform&)
{
    engine::Log::Info("SeizeHub: the module window is not built yet");
}

} // namespace SeizeHub
