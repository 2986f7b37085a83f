/*
 * Arms the two ships and sets up what their shots need. Build registers the templates, stops
 * contacts between shots, fills the pools, makes the three cooldown icons and then hangs the
 * weapons on the ships, handing the player's weapons the cover of their icon. Weapons, shots and
 * flashes refer to pooled objects by number, so the Entry constants, the list in BuildPools and
 * the indices written by the templates have to agree. The animation controllers are made once and
 * shared through the templates.
 */
#include "game/scenes/BattlePlayWeapons.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/conquest/BattleMissile.h"
#include "game/conquest/SeizeBullet.h"
#include "game/conquest/SeizeEnemyBullet.h"
#include "game/conquest/SeizeLaser.h"
#include "game/conquest/SeizeLaserEffect.h"
#include "game/conquest/SeizeMissile.h"
#include "game/core/EnemyPool.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/scenes/SceneWorld.h"

#include <memory>
#include <string>

namespace BattlePlayWeapons {
namespace {

using SceneWorld::AddAnimator;
using SceneWorld::BuildExplosion;
using SceneWorld::Child;
using SceneWorld::Controller;
using SceneWorld::Sprite;

// These names join RegisterTemplates to the pools: BuildPools puts the name, not an object, into
// each entry, so a template and its entry have to use the same constant.
constexpr const char* kPlayerBulletTemplate = "SeizeBulletPlayer";
constexpr const char* kEnemyBulletTemplate = "SeizeBulletEnemy";
constexpr const char* kMissileTemplate = "BattleMissile";
constexpr const char* kBulletExplosionTemplate = "SeizeBulletExplosion";
constexpr const char* kPlayerFlashTemplate = "SeizeLaserFlashPlayer";
constexpr const char* kEnemyFlashTemplate = "SeizeLaserFlashEnemy";
constexpr const char* kMissileExplosionTemplate = "SeizeMissileExplosion";

// The trigger around each shot that the arena's tiles answer to.
constexpr float kRangeRadius = 0.45f;
// Sorting order of the battle's explosions on the effect layer.
constexpr int kEffectOrder = 10;

// Where the weapons sit on their ships (local units). The player's ship faces up and left, the enemy's down
// and right; every muzzle stands clear of its own ship's hull, so the enemy's beam never crosses its own ship.
constexpr engine::Vector3 kPlayerGun{-1.1f, 0.35f, 0.0f};
constexpr engine::Vector3 kPlayerLauncher{-0.2f, 0.7f, 0.0f};
constexpr engine::Vector3 kPlayerLaser{-1.25f, -0.05f, 0.0f};
constexpr engine::Vector3 kEnemyGun{1.1f, -0.35f, 0.0f};
constexpr engine::Vector3 kEnemyLaser{1.3f, 0.05f, 0.0f};

// Gives the object a body that gravity does not pull. Shots get a dynamic one, which an impulse
// can drive; the lasers get a kinematic one, which forces and contacts do not push.
engine::Rigidbody2D& FloatingBody(engine::GameObject& object, engine::RigidbodyType2D type)
{
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(type);
    body.gravityScale = 0.0f;
    return body;
}

// A trigger tagged "range" on its own child, so the tiles see the shot and the shot's own contacts stay its own.
void RangeTrigger(engine::GameObject& shot)
{
    engine::GameObject& range = Child("Range", shot);
    range.tag = "range";
    // The ignored layer pair set in Build covers these triggers only while they are on shotLayer
    // themselves; otherwise the wide circles of a burst would pair with each other.
    range.layer = shotLayer;
    auto& circle = range.AddComponent<engine::CircleCollider2D>();
    // At 0.45 the circle reaches far beyond a bullet's own 0.07 one, so it overlaps a tile well
    // before the bullet itself does.
    circle.SetRadius(kRangeRadius);
    circle.isTrigger = true;
}

// Both ships' bullets are built here and differ in sprite and index. The index has to be the entry
// where the same template stands in the pool list: 0 with the player's template, 1 with the
// enemy's.
void BuildBullet(engine::GameObject& root, const char* sprite, int objectIndex)
{
    root.layer = shotLayer;
    Sprite(root, sprite, "Effect", {0.4f, 0.14f}, 8, "Glow");
    auto& body = FloatingBody(root, engine::RigidbodyType2D::Dynamic);
    auto& circle = root.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.07f);
    // A trigger reports overlaps but does not push, so a hit by itself neither deflects the bullet
    // nor shoves what it touches.
    circle.isTrigger = true;
    auto& bullet = root.AddComponent<SeizeEnemyBullet>();
    bullet.rb = &body;
    bullet.objectIndex = objectIndex;
    bullet.effectIndex = Entry::bulletExplosion;
    RangeTrigger(root);
}

// Unlike the bullets and flashes, the missile is given no pool index, so moving its template to
// another entry takes more than changing Entry::missile.
void BuildMissile(engine::GameObject& root, const Controller& sprayController)
{
    root.layer = shotLayer;
    auto& look = Sprite(root, "seize_missile", "Effect", {0.7f, 0.24f}, 9);
    auto& body = FloatingBody(root, engine::RigidbodyType2D::Dynamic);
    body.mass = 1.0f; // the 1.5 impulse launches it at 1.5 units per second
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    // The box ends 0.3 behind the centre, so the spray at +0.48 lies outside it and, having no
    // collider, takes no part in hits.
    box.SetSize({0.6f, 0.2f});
    box.isTrigger = true;
    // The nose is the missile's -right side; the exhaust trails behind it, on +right.
    engine::GameObject& spray = Child("Spray", root, {0.48f, 0.0f, 0.0f});
    Sprite(spray, "seize_missile_spray", "Effect", {0.4f, 0.2f}, 8, "Glow");
    AddAnimator(spray, sprayController);
    // The exhaust starts switched off. BattleMissile gets the whole object rather than its
    // renderer, so picture and animator can be switched together.
    spray.SetActive(false);
    auto& missile = root.AddComponent<BattleMissile>();
    missile.rigid = &body;
    missile.spray = &spray;
    missile.spriteRenderer = &look;
    RangeTrigger(root);
}

// Both ships' flashes share one clip and its end event; the index tells them apart, so that each
// can name its own pool entry, 4 or 5.
void BuildFlash(engine::GameObject& root, const Controller& controller, const char* sprite, int objectPoolIndex)
{
    Sprite(root, sprite, "Effect", {0.9f, 0.9f}, 11, "Glow");
    root.AddComponent<SeizeLaserEffect>().objectPoolIndex = objectPoolIndex;
    AddAnimator(root, controller);
}

// The animations the templates share: the explosion serves both the bullet and the missile blast,
// the flash both lasers, and the spray the missile.
struct Controllers {
    Controller explosion;
    Controller flash;
    Controller spray;
};

// Builds the clips in code from keys of time and value. Events are named by strings, so the
// compiler does not notice when a handler is renamed and its event is not.
Controllers MakeControllers()
{
    Controllers made;
    auto blast = std::make_shared<engine::AnimationClip>("SeizeExplosion", 0.45f);
    // The blast grows from 0.3 to 1.3 over the clip, stays opaque for 0.2 s and has faded to zero
    // at 0.45 s, the moment of the return event, so it does not vanish while still visible.
    blast->LocalScale("", {{0.0f, {0.3f, 0.3f, 1.0f}}, {0.45f, {1.3f, 1.3f, 1.0f}}});
    blast->Alpha("", {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.45f, 0.0f}});
    blast->Event(0.02f, "AudioPlay");
    blast->Event(0.45f, "ExplosionReturnPool");
    auto explosion = std::make_shared<engine::AnimatorController>("SeizeExplosion");
    explosion->State("Blast", blast, false);
    made.explosion = explosion;

