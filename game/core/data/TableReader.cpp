/*
 * Turns JSON objects into typed C++ values and gathers problems as text instead of stopping at the
 * first. `ReadFile` yields a parsed top-level object. An `EntryReader` wraps one such object, and
 * its typed getters go through `Field`, which notes the name as read before looking it up.
 * Failures pass through `Error` to the shared `TableReader::Report`, so nested readers add to the
 * same list. `Finish` compares the object's keys with the noted names, so it has to come after the
 * last getter.
 */
#include "game/core/data/TableReader.h"

#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"

#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Empty parts are left out, so a problem with a whole file shows just the file name. With all
// three parts the result reads like: items.json: entry 3 "iron": field 'itemGold'.
std::string Location(std::string_view file, std::string_view label, std::string_view field)
{
    std::string text(file);
    if (!label.empty()) {
        text += ": ";
        text += label;
    }
    if (!field.empty()) {
        text += fmt::format(": field '{}'", field);
    }
    return text;
}

// Puts the JSON type before the value, as in: number 12. The text is cut after 40 bytes so that a
// large array or object can't flood the message.
std::string Shown(const TableReader::Json& value)
{
    std::string text = value.dump();
    constexpr std::size_t limit = 40;
    if (text.size() > limit) {
        text = text.substr(0, limit) + "...";
    }
    return fmt::format("{} {}", value.type_name(), text);
}

} // namespace

std::optional<TableReader::Json> TableReader::ReadFile(const std::filesystem::path& dir, std::string_view fileName)
{
    const auto path = dir / fileName;
    // Never waits on a FIFO and refuses anything but a regular file.
    const engine::ReadResult read = engine::FileStore::ReadNow(path);
    if (read.isMissing()) {
        Report(fmt::format("{}: missing file ({})", fileName, path.string()));
        return std::nullopt;
    }
    if (!read.ok()) {
        Report(fmt::format("{}: cannot be read ({})", fileName, read.message));
        return std::nullopt;
    }
    // The guarded parser: a table nested too deep is refused, never a crash.
    engine::Json::ParseResult parsed = engine::Json::Parse(read.text);
    if (!parsed.ok) {
        Report(fmt::format("{}: malformed JSON: {}", fileName, parsed.error.message));
        return std::nullopt;
    }
    Json json = std::move(parsed.value);
    // `EntryReader` looks fields up by name, so an array or a bare value at the top is refused
    // here.
    if (!json.is_object()) {
        Report(fmt::format("{}: expected a JSON object at the top, got {}", fileName, json.type_name()));
        return std::nullopt;
    }
    return json;
}

void TableReader::Report(std::string message)
{
    // Logging comes first because the next line moves the message away. The text is passed as an
    // argument, not as the format, since it can quote braces from the file.
    engine::Log::Error("{}", message);
    errors_.push_back(std::move(message));
}

// The reader, the JSON object and the characters behind `file` are only referred to, not copied,
// so they must outlive this object. The label and the prefix are owned.
EntryReader::EntryReader(
    TableReader& reader, std::string_view file, std::string label, const Json& object, std::string fieldPrefix)
    : reader_(reader)
    , file_(file)
    , label_(std::move(label))
    , object_(object)
    , fieldPrefix_(std::move(fieldPrefix))
{
}

const EntryReader::Json* EntryReader::Field(std::string_view field)
{
    // Noted even if the value later proves to have the wrong type, so `Finish` doesn't report the
    // same field a second time as unknown.
    readFields_.emplace(field);
    const auto found = object_.find(std::string(field));
    if (found == object_.end()) {
        Error(field, "missing");
        return nullptr;
    }
    return &*found;
}

void EntryReader::TypeError(std::string_view field, std::string_view expected, const Json& value)
{
    Error(field, fmt::format("expected {}, got {}", expected, Shown(value)));
}

void EntryReader::Error(std::string_view field, const std::string& message)
{
    // With the prefix "movePoint." the field "x" is reported as 'movePoint.x'. An empty field
    // drops the prefix too, leaving only file and label.
    const std::string fullField = field.empty() ? std::string{} : fieldPrefix_ + std::string(field);
    reader_.Report(fmt::format("{}: {}", Location(file_, label_, fullField), message));
}

bool EntryReader::String(std::string_view field, std::string& out)
{
    const Json* value = Field(field);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_string()) {
        TypeError(field, "a string", *value);
        return false;
    }
    out = value->get<std::string>();
    return true;
}

// An empty string has already been stored in `out` when this returns false.
bool EntryReader::Id(std::string_view field, std::string& out)
{
    if (!String(field, out)) {
        return false;
    }
    if (out.empty()) {
        Error(field, "must not be empty");
        return false;
    }
    return true;
}

