/*
 * Runs the fleet of the mother ship scene, from the saved records to newly bought ships. Start
 * fills the shop and starts ShipRebuild, which recreates one saved ship per step; a purchase goes
 * through ShipItemButton, which takes the gold and saves the record, and then ShipLaunch, which
 * plays the gates and flight. Both paths number a ship with `shipCount` and raise that count only
 * afterwards, so a ship's number matches its place in the saved fleet. `isRebuilding_` and
 * `isButtonCheck` keep the two paths from overlapping, as they share that counter.
 */
#include "game/mining/MotherShipManager.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/MessageBox.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"
#include "game/core/data/MiningItem.h"
#include "game/core/model/JsonData.h"
#include "game/interface/PlayerObject.h"
#include "game/mining/MiningItemCard.h"
#include "game/mining/MiningShip.h"
#include "game/mining/MiningUpgradeCard.h"
#include "game/mining/ShipItem.h"

#include <fmt/format.h>

#include <string>

// Static, so an upgrade card can reach the window without a reference to this manager. Start
// registers the provider under `this` as key, and OnDestroy removes it by the same key.
engine::Delegate<engine::GameObject*()> MotherShipManager::upgradeViewObject{"MotherShipManager.upgradeViewObject"};

namespace {

constexpr const char* kFx = "fx";

} // namespace

// The table is keyed by these strings, not by the method names, so a renamed method has to keep
// its string for existing bindings to work.
void MotherShipManager::DeclareOperations(engine::OperationTable& table)
{
    table.AddInt("ShipItemButton", [this](int index) { ShipItemButton(index); });
    table.AddInt("PlaySound", [this](int index) { PlaySound(index); });
    table.Add("TestMessage", [this] { TestMessage(); });
    table.Add("MiningItemCard", [this] { MiningItemCard(); });
}

engine::GameObject* MotherShipManager::UpgradeViewGet() const { return upgradeView.Get(); }

void MotherShipManager::Start()
{
    // Emptied before ShipRebuild starts, since that routine appends the ships it recreates.
    createMiningShip.clear();
    upgradeViewObject.Add([this] { return UpgradeViewGet(); }, this, Life());

    for (int i = 0; i < static_cast<int>(shipData.size()); ++i) {
        const MiningItem& type = *shipData[static_cast<std::size_t>(i)];
        engine::GameObject& row = engine::Instantiate(shipListItem, {.parent = listContent});
        ShipItem* item = row.GetComponent<ShipItem>();
        if (item == nullptr) {
            engine::RaiseFault(fmt::format("The shop row template '{}' has no ShipItem", shipListItem));
        }
        // A type without a picture name passes an empty string on instead of asking the atlas for
        // a sprite.
        item->SetItemDataInput(
            type.itemImage.empty() ? std::string() : shipAtals.GetSprite(type.itemImage), type.itemName, type.itemGold);
        if (item->buyButton) {
            item->buyButton->gameObject().name = fmt::format("ShipBuyButton{}", i);
            // `i` is captured by value: each row keeps its own type index after the loop has moved
            // on.
            item->buyButton->onClick.Add([this, i] { ShipItemButton(i); }, this, Life());
        }
    }

    StartCoroutine(ShipRebuild());
    GameManager& hub = GameManager::Instance();
    hub.LoadImageHide().Forget();
    if (soundPool) {
        soundPool->PlaySound("bg", 0);
    }
}

void MotherShipManager::OnDestroy() { upgradeViewObject.RemoveByKey(this); }

