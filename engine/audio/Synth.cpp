/*
 * Turns clip patches into blocks of float samples. Loading reads .json files into patches, wraps
 * each patch in a clip that carries its frame count and a render function, and with SynthMode::Now
 * renders the clips before returning. A render walks the notes of a patch, synthesises each one in
 * mono into a scratch buffer, mixes it into the output at its start frame, applies echo and
 * finally scales the result to the patch volume. The frame count is worked out before any sample
 * exists, so sizing and rendering have to share the same note walks. Random values derive from the
 * patch seed, which makes a render repeatable.
 */
#include "engine/audio/Synth.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <thread>

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr float kRateF = static_cast<float>(AudioClip::kSampleRate);
// Frequencies, cutoffs and vibrato move once per block; 16 samples is far below what the ear follows.
constexpr std::size_t kBlock = 16;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// One period of a sine in a table, read with linear interpolation: far cheaper than std::sin per sample.
class SineTable {
public:
    static constexpr int kSize = 4096;

    SineTable()
    {
        // Runs to kSize inclusive: the extra last entry lets the interpolation read values_[i + 1]
        // when i is 4095.
        for (int i = 0; i <= kSize; ++i) {
            values_[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSize));
        }
    }

    /// sin(2 pi phase) for a phase in [0, 1).
    float operator()(float phase) const
    {
        // A phase of 0.25 gives position 1024, the peak of the sine. A negative phase would make
        // the cast to an unsigned index undefined.
        const float position = phase * kSize;
        const auto i = static_cast<std::size_t>(position);
        const float frac = position - static_cast<float>(i);
        return values_[i] + (values_[i + 1] - values_[i]) * frac;
    }

private:
    std::array<float, kSize + 1> values_{};
};

const SineTable& Sine()
{
    // Built on the first call. C++ makes that initialisation thread-safe, which matters because
    // RenderAll renders clips on several threads; afterwards the table is only read.
    static const SineTable table;
    return table;
}

