#pragma once
// The persistence hub: the player's saved state in public fields, the five save files, the start-up load and
// the new-player set-up, and the web time probe that stamps every save.
//
// (Skeleton of the shared fields; the persistence engineer fills in the rest of this class.)

#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/Singleton.h"
#include "game/core/model/JsonData.h"
#include "game/core/model/MapJsonData.h"

#include <string>
#include <vector>

struct SeizeStarData;

class DataManager : public Singleton<DataManager> {
public:
    /// The tower kinds; member names are the `towerName` values of `upgradeTM`, and their order is the order
    /// of `upgradeTM` and of `GameManager::weaponItem`.
    enum class TowerName { Vulcan = 0, Cannon = 1, Laser = 2, Robot = 3 };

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
};
