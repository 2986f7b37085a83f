#pragma once
// The battle scene's hold on the conquest manager; it does nothing of its own.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/conquest/SeizeManager.h"

class BattleManager : public engine::Component {
public:
    engine::Ref<SeizeManager> manager;
};
