// The mineral space, headless: a steady frame with ships mid-trip and the mother ship's panel open (time against
// the 20 ms frame and heap allocations), how that frame grows from one ship to six, and the mined-items list's
// sync over a long list with nothing new and with k new entries.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/GameTables.h"
#include "game/core/data/MiningItem.h"
#include "game/core/model/JsonData.h"
#include "game/interface/PlayerObject.h"
#include "game/interface/TabMenu.h"
#include "game/mining/MotherShipManager.h"
#include "support/HeadlessGame.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

/// The game started in the mineral space with `ships` saved mining ships (types alternating), run until the
/// fleet is rebuilt and the ships are out on their trips.
class MineralSpace {
public:
    explicit MineralSpace(int ships)
    {
        if (!game_.IsLoaded()) {
            return;
        }
        DataManager& data = DataManager::Instance();
        data.miningJsonData.clear();
        for (int n = 0; n < ships; ++n) {
            const MiningItem& type = game_.tables().miningItems.at(static_cast<std::size_t>(n % 2));
            MiningJsonData record;
            record.itemID = type.itemID;
            record.itemName = type.itemName;
            record.itemSpeed = type.itemSpeed;
            record.miningSpeed = type.miningSpeed;
            record.shipNo = n;
            data.miningJsonData.push_back(record);
        }
        GameManager::Instance().SceneMove(Util::MoveScenes::MineralSpace);
        // The load, the rebuild (0.5 s per ship) and a few seconds of flight.
        Run(150 + 25 * ships + 400);
        manager_ = engine::FindObjectOfType<MotherShipManager>();
    }

    bool ready() const { return manager_ != nullptr; }
    MotherShipManager& manager() { return *manager_; }
    void Run(int frames) { game_.Run(frames); }
    void Frame() { game_.Frame(); }

private:
    bench::HeadlessGame game_;
    MotherShipManager* manager_ = nullptr;
};

/// A steady frame with `range(0)` ships mid-trip and the mother ship's panel open on the mined-items page.
void ShipsMidTrip(benchmark::State& state)
{
    MineralSpace scene(static_cast<int>(state.range(0)));
    if (!scene.ready()) {
        state.SkipWithError("the mineral space did not start");
        return;
    }
    scene.manager().playerObject->PlayerObjectClcik();
    scene.Run(50);
    if (auto* tabs = engine::FindObjectOfType<TabMenu>()) {
        tabs->TabMenuButton(2);
    }
    scene.Run(10);
    bench::MeasureSteadyFrames(state, [&] { scene.Frame(); });
    state.counters["ships"] = static_cast<double>(scene.manager().createMiningShip.size());
}
BENCHMARK(ShipsMidTrip)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

/// The mined-items list's sync over 10,000 entries already shown, then with `range(0)` new ones.
void MinedListSync(benchmark::State& state)
{
    MineralSpace scene(0);
    if (!scene.ready()) {
        state.SkipWithError("the mineral space did not start");
        return;
    }
    GeneralMethod& general = *GameManager::Instance().generalMethod;
    const auto fresh = static_cast<int>(state.range(0));
    const auto& minerals = general.itmeTypeA;
    general.miningItem.clear();
    for (int n = 0; n < 10000; ++n) {
        general.miningItem.push_back(minerals[static_cast<std::size_t>(n) % minerals.size()]);
    }
    MotherShipManager& manager = scene.manager();
    manager.MiningItemCard();
    for (auto _ : state) {
        state.PauseTiming();
        general.miningItem.resize(10000);
        manager.miningItemIndex = 10000;
        for (int n = 0; n < fresh; ++n) {
            general.miningItem.push_back(minerals[static_cast<std::size_t>(n) % minerals.size()]);
        }
        state.ResumeTiming();
        manager.MiningItemCard();
    }
    state.counters["rows"] = static_cast<double>(manager.activeItem.size());
}
BENCHMARK(MinedListSync)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