std::uint64_t SplitMix(std::uint64_t x)
{
    // Without this addition an input of 0 would pass through the shifts and multiplications as 0.
    // The unsigned overflow is intended and well defined.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b)
{
    // `a` is a voice or track index and `b` a repeat or note index. The large factor keeps pairs
    // apart, so (0, 1) and (1, 0) do not share a seed.
    return SplitMix(seed ^ SplitMix(a * 0x100000001b3ull + b + 1));
}

/// Small fast generator for noise; the same seed gives the same noise on every machine.
class NoiseSource {
public:
    // The low bit is forced on because a xorshift state of zero would stay zero for good.
    explicit NoiseSource(std::uint64_t seed)
        : state_(SplitMix(seed) | 1u)
    {
    }

    /// Uniform in [-1, 1).
    float Next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        // Keeps the top 24 bits, as many as a float holds exactly. 0 maps to -1, 8388608 to 0 and
        // 16777215 to just under 1.
        const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 40; // 24 bits
        return static_cast<float>(bits) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint64_t state_;
};

/// Removes the step of a saw or square at a phase wrap, so bright waves do not alias into a hiss.
float PolyBlep(float t, float dt)
{
    // `t` is the phase and `dt` the phase step per sample; only the samples within one step of the
    // wrap are corrected. Just after it the result climbs from -1 to 0: with dt = 0.1, t = 0.05
    // gives -0.25. With dt = 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // The mirror image just before the wrap, rising from 0 to 1: with dt = 0.1, t = 0.95 gives
    // 0.25.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// The floor also brings negative phases into range: -0.2 becomes 0.8.
float Wrap01(float phase) { return phase - std::floor(phase); }

/// One running oscillator: a phase, and for noise the held value.
struct Oscillator {
    float phase = 0.0f;
    float held = 0.0f;
};

/// Fills (or with `isAdding`, adds to) `count` samples of one waveform. The waveform is a template argument so that
/// the loop carries no switch.
template <Waveform W>
void Generate(Oscillator& osc, float* out, std::size_t count, float increment, float duty, NoiseSource& noise,
    const SineTable& sine, bool isAdding)
{
    float phase = osc.phase;
    float held = osc.held;
    for (std::size_t i = 0; i < count; ++i) {
        float value = 0.0f;
        if constexpr (W == Waveform::Sine) {
            value = sine(phase);
        } else if constexpr (W == Waveform::Triangle) {
            // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has no jump, so it needs no
            // PolyBlep.
            value = 1.0f - 4.0f * std::fabs(phase - 0.5f);
        } else if constexpr (W == Waveform::Saw) {
            // At phase 0 the bare saw is -1 and PolyBlep is -1, so the sample lands on 0, halfway
            // down the jump.
            value = 2.0f * phase - 1.0f - PolyBlep(phase, increment);
        } else if constexpr (W == Waveform::Square) {
            // A square jumps twice per period: up at phase 0 and down at `duty`. The second
            // correction shifts the phase so that the falling edge sits at 0, and has the opposite
            // sign.
            value = (phase < duty ? 1.0f : -1.0f) + PolyBlep(phase, increment)
                - PolyBlep(Wrap01(phase - duty), increment);
        } else {
            // Pitched noise holds one random value for a whole period, so the frequency sets how
            // often it changes: an increment of 0.01 holds each value for about 100 samples.
            value = held;
        }
        phase += increment;
        // A single subtraction brings the phase back below 1 only while `increment` is at most 1.
        if (phase >= 1.0f) {
            phase -= 1.0f;
            if constexpr (W == Waveform::Noise) {
                held = noise.Next();
            }
        }
        out[i] = isAdding ? out[i] + value : value;
    }
    // Written back so that the next block continues the wave where this one ended; restarting the
    // phase would click at each block edge.
    osc.phase = phase;
    osc.held = held;
}

void GenerateWave(Waveform wave, Oscillator& osc, float* out, std::size_t count, float increment, float duty,
    NoiseSource& noise, const SineTable& sine, bool isAdding)
{
    switch (wave) {
    case Waveform::Sine:
        Generate<Waveform::Sine>(osc, out, count, increment, duty, noise, sine, isAdding);
        break;
    case Waveform::Triangle:
        Generate<Waveform::Triangle>(osc, out, count, increment, duty, noise, sine, isAdding);
        break;
    case Waveform::Saw:
        Generate<Waveform::Saw>(osc, out, count, increment, duty, noise, sine, isAdding);
        break;
    case Waveform::Square:
        Generate<Waveform::Square>(osc, out, count, increment, duty, noise, sine, isAdding);
        break;
    case Waveform::Noise:
        Generate<Waveform::Noise>(osc, out, count, increment, duty, noise, sine, isAdding);
        break;
    }
}

/// A one-pole filter of one or two stages.
struct OnePole {
    float stage1 = 0.0f;
    float stage2 = 0.0f;

    float LowPass(float x, float a, int order)
    {
        // Moves the fraction `a` of the way to the input. From 0 with a = 0.25, a steady input of
        // 1 gives 0.25, then 0.4375. With a = 1 the input passes unchanged.
        stage1 += a * (x - stage1);
        if (order == 1) {
            return stage1;
        }
        // Any order other than 1 takes the second stage, which smooths the output of the first.
        stage2 += a * (stage1 - stage2);
        return stage2;
    }

    float HighPass(float x, float a, int order)
    {
        // Tracks the slow part of the signal, then subtracts it. With a = 0 and fresh state the
        // input passes unchanged.
        stage1 += a * (x - stage1);
        const float once = x - stage1;
        if (order == 1) {
            return once;
        }
        stage2 += a * (once - stage2);
        return once - stage2;
    }
};

// Gives the share of the distance a one-pole stage covers per sample. A cutoff at a tenth of the
// sample rate gives about 0.47; the cap at 0.45 of the rate limits the result to about 0.94.
float Coefficient(float cutoffHz) { return 1.0f - std::exp(-kTwoPi * std::min(cutoffHz, 0.45f * kRateF) / kRateF); }

float FilterCutoff(const Filter& f, float t, float totalSeconds)
{
    // A filter without a time of its own glides over the whole note, release included.
    const float span = f.seconds > 0.0f ? f.seconds : totalSeconds;
    const float u = span > 0.0f ? std::min(t / span, 1.0f) : 1.0f;
    // Glides by equal ratios, not equal steps: from 200 to 800 Hz the halfway point is 400. Both
    // frequencies must be above zero for this to hold.
    return f.fromHz * std::pow(f.toHz / f.fromHz, u);
}

/// Level of the envelope before the gate closes.
float AttackDecay(const Envelope& e, float t)
{
    // An attack of 0 skips this branch for t >= 0, so there is no division by zero; the decay test
    // below works the same way.
    if (t < e.attack) {
        return t / e.attack;
    }
    t -= e.attack;
    if (t < e.decay) {
        const float rest = 1.0f - t / e.decay;
        // The squared remainder falls fast at first and then flattens: with sustain 0.5, halfway
        // through the decay the level is 0.5 + 0.5 * 0.25 = 0.625.
        return e.sustain + (1.0f - e.sustain) * rest * rest;
    }
    return e.sustain;
}

/// The envelope sample by sample, with the divisions done once.
class EnvelopeCursor {
public:
    // The level at the gate is fixed here so that the release starts from what was really reached.
    // With an attack of 0.1 s and a gate of 0.05 s it fades from 0.5, not from the sustain level.
    EnvelopeCursor(const Envelope& e, float gateSeconds)
        : e_(e)
        , gate_(gateSeconds)
        , levelAtGate_(AttackDecay(e, gateSeconds))
        , invAttack_(e.attack > 0.0f ? 1.0f / e.attack : 0.0f)
        , invDecay_(e.decay > 0.0f ? 1.0f / e.decay : 0.0f)
        , invRelease_(e.release > 0.0f ? 1.0f / e.release : 0.0f)
    {
    }

    float At(float t) const
    {
        if (t < gate_) {
            if (t < e_.attack) {
                return t * invAttack_;
            }
            // Must follow the same curve as AttackDecay, or the level would jump when the gate
            // closes. A zero decay leaves invDecay_ at 0 and `rest` at 1, hence the extra test
            // that selects the sustain level.
            const float rest = 1.0f - (t - e_.attack) * invDecay_;
            return rest > 0.0f && invDecay_ > 0.0f ? e_.sustain + (1.0f - e_.sustain) * rest * rest : e_.sustain;
        }
        // A release of 0 gives silence from the gate on, by the same kind of test.
        const float rest = 1.0f - (t - gate_) * invRelease_;
        return rest > 0.0f && invRelease_ > 0.0f ? levelAtGate_ * rest * rest : 0.0f;
    }

private:
    // Held by reference, so the envelope must outlive the cursor.
    const Envelope& e_;
    float gate_;
    float levelAtGate_;
    float invAttack_;
    float invDecay_;
    float invRelease_;
};

// Rounds up, so a fraction of a frame still gets a whole one; negative times count as 0.
std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::ceil(std::max(seconds, 0.0) * kRate)); }

