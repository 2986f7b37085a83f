#pragma once
// An entry of the base editor's item list: a tap picks its item kind for the Create tool.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct MapItemValue;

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
