#pragma once
// A pooled explosion that plays its sound and hands itself back from its animation.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"

#include <string>

class ExplosionBullet : public engine::Component, public engine::INamedOperations {
public:
    /// The sound channel: "fx" or "bg".
    std::string soundType = "fx";
    int soundIndex = 0;
    int poolIndex = 0;
    /// Returns to the enemy-side pool, else to the effect list of the object pool.
    bool isEnemyPool = true;

    /// Clip event: plays the explosion's sound.
    void AudioPlay();
    /// Last clip event: deactivates and returns the explosion.
    void ExplosionReturnPool();

    void DeclareOperations(engine::OperationTable& table) override;
};
