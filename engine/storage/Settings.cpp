/*
 * Turns a JSON settings file into a checked Settings value and keeps the one in use in the running
 * game's context. Load reads the file and passes its text to FromText, which looks up each key in
 * the Keys table and lets that entry's reader check the value and fill the field. Problems are
 * gathered instead of stopping at the first, and a single one means no settings are returned. The
 * certificate file is checked last, once its path is resolved. Loading does not put the settings
 * in force: that takes a call to SetCurrent.
 */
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

// The one object behind Current and SetCurrent. SetCurrent assigns into it, so a reference
// obtained from Current sees the new values, while string views or pointers into its old fields do
// not survive.
Settings& CurrentSettings() { return Context::Current("Settings").Get<Settings>(); }

/// Reads one key into a field, or says why it cannot.
using KeyReader = std::function<std::optional<std::string>(const Json::Value&, Settings&)>;

// Writes `out` only when the value is a string, so a field keeps its default when the kind is
// wrong.
std::optional<std::string> ReadString(const Json::Value& value, std::string& out)
{
    if (!value.is_string()) {
        return std::string("expected a string");
    }
    out = value.get<std::string>();
    return std::nullopt;
}

/// Whether `authority` is a host name or address with an optional ":port" (1 to 65535), as "time.example",
/// "127.0.0.1:8443" or "[::1]:8443".
bool IsHostAndPort(std::string_view authority)
{
    std::string_view host = authority;
    std::optional<std::string_view> port;
    if (authority.starts_with('[')) {
        // For "[::1]:8443" the bracket closes at index 4, so the host is "::1" and the rest,
        // ":8443", gives port "8443".
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            // Only a port may follow the bracket: "[::1]80" is refused.
            if (rest.front() != ':') {
                return false;
            }
            port = rest.substr(1);
        }
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) {
            return false;
        }
    } else {
        // Splitting at the last colon leaves other colons in the host, where isBadByte refuses
        // them: "a:b:80" gives host "a:b" and fails. An IPv6 address therefore has to be written
        // in brackets.
        if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        const auto isBadByte = [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            // Refuses spaces, control bytes, everything outside ASCII and the characters that
            // delimit parts of a URL. A name with other letters has to be given in its ASCII
            // (punycode) form, and "user@host" does not pass.
            return byte <= ' ' || byte >= 0x7f || std::string_view(":/?#@[]\\%").find(c) != std::string_view::npos;
        };
        if (host.empty() || std::any_of(host.begin(), host.end(), isBadByte)) {
            return false;
        }
    }
    if (port) {
        // These checks must come before std::stoi, which throws on text without digits or on
        // overflow; five digits make at most 99999. A bare colon, as in "time.example:", leaves an
        // empty port and fails.
        if (port->empty() || port->size() > 5 || port->find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        const int number = std::stoi(std::string(*port));
        return number >= 1 && number <= 65535;
    }
    return true;
}

// Makes a reader bound to one string field through a member pointer, so several keys can share the
// same check.
KeyReader HostUrl(std::string Settings::*field)
{
    return [field](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
        // The text goes into the field before it is checked, so a refused address stays there.
        // That does no harm only because FromText discards the whole object when there is a
        // problem.
        if (auto problem = ReadString(value, settings.*field)) {
            return problem;
        }
        const std::string& url = settings.*field;
        // Empty is a valid choice, meaning no host, and must pass before the scheme check refuses
        // it.
        if (url.empty()) {
            return std::nullopt;
        }
        constexpr std::string_view kScheme = "https://";
        const std::string_view rest = std::string_view(url).substr(url.starts_with(kScheme) ? kScheme.size() : 0);
        const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        if (!url.starts_with(kScheme) || !IsHostAndPort(authority)) {
            return fmt::format("expected an https:// address (host or host:port) or \"\", found \"{}\"", url);
        }
        return std::nullopt;
    };
}

KeyReader Seconds(float Settings::*field)
{
    return [field](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
        const std::optional<float> seconds = Json::ToFloat(value);
        // Written as !(x > 0) and not x <= 0 so that NaN, which fails every ordering comparison,
        // is refused too.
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

/// A whole number from 1 to `max` (bytes, rows).
KeyReader Count(std::size_t Settings::*field, std::int64_t max)
{
    return [field, max](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
        const std::optional<std::int64_t> count = Json::ToInt64(value);
        // The range is checked while the number is still signed; cast first, -1 would become a
        // huge size.
        if (!count || *count <= 0 || *count > max) {
            return fmt::format("expected a whole number above 0 and at most {}", max);
        }
        settings.*field = static_cast<std::size_t>(*count);
        return std::nullopt;
    };
}

/// Why `file` cannot serve as the trusted certificates, or nothing when it holds at least one PEM certificate.
std::optional<std::string> CheckCertificateFile(const std::filesystem::path& file)
{
    // The error_code overloads turn a file system failure, such as a denied folder, into a problem
    // message instead of an exception.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return fmt::format("no such file: {}", file.string());
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        return fmt::format("not a file: {}", file.string());
    }
    // Far above any real bundle (the system's is about 200 KiB); a bigger file is no certificate list.
    constexpr std::uintmax_t kMaxBytes = 16u << 20;
    // The size is tested before the read so that an oversized file is not pulled into memory.
    // `error` is looked at first because file_size returns the largest value on failure.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); error || size > kMaxBytes) {
        return fmt::format("not a certificate file of at most 16 MiB: {}", file.string());
    }
    const ReadResult read = FileStore::ReadNow(file);
    if (!read.ok()) {
        // A failed read may come without a message, and the problem must still name the file.
        return read.message.empty() ? fmt::format("cannot be read: {}", file.string()) : read.message;
    }
    if (read.text.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
        return fmt::format("holds no PEM certificate: {}", file.string());
    }
    return std::nullopt;
}

