#pragma once
// Draws one sprite in the world at its object's place, turned and scaled with it.

#include "engine/core/Math.h"
#include "engine/render/WorldRenderer.h"

#include <string>
#include <string_view>

namespace engine {

/// A sprite's natural draw size is its SVG's viewBox at `pixelsPerUnit` (a 256-unit viewBox is 2.56 world
/// units wide); `size` overrides it. The object's scale applies on top. A name the art folder lacks draws
/// the "missing" sprite and logs once; an empty name draws nothing.
class SpriteRenderer : public WorldRenderer {
public:
    static constexpr float pixelsPerUnit = 100.0f;
    static constexpr std::string_view missingSprite = "missing";

    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    /// Draw size in world units before the object's scale; (0, 0) means the sprite's natural size.
    Vector2 size{};
    /// The point of the sprite at the object's position, (0, 0) bottom-left to (1, 1) top-right.
    Vector2 pivot{0.5f, 0.5f};

    /// Width and height in world units before the object's scale.
    Vector2 DrawSize() const;
    Bounds bounds() const override;
    void Draw(RenderContext& context, const Camera& camera) override;

private:
    /// The sprite actually drawn: `sprite`, or the placeholder when the art folder lacks it.
    std::string_view DrawnSprite() const;
    /// The offset from the object's origin to the sprite's centre, in local units.
    Vector2 CentreOffset(Vector2 drawSize) const;
};

} // namespace engine
