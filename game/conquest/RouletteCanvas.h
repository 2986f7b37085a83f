#pragma once
// The prize wheel of a won battle: eight candidates on a wheel that spins, slows onto a weighted pick and hands
// the prize to the battle system.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <vector>

struct Item;
class BattleSystemLink;
class SceneSoundPool;

/// Lives on the wheel panel, which the battle system scales in before it calls RouletteGetData.
class RouletteCanvas : public engine::Component {
public:
    /// The wheel that turns about z.
    engine::Ref<engine::GameObject> r;
    /// The pointer above the wheel; it pops when the wheel stops.
    engine::Ref<engine::GameObject> arrowObj;
    /// Full-screen cover shown while the game runs.
    engine::Ref<engine::GameObject> coverImage;
    /// Cell i sits in the wheel's i-th 45-degree sector.
    std::vector<engine::Ref<engine::Image>> itemImages;
    /// Flies from the wheel to the prize spot.
    engine::Ref<engine::Image> moveItemImage;
    engine::Ref<engine::RectTransform> moveImagePoint;
    /// Backdrop behind the won item.
    engine::Ref<engine::GameObject> getItemBg;
    engine::Ref<SceneSoundPool> soundPool;
    engine::Ref<BattleSystemLink> battleLink;

    /// The candidates, catalogue entries.
    std::vector<const Item*> items;
    /// A spin is running.
    bool isPlayCheck = false;

    /// Where the flying prize starts.
    static constexpr engine::Vector2 kFlightStart{-2.1f, 200.5f};

    /// Takes the candidates, fills the wheel and starts the game a second later.
    void RouletteGetData(std::vector<const Item*> newItems);

    /// The prize the running game picked; empty before the pick.
    const Item* Prize() const { return prize_; }

private:
    engine::Task<void> PlayTask();
    engine::Routine SpinRoutine();
    void ArrowPop();
    void PrizeFlight();
    engine::Routine CloseRoutine();

    const Item* prize_ = nullptr;
    int prizeIndex_ = 0;
};
