/*
 * Plays the defence scene by itself through the same taps and clicks a player would make. Advance
 * is a state machine meant to be called again and again: it waits for the scene, lets Choose pick
 * a purchase, an upgrade or an attack, has Begin turn that plan into steps, and runs them until
 * one has to wait. Finish logs the result, and after an attack the bot waits for the wave to end.
 * Any step that fails or takes too long goes through Abandon, which returns to choosing.
 */
#include "game/scenes/DefenceBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/defence/NodeManager.h"
#include "game/defence/UpgradeMenu.h"

#include <algorithm>
#include <utility>

namespace {

// Game seconds a step may wait for its window before the bot gives the action up.
constexpr double kStepTimeoutSeconds = 5.0;
// Game seconds after the scene's start before the first action: the hub takes world taps again after 1 s and the
// saved weapons are rebuilt 0.3 s after the nodes start.
constexpr double kStartSeconds = 1.5;

// Looks at the saved records, not at objects in the scene, so a weapon counts as built once its
// record exists.
bool IsBuilt(const std::string& weaponId)
{
    const auto& saved = DataManager::Instance().createWeapon;
    return std::ranges::any_of(saved, [&](const SaveWeaponModel& record) { return record.weaponId == weaponId; });
}

// With saved weapons on nodes 0, 1 and 3, this gives 2. It gives -1 when all nodes are taken or
// the count is 0.
int LowestFreeNode(int nodeCount)
{
    const auto& saved = DataManager::Instance().createWeapon;
    for (int node = 0; node < nodeCount; ++node) {
        if (std::ranges::none_of(saved, [node](const SaveWeaponModel& record) { return record.nodeIndex == node; })) {
            return node;
        }
    }
    return -1;
}

} // namespace

