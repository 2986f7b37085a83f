/*
 * Guards the tables that tie enumerators to their names and locale texts, and the shared wait
 * objects that coroutines use. Two templates carry the enumeration checks: one reads each name
 * back to its member, the other pins names to values where other code relies on the text or the
 * number. The rest covers values and texts outside the tables, the locale names, and two routines
 * waiting on one object at the same time.
 */
#include "game/core/Util.h"

#include "game/core/data/DefenseTower.h"
#include "game/core/data/EnemyWeapon.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace {

// Every member reads back from its own name, and no two members share a name or a value.
template <class E> void ExpectNamesRoundTrip()
{
    std::set<std::string_view> names;
    std::set<int32_t> values;
    for (const auto& [member, name] : Util::Members<E>()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(Util::Name(member), name);
        const auto parsed = Util::Parse<E>(name);
        // Guards the dereference below. A failure returns from this helper only, so the
        // enumerations after it are still checked.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, member);
        // insert reports false when the entry is already there, which is how a repeated name or
        // value shows up.
        EXPECT_TRUE(names.insert(name).second) << "name used twice";
        EXPECT_TRUE(values.insert(static_cast<int32_t>(member)).second) << "value used twice";
    }
}

// The member with value i is named names[i], for every i.
template <class E, std::size_t N> void ExpectNamesInValueOrder(const std::array<std::string_view, N>& names)
{
    // N comes from the list passed in. With equal sizes and a match at each position, the values
    // must run from 0 to N - 1 without a gap, and an added member fails here until its name is
    // listed.
    ASSERT_EQ(Util::Members<E>().size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(Util::Name(static_cast<E>(static_cast<int32_t>(i))), names[i]) << "value " << i;
    }
}

} // namespace

TEST(Util, EveryEnumerationReadsBackFromItsNames)
{
    // Each enumeration is named by hand, so a new one is covered only once it gets a line here.
    ExpectNamesRoundTrip<Util::MoveScenes>();
    ExpectNamesRoundTrip<Util::OpenMenuList>();
    ExpectNamesRoundTrip<Util::SoundName>();
    ExpectNamesRoundTrip<Util::SoundType>();
    ExpectNamesRoundTrip<Util::LocalizationSelect>();
    ExpectNamesRoundTrip<Util::EnemyShipType>();
    ExpectNamesRoundTrip<Util::MineralType>();
    ExpectNamesRoundTrip<Util::UpgradeType>();
    ExpectNamesRoundTrip<Util::ItemType>();
    ExpectNamesRoundTrip<Util::ItemIconSelect>();
    ExpectNamesRoundTrip<Util::IconSelect>();
    ExpectNamesRoundTrip<Util::SeizeType>();
    ExpectNamesRoundTrip<Util::SeizeWeaponType>();
    ExpectNamesRoundTrip<DefenseTower::EnemyType>();
    ExpectNamesRoundTrip<EnemyWeapon::WeaponType>();
}

// These names are texts elsewhere: scene names to load, sound indices, "Item Table" keys.
TEST(Util, NamesUsedAsTextsMatchTheirValues)
{
    ExpectNamesInValueOrder<Util::MoveScenes>(std::array<std::string_view, 8>{
        "IntroScene", "MainScene", "StarBase", "MineralSpace", "StarLab", "Seize", "BattlePlay", "Inside"});
    // The position in this list is the effect's index: CoinUpDown is entry 6, the number used to
    // play it. The spellings are part of the contract, since the names are compared as text.
    ExpectNamesInValueOrder<Util::SoundName>(
        std::array<std::string_view, 22>{"MissileExplosion", "ExplosionSamill", "LaserAttack", "UpgradeSoundA",
            "ClickSound", "MenuOpne", "CoinUpDown", "AddButtonSound", "RoulettePlay", "Notification", "SpaceMenuOpen",
            "SpaceMenuClose", "RouletteItemGet", "NotifyOpenSound", "IconClick", "Attention", "VulcanGun",
            "EnemyShipLaserSound", "EnemyShipAttackSound", "UpgradeSoundB", "RobotMissileLaunch", "ObjectClickSound"});
    ExpectNamesInValueOrder<Util::MineralType>(
        std::array<std::string_view, 4>{"Mineral", "Jewelry", "Energy", "Upgrade"});
    ExpectNamesInValueOrder<Util::UpgradeType>(
        std::array<std::string_view, 4>{"None", "Damage", "Detection", "RotationSpeed"});
    ExpectNamesInValueOrder<Util::EnemyShipType>(
        std::array<std::string_view, 6>{"small", "middleA", "middleB", "large", "boss", "bossB"});
}

