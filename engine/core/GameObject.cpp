#include "engine/core/GameObject.h"

#include "engine/core/SceneManager.h"

#include <memory>
#include <vector>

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

// The lists RefreshSubtree works from, one pair per nesting depth (a hook may activate another object), kept
// with their capacity so that activating an object in a steady frame allocates nothing.
struct RefreshScratch {
    std::vector<Ref<GameObject>> subtree;
    std::vector<Ref<Component>> components;
};

std::vector<std::unique_ptr<RefreshScratch>>& RefreshScratchStack()
{
    static std::vector<std::unique_ptr<RefreshScratch>> stack;
    return stack;
}

std::size_t refreshDepth = 0;

} // namespace

void GameObject::RefreshSubtree(bool stopRoutinesIfInactive)
{
    std::vector<std::unique_ptr<RefreshScratch>>& stack = RefreshScratchStack();
    if (stack.size() <= refreshDepth) {
        stack.push_back(std::make_unique<RefreshScratch>());
    }
    RefreshScratch& scratch = *stack[refreshDepth];
    struct Depth {
        RefreshScratch& scratch;
        explicit Depth(RefreshScratch& s)
            : scratch(s)
        {
            ++refreshDepth;
        }
        ~Depth()
        {
            scratch.subtree.clear();
            scratch.components.clear();
            --refreshDepth;
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(scratch);

    // Hooks may add or remove children while we walk, so take the subtree first.
    std::vector<Ref<GameObject>>& subtree = scratch.subtree;
    subtree.clear();
    VisitSubtree(true, [&subtree](const GameObject& go) {
        subtree.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    for (const Ref<GameObject>& ref : subtree) {
        GameObject* go = ref.Get();
        if (go == nullptr) {
            continue;
        }
        const bool active = go->activeInHierarchy();
        std::vector<Ref<Component>>& components = scratch.components;
        components.clear();
        for (const auto& c : go->components_) {
            components.emplace_back(c.get());
        }
        for (const Ref<Component>& c : components) {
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
