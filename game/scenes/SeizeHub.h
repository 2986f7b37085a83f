#pragma once
// The conquest scene's hub view: the forward base ship and its module window.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace SeizeHub {

/// Builds the forward base ship under `hubGroup` (the hub view's objects) and the module window under `canvas`
/// (the scene's screen canvas), hidden; fills the hub fields of the `SeizeManager` on `manager` and adds the
/// window's `TextInfoView` there.
void Build(engine::GameObject& manager, engine::Transform& hubGroup, engine::Transform& canvas);

} // namespace SeizeHub
