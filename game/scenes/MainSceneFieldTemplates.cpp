// The pooled objects of the defence field: six enemy ships, their shots, the shield-hit effects and the
// explosions, and the prototype objects kept as templates.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/defence/Bomb.h"
#include "game/defence/BossShip.h"
#include "game/defence/CommonShip.h"
#include "game/defence/EnemyShip.h"
#include "game/defence/EnemyShipAnimationAttack.h"
#include "game/defence/LaserShip.h"
#include "game/defence/Missile.h"
#include "game/defence/ProtectiveEffect.h"
#include "game/defence/ShipBullet.h"
#include "game/defence/SpaceShip.h"
#include "game/defence/SpaceShipTypeA.h"
#include "game/defence/StarTargetPoint.h"
#include "game/defence/TestEnemy.h"
#include "game/scenes/MainSceneField.h"
#include "game/scenes/SceneWorld.h"

#include <memory>
#include <string>

namespace MainSceneField {
namespace {

using SceneWorld::AddAnimator;
using SceneWorld::BuildExplosion;
using SceneWorld::Child;
using SceneWorld::Controller;
using SceneWorld::Sprite;

// Where a bossB stops to fire its beam: at the last line, in reach of every turret.
constexpr float kLaserShipStopX = 11.0f;
// How far in front of its centre a ship's collider begins.
constexpr float kColliderFront = 0.15f;
// Sorting order of the field's explosions on the effect layer.
constexpr int kEffectOrder = 6;

// A ship's picture and its size in world units. BuildShip derives the collider, the firing points
// and the height of the HP bar from this size, so changing it here moves them all together.
struct ShipLook {
    const char* sprite;
    engine::Vector2 size;
};

// The switch has no default, so a value outside the listed kinds drops through to the "missing"
// sprite at one unit square instead of leaving the result undefined.
ShipLook LookOf(Util::EnemyShipType kind)
{
    switch (kind) {
    case Util::EnemyShipType::small:
        return {"enemy_small", {1.0f, 0.75f}};
    case Util::EnemyShipType::middleA:
        return {"enemy_middle_a", {1.2f, 0.9f}};
    case Util::EnemyShipType::middleB:
        return {"enemy_middle_b", {1.3f, 0.98f}};
    case Util::EnemyShipType::large:
        return {"enemy_large", {2.0f, 1.6f}};
    case Util::EnemyShipType::boss:
        return {"enemy_boss", {2.6f, 1.66f}};
    case Util::EnemyShipType::bossB:
        return {"enemy_boss_b", {2.6f, 1.66f}};
    }
    return {"missing", {1.0f, 1.0f}};
}

// The HP bar over a ship: a small world canvas with a slider.
void BuildShipHpCanvas(engine::GameObject& root, EnemyShipBase& ship, float height)
{
    // The bar hangs 0.18 units above the picture's top edge. For the small ship, 0.75 high, that
    // is 0.375 + 0.18 = 0.555 above the root's centre.
    engine::GameObject& canvasObject = Child("HpCanvas", root, {0.0f, height * 0.5f + 0.18f, 0.0f});
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.sortingLayerName = "Effect";
    auto& canvasRect = canvasObject.AddComponent<engine::RectTransform>();
    canvasRect.sizeDelta = {100.0f, 14.0f};
    // The scale turns the 100 by 14 canvas into 1.1 by 0.154 world units. Every kind of ship gets
    // the same bar size; the height argument only moves it.
    canvasObject.transform().localScale = {0.011f, 0.011f, 1.0f};

    engine::GameObject& barObject = engine::GameObject::Create("HpBar", &canvasObject.transform());
    barObject.AddComponent<engine::RectTransform>().Stretch();
    auto& back = barObject.AddComponent<engine::Image>();
    back.sprite = "ship_hp_back";
    back.raycastTarget = false;
    auto& slider = barObject.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::GameObject& fillObject = engine::GameObject::Create("Fill", &barObject.transform());
    auto& fillRect = fillObject.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.sprite = "ship_hp_fill";
    fill.raycastTarget = false;
    slider.fillRect = &fillRect;
    // The ship component must exist before this function runs, because it receives the references
    // to the finished canvas and slider here.
    ship.cv = &canvas;
    ship.hpBar = &slider;
}

// Animation graphs for the three kinds that have an animator. They are built once and shared by
// the ships of a kind; small, middleA and boss have no entry.
struct ShipControllers {
    Controller middleB;
    Controller large;
    Controller bossB;
};

// Builds the graphs before any ship exists. The clips address their target by the name "Body", so
// that name must stay the same as the child BuildShip creates.
ShipControllers MakeShipControllers(const GameTables& tables)
{
    ShipControllers made;
    auto middleBFire = std::make_shared<engine::AnimationClip>("MiddleBFire", 0.6f);
    middleBFire->LocalScale(
        "Body", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.3f, {1.12f, 0.9f, 1.0f}}, {0.6f, {1.0f, 1.0f, 1.0f}}});
    // The event fires at the 0.3 s key, where the body is stretched widest, so the attack
    // coincides with the peak of the movement. If the clip is retimed, move the key and the event
    // together.
    middleBFire->Event(0.3f, "AttackAnimation");
    auto middleB = std::make_shared<engine::AnimatorController>("MiddleBShip");
    middleB->Trigger("isAttack");
    middleB->State("Idle", nullptr).State("Attack", middleBFire, false);
    middleB->Transition("Idle", "Attack").If("isAttack");
    // Exit time is a fraction of the clip, not seconds: 1.0 returns to Idle after the full 0.6 s
    // here and after the full 0.8 s in the large ship's graph.
    middleB->Transition("Attack", "Idle").ExitTime(1.0f);
    made.middleB = middleB;

