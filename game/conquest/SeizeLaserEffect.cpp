/*
 * Places a pooled flash for a new use and hands it back to the enemy pool through the named
 * operation that its clip calls.
 */
#include "game/conquest/SeizeLaserEffect.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void SeizeLaserEffect::DeclareOperations(engine::OperationTable& table)
{
    table.Add("EffectEnd", [this] { EffectEnd(); });
}

void SeizeLaserEffect::EffectDataInit(engine::Vector2 _pos, float zValue)
{
    isReturned_ = false;
    transform().SetPosition({_pos.x, _pos.y, 0.0f});
    transform().SetEulerAngles({0.0f, 0.0f, zValue});
}

void SeizeLaserEffect::EffectEnd()
{
    if (isReturned_) {
        return;
    }
    // Set before the hand-back, so a repeated clip event cannot return the same object twice in
    // one use.
    isReturned_ = true;
    gameObject().SetActive(false);
    transform().localPosition = {0.0f, 0.0f, 0.0f};
    transform().localEulerAngles = {0.0f, 0.0f, 0.0f};
    GameManager::Instance().returnEnemyPool.Invoke(objectPoolIndex, &gameObject());
}
