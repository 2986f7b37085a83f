#pragma once
// Prototype list of strike-point objects; nothing reads it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class StarTargetPoint : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> point;
};
