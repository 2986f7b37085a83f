#pragma once
// The HUD's inventory button: opens and closes the player's inventory window through the hub.

#include "engine/core/Component.h"

class GameManager;

class InventoryButton : public engine::Component {
public:
    /// Seconds of the window's X-scale tween.
    static constexpr float kTweenSeconds = 0.3f;

    /// Opens the window when it is closed and closes it when it is open; refused while the menu lock is set.
    /// The bank calls this too.
    static void Toggle(GameManager& hub);
    /// Bound to the button's click.
    void OnPress();
};
