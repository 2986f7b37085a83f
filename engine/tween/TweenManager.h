#pragma once
// Runs every tween of the game: advances them once a frame, ends them, and answers queries by target.

#include "engine/core/Lifetime.h"
#include "engine/tasks/Completion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// Owns the tween records. Slots of ended tweens are reused and their storage kept, so a steady
/// set of running tweens allocates nothing per Update. Key queries see tweens and sequences at the
/// top level; tweens inside a sequence belong to the sequence. Main thread only.
class TweenManager : public LifeOwner {
public:
    TweenManager();
    /// Drops every tween without callbacks; their awaiters are released.
    ~TweenManager() override;

    /// The manager the `Tweens` factory creates in (the running application's); raises a Fault when none is set.
    static TweenManager& Current();
    static void SetCurrent(TweenManager* manager);

    /// Advances every tween by one frame: `scaledDelta` seconds for tweens in game time, `realDelta`
    /// for those set to ignore the time scale. Tweens created during this call start at the next one.
    void Update(float scaledDelta, float realDelta);

    /// Ends every top-level tween that exists now, jumping each to its end first when `complete`.
    void KillAll(bool complete = false);
    /// True while a top-level tween with this key is running or paused. A null key is never tweening.
    bool IsTweening(const void* key) const;
    /// Ends the top-level tweens with this key (jumping them to their end when `complete`);
    /// returns how many were ended.
    int Kill(const void* key, bool complete = false);
    /// Jumps the top-level tweens with this key to their end and ends them; returns how many.
    int Complete(const void* key) { return Kill(key, true); }
    /// Top-level tweens and sequences alive now (members of sequences are not counted).
    int ActiveCount() const;

    /// Creates a tween of `durationSeconds` that writes through `driver`, found by `key` and ending
    /// silently with `link`. It starts advancing at the next Update. Prefer the `Tweens` factory.
    Tween Create(
        std::unique_ptr<TweenDriver> driver, float durationSeconds, const void* key = nullptr, LifeToken link = {});
    /// As Create, with a driver of type `D` built from `args` inside the tween's slot, so that a steady stream of
    /// tweens allocates nothing once the slots exist.
    template <class D, class... Args>
    Tween Emplace(float durationSeconds, const void* key, LifeToken link, Args&&... args)
    {
        const std::uint32_t index = Allocate(Kind::Tweener);
        records_[index]->driver.Emplace<D>(std::forward<Args>(args)...);
        return Setup(index, durationSeconds, key, std::move(link));
    }
    /// A tween with no value that calls `callback` as its completion after `seconds`.
    Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);
    /// An empty sequence, to be filled before its first Update.
    Sequence CreateSequence();

