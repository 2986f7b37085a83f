/*
 * Loops for as long as the ship runs the routine: pick a strike point, show the line, and during
 * the attack stage also play the sound, place the hit effect and start LaserDamage. The damage
 * runs as a separate routine on the ship, so its ticks go on while the main loop waits. One cycle
 * takes 2.8 + 0.2 + 3 = 6 seconds.
 */
#include "game/defence/LaserShip.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IDataMedium.h"
#include "game/defence/EnemyShipBase.h"

engine::Routine LaserShip::EnemyShipAttack()
{
    EnemyShipBase& ship = *enemyShipBase;
    GameManager& hub = GameManager::Instance();
    engine::LineRenderer* line = ship.lineRenderer.Get();
    if (line != nullptr) {
        const engine::Vector3 position = ship.transform().Position();
        // Set once, because the ship has already stopped at its line when this routine starts.
        line->SetPosition(0, {position.x, position.y - 0.29f, 0.0f});
    }
    for (;;) {
        // The table must hold at least kAimPoints entries, since at() throws on a missing one.
        const engine::Vector2 p
            = ship.starPoint->starPoint.at(static_cast<size_t>(engine::Random::Current().Range(0, kAimPoints)));
        if (line != nullptr) {
            line->SetEnabled(true);
            line->SetPosition(1, {p.x - 0.1f, p.y, 0.0f});
        }
        if (hub.isAttackStage) {
            hub.soundPlay.Invoke("fx", static_cast<int>(Util::SoundName::EnemyShipLaserSound));
            g = hub.enemyPool.Invoke(4);
            if (g != nullptr) {
                if (auto* medium = g->GetComponent<IDataMedium>()) {
                    medium->DataMedium({p.x - 0.1f, p.y});
                }
                g->SetActive(true);
            }
            // Ends the last cycle's ticks first, so two damage routines never add up.
            ship.StopCoroutine(laserAttackDamage);
            laserAttackDamage = ship.StartCoroutine(LaserDamage());
        }
        co_await laserEndTime;
        // Only the effect taken in this cycle is closed; once closed it may already serve another beam.
        if (g != nullptr) {
            if (auto* medium = g->GetComponent<IDataMedium>()) {
                medium->AnimationTrigger();
            }
            g = nullptr;
        }
        co_await Util::DELAY02;
        if (line != nullptr) {
            line->SetEnabled(false);
            line->SetPosition(1, {0.0f, 0.0f, 0.0f});
        }
        co_await Util::DELAY3;
    }
}

engine::Routine LaserShip::LaserDamage()
{
    GameManager& hub = GameManager::Instance();
    const float tickDamage = enemyShipBase->shipData->enemyShipDamage;
    nowTime = 0.0f;
    // Each tick adds one frame time, not the 0.2 s it waits. With 0.04 s frames the sum is 0.28
    // after seven ticks and 0.32 after the eighth, so the star is hurt eight times.
    while (nowTime <= lastTime) {
        nowTime = nowTime + engine::Time::deltaTime();
        hub.HpControl(tickDamage);
        co_await Util::DELAY02;
    }
}
