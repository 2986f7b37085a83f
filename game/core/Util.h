#pragma once
// The game's shared vocabulary: the enumerations every subsystem speaks, their member names as texts, and the
// string-table names.

#include "engine/tasks/WaitForSeconds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

/// The member list of an enumeration whose names are used as texts; specialised next to each enumeration.
/// `members` holds every (value, name) pair in declaration order.
template <class E> struct EnumMembers;

struct Util {
    /// The game's scenes; the member name is the scene's name when it is loaded.
    enum class MoveScenes : int32_t {
        IntroScene = 0,
        MainScene = 1,
        StarBase = 2,
        MineralSpace = 3,
        StarLab = 4,
        Seize = 5,
        BattlePlay = 6,
        /// The star base's interior view, reached from StarBase.
        Inside = 7,
    };

    /// The kind of the window registered as open.
    enum class OpenMenuList : int32_t {
        None = 0,
        Inventory = 1,
        Notice = 2,
        Help = 3,
    };

    /// The global sound effects; the value is the index into the sound service's effect list.
    enum class SoundName : int32_t {
        MissileExplosion = 0,
        ExplosionSamill = 1,
        LaserAttack = 2,
        UpgradeSoundA = 3,
        ClickSound = 4,
        MenuOpne = 5,
        CoinUpDown = 6,
        AddButtonSound = 7,
        RoulettePlay = 8,
        Notification = 9,
        SpaceMenuOpen = 10,
        SpaceMenuClose = 11,
        RouletteItemGet = 12,
        NotifyOpenSound = 13,
        IconClick = 14,
        Attention = 15,
        VulcanGun = 16,
        EnemyShipLaserSound = 17,
        EnemyShipAttackSound = 18,
        UpgradeSoundB = 19,
        RobotMissileLaunch = 20,
        ObjectClickSound = 21,
    };

    /// Which volume a settings slider controls.
    enum class SoundType : int32_t {
        FXSound = 0,
        BGSound = 1,
    };

    /// The order of the four locales; the index handed to the locale switch.
    enum class LocalizationSelect : int32_t {
        English = 0,
        Japanese = 1,
        Korean = 2,
        Spanish = 3,
    };

    /// Enemy ship kind; also the key of the ship pools.
    enum class EnemyShipType : int32_t {
        small = 0,
        middleA = 1,
        middleB = 2,
        large = 3,
        boss = 4,
        bossB = 5,
    };

    /// Item kind; the member name is the "Item Table" key of the kind's display name.
    enum class MineralType : int32_t {
        Mineral = 0,
        Jewelry = 1,
        Energy = 2,
        Upgrade = 3,
    };

    /// What an upgrade item raises; the member name is the "Item Table" key of its description.
    enum class UpgradeType : int32_t {
        None = 0,
        Damage = 1,
        Detection = 2,
        RotationSpeed = 3,
    };

    /// Kind of a base-editor catalogue entry.
    enum class ItemType : int32_t {
        Tile = 0,
        BuilderItem = 1,
    };

    /// Icon kind of a placed base item: a power source or a crafting item.
    enum class ItemIconSelect : int32_t {
        Energy = 0,
        Create = 1,
    };

    /// The base editor's cursor tool; there is no member 0.
    enum class IconSelect : int32_t {
        Move = 1,
        Create = 2,
        Select = 3,
    };

    /// The reward of a conquerable star.
    enum class SeizeType : int32_t {
        Gold = 0,
        Roulette = 1,
        SlotMachine = 2,
        UpgradeItem = 3,
    };

    /// Conquest-battle weapon kind.
    enum class SeizeWeaponType : int32_t {
        Bullet = 0,
        Missile = 1,
        Laser = 2,
    };

    // The shared waits: one object per length, reused by every routine that waits that long. They count scaled
    // game time, so they run twice as fast under double speed.
    static constexpr engine::WaitForSeconds DELAY02{0.2f};
    static constexpr engine::WaitForSeconds DELAY03{0.3f};
    static constexpr engine::WaitForSeconds DELAY05{0.5f};
    static constexpr engine::WaitForSeconds DELAY07{0.7f};
    static constexpr engine::WaitForSeconds DELAY1{1.0f};
    static constexpr engine::WaitForSeconds DELAY15{1.5f};
    static constexpr engine::WaitForSeconds DELAY2{2.0f};
    static constexpr engine::WaitForSeconds DELAY3{3.0f};