// Recreates the fleet step by step, with the mother ship's panel and the shop blocked until the
// end. Six saved ships take 0.5 s before the first, 0.5 s after each and 0.5 s at the close, 4 s
// in all.
engine::Routine MotherShipManager::ShipRebuild()
{
    isRebuilding_ = true;
    playerObject->isButtonCheck = true;
    co_await engine::Wait(rebuildStepSeconds);
    DataManager& data = DataManager::Instance();
    for (std::size_t n = 0; n < data.miningJsonData.size(); ++n) {
        if (shipCount >= maxShips) {
            engine::Log::Warn(fmt::format("The fleet holds {} ships; only {} are rebuilt, the others stay saved",
                data.miningJsonData.size(), maxShips));
            break;
        }
        // A copy, so the routine holds no reference into the fleet's vector while it is suspended.
        const MiningJsonData record = data.miningJsonData[n];
        // Created inactive: the ship is shown only once its type is known and its position is set.
        // Its card is handled the same way.
        engine::GameObject& shipObject = engine::Instantiate(shipPrefab, {.parent = &transform(), .active = false});
        g = &shipObject;
        MiningShip* ship = shipObject.GetComponent<MiningShip>();
        if (ship == nullptr) {
            engine::RaiseFault(fmt::format("The ship template '{}' has no MiningShip", shipPrefab));
        }
        engine::GameObject* card = nullptr;
        if (!upgradeCardPrefab.empty()) {
            card = &engine::Instantiate(upgradeCardPrefab, {.parent = upgradeContent, .active = false});
            card->transform().localScale = {1.0f, 1.0f, 1.0f};
        }
        // Looks up the type by `itemID`; the first match wins and -1 means none. The index also
        // selects the start point below, so the order of `shipData` matters beyond the shop.
        int j = -1;
        for (std::size_t k = 0; k < shipData.size(); ++k) {
            if (shipData[k]->itemID == record.itemID) {
                j = static_cast<int>(k);
                break;
            }
        }
        if (j < 0) {
            engine::Log::Warn(fmt::format(
                "Saved mining ship {} has the unknown type '{}': it stays hidden", shipCount, record.itemID));
        } else {
            // Only types 0 and 1 have a start point; a ship of a later type stays where it was
            // created.
            if (j == 0) {
                shipObject.transform().SetPosition({miningStartPointA.x, miningStartPointA.y, 0.0f});
            } else if (j == 1) {
                shipObject.transform().SetPosition({miningStartPointB.x, miningStartPointB.y, 0.0f});
            }
            shipObject.SetActive(true);
            ship->MiningShipGetData(shipCount, shipData[static_cast<std::size_t>(j)], record, false);
            createMiningShip.emplace_back(ship);
            if (card != nullptr) {
                card->SetActive(true);
                if (MiningUpgradeCard* upgrade = card->GetComponent<MiningUpgradeCard>()) {
                    // Has to follow MiningShipGetData, because the card takes the record the ship
                    // holds.
                    upgrade->SetData(shipData[static_cast<std::size_t>(j)], ship->miningJsonData);
                }
            }
        }
        co_await engine::Wait(rebuildStepSeconds);
        // Counts a ship of unknown type too. With three saved ships and an unknown second one, the
        // third still gets number 2, its index in the saved fleet.
        ShipCountCheck(true);
    }
    co_await engine::Wait(rebuildStepSeconds);
    playerObject->isButtonCheck = false;
    isRebuilding_ = false;
}

