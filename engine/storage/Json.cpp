#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace Json {
namespace {

/// The double nearest to the shortest text of `value` (fewest significant digits, so 123456792.0f is
/// "1.2345679e+08"): that double prints as the same short text, and it is what a reader of that text gets.
double ShortestDouble(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific).ptr;
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

/// The shortest text that reads back to `value`, laid out the way nlohmann lays out its numbers: plain for
/// decimal exponents from -4 to 15 (with ".0" on whole numbers), scientific with a two-digit exponent otherwise.
std::string NumberText(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    std::string out;
    if (text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    constexpr int kMinExp = -4;
    constexpr int kMaxExp = std::numeric_limits<double>::digits10;
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // position of the decimal point after the first digit
    if (k <= n && n <= kMaxExp) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= kMaxExp) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (kMinExp < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits.front();
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    return out;
}

/// Writes one value with nlohmann's pretty layout; floats go through NumberText.
class Printer {
public:
    bool Print(const Value& value, int depth)
    {
        if (depth > kMaxDepth) {
            return Fail(fmt::format("nesting deeper than {} levels", kMaxDepth));
        }
        switch (value.type()) {
        case Value::value_t::object:
            return PrintObject(value, depth);
        case Value::value_t::array:
            return PrintArray(value, depth);
        case Value::value_t::number_float: {
            const double number = value.get<double>();
            if (!std::isfinite(number)) {
                return Fail("a number that is not finite");
            }
            out_ += NumberText(number);
            return true;
        }
        case Value::value_t::string:
            return PrintString(value);
        case Value::value_t::binary:
            return Fail("binary data, which has no JSON text");
        case Value::value_t::discarded:
            return Fail("a discarded value");
        default: // null, boolean and integers print the same everywhere
            out_ += value.dump();
            return true;
        }
    }

    std::string& text() { return out_; }
    const std::string& reason() const { return reason_; }
    /// The JSON pointer of the value that failed.
    std::string Where() const
    {
        std::string pointer;
        for (const std::string& segment : path_) {
            pointer += '/';
            for (const char c : segment) {
                // Pointer escapes: "~" and "/" inside a key.
                pointer += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
            }
        }
        return pointer.empty() ? std::string("/") : pointer;
    }

private:
    bool PrintObject(const Value& object, int depth)
    {
        if (object.empty()) {
            out_ += "{}";
            return true;
        }
        out_ += "{\n";
        std::size_t index = 0;
        for (auto it = object.begin(); it != object.end(); ++it, ++index) {
            Indent(depth + 1);
            path_.push_back(it.key());
            if (!PrintString(Value(it.key()))) {
                return false;
            }
            out_ += ": ";
            if (!Print(it.value(), depth + 1)) {
                return false;
            }
            path_.pop_back();
            out_ += index + 1 < object.size() ? ",\n" : "\n";
        }
        Indent(depth);
        out_ += '}';
        return true;
    }

    bool PrintArray(const Value& array, int depth)
    {
        if (array.empty()) {
            out_ += "[]";
            return true;
        }
        out_ += "[\n";
        for (std::size_t i = 0; i < array.size(); ++i) {
            Indent(depth + 1);
            path_.push_back(std::to_string(i));
            if (!Print(array[i], depth + 1)) {
                return false;
            }
            path_.pop_back();
            out_ += i + 1 < array.size() ? ",\n" : "\n";
        }
        Indent(depth);
        out_ += ']';
        return true;
    }

    bool PrintString(const Value& string)
    {
        try {
            out_ += string.dump();
            return true;
        } catch (const nlohmann::json::exception&) {
            return Fail("a string that is not UTF-8");
        }
    }

    void Indent(int depth) { out_.append(static_cast<std::size_t>(depth) * 4, ' '); }

    bool Fail(std::string reason)
    {
        reason_ = std::move(reason);
        return false;
    }

    std::string out_;
    std::string reason_;
    std::vector<std::string> path_;
};

/// Finds where the reader stopped for errors that nlohmann reports without a position (a number overflow).
class ErrorLocator final : public nlohmann::json_sax<Value> {
public:
    std::size_t position = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception&) override
    {
        position = byte;
        return false;
    }
};

/// Line and column (from 1) of the character before `byte` characters were read, the way a text editor counts.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t byte)
{
    const std::size_t index = std::min(byte == 0 ? 0 : byte - 1, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, static_cast<int>(index - lineStart) + 1};
}

ParseResult Failure(std::string_view text, std::size_t byte, std::string_view reason)
{
    ParseResult result;
    const auto [line, column] = LineAndColumn(text, byte);
    result.error.line = line;
    result.error.column = column;
    result.error.message = fmt::format("line {}, column {}: {}", line, column, reason);
    return result;
}

/// The reason in one of nlohmann's messages, without its id and its own position.
std::string_view Reason(std::string_view what)
{
    if (const std::size_t id = what.find("] "); id != std::string_view::npos) {
        what.remove_prefix(id + 2);
    }
    if (what.starts_with("parse error")) {
        if (const std::size_t colon = what.find(": "); colon != std::string_view::npos) {
            what.remove_prefix(colon + 2);
        }
    }
    return what;
}

/// The byte count at the first bracket that opens one level too many, or 0 when the nesting is fine. Brackets in
/// strings do not count; the scan need not be exact on texts that are not JSON, since the parser refuses those.
std::size_t TooDeepAt(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return i + 1;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

} // namespace

Value Float(float value)
{
    if (!std::isfinite(value)) {
        throw JsonError(fmt::format("{} has no JSON text; only finite numbers are written", value));
    }
    return ShortestDouble(value);
}

std::optional<float> ToFloat(const Value& number)
{
    if (!number.is_number()) {
        return std::nullopt;
    }
    const double d = number.get<double>();
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Above the largest float by less than half a step still names it ("3.4028235e+38" is such a text).
    const double limit = static_cast<double>(kLargest)
        + 0.5 * (static_cast<double>(kLargest) - static_cast<double>(std::nextafter(kLargest, 0.0f)));
    if (!std::isfinite(d) || std::fabs(d) >= limit) {
        return std::nullopt;
    }
    if (std::fabs(d) > static_cast<double>(kLargest)) {
        return d < 0 ? -kLargest : kLargest;
    }
    const float nearest = static_cast<float>(d);
    // Rounding the double again can land one step off the float whose text was written; that float is the one
    // whose shortest text names this very double.
    if (ShortestDouble(nearest) != d) {
        for (const float neighbour : {std::nextafter(nearest, -kLargest), std::nextafter(nearest, kLargest)}) {
            if (std::isfinite(neighbour) && ShortestDouble(neighbour) == d) {
                return neighbour;
            }
        }
    }
    return nearest;
}

std::optional<std::int64_t> ToInt64(const Value& number)
{
    if (number.is_number_unsigned()) {
        const auto u = number.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(u);
    }
    if (number.is_number_integer()) {
        return number.get<std::int64_t>();
    }
    return std::nullopt;
}

std::optional<std::int32_t> ToInt32(const Value& number)
{
    const std::optional<std::int64_t> wide = ToInt64(number);
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() || *wide > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*wide);
}

