#pragma once
// Reads the JSON data files field by field and collects every problem, each named by file, entry and field.

#include "engine/core/Math.h"
#include "game/core/Util.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TableReader {
public:
    using Json = nlohmann::ordered_json;

    /// Problems are appended to `errors`, which must outlive the reader.
    explicit TableReader(std::vector<std::string>& errors)
        : errors_(errors)
    {
    }

    /// Parses `dir / fileName`; reports and returns nothing when the file is missing, malformed or not an object.
    std::optional<Json> ReadFile(const std::filesystem::path& dir, std::string_view fileName);

    /// Records one problem and logs it as an error.
    void Report(std::string message);

    std::size_t ErrorCount() const { return errors_.size(); }

private:
    std::vector<std::string>& errors_;
};

/// One JSON object being read: the top of a file, one entry of a table, or a record nested in an entry.
/// Every field that is read is remembered, so that `Finish` can report fields that nothing reads.
class EntryReader {
public:
    using Json = TableReader::Json;

    /// `label` names the entry ("entry 3 \"iron\""), empty for the top of a file; `fieldPrefix` is put before the
    /// names of nested fields ("upgradeCost[2].").
    EntryReader(TableReader& reader, std::string_view file, std::string label, const Json& object,
        std::string fieldPrefix = {});

    /// A string field; ids must also not be empty.
    bool String(std::string_view field, std::string& out);
    bool Id(std::string_view field, std::string& out);
    /// A string field that may also be null (read as nothing).
    bool OptionalString(std::string_view field, std::optional<std::string>& out);
    /// A number field; a whole number in the file is read as a float too.
    bool Float(std::string_view field, float& out);
    bool Int32(std::string_view field, int32_t& out);
    bool Int64(std::string_view field, int64_t& out);
    bool Bool(std::string_view field, bool& out);
    /// A point written as {"x": ..., "y": ...}.
    bool Point(std::string_view field, engine::Vector2& out);
    bool StringList(std::string_view field, std::vector<std::string>& out);
    /// An array field; reports and returns null when it is missing or not an array.
    const Json* Array(std::string_view field);

    /// An enumeration written as its member name.
    template <class E> bool Enum(std::string_view field, E& out)
    {
        const Json* value = Field(field);
        if (value == nullptr) {
            return false;
        }
        if (!value->is_string()) {
            TypeError(field, "a member name", *value);
            return false;
        }
        const auto parsed = Util::Parse<E>(value->get_ref<const std::string&>());
        if (!parsed) {
            std::string names;
            for (const auto& member : Util::Members<E>()) {
                names += names.empty() ? "" : ", ";
                names += member.second;
            }
            Error(field,
                fmt::format("unknown name \"{}\" (expected one of {})", value->get_ref<const std::string&>(), names));
            return false;
        }
        out = *parsed;
        return true;
    }

    /// Reports `value` when it is below zero.
    void NonNegative(std::string_view field, double value);
    /// Reports `value` when it is zero or below.
    void Positive(std::string_view field, double value);
    /// Reports one problem of `field`; an empty field names the whole entry.
    void Error(std::string_view field, const std::string& message);
    /// Reports every field of the object that was not read; fields starting with "_" are comments.
    void Finish();

    const std::string& Label() const { return label_; }
    std::string_view File() const { return file_; }
    TableReader& Reader() { return reader_; }

private:
    const Json* Field(std::string_view field);
    void TypeError(std::string_view field, std::string_view expected, const Json& value);

    TableReader& reader_;
    std::string_view file_;
    std::string label_;
    const Json& object_;
    std::string fieldPrefix_;
    std::set<std::string, std::less<>> readFields_;
};

/// "entry 3 \"iron\"" when the entry has a string `idField`, else "entry 3".
std::string EntryLabel(const TableReader::Json& entry, std::size_t index, std::string_view idField);
