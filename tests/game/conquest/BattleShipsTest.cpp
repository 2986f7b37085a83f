/*
 * Checks how the two ships hand damage and targets to their weapons, restart them on reload and
 * stop them after the battle, and what hits and laser contact cost. FakeWeapon replaces the real
 * weapons and counts the calls its ship makes, so a test decides when a reload happens.
 * BattleShips places extra ships with such weapons in the loaded battle scene, while BeamContact
 * uses the scene's own player. Damage is read from the referee's bars, which need about half a
 * second to settle after a hit.
 */
#include "engine/core/Delegate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/data/DefenseTower.h"

#include "BattleFixture.h"

#include <cmath>
#include <vector>

namespace {

using battle_test::BattleFixture;
using battle_test::Star;

// Enter passes on the address of the star, so it lives at namespace scope and outlasts each
// battle.
const SeizeStarData kHundred = Star("Hundred", 100.0f, Util::SeizeType::Gold);

/// A weapon that records what its ship asks of it and reports a reload when the test says so.
class FakeWeapon : public engine::Component, public IWeaponSeize {
public:
    Util::SeizeWeaponType kind = Util::SeizeWeaponType::Bullet;
    // No ship hands out a negative damage, so -1 marks a weapon that was never initialised. This
    // keeps it apart from the enemy missile, whose expected damage is 0.
    float damage = -1.0f;
    bool isPlayer = false;
    engine::Transform* target = nullptr;
    bool isBusy = false;
    bool isEnded = false;
    int attacks = 0;
    int ends = 0;
    engine::Delegate<void()> reloadCheck{"ReloadCheck"};

    void WeaponDataInit(engine::Transform* _targetPos, float _damage, bool _isPlayerCheck) override
    {
        target = _targetPos;
        damage = _damage;
        isPlayer = _isPlayerCheck;
        isEnded = false;
    }
    void WeaponAttack() override
    {
        // Calls after the end are ignored, but a call while busy still counts. A ship that
        // restarts a busy weapon is therefore exposed by `attacks`.
        if (!isEnded) {
            isBusy = true;
            ++attacks;
        }
    }
    void BattleEnd() override
    {
        isEnded = true;
        // Counts repeated calls as well, so a test can tell a single shutdown from several.
        ++ends;
    }
    bool WeaponWait() override { return isBusy; }
    bool BattleEndCheck() override { return isEnded; }
    Util::SeizeWeaponType WeaponType() override { return kind; }
    engine::DelegateId AddReloadCheck(std::function<void()> handler, const void* key) override
    {
        return reloadCheck.Add(std::move(handler), key);
    }
    void RemoveReloadCheck(const void* key) override { reloadCheck.RemoveByKey(key); }

    /// Ends the running cycle and reports the reload.
    void Reload()
    {
        // Cleared before the report, because the ship asks WeaponWait inside its handler and would
        // otherwise skip this weapon.
        isBusy = false;
        if (reloadCheck.Count() > 0) {
            reloadCheck.Invoke();
        }
    }
};

DefenseTower Tower(float towerDamage)
{
    DefenseTower tower;
    tower.towerDamage = towerDamage;
    return tower;
}

class BattleShips : public BattleFixture {
protected:
    /// A ship of its own beside the scene's disarmed ones, with one fake weapon per kind in `kinds`.
    template <class Ship>
    Ship& MakeShip(const char* name, const std::vector<Util::SeizeWeaponType>& kinds, std::vector<FakeWeapon*>& weapons)
    {
        engine::GameObject& object = engine::GameObject::Create(name);
        // Far from the scene's own ships, so that the two sets do not touch.
        object.transform().localPosition = {30.0f, 30.0f, 0.0f};
        auto& ship = object.AddComponent<Ship>();
        ship.battleSystem = referee;
        // Set before the next frame runs. Callers likewise fill in `weaponValue` before they step
        // the game, since the ship passes these values to its weapons when it starts.
        ship.target = {&targetObject().transform(), targetObject().Life()};
        for (Util::SeizeWeaponType kind : kinds) {
            engine::GameObject& holder = engine::GameObject::Create("FakeWeapon", &object.transform());
            auto& weapon = holder.AddComponent<FakeWeapon>();
            weapon.kind = kind;
            // Kept in the order of `kinds`, so a test can address each weapon by its index.
            weapons.push_back(&weapon);
            ship.weaponObject.emplace_back(&holder);
        }
        return ship;
    }

