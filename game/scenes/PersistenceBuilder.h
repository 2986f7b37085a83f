#pragma once
// Builds the persistence hub in the hub group: the save manager and the component that saves on pause and quit.

#include "engine/core/GameObject.h"

class GameManager;

namespace PersistenceBuilder {

/// Creates the persistence objects under `hub`, after the game hub exists.
void Build(engine::Transform& hub, GameManager& manager);

} // namespace PersistenceBuilder
