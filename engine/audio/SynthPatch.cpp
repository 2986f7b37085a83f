/*
 * Turns parsed JSON into the patch structs that the synthesiser renders, checking type, range and
 * spelling on the way. ReadPatchFile walks the clip list and calls ReadClip, which hands nested
 * objects to one reader per struct, and music to ReadMusic and ReadSteps. The readers share a
 * handful of small field helpers and pass a path such as "voices[0].sweep" downwards, so that an
 * error can name the exact field. The first unusable field throws a FieldError, which ends that
 * clip; ReadPatchFile catches it, records one problem line and goes on with the next clip.
 */
#include "engine/audio/SynthPatch.h"

#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numeric>

namespace engine {
namespace {

using PatchJson = nlohmann::ordered_json;

/// A field that cannot be used; ends the reading of the clip it belongs to.
struct FieldError {
    // Full path of the field within its clip, such as "tracks[1].patterns[0]"; ReadPatchFile puts
    // the file and clip in front of it.
    std::string field;
    std::string message;
};

// Being noreturn, it lets the readers use a value straight after the check that guards it, with no
// dummy return on the failing branch. Call it only beneath the try block in ReadPatchFile, which
// is where FieldError is caught.
[[noreturn]] void Fail(std::string field, std::string message)
{
    throw FieldError{std::move(field), std::move(message)};
}

// An empty path stands for the clip itself, so its fields keep their bare key: "" and "volume"
// give "volume", while "voices[0]" and "sweep" give "voices[0].sweep".
std::string Join(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

// Has to run before CheckKeys, find or contains are used on a value, since those expect an object.
void CheckObject(const PatchJson& value, const std::string& path)
{
    if (!value.is_object()) {
        Fail(path, "must be an object");
    }
}

/// Keys starting with '_' are comments; any other key the reader does not know is most likely a typo.
void CheckKeys(const PatchJson& object, const std::string& path, std::initializer_list<std::string_view> known)
{
    for (const auto& [key, value] : object.items()) {
        if (key.starts_with('_')) {
            continue;
        }
        // Failing here stops a misspelt optional field from silently falling back to its default:
        // "atack" in an envelope is reported instead of leaving the attack at 0.002.
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Fail(Join(path, key), "unknown field");
        }
    }
}

// The result refers into the JSON document and is not a copy, so it is valid only while the
// document lives and is left unchanged.
const PatchJson& Required(const PatchJson& object, const std::string& path, std::string_view key)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        Fail(Join(path, key), "missing field");
    }
    return *it;
}

float AsNumber(const PatchJson& value, const std::string& field, float min, float max)
{
    if (!value.is_number()) {
        Fail(field, "must be a number");
    }
    // The range is checked on the double, before narrowing, so a number too large for a float is
    // refused rather than converted. The finite test is separate because a NaN would pass both
    // comparisons.
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < min || v > max) {
        Fail(field, fmt::format("{} is outside {}..{}", v, min, max));
    }
    return static_cast<float>(v);
}

// Only an absent key gives the fallback; a key that is present with a wrong type or range still
// fails. The fallback itself is not range-checked.
float Number(
    const PatchJson& object, const std::string& path, std::string_view key, float fallback, float min, float max)
{
    const auto it = object.find(key);
    return it == object.end() ? fallback : AsNumber(*it, Join(path, key), min, max);
}

float RequiredNumber(const PatchJson& object, const std::string& path, std::string_view key, float min, float max)
{
    return AsNumber(Required(object, path, key), Join(path, key), min, max);
}

// Strict about the type: 0, 1 or "true" in place of a JSON boolean is an error, not a conversion.
bool Flag(const PatchJson& object, const std::string& path, std::string_view key, bool fallback)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Fail(Join(path, key), "must be true or false");
    }
    return it->get<bool>();
}

// Returns a reference to the string held inside the JSON value, so the same lifetime rule applies
// as for Required.
const std::string& Text(const PatchJson& value, const std::string& field)
{
    if (!value.is_string()) {
        Fail(field, "must be a string");
    }
    return value.get_ref<const std::string&>();
}

