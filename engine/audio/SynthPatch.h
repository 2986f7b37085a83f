#pragma once
// The parameters of synthesised sounds as read from data/audio/*.json: effects made of layered voices, and music
// made of instruments playing note patterns. The format is described in docs/audio.md.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

/// Attack, decay and release in seconds; sustain is a level in [0, 1] held until the gate closes.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

/// A glide of the frequency away from the voice's base frequency, exponential unless `isLinear`.
struct Sweep {
    bool isActive = false;
    bool isSemitones = false; ///< `amount` is an interval in semitones, else a frequency in Hz
    float amount = 0.0f;
    float seconds = 0.0f; ///< 0: over the whole gate of the voice
    bool isLinear = false;
};

/// A one-pole filter whose cutoff glides exponentially from `fromHz` to `toHz`.
struct Filter {
    bool isActive = false;
    float fromHz = 0.0f;
    float toHz = 0.0f;
    float seconds = 0.0f; ///< 0: over the whole voice, release included
    int order = 1; ///< 1 or 2 one-pole stages in a row
};

struct Vibrato {
    float rateHz = 0.0f;
    float depthSemitones = 0.0f;
};

/// A feedback delay: each repeat comes `delaySeconds` after the last, `feedback` times as loud.
struct Echo {
    bool isActive = false;
    float delaySeconds = 0.0f;
    float feedback = 0.0f;
    float mix = 0.0f;
};

/// Plays a voice `count` times; each gap is `growth` times the one before, each copy is `pitchStep` semitones
/// above and `fade` times as loud as the one before.
struct Repeat {
    int count = 1;
    float interval = 0.0f;
    float growth = 1.0f;
    float pitchStep = 0.0f;
    float fade = 1.0f;
};

/// One layer of an effect, or one instrument of a music track.
struct VoicePatch {
    Waveform wave = Waveform::Sine;
    std::optional<float> frequencyHz; ///< tone, or for noise the rate new values are drawn at (white when absent)
    float duty = 0.5f; ///< share of the cycle a square wave is high
    float detuneCents = 0.0f; ///< above 0: two oscillators this far apart
    Sweep sweep;
    Envelope envelope;
    Filter lowpass;
    Filter highpass;
    Vibrato vibrato;
    float volume = 1.0f;
    float pan = 0.0f; ///< -1 left .. 1 right, stereo clips only
    // Effects only.
    float startSeconds = 0.0f;
    float lengthSeconds = 0.0f; ///< gate: time before the release begins
    Repeat repeat;
    // Instruments only.
    Echo echo;
};

/// One note (or chord, or hit) of a music track, in steps of the track's grid.
struct NoteEvent {
    int step = 0;
    int lengthSteps = 1;
    std::vector<float> frequenciesHz; ///< empty: the instrument's own frequency (a drum hit)
    float velocity = 1.0f;
};

struct MusicTrack {
    std::size_t instrument = 0;
    int steps = 0; ///< length of the track; it repeats to fill the loop
    std::vector<NoteEvent> notes;
};

struct MusicPatch {
    float tempoBpm = 120.0f;
    int stepsPerBeat = 4;
    bool loop = true; ///< the end flows into the start (tails wrap around)
    std::vector<std::string> instrumentNames;
    std::vector<VoicePatch> instruments;
    std::vector<MusicTrack> tracks;
    int loopSteps = 0;

    float StepSeconds() const { return 60.0f / tempoBpm / static_cast<float>(stepsPerBeat); }
};

/// Everything needed to render one clip.
struct ClipPatch {
    std::string name;
    std::string file; ///< the file it came from, for messages
    bool isStereo = false;
    float volume = 0.8f; ///< peak level the rendered clip is scaled to
    std::uint64_t seed = 0; ///< noise seed; derived from the name unless given
    Echo echo;
    std::vector<VoicePatch> voices; ///< effects
    std::optional<MusicPatch> music;
};

/// The patches of one file and one line for each clip that could not be read.
struct PatchFile {
    std::vector<ClipPatch> clips;
    std::vector<std::string> problems;
};

/// Reads one parameter file. Each bad clip becomes one problem naming the file, the clip and the field, and is
/// left out; the other clips are still read.
PatchFile ReadPatchFile(const nlohmann::ordered_json& document, std::string_view fileName);
/// The same from the text of a file; text that is not JSON is one problem.
PatchFile ReadPatchText(std::string_view text, std::string_view fileName);

/// Frequency in Hz of a note name such as "A4", "C#3" or "Eb2" (A4 = 440 Hz); nothing for a name that is not a note.
std::optional<float> NoteFrequency(std::string_view noteName);

} // namespace engine
