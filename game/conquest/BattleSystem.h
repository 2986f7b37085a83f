#pragma once
// The referee of a conquest battle: builds the tile arena, sets both hit-point bars from the conquest stats and the
// attacked star, takes every hit, decides the end and pays the won star's prize.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Gradient.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/conquest/IBattleMovie.h"

#include <array>
#include <cstdint>
#include <vector>

struct Item;
struct SeizeStarData;
class BattleMap;
class RouletteCanvas;
class SlotMachine;

class BattleSystem : public engine::Component, public engine::INamedOperations {
public:
    static constexpr int kRows = 20;
    static constexpr int kTiles = 224;
    /// Rows 0 to 9 go to the up list, the rest to the down list.
    static constexpr int kLastUpRow = 9;
    /// Each tile of a row lies this far from the one before it.
    static constexpr engine::Vector2 kTileStep{0.5f, 0.25f};
    /// Runs of the prize draw: the wheel's cells and the slot machine's candidates.
    static constexpr int kRouletteItems = 8;
    static constexpr int kSlotMachineItems = 10;

    /// The arena tile (with a BattleMapTile, a sprite renderer and a trigger collider).
    engine::Template tileMap;
    /// Transform handles here and on the ships are made with their object's Life(), as a Transform has none.
    engine::Ref<engine::Transform> tileParent;
    engine::Ref<engine::Text> enemyStarName;
    engine::Ref<engine::Slider> enemySlider;
    engine::Ref<engine::Image> enemySliderFillImage;
    engine::Ref<engine::Slider> playerSlider;
    engine::Ref<engine::Image> playerSliderFillImage;
    /// Bar colour by the share of hit points left (1 = full).
    engine::Gradient gradient;
    /// The weapons' cooldown icons.
    engine::Ref<engine::GameObject> icons;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::GameObject> goldView;
    engine::Ref<RouletteCanvas> rouletteGame;
    engine::Ref<SlotMachine> slotMachine;
    /// The star fought when the scene starts without a hand-off; a table record that outlives the scene.
    const SeizeStarData* starData = nullptr;
    /// The fight runs: weapons start cycles and hits count only while it is set.
    bool isBattleCheck = false;
    /// Damage of one enemy bullet hit and of one enemy beam tick on the player.
    float bulletDamage = 0.0f;
    float laserDamage = 0.0f;
    /// The BattleTimeline on the same object.
    engine::Ref<IBattleMovie> battleTimeline;
    engine::Ref<BattleMap> battleMap;
    /// Position of the tile last placed while building the arena.
    float x = 0.0f;
    float y = 0.0f;
    /// Running sorting order while building the arena.
    int layerIndex = 0;
    /// The tile last created.
    engine::Ref<engine::GameObject> g;
    float playerValue = 0.0f;
    float enemyValue = 0.0f;
    /// The gold prize shown by the count-up, its start and its current value.
    int64_t goldAmount = 0;
    int64_t _gold = 0;
    int64_t animationGold = 0;
    /// Hit points of the player before armour.
    float baseArmoredValue = 10.0f;

    /// World position of the first tile of each row, and the tiles per row.
    static constexpr std::array<engine::Vector2, kRows> startPoint = {{
        {4.0f, 7.0f},
        {3.5f, 6.25f},
        {3.0f, 5.5f},
        {3.0f, 5.0f},
        {3.5f, 4.75f},
        {3.5f, 4.25f},
        {4.0f, 4.0f},
        {4.5f, 3.75f},
        {5.0f, 3.5f},
        {5.5f, 3.25f},
        {6.0f, 3.0f},
        {6.5f, 2.75f},
        {7.0f, 2.5f},
        {7.5f, 2.25f},
        {8.0f, 2.0f},
        {9.0f, 2.0f},
        {9.5f, 1.75f},
        {10.5f, 1.75f},
        {12.0f, 2.0f},
        {13.5f, 2.25f},
    }};
    static constexpr std::array<int, kRows> tileCount
        = {2, 6, 10, 12, 12, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 12, 12, 10, 6, 2};

    /// Applies one hit of `_health` damage to `_slider`, the player's bar when `_isPlayerCheck`. A hit that finds
    /// the bar already empty ends the battle, lost by that bar's owner, and is not applied.
    void HpStateCheck(engine::Slider& _slider, engine::Image& _fill, float _health, bool _isPlayerCheck);
    /// A hit on the player's bar (true) or the enemy's; for scene bindings.
    void DamageValue(bool _isPlayerCheck, float _damage);
    /// Starts BattlePlay.
    void GameStart();
    /// Sets isBattleCheck half a second after it starts (game time).
    engine::Routine BattlePlay();
    void BattleGameOver();
    /// Marks the star conquered and pays its prize by kind.
    void BattleWinEvent();
    /// Eight distinct weighted catalogue items for the wheel (true) or ten for the slot machine.
    std::vector<const Item*> PrizeItemselect(bool isRouletteCheck);
    /// Shows the gold panel, counts the prize up, pays it and goes back to the star map.
    engine::Task<void> GoldTextAnimationAsync(int64_t _goldValue);
    /// Counts `_goldText` up from the prize total so far by `gold` in 0.5 s.
    void PrizeGoldAnimation(int64_t gold, engine::Text& _goldText);

    /// The gold a star pays: 100 per whole star point, in 64 bits, never negative.
    static int64_t GoldPrize(float starPoint);

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Start() override;

private:
    void BuildArena();
    void ColourFill(engine::Image& fill, float share);
    /// Adds the fought star to the conquered list once; called in the step its prize is paid.
    void StarConquered();
    /// The way back to the star map shared by every ending: top buttons, menu lock, scene change.
    static void ReturnToMap();
};
