// Fuzz target: the save files as the game reads them. Any text read as a save record must write back to JSON
// that reads again without a problem and writes the same text; the inventory lists always come back of one
// length (a bad element drops its entry from all three); the upgrade lists always come back with one entry per
// tower kind.

#include "game/core/DataManager.h"
#include "game/core/model/InventoryModel.h"
#include "game/core/model/JsonData.h"
#include "game/core/model/MapJsonData.h"
#include "game/core/model/RecordJson.h"
#include "game/core/model/SeizeJsonData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Reads `text` as an R; when it reads, checks that what it writes reads back cleanly to the same text.
template <class R> bool RoundTrip(const std::string& text, R& record)
{
    RecordJson::Report report;
    if (!RecordJson::Read(text, record, report)) {
        Require(!report.problems.empty());
        return false;
    }
    RecordJson::Report written;
    const std::string once = RecordJson::Write(record, written);
    R again;
    RecordJson::Report reread;
    Require(RecordJson::Read(once, again, reread));
    Require(reread.ok());
    RecordJson::Report rewritten;
    Require(RecordJson::Write(again, rewritten) == once);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    JsonData database;
    if (RoundTrip(text, database)) {
        const std::vector<UpgradeTotalModel> upgrades = DataManager::CompleteUpgrades(database.upgradeTM, {});
        Require(upgrades.size() == static_cast<size_t>(DataManager::kTowerCount));
        for (int t = 0; t < DataManager::kTowerCount; ++t) {
            Require(DataManager::UpgradeDataIndex(upgrades[static_cast<size_t>(t)].towerName) == t);
        }
    }
    InventoryModel inventory;
    if (RoundTrip(text, inventory)) {
        const size_t length = inventory.invenItemID.size();
        Require(inventory.invenArrayNumber.size() == length && inventory.invenItemNumber.size() == length);
        const std::vector<BankJsonData> entries = DataManager::InventoryEntries(inventory);
        Require(entries.size() == length);
        for (size_t k = 0; k < entries.size(); ++k) {
            Require(entries[k].itemId == inventory.invenItemID[k]);
            Require(entries[k].itemArrayNumber == inventory.invenArrayNumber[k]);
            Require(entries[k].itemCount == inventory.invenItemNumber[k]);
        }
    }
    MapJsonData map;
    RoundTrip(text, map);
    SeizeJsonData seize;
    RoundTrip(text, seize);
    return 0;
}
