#pragma once
// A pooled floating damage number: pops up, waits, fades out and goes back to the scene's pool.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/tasks/Routine.h"

#include <string>

class DamageText : public engine::Component {
public:
    engine::Ref<engine::TextMesh> damageText;
    /// The text's object; shown for the number and hidden when it has faded.
    engine::Ref<engine::GameObject> textObject;

    /// The pool list and entry damage numbers belong to.
    static constexpr const char* poolName = "nofx";
    static constexpr int poolEntry = 1;

    /// Shows `damage` (shortest round-trip text): pop 0.5 -> 1.4 -> 1 in 0.5 s, hold 0.5 s, fade 0.5 s, then return.
    void DamageTextInit(float damage);

private:
    engine::Routine FadeOut();
    void Return();
};
