/*
 * Imitates playback by bookkeeping alone: a voice is a clip plus the unscaled clock time at which
 * it started. Whether it still plays is worked out from the clock on each question, in
 * FindPlaying, so nothing has to be updated per frame. Play, Stop, SetGain and StopAll also append
 * to an event log, which the query methods search by clip name. Ended voices stay in the list
 * until the next Play or StopAll prunes them.
 */
#include "engine/audio/NullAudio.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double Elapsed(double startRealTime) { return Clock::Current().unscaledTime - startRealTime; }

} // namespace

VoiceId NullAudio::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain)
{
    if (!clip) {
        return {};
    }
    Prune();
    Voice voice{VoiceId::Next(), clip, loop, gain, Clock::Current().unscaledTime};
    voices_.push_back(voice);
    Record(EventKind::Play, voice);
    return voice.id;
}

void NullAudio::Stop(VoiceId voice)
{
    if (const Voice* playing = FindPlaying(voice)) {
        // Recorded before the erase, because `playing` points into `voices_`.
        Record(EventKind::Stop, *playing);
        voices_.erase(voices_.begin() + (playing - voices_.data()));
    }
}

void NullAudio::SetGain(VoiceId voice, float gain)
{
    if (const Voice* playing = FindPlaying(voice)) {
        // FindPlaying gives a const pointer; its distance from the start of the vector is the
        // index of the same voice in writable form.
        Voice& v = voices_[static_cast<std::size_t>(playing - voices_.data())];
        v.gain = gain;
        Record(EventKind::Volume, v);
    }
}

bool NullAudio::IsPlaying(VoiceId voice) const { return FindPlaying(voice) != nullptr; }

float NullAudio::Position(VoiceId voice) const
{
    const Voice* playing = FindPlaying(voice);
    if (playing == nullptr) {
        return 0.0f;
    }
    const double elapsed = Elapsed(playing->startRealTime);
    const double length = playing->clip->length();
    // A loop wraps: 2.5 s into a 1 s clip reads 0.5. The length check keeps fmod from dividing by
    // zero, which would give NaN.
    return static_cast<float>(playing->loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

void NullAudio::StopAll()
{
    // Drops voices that ran out by themselves, so they get no Stop event and StopCount covers just
    // those cut short.
    Prune();
    for (const Voice& v : voices_) {
        Record(EventKind::Stop, v);
    }
    voices_.clear();
}

bool NullAudio::IsClipPlaying(std::string_view clip) const
{
    // The name alone is not enough, since an ended voice may still be in the list.
    return std::any_of(voices_.begin(), voices_.end(),
        [&](const Voice& v) { return v.clip->name() == clip && FindPlaying(v.id) != nullptr; });
}

int NullAudio::PlayingCount() const
{
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return FindPlaying(v.id) != nullptr; }));
}

std::optional<float> NullAudio::LastVolume(std::string_view clip) const
{
    // A stop event carries the gain the voice had, so the last event of any kind tells.
    const Event* last = LastEvent(clip);
    return last != nullptr ? std::optional<float>(last->gain) : std::nullopt;
}

// Searches from the newest event back. The pointer leads into `events_`, so use it before anything
// more is recorded or cleared.
const NullAudio::Event* NullAudio::LastEvent(std::string_view clip) const
{
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->clip == clip) {
            return &*it;
        }
    }
    return nullptr;
}

int NullAudio::Count(EventKind kind, std::string_view clip) const
{
    return static_cast<int>(std::count_if(
        events_.begin(), events_.end(), [&](const Event& e) { return e.kind == kind && e.clip == clip; }));
}

const NullAudio::Voice* NullAudio::FindPlaying(VoiceId voice) const
{
    for (const Voice& v : voices_) {
        if (v.id == voice) {
            // Frame times are floats: a clip with less than half a sample left has ended.
            const double left = static_cast<double>(v.clip->length()) - Elapsed(v.startRealTime);
            // Half a sample is 0.5 / 44100, about 0.000011 s. A 1 s clip with 0.000005 s left thus
            // counts as ended, while a looping voice ends only by being stopped.
            const bool ended = !v.loop && left < 0.5 / AudioClip::kSampleRate;
            return ended ? nullptr : &v;
        }
    }
    return nullptr;
}

void NullAudio::Record(EventKind kind, const Voice& voice)
{
    // A long headless run (the autoplayer plays for hours) keeps only the recent past: once the record is full,
    // its older half goes.
    if (events_.size() >= kMaxEvents) {
        // At 65536 events the oldest 32768 go in one move, so the cost of shifting the rest is
        // spread over many records. Counts by clip then cover just what is left.
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(kMaxEvents / 2));
    }
    const Clock& clock = Clock::Current();
    events_.push_back({kind, voice.clip->name(), voice.clip, voice.id, voice.gain, voice.loop, clock.frameCount,
        clock.time, clock.unscaledTime});
}

void NullAudio::Prune()
{
    std::erase_if(voices_, [&](const Voice& v) { return FindPlaying(v.id) == nullptr; });
}

} // namespace engine
