#pragma once
// Every string table of the game by name, loaded from a folder of CSV files.

#include "engine/localization/StringTable.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StringTables {
public:
    /// Adds the table of every `*.csv` file of `folder` (not of its subfolders), in name order; the file name
    /// without its extension is the table name ("UI Table.csv" is the table "UI Table"). Each problem is logged as
    /// a warning naming the file.
    /// Returns true when the folder held at least one table and nothing had to be warned about.
    bool LoadFolder(const std::filesystem::path& folder);

    /// Parses `text` as the table `name` and adds it, replacing a table of that name. Problems are logged as
    /// warnings naming `source`. Returns true when there were none.
    bool AddCsv(std::string name, std::string_view text, std::string_view source = "text");

    /// The table called `name` (exact, case-sensitive), or nullptr. Valid until the tables change.
    const StringTable* Find(std::string_view name) const;
    /// Table names in alphabetical order.
    std::vector<std::string> Names() const;
    bool empty() const { return tables_.empty(); }

private:
    std::map<std::string, StringTable, std::less<>> tables_;
};

} // namespace engine
