/*
 * Drives a worker as an endless chain of timed steps. DirectionNo draws the next step and PlayMode
 * plays it, either in place or through WorkerMoving; both lead to ModeChange, then DelayModel,
 * which starts DirectionNo again. At the floor's edge WorkerBody diverts the chain through
 * EndLineState to DelayModel(true), which turns the worker and calls PlayMode directly. One chain
 * should run at a time, and isEndLineCheck keeps the interrupted walk from continuing its own
 * beside the edge's.
 */
#include "game/mining/Worker.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/interface/SpeechBubble.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr float kStepWait = 2.0f;
constexpr float kTurnWait = 1.0f;

/// A fresh source in `slot` for the step starting now; the state of the last one is reused when nothing holds it.
void Renew(std::optional<engine::CancellationSource>& slot)
{
    if (slot) {
        slot->Renew();
    } else {
        slot.emplace();
    }
}

/// Moves `from` towards `to` by at most `maxStep`, never past it.
engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float maxStep)
{
    const engine::Vector2 delta = to - from;
    const float distance = delta.Magnitude();
    // The zero test keeps the division below from dividing by zero.
    if (distance <= maxStep || distance == 0.0f) {
        return to;
    }
    return from + delta / distance * maxStep;
}

// Flipping the lowest bit swaps 0 with 1 and 2 with 3, which works only while opposite directions
// are numbered in such pairs.
int Opposite(int no) { return no ^ 1; }

} // namespace

// These vectors aim the obstacle ray only. The walk itself follows GoalOffset, so changing one of
// these fields without the matching offset makes the worker look one way and walk another.
engine::Vector2 Worker::RayDirection(int no) const
{
    switch (no) {
    case 0:
        return rightUp;
    case 1:
        return leftDown;
    case 2:
        return rightDown;
    case 3:
        return leftUp;
    default:
        engine::RaiseFault(fmt::format("Worker '{}' has no direction {}", gameObject().name, no));
    }
}

// The goal sets a heading more than a destination: it lies about 5.6 units away, while the longest
// walk, 13 s at the default speed of 0.2, covers 2.6 units.
engine::Vector2 Worker::GoalOffset(int no)
{
    switch (no) {
    case 0:
        return {goalAcross, goalUpDown};
    case 1:
        return {-goalAcross, -goalUpDown};
    case 2:
        return {goalAcross, -goalUpDown};
    case 3:
        return {-goalAcross, goalUpDown};
    default:
        engine::RaiseFault(fmt::format("A worker has no direction {}", no));
    }
}

std::string Worker::IdleTrigger(int no) { return fmt::format("isIdle{0}", no); }
std::string Worker::WorkTrigger(int no) { return fmt::format("isWork{0}", no); }
std::string Worker::WalkFlag(int no) { return fmt::format("isWalk{0}", no); }

void Worker::StartPosition(engine::Vector2 pos)
{
    transform().SetPosition({pos.x, pos.y, 0.0f});
    gameObject().SetActive(true);
    isMoveing = true;
    isEndLineCheck = false;
    StartCoroutine(DirectionNo());
}

// Deactivating the object leads to OnDisable, which cancels the waits of ModeChange and
// EndLineState; those run as tasks and not as coroutines of this component.
void Worker::WorkerStop()
{
    StopAllCoroutines();
    gameObject().SetActive(false);
}

void Worker::OnDisable()
{
    // A walk stopped midway never reaches its own reset in WorkerMoving, and a stale true would
    // let WorkerBody treat the worker as still walking.
    isWalking_ = false;
    // The sources stay in their fields, cancelled: a wait that ends later reads them and starts nothing.
    if (tokenSource) {
        tokenSource->Cancel();
    }
    if (endLineTokenSource) {
        endLineTokenSource->Cancel();
    }
}

engine::Routine Worker::DirectionNo()
{
    engine::Random& random = engine::Random::Current();
    // The upper bound is exclusive, giving 4 to 13 whole seconds of walking. Three of the six
    // activities below are work, so work and walking are equally likely.
    timeCurrent = static_cast<float>(random.Range(4, 14));
    idleState = random.Range(0, 6);
    moveNo = random.Range(0, 4);
    anim->SetTrigger(IdleTrigger(moveNo));
    co_await engine::Wait(kStepWait);
    PlayMode();
}

void Worker::PlayMode()
{
    if (idleState == 0 || idleState == 2 || idleState == 5) {
        anim->SetTrigger(WorkTrigger(moveNo));
        ModeChange().Forget();
        return;
    }
    StartCoroutine(WorkerMoving());
}

