/*
 * Assembles a lab worker in code and offers it as a template. Register stores a builder that runs
 * Build on a root object; Build hangs the figure, body, ray origin and bubble under that root and
 * wires them to the Animator, SpeechBubble and Worker by pointer. The animation clips find the
 * figure by the child name "Sprite", so the hierarchy made in Build and the clips made in
 * Controller have to agree. Workers built here share one controller and one sprite library.
 */
#include "game/scenes/LabWorkers.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizeView.h"
#include "game/interface/SpeechBubble.h"
#include "game/mining/Worker.h"

#include <string>

namespace LabWorkers {

namespace {

// In world units. kSpriteLift is half this height (0.9 / 2 = 0.45), which puts the picture's lower
// edge on the root's origin, so the two change together.
constexpr engine::Vector2 kSpriteSize{0.6f, 0.9f};
/// The sprite's pivot is its centre; the feet stand at the object's origin.
constexpr float kSpriteLift = 0.45f;
// A flat footprint around the root's origin, where the feet are, in contrast to the figure's box,
// which covers the whole picture.
constexpr engine::Vector2 kBodySize{0.25f, 0.12f};
constexpr float kWorkSeconds = 0.6f;
constexpr float kWalkSeconds = 0.5f;
// Turns canvas units into world units: 220 x 70 at 0.01 makes a bubble of 2.2 x 0.7.
constexpr float kBubbleScale = 0.01f;
constexpr engine::Vector2 kBubbleSize{220.0f, 70.0f};
constexpr float kBubbleLift = 1.2f;

// Files each picture under its own name, so a sprite is looked up by the same string that the
// clips use.
std::shared_ptr<const engine::SpriteLibraryAsset> Library()
{
    auto asset = std::make_shared<engine::SpriteLibraryAsset>("LabWorker");
    for (int n = 0; n < 4; ++n) {
        asset->Add(standSprites[n], standSprites[n]);
        asset->Add(workSprites[n], workSprites[n]);
    }
    return asset;
}

// Sets the layer on each child, because Build's own assignment covers just the root object.
engine::GameObject& Child(engine::GameObject& parent, const char* name)
{
    engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
    child.layer = engine::Physics2D::IgnoreRaycastLayer;
    return child;
}

// Expects the SpeechBubble to be on the worker already and fills in its canvas and text pointers.
void BuildBubble(engine::GameObject& root, SpeechBubble& bubble)
{
    engine::GameObject& object = Child(root, "Bubble");
    object.transform().localPosition = {0.0f, kBubbleLift, 0.0f};
    object.transform().localScale = {kBubbleScale, kBubbleScale, 1.0f};
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.sortingLayerName = "Object";
    object.AddComponent<engine::RectTransform>().sizeDelta = kBubbleSize;
    object.AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.92f};
    // Disables the component and not the object, so the label beneath stays active while the
    // bubble is hidden.
    canvas.SetEnabled(false);

    engine::GameObject& text = Child(object, "Text");
    text.AddComponent<engine::RectTransform>().Stretch();
    auto& label = text.AddComponent<engine::Text>();
    label.fontSize = 22.0f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = {0.12f, 0.14f, 0.2f, 1.0f};
    bubble.canvas = &canvas;
    bubble.localizeText = &text.AddComponent<LocalizeView>();
}

} // namespace

