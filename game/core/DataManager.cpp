/*
 * Loads the player's save files at start, writes them back on request and works out what the time
 * away has earned. LoadData takes either the file path, through PlayerDataLoading, LoadAndApply
 * and LoadSaveFile, or the new-player path; both end in FinishLoad, whose flag releases waiting
 * saves and NodeWeaponAfterLoad. Saves run one pass at a time and share their result among the
 * callers. A damaged file is mended from its backup, and keepBackupOnce_ tells the next write of
 * that file to leave the backup alone. The stamp in loadDate feeds both the offline bonus and the
 * crafting resume.
 */
#include "game/core/DataManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/HpHooks.h"
#include "game/core/MessageBox.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/data/Item.h"
#include "game/core/data/MapItemValue.h"
#include "game/core/interfaces/ICraftingPanel.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// The position in this list is the tower's index in upgradeTM and in the hub's weaponItem, so
// reordering it would attach saved rows to the wrong tower.
constexpr std::array<std::string_view, DataManager::kTowerCount> kTowerNames{"Vulcan", "Cannon", "Laser", "Robot"};
// The position found here is passed to the hub's UserLocalization, so the order has to match the
// order of the available locales.
constexpr std::array<std::string_view, 4> kLocaleNames{"English (en)", "Japanese (ja)", "Korean (ko)", "Spanish (es)"};

// These values serve twice: ApplyNewPlayer sets them directly, and DatabasePrototype offers them
// as defaults when the database file is read. Some also replace unusable saved values in
// ApplyDatabase.
constexpr int64_t kNewPlayerGold = 50000;
constexpr float kNewPlayerHp = 100.0f;
constexpr int kNewPlayerStage = 1;
constexpr int kNewPlayerWave = 5;
constexpr int kNewPlayerDefence = 10;
// The two states of the bank: closed, and opened.
constexpr int kBankClosed = 0;
constexpr int kBankOpened = 200;

// The catalogue may hold null entries, which are passed over. The result is null when no item has
// the id.
const Item* FindItem(const GeneralMethod& general, const std::string& itemID)
{
    for (const Item* item : general.items) {
        if (item != nullptr && item->itemID == itemID) {
            return item;
        }
    }
    return nullptr;
}

std::filesystem::path AsidePath(const std::filesystem::path& file)
{
    std::filesystem::path aside = file;
    // The += of a path appends plain text without a separator, so "mpadata.json" becomes a sibling
    // file with the suffix behind ".json" and not a file inside a folder of that name.
    aside += DataManager::badFileSuffix;
    return aside;
}

/// Copies `file` to `<name>.bad` in one crash-safe write, leaving the file in place; gives whether the copy is there.
bool CopyAside(const std::filesystem::path& file)
{
    const engine::ReadResult read = engine::FileStore::ReadNow(file);
    // A source that is missing or unreadable is turned into a failed write result, so each failure
    // is logged in one place below.
    const engine::WriteResult written = read.ok()
        ? engine::FileStore::Write(AsidePath(file), read.text, engine::BackupMode::Keep)
        : engine::WriteResult{engine::WriteStatus::Error, read.isMissing() ? "it is gone" : read.message};
    if (!written.ok()) {
        engine::Log::Error("{} could not be kept aside: {}", file.filename().string(), written.message);
    }
    return written.ok();
}

/// Renames `file` to `<name>.bad`, whatever kind of file it is; gives whether it moved.
bool MoveAside(const std::filesystem::path& file)
{
    std::error_code error;
    // A rename replaces an older file of the target name, so only the latest version set aside is
    // kept. The error_code form reports a failure through the return value instead of throwing.
    std::filesystem::rename(file, AsidePath(file), error);
    if (error) {
        engine::Log::Error("{} could not be kept aside: {}", file.filename().string(), error.message());
    }
    return !error;
}

/// Problems of values that are of the right kind but that the game never saves. Other records have none.
template <class T> void CheckRanges(const T&, RecordJson::Report&) { }

// Only reports problems and changes nothing. An out-of-range value therefore stays in the record,
// and ApplyDatabase has to bound it when no whole backup could supply a better one.
void CheckRanges(const JsonData& data, RecordJson::Report& report)
{
    if (data.gold < 0) {
        report.Add("gold", fmt::format("{} is below 0", data.gold));
    }
    for (const auto& [key, volume] : {std::pair{"fxSound", data.fxSound}, std::pair{"bgSound", data.bgSound}}) {
        // Written as a negated range so that NaN is reported too: NaN fails both comparisons,
        // while a plain "below 0 or above 1" test would let it pass. The starHP test below works
        // the same way.
        if (!(volume >= 0.0f && volume <= 1.0f)) {
            report.Add(key, fmt::format("{} lies outside 0 to 1", volume));
        }
    }
    if (!(data.starHP > 0.0f)) {
        report.Add("starHP", fmt::format("{} is not above 0", data.starHP));
    }
    if (data.bankState != kBankClosed && data.bankState != kBankOpened) {
        report.Add("bankState", fmt::format("{} is neither {} nor {}", data.bankState, kBankClosed, kBankOpened));
    }
    if (data.stageIndex < 1) {
        report.Add("stageIndex", fmt::format("{} is below 1", data.stageIndex));
    }
    if (data.defenceCount < 0) {
        report.Add("defenceCount", fmt::format("{} is below 0", data.defenceCount));
    }
}

void CheckRanges(const InventoryModel& model, RecordJson::Report& report)
{
    std::vector<int32_t> seen;
    // The lists are parallel but may differ in length in a damaged file, so the loop ends with the
    // shorter one.
    for (size_t k = 0; k < model.invenArrayNumber.size() && k < model.invenItemNumber.size(); ++k) {
        // Two entries for one slot: the later would replace the earlier one's stack.
        if (std::find(seen.begin(), seen.end(), model.invenArrayNumber[k]) != seen.end()) {
            report.Add(fmt::format("invenArrayNumber[{}]", k),
                fmt::format("slot {} is named by an earlier entry too", model.invenArrayNumber[k]));
        }
        seen.push_back(model.invenArrayNumber[k]);
        if (model.invenArrayNumber[k] < 0) {
            report.Add(
                fmt::format("invenArrayNumber[{}]", k), fmt::format("slot {} is below 0", model.invenArrayNumber[k]));
        }
        if (model.invenItemNumber[k] < 1) {
            report.Add(
                fmt::format("invenItemNumber[{}]", k), fmt::format("count {} is below 1", model.invenItemNumber[k]));
        }
    }
}

/// Problems only the running game can see; records other than the inventory's have none.
template <class T> void CheckAgainstGame(const std::filesystem::path&, const T&, RecordJson::Report&) { }

/// Item ids the catalogue lacks, and for the player's grid slots outside it: the game saves neither.
void CheckAgainstGame(const std::filesystem::path& path, const InventoryModel& model, RecordJson::Report& report)
{
    // Without a hub or catalogue nothing can be compared, and the record passes with no added
    // problems.
    if (!GameManager::HasInstance() || !GameManager::Instance().generalMethod) {
        return;
    }
    const GameManager& hub = GameManager::Instance();
    // The bank uses the same record type, so the file name tells the two apart. Only the player's
    // grid has a known slot count here: with 30 slots, an entry for slot 30 is reported, one for
    // slot 29 is not.
    const bool isPlayerGrid = path.filename() == DataManager::inventoryFileName && hub.inventory;
    const int slotCount = isPlayerGrid ? static_cast<int>(hub.inventory->slots.size()) : 0;
    for (size_t k = 0; k < model.invenItemID.size() && k < model.invenArrayNumber.size(); ++k) {
        if (FindItem(*hub.generalMethod, model.invenItemID[k]) == nullptr) {
            const std::string& id = model.invenItemID[k];
            // A damaged id may be very long; the log shows its start.
            report.Add(fmt::format("invenItemID[{}]", k),
                fmt::format("no catalogue item '{}'", id.size() > 40 ? id.substr(0, 40) + "..." : id));
        }
        if (isPlayerGrid && model.invenArrayNumber[k] >= slotCount) {
            report.Add(fmt::format("invenArrayNumber[{}]", k),
                fmt::format("slot {} lies outside the {} slots", model.invenArrayNumber[k], slotCount));
        }
    }
}