// Shared upper limits for frequencies and cutoffs, and for most times. The echo delay has its own,
// shorter limit in ReadEcho.
constexpr float kMaxHz = 20000.0f;
constexpr float kMaxSeconds = 60.0f;

Waveform ReadWave(const PatchJson& object, const std::string& path)
{
    const std::string field = Join(path, "wave");
    const std::string& name = Text(Required(object, path, "wave"), field);
    // Built once, on the first call. A new waveform needs an entry here and a mention in the error
    // text below.
    static const std::map<std::string, Waveform, std::less<>> kWaves
        = {{"sine", Waveform::Sine}, {"square", Waveform::Square}, {"saw", Waveform::Saw},
            {"triangle", Waveform::Triangle}, {"noise", Waveform::Noise}};
    const auto it = kWaves.find(name);
    if (it == kWaves.end()) {
        Fail(field, fmt::format("unknown oscillator \"{}\" (sine, square, saw, triangle, noise)", name));
    }
    return it->second;
}

Envelope ReadEnvelope(const PatchJson& value, const std::string& path)
{
    CheckObject(value, path);
    CheckKeys(value, path, {"attack", "decay", "sustain", "release"});
    // The struct's own defaults serve as fallbacks, so {"decay": 0.1} still has an attack of
    // 0.002, a sustain of 1 and a release of 0.02.
    Envelope e;
    e.attack = Number(value, path, "attack", e.attack, 0.0f, kMaxSeconds);
    e.decay = Number(value, path, "decay", e.decay, 0.0f, kMaxSeconds);
    e.sustain = Number(value, path, "sustain", e.sustain, 0.0f, 1.0f);
    e.release = Number(value, path, "release", e.release, 0.0f, kMaxSeconds);
    return e;
}

Sweep ReadSweep(const PatchJson& value, const std::string& path)
{
    CheckObject(value, path);
    CheckKeys(value, path, {"to", "semitones", "time", "curve"});
    Sweep s;
    s.isActive = true;
    const bool hasTo = value.contains("to");
    const bool hasSemitones = value.contains("semitones");
    // Equal flags mean that both keys are there or neither is. Both would be ambiguous and neither
    // leaves no target, so either case is refused.
    if (hasTo == hasSemitones) {
        Fail(Join(path, "to"), "give either 'to' (Hz) or 'semitones'");
    }
    // The flag gives the unit of amount and must be set together with it: {"semitones": -12}
    // stores -12 as an interval, {"to": 200} stores 200 as Hz.
    s.isSemitones = hasSemitones;
    s.amount = hasTo ? RequiredNumber(value, path, "to", 1.0f, kMaxHz)
                     : RequiredNumber(value, path, "semitones", -96.0f, 96.0f);
    s.seconds = Number(value, path, "time", 0.0f, 0.0f, kMaxSeconds);
    if (const auto it = value.find("curve"); it != value.end()) {
        const std::string& curve = Text(*it, Join(path, "curve"));
        if (curve != "linear" && curve != "exponential") {
            Fail(Join(path, "curve"), fmt::format("unknown curve \"{}\" (linear, exponential)", curve));
        }
        // Without a curve key the flag keeps its default of false, which is the same as asking for
        // "exponential".
        s.isLinear = curve == "linear";
    }
    return s;
}

/// A fixed cutoff (a number) or a glide ({"from", "to", "time", "order"}).
Filter ReadFilter(const PatchJson& value, const std::string& path)
{
    Filter f;
    f.isActive = true;
    if (value.is_number()) {
        // Equal ends make the glide a constant cutoff, so a plain 800 and {"from": 800} give the
        // same filter. The number form cannot choose the order, which stays at 1.
        f.fromHz = f.toHz = AsNumber(value, path, 1.0f, kMaxHz);
        return f;
    }
    CheckObject(value, path);
    CheckKeys(value, path, {"from", "to", "time", "order"});
    f.fromHz = RequiredNumber(value, path, "from", 1.0f, kMaxHz);
    f.toHz = Number(value, path, "to", f.fromHz, 1.0f, kMaxHz);
    f.seconds = Number(value, path, "time", 0.0f, 0.0f, kMaxSeconds);
    // The cast drops any fraction, so 1.5 becomes 1 and only exactly 2 gives the second stage.
    f.order = static_cast<int>(Number(value, path, "order", 1.0f, 1.0f, 2.0f));
    return f;
}