    // The flash at a beam's end: it swells, flickers and fades over the beam's second, then hands itself back.
    auto flash = std::make_shared<engine::AnimationClip>("SeizeLaserFlash", 1.0f);
    // Peaks at 0.15, 0.45 and 0.75 s with dips at 0.3 and 0.6 s make the flicker. The last key
    // shrinks the flash while its alpha falls from 0.8 s on.
    flash->LocalScale("",
        {{0.0f, {0.4f, 0.4f, 1.0f}}, {0.15f, {1.1f, 1.1f, 1.0f}}, {0.3f, {0.85f, 0.85f, 1.0f}},
            {0.45f, {1.1f, 1.1f, 1.0f}}, {0.6f, {0.85f, 0.85f, 1.0f}}, {0.75f, {1.1f, 1.1f, 1.0f}},
            {1.0f, {0.5f, 0.5f, 1.0f}}});
    flash->Alpha("", {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
    // The event stands at the clip's full length. If the clip gets longer, the event has to move
    // with it, or the end would be announced before the fade is over.
    flash->Event(1.0f, "EffectEnd");
    auto flashController = std::make_shared<engine::AnimatorController>("SeizeLaserFlash");
    flashController->State("Flash", flash, false);
    made.flash = flashController;

    auto flicker = std::make_shared<engine::AnimationClip>("SeizeMissileSpray", 0.2f);
    // The first and last keys are equal, so the repeated burn has no jump where the clip starts
    // over.
    flicker->LocalScale("", {{0.0f, {0.8f, 1.0f, 1.0f}}, {0.1f, {1.2f, 0.9f, 1.0f}}, {0.2f, {0.8f, 1.0f, 1.0f}}});
    auto spray = std::make_shared<engine::AnimatorController>("SeizeMissileSpray");
    spray->State("Burn", flicker, true);
    made.spray = spray;
    return made;
}

// Returns the first live root of that name, or null. Objects already marked for destruction can
// still be listed among the roots, so they are passed over.
engine::GameObject* FindRoot(engine::Scene& scene, const char* name)
{
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (root->name == name && !root->IsDestroying()) {
            return root;
        }
    }
    return nullptr;
}

// A position in the list is the number the weapons and shots carry, so a new entry belongs at the
// end unless Entry changes with it. The last field is the queue's size: 18 bullets against a burst
// of 11 leave 7 for the next burst.
void BuildPools(engine::Scene& scene)
{
    engine::GameObject& poolObject = engine::GameObject::Create("EnemyPool");
    auto& pool = poolObject.AddComponent<EnemyPool>();
    pool.tfPoolParent = &poolObject.transform();
    // In `Entry` order. A burst is 11 bullets in flight for about two seconds, so each gun's queue holds a burst
    // and a half; a missile lives up to ten seconds and one is launched every seven.
    pool.enemyObjects = {
        {"player bullet", kPlayerBulletTemplate, 18},
        {"enemy bullet", kEnemyBulletTemplate, 18},
        {"missile", kMissileTemplate, 3},
        {"bullet explosion", kBulletExplosionTemplate, 12},
        {"player laser flash", kPlayerFlashTemplate, 2},
        {"enemy laser flash", kEnemyFlashTemplate, 2},
    };

    // The missile's explosion goes into a pool built elsewhere and found by name. If that pool is
    // absent, the error is logged and only this entry is left out; the enemy pool above is already
    // filled.
    engine::GameObject* objectPoolRoot = FindRoot(scene, "ObjectPool");
    ObjectPool* objects = objectPoolRoot != nullptr ? objectPoolRoot->GetComponent<ObjectPool>() : nullptr;
    if (objects == nullptr) {
        engine::Log::Error("BattlePlay: no object pool for the missile explosion");
        return;
    }
    // Growing only an empty list keeps other effects in place: with three entries, entry 0 is
    // replaced and entries 1 and 2 stay. With none, the resize makes the write below valid.
    if (objects->effectObjects.empty()) {
        objects->effectObjects.resize(1);
    }
    objects->effectObjects[0] = {"missile explosion", kMissileExplosionTemplate, 4};
}

engine::Image& IconImage(engine::GameObject& object, const char* sprite, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    // The icons only display, so they must not catch touches meant for something beneath them.
    image.raycastTarget = false;
    return image;
}

// One cooldown icon: the weapon's picture under a dark cover that empties as the weapon gets ready.
engine::Image& BuildIcon(engine::Transform& icons, const char* name, const char* sprite, int slot)
{
    constexpr float kIconSize = 110.0f;
    constexpr float kIconGap = 24.0f;
    engine::GameObject& icon = engine::GameObject::Create(name, &icons);
    auto& rect = icon.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kIconSize, kIconSize};
    // Slot 1 is the middle of the row. With a step of 110 + 24 = 134, slots 0, 1 and 2 land at
    // -134, 0 and 134; a fourth icon would put the row off centre.
    rect.anchoredPosition = {(static_cast<float>(slot) - 1.0f) * (kIconSize + kIconGap), 0.0f};
    IconImage(icon, "seize_icon_frame", engine::Color::white());
    engine::GameObject& picture = engine::GameObject::Create("Picture", &icon.transform());
    picture.AddComponent<engine::RectTransform>().Stretch();
    IconImage(picture, sprite, engine::Color::white());
    engine::GameObject& cover = engine::GameObject::Create("Fill", &icon.transform());
    cover.AddComponent<engine::RectTransform>().Stretch();
    engine::Image& fill = IconImage(cover, "seize_icon_cover", {0.0f, 0.0f, 0.0f, 0.62f});
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    // An amount of 0 shows no cover, the look of a ready weapon. The cover's image is what the
    // caller gets, because it is the part the weapon has to change.
    fill.fillAmount = 0.0f;
    return fill;
}