    auto largeOpen = std::make_shared<engine::AnimationClip>("LargeOpen", 0.8f);
    // The body tilts 4 degrees one way, then 4 the other, and ends level, so the return to Idle
    // shows no jump. Unlike middleB's clip, this one carries no event.
    largeOpen->RotationZ("Body", {{0.0f, 0.0f}, {0.2f, 4.0f}, {0.5f, -4.0f}, {0.8f, 0.0f}});
    auto large = std::make_shared<engine::AnimatorController>("LargeShip");
    large->Trigger("isAttack");
    large->State("Idle", nullptr).State("Attack", largeOpen, false);
    large->Transition("Idle", "Attack").If("isAttack");
    large->Transition("Attack", "Idle").ExitTime(1.0f);
    made.large = large;

    // The laser ship flies on its own routine; its arrival clip stops it where its beam reaches the star.
    const EnemyShipData* bossBData = tables.FindEnemyShip(Util::EnemyShipType::bossB);
    // A missing table row, or a speed of zero or less, falls back to 1. The value is a divisor on
    // the next line and must give a positive clip length.
    const float speed = bossBData != nullptr && bossBData->enemyShipSpeed > 0.0f ? bossBData->enemyShipSpeed : 1.0f;
    // Flight time over the 9.5 units up to the stop line: 9.5 s at speed 1, 4.75 s at speed 2. The
    // clip knows only time, not position, so the ship halts on the line only if it really covers
    // that distance at this speed.
    const float arrival = (20.5f - kLaserShipStopX) / speed;
    auto arrive = std::make_shared<engine::AnimationClip>("BossBArrive", arrival);
    // Only a slight vertical bob of the picture is keyed; the forward flight isn't in the clip. It
    // ends at zero height, where the hover clip begins, so the two join smoothly.
    arrive->LocalPosition(
        "Body", {{0.0f, {0.0f, 0.0f, 0.0f}}, {arrival * 0.5f, {0.0f, 0.12f, 0.0f}}, {arrival, {0.0f, 0.0f, 0.0f}}});
    arrive->Event(arrival, "ShipState");
    auto hover = std::make_shared<engine::AnimationClip>("BossBHover", 2.0f);
    hover->LocalPosition("Body", {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.08f, 0.0f}}, {2.0f, {0.0f, 0.0f, 0.0f}}});
    auto bossB = std::make_shared<engine::AnimatorController>("BossBShip");
    // There is no trigger in this graph: Arrive gives way to Hover by time alone, and Hover loops
    // from then on.
    bossB->State("Arrive", arrive, false).State("Hover", hover, true);
    bossB->Transition("Arrive", "Hover").ExitTime(1.0f);
    made.bossB = bossB;
    return made;
}

