#pragma once
// The persistence hub: the player's saved state in public fields, the five save files, the start-up load and
// the new-player set-up, and the web time probe that stamps every save.

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/storage/FileStore.h"
#include "engine/tasks/Tasks.h"
#include "game/core/Singleton.h"
#include "game/core/model/InventoryModel.h"
#include "game/core/model/JsonData.h"
#include "game/core/model/MapJsonData.h"
#include "game/core/model/RecordJson.h"
#include "game/core/model/SeizeJsonData.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CreatedWeaponInfo;
struct Item;
struct MapItemValue;
struct SeizeStarData;
class Inventory;
class Slot;

class DataManager : public Singleton<DataManager> {
public:
    /// The tower kinds; member names are the `towerName` values of `upgradeTM`, and their order is the order
    /// of `upgradeTM` and of `GameManager::weaponItem`.
    enum class TowerName { Vulcan = 0, Cannon = 1, Laser = 2, Robot = 3 };
    static constexpr int kTowerCount = 4;

    /// The save files' names in the persistent data folder.
    static constexpr std::string_view fileName = "database.json";
    static constexpr std::string_view mapFileName = "mpadata.json";
    static constexpr std::string_view inventoryFileName = "inventory.json";
    static constexpr std::string_view bankFileName = "bank.json";
    static constexpr std::string_view seizeFileName = "seize.json";
    /// Where an unreadable save file is kept aside: `<name>.bad`.
    static constexpr std::string_view badFileSuffix = ".bad";
    /// The web time probe's limits per host once the application's quit notice is out (seconds; the settings'
    /// limits apply when they are shorter): the quit waits for the save only so long.
    static constexpr float quitConnectTimeoutSeconds = 2.0f;
    static constexpr float quitTotalTimeoutSeconds = 3.0f;

    // Saved state, edited in place by the game and copied into fresh records at every save.
    std::vector<SaveWeaponModel> createWeapon;
    std::vector<UpgradeTotalModel> upgradeTM;
    std::vector<TileBaseModel> tileBaseData;
    std::vector<CreateItemModel> mapItemData;
    std::vector<MiningJsonData> miningJsonData;
    std::vector<std::string> seizeJson;
    int stageIndex = 0;
    int defenceCount = 0;
    std::vector<std::string> inMaterials;
    int bankState = 0;
    SeizeUpgradeData seizeUpgradeData;

    /// Made empty at start; nothing else uses it.
    std::vector<MapJsonData> mapJsonData;
    /// The base was loaded from "mpadata.json" or edited this run: every save then writes "mpadata.json", with
    /// empty lists when the base is empty. The base editor sets it when it changes the map.
    bool isMapDirty = false;
    /// The bank grid while the star lab shows it: every save then also writes "bank.json" from its slots.
    engine::Ref<Inventory> bankInventory;

    /// The crafting panel template; the load makes one panel per placed item that is not a generator.
    engine::Template timePlane;
    /// The placeable base items (entry 0 the generator): the crafting resume checks a loaded craft's time against
    /// its item's production time.
    std::vector<const MapItemValue*> mapItemList;
    /// The last crafting panel made at load.
    engine::Ref<engine::GameObject> timeObject;

    // The conquest hand-off: the star under attack, the star map's camera position, a battle from the map.
    const SeizeStarData* starData = nullptr;
    engine::Vector3 starPos;
    bool isBattleMode = false;

    /// The last answer of the web time probe (ISO 8601 UTC), empty when it gave none.
    std::string dateTime;
    /// The stamp read from "database.json" at start-up.
    std::string loadDate;
    /// The two web time hosts, from the settings when the manager starts.
    std::string url;
    std::string urlReload;

    // The offline bonus, paid at the next main-scene start.
    int bonusGold = 0;
    int bonusItem = 0;
    bool isBonusCheck = false;
    std::vector<std::string> rewardItemImage;
    /// A craft finished while the game was closed; its message is due at the next main-scene start.
    bool isComplete = false;

    /// Full paths of the five files, formed when the manager starts.
    std::filesystem::path filePath;
    std::filesystem::path mapFilePath;
    std::filesystem::path inventoryFilePath;
    std::filesystem::path bankFilePath;
    std::filesystem::path seizeFilePath;

    /// True once the start-up load or the new-player set-up has ended, whichever way.
    bool isLoadFinished() const { return isLoadFinished_; }
    /// True while a save is running.
    bool isSaving() const { return isSaving_; }

