/*
 * Builds ready-made tweens for rendering components by giving To a getter, a setter, the end value
 * and the duration. Each also passes the component's address as the key and its Life().
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::Tweens {

Tween SpriteColor(SpriteRenderer& sprite, engine::Color color, float durationSeconds)
{
    // The lambdas outlive this call, so they capture a pointer to the component itself; Life()
    // ties the tween to that component.
    SpriteRenderer* target = &sprite;
    return To<engine::Color>([target] { return target->color; }, [target](engine::Color c) { target->color = c; },
        color, durationSeconds, target, sprite.Life());
}

Tween SpriteFade(SpriteRenderer& sprite, float alpha, float durationSeconds)
{
    SpriteRenderer* target = &sprite;
    // Reads and writes only the alpha channel, leaving red, green and blue to other code.
    return To<float>([target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha,
        durationSeconds, target, sprite.Life());
}

Tween OrthoSize(Camera& camera, float orthographicSize, float durationSeconds)
{
    Camera* target = &camera;
    return To<float>([target] { return target->orthographicSize; },
        [target](float size) { target->orthographicSize = size; }, orthographicSize, durationSeconds, target,
        camera.Life());
}

} // namespace engine::Tweens
