/*
 * Turns the bytes of a CSV file into a table of texts looked up by key and locale code. Parse runs
 * the stages in order: RepairUtf8 replaces bad bytes, ParseCsv splits the result into records,
 * then the first non-blank record sets the columns and the later ones fill the rows. The stages
 * append to one `problems` list and carry on, so a table still comes back from faulty input. A
 * position in codes_ is also the position in each row's cells, which Find relies on.
 */
#include "engine/localization/StringTable.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Only A to Z change, so the bytes of multi-byte UTF-8 characters pass through untouched and the C
// locale has no say.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The size test must come first: std::equal reads as many chars from `b` as `a` has.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool IsBlank(const StringTable::CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& f) { return f.empty(); });
}

/// `text` with every byte that starts no well-formed UTF-8 sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text, std::vector<std::string>& problems)
{
    std::string repaired;
    repaired.reserve(text.size());
    int line = 1;
    int firstBadLine = 0;
    int badCount = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = Utf8::SequenceLength(text.substr(i));
        if (length == 0) {
            repaired += kReplacementCharacter;
            firstBadLine = badCount == 0 ? line : firstBadLine;
            ++badCount;
            // Only one byte is given up, so decoding resumes at the very next one: "a", 0xFF, "b"
            // becomes "a", U+FFFD, "b" with a count of 1.
            ++i;
            continue;
        }
        if (text[i] == '\n') {
            ++line;
        }
        repaired.append(text.substr(i, length));
        i += length;
    }
    if (badCount > 0) {
        problems.push_back(
            fmt::format("line {}: {} byte(s) of invalid UTF-8, shown as U+FFFD", firstBadLine, badCount));
    }
    return repaired;
}

} // namespace

std::vector<StringTable::CsvRecord> StringTable::ParseCsv(std::string_view text, std::vector<std::string>& problems)
{
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // Commas and line breaks end a field in every state but Quoted; AfterQuote lasts from the
    // closing quote to the next character.
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };

    std::vector<CsvRecord> records;
    CsvRecord record{1, {}};
    std::string field;
    State state = State::FieldStart;
    bool isRecordOpen = false; // a character of the current record has been read
    int line = 1;
    int quoteLine = 0;

    const auto endField = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
        state = State::FieldStart;
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(std::move(record));
        record = CsvRecord{line, {}};
        isRecordOpen = false;
    };
    const auto isLineBreakPair
        = [&](std::size_t i) { return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'; };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (state == State::Quoted) {
            if (c == '"') {
                // `"a""b"` reads as a"b: the second quote of the pair is consumed here, so it
                // cannot be taken for the closing one.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    state = State::AfterQuote;
                }
            } else if (c == '\r' || c == '\n') {
                // One form of line break inside texts, whatever the editor that saved the file used.
                if (isLineBreakPair(i)) {
                    ++i;
                }
                field += '\n';
                ++line;
            } else {
                field += c;
            }
            continue;
        }
        if (c == ',') {
            isRecordOpen = true;
            endField();
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (isLineBreakPair(i)) {
                ++i;
            }
            // Counted before endRecord, which stamps the next record with the current line.
            ++line;
            endRecord();
            continue;
        }
        isRecordOpen = true;
        if (c == '"') {
            if (state == State::FieldStart) {
                state = State::Quoted;
                quoteLine = line;
                continue;
            }
            problems.push_back(fmt::format("line {}: a quote inside an unquoted field is kept as text", line));
        } else if (state == State::AfterQuote) {
            problems.push_back(fmt::format("line {}: text after a closing quote is kept", line));
        }
        field += c;
        // Leaving AfterQuote here means that `"a"xy` gives the field axy with one warning, at the
        // x.
        state = State::Unquoted;
    }
    if (state == State::Quoted) {
        problems.push_back(fmt::format("line {}: a quoted field is not closed before the end of the file", quoteLine));
    }
    // Catches a last line without a line break, and an unclosed quoted field; after a final line
    // break the flag is false and no empty record is added.
    if (isRecordOpen) {
        endRecord();
    }
    return records;
}

