#pragma once
// Combat values of a defence tower; the conquest hub reads the same record as a module's title, gain, price and points.

#include "game/core/Util.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

struct DefenseTower {
    /// The kind of target; not read by the game logic.
    enum class EnemyType : int32_t {
        enemyWeapon = 0,
        missile = 1,
        enemy = 2,
    };

    std::string towerID;
    /// "Vulcan", "Cannon", "Laser" or "Robot": selects the tower's upgrade list.
    std::string towerName;
    float towerDamage = 0.0f;
    /// World units per second.
    float bulletSpeed = 0.0f;
    /// Extra aiming angles in degrees.
    float gunAngleLeft = 0.0f;
    float gunAngleRight = 0.0f;
    /// Detection distances in world units.
    float rangeLeft = 0.0f;
    float rangeRight = 0.0f;
    /// Barrel turning factor; the robot launcher's missile damage.
    float turnSpeed = 0.0f;
    EnemyType enemyType = EnemyType::enemy;
    /// Sprite name of the weapon's picture in the conquest mode.
    std::string itemImage;
};

template <> struct EnumMembers<DefenseTower::EnemyType> {
    using E = DefenseTower::EnemyType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> members = {{
        {E::enemyWeapon, "enemyWeapon"},
        {E::missile, "missile"},
        {E::enemy, "enemy"},
    }};
};
