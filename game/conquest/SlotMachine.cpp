/*
 * Plays one slot game from start to payout. SlotMachineInit resets the state, StartRoutine applies
 * the three reels with growing delays, and ItemImageApply fixes each reel's result before SpinTask
 * moves its strip there. The last reel's SpinTask starts PrizeRoutine, which decides, pays,
 * shrinks the panel and reports to the battle link. timeDelayCount and prizeItemCount carry the
 * progress from one reel to the next, so the reels must be applied in order.
 */
#include "game/conquest/SlotMachine.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/conquest/BattleSystemLink.h"
#include "game/conquest/PrizePayment.h"
#include "game/core/GameManager.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

void SlotMachine::SlotMachineInit(std::vector<const Item*> items)
{
    if (isRunning_) {
        engine::Log::Warn("SlotMachine: a game is already running; the second start is ignored");
        return;
    }
    if (items.empty()) {
        engine::Log::Warn("SlotMachine: no candidates; the game does not start");
        return;
    }
    // Every start plays a fresh game: three reels from the first entry, the first reel after one second.
    isRunning_ = true;
    prizeItems.fill(nullptr);
    // Has to return to 0 for each game, since ItemImageApply refuses a reel once all three entries
    // are taken.
    prizeItemCount = 0;
    timeDelayCount = 1.0f;
    prize_ = nullptr;
    prizeCount_ = 0;
    slotItems = std::move(items);
    coverImage->SetActive(true);
    StartCoroutine(StartRoutine());
}

engine::Routine SlotMachine::StartRoutine()
{
    co_await engine::Wait(0.5f);
    MusicTask(timeDelayCount).Forget();
    ItemImageApply(slotImageA, slotItems, slotA, false);
    timeDelayCount += 1.0f;
    ItemImageApply(slotImageB, slotItems, slotB, false);
    timeDelayCount += 1.0f;
    ItemImageApply(slotImageC, slotItems, slotC, true);
    timeDelayCount += 1.0f;
}

engine::Task<void> SlotMachine::MusicTask(float delay)
{
    co_await engine::Wait(delay);
    soundPool->PlaySound("bg", 0);
}

void SlotMachine::ItemImageApply(std::vector<engine::Ref<engine::Image>>& images,
    const std::vector<const Item*>& candidates, engine::Ref<engine::RectTransform> strip, bool isLast)
{
    const int n = static_cast<int>(candidates.size());
    for (size_t k = 0; k < images.size(); ++k) {
        const bool isShown = k < candidates.size();
        if (isShown) {
            images[k]->sprite = candidates[k]->itemImage;
        }
        images[k]->gameObject().SetActive(isShown);
    }
    // Runs after the loop to override it: with 10 candidates and 11 cells, the loop hides cell 10
    // and this shows it again with candidate 0.
    if (!images.empty() && !candidates.empty()) {
        images.back()->gameObject().SetActive(true);
        images.back()->sprite = candidates.front()->itemImage;
    }
    if (n > 4) {
        // Starts the strip on the repeated last cell: 10 candidates give 10 * 90 - 140 = 760.
        strip->anchoredPosition.y = static_cast<float>(n) * kCellHeight - kCellOffset;
    }
    const int stopIndex = engine::Random::Current().Range(0, n);
    if (prizeItemCount < 0 || prizeItemCount >= static_cast<int>(prizeItems.size())) {
        engine::Log::Warn(
            "SlotMachine: more than {} reels applied; reel {} is not started", prizeItems.size(), prizeItemCount + 1);
        return;
    }
    // The result is settled here; the spin only has to end on this candidate.
    prizeItems[static_cast<size_t>(prizeItemCount)] = candidates.at(static_cast<size_t>(stopIndex));
    prizeItemCount += 1;
    // The three reels see 1, 2 and 3 in timeDelayCount and so start after 1.0, 2.2 and 3.2
    // seconds.
    const float startDelay = timeDelayCount == 1.0f ? 1.0f : timeDelayCount + 0.2f;
    SpinTask(std::move(strip), n, stopIndex, startDelay, isLast).Forget();
}

