#pragma once
// The hub's long-lived helper: the item catalogue, the message panel, the meteor mineral lists, the wave size
// and the working state of the advertisement offers and of background mining.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/ui/Text.h"
#include "game/core/interfaces/IGeneralMethod.h"
#include "game/core/interfaces/IGoogleAdmob.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteAtlas;
}

struct Item;
class MessageBox;
class StageManager;

class GeneralMethod : public engine::Component, public IGeneralMethod {
public:
    /// The item catalogue, searched by `itemID`; the entries live in the game tables.
    std::vector<const Item*> items;
    /// The shared message panel.
    engine::Ref<MessageBox> message;
    /// The minerals of the first and of the second meteor.
    std::vector<const Item*> itmeTypeA;
    std::vector<const Item*> itmeTypeB;
    /// The HUD label showing the stage index.
    engine::Ref<engine::Text> indexText;
    /// Pictures of the defence weapons, looked up by the weapon's `itemName`.
    const engine::SpriteAtlas* imageDefender = nullptr;
    /// The rewarded-advertisement banner (GoogleAdmob).
    engine::Ref<IGoogleAdmob> admob;
    /// The double-speed badge.
    engine::Ref<engine::GameObject> speedCountView;
    /// The main scene's wave manager while it is enabled; set by the wave manager itself.
    engine::Ref<StageManager> stageManager;

    /// Minerals delivered by mining ships in delivery order; in memory only, never saved.
    std::vector<const Item*> miningItem;
    /// Raised when a wave is lost: every live enemy ship goes back to its pool.
    engine::Delegate<void()> battleShipCheck{"battleShipCheck"};

    /// The running background-mining loop, if any.
    engine::RoutineHandle runRest;
    /// The pause of game time between two background-mining cycles.
    engine::WaitForSeconds delay3{180.0f};
    /// The mineral granted last to a type-A and to a type-B ship by background mining.
    const Item* typeAItem = nullptr;
    const Item* typeBItem = nullptr;
    /// Number of mining ships of each type counted by background mining.
    int typeA = 0;
    int typeB = 0;
    /// The `chance` weights of `itmeTypeA` and `itmeTypeB` in list order; built by the first mining loop.
    std::vector<float> chanceTypeA;
    std::vector<float> chanceTypeB;

    /// The wave size: ships in the next wave between waves, ships still to destroy during one. Saved.
    int indexEnemy = 0;
    /// The size of the running wave.
    int orgIndexEnemy = 0;
    /// The running stage made the wave grow.
    bool isEnemyIndexAddCheck = false;

    /// Where the battle stands, for what a save may store.
    enum class WavePhase { Idle, Wave, WinEnding, LoseEnding };
    WavePhase wavePhase() const { return wavePhase_; }

    /// true (the attack tap): the running wave's size is the wave size. false (a ship destroyed): one ship fewer
    /// to destroy; at 0 the wave is won. Ships count only while a wave runs.
    void EnemyCountCheck(bool isIndexSave);
    /// Grows the wave by `index` ships (the running one and the ones after it).
    void EnemyIndexSet(int index);
    /// Ends a wave in a win or a loss: stops the turrets and the spawning, plays the result, then resets.
    engine::Routine BattleMessage(bool isWin);
    /// Makes the battle ready for the next wave: sizes, labels, buttons, lock and the star's HP.
    void BattleValueReset(bool isWin);
    /// The wave size a save stores now: between waves the size itself; during a wave or a lost wave's ending the
    /// size before this wave's growth; after a win the grown size, so a reload never grows a wave twice.
    int WaveSizeToSave() const;
    /// The star's maximum HP a save stores now: after a win and before its reset, the maximum the reset grants.
    float StarHpToSave(float maxHP) const;

    /// Weights of the two advertisement offers: index 0 double speed, index 1 gold.
    std::vector<float> admobChoose{40.0f, 60.0f};
    /// Base gold of the gold offer.
    int64_t admobGold = 5000;
    /// The offer kind chosen last (0 double speed, 1 gold).
    int choose = 1;
    /// Seconds of game time before the first offer and after each offer, and between two looks for a moment to
    /// offer.
    static constexpr float kOfferPauseSeconds = 180.0f;
    static constexpr float kOfferPollSeconds = 8.0f;

    /// Starts the lost-battle sequence after the home star's HP reached zero.
    void LoseAnimation() override;
    /// Starts the loop of advertisement offers (AdMobPlayNow, fire and forget).
    void StartAdmob() override;
    /// The loop of advertisement offers; it never ends. Outside waves, while offers are armed, it offers double
    /// speed or gold through the banner every three minutes at most. Only one loop runs per run of the game: a
    /// second call ends at once.
    engine::Task<void> AdMobPlayNow();
    /// The offer loop has been started in this run.
    bool isAdmobLoopRunning() const { return isAdmobLoopRunning_; }
    /// Starts (true) or stops (false) background mining while the player is away from the mineral space. A start
    /// counts the saved ships of each type again and replaces the running loop; with no saved ship it starts
    /// nothing. A stop keeps the minerals already granted.
    void AddRestResource(bool isRunCheck) override;
    /// The background-mining loop: every `delay3` each counted type-A ship, then each type-B ship, brings one
    /// mineral drawn by its meteor's weights into the player inventory and `miningItem`, 1 s apart.
    engine::Routine RunRestResource();
    engine::GameObject* SpeedCountView() const override { return speedCountView.Get(); }
    const Item* FindItem(std::string_view itemID) const override;

private:
    WavePhase wavePhase_ = WavePhase::Idle;
    /// The wave size when the running wave was started, before its growth.
    int waveSizeAtStart_ = 0;
    engine::RoutineHandle battleMessage_;

public:
    /// Turns a hex colour code given without '#' (RGB, RGBA, RRGGBB or RRGGBBAA) into a colour; a code that does
    /// not parse gives opaque white and a log line.
    static engine::Color ColorHEX(std::string_view code);
    /// Large numbers with a K, M, B, T or Q suffix and two decimals ("1.50K"); below 1,000 the plain integer.
    static std::string FormatNumber(int64_t value);

    /// Whether the player inventory holds at least `needCount` of the item, counted over all its stacks. The
    /// answer is ready at once.
    engine::Task<bool> UpgradeItemMatching(const Item* item, int needCount);
    /// Takes `count` of the item from the player inventory's stacks in slot order; never below 0 (a shortfall
    /// is logged). Callers check the amount with UpgradeItemMatching first.
    void SlotItemCountCheck(const Item* item, int count);

private:
    /// One background-mining grant: a mineral of `minerals` drawn by `chances` goes into the player inventory (if
    /// it has room) and onto `miningItem`. Returns it, or nullptr (logged) when nothing could be drawn.
    const Item* GrantRestMineral(
        const std::vector<const Item*>& minerals, const std::vector<float>& chances, std::string_view listName);

    bool isAdmobLoopRunning_ = false;
};
