/*
 * Builds the defence field of the main scene from code. Build registers the templates first, sets
 * which physics layers ignore each other, then places the camera, star, walls and pools. After
 * that it creates the StageManager, and the timeline and canvas builders write their objects into
 * its fields, so it has to exist before they run. Timelines report back to it by method name
 * through signals, and the attack button calls it directly. A missing camera or object pool is
 * logged and the rest of the field is still built.
 */
#include "game/scenes/MainSceneField.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EnemyPool.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/defence/ExplosionBattle.h"
#include "game/defence/ExplosionBattleAnimation.h"
#include "game/defence/ShootingStar.h"
#include "game/defence/SpawnManager.h"
#include "game/defence/StageManager.h"
#include "game/defence/Volcano.h"
#include "game/scenes/SceneUi.h"

#include <memory>
#include <string>

namespace MainSceneField {
namespace {

// The field in world units. The camera of station 0 frames about x -2.6..20.6 and y -1.5..11.5.
constexpr engine::Vector3 kCameraPosition{9.0f, 5.0f, -10.0f};
// Half the visible height: 5 - 6.5 = -1.5 and 5 + 6.5 = 11.5. At 16:9 the half width is about
// 11.6, which gives x from -2.6 to 20.6 around the camera's x of 9.
constexpr float kCameraSize = 6.5f;
// With a size of 7 the star spans x -4 to 3, so its left part lies beyond the view's edge.
constexpr engine::Vector2 kStarCentre{-0.5f, 5.0f};
constexpr float kStarSize = 7.0f;
// The shield is the right edge of a large disc, so that a shot from any height meets it before the field's edge.
constexpr engine::Vector2 kShieldCentre{-12.0f, 5.0f};
// The edge stands at x = -12 + 15.4 = 3.4 at mid-height and curves back to about x = 2 at the top
// and bottom of the view, so it stays in sight over the full height.
constexpr float kShieldRadius = 15.4f;
// Paired with kLineTags by index; BuildLinesAndWalls walks both arrays together.
constexpr float kLineX[] = {9.0f, 10.0f, 11.0f};
constexpr const char* kLineTags[] = {"shipAline", "shipBline", "shipCline"};
// Seconds of game time between two ships of a wave (docs/data.md).
constexpr float kEnemyCreateDelayTime = 1.0f;

// Creates an object with one sprite renderer. The position is local to the parent, and a null
// parent makes a root object, for which it is a world position. The size goes to the renderer and
// leaves the transform's scale alone, so children are not scaled by it.
engine::SpriteRenderer& Sprite(const char* name, engine::Transform* parent, engine::Vector3 position,
    const char* sprite, const char* layer, engine::Vector2 size, int order = 0)
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.transform().localPosition = position;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// Looks at root objects and not at their children; the first exact match wins, and nullptr means
// there is none.
engine::GameObject* FindRoot(engine::Scene& scene, std::string_view name)
{
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (root->name == name) {
            return root;
        }
    }
    return nullptr;
}

// Treats a missing object and an object without a Camera alike: it logs the error and leaves the
// view as it was.
void PlaceCamera(engine::Scene& scene)
{
    engine::GameObject* cameraObject = FindRoot(scene, "Main Camera");
    engine::Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr) {
        engine::Log::Error("MainScene: no camera to place over the defence field");
        return;
    }
    cameraObject->transform().localPosition = kCameraPosition;
    camera->orthographicSize = kCameraSize;
}

// Makes a trigger box, which reports overlaps without pushing anything back. The object is a root,
// so the centre is in world units.
engine::BoxCollider2D& Wall(const char* name, const char* tag, engine::Vector2 centre, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    object.tag = tag;
    object.transform().localPosition = {centre.x, centre.y, 0.0f};
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.SetSize(size);
    return box;
}

