#pragma once
// Handle to one tween: configure it fluently right after creation, control or await it later.

#include "engine/core/Lifetime.h"
#include "engine/tasks/Completion.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class TweenManager;

/// How a tween with more than one loop plays its later loops.
enum class LoopType {
    Restart, ///< every loop plays from the start value to the end value
    Yoyo, ///< every other loop plays back from the end value to the start value
    Incremental, ///< every loop continues from where the last one ended, by the same change
};

/// A copyable, weak reference to a tween held by a TweenManager. Once the tween has ended (or its
/// manager is gone) every call does nothing and every query reads "not active".
/// The setters are meant for the moment of creation, before the tween's first Update.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    /// Seconds to wait before the first loop, counted in the tween's own time (scaled or real).
    Tween& SetDelay(float seconds);
    /// `loops` plays in all; -1 repeats until the tween is killed or completed.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    /// With `ignoreTimeScale` the tween runs on real time, unaffected by time scale 0 or double speed.
    Tween& SetUpdate(bool ignoreTimeScale);
    /// Takes the end value as an offset from the start value read when the tween starts.
    Tween& SetRelative(bool isRelative = true);
    /// Plays from the end value back to the target's current value; the target jumps to the end value now.
    Tween& From();
    /// Called after every step that wrote a value (not during the delay).
    Tween& OnUpdate(std::function<void()> callback);
    /// Called once, when the tween reaches its end or is completed by a call.
    Tween& OnComplete(std::function<void()> callback);
    /// Called once when the tween ends for any reason but the death of its link.
    Tween& OnKill(std::function<void()> callback);
    /// The key the manager's queries (IsTweening, Kill, Complete) find this tween by.
    Tween& SetTarget(const void* key);
    Tween& SetId(const void* key) { return SetTarget(key); }
    /// Ties the tween to an owner: once `owner` is dead the tween is killed silently at its next step.
    Tween& SetLink(LifeToken owner);

    /// Ends the tween where it is, or first jumps it to its end (firing OnComplete) when `complete`.
    void Kill(bool complete = false);
    /// Jumps to the end value, fires OnComplete and ends the tween.
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    bool IsActive() const;
    /// Active and not paused (a tween in a sequence plays while its sequence plays).
    bool IsPlaying() const;
    /// Seconds played since the delay ended, all loops counted.
    float Elapsed() const;
    /// Seconds of all loops, delay excluded; infinity for endless loops.
    float Duration() const;
    /// Resumes the awaiter when the tween completes or is killed, whichever comes first;
    /// at once for a tween that has already ended.
    Completion AwaitCompletion() const;

private:
    friend class TweenManager;
    friend class Sequence;

    Tween(TweenManager* manager, LifeToken managerLife, std::uint32_t index, std::uint32_t generation);
    TweenManager* Manager() const;

    TweenManager* manager_ = nullptr;
    LifeToken managerLife_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