    // Names of the five string tables; code names a table only through these.
    static constexpr std::string_view uiTable = "UI Table";
    static constexpr std::string_view talkTable = "Talk";
    static constexpr std::string_view itemTable = "Item Table";
    static constexpr std::string_view mpaItemTable = "Map Item";
    static constexpr std::string_view mapItemInfoTable = "Map Item Info";

    /// Locale names in `LocalizationSelect` order, as saved in `userLanguage`.
    static constexpr std::array<std::string_view, 4> localeNames = {
        "English (en)",
        "Japanese (ja)",
        "Korean (ko)",
        "Spanish (es)",
    };

    /// Every (value, name) pair of an enumeration, in declaration order.
    template <class E> static constexpr std::span<const std::pair<E, std::string_view>> Members()
    {
        return EnumMembers<E>::members;
    }

    /// The member name of `value` letter for letter; empty for a value that names no member.
    template <class E> static constexpr std::string_view Name(E value)
    {
        for (const auto& [member, name] : EnumMembers<E>::members) {
            if (member == value) {
                return name;
            }
        }
        return {};
    }

    /// The member whose name is exactly `text` (case-sensitive), if any.
    template <class E> static constexpr std::optional<E> Parse(std::string_view text)
    {
        for (const auto& [member, name] : EnumMembers<E>::members) {
            if (name == text) {
                return member;
            }
        }
        return std::nullopt;
    }

    /// The scene named `sceneName`, letter for letter.
    static std::optional<MoveScenes> ParseMoveScenes(std::string_view sceneName);
    static std::optional<SoundName> ParseSoundName(std::string_view soundName);
    /// The item kind whose "Item Table" key is `kindName`.
    static std::optional<MineralType> ParseMineralType(std::string_view kindName);
    static std::optional<UpgradeType> ParseUpgradeType(std::string_view upgradeName);

    /// The locale name of `locale` ("Korean (ko)"); empty for a value outside the four locales.
    static constexpr std::string_view LocaleName(LocalizationSelect locale)
    {
        const auto index = static_cast<std::size_t>(static_cast<int32_t>(locale));
        return index < localeNames.size() ? localeNames[index] : std::string_view{};
    }

    /// The locale whose name is exactly `localeName`; any other name selects nothing.
    static constexpr std::optional<LocalizationSelect> ParseLocale(std::string_view localeName)
    {
        for (std::size_t i = 0; i < localeNames.size(); ++i) {
            if (localeNames[i] == localeName) {
                return static_cast<LocalizationSelect>(static_cast<int32_t>(i));
            }
        }
        return std::nullopt;
    }
};

template <> struct EnumMembers<Util::MoveScenes> {
    using E = Util::MoveScenes;
    static constexpr std::array<std::pair<E, std::string_view>, 8> members = {{
        {E::IntroScene, "IntroScene"},
        {E::MainScene, "MainScene"},
        {E::StarBase, "StarBase"},
        {E::MineralSpace, "MineralSpace"},
        {E::StarLab, "StarLab"},
        {E::Seize, "Seize"},
        {E::BattlePlay, "BattlePlay"},
        {E::Inside, "Inside"},
    }};
};

template <> struct EnumMembers<Util::OpenMenuList> {
    using E = Util::OpenMenuList;
    static constexpr std::array<std::pair<E, std::string_view>, 4> members = {{
        {E::None, "None"},
        {E::Inventory, "Inventory"},
        {E::Notice, "Notice"},
        {E::Help, "Help"},
    }};
};