/// Frames a voice fills when its gate is open for `gateSeconds`: the gate plus the release.
std::size_t VoiceFrames(const VoicePatch& v, float gateSeconds)
{
    // The extra frame means that even a note with no gate and no release has a buffer of at least
    // one frame.
    return ToFrames(static_cast<double>(gateSeconds) + v.envelope.release) + 1;
}

/// What varies between the notes one voice plays.
struct Note {
    float baseHz = 0.0f; ///< 0 for white noise
    float gateSeconds = 0.0f;
    float gain = 1.0f;
    std::uint64_t seed = 0;
};

/// Renders one note of a voice into `out` (mono, `frames` long, overwritten).
void RenderVoice(const VoicePatch& v, const Note& note, float* out, std::size_t frames)
{
    NoiseSource noise(note.seed);
    // Noise without a pitch draws a new value per sample; noise with a pitch goes through the
    // oscillator and holds its values.
    const bool isWhite = v.wave == Waveform::Noise && note.baseHz <= 0.0f;
    const bool isDetuned = v.detuneCents > 0.0f;
    // Half the detune for each copy: 2400 is twice the 1200 cents of an octave. One copy is raised
    // by this ratio and the other lowered, so 10 cents leaves them 10 cents apart.
    const float detune = std::exp2(v.detuneCents / 2400.0f);
    Oscillator osc[2];
    osc[1].phase = 0.31f; // two detuned copies that start in step would cancel at first
    // These draws happen for tonal waves too. Adding, removing or reordering draws changes what a
    // given seed sounds like.
    osc[0].held = noise.Next();
    osc[1].held = noise.Next();
    OnePole low;
    OnePole high;
    const SineTable& sine = Sine();
    const EnvelopeCursor envelope(v.envelope, note.gateSeconds);
    const float gate = note.gateSeconds;
    constexpr float kSecondsPerFrame = 1.0f / kRateF;
    const float totalSeconds = static_cast<float>(frames) / kRateF;
    // The sweep lasts its own time, else the gate, else the whole note. `frames` must be above
    // zero for the last case to be usable as a divisor.
    const float sweepSpan = v.sweep.seconds > 0.0f ? v.sweep.seconds : (gate > 0.0f ? gate : totalSeconds);
    // The amount is either an interval or a target in Hz: 12 semitones above 440 gives 880, while
    // a plain amount of 880 is the target itself.
    const float sweepTarget = v.sweep.isSemitones ? note.baseHz * std::exp2(v.sweep.amount / 12.0f) : v.sweep.amount;
    // Two copies can add up to twice the level of one; 0.6 brings that peak down to 1.2.
    const float gain = note.gain * (isDetuned ? 0.6f : 1.0f);

    for (std::size_t blockStart = 0; blockStart < frames; blockStart += kBlock) {
        const float t = static_cast<float>(blockStart) / kRateF;
        float hz = note.baseHz;
        // The test on `hz` keeps unpitched voices at 0 and protects the division in the
        // exponential sweep.
        if (v.sweep.isActive && hz > 0.0f) {
            const float u = std::min(t / sweepSpan, 1.0f);
            // Halfway from 400 to 100 Hz the linear sweep is at 250 and the exponential one at
            // 200.
            hz = v.sweep.isLinear ? hz + (sweepTarget - hz) * u : hz * std::pow(sweepTarget / hz, u);
        }
        if (v.vibrato.depthSemitones > 0.0f && v.vibrato.rateHz > 0.0f) {
            hz *= std::exp2(v.vibrato.depthSemitones / 12.0f * std::sin(kTwoPi * v.vibrato.rateHz * t));
        }
        // Before detuning, the cap keeps the pitch just under half the sample rate, the highest
        // that samples can carry.
        const float increment = std::clamp(hz / kRateF, 0.0f, 0.49f);
        const float lowA = v.lowpass.isActive ? Coefficient(FilterCutoff(v.lowpass, t, totalSeconds)) : 1.0f;
        const float highA = v.highpass.isActive ? Coefficient(FilterCutoff(v.highpass, t, totalSeconds)) : 0.0f;
        const std::size_t count = std::min(kBlock, frames - blockStart);
        float* block = out + blockStart;
        if (isWhite) {
            for (std::size_t i = 0; i < count; ++i) {
                block[i] = noise.Next();
            }
        } else {
            // The first copy overwrites the block and the second adds to it, so their order
            // matters.
            GenerateWave(
                v.wave, osc[0], block, count, isDetuned ? increment * detune : increment, v.duty, noise, sine, false);
            if (isDetuned) {
                GenerateWave(v.wave, osc[1], block, count, increment / detune, v.duty, noise, sine, true);
            }
        }
        // The filters keep their state from block to block; only the coefficients change at a
        // block start.
        if (v.lowpass.isActive) {
            for (std::size_t i = 0; i < count; ++i) {
                block[i] = low.LowPass(block[i], lowA, v.lowpass.order);
            }
        }
        if (v.highpass.isActive) {
            for (std::size_t i = 0; i < count; ++i) {
                block[i] = high.HighPass(block[i], highA, v.highpass.order);
            }
        }
        // The envelope comes after the filters, so whatever they still hold fades out with the
        // note. Time comes from the frame index, which avoids the drift of a running sum.
        for (std::size_t i = 0; i < count; ++i) {
            block[i] *= envelope.At(static_cast<float>(blockStart + i) * kSecondsPerFrame) * gain;
        }
    }
}

