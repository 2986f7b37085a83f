/*
 * Runs two coroutines: an endless idle loop begun in Start, and the one that a tap starts to leave
 * the scene.
 */
#include "game/interface/menu/ObjectClick.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "game/core/GameManager.h"

void ObjectClick::Start()
{
    isPreventDoubleClick = false;
    if (anim) {
        StartCoroutine(IdleAnimation());
    }
}

engine::Routine ObjectClick::IdleAnimation()
{
    co_await engine::Wait(firstIdleSeconds);
    while (true) {
        // Tested again on each round, because the animator may have gone during the wait.
        if (anim) {
            anim->SetTrigger("isPlay");
        }
        co_await engine::Wait(idleEverySeconds);
    }
}

void ObjectClick::OnPointerClick(engine::PointerEventData& /*eventData*/)
{
    if (GameManager::Instance().isOpenMenu || !isSceneCheck || isPreventDoubleClick) {
        return;
    }
    // Set before Open's first wait, so that a second tap during the pulse is refused.
    isPreventDoubleClick = true;
    StartCoroutine(Open());
}

engine::Routine ObjectClick::Open()
{
    GameManager& hub = GameManager::Instance();
    hub.PlaySound(static_cast<int>(Util::SoundName::ObjectClickSound));
    co_await hub.ClickTweenView(transform(), 0.1f);
    GameManager::Instance().SceneMove(moveScenes);
}
