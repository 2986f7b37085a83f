#pragma once
// The start menu: the title's play button and the settings window with its volume sliders, language toggles, close
// and exit buttons. It lives with the hub, so the title and the HUD open the same window.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Toggle.h"

class StartMenu : public engine::Component, public engine::INamedOperations {
public:
    /// Full-screen blocking background shown while the settings window is open.
    engine::Ref<engine::GameObject> blockImage;
    /// The settings window; it opens and closes on its Y scale.
    engine::Ref<engine::GameObject> soundSettingWindow;
    /// The English, Korean, Japanese and Spanish toggles.
    engine::Ref<engine::Toggle> en;
    engine::Ref<engine::Toggle> kr;
    engine::Ref<engine::Toggle> ja;
    engine::Ref<engine::Toggle> es;
    /// A close of the settings window is under way.
    bool isClickedCheck = false;

    /// The start menu of the running game (the hub's), or nullptr.
    static StartMenu* Live();
    /// Whether Play can act: the start-up load has finished (a game without a save manager counts as loaded).
    static bool IsStartLoadFinished();

    /// Starts the game: offers allowed, background mining, the offer loop, then the main scene. Acts on its first
    /// press once the start-up load has finished; earlier presses and later ones are ignored.
    void GamePlayButton();
    /// Opens the settings window, unless a menu holds the menu lock.
    void GameSettingMenu();
    /// Saves, then closes the settings window; ignored while a close is under way.
    void GameMenuClose();
    /// Saves, then quits when the save succeeded; ignored while an exit's save is under way.
    void GameExitMenu();
    void FxSoundVolume(float val);
    void BgSoundVolume(float val);
    void EnglishToggle(bool isCheck);
    void JapaneseToggle(bool isCheck);
    void KoreanToggle(bool isCheck);
    void SpanishToggle(bool isCheck);

    /// Seconds of the window's opening and closing tweens.
    static constexpr float windowTweenSeconds = 0.5f;

    void DeclareOperations(engine::OperationTable& table) override;

    bool isPlayStarted() const { return isPlayStarted_; }
    bool isExiting() const { return isExiting_; }

private:
    engine::Task<void> CloseWindow();
    engine::Task<void> ExitGame();

    bool isPlayStarted_ = false;
    bool isExiting_ = false;
};
