#pragma once
// The upgrade window of a placed weapon: one row per upgrade, each with its value, its next cost and a button
// that buys one level.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizeView.h"
#include "game/core/model/JsonData.h"

#include <cstdint>
#include <vector>

struct CreatedWeaponInfo;

class UpgradeMenu : public engine::Component {
public:
    /// The highest next cost a row can reach; a row at it is covered and sells no further level.
    static constexpr int32_t kCostCap = 2147483647;

    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Text> itemName;
    std::vector<engine::Ref<engine::Image>> titleImage;
    std::vector<engine::Ref<engine::GameObject>> upgradeMenuObject;
    std::vector<engine::Ref<LocalizeView>> titleText;
    std::vector<engine::Ref<engine::Text>> textValue1;
    std::vector<engine::Ref<engine::Text>> textValue2;
    std::vector<engine::Ref<engine::GameObject>> blockImage;
    std::vector<engine::Ref<engine::Image>> upWindowImage;

    std::vector<engine::Ref<engine::GameObject>> unit;
    const CreatedWeaponInfo* weapon = nullptr;
    /// The tower's rows in DataManager::upgradeTM, looked up again at each use.
    UpgradeTotalModel* upgradeValue = nullptr;
    int listIndex = 0;
    float upValue = 0.0f;

    /// The next cost after a level bought at `cost`: the integer part of cost × 0.5 + cost in single precision,
    /// no higher than kCostCap.
    static int32_t NextCost(int32_t cost);

    /// Loads the rows of `inWeapon` (with `inUnit`, its upgrade parts) and shows them.
    void WeaponStateData(const CreatedWeaponInfo* inWeapon, const std::vector<engine::Ref<engine::GameObject>>& inUnit);
    void UpgradeMenuState();
    void TextViewReload(bool isButtonCheck);
    /// Writes row `dataIndex`, covers every shown row the gold cannot pay, and arms the row's button for the price
    /// it now shows.
    void TextViewValue(int dataIndex, bool isButtonCheck);
    /// A row's buy button: one level for the price the row shows, once.
    void UpgradeButtonType(int index);
    void TowerUpgrade(int index);
    /// Hides every row, every shown cover and every upgrade picture.
    void CloseMenuState();

private:
    /// Row `row` of the tower, or nullptr.
    UpgradeModel* Row(int row);
    float BaseValue(int row) const;
    /// Per row: its button pays for the price shown last, and has not been pressed since.
    std::vector<bool> armed_;
};
