/*
 * Draws a tile map for one camera at a time by turning the view into a range of cells, then
 * visiting either that range or the painted cells, whichever suits its size. Draw first brings the
 * slots in line with the map's sprites, then ties the cached textures to the current SDL target,
 * and only then draws, because each cell indexes a slot and uses its texture. A slot keeps its
 * texture until the target is released or replaced, another pixel size is needed, the sprite list
 * gets a new revision or the renderer is disabled.
 */
#include "engine/tilemap/TilemapRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// How many cells beyond its own a sprite of `drawSize` reaches along one axis, drawn at `anchor` of a cell of
/// `cell` units.
std::int64_t Overhang(float drawSize, float anchor, float cell)
{
    // The worse of the two sides counts, since the caller widens both sides by the same margin.
    // With a cell of 1 and an anchor of 0.5, a sprite 2 units wide reaches 0.5 beyond, which
    // rounds up to 1 cell; one of 1 unit reaches 0 and needs no margin.
    const float beyond = std::max(0.5f * drawSize - anchor * cell, 0.5f * drawSize - (1.0f - anchor) * cell);
    return beyond > 0.0f ? static_cast<std::int64_t>(std::ceil(beyond / cell)) : 0;
}

} // namespace

// The release listener captures this object, so it has to be removed before the object goes away.
TilemapRenderer::~TilemapRenderer() { StopWatching(); }

void TilemapRenderer::OnDisable()
{
    WorldRenderer::OnDisable();
    // A disabled renderer hears of no target going away, and a later target may reuse the same address.
    StopWatching();
    ForgetTextures();
    // With no target remembered, the next Draw sees its target as new, whatever its address.
    textureTarget_ = nullptr;
}

// Zeroing the sizes is what makes the next draw ask again, because drawCell compares sizes and not
// the texture pointer. Names and draw sizes do not depend on the target and stay.
void TilemapRenderer::ForgetTextures()
{
    for (SpriteSlot& slot : slots_) {
        slot.texture = nullptr;
        slot.pixelWidth = 0;
        slot.pixelHeight = 0;
    }
}

void TilemapRenderer::StopWatching()
{
    // The watched renderer may be gone by now, so its pointer is only compared with the current
    // one and used when they match.
    if (watchedRenderer_ != nullptr && Renderer::TryCurrent() == watchedRenderer_) {
        watchedRenderer_->RemoveTargetReleasedListener(releaseListener_);
    }
    watchedRenderer_ = nullptr;
    releaseListener_ = 0;
}

void TilemapRenderer::WatchTarget(Renderer& renderer, SDL_Renderer* target)
{
    if (watchedRenderer_ != &renderer) {
        // Only one listener id is held, so the old registration has to go before a new one
        // overwrites it.
        StopWatching();
        releaseListener_ = renderer.AddTargetReleasedListener([this](SDL_Renderer* released) {
            // Other targets may be released while this one lives; their end leaves these textures
            // alone.
            if (released == textureTarget_) {
                ForgetTextures();
                textureTarget_ = nullptr;
            }
        });
        watchedRenderer_ = &renderer;
    }
    if (target != textureTarget_) {
        ForgetTextures();
        textureTarget_ = target;
    }
}

// Slot i belongs to sprite i of the map, which is what lets drawCell index by the cell's sprite
// number. Within one revision only the new names at the end are added: with 3 slots and 5 names,
// slots 3 and 4 are made. A new revision starts over, as the old numbers may then mean other
// sprites.
void TilemapRenderer::SyncSlots(const Tilemap& map, Renderer& renderer)
{
    if (slotsRevision_ != map.spritesRevision()) {
        slots_.clear();
        largestDrawSize_ = {};
        slotsRevision_ = map.spritesRevision();
    }
    const std::vector<std::string>& names = map.sprites();
    while (slots_.size() < names.size()) {
        const std::string& name = names[slots_.size()];
        SpriteSlot slot;
        slot.isMissing = !renderer.HasSprite(name);
        if (slot.isMissing) {
            renderer.SpriteSize(name); // logs the missing name once
        }
        slot.drawSize = renderer.SpriteSize(slot.isMissing ? SpriteRenderer::missingSprite : std::string_view(name))
            / pixelsPerUnit;
        // This only grows within a revision, so the view margin may be wider than the sprites in
        // use need, but not narrower.
        largestDrawSize_
            = {std::max(largestDrawSize_.x, slot.drawSize.x), std::max(largestDrawSize_.y, slot.drawSize.y)};
        slots_.push_back(slot);
    }
}

