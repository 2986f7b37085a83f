/*
 * Reads a CSV text from the web or a file and turns it into records keyed by the header's column
 * names. While a reader is enabled, its handler sits in the readData hook; a call through the hook
 * reaches Read, which loads the text, repairs its UTF-8 and passes it to Parse. Parse splits
 * lines, then cells, and CellValue gives each cell a type. A failed load or a broken limit is
 * logged and ends as nullopt, never as part of the records.
 */
#include "game/interface/notice/CsvReader.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Settings.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The hook lives in the running game's context, so that nothing one run adds reaches the next.
struct ReadDataSlot {
    CsvReader::ReadHook hook{"CsvReader.readData"};
};

// Gives callers a task to await even when no reader is enabled; it yields no records.
engine::Task<CsvReader::ReadResult> NoReader() { co_return std::nullopt; }

// White space as the platform's number parser takes it around a number.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimSpace(std::string_view text)
{
    while (!text.empty() && IsNumberSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign and decimal digits, with white space around them.
std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    text = TrimSpace(text);
    bool isNegative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        isNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches an empty text and a lone sign alike.
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // One above the largest int32, so that the digits of -2147483648 pass the loop. The same
    // digits without the minus are refused after it. Stopping at this limit also keeps `value`
    // from overflowing on long digit runs.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > kLimit) {
            return std::nullopt;
        }
    }
    value = isNegative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds ASCII letters only, which is enough for the two names it is compared with.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// An optional sign, digits with ',' group separators after the first digit, an optional '.' and fraction, an
// optional exponent, with white space around them; or the names of infinity and not-a-number. Too large a
// magnitude reads as infinity and too small a one as 0, as the platform's parser does.
std::optional<float> ParseFloat(std::string_view text)
{
    text = TrimSpace(text);
    if (text.empty()) {
        return std::nullopt;
    }
    bool isNegative = false;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') {
        isNegative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoringCase(body, "infinity")) {
        return isNegative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    // Compared with the whole text, sign included, so "-nan" is no number, whereas "-infinity" is
    // one.
    if (EqualsIgnoringCase(text, "nan")) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // A cleaned copy for std::from_chars, which takes neither a leading '+' nor group separators.
    std::string digits;
    digits.reserve(body.size());
    std::size_t i = 0;
    int integralDigits = 0; // significant ones, leading zeros left out
    bool isAnyDigit = false;
    // Group sizes are not checked: "1,234" gives 1234, and "1,2,3" gives 123. A comma before the
    // first digit ends the loop, so ",5" is no number.
    while (i < body.size() && (IsDigit(body[i]) || (body[i] == ',' && isAnyDigit))) {
        if (body[i] != ',') {
            isAnyDigit = true;
            if (body[i] != '0' || integralDigits > 0) {
                ++integralDigits;
            }
            digits += body[i];
        }
        ++i;
    }
    int leadingFractionZeros = 0;
    if (i < body.size() && body[i] == '.') {
        digits += '.';
        ++i;
        bool isSignificant = false;
        while (i < body.size() && IsDigit(body[i])) {
            isAnyDigit = true;
            if (body[i] != '0') {
                isSignificant = true;
            } else if (!isSignificant) {
                ++leadingFractionZeros;
            }
            digits += body[i];
            ++i;
        }
    }
    if (!isAnyDigit) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        bool isExponentNegative = false;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) {
            isExponentNegative = body[j] == '-';
            ++j;
        }
        if (j >= body.size() || !IsDigit(body[j])) {
            return std::nullopt; // an 'e' with no digits is left over, so the text is no number
        }
        std::string exponentText = isExponentNegative ? "e-" : "e";
        while (j < body.size() && IsDigit(body[j])) {
            // Capped so that a long run of exponent digits cannot overflow; this value only serves
            // the magnitude estimate below, while from_chars gets the full text.
            exponent = std::min(exponent * 10 + (body[j] - '0'), 1'000'000'000LL);
            exponentText += body[j];
            ++j;
        }
        exponent = isExponentNegative ? -exponent : exponent;
        digits += exponentText;
        i = j;
    }
    // Anything left over, such as a unit after the digits, makes the whole text no number.
    if (i != body.size()) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars does not tell too large from too small, so the power of ten of the first
        // significant digit decides. "1e50" gives 1 - 1 + 50 = 50, hence infinity; "0.001e-50"
        // gives -50 - 2 - 1 = -53, hence 0.
        const long long magnitude
            = integralDigits > 0 ? integralDigits - 1 + exponent : exponent - leadingFractionZeros - 1;
        value = magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return isNegative ? -value : value;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The hook

