#pragma once
// The mineral space's manager on the mother ship: the ship shop, the launch of a bought ship through the gates,
// the rebuild of the saved fleet, the ship counter, the upgrade cards and the list of mined items.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

struct MiningItem;
struct MiningJsonData;
class LocalizeView;
class MiningItemCard;
class MiningShip;
class PlayerObject;
class SceneSoundPool;

class MotherShipManager : public engine::Component, public engine::INamedOperations {
public:
    /// The scene's sounds: "bg" 0 the music; "fx" 0 gates opening, 1 gates closing, 2 launch finished.
    engine::Ref<SceneSoundPool> soundPool;
    /// Ship pictures by name and the counter sprites "ship_count" and "ship_count_back".
    engine::SpriteAtlas shipAtals{"mining"};
    /// The shop rows' parent and template (a row carries ShipItem).
    engine::Transform* listContent = nullptr;
    std::string shipListItem;
    /// The mother ship's tappable panel.
    engine::Ref<PlayerObject> playerObject;
    /// The upgrade cards' parent and template (a card carries MiningUpgradeCard); an empty template makes no cards.
    engine::Transform* upgradeContent = nullptr;
    std::string upgradeCardPrefab;
    /// The mined-items rows' parent and template (a row carries MiningItemCard).
    engine::Transform* miningContent = nullptr;
    std::string miningCardPrefab;
    /// The ship types sold, in shop order.
    std::vector<const MiningItem*> shipData;
    /// A mining ship (carries MiningShip).
    std::string shipPrefab;
    /// Where a bought ship is created.
    engine::Transform* createPoint = nullptr;
    /// The gates (triggers "isOpen", "isClose").
    engine::Ref<engine::Animator> gateLeftAnimation;
    engine::Ref<engine::Animator> gateRightAnimation;
    /// Where a rebuilt ship of type entry 0 and entry 1 is placed.
    engine::Vector2 miningStartPointA;
    engine::Vector2 miningStartPointB;
    /// The ship counter, one image per ship.
    std::vector<engine::Ref<engine::Image>> countImage;
    /// The info box shown when a purchase is refused, and its text.
    engine::Ref<LocalizeView> infoText;
    engine::Ref<engine::GameObject> infoBox;
    /// Interface sprites (the gold coin of the not-enough-gold message).
    engine::SpriteAtlas uiAtlas{"ui"};
    /// The mining-ship upgrade window.
    engine::Ref<engine::GameObject> upgradeView;

    /// The ships of this scene, in creation order.
    std::vector<engine::Ref<MiningShip>> createMiningShip;
    /// Hands out the mining-ship upgrade window while a mother ship exists.
    static engine::Delegate<engine::GameObject*()> upgradeViewObject;
    /// The rows of the mined-items list, in creation order.
    std::vector<engine::Ref<::MiningItemCard>> activeItem;
    /// A row for the entry being synced was found.
    bool isItemCheck = false;
    /// The object created last.
    engine::Ref<engine::GameObject> g;
    /// How many entries of GeneralMethod::miningItem the list already shows.
    int miningItemIndex = 0;
    /// Ships counted so far (rebuilt and bought).
    int shipCount = 0;
    /// A launch is running; purchases are refused.
    bool isButtonCheck = false;
    /// The info box may be shown (false while it shows).
    bool isInfoBox = true;

    static constexpr int maxShips = 6;
    static constexpr float rebuildStepSeconds = 0.5f;
    static constexpr float gateSeconds = 1.3f;
    static constexpr float launchFlightSeconds = 3.0f;
    static constexpr float infoBoxSeconds = 0.3f;
    static constexpr float infoBoxShownSeconds = 5.0f;

    /// A shop row's buy button: buys a ship of type `index`.
    void ShipItemButton(int index);
    /// Brings the mined-items list up to date with GeneralMethod::miningItem.
    void MiningItemCard();
    /// true lights the next counter image; false turns the last lit one back.
    void ShipCountCheck(bool isAddCheck);
    /// Plays global effect `index`.
    void PlaySound(int index);
    /// Shows the message panel's object and starts background mining. Bound to no control: beside the trips it
    /// would mine twice.
    void TestMessage();
    /// The upgrade window.
    engine::GameObject* UpgradeViewGet() const;
    /// Whether the saved fleet is still being rebuilt.
    bool isRebuilding() const { return isRebuilding_; }
    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShipRebuild();
    engine::Routine ShipLaunch(engine::Ref<MiningShip> ship, int index);
    engine::Routine InfoBoxView();
    /// A new upgrade card for a ship of `type`, filled with the ship's record; none without a card template.
    void AddUpgradeCard(const MiningItem* type, const MiningShip& ship);
    void GateTrigger(const char* trigger);

    bool isRebuilding_ = false;
};