/// Left and right gains of an equal-power pan.
std::array<float, 2> PanGains(float pan)
{
    // Pan -1 gives angle 0, left only; 0 gives about 0.707 on both sides; 1 gives right only. The
    // squares of the two gains add up to 1.
    const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return {std::cos(angle), std::sin(angle)};
}

std::size_t EchoTailFrames(const Echo& e)
{
    if (!e.isActive || e.mix <= 0.0f) {
        return 0;
    }
    // Until the repeats have fallen below -60 dB, but never more than four seconds.
    const double repeats = e.feedback > 0.0f ? std::ceil(std::log(0.001) / std::log(e.feedback)) : 1.0;
    // With a feedback of 0.5 the level needs 10 repeats to fall below a thousandth, so a delay of
    // 0.25 s leaves a tail of 2.5 s. Without feedback there is one repeat.
    return ToFrames(std::min(4.0, repeats * e.delaySeconds));
}

/// Feedback delay over an interleaved buffer, in place (the caller leaves room for the tail). A wrapping echo
/// treats the buffer as a loop: it runs twice round so the repeats of the end sound at the start.
void ApplyEcho(std::vector<float>& buffer, int channels, const Echo& e, bool wraps)
{
    if (!e.isActive || e.mix <= 0.0f) {
        return;
    }
    const auto ch = static_cast<std::size_t>(channels);
    const std::size_t frames = buffer.size() / ch;
    const std::size_t delay = std::max<std::size_t>(1, ToFrames(e.delaySeconds));
    // Without wrapping, a delay as long as the buffer or longer would put the first repeat past
    // its end.
    if (frames == 0 || (!wraps && delay >= frames)) {
        return;
    }
    // Interleaved channels delay alike, so the whole buffer is one line of samples delayed by `back` frames.
    const std::size_t total = buffer.size();
    // In a loop a delay longer than the buffer lands at the remainder: 2500 frames in a loop of
    // 1000 act like 500.
    const std::size_t distance = (delay % frames) * ch;
    // The repeats are built apart from the input, because both laps need to read the dry samples
    // unchanged.
    std::vector<float> wetBuffer(total, 0.0f);
    float* wet = wetBuffer.data();
    const float* dry = buffer.data();
    const float feedback = e.feedback;
    // In the first lap the start still reads zeros from the end of `wet`. The second lap finds
    // real repeats there, and it overwrites instead of adding, so the dry signal is not counted
    // twice.
    for (int lap = 0; lap < (wraps ? 2 : 1); ++lap) {
        if (wraps) {
            // The first samples hear the end of the loop.
            for (std::size_t i = 0; i < distance; ++i) {
                wet[i] = dry[i + total - distance] + feedback * wet[i + total - distance];
            }
        }
        // Reads repeats written earlier in the same lap, which chains them. In mono with a delay
        // of one frame and feedback 0.5, a dry 1, 0, 0, 0 gives 0, 1, 0.5, 0.25.
        for (std::size_t i = distance; i < total; ++i) {
            wet[i] = dry[i - distance] + feedback * wet[i - distance];
        }
    }
    for (std::size_t i = 0; i < total; ++i) {
        buffer[i] += e.mix * wet[i];
    }
}

