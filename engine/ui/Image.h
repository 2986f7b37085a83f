#pragma once
// An interface picture: a sprite tinted by a colour, optionally filled only in part.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    std::string sprite; ///< sprite name in the game's atlases; empty draws a plain rectangle
    ImageType type = ImageType::Simple;
    /// Share of a filled image that is drawn, 0 to 1.
    float fillAmount = 1.0f;
};

} // namespace engine
