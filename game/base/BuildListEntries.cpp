#include "game/base/BuildListEntries.h"

#include "engine/core/GameObject.h"
#include "game/core/ClickeEventCheck.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/MapItemValue.h"
#include "game/core/data/MapTileValue.h"

namespace {
constexpr const char* kClickColor = "FFFFFFFF";
constexpr const char* kOrgColor = "E0C7C7";
} // namespace

engine::Delegate<void(MapItem*, TileItem*)>& MapModelEvent()
{
    static engine::Delegate<void(MapItem*, TileItem*)> event{"MapManager.MapModel"};
    return event;
}

void MapItem::Awake() { btn = gameObject().GetComponent<engine::Button>(); }

void MapItem::Start()
{
    if (itemModel == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    if (imageView) {
        imageView->sprite = itemModel->itemImage;
        imageView->color = engine::Color::white();
    }
    clickColor = GeneralMethod::ColorHEX(kClickColor);
    orgColor = GeneralMethod::ColorHEX(kOrgColor);
    if (btn) {
        engine::Ref<MapItem> self(this);
        ClickeEventCheck::AddEventListener<MapItem*>(*btn, this, [self](MapItem* model) {
            if (self) {
                self->ItemData(model);
            }
        });
    }
}

void MapItem::ItemData(MapItem* model)
{
    GameManager& hub = GameManager::Instance();
    if (hub.isTileItemCheck) {
        hub.isTileItemCheck = false;
        isListChangeCheck = true;
    }
    if (hub.nowTileItem && isListChangeCheck && hub.nowTileItem->backGroundImage) {
        hub.nowTileItem->backGroundImage->color = hub.nowTileItem->orgColor;
    }
    MapItem* now = hub.nowItem.Get();
    if (now == nullptr) {
        backGroundImage->color = clickColor;
    } else if (now != this) {
        backGroundImage->color = clickColor;
        if (now->backGroundImage) {
            now->backGroundImage->color = now->orgColor;
        }
    } else if (isListChangeCheck) {
        backGroundImage->color = clickColor;
        isListChangeCheck = false;
    }
    MapModelEvent().Invoke(model, nullptr);
    hub.nowItem = this;
}

void TileItem::Awake() { btn = gameObject().GetComponent<engine::Button>(); }

void TileItem::Start()
{
    if (viewImage && tileValue != nullptr) {
        viewImage->sprite = tileValue->itemImage;
        viewImage->color = engine::Color::white();
    }
    clickColor = GeneralMethod::ColorHEX(kClickColor);
    orgColor = GeneralMethod::ColorHEX(kOrgColor);
    if (btn) {
        engine::Ref<TileItem> self(this);
        ClickeEventCheck::AddEventListener<TileItem*>(*btn, this, [self](TileItem* model) {
            if (self) {
                self->TileItemData(model);
            }
        });
    }
}

void TileItem::TileItemData(TileItem* model)
{
    GameManager& hub = GameManager::Instance();
    if (!hub.isTileItemCheck) {
        hub.isTileItemCheck = true;
        isListChangeCheck = true;
    }
    if (hub.nowItem && isListChangeCheck && hub.nowItem->backGroundImage) {
        hub.nowItem->backGroundImage->color = hub.nowItem->orgColor;
    }
    TileItem* now = hub.nowTileItem.Get();
    if (now == nullptr) {
        backGroundImage->color = clickColor;
    } else if (now != this) {
        backGroundImage->color = clickColor;
        if (now->backGroundImage) {
            now->backGroundImage->color = now->orgColor;
        }
    } else if (isListChangeCheck) {
        backGroundImage->color = clickColor;
        isListChangeCheck = false;
    }
    MapModelEvent().Invoke(nullptr, model);
    hub.nowTileItem = this;
}
