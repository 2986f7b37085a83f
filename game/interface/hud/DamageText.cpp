/*
 * Each stage of a number's life starts the next. The pop's completion starts the FadeOut
 * coroutine, and the fade's completion calls Return, which hides the text and hands the whole
 * object to the hub's return pool. The completions hold a Ref and test it, since the component may
 * be gone when a tween ends.
 */
#include "game/interface/hud/DamageText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"

#include <fmt/format.h>

void DamageText::DamageTextInit(float damage)
{
    textObject->SetActive(true);
    engine::Transform& number = textObject->transform();
    damageText->text = fmt::format("{}", damage);
    // FadeOut leaves the alpha at 0, so a number taken from the pool again would stay invisible
    // without this reset.
    damageText->color = {1.0f, 1.0f, 1.0f, 1.0f};
    number.localScale = {0.5f, 0.5f, 0.5f};
    const engine::Ref<DamageText> self(this);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(number, 1.4f, 0.25f).SetEase(engine::Ease::InBounce))
        .Append(engine::Tweens::Scale(number, 1.0f, 0.25f).SetEase(engine::Ease::OutBounce))
        .OnComplete([self] {
            // A number hidden during the pop gets no fade, and so does not reach Return by this
            // path.
            if (self && self->gameObject().activeInHierarchy()) {
                self->StartCoroutine(self->FadeOut());
            }
        });
}

engine::Routine DamageText::FadeOut()
{
    co_await engine::Wait(0.5f);
    engine::TextMesh& text = *damageText;
    const engine::Ref<DamageText> self(this);
    engine::Tweens::To<float>([&text] { return text.color.a; }, [&text](float alpha) { text.color.a = alpha; }, 0.0f,
        0.5f, &text, text.Life())
        .OnComplete([self] {
            if (self) {
                self->Return();
            }
        });
}

void DamageText::Return()
{
    if (textObject) {
        textObject->SetActive(false);
    }
    engine::GameObject& self = gameObject();
    // An object that is going away with its scene must not be queued for another use.
    if (self.IsDestroying() || self.scene().isUnloading() || !GameManager::HasInstance()) {
        return;
    }
    GameManager& hub = GameManager::Instance();
    if (!hub.returnPool.IsEmpty()) {
        hub.returnPool.Invoke(poolName, poolEntry, &self);
    }
}
