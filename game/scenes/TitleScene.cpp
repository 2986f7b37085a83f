/*
 * Assembles the title's objects in code, from backdrop to buttons, and connects them to the movie
 * that animates them. Build makes the props first, hides the ones that appear during the sequence,
 * then gives their addresses to MainIntroMovie on the director object. That object also carries
 * the sound pool and a timeline whose signal names IntroAnimation. The animation clips find their
 * targets by object name below the animator, so the names given at creation and the paths in the
 * clips have to stay equal.
 */
#include "game/scenes/TitleScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizedText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/interface/intro/MainIntroMovie.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/TitleButtons.h"

#include <memory>
#include <string>

namespace TitleScene {
namespace {

// Where the gate and the office stand on the landing field, and where the robot waits inside the gate.
constexpr engine::Vector3 kGatePosition{-3.4f, -1.2f, 0.0f};
constexpr engine::Vector3 kOfficePosition{3.6f, -1.5f, 0.0f};
// The sequence starts this long after the title appears (its timeline's signal).
constexpr double kSequenceStart = 0.8;

// Returns the renderer so that callers can go on to set position, size or material. Within one
// layer a higher order draws in front: the gate's doors at 9 slide behind the frame at 10, and its
// lights at 11 lie over both.
engine::SpriteRenderer& Sprite(
    const char* name, const char* sprite, int order, engine::Transform* parent = nullptr, const char* layer = "Object")
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// The gate's doors slide apart while "isGateOpen" holds and close again when it clears.
std::shared_ptr<engine::AnimatorController> GateController()
{
    // Distance of each door from the gate's centre. The closed value equals the local x that Build
    // gives the doors, so the closing slide ends where they were placed. Opening moves each door
    // 0.98 - 0.36 = 0.62 units in 0.35 seconds.
    constexpr float kClosed = 0.36f;
    constexpr float kOpen = 0.98f;
    auto closing = std::make_shared<engine::AnimationClip>("GateClose", 0.35f);
    closing->LocalPosition("DoorLeft", {{0.0f, {-kOpen, -0.1f, 0.0f}}, {0.35f, {-kClosed, -0.1f, 0.0f}}})
        .LocalPosition("DoorRight", {{0.0f, {kOpen, -0.1f, 0.0f}}, {0.35f, {kClosed, -0.1f, 0.0f}}});
    auto opening = std::make_shared<engine::AnimationClip>("GateOpen", 0.35f);
    opening->LocalPosition("DoorLeft", {{0.0f, {-kClosed, -0.1f, 0.0f}}, {0.35f, {-kOpen, -0.1f, 0.0f}}})
        .LocalPosition("DoorRight", {{0.0f, {kClosed, -0.1f, 0.0f}}, {0.35f, {kOpen, -0.1f, 0.0f}}});
    auto controller = std::make_shared<engine::AnimatorController>("TitleGate");
    // Both states pass false, unlike the looping states of the robot, so a door stays at the end
    // of its slide instead of repeating it.
    controller->Bool("isGateOpen").State("Closed", closing, false).State("Open", opening, false).DefaultState("Closed");
    controller->Transition("Closed", "Open").If("isGateOpen");
    controller->Transition("Open", "Closed").IfNot("isGateOpen");
    return controller;
}

// The robot bobs while it stands; while "isFly" holds its thruster burns and it leans into the climb.
std::shared_ptr<engine::AnimatorController> RobotController()
{
    auto idle = std::make_shared<engine::AnimationClip>("RobotIdle", 1.6f);
    // The first and last keys are equal, so the loop has no jump. The thruster and rotation keys
    // undo what the flying clip changes; without them the robot could stand tilted with its flame
    // still on.
    idle->LocalPosition("Body", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.8f, {0.0f, 0.05f, 0.0f}}, {1.6f, {0.0f, 0.0f, 0.0f}}})
        .Active("Body/Thruster", {{0.0f, false}})
        .RotationZ("Body", {{0.0f, 0.0f}});
    auto fly = std::make_shared<engine::AnimationClip>("RobotFly", 0.3f);
    // The flame grows longer and thinner halfway through, while the lean eases from -6 to -4
    // degrees and back. The clip is short, so this reads as a flicker.
    fly->Active("Body/Thruster", {{0.0f, true}})
        .LocalScale(
            "Body/Thruster", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.15f, {0.85f, 1.25f, 1.0f}}, {0.3f, {1.0f, 1.0f, 1.0f}}})
        .RotationZ("Body", {{0.0f, -6.0f}, {0.15f, -4.0f}, {0.3f, -6.0f}});
    auto controller = std::make_shared<engine::AnimatorController>("TitleRobot");
    controller->Bool("isFly").State("Idle", idle).State("Fly", fly).DefaultState("Idle");
    controller->Transition("Idle", "Fly").If("isFly");
    controller->Transition("Fly", "Idle").IfNot("isFly");
    return controller;
}

