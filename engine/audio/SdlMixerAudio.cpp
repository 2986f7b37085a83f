/*
 * Plays clips through SDL_mixer, with one slot in `channels_` for each mixer channel of the same
 * index. Open starts the SDL audio subsystem and the mixer, and the destructor undoes both in
 * reverse. Play converts the clip to the device's format once, caches the result, picks an idle
 * channel and writes the new voice id into its slot. The other calls find the channel again
 * through ChannelOf, which checks both the id and whether the mixer is still playing.
 */
#include "engine/audio/SdlMixerAudio.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// Used for the mixer's first allocation and for the size of `channels_`, which must agree.
// Doubling from 32 passes 64 and 128 and lands exactly on the limit of 256.
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

/// Sets an SDL hint for the time of a scope and puts the old value back afterwards.
class ScopedHint {
public:
    ScopedHint(const char* name, const std::string& value)
        : name_(name)
    {
        // An empty value leaves the hint as it is, and `isSet_` tells the destructor to do the
        // same.
        if (value.empty()) {
            return;
        }
        isSet_ = true;
        if (const char* old = SDL_GetHint(name)) {
            // Copied into a string, because SDL may free the old text once the hint is set anew.
            previous_ = old;
        }
        SDL_SetHint(name, value.c_str());
    }
    ~ScopedHint()
    {
        if (!isSet_) {
            return;
        }
        if (previous_) {
            SDL_SetHint(name_, previous_->c_str());
        } else {
            SDL_ResetHint(name_);
        }
    }
    ScopedHint(const ScopedHint&) = delete;
    ScopedHint& operator=(const ScopedHint&) = delete;

private:
    const char* name_;
    bool isSet_ = false;
    std::optional<std::string> previous_;
};

} // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(const std::string& driver)
{
    // Must outlive SDL_InitSubSystem, which reads the hint to choose the driver; the old value
    // returns when Open ends.
    const ScopedHint hint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("No audio device: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn("No audio device: {}", Mix_GetError());
        // Balances the successful SDL_InitSubSystem above, as no object exists yet whose
        // destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another format than the one requested, so ChunkFor converts to what
    // is reported here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kFirstChannels);
    Log::Info("Audio: {} at {} Hz, {} channels", SDL_GetCurrentAudioDriver(), frequency, channels);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(frequency, format, channels));
}

SdlMixerAudio::SdlMixerAudio(int frequency, std::uint16_t format, int channels)
    : deviceFrequency_(frequency)
    , deviceFormat_(format)
    , deviceChannels_(channels)
    , channels_(static_cast<std::size_t>(kFirstChannels))
{
}

SdlMixerAudio::~SdlMixerAudio()
{
    // Silences the channels first, so that the mixer no longer reads sample memory about to be
    // freed. The chunks go while the mixer is still open, and the subsystem closes last.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : converted_) {
        Mix_FreeChunk(converted.chunk); // the samples are ours (quick-loaded), freed with the map
    }
    converted_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudio::MixVolume(float gain)
{
    // Written as a negated comparison so that NaN, too, gives 0.
    if (!(gain > 0.0f)) {
        return 0;
    }
    // MIX_MAX_VOLUME is 128, so a gain of 0.5 becomes 64; gains above 1 are held at 128.
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

VoiceId SdlMixerAudio::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain)
{
    if (!clip || clip->frames() == 0) {
        return {};
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = chunk != nullptr ? FreeChannel() : -1;
    if (channel < 0) {
        return {};
    }
    // Set before the start, since a reused channel still has the volume of its previous sound.
    Mix_Volume(channel, MixVolume(gain));
    // The loop argument counts repeats: -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warn("Sound \"{}\" cannot play: {}", clip->name(), Mix_GetError());
        return {};
    }
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // Filled in after the start succeeded; on failure the slot stays empty, as FreeChannel left
    // it.
    c = {VoiceId::Next(), clip, loop, SDL_GetTicks64()};
    return c.voice;
}

void SdlMixerAudio::Stop(VoiceId voice)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)] = {};
    }
}

