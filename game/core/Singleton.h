#pragma once
// Base of the game's long-lived hubs: the first instance stays for the whole run and survives every scene load,
// and any later copy destroys itself.

#include "engine/core/Component.h"
#include "engine/core/Context.h"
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
        T* instance = Registered().Get();
        if (instance == nullptr) {
            engine::RaiseFault(std::string("no live instance of ") + typeid(T).name());
        }
        return *instance;
    }

    /// True while a registered instance is alive (never while no Application runs).
    static bool HasInstance()
    {
        const engine::Context* context = engine::Context::TryCurrent();
        const Registration* registration = context != nullptr ? context->Find<Registration>() : nullptr;
        return registration != nullptr && static_cast<bool>(registration->instance);
    }

    /// True for the instance that every reader of Instance() reaches, false for a copy being removed.
    bool IsRegisteredInstance() const { return Registered().Get() == static_cast<const T*>(this); }

protected:
    /// The creation step. A subclass that overrides it calls this first; it runs whichever way this ends.
    void Awake() override
    {
        engine::Ref<T>& registered = Registered();
        if (registered) {
            engine::Destroy(gameObject());
            return;
        }
        registered = engine::FindObjectOfType<T>();
        if (!registered) {
            // Only reachable when this object is not searchable yet; it is still the first one.
            registered = static_cast<T*>(this);
        }
        engine::DontDestroyOnLoad(gameObject());
    }

private:
    // The running game's instance lives in its context, so a new Application starts with none. A handle, not a
    // pointer: once the instance dies the next one registers again.
    struct Registration {
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& Registered()
    {
        return engine::Context::Current(typeid(T).name()).template Get<Registration>().instance;
    }
};
