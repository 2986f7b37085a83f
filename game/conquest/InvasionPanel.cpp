/*
 * Swaps the hub view and the star map by switching object groups, placing the camera and turning
 * dragging on or off. After each camera move on the map, moveYvalue is raised so its listeners can
 * follow. When a battle has just ended, isBattleMode sends the switch through TargetStarMove,
 * which puts the camera on the stored star position instead.
 */
#include "game/conquest/InvasionPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/conquest/InvasionControl.h"
#include "game/conquest/StarUiBox.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"

namespace {

engine::Camera* ViewCamera()
{
    GameManager& hub = GameManager::Instance();
    return hub.mainCamera ? hub.mainCamera.Get() : engine::Camera::main();
}

} // namespace

void InvasionPanel::OpenInvasion(bool isOpen) { StarGroupShow(isOpen); }

void InvasionPanel::CloseButton() { StarGroupShow(false); }

void InvasionPanel::StarGroupShow(bool isShowCheck)
{
    engine::Camera* camera = ViewCamera();
    if (isShowCheck) {
        starGroup.at(1)->SetActive(true);
        if (camera != nullptr) {
            camera->transform().localPosition = cameraPos[1];
        }
        starGroup.at(0)->SetActive(false);
        invasionControl->isInvasionCheck = true;
        // Must follow the camera placement, because InvasionInit takes the camera's current
        // position as the drag origin. From cameraPos[1], x = 100 and a range of 20 - 4 = 16 let
        // the drag reach 84 to 116.
        invasionControl->InvasionInit();
    } else {
        invasionControl->isInvasionCheck = false;
        starGroup.at(0)->SetActive(true);
        if (camera != nullptr) {
            camera->transform().localPosition = cameraPos[0];
        }
        starGroup.at(1)->SetActive(false);
    }
    bottomMoveIcon->SetActive(isShowCheck);
    // Runs after InvasionInit, so the drag range stays centred on the map's start even when the
    // camera then jumps to the fought star.
    if (DataManager::Instance().isBattleMode) {
        TargetStarMove().Forget();
    } else {
        InvasionControl::CameraYvalue();
    }
}

void InvasionPanel::SeizeHomeButton()
{
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::IconClick));
    invasionControl->StarMatrial();
    if (invasionControl->uiBox) {
        invasionControl->uiBox->Close();
    }
    // Without a camera the box is still closed; only the flight is skipped.
    engine::Camera* camera = ViewCamera();
    if (camera == nullptr) {
        return;
    }
    // Raised on every tween update, not just at the end, so listeners keep up during the 0.7 s
    // flight.
    engine::Tweens::LocalMove(camera->transform(), cameraPos[1], homeSeconds).OnUpdate([] {
        InvasionControl::CameraYvalue();
    });
}

engine::Task<void> InvasionPanel::TargetStarMove()
{
    DataManager& data = DataManager::Instance();
    if (engine::Camera* camera = ViewCamera()) {
        camera->transform().localPosition = data.starPos;
    } else {
        engine::Log::Warn("InvasionPanel: no camera to put back on the fought star");
    }
    // The position is set outright, so there is nothing to wait for: the stars see the camera there at once.
    InvasionControl::CameraYvalue();
    // Cleared so that the next view switch uses the normal camera position again.
    data.isBattleMode = false;
    GameManager::Instance().FadeIn();
    co_return;
}
