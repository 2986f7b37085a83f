#pragma once
// A general CSV reader: it downloads a file (or reads a local one) and turns it into records keyed by the header
// line's column names. While enabled it serves the static hook `CsvReader::readData`.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/tasks/Task.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CsvReader : public engine::Component {
public:
    /// A cell's value: a 32-bit integer, else a 32-bit float, else the text.
    using Value = std::variant<std::int32_t, float, std::string>;
    /// One line of the file: column name to value.
    using Record = std::map<std::string, Value, std::less<>>;
    using Records = std::vector<Record>;
    /// The records of a read, or nothing when the text could not be had or broke a limit.
    using ReadResult = std::optional<Records>;
    using ReadHook = engine::Delegate<engine::Task<ReadResult>(const std::string& path, bool isWebReader)>;

    /// The cell separator as a regular expression: a comma outside a quoted section. The reader scans for the same
    /// commas in one pass (no regular-expression engine runs on downloaded text); the expression is the reference.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    /// The line separator as a regular expression: CR LF, LF CR, LF or CR, tried in that order.
    static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
    /// Removed from both ends of every cell.
    static constexpr std::array<char, 1> TRIM_CHARS{'"'};

    /// The hook that runs the Read of every enabled reader; kept in the running game's context.
    class ReadData {
    public:
        /// Reads `path` through the enabled readers (the last one's result). With no reader enabled the read
        /// fails (a completed task with no records) and a line is logged.
        engine::Task<ReadResult> operator()(const std::string& path, bool isWebReader) const;
        bool IsEmpty() const;
        int Count() const;
        ReadHook& Get() const;
    };
    static constexpr ReadData readData{};

    /// The limits a text must keep to be read.
    struct Limits {
        std::size_t maxRows = 500;
        std::size_t maxLineBytes = 16u << 10;
    };
    /// The outcome of parsing one text.
    struct Parsed {
        Records records;
        /// Empty when the text was read; else why not.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    /// Reads the text at `path` (downloaded when `isWebReader`, else from the local file) and parses it. The task
    /// gives nothing when the text could not be had or broke the limits of the settings.
    engine::Task<ReadResult> Read(std::string path, bool isWebReader);
    /// GET of the whole resource at `path` within the notice limits of the settings, decoded as UTF-8 (invalid
    /// bytes become U+FFFD); nothing on any failure or a status outside 2xx.
    engine::Task<std::optional<std::string>> DownloadText(std::string path);
    /// The whole local file at `path`, within the notice body limit, decoded as UTF-8; nothing when it cannot be
    /// read. Read on a worker; the task ends at a later frame.
    engine::Task<std::optional<std::string>> DataFileRead(std::string path);

    /// Parses a whole text: line 0 gives the column names, each further line a record (see the class comment).
    static Parsed Parse(std::string_view text, const Limits& limits);
    /// Splits `text` at every line break (CR LF, LF CR, LF, CR); an empty text is one empty line.
    static void SplitLines(std::string_view text, std::vector<std::string_view>& lines);
    /// Splits `line` at every comma that has an even number of double quotes after it up to the line's end.
    static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);
    /// A cell as stored: double quotes taken off both ends, every backslash deleted, then a number when it reads as
    /// one (an integer first, then a float with group separators, "1,000"), else the text.
    static Value CellValue(std::string_view cell);
    /// The value's text as a row shows it: an integer in digits, a float in its shortest round-trip form.
    static std::string ValueText(const Value& value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
