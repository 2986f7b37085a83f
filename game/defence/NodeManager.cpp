/*
 * Places weapons on nodes by two paths that meet in PlaceWeapon. A purchase goes from NodeClicked,
 * which remembers the node, through WeaponBuyButton and WeaponBuy to the GateOpen routine, which
 * pays, places the weapon and adds a record to DataManager's createWeapon list. A rebuild goes
 * through LoadDataWeapon, which checks one saved record, places its weapon and shows its upgrade
 * parts without paying or adding a record. Both paths use IsTaken to keep one weapon per node and
 * one of each kind. The position of a node in nodeList is the index that the records store, so
 * reordering the list moves saved weapons.
 */
#include "game/defence/NodeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/interfaces/IWeapon.h"
#include "game/defence/ClickWeaponBuyView.h"
#include "game/defence/IPlacedWeapon.h"
#include "game/defence/Node.h"

#include <algorithm>

namespace {

// Shared by purchase and rebuild, so a weapon stands at the same depth after a reload.
constexpr float kWeaponDepth = -2.0f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

// A purchase places by catalogue position, whatever the entry's tower is.
std::string_view CatalogueTowerName(int index)
{
    constexpr std::string_view names[] = {"Vulcan", "Cannon", "Laser", "Robot"};
    // An index outside the four names gives an empty name, for which WeaponOffset returns no
    // shift.
    return index >= 0 && index < 4 ? names[index] : std::string_view{};
}

// Returns nullptr for an index out of range and also when the slot itself is empty, so callers
// need only one test.
const CreatedWeaponInfo* CatalogueEntry(int index)
{
    const auto& catalogue = GameManager::Instance().weaponItem;
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) {
        return nullptr;
    }
    return catalogue[static_cast<std::size_t>(index)];
}

} // namespace

// The shift from the gate to the weapon's origin: a Cannon on a gate at (2, 1) stands at (2, 1.3).
// An unknown name stands exactly on the gate.
engine::Vector2 NodeManager::WeaponOffset(std::string_view towerName)
{
    if (towerName == "Vulcan") {
        return {0.0f, 0.2f};
    }
    if (towerName == "Cannon") {
        return {0.0f, 0.3f};
    }
    if (towerName == "Laser") {
        return {-0.163f, 0.35f};
    }
    if (towerName == "Robot") {
        return {0.032f, 0.398f};
    }
    return {0.0f, 0.0f};
}

void NodeManager::OnEnable()
{
    GameManager& hub = GameManager::Instance();
    nodeClickId_
        = hub.nodeClick.Add([this](engine::Transform* pos, Node* node) { NodeClicked(pos, node); }, this, Life());
    loadWeaponId_ = hub.loadDataWeapon.Add([this](const SaveWeaponModel& item) { LoadDataWeapon(item); }, this, Life());
}

void NodeManager::OnDisable()
{
    if (GameManager::HasInstance()) {
        GameManager& hub = GameManager::Instance();
        hub.nodeClick.Remove(nodeClickId_);
        hub.loadDataWeapon.Remove(loadWeaponId_);
    }
}

void NodeManager::Start() { StartCoroutine(StartRebuild()); }

// OnEnable has subscribed LoadDataWeapon before this routine starts; the pause also gives other
// objects time to finish their own start.
engine::Routine NodeManager::StartRebuild()
{
    co_await Util::DELAY03;
    if (DataManager::HasInstance()) {
        DataManager::Instance().NodeWeapon();
    }
}

