#pragma once
// Clips the drawing and the pointer hits of everything under its object to its rectangle.

#include "engine/core/Component.h"

namespace engine {

/// The clip is the rectangle's screen box (turns are not followed); masks inside masks clip to the overlap.
class RectMask : public Component { };

} // namespace engine
