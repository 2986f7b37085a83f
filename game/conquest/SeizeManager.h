#pragma once
// The conquest scene's manager: its start and the star map's line material; the hub's module window.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <string>

class SceneSoundPool;

class SeizeManager : public engine::Component {
public:
    /// Material of the star map's link lines (a world renderer's material name).
    std::string lineMaterial;
    /// The scene's sounds: "bg" 0 is the scene music.
    engine::Ref<SceneSoundPool> soundPool;
    /// Hands out `lineMaterial` while a manager is enabled.
    static engine::Delegate<std::string()> lineMat;
};
