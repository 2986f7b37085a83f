#pragma once
// The shield-hit effect of a bullet or a laser beam, tilted to follow the curve of the star's shield.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "game/core/interfaces/IDataMedium.h"

class ProtectiveEffect : public engine::Component, public IDataMedium, public engine::INamedOperations {
public:
    /// How far left of a bullet's position the bullet effect is placed, in world units.
    float shipBulletX = 0.0f;
    /// Its enemy-pool entry.
    int poolIndex = 0;
    /// The effect is the laser-beam hit.
    bool isLaserAttack = false;
    /// Laser effect only.
    engine::Ref<engine::Animator> anim;

    void DataMedium(engine::Vector2 pos) override;
    /// Sets the animator trigger "isOff": the laser effect fades out and returns itself.
    void AnimationTrigger() override;
    /// Last clip event of the effect animation: resets and returns the effect.
    void AnimationEndTime();
    /// Local rotation (0, 0, z) in degrees.
    void EffectRotate(float z);

    /// The tilt in degrees of a hit at height `y` on the shield.
    static float BulletTilt(float y);
    static float LaserTilt(float y);

    void DeclareOperations(engine::OperationTable& table) override;
};