// The eruption: "isPlay" starts it; its clip ends it again through StopAnimation.
std::shared_ptr<engine::AnimatorController> VolcanoController()
{
    // The lava swells to full size by 0.6 s, shrinks again from 2.4 s and is switched off at 2.9
    // s, shortly before the closing event at 3.0 s. Its last scale equals its first, so the next
    // eruption starts from the same shape.
    auto erupt = std::make_shared<engine::AnimationClip>("VolcanoErupt", 3.0f);
    erupt->Active("Lava", {{0.0f, true}, {2.9f, false}});
    erupt->LocalScale("Lava",
        {{0.0f, {0.4f, 0.2f, 1.0f}}, {0.6f, {1.0f, 1.0f, 1.0f}}, {2.4f, {1.1f, 1.2f, 1.0f}},
            {2.9f, {0.4f, 0.2f, 1.0f}}});
    erupt->Event(3.0f, "StopAnimation");
    auto controller = std::make_shared<engine::AnimatorController>("Volcano");
    controller->Bool("isPlay");
    controller->State("Idle", nullptr).State("Erupt", erupt, false);
    // Both transitions depend on the flag alone, so Erupt is left when "isPlay" is cleared and not
    // when the clip's time runs out.
    controller->Transition("Idle", "Erupt").If("isPlay");
    controller->Transition("Erupt", "Idle").IfNot("isPlay");
    return controller;
}

void BuildStar()
{
    Sprite("Background", nullptr, {9.0f, 5.0f, 0.0f}, "space_background", "Background", {24.0f, 13.5f});
    engine::SpriteRenderer& star = Sprite(
        "HomeStar", nullptr, {kStarCentre.x, kStarCentre.y, 0.0f}, "home_star", "Object", {kStarSize, kStarSize});

    // Placed on the star's rim: (2.2, 2.55) is about 3.4 from the centre of a star of radius 3.5.
    // That direction lies about 41 degrees right of vertical, and the turn of -40 degrees makes
    // the cone point outward along it. Moving the volcano along the rim means changing both
    // values.
    engine::GameObject& volcanoObject = engine::GameObject::Create("Volcano", &star.transform());
    volcanoObject.transform().localPosition = {2.2f, 2.55f, 0.0f};
    volcanoObject.transform().localEulerAngles = {0.0f, 0.0f, -40.0f};
    auto& cone = volcanoObject.AddComponent<engine::SpriteRenderer>();
    cone.sprite = "volcano";
    cone.sortingLayerName = "Object";
    cone.sortingOrder = 2;
    cone.size = {1.1f, 0.82f};
    // Order 1 puts the lava behind the cone, which has order 2, so it appears to rise out of the
    // crater. The clip finds it by the name "Lava".
    engine::SpriteRenderer& lava
        = Sprite("Lava", &volcanoObject.transform(), {0.0f, 0.75f, 0.0f}, "volcano_lava", "Object", {0.5f, 0.75f}, 1);
    // Hidden until the eruption clip's first key switches it on.
    lava.gameObject().SetActive(false);
    auto& animator = volcanoObject.AddComponent<engine::Animator>();
    // SetController returns its problems as texts; they are logged and the volcano is finished
    // regardless.
    for (const std::string& error : animator.SetController(VolcanoController())) {
        engine::Log::Error("Volcano: {}", error);
    }
    volcanoObject.AddComponent<Volcano>().anim = &animator;

    // The shield faces the ships; its picture shows the part of the disc that lies in view.
    engine::GameObject& shield = engine::GameObject::Create("Shield");
    shield.tag = "Player";
    shield.transform().localPosition = {kShieldCentre.x, kShieldCentre.y, 0.0f};
    auto& zone = shield.AddComponent<engine::CircleCollider2D>();
    // The collider is the whole disc and not just the visible arc, so the zone also covers the
    // star behind the edge.
    zone.SetRadius(kShieldRadius);
    zone.isTrigger = true;
    // Just a picture, with no collider. It covers x 0 to 3.6, which takes in the disc's edge at x
    // 3.4, so moving the shield means moving this as well.
    Sprite("ShieldArc", nullptr, {1.8f, 5.0f, 0.0f}, "home_star_shield_arc", "Object", {3.6f, 15.0f}, 1);
}

