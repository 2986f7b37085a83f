#pragma once
// The component of every placed base item: how the base editor sees it (IMapData), its power (a crafting item is
// powered while its box lies inside a generator's "range" trigger) and the link to its crafting panel.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Tasks.h"
#include "game/base/IMapData.h"
#include "game/base/ItemCreateTime.h"
#include "game/base/MaterialItemModel.h"
#include "game/core/Util.h"

#include <vector>

struct Item;
struct MapItemValue;

class MapItemPrefab : public engine::Component, public IMapData {
public:
    // Scene data.
    const MapItemValue* itemValue = nullptr;
    Util::ItemIconSelect iconSelect = Util::ItemIconSelect::Create;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    /// Runs while the item is powered.
    engine::Ref<engine::Animator> anim;
    std::vector<MaterialItemModel> itemMaterials;
    bool isCreateItemCheck = false;
    std::vector<const Item*> completeItem;

    // Run-time.
    engine::Ref<ItemCreateTime> timePlane;
    MapSound sound;
    engine::Ref<engine::SpriteRenderer> mapItemSprite;
    engine::Ref<engine::Animator> mapItemAnimator;
    bool isPowerCheck = false;
    bool isDeleteCheck = false;
    bool isResetCheck = false;

    /// Seconds of the re-check: the box is off this long, then further cuts stay locked out the second span.
    static constexpr float kColliderOffSeconds = 0.1f;
    static constexpr float kLockoutSeconds = 2.0f;

    /// Takes the catalogue entry's recipe: its materials, chooser mode and products; a "Generator" is the power
    /// source.
    void Configure(const MapItemValue& value);

    const MapItemValue* GetItemValue() override { return itemValue; }
    Util::ItemIconSelect GetIconSelect() override { return iconSelect; }
    bool GetIconCheck() override { return isPowerCheck; }
    void GetCollider2D() override;
    void CreatePlaneAtive(Cell pos, const MapSound& _sound) override;
    MapItemPrefab* GetMapItemPrefab() override { return this; }
    void ItemChange() override;
    void CloseItemView() override;

    /// Sets the power state (a crafting item only).
    void ColliderCheck(bool _isItemCheck);
    /// Called by the rebuild for every item: a crafting item finds its power again.
    void ItemColliderReset();
    /// The re-check: the box off for 0.1 s, so that the overlapping triggers are reported afresh, then 2 s more
    /// before other triggers may cut the power again.
    engine::Task<void> ColliderEnabled();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsPowerChangeAllowed() const;
};
