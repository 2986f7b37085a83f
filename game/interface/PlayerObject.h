#pragma once
// A world object that opens and closes its own panel when tapped (the mother ship's panel).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/interfaces/IPlayerObject.h"

class PlayerObject : public engine::Component, public IPlayerObject {
public:
    /// The panel, opened and closed on its X scale.
    engine::Ref<engine::GameObject> playerUI;
    /// A tap is being handled: set from the tap until the panel's tween ends.
    bool isButtonCheck = false;
    /// The panel is open.
    bool isOpenMenuCheck = false;

    static constexpr float panelSeconds = 0.3f;

    /// The world tap: pulses the object, then opens or closes the panel; ignored while a tap is handled.
    void PlayerObjectClcik() override;
    /// Opens the panel when it is closed and closes it when it is open.
    void OpenUI();
    /// The same toggle, for the owner that closes the panel itself.
    void CloseMenu();

private:
    engine::Task<void> Press();
};