// The icon may be null, as it is for the enemy, whose cooldowns are not shown.
engine::GameObject& BuildGun(engine::GameObject& ship, engine::Vector3 at, bool isEnemy, engine::Image* icon)
{
    engine::GameObject& gunObject = Child(isEnemy ? "EnemyGun" : "PlayerGun", ship, at);
    // The guns are turned towards the other ship: 150 degrees points local +x up and to the left,
    // -20 degrees to the right and slightly down.
    Sprite(gunObject, isEnemy ? "seize_gun_enemy" : "seize_gun_player", "Object", {0.5f, 0.22f}, 6)
        .transform()
        .localEulerAngles
        = {0.0f, 0.0f, isEnemy ? -20.0f : 150.0f};
    auto& gun = gunObject.AddComponent<SeizeBullet>();
    gun.poolIndex = isEnemy ? Entry::enemyBullet : Entry::playerBullet;
    gun.isEnemyCheck = isEnemy;
    gun.fillImage = icon;
    return gunObject;
}

// Line, trigger and SeizeLaser share one object, so the tag set for the enemy is found on the
// object whose collider is touched.
engine::GameObject& BuildLaser(engine::GameObject& ship, engine::Vector3 at, bool isEnemy, engine::Image* icon)
{
    engine::GameObject& laserObject = Child(isEnemy ? "EnemyLaser" : "PlayerLaser", ship, at);
    FloatingBody(laserObject, engine::RigidbodyType2D::Kinematic);
    // The enemy's beam is what the player's ship feels; the player's beam hurts through its own contacts.
    if (isEnemy) {
        laserObject.tag = "laser";
    }
    // The emitter's picture has its own child because it is turned. Turning the laser object
    // instead would also turn the collider's local points.
    engine::GameObject& emitter = Child("Emitter", laserObject);
    Sprite(emitter, isEnemy ? "seize_laser_enemy" : "seize_laser_player", "Object", {0.46f, 0.3f}, 6)
        .transform()
        .localEulerAngles
        = {0.0f, 0.0f, isEnemy ? -25.0f : 155.0f};
    auto& line = laserObject.AddComponent<engine::LineRenderer>();
    line.sprite = isEnemy ? "seize_beam_enemy" : "seize_beam_player";
    line.material = "Glow";
    line.SetWidth(0.16f);
    line.sortingLayerName = "Effect";
    line.sortingOrder = 7;
    // The beam is one straight segment, so two points are enough. Line and trigger both start
    // disabled, so a laser that has not fired neither shows nor touches anything.
    line.SetPositionCount(2);
    line.SetEnabled(false);
    auto& edge = laserObject.AddComponent<engine::EdgeCollider2D>();
    edge.isTrigger = true;
    edge.SetEnabled(false);
    auto& laser = laserObject.AddComponent<SeizeLaser>();
    laser.lineRenderer = &line;
    laser.laserCollider = &edge;
    // Each laser takes the flash registered for its own side, whose template carries the same
    // index.
    laser.effectPoolIndex = isEnemy ? Entry::enemyFlash : Entry::playerFlash;
    laser.isEnemyCheck = isEnemy;
    laser.fillImage = icon;
    return laserObject;
}

