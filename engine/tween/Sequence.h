#pragma once
// Handle to a timeline of tweens, intervals and callbacks that plays as one tween.

#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

/// Build the timeline right after creating it, before its first Update; the tweens added to it are
/// driven by the sequence from then on (their own Kill, Pause and Play are refused).
class Sequence {
public:
    Sequence() = default;

    /// Plays `tween` after everything added so far. The tween must not have started or be in another sequence.
    Sequence& Append(const Tween& tween);
    /// Plays `tween` at the same time as the tween, interval or callback added last.
    Sequence& Join(const Tween& tween);
    /// Plays `tween` starting `atSeconds` after the sequence starts.
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Calls `callback` when the sequence reaches the current end of its timeline.
    Sequence& AppendCallback(std::function<void()> callback);

    Sequence& SetDelay(float seconds);
    /// Incremental loops play like Restart for a sequence.
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Sequence& SetUpdate(bool ignoreTimeScale);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& OnKill(std::function<void()> callback);
    Sequence& SetTarget(const void* key);
    Sequence& SetLink(LifeToken owner);

    void Kill(bool complete = false) { tween_.Kill(complete); }
    void Complete() { tween_.Complete(); }
    void Pause() { tween_.Pause(); }
    void Play() { tween_.Play(); }
    bool IsActive() const { return tween_.IsActive(); }
    bool IsPlaying() const { return tween_.IsPlaying(); }
    float Elapsed() const { return tween_.Elapsed(); }
    float Duration() const { return tween_.Duration(); }
    Completion AwaitCompletion() const { return tween_.AwaitCompletion(); }

    /// The sequence as a plain tween handle, for nesting it in another sequence.
    Tween AsTween() const { return tween_; }
    operator Tween() const { return tween_; } // NOLINT: a sequence is appended like any tween

private:
    friend class TweenManager;
    explicit Sequence(Tween tween)
        : tween_(std::move(tween))
    {
    }

    Tween tween_;
};

} // namespace engine
