#pragma once
// Builds the shared timed message panel on the HUD canvas.

#include "engine/core/GameObject.h"

class MessageBox;

namespace MessagePanel {

/// Creates the panel, closed, at the top centre of the HUD canvas `canvas`; the canvas owns it.
MessageBox* Build(engine::Transform& canvas);

} // namespace MessagePanel
