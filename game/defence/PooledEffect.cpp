/*
 * Each activation waits out showSeconds, deactivates the object and then hands it back under
 * poolName and entry.
 */
#include "game/defence/PooledEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/WaitForSeconds.h"
#include "game/core/GameManager.h"

void PooledEffect::OnEnable() { StartCoroutine(ShowThenReturn()); }

engine::Routine PooledEffect::ShowThenReturn()
{
    co_await engine::Wait(showSeconds);
    gameObject().SetActive(false);
    GameManager::Instance().returnPool.Invoke(poolName, entry, &gameObject());
}
