#pragma once
// Scene data of the title: binds its play and settings buttons to the hub's start menu (the hub may be built after
// the title's objects), and shows Play disabled until the start-up load has finished and once it has been accepted.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class StartMenu;

class TitleButtons : public engine::Component {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> settingButton;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPlayState();

    /// The hub's start menu, found once at start.
    engine::Ref<StartMenu> menu_;
};
