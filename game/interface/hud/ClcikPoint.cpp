#include "game/interface/hud/ClcikPoint.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/interface/hud/ClickAniamtion.h"

void ClcikPoint::Update()
{
    if (!engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    GameManager& hub = GameManager::Instance();
    // The hub searches the camera again a second after each scene load; until then there is no world point.
    if (!hub.mainCamera) {
        return;
    }
    const engine::Vector2 screen = engine::Input::mousePosition();
    const engine::Vector3 world = hub.mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    mousePoint = {world.x, world.y};
    engine::GameObject* marker = hub.objectPool.Invoke(ClickAniamtion::poolName, ClickAniamtion::poolEntry);
    point = marker;
    marker->transform().SetPosition({mousePoint.x, mousePoint.y, 0.0f});
    marker->SetActive(true);
    if (auto* animation = marker->GetComponent<ClickAniamtion>()) {
        animation->isCheck = true;
    }
}
