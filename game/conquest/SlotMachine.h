#pragma once
// The slot machine of a won battle: three reels of the ten candidates spin with staggered starts, each stops on a
// random candidate, and matching reels raise the prize count.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <vector>

struct Item;
class BattleSystemLink;
class SceneSoundPool;

/// Lives on the slot machine panel, which the battle system scales in before it calls SlotMachineInit.
class SlotMachine : public engine::Component {
public:
    /// The three reel strips, moved along their anchored y.
    engine::Ref<engine::RectTransform> slotA;
    engine::Ref<engine::RectTransform> slotB;
    engine::Ref<engine::RectTransform> slotC;
    /// The cells of each strip: one per candidate and a last one that repeats candidate 0.
    std::vector<engine::Ref<engine::Image>> slotImageA;
    std::vector<engine::Ref<engine::Image>> slotImageB;
    std::vector<engine::Ref<engine::Image>> slotImageC;
    engine::Ref<SceneSoundPool> soundPool;
    engine::Ref<engine::GameObject> coverImage;
    engine::Ref<BattleSystemLink> battleLink;

    /// The candidates, catalogue entries.
    std::vector<const Item*> slotItems;
    /// The candidate each reel stops on, in the order A, B, C.
    std::array<const Item*, 3> prizeItems{};
    /// Next free entry of prizeItems.
    int prizeItemCount = 0;
    float timeDelayCount = 1.0f;

    /// Seconds between two moves of a strip.
    static constexpr float slotDelay = 0.02f;
    /// Whole turns added to every reel.
    static constexpr int slotRotationCount = 4;
    /// Height of one cell, and the strip offset at which cell 0 fills the window.
    static constexpr float kCellHeight = 90.0f;
    static constexpr float kCellOffset = 140.0f;

    /// Takes the candidates and starts the game. Ignored, with a log line, while a game is running.
    void SlotMachineInit(std::vector<const Item*> items);
    /// Fills one strip with the candidates, picks where it stops and starts it.
    void ItemImageApply(std::vector<engine::Ref<engine::Image>>& images, const std::vector<const Item*>& candidates,
        engine::Ref<engine::RectTransform> strip, bool isLast);

    /// A game runs: from SlotMachineInit until the panel has closed.
    bool IsRunning() const { return isRunning_; }
    /// The chosen prize and its count once the prize routine has decided; empty and 0 before.
    const Item* Prize() const { return prize_; }
    int PrizeCount() const { return prizeCount_; }

    /// The prize of three stopped reels: the item two or three reels share (count 4 or 6), else the reel item of
    /// the lowest chance, the earliest reel winning a tie (count 1).
    struct Outcome {
        const Item* item = nullptr;
        int count = 0;
    };
    static Outcome Decide(const std::array<const Item*, 3>& reels);

private:
    engine::Routine StartRoutine();
    engine::Task<void> MusicTask(float delay);
    engine::Task<void> SpinTask(
        engine::Ref<engine::RectTransform> strip, int n, int stopIndex, float startDelay, bool isLast);
    engine::Routine PrizeRoutine();

    bool isRunning_ = false;
    const Item* prize_ = nullptr;
    int prizeCount_ = 0;
};
