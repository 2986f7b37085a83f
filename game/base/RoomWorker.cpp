/*
 * Moves a figure through a random cycle of working and walking. A choice raises an animator
 * trigger, and the end events of the idle and work clips call back for the next choice, so the
 * animator sets the pace. A walk runs two coroutines, one moving the figure and one timing it, and
 * ends on time or at a trigger tagged "left" or "right". `isPersonPlay` lets one choice through
 * per cycle, while `walkToken_` retires the coroutines of earlier walks.
 */
#include "game/base/RoomWorker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Util.h"

namespace {

constexpr int kRollCount = 10;
constexpr int kMinWalkSeconds = 4;
constexpr int kMaxWalkSeconds = 7;
constexpr int kMaxSortingOrder = 49;

} // namespace

void RoomWorker::OnEnable()
{
    isPersonPlay = true;
    isMovingCheck = true;
    engine::Random& random = engine::Random::Current();
    point = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    if (spriteRenderer) {
        spriteRenderer->sortingOrder = random.Range(1, kMaxSortingOrder + 1);
    }
    if (library && !libraryAsset.empty()) {
        library->SetAsset(libraryAsset[static_cast<size_t>(random.Range(0, static_cast<int>(libraryAsset.size())))]);
    }
    PersonState();
}

void RoomWorker::OnDisable()
{
    // `person` may be this very object, which is already being disabled, so only a separate figure
    // is switched off here.
    if (person != nullptr && person->gameObject().activeSelf() && &person->gameObject() != &gameObject()) {
        person->gameObject().SetActive(false);
    }
}

// Rolls 0 to 9 until a number means something: 2 and 7 work, 3 and 5 walk, so both are equally
// likely. Clearing `isPersonPlay` afterwards makes further calls return without a choice until a
// clip event or `OnEnable` sets it again.
void RoomWorker::PersonState()
{
    engine::Random& random = engine::Random::Current();
    while (true) {
        movingNumber = random.Range(0, kRollCount);
        if (!isPersonPlay) {
            return;
        }
        if (movingNumber == 2 || movingNumber == 7) {
            if (anim) {
                anim->SetTrigger("isWork");
            }
            break;
        }
        if (movingNumber == 3 || movingNumber == 5) {
            const std::uint64_t token = ++walkToken_;
            StartCoroutine(PersonMove(token));
            StartCoroutine(MoveTimeCheck(token));
            break;
        }
    }
    isPersonPlay = false;
}

void RoomWorker::PersonIdle()
{
    isPersonPlay = true;
    PersonState();
}

void RoomWorker::PersonWork()
{
    isPersonPlay = true;
    PersonState();
}

engine::Routine RoomWorker::PersonMove(std::uint64_t token)
{
    isMovingCheck = true;
    if (anim) {
        anim->SetTrigger("isMove");
    }
    engine::Transform& figure = person != nullptr ? *person : transform();
    // A negative x scale mirrors the figure to face left. It is set once per walk, as a turn at a
    // wall also ends the walk.
    figure.localScale = {point, 1.0f, 1.0f};
    while (isMovingCheck && token == walkToken_) {
        engine::Vector3 position = figure.Position();
        position.x += point * speed * engine::Time::deltaTime();
        figure.SetPosition(position);
        co_await engine::NextFrame();
    }
}

engine::Routine RoomWorker::MoveTimeCheck(std::uint64_t token)
{
    walkedSeconds_ = 0;
    while (true) {
        co_await Util::DELAY1;
        if (token != walkToken_) {
            co_return;
        }
        ++walkedSeconds_;
        // The limit is drawn anew at each count, from 4 to 7: the walk ends at count 4 with a
        // chance of 1 in 4, at 5 with 2 in 4, and at 7 for certain.
        if (walkedSeconds_ >= engine::Random::Current().Range(kMinWalkSeconds, kMaxWalkSeconds + 1)) {
            break;
        }
    }
    // A wall may have ended this walk already; a second "isStop" is then not raised.
    if (isMovingCheck) {
        isMovingCheck = false;
        PresonAnimationStop();
    }
}

void RoomWorker::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (other.gameObject().CompareTag("left")) {
        point = 1.0f;
        PresonAnimationStop();
    } else if (other.gameObject().CompareTag("right")) {
        point = -1.0f;
        PresonAnimationStop();
    }
}

void RoomWorker::PresonAnimationStop()
{
    isMovingCheck = false;
    if (anim) {
        anim->SetTrigger("isStop");
    }
    // After a walk or work choice `isPersonPlay` is still false, so this call returns at once and
    // the next choice waits for the idle clip's end.
    PersonState();
}

void RoomWorker::DeclareOperations(engine::OperationTable& table)
{
    // These names must match the event names in the clips built by `Controller`, or the cycle
    // stalls after a clip.
    table.Add("PersonIdle", [this] { PersonIdle(); });
    table.Add("PersonWork", [this] { PersonWork(); });
}

std::shared_ptr<const engine::AnimatorController> RoomWorker::Controller(float idleSeconds, float workSeconds)
{
    auto idle = std::make_shared<engine::AnimationClip>("WorkerIdle", idleSeconds);
    idle->Sprite("", {{0.0f, "idle"}}).Event(idleSeconds, "PersonIdle");
    auto work = std::make_shared<engine::AnimationClip>("WorkerWork", workSeconds);
    work->Sprite("", {{0.0f, "work0"}, {workSeconds / 2.0f, "work1"}}).Event(workSeconds, "PersonWork");
    auto move = std::make_shared<engine::AnimationClip>("WorkerMove", 0.5f);
    move->Sprite("", {{0.0f, "walk0"}, {0.25f, "walk1"}});
    auto stop = std::make_shared<engine::AnimationClip>("WorkerStop", 0.2f);
    stop->Sprite("", {{0.0f, "idle"}});

    auto controller = std::make_shared<engine::AnimatorController>("RoomWorker");
    controller->Trigger("isWork").Trigger("isMove").Trigger("isStop");
    controller->State("Idle", idle, false)
        .State("Work", work, false)
        .State("Move", move, true)
        .State("Stop", stop, false);
    // "isWork" and "isMove" lead out of Idle and Stop, not out of Work, which passes through Idle
    // when its clip ends. Move loops and has no exit time, so it needs "isStop" to end.
    controller->Transition("Idle", "Work").If("isWork");
    controller->Transition("Idle", "Move").If("isMove");
    controller->Transition("Stop", "Move").If("isMove");
    controller->Transition("Stop", "Work").If("isWork");
    controller->Transition("Move", "Stop").If("isStop");
    controller->Transition("Work", "Stop").If("isStop");
    controller->Transition("Stop", "Idle").ExitTime(1.0f);
    controller->Transition("Work", "Idle").ExitTime(1.0f);
    return controller;
}