void ScaleToPeak(std::vector<float>& buffer, float peakLevel)
{
    float peak = 0.0f;
    for (const float s : buffer) {
        peak = std::max(peak, std::fabs(s));
    }
    // Silence has no peak to scale from and stays as it is.
    if (peak <= 0.0f) {
        return;
    }
    // Works both ways: a peak of 2.5 with a level of 0.8 scales by 0.32, and a quiet clip is
    // raised. Voice volumes therefore only set the balance within a clip.
    const float scale = peakLevel / peak;
    for (float& s : buffer) {
        s *= scale;
    }
}

/// Calls `visit(voice, firstFrame, note)` for every note of an effect. Sizing and rendering both walk the notes
/// through here, so they always agree.
template <class Visit> void ForEachEffectNote(const ClipPatch& patch, Visit&& visit)
{
    for (std::size_t vi = 0; vi < patch.voices.size(); ++vi) {
        const VoicePatch& v = patch.voices[vi];
        double start = v.startSeconds;
        double interval = v.repeat.interval;
        for (int r = 0; r < v.repeat.count; ++r) {
            Note note;
            // The step is in semitones per repeat. A voice without a frequency stays at 0 through
            // all repeats, since 0 times any ratio is 0.
            note.baseHz = v.frequencyHz.value_or(0.0f) * std::exp2(v.repeat.pitchStep * static_cast<float>(r) / 12.0f);
            note.gateSeconds = v.lengthSeconds;
            // The first repeat has the full volume even with a fade of 0, because pow(0, 0) is 1.
            note.gain = v.volume * std::pow(v.repeat.fade, static_cast<float>(r));
            note.seed = MixSeed(patch.seed, vi, static_cast<std::uint64_t>(r));
            visit(v, ToFrames(start), note);
            // With an interval of 0.1 s and a growth of 2, notes start 0, 0.1, 0.3 and 0.7 s after
            // the first.
            start += interval;
            interval *= v.repeat.growth;
        }
    }
}

