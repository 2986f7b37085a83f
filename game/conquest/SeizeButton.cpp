#include "game/conquest/SeizeButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"

#include <string>

void SeizeButton::HintIconButton(int i)
{
    StopCoroutine(hintBoxAnimation);
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::ClickSound));
    hintBoxAnimation = StartCoroutine(HintRoutine(i));
}

engine::Routine SeizeButton::HintRoutine(int i)
{
    engine::Transform& box = hintBox->transform();
    // A closing bubble is opened again rather than left to hide under the new hint.
    engine::TweenManager::Current().Kill(&box);
    if (!hintBox->activeSelf() || box.localScale.x < 1.0f) {
        hintBox->SetActive(true);
        engine::Tweens::ScaleX(box, 1.0f, bubbleSeconds);
    }
    hintText->LocalizeTextString(std::string(Util::uiTable), i == 0 ? "Damage" : "Icon Shield");
    co_await engine::Wait(hintSeconds);
    co_await engine::Tweens::ScaleX(box, 0.0f, bubbleSeconds).AwaitCompletion();
    hintBox->SetActive(false);
}

void SeizeButton::OnDisable()
{
    // The routine stops with the window; the bubble goes with it instead of staying open for the next visit.
    if (hintBox) {
        engine::TweenManager::Current().Kill(&hintBox->transform());
        hintBox->transform().localScale.x = 0.0f;
        hintBox->SetActive(false);
    }
}

void SeizeButton::BottomIcon(int i)
{
    if (i == 0) {
        GameManager::Instance().SceneMove(Util::MoveScenes::MainScene);
    }
}
