#pragma once
// The interior view's controller: the floor backgrounds stacked downwards, and a tap on a floor moves the camera
// to it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Tasks.h"

#include <cstdint>
#include <vector>

class InsideSystem : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> spaceObject;
    /// The floor backgrounds, top first.
    std::vector<engine::Ref<engine::GameObject>> evBackGrroundImage;
    float cameraSpeed = 5.0f;
    float cameraZoom = 3.6f;

    /// The height of one background.
    float spriteSize = 0.0f;

    /// Within this distance of a floor's height the camera already faces it.
    static constexpr float kTolerance = 0.5f;

    /// A tap's probe hit: shows or hides the backdrop on floors "2" and "3" and moves the camera to the floor.
    void HitChckeObject(const engine::RaycastHit2D& hit);
    /// Moves started so far; a newer move ends the older one.
    std::uint64_t moveCount() const { return moveToken_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ObjetcClicked();
    engine::Routine CameraTargetMove(engine::Ref<engine::GameObject> target, std::uint64_t token);

    std::uint64_t moveToken_ = 0;
};
