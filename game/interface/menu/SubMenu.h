#pragma once
// The main scene's camera menu: a bar of four buttons that glides the camera between the scene's stations and
// shows or hides the object groups that belong near the camera's way. It also serves the hub's starMoveUi slot.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"

#include <array>
#include <vector>

class SubMenu : public engine::Component {
public:
    /// Shown only while the camera stands at station 0 (the attack button).
    engine::Ref<engine::GameObject> playButtonUI;
    /// The home star's build nodes, shown and hidden as one group; may be empty.
    std::vector<engine::Ref<engine::GameObject>> nodeStageObject;
    /// The object groups shown and hidden on the camera's way, used by index 0 to 4.
    std::vector<engine::Ref<engine::GameObject>> starField;
    /// The bar with the four camera buttons; it opens and closes on its X scale.
    engine::Ref<engine::GameObject> starMoveObject;
    /// The station where the camera stands.
    int beforMoveIndex = 0;
    /// The camera is travelling.
    bool isMove = false;
    /// The stations' camera positions (world units); the camera's z stays -10.
    std::array<std::array<int, 2>, 4> starPosition{{{9, 5}, {36, 5}, {62, 5}, {88, 5}}};

    /// Fewer groups than this in starField is a scene-data fault, logged when the menu wakes.
    static constexpr int fieldCount = 5;
    static constexpr float cameraDepth = -10.0f;

    /// A camera button (`index` 0 to 3): glides the camera to that station in 1 s. Refused for the station where
    /// the camera stands, while it travels, under the menu lock, and while the hub holds no camera.
    void StarMoveButton(int index);
    /// The starMoveUi handler: true opens the bar (after 0.5 s of game time), false closes it.
    void StarMoveButton(bool isOpen);
    void UiOnStar(bool isOpen);
    /// What is shown before a move, by the target station and the station left.
    void StarMoveUICheck(int index);
    /// Closes the group of the station left and starts the camera's glide; the arrival sets the groups of the
    /// target station, clears isMove and makes the target the current station.
    void StarMove(int index);
    /// Shows groups 0 and 2 and the build nodes.
    void ShowFieldObject();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine BarRoutine(bool isOpen);
    engine::Routine Travel(int index);
    void Arrive(int index);
    /// Sets group `element`'s activity; a group the scene lacks is skipped (reported once when the menu woke).
    void SetField(int element, bool active);
    /// Opens (`open`) a station's door group on its X scale, or closes it and hides it when the tween ends.
    void OpenField(int element, bool open, float durationSeconds);
    /// The build nodes as one group: changed only when the first node's state says that it is needed.
    void SetNodes(bool active);
    void SetStateUi(bool active);
    void SetPlayButton(bool active);
    void JoinSlot();

    bool isInSlot_ = false;
};