    engine::GameObject& targetObject()
    {
        // Created on first use and then shared, so every ship of a test aims at the same object.
        if (target_ == nullptr) {
            target_ = &engine::GameObject::Create("FakeTarget");
        }
        return *target_;
    }

    // Works for a star of 100 points: the first hit empties the bar, the wait lets its animation
    // finish, and the battle counts as over after one more hit.
    void EndBattle()
    {
        HitEnemy(100.0f);
        game.RunFor(0.5);
        HitEnemy(1.0f);
        ASSERT_FALSE(referee->isBattleCheck);
    }

    // Members rather than locals, because the ship is given their addresses.
    const DefenseTower gun = Tower(1.0f);
    const DefenseTower missile = Tower(2.0f);
    const DefenseTower laser = Tower(0.5f);

private:
    engine::GameObject* target_ = nullptr;
};

using Kind = Util::SeizeWeaponType;

} // namespace

TEST_F(BattleShips, EachWeaponGetsItsSidesDamageAndTarget)
{
    Enter(&kHundred);
    std::vector<FakeWeapon*> playerWeapons;
    std::vector<FakeWeapon*> enemyWeapons;
    auto& player = MakeShip<BattlePlayer>("TestPlayer", {Kind::Bullet, Kind::Missile, Kind::Laser}, playerWeapons);
    // The player's damage is the tower's value plus the module's: 1 + 0.5 for the gun, 2 + 1 for
    // the missile and 0.5 + 2 for the laser. The entries follow the order of the weapons.
    player.weaponValue = {&gun, &missile, &laser};
    MakeShip<BattleEnemy>("TestEnemy", {Kind::Bullet, Kind::Laser, Kind::Missile}, enemyWeapons);
    game.Step(2);

    struct Case {
        const char* what;
        FakeWeapon* weapon;
        float damage;
        bool isPlayer;
    };
    // A new player's modules: gun 0.5, missile 1, laser 2; the star's 100 points give 0.2 a bullet, 0.63 a tick.
    const Case cases[] = {
        {"player gun", playerWeapons[0], 1.5f, true},
        {"player missile", playerWeapons[1], 3.0f, true},
        {"player laser", playerWeapons[2], 2.5f, true},
        {"enemy gun", enemyWeapons[0], 0.2f, false},
        {"enemy laser", enemyWeapons[1], 0.63f, false},
        {"enemy missile", enemyWeapons[2], 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.weapon->damage, c.damage, 1e-5f);
        EXPECT_EQ(c.weapon->isPlayer, c.isPlayer);
        EXPECT_EQ(c.weapon->target, &targetObject().transform());
    }
}

TEST_F(BattleShips, WeaponsStartTogetherRestartAsTheyReloadAndAllStopAtTheFirstReportAfterTheEnd)
{
    Enter(&kHundred);
    std::vector<FakeWeapon*> w;
    auto& player = MakeShip<BattlePlayer>("TestPlayer", {Kind::Bullet, Kind::Missile, Kind::Laser}, w);
    player.weaponValue = {&gun, &missile, &laser};
    game.Step(2);
    for (FakeWeapon* weapon : w) {
        EXPECT_EQ(weapon->attacks, 0) << "nothing fires before the fight";
    }

    RunUntilFight();
    // One more frame lets the ship notice that the fight has begun.
    game.Step();
    for (FakeWeapon* weapon : w) {
        EXPECT_EQ(weapon->attacks, 1) << "the fight starts every weapon once";
    }
    w[0]->Reload();
    EXPECT_EQ(w[0]->attacks, 2) << "a reloaded weapon starts again at once";
    EXPECT_EQ(w[1]->attacks, 1) << "busy weapons are left alone";
    // Made idle without a report of its own, so only the report from the first weapon can restart
    // it.
    w[2]->isBusy = false;
    w[0]->Reload();
    EXPECT_EQ(w[0]->attacks, 3);
    EXPECT_EQ(w[2]->attacks, 2) << "any idle weapon of the ship starts with the one that reported";

    EndBattle();
    for (FakeWeapon* weapon : w) {
        EXPECT_EQ(weapon->ends, 0) << "the end alone switches nothing off";
    }
    // The reload report is the moment at which the ship notices the end. It comes from a weapon
    // other than the one used so far, which shows that any of them will do.
    w[1]->Reload();
    for (FakeWeapon* weapon : w) {
        EXPECT_EQ(weapon->ends, 1) << "the first report after the end ends every weapon";
    }
    w[2]->Reload();
    for (FakeWeapon* weapon : w) {
        EXPECT_EQ(weapon->ends, 1) << "a later report finds them ended";
        EXPECT_LE(weapon->attacks, 3);
    }

    // Disabling the ship must remove its handler, or a later reload would still call into it.
    player.gameObject().SetActive(false);
    EXPECT_EQ(w[0]->reloadCheck.Count(), 0) << "a disabled ship leaves its weapons' reports";
}

