/*
 * Supplies the non-template half of the JSON conversion: the scalar steps that ToJson and FromJson
 * call, the text steps behind Read and TryWrite, and the problem list they all add to. A scalar
 * reader that fails leaves its output untouched and returns false, and FromJson then adds the
 * path.
 */
#include "game/core/model/RecordJson.h"

#include "engine/storage/Json.h"

#include <algorithm>
#include <cmath>

namespace RecordJson {

// Grows both lists together, because ReadParallel pairs problems[p] with paths[p] by index.
void Report::Add(const std::string& path, const std::string& text)
{
    problems.push_back(path.empty() ? text : path + ": " + text);
    paths.push_back(path);
}

std::vector<std::string> Report::DamagedFields() const
{
    std::vector<std::string> fields;
    for (const std::string& path : paths) {
        // Cuts at the first dot or bracket; "gold" has neither and is kept whole. The empty path
        // of a whole-text problem names no field and is skipped below.
        std::string field = path.substr(0, path.find_first_of(".["));
        if (!field.empty() && std::find(fields.begin(), fields.end(), field) == fields.end()) {
            fields.push_back(std::move(field));
        }
    }
    return fields;
}

Json FloatValue(float value, const std::string& path, Report& report)
{
    // JSON has no number for NaN or infinity, so the report is the only trace that the 0 replaced
    // something.
    if (!std::isfinite(value)) {
        report.Add(path, "a value that is not a finite number was saved as 0");
        return engine::Json::Float(0.0f);
    }
    return engine::Json::Float(value);
}

bool ReadFloat(const Json& j, float& out)
{
    const auto value = engine::Json::ToFloat(j);
    if (value) {
        out = *value;
    }
    return value.has_value();
}

bool ReadInt32(const Json& j, int32_t& out)
{
    const auto value = engine::Json::ToInt32(j);
    if (value) {
        out = *value;
    }
    return value.has_value();
}

bool ReadInt64(const Json& j, int64_t& out)
{
    const auto value = engine::Json::ToInt64(j);
    if (value) {
        out = *value;
    }
    return value.has_value();
}

std::optional<std::string> Dump(const Json& value, Report& report)
{
    engine::Json::DumpResult dumped = engine::Json::Dump(value);
    if (!dumped.ok) {
        report.Add("", dumped.message);
        return std::nullopt;
    }
    return std::move(dumped.text);
}

bool Parse(const std::string& text, Json& out, Report& report)
{
    engine::Json::ParseResult parsed = engine::Json::Parse(text);
    if (!parsed.ok) {
        report.Add("", "the text is not valid JSON: " + parsed.error.message);
        return false;
    }
    out = std::move(parsed.value);
    return true;
}

} // namespace RecordJson
