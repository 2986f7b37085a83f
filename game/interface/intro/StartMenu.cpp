/*
 * Handles the start menu's buttons, volume sliders and language toggles, which are registered by
 * name in DeclareOperations, and leaves most of the work to the GameManager hub. The settings
 * window opens and closes by scaling its height, and the hub's isOpenMenu changes only when the
 * tween completes. Closing and exiting both wait for DataManager to save first. Play, close and
 * exit each have a flag that drops repeated presses while the first is being carried out.
 */
#include "game/interface/intro/StartMenu.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"

StartMenu* StartMenu::Live()
{
    if (!GameManager::HasInstance()) {
        return nullptr;
    }
    // The menu is looked up under the hub's object at every call, so no pointer is kept that could
    // outlive it.
    return GameManager::Instance().gameObject().GetComponentInChildren<StartMenu>(true);
}

bool StartMenu::IsStartLoadFinished()
{
    // With no DataManager there is no load to wait for, which counts as finished.
    return !DataManager::HasInstance() || DataManager::Instance().isLoadFinished();
}

void StartMenu::DeclareOperations(engine::OperationTable& table)
{
    table.Add("GamePlayButton", [this] { GamePlayButton(); });
    table.Add("GameSettingMenu", [this] { GameSettingMenu(); });
    table.Add("GameMenuClose", [this] { GameMenuClose(); });
    table.Add("GameExitMenu", [this] { GameExitMenu(); });
    table.AddFloat("FxSoundVolume", [this](float val) { FxSoundVolume(val); });
    table.AddFloat("BgSoundVolume", [this](float val) { BgSoundVolume(val); });
    table.AddBool("EnglishToggle", [this](bool isCheck) { EnglishToggle(isCheck); });
    table.AddBool("JapaneseToggle", [this](bool isCheck) { JapaneseToggle(isCheck); });
    table.AddBool("KoreanToggle", [this](bool isCheck) { KoreanToggle(isCheck); });
    table.AddBool("SpanishToggle", [this](bool isCheck) { SpanishToggle(isCheck); });
}

void StartMenu::GamePlayButton()
{
    // Before the load has finished, a scene change would lift its menu lock early.
    if (!IsStartLoadFinished()) {
        engine::Log::Debug("Play pressed before the start-up load finished; ignored");
        return;
    }
    // A second press ends here, so AddRestResource, StartAdmob and the scene move are not
    // repeated.
    if (isPlayStarted_) {
        return;
    }
    isPlayStarted_ = true;
    GameManager& hub = GameManager::Instance();
    hub.isAdmobState = true;
    hub.generalCalls->AddRestResource(true);
    hub.generalCalls->StartAdmob();
    hub.SceneMove(Util::MoveScenes::MainScene);
}

void StartMenu::GameSettingMenu()
{
    GameManager& hub = GameManager::Instance();
    if (hub.isOpenMenu) {
        return;
    }
    if (!hub.starMoveUi.IsEmpty()) {
        hub.starMoveUi.Invoke(false);
    }
    hub.OpenMenuCheck(hub.menuList, hub.activeObject.Get(), true);
    const std::string& language = hub.userLanguage;
    // The whole stored string must match, as in "Korean (ko)"; any other value gives null and
    // leaves the toggles as they are.
    engine::Toggle* current = language == "English (en)" ? en.Get()
        : language == "Japanese (ja)"                    ? ja.Get()
        : language == "Korean (ko)"                      ? kr.Get()
        : language == "Spanish (es)"                     ? es.Get()
                                                         : nullptr;
    if (current != nullptr) {
        current->SetIsOn(true);
    }
    blockImage->SetActive(true);
    soundSettingWindow->SetActive(true);
    engine::Transform& window = soundSettingWindow->transform();
    // Opening and closing animate the same scale, so a tween still running on the window is ended
    // before the new one starts.
    engine::TweenManager::Current().Kill(&window);
    engine::Tweens::ScaleY(window, 1.0f, windowTweenSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetLink(Life())
        .OnComplete([] {
            // The menu counts as open only once the window has its full height; the hub is looked
            // up again because it may be gone by then.
            if (GameManager::HasInstance()) {
                GameManager::Instance().isOpenMenu = true;
            }
        });
}

void StartMenu::GameMenuClose()
{
    if (isClickedCheck) {
        return;
    }
    GameManager::Instance().OpenMenuCheck(Util::OpenMenuList::None, nullptr, false);
    // Stays raised through the save and the closing tween, whose completion lowers it, so further
    // presses cannot start a second save.
    isClickedCheck = true;
    CloseWindow().Forget();
}

engine::Task<void> StartMenu::CloseWindow()
{
    // The window waits for the save to end but closes whatever its result, unlike ExitGame, which
    // quits only after a successful one.
    co_await DataManager::Instance().SaveData();
    engine::Transform& window = soundSettingWindow->transform();
    engine::TweenManager::Current().Kill(&window);
    engine::Tweens::ScaleY(window, 0.0f, windowTweenSeconds)
        .SetEase(engine::Ease::InCubic)
        .SetLink(Life())
        .OnComplete([this] {
            if (blockImage) {
                blockImage->SetActive(false);
            }
            isClickedCheck = false;
            if (soundSettingWindow) {
                soundSettingWindow->SetActive(false);
            }
            if (GameManager::HasInstance()) {
                GameManager::Instance().isOpenMenu = false;
            }
        });
    GameManager& hub = GameManager::Instance();
    // Answers the Invoke(false) made on opening; it runs as the closing tween starts, not when the
    // window is gone.
    if (!hub.starMoveUi.IsEmpty()) {
        hub.starMoveUi.Invoke(true);
    }
}

void StartMenu::GameExitMenu()
{
    if (isExiting_) {
        return;
    }
    isExiting_ = true;
    ExitGame().Forget();
}

engine::Task<void> StartMenu::ExitGame()
{
    const bool saved = co_await DataManager::Instance().SaveData();
    // Lowered before the result is looked at, so that exit can be pressed again after a failed
    // save.
    isExiting_ = false;
    if (saved) {
        engine::Application::Current().Quit();
    } else {
        engine::Log::Warn("The game was not saved; it keeps running");
    }
}

void StartMenu::FxSoundVolume(float val)
{
    GameManager& hub = GameManager::Instance();
    // SoundValue takes both volumes, effects first, so the other one is passed on unchanged: with
    // 0.8 and 0.5 stored, moving this slider to 0.3 calls SoundValue(0.3, 0.5).
    hub.SoundValue(val, hub.bgSound);
}

void StartMenu::BgSoundVolume(float val)
{
    GameManager& hub = GameManager::Instance();
    hub.SoundValue(hub.fxSound, val);
}

void StartMenu::EnglishToggle(bool /*isCheck*/)
{
    // UserLocalization takes a plain int, hence the cast. The toggle's state plays no part in the
    // choice, here and in the three handlers below.
    GameManager::Instance().UserLocalization(static_cast<int>(Util::LocalizationSelect::English));
}

void StartMenu::JapaneseToggle(bool /*isCheck*/)
{
    GameManager::Instance().UserLocalization(static_cast<int>(Util::LocalizationSelect::Japanese));
}

void StartMenu::KoreanToggle(bool /*isCheck*/)
{
    GameManager::Instance().UserLocalization(static_cast<int>(Util::LocalizationSelect::Korean));
}

void StartMenu::SpanishToggle(bool /*isCheck*/)
{
    GameManager::Instance().UserLocalization(static_cast<int>(Util::LocalizationSelect::Spanish));
}