void MotherShipManager::ShipItemButton(int index)
{
    if (index < 0 || index >= static_cast<int>(shipData.size())) {
        engine::Log::Warn(fmt::format("The shop has no ship type {}", index));
        return;
    }
    GameManager& hub = GameManager::Instance();
    // `shipCount` rises only when a launch ends, so the limit alone would not stop a second
    // purchase during a launch; `isButtonCheck` does. While the info box is already showing, a
    // refusal only plays the sound.
    if (isButtonCheck || isRebuilding_ || shipCount >= maxShips) {
        if (isInfoBox) {
            StartCoroutine(InfoBoxView());
        } else {
            hub.PlaySound(static_cast<int>(Util::SoundName::Notification));
        }
        return;
    }
    const MiningItem& type = *shipData[static_cast<std::size_t>(index)];
    // Gold equal to the price is enough. Nothing has been changed up to this point, so a refusal
    // needs no undoing.
    if (hub.goldAmount < type.itemGold) {
        hub.generalMethod->message->MessageText(uiAtlas.GetSprite("ui_gold_coin"), "key_notify", "null");
        return;
    }
    hub.GoldAdd(-type.itemGold, true);
    playerObject->CloseMenu();
    playerObject->isButtonCheck = true;
    // Held until ShipLaunch finishes, which keeps `shipCount` unchanged between the number saved
    // here and the one the ship receives there.
    isButtonCheck = true;

    engine::GameObject& shipObject = engine::Instantiate(shipPrefab,
        {.position = createPoint != nullptr ? createPoint->Position() : transform().Position(), .active = false});
    shipObject.transform().SetParent(&transform(), true);
    g = &shipObject;
    MiningShip* ship = shipObject.GetComponent<MiningShip>();
    if (ship == nullptr) {
        engine::RaiseFault(fmt::format("The ship template '{}' has no MiningShip", shipPrefab));
    }
    shipObject.SetActive(true);
    createMiningShip.emplace_back(ship);

    // The record goes into the fleet with the payment, so a scene change during the launch keeps the paid ship.
    // It is the one the launch gives the ship: the type's speeds, the template's levels, number shipCount.
    DataManager& data = DataManager::Instance();
    // A copy of the template's record, so the levels come from the template while the type's
    // values are written over it without touching the ship's own record.
    MiningJsonData record = *ship->miningJsonData;
    record.itemID = type.itemID;
    record.itemName = type.itemName;
    record.itemSpeed = type.itemSpeed;
    record.miningSpeed = type.miningSpeed;
    record.shipNo = shipCount;
    // The new record lands at index size(), which should equal its `shipNo`: with two ships
    // counted, it becomes entry 2 with number 2. A mismatch is only logged, and the paid ship is
    // still saved.
    if (static_cast<int>(data.miningJsonData.size()) != shipCount) {
        engine::Log::Warn(
            fmt::format("The fleet lists {} ships but {} are counted", data.miningJsonData.size(), shipCount));
    }
    data.miningJsonData.push_back(record);

    StartCoroutine(ShipLaunch(ship, index));
}

// Gates open for 1.3 s, the ship flies for 3 s and the gates close for 1.3 s, so purchases stay
// blocked for about 5.6 s.
engine::Routine MotherShipManager::ShipLaunch(engine::Ref<MiningShip> ship, int index)
{
    const MiningItem* type = shipData[static_cast<std::size_t>(index)];
    soundPool->PlaySound(kFx, 0);
    GateTrigger("isOpen");
    co_await engine::Wait(gateSeconds);

    // Copied first, so the argument is not the very record the ship holds while it is being
    // filled.
    const MiningJsonData templateRecord = *ship->miningJsonData;
    ship->MiningShipGetData(shipCount, type, templateRecord, true);

    co_await engine::Wait(launchFlightSeconds);
    soundPool->PlaySound(kFx, 1);
    GateTrigger("isClose");
    co_await engine::Wait(gateSeconds);

    isButtonCheck = false;
    playerObject->isButtonCheck = false;
    soundPool->PlaySound(kFx, 2);
    // Raises the count after the ship has taken its number; the next purchase then gets the
    // following one.
    ShipCountCheck(true);
    // The ship may have been destroyed during the waits; then it gets no card.
    if (ship) {
        AddUpgradeCard(type, *ship);
    }
}

void MotherShipManager::AddUpgradeCard(const MiningItem* type, const MiningShip& ship)
{
    if (upgradeCardPrefab.empty()) {
        return;
    }
    engine::GameObject& card = engine::Instantiate(upgradeCardPrefab, {.parent = upgradeContent, .active = false});
    g = &card;
    card.transform().localScale = {1.0f, 1.0f, 1.0f};
    card.SetActive(true);
    if (MiningUpgradeCard* upgrade = card.GetComponent<MiningUpgradeCard>()) {
        upgrade->SetData(type, ship.miningJsonData);
    } else {
        engine::Log::Warn(fmt::format("The upgrade card template '{}' has no MiningUpgradeCard", upgradeCardPrefab));
    }
}

// Either gate may be absent. The launch is timed by `gateSeconds` and not by the animators, so it
// runs on without them.
void MotherShipManager::GateTrigger(const char* trigger)
{
    if (gateLeftAnimation) {
        gateLeftAnimation->SetTrigger(trigger);
    }
    if (gateRightAnimation) {
        gateRightAnimation->SetTrigger(trigger);
    }
}

