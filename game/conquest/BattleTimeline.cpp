/*
 * Runs the battle's opening and ending by number. MovieGo switches on an animation group after a
 * short delay, and the opening's end signal, received by TimelineMovieEnd, is what shows the
 * weapon icons and starts the fight. An ending does not wait for such a signal: MovieGo goes
 * straight on to the tile wave, which then leaves for the star map or hands over to the prize.
 */
#include "game/conquest/BattleTimeline.h"

#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/conquest/BattleMap.h"
#include "game/conquest/BattleSystem.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"

void BattleTimeline::Awake() { battleSystem = GetComponent<BattleSystem>(); }

engine::Task<void> BattleTimeline::MovieGo(int _index)
{
    co_await Util::DELAY05;
    if (_index == 1) {
        stratMovie->SetActive(true);
        co_return;
    }
    // Any other number ends here, after the delay, with nothing shown.
    if (_index != 2 && _index != 3) {
        co_return;
    }
    matchText->text = _index == 2 ? winText : loseText;
    matchMovie->SetActive(true);
    // Awaited, so a caller that awaits MovieGo for 2 or 3 resumes only after the tile wave and the
    // exit step.
    co_await TileAnimationStart(_index);
}

void BattleTimeline::StartTimelineMovie(int _index) { MovieGo(_index).Forget(); }

void BattleTimeline::TitleMaterialChange(bool isShowCheck)
{
    for (auto& renderer : spriteImage) {
        if (renderer) {
            renderer->material = titleBgImageMaterial[isShowCheck ? 1 : 0];
        }
    }
}

engine::Task<void> BattleTimeline::TileAnimationStart(int _index)
{
    co_await engine::Wait(0.4f);
    co_await battleSystem->battleMap->TileAnimationEnd();
    co_await Util::DELAY1;
    // A loss has no prize step to bring the player back, so the top buttons, menu lock and scene
    // change are handled here; a win leaves them to what follows BattleWinEvent.
    if (_index == 3) {
        GameManager& hub = GameManager::Instance();
        if (hub.topButtons) {
            hub.topButtons->SetActive(true);
        }
        hub.isOpenMenu = false;
        hub.SceneMove(Util::MoveScenes::Seize);
    } else if (_index == 2) {
        battleSystem->BattleWinEvent();
    }
}

void BattleTimeline::TimelineMovieEnd(int _index)
{
    // Only 1 and 2 are acted on; 2 just hides the title group, as the exit runs separately in
    // TileAnimationStart.
    if (_index == 1) {
        engine::GameObject& group = *battleSystem->icons;
        group.SetActive(true);
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
        engine::Tweens::ScaleY(group.transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
        TitleMaterialChange(false);
        stratMovie->SetActive(false);
        battleSystem->GameStart();
    } else if (_index == 2) {
        matchMovie->SetActive(false);
    }
}

void BattleTimeline::DeclareOperations(engine::OperationTable& table)
{
    table.AddInt("StartTimelineMovie", [this](int index) { StartTimelineMovie(index); });
    table.AddInt("TimelineMovieEnd", [this](int index) { TimelineMovieEnd(index); });
    table.AddBool("TitleMaterialChange", [this](bool isShow) { TitleMaterialChange(isShow); });
}
