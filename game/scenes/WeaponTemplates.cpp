/*
 * Builds the four placeable weapons and the things they shoot from code, as named templates.
 * Register stores one builder per name, and a builder receives a root object, adds components and
 * children to it and links them by pointer. The weapon builders look up their table row through
 * Weapon, let WeaponRoot add the shared parts, then attach an aiming barrel or a pair of guns that
 * share the row's weaponValue. The projectile builders need no table data.
 */
#include "game/scenes/WeaponTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/data/GameTables.h"
#include "game/defence/BulletControll.h"
#include "game/defence/CannonBarre.h"
#include "game/defence/CannonFire.h"
#include "game/defence/CannonGun.h"
#include "game/defence/CreateWeaponState.h"
#include "game/defence/GunBarre.h"
#include "game/defence/LaserFire.h"
#include "game/defence/LaserGun.h"
#include "game/defence/PooledEffect.h"
#include "game/defence/RobotMissile.h"
#include "game/defence/VulcanGun.h"

#include <memory>
#include <string>

namespace WeaponTemplates {
namespace {

// Seconds between two shots: the length of the firing clip, whose event fires once a pass.
constexpr float kCannonFireSeconds = 1.2f;
// Gives 60 / 1.6 = 37.5 shots a minute, against 60 / 1.2 = 50 for the cannon.
constexpr float kLaserFireSeconds = 1.6f;

// Adds the picture to the given object itself and makes no child. The layer is fixed to "Object"
// here; the projectile builders change it to "Effect" through the returned reference.
engine::SpriteRenderer& Sprite(engine::GameObject& object, const std::string& sprite, engine::Vector2 size, int order)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingLayerName = "Object";
    renderer.sortingOrder = order;
    return renderer;
}

// The position is relative to the parent, so a muzzle placed under a barrel follows it as it
// turns.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector3 local)
{
    engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
    child.transform().localPosition = local;
    return child;
}

// Gravity is switched off because a Dynamic body would otherwise fall while it flies.
engine::Rigidbody2D& FloatingBody(engine::GameObject& object, engine::RigidbodyType2D type)
{
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(type);
    body.gravityScale = 0.0f;
    return body;
}

// Returns null when the table has no such row. The builders accept that: the weapon is still
// built, but with a null tower and no upgrade parts. The pointer leads into the table's own
// vector, so it holds only as long as that vector is not resized.
const CreatedWeaponInfo* Weapon(const GameTables& tables, std::size_t index)
{
    return index < tables.weapons.size() ? &tables.weapons[index] : nullptr;
}

/// The firing animation of a barrel: while "isAttack" is on, the clip loops and its event shoots once a pass.
std::shared_ptr<const engine::AnimatorController> FiringController(
    const std::string& name, float seconds, const std::string& operation)
{
    auto clip = std::make_shared<engine::AnimationClip>(name + "Fire", seconds);
    // The barrel kicks back from 0.28 to 0.2 in 0.08 seconds, returns by 0.4 and rests until the
    // clip ends, so `seconds` has to be longer than 0.4. The shot falls at 0.05, during the kick.
    // The rest position equals the one AimingBarrel gives BarrelSprite. The movement runs along
    // the barrel's own x axis, so it fits whatever direction the barrel points.
    clip->LocalPosition("BarrelSprite",
            {{0.0f, {0.28f, 0.0f, 0.0f}}, {0.08f, {0.2f, 0.0f, 0.0f}}, {0.4f, {0.28f, 0.0f, 0.0f}},
                {seconds, {0.28f, 0.0f, 0.0f}}})
        .Event(0.05f, operation);
    auto controller = std::make_shared<engine::AnimatorController>(name + "Barrel");
    controller->Bool("isAttack").State("Idle", nullptr).State("Fire", clip);
    controller->Transition("Idle", "Fire").If("isAttack");
    controller->Transition("Fire", "Idle").IfNot("isAttack");
    return controller;
}

/// The root of a placed weapon: its state, its tap collider, its base and one hidden upgrade part per row.
CreateWeaponState& WeaponRoot(engine::GameObject& root, const CreatedWeaponInfo* weapon, const std::string& base)
{
    auto& state = root.AddComponent<CreateWeaponState>();
    state.weapon = weapon;
    auto& tap = root.AddComponent<engine::BoxCollider2D>();
    tap.SetSize({1.0f, 1.0f});
    // As a trigger it can be found by taps without pushing other bodies away.
    tap.isTrigger = true;
    Sprite(root, base, {1.1f, 1.1f}, 2);
    // Picture and place of each upgrade part; both lists are read with the same row index, so they
    // must stay equally long.
    static const char* const parts[]
        = {"unit_damage", "unit_range", "unit_turn", "unit_bullet", "unit_bullet", "unit_bullet"};
    static const engine::Vector3 spots[] = {{-0.38f, -0.36f, 0.0f}, {0.38f, -0.36f, 0.0f}, {-0.38f, 0.3f, 0.0f},
        {0.38f, 0.3f, 0.0f}, {0, -0.45f, 0}, {0, 0.45f, 0}};
    const std::size_t rows = weapon != nullptr ? weapon->upgradeCost.size() : 0;
    // The limit of 6 is the length of the two lists above; further rows get no part. With three
    // rows the parts are Unit0 at the lower left, Unit1 at the lower right and Unit2 at the upper
    // left.
    for (std::size_t r = 0; r < rows && r < 6; ++r) {
        engine::GameObject& part = Child(root, "Unit" + std::to_string(r), spots[r]);
        Sprite(part, parts[r], {0.3f, 0.3f}, 4);
        part.SetActive(false);
        // Added in row order, so unit[r] belongs to upgrade row r. BuildRobot relies on this.
        state.unit.push_back(&part);
    }
    return state;
}

// Builds the part shared by cannon and laser. `operation` serves as the event name and as the stem
// of the clip and controller names: "CannonAttack" gives "CannonAttackFire" and
// "CannonAttackBarrel".
void AimingBarrel(engine::GameObject& barrel, const DefenseTower* tower, CannonBarre::SelectWeapon kind,
    const std::string& sprite, float fireSeconds, const std::string& operation)
{
    barrel.transform().localEulerAngles = {0.0f, 0.0f, kind == CannonBarre::SelectWeapon::cannon ? 18.0f : 10.0f};
    engine::GameObject& look = Child(barrel, "BarrelSprite", {0.28f, 0.0f, 0.0f});
    Sprite(look, sprite, {0.8f, 0.34f}, 3);
    auto& anim = barrel.AddComponent<engine::Animator>();
    anim.SetController(FiringController(operation, fireSeconds, operation));
    // Starts disabled, so no firing event can run until the animator is enabled; CannonBarre holds
    // a pointer to it.
    anim.SetEnabled(false);
    auto& aim = barrel.AddComponent<CannonBarre>();
    aim.item = tower;
    aim.anim = &anim;
    aim.selectWeapon = kind;
}

void BuildCannon(engine::GameObject& root, const CreatedWeaponInfo* weapon)
{
    const DefenseTower* tower = weapon != nullptr ? weapon->weaponValue : nullptr;
    WeaponRoot(root, weapon, "turret_base_cannon");
    engine::GameObject& barrel = Child(root, "Barrel", {0.0f, 0.05f, 0.0f});
    AimingBarrel(barrel, tower, CannonBarre::SelectWeapon::cannon, "cannon_barrel", kCannonFireSeconds, "CannonAttack");
    engine::GameObject& muzzle = Child(barrel, "Muzzle", {0.62f, 0.0f, 0.0f});
    auto& gun = muzzle.AddComponent<CannonGun>();
    gun.item = tower;
    // Sits on the barrel beside the animator whose clip names the CannonAttack event, while the
    // gun itself is at the muzzle.
    auto& fire = barrel.AddComponent<CannonFire>();
    fire.gunFire = &gun;
    fire.towerName = 1;
}

void BuildLaser(engine::GameObject& root, const CreatedWeaponInfo* weapon)
{
    const DefenseTower* tower = weapon != nullptr ? weapon->weaponValue : nullptr;
    WeaponRoot(root, weapon, "turret_base_laser");
    engine::GameObject& barrel = Child(root, "Barrel", {0.0f, 0.05f, 0.0f});
    AimingBarrel(barrel, tower, CannonBarre::SelectWeapon::laser, "laser_barrel", kLaserFireSeconds, "LaserAttack");
    engine::GameObject& muzzle = Child(barrel, "Muzzle", {0.6f, 0.0f, 0.0f});
    // Kinematic, so the muzzle follows the barrel and is not moved by forces.
    FloatingBody(muzzle, engine::RigidbodyType2D::Kinematic);
    auto& line = muzzle.AddComponent<engine::LineRenderer>();
    line.sprite = "laser_beam";
    line.SetWidth(0.12f);
    line.sortingLayerName = "Effect";
    // Two points make the beam one straight segment.
    line.SetPositionCount(2);
    line.SetEnabled(false);
    auto& edge = muzzle.AddComponent<engine::EdgeCollider2D>();
    edge.isTrigger = true;
    // Line and edge collider both start off, so at first the beam is neither seen nor able to
    // touch anything.
    edge.SetEnabled(false);
    auto& beam = muzzle.AddComponent<LaserGun>();
    beam.item = tower;
    beam.laserPoint = &muzzle;
    beam.lineRenderer = &line;
    beam.edgeCollider = &edge;
    beam.towerName = 2;
    // The result is used without a null check because AimingBarrel has already added CannonBarre
    // to this barrel; that call must stay ahead of this line.
    barrel.GetComponent<CannonBarre>()->laserGun = &beam;
    barrel.AddComponent<LaserFire>().laserGun = &beam;
}

// Makes one gun of a pair, with `isLeft` choosing its name, its side and its flag. The muzzle sits
// at the tip of the picture: centre 0.2 plus half of the width 0.5 gives 0.45.
GunBarre& BuildGun(engine::GameObject& root, const DefenseTower* tower, bool isLeft, const std::string& sprite)
{
    engine::GameObject& gunObject = Child(root, isLeft ? "GunLeft" : "GunRight", {isLeft ? -0.2f : 0.2f, 0.08f, 0.0f});
    gunObject.transform().localEulerAngles = {0.0f, 0.0f, 18.0f};
    engine::GameObject& look = Child(gunObject, "GunSprite", {0.2f, 0.0f, 0.0f});
    Sprite(look, sprite, {0.5f, 0.16f}, 3);
    engine::GameObject& muzzle = Child(gunObject, "Muzzle", {0.45f, 0.0f, 0.0f});
    auto& vulcan = muzzle.AddComponent<VulcanGun>();
    vulcan.item = tower;
    auto& gun = gunObject.AddComponent<GunBarre>();
    gun.gun = &vulcan;
    gun.item = tower;
    gun.isLetfRight = isLeft;
    return gun;
}

void BuildVulcan(engine::GameObject& root, const CreatedWeaponInfo* weapon)
{
    const DefenseTower* tower = weapon != nullptr ? weapon->weaponValue : nullptr;
    WeaponRoot(root, weapon, "turret_base_vulcan");
    BuildGun(root, tower, true, "vulcan_gun");
    BuildGun(root, tower, false, "vulcan_gun");
}

void BuildRobot(engine::GameObject& root, const CreatedWeaponInfo* weapon)
{
    const DefenseTower* tower = weapon != nullptr ? weapon->weaponValue : nullptr;
    CreateWeaponState& state = WeaponRoot(root, weapon, "turret_base_robot");
    // False for a missing table row or one with fewer than three upgrades; the robot then has no
    // launcher part.
    if (state.unit.size() > 2 && state.unit[2]) {
        // Upgrade part 2 is the missile launcher; the robot fires missiles once it shows.
        state.unit[2]->name = "Launcher";
        if (auto* look = state.unit[2]->GetComponent<engine::SpriteRenderer>()) {
            // Replaces the picture and size that WeaponRoot gave this part; its place and hidden
            // state stay.
            look->sprite = "robot_launcher";
            look->size = {0.42f, 0.32f};
        }
    }
    GunBarre& left = BuildGun(root, tower, true, "robot_gun");
    // Lets this gun reach the upgrade parts, among them the launcher. The right gun is not given
    // the state.
    left.robot = &state;
    BuildGun(root, tower, false, "robot_gun");
}

void BuildShell(engine::GameObject& root, const std::string& sprite, engine::Vector2 size, int entry, bool isCannon)
{
    Sprite(root, sprite, size, 6).sortingLayerName = "Effect";
    auto& contact = root.AddComponent<engine::CircleCollider2D>();
    // Follows the height of the picture, so the contact circle stays narrow: 0.06 for the bullet
    // of height 0.1 and 0.12 for the shell of height 0.2.
    contact.SetRadius(size.y * 0.6f);
    contact.isTrigger = true;
    auto& body = FloatingBody(root, engine::RigidbodyType2D::Dynamic);
    auto& shell = root.AddComponent<BulletControll>();
    shell.rb = &body;
    shell.sprite = root.GetComponent<engine::SpriteRenderer>();
    shell.objectIndex = entry;
    shell.effectIndex = shellBurstEntry;
    shell.isCannon = isCannon;
    shell.enemySelect = isCannon ? BulletControll::EnemySelect::enemy : BulletControll::EnemySelect::enemyWeapon;
    if (isCannon) {
        // The splash circle sits on a child, apart from the root's small contact circle. It starts
        // disabled so that its wider range touches nothing during flight. Vulcan bullets get no
        // such zone.
        engine::GameObject& splash = Child(root, "Splash", {0.0f, 0.0f, 0.0f});
        auto& zone = splash.AddComponent<engine::CircleCollider2D>();
        zone.SetRadius(BulletControll::splashRange);
        zone.isTrigger = true;
        zone.SetEnabled(false);
        shell.circleCollider = &zone;
    }
}

// A picture without collider or body, so the burst itself hits nothing.
void BuildBurst(engine::GameObject& root)
{
    Sprite(root, "shell_burst", {0.6f, 0.6f}, 7).sortingLayerName = "Effect";
    auto& effect = root.AddComponent<PooledEffect>();
    effect.entry = shellBurstEntry;
    effect.showSeconds = 0.3f;
}

void BuildRobotMissile(engine::GameObject& root)
{
    Sprite(root, "robot_missile", {0.18f, 0.42f}, 6).sortingLayerName = "Effect";
    engine::GameObject& spray = Child(root, "Spray", {0.0f, -0.28f, 0.0f});
    Sprite(spray, "missile_spray", {0.16f, 0.26f}, 5).sortingLayerName = "Effect";
    // The flame starts hidden, and the burn clip only scales it; RobotMissile holds the pointer
    // through which it can be shown.
    spray.SetActive(false);
    auto burn = std::make_shared<engine::AnimationClip>("MissileBurn", 0.3f);
    burn->LocalScale("Spray", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.15f, {1.0f, 1.4f, 1.0f}}, {0.3f, {1.0f, 1.0f, 1.0f}}});
    auto controller = std::make_shared<engine::AnimatorController>("RobotMissile");
    controller->Trigger("isReady").State("Idle", nullptr).State("Burn", burn);
    // Reachable from whichever state is current, and no transition leads out of Burn, so one
    // trigger keeps the flame pulsing.
    controller->AnyState("Burn").If("isReady");
    auto& anim = root.AddComponent<engine::Animator>();
    anim.SetController(controller);
    auto& contact = root.AddComponent<engine::CircleCollider2D>();
    contact.SetRadius(0.14f);
    contact.isTrigger = true;
    auto& body = FloatingBody(root, engine::RigidbodyType2D::Dynamic);
    auto& missile = root.AddComponent<RobotMissile>();
    missile.rigid = &body;
    missile.anim = &anim;
    missile.spray = &spray;
}

} // namespace

