#pragma once
// A named thing in a scene: a Transform plus any number of components.

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneManager;

class GameObject final : public LifeOwner {
public:
    /// Creates an active object under `parent` (or at the root of the active scene).
    /// Its components wake at once, unless a scene or template is being built.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// First active object with this name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Activates or deactivates this object; the hooks of its whole subtree follow at once.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Scene& scene() const { return *scene_; }
    /// True from the moment Destroy is requested (or its scene starts unloading) until it is gone.
    bool IsDestroying() const;

    template <class T, class... A> T& AddComponent(A&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    /// First component of type T (a class or an interface), or nullptr. The answer is remembered per type until a
    /// component is added or destroyed, so asking every frame costs a short scan of pointers, not a cast per
    /// component.
    template <class T> T* GetComponent() const
    {
        const void* key = &LookupKey<T>::id;
        for (std::size_t i = 0; i < lookupCount_; ++i) {
            if (lookups_[i].key == key) {
                return static_cast<T*>(lookups_[i].found);
            }
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if (!c->destroyed_) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    break;
                }
            }
        }
        Remember(key, found);
        return found;
    }

    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyed_) {
                found.push_back(t);
            }
        }
        return found;
    }

    /// First T on this object or a descendant, depth first; inactive descendants are skipped
    /// unless `includeInactive`.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            if (found == nullptr) {
                found = go.GetComponent<T>();
            }
            return found == nullptr;
        });
        return found;
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) {
                found.push_back(t);
            }
            return true;
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    GameObject(std::string objectName, Scene& owner);

    void Attach(std::unique_ptr<Component> component);
    /// Calls `visit` on this object and its descendants until it returns false.
    void VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void RefreshSubtree(bool stopRoutinesIfInactive);
    /// Links the transform under `newParent` (via `link`) and moves ownership between scenes if needed.
    static void Reparent(GameObject& go, Transform* newParent, const std::function<void()>& link);

    /// One type's distinct address, the key of a remembered lookup.
    template <class T> struct LookupKey {
        static constexpr char id = 0;
    };
    struct Lookup {
        const void* key;
        void* found;
    };
    /// Keeps the answer of a lookup; once every slot is taken, the oldest remembered answer makes way.
    void Remember(const void* key, void* found) const
    {
        if (lookupCount_ < kLookupSlots) {
            lookups_[lookupCount_++] = {key, found};
            return;
        }
        lookups_[lookupNext_] = {key, found};
        lookupNext_ = static_cast<std::uint8_t>((lookupNext_ + 1) % kLookupSlots);
    }
    /// Forgets the remembered lookups; called whenever the set of live components changes.
    void ForgetLookups() const
    {
        lookupCount_ = 0;
        lookupNext_ = 0;
    }

    Transform transform_;
    Scene* scene_;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    /// The last component types asked for and what was found, held in the object so that asking allocates nothing.
    static constexpr std::uint8_t kLookupSlots = 6;
    mutable std::array<Lookup, kLookupSlots> lookups_{};
    mutable std::uint8_t lookupCount_ = 0;
    mutable std::uint8_t lookupNext_ = 0;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }

/// Requests the destruction of an object (with its children) or a component at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

} // namespace engine
