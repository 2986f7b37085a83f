#pragma once
// A tappable floor of the interior view: the camera goes to the floor's own object.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/base/IInside.h"

/// The floor's answer to IInside. C++ allows no member named as its class, so the operation lives in this base and
/// the floor component `InsideEv` only names it.
class InsideFloor : public engine::Component, public IInside {
public:
    engine::GameObject& InsideEv() override { return gameObject(); }
};

class InsideEv final : public InsideFloor { };