void BuildLinesAndWalls()
{
    for (int i = 0; i < 3; ++i) {
        // Each line is a thin upright strip from y 1 to y 9, and its tag is what tells the three
        // apart.
        Wall(kLineTags[i], kLineTags[i], {kLineX[i], 5.0f}, {0.1f, 8.0f});
    }
    // Just outside the view on every side; whatever leaves the field ends there.
    Wall("EndLineLeft", "endLine", {-3.5f, 5.0f}, {1.0f, 20.0f});
    Wall("EndLineRight", "endLine", {22.0f, 5.0f}, {1.0f, 20.0f});
    // The horizontal walls run from x -6 to 24 and the upright ones from y -5 to 15, so they cross
    // at the corners and leave no gap there. The inner faces lie at x -3 and 21.5 and at y -3 and
    // 12, outside the camera's frame.
    Wall("EndLineBottom", "endLine", {9.0f, -3.5f}, {30.0f, 1.0f});
    Wall("EndLineTop", "endLine", {9.0f, 12.5f}, {30.0f, 1.0f});
}

// Fills two pools of different origin: the enemy pool is created here, while the object pool for
// effects has to be in the scene already. If that one is missing, the enemy pool is still set up.
void BuildPools(engine::Scene& scene)
{
    engine::GameObject& enemyPoolObject = engine::GameObject::Create("EnemyPool");
    auto& enemyPool = enemyPoolObject.AddComponent<EnemyPool>();
    enemyPool.tfPoolParent = &enemyPoolObject.transform();
    // Entries as the ships and shots name them; entry 7 (the robot missile) is the robot turret's.
    enemyPool.enemyObjects = {
        {"ship bullet", "ShipBullet", 181},
        {"dropped missile", "DropMissile", 8},
        {"ship missile", "ShipMissile", 54},
        {"bullet shield hit", "ShieldHit", 64},
        {"laser shield hit", "LaserHit", 4},
        {"heavy ship bullet", "ShipBulletHeavy", 69},
        {"ship explosion", "ShipExplosion", 132},
    };

    engine::GameObject* poolObject = FindRoot(scene, "ObjectPool");
    ObjectPool* pool = poolObject != nullptr ? poolObject->GetComponent<ObjectPool>() : nullptr;
    if (pool == nullptr) {
        engine::Log::Error("MainScene: no object pool for the missile explosion");
        return;
    }
    // Grows the list just when it is empty, so that slot 0 exists. Other entries of a longer list
    // are kept; slot 0 is replaced in either case.
    if (pool->effectObjects.empty()) {
        pool->effectObjects.resize(1);
    }
    pool->effectObjects[0] = {"missile explosion", "MissileExplosion", 62};
}

// A banner that the attack and the result timelines move: a picture with a localised word over it.
engine::GameObject& Banner(const char* name, engine::Transform& parent, engine::Vector3 position, const char* sprite,
    engine::Vector2 size, const char* key, int fontSize)
{
    // Order 20 lies above the result panels at 18, and the word at 21 lies above its picture. The
    // word is a child of the picture, so a clip that moves or scales the banner carries it along.
    engine::SpriteRenderer& picture = Sprite(name, &parent, position, sprite, "Effect", size, 20);
    engine::GameObject& label = engine::GameObject::Create("Label", &picture.transform());
    label.transform().localPosition = {0.0f, 0.0f, 0.0f};
    auto& text = label.AddComponent<engine::TextMesh>();
    text.fontSize = fontSize;
    text.bold = true;
    text.sortingLayerName = "Effect";
    text.sortingOrder = 21;
    label.AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
    return picture.gameObject();
}

