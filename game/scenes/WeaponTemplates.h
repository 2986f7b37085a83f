#pragma once
// The main scene's weapon templates (the four placed weapons), their shells, bursts and the robot missile.

#include <string_view>

struct GameTables;

namespace WeaponTemplates {

inline constexpr std::string_view vulcanBullet = "VulcanBullet";
inline constexpr std::string_view cannonShell = "CannonShell";
inline constexpr std::string_view shellBurst = "ShellBurst";
inline constexpr std::string_view robotMissile = "RobotMissile";

/// Effect-list entries the turrets take by number: the vulcan shell, the shells' burst and the cannon shell.
inline constexpr int vulcanBulletEntry = 1;
inline constexpr int shellBurstEntry = 2;
inline constexpr int cannonShellEntry = 3;

/// Registers every template once; later calls do nothing. `tables` must outlive the templates.
void Register(const GameTables& tables);

} // namespace WeaponTemplates
