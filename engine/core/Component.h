#pragma once
// Base of every behaviour attached to a GameObject, with the engine's lifecycle calls.

#include "engine/core/Lifetime.h"
#include "engine/tasks/RoutineSet.h"

#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;
class ILayoutController;

/// Lifecycle: Awake once when first active, OnEnable/OnDisable as it becomes enabled in an
/// active hierarchy or stops being so, Start before its first Update, OnDestroy once when destroyed.
/// All calls run on the main loop inside the fault boundary.
class Component : public LifeOwner {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    /// Enables or disables this component; OnEnable/OnDisable follow at once when its object is active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enableState_; }

    template <class T> T* GetComponent() const;

    /// Runs `routine` at once up to its first wait; it stops when this object goes inactive or dies.
    /// Refused, with a log line, while the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    size_t RunningCoroutines() const { return routines_.RunningCount(); }

    virtual void OnApplicationPause(bool /*isPaused*/) { }
    virtual void OnApplicationQuit() { }

    // Physics callbacks, delivered after each fixed step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { }
    virtual void OnTriggerStay2D(Collider2D& /*other*/) { }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) { }
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) { }

    /// Name of the concrete type, for log lines.
    std::string TypeName() const;

protected:
    virtual void Awake() { }
    /// Called once on a component whose object is made inactive by a template or a scene load (a pool's reserve,
    /// a hidden child), when that batch of objects is complete: costly set-up may be done here ahead of the first
    /// activation, so the first use costs a frame nothing. Awake still runs at that activation.
    virtual void Prepare() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    // The base versions note that the component has none of its own, so the scene stops calling them.
    virtual void Update() { lacksUpdate_ = true; }
    virtual void LateUpdate() { lacksLateUpdate_ = true; }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }

private:
    friend class GameObject;
    friend class SceneManager;

    /// Brings OnEnable/OnDisable (and the first Awake) in line with the current state.
    void RefreshState();
    void RunAwake();
    void RunDestroyHooks();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool isPrepared_ = false;
    bool started_ = false;
    bool enableState_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    bool lacksUpdate_ = false;
    bool lacksLateUpdate_ = false;
    /// The parts the interface's layout pass found this component to play, worked out on its first visit (bits
    /// of the pass's own).
    std::uint8_t layoutRoles_ = 0;
    /// This component seen as a layout controller, when it is one (found together with the roles).
    ILayoutController* layoutController_ = nullptr;
    friend class LayoutRoles;
    RoutineSet routines_;
};

} // namespace engine
