/*
 * Ties one voice of the audio service to the life of a component. Play asks the service for a
 * voice and keeps its id; volume changes, queries and Stop pass that id back. Enabling may start
 * the clip, while disabling and destruction all end in Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float value)
{
    volume_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (voice_) {
        // Find, unlike Current, raises no Fault, so the volume can be set with no service running;
        // the next Play passes it on.
        if (Audio* audio = Audio::Find()) {
            audio->SetVolume(voice_, volume_);
        }
    }
}

void AudioSource::Play()
{
    if (!isActiveAndEnabled()) {
        Log::Warn("Audio source on \"{}\" is disabled or inactive and cannot play", gameObject().name);
        return;
    }
    if (!clip) {
        return;
    }
    Audio& audio = Audio::Current();
    if (voice_) {
        // Without this the old sound would play on after its id is overwritten, out of this
        // source's reach.
        audio.Stop(voice_);
    }
    voice_ = audio.Play(clip, loop, volume_, outputAudioMixerGroup);
}

void AudioSource::Stop()
{
    if (!voice_) {
        return;
    }
    if (Audio* audio = Audio::Find()) {
        audio->Stop(voice_);
    }
    // Makes a second Stop return early, as when OnDisable, OnDestroy and the destructor follow one
    // another.
    voice_ = {};
}

bool AudioSource::isPlaying() const
{
    const Audio* audio = Audio::Find();
    return voice_ && audio != nullptr && audio->IsPlaying(voice_);
}

float AudioSource::time() const
{
    const Audio* audio = Audio::Find();
    return voice_ && audio != nullptr ? audio->Position(voice_) : 0.0f;
}

void AudioSource::OnEnable()
{
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace engine
