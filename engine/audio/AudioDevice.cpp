/*
 * Counts voice ids up from 1, since 0 means no voice.
 */
#include "engine/audio/AudioDevice.h"

#include <atomic>

namespace engine {

VoiceId VoiceId::Next()
{
    static std::atomic<std::uint64_t> counter{0};
    return VoiceId{++counter};
}

} // namespace engine