/// `damaged` with the fields named in `fields` taken from `backup`; for parallel lists, every list, since one
/// list's entries mean nothing beside another version's.
template <RecordJson::Record T> T TakeFields(T damaged, T& backup, const std::vector<std::string>& fields, T prototype)
{
    // Replacing a single list could pair an item id with the slot or count of another save, so the
    // backup is taken whole.
    if constexpr (RecordJson::ParallelLists<T>) {
        return backup;
    } else {
        // Works on the JSON form, where fields can be addressed by name. With gold at -5 in the
        // damaged file and 900 in the backup, fields holds "gold": the merged record gets 900 and
        // keeps the newer values of every field that is not named. The conversion reports are
        // dropped, as the problems were logged before.
        RecordJson::Report ignored;
        const RecordJson::Json whole = RecordJson::ToJson(backup, "", ignored);
        RecordJson::Json merged = RecordJson::ToJson(damaged, "", ignored);
        for (const std::string& field : fields) {
            // A field the backup's JSON does not contain stays as the damaged version has it.
            if (whole.contains(field)) {
                merged[field] = whole[field];
            }
        }
        RecordJson::FromJson(merged, prototype, "", ignored);
        return prototype;
    }
}

/// Puts the backup's text in place of `file` in one crash-safe write that leaves the backup as it is.
bool RestoreBackup(const std::filesystem::path& file)
{
    const engine::ReadResult backup = engine::FileStore::ReadNow(engine::FileStore::BackupPath(file));
    const engine::WriteResult written = backup.ok()
        ? engine::FileStore::Write(file, backup.text, engine::BackupMode::Keep)
        : engine::WriteResult{engine::WriteStatus::Error, backup.message};
    if (!written.ok()) {
        engine::Log::Error("The backup of {} could not be put in place: {}", file.filename().string(), written.message);
    }
    return written.ok();
}

// A new player's row passes this test too, with count 1, value 0 and a cost of at least 0 unless
// the weapon itself defines a negative one.
bool IsUsableRow(const UpgradeModel& row)
{
    return row.upgradCount >= 1 && row.upgradeCost >= 0 && std::isfinite(row.upgradeValue);
}

// The row must lie within upgradeTitle, which is read unchecked. The cost list may be shorter; a
// row past its end costs 0.
UpgradeModel NewPlayerRow(const CreatedWeaponInfo& weapon, size_t row)
{
    UpgradeModel model;
    model.upgradName = weapon.upgradeTitle[row].enTitle;
    model.upgradCount = 1;
    model.upgradeCost = row < weapon.upgradeCost.size() ? weapon.upgradeCost[row].upCost : 0;
    model.upgradeValue = 0.0f;
    return model;
}

} // namespace

void DataManager::Start()
{
    // A copy built with a later scene's hub is already on its way out; only the first one loads.
    if (gameObject().IsDestroying() || !IsRegisteredInstance()) {
        return;
    }
    // The paths and time addresses have to be set before LoadData, because the loading it starts
    // uses them.
    const std::filesystem::path& folder = engine::PersistentData::Path();
    filePath = folder / fileName;
    mapFilePath = folder / mapFileName;
    inventoryFilePath = folder / inventoryFileName;
    bankFilePath = folder / bankFileName;
    seizeFilePath = folder / seizeFileName;
    const engine::Settings& settings = engine::Settings::Current();
    url = settings.timeUrl;
    urlReload = settings.timeUrlReload;

    createWeapon.clear();
    upgradeTM.clear();
    tileBaseData.clear();
    mapItemData.clear();
    mapJsonData.clear();
    miningJsonData.clear();
    seizeJson.clear();
    isBonusCheck = false;
    LoadData();
}

// ---------------------------------------------------------------------------------------------------------------
// Saving

engine::Task<bool> DataManager::SaveData()
{
    // A quit notice may have started this save: the process stays until it is written.
    engine::Application::QuitHold hold = engine::Application::Current().HoldQuit();
    // The waiter is shared between this call and the queue, so the result can still be read after
    // the batch that served it is gone.
    auto waiter = std::make_shared<SaveWaiter>();
    pendingSaves_.push_back(waiter);
    // A call that finds a pass running only waits; the first caller's loop does the writing. If B
    // and C ask while A's pass runs, there are two passes in total, and B and C share the second
    // one's result.
    if (isSaving_) {
        co_await engine::WaitUntil([&waiter] { return waiter->isDone; });
        co_return waiter->isOk;
    }
    isSaving_ = true;
    // Each pass serves every save asked for before it began; one asked for during a pass gets a pass of its own.
    while (!pendingSaves_.empty()) {
        std::vector<std::shared_ptr<SaveWaiter>> batch = std::move(pendingSaves_);
        // A moved-from vector is valid but its contents are unspecified, so it is emptied
        // explicitly before new requests are queued.
        pendingSaves_.clear();
        bool isOk = false;
        // An exception that left this loop would keep isSaving_ set and leave the waiters waiting
        // for good. Caught here, it counts as a failed pass and the queue goes on.
        try {
            engine::Task<bool> pass = WriteSaveFiles();
            isOk = co_await std::move(pass);
        } catch (const std::exception& e) {
            engine::Log::Error("Quintab File Save Error: {}", e.what());
        }
        for (const auto& entry : batch) {
            entry->isDone = true;
            entry->isOk = isOk;
        }
    }
    // Nothing suspends between the loop's last test of the queue and this line, so no request can
    // join the queue and be left without a pass.
    isSaving_ = false;
    // This call's own waiter was in the first batch, so its result is that of the first pass, even
    // when later passes for other callers ran before it returns.
    co_return waiter->isOk;
}

engine::Task<bool> DataManager::WriteSaveFiles()
{
    // The time is fetched first because it suspends. When no host answers, the stamp is saved as
    // an empty string, and the next load then grants no offline bonus.
    engine::Task<std::optional<std::string>> probe = WebTime();
    const std::optional<std::string> time = co_await std::move(probe);
    dateTime = time.value_or(std::string());
    // A save asked for while the files are still being read (a pause or quit right after the start) would write
    // the half-loaded state over the player's progress; it waits for the load, which always ends.
    if (!isLoadFinished_) {
        co_await engine::WaitUntil([this] { return isLoadFinished_; });
    }

    // Everything below runs without a wait, so every file describes the same moment.
    GameManager& hub = GameManager::Instance();
    JsonData data;
    data.gold = hub.goldAmount;
    data.fxSound = hub.fxSound;
    data.bgSound = hub.bgSound;
    data.userLanguage = hub.userLanguage;
    // The value to save comes from generalMethod when it exists; otherwise the hub's maximum is
    // written.
    data.starHP = hub.generalMethod ? hub.generalMethod->StarHpToSave(hub.maxHP) : hub.maxHP;
    data.dateTime = dateTime;
    data.bankState = bankState;
    data.stageIndex = stageIndex;
    data.indexEnemy = hub.generalMethod ? hub.generalMethod->WaveSizeToSave() : 0;
    data.defenceCount = defenceCount;
    data.dUpgradeItems = inMaterials;
    data.seizeData = seizeUpgradeData;
    data.weapon = createWeapon;
    data.upgradeTM = upgradeTM;
    data.miningData = miningJsonData;

    bool isOk = DataFileSave(data, filePath, BackupFor(filePath));
    // isMapDirty is set once a saved map was loaded. It lets a map whose tiles were all removed be
    // written as empty; without it, an empty tile list leaves the file on disk as it is.
    if (isMapDirty || !tileBaseData.empty()) {
        MapJsonData map;
        map.tileBaseData = tileBaseData;
        map.mpaItemData = mapItemData;
        // The write stands to the left of && on purpose: with isOk first, one earlier failure
        // would short-circuit and skip the files that follow.
        isOk = DataFileSave(map, mapFilePath, BackupFor(mapFilePath)) && isOk;
    }
    if (hub.inventory && !hub.inventory->slots.empty()) {
        InventoryModel inventory = InventoryRecord(hub.inventory->slots);
        isOk = DataFileSave(inventory, inventoryFilePath, BackupFor(inventoryFilePath)) && isOk;
    }
    // With no conquered star the file is not touched, so an empty list does not replace one saved
    // before.
    if (!seizeJson.empty()) {
        SeizeJsonData seize;
        seize.seizeJsonData = seizeJson;
        isOk = DataFileSave(seize, seizeFilePath, BackupFor(seizeFilePath)) && isOk;
    }
    if (bankInventory) {
        isOk = SaveBankData(bankInventory->slots) && isOk;
    }
    if (!isOk) {
        engine::Log::Warn("The save did not write every file; see the errors above");
    }
    co_return isOk;
}