engine::PlayableDirector& Director(engine::GameObject& object, const std::shared_ptr<engine::TimelineAsset>& timeline)
{
    auto& director = object.AddComponent<engine::PlayableDirector>();
    director.SetTimeline(timeline);
    return director;
}

// The attack intro: a red band sweeps over the field, then the battle music starts.
void BuildAttackTimeline(StageManager& stage)
{
    engine::GameObject& holder = engine::GameObject::Create("AttackTimeline");
    engine::GameObject& band = Banner(
        "AttackBand", holder.transform(), {9.0f, 5.0f, 0.0f}, "attack_banner", {16.0f, 3.2f}, "defence_attack", 120);
    auto sweep = std::make_shared<engine::AnimationClip>("AttackSweep", 1.5f);
    // The empty path addresses the bound object itself, here the band. It opens sideways from zero
    // width within 0.3 s, holds until 1.2 s and closes to zero at 1.5 s.
    sweep->LocalScale("",
        {{0.0f, {0.0f, 1.0f, 1.0f}}, {0.3f, {1.0f, 1.0f, 1.0f}}, {1.2f, {1.0f, 1.0f, 1.0f}},
            {1.5f, {0.0f, 1.0f, 1.0f}}});
    auto timeline = std::make_shared<engine::TimelineAsset>("AttackIntro");
    timeline->AnimationTrack("Band").Clip(0.0, 1.5).Animation(sweep);
    // Fires as the sweep ends. "AttackTimeLineObject" is a method name looked up at run time on
    // the object bound to "Signals", so renaming the method means changing this text too.
    timeline->SignalTrack("Signals").Signal(1.5, "AttackTimeLineObject");
    engine::PlayableDirector& director = Director(holder, timeline);
    director.SetBinding("Band", &band);
    director.SetBinding("Signals", &stage.gameObject());
    // Starts inactive, which keeps the band out of sight. The StageManager gets both the holder
    // and its director.
    holder.SetActive(false);
    stage.attackTimeline = &holder;
    stage.attackPlayable = &director;
}