/// Calls `visit(firstFrame, note)` for every note that instrument `ii` plays, every track of it, every repeat.
template <class Visit> void ForEachMusicNote(const ClipPatch& patch, std::size_t ii, Visit&& visit)
{
    // The caller must have checked that the patch has music.
    const MusicPatch& m = *patch.music;
    const VoicePatch& instrument = m.instruments[ii];
    const double stepFrames = static_cast<double>(m.StepSeconds()) * kRate;
    for (std::size_t ti = 0; ti < m.tracks.size(); ++ti) {
        const MusicTrack& track = m.tracks[ti];
        if (track.instrument != ii) {
            continue;
        }
        // Counts on across the repeats of a track, so a repeated noise hit gets a new seed each
        // time, yet the same one in each walk over the patch.
        std::uint64_t noteCount = 0;
        // Whole repeats only: a track of 16 steps plays four times in a loop of 64 and twice in
        // one of 40. `steps` must not be zero.
        for (int rep = 0; rep < m.loopSteps / track.steps; ++rep) {
            for (const NoteEvent& event : track.notes) {
                const int step = rep * track.steps + event.step;
                // Each start is rounded from the exact position, so errors do not pile up: at
                // 5512.5 frames per step, step 1 starts at 5513 and step 2 at 11025.
                const auto frame = static_cast<std::size_t>(std::llround(step * stepFrames));
                Note note;
                note.gateSeconds = instrument.lengthSeconds > 0.0f
                    ? instrument.lengthSeconds
                    : static_cast<float>(event.lengthSteps) * m.StepSeconds();
                note.gain = instrument.volume * event.velocity;
                // An event without pitches uses the instrument's own frequency, or 0 if it has
                // none.
                if (event.frequenciesHz.empty()) {
                    note.baseHz = instrument.frequencyHz.value_or(0.0f);
                    note.seed = MixSeed(patch.seed, ti, noteCount++);
                    visit(frame, note);
                    continue;
                }
                // A chord becomes separate notes on the same frame, each with its own seed.
                for (const float hz : event.frequenciesHz) {
                    note.baseHz = hz;
                    note.seed = MixSeed(patch.seed, ti, noteCount++);
                    visit(frame, note);
                }
            }
        }
    }
}

std::size_t LoopFrames(const MusicPatch& m)
{
    return static_cast<std::size_t>(std::llround(m.loopSteps * static_cast<double>(m.StepSeconds()) * kRate));
}

std::size_t EffectFrames(const ClipPatch& patch)
{
    std::size_t frames = 0;
    ForEachEffectNote(patch, [&](const VoicePatch& v, std::size_t first, const Note& note) {
        frames = std::max(frames, first + VoiceFrames(v, note.gateSeconds));
    });
    return frames + EchoTailFrames(patch.echo);
}

std::size_t MusicFrames(const ClipPatch& patch)
{
    const MusicPatch& m = *patch.music;
    std::size_t frames = LoopFrames(m);
    if (m.loop) {
        return frames; // tails wrap round to the start
    }
    std::size_t echoTail = 0;
    for (std::size_t ii = 0; ii < m.instruments.size(); ++ii) {
        const VoicePatch& instrument = m.instruments[ii];
        ForEachMusicNote(patch, ii, [&](std::size_t first, const Note& note) {
            frames = std::max(frames, first + VoiceFrames(instrument, note.gateSeconds));
        });
        echoTail = std::max(echoTail, EchoTailFrames(instrument.echo));
    }
    // The tails add up because the echo of the whole mix also repeats the end of an instrument's
    // echo.
    return frames + echoTail + EchoTailFrames(patch.echo);
}