// The three lists grow together, so entry k of each describes the same stack. Empty slots are left
// out but the slot number is stored: items in slots 0 and 3 give two entries with the numbers 0
// and 3, and the gap survives loading.
InventoryModel DataManager::InventoryRecord(const std::vector<engine::Ref<Slot>>& slots)
{
    InventoryModel model;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot* slot = slots[i].Get();
        if (slot == nullptr || slot->item == nullptr) {
            continue;
        }
        model.invenItemID.push_back(slot->item->itemID);
        model.invenArrayNumber.push_back(static_cast<int32_t>(i));
        model.invenItemNumber.push_back(slot->itemCount);
    }
    return model;
}

std::vector<BankJsonData> DataManager::InventoryEntries(const InventoryModel& model)
{
    // Lists of different length are cut to the shortest: with 5 ids, 5 slots and 4 counts, the
    // fifth id is ignored instead of being read with no count.
    const size_t count
        = std::min({model.invenItemID.size(), model.invenArrayNumber.size(), model.invenItemNumber.size()});
    std::vector<BankJsonData> entries;
    entries.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        entries.push_back({model.invenItemID[k], model.invenArrayNumber[k], model.invenItemNumber[k]});
    }
    return entries;
}

bool DataManager::SaveBankData(const std::vector<engine::Ref<Slot>>& bankSlots)
{
    // A bank without slots counts as success and writes nothing, so it cannot replace a saved bank
    // with an empty one.
    if (bankSlots.empty()) {
        return true;
    }
    InventoryModel model = InventoryRecord(bankSlots);
    return DataFileSave(model, bankFilePath, BackupFor(bankFilePath));
}

engine::Task<std::optional<std::vector<BankJsonData>>> DataManager::LoadBankData()
{
    engine::Task<std::optional<InventoryModel>> reading = LoadSaveFile<InventoryModel>(bankFilePath, {});
    const std::optional<InventoryModel> model = co_await std::move(reading);
    // No value means that nothing usable was read. A bank that was saved empty gives an empty list
    // instead, so a caller can tell the two apart.
    if (!model) {
        co_return std::nullopt;
    }
    co_return InventoryEntries(*model);
}

// ---------------------------------------------------------------------------------------------------------------
// The web time probe

