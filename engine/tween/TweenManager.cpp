/*
 * Advances tweens and sequences stored as records in reusable slots, which handles address by
 * index and generation. Update adds the frame's time to each top-level record, Locate turns that
 * position into a loop and a fraction, and Render writes the result through the driver or sweeps a
 * sequence's timeline over its children. End makes a record unreachable at once, but its contents
 * stay until the outermost Busy scope closes and Flush recycles the slot. Any callback may
 * therefore end or create tweens midway, and code that has run one checks the generation again
 * before going on.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame deltas are sums of floats: a boundary less than this many seconds ahead counts as reached,
// so that a 0.5 s tween ends on the 25th frame of 0.02 s and not on the 26th.
constexpr double kEpsilon = 1e-5;
// A sequence's playhead before anything of its timeline, so that callbacks at 0 fire on the first sweep.
constexpr double kBeforeStart = -1.0;

TweenManager* currentManager = nullptr;

} // namespace

TweenManager::Busy::~Busy()
{
    // Only the outermost scope flushes. Inner scopes, opened when a callback calls back in, leave
    // ended records intact because code further up the stack still holds references to them.
    if (--manager_.busyDepth_ == 0) {
        manager_.Flush();
    }
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager()
{
    // Clears the pointer only if it is this manager's own, so destroying an old manager after a
    // new one was made current leaves the new one in place.
    if (currentManager == this) {
        currentManager = nullptr;
    }
    // Handles read this manager as gone from here on, even from callbacks destroyed with the records.
    MarkDead();
    // Keeps the depth above zero for the rest of the teardown, so a Busy scope that closes during
    // it cannot start a Flush on records being destroyed.
    ++busyDepth_;
    for (auto& record : records_) {
        if (record->state == State::Active) {
            record->state = State::Dying;
            // Neither onComplete nor onKill runs here; the tween just becomes unreachable and
            // whoever waits for its completion is released.
            ++record->generation;
            SetCompletion(*record);
        }
    }
}

TweenManager& TweenManager::Current()
{
    if (currentManager == nullptr) {
        RaiseNotCurrent("TweenManager");
    }
    return *currentManager;
}

void TweenManager::SetCurrent(TweenManager* manager) { currentManager = manager; }

// Turns NaN, infinities and negative times into 0, so positions never run backwards through a bad
// delta and durations are never negative.
double TweenManager::SafeSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

TweenManager::Record* TweenManager::RecordOf(const Tween& tween)
{
    TweenManager* manager = tween.Manager();
    return manager != nullptr ? manager->Find(tween.index_, tween.generation_) : nullptr;
}

TweenManager::Record* TweenManager::Find(std::uint32_t index, std::uint32_t generation)
{
    if (index >= records_.size()) {
        return nullptr;
    }
    Record& record = *records_[index];
    // End raises the generation and Flush keeps it, so an old handle misses even after its slot is
    // reused: a handle made at generation 3 finds nothing once the slot is at 4.
    return record.generation == generation && record.state == State::Active ? &record : nullptr;
}

const TweenManager::Record* TweenManager::Find(std::uint32_t index, std::uint32_t generation) const
{
    return const_cast<TweenManager*>(this)->Find(index, generation);
}

bool TweenManager::IsAlive(std::uint32_t index, std::uint32_t generation) const
{
    return Find(index, generation) != nullptr;
}

Tween TweenManager::HandleOf(std::uint32_t index) { return Tween(this, Life(), index, records_[index]->generation); }

std::uint32_t TweenManager::Allocate(Kind kind)
{
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // Records are held by pointer, so growing the vector moves only the pointers. A Record&
        // taken before a callback stays valid when that callback creates tweens.
        records_.push_back(std::make_unique<Record>());
        index = static_cast<std::uint32_t>(records_.size() - 1);
    }
    Record& record = *records_[index];
    // Sets only what differs per tween; everything else must already hold its default, either from
    // a new Record or from Flush.
    record.state = State::Active;
    record.kind = kind;
    record.bornUpdate = updateCount_;
    record.serial = ++serialCount_;
    return index;
}

void TweenManager::Flush()
{
    // Destroying a callback may run code that calls back in; keep the manager busy meanwhile.
    ++busyDepth_;
    // Destroying a callback or driver can end further tweens, which then land in dying_ and are
    // picked up by this same loop.
    while (!dying_.empty()) {
        const std::uint32_t index = dying_.back();
        dying_.pop_back();
        Record& record = *records_[index];
        record.driver.Reset();
        record.onUpdate = nullptr;
        record.onComplete = nullptr;
        record.onKill = nullptr;
        record.completion.reset();
        record.items.clear();
        record.callbacks.clear();
        record.link.reset();
        record.key = nullptr;
        // Any field that a tween can change must be put back here, or the next tween in this slot
        // inherits it.
        record.isPlaying = true;
        record.ignoreTimeScale = false;
        record.isRelative = false;
        record.isCaptured = false;
        record.isTouched = false;
        record.isNested = false;
        record.isChildDone = false;
        record.ease = Ease::OutQuad;
        record.loopType = LoopType::Restart;
        record.loops = 1;
        record.parent = 0;
        record.delaySeconds = 0.0;
        record.durationSeconds = 0.0;
        record.position = 0.0;
        record.lastItemStart = 0.0;
        record.sweepLoop = -1;
        record.sweepAt = kBeforeStart;
        // The slot is offered for reuse last. Until then it stays Dying, so code run by the
        // destructors above cannot be handed a half-cleared record by Allocate.
        record.state = State::Free;
        free_.push_back(index);
    }
    --busyDepth_;
}

void TweenManager::Update(float scaledDelta, float realDelta)
{
    Busy busy(*this);
    ++updateCount_;
    const double scaled = SafeSeconds(scaledDelta);
    const double real = SafeSeconds(realDelta);
    // Records made by callbacks during this loop carry this update's number and wait for the next one.
    for (std::uint32_t index = 0; index < records_.size(); ++index) {
        Record& record = *records_[index];
        // Nested records are moved by their sequence through RenderItems; advancing them here too
        // would give them the frame's time twice.
        if (record.state != State::Active || record.isNested || record.bornUpdate == updateCount_) {
            continue;
        }
        // The link is checked before any write, and a lost link ends the tween without onComplete
        // or onKill, though its completion is still set.
        if (!IsLive(record.link)) {
            End(index, EndKind::Silent);
            continue;
        }
        const double delta = record.ignoreTimeScale ? real : scaled;
        // A frame that adds no time (a paused game) leaves a started tween alone: no writes, no OnUpdate.
        if (!record.isPlaying || (delta == 0.0 && record.isTouched)) {
            continue;
        }
        Advance(index, record.position + delta);
    }
}

void TweenManager::Advance(std::uint32_t index, double position)
{
    Record& record = *records_[index];
    const std::uint32_t generation = record.generation;
    record.position = position;
    const Playhead playhead = Locate(record, position, false);
    const bool isFinished = Render(index, playhead);
    // Rendering can end this tween, through a faulting target or a callback in a sequence. The
    // generation taken before the call tells that apart from a live record.
    if (!IsAlive(index, generation)) {
        return;
    }
    if (playhead.isStarted) {
        Invoke(record.onUpdate, index, generation);
    }
    // onUpdate may have killed the tween, so a finished tween completes only if it is still alive.
    // The final value is already written when onComplete runs.
    if (isFinished && IsAlive(index, generation)) {
        End(index, EndKind::Completed);
    }
}

// Maps a position, delay included, to a loop and a fraction within it. With a delay of 1 s, a
// duration of 2 s and 3 loops, position 4.5 gives t = 3.5, loop 1 and fraction 0.75. With `toEnd`
// the delay is passed over and the result is always finished.
TweenManager::Playhead TweenManager::Locate(const Record& record, double position, bool toEnd)
{
    Playhead playhead;
    double t = position - record.delaySeconds;
    if (t < -kEpsilon && !toEnd) {
        return playhead;
    }
    playhead.isStarted = true;
    t = std::max(t, 0.0);
    const double duration = record.durationSeconds;
    const bool isEndless = record.loops < 0;
    // A tween without length finishes on its first started render, even an endless one, which also
    // keeps the divisions below away from zero.
    if (duration <= kEpsilon) {
        playhead.isFinished = true;
        playhead.loop = isEndless ? 0 : record.loops - 1;
        playhead.fraction = 1.0;
        return playhead;
    }
    // The finish is reported as the end of the last loop, not the start of one past it: t = 6 with
    // 3 loops of 2 s gives loop 2, fraction 1.
    if (!isEndless && (toEnd || t >= duration * record.loops - kEpsilon)) {
        playhead.isFinished = true;
        playhead.loop = record.loops - 1;
        playhead.fraction = 1.0;
        return playhead;
    }
    // The tolerance can round up into a loop that has not quite begun: t = 1.999995 with a
    // duration of 2 gives loop 1, and the slightly negative fraction is clamped to 0 below.
    playhead.loop = static_cast<std::int64_t>(std::floor((t + kEpsilon) / duration));
    if (toEnd) {
        // An endless tween completes at the end of the loop it is in.
        playhead.isFinished = true;
        playhead.fraction = 1.0;
        return playhead;
    }
    playhead.fraction = std::clamp((t - static_cast<double>(playhead.loop) * duration) / duration, 0.0, 1.0);
    return playhead;
}

bool TweenManager::Render(std::uint32_t index, const Playhead& playhead)
{
    Record& record = *records_[index];
    // Set even while the tween is still in its delay. From that first render on, MakeFrom,
    // AddToSequence and IsOpen treat the record as started.
    record.isTouched = true;
    return record.kind == Kind::Sequence ? RenderSequence(index, playhead) : RenderTweener(index, playhead);
}

bool TweenManager::RenderTweener(std::uint32_t index, const Playhead& playhead)
{
    Record& record = *records_[index];
    // A record made by DelayedCall has no driver: it writes nothing and only reports when its time
    // is up.
    if (!record.driver) {
        return playhead.isFinished;
    }
    if (!IsLive(record.link)) {
        End(index, EndKind::Silent);
        return false;
    }
    const bool isWritten = Guard("tween target", [&] {
        TweenDriver& driver = *record.driver;
        if (!playhead.isStarted) {
            // Only a sequence moves a tween back into its delay; it shows the start there.
            if (record.isCaptured) {
                driver.ApplyEdge(false, 0);
            }
            return;
        }
        // The start value is read at the first render past the delay, not at creation, so the
        // tween picks up whatever its target holds by then. MakeFrom sets isCaptured itself to
        // skip this.
        if (!record.isCaptured) {
            driver.Capture(record.isRelative);
            record.isCaptured = true;
        }
        // Odd yoyo loops run backwards, so a yoyo with 2 loops finishes in loop 1 and its last
        // write is the start value.
        const bool isBackward = record.loopType == LoopType::Yoyo && playhead.loop % 2 != 0;
        // An incremental tween from 0 to 10 has shift 2 in loop 2 and so runs from 20 to 30.
        const std::int64_t shift = record.loopType == LoopType::Incremental ? playhead.loop : 0;
        if (playhead.isFinished) {
            // The finish writes the edge value directly without consulting the ease, so the target
            // lands on it exactly.
            driver.ApplyEdge(!isBackward, shift);
            return;
        }
        const double progress = isBackward ? 1.0 - playhead.fraction : playhead.fraction;
        const float eased = Evaluate(record.ease, static_cast<float>(progress));
        // At the ends of the curve (a yoyo's turn, a loop's start) write the values themselves, not a lerp beside them.
        if (eased == 1.0f || eased == 0.0f) {
            driver.ApplyEdge(eased == 1.0f, shift);
        } else {
            driver.Apply(eased, shift);
        }
    });
    if (!isWritten) {
        // A target that faults once would fault every frame; the tween ends and its awaiters go on.
        End(index, EndKind::Silent);
        return false;
    }
    return playhead.isFinished;
}

bool TweenManager::RenderSequence(std::uint32_t index, Playhead playhead)
{
    Record& sequence = *records_[index];
    const std::uint32_t generation = sequence.generation;
    if (!playhead.isStarted) {
        // A sequence that has never swept has moved nothing, so there is nothing to put back
        // during its delay.
        if (sequence.sweepLoop < 0) {
            return false;
        }
        // Moved back into its delay by an outer sequence: show the start of the timeline.
        playhead = Playhead{true, false, 0, 0.0};
    }
    const double duration = sequence.durationSeconds;
    const bool isYoyo = sequence.loopType == LoopType::Yoyo;
    // Converts a loop and fraction to timeline seconds, mirrored in odd yoyo loops: with a 4 s
    // timeline, fraction 0.25 is 1 s in loop 0 and 3 s in loop 1.
    auto timelineAt = [&](std::int64_t loop, double fraction) {
        return isYoyo && loop % 2 != 0 ? duration * (1.0 - fraction) : duration * fraction;
    };
    if (sequence.sweepLoop < 0) {
        sequence.sweepLoop = 0;
        sequence.sweepAt = kBeforeStart;
    }
    // When the step crosses a loop boundary, the old loop is first swept to its end, so the
    // callbacks and child finishes left in it still happen.
    if (playhead.loop > sequence.sweepLoop) {
        const double loopEnd = timelineAt(sequence.sweepLoop, 1.0);
        if (!Sweep(index, generation, sequence.sweepAt, loopEnd)) {
            return false;
        }
        if (isYoyo) {
            // The start of the new loop is the side a yoyo enters from. Going from loop 0 to loop
            // 2 of a 4 s timeline sweeps 4 to 0 here, before loop 2 goes forward again.
            sequence.sweepAt = timelineAt(playhead.loop, 0.0);
            if (!Sweep(index, generation, loopEnd, sequence.sweepAt)) {
                return false;
            }
        } else {
            Rewind(index);
            if (!IsAlive(index, generation)) {
                return false;
            }
            // Starting before 0 lets callbacks placed at 0 fire again in every restarted loop.
            sequence.sweepAt = kBeforeStart;
        }
    }
    sequence.sweepLoop = playhead.loop;
    const double target = timelineAt(playhead.loop, playhead.fraction);
    if (!Sweep(index, generation, sequence.sweepAt, target)) {
        return false;
    }
    sequence.sweepAt = target;
    return playhead.isFinished;
}

// Moves the timeline from `from` to `to`, stopping at each callback on the way, and returns false
// once the sequence is no longer alive. Equal times fire no callback but still render the items.
bool TweenManager::Sweep(std::uint32_t index, std::uint32_t generation, double from, double to)
{
    Record& sequence = *records_[index];
    // The timeline is frozen once the sequence has started, so the callback list cannot change under us.
    auto fireAt = [&](std::size_t c) {
        // Brings the children to the callback's own time first, so the callback sees targets as
        // they are at that moment and not at the end of the frame.
        if (!RenderItems(index, generation, sequence.callbacks[c].atSeconds)) {
            return false;
        }
        Invoke(sequence.callbacks[c].callback, index, generation);
        return IsAlive(index, generation);
    };
    if (to >= from) {
        for (std::size_t c = 0; c < sequence.callbacks.size(); ++c) {
            const double at = sequence.callbacks[c].atSeconds;
            // The start is excluded and the end included, so touching sweeps fire a callback once:
            // one at 2 s fires in 1.5 to 2 and not in 2 to 2.5. The backward branch excludes its
            // start likewise, so a callback at a yoyo's turn does not fire twice.
            if (at > from + kEpsilon && at <= to + kEpsilon && !fireAt(c)) {
                return false;
            }
        }
    } else {
        // Callbacks are stored in time order, since AddCallback appends at a length that never
        // shrinks; walking from the back gives the order of a reversed timeline.
        for (std::size_t c = sequence.callbacks.size(); c-- > 0;) {
            const double at = sequence.callbacks[c].atSeconds;
            if (at >= to - kEpsilon && at < from - kEpsilon && !fireAt(c)) {
                return false;
            }
        }
    }
    return RenderItems(index, generation, to);
}

bool TweenManager::RenderItems(std::uint32_t index, std::uint32_t generation, double at)
{
    Record& sequence = *records_[index];
    for (std::size_t n = 0; n < sequence.items.size(); ++n) {
        const SequenceItem item = sequence.items[n];
        Record& child = *records_[item.child];
        if (child.state != State::Active) {
            continue;
        }
        double local = at - item.startSeconds;
        if (local < 0.0) {
            // Not reached yet: leave the target alone unless the child was played and must go back.
            if (child.position < 0.0) {
                continue;
            }
            local = 0.0;
        }
        // Holds the child at its end. With start 1 and span 2, timeline 2.5 gives 1.5, while 4 and
        // 5 both give 2, so the second of those is skipped as unchanged.
        local = std::min(local, item.spanSeconds);
        if (local == child.position) {
            // A child at rest writes nothing, so a finished child does not fight later tweens of its target.
            continue;
        }
        child.position = local;
        const std::uint32_t childGeneration = child.generation;
        const Playhead playhead = Locate(child, local, false);
        const bool isDone = Render(item.child, playhead);
        if (!IsAlive(index, generation)) {
            return false;
        }
        if (!IsAlive(item.child, childGeneration)) {
            continue;
        }
        if (playhead.isStarted) {
            Invoke(child.onUpdate, item.child, childGeneration);
            if (!IsAlive(index, generation)) {
                return false;
            }
        }
        if (!isDone) {
            // The child was moved back from its end, so its next arrival there counts as a new
            // finish and calls onComplete again.
            child.isChildDone = false;
            continue;
        }
        if (!child.isChildDone && IsAlive(item.child, childGeneration)) {
            // A finished child stays Active, as a later loop may play it again; it ends only with
            // its sequence. The flag is set before the callback so that CompletionOf called inside
            // it already sees the child as done.
            child.isChildDone = true;
            Invoke(child.onComplete, item.child, childGeneration);
            if (!IsAlive(index, generation)) {
                return false;
            }
            if (IsAlive(item.child, childGeneration)) {
                SetCompletion(child);
            }
        }
    }
    return true;
}

void TweenManager::Rewind(std::uint32_t index)
{
    Record& sequence = *records_[index];
    // Going back for the next loop writes the start values; nothing is "played", so no callbacks.
    ++muteDepth_;
    // Goes from the last item to the first: when several items animate the same target, the
    // earliest one writes last and its start value is what remains.
    for (std::size_t n = sequence.items.size(); n-- > 0;) {
        const std::uint32_t childIndex = sequence.items[n].child;
        Record& child = *records_[childIndex];
        child.isChildDone = false;
        if (child.state != State::Active || child.position <= 0.0) {
            continue;
        }
        child.position = 0.0;
        Render(childIndex, Locate(child, 0.0, false));
        if (child.kind == Kind::Sequence) {
            // Forgets the inner sequence's sweep, so the next loop plays its timeline from before
            // 0 and its callbacks fire anew.
            child.sweepLoop = -1;
            child.sweepAt = kBeforeStart;
        }
    }
    --muteDepth_;
}

void TweenManager::CompleteNow(std::uint32_t index)
{
    Record& record = *records_[index];
    const std::uint32_t generation = record.generation;
    // A sequence sweeps the rest of its current loop here, so its remaining callbacks still fire.
    // A tween still in its delay gets its start captured and its final value written in one go.
    Render(index, Locate(record, std::max(record.position, 0.0), true));
    if (IsAlive(index, generation)) {
        End(index, EndKind::Completed);
    }
}

void TweenManager::End(std::uint32_t index, EndKind kind)
{
    Record& record = *records_[index];
    if (record.state != State::Active) {
        return;
    }
    // The state and generation change before any callback runs, so handles already read the tween
    // as gone and a repeated End on this index returns at once.
    record.state = State::Dying;
    ++record.generation;
    dying_.push_back(index);
    for (const SequenceItem& item : record.items) {
        // Children of a completed sequence get Killed, not Completed, because RenderItems has
        // already reported their finish; this way they run onKill without a second onComplete.
        End(item.child, kind == EndKind::Silent ? EndKind::Silent : EndKind::Killed);
    }
    if (kind == EndKind::Completed) {
        InvokeOnce(record.onComplete);
    }
    if (kind != EndKind::Silent) {
        InvokeOnce(record.onKill);
    }
    // Set last, after the callbacks, and for every kind of end, so code waiting on a tween is
    // released even when it was ended silently.
    SetCompletion(record);
}

void TweenManager::SetCompletion(Record& record)
{
    if (record.completion && !record.completion->IsSet()) {
        record.completion->Set();
    }
}

void TweenManager::Invoke(std::function<void()>& stored, std::uint32_t index, std::uint32_t generation)
{
    if (muteDepth_ > 0 || !stored) {
        return;
    }
    // Run a moved-out copy: the callback may replace its own slot, or end the tween that holds it.
    std::function<void()> callback = std::move(stored);
    stored = nullptr;
    Guard("tween callback", callback);
    // Puts the callback back for the next call, unless it stored a new one in the slot meanwhile
    // or its tween has ended. While it runs the slot is empty, so it cannot be entered again from
    // within itself.
    if (!stored && IsAlive(index, generation)) {
        stored = std::move(callback);
    }
}

// Unlike Invoke, this neither puts the callback back nor looks at muteDepth_ or the generation:
// End calls it on a record that is already unreachable.
void TweenManager::InvokeOnce(std::function<void()>& stored)
{
    if (!stored) {
        return;
    }
    std::function<void()> callback = std::move(stored);
    stored = nullptr;
    Guard("tween callback", callback);
}

void TweenManager::EndMatching(const void* key, bool isAnyKey, bool complete, int* ended)
{
    Busy busy(*this);
    // Tweens started by the callbacks of those being ended are not part of this call.
    const std::uint64_t lastSerial = serialCount_;
    for (std::uint32_t index = 0; index < records_.size(); ++index) {
        Record& record = *records_[index];
        // A record that an earlier callback in this loop has ended fails the state check, so it is
        // neither ended twice nor counted.
        if (record.state != State::Active || record.isNested || record.serial > lastSerial
            || (!isAnyKey && record.key != key)) {
            continue;
        }
        if (!IsLive(record.link)) {
            End(index, EndKind::Silent);
            continue;
        }
        // Tweens with a lost link were dropped above and do not count; the total covers only those
        // killed or completed by this loop.
        if (ended != nullptr) {
            ++*ended;
        }
        if (complete) {
            CompleteNow(index);
        } else {
            End(index, EndKind::Killed);
        }
    }
}

void TweenManager::KillAll(bool complete) { EndMatching(nullptr, true, complete, nullptr); }

int TweenManager::Kill(const void* key, bool complete)
{
    // Records without a key, such as delayed calls, store nullptr, so a null key would otherwise
    // match all of them.
    if (key == nullptr) {
        return 0;
    }
    int ended = 0;
    EndMatching(key, false, complete, &ended);
    return ended;
}

bool TweenManager::IsTweening(const void* key) const
{
    if (key == nullptr) {
        return false;
    }
    return std::any_of(records_.begin(), records_.end(), [&](const std::unique_ptr<Record>& record) {
        return record->state == State::Active && !record->isNested && record->key == key && IsLive(record->link);
    });
}

int TweenManager::ActiveCount() const
{
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const std::unique_ptr<Record>& record) {
        return record->state == State::Active && !record->isNested && IsLive(record->link);
    }));
}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float durationSeconds, const void* key, LifeToken link)
{
    const std::uint32_t index = Allocate(Kind::Tweener);
    records_[index]->driver.Adopt(std::move(driver));
    return Setup(index, durationSeconds, key, std::move(link));
}

Tween TweenManager::Setup(std::uint32_t index, float durationSeconds, const void* key, LifeToken link)
{
    Record& record = *records_[index];
    record.durationSeconds = SafeSeconds(durationSeconds);
    record.key = key;
    record.link = std::move(link);
    return HandleOf(index);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale)
{
    const std::uint32_t index = Allocate(Kind::Tweener);
    Record& record = *records_[index];
    // The wait is the duration of a tween without a driver, and the callback is its onComplete. A
    // call of 0 s runs in the first update that visits it, even one with a delta of 0, because the
    // record is not yet touched.
    record.durationSeconds = SafeSeconds(seconds);
    record.ease = Ease::Linear;
    record.ignoreTimeScale = ignoreTimeScale;
    record.onComplete = std::move(callback);
    return HandleOf(index);
}

Sequence TweenManager::CreateSequence() { return Sequence(HandleOf(Allocate(Kind::Sequence))); }

void TweenManager::KillTween(std::uint32_t index, std::uint32_t generation, bool complete)
{
    Busy busy(*this);
    Record* record = Find(index, generation);
    if (record == nullptr) {
        return;
    }
    if (record->isNested) {
        Log::Warn("A tween inside a sequence ends with its sequence; its own Kill and Complete are ignored");
        return;
    }
    // A lost link takes precedence over `complete`: nothing is written to the target and no
    // callbacks run.
    if (!IsLive(record->link)) {
        End(index, EndKind::Silent);
    } else if (complete) {
        CompleteNow(index);
    } else {
        End(index, EndKind::Killed);
    }
}

void TweenManager::MakeFrom(std::uint32_t index, std::uint32_t generation)
{
    Busy busy(*this);
    Record* record = Find(index, generation);
    // Sequences and delayed calls have no driver, so they have nothing to reverse.
    if (record == nullptr || !record->driver || !IsLive(record->link)) {
        return;
    }
    if (record->isTouched || record->isCaptured) {
        Log::Warn("From() is ignored on a tween that has already started");
        return;
    }
    if (!Guard("tween target", [&] { record->driver->From(record->isRelative); })) {
        End(index, EndKind::Silent);
        return;
    }
    // Stops the first render from calling Capture, which would overwrite the reversed ends. With
    // the target at 5 and an end of 10, the driver now holds start 10 and end 5.
    record->isCaptured = true;
}

Completion TweenManager::CompletionOf(std::uint32_t index, std::uint32_t generation)
{
    Record* record = Find(index, generation);
    if (record == nullptr) {
        return Completion{}; // an empty event reads as already happened
    }
    if (!record->completion) {
        record->completion = Completion::Make();
        // The child's finish came before anyone asked for its completion, so the new event must be
        // set here; otherwise a waiter would hang until the sequence ends.
        if (record->isChildDone) {
            record->completion->Set();
        }
    }
    return *record->completion;
}

bool TweenManager::IsPlaying(std::uint32_t index, std::uint32_t generation) const
{
    const Record* record = Find(index, generation);
    if (record == nullptr || !IsLive(record->link)) {
        return false;
    }
    if (record->isNested) {
        // A nested tween follows its sequence: the question climbs to the outermost one, whose
        // isPlaying flag decides.
        return IsPlaying(record->parent, records_[record->parent]->generation);
    }
    return record->isPlaying;
}

bool TweenManager::IsOpen(const Record& sequence)
{
    if (sequence.isTouched) {
        Log::Warn("A sequence takes nothing new once it has started");
        return false;
    }
    if (sequence.isNested) {
        // Its length was fixed when it joined the outer sequence.
        Log::Warn("A sequence takes nothing new once it is inside another sequence");
        return false;
    }
    return true;
}

void TweenManager::AddToSequence(
    std::uint32_t index, std::uint32_t generation, const Tween& tween, std::optional<double> atSeconds, bool isJoin)
{
    Record* sequence = Find(index, generation);
    if (sequence == nullptr) {
        return;
    }
    if (!IsOpen(*sequence)) {
        return;
    }
    Record* child = tween.Manager() == this ? Find(tween.index_, tween.generation_) : nullptr;
    if (child == nullptr) {
        Log::Warn("A sequence cannot take a tween that has ended or belongs to another tween manager");
        return;
    }
    if (child->isNested) {
        Log::Warn("A tween can be in one sequence only");
        return;
    }
    if (child->isTouched) {
        Log::Warn("A tween that has started cannot join a sequence");
        return;
    }
    // The walk begins at the sequence itself, so adding a sequence to itself is refused on the
    // first step.
    for (std::uint32_t holder = index;;) {
        if (holder == tween.index_) {
            Log::Warn("A sequence cannot hold itself or a sequence that holds it");
            return;
        }
        const Record& up = *records_[holder];
        if (!up.isNested) {
            break;
        }
        holder = up.parent;
    }
    if (child->loops < 0) {
        Log::Warn("An endless tween plays its loop once inside a sequence");
        // Must come before the span is computed, as a negative loop count would make the span
        // negative.
        child->loops = 1;
    }
    // The child's whole run in its own time, delay included: 0.5 s of delay and 3 loops of 2 s
    // give 6.5 s.
    const double span = child->delaySeconds + child->durationSeconds * child->loops;
    // An explicit time wins, a join starts together with the last item, and anything else is
    // appended. In a 3 s sequence whose last item starts at 1, a join starts at 1 and an append at
    // 3.
    const double start
        = atSeconds ? SafeSeconds(*atSeconds) : (isJoin ? sequence->lastItemStart : sequence->durationSeconds);
    sequence->items.push_back({tween.index_, start, span});
    child->isNested = true;
    child->parent = index;
    child->position = -1.0;
    sequence->lastItemStart = start;
    // An item that ends before the current length leaves it unchanged; the timeline only ever
    // grows.
    sequence->durationSeconds = std::max(sequence->durationSeconds, start + span);
}

void TweenManager::AddInterval(std::uint32_t index, std::uint32_t generation, double seconds)
{
    Record* sequence = Find(index, generation);
    if (sequence == nullptr) {
        return;
    }
    if (!IsOpen(*sequence)) {
        return;
    }
    // The gap counts as the last item, so a join that follows starts with the gap: after adding 2
    // s to a 3 s sequence, a join starts at 3 and an append at 5.
    sequence->lastItemStart = sequence->durationSeconds;
    sequence->durationSeconds += SafeSeconds(seconds);
}

void TweenManager::AddCallback(std::uint32_t index, std::uint32_t generation, std::function<void()> callback)
{
    Record* sequence = Find(index, generation);
    if (sequence == nullptr) {
        return;
    }
    if (!IsOpen(*sequence)) {
        return;
    }
    // A callback takes no time, but it too becomes the last item, so a following join starts at
    // the moment it fires.
    sequence->lastItemStart = sequence->durationSeconds;
    sequence->callbacks.push_back({sequence->durationSeconds, std::move(callback)});
}

} // namespace engine
