#pragma once
// The pooled flash at the end of a conquest beam; its own animation hands it back when it ends.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"

class SeizeLaserEffect : public engine::Component, public engine::INamedOperations {
public:
    /// Its own enemy-pool entry.
    int objectPoolIndex = 0;

    /// Places the flash at `_pos` (z 0), turned by `zValue` degrees.
    void EffectDataInit(engine::Vector2 _pos, float zValue);
    /// Clip event at the end of the flash: hides it and gives it back to the enemy pool.
    void EffectEnd();

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void OnEnable() override { isReturned_ = false; }

private:
    bool isReturned_ = false;
};
