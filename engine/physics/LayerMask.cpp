/*
 * Packs layer numbers into int bits: layers 0 and 3 give 1 | 8 = 9. Shifting an unsigned 1 keeps
 * layer 31 well defined.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

namespace engine {

int LayerMask::GetMask(std::initializer_list<int> layers)
{
    unsigned bits = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer > 31) {
            Log::Warn("LayerMask: layer {} is outside 0 to 31 and is left out", layer);
            continue;
        }
        bits |= 1u << static_cast<unsigned>(layer);
    }
    return static_cast<int>(bits);
}

} // namespace engine
