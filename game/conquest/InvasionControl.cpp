#include "game/conquest/InvasionControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/conquest/StarUiBox.h"
#include "game/core/GameManager.h"

#include <algorithm>

engine::Delegate<void()> InvasionControl::moveYvalue{"InvasionControl.moveYvalue"};

namespace {

// A range whose bounds have crossed keeps to its lower bound: the min test comes first, then the max.
float Clamp(float value, float low, float high)
{
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

} // namespace

void InvasionControl::Awake() { moveYvalue.Clear(); }

void InvasionControl::OnDisable()
{
    // The stars listen for as long as the map camera that moves them is there.
    moveYvalue.Clear();
}

void InvasionControl::CameraYvalue() { moveYvalue.InvokeIfAny(); }

engine::Vector2 InvasionControl::DragStep(
    engine::Vector2 position, engine::Vector2 viewportOffset, float frameSeconds, engine::Vector2 origin, float yTop)
{
    const float xRange = xMap - xSubtract;
    const float x = position.x - viewportOffset.x * frameSeconds * dragSpeed;
    const float y = position.y - viewportOffset.y * frameSeconds * dragSpeed;
    return {Clamp(x, origin.x - xRange, origin.x + xRange), Clamp(y, origin.y - yBelow, yTop)};
}

void InvasionControl::Update()
{
    if (isInvasionCheck) {
        DragFrame();
    }
}

void InvasionControl::DragFrame()
{
    if (!mainCamera) {
        return;
    }
    const engine::Vector2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        isPressOnMap_ = false;
    }
    if (GameManager::Instance().IsPointerOverUIObject(pointer)) {
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        clickPoint = {pointer.x, pointer.y, 0.0f};
        dragTime = 0.0f;
        isPressOnMap_ = true;
    }
    if (!engine::Input::GetMouseButton(0)) {
        return;
    }
    // A press that went down over the interface (or before the map was shown) has no point of its own to drag
    // from, so it moves nothing even once the pointer leaves the interface.
    if (isPressOnMap_) {
        const engine::Vector3 now = mainCamera->ScreenToViewportPoint({pointer.x, pointer.y, 0.0f});
        const engine::Vector3 then = mainCamera->ScreenToViewportPoint(clickPoint);
        engine::Transform& cameraTransform = mainCamera->transform();
        const engine::Vector3 position = cameraTransform.localPosition;
        const engine::Vector2 moved = DragStep({position.x, position.y}, {now.x - then.x, now.y - then.y},
            engine::Time::deltaTime(), cameraOrgPosition, yMap);
        cameraTransform.localPosition = {moved.x, moved.y, position.z};
        CameraYvalue();
        UiBoxState();
    }
}

void InvasionControl::UiBoxState()
{
    if (dragTime <= holdSeconds + 0.01f) {
        dragTime += engine::Time::deltaTime();
    }
    if (dragTime > holdSeconds && uiBox && uiBox->IsShown()) {
        StarMatrial();
        uiBox->Close();
    }
}

void InvasionControl::StarMatrial()
{
    if (uiBox && uiBox->oldImage && !uiBox->starMaterials.empty()) {
        uiBox->oldImage->material = uiBox->starMaterials[0];
    }
}

void InvasionControl::InvasionInit()
{
    mainCamera = GameManager::Instance().mainCamera;
    if (!mainCamera) {
        mainCamera = engine::Camera::main();
    }
    if (mainCamera) {
        const engine::Vector3 position = mainCamera->transform().localPosition;
        cameraOrgPosition = {position.x, position.y};
    }
}

void InvasionControl::UiBoxClose()
{
    if (uiBox && uiBox->IsShown()) {
        StarMatrial();
        uiBox->Close();
    }
}
