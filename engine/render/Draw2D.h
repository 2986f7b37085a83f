#pragma once
// Drawing primitives in output pixels shared by the world renderers: textured quads, triangles and discs.

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"

#include <vector>

namespace engine::Draw2D {

SDL_Color ToSdl(Color color);

/// Draws `texture` into a `size` box centred on `center` (pixels), turned `clockwiseDegrees` about its centre
/// (screen y is down, so a world angle is negated), mirrored as asked, tinted by `tint`.
void Texture(RenderContext& context, SDL_Texture* texture, Vector2 center, Vector2 size, float clockwiseDegrees,
    bool flipX, bool flipY, Color tint, SDL_BlendMode blend);

/// Draws a list of triangles (three vertices each) with per-vertex colours.
void Triangles(RenderContext& context, const std::vector<SDL_Vertex>& vertices, SDL_BlendMode blend);

/// Draws a list of triangles textured by `texture` (vertex coordinates 0 to 1 across it), each vertex's colour
/// tinting it.
void TexturedTriangles(
    RenderContext& context, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, SDL_BlendMode blend);

/// Adds a filled disc of `radius` pixels at `center` to `vertices` as a fan of triangles.
void AppendDisc(std::vector<SDL_Vertex>& vertices, Vector2 center, float radius, Color color);

/// Whether a shape with a bounding circle of `radius` pixels around `center` can touch the output.
bool IsOnScreen(const RenderContext& context, Vector2 center, float radius);

} // namespace engine::Draw2D
