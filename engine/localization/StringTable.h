#pragma once
// One string table: the texts of its keys in each locale column, read from a CSV file `key,en,ja,...`.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StringTable {
public:
    /// One CSV record and the line of the file it starts on (from 1).
    struct CsvRecord {
        int line = 0;
        std::vector<std::string> fields;
    };

    /// Splits CSV text into records of fields (RFC 4180: quoted fields may hold commas, doubled quotes and line
    /// breaks; records end at LF, CRLF or CR; a leading UTF-8 byte order mark is skipped). A line break inside a
    /// quoted field is kept as "\n". Malformed input (an unclosed quote, a stray quote, text after a closing
    /// quote) is read as literally as possible and described in `problems`, one line each. An empty line is a
    /// record of one empty field; the line break that ends the text starts no further record.
    static std::vector<CsvRecord> ParseCsv(std::string_view text, std::vector<std::string>& problems);

    /// Reads a whole table. The first record is the header: "key", then one locale code per column ("en", "ja",
    /// ...; compared without case). Every further record is a key and its texts; missing trailing cells are empty,
    /// blank records are skipped. Invalid UTF-8 becomes U+FFFD. Anything doubtful (a duplicate key, an empty key,
    /// extra cells, an odd header) is described in `problems`; the rest of the table is still used.
    static StringTable Parse(std::string name, std::string_view text, std::vector<std::string>& problems);

    StringTable() = default;

    const std::string& name() const { return name_; }
    /// The locale codes of the columns, lower case, in file order.
    const std::vector<std::string>& codes() const { return codes_; }
    bool HasColumn(std::string_view code) const { return ColumnOf(code) >= 0; }
    /// Keys in file order.
    const std::vector<std::string>& keys() const { return keys_; }
    bool Contains(std::string_view key) const { return rows_.find(key) != rows_.end(); }

    /// The cell of `key` in the column of locale `code`: nullptr when the table lacks the key or the column;
    /// the pointer is valid while the table lives and is not reassigned. The cell may be empty.
    const std::string* Find(std::string_view key, std::string_view code) const;

private:
    int ColumnOf(std::string_view code) const;

    std::string name_;
    std::vector<std::string> codes_;
    std::vector<std::string> keys_;
    std::map<std::string, std::vector<std::string>, std::less<>> rows_; // one cell per column of `codes_`
};

} // namespace engine
