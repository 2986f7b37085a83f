#pragma once
// Switches the conquest scene between its hub view and the star map, sends the map home, and puts the camera back
// on the fought star after a battle.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

#include <array>
#include <vector>

class InvasionControl;

/// Lives on the scene manager's object.
class InvasionPanel : public engine::Component {
public:
    /// [0] the hub view's objects, [1] the star map's objects.
    std::vector<engine::Ref<engine::GameObject>> starGroup;
    /// Shown only in the map view.
    engine::Ref<engine::GameObject> bottomMoveIcon;
    engine::Ref<InvasionControl> invasionControl;

    /// Camera positions: [0] the hub view, [1] the map view.
    static constexpr std::array<engine::Vector3, 2> cameraPos{{{9.0f, 5.0f, -10.0f}, {100.0f, 5.0f, -10.0f}}};
    static constexpr float homeSeconds = 0.7f;

    /// true opens the star map, false returns to the hub view.
    void OpenInvasion(bool isOpen);
    /// Shows the map view (true) or the hub view (false).
    void StarGroupShow(bool isShowCheck);
    /// The map view's close button: back to the hub view.
    void CloseButton();
    /// The map view's home button: closes the box and flies the camera back to the map's start.
    void SeizeHomeButton();

private:
    engine::Task<void> TargetStarMove();
};
