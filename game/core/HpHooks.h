#pragma once
// The home star's two HP hooks, kept in the running game's context: the core raises them, the HUD's HP bar serves
// them, and `HpBar::hpDamage` and `HpBar::setHpValue` name the same two hooks.

#include "engine/core/Delegate.h"

#include <string>
#include <utility>

/// A float hook: multicast like any delegate slot, but invoking it with no handler does not fault.
/// With `isErrorWhenEmpty` such an invocation logs an error instead (it would lose the value).
class HpHook : public engine::Delegate<void(float)> {
public:
    HpHook(std::string slotName, bool isErrorWhenEmpty);
    void Invoke(float value);
    void operator()(float value) { Invoke(value); }

private:
    bool isErrorWhenEmpty_;
};

/// The two hooks of one run of the game.
struct HpHooks {
    /// Raised by GameManager::HpControl with the damage the star took during a wave; does nothing with no bar.
    HpHook hpDamage{"HpBar.hpDamage", false};
    /// Raised with the star's maximum HP when a save is applied and at every wave reset; logs an error with no bar.
    HpHook setHpValue{"HpBar.setHpValue", true};

    /// The running game's hooks; raises a Fault when no Application runs.
    static HpHooks& Current();

    /// A name for one of the hooks that reaches the running game's copy at every use, so that a static of a class
    /// (`HpBar::hpDamage`) reads like the hook itself while holding no state of its own.
    class Name {
    public:
        constexpr explicit Name(HpHook HpHooks::*hook)
            : hook_(hook)
        {
        }
        HpHook& Get() const { return Current().*hook_; }

        engine::DelegateId Add(HpHook::Handler handler, const void* key = nullptr, engine::LifeToken owner = {}) const
        {
            return Get().Add(std::move(handler), key, std::move(owner));
        }
        void Remove(engine::DelegateId id) const { Get().Remove(id); }
        void RemoveByKey(const void* key) const { Get().RemoveByKey(key); }
        bool IsEmpty() const { return Get().IsEmpty(); }
        int Count() const { return Get().Count(); }
        void Invoke(float value) const { Get().Invoke(value); }
        bool InvokeIfAny(float value) const { return Get().InvokeIfAny(value); }
        void operator()(float value) const { Get().Invoke(value); }

    private:
        HpHook HpHooks::*hook_;
    };
};