    /// Writes the save files: "database.json" always (stamped with the probe's time, or "" without one),
    /// "inventory.json" when the player grid has slots, "mpadata.json" when the base was loaded or edited, "seize.json"
    /// when a star is conquered and "bank.json" while the bank grid is loaded. Every value is taken at one moment,
    /// after the probe answered and the start-up load has ended. One save runs at a time: a save asked for while one
    /// runs runs once more after it. Gives whether every write it attempted succeeded. Holds the application's quit
    /// until it ends.
    engine::Task<bool> SaveData();
    /// Writes "bank.json" from the bank grid's slots; nothing when there are none. Gives whether it was written
    /// (true when there was nothing to write).
    bool SaveBankData(const std::vector<engine::Ref<Slot>>& bankSlots);
    /// The entries of "bank.json", or nothing when it is missing or unreadable.
    engine::Task<std::optional<std::vector<BankJsonData>>> LoadBankData();

    /// The entries of the parallel lists of an inventory record, read to the shortest list.
    static std::vector<BankJsonData> InventoryEntries(const InventoryModel& model);
    /// One entry per slot holding an item (item id, slot index, count) in slot order.
    static InventoryModel InventoryRecord(const std::vector<engine::Ref<Slot>>& slots);

    /// Writes `record` as pretty JSON to `path` in one crash-safe whole-file write. Logs "Directory does not
    /// exist: " with the folder, or "Quintab File Save Error: " with the reason, and gives false when it could not;
    /// a record that has no JSON text writes nothing. `backup` says whether the replaced file becomes the backup.
    template <RecordJson::Record T>
    static bool DataFileSave(
        T& record, const std::filesystem::path& path, engine::BackupMode backup = engine::BackupMode::Rotate);
    /// Reads `path` as a T and parses it on a worker thread, resuming on the main loop. Keys missing from the
    /// file keep the values of `record`. Nothing for a missing file; for an unreadable one (not JSON, larger than
    /// the settings' `saveFileMaxBytes`, not a regular file), nothing and the log line "Quintab File Read
    /// Error: " with the reason.
    template <RecordJson::Record T>
    engine::Task<std::optional<T>> DataFileLoad(std::filesystem::path path, T record = T{});

    /// What one save file read gave: the record (when the text is a JSON object) with the problems of its
    /// fields, or why there is none.
    template <RecordJson::Record T> struct LoadedRecord {
        engine::ReadStatus status = engine::ReadStatus::Missing;
        std::optional<T> record;
        RecordJson::Report report;
        std::string failure; ///< when there is no record and the file exists
    };
    /// Reads and parses `path` on a worker thread, keys the file lacks keeping the values of `record`.
    template <RecordJson::Record T>
    static engine::Task<LoadedRecord<T>> ReadRecord(std::filesystem::path path, T record);
    /// The settings' cap on the size of a save file.
    static std::size_t SaveFileMaxBytes();

    /// Sets the menu lock and starts the load of the save files, or the new-player set-up when there is neither
    /// "database.json" nor its backup. Called once, at the end of the manager's start.
    void LoadData();
    /// Reads "database.json", "inventory.json", "mpadata.json" and "seize.json" in that order and applies them,
    /// each on its own: a file that fails to read or apply leaves the others to load. Without a usable
    /// "database.json" the player starts as new and the other files are not read.
    engine::Task<void> PlayerDataLoading();
    /// Sets up a new player 0.3 s after it starts.
    engine::Routine NewPlayerStateValue();
    /// Selects the saved locale once the localisation is ready.
    engine::Routine LanguageCheck();

    /// The `upgradeTM` entry of a tower name: "Cannon" 1, "Laser" 2, "Robot" 3, any other 0.
    static int UpgradeDataIndex(std::string_view name);
    /// Stores `model` as row `dataIndex` of tower `towerName` (0 to 3; any other number is ignored).
    void UpgradeDataRegister(int towerName, int dataIndex, const UpgradeModel& model);
    /// Replaces row `dataIndex` of entry `index` of `upgradeTM`; indices outside the lists are logged and ignored.
    void UpgradeDataSave(int index, int dataIndex, const UpgradeModel& data);
    /// Puts the upgrade rows of one tower kind back to their new-player values.
    void UpgradeValueInitialization(std::string_view itemName);
    /// The new-player upgrade entry of catalogue weapon `weapon` under `towerName`.
    static UpgradeTotalModel NewPlayerUpgrade(std::string towerName, const CreatedWeaponInfo* weapon);
    /// The new-player conquest stats.
    static SeizeUpgradeData NewPlayerSeizeData();
    /// Brings a loaded `upgradeTM` to four entries in TowerName order with the catalogue's row count; rows the
    /// file lacks, and rows with a count below 1, a negative cost or a value that is not finite (each logged), get
    /// new-player values.
    static std::vector<UpgradeTotalModel> CompleteUpgrades(
        const std::vector<UpgradeTotalModel>& loaded, const std::vector<const CreatedWeaponInfo*>& weapons);

