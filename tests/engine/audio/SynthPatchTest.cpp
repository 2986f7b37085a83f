/*
 * Checks how JSON sound data becomes clip patches and how mistakes in it are reported.
 * ReadPatchText turns one text into good clips and a list of problems, and Synth::LoadDirectory
 * does this for a folder and joins the results. A mistake costs the clip that holds it, or the
 * whole file if the JSON cannot be parsed, while the rest still loads. The later tests follow note
 * names and pattern text to frequencies, steps and the length of the rendered loop.
 */
#include "engine/audio/SynthPatch.h"

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The percent sign is the place where Effect puts the clip's name; it must stay the first one in
// the text.
const std::string kGoodEffect
    = R"({"name": "%", "type": "effect", "voices": [{"wave": "sine", "frequency": 440, "length": 0.1}]})";

// Gives a valid effect with the given name. The name goes into the JSON as it is, so it must not
// hold quotes or backslashes.
std::string Effect(const std::string& name)
{
    std::string text = kGoodEffect;
    text.replace(text.find('%'), 1, name);
    return text;
}

// A file of three clips where the middle one is `bad`.
std::string FileAround(const std::string& bad)
{
    // The bad clip stands second, which is why the expected reports say clip 1, counted from zero.
    // A good clip on each side shows that reading goes on after the mistake.
    return R"({"clips": [)" + Effect("Before") + "," + bad + "," + Effect("After") + "]}";
}

// Builds a music clip from JSON fragments: members for the instruments and patterns objects,
// elements for the tracks array. The name must stay "Bad", since the reports are searched for it.
std::string MusicClip(const std::string& instruments, const std::string& patterns, const std::string& tracks)
{
    return R"({"name": "Bad", "type": "music", "tempo": 120, "instruments": {)" + instruments + R"(}, "patterns": {)"
        + patterns + R"(}, "tracks": [)" + tracks + "]}";
}

// One mistake and its expected report. The field is a path inside the clip with indexes from zero,
// the message is a fragment of the text, and `what` just labels the case when a check fails.
struct BadClip {
    std::string what;
    std::string clip;
    std::string field;
    std::string message;
};

// The unnamed stream closes before the function returns, so the file is complete when it is
// loaded.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

} // namespace

TEST(SynthPatch, ABadClipIsReportedWithFileClipAndFieldAndTheOthersStillLoad)
{
    // This instrument has no frequency of its own. That is fine for named notes, which bring their
    // pitch, and it is the very mistake in the case where the pattern holds a plain hit.
    const std::string tone = R"("tone": {"wave": "triangle"})";
    // Each case must lead to exactly one problem, so a new case should hold a single mistake.
    // Positions count from zero here too: in "A4 H4" the bad note is step 1. In the last case the
    // tracks have 3 and 4 steps; 3 does not divide 4, so the short track could not repeat evenly
    // within the loop.
    const BadClip kCases[] = {
        {"unknown oscillator",
            R"({"name": "Bad", "type": "effect", "voices": [{"wave": "sawz", "frequency": 440, "length": 0.1}]})",
            "voices[0].wave", "unknown oscillator \"sawz\""},
        {"missing length",
            R"({"name": "Bad", "type": "effect", "voices": [{"wave": "noise", "length": 0.1}, {"wave": "noise"}]})",
            "voices[1].length", "missing field"},
        {"missing frequency", R"({"name": "Bad", "type": "effect", "voices": [{"wave": "square", "length": 0.1}]})",
            "voices[0].frequency", "missing field"},
        {"misspelt field",
            R"({"name": "Bad", "type": "effect", "voices": [{"wave": "noise", "length": 0.1, "lenght": 2}]})",
            "voices[0].lenght", "unknown field"},
        {"level out of range",
            R"({"name": "Bad", "type": "effect", "voices": [{"wave": "noise", "length": 0.1,
                "envelope": {"sustain": 1.5}}]})",
            "voices[0].envelope.sustain", "outside"},
        {"text for a number", R"({"name": "Bad", "type": "effect", "voices": [{"wave": "noise", "length": "long"}]})",
            "voices[0].length", "must be a number"},
        {"unknown clip type", R"({"name": "Bad", "type": "speech", "voices": []})", "type", "unknown clip type"},
        {"no voices", R"({"name": "Bad", "type": "effect", "voices": []})", "voices", "at least one voice"},
        {"sweep with both ends",
            R"({"name": "Bad", "type": "effect", "voices": [{"wave": "sine", "frequency": 440, "length": 0.1,
                "sweep": {"to": 100, "semitones": 3}}]})",
            "voices[0].sweep.to", "either"},
        {"track of an unknown instrument",
            MusicClip(tone, R"("a": "A4")", R"({"instrument": "lead", "patterns": ["a"]})"), "tracks[0].instrument",
            "unknown instrument \"lead\""},
        {"track of an unknown pattern", MusicClip(tone, R"("a": "A4")", R"({"instrument": "tone", "patterns": ["b"]})"),
            "tracks[0].patterns[0]", "unknown pattern \"b\""},
        {"not a note", MusicClip(tone, R"("a": "A4 H4")", R"({"instrument": "tone", "patterns": ["a"]})"),
            "tracks[0].patterns", "step 1: \"H4\" is not a note"},
        {"hit on a tone without a frequency",
            MusicClip(tone, R"("a": "x")", R"({"instrument": "tone", "patterns": ["a"]})"), "tracks[0].patterns",
            "needs the instrument's 'frequency'"},
        {"tracks that do not fit the loop",
            MusicClip(tone, R"("a": "A4 . .", "b": "A4 . . .")",
                R"({"instrument": "tone", "patterns": ["a"]}, {"instrument": "tone", "patterns": ["b"]})"),
            "tracks[0].patterns", "3 steps do not divide the longest track's 4"},
    };
    for (const BadClip& c : kCases) {
        SCOPED_TRACE(c.what);
        const PatchFile file = ReadPatchText(FileAround(c.clip), "bad.json");
        ASSERT_EQ(file.problems.size(), 1u);
        const std::string& problem = file.problems[0];
        // The closing quote after the field is part of the search, so a report on a deeper or
        // longer path does not match.
        EXPECT_NE(problem.find("bad.json: clip 1 \"Bad\": field '" + c.field + "'"), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
        // Two clips are left: the bad one is dropped whole rather than kept half read.
        ASSERT_EQ(file.clips.size(), 2u);
        EXPECT_EQ(file.clips[0].name, "Before");
        EXPECT_EQ(file.clips[1].name, "After");
    }
}

