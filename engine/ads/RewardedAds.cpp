#include "engine/ads/RewardedAds.h"

#include "engine/core/Fault.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"

#include <utility>

namespace engine {
namespace {

RewardedAds* currentAds = nullptr;

// A free coroutine whose first parameter is its owner: it never resumes once the owner has died. A real-time wait
// of 0 resumes at the next frame.
Task<void> Later(LifeToken /*owner*/, std::function<void()> call, float realSeconds)
{
    co_await WaitRealtime(realSeconds > 0.0f ? realSeconds : 0.0f);
    call();
}

} // namespace

RewardedAds& RewardedAds::Current()
{
    if (currentAds == nullptr) {
        RaiseFault("no RewardedAds service is set");
    }
    return *currentAds;
}

void RewardedAds::SetCurrent(RewardedAds* ads) { currentAds = ads; }

void RewardedAds::CallLater(std::function<void()> call, LifeToken owner, float realSeconds)
{
    Later(std::move(owner), std::move(call), realSeconds).Forget();
}

} // namespace engine
