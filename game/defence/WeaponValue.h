#pragma once
// The shot of an animated ship: where it leaves, what it deals, how fast it flies and its enemy-pool entry.

#include "engine/core/Transform.h"

class WeaponValue {
public:
    WeaponValue(engine::Transform* _pos, float _damage, float _speed, int _index)
        : pos(_pos)
        , damage(_damage)
        , speed(_speed)
        , index(_index)
    {
    }

    /// Launch point; a child of the ship, so it lives as long as the ship.
    engine::Transform* pos;
    float damage;
    float speed;
    int index;
};
