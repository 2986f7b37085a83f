/*
 * Puts the candidates' pictures on the wheel and runs one spin at a time as a coroutine. A click
 * goes through PlayRoulette to SpinRoutine, which picks the sector first and then turns the wheel
 * to it. isPlayCheck stays set from the accepted click to the end of the routine and turns away
 * clicks in between.
 */
#include "game/conquest/Roulette.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/conquest/WheelSpin.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

#include <utility>

void Roulette::Start() { ApplySprites(); }

void Roulette::ApplySprites()
{
    // Candidate i goes to sprite i. Ten candidates for eight sprites fill all eight and log one
    // warning; with fewer candidates the spare sprites keep their old picture.
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= itemImages.size()) {
            engine::Log::Warn(
                "Roulette: {} candidates for {} wheel sprites; the rest are left out", items.size(), itemImages.size());
            break;
        }
        itemImages[i]->sprite = items[i]->itemImage;
    }
}

void Roulette::RouletteGetData(std::vector<const Item*> newItems)
{
    items = std::move(newItems);
    ApplySprites();
}

void Roulette::PlayGameRoulette()
{
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(false);
    }
}

void Roulette::OnPointerClick(engine::PointerEventData& /*eventData*/) { PlayRoulette(); }

void Roulette::PlayRoulette()
{
    if (items.empty() || isPlayCheck) {
        engine::Log::Info("Quintab Debug : List Item Is Empty");
        return;
    }
    isPlayCheck = true;
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
    StartCoroutine(SpinRoutine());
}

engine::Routine Roulette::SpinRoutine()
{
    co_await engine::Wait(0.3f);
    prizeIndex_ = WheelSpin::PickIndex(items);
    const float target = WheelSpin::TargetAngle(prizeIndex_);
    float value = 0.0f;
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::RoulettePlay));
    // Step moves value towards target until it returns true. That last value is not drawn in the
    // loop, so the exact angle is set afterwards.
    while (!WheelSpin::Step(value, target, engine::Time::deltaTime())) {
        r->transform().localEulerAngles = {0.0f, 0.0f, value};
        co_await engine::NextFrame();
    }
    r->transform().localEulerAngles.z = target;
    co_await engine::Wait(0.2f);

    // The pick is made from the whole candidate list, so index 9 can win on a wheel of eight
    // sprites; it is logged instead of read past the end.
    if (static_cast<size_t>(prizeIndex_) < itemImages.size()) {
        engine::Transform& sprite = itemImages[static_cast<size_t>(prizeIndex_)]->transform();
        const float s = sprite.localScale.x;
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::RouletteItemGet));
        engine::Sequence pop = engine::Tweens::Sequence();
        pop.Append(engine::Tweens::Scale(sprite, s + 0.3f, 0.3f));
        pop.Append(engine::Tweens::Scale(sprite, s, 0.3f));
    } else {
        engine::Log::Warn("Roulette: no sprite for sector {}", prizeIndex_);
    }
    isPlayCheck = false;
}