    /// Called by the main scene's build nodes once they are ready: once the load has finished, rebuilds every
    /// placed weapon through GameManager::loadDataWeapon, fades the loading image out 0.5 s later and starts the
    /// messages about the time away.
    void NodeWeapon();
    /// Sets the conquest hand-off fields in one call.
    void SeizeBattleData(engine::Vector3 pos, const SeizeStarData* data, bool isBattle);

    /// Asks the first and then the second web time host for the "date" header of their answer; gives the moment
    /// as ISO 8601 UTC text ("2026-01-31T08:26:00Z"), or nothing when neither answered with a readable date.
    /// With no host set it asks nothing and gives nothing on the next frame. A host asked after the quit notice
    /// gets the quit limits (`quitConnectTimeoutSeconds`, `quitTotalTimeoutSeconds`).
    engine::Task<std::optional<std::string>> WebTime();

    // The offline bonus and the crafting resume.

    /// What a time away pays: gold and the item budget.
    struct OfflineBonus {
        int gold = 0;
        int items = 0;
    };
    /// The bonus of `secondsAway`: 4,200 gold per whole hour up to five (21,000), 21,000 from a day on; one item
    /// per whole hour from the first, at most 24. Nothing for less than an hour or a time below 0.
    static OfflineBonus BonusFor(int64_t secondsAway);
    /// Seconds from the ISO 8601 stamp `from` to `to`; nothing when either does not read.
    static std::optional<int64_t> SecondsBetween(std::string_view from, std::string_view to);
    /// Seconds of crafting `secondsAway` counts for: whole minutes, halves to the even neighbour, times 60.
    static int CraftSeconds(int64_t secondsAway);

    /// Sets `loadDate` from the record read at start-up and asks the probe in the background; the time since the
    /// stamp sets the offline bonus (`bonusGold`, `bonusItem`, `isBonusCheck`).
    void TimeSpanGold(const JsonData& saveData);
    /// Asks the probe (setting `dateTime`) and gives the seconds since `loadDate` as CraftSeconds does, never below
    /// 0; -1 when the probe gave no time or the stamp does not read.
    engine::Task<int> TimeInterval();
    /// 0.5 s after the map's panels were made, resumes or finishes every craft of `mapItemData` that was under way.
    engine::Task<void> TimePlaySetting();
    /// Restarts the craft of record `index` on the panel of `itemPlaneList` entry `next`, the time away
    /// `timeDelay` (seconds) taken off a powered craft; a powered craft that ran out while away is paid now.
    void ItemPlaneCreate(int index, int next, int timeDelay, const Item* completeItem);
    /// 2 s after its start shows that crafts finished while away.
    engine::Task<void> CreateItemMessage();
    /// The offline bonus at the main scene's start: the minerals, 2 s later the gold and its message.
    engine::Routine DelayBonusView();
    /// Spends the item budget on the mining ships' minerals: whole passes over the ships, one mineral per ship and
    /// pass from its meteor kind's list.
    void BonusMaterials();
    /// A weighted index over `weights` (GameManager::Choose).
    int BonusItemChoose(const std::vector<float>& weights) const;
    /// Shows the bonus message and pays the offline gold.
    void BonusGoldAdd();
    /// Adds `count` of `item` to the player inventory; what finds no room is paid as its `itemGold` instead, with a
    /// log line naming `source`. Gives how many went into the inventory.
    static int AddItemOrGold(const Item* item, int count, std::string_view source);

protected:
    void Start() override;

private:
    /// One pass of SaveData: the probe, then every write.
    engine::Task<bool> WriteSaveFiles();
    /// Reads the save file `path` as a T. When it exists but does not read, or is missing while its backup
    /// exists, its backup's text is put in place (the backup itself stays) if that reads; otherwise the file is
    /// kept aside as `<name>.bad` and skipped. A file that reads with damaged fields (missing, of the wrong kind
    /// or out of range) is logged field by field and copied to `<name>.bad`; when its backup reads whole, the
    /// damaged fields take the backup's values, and the next write of the file keeps that backup. Nothing when
    /// no record came of it.
    template <RecordJson::Record T>
    engine::Task<std::optional<T>> LoadSaveFile(std::filesystem::path path, T prototype);
    /// Loads `path` with LoadSaveFile and applies the record, under a guard of its own: a fault is logged and a
    /// copy of the file kept as `<name>.bad` (the next save may write over it). Gives whether a record was read.
    template <RecordJson::Record T>
    engine::Task<bool> LoadAndApply(std::filesystem::path path, T prototype, std::function<void(T&)> apply);
    /// The values a "database.json" without some key starts from.
    static JsonData DatabasePrototype();
    void ApplyDatabase(JsonData& data);
    void ApplyInventory(const InventoryModel& model);
    void ApplyMap(MapJsonData& map);
    void ApplyNewPlayer();
    /// Moves the save files other than "database.json", and their backups, aside as `<name>.bad`: a new player
    /// must neither load them later nor have them written over without a copy.
    void SetAsideOtherFiles();
    /// How the next write of `path` treats its backup: kept when the file loaded damaged over a whole backup.
    engine::BackupMode BackupFor(const std::filesystem::path& path);
    void SetStarHp(float hp);
    void ShowStageIndex();
    void FinishLoad();
    engine::Task<void> NodeWeaponAfterLoad();
    engine::Routine FadeInLater();
    engine::Task<void> TimeSpanGoldAsk();
    /// The production time of the base item `itemId`, or nothing when the catalogue lacks it.
    std::optional<int> ProductionTime(std::string_view itemId) const;
    /// Pays the product of record `index` at load and marks its message due.
    void PayLoadedCraft(int index, const Item* completeItem);