Vibrato ReadVibrato(const PatchJson& value, const std::string& path)
{
    CheckObject(value, path);
    CheckKeys(value, path, {"rate", "depth"});
    Vibrato v;
    v.rateHz = RequiredNumber(value, path, "rate", 0.0f, 200.0f);
    v.depthSemitones = RequiredNumber(value, path, "depth", 0.0f, 24.0f);
    return v;
}

Echo ReadEcho(const PatchJson& value, const std::string& path)
{
    CheckObject(value, path);
    CheckKeys(value, path, {"delay", "feedback", "mix"});
    Echo e;
    e.isActive = true;
    e.delaySeconds = RequiredNumber(value, path, "delay", 0.001f, 5.0f);
    e.feedback = Number(value, path, "feedback", 0.3f, 0.0f, 0.95f);
    e.mix = Number(value, path, "mix", 0.5f, 0.0f, 1.0f);
    return e;
}

Repeat ReadRepeat(const PatchJson& value, const std::string& path)
{
    CheckObject(value, path);
    CheckKeys(value, path, {"count", "interval", "growth", "pitchStep", "fade"});
    Repeat r;
    // The upper bound of 256 limits how many copies one voice can ask for. A fraction is dropped,
    // so 3.7 gives 3.
    r.count = static_cast<int>(RequiredNumber(value, path, "count", 1.0f, 256.0f));
    r.interval = RequiredNumber(value, path, "interval", 0.0f, kMaxSeconds);
    r.growth = Number(value, path, "growth", 1.0f, 0.1f, 4.0f);
    r.pitchStep = Number(value, path, "pitchStep", 0.0f, -24.0f, 24.0f);
    r.fade = Number(value, path, "fade", 1.0f, 0.0f, 2.0f);
    return r;
}

// Decides which keys ReadVoice accepts and which it insists on. Both roles fill the same
// VoicePatch; fields that belong to the other role keep their defaults.
enum class VoiceRole { EffectLayer, Instrument };