TEST(SynthPatch, AFileThatCannotBeReadIsOneProblemAndTheOtherFilesStillLoad)
{
    support::TempDir folder;
    // The first letters of the file names set the order in which the files are read, and both the
    // problems and the clips below are expected in that order. This text ends inside the array, so
    // the file gives no clips at all.
    Write(folder / "a_broken.json", "{\"clips\": [");
    // This voice also lacks its frequency and length, yet the wave is the one thing reported: a
    // bad clip gives a single problem.
    Write(folder / "b_bad.json", FileAround(R"({"name": "Bad", "type": "effect", "voices": [{"wave": "sawz"}]})"));
    Write(folder / "c_good.json", R"({"clips": [)" + Effect("Good") + "," + Effect("Before") + "]}");
    // A file of another type is passed over without a problem.
    Write(folder / "notes.txt", "not a sound file");
    // The capture has to exist before the load, or the messages would be missed.
    LogCapture log;

    const Synth::Library library = Synth::LoadDirectory(folder.path(), SynthMode::OnFirstUse);

    ASSERT_EQ(library.problems.size(), 3u);
    EXPECT_NE(library.problems[0].find("a_broken.json: not valid JSON"), std::string::npos) << library.problems[0];
    EXPECT_NE(library.problems[1].find("b_bad.json: clip 1 \"Bad\": field 'voices[0].wave'"), std::string::npos)
        << library.problems[1];
    // "Before" is in b_bad.json already; the later one is refused.
    EXPECT_NE(library.problems[2].find("c_good.json: clip \"Before\": field 'name': already defined in b_bad.json"),
        std::string::npos)
        << library.problems[2];
    std::vector<std::string> names;
    for (const auto& clip : library.clips) {
        names.push_back(clip->name());
    }
    // The files hold four good clips, but the second "Before" is refused. The rest keep the order
    // of the files and, within a file, the order of its clips.
    EXPECT_EQ(names, (std::vector<std::string>{"Before", "After", "Good"}));
    EXPECT_EQ(log.Count("Sound data: "), 3);
    // Together with the count above, this shows that each problem is logged once as an error and
    // that nothing else is logged at that level or higher.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 3);

    // A folder that is not there gives an empty library with one problem instead of a fault.
    const Synth::Library missing = Synth::LoadDirectory(folder / "nowhere");
    EXPECT_TRUE(missing.clips.empty());
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].find("does not exist"), std::string::npos);
}

