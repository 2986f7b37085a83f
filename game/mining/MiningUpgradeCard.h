#pragma once
// One mining ship's upgrade card in the mother ship's list: the ship's type, number, meteor and its two upgraded
// values; a tap opens the upgrade window for the ship.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

class LocalizeView;
struct MiningItem;
struct MiningJsonData;

class MiningUpgradeCard : public engine::Component {
public:
    /// Name of a filled card: the prefix and the ship's `shipNo` ("MiningUpgradeCard0").
    static constexpr const char* kNamePrefix = "MiningUpgradeCard";

    // Set on the card template.
    engine::Ref<engine::RectTransform> cardView;
    engine::Ref<LocalizeView> titleText;
    engine::Ref<engine::Text> shipNo;
    engine::Ref<LocalizeView> meteorText;
    engine::Ref<engine::Text> moveSpeed;
    engine::Ref<engine::Text> miningSpeed;
    engine::Ref<engine::Button> cardButton;

    /// The ship's record, shared with the ship and the upgrade window.
    std::shared_ptr<MiningJsonData> itemData;
    /// The window last opened from this card.
    engine::Ref<engine::GameObject> upgradeView;
    /// Hands out the upgrade window: the card template sets it to the mother ship's provider
    /// (`MotherShipManager::upgradeViewObject`), which gives the window while a mother ship exists.
    std::function<engine::GameObject*()> upgradeViewSource;

    /// Fills the card for a ship of type `miningData` and binds its button (once, however often it is filled).
    void SetData(const MiningItem* miningData, std::shared_ptr<MiningJsonData> itemData);
    /// Rewrites the flying speed and the mining value from the record.
    void UpgradeData();
    /// The card's button: opens the upgrade window for this ship, unless the window is open or on its way.
    void CardViewClick();

    /// The flying speed the card shows: `itemSpeed` + 0.1 per engine level, in single precision.
    static float MoveSpeedValue(const MiningJsonData& data);
    /// The mining value the card shows: 0.1 per detector level - `miningSpeed` + 21, in single precision.
    static float MiningSpeedValue(const MiningJsonData& data);

private:
    bool isButtonBound_ = false;
};
