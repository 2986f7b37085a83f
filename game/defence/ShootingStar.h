#pragma once
// A shower of shooting stars in the background: 3 s of particles out of every 10.5 s.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tasks/Tasks.h"

class ShootingStar : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;
    static constexpr engine::WaitForSeconds delayTime{4.5f};

protected:
    void Start() override;

private:
    engine::Routine ShowerLoop();
};
