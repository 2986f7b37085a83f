#include "engine/audio/Synth.h"

#include "engine/core/DataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The sound service plays effects by index in this order.
const std::vector<std::string> kEffectNames = {"MissileExplosion", "ExplosionSamill", "LaserAttack", "UpgradeSoundA",
    "ClickSound", "MenuOpne", "CoinUpDown", "AddButtonSound", "RoulettePlay", "Notification", "SpaceMenuOpen",
    "SpaceMenuClose", "RouletteItemGet", "NotifyOpenSound", "IconClick", "Attention", "VulcanGun",
    "EnemyShipLaserSound", "EnemyShipAttackSound", "UpgradeSoundB", "RobotMissileLaunch", "ObjectClickSound"};
/// Effects that scenes and panels play by name, after the global ones.
const std::vector<std::string> kSceneEffectNames = {"CraftStart", "LabUpgrade"};
const std::vector<std::string> kTrackNames = {"battle", "home", "lab"};

// The shipped sounds, read once per test program; each clip is rendered when a test first reads it.
const Synth::Library& Shipped()
{
    static const Synth::Library library = Synth::LoadDirectory(DataDir() / "audio", SynthMode::OnFirstUse);
    return library;
}

const AudioClip& ShippedClip(const std::string& name)
{
    const auto clip = Shipped().Find(name);
    if (!clip) {
        ADD_FAILURE() << "no shipped clip " << name;
        static const AudioClip empty("missing", 1, std::vector<float>(1, 0.0f));
        return empty;
    }
    return *clip;
}

PatchFile ShippedPatches(const std::string& fileName)
{
    std::ifstream in(DataDir() / "audio" / fileName);
    std::stringstream text;
    text << in.rdbuf();
    return ReadPatchText(text.str(), fileName);
}

std::size_t Frame(double seconds) { return static_cast<std::size_t>(seconds * AudioClip::kSampleRate); }

// Zero crossings per second of the first channel between two times: high for bright noise and high notes.
double CrossingRate(const AudioClip& clip, double fromSeconds, double toSeconds)
{
    const std::size_t from = std::min(Frame(fromSeconds), clip.frames());
    const std::size_t to = std::min(Frame(toSeconds), clip.frames());
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        crossings += (clip.Sample(i) >= 0.0f) != (clip.Sample(i - 1) >= 0.0f) ? 1 : 0;
    }
    return to > from ? crossings / (static_cast<double>(to - from) / AudioClip::kSampleRate) : 0.0;
}

// Share of the energy between two times that lies above about 1.5 kHz (two one-pole high-pass stages): how bright
// the sound is there, whatever its loudness.
double Brightness(const AudioClip& clip, double fromSeconds, double toSeconds)
{
    const std::size_t from = std::min(Frame(fromSeconds), clip.frames());
    const std::size_t to = std::min(Frame(toSeconds), clip.frames());
    const double k = 1.0 - std::exp(-2.0 * 3.14159265358979 * 1500.0 / AudioClip::kSampleRate);
    double low1 = 0.0;
    double low2 = 0.0;
    double high = 0.0;
    double all = 0.0;
    for (std::size_t i = 0; i < to; ++i) {
        const double x = clip.Sample(i);
        low1 += k * (x - low1);
        const double once = x - low1;
        low2 += k * (once - low2);
        const double twice = once - low2;
        if (i >= from) {
            high += twice * twice;
            all += x * x;
        }
    }
    return all > 0.0 ? high / all : 0.0;
}

double Rms(const AudioClip& clip, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    const auto& s = clip.samples();
    const auto ch = static_cast<std::size_t>(clip.channels());
    to = std::min(to, clip.frames());
    for (std::size_t i = from * ch; i < to * ch; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>((to - from) * ch)) : 0.0;
}

// Start times (seconds) of bursts: 5 ms windows rising above a third of the loudest window after falling below
// half of that.
std::vector<double> Onsets(const AudioClip& clip)
{
    const std::size_t window = Frame(0.005);
    std::vector<double> levels;
    for (std::size_t at = 0; at + window <= clip.frames(); at += window) {
        levels.push_back(Rms(clip, at, at + window));
    }
    const double loudest = *std::max_element(levels.begin(), levels.end());
    std::vector<double> onsets;
    bool isQuiet = true;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (isQuiet && levels[i] > loudest / 3.0) {
            onsets.push_back(static_cast<double>(i) * 0.005);
            isQuiet = false;
        } else if (levels[i] < loudest / 6.0) {
            isQuiet = true;
        }
    }
    return onsets;
}

struct Features {
    double seconds;
    double rms;
    double crossings;
    double onsets;
    double firstHalfShare; // share of the energy in the first half: where the sound sits in time
};