// A result timeline: two panels close in from the sides and a banner drops from above; it ends (and resets
// them) within 2.2 s, before the battle is reset.
void BuildResultTimeline(StageManager& stage, bool isWin)
{
    engine::GameObject& holder = engine::GameObject::Create(isWin ? "WinTimeline" : "LoseTimeline");
    // The rest positions and scales are the StageManager's own, indexed 0 for the left panel, 1
    // for the right panel and 2 for the banner. The clips below begin and end on the same values,
    // so playing one through leaves the parts where they started.
    const auto& pos = StageManager::objPos;
    const auto& scale = StageManager::objScale;
    engine::SpriteRenderer& left = Sprite(
        "PanelLeft", &holder.transform(), {pos[0].x, pos[0].y, 0.0f}, "result_panel", "Effect", {1.0f, 1.0f}, 18);
    engine::SpriteRenderer& right = Sprite(
        "PanelRight", &holder.transform(), {pos[1].x, pos[1].y, 0.0f}, "result_panel", "Effect", {1.0f, 1.0f}, 18);
    // Both panels take the scale of index 0.
    left.transform().localScale = right.transform().localScale = {scale[0].x, scale[0].y, 1.0f};
    engine::GameObject& banner = Banner("Banner", holder.transform(), {pos[2].x, pos[2].y, 0.0f},
        isWin ? "win_banner" : "lose_banner", {6.0f, 1.6f}, isWin ? "defence_win" : "defence_lose", 72);

    // The panel slides in by 0.5 s, stands until 1.6 s and is back at 2.0 s. The inner stops, x
    // 2.5 here and 15.5 for the right panel, are each 6.5 away from the field's centre at x 9.
    auto leftIn = std::make_shared<engine::AnimationClip>("PanelLeftIn", 2.0f);
    leftIn->LocalPosition("",
        {{0.0f, {pos[0].x, pos[0].y, 0.0f}}, {0.5f, {2.5f, 5.0f, 0.0f}}, {1.6f, {2.5f, 5.0f, 0.0f}},
            {2.0f, {pos[0].x, pos[0].y, 0.0f}}});
    auto rightIn = std::make_shared<engine::AnimationClip>("PanelRightIn", 2.0f);
    rightIn->LocalPosition("",
        {{0.0f, {pos[1].x, pos[1].y, 0.0f}}, {0.5f, {15.5f, 5.0f, 0.0f}}, {1.6f, {15.5f, 5.0f, 0.0f}},
            {2.0f, {pos[1].x, pos[1].y, 0.0f}}});
    // Same timing as the panels, but just the height changes: the banner keeps its x and stops at
    // y 7.
    auto drop = std::make_shared<engine::AnimationClip>("BannerDrop", 2.0f);
    drop->LocalPosition("",
        {{0.0f, {pos[2].x, pos[2].y, 0.0f}}, {0.5f, {pos[2].x, 7.0f, 0.0f}}, {1.6f, {pos[2].x, 7.0f, 0.0f}},
            {2.0f, {pos[2].x, pos[2].y, 0.0f}}});
    auto timeline = std::make_shared<engine::TimelineAsset>(isWin ? "WinResult" : "LoseResult");
    timeline->AnimationTrack("Left").Clip(0.0, 2.0).Animation(leftIn);
    timeline->AnimationTrack("Right").Clip(0.0, 2.0).Animation(rightIn);
    timeline->AnimationTrack("Banner").Clip(0.0, 2.0).Animation(drop);
    // Sent 0.1 s after the clips have ended, so the parts are back at rest when the StageManager
    // hears of it. The argument tells it which of the two results was played.
    timeline->SignalTrack("Signals").Signal(2.1, "TimelineObject", engine::OperationArg::Bool(isWin));
    engine::PlayableDirector& director = Director(holder, timeline);
    director.SetBinding("Left", &left.gameObject());
    director.SetBinding("Right", &right.gameObject());
    director.SetBinding("Banner", &banner);
    director.SetBinding("Signals", &stage.gameObject());
    holder.SetActive(false);
    // Keeps the order left, right, banner, matching the indices of objPos and objScale. The isWin
    // flag picks the StageManager's fields, so the two calls from Build do not overwrite each
    // other.
    auto& objects = isWin ? stage.winAnimationObject : stage.loseAnimationObject;
    objects = {&left.gameObject(), &right.gameObject(), &banner};
    (isWin ? stage.winPlayable : stage.losePlayable) = &director;
}

using SceneUi::Element;

// Fills the canvas and starts hidden. The object is named by the caller.
engine::GameObject& Cover(const char* name, engine::Transform& canvas)
{
    engine::GameObject& cover = engine::GameObject::Create(name, &canvas);
    cover.AddComponent<engine::RectTransform>().Stretch();
    auto& image = cover.AddComponent<engine::Image>();
    image.sprite = "field_cover";
    cover.SetActive(false);
    return cover;
}

