#pragma once
// A worker figure in a room of the base: it stands, works and walks to and fro, turning at the room's walls
// (triggers tagged "left" and "right"). Its idle and work animations call PersonIdle and PersonWork at their ends.

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Tasks.h"

#include <cstdint>
#include <memory>
#include <vector>

class RoomWorker : public engine::Component, public engine::INamedOperations {
public:
    engine::Transform* person = nullptr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteLibrary> library;
    std::vector<std::shared_ptr<const engine::SpriteLibraryAsset>> libraryAsset;
    /// World units per second.
    float speed = 0.1f;

    int movingNumber = 0;
    bool isPersonPlay = false;
    bool isMovingCheck = false;
    /// Walking direction: 1 right, -1 left.
    float point = 1.0f;

    /// The ends of the idle and of the work animation: the next action is chosen.
    void PersonIdle();
    void PersonWork();
    /// Rolls the next action: 2 or 7 work, 3 or 5 walk, anything else rolls again; only while a choice is due.
    void PersonState();
    /// Ends a walk: "isStop", and a roll that chooses nothing until the idle animation has ended.
    void PresonAnimationStop();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void DeclareOperations(engine::OperationTable& table) override;

    /// Seconds walked before the walk ends; the walk may stop earlier at a wall.
    int walkedSeconds() const { return walkedSeconds_; }
    /// Bumped at every walk's start: a walk's routines end when a newer walk has begun.
    std::uint64_t walkToken() const { return walkToken_; }

    /// The figure's animator controller: Idle, Work, Move and Stop on the triggers "isWork", "isMove", "isStop",
    /// the ends of Idle and Work calling PersonIdle and PersonWork. `idleSeconds` and `workSeconds` are their
    /// lengths.
    static std::shared_ptr<const engine::AnimatorController> Controller(
        float idleSeconds = 2.0f, float workSeconds = 3.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PersonMove(std::uint64_t token);
    engine::Routine MoveTimeCheck(std::uint64_t token);

    std::uint64_t walkToken_ = 0;
    int walkedSeconds_ = 0;
};