Bounds TilemapRenderer::bounds() const
{
    const Tilemap* map = GetComponent<Tilemap>();
    if (map == nullptr || map->tileCount() == 0) {
        return WorldRenderer::bounds();
    }
    const BoundsInt cells = map->cellBounds();
    const Vector2 size = map->cellSize();
    const Vector3 lo = Grid::CellToLocal(cells.min(), size);
    // The upper corner of the cell box is exclusive, so it marks the far edge of the last painted
    // cell.
    const Vector3 hi = Grid::CellToLocal(cells.max(), size);
    return LocalRectBounds(lo.xy(), hi.xy());
}

void TilemapRenderer::Draw(RenderContext& context, const Camera& camera)
{
    // Reset before the early returns, so a skipped draw reports 0 cells.
    lastDrawnCellCount_ = 0;
    const Tilemap* map = GetComponent<Tilemap>();
    if (map == nullptr || map->tileCount() == 0 || map->color.a <= 0.0f) {
        return;
    }
    Renderer& renderer = Renderer::Current();
    SyncSlots(*map, renderer);
    WatchTarget(renderer, context.renderer);

    // The view in the map's own space, as a box of cells widened by what the largest sprite overhangs.
    const Vector2 cell = map->cellSize();
    Vector2 viewMin{};
    Vector2 viewMax{};
    // The bits of i give the corners (0,0), (1,0), (0,1) and (1,1). All four are needed because on
    // a turned map any of them can hold the lowest or highest coordinate.
    for (int i = 0; i < 4; ++i) {
        const Vector3 world
            = camera.ViewportToWorldPoint({static_cast<float>(i & 1), static_cast<float>(i >> 1), 0.0f});
        const Vector2 local = transform().InverseTransformPoint(world).xy();
        viewMin = i == 0 ? local : Vector2{std::min(viewMin.x, local.x), std::min(viewMin.y, local.y)};
        viewMax = i == 0 ? local : Vector2{std::max(viewMax.x, local.x), std::max(viewMax.y, local.y)};
    }
    const Vector3Int lowCell = Grid::LocalToCell(viewMin, cell);
    const Vector3Int highCell = Grid::LocalToCell(viewMax, cell);
    const std::int64_t marginX = Overhang(largestDrawSize_.x, map->tileAnchor.x, cell.x);
    const std::int64_t marginY = Overhang(largestDrawSize_.y, map->tileAnchor.y, cell.y);
    const BoundsInt painted = map->cellBounds();
    // The sums are made in 64 bits so that a margin cannot overflow near the ends of int. Clamping
    // to the painted box brings the range back to what int holds, which the casts below rely on.
    const std::int64_t x0 = std::max<std::int64_t>(lowCell.x - marginX, painted.min().x);
    const std::int64_t x1 = std::min<std::int64_t>(highCell.x + marginX, std::int64_t{painted.max().x} - 1);
    const std::int64_t y0 = std::max<std::int64_t>(lowCell.y - marginY, painted.min().y);
    const std::int64_t y1 = std::min<std::int64_t>(highCell.y + marginY, std::int64_t{painted.max().y} - 1);
    if (x0 > x1 || y0 > y1) {
        return;
    }

    // An orthographic camera keeps the map's layout affine on screen: the anchor of cell (x, y) lies at
    // origin + (x - x0) * stepX + (y - y0) * stepY, so the transforms are walked three times, not once per cell.
    // Counting from the view's first cell keeps the factors small far from the map's origin.
    const Vector3 anchor = map->CellToAnchorLocal({static_cast<int>(x0), static_cast<int>(y0), 0});
    const Vector3 worldOrigin = transform().TransformPoint(anchor);
    const Vector2 screenOrigin = camera.WorldToScreenPoint(worldOrigin).xy();
    const Vector2 stepX
        = camera.WorldToScreenPoint(transform().TransformPoint({anchor.x + cell.x, anchor.y, 0})).xy() - screenOrigin;
    const Vector2 stepY
        = camera.WorldToScreenPoint(transform().TransformPoint({anchor.x, anchor.y + cell.y, 0})).xy() - screenOrigin;

    const Vector3 scale = transform().LossyScale();
    const float ppu = camera.PixelsPerUnit();
    const float clockwise = -transform().EulerAngles().z;
    // The remainder folds whole turns away, so 360 or 720 degrees count as not turned.
    const bool isTurned = std::fabs(std::remainder(clockwise, 360.0f)) > 1e-4f;
    const bool flipX = scale.x < 0.0f;
    const bool flipY = scale.y < 0.0f;
    const SDL_BlendMode blend = Material::BlendMode(material);
    const auto width = static_cast<float>(context.width);
    const auto height = static_cast<float>(context.height);

    auto drawCell = [&](Vector3Int at, const Tilemap::CellData& data) {
        if (data.sprite < 0) {
            return;
        }
        // Taken by reference, as the texture found below is stored back for the other cells that
        // share the sprite.
        SpriteSlot& slot = slots_[static_cast<size_t>(data.sprite)];
        // The sign of the scale is carried by flipX and flipY, so the size uses its magnitude.
        const Vector2 pixels{slot.drawSize.x * std::fabs(scale.x) * ppu, slot.drawSize.y * std::fabs(scale.y) * ppu};
        const Color tint = Tint(map->color, data.color);
        if (pixels.x < 0.5f || pixels.y < 0.5f || tint.a <= 0.0f) {
            return;
        }
        const Vector2 centre
            = screenOrigin + stepX * static_cast<float>(at.x - x0) + stepY * static_cast<float>(at.y - y0);
        // A turned sprite is tested with half its diagonal, which holds it at any angle: 30 by 40
        // pixels gives 25 each way instead of 15 and 20.
        const Vector2 half = isTurned ? Vector2{0.5f, 0.5f} * std::hypot(pixels.x, pixels.y) : pixels * 0.5f;
        if (centre.x + half.x <= 0.0f || centre.y + half.y <= 0.0f || centre.x - half.x >= width
            || centre.y - half.y >= height) {
            return;
        }
        const int pixelWidth = static_cast<int>(std::ceil(pixels.x));
        const int pixelHeight = static_cast<int>(std::ceil(pixels.y));
        // Sizes are rounded up before they are compared, so widths of 63.2 and 63.9 share one 64
        // pixel texture during a slow zoom. A drawn sprite needs at least 1 pixel each way, so the
        // 0 of a fresh slot never matches. A null result is remembered with its size too, and is
        // not asked for again until the size or target changes.
        if (slot.pixelWidth != pixelWidth || slot.pixelHeight != pixelHeight) {
            const std::string_view name = slot.isMissing
                ? SpriteRenderer::missingSprite
                : std::string_view(map->sprites()[static_cast<size_t>(data.sprite)]);
            slot.texture = renderer.SpriteTexture(name, pixelWidth, pixelHeight);
            slot.pixelWidth = pixelWidth;
            slot.pixelHeight = pixelHeight;
        }
        if (slot.texture == nullptr) {
            return;
        }
        Draw2D::Texture(context, slot.texture, centre, pixels, clockwise, flipX, flipY, tint, blend);
        ++lastDrawnCellCount_;
    };

    // Looking up every cell of the view costs its area; when that is well above the painted cells (a sparse
    // map, or one far zoomed out), the painted cells in view are gathered and put in drawing order instead.
    const double lookups
        = static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1) * static_cast<double>(painted.size.z);
    // A view of 40 by 25 cells with one layer costs 1000 lookups: with 250 painted cells it is
    // walked directly, with 249 the painted cells are gathered instead. The product is kept in
    // double because the cell counts could overflow an integer.
    if (lookups <= 4.0 * static_cast<double>(map->tileCount())) {
        for (int z = painted.min().z; z < painted.max().z; ++z) {
            for (std::int64_t y = y1; y >= y0; --y) {
                for (std::int64_t x = x0; x <= x1; ++x) {
                    const Vector3Int at{static_cast<int>(x), static_cast<int>(y), z};
                    if (const Tilemap::CellData* data = map->FindCell(at)) {
                        drawCell(at, *data);
                    }
                }
            }
        }
        return;
    }
    inView_.clear();
    map->ForEachCell([&](Vector3Int at, const Tilemap::CellData&) {
        if (at.x >= x0 && at.x <= x1 && at.y >= y0 && at.y <= y1) {
            inView_.push_back(at);
        }
    });
    // This has to give the same order as the loops above: z rising, y falling, x rising. Otherwise
    // overlapping sprites would change places when zooming or painting switches between the two
    // ways.
    std::sort(inView_.begin(), inView_.end(), [](Vector3Int a, Vector3Int b) {
        if (a.z != b.z) {
            return a.z < b.z;
        }
        if (a.y != b.y) {
            return a.y > b.y;
        }
        return a.x < b.x;
    });
    for (const Vector3Int& at : inView_) {
        // The positions were collected from the same unchanged map just above, so the lookup finds
        // each one.
        drawCell(at, *map->FindCell(at));
    }
}

} // namespace engine
