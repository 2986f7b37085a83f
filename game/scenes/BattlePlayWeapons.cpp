#include "game/scenes/BattlePlayWeapons.h"

#include "engine/core/Log.h"

namespace BattlePlayWeapons {

Weapons Build(engine::Scene&, engine::GameObject&, engine::GameObject&, engine::Transform&)
{
    engine::Log::Info("BattlePlayWeapons: the battle's weapons are not built yet");
    return {};
}

} // namespace BattlePlayWeapons
