#pragma once
// The game's settings file: the web hosts it talks to, its request limits and its ad unit.

#include "engine/net/HttpClient.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SettingsLoad;

/// Values chosen at build time in `data/settings.json` (or the file given with --settings). The defaults of a
/// fresh instance ask no host at all, so code run without a settings file (tests) never reaches the network.
struct Settings {
    static constexpr std::string_view kFileName = "settings.json";

    std::string timeUrl; ///< first web time host, an https:// address
    std::string timeUrlReload; ///< second web time host, asked when the first fails
    float requestConnectTimeoutSeconds = 5.0f;
    float requestTotalTimeoutSeconds = 10.0f;
    std::size_t requestMaxBodyBytes = 1u << 20;
    /// A save file larger than this is unreadable (it is restored from its backup or kept aside).
    std::size_t saveFileMaxBytes = 4u << 20;
    std::string noticeHost; ///< host name (or host:port) of the notice files; empty reads the bundled ones
    /// A PEM file of certificates that HTTPS trusts in place of the system's store, resolved against the settings
    /// file's folder when read; empty trusts the system's store.
    std::filesystem::path caFile;
    std::string adUnitId; ///< the rewarded-ad unit asked for; empty loads no ad
    std::string adKeyword; ///< the one keyword of every ad request
    /// How long the desktop's simulated ad shows before it grants its reward, in real seconds.
    float simulatedAdSeconds = 5.0f;
    /// Limits of a notice file, downloaded or bundled: a longer body, more rows or a longer line fail the read.
    float noticeConnectTimeoutSeconds = 10.0f;
    float noticeTotalTimeoutSeconds = 30.0f;
    std::size_t noticeMaxBodyBytes = 256u << 10;
    std::size_t noticeMaxRows = 500;
    std::size_t noticeMaxLineBytes = 16u << 10;

    /// Limits of a web time request, from the values above.
    HttpRequestOptions TimeRequestOptions() const;
    /// Limits of a notice file download (https only), from the notice values above.
    HttpRequestOptions NoticeRequestOptions() const;

    /// Reads and checks a settings file. Keys that are absent keep the defaults; an unknown key, a value of
    /// the wrong kind or out of range, a host address that is not https, or a `caFile` that holds no
    /// certificate is a problem and the load fails.
    static SettingsLoad Load(const std::filesystem::path& file);
    /// Checks settings from JSON text; `source` names it in the problems. A relative `caFile` is taken from
    /// `folder` (the current folder when empty).
    static SettingsLoad FromText(
        std::string_view text, const std::string& source, const std::filesystem::path& folder = {});

    /// The running game's settings: those given to SetCurrent, else the defaults of a fresh instance. Both raise
    /// a Fault when no Application runs.
    static const Settings& Current();
    static void SetCurrent(Settings settings);
    /// The shipped file, `DataDir() / "settings.json"`.
    static std::filesystem::path DefaultFile();
};

/// The outcome of reading a settings file: the settings, or every problem found (each names the key).
struct SettingsLoad {
    std::optional<Settings> settings;
    std::vector<std::string> problems;

    bool IsLoaded() const { return settings.has_value(); }
};

} // namespace engine
