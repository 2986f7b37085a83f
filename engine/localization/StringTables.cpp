/*
 * Reads a folder's CSV files into named tables and logs what was wrong with them. LoadFolder
 * gathers and sorts the paths, then passes each file's bytes to AddCsv, which parses them and
 * stores the result in tables_, the map that Find and Names read. A file with problems does not
 * stop the others.
 */
#include "engine/localization/StringTables.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

bool HasCsvExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".csv";
}

} // namespace

bool StringTables::LoadFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file() && HasCsvExtension(entry->path())) {
            files.push_back(entry->path());
        }
    }
    // A failure midway drops the paths gathered so far, so no table is loaded from a partly read
    // folder.
    if (error) {
        Log::Warn("String tables: cannot read the folder {}: {}", folder.string(), error.message());
        return false;
    }
    if (files.empty()) {
        Log::Warn("String tables: no .csv file in {}", folder.string());
        return false;
    }
    // Directory order is unspecified; sorting settles which of two files with the same stem, such
    // as UI.CSV and UI.csv, is kept.
    std::sort(files.begin(), files.end());

    bool isClean = true;
    std::set<std::string> loadedHere;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.stem().string();
        if (!loadedHere.insert(name).second) {
            Log::Warn("String tables: {} names the table \"{}\" a second time; it is skipped", file.string(), name);
            isClean = false;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        if (in.is_open()) {
            content << in.rdbuf();
        }
        // Tests `in` and not `content`: an empty file sets the fail bit of `content`, yet still
        // goes to AddCsv, which reports its missing header.
        if (!in.is_open() || in.bad()) {
            Log::Warn("String tables: cannot read {}", file.string());
            isClean = false;
            continue;
        }
        // AddCsv stands left of && so that it runs even after an earlier file has cleared isClean.
        isClean = AddCsv(name, content.str(), file.string()) && isClean;
    }
    return isClean;
}

bool StringTables::AddCsv(std::string name, std::string_view text, std::string_view source)
{
    std::vector<std::string> problems;
    StringTable table = StringTable::Parse(name, text, problems);
    for (const std::string& problem : problems) {
        Log::Warn("String table \"{}\" ({}): {}", name, source, problem);
    }
    // Stored even when problems were found; `name` is moved only now that the warnings have used
    // it.
    tables_.insert_or_assign(std::move(name), std::move(table));
    return problems.empty();
}

const StringTable* StringTables::Find(std::string_view name) const
{
    const auto table = tables_.find(name);
    return table == tables_.end() ? nullptr : &table->second;
}

std::vector<std::string> StringTables::Names() const
{
    std::vector<std::string> names;
    names.reserve(tables_.size());
    // Map order compares bytes, so "UI" comes before "items".
    for (const auto& [name, table] : tables_) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
