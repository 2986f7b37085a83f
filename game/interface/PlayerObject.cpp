/*
 * A tap runs PlayerObjectClcik, Press and OpenUI in turn: the pulse is awaited, then the panel's X
 * scale is tweened to 1 or 0. isButtonCheck spans that whole chain and is cleared when the tween
 * completes.
 */
#include "game/interface/PlayerObject.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"

void PlayerObject::PlayerObjectClcik()
{
    if (isButtonCheck) {
        return;
    }
    isButtonCheck = true;
    Press().Forget();
}

engine::Task<void> PlayerObject::Press()
{
    co_await GameManager::Instance().ClickTweenView(transform(), 0.1f);
    OpenUI();
}

void PlayerObject::OpenUI()
{
    isOpenMenuCheck = !isOpenMenuCheck;
    GameManager& hub = GameManager::Instance();
    engine::GameObject& panel = *playerUI;
    // The tween can outlast this component, so its callbacks test this handle before touching the
    // flag.
    const engine::Ref<PlayerObject> self(this);
    if (isOpenMenuCheck) {
        hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
        panel.SetActive(true);
        engine::Tweens::ScaleX(panel.transform(), 1.0f, panelSeconds).OnComplete([self] {
            if (self) {
                self->isButtonCheck = false;
            }
        });
        return;
    }
    hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    const engine::Ref<engine::GameObject> target(panel);
    engine::Tweens::ScaleX(panel.transform(), 0.0f, panelSeconds).OnComplete([self, target] {
        if (target) {
            // Hidden only after folding; hiding earlier would cut the animation off.
            target->SetActive(false);
        }
        if (self) {
            self->isButtonCheck = false;
        }
    });
}

void PlayerObject::CloseMenu() { OpenUI(); }
