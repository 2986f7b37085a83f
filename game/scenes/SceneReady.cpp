/*
 * Fades the screen in at scene start, if a game manager exists.
 */
#include "game/scenes/SceneReady.h"

#include "game/core/GameManager.h"

void SceneReady::Start()
{
    if (GameManager::HasInstance()) {
        GameManager::Instance().FadeIn();
    }
}