engine::Task<std::optional<std::string>> DataManager::WebTime()
{
    // The second host is asked only when the first is empty, fails or sends no readable date. The
    // strings are copies, so the fields may change while a request is under way.
    const std::array<std::string, 2> hosts{url, urlReload};
    bool isAsked = false;
    for (const std::string& host : hosts) {
        if (host.empty()) {
            continue;
        }
        isAsked = true;
        engine::HttpRequestOptions options = engine::Settings::Current().TimeRequestOptions();
        // Once the quit notice is out the process waits for the save only so long; checked per host, so a probe
        // already under way when the quit came asks its next host briefly too.
        if (engine::Application::Current().isQuitNoticeSent()) {
            options.connectTimeoutSeconds = std::min(options.connectTimeoutSeconds, quitConnectTimeoutSeconds);
            options.totalTimeoutSeconds = std::min(options.totalTimeoutSeconds, quitTotalTimeoutSeconds);
        }
        engine::Task<engine::HttpResponse> request = engine::HttpClient::Current().Get(host, options);
        const engine::HttpResponse response = co_await std::move(request);
        if (!response.isSuccess()) {
            engine::Log::Warn("Web time from {} failed: {}", host,
                response.isAnswered() ? fmt::format("status {}", response.status) : response.errorText);
            continue;
        }
        const std::optional<std::string> header = response.headers.Find("date");
        const std::optional<engine::HttpDate::TimePoint> moment
            = header ? engine::HttpDate::Parse(*header) : std::nullopt;
        if (!moment) {
            engine::Log::Warn("Web time from {} failed: the answer has no readable date header", host);
            continue;
        }
        // Returned in the text form that is stored in the save and that SecondsBetween parses
        // again.
        co_return engine::HttpDate::FormatIso8601Utc(*moment);
    }
    if (!isAsked) {
        // With no host configured nothing above suspends, so one frame is waited here to keep the
        // task from ending within the call that started it.
        co_await engine::NextFrame();
    }
    co_return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------------
// The start-up load

void DataManager::LoadData()
{
    // The hub's menu flag stays set for the whole load; FinishLoad clears it.
    GameManager::Instance().isOpenMenu = true;
    isLoadFinished_ = false;
    std::error_code error;
    // A backup without its file is a save whose restore was cut short: it is loaded, not replaced by a new player.
    if (std::filesystem::exists(std::filesystem::symlink_status(filePath, error))
        || std::filesystem::exists(std::filesystem::symlink_status(engine::FileStore::BackupPath(filePath), error))) {
        PlayerDataLoading().Forget();
    } else {
        // Files left without their database (an older game's) would join the new player's progress.
        SetAsideOtherFiles();
        StartCoroutine(NewPlayerStateValue());
    }
}

void DataManager::SetAsideOtherFiles()
{
    std::vector<std::string> kept;
    // Both the file and its backup are moved: a backup left behind would be restored by
    // LoadSaveFile at a later start.
    for (const std::filesystem::path& file : {inventoryFilePath, mapFilePath, seizeFilePath, bankFilePath}) {
        for (const std::filesystem::path& version : {file, engine::FileStore::BackupPath(file)}) {
            std::error_code error;
            if (std::filesystem::exists(std::filesystem::symlink_status(version, error)) && MoveAside(version)) {
                kept.push_back(AsidePath(version).filename().string());
            }
        }
    }
    if (!kept.empty()) {
        engine::Log::Warn(
            "A new player starts without {}: kept the other save files aside as {}", fileName, fmt::join(kept, ", "));
    }
}

// The mark is used up by the call: the first call after a file was marked returns Keep, the next
// one Rotate. It must therefore be called once per write and only for a write that really follows.
engine::BackupMode DataManager::BackupFor(const std::filesystem::path& path)
{
    const auto found = std::find(keepBackupOnce_.begin(), keepBackupOnce_.end(), path);
    if (found == keepBackupOnce_.end()) {
        return engine::BackupMode::Rotate;
    }
    keepBackupOnce_.erase(found);
    return engine::BackupMode::Keep;
}

std::size_t DataManager::SaveFileMaxBytes() { return engine::Settings::Current().saveFileMaxBytes; }

// Supplies the values that stand in for fields the file does not give in readable form.
JsonData DataManager::DatabasePrototype()
{
    JsonData data;
    data.fxSound = 1.0f;
    data.bgSound = 1.0f;
    data.starHP = kNewPlayerHp;
    data.stageIndex = kNewPlayerStage;
    data.indexEnemy = kNewPlayerWave;
    data.defenceCount = kNewPlayerDefence;
    data.seizeData = NewPlayerSeizeData();
    return data;
}

// Gives the best record that can be had, or none. In order of preference that is the file itself,
// the file with its damaged fields taken from a whole backup, the damaged file as it was read,
// and, if the file gives no record at all, the backup. The path is taken by value because the
// coroutine goes on using it after it has suspended.
template <RecordJson::Record T>
engine::Task<std::optional<T>> DataManager::LoadSaveFile(std::filesystem::path path, T prototype)
{
    const std::string name = path.filename().string();
    engine::Task<LoadedRecord<T>> reading = ReadRecord(path, prototype);
    LoadedRecord<T> loaded = co_await std::move(reading);
    if (loaded.record) {
        // These checks add to the report that parsing filled, so a value of the right type but out
        // of range sends the file down the same mending path as an unreadable field.
        CheckRanges(*loaded.record, loaded.report);
        CheckAgainstGame(path, *loaded.record, loaded.report);
        if (loaded.report.ok()) {
            co_return std::move(loaded.record);
        }
    } else if (loaded.status == engine::ReadStatus::Error) {
        engine::Log::Error("Quintab File Read Error: " + loaded.failure);
    }
    const std::filesystem::path backup = engine::FileStore::BackupPath(path);
    std::error_code error;
    // Only a missing file counts as absent. One that exists but cannot be read is present, and is
    // set aside further down.
    const bool isPresent = loaded.status != engine::ReadStatus::Missing;
    const bool hasBackup = std::filesystem::exists(std::filesystem::symlink_status(backup, error));
    // Neither version exists, which is normal for a file that was not saved yet, so nothing is
    // logged.
    if (!isPresent && !hasBackup) {
        co_return std::nullopt;
    }
    LoadedRecord<T> fromBackup;
    if (hasBackup) {
        engine::Task<LoadedRecord<T>> readingBackup = ReadRecord(backup, prototype);
        fromBackup = co_await std::move(readingBackup);
        if (fromBackup.record) {
            CheckRanges(*fromBackup.record, fromBackup.report);
            // The main path is passed for the backup as well, because the slot check recognises
            // the player's inventory by that file name.
            CheckAgainstGame(path, *fromBackup.record, fromBackup.report);
        }
    }
    // Only a backup without problems may lend fields to a damaged file. When the main file gives
    // no record, a backup with problems is still used, as it is the only record left.
    const bool isBackupWhole = fromBackup.record && fromBackup.report.ok();

    if (loaded.record) {
        // The file parses but some fields are damaged: each is named, and a copy is kept before a save rewrites it.
        for (const std::string& problem : loaded.report.problems) {
            engine::Log::Warn("{}: {}", name, problem);
        }
        CopyAside(path);
        // The damaged version must not become the backup at the next save: the backup keeps what it holds.
        keepBackupOnce_.push_back(path);
        const std::vector<std::string> fields = loaded.report.DamagedFields();
        if (!isBackupWhole) {
            engine::Log::Warn("{} has damaged fields and no whole backup; kept a copy as {}, the damaged fields keep "
                              "their defaults",
                name, AsidePath(path).filename().string());
            co_return std::move(loaded.record);
        }
        engine::Log::Warn("{} has damaged fields; kept a copy as {} and took {} from {}", name,
            AsidePath(path).filename().string(),
            RecordJson::ParallelLists<T> ? std::string("every list") : fmt::format("{}", fmt::join(fields, ", ")),
            backup.filename().string());
        co_return TakeFields(std::move(*loaded.record), *fromBackup.record, fields, std::move(prototype));
    }

    if (fromBackup.record) {
        for (const std::string& problem : fromBackup.report.problems) {
            engine::Log::Warn("{}: {}", backup.filename().string(), problem);
        }
        // Moved, not copied: a copy of a file at the size cap would hold up the frame. A crash before the backup's
        // text is in place leaves the backup without its file, which the next start restores the same way.
        if (isPresent) {
            MoveAside(path);
        }
        // If the backup cannot be written back, the game still goes on with the record already in
        // memory, and the log says that this holds for this run only.
        const bool isInPlace = RestoreBackup(path);
        engine::Log::Warn("{} {}; restored the previous version from {}{}", name,
            isPresent ? "could not be read" : "was missing", backup.filename().string(),
            isInPlace ? "" : " for this run only");
        co_return std::move(fromBackup.record);
    }
    if (hasBackup && fromBackup.status == engine::ReadStatus::Error) {
        engine::Log::Error("Quintab File Read Error: " + fromBackup.failure);
    }
    if (!isPresent) {
        engine::Log::Warn("{} was missing and its backup could not be read; skipped it", name);
        co_return std::nullopt;
    }
    // Nothing is put in its place, so a move is as safe as a copy and leaves no unreadable file to trip on.
    MoveAside(path);
    engine::Log::Warn("{} could not be read and has no usable backup; kept it as {} and skipped it", name,
        AsidePath(path).filename().string());
    co_return std::nullopt;
}

// Returns whether a record was read, not whether it was applied completely. An exception from
// apply still gives true, so PlayerDataLoading does not start a new player on top of a database
// that was partly applied.
template <RecordJson::Record T>
engine::Task<bool> DataManager::LoadAndApply(std::filesystem::path path, T prototype, std::function<void(T&)> apply)
{
    bool isRead = false;
    try {
        engine::Task<std::optional<T>> loading = LoadSaveFile(path, std::move(prototype));
        std::optional<T> record = co_await std::move(loading);
        if (!record) {
            co_return false;
        }
        // Has to be set before apply runs: the handler below uses it to tell a failed read from a
        // failed apply, and copies the file aside only for the latter.
        isRead = true;
        apply(*record);
    } catch (const std::exception& e) {
        engine::Log::Error("{} could not be {}: {}; the other save files still load", path.filename().string(),
            isRead ? "applied completely" : "read", e.what());
        // The next save writes what the game holds now over the file; the copy keeps what the player had.
        if (isRead) {
            CopyAside(path);
        }
    }
    co_return isRead;
}

// Loads the files one after another, the database first, since without it the others have nothing
// to belong to and a new player is set up. A failure in one of the later files is logged and does
// not stop the rest.
engine::Task<void> DataManager::PlayerDataLoading()
{
    engine::Task<bool> loadingData
        = LoadAndApply<JsonData>(filePath, DatabasePrototype(), [this](JsonData& data) { ApplyDatabase(data); });
    const bool hasDatabase = co_await std::move(loadingData);
    if (!hasDatabase) {
        // Nothing usable: a new player, as when there is no file at all.
        engine::Log::Warn("No usable {}: starting as a new player", fileName);
        SetAsideOtherFiles();
        try {
            ApplyNewPlayer();
        } catch (const std::exception& e) {
            engine::Log::Error("The new player could not be set up completely: {}", e.what());
        }
        FinishLoad();
        co_return;
    }
    // The inventory goes before the map because ApplyMap starts the crafting resume, which can
    // place finished products in the inventory.
    engine::Task<bool> loadingInventory = LoadAndApply<InventoryModel>(
        inventoryFilePath, {}, [this](InventoryModel& inventory) { ApplyInventory(inventory); });
    co_await std::move(loadingInventory);
    engine::Task<bool> loadingMap
        = LoadAndApply<MapJsonData>(mapFilePath, {}, [this](MapJsonData& map) { ApplyMap(map); });
    co_await std::move(loadingMap);
    engine::Task<bool> loadingSeize = LoadAndApply<SeizeJsonData>(
        seizeFilePath, {}, [this](SeizeJsonData& seize) { seizeJson = std::move(seize.seizeJsonData); });
    co_await std::move(loadingSeize);
    // The bank is applied only when the star lab opens, but a damaged bank file is found and mended now, while its
    // backup still holds the last good version.
    // No save writes the bank before the lab opens, so a damaged file gets what was read of it back in place now.
    engine::Task<bool> checkingBank = LoadAndApply<InventoryModel>(bankFilePath, {}, [this](InventoryModel& bank) {
        // LoadSaveFile left this mark only if the bank file had damaged fields. A file that was
        // whole is not rewritten, and BackupFor uses the mark up with this write.
        if (std::find(keepBackupOnce_.begin(), keepBackupOnce_.end(), bankFilePath) != keepBackupOnce_.end()) {
            DataFileSave(bank, bankFilePath, BackupFor(bankFilePath));
        }
    });
    co_await std::move(checkingBank);
    FinishLoad();
}

// A damaged database without a whole backup arrives with its out-of-range values still in it, so
// they are bounded here once more: gold -5 becomes 0 and a volume of 1.7 becomes 1.
void DataManager::ApplyDatabase(JsonData& data)
{
    GameManager& hub = GameManager::Instance();
    hub.GoldAdd(std::max<int64_t>(data.gold, 0), false);
    hub.SoundValue(std::clamp(data.fxSound, 0.0f, 1.0f), std::clamp(data.bgSound, 0.0f, 1.0f));
    // A save without a language takes the currently selected locale, or keeps what the hub has
    // when there are no locales.
    if (!data.userLanguage.empty()) {
        hub.userLanguage = data.userLanguage;
    } else if (!engine::Localization::Current().AvailableLocales().empty()) {
        hub.userLanguage = engine::Localization::Current().SelectedLocale().name;
    }
    createWeapon = std::move(data.weapon);
    upgradeTM = CompleteUpgrades(data.upgradeTM, hub.weaponItem);
    float hp = data.starHP;
    // An infinite value passes the "above 0" check made while loading, so finiteness is tested
    // here.
    if (!std::isfinite(hp) || hp <= 0.0f) {
        engine::Log::Warn("{}: starHP {} is not usable; the star gets {}", fileName, hp, kNewPlayerHp);
        hp = kNewPlayerHp;
    }
    SetStarHp(hp);
    stageIndex = std::max(data.stageIndex, 1);
    bankState = data.bankState;
    if (bankState != kBankClosed && bankState != kBankOpened) {
        engine::Log::Warn(
            "{}: bankState {} is neither {} nor {}; the bank is closed", fileName, bankState, kBankClosed, kBankOpened);
        bankState = kBankClosed;
    }
    ShowStageIndex();
    if (hub.generalMethod) {
        hub.generalMethod->indexEnemy = std::max(data.indexEnemy, 1);
    }
    miningJsonData = std::move(data.miningData);
    defenceCount = data.defenceCount;
    if (defenceCount < 0) {
        engine::Log::Warn("{}: defenceCount {} is below 0; it gets {}", fileName, defenceCount, kNewPlayerDefence);
        defenceCount = kNewPlayerDefence;
    }
    inMaterials = data.dUpgradeItems;
    seizeUpgradeData = data.seizeData;
    // Stores the save's stamp before it starts its request, so loadDate is already set when the
    // map's crafting resume needs it.
    TimeSpanGold(data);
    StartCoroutine(LanguageCheck());
}

void DataManager::ApplyInventory(const InventoryModel& model)
{
    GameManager& hub = GameManager::Instance();
    if (!hub.inventory || !hub.generalMethod) {
        engine::Log::Error("{} was not applied: the hub has no inventory", inventoryFileName);
        return;
    }
    Inventory& inventory = *hub.inventory;
    const int slotCount = static_cast<int>(inventory.slots.size());
    // CheckAgainstGame only reports, so bad entries can still arrive here. Each one is skipped by
    // itself and the other stacks load as usual.
    for (const BankJsonData& entry : InventoryEntries(model)) {
        if (entry.itemArrayNumber < 0 || entry.itemArrayNumber >= slotCount) {
            engine::Log::Warn("{}: slot {} lies outside the {} slots; '{}' skipped", inventoryFileName,
                entry.itemArrayNumber, slotCount, entry.itemId);
            continue;
        }
        if (FindItem(*hub.generalMethod, entry.itemId) == nullptr) {
            engine::Log::Warn("{}: no catalogue item '{}'; slot {} stays empty", inventoryFileName, entry.itemId,
                entry.itemArrayNumber);
            continue;
        }
        if (entry.itemCount <= 0) {
            engine::Log::Warn("{}: count {} of '{}' in slot {} skipped", inventoryFileName, entry.itemCount,
                entry.itemId, entry.itemArrayNumber);
            continue;
        }
        inventory.LoadToInven(entry.itemArrayNumber, entry.itemId, entry.itemCount);
    }
}

void DataManager::ApplyMap(MapJsonData& map)
{
    GameManager& hub = GameManager::Instance();
    tileBaseData = std::move(map.tileBaseData);
    mapItemData = std::move(map.mpaItemData);
    // From here on WriteSaveFiles writes the map even if the player removes every tile.
    isMapDirty = true;
    for (const CreateItemModel& placed : mapItemData) {
        // A generator keeps its record but gets no panel. Positions in mapItemData and
        // itemPlaneList therefore differ: with a generator as record 0 and a crafter as record 1,
        // the crafter's panel is the first one added.
        if (placed.itemName == "Generator") {
            continue;
        }
        if (!timePlane.build) {
            engine::Log::Error("No crafting panel template: '{}' gets no panel", placed.itemName);
            continue;
        }
        engine::InstantiateOptions options;
        options.parent = hub.itemPlanePos;
        engine::GameObject& panel = engine::Instantiate(timePlane, options);
        // The panel starts folded; its main body is the first child.
        if (panel.transform().childCount() > 0) {
            panel.transform().children().front()->localScale = {1.0f, 0.0f, 1.0f};
        }
        timeObject = &panel;
        // The cell is what later joins a panel to its record: TimePlaySetting compares it with the
        // record's position.
        ItemPlaneModel entry{Cell{placed.pos.x, placed.pos.y, 0}, {}, {}};
        if (ICraftingPanel* crafting = panel.GetComponent<ICraftingPanel>()) {
            entry.item = crafting->Panel();
            entry.panel = crafting;
        } else {
            engine::Log::Error("The crafting panel template has no panel component");
        }
        // The entry is added even without a panel component; ItemPlaneCreate tests for that before
        // it resumes a craft.
        hub.itemPlaneList.push_back(std::move(entry));
    }
    // Runs on its own with a delay and a time request, so the load can finish before the crafts
    // are resumed.
    TimePlaySetting().Forget();
}

// Every load path has to end here: saves and NodeWeaponAfterLoad wait for this flag without a time
// limit.
void DataManager::FinishLoad()
{
    isLoadFinished_ = true;
    if (GameManager::HasInstance()) {
        GameManager::Instance().isOpenMenu = false;
    }
}

engine::Routine DataManager::NewPlayerStateValue()
{
    co_await Util::DELAY03;
    // An exception must not keep FinishLoad from running, so a new player who is only partly set
    // up still gets a finished load.
    try {
        ApplyNewPlayer();
    } catch (const std::exception& e) {
        engine::Log::Error("The new player could not be set up completely: {}", e.what());
    }
    FinishLoad();
}

void DataManager::ApplyNewPlayer()
{
    GameManager& hub = GameManager::Instance();
    engine::Localization& localization = engine::Localization::Current();
    const std::string locale
        = localization.AvailableLocales().empty() ? std::string() : localization.SelectedLocale().name;
    hub.GoldAdd(kNewPlayerGold, false);
    hub.SoundValue(1.0f, 1.0f);
    hub.userLanguage = locale;
    SetStarHp(kNewPlayerHp);
    stageIndex = kNewPlayerStage;
    ShowStageIndex();
    if (hub.generalMethod) {
        hub.generalMethod->indexEnemy = kNewPlayerWave;
    }
    defenceCount = kNewPlayerDefence;
    seizeUpgradeData = NewPlayerSeizeData();
    // An empty list of saved entries gives each tower its new-player rows without a warning.
    upgradeTM = CompleteUpgrades({}, hub.weaponItem);
}

SeizeUpgradeData DataManager::NewPlayerSeizeData()
{
    SeizeUpgradeData data;
    data.laserDamage = 2.0f;
    data.gunDamage = 0.5f;
    data.missileDamage = 1.0f;
    data.armored = 20.0f;
    data.starPoint = 0.0f;
    data.nowStarPoint = 100.0f;
    return data;
}

// Without a weapon definition the entry has its name but no rows.
UpgradeTotalModel DataManager::NewPlayerUpgrade(std::string towerName, const CreatedWeaponInfo* weapon)
{
    UpgradeTotalModel entry;
    entry.towerName = std::move(towerName);
    if (weapon != nullptr) {
        for (size_t row = 0; row < weapon->upgradeTitle.size(); ++row) {
            entry.upgradeModelData.push_back(NewPlayerRow(*weapon, row));
        }
    }
    return entry;
}

// Always gives kTowerCount entries in the order of kTowerNames, whatever the order in the file, so
// upgradeTM can be indexed by tower. The weapon's titles decide the number of rows: with 3 titles,
// a save with 5 rows keeps the first 3, and a save with 2 rows gets a new-player row as its third.
std::vector<UpgradeTotalModel> DataManager::CompleteUpgrades(
    const std::vector<UpgradeTotalModel>& loaded, const std::vector<const CreatedWeaponInfo*>& weapons)
{
    std::vector<UpgradeTotalModel> complete;
    for (int t = 0; t < kTowerCount; ++t) {
        const std::string name(kTowerNames[static_cast<size_t>(t)]);
        const CreatedWeaponInfo* weapon
            = static_cast<size_t>(t) < weapons.size() ? weapons[static_cast<size_t>(t)] : nullptr;
        UpgradeTotalModel entry = NewPlayerUpgrade(name, weapon);
        const auto found = std::find_if(
            loaded.begin(), loaded.end(), [&](const UpgradeTotalModel& e) { return e.towerName == name; });
        // An empty list means a new player or a save without upgrades, so only a list that misses
        // single towers is worth a warning.
        if (found == loaded.end() && !loaded.empty()) {
            engine::Log::Warn("upgradeTM: no entry for {}; it gets its new-player rows", name);
        }
        if (found != loaded.end()) {
            const size_t kept = std::min(entry.upgradeModelData.size(), found->upgradeModelData.size());
            for (size_t row = 0; row < kept; ++row) {
                const UpgradeModel& saved = found->upgradeModelData[row];
                if (IsUsableRow(saved)) {
                    entry.upgradeModelData[row] = saved;
                } else {
                    engine::Log::Warn("upgradeTM: row {} of {} (count {}, cost {}, value {}) is not usable; it gets "
                                      "its new-player values",
                        row, name, saved.upgradCount, saved.upgradeCost, saved.upgradeValue);
                }
            }
        }
        complete.push_back(std::move(entry));
    }
    // Entries with unknown tower names were not copied above; this pass only reports them.
    for (const UpgradeTotalModel& entry : loaded) {
        if (std::find(kTowerNames.begin(), kTowerNames.end(), entry.towerName) == kTowerNames.end()) {
            engine::Log::Warn("upgradeTM: the entry of tower '{}' names no tower kind; its {} row(s) are dropped",
                entry.towerName, entry.upgradeModelData.size());
        }
    }
    return complete;
}

void DataManager::SetStarHp(float hp)
{
    if (!HpHooks::Current().setHpValue.InvokeIfAny(hp)) {
        // No bar listens yet: the hub still gets the value, so the next save keeps the star's HP.
        engine::Log::Error("HpBar.setHpValue has no subscriber; the star's HP {} is set on the hub directly", hp);
        GameManager::Instance().SetStarHp(hp);
    }
}

void DataManager::ShowStageIndex()
{
    GameManager& hub = GameManager::Instance();
    if (hub.generalMethod && hub.generalMethod->indexText) {
        hub.generalMethod->indexText->SetText(GameManager::GoldTextConvert(stageIndex));
    }
}

engine::Routine DataManager::LanguageCheck()
{
    // The locale list is read only after localization is ready, since the index is checked against
    // its length below.
    engine::Completion ready = engine::Localization::Current().WaitUntilInitialized();
    co_await ready;
    GameManager& hub = GameManager::Instance();
    const auto found = std::find(kLocaleNames.begin(), kLocaleNames.end(), hub.userLanguage);
    if (found == kLocaleNames.end()) {
        engine::Log::Warn("The saved language '{}' is not one of the game's; the selection stays", hub.userLanguage);
        co_return;
    }
    const int index = static_cast<int>(found - kLocaleNames.begin());
    if (index >= static_cast<int>(engine::Localization::Current().AvailableLocales().size())) {
        engine::Log::Warn("The saved language '{}' is not available; the selection stays", hub.userLanguage);
        co_return;
    }
    hub.UserLocalization(index);
}

// ---------------------------------------------------------------------------------------------------------------
// Upgrade rows

int DataManager::UpgradeDataIndex(std::string_view name)
{
    // Starts at 1 because index 0 is also the answer for an unknown name. A caller that must tell
    // the first tower from no match has to compare the name itself, as UpgradeValueInitialization
    // does.
    for (int t = 1; t < kTowerCount; ++t) {
        if (name == kTowerNames[static_cast<size_t>(t)]) {
            return t;
        }
    }
    return 0;
}

// A tower number out of range is dropped without a message here, while UpgradeDataSave logs a row
// that does not exist.
void DataManager::UpgradeDataRegister(int towerName, int dataIndex, const UpgradeModel& model)
{
    if (towerName < 0 || towerName >= kTowerCount) {
        return;
    }
    UpgradeDataSave(towerName, dataIndex, model);
}

void DataManager::UpgradeDataSave(int index, int dataIndex, const UpgradeModel& data)
{
    // Only existing rows are overwritten; the lists do not grow. The negative tests come before
    // the casts to an unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= upgradeTM.size() || dataIndex < 0
        || static_cast<size_t>(dataIndex) >= upgradeTM[static_cast<size_t>(index)].upgradeModelData.size()) {
        engine::Log::Error("Upgrade row {} of tower {} does not exist; not stored", dataIndex, index);
        return;
    }
    upgradeTM[static_cast<size_t>(index)].upgradeModelData[static_cast<size_t>(dataIndex)] = data;
}

