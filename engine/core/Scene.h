#pragma once
// One loaded scene: the objects it owns, its name and build index.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string sceneName, int index)
        : name(std::move(sceneName))
        , buildIndex(index)
    {
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string name;
    const int buildIndex; ///< -1 for the scene that holds objects kept across loads

    /// True while the scene's objects are being torn down for a load.
    bool isUnloading() const { return unloading_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;

    std::vector<std::unique_ptr<GameObject>> objects_; // every object of the scene, parents before children
    bool unloading_ = false;
};

} // namespace engine