void Register(const GameTables& tables)
{
    // One name stands for the whole set, since all are registered together below. A second call
    // changes nothing, even with other tables: the builders keep using those of the first call.
    if (engine::Templates::Find("VulcanTower") != nullptr) {
        return;
    }
    // The builders keep this pointer and read their row when they run, not now. The tables must
    // therefore outlive the templates.
    const GameTables* t = &tables;
    engine::Templates::Register({"VulcanTower", [t](engine::GameObject& root) { BuildVulcan(root, Weapon(*t, 0)); }});
    engine::Templates::Register({"CannonTower", [t](engine::GameObject& root) { BuildCannon(root, Weapon(*t, 1)); }});
    engine::Templates::Register({"LaserTower", [t](engine::GameObject& root) { BuildLaser(root, Weapon(*t, 2)); }});
    engine::Templates::Register({"RobotTower", [t](engine::GameObject& root) { BuildRobot(root, Weapon(*t, 3)); }});
    engine::Templates::Register({std::string(vulcanBullet), [](engine::GameObject& root) {
                                     // The template name, its entry constant and the cannon flag
                                     // belong together; the entry ends up in the projectile's
                                     // objectIndex.
                                     BuildShell(root, "vulcan_bullet", {0.26f, 0.1f}, vulcanBulletEntry, false);
                                 }});
    engine::Templates::Register({std::string(cannonShell), [](engine::GameObject& root) {
                                     BuildShell(root, "cannon_shell", {0.3f, 0.2f}, cannonShellEntry, true);
                                 }});
    engine::Templates::Register({std::string(shellBurst), BuildBurst});
    engine::Templates::Register({std::string(robotMissile), BuildRobotMissile});
}

} // namespace WeaponTemplates
