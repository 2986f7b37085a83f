#pragma once
// Runs the main scene's waves: the attack tap, the ship count, the spawning of the wave's ships and the result
// timelines.

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <array>
#include <vector>

class SpawnManager;

class StageManager : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<engine::PlayableDirector> winPlayable;
    engine::Ref<engine::PlayableDirector> losePlayable;
    engine::Ref<engine::PlayableDirector> attackPlayable;
    /// Holds the attack intro; shown while it plays.
    engine::Ref<engine::GameObject> attackTimeline;
    /// The objects the win and the lose timeline animate (up to three each, matching `objPos`).
    std::vector<engine::Ref<engine::GameObject>> winAnimationObject;
    std::vector<engine::Ref<engine::GameObject>> loseAnimationObject;
    /// Seconds of game time between two ships of a wave.
    float enemyCreateDelayTime = 1.0f;
    /// The camera-move button and the attack button, hidden during a wave.
    engine::Transform* starMap = nullptr;
    engine::Transform* attackButton = nullptr;
    engine::Ref<SpawnManager> spawn;

    engine::GameObject* g = nullptr;
    int enemyCount = 0;
    int randomNo = 0;
    int stageCountValue = 10;

    static constexpr float x = 20.5f;
    static constexpr float yUp = 8.0f;
    static constexpr float yDown = 2.0f;
    /// Draw weights of small, middleA, middleB and large.
    inline static const std::vector<float> ratioShiip{45.0f, 27.0f, 23.0f, 5.0f};
    static constexpr std::array<engine::Vector2, 3> objPos{{{-6.5f, 5.0f}, {25.5f, 5.0f}, {9.71f, 14.0f}}};
    static constexpr std::array<engine::Vector2, 2> objScale{{{7.0f, 7.0f}, {1.0f, 1.0f}}};

    /// Bound to the attack button: starts a wave unless another window holds the menu lock.
    void AttackButton();
    /// Grows the wave when the stage asks for it and starts sending its ships.
    void StageStart();
    /// The spawning routine of the running wave.
    engine::Routine EnemyCreate();
    engine::Vector3 EnemyCreatePosition() const;
    /// End signal of the attack intro: battle music, and double speed while the reward runs.
    void AttackTimeLineObject();
    void WinAnimation();
    void LoseAnimation();
    /// End signal of the win (true) and the lose (false) timeline.
    void TimelineObject(bool isOpen);
    /// Home music 1 s of game time later, unless a wave runs by then.
    engine::Task<void> SoundCheck();
    /// Stops the spawning routine of the running wave, if it still runs.
    void StopEnemyCreate();

    /// The growth step for a wave of `waveSize` ships: 10, 25, 50 or 100.
    static int GrowthStep(int waveSize);

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    /// Takes a ship of `kind`, or nullptr when the pool hands back nothing usable.
    engine::GameObject* TakeShip(int kind);

    engine::RoutineHandle enemyCreate_;
};
