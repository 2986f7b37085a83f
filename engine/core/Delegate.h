#pragma once
// Typed multicast delegate slots with owner-scoped connections.

#include "engine/core/Fault.h"
#include "engine/core/Lifetime.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one added handler; pass it to Remove.
struct DelegateId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const DelegateId&) const = default;
};

template <class Signature> class Delegate;

/// A slot holding any number of handlers. Invoking it calls them in the order they were added;
/// a slot that returns a value gives the last handler's result. Invoking an empty slot is a fault.
/// Handlers removed while the slot is being invoked are not called any more; handlers added
/// while it is being invoked are first called on the next invocation. A handler added with an
/// owner ends when the owner is destroyed. Each handler runs inside the fault boundary: a fault is logged and
/// the next handler still runs; a slot that returns a value gives the last result a handler returned, and when
/// every handler faulted, the last fault goes on to the caller.
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;

    explicit Delegate(std::string slotName = "delegate")
        : name_(std::move(slotName))
    {
    }
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;

    /// Adds a handler. `key` lets a caller remove "its" handler without keeping the id
    /// (normally the owning component's address); `owner` ends the connection when it dies.
    DelegateId Add(Handler handler, const void* key = nullptr, LifeToken owner = {})
    {
        const DelegateId id{++nextId_};
        entries_.push_back(std::make_shared<Entry>(Entry{id, key, std::move(owner), std::move(handler)}));
        return id;
    }

    void Remove(DelegateId id)
    {
        for (auto& e : entries_) {
            if (e->id == id) {
                e->removed = true;
            }
        }
        Compact();
    }

    /// Removes every handler added with `key`.
    void RemoveByKey(const void* key)
    {
        if (key == nullptr) {
            return;
        }
        for (auto& e : entries_) {
            if (e->key == key) {
                e->removed = true;
            }
        }
        Compact();
    }

    void Clear()
    {
        for (auto& e : entries_) {
            e->removed = true;
        }
        Compact();
    }

    bool IsEmpty() const
    {
        for (const auto& e : entries_) {
            if (Live(*e)) {
                return false;
            }
        }
        return true;
    }
    explicit operator bool() const { return !IsEmpty(); }
    int Count() const
    {
        int n = 0;
        for (const auto& e : entries_) {
            n += Live(*e) ? 1 : 0;
        }
        return n;
    }

    /// Calls every live handler; raises a Fault when there is none.
    R Invoke(Args... args)
    {
        if (IsEmpty()) {
            RaiseFault("invoked the empty delegate slot '" + name_ + "'");
        }
        return Call(std::forward<Args>(args)...);
    }

    /// Calls every live handler if there is one; returns whether any was called.
    bool InvokeIfAny(Args... args) requires std::is_void_v<R>
    {
        if (IsEmpty()) {
            return false;
        }
        Call(std::forward<Args>(args)...);
        return true;
    }

    R operator()(Args... args) { return Invoke(std::forward<Args>(args)...); }

    const std::string& name() const { return name_; }

private:
    struct Entry {
        DelegateId id;
        const void* key;
        LifeToken owner;
        Handler handler;
        bool removed = false;
    };

    static bool Live(const Entry& e) { return !e.removed && IsLive(e.owner); }

    R Call(Args... args)
    {
        ++invoking_;
        struct Leave {
            Delegate* self;
            ~Leave()
            {
                --self->invoking_;
                self->Compact();
            }
        } leave{this};
        // Only the handlers present when the call began take part; indices stay valid because
        // removal during a call only marks entries, and each entry is held while it runs.
        // Each handler runs inside the fault boundary, so one that throws does not keep the rest from running.
        const size_t count = entries_.size();
        if constexpr (std::is_void_v<R>) {
            for (size_t i = 0; i < count; ++i) {
                if (Live(*entries_[i])) {
                    const std::shared_ptr<Entry> held = entries_[i];
                    try {
                        held->handler(args...);
                    } catch (...) {
                        ReportHandlerFault(std::current_exception());
                    }
                }
            }
        } else {
            std::optional<R> result;
            std::exception_ptr lastFault;
            for (size_t i = 0; i < count; ++i) {
                if (Live(*entries_[i])) {
                    const std::shared_ptr<Entry> held = entries_[i];
                    try {
                        result.emplace(held->handler(args...));
                    } catch (...) {
                        if (lastFault) {
                            ReportHandlerFault(lastFault);
                        }
                        lastFault = std::current_exception();
                    }
                }
            }
            if (!result) {
                // No handler gave a value: the caller cannot go on, so the last fault ends its step (it logs it).
                if (lastFault) {
                    std::rethrow_exception(lastFault);
                }
                RaiseFault("every handler of the delegate slot '" + name_ + "' left during the call");
            }
            if (lastFault) {
                ReportHandlerFault(lastFault);
            }
            return std::move(*result);
        }
    }

    void ReportHandlerFault(const std::exception_ptr& fault) const
    {
        ReportFault("a handler of the delegate slot '" + name_ + "'", fault);
    }

    void Compact()
    {
        if (invoking_ > 0) {
            return;
        }
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    }

    std::string name_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 0;
    int invoking_ = 0;
};

} // namespace engine