// The field's buttons at the bottom centre, and the covers the weapon windows show behind themselves.
void BuildFieldCanvas(StageManager& stage)
{
    engine::GameObject& canvasObject = engine::GameObject::Create("FieldCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 5;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Weighs screen width and height equally when scaling the canvas.
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::RectTransform>();

    // Anchored to the middle of the lower edge. At 320 wide the button reaches 160 to the right,
    // and the star map button, 120 wide and centred at 250, begins at 190, which leaves a gap of
    // 30.
    engine::RectTransform& attack
        = Element("AttackButton", canvasObject.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {320.0f, 120.0f});
    auto& attackImage = attack.gameObject().AddComponent<engine::Image>();
    attackImage.sprite = "attack_button";
    auto& attackButton = attack.gameObject().AddComponent<engine::Button>();
    // The lambda holds the stage by reference, so the listener is registered together with the
    // stage and its lifetime handle.
    attackButton.onClick.Add([&stage] { stage.AttackButton(); }, &stage, stage.Life());
    engine::GameObject& caption = engine::GameObject::Create("Caption", &attack.transform());
    auto& captionRect = caption.AddComponent<engine::RectTransform>();
    captionRect.Stretch();
    // Right of the button's arrow.
    captionRect.anchoredPosition = {40.0f, 0.0f};
    // On a stretched rect this is added to the parent's size: 320 - 120 leaves a caption 200 wide.
    // With the shift of 40 it keeps 100 free on the left for the arrow and 20 on the right. Both
    // values come after Stretch, since they adjust the rect it sets up.
    captionRect.sizeDelta = {-120.0f, 0.0f};
    auto& captionText = caption.AddComponent<engine::Text>();
    captionText.fontSize = 40.0f;
    captionText.bold = true;
    captionText.alignment = engine::TextAnchor::MiddleCenter;
    caption.AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), "defence_attack_button");

    // The camera-move button: the camera menu binds it (it opens and closes the camera bar); a wave hides it.
    engine::RectTransform& starMap
        = Element("StarMapButton", canvasObject.transform(), {0.5f, 0.0f}, {250.0f, 40.0f}, {120.0f, 120.0f});
    starMap.gameObject().AddComponent<engine::Image>().sprite = "star_map_button";
    starMap.gameObject().AddComponent<engine::Button>();

    // Handed over as transforms so that the StageManager can reach both buttons.
    stage.attackButton = &attack.transform();
    stage.starMap = &starMap.transform();
    Cover("CoverImage", canvasObject.transform());
    Cover("BlockImage", canvasObject.transform());
}

// Three separate decorations that do not depend on each other or on the StageManager.
void BuildAmbient()
{
    engine::GameObject& showerObject = engine::GameObject::Create("ShootingStar");
    showerObject.transform().localPosition = {17.0f, 11.0f, 0.0f};
    auto& shower = showerObject.AddComponent<engine::ParticleSystem>();
    // Does not start by itself; the ShootingStar component below receives the system.
    shower.playOnAwake = false;
    shower.looping = true;
    shower.rateOverTime = 3.0f;
    shower.startLifetime = {1.2f, 1.8f};
    // With lifetimes of 1.2 to 1.8 s a spark travels between 7.2 and 16.2 units, from the top
    // right corner down across the view.
    shower.startSpeed = {6.0f, 9.0f};
    shower.startSize = {0.08f, 0.16f};
    shower.shapeAngle = 215.0f;
    shower.shapeArc = 20.0f;
    shower.shapeRadius = 3.0f;
    shower.startColor = {0.85f, 0.95f, 1.0f, 1.0f};
    // Alpha runs to zero over a particle's life, so sparks fade out and do not vanish at once.
    shower.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    shower.sprite = "spark";
    shower.sortingLayerName = "Background";
    shower.sortingOrder = 2;
    // Sparks already in flight keep their path even if the emitter moves.
    shower.simulationSpace = engine::ParticleSpace::World;
    showerObject.AddComponent<ShootingStar>().particle = &shower;

    // Dust over the field; the weapon menu stops it while it is open.
    engine::GameObject& dustObject = engine::GameObject::Create("SettingParticle");
    dustObject.transform().localPosition = {9.0f, 5.0f, 0.0f};
    auto& dust = dustObject.AddComponent<engine::ParticleSystem>();
    dust.rateOverTime = 4.0f;
    // At 4 particles a second and about 4 s of life, some 16 specks float at a time, each drifting
    // 1.5 units at most.
    dust.startLifetime = {3.0f, 5.0f};
    dust.startSpeed = {0.1f, 0.3f};
    dust.startSize = {0.03f, 0.07f};
    dust.shapeRadius = 10.0f;
    dust.startColor = {0.75f, 0.9f, 1.0f, 0.5f};
    dust.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    dust.sprite = "dust";
    dust.sortingLayerName = "Background";
    dust.sortingOrder = 1;

    // A battle far behind the field, flaring now and then.
    engine::GameObject& battle = engine::GameObject::Create("DistantBattle");
    battle.transform().localPosition = {15.5f, 9.3f, 0.0f};
    engine::SpriteRenderer& blast
        = Sprite("Blast", &battle.transform(), {0.0f, 0.0f, 0.0f}, "explosion", "Background", {0.7f, 0.7f}, 3);
    // The blast picture and its collider both start switched off; the components below hold
    // pointers to them.
    blast.gameObject().SetActive(false);
    auto& zone = battle.AddComponent<engine::CircleCollider2D>();
    zone.isTrigger = true;
    zone.SetRadius(0.5f);
    zone.SetEnabled(false);
    auto& explosion = battle.AddComponent<ExplosionBattle>();
    explosion.body = &blast.gameObject();
    explosion.colliderRadius = &zone;
    explosion.sprite = &blast;
    auto& end = battle.AddComponent<ExplosionBattleAnimation>();
    end.sprite = &blast;
    // The events call methods by name on this object's components: "ColliderRange" at 2.0 s and
    // "EffectOff" 0.8 s later. The rest of the 7 s is the pause between flares.
    auto flare = std::make_shared<engine::AnimationClip>("DistantFlare", 7.0f);
    flare->Event(2.0f, "ColliderRange");
    flare->Event(2.8f, "EffectOff");
    auto controller = std::make_shared<engine::AnimatorController>("DistantBattle");
    controller->State("Flare", flare, true);
    auto& animator = battle.AddComponent<engine::Animator>();
    for (const std::string& error : animator.SetController(controller)) {
        engine::Log::Error("DistantBattle: {}", error);
    }
}

} // namespace