engine::Task<void> SlotMachine::SpinTask(
    engine::Ref<engine::RectTransform> strip, int n, int stopIndex, float startDelay, bool isLast)
{
    co_await engine::Wait(startDelay);
    constexpr float stepY = -30.0f;
    const float wrapY = static_cast<float>(n) * kCellHeight - kCellOffset;
    // Each step moves three times 30, one cell of 90, and n steps make a turn. For n = 10,
    // stopIndex 3 and a delay of 2.2 this gives 10 + 10 * (4 + 2) - 3 = 67 steps: six turns back
    // to 760, then seven steps down to 130, which is 3 * 90 - 140, the place of cell 3.
    const int steps = n + n * (slotRotationCount + static_cast<int>(std::floor(startDelay))) - stopIndex;
    for (int i = 0; i < steps; ++i) {
        for (int move = 0; move < 3; ++move) {
            strip->anchoredPosition.y += stepY;
            co_await engine::Wait(slotDelay);
        }
        // Cell 0 fills the window at -140 and its copy does so at wrapY, so the jump shows the
        // same picture.
        if (strip->anchoredPosition.y <= -kCellOffset) {
            strip->anchoredPosition.y = wrapY;
        }
        if (i == steps - 2) {
            soundPool->PlaySound("fx", 1);
        }
        if (isLast && i >= steps - 7) {
            soundPool->StopSound("bg", 0);
        }
    }
    // The last reel starts latest and makes at least one step more than the one before it can, so
    // all three have stopped by now.
    if (isLast) {
        StartCoroutine(PrizeRoutine());
    }
}

SlotMachine::Outcome SlotMachine::Decide(const std::array<const Item*, 3>& reels)
{
    Outcome outcome;
    std::vector<std::string> seen;
    for (const Item* reel : reels) {
        // Items are compared by itemID, and an ID already counted is skipped. Among three reels
        // only one ID can occur more than once, so outcome is set at most once here.
        if (reel == nullptr || std::find(seen.begin(), seen.end(), reel->itemID) != seen.end()) {
            continue;
        }
        seen.push_back(reel->itemID);
        const int matches = static_cast<int>(std::count_if(reels.begin(), reels.end(),
            [reel](const Item* other) { return other != nullptr && other->itemID == reel->itemID; }));
        if (matches > 1) {
            outcome = {reel, 2 * matches};
        }
    }
    if (outcome.item == nullptr) {
        std::vector<const Item*> sorted;
        std::copy_if(
            reels.begin(), reels.end(), std::back_inserter(sorted), [](const Item* it) { return it != nullptr; });
        // The stable sort keeps reel order among equal chances: 5, 2, 2 picks the second reel.
        std::stable_sort(
            sorted.begin(), sorted.end(), [](const Item* a, const Item* b) { return a->chance < b->chance; });
        if (!sorted.empty()) {
            outcome = {sorted.front(), 1};
        }
    }
    return outcome;
}

engine::Routine SlotMachine::PrizeRoutine()
{
    co_await engine::Wait(0.5f);
    const Outcome outcome = Decide(prizeItems);
    prize_ = outcome.item;
    prizeCount_ = outcome.count;
    co_await engine::Wait(1.0f);

    const Item* won = prize_;
    const int count = prizeCount_;
    PrizePayment::Pay(won, count, *battleLink);
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    engine::Tweens::Scale(transform(), 0.0f, 0.4f)
        .SetEase(engine::Ease::InBounce)
        .OnComplete([this, life = Life(), won, count] {
            // The panel may be destroyed while the tween runs, so its life is checked before any
            // member is touched.
            if (!engine::IsLive(life)) {
                return;
            }
            // Cleared before GameEventEnd, so a new game started from that call would not be
            // refused.
            isRunning_ = false;
            coverImage->SetActive(false);
            gameObject().SetActive(false);
            battleLink->GameEventEnd(won, count);
        });
}