TEST_F(BattleShips, EveryHitOnThePlayerThroughDamageCostsTheStarsBulletDamage)
{
    Enter(&kHundred);
    RunUntilFight();
    BattlePlayer& player = *engine::FindObjectOfType<BattlePlayer>();
    // The 99 is ignored on this side: the bar drops from 30 by the star's bullet damage of 0.2, to
    // 29.8.
    player.Damage(99.0f);
    game.RunFor(0.5);
    EXPECT_NEAR(PlayerBar(), 29.8f, 1e-5f);

    BattleEnemy& enemy = *engine::FindObjectOfType<BattleEnemy>();
    enemy.Damage(7.5f);
    game.RunFor(0.5);
    EXPECT_NEAR(EnemyBar(), 92.5f, 1e-5f) << "the enemy takes what the shot carries";
}

class BeamContact : public BattleShips {
protected:
    void SetUp() override
    {
        BattleShips::SetUp();
        Enter(&kHundred);
        // Contact is tested only once hits count, so the first tick cannot fall into the opening.
        RunUntilFight();
        player = engine::FindObjectOfType<BattlePlayer>();
        beam = &engine::GameObject::Create("EnemyBeam");
        beam->tag = "laser";
        // Placed right on the player, so that switching the beam on is enough to make contact and
        // switching it off ends it.
        beam->transform().localPosition = player->transform().Position();
        auto& body = beam->AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        body.gravityScale = 0.0f;
        auto& box = beam->AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.SetSize({0.5f, 0.5f});
        beam->SetActive(false);
    }

    // Returns as soon as the player has registered the contact, so time measured afterwards starts
    // at the first tick.
    void Touch()
    {
        beam->SetActive(true);
        ASSERT_TRUE(game.RunUntil([this] { return player->isLaserAttackCheck; }, 1.0));
    }
    void Leave()
    {
        beam->SetActive(false);
        ASSERT_TRUE(game.RunUntil([this] { return !player->isLaserAttackCheck; }, 1.0));
    }
    /// Ticks landed so far, from what the bar shows once its animation has ended.
    int Ticks()
    {
        game.RunFor(0.5);
        // At 0.63 a tick, a bar at 23.07 has lost 6.93, which makes 11 ticks. Rounding absorbs the
        // small float error. Each call also lets half a second pass.
        return static_cast<int>(std::lround((30.0f - PlayerBar()) / referee->laserDamage));
    }

    BattlePlayer* player = nullptr;
    engine::GameObject* beam = nullptr;
};

TEST_F(BeamContact, ABeamTouchingForASecondLandsElevenTicksFromTheFirstFrameOfContact)
{
    Touch();
    game.Step();
    EXPECT_LT(PlayerBar(), 30.0f) << "the first tick comes at contact";
    // The single step above already took 0.02 seconds, so the contact lasts one second in total.
    // With a tick every 0.1 seconds, at 0.0, 0.1 and so on up to 1.0, that makes eleven.
    game.RunFor(1.0 - 0.02);
    Leave();
    EXPECT_EQ(Ticks(), 11);
    const float after = PlayerBar();
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(PlayerBar(), after) << "no tick after the beam has left";
}

TEST_F(BeamContact, ABeamThatLeavesAndComesBackWithinATickKeepsOneLoop)
{
    Touch();
    // Leave and Touch return as soon as the flag changes, so the gap is shorter than a tick and
    // the first loop is still waiting when the beam returns.
    Leave();
    Touch();
    game.RunFor(0.5);
    Leave();
    const int ticks = Ticks();
    // Half a second of contact gives about six ticks, and one either way allows for the frames
    // spent switching the beam.
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 7) << "two loops would land about twelve";
}
