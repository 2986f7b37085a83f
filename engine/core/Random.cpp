#include "engine/core/Random.h"

#include "engine/core/Fault.h"

namespace engine {
namespace {
Random* currentRandom = nullptr;
constexpr std::uint32_t kSteps = 1u << 24; // float has 24 bits of mantissa: every step is exact
} // namespace

float Random::Value()
{
    // Our own mapping rather than a standard distribution, so a seed plays the same on every platform.
    const std::uint64_t step = (static_cast<std::uint64_t>(engine_()) * (kSteps + 1)) >> 32;
    return static_cast<float>(step) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(engine_()) * span) >> 32));
}

Random& Random::Current()
{
    if (currentRandom == nullptr) {
        RaiseNotCurrent("Random");
    }
    return *currentRandom;
}

void Random::SetCurrent(Random* random) { currentRandom = random; }

} // namespace engine