    /// BonusMaterials ran this run: the bonus message then shows an item row, empty or not.
    bool isRewardItemImageSet_ = false;
    /// The finished-craft message waits for its show; the bonus message comes after it.
    bool isCraftMessageWaiting_ = false;

    struct SaveWaiter {
        bool isDone = false;
        bool isOk = false;
    };
    std::vector<std::shared_ptr<SaveWaiter>> pendingSaves_;
    bool isSaving_ = false;
    bool isLoadFinished_ = false;
    /// Save files whose next write must leave the backup as it is.
    std::vector<std::filesystem::path> keepBackupOnce_;
};

template <RecordJson::Record T>
bool DataManager::DataFileSave(T& record, const std::filesystem::path& path, engine::BackupMode backup)
{
    try {
        const std::filesystem::path folder = path.parent_path();
        if (!std::filesystem::is_directory(folder)) {
            engine::Log::Error("Directory does not exist: " + folder.string());
            return false;
        }
        RecordJson::Report report;
        const std::optional<std::string> text = RecordJson::TryWrite(record, report);
        for (const std::string& problem : report.problems) {
            engine::Log::Warn("{}: {}", path.filename().string(), problem);
        }
        if (!text) {
            engine::Log::Error(
                "Quintab File Save Error: {} has no JSON text; the file is left as it was", path.filename().string());
            return false;
        }
        const engine::WriteResult written = engine::FileStore::Write(path, *text, backup);
        if (written.status == engine::WriteStatus::MissingDirectory) {
            engine::Log::Error(written.message);
            return false;
        }
        if (!written.ok()) {
            engine::Log::Error("Quintab File Save Error: " + written.message);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Quintab File Save Error: ") + e.what());
        return false;
    }
}

template <RecordJson::Record T>
engine::Task<DataManager::LoadedRecord<T>> DataManager::ReadRecord(std::filesystem::path path, T record)
{
    // Filled on the worker, read here once the read has resumed this coroutine.
    auto loaded = std::make_shared<LoadedRecord<T>>();
    loaded->record = std::move(record);
    engine::ReadOptions options;
    options.maxBytes = SaveFileMaxBytes();
    options.onWorker = [loaded](engine::ReadResult& read) {
        if (read.ok() && !RecordJson::Read(read.text, *loaded->record, loaded->report)) {
            loaded->failure = loaded->report.problems.front();
        } else if (read.ok() && read.text.starts_with("\xEF\xBB\xBF")) {
            // Readable, but not as the game wrote it: something else has rewritten the file.
            loaded->report.Add("", "starts with a byte order mark, which the game never writes");
        }
        read.text = std::string();
    };
    engine::Task<engine::ReadResult> reading = engine::FileStore::Read(path, std::move(options));
    const engine::ReadResult read = co_await std::move(reading);
    LoadedRecord<T> result = std::move(*loaded);
    result.status = read.status;
    if (!read.ok()) {
        result.failure = read.message;
        result.record.reset();
    } else if (!result.failure.empty()) {
        result.status = engine::ReadStatus::Error;
        result.failure = path.filename().string() + ": " + result.failure;
        result.record.reset();
    }
    co_return result;
}

template <RecordJson::Record T>
engine::Task<std::optional<T>> DataManager::DataFileLoad(std::filesystem::path path, T record)
{
    std::string failure;
    try {
        engine::Task<LoadedRecord<T>> reading = ReadRecord(path, std::move(record));
        LoadedRecord<T> loaded = co_await std::move(reading);
        if (loaded.status == engine::ReadStatus::Missing) {
            co_return std::nullopt;
        }
        if (loaded.record) {
            for (const std::string& problem : loaded.report.problems) {
                engine::Log::Warn("{}: {}", path.filename().string(), problem);
            }
            co_return std::move(loaded.record);
        }
        failure = loaded.failure;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    engine::Log::Error("Quintab File Read Error: " + failure);
    co_return std::nullopt;
}