// Fills an empty root with what all kinds share, then adds the behaviour of the given kind in the
// last switch. The EnemyShip component comes before the HP bar and the behaviours, since both are
// wired to it.
void BuildShip(
    engine::GameObject& root, const GameTables& tables, Util::EnemyShipType kind, const ShipControllers& controllers)
{
    root.tag = "enemy";
    root.layer = MainSceneField::shipLayer;
    const ShipLook look = LookOf(kind);
    // The picture sits on a child so that the clips can stretch, tilt or bob it while the
    // collider, the firing points and the HP bar, which hang on the root, stay still.
    engine::GameObject& body = Child("Body", root);
    Sprite(body, look.sprite, "Object", look.size, 5);
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.SetBodyType(engine::RigidbodyType2D::Kinematic);
    rb.gravityScale = 0.0f;
    // The collider starts just before the ship's centre, so a ship stops with its centre on its line, in reach
    // of every turret; shells aimed at the centre still meet it.
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    // For the small ship, 1.0 wide, the box is 0.15 + 0.35 = 0.5 long and its offset is (0.35 -
    // 0.15) / 2 = 0.1, so it spans -0.15 to 0.35 around the centre. Size and offset must change
    // together, or the front edge leaves -kColliderFront.
    box.SetSize({kColliderFront + look.size.x * 0.35f, look.size.y * 0.7f});
    box.SetOffset({(look.size.x * 0.35f - kColliderFront) * 0.5f, 0.0f});

    auto& ship = root.AddComponent<EnemyShip>();
    ship.shipData = tables.FindEnemyShip(kind);
    ship.starPoint = &tables.orveilPoint;
    // Ships face towards negative x, so the nose is the picture's left edge: -0.5 for the small
    // ship, -1.3 for a boss.
    const float nose = -look.size.x * 0.5f;
    if (kind == Util::EnemyShipType::boss) {
        // With the nose at -1.3, the first pair lies at x -0.52 and the second at -0.13, each pair
        // mirrored above and below the centre line. All four stay inside the picture, whose half
        // height is 0.83.
        const engine::Vector3 points[] = {{nose * 0.4f, 0.55f, 0.0f}, {nose * 0.4f, -0.55f, 0.0f},
            {nose * 0.1f, 0.75f, 0.0f}, {nose * 0.1f, -0.75f, 0.0f}};
        for (int k = 0; k < 4; ++k) {
            ship.point.push_back(&Child(fmt::format("Point{}", k).c_str(), root, points[k]).transform());
        }
    } else {
        // Every other kind, bossB included, has one point at the nose, slightly below the centre
        // line.
        ship.point.push_back(&Child("Point0", root, {nose, -0.05f, 0.0f}).transform());
    }
    BuildShipHpCanvas(root, ship, look.size.y);

    switch (kind) {
    case Util::EnemyShipType::small:
    case Util::EnemyShipType::middleA:
        root.AddComponent<CommonShip>().enemyShipBase = &ship;
        break;
    case Util::EnemyShipType::middleB: {
        root.AddComponent<CommonShip>().enemyShipBase = &ship;
        root.AddComponent<EnemyShipAnimationAttack>().enemyShipBase = &ship;
        // The animator goes on the root, not on the body, because the clips look for "Body"
        // beneath the object that carries it.
        ship.anim = &AddAnimator(root, controllers.middleB);
        break;
    }
    case Util::EnemyShipType::large:
        root.AddComponent<BossShip>().enemyShipBase = &ship;
        ship.anim = &AddAnimator(root, controllers.large);
        break;
    // The boss shares BossShip with the large ship but gets no animator, so ship.anim is left
    // unset for this kind.
    case Util::EnemyShipType::boss:
        root.AddComponent<BossShip>().enemyShipBase = &ship;
        break;
    case Util::EnemyShipType::bossB: {
        root.AddComponent<LaserShip>().enemyShipBase = &ship;
        ship.anim = &AddAnimator(root, controllers.bossB);
        auto& line = root.AddComponent<engine::LineRenderer>();
        // Two positions make one straight beam, from a start to an end. They get no coordinates
        // here, and the line is switched off below, so a newly made ship shows no beam.
        line.SetPositionCount(2);
        line.startWidth = 0.14f;
        line.endWidth = 0.08f;
        line.startColor = {1.0f, 0.45f, 0.9f, 0.95f};
        line.endColor = {1.0f, 0.8f, 1.0f, 0.9f};
        line.sortingLayerName = "Effect";
        line.SetEnabled(false);
        ship.lineRenderer = &line;
        break;
    }
    }
}

