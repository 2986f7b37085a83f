#pragma once
// Draws the cells of the Tilemap on its object that a camera can see, in the world pass with the other
// renderers, at the map's sorting layer and order.

#include "engine/core/Vector3Int.h"
#include "engine/render/WorldRenderer.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Tilemap;

/// Each tile's sprite is drawn at its natural size (its SVG's viewBox at `pixelsPerUnit`, as SpriteRenderer
/// does: a 100-unit viewBox fills one unit cell) centred on the cell's anchor, turned and scaled with the
/// map's object. Rows are drawn from the top down and each row from left to right, so a sprite taller than
/// its cell overlaps the row above it; lower z layers go first. Only cells whose sprite reaches into the
/// camera's view are looked at, so a frame costs the visible cells, not the painted ones; a steady frame makes
/// no heap allocation.
class TilemapRenderer : public WorldRenderer {
public:
    static constexpr float pixelsPerUnit = 100.0f;

    ~TilemapRenderer() override;

    /// The world box of the painted cells; a zero-sized box at the object when none is painted.
    Bounds bounds() const override;
    void Draw(RenderContext& context, const Camera& camera) override;

    /// Cells drawn by the last Draw (that is, for one camera).
    int lastDrawnCellCount() const { return lastDrawnCellCount_; }

protected:
    void OnDisable() override;

private:
    /// What is known of one of the map's sprites: its size, and its texture for the target being drawn.
    struct SpriteSlot {
        bool isMissing = false; ///< drawn as the placeholder sprite
        Vector2 drawSize{}; ///< local units
        SDL_Texture* texture = nullptr;
        int pixelWidth = 0; ///< the size `texture` was asked for; 0 when not asked yet
        int pixelHeight = 0;
    };

    /// Brings the slots in line with the map's sprites.
    void SyncSlots(const Tilemap& map, Renderer& renderer);
    /// Keeps the textures only while the target they were made for lives.
    void WatchTarget(Renderer& renderer, SDL_Renderer* target);
    void ForgetTextures();
    void StopWatching();

    std::vector<SpriteSlot> slots_;
    std::vector<Vector3Int> inView_; ///< kept between frames for its storage
    std::uint64_t slotsRevision_ = 0; ///< the map's sprites revision the slots follow
    Vector2 largestDrawSize_{};
    SDL_Renderer* textureTarget_ = nullptr;
    Renderer* watchedRenderer_ = nullptr;
    int releaseListener_ = 0;
    int lastDrawnCellCount_ = 0;
};

} // namespace engine
