#pragma once
// Knows every scene by name, loads them, keeps objects across loads and runs the object lifecycle.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/tasks/Completion.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Progress of a background scene load.
class AsyncOperation {
public:
    AsyncOperation() = default;
    bool isDone() const { return state_ && state_->isDone; }
    /// True when the scene could not be loaded (it is not registered).
    bool failed() const { return !state_ || state_->failed; }
    float progress() const { return isDone() ? 1.0f : 0.0f; }
    /// Awaitable: resumes once the scene is built.
    const Completion& done() const { return state_->done; }

private:
    friend class SceneManager;
    struct State {
        bool isDone = false;
        bool failed = false;
        Completion done = Completion::Make();
    };
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The running application's scene manager; raises a Fault when none is set.
    static SceneManager& Current();
    /// The current manager, or nullptr when none is set.
    static SceneManager* TryCurrent();
    static void SetCurrent(SceneManager* manager);

    /// Registers a scene; build indices follow registration order (the boot scene first).
    void Register(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    int SceneCountInBuildSettings() const { return static_cast<int>(registry_.size()); }
    const std::string& SceneNameAt(int buildIndex) const;

    /// Tears the current scene down and builds `name` right now. Used at start-up and by tests.
    void LoadSceneImmediate(std::string_view name);
    /// Requests a load; it happens at the end of this frame.
    void LoadScene(std::string_view name);
    /// Requests a background load: built at the end of the next frame, then `isDone`.
    AsyncOperation LoadSceneAsync(std::string_view name);
    bool isLoadPending() const { return pending_.has_value(); }

    Scene& GetActiveScene();
    Scene& PersistentScene() { return *persistent_; }
    /// The scenes searched by look-ups: the active scene, then the objects kept across loads.
    std::vector<Scene*> LoadedScenes();

    /// Frame step: Start of components not yet started, then Update of every active one.
    void StartAndUpdate();
    void LateUpdate();
    /// Frame step: a requested scene load, then the destroy queue.
    void EndOfFrame();

    void BroadcastApplicationPause(bool isPaused);
    void BroadcastApplicationQuit();
    /// Destroys every object of every scene, running their disable and destroy hooks.
    void DestroyEverything();

    // Object lifecycle, used by GameObject and Component.
    GameObject& CreateObject(std::string name, Transform* parent);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void MarkPersistent(GameObject& object);
    void Register(Component& component);
    /// While building a scene or a template, new components wake only when the outermost build ends.
    bool IsDeferringAwake() const { return deferDepth_ > 0; }
    void Defer(GameObject& object) { deferred_.emplace_back(&object); }
    void BeginDeferredAwake() { ++deferDepth_; }
    void EndDeferredAwake();
    void MoveSubtree(GameObject& root, Scene& to);

    size_t ComponentCount() const { return components_.size() + pendingComponents_.size(); }
    /// Told by a component whenever it becomes enabled or disabled, so the frame's walks can pass over the
    /// components that cannot run without looking at them.
    void NoteEnableState(const Component& component, bool isEnabled);

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation::State> op;
        bool waitOneFrame;
    };

    const Entry* FindEntry(std::string_view name) const;
    void PerformLoad(const Entry& entry);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CollectGarbage();
    /// What a component of components_ may still need each frame: one bit set per need.
    enum RunFlag : std::uint8_t { kMayStart = 1, kMayUpdate = 2, kMayLateUpdate = 4 };
    static constexpr size_t kRunKinds = 3;
    static std::uint8_t RunFlags(const Component& c);
    /// Gives component slot `slot` exactly the needs in `flags`.
    void SetRunFlags(size_t slot, std::uint8_t flags);
    /// Takes the need `flag` off slot `slot`.
    void ClearRunFlag(size_t slot, RunFlag flag);
    /// The first slot from `from` on, below `count`, with the need `flag`; `count` when there is none.
    size_t NextMayRun(size_t from, size_t count, RunFlag flag) const;

    std::vector<Entry> registry_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<PendingLoad> pending_;
    std::vector<Component*> components_;
    /// One bit set per need (Start, Update, LateUpdate), each bit standing for the component at that index of
    /// components_: clear when it is surely disabled, so the hooks skip it without touching it, and found 64 at a
    /// time. A component without an Update (or LateUpdate) of its own loses that bit once the base version has run.
    /// Set bits are hints: the component's own flags decide.
    std::array<std::vector<std::uint64_t>, kRunKinds> runBits_;
    /// Where each component of components_ stands in it.
    std::unordered_map<const Component*, std::size_t> slots_;
    std::vector<Component*> pendingComponents_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Ref<GameObject>> deferred_;
    std::vector<std::unique_ptr<Component>> graveyard_;
    int deferDepth_ = 0;
    bool needsCompaction_ = false;
};

/// First component of type T on an active object of the loaded scenes, or nullptr.
template <class T> T* FindObjectOfType(bool includeInactive = false)
{
    for (Scene* scene : SceneManager::Current().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!includeInactive && !root->activeSelf()) {
                continue;
            }
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> all;
    for (Scene* scene : SceneManager::Current().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!includeInactive && !root->activeSelf()) {
                continue;
            }
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) {
                all.push_back(t);
            }
        }
    }
    return all;
}

} // namespace engine
