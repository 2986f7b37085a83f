/*
 * Builds the boot screen from sprites, a status text and a small animation, then gives them to
 * MainLoading, which runs the sequence. The logo and the status text start inactive, while the
 * loader's own object stays active. The animator's curves find the halo and the ring by child
 * name, so the names in Build and in LogoController have to match.
 */
#include "game/scenes/BootScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/interface/intro/MainLoading.h"

#include <memory>

namespace BootScene {
namespace {

engine::SpriteRenderer& Sprite(
    const char* name, const char* sprite, const char* layer, int order, engine::Transform* parent = nullptr)
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// The logo waits ("Idle") until "isPlay", then grows in and fades up while its ring turns, and keeps glowing.
std::shared_ptr<engine::AnimatorController> LogoController()
{
    auto reveal = std::make_shared<engine::AnimationClip>("LogoReveal", 0.8f);
    // The logo swells past its size to 1.08 at 0.5 s and settles at 1 by 0.8 s. The ring ends at 0
    // degrees, where the glow clip picks it up without a jump.
    reveal->LocalScale("", {{0.0f, {0.55f, 0.55f, 1.0f}}, {0.5f, {1.08f, 1.08f, 1.0f}}, {0.8f, {1.0f, 1.0f, 1.0f}}})
        .Alpha("", {{0.0f, 0.0f}, {0.4f, 1.0f}})
        .Alpha("Ring", {{0.0f, 0.0f}, {0.8f, 1.0f}})
        .RotationZ("Ring", {{0.0f, 90.0f}, {0.8f, 0.0f}});
    auto glow = std::make_shared<engine::AnimationClip>("LogoGlow", 2.4f);
    glow->Alpha("Halo", {{0.0f, 0.35f}, {1.2f, 0.8f}, {2.4f, 0.35f}}).RotationZ("Ring", {{0.0f, 0.0f}, {2.4f, -60.0f}});
    auto idle = std::make_shared<engine::AnimationClip>("LogoIdle", 1.0f);
    // Alpha 0 keeps the logo unseen if its object is switched on before "isPlay" is set.
    idle->Alpha("", {{0.0f, 0.0f}});
    auto controller = std::make_shared<engine::AnimatorController>("BootLogo");
    controller->Bool("isPlay")
        .State("Idle", idle)
        .State("Reveal", reveal, false)
        .State("Glow", glow)
        .DefaultState("Idle");
    controller->Transition("Idle", "Reveal").If("isPlay");
    // An exit time of 1.0 means the whole clip, here 0.8 s. No transition leaves "Glow", so the
    // reveal plays once.
    controller->Transition("Reveal", "Glow").ExitTime(1.0f);
    return controller;
}

} // namespace

void Build()
{
    Sprite("Background", "boot_background", "Background", 0).size = {19.2f, 10.8f};

    engine::SpriteRenderer& logo = Sprite("Logo", "boot_logo", "Object", 2);
    logo.transform().localPosition = {0.0f, 0.5f, 0.0f};
    // The halo at order 1 lies behind the logo at 2 and the ring at 3 before it. As children, both
    // follow the logo's scale and are hidden with it.
    engine::SpriteRenderer& halo = Sprite("Halo", "boot_logo_halo", "Object", 1, &logo.transform());
    halo.material = "Glow";
    Sprite("Ring", "boot_logo_ring", "Object", 3, &logo.transform());
    auto& animator = logo.gameObject().AddComponent<engine::Animator>();
    animator.SetController(LogoController());
    logo.gameObject().SetActive(false);

    engine::GameObject& status = engine::GameObject::Create("SystemText");
    status.transform().localPosition = {0.0f, -3.4f, 0.0f};
    auto& statusText = status.AddComponent<engine::TextMesh>();
    statusText.fontSize = 40;
    statusText.color = {0.62f, 0.82f, 1.0f, 1.0f};
    statusText.sortingLayerName = "Object";
    statusText.sortingOrder = 5;
    // With rich text off, angle brackets in a message are shown as written instead of being read
    // as tags.
    statusText.richText = false;
    status.SetActive(false);

    engine::GameObject& loader = engine::GameObject::Create("MainLoading");
    auto& loading = loader.AddComponent<MainLoading>();
    loading.animator = &animator;
    loading.mainObj = &logo.gameObject();
    loading.systemText = &statusText;
}

} // namespace BootScene