std::shared_ptr<const engine::AnimatorController> Controller()
{
    auto controller = std::make_shared<engine::AnimatorController>("LabWorker");
    for (int n = 0; n < 4; ++n) {
        // Parameter names come from Worker's own functions, which keeps the controller in step
        // with the code that sets them.
        const std::string idle = Worker::IdleTrigger(n);
        const std::string work = Worker::WorkTrigger(n);
        const std::string walk = Worker::WalkFlag(n);
        controller->Trigger(idle).Trigger(work).Bool(walk);

        auto idleClip = std::make_shared<engine::AnimationClip>("LabWorkerIdle" + std::to_string(n), 1.0f);
        // Each clip also keys the position, so leaving a walk in mid-bob puts the figure back at
        // kSpriteLift.
        idleClip->Sprite("Sprite", {{0.0f, standSprites[n]}})
            .LocalPosition("Sprite", {{0.0f, {0.0f, kSpriteLift, 0.0f}}});
        auto workClip = std::make_shared<engine::AnimationClip>("LabWorkerWork" + std::to_string(n), kWorkSeconds);
        // The work picture shows from 0 to 0.3 s, the standing one from 0.3 to 0.6 s.
        workClip->Sprite("Sprite", {{0.0f, workSprites[n]}, {kWorkSeconds / 2.0f, standSprites[n]}})
            .LocalPosition("Sprite", {{0.0f, {0.0f, kSpriteLift, 0.0f}}});
        // One bob per cycle: the height goes 0.45, 0.49 at 0.25 s, and 0.45 again at 0.5 s. First
        // and last keys are equal, so repeating it shows no jump.
        auto walkClip = std::make_shared<engine::AnimationClip>("LabWorkerWalk" + std::to_string(n), kWalkSeconds);
        walkClip->Sprite("Sprite", {{0.0f, standSprites[n]}})
            .LocalPosition("Sprite",
                {{0.0f, {0.0f, kSpriteLift, 0.0f}}, {kWalkSeconds / 2.0f, {0.0f, kSpriteLift + 0.04f, 0.0f}},
                    {kWalkSeconds, {0.0f, kSpriteLift, 0.0f}}});

        const std::string idleState = "Idle" + std::to_string(n);
        const std::string workState = "Work" + std::to_string(n);
        const std::string walkState = "Walk" + std::to_string(n);
        controller->State(idleState, idleClip).State(workState, workClip).State(walkState, walkClip);
        // Idle and work can interrupt any state, themselves included. Walking is entered just from
        // the idle state of the same direction: to walk in direction 2 a worker needs the idle
        // trigger of 2 first, then its walk flag.
        controller->AnyState(idleState).If(idle).ToSelf();
        controller->AnyState(workState).If(work).ToSelf();
        controller->Transition(idleState, walkState).If(walk);
        controller->Transition(walkState, idleState).IfNot(walk);
    }
    // A worker faces left-down, standing, until its first step is drawn.
    controller->DefaultState("Idle1");
    return controller;
}

void Build(engine::GameObject& root)
{
    // Made on the first call and kept for the rest of the program; later workers reuse both.
    static const std::shared_ptr<const engine::AnimatorController> controller = Controller();
    static const std::shared_ptr<const engine::SpriteLibraryAsset> library = Library();

    root.tag = "person";
    root.layer = engine::Physics2D::IgnoreRaycastLayer;
    // Kinematic, so forces and gravity do not move the worker.
    root.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    root.AddComponent<engine::SpriteLibrary>().SetAsset(library);

    engine::GameObject& figure = Child(root, "Sprite");
    figure.transform().localPosition = {0.0f, kSpriteLift, 0.0f};
    auto& sprite = figure.AddComponent<engine::SpriteRenderer>();
    // Direction 1, the same picture as the controller's default state Idle1, so the figure does
    // not change when the animator takes over.
    sprite.sprite = standSprites[1];
    sprite.sortingLayerName = "Object";
    sprite.sortingOrder = Worker::orderBehind;
    sprite.size = kSpriteSize;
    auto& figureBox = figure.AddComponent<engine::BoxCollider2D>();
    figureBox.SetSize(kSpriteSize);
    figureBox.isTrigger = true;
    figure.AddComponent<WorkerCollider>().workerImage = &sprite;

    engine::GameObject& body = Child(root, "Body");
    auto& bodyBox = body.AddComponent<engine::BoxCollider2D>();
    bodyBox.SetSize(kBodySize);
    bodyBox.isTrigger = true;

    engine::GameObject& rayPoint = Child(root, "RayPoint");
    rayPoint.transform().localPosition = {0.0f, 0.05f, 0.0f};

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& bubble = root.AddComponent<SpeechBubble>();
    BuildBubble(root, bubble);

    // Comes after the parts it points to. Those parts belong to the same object tree as the
    // worker.
    auto& worker = root.AddComponent<Worker>();
    worker.anim = &animator;
    worker.point = &rayPoint.transform();
    worker.layer = itemLayerMask;
    worker.talk = &bubble;
    body.AddComponent<WorkerBody>().worker = &worker;
}

void Register()
{
    if (engine::Templates::Find(workerTemplate) != nullptr) {
        return;
    }
    engine::Templates::Register({std::string(workerTemplate), [](engine::GameObject& root) { Build(root); }});
}

} // namespace LabWorkers
