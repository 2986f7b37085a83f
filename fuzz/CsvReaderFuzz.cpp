// Fuzz target: the notice files' CSV reader, on any bytes a host could send. Whatever it reads must hold together:
// the cells of a line join back into the line, a record has no more columns than the header, a number reads back
// from its own text, and the repaired text is valid UTF-8.

#include "engine/text/Utf8.h"
#include "game/interface/notice/CsvReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = engine::Utf8::Repair(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = engine::Utf8::SequenceLength(std::string_view(text).substr(i));
        if (length == 0) {
            std::abort();
        }
        i += length;
    }

    std::vector<std::string_view> lines;
    std::vector<std::string_view> cells;
    CsvReader::SplitLines(text, lines);
    std::size_t columns = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CsvReader::SplitCells(lines[i], cells);
        std::string joined;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            joined += j == 0 ? "" : ",";
            joined += cells[j];
        }
        if (joined != lines[i]) {
            std::abort();
        }
        if (i == 0) {
            columns = cells.size();
        }
        for (const std::string_view cell : cells) {
            const CsvReader::Value value = CsvReader::CellValue(cell);
            if (std::holds_alternative<std::int32_t>(value)
                && CsvReader::CellValue(CsvReader::ValueText(value)) != value) {
                std::abort();
            }
        }
    }

    const CsvReader::Parsed parsed = CsvReader::Parse(text, CsvReader::Limits{1000, 1u << 20});
    for (const CsvReader::Record& record : parsed.records) {
        if (record.size() > columns) {
            std::abort();
        }
    }
    return 0;
}
