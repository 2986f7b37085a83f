/*
 * A tap on the attack button takes the menu lock, plays the intro and begins a wave, whose ships a
 * coroutine then draws from the pool one by one. The hub's isAttackStage flag ties the parts
 * together: the spawning loop, the speed-up after the intro and the delayed home music each read
 * it when they run. The wave size is kept in GeneralMethod and copied to enemyCount when a wave
 * starts.
 */
#include "game/defence/StageManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "game/defence/EnemyShipBase.h"
#include "game/defence/SpawnManager.h"

#include <exception>

void StageManager::OnEnable()
{
    if (GameManager::HasInstance() && GameManager::Instance().generalMethod) {
        GameManager::Instance().generalMethod->stageManager = this;
    }
}

// Also at the start: in a scene built with its hub, the hub may wake after this manager.
void StageManager::Start() { OnEnable(); }

void StageManager::DeclareOperations(engine::OperationTable& table)
{
    table.Add("AttackButton", [this] { AttackButton(); });
    table.Add("AttackTimeLineObject", [this] { AttackTimeLineObject(); });
    table.AddBool("TimelineObject", [this](bool isOpen) { TimelineObject(isOpen); });
}

void StageManager::AttackButton()
{
    // A window still tracked in activeObject goes through OpenMenuCheck first, so the lock tested
    // next already reflects that call.
    GameManager& hub = GameManager::Instance();
    if (hub.activeObject && hub.activeObject->activeSelf()) {
        hub.OpenMenuCheck(Util::OpenMenuList::Inventory, hub.activeObject.Get(), true);
    }
    // The lock is tested first, so a refused tap leaves the home music playing.
    if (hub.isOpenMenu) {
        return;
    }
    hub.soundStop.Invoke("bg", 1);
    if (attackTimeline) {
        attackTimeline->SetActive(true);
    }
    if (attackPlayable) {
        attackPlayable->Stop();
        attackPlayable->Play();
    }
    if (starMap != nullptr) {
        hub.ScaleXYtweenView(*starMap, 0.0f, 0.6f, true, false).Forget();
    }
    if (attackButton != nullptr) {
        hub.ScaleXYtweenView(*attackButton, 0.0f, 0.6f, true, false).Forget();
    }
    hub.isOpenMenu = true;
    // Set before StageStart, because the spawning loop runs only while this flag is true and could
    // otherwise end without sending a ship.
    hub.isAttackStage = true;
    hub.attackPlay.InvokeIfAny();
    hub.generalMethod->EnemyCountCheck(true);
    StageStart();
}

// The bounds are inclusive: 20 ships still give a step of 10, 21 give 25, and 41 or more give 100.
int StageManager::GrowthStep(int waveSize)
{
    if (waveSize <= 20) {
        return 10;
    }
    if (waveSize <= 30) {
        return 25;
    }
    if (waveSize <= 40) {
        return 50;
    }
    return 100;
}

void StageManager::StageStart()
{
    GeneralMethod& general = *GameManager::Instance().generalMethod;
    stageCountValue = GrowthStep(general.indexEnemy);
    // With 20 ships the step is 10, so stage 30 grows the wave; with 25 ships the step is 25 and
    // stage 30 does not, as 30 % 25 is 5. Stage 0 divides by every step.
    if (DataManager::Instance().stageIndex % stageCountValue == 0) {
        general.EnemyIndexSet(1);
    }
    // Read after the possible growth, so that this wave already includes it.
    enemyCount = general.indexEnemy;
    // A routine of an earlier wave that is still waiting must not send its ships into this one.
    StopEnemyCreate();
    enemyCreate_ = StartCoroutine(EnemyCreate());
}

void StageManager::StopEnemyCreate()
{
    StopCoroutine(enemyCreate_);
    enemyCreate_ = {};
}

engine::Vector3 StageManager::EnemyCreatePosition() const
{
    return {x, engine::Random::Current().Range(yDown, yUp), 0.0f};
}

engine::GameObject* StageManager::TakeShip(int kind)
{
    engine::GameObject* ship = spawn->PoolList(static_cast<Util::EnemyShipType>(kind));
    if (ship == nullptr || ship->GetComponent<EnemyShipBase>() == nullptr) {
        return nullptr;
    }
    return ship;
}