void SdlMixerAudio::SetGain(VoiceId voice, float gain)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, MixVolume(gain));
    }
}

bool SdlMixerAudio::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

float SdlMixerAudio::Position(VoiceId voice) const
{
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return 0.0f;
    }
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    const double elapsed = static_cast<double>(SDL_GetTicks64() - c.startTicks) / 1000.0;
    const double length = c.clip->length();
    // Position is estimated from wall time in milliseconds: 5000 ms into a looping 2 s clip gives
    // 1 s. A clip played once is held at its length, because the clock may run a little past it
    // while the channel still counts as playing.
    return static_cast<float>(c.loop && length > 0.0 ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void SdlMixerAudio::StopAll()
{
    Mix_HaltChannel(-1);
    std::fill(channels_.begin(), channels_.end(), Channel{});
}

int SdlMixerAudio::ChannelVolume(VoiceId voice) const
{
    const int channel = ChannelOf(voice);
    // A volume of -1 makes Mix_Volume report the current value without changing it.
    return channel >= 0 ? Mix_Volume(channel, -1) : -1;
}

Mix_Chunk* SdlMixerAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip)
{
    // Keyed by the clip's address. The entry holds the clip as well, so that address cannot pass
    // to a different clip while the entry exists.
    if (const auto it = converted_.find(clip.get()); it != converted_.end()) {
        return it->second.chunk;
    }
    const std::vector<std::int16_t> source = clip->ToInt16();
    const int sourceBytes = static_cast<int>(source.size() * sizeof(std::int16_t));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), AudioClip::kSampleRate,
            deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceFrequency_)
        < 0) {
        Log::Warn("Sound \"{}\" cannot be converted for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    // SDL converts in place, so the buffer needs room for the largest intermediate size,
    // `len_mult` times the source. The max keeps at least the source size.
    converted.pcm.resize(static_cast<std::size_t>(sourceBytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.pcm.data(), source.data(), static_cast<std::size_t>(sourceBytes));
    cvt.len = sourceBytes;
    cvt.buf = converted.pcm.data();
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warn("Sound \"{}\" cannot be converted for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    // `needed` is 0 when the device already takes the clip's format; the copied bytes are then
    // used unchanged.
    const auto bytes = static_cast<Uint32>(cvt.needed != 0 ? cvt.len_cvt : sourceBytes);
    // Cut to the real size before the chunk is made, because the chunk keeps a bare pointer to
    // this memory and does not copy it.
    converted.pcm.resize(bytes);
    converted.chunk = Mix_QuickLoad_RAW(converted.pcm.data(), bytes);
    if (converted.chunk == nullptr) {
        Log::Warn("Sound \"{}\" cannot be loaded: {}", clip->name(), Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    // Moving hands over the same sample memory, so the chunk's pointer stays valid; a copy would
    // leave it dangling. Failures return earlier and are not cached, so a later Play tries again.
    converted_.emplace(clip.get(), std::move(converted));
    return chunk;
}

int SdlMixerAudio::FreeChannel()
{
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (Mix_Playing(static_cast<int>(i)) == 0) {
            // Forgets the voice that ended here and releases its hold on the clip.
            channels_[i] = {};
            return static_cast<int>(i);
        }
    }
    if (channels_.size() >= static_cast<std::size_t>(kMaxChannels)) {
        Log::Warn("All {} audio channels are busy; a sound is dropped", kMaxChannels);
        return -1;
    }
    const std::size_t first = channels_.size();
    // With all 32 channels busy there are 64 afterwards, and index 32, the first new one, is
    // returned. The mixer is enlarged to match on the next line.
    channels_.resize(first * 2);
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
    return static_cast<int>(first);
}

int SdlMixerAudio::ChannelOf(VoiceId voice) const
{
    if (!voice) {
        return -1;
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) {
            // A clip that reached its end leaves its id in the slot until the channel is reused,
            // so the mixer has the final say.
            return Mix_Playing(static_cast<int>(i)) != 0 ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

} // namespace engine
