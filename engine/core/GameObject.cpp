#include "engine/core/GameObject.h"

#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName, Scene& owner)
    : name(std::move(objectName))
    , transform_(*this)
    , scene_(&owner)
{
}

GameObject::~GameObject()
{
    // Components may still look at their object while they go, so they leave first.
    components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    return SceneManager::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name)
{
    for (Scene* scene : SceneManager::Current().LoadedScenes()) {
        for (const auto& object : scene->objects_) {
            if (!object->destroyed_ && object->name == name && object->activeInHierarchy()) {
                return object.get();
            }
        }
    }
    return nullptr;
}

bool GameObject::activeInHierarchy() const
{
    if (destroyed_) {
        return false;
    }
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

bool GameObject::IsDestroying() const
{
    if (destroyed_ || scene_->isUnloading()) {
        return true;
    }
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (t->gameObject().destroyQueued_) {
            return true;
        }
    }
    return false;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf_ == value || destroyed_) {
        return;
    }
    activeSelf_ = value;
    RefreshSubtree(true);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    if (destroyed_) {
        RaiseFault(fmt::format("cannot add a component to the destroyed object '{}'", name));
    }
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    ForgetLookups();
    SceneManager& manager = SceneManager::Current();
    manager.Register(c);
    if (manager.IsDeferringAwake()) {
        manager.Defer(*this);
    } else {
        c.RefreshState();
    }
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const
{
    if (destroyed_ || (!includeInactive && !activeSelf_)) {
        return;
    }
    if (!visit(*this)) {
        return;
    }
    for (const Transform* child : transform_.children()) {
        bool goOn = true;
        child->gameObject().VisitSubtree(includeInactive, [&](const GameObject& go) {
            goOn = visit(go);
            return goOn;
        });
        if (!goOn) {
            return;
        }
    }
}

namespace {

// The objects and components a refresh walks, shared by every refresh: each takes its share on top and trims it
// off again, so a refresh started from a hook stacks above the one under way and a steady game reuses the storage.
std::vector<Ref<GameObject>>& SubtreeStack()
{
    static std::vector<Ref<GameObject>> stack;
    return stack;
}

std::vector<Ref<Component>>& ComponentStack()
{
    static std::vector<Ref<Component>> stack;
    return stack;
}

/// Trims a shared stack back to where a refresh found it, however the refresh ends.
template <class T> struct StackShare {
    std::vector<T>& stack;
    size_t begin;
    ~StackShare() { stack.resize(begin); }
};

} // namespace

void GameObject::RefreshSubtree(bool stopRoutinesIfInactive)
{
    // Hooks may add or remove children while we walk, so take the subtree first.
    std::vector<Ref<GameObject>>& subtree = SubtreeStack();
    const StackShare<Ref<GameObject>> objects{subtree, subtree.size()};
    VisitSubtree(true, [&](const GameObject& go) {
        subtree.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    const size_t objectsEnd = subtree.size();
    for (size_t i = objects.begin; i < objectsEnd; ++i) {
        // A copy: a refresh from a hook may grow the stack and move its elements.
        const Ref<GameObject> ref = subtree[i];
        GameObject* go = ref.Get();
        if (go == nullptr) {
            continue;
        }
        const bool active = go->activeInHierarchy();
        std::vector<Ref<Component>>& components = ComponentStack();
        const StackShare<Ref<Component>> own{components, components.size()};
        for (const auto& c : go->components_) {
            components.emplace_back(c.get());
        }
        const size_t componentsEnd = components.size();
        for (size_t j = own.begin; j < componentsEnd; ++j) {
            const Ref<Component> c = components[j];
            if (Component* comp = c.Get()) {
                comp->RefreshState();
                if (stopRoutinesIfInactive && !active) {
                    comp->routines_.StopAll();
                }
            }
        }
    }
}

void GameObject::Reparent(GameObject& go, Transform* newParent, const std::function<void()>& link)
{
    link();
    if (newParent != nullptr && newParent->gameObject().scene_ != go.scene_) {
        SceneManager::Current().MoveSubtree(go, *newParent->gameObject().scene_);
    }
    go.RefreshSubtree(true);
}

void Destroy(GameObject& object) { SceneManager::Current().QueueDestroy(object); }

void Destroy(Component& component) { SceneManager::Current().QueueDestroy(component); }

void DontDestroyOnLoad(GameObject& object) { SceneManager::Current().MarkPersistent(object); }

} // namespace engine
