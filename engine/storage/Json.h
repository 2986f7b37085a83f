#pragma once
// JSON text for files the game writes and reads: pretty, in insertion order, with floats that read back exactly.

#include "engine/storage/FileStore.h"
#include "engine/tasks/Task.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

namespace Json {

/// A JSON value whose objects keep their keys in insertion order.
using Value = nlohmann::ordered_json;

/// Objects and arrays nested deeper than this are refused by Parse and Dump.
inline constexpr int kMaxDepth = 128;

/// Raised by Float for a value JSON has no text for (NaN or an infinity).
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

/// Where and why a text is not JSON. `line` and `column` count from 1 and point at the first character the
/// reader could not accept (one past the end for a text that stops too early).
struct ParseError {
    int line = 0;
    int column = 0;
    std::string message; ///< "line 3, column 7: <reason>"
};

struct ParseResult {
    bool ok = false;
    Value value;
    ParseError error; ///< when not ok
};

struct DumpResult {
    bool ok = false;
    std::string text;
    std::string message; ///< when not ok: the reason and the JSON pointer of the bad value
};

/// What ReadFile gives: the parsed file, a missing file, or why the file could not be read or parsed.
struct FileReadResult {
    ReadStatus status = ReadStatus::Missing;
    Value value;
    std::string message;

    bool ok() const { return status == ReadStatus::Ok; }
    bool isMissing() const { return status == ReadStatus::Missing; }
};

/// The JSON number for `value`; Dump writes it as the shortest text that reads back to the same float
/// (0.1f as "0.1", 2.0f as "2.0"). Raises JsonError when `value` is not finite.
Value Float(float value);

/// The float that a number written by Float reads back as, bit for bit; any other number gives the nearest
/// float. Empty for a value that is not a number, or a number outside the float range.
std::optional<float> ToFloat(const Value& number);
/// The integer a JSON integer holds; empty for other values and integers that do not fit.
std::optional<std::int32_t> ToInt32(const Value& number);
std::optional<std::int64_t> ToInt64(const Value& number);

/// Pretty text of `value`: 4-space indent, one member per line, keys in insertion order, no final line break.
/// Refuses numbers that are not finite, strings that are not UTF-8 and nesting deeper than kMaxDepth.
DumpResult Dump(const Value& value);

/// Parses one JSON text (nothing but white space may follow it). Refuses nesting deeper than kMaxDepth and
/// numbers too large for a double.
ParseResult Parse(std::string_view text);

/// Dumps `value` and writes it with FileStore::Write. A value that cannot be dumped writes nothing and gives an
/// Error whose message says why.
WriteResult WriteFile(const std::filesystem::path& file, const Value& value);

/// Reads and parses a whole file off the main thread; resumes on the main loop like FileStore::Read. A text
/// that is not JSON gives an Error whose message names the file, line and column.
Task<FileReadResult> ReadFile(std::filesystem::path file);

} // namespace Json

} // namespace engine