// Both ship shots use this; only sprite and size differ. The collider is a circle of half the
// picture's height, 0.08 for the normal shot and 0.12 for the heavy one, so the long ends of the
// picture reach beyond it.
void BuildBullet(engine::GameObject& root, const char* sprite, engine::Vector2 size)
{
    root.layer = MainSceneField::shipShotLayer;
    Sprite(root, sprite, "Effect", size, 2);
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.gravityScale = 0.0f;
    auto& circle = root.AddComponent<engine::CircleCollider2D>();
    circle.isTrigger = true;
    circle.SetRadius(size.y * 0.5f);
    root.AddComponent<ShipBullet>().rb = &rb;
}

// Serves both missiles. The gravity scale separates them: 0 for the ship's missile, which is not
// pulled down, and 1 for the dropped one, which falls.
void BuildMissile(engine::GameObject& root, const GameTables& tables, const char* weaponID, const char* sprite,
    engine::Vector2 size, float gravityScale)
{
    root.tag = "enemyWeapon";
    auto& renderer = Sprite(root, sprite, "Object", size, 8);
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.gravityScale = gravityScale;
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.SetSize({size.x * 0.9f, size.y * 0.9f});
    // The spray trails on the positive x side, behind a missile heading for negative x. For a
    // length of 0.96 it is centred at about 0.6, past the tail at 0.48, and its lower sorting
    // order tucks the overlap under the hull.
    engine::GameObject& spraying = Child("Spraying", root, {size.x * 0.62f, 0.0f, 0.0f});
    Sprite(spraying, "enemy_missile_spray", "Object", {0.48f, 0.24f}, 7);
    spraying.SetActive(false);
    auto& missile = root.AddComponent<Missile>();
    missile.rb = &rb;
    missile.box = &box;
    missile.spriteRenderer = &renderer;
    missile.spraying = &spraying;
    missile.item = tables.FindEnemyWeapon(weaponID);
    missile.myPoint = &tables.orveilPoint;
    // A missing row is only reported: the template is still built, with a null item. The check
    // runs whenever the builder does, not when the template is registered.
    if (missile.item == nullptr) {
        engine::Log::Error("Missile template: no enemy weapon '{}'", weaponID);
    }
}