// The outer index is the weapon's place in the catalogue, the inner numbers are its upgrade rows:
// weapon 3 uses rows 1 and 2, so row 0 is not bought for it.
const std::vector<std::vector<int>>& DefenceBot::TurretRows()
{
    static const std::vector<std::vector<int>> rows = {{0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {1, 2}};
    return rows;
}

// Only reads the game's state. With no free node, both purchase stages are skipped and an upgrade
// or an attack remains.
DefenceBot::Plan DefenceBot::Choose(int nodeCount)
{
    const GameManager& hub = GameManager::Instance();
    const auto& catalogue = hub.weaponItem;
    const int64_t gold = hub.goldAmount;
    Plan plan;
    const int freeNode = LowestFreeNode(nodeCount);

    // The cheaper of cannon and laser comes first: the first weapon must hurt ships.
    if (catalogue.size() > 2 && catalogue[1] != nullptr && catalogue[2] != nullptr) {
        const int first = catalogue[2]->price < catalogue[1]->price ? 2 : 1;
        const bool anyShipKiller = IsBuilt(catalogue[1]->defenseWeaponID) || IsBuilt(catalogue[2]->defenseWeaponID);
        if (!anyShipKiller && freeNode >= 0 && gold >= catalogue[static_cast<std::size_t>(first)]->price) {
            return {Plan::Kind::BuyWeapon, first, freeNode, 0, catalogue[static_cast<std::size_t>(first)]->price};
        }
    }
    // Then any affordable weapon not yet built, cheapest first.
    std::optional<Plan> best;
    for (std::size_t i = 0; i < catalogue.size() && freeNode >= 0; ++i) {
        const CreatedWeaponInfo* weapon = catalogue[i];
        if (weapon == nullptr || IsBuilt(weapon->defenseWeaponID) || weapon->price > gold) {
            continue;
        }
        // The strict comparison keeps the earlier weapon when two cost the same.
        if (!best || weapon->price < best->cost) {
            best = Plan{Plan::Kind::BuyWeapon, static_cast<int>(i), freeNode, 0, weapon->price};
        }
    }
    if (best) {
        return *best;
    }
    // Else the cheapest affordable level of a row the built turrets read.
    const auto& towers = DataManager::Instance().upgradeTM;
    // One index runs through three lists of possibly different lengths, so the loop stops at the
    // shortest.
    for (std::size_t i = 0; i < catalogue.size() && i < towers.size() && i < TurretRows().size(); ++i) {
        if (catalogue[i] == nullptr || !IsBuilt(catalogue[i]->defenseWeaponID)) {
            continue;
        }
        for (int row : TurretRows()[i]) {
            const auto& rows = towers[i].upgradeModelData;
            if (static_cast<std::size_t>(row) >= rows.size()) {
                continue;
            }
            const int64_t cost = rows[static_cast<std::size_t>(row)].upgradeCost;
            // A row at or above the cap is left out however much gold there is. Of rows costing
            // 500 and 300, with 400 gold, the second is taken.
            if (cost > gold || cost >= UpgradeMenu::kCostCap) {
                continue;
            }
            if (!best || cost < best->cost) {
                best = Plan{Plan::Kind::UpgradeRow, static_cast<int>(i), 0, row, cost};
            }
        }
    }
    if (best) {
        return *best;
    }
    plan.kind = Plan::Kind::Attack;
    return plan;
}

DefenceBot::DefenceBot(engine::ScriptActions actions)
    : actions_(std::move(actions))
{
}

void DefenceBot::Advance()
{
    if (!GameManager::HasInstance() || !DataManager::HasInstance()) {
        return;
    }
    GameManager& hub = GameManager::Instance();
    const double now = engine::Time::time();
    switch (stage_) {
    case Stage::Starting:
        // A negative value means the wait has not begun. It starts at the first call that finds
        // both managers: at 10.0 s, the bot is ready from 11.5 s.
        if (readyAt_ < 0.0) {
            readyAt_ = now + kStartSeconds;
        }
        if (now >= readyAt_ && hub.mainCamera && !hub.isOpenMenu
            && engine::FindObjectOfType<NodeManager>() != nullptr) {
            stage_ = Stage::Idle;
        }
        return;
    case Stage::Idle: {
        if (hub.isAttackStage || hub.isOpenMenu) {
            return;
        }
        const NodeManager* nodes = engine::FindObjectOfType<NodeManager>();
        Begin(Choose(nodes != nullptr ? static_cast<int>(nodes->nodeList.size()) : 0));
        return;
    }
    case Stage::Steps:
        // stepStarted_ is renewed after every finished step, so the 5 seconds apply to one step
        // and not to the whole action.
        if (now - stepStarted_ > kStepTimeoutSeconds) {
            Abandon("step '" + steps_[next_].name + "' did not finish in time");
            return;
        }
        // Several steps can finish in one call; the loop stops at the first that must wait, and
        // the next call tries that one again.
        while (next_ < steps_.size() && RunStep(steps_[next_])) {
            ++next_;
            stepStarted_ = now;
        }
        // After Abandon the list is empty and next_ is 0, which also looks like the end. The stage
        // test keeps a failed action from being logged as done.
        if (stage_ == Stage::Steps && next_ >= steps_.size()) {
            Finish();
        }
        return;
    case Stage::WaitWave:
        // The flag remembers that the wave began. Without it, a call made before the wave starts
        // would take the quiet state for its end. Once set, it also lifts the time limit, so a
        // long wave is not given up.
        waveSeen_ = waveSeen_ || hub.isAttackStage;
        if (waveSeen_ && !hub.isAttackStage && !hub.isOpenMenu) {
            stage_ = Stage::Idle;
        } else if (!waveSeen_ && now - stepStarted_ > kStepTimeoutSeconds) {
            Abandon("the wave did not start");
        }
        return;
    }
}

void DefenceBot::Begin(const Plan& plan)
{
    // The plan is kept because Finish reports from it after the steps are done.
    plan_ = plan;
    steps_.clear();
    next_ = 0;
    stepStarted_ = engine::Time::time();
    const auto& catalogue = GameManager::Instance().weaponItem;
    switch (plan.kind) {
    case Plan::Kind::BuyWeapon: {
        const std::string card = "WeaponCard" + std::to_string(plan.weapon);
        steps_ = {{Step::Kind::Tap, "Node" + std::to_string(plan.node)}, {Step::Kind::WaitFor, card},
            {Step::Kind::Click, card}, {Step::Kind::WaitFor, "WeaponBuyOkButton"},
            {Step::Kind::Click, "WeaponBuyOkButton"}, {Step::Kind::WaitClosed, ""},
            {Step::Kind::WaitBuilt, catalogue[static_cast<std::size_t>(plan.weapon)]->defenseWeaponID}};
        break;
    }
    case Plan::Kind::UpgradeRow: {
        const std::string row = "UpgradeRow" + std::to_string(plan.row) + "Button";
        steps_ = {{Step::Kind::Tap, catalogue[static_cast<std::size_t>(plan.weapon)]->weaponObject},
            {Step::Kind::WaitFor, "WeaponUpgradeButton"}, {Step::Kind::Click, "WeaponUpgradeButton"},
            {Step::Kind::WaitFor, row}, {Step::Kind::Click, row}, {Step::Kind::Click, "UpgradeBackButton"},
            {Step::Kind::Click, "WeaponMenuCloseButton"}, {Step::Kind::WaitClosed, ""}};
        break;
    }
    case Plan::Kind::Attack:
        if (!actions_.exists || !actions_.exists("AttackButton")) {
            if (!attackMissingLogged_) {
                engine::Log::Warn("Bot: nothing affordable and no AttackButton to press; waiting");
                attackMissingLogged_ = true;
            }
            // Returning here leaves the stage at Idle, so the next call chooses again; the flag
            // keeps the warning from being repeated.
            return;
        }
        steps_ = {{Step::Kind::Click, "AttackButton"}};
        break;
    }
    stage_ = Stage::Steps;
}

// False means either "not yet" or "given up". After Abandon the list that held the step is
// cleared, so the step must not be read again.
bool DefenceBot::RunStep(const Step& step)
{
    switch (step.kind) {
    case Step::Kind::Tap: {
        const std::optional<engine::Vector2> at = actions_.locate ? actions_.locate(step.name) : std::nullopt;
        if (!at) {
            Abandon("no object named '" + step.name + "' to tap");
            return false;
        }
        actions_.tap(*at);
        return true;
    }
    case Step::Kind::WaitFor:
        return actions_.exists && actions_.exists(step.name);
    case Step::Kind::Click:
        // A refused click ends the action at once instead of being retried, which is why buttons
        // that appear late have a WaitFor before them.
        if (!actions_.click || !actions_.click(step.name)) {
            Abandon("the button '" + step.name + "' took no click");
            return false;
        }
        return true;
    case Step::Kind::WaitClosed:
        return !GameManager::Instance().isOpenMenu;
    case Step::Kind::WaitBuilt:
        return IsBuilt(step.name);
    }
    return false;
}

void DefenceBot::Finish()
{
    const auto& catalogue = GameManager::Instance().weaponItem;
    const CreatedWeaponInfo* weapon = catalogue[static_cast<std::size_t>(plan_.weapon)];
    switch (plan_.kind) {
    case Plan::Kind::BuyWeapon:
        engine::Log::Info(
            "Bot: bought {} on node {} for {}", weapon->itemName, plan_.node, GameManager::GoldTextConvert(plan_.cost));
        stage_ = Stage::Idle;
        return;
    case Plan::Kind::UpgradeRow: {
        const auto& rows = DataManager::Instance().upgradeTM[static_cast<std::size_t>(plan_.weapon)].upgradeModelData;
        engine::Log::Info("Bot: upgraded {} row {} to level {} for {}", weapon->itemName, plan_.row,
            rows[static_cast<std::size_t>(plan_.row)].upgradCount, GameManager::GoldTextConvert(plan_.cost));
        stage_ = Stage::Idle;
        return;
    }
    case Plan::Kind::Attack:
        engine::Log::Info("Bot: attack with {} gold", GameManager::GoldTextConvert(GameManager::Instance().goldAmount));
        // The flag may still be set from the last wave and would end the new wait too early. The
        // clock restarts so that the wave gets its own 5 seconds to begin.
        waveSeen_ = false;
        stepStarted_ = engine::Time::time();
        stage_ = Stage::WaitWave;
        return;
    }
}

void DefenceBot::Abandon(const std::string& why)
{
    engine::Log::Warn("Bot: gave up an action: {}", why);
    steps_.clear();
    next_ = 0;
    stage_ = Stage::Idle;
}
