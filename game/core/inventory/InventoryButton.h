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
    /// Closes the window if it is open; the window's own close button, which can be pressed again while the window
    /// folds away, so it must never open it.
    static void Close(GameManager& hub);
    /// Bound to the button's click.
    void OnPress();
};