private:
    friend class Tween;
    friend class Sequence;

    enum class Kind : std::uint8_t { Tweener, Sequence };
    enum class State : std::uint8_t { Free, Active, Dying };
    enum class EndKind : std::uint8_t { Completed, Killed, Silent };

    struct SequenceItem {
        std::uint32_t child = 0;
        double startSeconds = 0.0;
        double spanSeconds = 0.0; ///< the child's delay plus all its loops
    };
    struct SequenceCallback {
        double atSeconds = 0.0;
        std::function<void()> callback;
    };

    struct Record {
        std::uint32_t generation = 1;
        State state = State::Free;
        Kind kind = Kind::Tweener;
        bool isPlaying = true;
        bool ignoreTimeScale = false;
        bool isRelative = false;
        bool isCaptured = false; ///< the driver has its start value
        bool isTouched = false; ///< rendered at least once; its timeline is frozen from then on
        bool isNested = false;
        bool isChildDone = false; ///< in a sequence: reached its end on the current pass
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        int loops = 1; ///< -1 for endless
        std::uint32_t parent = 0;
        std::uint64_t bornUpdate = 0;
        std::uint64_t serial = 0;
        const void* key = nullptr;
        LifeToken link;
        double delaySeconds = 0.0;
        double durationSeconds = 0.0; ///< one loop; for a sequence, its timeline
        double position = 0.0; ///< seconds since the tween began, delay included; -1 for an unrendered member
        DriverSlot driver;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onKill;
        std::optional<Completion> completion;
        // Sequences only.
        std::vector<SequenceItem> items;
        std::vector<SequenceCallback> callbacks;
        double lastItemStart = 0.0;
        std::int64_t sweepLoop = -1;
        double sweepAt = -1.0;
    };

    /// Where a position falls in a tween's loops.
    struct Playhead {
        bool isStarted = false;
        bool isFinished = false;
        std::int64_t loop = 0;
        double fraction = 0.0; ///< of the current loop, in playing order
    };

    /// Keeps released slots out of reuse until the outermost call into the manager returns,
    /// so that a callback can end any tween, itself included.
    class Busy {
    public:
        explicit Busy(TweenManager& manager)
            : manager_(manager)
        {
            ++manager_.busyDepth_;
        }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenManager& manager_;
    };

    static double SafeSeconds(double seconds);
    static Record* RecordOf(const Tween& tween);
    Record* Find(std::uint32_t index, std::uint32_t generation);
    const Record* Find(std::uint32_t index, std::uint32_t generation) const;
    bool IsAlive(std::uint32_t index, std::uint32_t generation) const;
    Tween HandleOf(std::uint32_t index);
    std::uint32_t Allocate(Kind kind);
    /// Fills in a new tween's timing, key and link, and hands out its handle.
    Tween Setup(std::uint32_t index, float durationSeconds, const void* key, LifeToken link);
    void Flush();

    static Playhead Locate(const Record& record, double position, bool toEnd);
    void Advance(std::uint32_t index, double position);
    /// Brings a tween to `playhead`. True when it reached its end; false while it runs, or once it ended
    /// some other way (dead link, faulted target).
    bool Render(std::uint32_t index, const Playhead& playhead);
    bool RenderTweener(std::uint32_t index, const Playhead& playhead);
    bool RenderSequence(std::uint32_t index, Playhead playhead);
    /// Moves a sequence's playhead from `from` to `to` on its timeline, firing the callbacks passed.
    /// False when the sequence ended meanwhile.
    bool Sweep(std::uint32_t index, std::uint32_t generation, double from, double to);
    bool RenderItems(std::uint32_t index, std::uint32_t generation, double at);
    void Rewind(std::uint32_t index);
    void CompleteNow(std::uint32_t index);
    void End(std::uint32_t index, EndKind kind);
    /// Runs a callback of a live tween; it may end the tween or replace its own slot meanwhile.
    void Invoke(std::function<void()>& stored, std::uint32_t index, std::uint32_t generation);
    static void InvokeOnce(std::function<void()>& stored);
    void EndMatching(const void* key, bool isAnyKey, bool complete, int* ended);
    void SetCompletion(Record& record);

    // Calls from the handles.
    void KillTween(std::uint32_t index, std::uint32_t generation, bool complete);
    void MakeFrom(std::uint32_t index, std::uint32_t generation);
    Completion CompletionOf(std::uint32_t index, std::uint32_t generation);
    bool IsPlaying(std::uint32_t index, std::uint32_t generation) const;
    void AddToSequence(std::uint32_t index, std::uint32_t generation, const Tween& tween,
        std::optional<double> atSeconds, bool isJoin);
    /// True while a sequence may still be filled; logs why not otherwise.
    static bool IsOpen(const Record& sequence);
    void AddInterval(std::uint32_t index, std::uint32_t generation, double seconds);
    void AddCallback(std::uint32_t index, std::uint32_t generation, std::function<void()> callback);

    std::vector<std::unique_ptr<Record>> records_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> dying_;
    std::uint64_t updateCount_ = 0;
    std::uint64_t serialCount_ = 0;
    int busyDepth_ = 0;
    int muteDepth_ = 0;
};

} // namespace engine
