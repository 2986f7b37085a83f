/*
 * Drives an enemy ship from activation to its return to the pool. EnemyShipOn arms it and starts
 * the flight; a matching trigger line or an animation event ends the flight and starts the
 * strategy's attack routine. Damage and the lost-wave clean-up both finish in PoolReturn, which
 * undoes the activation so the same object can be used again. The moving flag steers the flight
 * loop, while isAttack decides whether hits count.
 */
#include "game/defence/EnemyShipBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/interfaces/IDataMedium.h"
#include "game/defence/SpawnManager.h"

#include <algorithm>

void EnemyShipBase::Awake()
{
    // The ship data must be assigned before Awake runs, since the speed, type and pay are read
    // from it unchecked later on.
    if (shipData == nullptr) {
        engine::RaiseFault(fmt::format("EnemyShipBase on '{}' has no ship data", gameObject().name));
    }
    for (engine::Component* component : gameObject().GetComponents<engine::Component>()) {
        // The strategy is a sibling component found by its interface; the first match wins.
        if (auto* strategy = dynamic_cast<IEnemyShipType*>(component)) {
            enemyShipType = strategy;
            break;
        }
    }
}

void EnemyShipBase::Start()
{
    if (cv && GameManager::HasInstance()) {
        cv->worldCamera = GameManager::Instance().mainCamera;
    }
}

void EnemyShipBase::DeclareOperations(engine::OperationTable& table)
{
    table.Add("ShipState", [this] { ShipState(); });
    table.Add("OnEnemyShip", [this] { OnEnemyShip(); });
}

void EnemyShipBase::EnemyShipOn()
{
    GeneralMethod& general = *GameManager::Instance().generalMethod;
    // One registration per activation, dropped again in PoolReturn.
    if (!isCleanUpJoined_) {
        general.battleShipCheck.Add([this] { StageBattleCheck(); }, this, Life());
        isCleanUpJoined_ = true;
    }
    if (anim) {
        anim->SetEnabled(true);
    }
    if (hpBar) {
        hpBar->maxValue = enemyValue.hp;
        hpBar->SetValue(enemyValue.hp);
    }
    enemyValue.isMoveingCheck = true;
    // Read from the stats, so InitEnemyShipValue has to fill them before this call.
    delayAttack = engine::WaitForSeconds(enemyValue.attackDelay);
    isAttack = true;
    moveing_ = StartCoroutine(EnemyShipMoveing());
}

