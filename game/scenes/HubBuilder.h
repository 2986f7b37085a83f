#pragma once
// Builds the long-lived hub group: the hub, its shared helpers and the HUD canvas.

#include "engine/core/GameObject.h"

struct GameTables;
class GameManager;

namespace HubBuilder {

/// Creates the hub objects in the scene being built. The hub keeps itself across loads.
GameManager& Build(const GameTables& tables);

} // namespace HubBuilder