// The field may be null but not absent: a missing key is still reported by `Field`.
bool EntryReader::OptionalString(std::string_view field, std::optional<std::string>& out)
{
    const Json* value = Field(field);
    if (value == nullptr) {
        return false;
    }
    if (value->is_null()) {
        out.reset();
        return true;
    }
    if (!value->is_string()) {
        TypeError(field, "a string or null", *value);
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool EntryReader::Float(std::string_view field, float& out)
{
    const Json* value = Field(field);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_number()) {
        TypeError(field, "a number", *value);
        return false;
    }
    const double number = value->get<double>();
    // Checked before the cast, because converting a double outside the float range is undefined.
    // For example 1e39 is reported, as a float ends near 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Error(field, fmt::format("{} does not fit a float", number));
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool EntryReader::Int32(std::string_view field, int32_t& out)
{
    int64_t wide = 0;
    if (!Int64(field, wide)) {
        return false;
    }
    // Reading through 64 bits lets the range be tested before narrowing: 3000000000 is reported
    // rather than wrapped, and `out` keeps its old value.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        Error(field, fmt::format("{} does not fit a 32-bit integer", wide));
        return false;
    }
    out = static_cast<int32_t>(wide);
    return true;
}

bool EntryReader::Int64(std::string_view field, int64_t& out)
{
    const Json* value = Field(field);
    if (value == nullptr) {
        return false;
    }
    // The parser stores non-negative whole numbers as unsigned, and `is_number_integer` accepts
    // those too. This branch must therefore come first, or 9223372036854775808 would turn negative
    // in the conversion.
    if (value->is_number_unsigned()) {
        const auto number = value->get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            Error(field, fmt::format("{} does not fit a 64-bit integer", number));
            return false;
        }
        out = static_cast<int64_t>(number);
        return true;
    }
    // A number written with a fraction or exponent is stored as floating point, so even 5.0 is
    // refused.
    if (!value->is_number_integer()) {
        TypeError(field, "an integer", *value);
        return false;
    }
    out = value->get<int64_t>();
    return true;
}

bool EntryReader::Point(std::string_view field, engine::Vector2& out)
{
    const Json* value = Field(field);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_object()) {
        TypeError(field, "an object {\"x\", \"y\"}", *value);
        return false;
    }
    EntryReader point(reader_, file_, label_, *value, fieldPrefix_ + std::string(field) + ".");
    // Both coordinates are read before the results are combined, so two bad ones give two reports.
    // On failure `out` may hold one new coordinate and one old one.
    const bool isXRead = point.Float("x", out.x);
    const bool isYRead = point.Float("y", out.y);
    point.Finish();
    return isXRead && isYRead;
}

bool EntryReader::Bool(std::string_view field, bool& out)
{
    const Json* value = Field(field);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        TypeError(field, "true or false", *value);
        return false;
    }
    out = value->get<bool>();
    return true;
}

bool EntryReader::StringList(std::string_view field, std::vector<std::string>& out)
{
    const Json* list = Array(field);
    if (list == nullptr) {
        return false;
    }
    out.clear();
    bool isRead = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        if (!value.is_string()) {
            TypeError(fmt::format("{}[{}]", field, i), "a string", value);
            isRead = false;
            // An empty placeholder keeps later entries at their index in the file: ["a", 5, "b"]
            // gives "a", "", "b", one report for element 1 and a false result.
            out.emplace_back();
            continue;
        }
        out.push_back(value.get<std::string>());
    }
    return isRead;
}

// Only the container is checked; the elements are left to the caller. The pointer leads into the
// JSON object being read.
const EntryReader::Json* EntryReader::Array(std::string_view field)
{
    const Json* value = Field(field);
    if (value == nullptr) {
        return nullptr;
    }
    if (!value->is_array()) {
        TypeError(field, "an array", *value);
        return nullptr;
    }
    return value;
}

// Returns nothing, so a caller learns of a failure only from the reader's error list. The same
// holds for `Positive`.
void EntryReader::NonNegative(std::string_view field, double value)
{
    if (value < 0.0) {
        Error(field, fmt::format("must not be negative, got {}", value));
    }
}

void EntryReader::Positive(std::string_view field, double value)
{
    // Written as a negation so that NaN, for which every comparison is false, is reported as well.
    if (!(value > 0.0)) {
        Error(field, fmt::format("must be above 0, got {}", value));
    }
}

// Looks at this object's own keys only; a nested object needs its own reader and its own `Finish`,
// as in `Point`.
void EntryReader::Finish()
{
    for (const auto& [key, value] : object_.items()) {
        if (key.starts_with('_') || readFields_.contains(key)) {
            continue;
        }
        Error(key, "unknown field");
    }
}

// Reports nothing and accepts any JSON value, so even an entry that isn't an object gets a usable
// label. A missing, non-string or empty id falls back to the index alone.
std::string EntryLabel(const TableReader::Json& entry, std::size_t index, std::string_view idField)
{
    if (entry.is_object()) {
        const auto id = entry.find(std::string(idField));
        if (id != entry.end() && id->is_string() && !id->get_ref<const std::string&>().empty()) {
            return fmt::format("entry {} \"{}\"", index, id->get_ref<const std::string&>());
        }
    }
    return fmt::format("entry {}", index);
}