// Gives -1 for a null node or one that is not in the list, which GateOpen later refuses before any
// gold is taken.
int NodeManager::NodeIndexOf(const Node* node) const
{
    for (std::size_t i = 0; i < nodeList.size(); ++i) {
        if (node != nullptr && nodeList[i].Get() == node) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void NodeManager::NodeClicked(engine::Transform* pos, Node* node)
{
    GameManager& hub = GameManager::Instance();
    // Kept as an object reference and not as the raw transform, so WeaponBuy can test it before
    // reading the position.
    weaponPos = pos != nullptr ? &pos->gameObject() : nullptr;
    nodeData = node;
    SetShown(hub.topButtons, false);
    SetShown(hub.stateUI, false);
    SetShown(mainScreenUI, false);
    if (createMenuCanvas) {
        createMenuCanvas->SetEnabled(true);
    }
    SetShown(createWeaponWindow, true);
    hub.PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
    if (createWeaponWindow) {
        engine::Tweens::ScaleY(createWeaponWindow->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutExpo);
    }
    for (std::size_t i = 0; i < createMenuObject.size(); ++i) {
        // Only cards backed by a catalogue entry are shown: six cards and four weapons show the
        // first four. CloseWindow hides all cards again, so no stale card is left from an earlier
        // opening.
        if (i < hub.weaponItem.size()) {
            SetShown(createMenuObject[i], true);
        }
    }
    clickNodeIndex = NodeIndexOf(node);
}

void NodeManager::WeaponBuyButton(int index)
{
    const CreatedWeaponInfo* weapon = CatalogueEntry(index);
    // The tower values are read below to fill the detail view, so an entry without them is refused
    // here.
    if (weapon == nullptr || weapon->weaponValue == nullptr) {
        engine::Log::Error("Shop card {} names no catalogue weapon", index);
        return;
    }
    // While this is set, WeaponBuy accepts a press and CloseCreateWindow does nothing, so the
    // window cannot close behind the detail view.
    isItmeBuyMode = true;
    itemBuyIndex = index;
    const DefenseTower& tower = *weapon->weaponValue;
    if (buyView) {
        buyView->ItemBuyCardInfoAdd(weapon->itemImage, weapon->itemName, weapon->price, tower.towerDamage,
            tower.bulletSpeed, tower.rangeLeft, tower.turnSpeed);
    }
    SetShown(coverImage, true);
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
    if (buyView) {
        buyView->gameObject().SetActive(true);
        engine::Tweens::ScaleY(buyView->transform(), 1.0f, 0.3f);
    }
}

void NodeManager::WeaponBuyCancel()
{
    SetShown(coverImage, false);
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    isItmeBuyMode = false;
    if (buyView) {
        // The callback runs after the tween, when the view may be gone; it holds its own reference
        // and tests it instead of going through this manager.
        const engine::Ref<engine::GameObject> view = &buyView->gameObject();
        engine::Tweens::ScaleY(buyView->transform(), 0.0f, 0.3f).OnComplete([view] {
            if (view) {
                view->SetActive(false);
            }
        });
    }
}

void NodeManager::WeaponBuy()
{
    // One purchase per opened detail view: the first press closes it.
    if (!isItmeBuyMode) {
        return;
    }
    // The order is copied out before the routine starts, because a tap on another node during the
    // gate animation overwrites nodeData, weaponPos and clickNodeIndex.
    Purchase purchase;
    purchase.node = nodeData;
    purchase.position = weaponPos ? weaponPos->transform().Position() : engine::Vector3{};
    purchase.weaponIndex = itemBuyIndex;
    purchase.nodeIndex = clickNodeIndex;
    // Clears isItmeBuyMode, which is what makes a second press on the buy button return early.
    WeaponBuyCancel();
    StartCoroutine(GateOpen(std::move(purchase)));
}

// Closes the window and opens the gate first, waits half a second, then checks and pays. Every
// exit before GoldAdd leaves the gold, the records and the node's built state unchanged.
engine::Routine NodeManager::GateOpen(Purchase purchase)
{
    CloseWindow();
    if (purchase.node && purchase.node->gateOpenAnim) {
        purchase.node->gateOpenAnim->SetTrigger("isOpen");
    }
    co_await Util::DELAY05;
    const CreatedWeaponInfo* weapon = CatalogueEntry(purchase.weaponIndex);
    GameManager& hub = GameManager::Instance();
    // Checked again at the moment of paying: a clamped GoldAdd would otherwise sell for less.
    if (weapon == nullptr || !purchase.node || purchase.nodeIndex < 0) {
        engine::Log::Error("Weapon purchase {} on node {} has no weapon or node; nothing bought", purchase.weaponIndex,
            purchase.nodeIndex);
        co_return;
    }
    // Another purchase may have finished during the wait. With 100 gold and two orders at 60, the
    // first leaves 40 and the second is refused here.
    if (hub.goldAmount < weapon->price || IsTaken(purchase.nodeIndex, weapon->defenseWeaponID)) {
        engine::Log::Warn("Weapon {} on node {} is no longer on offer (gold {}, price {}); nothing bought",
            weapon->defenseWeaponID, purchase.nodeIndex, hub.goldAmount, weapon->price);
        if (purchase.node->gateOpenAnim) {
            // The gate was already told to open, so a refused order has to close it again; the
            // node stays empty and can still be tapped.
            purchase.node->gateOpenAnim->SetTrigger("isClose");
        }
        co_return;
    }
    hub.GoldAdd(-weapon->price, true);
    const engine::Vector2 offset = WeaponOffset(CatalogueTowerName(purchase.weaponIndex));
    const engine::Vector3 at{purchase.position.x + offset.x, purchase.position.y + offset.y, kWeaponDepth};
    PlaceWeapon(*weapon, *purchase.node, at);
    // CreateWeaponInfo reads the node from this field, and a tap during the wait may have changed
    // it, so the purchase's own index is put back first.
    clickNodeIndex = purchase.nodeIndex;
    CreateWeaponInfo(purchase.weaponIndex);
    purchase.node->GateHide();
}

// Creates the weapon as a child of the node, which is how StandingWeapon finds it later. Returns
// nullptr, with nothing created, when the template does not exist.
engine::GameObject* NodeManager::PlaceWeapon(const CreatedWeaponInfo& weapon, Node& node, engine::Vector3 position)
{
    if (engine::Templates::Find(weapon.weaponObject) == nullptr) {
        engine::Log::Error(
            "Weapon {} names the template '{}', which does not exist", weapon.defenseWeaponID, weapon.weaponObject);
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = &node.transform();
    options.position = position;
    engine::GameObject& placed = engine::Instantiate(weapon.weaponObject, options);
    if (auto* state = placed.GetComponent<IWeapon>()) {
        // Gives the weapon its node and the shared state menu; an object without IWeapon is still
        // placed, but gets neither.
        state->NodeValue(&node, weaponStatemenu.Get());
    }
    return &placed;
}

// Called for purchases only. A rebuilt weapon already has its record, and adding one here would
// duplicate it at every load.
void NodeManager::CreateWeaponInfo(int weaponIndex)
{
    const CreatedWeaponInfo* weapon = CatalogueEntry(weaponIndex);
    if (weapon == nullptr) {
        return;
    }
    SaveWeaponModel record;
    record.nodeIndex = clickNodeIndex;
    record.weaponId = weapon->defenseWeaponID;
    DataManager::Instance().createWeapon.push_back(record);
}

const IPlacedWeapon* NodeManager::StandingWeapon(const Node& node)
{
    for (const engine::Transform* child : node.transform().children()) {
        const engine::GameObject& object = child->gameObject();
        // A weapon being destroyed can still be a child for a moment; skipping it lets its node
        // and its kind count as free at once.
        if (object.IsDestroying()) {
            continue;
        }
        if (const auto* state = object.GetComponent<IPlacedWeapon>()) {
            return state;
        }
    }
    return nullptr;
}

// True when the node holds any weapon or when a weapon with the same id stands on any node. With a
// weapon "A" on node 2, asking for "A" on node 4 gives true, and asking for "B" on node 4 gives
// false.
bool NodeManager::IsTaken(int nodeIndex, std::string_view weaponId) const
{
    for (std::size_t i = 0; i < nodeList.size(); ++i) {
        const IPlacedWeapon* standing = nodeList[i] ? StandingWeapon(*nodeList[i]) : nullptr;
        if (standing == nullptr) {
            continue;
        }
        const CreatedWeaponInfo* kind = standing->PlacedWeapon();
        const bool sameKind = kind != nullptr && kind->defenseWeaponID == weaponId;
        if (static_cast<int>(i) == nodeIndex || sameKind) {
            return true;
        }
    }
    return false;
}

void NodeManager::DropSavedRecord(const SaveWeaponModel& item)
{
    auto& saved = DataManager::Instance().createWeapon;
    // The last equal record: a duplicate comes after the record that was rebuilt.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->nodeIndex == item.nodeIndex && it->weaponId == item.weaponId) {
            // A reverse iterator's base() points one past its element, so it is advanced first to
            // erase the element itself. From the records A, B, A, dropping A removes the third.
            saved.erase(std::next(it).base());
            return;
        }
    }
}

// Checks the record in order: known weapon, existing node, no clash. A record that fails is logged
// and dropped from the saved list, so the same error does not come back from that list.
void NodeManager::LoadDataWeapon(const SaveWeaponModel& item)
{
    const auto& catalogue = GameManager::Instance().weaponItem;
    const auto found = std::ranges::find_if(catalogue, [&item](const CreatedWeaponInfo* weapon) {
        return weapon != nullptr && weapon->defenseWeaponID == item.weaponId;
    });
    if (found == catalogue.end()) {
        engine::Log::Error(
            "Saved weapon '{}' on node {} matches no catalogue weapon; dropped", item.weaponId, item.nodeIndex);
        DropSavedRecord(item);
        return;
    }
    // The range is tested before the list is read, and a slot in range may still be empty.
    if (item.nodeIndex < 0 || static_cast<std::size_t>(item.nodeIndex) >= nodeList.size()
        || !nodeList[static_cast<std::size_t>(item.nodeIndex)]) {
        engine::Log::Error("Saved weapon '{}' stands on node {}, which does not exist ({} nodes); dropped",
            item.weaponId, item.nodeIndex, nodeList.size());
        DropSavedRecord(item);
        return;
    }
    // This also catches two records for one node: the first is rebuilt, and the second finds that
    // weapon standing there.
    if (IsTaken(item.nodeIndex, item.weaponId)) {
        engine::Log::Error("Saved weapon '{}' on node {} clashes with a weapon already rebuilt there or of its kind; "
                           "dropped",
            item.weaponId, item.nodeIndex);
        DropSavedRecord(item);
        return;
    }
    const CreatedWeaponInfo& weapon = **found;
    Node& node = *nodeList[static_cast<std::size_t>(item.nodeIndex)];
    std::string_view towerName;
    if (weapon.weaponValue != nullptr) {
        towerName = weapon.weaponValue->towerName;
    }
    // The gate marks the spot while it is still shown; a node without a gate uses its own
    // position.
    const engine::Vector3 gate = node.gate ? node.gate->transform().Position() : node.transform().Position();
    const engine::Vector2 offset = WeaponOffset(towerName);
    engine::GameObject* placed = PlaceWeapon(weapon, node, {gate.x + offset.x, gate.y + offset.y, kWeaponDepth});
    // Without a template nothing stands on the node, so its gate stays shown and the record is
    // kept.
    if (placed == nullptr) {
        return;
    }
    LoadWeaponUpgradeImageCreate(DataManager::UpgradeDataIndex(towerName), *placed);
    // Comes last, once the weapon stands, so the node stops taking taps only when it is really
    // occupied.
    node.GateHide();
}

void NodeManager::LoadWeaponUpgradeImageCreate(int index, engine::GameObject& weapon)
{
    const auto& towers = DataManager::Instance().upgradeTM;
    const auto* state = weapon.GetComponent<IPlacedWeapon>();
    if (state == nullptr || index < 0 || static_cast<std::size_t>(index) >= towers.size()) {
        return;
    }
    const auto& rows = towers[static_cast<std::size_t>(index)].upgradeModelData;
    const auto& parts = state->UpgradeParts();
    // Rows and parts are paired by position, and the loop ends with the shorter list. Row counts
    // of 1, 3 and 2 show the second and third parts, because a count of 1 shows nothing.
    for (std::size_t r = 0; r < rows.size() && r < parts.size(); ++r) {
        if (rows[r].upgradCount > 1 && parts[r]) {
            parts[r]->SetActive(true);
        }
    }
}

// Shrinks the window first and restores the main screen only when the tween has finished, so the
// two are not shown over each other. Without a window it does nothing at all.
void NodeManager::CloseWindow()
{
    if (!createWeaponWindow) {
        return;
    }
    engine::Tweens::ScaleY(createWeaponWindow->transform(), 0.0f, 0.5f)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] {
            GameManager& hub = GameManager::Instance();
            // Cleared only at the end of the tween, so further close presses during the shrink are
            // ignored.
            isCloseWindowCheck = false;
            hub.isOpenMenu = false;
            for (const auto& card : createMenuObject) {
                SetShown(card, false);
            }
            SetShown(createWeaponWindow, false);
            if (createMenuCanvas) {
                createMenuCanvas->SetEnabled(false);
            }
            SetShown(mainScreenUI, true);
            SetShown(hub.topButtons, true);
            SetShown(hub.stateUI, true);
        });
}

void NodeManager::CloseCreateWindow()
{
    // A purchase does not pass through here: GateOpen calls CloseWindow directly, after
    // WeaponBuyCancel has ended the buy mode.
    if (isCloseWindowCheck || isItmeBuyMode) {
        return;
    }
    isCloseWindowCheck = true;
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::MenuOpne));
    CloseWindow();
}
