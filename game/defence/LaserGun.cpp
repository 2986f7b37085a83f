/*
 * Fires at the point held in enemyPos, which must be set before LaserFire is called. LaserAttack
 * shows the line and enables the edge collider together, and while that collider is on,
 * OnTriggerEnter2D deals the damage and notes each collider in hit_.
 */
#include "game/defence/LaserGun.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/DefenseTower.h"
#include "game/core/interfaces/IDamage.h"
#include "game/defence/UpgradeBonus.h"

#include <algorithm>

engine::Vector3 LaserGun::PointPosition() const
{
    return laserPoint ? laserPoint->transform().Position() : transform().Position();
}

void LaserGun::LaserFire()
{
    if (enemyPos.x == 0.0f && enemyPos.y == 0.0f) {
        return;
    }
    StartCoroutine(LaserAttack());
}

engine::Routine LaserGun::LaserAttack()
{
    if (lineRenderer) {
        lineRenderer->SetEnabled(true);
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, PointPosition());
        lineRenderer->SetPosition(1, {enemyPos.x, enemyPos.y, 0.0f});
    }
    GameManager::Instance().soundPlay.Invoke("fx", static_cast<int>(Util::SoundName::LaserAttack));
    // The line takes world positions but the collider takes points local to this object, so the
    // end is converted; the gun's own z keeps the conversion in its plane.
    const engine::Vector3 end = transform().InverseTransformPoint({enemyPos.x, enemyPos.y, transform().Position().z});
    edgePoint.resize(2);
    edgePoint[0] = {0.0f, 0.0f};
    edgePoint[1] = {end.x, end.y};
    // Emptied before the collider is enabled, so that a target hit by the previous beam can be
    // hurt again by this one.
    hit_.clear();
    if (edgeCollider) {
        edgeCollider->AssignPoints(edgePoint);
        edgeCollider->SetEnabled(true);
    }
    co_await Util::DELAY1;
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
        lineRenderer->SetPosition(1, PointPosition());
    }
    if (edgeCollider) {
        edgeCollider->SetEnabled(false);
    }
}

void LaserGun::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (!IsBeamOn() || std::ranges::find(hit_, &other) != hit_.end()) {
        return;
    }
    auto* target = other.gameObject().GetComponent<IDamage>();
    if (target == nullptr) {
        return;
    }
    // Noted only after IDamage was found, so colliders without it are never listed.
    hit_.push_back(&other);
    const float base = item != nullptr ? item->towerDamage : 0.0f;
    target->Damage(base + UpgradeBonus::Of(towerName, 0));
}