// A one-shot effect. Its graph has no trigger to set, so the animator isn't handed to the effect
// component, as BuildLaserHit does.
void BuildShieldHit(engine::GameObject& root, const Controller& controller)
{
    Sprite(root, "shield_hit", "Effect", {0.42f, 0.84f}, 3);
    auto& effect = root.AddComponent<ProtectiveEffect>();
    effect.shipBulletX = 0.12f;
    effect.poolIndex = 3;
    AddAnimator(root, controller);
}

void BuildLaserHit(engine::GameObject& root, const Controller& controller)
{
    Sprite(root, "laser_hit", "Effect", {0.6f, 1.0f}, 4);
    auto& effect = root.AddComponent<ProtectiveEffect>();
    effect.poolIndex = 4;
    effect.isLaserAttack = true;
    // The effect keeps its animator because the glow loops until the "isOff" trigger is set;
    // without that reference it could not start the fade.
    effect.anim = &AddAnimator(root, controller);
}

struct EffectControllers {
    Controller shieldHit;
    Controller laserHit;
    Controller explosion;
};

// Each clip that ends an effect carries its closing event on the last key, when alpha has reached
// zero, so the object is finished with only once it can't be seen.
EffectControllers MakeEffectControllers()
{
    EffectControllers made;
    auto hit = std::make_shared<engine::AnimationClip>("ShieldHit", 0.4f);
    hit->LocalScale("", {{0.0f, {0.6f, 0.6f, 1.0f}}, {0.4f, {1.2f, 1.2f, 1.0f}}});
    hit->Alpha("", {{0.0f, 1.0f}, {0.4f, 0.0f}});
    hit->Event(0.4f, "AnimationEndTime");
    auto shieldHit = std::make_shared<engine::AnimatorController>("ShieldHit");
    shieldHit->State("Hit", hit, false);
    made.shieldHit = shieldHit;

    auto glow = std::make_shared<engine::AnimationClip>("LaserHitGlow", 0.4f);
    // The first and last keys are equal, so the loop has no visible seam.
    glow->LocalScale("", {{0.0f, {0.9f, 0.9f, 1.0f}}, {0.2f, {1.1f, 1.1f, 1.0f}}, {0.4f, {0.9f, 0.9f, 1.0f}}});
    auto fade = std::make_shared<engine::AnimationClip>("LaserHitOff", 0.3f);
    fade->Alpha("", {{0.0f, 1.0f}, {0.3f, 0.0f}});
    // Only the fade carries the end event. The looping glow has none, so a laser hit lasts until
    // "isOff" is set and then 0.3 s more.
    fade->Event(0.3f, "AnimationEndTime");
    auto laserHit = std::make_shared<engine::AnimatorController>("LaserHit");
    laserHit->Trigger("isOff");
    laserHit->State("Glow", glow, true).State("Off", fade, false);
    laserHit->Transition("Glow", "Off").If("isOff");
    made.laserHit = laserHit;

    auto blast = std::make_shared<engine::AnimationClip>("Explosion", 0.5f);
    blast->LocalScale("", {{0.0f, {0.3f, 0.3f, 1.0f}}, {0.5f, {1.4f, 1.4f, 1.0f}}});
    // The blast stays opaque for the first half while it grows, then fades out by 0.5 s, the
    // moment of the pool event below.
    blast->Alpha("", {{0.0f, 1.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}});
    blast->Event(0.02f, "AudioPlay");
    blast->Event(0.5f, "ExplosionReturnPool");
    auto explosion = std::make_shared<engine::AnimatorController>("Explosion");
    explosion->State("Blast", blast, false);
    made.explosion = explosion;
    return made;
}

void BuildSpaceShipTypeA(engine::GameObject& root)
{
    Sprite(root, "enemy_small", "Object", {1.0f, 0.75f}, 5);
    engine::GameObject& missile = Child("Missile", root, {-0.6f, 0.0f, 0.0f});
    Sprite(missile, "enemy_missile", "Object", {0.8f, 0.28f}, 6);
    // The carried missile starts hidden, and the component gets a reference to it.
    missile.SetActive(false);
    root.AddComponent<SpaceShipTypeA>().missilObject = &missile;
}

