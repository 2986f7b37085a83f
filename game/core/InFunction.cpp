/*
 * Creates the inactive copies that pools start from or grow by, and computes aiming angles in the
 * x-y plane.
 */
#include "game/core/InFunction.h"

#include "engine/core/Template.h"

#include <cmath>

PoolQueue InFunction::InsertQueue(const ObjectInfo& perfab_objectInfo, engine::Transform* poolParent)
{
    PoolQueue queue;
    for (int i = 0; i < perfab_objectInfo.count; ++i) {
        queue.emplace_back(&engine::Instantiate(perfab_objectInfo.goPerfab, {.parent = poolParent, .active = false}));
    }
    return queue;
}

PoolQueue InFunction::InsertOneQueue(const ObjectInfo& perfab_objectInfo, engine::Transform* poolParent)
{
    PoolQueue queue;
    queue.emplace_back(&engine::Instantiate(perfab_objectInfo.goPerfab, {.parent = poolParent, .active = false}));
    return queue;
}

float InFunction::RotationValue(engine::Vector3 target, engine::Vector3 player)
{
    if (engine::Vector3::Distance(target, player) < 0.00001f) {
        return 0.0f;
    }
    // Converts radians to degrees (180 / pi); a target one unit right and one unit up of the
    // player gives 45.
    return std::atan2(target.y - player.y, target.x - player.x) * 57.29578f;
}