StringTable StringTable::Parse(std::string name, std::string_view text, std::vector<std::string>& problems)
{
    StringTable table;
    table.name_ = std::move(name);
    const std::string repaired = RepairUtf8(text, problems);
    std::vector<CsvRecord> records = ParseCsv(repaired, problems);

    auto record = records.begin();
    while (record != records.end() && IsBlank(*record)) {
        ++record;
    }
    if (record == records.end()) {
        problems.push_back("the file has no header row");
        return table;
    }

    const std::vector<std::string>& header = record->fields;
    // header[0] exists even for odd input, since endRecord closes a field before it stores a
    // record.
    if (!EqualsIgnoringCase(Trim(header[0]), "key")) {
        problems.push_back(
            fmt::format("line {}: the header starts with \"{}\" instead of \"key\"; it is read as the key column",
                record->line, header[0]));
    }
    // For each field position of a row: the column it fills, or -1 when its cells are ignored.
    std::vector<int> columnOfField(header.size(), -1);
    // With `key,en,,EN,ja` codes_ becomes en, ja and columnOfField becomes -1, 0, -1, -1, 1; a row
    // `k,a,b,c,d` then stores the cells a and d.
    for (std::size_t f = 1; f < header.size(); ++f) {
        const std::string code = Lower(Trim(header[f]));
        if (code.empty()) {
            problems.push_back(
                fmt::format("line {}: header cell {} names no locale; its column is ignored", record->line, f + 1));
        } else if (table.HasColumn(code)) {
            problems.push_back(
                fmt::format("line {}: locale \"{}\" has a second column; only the first is used", record->line, code));
        } else {
            columnOfField[f] = static_cast<int>(table.codes_.size());
            table.codes_.push_back(code);
        }
    }

    for (++record; record != records.end(); ++record) {
        if (IsBlank(*record)) {
            continue;
        }
        std::vector<std::string>& fields = record->fields;
        const std::string& key = fields[0];
        if (key.empty()) {
            problems.push_back(fmt::format("line {}: a row without a key is skipped", record->line));
            continue;
        }
        // Keys are compared as written, with no trimming or case folding. Skipping repeats also
        // keeps keys_ and rows_ in step, one entry each per key.
        if (table.Contains(key)) {
            problems.push_back(
                fmt::format("line {}: key \"{}\" appears again; the first row is kept", record->line, key));
            continue;
        }
        if (fields.size() > header.size()) {
            problems.push_back(fmt::format("line {}: key \"{}\" has {} cells but the header has {}; the extra cells "
                                           "are ignored",
                record->line, key, fields.size(), header.size()));
        }
        // Sized by the columns and not by the row, so that Find can index any row with a column
        // number; cells the row lacks stay empty.
        std::vector<std::string> cells(table.codes_.size());
        const std::size_t used = std::min(fields.size(), header.size());
        // Starts at 1, so the move never empties fields[0], which `key` still refers to below.
        for (std::size_t f = 1; f < used; ++f) {
            if (columnOfField[f] >= 0) {
                cells[static_cast<std::size_t>(columnOfField[f])] = std::move(fields[f]);
            }
        }
        table.keys_.push_back(key);
        table.rows_.emplace(key, std::move(cells));
    }
    return table;
}

// A cell left out in the file gives a pointer to an empty string, not nullptr, because Parse
// stored an empty cell for it.
const std::string* StringTable::Find(std::string_view key, std::string_view code) const
{
    const auto row = rows_.find(key);
    const int column = ColumnOf(code);
    if (row == rows_.end() || column < 0) {
        return nullptr;
    }
    return &row->second[static_cast<std::size_t>(column)];
}

// The stored codes are lower case already; the comparison folds case for the caller's `code`, so
// "EN" finds "en". An empty code finds nothing, since Parse stores no empty one.
int StringTable::ColumnOf(std::string_view code) const
{
    for (std::size_t c = 0; c < codes_.size(); ++c) {
        if (EqualsIgnoringCase(codes_[c], code)) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

} // namespace engine