engine::Routine Worker::WorkerMoving()
{
    // The copy makes sure the walk flag cleared at the end is the one set at the start, whatever
    // happens to moveNo across the waits.
    const int no = moveNo;
    const engine::Vector2 ray = RayDirection(no);
    if (!anim->GetBool(IdleTrigger(no))) {
        anim->SetTrigger(IdleTrigger(no));
    }
    isMoveing = true;
    isWalking_ = true;
    const engine::Vector3 start = transform().Position();
    const engine::Vector2 goal = engine::Vector2{start.x, start.y} + GoalOffset(no);
    anim->SetBool(WalkFlag(no), true);
    while (isMoveing) {
        // An item found here clears isMoveing, but this frame's movement is still made before the
        // loop ends.
        RaycastCheck(ray);
        const float dt = engine::Time::deltaTime();
        const engine::Vector3 here = transform().Position();
        const engine::Vector2 next = MoveTowards({here.x, here.y}, goal, speed * dt);
        transform().SetPosition({next.x, next.y, 0.0f});
        timeCurrent -= dt;
        if (timeCurrent <= 0.0f) {
            isMoveing = false;
        }
        // Once the walk is over no further frame is waited for, so the flag drops and the stand
        // begins in the same frame.
        if (isMoveing) {
            co_await engine::NextFrame();
        }
    }
    isWalking_ = false;
    anim->SetBool(WalkFlag(no), false);
    co_await engine::Wait(kStepWait);
    // After an edge stop EndLineState is already under way, and ModeChange would start a second
    // chain. The flag is still set at this point: this stand lasts 2 s, while the edge path clears
    // it after at least 6 s (2 s wait, 3 s pause, 1 s turn).
    if (!isEndLineCheck) {
        ModeChange().Forget();
    }
}

engine::Task<void> Worker::ModeChange()
{
    Renew(tokenSource);
    co_await engine::Wait(kStepWait);
    // Read the field now: a later ModeChange may have put a newer source there.
    if (tokenSource && tokenSource->IsCancellationRequested()) {
        co_return;
    }
    StartCoroutine(DelayModel(false));
}

engine::Task<void> Worker::EndLineState()
{
    Renew(endLineTokenSource);
    co_await engine::Wait(kStepWait);
    if (endLineTokenSource && endLineTokenSource->IsCancellationRequested()) {
        co_return;
    }
    StartCoroutine(DelayModel(true));
}

engine::Routine Worker::DelayModel(bool isTurn)
{
    engine::Random& random = engine::Random::Current();
    float left = static_cast<float>(random.Range(3, 6));
    while (left > 0.0f) {
        co_await engine::NextFrame();
        left -= engine::Time::deltaTime();
    }
    if (!isTurn) {
        StartCoroutine(DirectionNo());
    } else {
        // A value outside the work set makes PlayMode choose walking, so the worker leaves the
        // edge instead of working there.
        idleState = 10;
        co_await engine::Wait(kTurnWait);
        // Direction 2 becomes 3, for example, and the walk back then lasts 4 to 8 s.
        moveNo = Opposite(moveNo);
        anim->SetTrigger(IdleTrigger(moveNo));
        timeCurrent = static_cast<float>(random.Range(4, 9));
        // Cleared before the new walk begins; left set, that walk would end without calling
        // ModeChange and the worker would stand still for good.
        isEndLineCheck = false;
        PlayMode();
    }
    talk->BubleTextInit(std::to_string(random.Range(0, talkCount)));
}

void Worker::RaycastCheck(engine::Vector2 direction)
{
    const engine::Vector3 origin = point->Position();
    hit = GameManager::Instance().Raycast({origin.x, origin.y}, direction, rayLength, layer);
    if (hit && hit.collider->gameObject().CompareTag("item")) {
        isMoveing = false;
    }
}

void Worker::EndLineCheck() { EndLineState().Forget(); }

void Worker::DeclareOperations(engine::OperationTable& table)
{
    table.Add("EndLineCheck", [this] { EndLineCheck(); });
}

void WorkerBody::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (!other.gameObject().CompareTag("endLine")) {
        return;
    }
    Worker& owner = *worker;
    if (!owner.isWalking()) {
        return;
    }
    owner.isMoveing = false;
    owner.isEndLineCheck = true;
    owner.EndLineState().Forget();
}

void WorkerCollider::OnTriggerStay2D(engine::Collider2D& other)
{
    if (!other.gameObject().CompareTag("item")) {
        return;
    }
    const bool itemAbove = other.transform().Position().y > transform().Position().y;
    SetOrder(itemAbove ? Worker::orderInFront : Worker::orderBehind);
}

void WorkerCollider::OnTriggerExit2D(engine::Collider2D& other)
{
    // If another item is still being touched, its next stay callback sets the order again.
    if (other.gameObject().CompareTag("item")) {
        SetOrder(Worker::orderBehind);
    }
}

void WorkerCollider::SetOrder(int order)
{
    engine::SpriteRenderer& image = *workerImage;
    // The stay callback repeats while the contact lasts, so the order is written only when it
    // changes.
    if (image.sortingOrder != order) {
        image.sortingOrder = order;
    }
}