// There is no enemy variant: the launcher takes no side flag, and Build gives one to the player's
// ship alone.
engine::GameObject& BuildLauncher(engine::GameObject& ship, engine::Vector3 at, engine::Image* icon)
{
    engine::GameObject& launcherObject = Child("PlayerLauncher", ship, at);
    Sprite(launcherObject, "seize_launcher", "Object", {0.5f, 0.32f}, 6);
    auto& launcher = launcherObject.AddComponent<SeizeMissile>();
    launcher.poolIndex = Entry::missile;
    launcher.fillImage = icon;
    return launcherObject;
}

} // namespace

void RegisterTemplates()
{
    // The seven templates are registered together, so finding the first means all are there. The
    // test comes before MakeControllers, so a second battle builds no new clips.
    if (engine::Templates::Find(kPlayerBulletTemplate) != nullptr) {
        return;
    }
    const Controllers controllers = MakeControllers();
    engine::Templates::Register({kPlayerBulletTemplate,
        [](engine::GameObject& root) { BuildBullet(root, "seize_bullet_player", Entry::playerBullet); }});
    engine::Templates::Register({kEnemyBulletTemplate,
        [](engine::GameObject& root) { BuildBullet(root, "seize_bullet_enemy", Entry::enemyBullet); }});
    // The lambda outlives this function, so it has to hold its own copy of the controllers; a
    // reference to the local would dangle after the return.
    engine::Templates::Register(
        {kMissileTemplate, [controllers](engine::GameObject& root) { BuildMissile(root, controllers.spray); }});
    engine::Templates::Register({kBulletExplosionTemplate, [controllers](engine::GameObject& root) {
                                     BuildExplosion(root, controllers.explosion, Util::SoundName::ExplosionSamill,
                                         Entry::bulletExplosion, true, 0.6f, kEffectOrder);
                                 }});
    // Index 0 here is an entry of the object pool, the one BuildPools fills, and not
    // Entry::playerBullet, which is also 0 but counts in the enemy pool.
    engine::Templates::Register({kMissileExplosionTemplate, [controllers](engine::GameObject& root) {
                                     BuildExplosion(root, controllers.explosion, Util::SoundName::MissileExplosion, 0,
                                         false, 1.2f, kEffectOrder);
                                 }});
    engine::Templates::Register({kPlayerFlashTemplate, [controllers](engine::GameObject& root) {
                                     BuildFlash(root, controllers.flash, "seize_flash_player", Entry::playerFlash);
                                 }});
    engine::Templates::Register({kEnemyFlashTemplate, [controllers](engine::GameObject& root) {
                                     BuildFlash(root, controllers.flash, "seize_flash_enemy", Entry::enemyFlash);
                                 }});
}

