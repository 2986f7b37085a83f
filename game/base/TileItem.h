#pragma once
// An entry of the base editor's tile list: a tap picks its tile kind (or the eraser) for the Create tool.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct MapTileValue;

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
