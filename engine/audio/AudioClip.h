#pragma once
// A sound held in memory: interleaved float PCM at 44.1 kHz, mono or stereo, with a name.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Immutable once built; sources and back ends share it through std::shared_ptr<const AudioClip>. Its samples can
/// be made on first use: a headless run that never hears a sound then never pays for making it.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// `samples` are interleaved frames of `channels` (1 or 2) values in [-1, 1]; a trailing partial frame
    /// is dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// A clip of `frames` frames whose samples `render` makes on first use (once, whichever thread asks first).
    /// What it returns is cut or padded with silence to exactly `frames` frames.
    AudioClip(std::string name, int channels, std::size_t frames, std::function<std::vector<float>()> render);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return kSampleRate; }
    /// Samples per channel.
    std::size_t frames() const { return frames_; }
    /// Seconds the clip lasts when played once.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(kSampleRate); }
    /// Interleaved samples, `channels()` per frame; made now if they were left for first use.
    const std::vector<float>& samples() const;
    /// Value of `channel` at `frame`.
    float Sample(std::size_t frame, int channel = 0) const
    {
        return samples()[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
    }
    /// False while the samples of a clip made on first use have not been asked for.
    bool isRendered() const;

    /// The same samples as signed 16-bit values (clamped to the range), interleaved.
    std::vector<std::int16_t> ToInt16() const;

private:
    std::string name_;
    int channels_;
    std::size_t frames_;
    mutable std::once_flag rendered_;
    mutable std::function<std::vector<float>()> render_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> isRendered_{false};
};

} // namespace engine