Features Describe(const AudioClip& clip)
{
    const double whole = Rms(clip, 0, clip.frames());
    const double firstHalf = Rms(clip, 0, clip.frames() / 2);
    return {clip.length(), whole, CrossingRate(clip, 0.0, clip.length()), static_cast<double>(Onsets(clip).size()),
        whole > 0.0 ? firstHalf * firstHalf / (2.0 * whole * whole) : 0.0};
}

bool Differs(double a, double b, double ratio) { return std::max(a, b) > std::min(a, b) * ratio + 1e-9; }

} // namespace

TEST(Synth, ShippedDataHasEveryEffectAndBothTracksWithoutProblems)
{
    EXPECT_TRUE(Shipped().problems.empty()) << Shipped().problems.front();
    std::vector<std::string> effectNames = kEffectNames;
    effectNames.insert(effectNames.end(), kSceneEffectNames.begin(), kSceneEffectNames.end());
    for (const std::string& name : effectNames) {
        const auto clip = Shipped().Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
    }
    for (const std::string& name : kTrackNames) {
        const auto clip = Shipped().Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->channels(), 2) << name;
        EXPECT_GE(clip->length(), 16.0f) << name;
        EXPECT_LE(clip->length(), 32.0f) << name;
    }
    // The effects file lists them in the order the sound service indexes them.
    const PatchFile effects = ShippedPatches("effects.json");
    std::vector<std::string> order;
    for (const ClipPatch& patch : effects.clips) {
        order.push_back(patch.name);
    }
    EXPECT_EQ(order, effectNames);
}

