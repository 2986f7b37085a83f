#pragma once
// The factory game code starts tweens with: generic values through a getter and a setter, transforms,
// delayed calls and sequences, all in the current TweenManager.

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Transform;

/// Other modules add their own targets here (an image's colour, a slider's value) on top of `To`,
/// passing the object as the key and its owner's Life() as the link.
namespace Tweens {

/// Tweens a value of type T (float, double, int64_t, Vector2, Vector3, Color; deduced from `endValue`)
/// from what `getter` reads when the tween starts to `endValue` over `durationSeconds`, writing every
/// step through `setter`. `targetKey` is what the manager's queries find it by; once `link` is dead the
/// tween ends without touching the target again. An int64_t moves in whole steps.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
    T endValue, float durationSeconds, const void* targetKey = nullptr, const LifeToken& link = {})
{
    return TweenManager::Current().Emplace<ValueDriver<T>>(
        durationSeconds, targetKey, link, std::move(getter), std::move(setter), endValue);
}

// Transform tweens: keyed by the Transform, ending with its GameObject.

/// World position.
Tween Move(Transform& transform, Vector3 world, float durationSeconds);
Tween MoveX(Transform& transform, float worldX, float durationSeconds);
Tween MoveY(Transform& transform, float worldY, float durationSeconds);
Tween LocalMove(Transform& transform, Vector3 local, float durationSeconds);
Tween LocalMoveX(Transform& transform, float localX, float durationSeconds);
Tween LocalMoveY(Transform& transform, float localY, float durationSeconds);
/// Local scale, the same on all three axes.
Tween Scale(Transform& transform, float scale, float durationSeconds);
Tween Scale(Transform& transform, Vector3 scale, float durationSeconds);
/// Local X scale alone, so that a tween of another axis can run beside it.
Tween ScaleX(Transform& transform, float scaleX, float durationSeconds);
Tween ScaleY(Transform& transform, float scaleY, float durationSeconds);
/// Local Euler angles in degrees, each axis interpolated as a plain number (350 to 10 turns the long way).
Tween Rotate(Transform& transform, Vector3 degrees, float durationSeconds);

/// Calls `callback` after `seconds` of game time (real time with `ignoreTimeScale`); kill the
/// returned tween to cancel it. The callback is the tween's OnComplete.
Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

/// An empty sequence; fill it before the next Update.
engine::Sequence Sequence();

} // namespace Tweens
} // namespace engine
