#pragma once
// Builds the persistence hub in the hub group: the save manager and the component that saves on pause and quit.

#include "engine/core/GameObject.h"

class GameManager;
struct GameTables;

namespace PersistenceBuilder {

/// Creates the persistence objects under `hub`, after the game hub exists; the save manager gets the crafting
/// panel template and the base items of `tables`.
void Build(engine::Transform& hub, GameManager& manager, const GameTables& tables);

} // namespace PersistenceBuilder
