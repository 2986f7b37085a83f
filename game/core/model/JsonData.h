#pragma once
// The records of "database.json": its root `JsonData` and the records nested in it.

#include <cstdint>
#include <string>
#include <vector>

/// The conquest mode's own stats.
struct SeizeUpgradeData {
    float laserDamage = 0.0f;
    float gunDamage = 0.0f;
    float missileDamage = 0.0f;
    float armored = 0.0f;
    float starPoint = 0.0f;
    float nowStarPoint = 0.0f;

    template <class V> void Visit(V&& v)
    {
        v("laserDamage", laserDamage);
        v("gunDamage", gunDamage);
        v("missileDamage", missileDamage);
        v("armored", armored);
        v("starPoint", starPoint);
        v("nowStarPoint", nowStarPoint);
    }
};

/// One weapon placed on a build node.
struct SaveWeaponModel {
    int32_t nodeIndex = 0;
    std::string weaponId;

    template <class V> void Visit(V&& v)
    {
        v("nodeIndex", nodeIndex);
        v("weaponId", weaponId);
    }
};

/// One upgrade row of a tower: its title key, level, next cost and the bonus gathered so far.
struct UpgradeModel {
    std::string upgradName;
    int32_t upgradCount = 0;
    int32_t upgradeCost = 0;
    float upgradeValue = 0.0f;

    template <class V> void Visit(V&& v)
    {
        v("upgradName", upgradName);
        v("upgradCount", upgradCount);
        v("upgradeCost", upgradeCost);
        v("upgradeValue", upgradeValue);
    }
};

/// The upgrade rows of one tower kind ("Vulcan", "Cannon", "Laser" or "Robot").
struct UpgradeTotalModel {
    std::string towerName;
    std::vector<UpgradeModel> upgradeModelData;

    template <class V> void Visit(V&& v)
    {
        v("towerName", towerName);
        v("upgradeModelData", upgradeModelData);
    }
};

/// One bought mining ship; its index in the list is its `shipNo`.
struct MiningJsonData {
    std::string itemID;
    int32_t shipNo = 0;
    std::string itemName;
    float itemSpeed = 0.0f;
    float miningSpeed = 0.0f;
    float speedCount = 0.0f;
    float speedUpgrade = 0.0f;
    float miningCount = 0.0f;
    float miningSpeedUpgrade = 0.0f;

    template <class V> void Visit(V&& v)
    {
        v("itemID", itemID);
        v("shipNo", shipNo);
        v("itemName", itemName);
        v("itemSpeed", itemSpeed);
        v("miningSpeed", miningSpeed);
        v("speedCount", speedCount);
        v("speedUpgrade", speedUpgrade);
        v("miningCount", miningCount);
        v("miningSpeedUpgrade", miningSpeedUpgrade);
    }
};

/// The root of "database.json".
struct JsonData {
    int64_t gold = 0;
    float fxSound = 0.0f;
    float bgSound = 0.0f;
    std::string userLanguage;
    float starHP = 0.0f;
    std::string dateTime;
    int32_t bankState = 0;
    int32_t stageIndex = 0;
    int32_t indexEnemy = 0;
    int32_t defenceCount = 0;
    std::vector<std::string> dUpgradeItems;
    SeizeUpgradeData seizeData;
    std::vector<SaveWeaponModel> weapon;
    std::vector<UpgradeTotalModel> upgradeTM;
    std::vector<MiningJsonData> miningData;

    template <class V> void Visit(V&& v)
    {
        v("gold", gold);
        v("fxSound", fxSound);
        v("bgSound", bgSound);
        v("userLanguage", userLanguage);
        v("starHP", starHP);
        v("dateTime", dateTime);
        v("bankState", bankState);
        v("stageIndex", stageIndex);
        v("indexEnemy", indexEnemy);
        v("defenceCount", defenceCount);
        v("dUpgradeItems", dUpgradeItems);
        v("seizeData", seizeData);
        v("weapon", weapon);
        v("upgradeTM", upgradeTM);
        v("miningData", miningData);
    }
};
