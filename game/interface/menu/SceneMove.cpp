/*
 * Turns a press into a scene change through MoveTo, which does the checks for the button and other
 * callers alike.
 */
#include "game/interface/menu/SceneMove.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/interfaces/IGeneralMethod.h"

void SceneMove::StarObjectClick()
{
    // Recorded even when MoveTo then refuses the move.
    sceneName = engine::SceneManager::Current().GetActiveScene().name;
    MoveTo(moveScenes);
}

bool SceneMove::MoveTo(Util::MoveScenes to)
{
    GameManager& hub = GameManager::Instance();
    if (hub.isOpenMenu) {
        return false;
    }
    if (engine::SceneManager::Current().GetActiveScene().name.find("MineralSpace") != std::string::npos) {
        hub.generalCalls->AddRestResource(true);
    }
    hub.SceneMove(to);
    return true;
}
