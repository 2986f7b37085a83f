/*
 * Opens and folds the module window by scaling its width. Both directions pass through
 * WindowState, which takes the isDoubleClick lock, then WindowRoutine runs the tween and
 * ToggleEnded releases the lock. Disabling the ship midway takes the same final step at once.
 */
#include "game/conquest/ForwardBaseShip.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/conquest/SeizeManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"

void ForwardBaseShip::OpenUI() { WindowState(true); }

void ForwardBaseShip::CloseButton() { WindowState(false); }

void ForwardBaseShip::WindowState(bool show)
{
    // Closing is refused as well as opening, so a tap during the 0.3 s tween is dropped, not
    // queued.
    if (isDoubleClick || seizeManager->isButtonState) {
        return;
    }
    isDoubleClick = true;
    if (show) {
        uiMain->SetActive(true);
        seizeManager->StarPointCalculate();
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
    } else {
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    }
    StartCoroutine(WindowRoutine(show));
}

engine::Routine ForwardBaseShip::WindowRoutine(bool show)
{
    // A new toggle replaces whatever scale tween is still on the window.
    engine::TweenManager::Current().Kill(&uiMain->transform());
    // Remembers the direction so that OnDisable can finish a toggle it interrupts.
    isShowing_ = show;
    co_await engine::Tweens::ScaleX(uiMain->transform(), show ? 1.0f : 0.0f, windowSeconds).AwaitCompletion();
    ToggleEnded(show);
}

void ForwardBaseShip::ToggleEnded(bool show)
{
    seizeManager->UiWindowClose();
    isDoubleClick = false;
    // The window is switched off only after folding, otherwise the closing tween would not be
    // seen.
    if (!show) {
        uiMain->SetActive(false);
    }
    if (coverImage) {
        coverImage->SetActive(show);
    }
}

void ForwardBaseShip::OnDisable()
{
    // The ship leaves with its view: a toggle under way lands where it was going instead of locking the window.
    if (isDoubleClick && uiMain && seizeManager) {
        // The tween goes first, so that it cannot overwrite the final scale set next.
        engine::TweenManager::Current().Kill(&uiMain->transform());
        uiMain->transform().localScale.x = isShowing_ ? 1.0f : 0.0f;
        ToggleEnded(isShowing_);
    }
}