VoicePatch ReadVoice(const PatchJson& value, const std::string& path, VoiceRole role)
{
    CheckObject(value, path);
    // The lists differ in that start and repeat are for effect layers and echo is for instruments.
    // A key read further down must also be in the list of its role, or clips using it are refused
    // here.
    if (role == VoiceRole::EffectLayer) {
        CheckKeys(value, path,
            {"wave", "frequency", "duty", "detune", "sweep", "envelope", "lowpass", "highpass", "vibrato", "volume",
                "pan", "start", "length", "repeat"});
    } else {
        CheckKeys(value, path,
            {"wave", "frequency", "duty", "detune", "sweep", "envelope", "lowpass", "highpass", "vibrato", "volume",
                "pan", "length", "echo"});
    }
    VoicePatch v;
    v.wave = ReadWave(value, path);
    // When the key is absent, frequencyHz stays empty instead of becoming 0, and ReadMusic later
    // tests for that. Noise can do without a frequency, and so can an instrument, whose notes
    // bring their own; a tonal effect layer has no other source of pitch and fails.
    if (value.contains("frequency")) {
        v.frequencyHz = RequiredNumber(value, path, "frequency", 1.0f, kMaxHz);
    } else if (v.wave != Waveform::Noise && role == VoiceRole::EffectLayer) {
        Fail(Join(path, "frequency"), "missing field");
    }
    v.duty = Number(value, path, "duty", v.duty, 0.01f, 0.99f);
    v.detuneCents = Number(value, path, "detune", 0.0f, 0.0f, 100.0f);
    if (const auto it = value.find("sweep"); it != value.end()) {
        v.sweep = ReadSweep(*it, Join(path, "sweep"));
    }
    if (const auto it = value.find("envelope"); it != value.end()) {
        v.envelope = ReadEnvelope(*it, Join(path, "envelope"));
    }
    if (const auto it = value.find("lowpass"); it != value.end()) {
        v.lowpass = ReadFilter(*it, Join(path, "lowpass"));
    }
    if (const auto it = value.find("highpass"); it != value.end()) {
        v.highpass = ReadFilter(*it, Join(path, "highpass"));
    }
    if (const auto it = value.find("vibrato"); it != value.end()) {
        v.vibrato = ReadVibrato(*it, Join(path, "vibrato"));
    }
    v.volume = Number(value, path, "volume", 1.0f, 0.0f, 4.0f);
    v.pan = Number(value, path, "pan", 0.0f, -1.0f, 1.0f);
    if (role == VoiceRole::EffectLayer) {
        v.startSeconds = Number(value, path, "start", 0.0f, 0.0f, kMaxSeconds);
        // Required for an effect layer because no note steps exist to say how long it sounds. Zero
        // is accepted.
        v.lengthSeconds = RequiredNumber(value, path, "length", 0.0f, kMaxSeconds);
        if (const auto it = value.find("repeat"); it != value.end()) {
            v.repeat = ReadRepeat(*it, Join(path, "repeat"));
        }
    } else {
        // An instrument's length, when given, cuts every note to that gate (drums ring out on their release).
        v.lengthSeconds = Number(value, path, "length", 0.0f, 0.0f, kMaxSeconds);
        if (const auto it = value.find("echo"); it != value.end()) {
            v.echo = ReadEcho(*it, Join(path, "echo"));
        }
    }
    return v;
}

/// Turns the steps of one track into notes. Tokens: a note ("A4", "C#3", "Eb2", with an optional ":velocity"),
/// a chord ("A3+C4+E4"), a hit of the instrument's own sound ("X" loud, "x" soft), "-" to hold the note before,
/// "." for a rest; "|" only groups steps for the reader.
void ReadSteps(
    const std::vector<std::string>& tokens, const std::string& field, bool hasOwnFrequency, MusicTrack& track)
{
    // Marks that there is no note to extend, at the start of the track or after a rest. A "-" then
    // adds a silent step and changes no note.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t holding = kNone; // index, since the list grows
    int step = 0;
    for (const std::string& token : tokens) {
        if (token == "|") {
            continue;
        }
        if (token == "-") {
            if (holding != kNone) {
                // Notes start with a length of one step, and each hold adds one. "A4 - . C4" gives
                // A4 at step 0 with length 2, C4 at step 3 with length 1, and 4 steps in all.
                ++track.notes[holding].lengthSteps;
            }
            ++step;
            continue;
        }
        if (token == ".") {
            holding = kNone;
            ++step;
            continue;
        }
        NoteEvent note;
        note.step = step;
        if (token == "X" || token == "x") {
            // A hit names no pitch, so the instrument has to supply the sound itself. The note
            // keeps an empty frequency list, which is how a hit is told from a pitched note.
            if (!hasOwnFrequency) {
                Fail(field, fmt::format("step {}: a hit needs the instrument's 'frequency' (or a noise wave)", step));
            }
            note.velocity = token == "X" ? 1.0f : 0.55f;
        } else {
            std::string_view body = token;
            if (const auto colon = body.find(':'); colon != std::string_view::npos) {
                // Copied into a string because strtof needs a terminating null, which a
                // string_view does not promise.
                const std::string velocity(body.substr(colon + 1));
                char* end = nullptr;
                const float v = std::strtof(velocity.c_str(), &end);
                // The end pointer must reach the end of the text, so "A4:0.5x" is refused, as is
                // the bare "A4:". The range test is written as a negated "inside" so that "nan",
                // which strtof accepts, fails as well.
                if (velocity.empty() || end != velocity.c_str() + velocity.size() || !(v >= 0.0f && v <= 1.0f)) {
                    Fail(field, fmt::format("step {}: bad velocity in \"{}\" (0..1)", step, token));
                }
                note.velocity = v;
                body = body.substr(0, colon);
            }
            // Takes one name off the front per pass: "A3+C4+E4" pushes three frequencies into the
            // same note, so the chord shares one step, length and velocity.
            while (!body.empty()) {
                const auto plus = body.find('+');
                const std::string_view name = body.substr(0, plus);
                const std::optional<float> hz = NoteFrequency(name);
                if (!hz) {
                    Fail(field, fmt::format("step {}: \"{}\" is not a note, hit, '-' or '.'", step, token));
                }
                note.frequenciesHz.push_back(*hz);
                body = plus == std::string_view::npos ? std::string_view{} : body.substr(plus + 1);
            }
        }
        track.notes.push_back(std::move(note));
        holding = track.notes.size() - 1;
        ++step;
    }
    // Counts trailing rests and holds too, so a track can be padded with "." to the length the
    // loop needs.
    track.steps = step;
}

