#include "engine/storage/Settings.h"

#include "engine/storage/FileStore.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(Settings, TheShippedFileLoadsWithHttpsTimeHostsAndTheRequestLimits)
{
    const SettingsLoad load = Settings::Load(Settings::DefaultFile());
    ASSERT_TRUE(load.IsLoaded()) << (load.problems.empty() ? "" : load.problems.front());
    const Settings& settings = *load.settings;
    EXPECT_TRUE(settings.timeUrl.starts_with("https://"));
    EXPECT_TRUE(settings.timeUrlReload.starts_with("https://"));
    EXPECT_NE(settings.timeUrl, settings.timeUrlReload) << "the second host is there for when the first fails";
    EXPECT_EQ(settings.requestConnectTimeoutSeconds, 5.0f);
    EXPECT_EQ(settings.requestTotalTimeoutSeconds, 10.0f);
    EXPECT_EQ(settings.noticeHost, "") << "the bundled notices are read";
    EXPECT_FALSE(settings.adUnitId.empty());
    EXPECT_FALSE(settings.adKeyword.empty());
    EXPECT_EQ(settings.simulatedAdSeconds, 5.0f);
    const HttpRequestOptions notice = settings.NoticeRequestOptions();
    EXPECT_EQ(notice.connectTimeoutSeconds, 10.0f);
    EXPECT_EQ(notice.totalTimeoutSeconds, 30.0f);
    EXPECT_EQ(notice.maxBodyBytes, 262144u);
    EXPECT_FALSE(notice.isPlainHttpAllowed);
    EXPECT_EQ(settings.noticeMaxRows, 500u);
    EXPECT_EQ(settings.noticeMaxLineBytes, 16384u);

    const HttpRequestOptions options = settings.TimeRequestOptions();
    EXPECT_EQ(options.connectTimeoutSeconds, 5.0f);
    EXPECT_EQ(options.totalTimeoutSeconds, 10.0f);
    EXPECT_EQ(options.maxBodyBytes, settings.requestMaxBodyBytes);
    EXPECT_FALSE(options.isPlainHttpAllowed);
}

TEST(Settings, AbsentKeysKeepDefaultsThatAskNoHost)
{
    const SettingsLoad load = Settings::FromText(R"({"adKeyword": "space"})", "test");
    ASSERT_TRUE(load.IsLoaded());
    EXPECT_EQ(load.settings->adKeyword, "space");
    EXPECT_EQ(load.settings->timeUrl, "");
    EXPECT_EQ(load.settings->timeUrlReload, "");
    EXPECT_EQ(load.settings->requestTotalTimeoutSeconds, 10.0f);
}