// The list of accepted keys, matched exactly by FromText. A new Settings field needs an entry
// here, or a file that uses it is refused for an unknown key.
const std::vector<std::pair<std::string, KeyReader>>& Keys()
{
    // Built once, at the first call. Later calls return the same vector, which lets FromText
    // compare iterators taken from separate calls.
    static const std::vector<std::pair<std::string, KeyReader>> keys = {
        {"timeUrl", HostUrl(&Settings::timeUrl)},
        {"timeUrlReload", HostUrl(&Settings::timeUrlReload)},
        {"requestConnectTimeoutSeconds", Seconds(&Settings::requestConnectTimeoutSeconds)},
        {"requestTotalTimeoutSeconds", Seconds(&Settings::requestTotalTimeoutSeconds)},
        {"requestMaxBodyBytes",
            [](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
                const std::optional<std::int64_t> bytes = Json::ToInt64(value);
                // The top of the range is 1 << 30, the 1073741824 named in the message; keep the
                // two in step.
                if (!bytes || *bytes <= 0 || *bytes > (std::int64_t{1} << 30)) {
                    return std::string("expected a whole number of bytes above 0 and at most 1073741824");
                }
                settings.requestMaxBodyBytes = static_cast<std::size_t>(*bytes);
                return std::nullopt;
            }},
        {"saveFileMaxBytes",
            [](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
                const std::optional<std::int64_t> bytes = Json::ToInt64(value);
                // Unlike the other sizes this one has a floor: 65535 is refused and 65536
                // accepted.
                if (!bytes || *bytes < 65536 || *bytes > (std::int64_t{1} << 30)) {
                    return std::string("expected a whole number of bytes from 65536 to 1073741824");
                }
                settings.saveFileMaxBytes = static_cast<std::size_t>(*bytes);
                return std::nullopt;
            }},
        {"noticeHost",
            [](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
                if (auto problem = ReadString(value, settings.noticeHost)) {
                    return problem;
                }
                // The notice addresses are made as "https://" + host + path, so only a host (and port) fits.
                if (!settings.noticeHost.empty() && !IsHostAndPort(settings.noticeHost)) {
                    return fmt::format(
                        "expected a host name or host:port without scheme or path, found \"{}\"", settings.noticeHost);
                }
                return std::nullopt;
            }},
        {"caFile",
            [](const Json::Value& value, Settings& settings) -> std::optional<std::string> {
                // Read into a local string since the field is a path. When the kind is wrong,
                // caFile stays empty and the check after the loop adds no second problem.
                std::string path;
                if (auto problem = ReadString(value, path)) {
                    return problem;
                }
                settings.caFile = path; // resolved and checked once every key is read
                return std::nullopt;
            }},
        {"adUnitId", Text(&Settings::adUnitId)},
        {"adKeyword", Text(&Settings::adKeyword)},
        {"simulatedAdSeconds", Seconds(&Settings::simulatedAdSeconds)},
        {"noticeConnectTimeoutSeconds", Seconds(&Settings::noticeConnectTimeoutSeconds)},
        {"noticeTotalTimeoutSeconds", Seconds(&Settings::noticeTotalTimeoutSeconds)},
        {"noticeMaxBodyBytes", Count(&Settings::noticeMaxBodyBytes, std::int64_t{1} << 30)},
        {"noticeMaxRows", Count(&Settings::noticeMaxRows, 1000000)},
        {"noticeMaxLineBytes", Count(&Settings::noticeMaxLineBytes, std::int64_t{1} << 30)},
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

HttpRequestOptions Settings::NoticeRequestOptions() const
{
    HttpRequestOptions options;
    options.connectTimeoutSeconds = noticeConnectTimeoutSeconds;
    options.totalTimeoutSeconds = noticeTotalTimeoutSeconds;
    options.maxBodyBytes = noticeMaxBodyBytes;
    return options;
}

SettingsLoad Settings::FromText(std::string_view text, const std::string& source, const std::filesystem::path& folder)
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
    // Goes through the keys present in the file, so an absent key leaves its field at the default.
    // A bad key does not end the loop, and one load reports them all.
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
    if (!settings.caFile.empty()) {
        // With folder "data", "certs.pem" becomes "data/certs.pem"; an absolute path is left
        // alone.
        if (settings.caFile.is_relative() && !folder.empty()) {
            settings.caFile = folder / settings.caFile;
        }
        if (std::optional<std::string> problem = CheckCertificateFile(settings.caFile)) {
            load.problems.push_back(fmt::format("{}: \"caFile\": {}", source, *problem));
        }
    }
    // All or nothing: fields filled before or after a bad key are dropped with the local object.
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
    // The file's own folder is the base for a relative caFile. For a bare file name parent_path is
    // empty, and the path is then taken from the current folder.
    return FromText(read.text, file.string(), file.parent_path());
}

const Settings& Settings::Current() { return CurrentSettings(); }

void Settings::SetCurrent(Settings settings) { CurrentSettings() = std::move(settings); }

std::filesystem::path Settings::DefaultFile() { return DataDir() / kFileName; }

} // namespace engine
