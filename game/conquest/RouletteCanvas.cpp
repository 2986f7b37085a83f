/*
 * Runs the battle's prize wheel from filling the cells to paying out, as a chain in which each
 * step starts the next. RouletteGetData launches PlayTask, which starts SpinRoutine; ArrowPop,
 * PrizeFlight and CloseRoutine follow. The spin sets prize_ and prizeIndex_, and the later steps
 * rely on them, so none of those may run before the pick. The battle system is told of the end
 * only once the panel is hidden.
 */
#include "game/conquest/RouletteCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/conquest/BattleSystemLink.h"
#include "game/conquest/PrizePayment.h"
#include "game/conquest/WheelSpin.h"
#include "game/core/GameManager.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

#include <utility>

void RouletteCanvas::RouletteGetData(std::vector<const Item*> newItems)
{
    items = std::move(newItems);
    coverImage->SetActive(true);
    // An enabled flying image means an earlier game left its prize on show, so it and its backdrop
    // are cleared first.
    if (moveItemImage->enabled()) {
        getItemBg->SetActive(false);
        moveItemImage->SetEnabled(false);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= itemImages.size()) {
            engine::Log::Warn("RouletteCanvas: {} candidates for {} wheel cells; the rest are left out", items.size(),
                itemImages.size());
            break;
        }
        itemImages[i]->sprite = items[i]->itemImage;
        // PrizeFlight switches the winning cell off; without this it would stay blank in the next
        // game.
        itemImages[i]->SetEnabled(true);
    }
    PlayTask().Forget();
}

engine::Task<void> RouletteCanvas::PlayTask()
{
    co_await engine::Wait(1.0f);
    // Tested after the wait, so it judges the candidates and the lock as they are when the spin
    // would begin.
    if (items.empty() || isPlayCheck) {
        engine::Log::Info("Quintab Debug : Item List Is Empty");
        co_return;
    }
    isPlayCheck = true;
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
    StartCoroutine(SpinRoutine());
}

engine::Routine RouletteCanvas::SpinRoutine()
{
    co_await engine::Wait(0.3f);
    prizeIndex_ = WheelSpin::PickIndex(items);
    // at() throws on an index outside the list, so a bad pick cannot become a stray pointer in the
    // later steps.
    prize_ = items.at(static_cast<size_t>(prizeIndex_));
    const float target = WheelSpin::TargetAngle(prizeIndex_);
    float value = 0.0f;
    soundPool->PlaySound("fx", 0);
    while (!WheelSpin::Step(value, target, engine::Time::deltaTime())) {
        r->transform().localEulerAngles = {0.0f, 0.0f, value};
        co_await engine::NextFrame();
    }
    r->transform().localEulerAngles.z = target;
    ArrowPop();
}

void RouletteCanvas::ArrowPop()
{
    engine::Transform& arrow = arrowObj->transform();
    engine::Tweens::Scale(arrow, 1.2f, 0.3f).SetEase(engine::Ease::OutBounce).OnComplete([this, life = Life(), &arrow] {
        engine::Tweens::Scale(arrow, 1.0f, 0.3f);
        if (engine::IsLive(life)) {
            PrizeFlight();
        }
    });
}

void RouletteCanvas::PrizeFlight()
{
    moveItemImage->sprite = prize_->itemImage;
    // The cell empties as the flying copy appears, so the item seems to leave the wheel. A pick
    // beyond the cells has nothing to hide.
    if (static_cast<size_t>(prizeIndex_) < itemImages.size()) {
        itemImages[static_cast<size_t>(prizeIndex_)]->SetEnabled(false);
    }
    engine::RectTransform& flying = *moveItemImage->GetComponent<engine::RectTransform>();
    flying.anchoredPosition = kFlightStart;
    moveItemImage->SetEnabled(true);
    engine::Tweens::Scale(flying.transform(), engine::Vector3{1.3f, 1.3f, 0.0f}, 0.4f);
    engine::Tweens::AnchorPos(flying, moveImagePoint->anchoredPosition, 0.4f).OnComplete([this, life = Life()] {
        // The tween can outlast this component, so the life token is tested before a member is
        // touched.
        if (!engine::IsLive(life)) {
            return;
        }
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
        getItemBg->SetActive(true);
        isPlayCheck = false;
        StartCoroutine(CloseRoutine());
    });
}

engine::Routine RouletteCanvas::CloseRoutine()
{
    co_await engine::Wait(1.0f);
    // The prize and the count are held as locals and captured below, so the payment and the final
    // report name the same reward.
    const Item* won = prize_;
    const int count = engine::Random::Current().Range(1, 5);
    // Paying before the closing tween means a panel destroyed during the animation has already
    // handed over its prize.
    PrizePayment::Pay(won, count, *battleLink);
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    engine::Tweens::Scale(transform(), 0.0f, 0.4f)
        .SetEase(engine::Ease::InBounce)
        .OnComplete([this, life = Life(), won, count] {
            if (!engine::IsLive(life)) {
                return;
            }
            coverImage->SetActive(false);
            gameObject().SetActive(false);
            battleLink->GameEventEnd(won, count);
        });
}
