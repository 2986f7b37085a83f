#pragma once
// Liveness shared between an object and everything that refers to it or runs on its behalf.

#include <memory>

namespace engine {

/// Shared record that outlives its object: handles, routines, tasks and tweens read it before touching the object.
struct LifeState {
    bool alive = true;
};

using LifeToken = std::shared_ptr<LifeState>;
using WeakLife = std::weak_ptr<LifeState>;

/// Base of everything that can be destroyed while others still refer to it.
class LifeOwner {
public:
    LifeOwner()
        : life_(std::make_shared<LifeState>())
    {
    }
    LifeOwner(const LifeOwner&) = delete;
    LifeOwner& operator=(const LifeOwner&) = delete;
    virtual ~LifeOwner() { life_->alive = false; }

    const LifeToken& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    /// Called when the object is destroyed; from then on every handle to it reads as empty.
    void MarkDead() { life_->alive = false; }

private:
    LifeToken life_;
};

/// True while the owner behind `token` has not been destroyed. An empty token means "no owner": always alive.
inline bool IsLive(const LifeToken& token) { return !token || token->alive; }

} // namespace engine
