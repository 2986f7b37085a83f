/*
 * One coroutine walks through the boot, with a wait before each step; a missing logo, animator or
 * status line skips only its own part, and the next scene is loaded all the same.
 */
#include "game/interface/intro/MainLoading.h"

#include "engine/core/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "game/core/Util.h"

#include <string>

void MainLoading::Start() { StartCoroutine(BootSequence()); }

engine::Routine MainLoading::BootSequence()
{
    co_await Util::DELAY05;
    if (mainObj) {
        mainObj->SetActive(true);
    }
    if (animator) {
        animator->SetBool("isPlay", true);
    }
    co_await Util::DELAY05;
    if (systemText) {
        systemText->text = std::string(statusText);
        systemText->gameObject().SetActive(true);
    }
    co_await Util::DELAY05;
    LoadNextScene();
}

void MainLoading::LoadNextScene() { engine::SceneManager::Current().LoadScene(std::string(nextScene)); }
