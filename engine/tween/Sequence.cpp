/*
 * Builds a timeline by passing each call on: additions go to the TweenManager under the index and
 * generation of the wrapped tween, settings go to that tween itself. The sequence holds no
 * timeline of its own, so copies of the handle work on the same one, and every call here returns
 * the Sequence so that chains can go on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween)
{
    // Without a living manager, as with a default-made Sequence, nothing is added and the chain
    // still goes on. The other additions follow the same rule.
    if (TweenManager* manager = tween_.Manager()) {
        manager->AddToSequence(tween_.index_, tween_.generation_, tween, std::nullopt, false);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (TweenManager* manager = tween_.Manager()) {
        // No time and a true last argument mean alongside the last entry; Append differs only in
        // that flag.
        manager->AddToSequence(tween_.index_, tween_.generation_, tween, std::nullopt, true);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween)
{
    if (TweenManager* manager = tween_.Manager()) {
        // A given time takes the place of the end of the timeline, so the flag for joining stays
        // false.
        manager->AddToSequence(tween_.index_, tween_.generation_, tween, atSeconds, false);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (TweenManager* manager = tween_.Manager()) {
        manager->AddInterval(tween_.index_, tween_.generation_, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (TweenManager* manager = tween_.Manager()) {
        manager->AddCallback(tween_.index_, tween_.generation_, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::SetDelay(float seconds)
{
    // Refused with a warning once this sequence is nested in another, as for any nested tween;
    // SetLoops acts alike.
    tween_.SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType loopType)
{
    tween_.SetLoops(loops, loopType);
    return *this;
}

Sequence& Sequence::SetUpdate(bool ignoreTimeScale)
{
    tween_.SetUpdate(ignoreTimeScale);
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback)
{
    tween_.OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback)
{
    tween_.OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnKill(std::function<void()> callback)
{
    tween_.OnKill(std::move(callback));
    return *this;
}

Sequence& Sequence::SetTarget(const void* key)
{
    tween_.SetTarget(key);
    return *this;
}

Sequence& Sequence::SetLink(LifeToken owner)
{
    tween_.SetLink(std::move(owner));
    return *this;
}

} // namespace engine
