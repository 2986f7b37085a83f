/*
 * A coroutine draws at a fixed interval and sets the animator's isPlay flag, which stays on until
 * StopAnimation clears it.
 */
#include "game/defence/Volcano.h"

#include "engine/core/Random.h"

void Volcano::DeclareOperations(engine::OperationTable& table)
{
    table.Add("StopAnimation", [this] { StopAnimation(); });
}

void Volcano::Start() { StartCoroutine(EruptionLoop()); }

bool Volcano::IsEruption(int value) { return value == 1 || value == 4 || value == 7 || value == 8; }

bool Volcano::RandomCheck() const { return IsEruption(engine::Random::Current().Range(0, 15)); }

engine::Routine Volcano::EruptionLoop()
{
    for (;;) {
        // The wait comes before the draw, so nothing erupts in the first 20 s.
        co_await delayTime;
        if (RandomCheck()) {
            PlayAnimation();
        }
    }
}

void Volcano::PlayAnimation() { anim->SetBool("isPlay", true); }

void Volcano::StopAnimation() { anim->SetBool("isPlay", false); }
