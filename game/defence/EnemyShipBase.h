#pragma once
// An enemy ship of a wave: flies left to its trigger line, attacks through its strategy, takes damage, pays and
// counts the wave down when destroyed, and goes back to its kind's pool.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/core/data/EnemyShipData.h"
#include "game/core/data/OrveilPoint.h"
#include "game/core/interfaces/IDamage.h"
#include "game/defence/IEnemyShipType.h"
#include "game/defence/ShipValue.h"
#include "game/defence/WeaponValue.h"

#include <memory>
#include <vector>

class EnemyShipBase : public engine::Component, public IDamage, public engine::INamedOperations {
public:
    /// The kind's values (a row of the ship table).
    const EnemyShipData* shipData = nullptr;
    ShipValue enemyValue;
    engine::Ref<engine::Canvas> cv;
    engine::Ref<engine::Slider> hpBar;
    /// Launch points of the shots: point 0 for every kind, 0 to 3 for the boss.
    std::vector<engine::Transform*> point;
    /// Only on animated ships.
    engine::Ref<engine::Animator> anim;
    /// Only on laser ships.
    engine::Ref<engine::LineRenderer> lineRenderer;
    const OrveilPoint* starPoint = nullptr;
    /// Shot description of a middleB ship, built once per object.
    std::unique_ptr<WeaponValue> weaponValue;
    engine::WaitForSeconds delayAttack{0.0f};
    bool isAnimationCheck = false;
    engine::GameObject* effectObject = nullptr;
    engine::RoutineHandle attack;
    IEnemyShipType* enemyShipType = nullptr;
    /// The ship can be damaged.
    bool isAttack = false;

    void Damage(float _damage) override;
    virtual void InitEnemyShipValue() = 0;
    /// Joins the loss clean-up, arms the ship and starts it flying.
    virtual void EnemyShipOn();

    engine::Routine EnemyShipMoveing();
    /// Starts the strategy's attack routine.
    void EnemyShipAttack();
    /// Animation event: stops flying and starts attacking.
    void ShipState();
    /// Animation event: arms the ship and flies on.
    void OnEnemyShip();
    WeaponValue* AnimationAttack() { return weaponValue.get(); }
    /// The loss clean-up: a ship still out after a lost wave goes back to its pool.
    void StageBattleCheck();
    void PoolReturn();

    Util::EnemyShipType shipType() const { return shipData->shipType; }
    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::RoutineHandle moveing_;
    bool isCleanUpJoined_ = false;
};