TEST(Synth, EveryShippedClipIsAudibleFiniteAndWithinFullScale)
{
    std::vector<std::string> names = kEffectNames;
    names.insert(names.end(), kSceneEffectNames.begin(), kSceneEffectNames.end());
    names.insert(names.end(), kTrackNames.begin(), kTrackNames.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClip& clip = ShippedClip(name);
        ASSERT_GT(clip.frames(), 0u);
        float peak = 0.0f;
        bool isFinite = true;
        for (const float s : clip.samples()) {
            isFinite = isFinite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_TRUE(isFinite);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GE(peak, 0.3f) << "too quiet to be heard over the music";
        EXPECT_GT(Rms(clip, 0, clip.frames()), 0.01);
        EXPECT_LT(clip.length(), name == "battle" || name == "home" || name == "lab" ? 32.0f : 3.0f);
    }
}

TEST(Synth, NoTwoEffectsShareTheirShape)
{
    std::vector<Features> features;
    for (const std::string& name : kEffectNames) {
        features.push_back(Describe(ShippedClip(name)));
    }
    for (std::size_t a = 0; a < features.size(); ++a) {
        for (std::size_t b = a + 1; b < features.size(); ++b) {
            const Features& x = features[a];
            const Features& y = features[b];
            const bool distinct = Differs(x.seconds, y.seconds, 1.15) || Differs(x.rms, y.rms, 1.15)
                || Differs(x.crossings, y.crossings, 1.15) || Differs(x.onsets, y.onsets, 1.0)
                || std::fabs(x.firstHalfShare - y.firstHalfShare) > 0.1;
            EXPECT_TRUE(distinct) << kEffectNames[a] << " and " << kEffectNames[b] << " sound alike";
        }
    }
}

TEST(Synth, EffectsSoundLikeTheirNames)
{
    // Brightness of the first or last `share` of a clip.
    const auto early = [](const std::string& name, double share) {
        const AudioClip& c = ShippedClip(name);
        return Brightness(c, 0.0, c.length() * share);
    };
    const auto late = [](const std::string& name, double share) {
        const AudioClip& c = ShippedClip(name);
        return Brightness(c, c.length() * (1.0 - share), c.length());
    };

    // Explosions: bright at the blast, dull as they fade; the missile's is the bigger one.
    for (const std::string name : {"MissileExplosion", "ExplosionSamill"}) {
        EXPECT_GT(early(name, 0.2), 2.0 * late(name, 0.3)) << name;
    }
    EXPECT_GT(ShippedClip("MissileExplosion").length(), 2.0f * ShippedClip("ExplosionSamill").length());

    // Lasers fall in pitch; swooshes rise or fall with what opens or closes.
    for (const std::string name : {"LaserAttack", "EnemyShipLaserSound", "SpaceMenuClose"}) {
        EXPECT_GT(early(name, 0.3), 2.5 * late(name, 0.3)) << name << " should fall";
    }
    for (const std::string name : {"MenuOpne", "SpaceMenuOpen", "RobotMissileLaunch"}) {
        EXPECT_GT(late(name, 0.3), 3.0 * early(name, 0.3)) << name << " should rise";
    }

    // The coin: two notes, the second higher (a square wave crosses zero twice a period).
    const AudioClip& coin = ShippedClip("CoinUpDown");
    EXPECT_NEAR(CrossingRate(coin, 0.005, 0.065) / 2.0, 988.0, 60.0);
    EXPECT_NEAR(CrossingRate(coin, 0.08, 0.2) / 2.0, 1319.0, 80.0);

    // Clicks are short ticks.
    for (const std::string name : {"ClickSound", "IconClick", "ObjectClickSound"}) {
        EXPECT_LT(ShippedClip(name).length(), 0.1f) << name;
        EXPECT_EQ(Onsets(ShippedClip(name)).size(), 1u) << name;
    }

    // The roulette ratchets and slows; the vulcan gun fires an even rapid burst.
    const std::vector<double> ratchet = Onsets(ShippedClip("RoulettePlay"));
    ASSERT_GE(ratchet.size(), 15u);
    EXPECT_GT(ratchet.back() - ratchet[ratchet.size() - 2], 1.5 * (ratchet[1] - ratchet[0]));
    const std::vector<double> burst = Onsets(ShippedClip("VulcanGun"));
    ASSERT_GE(burst.size(), 8u);
    EXPECT_LT(burst.back() - burst.front(), 0.6);
    EXPECT_NEAR(burst.back() - burst[burst.size() - 2], burst[1] - burst[0], 0.011);

    // Alerts beep several times; chimes ring on.
    EXPECT_EQ(Onsets(ShippedClip("Attention")).size(), 4u);
    EXPECT_GT(ShippedClip("Notification").length(), 1.0f);
    EXPECT_EQ(Onsets(ShippedClip("EnemyShipAttackSound")).size(), 2u);
}

TEST(Synth, MusicTracksLoopWithoutASeam)
{
    for (const std::string& name : kTrackNames) {
        SCOPED_TRACE(name);
        const AudioClip& clip = ShippedClip(name);
        const std::size_t last = clip.frames() - 1;
        for (int c = 0; c < 2; ++c) {
            std::vector<float> steps;
            for (std::size_t i = 1; i < clip.frames(); ++i) {
                steps.push_back(std::fabs(clip.Sample(i, c) - clip.Sample(i - 1, c)));
            }
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const float typical = steps[steps.size() * 99 / 100];
            // From the last sample back to the first is a step like any other.
            EXPECT_LE(std::fabs(clip.Sample(last, c) - clip.Sample(0, c)), typical) << "channel " << c;
        }
        // The track plays on to its very end: no silent tail before the loop comes round.
        EXPECT_GT(Rms(clip, clip.frames() - Frame(0.1), clip.frames()), 0.2 * Rms(clip, 0, clip.frames()));
    }
    // The loop is a whole number of bars: 16 bars of 4 beats at 130 bpm, 8 bars at 80 bpm.
    EXPECT_NEAR(ShippedClip("battle").length(), 16 * 4 * 60.0 / 130.0, 1e-3);
    EXPECT_NEAR(ShippedClip("home").length(), 8 * 4 * 60.0 / 80.0, 1e-3);
}

TEST(Synth, TheSamePatchGivesTheSameSamplesAndTheSeedDecidesTheNoise)
{
    const PatchFile effects = ShippedPatches("effects.json");
    ASSERT_TRUE(effects.problems.empty());
    for (const ClipPatch& patch : effects.clips) {
        const auto now = Synth::Render(patch);
        const auto later = Synth::Prepare(patch);
        EXPECT_FALSE(later->isRendered());
        EXPECT_EQ(later->frames(), now->frames()) << patch.name;
        EXPECT_EQ(later->samples(), now->samples()) << patch.name;
    }
    const PatchFile music = ShippedPatches("music.json");
    ASSERT_EQ(music.clips.size(), 4u);
    const ClipPatch& home = music.clips[1];
    const auto home1 = Synth::Prepare(home);
    EXPECT_EQ(Synth::Frames(home), home1->frames());
    EXPECT_EQ(home1->samples(), ShippedClip("home").samples());

    ClipPatch explosion = effects.clips[0];
    const auto seeded = Synth::Render(explosion);
    explosion.seed += 1;
    const auto reseeded = Synth::Render(explosion);
    EXPECT_NE(seeded->samples(), reseeded->samples());
    EXPECT_EQ(seeded->frames(), reseeded->frames());
}

TEST(Synth, RenderAllFillsEveryPreparedClipOnce)
{
    const PatchFile effects = ShippedPatches("effects.json");
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const ClipPatch& patch : effects.clips) {
        clips.push_back(Synth::Prepare(patch));
    }
    Synth::RenderAll(clips);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_TRUE(clips[i]->isRendered()) << clips[i]->name();
        EXPECT_EQ(clips[i]->samples(), Synth::Render(effects.clips[i])->samples()) << clips[i]->name();
    }
}
