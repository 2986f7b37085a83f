#pragma once
// The window of a selected placed item: its picture, name, description, production time and power, the button of
// its crafting panel or its range preview, and the delete slide.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/IMapData.h"
#include "game/core/LocalizeView.h"
#include "game/core/model/Cell.h"

#include <array>
#include <string>

struct MapItemValue;
class MapItemPrefab;
class MapManager;

class ItemWindow : public engine::Component {
public:
    enum class PlaneType { Delete = 0, Create = 1, Range = 2, Energy = 3 };

    // Scene data.

    /// The window; its object's name contains "Item Window".
    engine::Ref<engine::RectTransform> itemView;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<LocalizeView> itemName;
    engine::Ref<LocalizeView> iteminfo;
    engine::Ref<engine::Text> timeText;
    /// The delete slide beside the window, holding the confirm button.
    engine::Ref<engine::RectTransform> deletePlane;
    /// The label of the button that opens and closes the slide, and its colours (closed, open).
    engine::Ref<LocalizeView> deleteButton;
    engine::Ref<engine::Text> buttonText;
    std::array<engine::Color, 2> buttonTextColor{};
    engine::Ref<engine::Image> powerIcon;
    engine::Ref<MapManager> mapManager;
    /// The range preview (a world object) and the window's sliding content.
    engine::Ref<engine::GameObject> rangePrefab;
    engine::Ref<engine::RectTransform> itemPlane;
    /// [0] the crafting-panel button, [1] an icon that stays hidden, [2] the range button.
    std::array<engine::Ref<engine::GameObject>, 3> iconListItem{};
    engine::SpriteAtlas iconAtlas;

    /// Where the range preview is parked while hidden.
    engine::Vector3 rangeObjectPosition{9.0f, 17.0f, 0.0f};

    // Run-time state.

    engine::Ref<IMapData> mapItemData;
    const MapItemValue* itemData = nullptr;
    MapItemPrefab* mapItemPrefab = nullptr;
    Cell itemPos;
    int itemIndex = -1;
    int planeIndex = -1;
    bool isButtonCheck = false;
    bool isRangeCheck = false;
    MapSound sound;
    /// The production time in seconds.
    int timeSpan = 0;

    /// "hh:mm:ss" of `seconds` (hours, minutes, seconds), the form of the production time.
    static std::string TimeText(int seconds);

    /// Fills the window for the item `_mapItemData` tapped at `_itemPos`.
    void GetItemData(IMapData* _mapItemData, Cell _itemPos, MapSound _sound);
    void CloseAllWindow();

    // Bound to buttons.

    void DeleteButtonPanel();
    void DeleteButton();
    void CreatePlaneButton();
    void RangItem();

    void IconStateCheck();
    void OpenPlaneCheck(PlaneType planeType);
    void HidePlaneCheck(engine::GameObject* planeObject, float y, bool isCreatePlane);
    void CloseDeletePlane();
    void PanelCheck();
    void InventoryOpenCheck();
    engine::Task<void> SelectItemDelete();

private:
    bool IsGenerator() const;
    void SetDeleteLabel(const char* key, int colour);
};
