/*
 * Follows a placed item's power through its trigger callbacks, which lead to ColliderCheck, where
 * the state is stored and passed to the animator and the crafting panel. Each cut of the power
 * also starts ColliderEnabled, which switches the box off and on so that a range still covering
 * the item can power it again. Deletion and scene changes block these power changes through
 * IsPowerChangeAllowed. The panel calls act on timePlane, which may be empty.
 */
#include "game/base/MapItemPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/data/MapItemValue.h"

namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kFoldSeconds = 0.3f;

// A true result also proves that timePlaneMain is set, so callers dereference it without another
// check.
bool IsShown(const engine::Ref<ItemCreateTime>& panel)
{
    return panel && panel->timePlaneMain && panel->timePlaneMain->activeSelf();
}

} // namespace

void MapItemPrefab::Configure(const MapItemValue& value)
{
    // Only the address is kept, so the catalogue entry must outlive this item.
    itemValue = &value;
    iconSelect = value.itemName.find("Generator") != std::string::npos ? Util::ItemIconSelect::Energy
                                                                       : Util::ItemIconSelect::Create;
    // Cleared first, so that configuring an item again replaces its recipe instead of adding to
    // it.
    itemMaterials.clear();
    for (const Item* material : value.itemMaterials) {
        itemMaterials.push_back({material, false});
    }
    isCreateItemCheck = value.isCreateItemCheck;
    completeItem = value.completeItem;
}

void MapItemPrefab::Awake()
{
    mapItemSprite = gameObject().GetComponent<engine::SpriteRenderer>();
    mapItemAnimator = gameObject().GetComponent<engine::Animator>();
    if (!boxCollider2D) {
        boxCollider2D = gameObject().GetComponent<engine::BoxCollider2D>();
    }
    // A crafting item's animator starts in step with isPowerCheck; a generator's animator is left
    // as the scene set it.
    if (anim && iconSelect == Util::ItemIconSelect::Create) {
        anim->SetEnabled(isPowerCheck);
    }
}

bool MapItemPrefab::IsPowerChangeAllowed() const
{
    if (iconSelect != Util::ItemIconSelect::Create || isDeleteCheck) {
        return false;
    }
    // Leaving the scene destroys the items and the generator's range: that cuts no power.
    return !(GameManager::HasInstance() && GameManager::Instance().isSceneChangeCheck);
}

void MapItemPrefab::OnTriggerEnter2D(engine::Collider2D& other)
{
    // Comes before the power check, so generators and items being erased are hidden too.
    if (other.gameObject().CompareTag("camCollider")) {
        if (mapItemAnimator) {
            mapItemAnimator->SetEnabled(false);
        }
        if (mapItemSprite) {
            mapItemSprite->SetEnabled(false);
        }
    }
    if (!IsPowerChangeAllowed()) {
        return;
    }
    if (other.gameObject().CompareTag("range")) {
        if (boxCollider2D) {
            ColliderCheck(true);
        }
    } else if (other.isTrigger && !isResetCheck) {
        // The lock is set once the cut has begun, and ColliderEnabled clears it after 0.1 + 2
        // seconds. Without it, the box coming back on inside the same trigger would cut the power
        // again and again.
        ColliderCheck(false);
        isResetCheck = true;
    }
}

void MapItemPrefab::OnTriggerExit2D(engine::Collider2D& other)
{
    if (other.gameObject().CompareTag("camCollider") && mapItemSprite && !mapItemSprite->enabled()) {
        mapItemSprite->SetEnabled(true);
        if (mapItemAnimator) {
            mapItemAnimator->SetEnabled(true);
        }
    }
    if (IsPowerChangeAllowed() && other.gameObject().CompareTag("range")) {
        ColliderCheck(false);
    }
}

void MapItemPrefab::ColliderCheck(bool _isItemCheck)
{
    if (anim) {
        anim->SetEnabled(_isItemCheck);
    }
    isPowerCheck = _isItemCheck;
    if (timePlane) {
        timePlane->PowerCheck(_isItemCheck);
    }
    if (!_isItemCheck) {
        ColliderEnabled().Forget();
    }
}

void MapItemPrefab::ItemColliderReset()
{
    if (iconSelect == Util::ItemIconSelect::Create) {
        ColliderEnabled().Forget();
    }
}

engine::Task<void> MapItemPrefab::ColliderEnabled()
{
    if (boxCollider2D) {
        boxCollider2D->SetEnabled(false);
    }
    co_await engine::Wait(kColliderOffSeconds);
    // GetCollider2D may have run during the wait; an item being erased keeps its box off.
    if (boxCollider2D && !isDeleteCheck) {
        boxCollider2D->SetEnabled(true);
    }
    co_await engine::Wait(kLockoutSeconds);
    isResetCheck = false;
}

void MapItemPrefab::GetCollider2D()
{
    // From here on, triggers no longer change the power and a running re-check cannot bring the
    // box back.
    isDeleteCheck = true;
    if (boxCollider2D) {
        boxCollider2D->SetEnabled(false);
    }
}

void MapItemPrefab::CreatePlaneAtive(Cell pos, const MapSound& _sound)
{
    sound = _sound;
    if (!timePlane) {
        return;
    }
    if (IsShown(timePlane)) {
        timePlane->TimePlaneCloseButton(true);
        return;
    }
    // The panel is filled before its body is activated. An item without a catalogue entry gives
    // time 0 and no product.
    timePlane->SetTimeData(itemMaterials, itemValue != nullptr ? itemValue->time : 0,
        itemValue != nullptr ? itemValue->itemComplete : nullptr, pos, isPowerCheck, sound, completeItem,
        isCreateItemCheck);
    engine::GameObject& body = *timePlane->timePlaneMain;
    body.SetActive(true);
    engine::Tweens::ScaleY(body.transform(), 1.0f, kOpenSeconds).SetEase(engine::Ease::OutCubic).SetLink(body.Life());
}

void MapItemPrefab::ItemChange()
{
    if (!IsShown(timePlane)) {
        return;
    }
    engine::Ref<engine::GameObject> body = timePlane->timePlaneMain;
    // The body is held by a reference and tested again, because the callback runs 0.3 seconds
    // later.
    engine::Tweens::ScaleY(body->transform(), 0.0f, kFoldSeconds).SetLink(body->Life()).OnComplete([body] {
        if (body) {
            body->SetActive(false);
        }
    });
}

void MapItemPrefab::CloseItemView()
{
    if (IsShown(timePlane)) {
        timePlane->TimePlaneCloseButton(false);
    }
}

void MapItemPrefab::OnDestroy()
{
    // The item goes with its scene: its panel folds at once, so no body is left open over another scene.
    if (IsShown(timePlane)) {
        engine::GameObject& body = *timePlane->timePlaneMain;
        // CreatePlaneAtive's tween goes up to 1 from the current height, so a body left at 0
        // unfolds properly next time.
        body.transform().localScale.y = 0.0f;
        body.SetActive(false);
    }
}
