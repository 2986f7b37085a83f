/*
 * Builds transform tweens as getter and setter pairs passed to `To`, which creates them in the
 * current TweenManager; delayed calls and sequences go to that manager directly. The two templates
 * fix what the pairs share: the Transform's address is the key and its GameObject's Life() the
 * link. Because the key is the Transform alone, killing by it ends its top-level moves, scales and
 * rotations together.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::Tweens {
namespace {

/// A float tween of one component of a transform vector, keyed and linked like every transform tween.
template <class Get, class Set>
Tween Axis(Transform& transform, float endValue, float durationSeconds, Get get, Set set)
{
    // Both closures outlive this call, so each holds a copy of the pointer. It is usable for as
    // long as the tween runs because the link ends the tween with the GameObject.
    Transform* target = &transform;
    // The getter is not read here but when the tween starts: a MoveX to 10 created at x = 0 runs
    // from 4 to 10 if the object has moved to 4 by then.
    return To<float>([target, get] { return get(*target); }, [target, set](float value) { set(*target, value); },
        endValue, durationSeconds, target, transform.gameObject().Life());
}

// As Axis, but a step writes all three components, so a single-axis tween of the same vector
// running beside it is overwritten by whichever writes last.
template <class Get, class Set>
Tween Whole(Transform& transform, Vector3 endValue, float durationSeconds, Get get, Set set)
{
    Transform* target = &transform;
    return To<Vector3>([target, get] { return get(*target); }, [target, set](Vector3 value) { set(*target, value); },
        endValue, durationSeconds, target, transform.gameObject().Life());
}

} // namespace

Tween Move(Transform& transform, Vector3 world, float durationSeconds)
{
    return Whole(
        transform, world, durationSeconds, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween MoveX(Transform& transform, float worldX, float durationSeconds)
{
    return Axis(
        transform, worldX, durationSeconds, [](Transform& t) { return t.Position().x; },
        [](Transform& t, float v) {
            // The position is read again at this step, so that y and z keep whatever another tween
            // or game code gave them since the last one.
            Vector3 p = t.Position();
            p.x = v;
            t.SetPosition(p);
        });
}

Tween MoveY(Transform& transform, float worldY, float durationSeconds)
{
    return Axis(
        transform, worldY, durationSeconds, [](Transform& t) { return t.Position().y; },
        [](Transform& t, float v) {
            Vector3 p = t.Position();
            p.y = v;
            t.SetPosition(p);
        });
}

Tween LocalMove(Transform& transform, Vector3 local, float durationSeconds)
{
    return Whole(
        transform, local, durationSeconds, [](Transform& t) { return t.localPosition; },
        [](Transform& t, Vector3 v) { t.localPosition = v; });
}

Tween LocalMoveX(Transform& transform, float localX, float durationSeconds)
{
    return Axis(
        transform, localX, durationSeconds, [](Transform& t) { return t.localPosition.x; },
        [](Transform& t, float v) { t.localPosition.x = v; });
}

Tween LocalMoveY(Transform& transform, float localY, float durationSeconds)
{
    return Axis(
        transform, localY, durationSeconds, [](Transform& t) { return t.localPosition.y; },
        [](Transform& t, float v) { t.localPosition.y = v; });
}

Tween Scale(Transform& transform, float scale, float durationSeconds)
{
    // The Vector3 argument selects the other overload, so this does not call itself; 2 becomes {2,
    // 2, 2}.
    return Scale(transform, Vector3{scale, scale, scale}, durationSeconds);
}

Tween Scale(Transform& transform, Vector3 scale, float durationSeconds)
{
    return Whole(
        transform, scale, durationSeconds, [](Transform& t) { return t.localScale; },
        [](Transform& t, Vector3 v) { t.localScale = v; });
}

Tween ScaleX(Transform& transform, float scaleX, float durationSeconds)
{
    return Axis(
        transform, scaleX, durationSeconds, [](Transform& t) { return t.localScale.x; },
        [](Transform& t, float v) { t.localScale.x = v; });
}

Tween ScaleY(Transform& transform, float scaleY, float durationSeconds)
{
    return Axis(
        transform, scaleY, durationSeconds, [](Transform& t) { return t.localScale.y; },
        [](Transform& t, float v) { t.localScale.y = v; });
}

Tween Rotate(Transform& transform, Vector3 degrees, float durationSeconds)
{
    return Whole(
        transform, degrees, durationSeconds, [](Transform& t) { return t.localEulerAngles; },
        [](Transform& t, Vector3 v) { t.localEulerAngles = v; });
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale)
{
    return TweenManager::Current().DelayedCall(seconds, std::move(callback), ignoreTimeScale);
}

// The return type is qualified because inside this namespace plain `Sequence` names this function.
engine::Sequence Sequence() { return TweenManager::Current().CreateSequence(); }

} // namespace engine::Tweens