// Each semitone multiplies the frequency by 2^(1/12), counted from A4 at 440 Hz. C4 lies nine
// semitones below it: 440 * 2^(-9/12) is about 261.63.
TEST(SynthPatch, NoteNamesGiveEqualTemperedFrequencies)
{
    const struct {
        const char* name;
        float hz;
    } kNotes[] = {{"A4", 440.0f}, {"A3", 220.0f}, {"A0", 27.5f}, {"C4", 261.63f}, {"C#4", 277.18f}, {"Eb2", 77.78f},
        {"B8", 7902.13f}, {"G#5", 830.61f}};
    for (const auto& note : kNotes) {
        const auto hz = NoteFrequency(note.name);
        ASSERT_TRUE(hz.has_value()) << note.name;
        EXPECT_NEAR(*hz, note.hz, 0.01f) << note.name;
    }
    // These fail for different reasons: no letter, no octave (also after a sharp or flat), a
    // letter outside A to G, a small letter, an octave above 8, and a character left over after
    // the octave.
    for (const char* notANote : {"", "A", "H4", "a4", "A9", "A#", "A44", "Cb"}) {
        EXPECT_FALSE(NoteFrequency(notANote).has_value()) << notANote;
    }
}

TEST(SynthPatch, PatternStepsBecomeNotesHoldsChordsAndHits)
{
    const std::string clip = R"({"clips": [{"name": "Song", "type": "music", "tempo": 120, "stepsPerBeat": 2,
        "instruments": {"keys": {"wave": "square"}, "drum": {"wave": "sine", "frequency": 60}},
        "patterns": {"a": "A4 - - . C4+E4:0.5 | -", "b": "- X . x", "c": "A4 A4"},
        "tracks": [{"instrument": "keys", "patterns": ["a", "c"]}, {"instrument": "drum", "patterns": ["b"]}]}]})";
    const PatchFile file = ReadPatchText(clip, "song.json");
    // The message is evaluated just when the check fails, and then there is a first problem to
    // print.
    ASSERT_TRUE(file.problems.empty()) << file.problems[0];
    ASSERT_EQ(file.clips.size(), 1u);
    const MusicPatch& music = *file.clips[0].music;
    // At 120 beats a minute a beat lasts 0.5 s, and two steps share it, so a step is 0.25 s.
    EXPECT_FLOAT_EQ(music.StepSeconds(), 0.25f);
    ASSERT_EQ(music.tracks.size(), 2u);

    const MusicTrack& keys = music.tracks[0];
    // Pattern "a" has six steps and "c" has two, which makes eight.
    EXPECT_EQ(keys.steps, 8); // "|" is not a step
    ASSERT_EQ(keys.notes.size(), 4u);
    EXPECT_EQ(keys.notes[0].step, 0);
    // The note's own step and the two holds after it make three; the rest that follows ends it.
    EXPECT_EQ(keys.notes[0].lengthSteps, 3);
    EXPECT_EQ(keys.notes[1].step, 4);
    EXPECT_EQ(keys.notes[1].lengthSteps, 2); // held across the bar line
    ASSERT_EQ(keys.notes[1].frequenciesHz.size(), 2u);
    // A chord is one note with several frequencies in the order written, so E4 comes second.
    EXPECT_NEAR(keys.notes[1].frequenciesHz[1], 329.63f, 0.01f);
    // The ":0.5" after the chord sets one velocity for all its pitches.
    EXPECT_FLOAT_EQ(keys.notes[1].velocity, 0.5f);
    EXPECT_EQ(keys.notes[2].step, 6); // patterns follow each other
    EXPECT_EQ(keys.notes[3].lengthSteps, 1);

    const MusicTrack& drum = music.tracks[1];
    EXPECT_EQ(drum.steps, 4);
    EXPECT_EQ(music.loopSteps, 8); // the drum's four steps play twice
    ASSERT_EQ(drum.notes.size(), 2u); // a hold with nothing before it is a rest
    // A hit names no pitch, so its list stays empty and the instrument's own frequency, here 60
    // Hz, has to supply it.
    EXPECT_TRUE(drum.notes[0].frequenciesHz.empty());
    EXPECT_FLOAT_EQ(drum.notes[0].velocity, 1.0f);
    // A capital X is a hit at full velocity, a small x a softer one.
    EXPECT_LT(drum.notes[1].velocity, drum.notes[0].velocity);

    // Eight steps of a quarter second, wrapping round: exactly two seconds of stereo.
    const auto rendered = Synth::Render(file.clips[0]);
    EXPECT_EQ(rendered->channels(), 2);
    // Frames count moments in time, not single samples, so the second channel does not double the
    // number. Sound that rings past the last step must not lengthen the clip, or the loop would
    // lose its beat.
    EXPECT_EQ(rendered->frames(), 2u * AudioClip::kSampleRate);
}
