/*
 * Holds a clip's samples and makes them late when asked to. One constructor takes finished
 * samples, the other a callback whose work waits for the first read. Readers, ToInt16 included, go
 * through samples(), so they need not know which kind of clip they hold.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Fault.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Called from the initialiser lists, ahead of the division by `channels_` that yields the frame
// count, so a count of 0 is refused first.
int CheckedChannels(const std::string& name, int channels)
{
    if (channels != 1 && channels != 2) {
        RaiseFault(fmt::format("audio clip \"{}\": {} channels (only mono and stereo are supported)", name, channels));
    }
    return channels;
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name))
    , channels_(CheckedChannels(name_, channels))
    , frames_(samples.size() / static_cast<std::size_t>(channels_))
    , samples_(std::move(samples))
{
    // The division rounded down: 5 stereo values make 2 frames, so the fifth value is cut here.
    samples_.resize(frames_ * static_cast<std::size_t>(channels_));
    // Uses up the flag, so samples() skips its lambda for a clip built from finished samples.
    std::call_once(rendered_, [] {});
    isRendered_ = true;
}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames, std::function<std::vector<float>()> render)
    : name_(std::move(name))
    , channels_(CheckedChannels(name_, channels))
    , frames_(frames)
    , render_(std::move(render))
{
}

const std::vector<float>& AudioClip::samples() const
{
    std::call_once(rendered_, [this] {
        if (render_) {
            samples_ = render_();
            // Lets go of whatever the callback captured. Had it thrown, the flag would stay unset
            // and the next read would try again.
            render_ = nullptr;
        }
        samples_.resize(frames_ * static_cast<std::size_t>(channels_), 0.0f);
        isRendered_ = true;
    });
    return samples_;
}

bool AudioClip::isRendered() const { return isRendered_; }

std::vector<std::int16_t> AudioClip::ToInt16() const
{
    const std::vector<float>& source = samples();
    std::vector<std::int16_t> out(source.size());
    std::transform(source.begin(), source.end(), out.begin(), [](float s) {
        // std::clamp lets NaN through, and rounding NaN to an integer has no defined value, so it
        // becomes silence. Scaling by 32767 maps -1 to -32767 and 0.5 to 16384.
        const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    return out;
}

} // namespace engine
