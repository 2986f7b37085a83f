#pragma once
// Base of the game's long-lived hubs: the first instance stays for the whole run and survives every scene load,
// and any later copy destroys itself.

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <string>
#include <typeinfo>

template <class T> class Singleton : public engine::Component {
public:
    /// The registered instance. Callers use it without a check; reading it before the first instance
    /// woke, or after it was destroyed, raises a Fault.
    static T& Instance()
    {
        T* instance = instance_.Get();
        if (instance == nullptr) {
            engine::RaiseFault(std::string("no live instance of ") + typeid(T).name());
        }
        return *instance;
    }

    /// True while a registered instance is alive.
    static bool HasInstance() { return static_cast<bool>(instance_); }

    /// True for the instance that every reader of Instance() reaches, false for a copy being removed.
    bool IsRegisteredInstance() const { return instance_.Get() == static_cast<const T*>(this); }

protected:
    /// The creation step. A subclass that overrides it calls this first; it runs whichever way this ends.
    void Awake() override
    {
        if (instance_) {
            engine::Destroy(gameObject());
            return;
        }
        instance_ = engine::FindObjectOfType<T>();
        if (!instance_) {
            // Only reachable when this object is not searchable yet; it is still the first one.
            instance_ = static_cast<T*>(this);
        }
        engine::DontDestroyOnLoad(gameObject());
    }

private:
    // A handle, not a pointer: once the hub dies (a fresh engine in the tests) the next instance registers again.
    inline static engine::Ref<T> instance_;
};
