#pragma once
// The lab's upgrade machine: tapped, it opens the defence upgrade menu; the menu's close button folds it away.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/interfaces/IClickJoin.h"

class StarLabManager;

class UpgradeMachine : public engine::Component, public IClickJoin {
public:
    /// The cover behind the menu, and the menu itself (opened and closed on its Y scale).
    engine::Ref<engine::GameObject> coverImage;
    engine::Ref<engine::GameObject> towerUI;
    engine::Ref<StarLabManager> labManager;

    static constexpr float menuSeconds = 0.4f;

    /// Prepares the lab's menu, closes the open window and opens the menu over a cover.
    void OpenUI() override;
    /// The menu's close button.
    void TowerMenuClose();

private:
    engine::Task<void> CloseMenu();
};
