#pragma once
// Small pieces the three conquest weapons share: the cooldown icon and the check of their pool entries.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <string_view>

namespace SeizeWeaponParts {

/// A handle to `transform` that reads as empty once its object is destroyed.
engine::Ref<engine::Transform> TransformRef(engine::Transform* transform);

/// Refills the icon and empties it over `seconds` of game time; nothing without an icon.
void IconRun(const engine::Ref<engine::Image>& fillImage, float seconds);
/// Empties the icon at once, stopping its tween; nothing without an icon.
void IconClear(const engine::Ref<engine::Image>& fillImage);
/// Jumps a running icon tween to its end; nothing without an icon.
void IconFinish(const engine::Ref<engine::Image>& fillImage);
/// Whether `entry` names an entry of the scene's enemy pool; logs the weapon and the entry when it does not.
bool CheckEnemyPoolEntry(std::string_view weapon, std::string_view field, int entry);

} // namespace SeizeWeaponParts
