#pragma once
// An interface picture: a sprite tinted by a colour, optionally filled only in part.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

/// How a Filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// An image without a sprite draws a plain rectangle of its colour. Sliced images draw like simple ones
/// (the sprites carry no border data).
class Image : public Graphic {
public:
    std::string sprite; ///< sprite name in the game's atlases; empty draws a plain rectangle
    ImageType type = ImageType::Simple;
    /// Share of a filled image that is drawn, 0 to 1.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Direction of a radial fill as seen on the screen.
    bool fillClockwise = true;
    /// Draws the sprite at its own aspect ratio, as large as fits, centred in the rectangle.
    bool preserveAspect = false;

    void Draw(RenderContext& context, const CanvasItem& item) override;

    /// The drawn area as a polygon in the rectangle's unit square (0,0 lower-left, 1,1 upper-right),
    /// convex or a fan around its first point; empty when nothing is drawn.
    std::vector<Vector2> FillPolygon() const;
};

} // namespace engine
