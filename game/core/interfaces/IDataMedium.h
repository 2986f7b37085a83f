#pragma once
// A hit effect that is placed at a point of the shield and closed by an animation.

#include "engine/core/Math.h"

class IDataMedium {
public:
    virtual ~IDataMedium() = default;
    /// Places the effect at the world point `pos` and shows it.
    virtual void DataMedium(engine::Vector2 pos) = 0;
    /// Plays the effect's closing animation.
    virtual void AnimationTrigger() = 0;
};
