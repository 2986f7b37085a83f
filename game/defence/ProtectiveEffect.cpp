/*
 * Shows a shield hit and returns it to the enemy pool: DataMedium places, tilts and activates the
 * effect, and AnimationEndTime undoes the tilt and hands it back.
 */
#include "game/defence/ProtectiveEffect.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

float ProtectiveEffect::BulletTilt(float y)
{
    if (y < 2.85f) {
        return -9.41f;
    }
    if (y <= 3.7f) {
        return 0.0f;
    }
    if (y <= 4.5f) {
        return 11.6f;
    }
    if (y <= 5.0f) {
        return 21.3f;
    }
    return 31.0f;
}

// Exactly 3.55 already falls in the middle band and gives -9.5.
float ProtectiveEffect::LaserTilt(float y)
{
    if (y < 3.55f) {
        return -19.74f;
    }
    if (y <= 4.65f) {
        return -9.5f;
    }
    return 0.0f;
}

void ProtectiveEffect::DeclareOperations(engine::OperationTable& table)
{
    table.Add("AnimationEndTime", [this] { AnimationEndTime(); });
}

// Position and tilt are set before activation, so the effect appears already in place.
void ProtectiveEffect::DataMedium(engine::Vector2 pos)
{
    if (isLaserAttack) {
        transform().SetPosition({pos.x, pos.y, 0.0f});
        EffectRotate(LaserTilt(pos.y));
    } else {
        transform().SetPosition({pos.x - shipBulletX, pos.y, 0.0f});
        EffectRotate(BulletTilt(pos.y));
    }
    gameObject().SetActive(true);
}

void ProtectiveEffect::AnimationTrigger()
{
    if (anim) {
        anim->SetTrigger("isOff");
    }
}

void ProtectiveEffect::AnimationEndTime()
{
    EffectRotate(0.0f);
    gameObject().SetActive(false);
    GameManager::Instance().returnEnemyPool.Invoke(poolIndex, &gameObject());
}

void ProtectiveEffect::EffectRotate(float z) { transform().localEulerAngles = {0.0f, 0.0f, z}; }
