/*
 * Runs registered builders to load scenes and takes objects from creation through their per-frame
 * hooks to destruction. New components wait in pendingComponents_ until StartAndUpdate moves them
 * into components_, where each gets a slot and one bit per kind of hook in runBits_; the frame
 * walks follow those bits. Destruction has two stages: hooks run and objects are marked destroyed
 * first, while their memory stays until CollectGarbage has removed the raw pointers to them.
 * EndOfFrame performs a due load before it empties the destroy queues.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>

namespace engine {
namespace {
SceneManager* currentManager = nullptr;

// Calls one per-frame hook without building any text unless it faults.
template <class Hook> void CallHook(Component& c, const char* hookName, Hook&& hook)
{
    try {
        hook();
    } catch (...) {
        ReportFault(std::string(hookName) + " of " + c.TypeName(), std::current_exception());
    }
}
} // namespace

// Both scenes exist from construction on, so active_ and persistent_ are dereferenced without null
// checks. Index -1 belongs to no registered scene, because PerformLoad numbers those from 0.
SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled", -1))
    , persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1))
{
}

SceneManager::~SceneManager()
{
    // If another manager was current, it becomes current again afterwards; if this one was, the
    // pointer ends as null instead of dangling.
    SceneManager* previous = currentManager;
    currentManager = this; // hooks that run during teardown must find this manager
    DestroyEverything();
    currentManager = previous == this ? nullptr : previous;
}

SceneManager& SceneManager::Current()
{
    if (currentManager == nullptr) {
        RaiseNotCurrent("SceneManager");
    }
    return *currentManager;
}

SceneManager* SceneManager::TryCurrent() { return currentManager; }

void SceneManager::SetCurrent(SceneManager* manager) { currentManager = manager; }

void SceneManager::Register(std::string name, SceneBuilder builder)
{
    // FindEntry returns the first match, so a second entry with the same name could never be
    // reached.
    if (FindEntry(name) != nullptr) {
        RaiseFault("the scene '" + name + "' is registered twice");
    }
    registry_.push_back(Entry{std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) const { return FindEntry(name) != nullptr; }

const std::string& SceneManager::SceneNameAt(int buildIndex) const
{
    // The negative test comes first, so the cast to size_t below never wraps. With three scenes
    // registered, 0 to 2 pass.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) {
        RaiseFault(fmt::format("no scene at build index {}", buildIndex));
    }
    return registry_[static_cast<size_t>(buildIndex)].name;
}

// The result points into registry_, so it holds only until the next Register, which may move the
// entries.
const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const
{
    for (const Entry& e : registry_) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

Scene& SceneManager::GetActiveScene() { return *active_; }

// FindObjectOfType takes its first match in this order, so an object in the active scene wins over
// a persistent one.
std::vector<Scene*> SceneManager::LoadedScenes() { return {active_.get(), persistent_.get()}; }

// Leaves pending_ alone: a load requested earlier still takes place at its own EndOfFrame.
void SceneManager::LoadSceneImmediate(std::string_view name)
{
    const Entry* entry = FindEntry(name);
    if (entry == nullptr) {
        RaiseFault(fmt::format("Scene '{}' couldn't be loaded because it is not in the build", name));
    }
    PerformLoad(*entry);
}

void SceneManager::LoadScene(std::string_view name)
{
    (void)LoadSceneAsync(name);
    // An unknown name leaves an older request in pending_, and the name test keeps that request's
    // wait as it was. For a known name, dropping the wait makes the load due at the next
    // EndOfFrame.
    if (pending_ && pending_->name == name) {
        pending_->waitOneFrame = false;
    }
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name)
{
    AsyncOperation op;
    op.state_ = std::make_shared<AsyncOperation::State>();
    // An unknown name yields an operation that is already failed, with done set so that awaiting
    // code resumes. isDone stays false, and an older pending request is not disturbed.
    if (FindEntry(name) == nullptr) {
        Log::Error("Scene '{}' couldn't be loaded because it is not in the build", name);
        op.state_->failed = true;
        op.state_->done.Set();
        return op;
    }
    // Only one load can wait. The replaced one is marked failed before its completion is set, so
    // code that resumes on it already sees the outcome.
    if (pending_) {
        Log::Warn("Scene load of '{}' replaces the pending load of '{}'", name, pending_->name);
        pending_->op->failed = true;
        pending_->op->done.Set();
    }
    // With the wait flag up, the first EndOfFrame only clears it and the second one loads: a
    // request made during frame 10 is built at the end of frame 11, while LoadScene would build it
    // at the end of frame 10.
    pending_ = PendingLoad{std::string(name), op.state_, true};
    return op;
}

void SceneManager::PerformLoad(const Entry& entry)
{
    Log::Debug("Loading scene '{}'", entry.name);
    active_->unloading_ = true;
    for (GameObject* root : active_->GetRootGameObjects()) {
        DestroyNow(*root);
    }
    // Whatever the old scene queued while it went is gone with it.
    CollectGarbage();
    // The index is the entry's distance from the start of registry_, so entry must be an element
    // of that vector and not a copy. The third registered scene gets 2.
    const int index = static_cast<int>(&entry - registry_.data());
    active_ = std::make_unique<Scene>(entry.name, index);

    // Components made by the builder stay asleep until EndDeferredAwake, so their Awake can
    // already find objects that were built after them.
    BeginDeferredAwake();
    try {
        entry.builder(*active_);
    } catch (...) {
        // A builder that throws leaves a partly filled scene in place. The deferral below must
        // still be closed, or deferDepth_ would stay above 0 and later objects would not wake.
        ReportFault("building scene '" + entry.name + "'", std::current_exception());
    }
    EndDeferredAwake();
    Log::Info("Scene '{}' loaded (build index {})", entry.name, index);
}

void SceneManager::EndDeferredAwake()
{
    // Builds nest: an Instantiate inside a scene builder takes the depth from 1 to 2 and back to
    // 1, and returns here. Only the outermost end wakes the batch.
    if (--deferDepth_ > 0) {
        return;
    }
    // Awake hooks run with deferral off, so what they create wakes at once.
    std::vector<Ref<GameObject>> batch;
    // A hook below may call Instantiate, which fills and flushes deferred_ for itself. The swap
    // keeps that from changing the vector being walked.
    batch.swap(deferred_);
    std::unordered_set<const GameObject*> seen;
    for (const Ref<GameObject>& ref : batch) {
        GameObject* go = ref.Get();
        // An object may have died since it was deferred, or been deferred twice; each live one is
        // handled once.
        if (go == nullptr || !seen.insert(go).second) {
            continue;
        }
        // Hooks may add or remove components of this object, so the walk uses its own list of
        // references and skips those that have gone.
        std::vector<Ref<Component>> components;
        for (const auto& c : go->components_) {
            components.emplace_back(c.get());
        }
        for (const Ref<Component>& c : components) {
            if (Component* comp = c.Get()) {
                comp->RefreshState();
            }
        }
    }
    // What is still asleep was made inactive; it may prepare itself now, once the whole batch exists.
    for (const Ref<GameObject>& ref : batch) {
        GameObject* go = ref.Get();
        if (go == nullptr || go->destroyed_) {
            continue;
        }
        // The size is read again on each pass because Prepare may add components, which are then
        // visited too.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& comp = *go->components_[i];
            if (!comp.awoken_ && !comp.destroyed_ && !comp.isPrepared_) {
                // Set before the call, so a Prepare that throws or is reached again through a
                // duplicate batch entry is not repeated.
                comp.isPrepared_ = true;
                try {
                    comp.Prepare();
                } catch (...) {
                    ReportFault("Prepare of " + comp.TypeName(), std::current_exception());
                }
            }
        }
    }
}

GameObject& SceneManager::CreateObject(std::string name, Transform* parent)
{
    // A child joins its parent's scene, so an object created under a persistent parent also
    // survives scene loads.
    Scene& scene = parent != nullptr ? parent->gameObject().scene() : *active_;
    if (parent != nullptr && parent->gameObject().destroyed_) {
        RaiseFault(fmt::format("cannot create '{}' under the destroyed object '{}'", name, parent->gameObject().name));
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& go = *owned;
    // The scene's list owns the object; parent_ and children_ are plain links. Both ends of a link
    // have to be set together.
    scene.objects_.push_back(std::move(owned));
    if (parent != nullptr) {
        go.transform_.parent_ = parent;
        parent->children_.push_back(&go.transform_);
    }
    if (IsDeferringAwake()) {
        Defer(go);
    }
    return go;
}

// The component has no slot yet. Its run bits are worked out when StartAndUpdate moves it into
// components_.
void SceneManager::Register(Component& component) { pendingComponents_.push_back(&component); }

std::uint8_t SceneManager::RunFlags(const Component& c)
{
    // Disabled or destroyed components get no bits at all. An enabled one that has not started and
    // is known to lack only LateUpdate gets 1 | 2 = 3.
    if (!c.enableState_ || c.destroyed_) {
        return 0;
    }
    return static_cast<std::uint8_t>(
        (c.started_ ? 0 : kMayStart) | (c.lacksUpdate_ ? 0 : kMayUpdate) | (c.lacksLateUpdate_ ? 0 : kMayLateUpdate));
}

namespace {

// Turns the flag values 1, 2 and 4 into the indices 0, 1 and 2, matching the shift by k in
// SetRunFlags.
size_t KindOf(std::uint8_t flag) { return flag == 1 ? 0 : (flag == 2 ? 1 : 2); }

} // namespace

void SceneManager::SetRunFlags(size_t slot, std::uint8_t flags)
{
    // Slot 70 lives in word 1 at bit 6.
    const size_t word = slot / 64;
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    for (size_t k = 0; k < kRunKinds; ++k) {
        std::vector<std::uint64_t>& bits = runBits_[k];
        // The three sets grow together here, so a slot has a place in each of them even when its
        // bit is clear.
        if (bits.size() <= word) {
            bits.resize(word + 1, 0);
        }
        if ((flags & (1U << k)) != 0) {
            bits[word] |= bit;
        } else {
            bits[word] &= ~bit;
        }
    }
}

void SceneManager::ClearRunFlag(size_t slot, RunFlag flag)
{
    std::vector<std::uint64_t>& bits = runBits_[KindOf(flag)];
    // A slot past the end of the set already counts as clear.
    if (slot / 64 < bits.size()) {
        bits[slot / 64] &= ~(std::uint64_t{1} << (slot % 64));
    }
}

size_t SceneManager::NextMayRun(size_t from, size_t count, RunFlag flag) const
{
    // Most components of a scene are pooled and disabled, or have nothing to do each frame: 64 are passed at once.
    const std::vector<std::uint64_t>& bits = runBits_[KindOf(flag)];
    size_t word = from / 64;
    if (word >= bits.size()) {
        return count;
    }
    // Masks off the slots before `from` in its word. From 70 in word 1, bits 0 to 5 are dropped;
    // if bits 3 and 9 were set, bit 9 remains and the result is 64 + 9 = 73.
    std::uint64_t current = bits[word] & (~std::uint64_t{0} << (from % 64));
    while (true) {
        if (current != 0) {
            const size_t found = word * 64 + static_cast<size_t>(std::countr_zero(current));
            // A set bit at or beyond count is reported as count, so callers need only the test i <
            // count to end their walk.
            return found < count ? found : count;
        }
        if (++word >= bits.size() || word * 64 >= count) {
            return count;
        }
        current = bits[word];
    }
}

void SceneManager::NoteEnableState(const Component& component, bool isEnabled)
{
    // A component that is still pending has no slot, and nothing needs to be noted for it. When
    // isEnabled is true, RunFlags reads enableState_, so the component must have updated that
    // field before this call.
    const auto found = slots_.find(&component);
    if (found != slots_.end() && found->second < components_.size()) {
        SetRunFlags(found->second, isEnabled ? RunFlags(component) : 0);
    }
}

void SceneManager::QueueDestroy(GameObject& object)
{
    // The flag keeps an object in the queue at most once. DestroyNow raises it for a whole
    // subtree, so hooks running there cannot queue its members again.
    if (object.destroyQueued_ || object.destroyed_) {
        return;
    }
    object.destroyQueued_ = true;
    destroyQueue_.push_back(&object);
}

void SceneManager::QueueDestroy(Component& component)
{
    if (component.destroyQueued_ || component.destroyed_) {
        return;
    }
    component.destroyQueued_ = true;
    componentDestroyQueue_.push_back(&component);
}

void SceneManager::MarkPersistent(GameObject& object)
{
    GameObject* root = &object.transform().root().gameObject();
    if (root != &object) {
        Log::Warn(
            "DontDestroyOnLoad only works for root objects; keeping '{}' with its root '{}'", object.name, root->name);
    }
    MoveSubtree(*root, *persistent_);
}

void SceneManager::MoveSubtree(GameObject& root, Scene& to)
{
    Scene& from = *root.scene_;
    if (&from == &to) {
        return;
    }
    // Members are collected first, so one pass over the source list finds them all by lookup and
    // keeps their relative order.
    std::unordered_set<const GameObject*> members;
    root.VisitSubtree(true, [&](const GameObject& go) {
        members.insert(&go);
        return true;
    });
    for (auto& owned : from.objects_) {
        if (owned && members.count(owned.get()) != 0) {
            owned->scene_ = &to;
            // The move leaves a null in the source list; the nulls are erased after the loop, so
            // iteration is never disturbed.
            to.objects_.push_back(std::move(owned));
        }
    }
    std::erase(from.objects_, nullptr);
}

void SceneManager::DestroyNow(GameObject& object)
{
    if (object.destroyed_) {
        return;
    }
    // The subtree is fixed before any hook runs, since hooks may change the hierarchy.
    std::vector<GameObject*> subtree;
    object.VisitSubtree(true, [&](const GameObject& go) {
        subtree.push_back(const_cast<GameObject*>(&go));
        return true;
    });
    for (GameObject* go : subtree) {
        go->destroyQueued_ = true;
    }
    // Disable hooks first, so that nothing is half gone while they run.
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            go->components_[i]->RunDestroyHooks();
        }
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            // A hook of another component may already have destroyed this one.
            if (c.destroyed_) {
                continue;
            }
            // OnDestroy pairs with Awake: a component that never woke is not told about its end.
            if (c.awoken_) {
                CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
            c.destroyed_ = true;
            c.MarkDead();
        }
        go->ForgetLookups();
    }
    // Objects are marked only after every OnDestroy in the subtree has run, so until then those
    // hooks find them not yet flagged as destroyed.
    for (GameObject* go : subtree) {
        go->destroyed_ = true;
        go->MarkDead();
    }
    // Only the top object leaves its parent, which may live on and must not keep a link to it.
    // Links inside the subtree die with it.
    object.transform_.DetachFromParent();
    needsCompaction_ = true;
}

void SceneManager::DestroyComponentNow(Component& component)
{
    if (component.destroyed_) {
        return;
    }
    component.RunDestroyHooks();
    if (component.awoken_) {
        CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    component.destroyed_ = true;
    component.MarkDead();
    GameObject& go = *component.gameObject_;
    go.ForgetLookups();
    // The search comes after the hooks, because they may have changed the list.
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
        [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it != go.components_.end()) {
        // Ownership moves to the graveyard instead of ending here: components_, slots_ and the
        // queues may still point at the component, and CollectGarbage clears those first.
        graveyard_.push_back(std::move(*it));
        go.components_.erase(it);
    }
    needsCompaction_ = true;
}

void SceneManager::CollectGarbage()
{
    if (!needsCompaction_) {
        return;
    }
    needsCompaction_ = false;
    auto dead = [](const Component* c) { return c->destroyed_; };
    // Dead entries leave slots_ while components_ still lists them. All raw lists must be purged
    // before objects_ and graveyard_ release the memory, since the purges read destroyed_ through
    // those pointers.
    for (const Component* c : components_) {
        if (c->destroyed_) {
            slots_.erase(c);
        }
    }
    std::erase_if(components_, dead);
    // Erasing shifts the slots: if B of A, B, C dies, C moves from 2 to 1. So the bits are cleared
    // and rebuilt along with slots_. The size rounds up to whole words: 65 components need 2.
    for (std::vector<std::uint64_t>& bits : runBits_) {
        bits.assign((components_.size() + 63) / 64, 0);
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        slots_[components_[i]] = i;
        SetRunFlags(i, RunFlags(*components_[i]));
    }
    std::erase_if(pendingComponents_, dead);
    std::erase_if(destroyQueue_, [](const GameObject* go) { return go->destroyed_; });
    std::erase_if(componentDestroyQueue_, dead);
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        std::erase_if(scene->objects_, [](const std::unique_ptr<GameObject>& go) { return go->destroyed_; });
    }
    graveyard_.clear();
}

void SceneManager::StartAndUpdate()
{
    if (!pendingComponents_.empty()) {
        for (Component* c : pendingComponents_) {
            slots_[c] = components_.size();
            components_.push_back(c);
            SetRunFlags(components_.size() - 1, RunFlags(*c));
        }
        pendingComponents_.clear();
    }
    // New components go to the pending list, so this list keeps its size while we walk it.
    const size_t count = components_.size();
    // Each step reads the bits afresh, so a component disabled during the walk is skipped, and one
    // enabled at a later slot still gets its turn.
    for (size_t i = NextMayRun(0, count, kMayStart); i < count; i = NextMayRun(i + 1, count, kMayStart)) {
        Component& c = *components_[i];
        ClearRunFlag(i, kMayStart);
        if (!c.destroyed_ && c.enableState_ && !c.started_) {
            // Set before the call, so a Start that throws is not tried again, and re-enabling the
            // component inside Start does not bring the start bit back.
            c.started_ = true;
            CallHook(c, "Start", [&] { c.Start(); });
        }
    }
    // This second walk begins after all the Starts, so a component started above also gets its
    // first Update in this frame.
    for (size_t i = NextMayRun(0, count, kMayUpdate); i < count; i = NextMayRun(i + 1, count, kMayUpdate)) {
        Component& c = *components_[i];
        if (!c.destroyed_ && c.enableState_ && c.started_) {
            CallHook(c, "Update", [&] { c.Update(); });
            if (c.lacksUpdate_) {
                ClearRunFlag(i, kMayUpdate);
            }
        }
    }
}

void SceneManager::LateUpdate()
{
    // Components created during Update are still pending and not part of this count; they get
    // Start first, in the next StartAndUpdate.
    const size_t count = components_.size();
    for (size_t i = NextMayRun(0, count, kMayLateUpdate); i < count; i = NextMayRun(i + 1, count, kMayLateUpdate)) {
        Component& c = *components_[i];
        if (!c.destroyed_ && c.enableState_ && c.started_) {
            CallHook(c, "LateUpdate", [&] { c.LateUpdate(); });
            if (c.lacksLateUpdate_) {
                ClearRunFlag(i, kMayLateUpdate);
            }
        }
    }
}

void SceneManager::EndOfFrame()
{
    if (pending_) {
        if (pending_->waitOneFrame) {
            pending_->waitOneFrame = false;
        } else {
            // The request is taken out before the load runs, so a LoadScene called by an Awake of
            // the new scene is kept for a later frame. The lookup below finds its entry because
            // only registered names become pending and entries are never removed.
            PendingLoad load = std::move(*pending_);
            pending_.reset();
            PerformLoad(*FindEntry(load.name));
            load.op->isDone = true;
            load.op->done.Set();
        }
    }
    // Hooks may queue more destruction, so this repeats until both queues are empty; the swaps let
    // them append during the walk. An item destroyed in the meantime is still in memory and
    // returns early through its destroyed_ flag.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            DestroyComponentNow(*c);
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (GameObject* go : objects) {
            DestroyNow(*go);
        }
    }
    CollectGarbage();
}

void SceneManager::BroadcastApplicationPause(bool isPaused)
{
    // Pending components are included because they may have woken already. Disabled ones are
    // called too, as long as their object is active.
    for (auto* list : {&components_, &pendingComponents_}) {
        const size_t count = list->size();
        // Walks by index up to the starting size: a hook may add components, and growth of the
        // list would invalidate iterators.
        for (size_t i = 0; i < count; ++i) {
            Component& c = *(*list)[i];
            if (!c.destroyed_ && c.awoken_ && c.gameObject().activeInHierarchy()) {
                CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(isPaused); });
            }
        }
    }
}

void SceneManager::BroadcastApplicationQuit()
{
    for (auto* list : {&components_, &pendingComponents_}) {
        const size_t count = list->size();
        for (size_t i = 0; i < count; ++i) {
            Component& c = *(*list)[i];
            if (!c.destroyed_ && c.awoken_ && c.gameObject().activeInHierarchy()) {
                CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
            }
        }
    }
}

void SceneManager::DestroyEverything()
{
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        scene->unloading_ = true;
        for (GameObject* root : scene->GetRootGameObjects()) {
            DestroyNow(*root);
        }
    }
    // Hooks may have queued more destruction; everything goes now.
    EndOfFrame();
    pending_.reset();
    needsCompaction_ = true;
    CollectGarbage();
    // The two Scene objects outlive this sweep, so their flag is lowered again for further use.
    active_->unloading_ = false;
    persistent_->unloading_ = false;
}

} // namespace engine
