#pragma once
// Values of one enemy missile kind.

#include "game/core/Util.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

struct EnemyWeapon {
    enum class WeaponType : int32_t {
        /// Dropped under gravity before it arms.
        Missile = 0,
        /// Pushed out of the ship before it arms.
        ShipMissile = 1,
    };

    /// Identifier and name; not read by the game logic.
    std::string weaponID;
    std::string weaponName;
    /// Gold paid when the missile is shot down.
    int32_t goldPoint = 0;
    /// Full flight speed, 0 to 10 world units per second.
    float speed = 0.0f;
    float maxHp = 0.0f;
    /// Launch push of a ship missile.
    float forceSpeed = 0.0f;
    WeaponType weaponType = WeaponType::Missile;
};

template <> struct EnumMembers<EnemyWeapon::WeaponType> {
    using E = EnemyWeapon::WeaponType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> members = {{
        {E::Missile, "Missile"},
        {E::ShipMissile, "ShipMissile"},
    }};
};