engine::Routine EnemyShipBase::EnemyShipMoveing()
{
    // Clearing the flag ends the loop at its next check. Scaling by frame time keeps the speed
    // independent of the frame rate: speed 2 over 0.02 s moves 0.04 units.
    while (enemyValue.isMoveingCheck) {
        transform().localPosition.x -= shipData->enemyShipSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void EnemyShipBase::OnTriggerEnter2D(engine::Collider2D& other)
{
    // A ship that has already stopped ignores further lines, so its attack is not restarted by
    // them.
    if (!enemyValue.isMoveingCheck) {
        return;
    }
    const engine::GameObject& line = other.gameObject();
    const Util::EnemyShipType type = shipType();
    // Lines meant for other kinds are flown through: a large ship passes shipAline and shipBline
    // and stops at shipCline.
    bool isStop = false;
    if (line.CompareTag("shipAline")) {
        isStop = type == Util::EnemyShipType::small || type == Util::EnemyShipType::middleA;
    } else if (line.CompareTag("shipBline")) {
        isStop = type == Util::EnemyShipType::middleB;
    } else if (line.CompareTag("shipCline")) {
        isStop = type == Util::EnemyShipType::large || type == Util::EnemyShipType::boss;
    }
    if (isStop) {
        enemyValue.isMoveingCheck = false;
        EnemyShipAttack();
    }
}

void EnemyShipBase::EnemyShipAttack()
{
    if (enemyShipType == nullptr) {
        engine::Log::Error("Enemy ship '{}' has no attack style", gameObject().name);
        return;
    }
    // Stopping the previous routine first keeps one attack loop per ship; two would double its
    // rate of fire.
    StopCoroutine(attack);
    attack = StartCoroutine(enemyShipType->EnemyShipAttack());
}

void EnemyShipBase::ShipState()
{
    enemyValue.isMoveingCheck = false;
    EnemyShipAttack();
}

void EnemyShipBase::OnEnemyShip()
{
    isAttack = true;
    enemyValue.isMoveingCheck = true;
    // The old flight may still be running, and a second loop beside it would move the ship twice
    // per frame.
    StopCoroutine(moveing_);
    moveing_ = StartCoroutine(EnemyShipMoveing());
}

void EnemyShipBase::Damage(float _damage)
{
    // Cleared by the killing hit, so a second hit in the same frame cannot pay or count the ship
    // again.
    if (!isAttack) {
        return;
    }
    enemyValue.hp = enemyValue.hp - _damage;
    // Exactly 0 HP counts as destroyed.
    if (enemyValue.hp > 0.0f) {
        if (hpBar) {
            hpBar->SetValue(enemyValue.hp);
        }
        return;
    }
    isAttack = false;
    GameManager& hub = GameManager::Instance();
    effectObject = hub.enemyPool.Invoke(6);
    if (effectObject != nullptr) {
        effectObject->transform().SetPosition(transform().Position());
        effectObject->SetActive(true);
    }
    // Worked out before EnemyCountCheck, which raises the stage when the last ship falls. A ship
    // worth 100 pays 115 at stage 3.
    const int64_t pay = shipData->enemyShipGold + 5 * static_cast<int64_t>(DataManager::Instance().stageIndex);
    engine::Log::Debug("Ship '{}' destroyed: pays {}", gameObject().name, pay);
    hub.GoldAdd(pay, true);
    hub.generalMethod->EnemyCountCheck(false);
    std::erase_if(
        hub.enemyActive, [this](const engine::Ref<engine::GameObject>& ship) { return ship.Get() == &gameObject(); });
    PoolReturn();
}

void EnemyShipBase::StageBattleCheck()
{
    // BattleMessage clears the attack stage before it invokes this clean-up, so the first test
    // holds after a loss; inactive ships are left alone.
    if (!GameManager::Instance().isAttackStage && gameObject().activeSelf()) {
        PoolReturn();
    }
}

void EnemyShipBase::PoolReturn()
{
    StopCoroutine(attack);
    attack = {};
    if (enemyShipType != nullptr) {
        // Only a strategy with a damage routine returns a handle; its effect, if still showing, is
        // told to finish.
        const engine::RoutineHandle damageRoutine = enemyShipType->DamageState();
        if (damageRoutine) {
            StopCoroutine(damageRoutine);
            engine::GameObject* effect = enemyShipType->EnemyPoolObject();
            if (effect != nullptr && effect->activeSelf()) {
                if (auto* medium = effect->GetComponent<IDataMedium>()) {
                    medium->AnimationTrigger();
                }
            }
        }
    }
    isAnimationCheck = false;
    enemyValue.isMoveingCheck = false;
    gameObject().SetActive(false);
    transform().SetPosition({20.5f, 5.0f, 0.0f});
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
        lineRenderer->SetPosition(1, {0.0f, 0.0f, 0.0f});
    }
    // The hub may already be gone at shutdown, so it is tested before the registration is dropped.
    if (isCleanUpJoined_ && GameManager::HasInstance() && GameManager::Instance().generalMethod) {
        GameManager::Instance().generalMethod->battleShipCheck.RemoveByKey(this);
    }
    isCleanUpJoined_ = false;
    // Handed back last, when the ship is inactive, parked and unregistered.
    SpawnManager::actionReturn.Invoke(shipType(), &gameObject());
}

void EnemyShipBase::OnDisable()
{
    if (anim) {
        anim->SetEnabled(false);
    }
}
