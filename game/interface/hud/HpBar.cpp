/*
 * Keeps a slider and its fill colour in step with the HP hooks and toggles two windows from HUD
 * buttons. The hooks are joined on enable and left on disable with `this` as the key, so both
 * sides must use the same key. The two buttons flip one shared flag, so a press on either while it
 * is raised counts as a close. A window is activated before its opening tween and deactivated only
 * when its closing tween completes.
 */
#include "game/interface/hud/HpBar.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/interface/help/HelpBox.h"
#include "game/interface/notice/NoticeReader.h"

#include <algorithm>
#include <utility>

void HpBar::OnEnable()
{
    hpDamage.Add([this](float health) { SetHealth(health); }, this, Life());
    setHpValue.Add([this](float health) { SetMaxHealth(health); }, this, Life());
}

void HpBar::OnDisable()
{
    hpDamage.RemoveByKey(this);
    setHpValue.RemoveByKey(this);
}

void HpBar::SetMaxHealth(float _health)
{
    slider->maxValue = _health;
    slider->SetValue(_health);
    GameManager::Instance().SetStarHp(_health);
    fill->color = gradient.Evaluate(1.0f);
}

void HpBar::SetHealth(float health)
{
    // `health` is the damage, not the HP left: with a range of 0 to 100 and a value of 80, a call
    // with 30 leaves 50 and picks the gradient's colour at 0.5.
    slider->SetValue(slider->value() - health);
    fill->color = gradient.Evaluate(slider->normalizedValue());
}

void HpBar::HelpBox()
{
    if (GameManager::Instance().isOpenMenu) {
        return;
    }
    const bool wasOpen = isHelpBoxCheck;
    isHelpBoxCheck = !isHelpBoxCheck;
    ::HelpBox& box = *helpBox;
    if (wasOpen) {
        const engine::Ref<HpBar> self(this);
        const engine::Ref<::HelpBox> window(box);
        engine::Tweens::ScaleX(box.transform(), 0.0f, 0.5f).OnComplete([self, window] {
            // The flag is read when the close ends: a re-open in the meantime keeps the window up.
            if (!self || !window) {
                return;
            }
            if (window->upgradeItemInfo) {
                window->upgradeItemInfo->transform().localScale = {1.0f, 0.0f, 1.0f};
            }
            window->gameObject().SetActive(self->isHelpBoxCheck);
            if (self->backgroundCover) {
                self->backgroundCover->SetActive(self->isHelpBoxCheck);
            }
        });
        return;
    }
    const std::string& scene = GameManager::Instance().nowSceneName;
    // -1 means the scene has no tab of its own; the window then opens with its index untouched.
    int tab = -1;
    if (scene == "MainScene") {
        tab = 0;
    } else if (scene == "MineralSpace") {
        tab = 1;
    } else if (scene == "StarBase") {
        tab = 2;
    }
    if (tab >= 0) {
        // beforeIndex moves only on a real switch: opening in StarBase from index 0 gives
        // beforeIndex 0 and index 2, and opening there again with index still 2 keeps beforeIndex
        // at 0.
        if (tab != box.index) {
            box.beforeIndex = box.index;
        }
        box.index = tab;
        box.ChangeTab();
    }
    box.gameObject().SetActive(true);
    if (backgroundCover) {
        backgroundCover->SetActive(true);
    }
    engine::Tweens::ScaleX(box.transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutCubic);
}

void HpBar::NoticeBox()
{
    if (GameManager::Instance().isOpenMenu) {
        return;
    }
    const bool wasOpen = isHelpBoxCheck;
    isHelpBoxCheck = !isHelpBoxCheck;
    NoticeReader& reader = *notice;
    if (wasOpen) {
        const engine::Ref<HpBar> self(this);
        const engine::Ref<NoticeReader> board(reader);
        // Only the board is scaled, while the reader's own object is switched. The flag is read
        // after the 0.4 s, so a re-open during the close keeps the reader active.
        engine::Tweens::ScaleX(reader.noticeBoard->transform(), 0.0f, 0.4f).OnComplete([self, board] {
            if (self && board) {
                board->gameObject().SetActive(self->isHelpBoxCheck);
            }
        });
        return;
    }
    reader.gameObject().SetActive(true);
    engine::Tweens::ScaleX(reader.noticeBoard->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutCubic);
}