/// Adds a mono note into an interleaved buffer at `first`; with `wraps` whatever runs past the end continues at
/// the start, so a looping clip has no seam. Without it the buffer is long enough already.
void Place(
    std::vector<float>& buffer, int channels, std::size_t first, const std::vector<float>& note, float pan, bool wraps)
{
    const std::size_t total = buffer.size() / static_cast<std::size_t>(channels);
    if (total == 0 || (!wraps && first >= total)) {
        return;
    }
    const std::size_t frames = wraps ? note.size() : std::min(note.size(), total - first);
    const auto [left, right] = PanGains(pan);
    // In runs that do not cross the end of the buffer, so the inner loop needs no modulo.
    std::size_t done = 0;
    // A wrapping note may start at or past the end of the loop; the modulo brings it back inside.
    std::size_t at = first % total;
    while (done < frames) {
        // In a loop of 100 frames, a note of 130 starting at frame 90 is added in runs of 10, 100
        // and 20.
        const std::size_t run = std::min(frames - done, total - at);
        const float* from = note.data() + done;
        // A mono buffer ignores the pan and takes the note at full level.
        if (channels == 1) {
            float* to = buffer.data() + at;
            for (std::size_t i = 0; i < run; ++i) {
                to[i] += from[i];
            }
        } else {
            float* to = buffer.data() + at * 2;
            for (std::size_t i = 0; i < run; ++i) {
                to[2 * i] += from[i] * left;
                to[2 * i + 1] += from[i] * right;
            }
        }
        done += run;
        at = 0;
    }
}

void RenderNote(const VoicePatch& v, const Note& note, std::vector<float>& scratch)
{
    // The scratch buffer is shared between notes; assign sets its length and reuses its memory
    // where that is large enough.
    scratch.assign(VoiceFrames(v, note.gateSeconds), 0.0f);
    RenderVoice(v, note, scratch.data(), scratch.size());
}

std::vector<float> RenderEffect(const ClipPatch& patch)
{
    const int channels = patch.isStereo ? 2 : 1;
    std::vector<float> buffer(EffectFrames(patch) * static_cast<std::size_t>(channels), 0.0f);
    std::vector<float> scratch;
    ForEachEffectNote(patch, [&](const VoicePatch& v, std::size_t first, const Note& note) {
        RenderNote(v, note, scratch);
        Place(buffer, channels, first, scratch, v.pan, false);
    });
    ApplyEcho(buffer, channels, patch.echo, false);
    return buffer;
}

std::vector<float> RenderMusic(const ClipPatch& patch)
{
    const MusicPatch& m = *patch.music;
    const bool wraps = m.loop;
    std::vector<float> mix(MusicFrames(patch) * 2, 0.0f);
    std::vector<float> scratch;
    std::vector<float> ownBus;
    for (std::size_t ii = 0; ii < m.instruments.size(); ++ii) {
        const VoicePatch& instrument = m.instruments[ii];
        // Only an instrument with its own echo needs a bus of its own; the others play straight into the mix.
        const bool hasBus = instrument.echo.isActive;
        if (hasBus) {
            // Clears what the previous instrument with an echo left behind.
            ownBus.assign(mix.size(), 0.0f);
        }
        std::vector<float>& bus = hasBus ? ownBus : mix;
        ForEachMusicNote(patch, ii, [&](std::size_t first, const Note& note) {
            RenderNote(instrument, note, scratch);
            Place(bus, 2, first, scratch, instrument.pan, wraps);
        });
        if (hasBus) {
            ApplyEcho(bus, 2, instrument.echo, wraps);
            for (std::size_t i = 0; i < bus.size(); ++i) {
                mix[i] += bus[i];
            }
        }
    }
    ApplyEcho(mix, 2, patch.echo, wraps);
    return mix;
}

std::vector<float> RenderSamples(const ClipPatch& patch)
{
    std::vector<float> samples = patch.music ? RenderMusic(patch) : RenderEffect(patch);
    // Comes last so that the echo and overlapping notes count towards the peak.
    ScaleToPeak(samples, patch.volume);
    return samples;
}

