#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

std::vector<Camera*>& Camera::Enabled()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera* Camera::main()
{
    for (Camera* c : Enabled()) {
        if (c->gameObject().CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

} // namespace engine
