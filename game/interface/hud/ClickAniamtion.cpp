#include "game/interface/hud/ClickAniamtion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"

ClickAniamtion::ClickAniamtion()
    : creationFrame_(engine::Time::frameCount())
{
}

void ClickAniamtion::OnEnable()
{
    if (p) {
        p->Play();
    }
}

void ClickAniamtion::LateUpdate()
{
    if (!isCheck) {
        return;
    }
    isCheck = false;
    if (ring) {
        engine::Transform& ringTransform = ring->transform();
        ringTransform.localScale = {0.5f, 0.5f, 1.0f};
        engine::Tweens::Scale(ringTransform, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.25f).SetEase(engine::Ease::OutCubic);
    }
}

void ClickAniamtion::OnDisable()
{
    if (isStart) {
        isStart = false;
        // A pool that makes its copies active puts each away at once; that copy is already queued. Our pools make
        // them inactive, so a first disable in a later frame ends a real showing and must return the marker.
        if (engine::Time::frameCount() == creationFrame_) {
            return;
        }
    }
    engine::GameObject& self = gameObject();
    if (self.IsDestroying() || self.scene().isUnloading() || !GameManager::HasInstance()) {
        return;
    }
    GameManager& hub = GameManager::Instance();
    if (hub.returnPool.IsEmpty()) {
        return;
    }
    hub.returnPool.Invoke(poolName, poolEntry, &self);
    self.SetActive(false);
}
