/*
 * Checks the audio service as the engine harness sets it up: finding clips by name, reading
 * another clip folder, adding a clip by hand and changing the output device. A test that plays or
 * looks up clips first builds an EngineHarness, whose app holds the service, and reaches it
 * through Audio::Current() or h.app().audio. The service lives exactly as long as that harness,
 * which the last test checks from both sides. Sources go through the service to its current
 * device, so a change of device also affects sources that already exist.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

TEST(Audio, ClipsOfTheShippedFolderAreFoundByNameAndMadeWhenFirstRead)
{
    support::EngineHarness h;
    Audio& audio = Audio::Current();
    const auto click = audio.Clip("ClickSound");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "ClickSound");
    EXPECT_TRUE(audio.clipProblems().empty());
    EXPECT_EQ(audio.clipFolder().filename(), "audio");
    EXPECT_EQ(audio.Clip("battle")->channels(), 2);
    EXPECT_EQ(audio.ClipNames().size(), 30u);

    // Headless, nothing is heard: playing a clip does not make its samples.
    auto& source = GameObject::Create("Music").AddComponent<AudioSource>();
    source.clip = audio.Clip("home");
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(source.clip->length(), 16.0f);
    // The length is known before rendering, so asking for it just above must not have made the
    // samples.
    EXPECT_FALSE(source.clip->isRendered());

    // The two lookups differ on an unknown name: FindClip returns null, while Clip raises a fault
    // that quotes the name.
    EXPECT_EQ(audio.FindClip("NoSuchSound"), nullptr);
    try {
        audio.Clip("NoSuchSound");
        ADD_FAILURE() << "an unknown clip must raise a fault";
    } catch (const Fault& fault) {
        EXPECT_NE(std::string(fault.what()).find("\"NoSuchSound\""), std::string::npos);
    }
}

TEST(Audio, AFolderWithABadFileStillGivesItsGoodClips)
{
    support::EngineHarness h;
    support::TempDir folder;
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // SetClipFolder reads it.
    std::ofstream(folder / "sounds.json") << R"({"clips": [
        {"name": "Beep", "type": "effect", "voices": [{"wave": "square", "frequency": 880, "length": 0.1}]},
        {"name": "Buzz", "type": "effect", "voices": [{"wave": "buzz", "frequency": 80, "length": 0.1}]}]})";
    Audio& audio = h.app().audio;
    // The shipped clip must be there first, or its absence after the switch would prove nothing.
    ASSERT_NE(audio.FindClip("ClickSound"), nullptr);
    audio.SetClipFolder(folder.path());

    EXPECT_EQ(audio.FindClip("ClickSound"), nullptr); // the shipped clips are forgotten
    ASSERT_NE(audio.FindClip("Beep"), nullptr);
    EXPECT_EQ(audio.FindClip("Buzz"), nullptr);
    ASSERT_EQ(audio.clipProblems().size(), 1u);
    // Clips and voices are counted from zero, so the second clip, "Buzz", is reported as clip 1.
    EXPECT_NE(audio.clipProblems()[0].find("sounds.json: clip 1 \"Buzz\": field 'voices[0].wave'"), std::string::npos);
    // The problem is logged once for the load; the lookups above do not log it again.
    EXPECT_EQ(h.log().Count("sounds.json"), 1);
}

TEST(Audio, AClipAddedByHandReplacesOneOfTheSameName)
{
    support::EngineHarness h;
    Audio& audio = h.app().audio;
    const auto mine = std::make_shared<const AudioClip>("ClickSound", 1, std::vector<float>(441, 0.5f));
    audio.AddClip(mine);
    EXPECT_EQ(audio.Clip("ClickSound"), mine);
    // The count equals that of the shipped folder, so the old entry was replaced and no second one
    // was added.
    EXPECT_EQ(audio.ClipNames().size(), 30u);
}

TEST(Audio, ANewBackEndTakesOverAndWhatPlayedStops)
{
    support::EngineHarness h;
    Audio& audio = h.app().audio;
    auto& source = GameObject::Create("Music").AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>("loop", 1, std::vector<float>(44100, 0.1f));
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.isPlaying());

    auto fresh = std::make_unique<NullAudio>();
    // SetDevice takes the ownership, so the plain pointer is taken before the move to recognise
    // the device afterwards.
    NullAudio* after = fresh.get();
    audio.SetDevice(std::move(fresh));
    EXPECT_EQ(audio.recorder(), after);
    EXPECT_FALSE(source.isPlaying()); // it stopped with the old back end
    // The stop of the old voice must not appear as an event on the new device.
    EXPECT_TRUE(after->events().empty());
    source.Play();
    // The source needs no new clip or set-up: its next Play goes to the new device.
    EXPECT_EQ(audio.recorder()->PlayCount("loop"), 1);
    source.Stop();
    EXPECT_EQ(audio.recorder()->StopCount("loop"), 1);
}

TEST(Audio, WithoutARunningServiceThereIsNoCurrentOne)
{
    EXPECT_EQ(Audio::Find(), nullptr);
    EXPECT_THROW(Audio::Current(), Fault);
    {
        support::EngineHarness h;
        EXPECT_EQ(Audio::Find(), &h.app().audio);
    }
    EXPECT_EQ(Audio::Find(), nullptr);
}
