#pragma once
// A label bound to a string-table entry, so that it follows the selected locale.

#include "engine/core/Component.h"

#include <string>

class LocalizeView : public engine::Component {
public:
    /// Shows entry `itemName` of the table `tableName` (one of Util's table names) from now on, in every locale.
    void LocalizeTextString(const std::string& tableName, const std::string& itemName);
};