CsvReader::ReadHook& CsvReader::ReadData::Get() const
{
    return engine::Context::Current("CsvReader.readData").Get<ReadDataSlot>().hook;
}

bool CsvReader::ReadData::IsEmpty() const { return Get().IsEmpty(); }

int CsvReader::ReadData::Count() const { return Get().Count(); }

engine::Task<CsvReader::ReadResult> CsvReader::ReadData::operator()(const std::string& path, bool isWebReader) const
{
    ReadHook& hook = Get();
    if (hook.IsEmpty()) {
        engine::Log::Warn("CsvReader.readData: no CSV reader is enabled, so '{}' is not read", path);
        return NoReader();
    }
    return hook.Invoke(path, isWebReader);
}

void CsvReader::OnEnable()
{
    // Read takes the path by value, so its coroutine keeps a copy and does not depend on the
    // caller's string after the first wait.
    readData.Get().Add(
        [this](const std::string& path, bool isWebReader) { return Read(path, isWebReader); }, this, Life());
}

void CsvReader::OnDisable() { readData.Get().RemoveByKey(this); }

// ---------------------------------------------------------------------------------------------------------------
// Reading

engine::Task<CsvReader::ReadResult> CsvReader::Read(std::string path, bool isWebReader)
{
    std::optional<std::string> text;
    if (isWebReader) {
        engine::Task<std::optional<std::string>> download = DownloadText(path);
        text = co_await std::move(download);
    } else {
        engine::Task<std::optional<std::string>> file = DataFileRead(path);
        text = co_await std::move(file);
    }
    // The loader has already logged why there is no text, so nothing is logged here.
    if (!text) {
        co_return std::nullopt;
    }
    const engine::Settings& settings = engine::Settings::Current();
    // The limits are looked up after the load, so they are the settings in force when parsing
    // begins.
    Parsed parsed = Parse(*text, Limits{settings.noticeMaxRows, settings.noticeMaxLineBytes});
    if (!parsed.ok()) {
        engine::Log::Warn("CSV file {} is not read: {}", path, parsed.error);
        co_return std::nullopt;
    }
    co_return std::move(parsed.records);
}

engine::Task<std::optional<std::string>> CsvReader::DownloadText(std::string path)
{
    engine::Task<engine::HttpResponse> request
        = engine::HttpClient::Current().Get(path, engine::Settings::Current().NoticeRequestOptions());
    const engine::HttpResponse response = co_await std::move(request);
    if (!response.isSuccess()) {
        engine::Log::Warn("CSV download from {} failed: {}", path,
            response.isAnswered() ? fmt::format("status {}", response.status) : response.errorText);
        co_return std::nullopt;
    }
    co_return engine::Utf8::Repair(response.body);
}

engine::Task<std::optional<std::string>> CsvReader::DataFileRead(std::string path)
{
    engine::ReadOptions options;
    // Bounds how much is read into memory before the row and line limits of Parse come into play.
    options.maxBytes = engine::Settings::Current().noticeMaxBodyBytes;
    engine::Task<engine::ReadResult> read = engine::FileStore::Read(path, std::move(options));
    engine::ReadResult result = co_await std::move(read);
    if (!result.ok()) {
        engine::Log::Warn("CSV file {} cannot be read: {}", path, result.isMissing() ? "no such file" : result.message);
        co_return std::nullopt;
    }
    co_return engine::Utf8::Repair(result.text);
}

// ---------------------------------------------------------------------------------------------------------------
// The grammar

