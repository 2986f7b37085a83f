// Background mining, the part of GeneralMethod that reads the saved mining ships. It is a unit of its own because
// DataManager, which holds those records, builds on GeneralMethod.

#include "engine/core/Log.h"
#include "engine/tasks/WaitForSeconds.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

// The `chance` weights of a mineral list in list order; a missing entry weighs nothing.
std::vector<float> Chances(const std::vector<const Item*>& minerals, std::string_view listName)
{
    // Null minerals keep a slot with weight 0, so an index drawn from the weights is also the
    // index into the mineral list. For {A, null, B}, index 2 still means B.
    std::vector<float> chances;
    chances.reserve(minerals.size());
    for (const Item* mineral : minerals) {
        if (mineral == nullptr) {
            engine::Log::Error("Background mining: {} holds an empty entry; it is never drawn", listName);
        }
        chances.push_back(mineral != nullptr ? mineral->chance : 0.0f);
    }
    return chances;
}

} // namespace

void GeneralMethod::AddRestResource(bool isRunCheck)
{
    engine::Log::Debug("Background mining {} requested", isRunCheck ? "start" : "stop");
    if (!isRunCheck) {
        StopCoroutine(runRest);
        runRest = {};
        return;
    }
    // The routine reads these two counts on every loop test, so a routine still running after the
    // early return below finds no ships and grants nothing.
    typeA = 0;
    typeB = 0;
    const std::vector<MiningJsonData>& ships = DataManager::Instance().miningJsonData;
    if (ships.empty()) {
        return;
    }
    for (const MiningJsonData& ship : ships) {
        if (ship.itemName == "miningA") {
            ++typeA;
        } else if (ship.itemName == "miningB") {
            ++typeB;
        }
    }
    // Stopping the previous routine first keeps repeated start requests from running two mining
    // loops side by side.
    StopCoroutine(runRest);
    runRest = StartCoroutine(RunRestResource());
}

const Item* GeneralMethod::GrantRestMineral(
    const std::vector<const Item*>& minerals, const std::vector<float>& chances, std::string_view listName)
{
    GameManager& hub = GameManager::Instance();
    const int index = hub.Choose(chances);
    // The index is checked for both ends of the list before use, and a null slot counts as a
    // failed draw, so neither the inventory nor the mined list receives a null mineral.
    if (index < 0 || static_cast<size_t>(index) >= minerals.size() || minerals[static_cast<size_t>(index)] == nullptr) {
        engine::Log::Error("Background mining: no mineral of {} to draw (index {}); nothing granted", listName, index);
        return nullptr;
    }
    const Item* mineral = minerals[static_cast<size_t>(index)];
    if (hub.inventory) {
        // A full inventory takes nothing (AddItem logs it); the mineral still shows in the mined list.
        hub.inventory->AddItem(mineral, 1);
    } else {
        engine::Log::Error("Background mining: no player inventory; '{}' goes to the mined list only", mineral->itemID);
    }
    miningItem.push_back(mineral);
    return mineral;
}

engine::Routine GeneralMethod::RunRestResource()
{
    // The weights are built on the first run and then reused, so a later change to a mineral's
    // `chance` has no effect while these lists stay filled.
    if (chanceTypeA.empty()) {
        chanceTypeA = Chances(itmeTypeA, "itmeTypeA");
    }
    if (chanceTypeB.empty()) {
        chanceTypeB = Chances(itmeTypeB, "itmeTypeB");
    }
    while (true) {
        // This wait opens every round and is the only suspension when both counts are zero;
        // without it the loop would spin forever. With two A ships and one B ship, a round is this
        // wait, then three draws, each followed by a one-second pause.
        co_await delay3;
        for (int i = 0; i < typeA; ++i) {
            // A failed draw leaves the last granted mineral in place and still uses up its
            // one-second turn.
            if (const Item* mineral = GrantRestMineral(itmeTypeA, chanceTypeA, "itmeTypeA")) {
                typeAItem = mineral;
            }
            co_await engine::Wait(1.0f);
        }
        for (int i = 0; i < typeB; ++i) {
            if (const Item* mineral = GrantRestMineral(itmeTypeB, chanceTypeB, "itmeTypeB")) {
                typeBItem = mineral;
            }
            co_await engine::Wait(1.0f);
        }
    }
}
