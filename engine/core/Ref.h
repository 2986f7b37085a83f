#pragma once
// Weak handle to an object or component that may be destroyed while the handle is kept.

#include "engine/core/Fault.h"
#include "engine/core/Lifetime.h"

#include <concepts>
#include <typeinfo>

namespace engine {

/// Reads as empty once its target is destroyed; dereferencing an empty handle raises a Fault.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { } // NOLINT: an empty handle reads like a null pointer
    Ref(T* target) { Reset(target); } // NOLINT: handles are taken from raw pointers everywhere
    Ref(T& target) { Reset(&target); } // NOLINT
    /// For interface pointers whose owner is known separately.
    Ref(T* target, LifeToken life)
        : ptr_(target)
        , life_(std::move(life))
    {
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.Get())
        , life_(other.Life()) // NOLINT
    {
    }

    void Reset(T* target = nullptr)
    {
        ptr_ = target;
        life_.reset();
        if (target == nullptr) {
            return;
        }
        if constexpr (std::derived_from<T, LifeOwner>) {
            life_ = target->Life();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* owner = dynamic_cast<const LifeOwner*>(target)) {
                life_ = owner->Life();
            }
        }
    }

    /// The target, or nullptr once it is destroyed.
    T* Get() const { return (ptr_ != nullptr && life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }

    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }

    const LifeToken& Life() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Deref() const
    {
        T* p = Get();
        if (p == nullptr) {
            RaiseFault(std::string("use of an empty handle to ") + typeid(T).name());
        }
        return *p;
    }

    T* ptr_ = nullptr;
    LifeToken life_;
};

} // namespace engine