TEST(Settings, BadValuesFailTheLoadAndNameTheirKey)
{
    struct Case {
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {R"({"timeUrl": "http://time.example/"})", "timeUrl"},
        {R"({"timeUrlReload": "https://"})", "timeUrlReload"},
        {R"({"timeUrl": 5})", "timeUrl"},
        {R"({"requestConnectTimeoutSeconds": 0})", "requestConnectTimeoutSeconds"},
        {R"({"requestTotalTimeoutSeconds": -1})", "requestTotalTimeoutSeconds"},
        {R"({"requestTotalTimeoutSeconds": "10"})", "requestTotalTimeoutSeconds"},
        {R"({"requestMaxBodyBytes": 1.5})", "requestMaxBodyBytes"},
        {R"({"requestMaxBodyBytes": 0})", "requestMaxBodyBytes"},
        {R"({"noticeHost": "https://files.example"})", "noticeHost"},
        {R"({"noticeHost": "files.example/path"})", "noticeHost"},
        {R"({"adUnitId": null})", "adUnitId"},
        {R"({"timeURL": "https://time.example/"})", "timeURL"}, // a misspelt key
        {R"({"simulatedAdSeconds": 0})", "simulatedAdSeconds"},
        {R"({"simulatedAdSeconds": "5"})", "simulatedAdSeconds"},
        {R"({"noticeTotalTimeoutSeconds": -3})", "noticeTotalTimeoutSeconds"},
        {R"({"noticeMaxBodyBytes": 0})", "noticeMaxBodyBytes"},
        {R"({"noticeMaxRows": 2.5})", "noticeMaxRows"},
        {R"({"noticeMaxLineBytes": -1})", "noticeMaxLineBytes"},
    };
    for (const Case& c : cases) {
        const SettingsLoad load = Settings::FromText(c.text, "settings.json");
        EXPECT_FALSE(load.IsLoaded()) << c.text;
        ASSERT_EQ(load.problems.size(), 1u) << c.text;
        EXPECT_NE(load.problems[0].find(std::string("\"") + c.key + "\""), std::string::npos) << load.problems[0];
        EXPECT_EQ(load.problems[0].rfind("settings.json: ", 0), 0u) << load.problems[0];
    }
}

TEST(Settings, HostsMayNameAPort)
{
    struct Case {
        const char* text;
        bool isLoaded;
    };
    const Case cases[] = {
        {R"({"timeUrl": "https://127.0.0.1:8443/"})", true},
        {R"({"timeUrl": "https://time.example:443"})", true},
        {R"({"timeUrlReload": "https://[::1]:8443/time?x=1"})", true},
        {R"({"noticeHost": "127.0.0.1:8443"})", true},
        {R"({"noticeHost": "files.example"})", true},
        {R"({"noticeHost": "[::1]:65535"})", true},
        {R"({"timeUrl": "https://127.0.0.1:0/"})", false},
        {R"({"timeUrl": "https://127.0.0.1:65536/"})", false},
        {R"({"timeUrl": "https://127.0.0.1:/"})", false},
        {R"({"timeUrl": "https://127.0.0.1:84x3/"})", false},
        {R"({"timeUrl": "https://:8443/"})", false},
        {R"({"timeUrl": "https://a b/"})", false},
        {R"({"timeUrl": "https://user@time.example/"})", false},
        {R"({"noticeHost": "files.example:"})", false},
        {R"({"noticeHost": "files.example:8443:1"})", false},
        {R"({"noticeHost": ":8443"})", false},
        {R"({"noticeHost": "[::1"})", false},
        {R"({"noticeHost": "[::1]8443"})", false},
        {R"({"noticeHost": "files.example:-1"})", false},
    };
    for (const Case& c : cases) {
        const SettingsLoad load = Settings::FromText(c.text, "settings.json");
        EXPECT_EQ(load.IsLoaded(), c.isLoaded) << c.text << (load.problems.empty() ? "" : ": " + load.problems[0]);
    }
}

TEST(Settings, CaFileIsTakenFromTheSettingsFolderAndMustHoldACertificate)
{
    support::TempDir dir;
    std::filesystem::create_directories(dir / "certs");
    const std::string pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
    ASSERT_TRUE(FileStore::Write(dir / "certs" / "ca.pem", pem).ok());
    ASSERT_TRUE(FileStore::Write(dir / "certs" / "key.pem", "-----BEGIN PRIVATE KEY-----\n").ok());
    const std::filesystem::path absolute = dir / "certs" / "ca.pem";

    struct Case {
        std::string caFile;
        std::optional<std::filesystem::path> trusted; // empty: the load fails naming caFile
    };
    const Case cases[] = {
        {"certs/ca.pem", dir / "certs/ca.pem"}, // relative to the settings file, not the current folder
        {absolute.string(), absolute}, {"", std::filesystem::path()}, // the system's store
        {"certs/absent.pem", std::nullopt}, {(dir / "absent.pem").string(), std::nullopt},
        {"certs", std::nullopt}, // a folder
        {"certs/key.pem", std::nullopt}, // a file with no certificate
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = dir / "settings.json";
        ASSERT_TRUE(FileStore::Write(file, nlohmann::json{{"caFile", c.caFile}}.dump()).ok());
        const SettingsLoad load = Settings::Load(file);
        if (c.trusted) {
            ASSERT_TRUE(load.IsLoaded()) << c.caFile << ": " << load.problems.front();
            EXPECT_EQ(load.settings->caFile, *c.trusted) << c.caFile;
        } else {
            EXPECT_FALSE(load.IsLoaded()) << c.caFile;
            ASSERT_EQ(load.problems.size(), 1u) << c.caFile;
            EXPECT_NE(load.problems[0].find("\"caFile\""), std::string::npos) << load.problems[0];
            EXPECT_EQ(load.problems[0].rfind(file.string() + ": ", 0), 0u) << load.problems[0];
        }
    }
    EXPECT_FALSE(Settings::FromText(R"({"caFile": 5})", "settings.json").IsLoaded());
}

TEST(Settings, AFileThatIsMissingOrNotJsonIsAProblem)
{
    support::TempDir dir;
    EXPECT_FALSE(Settings::Load(dir / "absent.json").IsLoaded());
    ASSERT_TRUE(FileStore::Write(dir / "broken.json", "{\n  \"timeUrl\": \n}").ok());
    const SettingsLoad broken = Settings::Load(dir / "broken.json");
    EXPECT_FALSE(broken.IsLoaded());
    ASSERT_EQ(broken.problems.size(), 1u);
    EXPECT_NE(broken.problems[0].find("line 3, column 1"), std::string::npos) << broken.problems[0];
}

TEST(Settings, CurrentIsWhatWasLastSet)
{
    support::EngineHarness game;
    EXPECT_EQ(Settings::Current().timeUrl, "") << "a fresh run asks no host";
    Settings chosen;
    chosen.timeUrl = "https://time.example/";
    Settings::SetCurrent(chosen);
    EXPECT_EQ(Settings::Current().timeUrl, "https://time.example/");
}

} // namespace
} // namespace engine
