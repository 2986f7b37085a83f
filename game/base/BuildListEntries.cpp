/*
 * Runs the two kinds of build list entry, which share their state through GameManager: the last
 * pick of each list and a flag for the list used last. Start sets up the look and binds the
 * button. A press then settles a change of list, recolours the frames, raises MapModelEvent and
 * last records the entry as its list's pick.
 */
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

/// A press on `entry` of a build list: it shows its picked frame and the entry picked before it (`now`) its own;
/// a press on the entry already picked shows the frame again only after a switch from the other list.
template <class Entry> void TakeHighlight(Entry& entry, Entry* now)
{
    if (now != &entry) {
        entry.backGroundImage->color = entry.clickColor;
        // There is no earlier pick on the first press, and its frame may be unset.
        if (now != nullptr && now->backGroundImage) {
            now->backGroundImage->color = now->orgColor;
        }
    } else if (entry.isListChangeCheck) {
        entry.backGroundImage->color = entry.clickColor;
        entry.isListChangeCheck = false;
    }
}
} // namespace

engine::Delegate<void(MapItem*, TileItem*)>& MapModelEvent()
{
    // Created on the first call and shared by all callers from then on, so listeners and both
    // lists meet at the same event.
    static engine::Delegate<void(MapItem*, TileItem*)> event{"MapManager.MapModel"};
    return event;
}

void MapItem::Awake() { btn = gameObject().GetComponent<engine::Button>(); }

void MapItem::Start()
{
    // An entry without a model stops here, so its button gets no listener.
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
        // The listener holds a Ref and tests it, so a press that comes after this component is
        // gone does nothing.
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
    // The flag is true while the tile list was the last one used, so finding it set means the
    // player has changed lists.
    if (hub.isTileItemCheck) {
        hub.isTileItemCheck = false;
        isListChangeCheck = true;
    }
    // Each list remembers its pick across a change. After item A, tile T and A again, nowItem is
    // still A: T's frame goes plain here, and TakeHighlight relights A through its second branch.
    if (hub.nowTileItem && isListChangeCheck && hub.nowTileItem->backGroundImage) {
        hub.nowTileItem->backGroundImage->color = hub.nowTileItem->orgColor;
    }
    TakeHighlight(*this, hub.nowItem.Get());
    MapModelEvent().Invoke(model, nullptr);
    // Recorded last, because TakeHighlight needs the earlier pick; listeners of the event also
    // still find that one in nowItem.
    hub.nowItem = this;
}

void TileItem::Awake() { btn = gameObject().GetComponent<engine::Button>(); }

void TileItem::Start()
{
    // Unlike an item entry, a tile entry without a value stays visible and is still bound to its
    // button.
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
    // The mirror of MapItem::ItemData: here a clear flag means the player comes from the item
    // list.
    if (!hub.isTileItemCheck) {
        hub.isTileItemCheck = true;
        isListChangeCheck = true;
    }
    if (hub.nowItem && isListChangeCheck && hub.nowItem->backGroundImage) {
        hub.nowItem->backGroundImage->color = hub.nowItem->orgColor;
    }
    TakeHighlight(*this, hub.nowTileItem.Get());
    MapModelEvent().Invoke(nullptr, model);
    hub.nowTileItem = this;
}
