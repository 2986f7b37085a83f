/*
 * The first shower starts after 4.5 s; later ones follow a 7.5 s pause made of two waits.
 */
#include "game/defence/ShootingStar.h"

#include "game/core/Util.h"

void ShootingStar::Start() { StartCoroutine(ShowerLoop()); }

engine::Routine ShootingStar::ShowerLoop()
{
    co_await delayTime;
    for (;;) {
        particle->Play();
        co_await Util::DELAY3;
        particle->Stop();
        co_await Util::DELAY3;
        co_await delayTime;
    }
}