std::string ReadWholeFile(const std::filesystem::path& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    // Taken before reading, so it reports whether the file opened; an empty file counts as
    // readable and gives an empty text.
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Adds the clips of one file, skipping names already taken by an earlier file.
void AddFile(const std::filesystem::path& file, std::vector<ClipPatch>& patches, std::vector<std::string>& problems)
{
    const std::string fileName = file.filename().string();
    bool ok = false;
    const std::string text = ReadWholeFile(file, ok);
    if (!ok) {
        problems.push_back(fmt::format("{}: the file cannot be read", fileName));
        return;
    }
    PatchFile read = ReadPatchText(text, fileName);
    problems.insert(problems.end(), read.problems.begin(), read.problems.end());
    for (ClipPatch& patch : read.clips) {
        // Clips already accepted from this same file are searched too, so the first of two equal
        // names wins there as well.
        const auto earlier = std::find_if(
            patches.begin(), patches.end(), [&](const ClipPatch& other) { return other.name == patch.name; });
        if (earlier != patches.end()) {
            problems.push_back(fmt::format(
                "{}: clip \"{}\": field 'name': already defined in {}", fileName, patch.name, earlier->file));
            continue;
        }
        patches.push_back(std::move(patch));
    }
}

Synth::Library Finish(const std::vector<ClipPatch>& patches, std::vector<std::string> problems, SynthMode mode)
{
    Synth::Library library;
    for (const ClipPatch& patch : patches) {
        library.clips.push_back(Synth::Prepare(patch));
    }
    if (mode == SynthMode::Now) {
        Synth::RenderAll(library.clips);
    }
    library.problems = std::move(problems);
    for (const std::string& problem : library.problems) {
        Log::Error("Sound data: {}", problem);
    }
    return library;
}

} // namespace

std::shared_ptr<const AudioClip> Synth::Library::Find(std::string_view name) const
{
    for (const auto& clip : clips) {
        if (clip->name() == name) {
            return clip;
        }
    }
    return nullptr;
}

std::size_t Synth::Frames(const ClipPatch& patch) { return patch.music ? MusicFrames(patch) : EffectFrames(patch); }

std::shared_ptr<const AudioClip> Synth::Render(const ClipPatch& patch)
{
    return std::make_shared<const AudioClip>(patch.name, patch.isStereo ? 2 : 1, RenderSamples(patch));
}

std::shared_ptr<const AudioClip> Synth::Prepare(const ClipPatch& patch)
{
    // The function holds its own copy of the patch, because it may run long after the caller's
    // patch is gone. Only the length is computed now.
    return std::make_shared<const AudioClip>(
        patch.name, patch.isStereo ? 2 : 1, Frames(patch), [patch] { return RenderSamples(patch); });
}

void Synth::RenderAll(const std::vector<std::shared_ptr<const AudioClip>>& clips)
{
    std::vector<const AudioClip*> order;
    for (const auto& clip : clips) {
        // Null entries and finished clips are left out, so calling this again repeats no work.
        if (clip && !clip->isRendered()) {
            order.push_back(clip.get());
        }
    }
    // The longest first, so that the short ones fill in around them.
    std::stable_sort(
        order.begin(), order.end(), [](const AudioClip* a, const AudioClip* b) { return a->frames() > b->frames(); });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread. Each thread stops at its
        // first index past the end.
        for (std::size_t k = next++; k < order.size(); k = next++) {
            order[k]->samples();
        }
    };
    // Eight hardware threads give 3 helpers. If the count is unknown it is reported as 0, which
    // gives no helpers, and the calling thread does the work alone.
    const unsigned helpers = std::min<unsigned>(3, std::max(1u, std::thread::hardware_concurrency()) - 1);
    // Declared after `order`, `next` and `work`, which the threads use: locals are destroyed in
    // reverse, and a jthread joins in its destructor, so the threads end first.
    std::vector<std::jthread> threads;
    // The calling thread takes a share too, so two clips need one helper and a single clip needs
    // none.
    for (unsigned i = 0; i < helpers && i + 1 < order.size(); ++i) {
        threads.emplace_back(work);
    }
    work();
}

Synth::Library Synth::LoadDirectory(const std::filesystem::path& folder, SynthMode mode)
{
    std::vector<ClipPatch> patches;
    std::vector<std::string> problems;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        problems.push_back(fmt::format("{}: the sound folder does not exist", folder.string()));
        return Finish(patches, std::move(problems), mode);
    }
    std::vector<std::filesystem::path> files;
    // With an error code the iterator's constructor does not throw; a folder that cannot be opened
    // yields no entries. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, and the first file to define a name keeps it, so sorting
    // makes the winner predictable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        AddFile(file, patches, problems);
    }
    return Finish(patches, std::move(problems), mode);
}

Synth::Library Synth::LoadFile(const std::filesystem::path& file, SynthMode mode)
{
    std::vector<ClipPatch> patches;
    std::vector<std::string> problems;
    AddFile(file, patches, problems);
    return Finish(patches, std::move(problems), mode);
}

} // namespace engine