std::vector<std::string> SplitTokens(const std::string& text)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        // The cast matters: isspace is undefined for negative values, which a plain char can hold
        // for bytes above 127. The bounds test has to come first in both loops.
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) == 0) {
            ++i;
        }
        // False only when the text ended in white space, where no token is left. Empty or blank
        // text gives an empty list.
        if (i > begin) {
            tokens.push_back(text.substr(begin, i - begin));
        }
    }
    return tokens;
}

MusicPatch ReadMusic(const PatchJson& clip)
{
    MusicPatch m;
    m.tempoBpm = RequiredNumber(clip, "", "tempo", 20.0f, 400.0f);
    m.stepsPerBeat = static_cast<int>(Number(clip, "", "stepsPerBeat", 4.0f, 1.0f, 16.0f));
    m.loop = Flag(clip, "", "loop", true);

    const PatchJson& instruments = Required(clip, "", "instruments");
    CheckObject(instruments, "instruments");
    for (const auto& [name, value] : instruments.items()) {
        // Names and instruments are parallel lists; push to both or neither, since a track finds
        // an instrument by the position of its name.
        m.instrumentNames.push_back(name);
        m.instruments.push_back(ReadVoice(value, Join("instruments", name), VoiceRole::Instrument));
    }

    const PatchJson& patterns = Required(clip, "", "patterns");
    CheckObject(patterns, "patterns");
    std::map<std::string, std::vector<std::string>, std::less<>> steps;
    for (const auto& [name, value] : patterns.items()) {
        // Patterns are only split here. Their tokens are interpreted by ReadSteps when a track
        // uses them, because whether a hit is allowed depends on that track's instrument.
        steps[name] = SplitTokens(Text(value, Join("patterns", name)));
    }

    const PatchJson& tracks = Required(clip, "", "tracks");
    if (!tracks.is_array() || tracks.empty()) {
        Fail("tracks", "must be a list of at least one track");
    }
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const std::string path = fmt::format("tracks[{}]", t);
        const PatchJson& track = tracks[t];
        CheckObject(track, path);
        CheckKeys(track, path, {"instrument", "patterns"});
        const std::string& instrument = Text(Required(track, path, "instrument"), Join(path, "instrument"));
        const auto found = std::find(m.instrumentNames.begin(), m.instrumentNames.end(), instrument);
        if (found == m.instrumentNames.end()) {
            Fail(Join(path, "instrument"), fmt::format("unknown instrument \"{}\"", instrument));
        }
        MusicTrack out;
        out.instrument = static_cast<std::size_t>(found - m.instrumentNames.begin());
        const VoicePatch& voice = m.instruments[out.instrument];
        const PatchJson& order = Required(track, path, "patterns");
        if (!order.is_array() || order.empty()) {
            Fail(Join(path, "patterns"), "must be a list of at least one pattern name");
        }
        std::vector<std::string> tokens;
        for (std::size_t p = 0; p < order.size(); ++p) {
            const std::string field = fmt::format("{}.patterns[{}]", path, p);
            const std::string& name = Text(order[p], field);
            const auto it = steps.find(name);
            if (it == steps.end()) {
                Fail(field, fmt::format("unknown pattern \"{}\"", name));
            }
            // All patterns of the track are joined before the steps are read, so a "-" at the
            // start of one pattern extends the last note of the pattern before it.
            tokens.insert(tokens.end(), it->second.begin(), it->second.end());
        }
        ReadSteps(tokens, Join(path, "patterns"), voice.frequencyHz.has_value() || voice.wave == Waveform::Noise, out);
        // Also keeps zero out of the division by the track's length further down. A pattern
        // holding nothing but "|" ends up here.
        if (out.steps == 0) {
            Fail(Join(path, "patterns"), "the patterns hold no steps");
        }
        m.tracks.push_back(std::move(out));
    }
    // The longest track sets the loop, so this has to finish before any length is compared with
    // it.
    for (const MusicTrack& t : m.tracks) {
        m.loopSteps = std::max(m.loopSteps, t.steps);
    }
    for (std::size_t t = 0; t < m.tracks.size(); ++t) {
        // Shorter tracks repeat to fill the loop and must fit a whole number of times. With a loop
        // of 64 steps, 16 or 32 pass; 24 fails, as it leaves 16 over.
        if (m.loopSteps % m.tracks[t].steps != 0) {
            Fail(fmt::format("tracks[{}].patterns", t),
                fmt::format("{} steps do not divide the longest track's {}", m.tracks[t].steps, m.loopSteps));
        }
    }
    return m;
}

