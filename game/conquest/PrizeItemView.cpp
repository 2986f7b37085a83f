/*
 * Unfolds the prize panel, holds it for kStaySeconds, folds it and returns to the star map. The
 * unfold tween's completion starts CloseView, so the exit needs no call from outside.
 */
#include "game/conquest/PrizeItemView.h"

#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

#include <string>

void PrizeItemView::PrizeItemViewInit(const Item* item, int count)
{
    body->SetActive(true);
    itemImage->sprite = item->itemImage;
    countText->SetText(std::to_string(count));
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::RouletteItemGet));
    engine::Tweens::ScaleY(body->transform(), 1.0f, 0.5f)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([this, life = Life()] {
            // The tween may complete after this component is gone, so its life is checked before
            // this is used.
            if (engine::IsLive(life)) {
                CloseView().Forget();
            }
        });
}

engine::Task<void> PrizeItemView::CloseView()
{
    co_await engine::Wait(kStaySeconds);
    engine::GameObject* panel = body.Get();
    engine::Tweens::ScaleY(panel->transform(), 0.0f, 0.4f).SetEase(engine::Ease::InBounce).OnComplete([panel] {
        panel->SetActive(false);
    });
    // The fold's completion callback deactivates the panel, and that is the signal awaited here
    // before the menu is unlocked.
    co_await engine::WaitUntil([this] { return !body->activeSelf(); });

    GameManager& hub = GameManager::Instance();
    hub.topButtons->SetActive(true);
    hub.isOpenMenu = false;
    co_await engine::Wait(0.2f);
    GameManager::Instance().SceneMove(Util::MoveScenes::Seize);
}