void Build(engine::Scene& scene, const GameTables& tables)
{
    // Comes first because the pools set up below refer to templates by name.
    RegisterTemplates(tables);
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
    // Turns off three layer pairs in the current physics world. Other pairs stay as they are, so
    // ships and shots still meet the shield and the walls. The layer numbers have to be the ones
    // the templates put on their objects.
    physics.IgnoreLayerCollision(shipLayer, shipLayer, true);
    physics.IgnoreLayerCollision(shipShotLayer, shipLayer, true);
    physics.IgnoreLayerCollision(shipShotLayer, shipShotLayer, true);
    PlaceCamera(scene);
    BuildStar();
    BuildLinesAndWalls();
    BuildPools(scene);

    engine::GameObject& stageObject = engine::GameObject::Create("StageManager");
    engine::GameObject& shipParent = engine::GameObject::Create("EnemyShips", &stageObject.transform());
    auto& spawn = stageObject.AddComponent<SpawnManager>();
    spawn.enemyPoolParent = &shipParent.transform();
    // A kind's numeric value is the index into both shipTemplates and shipPoolCounts: value 3
    // gives "EnemyShipLarge" and 27 ships. Each array has six entries, so a new kind needs one in
    // both, or the read goes past the end.
    for (const auto& [kind, name] : Util::Members<Util::EnemyShipType>()) {
        const auto index = static_cast<size_t>(kind);
        spawn.ObjectShipPool.push_back({std::string(name), shipTemplates[index], shipPoolCounts[index]});
    }
    // Added after the SpawnManager, whose pointer it takes, and before the builders below, which
    // store their timelines and buttons in it.
    auto& stage = stageObject.AddComponent<StageManager>();
    stage.enemyCreateDelayTime = kEnemyCreateDelayTime;
    stage.spawn = &spawn;
    BuildAttackTimeline(stage);
    BuildResultTimeline(stage, true);
    BuildResultTimeline(stage, false);
    BuildFieldCanvas(stage);
    BuildAmbient();
}

} // namespace MainSceneField