void DataManager::UpgradeValueInitialization(std::string_view itemName)
{
    const auto t = static_cast<size_t>(UpgradeDataIndex(itemName));
    if (t == 0 && itemName != kTowerNames[0]) {
        engine::Log::Warn(
            "'{}' names no tower kind; the {} rows are reset, as its index is 0", itemName, kTowerNames[0]);
    }
    const std::vector<const CreatedWeaponInfo*>& weapons = GameManager::Instance().weaponItem;
    if (t >= upgradeTM.size() || t >= weapons.size() || weapons[t] == nullptr) {
        engine::Log::Error("No upgrade entry for '{}' to reset", itemName);
        return;
    }
    const CreatedWeaponInfo& weapon = *weapons[t];
    std::vector<UpgradeModel>& rows = upgradeTM[t].upgradeModelData;
    // The list may grow but does not shrink. With 3 titles and 5 rows, rows 0 to 2 are reset and
    // rows 3 and 4 keep their values.
    rows.resize(std::max(rows.size(), weapon.upgradeTitle.size()));
    for (size_t row = 0; row < weapon.upgradeTitle.size(); ++row) {
        rows[row] = NewPlayerRow(weapon, row);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The main scene's opening

void DataManager::NodeWeapon() { NodeWeaponAfterLoad().Forget(); }

engine::Task<void> DataManager::NodeWeaponAfterLoad()
{
    // createWeapon is filled by ApplyDatabase, so an earlier rebuild would find it empty.
    if (!isLoadFinished_) {
        co_await engine::WaitUntil([this] { return isLoadFinished_; });
    }
    GameManager& hub = GameManager::Instance();
    // A copy: a node's rebuild may edit the list.
    const std::vector<SaveWeaponModel> weapons = createWeapon;
    for (const SaveWeaponModel& weapon : weapons) {
        // If nobody listens for one weapon, nobody will for the next, so the loop ends with a
        // single message for all.
        if (!hub.loadDataWeapon.InvokeIfAny(weapon)) {
            engine::Log::Error(
                "No build nodes listen on loadDataWeapon; {} saved weapon(s) not rebuilt", weapons.size());
            break;
        }
    }
    StartCoroutine(FadeInLater());
    if (isComplete) {
        CreateItemMessage().Forget();
    }
    if (isBonusCheck) {
        StartCoroutine(DelayBonusView());
        // Cleared once the payout has been started, so the next opening of the main scene does not
        // pay the same bonus again.
        isBonusCheck = false;
    }
}

engine::Routine DataManager::FadeInLater()
{
    co_await Util::DELAY05;
    GameManager::Instance().FadeIn();
}

void DataManager::SeizeBattleData(engine::Vector3 pos, const SeizeStarData* data, bool isBattle)
{
    starPos = pos;
    starData = data;
    isBattleMode = isBattle;
}

// ---------------------------------------------------------------------------------------------------------------
// The offline bonus and the crafting resume

namespace {

constexpr int64_t kHourSeconds = 3600;
constexpr int64_t kDaySeconds = 24 * kHourSeconds;
constexpr int kGoldPerHour = 4200;
// Equals five hours at the hourly rate, 5 * 4200, and is reached as soon as more than four whole
// hours have passed.
constexpr int kMaxBonusGold = 21000;
constexpr int kGoldHours = 4;
constexpr int kMaxBonusItems = 24;

} // namespace

// Only whole hours count. 59 minutes give nothing; 3 h 59 min give 3 * 4200 = 12600 gold and 3
// items; 4 h 30 min give 16800 and 4; 5 h give 21000 and 5. From a day on it stays at 21000 gold
// and 24 items. A negative time gives neither.
DataManager::OfflineBonus DataManager::BonusFor(int64_t secondsAway)
{
    OfflineBonus bonus;
    if (secondsAway < 0) {
        return bonus;
    }
    if (secondsAway >= kDaySeconds) {
        bonus.gold = kMaxBonusGold;
    } else {
        const auto hours = static_cast<int>(secondsAway / kHourSeconds);
        bonus.gold = hours <= kGoldHours ? hours * kGoldPerHour : kMaxBonusGold;
    }
    if (secondsAway >= kHourSeconds) {
        bonus.items = static_cast<int>(std::min<int64_t>(secondsAway / 60 / 60, kMaxBonusItems));
    }
    return bonus;
}

std::optional<int64_t> DataManager::SecondsBetween(std::string_view from, std::string_view to)
{
    const std::optional<engine::HttpDate::TimePoint> start = engine::HttpDate::ParseIso8601Utc(from);
    const std::optional<engine::HttpDate::TimePoint> end = engine::HttpDate::ParseIso8601Utc(to);
    if (!start || !end) {
        return std::nullopt;
    }
    // The difference is signed: it is negative when the second time is earlier, which both callers
    // test for.
    return (*end - *start).count();
}

// Rounds to whole minutes, so the result is a multiple of 60: 29 s give 0, 90 s are 1.5 minutes
// and give 120, and 150 s are 2.5 minutes and also give 120, as a half goes to the even number.
int DataManager::CraftSeconds(int64_t secondsAway)
{
    if (secondsAway <= 0) {
        return 0;
    }
    // The minutes as a 32-bit float, to the nearest whole number (halves to the even one).
    const auto minutes = static_cast<float>(static_cast<double>(secondsAway) / 60.0);
    const float whole = std::nearbyint(minutes);
    // Half of the minutes that fit an int leaves room for the multiplication by 60, even after the
    // limit has been rounded to a float.
    constexpr float kMaxMinutes = static_cast<float>(std::numeric_limits<int>::max() / 60 / 2);
    return static_cast<int>(std::min(whole, kMaxMinutes)) * 60;
}

void DataManager::TimeSpanGold(const JsonData& saveData)
{
    // Kept apart from dateTime, which each new time request overwrites, so the bonus and the
    // crafts both measure from the stamp that was loaded.
    loadDate = saveData.dateTime;
    TimeSpanGoldAsk().Forget();
}

// Only works out the amounts and raises isBonusCheck. The payout starts when NodeWeaponAfterLoad
// finds the flag set.
engine::Task<void> DataManager::TimeSpanGoldAsk()
{
    engine::Task<std::optional<std::string>> asking = WebTime();
    const std::optional<std::string> answer = co_await std::move(asking);
    dateTime = answer.value_or(std::string());
    if (!answer || loadDate.empty()) {
        engine::Log::Info("No offline bonus: {}", !answer ? "the time probe gave no time" : "the save has no stamp");
        co_return;
    }
    const std::optional<int64_t> away = SecondsBetween(loadDate, *answer);
    if (!away) {
        engine::Log::Warn("No offline bonus: the stamp '{}' or the time '{}' does not read", loadDate, *answer);
        co_return;
    }
    if (*away < 0) {
        engine::Log::Warn("No offline bonus: the time {} lies before the save's stamp {}", *answer, loadDate);
        co_return;
    }
    const OfflineBonus bonus = BonusFor(*away);
    bonusGold = bonus.gold;
    if (bonusGold > 0) {
        isBonusCheck = true;
    }
    if (bonus.items > 0) {
        bonusItem = bonus.items;
        isBonusCheck = true;
    }
    engine::Log::Info("Away for {} s since {}: offline gold {}, item budget {}", *away, loadDate, bonusGold, bonusItem);
}

// Gives -1 when no time away can be worked out, 0 when the new time lies before the save's stamp,
// and otherwise the rounded seconds. The caller turns -1 into 0.
engine::Task<int> DataManager::TimeInterval()
{
    engine::Task<std::optional<std::string>> asking = WebTime();
    const std::optional<std::string> answer = co_await std::move(asking);
    dateTime = answer.value_or(std::string());
    if (!answer) {
        co_return -1;
    }
    const std::optional<int64_t> away = SecondsBetween(loadDate, *answer);
    if (!away) {
        engine::Log::Warn("The save's stamp '{}' does not read; the crafts count no time away", loadDate);
        co_return -1;
    }
    if (*away < 0) {
        engine::Log::Warn(
            "The time {} lies before the save's stamp {}; the crafts count no time away", *answer, loadDate);
        co_return 0;
    }
    co_return CraftSeconds(*away);
}

std::optional<int> DataManager::ProductionTime(std::string_view itemId) const
{
    for (const MapItemValue* value : mapItemList) {
        if (value != nullptr && value->mapItemID == itemId) {
            return value->time;
        }
    }
    // An item without a production time gives no value, and TimePlaySetting then leaves out its
    // range check.
    return std::nullopt;
}

engine::Task<void> DataManager::TimePlaySetting()
{
    co_await Util::DELAY05;
    engine::Task<int> asking = TimeInterval();
    int timeDelay = co_await std::move(asking);
    if (timeDelay < 0) {
        engine::Log::Info("The crafts count no time away: the time probe gave none");
        timeDelay = 0;
    }
    GameManager& hub = GameManager::Instance();
    for (size_t i = 0; i < mapItemData.size(); ++i) {
        CreateItemModel& record = mapItemData[i];
        if (!record.isCreateCheck) {
            continue;
        }
        const Item* product = hub.generalMethod ? hub.generalMethod->FindItem(record.itemCompleteId) : nullptr;
        if (product == nullptr) {
            engine::Log::Warn("mpadata.json: the craft at ({}, {}) names no catalogue product '{}'; its panel stays "
                              "as it was made",
                record.pos.x, record.pos.y, record.itemCompleteId);
            continue;
        }
        int delay = timeDelay;
        const std::optional<int> production = ProductionTime(record.itemId);
        // The saved remainder cannot be trusted, so the craft starts over and the time away is not
        // taken off: with a production time of 600 s and 900 s saved, it resumes with 600 s and a
        // delay of 0.
        if (production && (record.time < 0 || record.time > *production)) {
            engine::Log::Warn("mpadata.json: the craft at ({}, {}) has {} s left, outside 0 to its {} s; it starts "
                              "again at {} s",
                record.pos.x, record.pos.y, record.time, *production, *production);
            record.time = *production;
            delay = 0;
        } else if (record.time <= 0) {
            // Saved as under way with nothing left: the product is due now.
            PayLoadedCraft(static_cast<int>(i), product);
            continue;
        }
        // Panels are found by cell, since their positions in the list do not follow those of the
        // records.
        for (size_t p = 0; p < hub.itemPlaneList.size() && record.time > 0; ++p) {
            const Cell& cell = hub.itemPlaneList[p].pos;
            if (cell.x == record.pos.x && cell.y == record.pos.y) {
                ItemPlaneCreate(static_cast<int>(i), static_cast<int>(p), delay, product);
                break;
            }
        }
    }
}

void DataManager::ItemPlaneCreate(int index, int next, int timeDelay, const Item* completeItem)
{
    GameManager& hub = GameManager::Instance();
    if (index < 0 || static_cast<size_t>(index) >= mapItemData.size() || next < 0
        || static_cast<size_t>(next) >= hub.itemPlaneList.size() || completeItem == nullptr) {
        engine::Log::Error("No craft to resume: record {}, panel {}", index, next);
        return;
    }
    timeDelay = std::max(timeDelay, 0);
    CreateItemModel& record = mapItemData[static_cast<size_t>(index)];
    // With 300 s left and 120 s away a powered craft resumes with 180 s; after 400 s away the rest
    // is negative and the product is paid at once. A rest of exactly 0 still goes to the panel.
    if (record.isPowerChcek && record.time - timeDelay < 0) {
        PayLoadedCraft(index, completeItem);
        return;
    }
    ICraftingPanel* panel = hub.itemPlaneList[static_cast<size_t>(next)].panel.Get();
    if (panel == nullptr) {
        engine::Log::Error("The craft at ({}, {}) has no crafting panel to resume on", record.pos.x, record.pos.y);
        return;
    }
    // Without power the time away does not count, so the craft resumes with all the time it had
    // left.
    if (!record.isPowerChcek) {
        panel->ItemCreateRestart(completeItem, record.time, index, false);
    } else {
        panel->ItemCreateRestart(completeItem, record.time - timeDelay, index, true);
    }
}

// Takes index unchecked, so callers must pass a valid record. Clearing isCreateCheck marks the
// craft as no longer under way, so a later save does not bring it back; isComplete asks for the
// message in the main scene.
void DataManager::PayLoadedCraft(int index, const Item* completeItem)
{
    CreateItemModel& record = mapItemData[static_cast<size_t>(index)];
    record.isCreateCheck = false;
    AddItemOrGold(completeItem, 1, "a craft finished while away");
    isComplete = true;
    engine::Log::Info(
        "The craft at ({}, {}) finished while away: one '{}'", record.pos.x, record.pos.y, completeItem->itemID);
}

int DataManager::AddItemOrGold(const Item* item, int count, std::string_view source)
{
    if (item == nullptr || count <= 0) {
        return 0;
    }
    GameManager& hub = GameManager::Instance();
    // Starts at the full count, so without an inventory everything is paid as gold. With 5 items
    // at 40 gold each and room for 3, two are paid as 80 gold and the call returns 3.
    int notPlaced = count;
    if (hub.inventory) {
        hub.inventory->AddItem(item, count, &notPlaced);
    }
    if (notPlaced > 0) {
        const int64_t gold = item->itemGold * notPlaced;
        engine::Log::Warn(
            "{}: no room in the inventory for {} of '{}'; paid as {} gold", source, notPlaced, item->itemID, gold);
        hub.GoldAdd(gold, false);
    }
    return count - notPlaced;
}

// isComplete is cleared before the wait, so a second call in the meantime shows no second message.
// isCraftMessageWaiting_ covers the same wait and holds the bonus message back.
engine::Task<void> DataManager::CreateItemMessage()
{
    if (!isComplete) {
        co_return;
    }
    isComplete = false;
    isCraftMessageWaiting_ = true;
    co_await Util::DELAY2;
    isCraftMessageWaiting_ = false;
    GameManager& hub = GameManager::Instance();
    if (!hub.generalMethod || !hub.generalMethod->message) {
        engine::Log::Error("No message panel for the crafts finished while away");
        co_return;
    }
    hub.generalMethod->message->MessageText("", "item_complete_title", "item_complete");
}

engine::Routine DataManager::DelayBonusView()
{
    // The materials are handed out at once, before the delay; the gold and the message that lists
    // both come afterwards.
    if (!miningJsonData.empty()) {
        BonusMaterials();
    }
    co_await Util::DELAY2;
    // The finished-craft message goes first; this one then waits for its show to end.
    if (isCraftMessageWaiting_) {
        co_await engine::WaitUntil([this] { return !isCraftMessageWaiting_; });
    }
    BonusGoldAdd();
}

int DataManager::BonusItemChoose(const std::vector<float>& weights) const
{
    return GameManager::Instance().Choose(weights);
}

void DataManager::BonusMaterials()
{
    GameManager& hub = GameManager::Instance();
    if (!hub.generalMethod || miningJsonData.empty()) {
        return;
    }
    const GeneralMethod& general = *hub.generalMethod;
    std::vector<float> weightsA;
    std::vector<float> weightsB;
    for (const Item* item : general.itmeTypeA) {
        // A missing item gets weight 0 instead of being left out, so a position in the weights
        // still names the same position in the item list.
        weightsA.push_back(item != nullptr ? item->chance : 0.0f);
    }
    for (const Item* item : general.itmeTypeB) {
        weightsB.push_back(item != nullptr ? item->chance : 0.0f);
    }
    // Turns the item budget into rounds in which each ship brings one item. 10 items over 3 ships
    // give 3 rounds and 9 items, the remainder is dropped, and 2 items over 3 ships give no round.
    // The test for an empty list above also rules out a division by zero.
    bonusItem = std::clamp(bonusItem, 0, kMaxBonusItems) / static_cast<int>(miningJsonData.size());
    rewardItemImage.clear();
    // Set even when no round follows, so BonusGoldAdd still opens its message, then with an empty
    // picture list.
    isRewardItemImageSet_ = true;
    for (int pass = 0; pass < bonusItem; ++pass) {
        for (const MiningJsonData& ship : miningJsonData) {
            // A ship whose name does not contain "miningA" draws from the second mineral list.
            const bool isTypeA = ship.itemName.find("miningA") != std::string::npos;
            const std::vector<const Item*>& minerals = isTypeA ? general.itmeTypeA : general.itmeTypeB;
            const int g = BonusItemChoose(isTypeA ? weightsA : weightsB);
            if (g < 0 || static_cast<size_t>(g) >= minerals.size() || minerals[static_cast<size_t>(g)] == nullptr) {
                engine::Log::Error("The offline bonus finds no mineral for ship '{}'", ship.itemName);
                continue;
            }
            const Item* mineral = minerals[static_cast<size_t>(g)];
            AddItemOrGold(mineral, 1, "the offline bonus");
            // The picture is listed even if the mineral found no room and was paid as gold.
            rewardItemImage.push_back(mineral->itemImage);
        }
    }
}

void DataManager::BonusGoldAdd()
{
    GameManager& hub = GameManager::Instance();
    if (bonusGold > 0 || isRewardItemImageSet_) {
        if (hub.generalMethod && hub.generalMethod->message) {
            // Left unset when no materials were handed out in this run, which the message box
            // receives as something other than an empty list.
            std::optional<std::vector<std::string>> images;
            if (isRewardItemImageSet_) {
                images = rewardItemImage;
            }
            hub.generalMethod->message->MessageBoxGold(
                "", "null", "bonus_gold_info", std::max(bonusGold, 0), std::move(images));
        } else {
            engine::Log::Error("No message panel for the offline bonus");
        }
    }
    // The gold is paid whether or not a message panel was there to announce it.
    if (bonusGold > 0) {
        hub.GoldAdd(bonusGold, true);
    }
}
