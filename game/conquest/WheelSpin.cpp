/*
 * Provides the steps of a prize spin: a weighted index, the angle that belongs to it, and the
 * frame-by-frame approach to that angle.
 */
#include "game/conquest/WheelSpin.h"

#include "game/core/GameManager.h"
#include "game/core/data/Item.h"

#include <algorithm>

namespace WheelSpin {

int PickIndex(const std::vector<const Item*>& items)
{
    std::vector<float> chances;
    chances.reserve(items.size());
    for (const Item* item : items) {
        chances.push_back(item->chance);
    }
    const int index = GameManager::Instance().Choose(chances);
    return index > kSectors - 1 ? 0 : index;
}

// Index 0 gives 45 - 22.5 + 3600 = 3622.5 degrees, index 7 gives 3937.5.
float TargetAngle(int prizeIndex) { return (45.0f * static_cast<float>(prizeIndex) + 45.0f) - 22.5f + 360.0f * kTurns; }

bool Step(float& value, float target, float frameSeconds)
{
    if (value >= target - kSnapDegrees) {
        value = target;
        return true;
    }
    // Limiting the share to 1 keeps a long frame from carrying the wheel past its target.
    value += (target - value) * std::clamp(frameSeconds, 0.0f, 1.0f);
    return false;
}

} // namespace WheelSpin
