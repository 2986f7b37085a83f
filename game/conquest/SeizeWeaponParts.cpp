/*
 * Shared helpers of the conquest weapons: the icon functions drive one fill tween per image, found
 * again through the image's pointer, and the pool check reports a bad entry number.
 */
#include "game/conquest/SeizeWeaponParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EnemyPool.h"

namespace SeizeWeaponParts {

engine::Ref<engine::Transform> TransformRef(engine::Transform* transform)
{
    if (transform == nullptr) {
        return {};
    }
    // The handle carries the life of the owning game object, so a weapon can keep its target
    // without owning it.
    return {transform, transform->gameObject().Life()};
}

void IconRun(const engine::Ref<engine::Image>& fillImage, float seconds)
{
    if (!fillImage) {
        return;
    }
    // The earlier tween has to go first, or two tweens would write the same fillAmount.
    engine::TweenManager::Current().Kill(fillImage.Get());
    fillImage->fillAmount = 1.0f;
    engine::Tweens::FillAmount(*fillImage, 0.0f, seconds);
}

void IconClear(const engine::Ref<engine::Image>& fillImage)
{
    if (!fillImage) {
        return;
    }
    engine::TweenManager::Current().Kill(fillImage.Get());
    fillImage->fillAmount = 0.0f;
}

void IconFinish(const engine::Ref<engine::Image>& fillImage)
{
    if (fillImage) {
        engine::TweenManager::Current().Complete(fillImage.Get());
    }
}

bool CheckEnemyPoolEntry(std::string_view weapon, std::string_view field, int entry)
{
    const EnemyPool* pool = engine::FindObjectOfType<EnemyPool>(true);
    // A scene without a pool counts as 0 entries, so every number fails and is logged.
    const int count = pool != nullptr ? pool->enemyPoolList.EntryCount() : 0;
    if (entry >= 0 && entry < count) {
        return true;
    }
    engine::Log::Error("{}: {} {} is not an entry of the scene's enemy pool ({} entries)", weapon, field, entry, count);
    return false;
}

} // namespace SeizeWeaponParts
