#pragma once
// The title of one upgrade row of a defence weapon's catalogue entry.

#include <cstdint>
#include <string>

struct UpgradeTitleModel {
    int32_t menuIndex = 0;
    /// "UI Table" key of the row's title; also the saved `upgradName` of the row.
    std::string enTitle;
    std::string krTitle;
};
