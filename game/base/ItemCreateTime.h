#pragma once
// A crafting panel: the recipe, the product, the power state and the time left of one placed machine, with the
// start button and the countdown. Panels live under the hub's ItemPlanePos for the whole run, so a craft goes on
// counting in every scene; only the body (`timePlaneMain`) opens and folds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/MaterialItemModel.h"
#include "game/core/interfaces/ICraftingPanel.h"
#include "game/core/model/Cell.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CreateItemModel;
class LocalizeView;

class ItemCreateTime : public engine::Component, public ICraftingPanel {
public:
    using SoundCall = std::function<void(const std::string&, int)>;

    // Scene data.
    engine::Ref<engine::GameObject> timePlaneMain;
    engine::Ref<engine::Image> uiFill;
    engine::Ref<engine::Text> uiText;
    engine::Ref<engine::Text> buttonTextColor;
    std::vector<engine::Ref<engine::Image>> materialImage;
    std::vector<engine::Ref<engine::Image>> materialImageBg;
    engine::Ref<engine::GameObject> powerIcon;
    engine::Ref<engine::RectTransform> itemInfoView;
    engine::Ref<LocalizeView> itemNameText;
    engine::Ref<LocalizeView> itemStateText;
    engine::Ref<engine::GameObject> createItemImageMenu;
    engine::Ref<engine::Image> createItemImage;
    engine::Template dropDownItemPrefab;
    engine::Ref<engine::GameObject> dropDownMenu;
    engine::Ref<engine::Button> dropDownButton;
    engine::Ref<engine::RectTransform> dropDownWindow;
    engine::Ref<engine::Image> selectItemImage;
    /// The start label's colour: [0] a start is possible, [1] it is not.
    std::array<engine::Color, 2> textColor{engine::Color{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f},
        engine::Color{135.0f / 255.0f, 135.0f / 255.0f, 135.0f / 255.0f, 1.0f}};

    // Run-time.
    std::vector<MaterialItemModel> items;
    std::vector<const Item*> completeMtItem;
    const Item* itemComplete = nullptr;
    bool isItemCreatePlane = false;
    int buttonIndex = 0;
    int oldIndex = 0;
    /// The seconds the fill bar measures against, and the seconds left.
    int time = 0;
    int timeDuration = 0;
    Cell pos;
    int itemIndex = -1;
    bool isCreateCheck = false;
    bool isPowerCheck = false;
    bool isWorkingOn = false;
    bool isDropMenuOpenCheck = false;
    bool isDropMenuCreateCheck = false;
    /// Plays "fx" 0, the craft-start sound. The panel's own route (set when it is made) lives as long as the panel;
    /// the scene's route handed over at the first opening is used only when the panel has none.
    SoundCall sound;
    engine::RoutineHandle infoView;

    /// Grey of a missing material's background (180/255 on each colour channel).
    static constexpr float kMissingBackground = 0.7058824f;
    /// Anchored x step of the material bubble per recipe slot.
    static constexpr float kInfoStep = 93.0f;

    /// Takes over the recipe at the panel's first opening; later openings only check the materials again.
    void SetTimeData(const std::vector<MaterialItemModel>& _items, int _time, const Item* _itemComplete, Cell _pos,
        bool _isPowerCheck, SoundCall _sound, const std::vector<const Item*>& _completeItem, bool _isItemCreatePlane);
    /// The start button.
    void CreateStart();
    /// Starts or resumes a countdown of `_time` seconds.
    void Being(int _time);
    void PowerCheck(bool _isPowerCheck);
    void ItemCreateRestart(const Item* _itemComplete, int _time, int _itemIndex, bool isDoing) override;
    engine::Ref<ItemCreateTime> Panel() override { return this; }
    /// Folds the body (with the add-button sound when `isSoundCheck`).
    void TimePlaneCloseButton(bool isSoundCheck);
    /// A material icon: its name and whether it is held, in a bubble for 3 s.
    void ItemButton(int index);
    /// Opens or closes the chooser's list.
    void DropDownSelectButton();
    /// A chooser entry: recipe `_index`.
    void ItemButtonFunction(int _index);
    /// Tests every material of a single recipe and sets the start button's state.
    void MaterialItemCheck();
    /// Tests the material of chooser recipe `_index` and shows it with its product.
    void MaterialCheck(int _index);

    /// A craft was started and has not yet paid (counting or paused).
    bool IsCrafting() const { return isCrafting_; }
    /// "{0:00}:{1:00}\n{2:00}" of hours, minutes and seconds, or with ':' in place of the line break.
    static std::string TimeText(int seconds, bool isLineBreak);
    /// Whether the player inventory has room for one more of `item`.
    static bool HasRoomFor(const Item* item);

protected:
    void OnDestroy() override;

private:
    void ButtonState();
    void OnEnd();
    engine::Routine UpdateTimer(std::uint64_t generation);
    engine::Routine DelayView();
    engine::Routine WatchMaterials();
    /// The item's record, found by the cell of this panel's entry in the hub's panel list (itemIndex refreshed).
    CreateItemModel* Record();
    void SetLabelColor(bool isStartable);
    bool HeldOnce(const Item* item) const;
    void PlayCraftSound();
    void SetMaterialLook(int index, bool isHave);
    void MakeDropDownEntries();

    std::uint64_t generation_ = 0;
    engine::RoutineHandle timer_;
    engine::RoutineHandle watch_;
    bool isCrafting_ = false;
    bool isSetUp_ = false;
};
