/*
 * Ends an explosion from its clip event, either deactivating the whole object or leaving it active
 * with its sprite hidden.
 */
#include "game/defence/ExplosionBattleAnimation.h"

#include "engine/core/GameObject.h"

void ExplosionBattleAnimation::DeclareOperations(engine::OperationTable& table)
{
    table.Add("EffectOff", [this] { EffectOff(); });
}

void ExplosionBattleAnimation::EffectOff()
{
    if (isObjectCheck) {
        gameObject().SetActive(false);
    } else {
        sprite->SetEnabled(false);
    }
}