// Depends on nothing but the bytes of the name, so a clip gets the same seed on every run, and
// renaming it changes its noise. Altering the constants would do that to every clip without a seed
// of its own.
std::uint64_t NameSeed(std::string_view name)
{
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const char c : name) {
        // Going through unsigned char gives the same result whether the platform's plain char is
        // signed or not. The multiplication wraps modulo 2^64, which is well defined for unsigned
        // types.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

ClipPatch ReadClip(const PatchJson& clip)
{
    CheckObject(clip, "clip");
    ClipPatch patch;
    patch.name = Text(Required(clip, "", "name"), "name");
    if (patch.name.empty()) {
        Fail("name", "must not be empty");
    }
    // The type is read before the keys are checked because it selects the list: "stereo" is a
    // field of an effect but an unknown field in music.
    const std::string& type = Text(Required(clip, "", "type"), "type");
    if (type == "effect") {
        CheckKeys(clip, "", {"name", "type", "volume", "stereo", "seed", "echo", "voices"});
    } else if (type == "music") {
        CheckKeys(clip, "",
            {"name", "type", "volume", "seed", "echo", "tempo", "stepsPerBeat", "loop", "instruments", "patterns",
                "tracks"});
    } else {
        Fail("type", fmt::format("unknown clip type \"{}\" (effect, music)", type));
    }
    patch.volume = Number(clip, "", "volume", patch.volume, 0.01f, 1.0f);
    patch.seed = clip.contains("seed") ? static_cast<std::uint64_t>(RequiredNumber(clip, "", "seed", 0.0f, 4.0e9f))
                                       : NameSeed(patch.name);
    if (const auto it = clip.find("echo"); it != clip.end()) {
        patch.echo = ReadEcho(*it, "echo");
    }
    if (type == "music") {
        // Music is rendered in stereo without asking. It returns early with voices left empty, so
        // a filled music member is what sets it apart from an effect.
        patch.isStereo = true;
        patch.music = ReadMusic(clip);
        return patch;
    }
    patch.isStereo = Flag(clip, "", "stereo", false);
    const PatchJson& voices = Required(clip, "", "voices");
    if (!voices.is_array() || voices.empty()) {
        Fail("voices", "must be a list of at least one voice");
    }
    for (std::size_t i = 0; i < voices.size(); ++i) {
        patch.voices.push_back(ReadVoice(voices[i], fmt::format("voices[{}]", i), VoiceRole::EffectLayer));
    }
    return patch;
}

} // namespace

