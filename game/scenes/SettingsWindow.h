#pragma once
// The settings window, built with the hub on a canvas of its own above the HUD, so that it draws on the title
// (where the HUD canvas is off) as well as over the HUD. Its start menu answers the title's buttons too.

#include "engine/core/Transform.h"

class StartMenu;

namespace SettingsWindow {

/// Builds the window's canvas under `hub` and binds the HUD's "TopButtons/SettingsButton" under `hudCanvas` to it.
StartMenu& Build(engine::Transform& hub, engine::Transform& hudCanvas);

} // namespace SettingsWindow
