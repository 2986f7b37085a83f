/*
 * Keeps the list of enabled renderers and decides the order they draw in. OnEnable adds a
 * renderer, and OnDisable or the destructor removes it. InDrawingOrder returns a sorted copy of
 * that list, so later changes to the list do not disturb a walk over the result. Its pointers are
 * not owned and last only as long as the renderers do.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {
// Only ever counts up, so a later renderer has the larger serial; the plain increment needs
// construction kept to one thread at a time.
std::uint64_t nextSerial = 1;
} // namespace

WorldRenderer::WorldRenderer()
    : serial_(nextSerial++)
{
}

// A renderer torn down without its disable hook must not stay in the list.
WorldRenderer::~WorldRenderer() { std::erase(EnabledList(), this); }

int WorldRenderer::SortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName); }

Bounds WorldRenderer::bounds() const { return Bounds{transform().Position(), Vector3{}}; }

Bounds WorldRenderer::LocalRectBounds(Vector2 lo, Vector2 hi) const
{
    // All four corners are transformed, because under rotation any of them can be the extreme one.
    // Only x and y widen the box; its depth stays that of the first corner.
    const Vector3 corners[] = {transform().TransformPoint({lo.x, lo.y, 0}), transform().TransformPoint({hi.x, lo.y, 0}),
        transform().TransformPoint({lo.x, hi.y, 0}), transform().TransformPoint({hi.x, hi.y, 0})};
    Vector3 min = corners[0];
    Vector3 max = corners[0];
    for (const Vector3& p : corners) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), min.z};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), max.z};
    }
    return Bounds::FromMinMax(min, max);
}

std::vector<WorldRenderer*>& WorldRenderer::EnabledList()
{
    // Built on the first call, so the list exists before the first renderer is added, whatever the
    // order of static initialisation.
    static std::vector<WorldRenderer*> renderers;
    return renderers;
}

const std::vector<WorldRenderer*>& WorldRenderer::Enabled() { return EnabledList(); }

// InDrawingOrder applies the same rules to cached keys, so a change to one must be made in the
// other too.
bool WorldRenderer::DrawsBefore(const WorldRenderer& a, const WorldRenderer& b)
{
    const int layerA = a.SortingLayerValue();
    const int layerB = b.SortingLayerValue();
    if (layerA != layerB) {
        return layerA < layerB;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder < b.sortingOrder;
    }
    const float zA = a.transform().Position().z;
    const float zB = b.transform().Position().z;
    if (zA != zB) {
        return zA > zB;
    }
    return a.serial_ < b.serial_;
}

std::vector<WorldRenderer*> WorldRenderer::InDrawingOrder()
{
    // The keys are read once per renderer, not once per comparison: a world position walks the parents.
    struct Keyed {
        int layer;
        int order;
        float z;
        std::uint64_t serial;
        WorldRenderer* renderer;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(EnabledList().size());
    for (WorldRenderer* r : EnabledList()) {
        keyed.push_back({r->SortingLayerValue(), r->sortingOrder, r->transform().Position().z, r->serial_, r});
    }
    // std::sort is not stable; the unique serial as last key makes the result independent of the
    // order in the enabled list.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        return a.serial < b.serial;
    });
    std::vector<WorldRenderer*> ordered;
    ordered.reserve(keyed.size());
    for (const Keyed& k : keyed) {
        ordered.push_back(k.renderer);
    }
    return ordered;
}

void WorldRenderer::OnEnable() { EnabledList().push_back(this); }

void WorldRenderer::OnDisable() { std::erase(EnabledList(), this); }

} // namespace engine
