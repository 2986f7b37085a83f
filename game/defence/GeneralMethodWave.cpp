// The wave operations of GeneralMethod: the count of a running wave, its growth, its end and the reset after it.
// They live beside the wave manager they drive; the rest of GeneralMethod is in game/core.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/HpHooks.h"
#include "game/core/Util.h"
#include "game/defence/StageManager.h"

void GeneralMethod::EnemyCountCheck(bool isIndexSave)
{
    GameManager& hub = GameManager::Instance();
    if (isIndexSave) {
        orgIndexEnemy = indexEnemy;
        waveSizeAtStart_ = indexEnemy;
        wavePhase_ = WavePhase::Wave;
        return;
    }
    // A ship that dies after its wave ended (a shot still in flight) neither counts nor wins a second time.
    if (!hub.isAttackStage || wavePhase_ != WavePhase::Wave) {
        return;
    }
    indexEnemy = indexEnemy - 1;
    if (indexEnemy == 0) {
        hub.soundStop.Invoke("bg", 0);
        DataManager& data = DataManager::Instance();
        engine::Log::Info("Wave won at stage {}", data.stageIndex);
        data.stageIndex = data.stageIndex + 1;
        wavePhase_ = WavePhase::WinEnding;
        StopCoroutine(battleMessage_);
        battleMessage_ = StartCoroutine(BattleMessage(true));
    }
}

void GeneralMethod::EnemyIndexSet(int index)
{
    indexEnemy = indexEnemy + index;
    orgIndexEnemy = indexEnemy;
    isEnemyIndexAddCheck = true;
}

void GeneralMethod::LoseAnimation()
{
    // A wave already ending (won, or lost a moment ago) is not lost again.
    if (wavePhase_ == WavePhase::WinEnding || wavePhase_ == WavePhase::LoseEnding) {
        return;
    }
    engine::Log::Info("Wave lost at stage {}", DataManager::HasInstance() ? DataManager::Instance().stageIndex : 0);
    wavePhase_ = WavePhase::LoseEnding;
    StopCoroutine(battleMessage_);
    battleMessage_ = StartCoroutine(BattleMessage(false));
}

engine::Routine GeneralMethod::BattleMessage(bool isWin)
{
    GameManager& hub = GameManager::Instance();
    if (engine::Time::timeScale() > 1.0f) {
        engine::Time::SetTimeScale(1.0f);
    }
    hub.isAttackStage = false;
    hub.attackStop.InvokeIfAny();
    // Ships still waiting to be sent belong to this wave and never join the next one.
    if (stageManager) {
        stageManager->StopEnemyCreate();
    }
    co_await Util::DELAY05;
    if (isWin) {
        if (stageManager) {
            stageManager->WinAnimation();
        }
        isEnemyIndexAddCheck = false;
    } else {
        if (isEnemyIndexAddCheck) {
            orgIndexEnemy = orgIndexEnemy - 1;
            indexEnemy = orgIndexEnemy;
        }
        battleShipCheck.InvokeIfAny();
        if (stageManager) {
            stageManager->LoseAnimation();
        }
    }
    hub.enemyActive.clear();
    hub.enemyWeapon.clear();
    co_await Util::DELAY2;
    BattleValueReset(isWin);
}

void GeneralMethod::BattleValueReset(bool isWin)
{
    GameManager& hub = GameManager::Instance();
    DataManager& data = DataManager::Instance();
    indexEnemy = orgIndexEnemy;
    if (indexText) {
        indexText->SetText(GameManager::GoldTextConvert(data.stageIndex));
    }
    if (stageManager) {
        if (stageManager->starMap != nullptr) {
            hub.ScaleXYtweenView(*stageManager->starMap, 1.0f, 0.6f, true, false).Forget();
        }
        if (stageManager->attackButton != nullptr) {
            hub.ScaleXYtweenView(*stageManager->attackButton, 1.0f, 0.6f, true, false).Forget();
        }
    }
    hub.isOpenMenu = false;
    if (isWin) {
        hub.maxHP = hub.maxHP + 0.1f * static_cast<float>(data.stageIndex);
    }
    wavePhase_ = WavePhase::Idle;
    HpHooks::Current().setHpValue.Invoke(hub.maxHP);
}

int GeneralMethod::WaveSizeToSave() const
{
    switch (wavePhase_) {
    case WavePhase::Wave:
    case WavePhase::LoseEnding:
        return waveSizeAtStart_;
    case WavePhase::WinEnding:
        return orgIndexEnemy;
    case WavePhase::Idle:
        break;
    }
    return indexEnemy;
}

float GeneralMethod::StarHpToSave(float maxHP) const
{
    if (wavePhase_ == WavePhase::WinEnding && DataManager::HasInstance()) {
        return maxHP + 0.1f * static_cast<float>(DataManager::Instance().stageIndex);
    }
    return maxHP;
}
