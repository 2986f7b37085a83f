/*
 * Damage writes the number to the log and changes no state.
 */
#include "game/defence/SpaceShip.h"

#include "engine/core/Log.h"

void SpaceShip::Damage(float damage) { engine::Log::Info("{}", damage); }
