#pragma once
// Hides an explosion at the end of its animation: the whole object, or only its sprite.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class ExplosionBattleAnimation : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    bool isObjectCheck = false;

    /// Clip event at the explosion's end.
    void EffectOff();
    void DeclareOperations(engine::OperationTable& table) override;
};
