#pragma once
// The entries of the base editor's two build lists: an item entry picks its item kind for the Create tool, a tile
// entry its tile kind (or the eraser). A tap raises the pick through `MapModelEvent`, which the map manager reads
// as its `MapModel`.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct MapItemValue;
struct MapTileValue;
class TileItem;

class MapItem : public engine::Component {
public:
    /// The catalogue entry; without one the entry hides itself.
    const MapItemValue* itemModel = nullptr;
    engine::Ref<engine::Image> imageView;
    /// The frame: `clickColor` while this entry is picked, `orgColor` otherwise.
    engine::Ref<engine::Image> backGroundImage;
    engine::Ref<engine::Button> btn;
    engine::Color clickColor;
    engine::Color orgColor;
    /// The player has just come over from the tile list.
    bool isListChangeCheck = false;

    /// Bound to the entry's button.
    void ItemData(MapItem* model);

protected:
    void Awake() override;
    void Start() override;
};

class TileItem : public engine::Component {
public:
    const MapTileValue* tileValue = nullptr;
    engine::Ref<engine::Image> viewImage;
    engine::Ref<engine::Image> backGroundImage;
    engine::Ref<engine::Button> btn;
    engine::Color clickColor;
    engine::Color orgColor;
    /// The player has just come over from the item list.
    bool isListChangeCheck = false;

    /// Bound to the entry's button.
    void TileItemData(TileItem* model);

protected:
    void Awake() override;
    void Start() override;
};

/// The pick event of the build lists: raised with the tapped entry (the other one null).
engine::Delegate<void(MapItem*, TileItem*)>& MapModelEvent();
