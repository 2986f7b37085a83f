#pragma once
// The game's seeded random source.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed)
        : engine_(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)))
    {
    }

    /// Uniform value in [0, 1], both ends included.
    float Value();
    /// Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    void Seed(std::uint64_t seed) { engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))); }

    /// The running application's random source; raises a Fault when none is set.
    static Random& Current();
    static void SetCurrent(Random* random);

private:
    std::mt19937 engine_;
};

} // namespace engine
