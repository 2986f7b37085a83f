#pragma once
// The main scene's build nodes and weapon shop: opens the shop for a tapped node, buys and places a weapon, and
// rebuilds the saved weapons on their nodes when the scene starts.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/core/model/JsonData.h"

#include <optional>
#include <string_view>
#include <vector>

class ClickWeaponBuyView;
class IPlacedWeapon;
class Node;
class WeaponStateMenu;
struct CreatedWeaponInfo;

class NodeManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> createWeaponWindow;
    engine::Ref<engine::Canvas> createMenuCanvas;
    engine::Ref<WeaponStateMenu> weaponStatemenu;
    /// The shop cards in catalogue order.
    std::vector<engine::Ref<engine::GameObject>> createMenuObject;
    /// Every build node; the position here is the saved `nodeIndex`.
    std::vector<engine::Ref<Node>> nodeList;
    engine::Ref<engine::GameObject> mainScreenUI;
    engine::Ref<ClickWeaponBuyView> buyView;
    engine::Ref<engine::GameObject> coverImage;

    /// The tapped node, its transform and its position in nodeList (-1 when it is not listed).
    engine::Ref<engine::GameObject> weaponPos;
    engine::Ref<Node> nodeData;
    int clickNodeIndex = -1;
    int itemBuyIndex = 0;
    bool isItmeBuyMode = false;
    bool isCloseWindowCheck = false;

    /// Offset of a placed weapon from its node's gate, by tower name; z is always -2.
    static engine::Vector2 WeaponOffset(std::string_view towerName);

    /// Opens the shop for the tapped node (`pos` is its transform).
    void NodeClicked(engine::Transform* pos, Node* node);
    /// A shop card: opens the purchase detail view for catalogue entry `index`.
    void WeaponBuyButton(int index);
    /// The detail view's buy: pays and places the weapon 0.5 s later. Acts once per opened detail view.
    void WeaponBuy();
    void WeaponBuyCancel();
    /// The shop's close button; ignored while the shop closes or the detail view is open.
    void CloseCreateWindow();
    /// Rebuilds one saved weapon on its node. A record with an unknown id, a node index outside nodeList, or a
    /// node or weapon kind already rebuilt is skipped, logged and dropped from the saved list.
    void LoadDataWeapon(const SaveWeaponModel& item);
    /// Records the weapon of catalogue entry `weaponIndex` as standing on node `clickNodeIndex`.
    void CreateWeaponInfo(int weaponIndex);
    /// Shows the upgrade parts of `weapon` for every row of tower `index` above level 1.
    void LoadWeaponUpgradeImageCreate(int index, engine::GameObject& weapon);

    /// Position of `node` in nodeList, or -1.
    int NodeIndexOf(const Node* node) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct Purchase {
        engine::Ref<Node> node;
        engine::Vector3 position;
        int weaponIndex = 0;
        int nodeIndex = -1;
    };

    engine::Routine StartRebuild();
    engine::Routine GateOpen(Purchase purchase);
    /// Closes the shop: its tween, then everything it hid comes back and the menu lock is cleared.
    void CloseWindow();
    /// Places a weapon template on `node` at `position`; nullptr when the template cannot be built.
    engine::GameObject* PlaceWeapon(const CreatedWeaponInfo& weapon, Node& node, engine::Vector3 position);
    /// The weapon standing on `node`, or nullptr.
    static const IPlacedWeapon* StandingWeapon(const Node& node);
    /// Whether a weapon already stands on node `nodeIndex`, or one of this kind stands anywhere.
    bool IsTaken(int nodeIndex, std::string_view weaponId) const;
    static void DropSavedRecord(const SaveWeaponModel& item);

    engine::DelegateId nodeClickId_;
    engine::DelegateId loadWeaponId_;
};