DumpResult Dump(const Value& value)
{
    Printer printer;
    DumpResult result;
    if (!printer.Print(value, 0)) {
        result.message = fmt::format("cannot write {} at {}", printer.reason(), printer.Where());
        return result;
    }
    result.ok = true;
    result.text = std::move(printer.text());
    return result;
}

ParseResult Parse(std::string_view text)
{
    if (const std::size_t deep = TooDeepAt(text); deep != 0) {
        return Failure(text, deep, fmt::format("nesting deeper than {} levels", kMaxDepth));
    }
    try {
        ParseResult result;
        result.value = Value::parse(text.begin(), text.end());
        result.ok = true;
        return result;
    } catch (const nlohmann::json::parse_error& e) {
        return Failure(text, e.byte, Reason(e.what()));
    } catch (const nlohmann::json::exception& e) {
        ErrorLocator locator;
        Value::sax_parse(text.begin(), text.end(), &locator);
        return Failure(text, locator.position, Reason(e.what()));
    }
}

WriteResult WriteFile(const std::filesystem::path& file, const Value& value)
{
    DumpResult dumped = Dump(value);
    if (!dumped.ok) {
        return {WriteStatus::Error, fmt::format("{}: {}", file.string(), dumped.message)};
    }
    return FileStore::Write(file, dumped.text);
}

Task<FileReadResult> ReadFile(std::filesystem::path file)
{
    ReadResult read = co_await FileStore::Read(file);
    FileReadResult result;
    result.status = read.status;
    if (!read.ok()) {
        result.message = std::move(read.message);
        co_return result;
    }
    ParseResult parsed = Parse(read.text);
    if (!parsed.ok) {
        result.status = ReadStatus::Error;
        result.message = fmt::format("{}: {}", file.string(), parsed.error.message);
        co_return result;
    }
    result.value = std::move(parsed.value);
    co_return result;
}

} // namespace Json
} // namespace engine