void BuildBomb(engine::GameObject& root)
{
    Sprite(root, "enemy_missile_heavy", "Object", {0.96f, 0.36f}, 6);
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.gravityScale = 0.0f;
    root.AddComponent<engine::CircleCollider2D>().isTrigger = true;
    root.AddComponent<Bomb>();
}

} // namespace

// Registers builders, not objects. Those that need table data capture the tables by reference, so
// the tables must outlive every later use of the templates.
void RegisterTemplates(const GameTables& tables)
{
    // The first ship's name stands for the whole set: if it is registered, a repeated call leaves
    // everything as it is.
    if (engine::Templates::Find(shipTemplates[0]) != nullptr) {
        return;
    }
    const ShipControllers ships = MakeShipControllers(tables);
    for (const auto& [kind, name] : Util::Members<Util::EnemyShipType>()) {
        // The enum value is used directly as the index, so shipTemplates must list its names in
        // the order of the enum values.
        const auto index = static_cast<size_t>(kind);
        // The graphs are captured by copy because the local struct is gone when this function
        // returns. The kind is captured under a new name of its own because a structured binding
        // can't be captured directly before C++20.
        engine::Templates::Register({shipTemplates[index],
            [&tables, kind = kind, ships](engine::GameObject& root) { BuildShip(root, tables, kind, ships); }});
    }
    engine::Templates::Register({"ShipBullet", [](engine::GameObject& root) {
                                     BuildBullet(root, "enemy_bullet", {0.48f, 0.16f});
                                 }});
    engine::Templates::Register({"ShipBulletHeavy", [](engine::GameObject& root) {
                                     BuildBullet(root, "enemy_bullet_heavy", {0.64f, 0.24f});
                                 }});
    engine::Templates::Register(
        {"ShipMissile", [&tables](engine::GameObject& root) {
             BuildMissile(root, tables, "missile_ship", "enemy_missile_heavy", {0.96f, 0.36f}, 0.0f);
         }});
    engine::Templates::Register({"DropMissile", [&tables](engine::GameObject& root) {
                                     BuildMissile(root, tables, "missile_drop", "enemy_missile", {0.8f, 0.28f}, 1.0f);
                                 }});
    // Ship and missile explosions below share the one blast graph and differ only in the arguments
    // passed to BuildExplosion.
    const EffectControllers effects = MakeEffectControllers();
    engine::Templates::Register(
        {"ShieldHit", [effects](engine::GameObject& root) { BuildShieldHit(root, effects.shieldHit); }});
    engine::Templates::Register(
        {"LaserHit", [effects](engine::GameObject& root) { BuildLaserHit(root, effects.laserHit); }});
    engine::Templates::Register(
        {"ShipExplosion", [effects](engine::GameObject& root) {
             BuildExplosion(root, effects.explosion, Util::SoundName::ExplosionSamill, 6, true, 1.6f, kEffectOrder);
         }});
    engine::Templates::Register(
        {"MissileExplosion", [effects](engine::GameObject& root) {
             BuildExplosion(root, effects.explosion, Util::SoundName::MissileExplosion, 0, false, 0.9f, kEffectOrder);
         }});

    // Prototype objects: templates only, never placed in the player's scenes.
    engine::Templates::Register({"SpaceShipTypeA", BuildSpaceShipTypeA});
    engine::Templates::Register({"Bomb", BuildBomb});
    engine::Templates::Register({"SpaceShip", [](engine::GameObject& root) { root.AddComponent<SpaceShip>(); }});
    engine::Templates::Register({"TestEnemy", [](engine::GameObject& root) { root.AddComponent<TestEnemy>(); }});
    engine::Templates::Register(
        {"StarTargetPoint", [](engine::GameObject& root) { root.AddComponent<StarTargetPoint>(); }});
}

} // namespace MainSceneField
