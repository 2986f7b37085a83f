#include "engine/storage/Settings.h"

#include "engine/core/Context.h"
#include "engine/core/DataDir.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {
namespace {

Settings& CurrentSettings() { return Context::Current("Settings").Get<Settings>(); }

/// Reads one key into a field, or says why it cannot.
using KeyReader = std::function<std::optional<std::string>(const Json::Value&, Settings&)>;

std::optional<std::string> ReadString(const Json::Value& value, std::string& out)
{
    if (!value.is_string()) {
        return std::string("expected a string");
    }
    out = value.get<std::string>();
    return std::nullopt;
}

KeyReader HostUrl(std::string Settings::*field)
{
    return [field](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
        if (auto problem = ReadString(value, settings.*field)) {
            return problem;
        }
        const std::string& url = settings.*field;
        if (!url.empty() && (!url.starts_with("https://") || url.size() == 8)) {
            return fmt::format("expected an https:// address or \"\", found \"{}\"", url);
        }
        return std::nullopt;
    };
}

KeyReader Seconds(float Settings::*field)
{
    return [field](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
        const std::optional<float> seconds = Json::ToFloat(value);
        if (!seconds || !(*seconds > 0.0f) || *seconds > 3600.0f) {
            return std::string("expected a number of seconds above 0 and at most 3600");
        }
        settings.*field = *seconds;
        return std::nullopt;
    };
}

KeyReader Text(std::string Settings::*field)
{
    return [field](const Json::Value& value, Settings& settings) { return ReadString(value, settings.*field); };
}

const std::vector<std::pair<std::string, KeyReader>>& Keys()
{
    static const std::vector<std::pair<std::string, KeyReader>> keys = {
        {"timeUrl", HostUrl(&Settings::timeUrl)},
        {"timeUrlReload", HostUrl(&Settings::timeUrlReload)},
        {"requestConnectTimeoutSeconds", Seconds(&Settings::requestConnectTimeoutSeconds)},
        {"requestTotalTimeoutSeconds", Seconds(&Settings::requestTotalTimeoutSeconds)},
        {"requestMaxBodyBytes",
            [](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
                const std::optional<std::int64_t> bytes = Json::ToInt64(value);
                if (!bytes || *bytes <= 0 || *bytes > (std::int64_t{1} << 30)) {
                    return std::string("expected a whole number of bytes above 0 and at most 1073741824");
                }
                settings.requestMaxBodyBytes = static_cast<std::size_t>(*bytes);
                return std::nullopt;
            }},
        {"noticeHost",
            [](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
                if (auto problem = ReadString(value, settings.noticeHost)) {
                    return problem;
                }
                // The notice addresses are made as "https://" + host + path, so only a bare host name fits.
                if (settings.noticeHost.find_first_of(":/?#@ ") != std::string::npos) {
                    return fmt::format(
                        "expected a host name without scheme or path, found \"{}\"", settings.noticeHost);
                }
                return std::nullopt;
            }},
        {"adUnitId", Text(&Settings::adUnitId)},
        {"adKeyword", Text(&Settings::adKeyword)},
    };
    return keys;
}

} // namespace

HttpRequestOptions Settings::TimeRequestOptions() const
{
    HttpRequestOptions options;
    options.connectTimeoutSeconds = requestConnectTimeoutSeconds;
    options.totalTimeoutSeconds = requestTotalTimeoutSeconds;
    options.maxBodyBytes = requestMaxBodyBytes;
    return options;
}

SettingsLoad Settings::FromText(std::string_view text, const std::string& source)
{
    SettingsLoad load;
    const Json::ParseResult parsed = Json::Parse(text);
    if (!parsed.ok) {
        load.problems.push_back(fmt::format("{}: {}", source, parsed.error.message));
        return load;
    }
    if (!parsed.value.is_object()) {
        load.problems.push_back(fmt::format("{}: expected an object at the top", source));
        return load;
    }
    Settings settings;
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it) {
        const auto key
            = std::find_if(Keys().begin(), Keys().end(), [&](const auto& entry) { return entry.first == it.key(); });
        if (key == Keys().end()) {
            load.problems.push_back(fmt::format("{}: unknown key \"{}\"", source, it.key()));
            continue;
        }
        if (std::optional<std::string> problem = key->second(it.value(), settings)) {
            load.problems.push_back(fmt::format("{}: \"{}\": {}", source, it.key(), *problem));
        }
    }
    if (load.problems.empty()) {
        load.settings = std::move(settings);
    }
    return load;
}

SettingsLoad Settings::Load(const std::filesystem::path& file)
{
    const ReadResult read = FileStore::ReadNow(file);
    if (!read.ok()) {
        SettingsLoad load;
        load.problems.push_back(read.isMissing() ? fmt::format("{}: no such file", file.string()) : read.message);
        return load;
    }
    return FromText(read.text, file.string());
}

const Settings& Settings::Current() { return CurrentSettings(); }

void Settings::SetCurrent(Settings settings) { CurrentSettings() = std::move(settings); }

std::filesystem::path Settings::DefaultFile() { return DataDir() / kFileName; }

} // namespace engine
