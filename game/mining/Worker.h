#pragma once
// The star lab's workers: each idles, works in place or wanders the lab floor on its own and now and then says a
// line. `WorkerBody` (on the body's collider) notices the floor's edge, tagged "endLine"; `WorkerCollider` (on the
// collider carrying the sprite) draws the worker in front of or behind the lab's furniture, tagged "item".

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Tasks.h"

#include <optional>
#include <string>

class SpeechBubble;

class Worker : public engine::Component, public engine::INamedOperations {
public:
    /// The worker's sprite animator, with the triggers "isIdle{n}", "isWork{n}" and the bool "isWalk{n}" for each
    /// direction n from 0 to 3.
    engine::Ref<engine::Animator> anim;
    /// Origin of the obstacle ray.
    engine::Transform* point = nullptr;
    /// Layers the obstacle ray tests.
    int layer = 0;
    /// The worker's speech bubble.
    engine::Ref<SpeechBubble> talk;
    /// The worker is walking (also set from `StartPosition` until the next walk ends).
    bool isMoveing = false;
    /// The worker stopped at the floor's edge and is about to turn.
    bool isEndLineCheck = false;
    /// Result of the last obstacle ray.
    engine::RaycastHit2D hit;
    /// Current direction: 0 right-up, 1 left-down, 2 right-down, 3 left-up (10 until the first step is drawn).
    int moveNo = 10;
    /// Activity drawn for the next step: 0, 2 and 5 work, 1, 3 and 4 walk; 10 after a turn (walks).
    int idleState = 0;
    /// Seconds of walking left.
    float timeCurrent = 0.0f;
    /// Walking speed in world units per second.
    float speed = 0.2f;
    engine::Vector2 rightUp{0.5f, 0.25f};
    engine::Vector2 leftDown{-0.5f, -0.25f};
    engine::Vector2 rightDown{0.5f, -0.25f};
    engine::Vector2 leftUp{-0.5f, 0.25f};
    /// Number of speech lines: "Talk" keys "0" to "31".
    int talkCount = 32;
    /// Guards the wait after a work or walk step. Each `ModeChange` replaces it, and a pending wait reads whichever
    /// source the field holds when the wait ends.
    std::optional<engine::CancellationSource> tokenSource;
    /// Guards the wait after a stop at the floor's edge, in the same way.
    std::optional<engine::CancellationSource> endLineTokenSource;

    /// Length of the obstacle ray.
    static constexpr float rayLength = 0.35f;
    /// How far a walk's goal lies from its start point, across and up or down.
    static constexpr float goalAcross = 5.0f;
    static constexpr float goalUpDown = 2.5f;
    /// Sorting orders of the worker's sprite: in front of an item above it, behind otherwise.
    static constexpr int orderInFront = 40;
    static constexpr int orderBehind = 5;

    /// Places the worker at (pos, 0), shows it and starts its first step.
    void StartPosition(engine::Vector2 pos);
    /// Stops every timed routine and hides the worker; a pending wait then starts nothing. Only `StartPosition`
    /// starts it again.
    void WorkerStop();

    /// Draws a walk time, an activity and a direction, shows the idle pose for 2 s, then plays the activity.
    engine::Routine DirectionNo();
    /// Walks in the current direction until the walk time runs out, an item is ahead or the floor's edge is met;
    /// stands 2 s, then goes on to `ModeChange` unless the edge took over.
    engine::Routine WorkerMoving();
    /// A pause of 3 to 5 s, then the next step (or, after the floor's edge, a turn and a walk back); then a line
    /// may be said.
    engine::Routine DelayModel(bool isTurn);
    /// A fresh `tokenSource`, 2 s, then `DelayModel(false)` unless the source the field then holds is cancelled.
    engine::Task<void> ModeChange();
    /// A fresh `endLineTokenSource`, 2 s, then `DelayModel(true)` unless the source the field then holds is
    /// cancelled.
    engine::Task<void> EndLineState();
    /// Works in place for `idleState` 0, 2 and 5, walks otherwise.
    void PlayMode();
    /// Casts the obstacle ray from `point` along `direction`; an item met ends the walk.
    void RaycastCheck(engine::Vector2 direction);
    /// Starts `EndLineState`, for scene bindings.
    void EndLineCheck();
    /// A walk is under way (from its start until its 2 s stand begins).
    bool isWalking() const { return isWalking_; }
    /// The ray vector and walk goal offset of direction `no`; a fault for a number outside 0 to 3.
    engine::Vector2 RayDirection(int no) const;
    static engine::Vector2 GoalOffset(int no);
    /// Animator parameter names of direction `no`.
    static std::string IdleTrigger(int no);
    static std::string WorkTrigger(int no);
    static std::string WalkFlag(int no);

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    /// Hiding cancels both sources, so a pending wait ends without starting anything.
    void OnDisable() override;

private:
    bool isWalking_ = false;
};

/// On the worker's body collider: the floor's edge ("endLine") ends the walk and turns the worker. Only a walking
/// worker reacts: a standing or working one already has its next step on the way, and a second chain would start.
class WorkerBody : public engine::Component {
public:
    engine::Ref<Worker> worker;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// On the collider carrying the worker's sprite: while it touches an "item", the sprite is drawn in front of the
/// item when the item stands higher than the worker (order 40), behind it otherwise (order 5).
class WorkerCollider : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> workerImage;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void SetOrder(int order);
};