template <> struct EnumMembers<Util::SoundName> {
    using E = Util::SoundName;
    static constexpr std::array<std::pair<E, std::string_view>, 22> members = {{
        {E::MissileExplosion, "MissileExplosion"},
        {E::ExplosionSamill, "ExplosionSamill"},
        {E::LaserAttack, "LaserAttack"},
        {E::UpgradeSoundA, "UpgradeSoundA"},
        {E::ClickSound, "ClickSound"},
        {E::MenuOpne, "MenuOpne"},
        {E::CoinUpDown, "CoinUpDown"},
        {E::AddButtonSound, "AddButtonSound"},
        {E::RoulettePlay, "RoulettePlay"},
        {E::Notification, "Notification"},
        {E::SpaceMenuOpen, "SpaceMenuOpen"},
        {E::SpaceMenuClose, "SpaceMenuClose"},
        {E::RouletteItemGet, "RouletteItemGet"},
        {E::NotifyOpenSound, "NotifyOpenSound"},
        {E::IconClick, "IconClick"},
        {E::Attention, "Attention"},
        {E::VulcanGun, "VulcanGun"},
        {E::EnemyShipLaserSound, "EnemyShipLaserSound"},
        {E::EnemyShipAttackSound, "EnemyShipAttackSound"},
        {E::UpgradeSoundB, "UpgradeSoundB"},
        {E::RobotMissileLaunch, "RobotMissileLaunch"},
        {E::ObjectClickSound, "ObjectClickSound"},
    }};
};

template <> struct EnumMembers<Util::SoundType> {
    using E = Util::SoundType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> members = {{
        {E::FXSound, "FXSound"},
        {E::BGSound, "BGSound"},
    }};
};

template <> struct EnumMembers<Util::LocalizationSelect> {
    using E = Util::LocalizationSelect;
    static constexpr std::array<std::pair<E, std::string_view>, 4> members = {{
        {E::English, "English"},
        {E::Japanese, "Japanese"},
        {E::Korean, "Korean"},
        {E::Spanish, "Spanish"},
    }};
};

template <> struct EnumMembers<Util::EnemyShipType> {
    using E = Util::EnemyShipType;
    static constexpr std::array<std::pair<E, std::string_view>, 6> members = {{
        {E::small, "small"},
        {E::middleA, "middleA"},
        {E::middleB, "middleB"},
        {E::large, "large"},
        {E::boss, "boss"},
        {E::bossB, "bossB"},
    }};
};

template <> struct EnumMembers<Util::MineralType> {
    using E = Util::MineralType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> members = {{
        {E::Mineral, "Mineral"},
        {E::Jewelry, "Jewelry"},
        {E::Energy, "Energy"},
        {E::Upgrade, "Upgrade"},
    }};
};

template <> struct EnumMembers<Util::UpgradeType> {
    using E = Util::UpgradeType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> members = {{
        {E::None, "None"},
        {E::Damage, "Damage"},
        {E::Detection, "Detection"},
        {E::RotationSpeed, "RotationSpeed"},
    }};
};

template <> struct EnumMembers<Util::ItemType> {
    using E = Util::ItemType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> members = {{
        {E::Tile, "Tile"},
        {E::BuilderItem, "BuilderItem"},
    }};
};

template <> struct EnumMembers<Util::ItemIconSelect> {
    using E = Util::ItemIconSelect;
    static constexpr std::array<std::pair<E, std::string_view>, 2> members = {{
        {E::Energy, "Energy"},
        {E::Create, "Create"},
    }};
};

template <> struct EnumMembers<Util::IconSelect> {
    using E = Util::IconSelect;
    static constexpr std::array<std::pair<E, std::string_view>, 3> members = {{
        {E::Move, "Move"},
        {E::Create, "Create"},
        {E::Select, "Select"},
    }};
};

template <> struct EnumMembers<Util::SeizeType> {
    using E = Util::SeizeType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> members = {{
        {E::Gold, "Gold"},
        {E::Roulette, "Roulette"},
        {E::SlotMachine, "SlotMachine"},
        {E::UpgradeItem, "UpgradeItem"},
    }};
};

template <> struct EnumMembers<Util::SeizeWeaponType> {
    using E = Util::SeizeWeaponType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> members = {{
        {E::Bullet, "Bullet"},
        {E::Missile, "Missile"},
        {E::Laser, "Laser"},
    }};
};

inline std::optional<Util::MoveScenes> Util::ParseMoveScenes(std::string_view sceneName)
{
    return Parse<MoveScenes>(sceneName);
}

inline std::optional<Util::SoundName> Util::ParseSoundName(std::string_view soundName)
{
    return Parse<SoundName>(soundName);
}

inline std::optional<Util::MineralType> Util::ParseMineralType(std::string_view kindName)
{
    return Parse<MineralType>(kindName);
}

inline std::optional<Util::UpgradeType> Util::ParseUpgradeType(std::string_view upgradeName)
{
    return Parse<UpgradeType>(upgradeName);
}
