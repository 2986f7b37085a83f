/*
 * Carries out the calls of a tween handle on a record that the TweenManager owns. Simple settings
 * look the record up and write to it directly, while From, Kill, IsPlaying and AwaitCompletion go
 * through the manager. The lookup is made anew in every call and no record pointer is kept, so a
 * handle that outlives its tween finds null and does nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>

namespace engine {

// The life token has to belong to the same manager as the pointer, because Manager() judges the
// pointer by it.
Tween::Tween(TweenManager* manager, LifeToken managerLife, std::uint32_t index, std::uint32_t generation)
    : manager_(manager)
    , managerLife_(std::move(managerLife))
    , index_(index)
    , generation_(generation)
{
}

TweenManager* Tween::Manager() const
{
    // The token is asked before the pointer is handed out, so a manager that is gone is never
    // reached through an old handle.
    return manager_ != nullptr && managerLife_ && managerLife_->alive ? manager_ : nullptr;
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        record->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        // The delay is fixed when a tween joins a sequence, so a later change is refused with a
        // warning and the old value stays.
        if (record->isNested) {
            Log::Warn("The delay of a tween inside a sequence is fixed when it joins");
        } else {
            record->delaySeconds = TweenManager::SafeSeconds(seconds);
        }
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        if (record->isNested) {
            Log::Warn("The loops of a tween inside a sequence are fixed when it joins");
        } else {
            // Any negative count becomes -1 for endless, and 0 is raised to 1: -5 gives -1, 0
            // gives 1 and 3 stays 3. Duration() relies on this.
            record->loops = loops < 0 ? -1 : std::max(loops, 1);
            record->loopType = loopType;
        }
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        record->ignoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

Tween& Tween::SetRelative(bool isRelative)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        record->isRelative = isRelative;
    }
    return *this;
}

Tween& Tween::From()
{
    if (TweenManager* manager = Manager()) {
        manager->MakeFrom(index_, generation_);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        // There is one slot for each kind of callback, so a second call replaces the first
        // function instead of adding to it.
        record->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        record->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        record->onKill = std::move(callback);
    }
    return *this;
}

Tween& Tween::SetTarget(const void* key)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        // The key is only stored here and not read through, so any address will do.
        record->key = key;
    }
    return *this;
}

Tween& Tween::SetLink(LifeToken owner)
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        record->link = std::move(owner);
    }
    return *this;
}

void Tween::Kill(bool complete)
{
    if (TweenManager* manager = Manager()) {
        manager->KillTween(index_, generation_, complete);
    }
}

void Tween::Pause()
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        // A nested tween is driven by its sequence, so its own flag is left alone; Play() does the
        // same.
        if (record->isNested) {
            Log::Warn("A tween inside a sequence pauses with its sequence");
        } else {
            record->isPlaying = false;
        }
    }
}

void Tween::Play()
{
    if (auto* record = TweenManager::RecordOf(*this)) {
        if (record->isNested) {
            Log::Warn("A tween inside a sequence plays with its sequence");
        } else {
            record->isPlaying = true;
        }
    }
}

bool Tween::IsActive() const
{
    const auto* record = TweenManager::RecordOf(*this);
    // A tween whose owner has died reads as ended at once, even while its record still waits for
    // the next step to remove it.
    return record != nullptr && IsLive(record->link);
}

bool Tween::IsPlaying() const
{
    TweenManager* manager = Manager();
    // The manager answers this one, since a nested tween plays or rests with its sequence and its
    // own flag is not enough.
    return manager != nullptr && manager->IsPlaying(index_, generation_);
}

float Tween::Elapsed() const
{
    const auto* record = TweenManager::RecordOf(*this);
    // The position includes the delay: with a delay of 2 seconds, position 1.5 gives 0 and
    // position 5 gives 3.
    return record != nullptr ? static_cast<float>(std::max(0.0, record->position - record->delaySeconds)) : 0.0f;
}

float Tween::Duration() const
{
    const auto* record = TweenManager::RecordOf(*this);
    if (record == nullptr) {
        return 0.0f;
    }
    // Endless loops are stored as -1 and must be caught before the product, which would turn
    // negative. Otherwise 4 loops of 0.5 seconds give 2.
    if (record->loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(record->durationSeconds * record->loops);
}

Completion Tween::AwaitCompletion() const
{
    if (TweenManager* manager = Manager()) {
        return manager->CompletionOf(index_, generation_);
    }
    return Completion{}; // an empty event reads as already happened
}

} // namespace engine