engine::Routine StageManager::EnemyCreate()
{
    GameManager& hub = GameManager::Instance();
    const int stageIndex = DataManager::Instance().stageIndex;
    int i = 0;
    while (i < enemyCount && hub.isAttackStage) {
        bool isStopped = false;
        try {
            if (!spawn) {
                engine::RaiseFault("no SpawnManager is set");
            }
            // On every fifth stage the last ship is a boss: of 12 ships it is the one at i = 11.
            // Range leaves out its upper bound, so the draw is 0 or 1 and picks one of the two
            // bosses.
            if (stageIndex % 5 == 0 && i == enemyCount - 1) {
                const bool isBossB = engine::Random::Current().Range(0, 2) == 1;
                g = TakeShip(static_cast<int>(isBossB ? Util::EnemyShipType::bossB : Util::EnemyShipType::boss));
            } else {
                randomNo = hub.Choose(ratioShiip);
                g = TakeShip(randomNo);
                if (g == nullptr) {
                    // One other kind is tried before giving up: the next one, or middleB when
                    // large was drawn, so that the substitute is not a boss.
                    randomNo = randomNo == static_cast<int>(Util::EnemyShipType::large)
                        ? static_cast<int>(Util::EnemyShipType::middleB)
                        : randomNo + 1;
                    g = TakeShip(randomNo);
                }
            }
            if (g == nullptr) {
                engine::RaiseFault("the ship pool handed back no ship");
            }
            g->transform().SetPosition({x, engine::Random::Current().Range(yDown, yUp), 0.0f});
            g->SetActive(true);
            hub.enemyActive.emplace_back(g);
        } catch (const std::exception& fault) {
            engine::Log::Error("Quintab Error : {}", fault.what());
            // The ships that will never come are taken off the count, so the wave can still end in a win.
            const int unsent = enemyCount - i;
            engine::Log::Warn("Wave sends {} ships fewer than planned", unsent);
            for (int k = 0; k < unsent; ++k) {
                hub.generalMethod->EnemyCountCheck(false);
            }
            isStopped = true;
        }
        if (isStopped) {
            co_return;
        }
        // isAttackStage is tested again after the wait, so a wave that ends meanwhile sends no
        // further ship.
        co_await engine::Wait(enemyCreateDelayTime);
        ++i;
    }
}

void StageManager::AttackTimeLineObject()
{
    GameManager& hub = GameManager::Instance();
    if (attackTimeline) {
        attackTimeline->SetActive(false);
    }
    hub.soundPlay.Invoke("bg", 0);
    // An intro that ends after the wave is over must not leave the game at double speed.
    if (hub.isSpeedState && hub.isAttackStage) {
        engine::Time::SetTimeScale(2.0f);
    }
}

void StageManager::WinAnimation()
{
    if (winPlayable) {
        // TimelineObject switches this object off at the end, so it has to be on again before
        // playing; Stop makes Play begin at the start.
        winPlayable->gameObject().SetActive(true);
        winPlayable->Stop();
        winPlayable->Play();
    }
}

void StageManager::LoseAnimation()
{
    if (losePlayable) {
        losePlayable->gameObject().SetActive(true);
        losePlayable->Stop();
        losePlayable->Play();
    }
}

void StageManager::TimelineObject(bool isOpen)
{
    engine::Ref<engine::PlayableDirector>& director = isOpen ? winPlayable : losePlayable;
    if (director) {
        director->gameObject().SetActive(false);
    }
    std::vector<engine::Ref<engine::GameObject>>& objects = isOpen ? winAnimationObject : loseAnimationObject;
    // The loop ends with the shorter list, so at most three objects are reset: the first two to a
    // scale of 7, the third to 1.
    for (size_t j = 0; j < objects.size() && j < objPos.size(); ++j) {
        if (!objects[j]) {
            continue;
        }
        engine::Transform& t = objects[j]->transform();
        t.localPosition = {objPos[j].x, objPos[j].y, 0.0f};
        const engine::Vector2 scale = j < 2 ? objScale[0] : objScale[1];
        t.localScale = {scale.x, scale.y, 0.0f};
    }
    SoundCheck().Forget();
}

engine::Task<void> StageManager::SoundCheck()
{
    co_await engine::Wait(1.0f);
    // Only the hub is used after the wait, no member of this object, since the task runs detached.
    GameManager& hub = GameManager::Instance();
    // A wave may have started in the meantime; its battle music stays.
    if (!hub.isAttackStage) {
        hub.soundPlay.Invoke("bg", 1);
    }
}
