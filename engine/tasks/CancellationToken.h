#pragma once
// Cancellation of tasks: the owner keeps a CancellationSource, the task takes its CancellationToken.

#include <memory>

namespace engine {

/// Read side of a cancellation. A Task coroutine that has a parameter of this type is cancelled through it:
/// once cancelled, the task ends at its next resumption point (the next Tick at the latest when it is waiting):
/// its wait is abandoned, its frame and locals destroyed, it reads as cancelled and its awaiters end too.
class CancellationToken {
public:
    /// A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return state_ && state_->isCancelled; }

private:
    friend class CancellationSource;
    struct State {
        bool isCancelled = false;
    };

    explicit CancellationToken(std::shared_ptr<const State> state)
        : state_(std::move(state))
    {
    }

    std::shared_ptr<const State> state_;
};

/// Write side of a cancellation, kept by whoever may cut tasks short (typically a component that cancels in
/// OnDisable and makes a fresh source when enabled again). Copies share one state. Main thread only.
class CancellationSource {
public:
    CancellationSource()
        : state_(std::make_shared<CancellationToken::State>())
    {
    }

    CancellationToken Token() const { return CancellationToken{state_}; }
    /// Cancels every task holding a token of this source; they end by the next Tick. Cancelling again does nothing.
    void Cancel()
    {
        if (state_) {
            state_->isCancelled = true;
        }
    }
    bool IsCancellationRequested() const { return state_ && state_->isCancelled; }
    /// Starts over as a fresh source, not cancelled; tokens and copies made before keep the old state. When none
    /// holds it, the state is reused, so renewing allocates nothing.
    void Renew()
    {
        if (state_ && state_.use_count() == 1) {
            state_->isCancelled = false;
        } else {
            state_ = std::make_shared<CancellationToken::State>();
        }
    }

private:
    std::shared_ptr<CancellationToken::State> state_;
};

} // namespace engine
