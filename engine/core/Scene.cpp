/*
 * Lists a scene's root objects, leaving out destroyed ones, and defines its destructor.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

// Defined here because destroying the owned objects needs the complete GameObject type, which the
// header only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->transform().parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

} // namespace engine