TEST(Util, UnknownValuesAndTextsNameNothing)
{
    // 8 is one past the last scene and 22 one past the last sound, while IconSelect has no member
    // with the value 0. An unknown value gives an empty name and not a fault.
    EXPECT_EQ(Util::Name(static_cast<Util::MoveScenes>(8)), "");
    EXPECT_EQ(Util::Name(static_cast<Util::IconSelect>(0)), "");
    EXPECT_EQ(Util::Name(static_cast<Util::SoundName>(22)), "");
    // Parsing takes exact text only: a different case, a trailing space, an empty text and an
    // extra letter are all refused.
    EXPECT_EQ(Util::ParseMoveScenes("mainscene"), std::nullopt);
    EXPECT_EQ(Util::ParseMoveScenes("MainScene "), std::nullopt);
    EXPECT_EQ(Util::ParseMoveScenes(""), std::nullopt);
    EXPECT_EQ(Util::ParseMineralType("Upgrades"), std::nullopt);
    // Only the spelling of the enumerator is known, so MenuOpen finds nothing while MenuOpne does.
    EXPECT_EQ(Util::ParseSoundName("MenuOpen"), std::nullopt);
    EXPECT_EQ(Util::ParseSoundName("MenuOpne"), Util::SoundName::MenuOpne);
    EXPECT_EQ(Util::ParseUpgradeType("RotationSpeed"), Util::UpgradeType::RotationSpeed);
}

TEST(Util, LocaleNamesFollowTheLocaleOrder)
{
    for (const auto& [locale, memberName] : Util::Members<Util::LocalizationSelect>()) {
        const std::string_view localeName = Util::LocaleName(locale);
        // The enumerator's value is the index into localeNames, so reordering either one alone
        // breaks the pairing.
        EXPECT_EQ(localeName, Util::localeNames[static_cast<std::size_t>(locale)]);
        EXPECT_EQ(Util::ParseLocale(localeName), locale) << localeName;
        // A saved language is the locale name, never the member name.
        EXPECT_EQ(Util::ParseLocale(memberName), std::nullopt) << memberName;
    }
    EXPECT_EQ(Util::ParseLocale("Japanese (ja)"), Util::LocalizationSelect::Japanese);
    // The four locales have the values 0 to 3, so 4 is the first without a name.
    EXPECT_EQ(Util::LocaleName(static_cast<Util::LocalizationSelect>(4)), "");
}

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"

namespace {
// Waits one shared wait and notes the frame it woke in.
class SharedWaiter : public engine::Component {
public:
    // Stays at -1 until the wait ends, so a routine that never woke gives a wrong difference and
    // fails the checks.
    std::int64_t wokeAt = -1;
    engine::Routine WaitHalfASecond()
    {
        co_await Util::DELAY05;
        wokeAt = engine::Time::frameCount();
    }
};
} // namespace

TEST(UtilWaits, TwoRoutinesShareOneWaitAndEachWaitsItsFullTime)
{
    support::EngineHarness h;
    auto& early = engine::GameObject::Create("Early").AddComponent<SharedWaiter>();
    auto& late = engine::GameObject::Create("Late").AddComponent<SharedWaiter>();
    const std::int64_t start = engine::Time::frameCount();
    early.StartCoroutine(early.WaitHalfASecond());
    // If the wait object kept its own progress, the late routine would share the early one's count
    // and wake after 15 frames, not 25.
    h.Step(10); // 0.2 s later the second one begins on the same wait object
    late.StartCoroutine(late.WaitHalfASecond());
    const std::int64_t lateStart = engine::Time::frameCount();
    // Takes the early routine to frame 50 and the late one to frame 40, well past the 25 frames
    // that 0.5 s takes at 0.02 s a frame.
    h.Step(40);
    EXPECT_EQ(early.wokeAt - start, 25);
    EXPECT_EQ(late.wokeAt - lateStart, 25);

    engine::Time::SetTimeScale(2.0f);
    late.StartCoroutine(late.WaitHalfASecond());
    const std::int64_t fastStart = engine::Time::frameCount();
    h.Step(20);
    // At double speed a frame counts 0.04 s, and 0.5 / 0.04 = 12.5, so the wait ends on the 13th
    // frame.
    EXPECT_EQ(late.wokeAt - fastStart, 13) << "scaled time: twice as fast under double speed";
}
