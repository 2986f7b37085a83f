#pragma once
// A vulcan gun's muzzle: while its firing routine runs it fires a pooled shell every 0.3 s.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/ResumableRoutine.h"

struct DefenseTower;

class VulcanGun : public engine::Component {
public:
    const DefenseTower* item = nullptr;
    /// The shell fired last.
    engine::Ref<engine::GameObject> bullet;
    /// The firing routine, made once when the gun starts: a restart goes on from where the stop held it, so a
    /// restart during a wait fires at once.
    engine::ResumableRoutine gunFire;
    /// The row of DataManager::upgradeTM whose bonuses the shells take.
    int gunIndex = 0;

    void FireVulcanGun(int index);
    void StopVulcanGun();
    /// Starts (or goes on with) the firing routine.
    void StartFire();
    /// Fires one shell (effect-list entry 1) now.
    void FireOnce();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::ResumableRoutine Fire();
};
