/*
 * Connects the two title buttons to the live start menu once at start, then works out on each
 * update whether Play can be pressed.
 */
#include "game/scenes/TitleButtons.h"

#include "engine/core/Log.h"
#include "game/interface/intro/StartMenu.h"

void TitleButtons::Start()
{
    StartMenu* menu = StartMenu::Live();
    menu_ = menu;
    // Runs before the null check, so Play gets its state even without a menu.
    ShowPlayState();
    if (menu == nullptr) {
        engine::Log::Error("The title found no start menu; its buttons do nothing");
        return;
    }
    if (playButton) {
        playButton->onClick.Add([menu] { menu->GamePlayButton(); }, menu, menu->Life());
    }
    if (settingButton) {
        settingButton->onClick.Add([menu] { menu->GameSettingMenu(); }, menu, menu->Life());
    }
}

void TitleButtons::Update() { ShowPlayState(); }

void TitleButtons::ShowPlayState()
{
    if (playButton) {
        // Disabled until the start-up load has finished, and again once Play has been accepted.
        const StartMenu* menu = menu_.Get();
        // With no menu the load alone decides.
        playButton->interactable = StartMenu::IsStartLoadFinished() && (menu == nullptr || !menu->isPlayStarted());
    }
}
