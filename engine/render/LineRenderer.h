#pragma once
// Draws a strip through a list of points, with a width and a colour that run from the first point to the last.

#include "engine/core/Math.h"
#include "engine/render/WorldRenderer.h"

#include <string>
#include <vector>

namespace engine {

/// How a line's sprite covers it: once from end to end, or repeated along it.
enum class LineTextureMode {
    Stretch, ///< the sprite spans the whole line once
    Tile, ///< the sprite repeats every its own width in world units (its viewBox width at 100 units per world unit)
};

/// Points are in world units, taken in world space or, with `useWorldSpace` off, in the object's local space.
/// Widths are in world units; width and colour are interpolated along the line's length. With a sprite, the
/// sprite is laid along the line across its whole width, its top edge on the line's left (looking from the first
/// point to the last), tinted by the line's colour.
class LineRenderer : public WorldRenderer {
public:
    /// Sprite laid along the line (a name under data/art, as for SpriteRenderer); empty draws the plain colour. A
    /// name the art folder lacks draws the "missing" sprite and logs once.
    std::string sprite;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    /// Raises a fault for an index outside [0, positionCount).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    /// Sets both widths.
    void SetWidth(float width) { startWidth = endWidth = width; }
    /// Sets both colours.
    void SetColor(Color color) { startColor = endColor = color; }

    /// The points in world space.
    std::vector<Vector3> WorldPositions() const;
    Bounds bounds() const override;
    void Draw(RenderContext& context, const Camera& camera) override;

private:
    std::vector<Vector3> positions_;
};

} // namespace engine
