#pragma once
// A floor of the interior view that a tap can take the camera to.

namespace engine {
class GameObject;
}

class IInside {
public:
    virtual ~IInside() = default;
    /// The floor object the camera goes to.
    virtual engine::GameObject& InsideEv() = 0;
};