PatchFile ReadPatchFile(const nlohmann::ordered_json& document, std::string_view fileName)
{
    PatchFile file;
    // The order of the tests matters: indexing a const JSON object with a missing key is
    // undefined, so contains has to succeed first.
    if (!document.is_object() || !document.contains("clips") || !document["clips"].is_array()) {
        file.problems.push_back(fmt::format("{}: field 'clips': missing, or not a list of clips", fileName));
        return file;
    }
    // A stray key at the top level is reported but costs no clips, unlike one inside a clip.
    for (const auto& [key, value] : document.items()) {
        if (key != "clips" && !key.starts_with('_')) {
            file.problems.push_back(fmt::format("{}: field '{}': unknown field", fileName, key));
        }
    }
    const PatchJson& clips = document["clips"];
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const PatchJson& clip = clips[i];
        // Worked out before the clip is read so that a clip that fails can still be named. Nothing
        // is known about its shape yet, hence the checks; the index counts from 0.
        const std::string label = clip.is_object() && clip.contains("name") && clip["name"].is_string()
            ? fmt::format("clip {} \"{}\"", i, clip["name"].get<std::string>())
            : fmt::format("clip {}", i);
        try {
            ClipPatch patch = ReadClip(clip);
            patch.file = std::string(fileName);
            // Compares with the clips accepted so far, so a clip that was left out does not
            // reserve its name. Of two good clips with one name, the first is kept.
            const bool duplicate = std::any_of(
                file.clips.begin(), file.clips.end(), [&](const ClipPatch& other) { return other.name == patch.name; });
            if (duplicate) {
                Fail("name", fmt::format("\"{}\" is used by an earlier clip", patch.name));
            }
            file.clips.push_back(std::move(patch));
        } catch (const FieldError& error) {
            // A finished line reads like: ui.json: clip 2 "beep": field 'voices[0].wave': missing
            // field.
            file.problems.push_back(fmt::format("{}: {}: field '{}': {}", fileName, label, error.field, error.message));
        }
    }
    return file;
}

// Parses the text and passes the result on to ReadPatchFile. The parsed document outlives that
// call, which the references taken by the readers rely on.
PatchFile ReadPatchText(std::string_view text, std::string_view fileName)
{
    // The guarded parser: nesting too deep is refused, never a crash.
    engine::Json::ParseResult parsed = engine::Json::Parse(text);
    if (!parsed.ok) {
        PatchFile file;
        file.problems.push_back(fmt::format("{}: not valid JSON: {}", fileName, parsed.error.message));
        return file;
    }
    return ReadPatchFile(parsed.value, fileName);
}

std::optional<float> NoteFrequency(std::string_view noteName)
{
    if (noteName.size() < 2) {
        return std::nullopt;
    }
    // Semitones above C, indexed by letter from A. Octaves begin at C, which is why A and B hold
    // the highest values.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = noteName[0];
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (noteName[i] == '#') {
        ++semitone;
        ++i;
    } else if (noteName[i] == 'b') {
        // May go below 0 and still come out right: "Cb4" gives -1, hence note 59, the same as
        // "B3".
        --semitone;
        ++i;
    }
    // Exactly one octave digit must remain. The length is compared first, so for "C#" the index
    // past the end is not read.
    if (i + 1 != noteName.size() || noteName[i] < '0' || noteName[i] > '8') {
        return std::nullopt;
    }
    const int octave = noteName[i] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    // MIDI note 69 is A4, and 12 semitones double the frequency. "C#3" gives 12 * 4 + 1 = 49,
    // which is 20 semitones below A4, or about 138.6 Hz.
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

} // namespace engine
