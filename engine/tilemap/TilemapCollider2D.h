#pragma once
// Keeps the CompositeBoxCollider2D on its object filled with the Tilemap's colliding cells, so probes, ray
// casts and overlaps meet a cell in the same frame it is painted and miss it as soon as it is cleared.

#include "engine/core/Component.h"
#include "engine/core/Vector3Int.h"

namespace engine {

class CompositeBoxCollider2D;
class Tilemap;

/// Needs a Tilemap and a CompositeBoxCollider2D on the same object (a missing one is logged when enabled).
/// A cell collides when its tile's collider type is Grid; it covers the whole cell, whatever the sprite drawn
/// there. While enabled the composite holds exactly those cells (of any z), in the Grid's cell size; when
/// disabled it is emptied.
class TilemapCollider2D : public Component {
public:
    /// The composite fed by this component, or nullptr.
    CompositeBoxCollider2D* composite() const;

    /// Fills the composite again from the whole map; enabling does this by itself.
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SyncColumn(Tilemap& map, CompositeBoxCollider2D& target, Vector3Int cell);
    bool isListening_ = false;
};

} // namespace engine
