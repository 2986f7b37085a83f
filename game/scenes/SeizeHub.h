#pragma once
// The conquest scene's hub view: the forward base ship and its module window.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

struct GameTables;

namespace SeizeHub {

/// Keeps the loaded modules for the conquest scenes of this run; call once when the scenes are registered.
void RegisterTables(const GameTables& tables);

/// Builds the forward base ship under `hubGroup` (the hub view's objects), and under `canvas` (a screen canvas of
/// the hub view, so that its contents go with the view) the way back to the home star (`BottomIcon0`), the cover
/// and the module window, hidden; fills the hub fields of the `SeizeManager` on `manager` (adding one when it has
/// none) and adds the window's `TextInfoView` there.
void Build(engine::GameObject& manager, engine::Transform& hubGroup, engine::Transform& canvas);

} // namespace SeizeHub
