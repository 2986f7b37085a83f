#pragma once
// Anything that takes damage from a shot, a beam or a missile.

class IDamage {
public:
    virtual ~IDamage() = default;
    /// Takes `_damage` hit points off the object.
    virtual void Damage(float _damage) = 0;
};
