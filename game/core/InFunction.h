#pragma once
// Static helpers shared by every pool and by the turrets' aiming.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RingQueue.h"
#include "game/core/ObjectInfo.h"

using PoolQueue = engine::RingQueue<engine::Ref<engine::GameObject>>;

struct InFunction {
    /// `count` inactive copies of the template under `poolParent`, in creation order; none for a count of 0 or less.
    static PoolQueue InsertQueue(const ObjectInfo& perfab_objectInfo, engine::Transform* poolParent);
    /// A queue holding one new inactive copy.
    static PoolQueue InsertOneQueue(const ObjectInfo& perfab_objectInfo, engine::Transform* poolParent);
    /// Angle in degrees (-180 to 180, counter-clockwise from +x) of the direction from `player` to `target`;
    /// 0 when the two points are within 0.00001 of each other.
    static float RotationValue(engine::Vector3 target, engine::Vector3 player);
};
