#pragma once
// The forward base ship of the conquest hub: a tap opens its module window, the window's close button folds it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "game/core/interfaces/IClickJoin.h"

class SeizeManager;

class ForwardBaseShip : public engine::Component, public IClickJoin {
public:
    /// The module window.
    engine::Ref<engine::GameObject> uiMain;
    engine::Ref<SeizeManager> seizeManager;
    /// Shown while the window is open, so that taps on the world behind it are caught.
    engine::Ref<engine::GameObject> coverImage;
    /// A window open or close is running.
    bool isDoubleClick = false;

    static constexpr float windowSeconds = 0.3f;

    /// Opens the window; called once the ship's press animation and sound have played.
    void OpenUI() override;
    /// Bound to the window's close button.
    void CloseButton();
    /// Opens (`show`) or closes the window; refused while a toggle or a module selection runs.
    void WindowState(bool show);

protected:
    void OnDisable() override;

private:
    engine::Routine WindowRoutine(bool show);
    void ToggleEnded(bool show);

    bool isShowing_ = false;
};
