#pragma once
// Builds the shared timed message panel on the HUD canvas.

#include "engine/core/GameObject.h"

class MessageBox;

namespace MessagePanel {

/// Creates the panel, closed, under the HUD canvas.
MessageBox* Build(engine::Transform& canvas);

} // namespace MessagePanel
