#pragma once
// Builds the HUD's help window: three tabs (home defence with its weapon deck, mineral space, star base editor),
// the upgrade panel, and the covers behind the help window and the notice board.

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"

struct GameTables;
class GeneralMethod;
class HelpBox;
class HpBar;

namespace HelpWindow {

/// Name of the help deck's card template.
inline constexpr const char* cardTemplate = "HelpCard";

/// Creates the window, hidden and folded on X, and its dim cover (returned through `cover`) under `canvas`.
HelpBox& Build(engine::Transform& canvas, engine::GameObject*& cover);
/// Binds what needs the rest of the HUD and the tables: the pages' weapons and editor items, the weapon pictures'
/// atlas, and the covers that close the help window and the notice board of `bar`.
void Finish(HpBar& bar, GeneralMethod& general, const GameTables& tables);

/// The atlas of the weapon pictures, named by the weapons' `itemName`.
const engine::SpriteAtlas& DefenderAtlas();

} // namespace HelpWindow
