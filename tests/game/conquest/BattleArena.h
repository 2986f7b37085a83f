/*
 * Provides the fixture on which weapon tests fire real weapons at recording targets. SetUp loads
 * the game, builds the scene, runs one frame, looks up the weapons and then starts listening for
 * sounds. Tests read the results through the recorders, the pool counts and the list of played
 * sounds. The sound listener points at the fixture, so TearDown has to remove it.
 */
#pragma once
// A small conquest arena for the weapon tests: the two ships as plain damage recorders, an "endLine" frame, the
// scene's object pool and a canvas for the icons, with the battle's weapons built on the ships.

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/conquest/BattleMissile.h"
#include "game/conquest/SeizeBullet.h"
#include "game/conquest/SeizeLaser.h"
#include "game/conquest/SeizeMissile.h"
#include "game/core/EnemyPool.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/interfaces/IDamage.h"
#include "game/scenes/BattlePlayWeapons.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace conquest_test {

/// Stands in for a ship: records every hit with its game time, and the tags of the triggers that touch it.
class ShipRecorder : public engine::Component, public IDamage {
public:
    // One pair for each Damage call in the order of the calls, with the amount exactly as it was
    // passed.
    std::vector<std::pair<double, float>> hits;
    std::vector<std::string> touchedBy;
    void Damage(float _damage) override { hits.emplace_back(engine::Time::time(), _damage); }
    // Adds a tag on each entry, so an object that leaves and comes back is listed twice.
    void OnTriggerEnter2D(engine::Collider2D& other) override { touchedBy.push_back(other.gameObject().tag); }
};

/// A trigger box at `position`, tagged `tag`, with a kinematic body; a recorder when `withDamage`.
inline engine::GameObject& Block(
    const std::string& name, const std::string& tag, engine::Vector3 position, engine::Vector2 size, bool withDamage)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    object.tag = tag;
    object.transform().localPosition = position;
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    // A kinematic body without gravity stays where it was put, yet still takes part in trigger
    // contacts.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.gravityScale = 0.0f;
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.isTrigger = true;
    if (withDamage) {
        object.AddComponent<ShipRecorder>();
    }
    return object;
}

class BattleArena : public ::testing::Test {
protected:
    // The player sits 10 units to the right of the enemy and 6 below it, so shots between them fly
    // diagonally and aiming errors on either axis show.
    static constexpr engine::Vector3 kPlayerAt{15.0f, 2.0f, 0.0f};
    static constexpr engine::Vector3 kEnemyAt{5.0f, 8.0f, 0.0f};

    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.LoadScene("ArenaTest", [this](engine::Scene& scene) {
            engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.transform().localPosition = {10.0f, 5.0f, -10.0f};
            cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
            engine::GameObject& poolObject = engine::GameObject::Create("ObjectPool");
            auto& objects = poolObject.AddComponent<ObjectPool>();
            objects.gamePoolParent = &poolObject.transform();
            objects.effectPoolParent = &poolObject.transform();
            engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
            canvasObject.AddComponent<engine::Canvas>();
            canvasObject.AddComponent<engine::RectTransform>();
            engine::GameObject& icons = engine::GameObject::Create("WeaponIcons", &canvasObject.transform());
            icons.AddComponent<engine::RectTransform>();
            player = &Block("BattlePlayer", "battleShip", kPlayerAt, {2.0f, 1.0f}, true);
            enemy = &Block("BattleEnemy", "enemy", kEnemyAt, {2.0f, 1.0f}, true);
            // The four boxes overlap at the corners: the sides reach from y -5 to 15 and the top
            // and bottom from x -5 to 25. A shot leaving in any direction therefore has to cross
            // an "endLine".
            Block("EndLineLeft", "endLine", {-3.0f, 5.0f, 0.0f}, {1.0f, 20.0f}, false);
            Block("EndLineRight", "endLine", {23.0f, 5.0f, 0.0f}, {1.0f, 20.0f}, false);
            Block("EndLineBottom", "endLine", {10.0f, -4.0f, 0.0f}, {30.0f, 1.0f}, false);
            Block("EndLineTop", "endLine", {10.0f, 14.0f, 0.0f}, {30.0f, 1.0f}, false);
            // Comes last because the weapons are built on the ships and the icon parent made
            // above.
            weapons = BattlePlayWeapons::Build(scene, *player, *enemy, icons.transform());
        });
        game.Step();
        // The positions are fixed: gun, launcher, laser for the player and gun, laser for the
        // enemy. `at` throws if a list is too short, and a weapon of another type gives a null
        // that the assertion below catches.
        playerGun = weapons.player.at(0)->GetComponent<SeizeBullet>();
        launcher = weapons.player.at(1)->GetComponent<SeizeMissile>();
        playerLaser = weapons.player.at(2)->GetComponent<SeizeLaser>();
        enemyGun = weapons.enemy.at(0)->GetComponent<SeizeBullet>();
        enemyLaser = weapons.enemy.at(1)->GetComponent<SeizeLaser>();
        ASSERT_TRUE(playerGun && launcher && playerLaser && enemyGun && enemyLaser);
        game.Hub().soundPlay.Add(
            [this](const std::string& kind, int index) { played.emplace_back(kind, index); }, this);
    }

    void TearDown() override
    {
        // The manager may already be gone when a test ends, and asking first avoids reaching for
        // it.
        if (GameManager::HasInstance()) {
            game.Hub().soundPlay.RemoveByKey(this);
        }
    }

    ShipRecorder& PlayerHits() { return *player->GetComponent<ShipRecorder>(); }
    ShipRecorder& EnemyHits() { return *enemy->GetComponent<ShipRecorder>(); }
    // Found by name on each call, so this works only once SetUp has built the scene.
    PoolList& Enemies() { return engine::GameObject::Find("EnemyPool")->GetComponent<EnemyPool>()->enemyPoolList; }
    PoolList& Effects() { return engine::GameObject::Find("ObjectPool")->GetComponent<ObjectPool>()->effectList; }
    /// Objects of enemy-pool `entry` out of their queue now.
    int Out(int entry) { return Enemies().MadeCount(entry) - Enemies().QueuedCount(entry); }
    double Now() const { return engine::Time::time(); }
    // Counts only sounds of kind "fx", since another kind may use the same index.
    int Played(int index) const
    {
        int n = 0;
        for (const auto& [kind, i] : played) {
            n += kind == "fx" && i == index ? 1 : 0;
        }
        return n;
    }

    support::GameHarness game;
    engine::GameObject* player = nullptr;
    engine::GameObject* enemy = nullptr;
    BattlePlayWeapons::Weapons weapons;
    SeizeBullet* playerGun = nullptr;
    SeizeMissile* launcher = nullptr;
    SeizeLaser* playerLaser = nullptr;
    SeizeBullet* enemyGun = nullptr;
    SeizeLaser* enemyLaser = nullptr;
    std::vector<std::pair<std::string, int>> played;
};

} // namespace conquest_test