// Stars twinkle over the landing field.
void BuildBackdrop()
{
    Sprite("Background", "title_background", 0, nullptr, "Background").size = {19.2f, 10.8f};
    engine::SpriteRenderer& planet = Sprite("Planet", "title_planet", 1, nullptr, "Background");
    planet.transform().localPosition = {5.6f, 2.7f, 0.0f};
    engine::SpriteRenderer& twinkle = Sprite("Twinkle", "title_twinkle", 2, nullptr, "Background");
    // Same size as the background, so the stars cover it exactly.
    twinkle.size = {19.2f, 10.8f};
    twinkle.material = "Additive";
    auto shimmer = std::make_shared<engine::AnimationClip>("Twinkle", 3.0f);
    // Starts and ends at 0.25, which lets the three-second loop repeat without a visible step.
    shimmer->Alpha("", {{0.0f, 0.25f}, {1.5f, 0.9f}, {3.0f, 0.25f}});
    auto twinkleController = std::make_shared<engine::AnimatorController>("TitleTwinkle");
    twinkleController->State("Shimmer", shimmer);
    twinkle.gameObject().AddComponent<engine::Animator>().SetController(twinkleController);
    engine::SpriteRenderer& ground = Sprite("Ground", "title_ground", 3, nullptr, "Background");
    ground.transform().localPosition = {0.0f, -4.1f, 0.0f};
}

using SceneUi::Element;

// Adds bold, centred text to an existing rectangle. The words come from the UI table's entry
// `key`, so a new caption needs an entry there and no text is written here.
engine::Text& Caption(engine::RectTransform& rect, const char* key, float fontSize, engine::Color color)
{
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = color;
    rect.gameObject().AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
    return text;
}

// The title's interface: the game's name at the top, Play at the foot, the settings button top right. Returns the
// text of Play, which blinks.
engine::Text& BuildInterface()
{
    engine::GameObject& canvasObject = engine::GameObject::Create("TitleCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 5;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Halfway between matching width and matching height, so neither alone decides the scale on a
    // screen of another shape.
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::RectTransform>();
    engine::Transform& root = canvasObject.transform();

    // The pairs are anchor, offset and size. An anchor of 1 in y is the top edge, so the offset of
    // -60 moves the banner down into the screen; Play's anchor of 0 needs a positive offset for
    // the same reason.
    engine::RectTransform& banner = Element("TitleBanner", root, {0.5f, 1.0f}, {0.0f, -60.0f}, {1200.0f, 300.0f});
    auto& bannerImage = banner.gameObject().AddComponent<engine::Image>();
    bannerImage.sprite = "title_banner";
    // The banner is only a picture and must not catch taps.
    bannerImage.raycastTarget = false;
    engine::RectTransform& name
        = Element("TitleName", banner.transform(), {0.5f, 0.5f}, {0.0f, 22.0f}, {1100.0f, 170.0f});
    Caption(name, "title_name", 150.0f, {1.0f, 0.93f, 0.62f, 1.0f});
    engine::RectTransform& motto
        = Element("TitleMotto", banner.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {1100.0f, 60.0f});
    Caption(motto, "title_motto", 40.0f, {0.7f, 0.9f, 1.0f, 1.0f});

    engine::RectTransform& play = Element("StartPlayButton", root, {0.5f, 0.0f}, {0.0f, 70.0f}, {640.0f, 130.0f});
    auto& playImage = play.gameObject().AddComponent<engine::Image>();
    playImage.sprite = "title_start_button";
    auto& playButton = play.gameObject().AddComponent<engine::Button>();
    engine::RectTransform& playLabel
        = Element("StartText", play.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 110.0f});
    engine::Text& playText = Caption(playLabel, "title_start", 56.0f, {1.0f, 1.0f, 1.0f, 1.0f});

    engine::RectTransform& setting
        = Element("StartSettingButton", root, {1.0f, 1.0f}, {-40.0f, -40.0f}, {110.0f, 110.0f});
    auto& settingImage = setting.gameObject().AddComponent<engine::Image>();
    settingImage.sprite = "hud_settings_button";
    auto& settingButton = setting.gameObject().AddComponent<engine::Button>();

    // TitleButtons reads both pointers in its Start, so they are filled in here, while the scene
    // is still being built.
    auto& buttons = canvasObject.AddComponent<TitleButtons>();
    buttons.playButton = &playButton;
    buttons.settingButton = &settingButton;
    return playText;
}

} // namespace

