/*
 * Stacks the interior view's floor backgrounds downwards and turns a tap on a floor into a camera
 * move. Start sets the zoom and the floor positions once; after that each frame looks for a tap,
 * probes the collider under it and, if that object implements IInside, starts a routine that
 * carries the camera there. The routines share a move counter, which lets a newer move end an
 * older one.
 */
#include "game/base/InsideSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/IInside.h"
#include "game/core/GameManager.h"

#include <cmath>
#include <limits>

void InsideSystem::Start()
{
    if (mainCamera) {
        mainCamera->orthographicSize = cameraZoom;
    }
    if (evBackGrroundImage.empty() || !evBackGrroundImage.front()) {
        return;
    }
    if (const auto* first = evBackGrroundImage.front()->GetComponent<engine::SpriteRenderer>()) {
        spriteSize = first->DrawSize().y;
    }
    for (size_t i = 1; i < evBackGrroundImage.size(); ++i) {
        if (!evBackGrroundImage[i]) {
            continue;
        }
        engine::Transform& floor = evBackGrroundImage[i]->transform();
        engine::Vector3 position = floor.Position();
        position.x = 0.5f;
        // The drop is measured from the floor's own placed position and grows with its index: with
        // a background height of 2, floor 1 goes down 6 and floor 2 goes down 12.
        position.y -= 3.0f * static_cast<float>(i) * spriteSize;
        floor.SetPosition(position);
    }
}

void InsideSystem::Update() { ObjetcClicked(); }

void InsideSystem::ObjetcClicked()
{
    if (!engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    // The hub holds no camera for a moment after each scene load: such frames are skipped.
    engine::Camera* camera = GameManager::HasInstance() ? GameManager::Instance().mainCamera.Get() : nullptr;
    if (camera == nullptr) {
        return;
    }
    const engine::Vector2 screen = engine::Input::mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const engine::RaycastHit2D hit
        = engine::Physics2D::Raycast({world.x, world.y}, {0.0f, 0.0f}, std::numeric_limits<float>::infinity());
    if (hit.collider) {
        HitChckeObject(hit);
    }
}

void InsideSystem::HitChckeObject(const engine::RaycastHit2D& hit)
{
    if (!hit.collider) {
        return;
    }
    engine::GameObject& object = hit.collider->gameObject();
    IInside* inside = object.GetComponent<IInside>();
    if (inside == nullptr) {
        return;
    }
    // The backdrop follows the tap even when the camera is already close enough to stay put, so
    // this comes before the distance test.
    if (spaceObject) {
        if (object.name == "2" && !spaceObject->activeSelf()) {
            spaceObject->SetActive(true);
        } else if (object.name == "3" && spaceObject->activeSelf()) {
            spaceObject->SetActive(false);
        }
    }
    engine::GameObject& target = inside->InsideEv();
    if (!mainCamera) {
        return;
    }
    const float cameraY = mainCamera->transform().Position().y;
    if (std::abs(cameraY - target.transform().Position().y) <= kTolerance) {
        engine::Log::Debug("정위치");
        return;
    }
    // Raising the counter here gives a move still running a stale token, so it stops when it next
    // resumes.
    StartCoroutine(CameraTargetMove(&target, ++moveToken_));
}

engine::Routine InsideSystem::CameraTargetMove(engine::Ref<engine::GameObject> target, std::uint64_t token)
{
    const float targetY = target->transform().Position().y;
    engine::Log::Debug("클릭 위치 - {}", targetY);
    const engine::Vector3 start = mainCamera->transform().Position();
    // The offset is taken once, so the speed stays constant and grows with the distance: at a
    // cameraSpeed of 5 a move lasts about 0.2 seconds, near or far.
    const engine::Vector3 direction = target->transform().Position() - start;
    const bool isAbove = start.y > targetY;
    while (mainCamera && token == moveToken_) {
        engine::Transform& cameraTransform = mainCamera->transform();
        const float y = cameraTransform.Position().y;
        // The comparison depends on the side the camera started from, because a frame's step can
        // carry it past the exact height.
        if (isAbove ? y <= targetY : y >= targetY) {
            break;
        }
        const float dt = engine::Time::deltaTime();
        cameraTransform.SetPosition(cameraTransform.Position()
            + engine::Vector3{direction.x * cameraSpeed * dt, direction.y * cameraSpeed * dt, 0.0f});
        co_await engine::NextFrame();
    }
}
