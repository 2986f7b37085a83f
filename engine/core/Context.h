#pragma once
// The running game's own state that belongs to no single service (the templates, the settings, the data folder,
// the game's hooks): kept by type, made on first use and gone with the context. The Application owns one and
// makes it current while it lives, so nothing one run or test sets up reaches the next.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Each type has one slot per context. Main thread only.
class Context {
public:
    Context() = default;
    /// Ends the slots in the reverse order of their making.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The running game's context. `wanted` names what the caller looks for in the fault raised when no
    /// Application runs ("no Settings is current: no Application runs").
    static Context& Current(std::string_view wanted = "Context");
    /// The running game's context, or nullptr (for code that may run after the Application has gone).
    static Context* TryCurrent();
    static void SetCurrent(Context* context);

    /// This context's T, value-initialised on first use; it lives as long as the context.
    template <class T> T& Get()
    {
        const std::size_t index = IndexOf<T>();
        if (index >= slots_.size()) {
            slots_.resize(index + 1);
        }
        if (!slots_[index]) {
            slots_[index] = std::make_shared<T>();
            madeOrder_.push_back(index);
        }
        return *static_cast<T*>(slots_[index].get());
    }

    /// This context's T, or nullptr when nothing made it yet.
    template <class T> T* Find() const
    {
        const std::size_t index = IndexOf<T>();
        return index < slots_.size() ? static_cast<T*>(slots_[index].get()) : nullptr;
    }

private:
    // Indices are handed out once per type for the whole process; they name slots, they hold no state.
    template <class T> static std::size_t IndexOf()
    {
        static const std::size_t index = nextIndex_.fetch_add(1);
        return index;
    }

    static inline std::atomic<std::size_t> nextIndex_{0};
    std::vector<std::shared_ptr<void>> slots_;
    std::vector<std::size_t> madeOrder_;
};

} // namespace engine
