#include "game/core/model/RecordJson.h"

#include "engine/storage/Json.h"

#include <cmath>

namespace RecordJson {

Json FloatValue(float value, const std::string& path, Report& report)
{
    if (!std::isfinite(value)) {
        report.problems.push_back(path + ": a value that is not a finite number was saved as 0");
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

std::string Dump(const Json& value, Report& report)
{
    const engine::Json::DumpResult dumped = engine::Json::Dump(value);
    if (!dumped.ok) {
        report.problems.push_back(dumped.message);
    }
    return dumped.text;
}

} // namespace RecordJson