// The props and the interface have to exist before the movie is set up, because its fields take
// their addresses, including that of the Play text.
void Build()
{
    BuildBackdrop();

    // The gate pops up from nothing; its still, opened twin stands in while the robot flies out.
    engine::SpriteRenderer& gate = Sprite("Gate", "title_gate_frame", 10);
    gate.transform().localPosition = kGatePosition;
    gate.transform().localScale = {0.0f, 0.0f, 1.0f};
    // The doors are children of the gate, so they scale and hide with it. Their x of 0.36 either
    // side is the closed distance in GateController; change both together.
    Sprite("DoorLeft", "title_gate_door_left", 9, &gate.transform()).transform().localPosition = {-0.36f, -0.1f, 0.0f};
    Sprite("DoorRight", "title_gate_door_right", 9, &gate.transform()).transform().localPosition = {0.36f, -0.1f, 0.0f};
    engine::SpriteRenderer& lights = Sprite("GateLights", "title_gate_lights", 11, &gate.transform());
    lights.material = "Glow";
    auto& gateAnimator = gate.gameObject().AddComponent<engine::Animator>();
    gateAnimator.SetController(GateController());
    gate.gameObject().SetActive(false);

    engine::SpriteRenderer& still = Sprite("GateStill", "title_gate_open", 10);
    still.transform().localPosition = kGatePosition;
    still.transform().localScale = {MainIntroMovie::popScale, MainIntroMovie::popScale, 1.0f};
    engine::SpriteRenderer& beam = Sprite("GateBeam", "title_gate_beam", 12);
    // The beam is not a child of the still gate, so it needs its own position and scale. Its y is
    // -1.2 + 0.4 = -0.8.
    beam.transform().localPosition = kGatePosition + engine::Vector3{0.0f, 0.4f, 0.0f};
    beam.transform().localScale = {MainIntroMovie::popScale, MainIntroMovie::popScale, 1.0f};
    beam.material = "Glow";
    still.gameObject().SetActive(false);
    beam.gameObject().SetActive(false);

    engine::SpriteRenderer& office = Sprite("Office", "title_office", 8);
    office.transform().localPosition = kOfficePosition;
    // Flat in x and y like the gate, so switching the object on shows nothing until its scale
    // grows.
    office.transform().localScale = {0.0f, 0.0f, 1.0f};
    office.gameObject().SetActive(false);

    engine::GameObject& robot = engine::GameObject::Create("Robot");
    // Takes its x from the gate and its height from the movie's landing constant, so moving the
    // gate moves the robot's start as well.
    robot.transform().localPosition = {kGatePosition.x, MainIntroMovie::robotLandY, 0.0f};
    // The clips move and tilt Body, not the robot's root. The root's position stays free for other
    // movement, and the bob adds to it.
    engine::SpriteRenderer& body = Sprite("Body", "title_robot", 14, &robot.transform());
    engine::SpriteRenderer& thruster = Sprite("Thruster", "title_robot_thruster", 13, &body.transform());
    thruster.transform().localPosition = {0.0f, -0.62f, 0.0f};
    thruster.material = "Glow";
    // Matches the idle clip, which also keeps the flame off.
    thruster.gameObject().SetActive(false);
    auto& robotAnimator = robot.AddComponent<engine::Animator>();
    robotAnimator.SetController(RobotController());
    robot.SetActive(false);

    engine::Text& playText = BuildInterface();

    engine::GameObject& director = engine::GameObject::Create("IntroMovie");
    auto& pool = director.AddComponent<SceneSoundPool>();
    pool.bgSounds.push_back({"title", engine::Audio::Current().Clip("title"), {}, true});
    auto& movie = director.AddComponent<MainIntroMovie>();
    movie.gateObj = &gate.gameObject();
    movie.gateAnim = &gateAnimator;
    // Both parts of the opened gate go in one list, since they stand in for the gate together.
    movie.gateStillObj = {&still.gameObject(), &beam.gameObject()};
    movie.officeObj = &office.gameObject();
    movie.gateDecorationObj = &lights.gameObject();
    movie.robotObj = &robot;
    movie.robotAnim = &robotAnimator;
    movie.soundPool = &pool;
    movie.textButton = &playText;

    // The title's own timeline starts the sequence shortly after the scene appears.
    auto timeline = std::make_shared<engine::TimelineAsset>("TitleSequence");
    // The track name must equal the one in SetBinding below. That binding points the signal at the
    // director object, which is where the movie component sits.
    timeline->SignalTrack("Sequence").Signal(kSequenceStart, "IntroAnimation");
    auto& playable = director.AddComponent<engine::PlayableDirector>();
    playable.SetTimeline(timeline);
    playable.SetBinding("Sequence", &director);
    playable.playOnAwake = true;
}

} // namespace TitleScene
