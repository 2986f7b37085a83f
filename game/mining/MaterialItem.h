#pragma once
// One of the lab's four current materials in the information window: its picture, and its name for 3 s after a tap.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class LocalizeView;
struct Item;

class MaterialItem : public engine::Component {
public:
    /// How long the name stays after a tap, in real time.
    static constexpr float nameShowSeconds = 3.0f;

    engine::Ref<engine::Image> itemImage;
    engine::Ref<LocalizeView> localizeText;
    /// The material shown; empty while the picture is hidden.
    const Item* itemData = nullptr;

    /// Shows `data`'s picture and keeps the item.
    void MaterialInit(const Item& data);
    /// The material's tap: shows its name and blanks the label again 3 s later (real time); a new tap restarts that.
    void MaterialInfoViewButton();
    /// Shows or hides the picture.
    void ImageViewCheck(bool isCheck);
    /// Hides the picture and forgets the item, so a tap does nothing.
    void Clear();

protected:
    void OnDestroy() override;
};
