#pragma once
// The mineral space's upgrade cards (one per mining ship, in the mother ship's list) and the upgrade window they
// open.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string_view>

struct GameTables;

namespace MiningUpgradeView {

/// The tables the window takes its materials and bar colours from; set by the scene list before any scene is
/// built. They must outlive every window built.
void UseTables(const GameTables& tables);
/// Registers the card template (a `MiningUpgradeCard`, named `MiningUpgradeCard{shipNo}` once filled).
void RegisterTemplates();
/// The name of the card template.
std::string_view CardTemplate();
/// Builds the upgrade window under `canvas` (the scene's screen canvas), hidden, with the cover behind it, and
/// returns the window's object, which carries the `MiningShipUpgrade`.
engine::GameObject& Build(engine::Transform& canvas);

} // namespace MiningUpgradeView
