#pragma once
// The laser's beam: for one second a line from the muzzle to the aimed point, whose edge collider damages each
// collider it touches once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tasks/Routine.h"

#include <vector>

struct DefenseTower;

class LaserGun : public engine::Component {
public:
    const DefenseTower* item = nullptr;
    /// Where the beam starts.
    engine::Ref<engine::GameObject> laserPoint;
    /// Where the beam ends; (0, 0) means no target.
    engine::Vector2 enemyPos{};
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// The row of DataManager::upgradeTM whose damage bonus the beam takes.
    int towerName = 2;
    /// The beam's trigger collider, enabled only while the beam shows.
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    std::vector<engine::Vector2> edgePoint;

    /// Starts the beam unless enemyPos is (0, 0).
    void LaserFire();
    /// The beam: on for 1 s.
    engine::Routine LaserAttack();
    bool IsBeamOn() const { return edgeCollider && edgeCollider->enabled(); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Vector3 PointPosition() const;
    /// The colliders this beam has damaged.
    std::vector<const engine::Collider2D*> hit_;
};