Weapons Build(
    engine::Scene& scene, engine::GameObject& playerShip, engine::GameObject& enemyShip, engine::Transform& icons)
{
    // Templates come before the pools that name them, and the icons before the weapons that keep
    // pointers to their covers.
    RegisterTemplates();
    engine::PhysicsWorld::Current().IgnoreLayerCollision(shotLayer, shotLayer, true);
    BuildPools(scene);
    engine::Image& gunIcon = BuildIcon(icons, "GunIcon", "seize_icon_gun", 0);
    engine::Image& missileIcon = BuildIcon(icons, "MissileIcon", "seize_icon_missile", 1);
    engine::Image& laserIcon = BuildIcon(icons, "LaserIcon", "seize_icon_laser", 2);

    Weapons weapons;
    // The order gun, launcher, laser matches icon slots 0, 1 and 2. Since the list is the firing
    // order, reordering it changes more than the display.
    weapons.player = {&BuildGun(playerShip, kPlayerGun, false, &gunIcon),
        &BuildLauncher(playerShip, kPlayerLauncher, &missileIcon),
        &BuildLaser(playerShip, kPlayerLaser, false, &laserIcon)};
    weapons.enemy
        = {&BuildGun(enemyShip, kEnemyGun, true, nullptr), &BuildLaser(enemyShip, kEnemyLaser, true, nullptr)};
    return weapons;
}

} // namespace BattlePlayWeapons