void CsvReader::SplitLines(std::string_view text, std::vector<std::string_view>& lines)
{
    // The lines are views into `text`, which must outlive them. Quotes are not looked at here, so
    // a break inside a quoted cell still ends the line.
    lines.clear();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // A pair of different break characters is one break, CR LF before LF CR, either before a lone one.
        const bool isPair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
        // "a\r\nb" is two lines, while "a\n\nb" is three with an empty one between, because equal
        // characters are separate breaks.
        i += isPair ? 2 : 1;
        start = i;
    }
    // Always added, so an empty text gives one empty line and a text ending in a break gives an
    // empty last line.
    lines.push_back(text.substr(start));
}

void CsvReader::SplitCells(std::string_view line, std::vector<std::string_view>& cells)
{
    cells.clear();
    // A comma separates cells only when an even number of quotes follows it. In `a,"b,c",d` the
    // commas have 2, 1 and 0 quotes after them, so the middle one stays in its cell and three
    // cells result. With an odd number of quotes in the line, the commas before the first quote no
    // longer split.
    const auto quotes = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    std::size_t quotesSeen = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            ++quotesSeen;
        } else if (line[i] == ',' && (quotes - quotesSeen) % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
}

CsvReader::Value CsvReader::CellValue(std::string_view cell)
{
    const auto isTrimmed
        = [](char c) { return std::find(TRIM_CHARS.begin(), TRIM_CHARS.end(), c) != TRIM_CHARS.end(); };
    // Trims both ends only; the same characters inside the cell stay, whereas backslashes are
    // dropped wherever they stand.
    while (!cell.empty() && isTrimmed(cell.front())) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && isTrimmed(cell.back())) {
        cell.remove_suffix(1);
    }
    std::string text;
    text.reserve(cell.size());
    for (char c : cell) {
        if (c != '\\') {
            text += c;
        }
    }
    // Integer comes first, because the float parser would accept the same digits. "12" becomes an
    // integer, "1.5" a float, and "2147483648", too large for int32, a float as well.
    if (const std::optional<std::int32_t> integer = ParseInt32(text)) {
        return *integer;
    }
    if (const std::optional<float> number = ParseFloat(text)) {
        return *number;
    }
    return text;
}

std::string CsvReader::ValueText(const Value& value)
{
    // The text is made from the parsed value, not from the cell's spelling: a cell "007" was
    // stored as 7 and comes back as "7".
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*integer);
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return fmt::format("{}", *number);
    }
    return std::get<std::string>(value);
}

CsvReader::Parsed CsvReader::Parse(std::string_view text, const Limits& limits)
{
    Parsed parsed;
    std::vector<std::string_view> lines;
    SplitLines(text, lines);
    // Every line is measured before any is split, header included, so one overlong line refuses
    // the whole text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > limits.maxLineBytes) {
            parsed.error = fmt::format("line {} is longer than {} bytes", i + 1, limits.maxLineBytes);
            return parsed;
        }
    }
    // A header without rows is an empty result, not an error.
    if (lines.size() < 2) {
        return parsed;
    }
    std::vector<std::string_view> cells;
    SplitCells(lines[0], cells);
    // Copied, because `cells` is reused for each row. The names do not pass through CellValue, so
    // quotes around a header stay in the key.
    const std::vector<std::string> names(cells.begin(), cells.end());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SplitCells(lines[i], cells);
        // Skips blank lines, the empty last line and rows whose first cell is empty; none of them
        // counts towards maxRows.
        if (cells.empty() || cells[0].empty()) {
            continue;
        }
        // Exactly maxRows records are accepted. The next usable row refuses the text, and the
        // records gathered so far are dropped with it.
        if (parsed.records.size() == limits.maxRows) {
            parsed.error = fmt::format("more than {} rows", limits.maxRows);
            parsed.records.clear();
            return parsed;
        }
        Record record;
        // A short row leaves its missing columns out of the record, and cells beyond the header
        // are ignored.
        const std::size_t count = std::min(names.size(), cells.size());
        for (std::size_t j = 0; j < count; ++j) {
            // When two columns share a name, the later one wins.
            record.insert_or_assign(names[j], CellValue(cells[j]));
        }
        parsed.records.push_back(std::move(record));
    }
    return parsed;
}
