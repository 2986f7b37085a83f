/*
 * Runs a component's life-cycle hooks and its coroutines. RefreshState compares what the component
 * should be with enableState_, the state its hooks were last told, and calls OnEnable or OnDisable
 * only on a difference. Exceptions from the hooks are caught and handed to ReportFault.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

std::string Component::TypeName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go back through free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void Component::SetEnabled(bool value)
{
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    RefreshState();
}

void Component::RunAwake()
{
    // Set before the call, so a RefreshState made from inside Awake does not run it again; it
    // stays set if Awake throws.
    awoken_ = true;
    try {
        Awake();
    } catch (...) {
        ReportFault("Awake of " + TypeName(), std::current_exception());
    }
}

void Component::RefreshState()
{
    if (destroyed_ || gameObject_->destroyed_) {
        return;
    }
    const bool active = gameObject_->activeInHierarchy();
    if (!awoken_) {
        if (!active || SceneManager::Current().IsDeferringAwake()) {
            return;
        }
        RunAwake();
        // Awake may have destroyed the component or changed its activity, so both are looked at
        // afresh.
        if (destroyed_) {
            return;
        }
    }
    const bool target = enabled_ && gameObject_->activeInHierarchy();
    if (target == enableState_) {
        return;
    }
    // Stored before the hook runs, so a hook that calls SetEnabled is compared with the new state.
    enableState_ = target;
    if (SceneManager* manager = SceneManager::TryCurrent()) {
        manager->NoteEnableState(*this, target);
    }
    try {
        if (target) {
            OnEnable();
        } else {
            OnDisable();
        }
    } catch (...) {
        ReportFault((target ? "OnEnable of " : "OnDisable of ") + TypeName(), std::current_exception());
    }
}

void Component::RunDestroyHooks()
{
    routines_.StopAll();
    if (enableState_) {
        enableState_ = false;
        try {
            OnDisable();
        } catch (...) {
            ReportFault("OnDisable of " + TypeName(), std::current_exception());
        }
    }
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    // Tests the object's activity, not enabled_, so a disabled component can still start routines.
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warn("Coroutine couldn't be started because the game object '{}' is inactive", gameObject_->name);
        return {};
    }
    return routines_.Start(std::move(routine), Life());
}

void Component::StopCoroutine(const RoutineHandle& handle) { routines_.Stop(handle); }

void Component::StopAllCoroutines() { routines_.StopAll(); }

} // namespace engine