engine::Routine MotherShipManager::InfoBoxView()
{
    // Cleared while the box is up, so further refused purchases don't start a second run of this
    // routine on the same box.
    isInfoBox = false;
    engine::GameObject& box = *infoBox;
    box.SetActive(true);
    GameManager& hub = GameManager::Instance();
    hub.PlaySound(static_cast<int>(Util::SoundName::Notification));
    co_await hub.ScaleXYtweenView(box.transform(), 1.0f, infoBoxSeconds, false, true);
    if (infoText) {
        infoText->LocalizeTextString(std::string(Util::uiTable), "mining_ship_info_text");
    }
    co_await engine::Wait(infoBoxShownSeconds);
    co_await hub.ScaleXYtweenView(box.transform(), 0.0f, infoBoxSeconds, false, false);
    isInfoBox = true;
    box.SetActive(false);
}

// `shipCount` is both the number of ships and the index of the next unlit image. Adding at 2
// lights image 2 and then counts 3; removing at 3 counts 2 first and then turns image 2 back. The
// count moves even when there is no image for it, and it never drops below 0 here.
void MotherShipManager::ShipCountCheck(bool isAddCheck)
{
    if (isAddCheck) {
        if (shipCount >= 0 && shipCount < static_cast<int>(countImage.size()) && countImage[shipCount]) {
            engine::Image& image = *countImage[static_cast<std::size_t>(shipCount)];
            image.sprite = shipAtals.GetSprite("ship_count");
            GameManager::Instance().ClickTweenView(image.transform(), 0.1f).Forget();
        }
        ++shipCount;
        return;
    }
    if (shipCount <= 0) {
        return;
    }
    --shipCount;
    if (shipCount < static_cast<int>(countImage.size()) && countImage[static_cast<std::size_t>(shipCount)]) {
        countImage[static_cast<std::size_t>(shipCount)]->sprite = shipAtals.GetSprite("ship_count_back");
    }
}

// Handles only the entries added since the last call: with `miningItemIndex` 2 and five entries,
// it goes through 2, 3 and 4. An item that already has a row updates that row, otherwise a new row
// is made. Two new entries of one item in the same pass therefore share a row, as the second finds
// the one just added.
void MotherShipManager::MiningItemCard()
{
    const std::vector<const Item*>& mined = GameManager::Instance().generalMethod->miningItem;
    const int total = static_cast<int>(mined.size());
    if (miningItemIndex == total) {
        return;
    }
    for (int n = miningItemIndex; n < total; ++n) {
        const Item* item = mined[static_cast<std::size_t>(n)];
        // A null entry is passed over for good, since the index moves past it at the end.
        if (item == nullptr) {
            continue;
        }
        isItemCheck = false;
        for (const engine::Ref<::MiningItemCard>& row : activeItem) {
            if (row && row->miningItem != nullptr && row->miningItem->itemID == item->itemID) {
                row->ItemCountCheck();
                isItemCheck = true;
                break;
            }
        }
        if (!isItemCheck) {
            engine::GameObject& rowObject = engine::Instantiate(miningCardPrefab, {.parent = miningContent});
            g = &rowObject;
            ::MiningItemCard* row = rowObject.GetComponent<::MiningItemCard>();
            if (row == nullptr) {
                engine::RaiseFault(
                    fmt::format("The mined-items template '{}' has no MiningItemCard", miningCardPrefab));
            }
            row->MiningData(item);
            activeItem.emplace_back(row);
        }
    }
    miningItemIndex = total;
}

// Goes through the hub's sound delegate, unlike the launch sounds, which play from this scene's
// `soundPool`.
void MotherShipManager::PlaySound(int index) { GameManager::Instance().soundPlay.Invoke(kFx, index); }

void MotherShipManager::TestMessage()
{
    GameManager& hub = GameManager::Instance();
    hub.generalMethod->message->gameObject().SetActive(true);
    hub.generalMethod->AddRestResource(true);
}
