/*
 * Exercises the curl HTTP client against servers on the local machine, mostly through the client
 * owned by a headless game. A request is a coroutine task: Capture puts its answer into an
 * optional, and RunUntilDone steps frames until the task ends, because requests progress only
 * while the client is polled. Fetch joins the two for tests that need one answer at a time. The
 * plain server's handlers supply bodies, delays and redirects; the HTTPS server uses a self-signed
 * certificate, which the client refuses until it is set as the CA file.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/storage/FileStore.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include "LocalServers.h"
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// The request is taken by value and so lives in the coroutine's own frame, but `out` is a
// reference: the optional must outlive the task, which is why callers declare it first. It stays
// empty until the answer arrives, so has_value() tells whether there was one.
Task<void> Capture(Task<HttpResponse> request, std::optional<HttpResponse>& out) { out = co_await std::move(request); }

/// A headless game whose own client (polled by the frame) talks to local servers: plain HTTP, and HTTPS with a
/// certificate no system store trusts.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // The order matters: the certificate has to exist before the HTTPS server is built from it,
    // and the handlers are registered before either server starts. The redirect handlers build
    // their target address when a request comes in, at which time both servers have been started.
    void SetUp() override
    {
        certificate_ = nettest::MakeSelfSignedCertificate(folder_.path());
        tls_ = std::make_unique<nettest::LocalServer>(certificate_);
        plain_.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sat, 31 Jan 2026 08:26:00 GMT");
            res.set_header("X-Mixed-Case", "Value");
            res.set_content("hello", "text/plain");
        });
        plain_.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        plain_.server().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Probe"), "text/plain");
        });
        plain_.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4000, 'b'), "text/plain");
        });
        plain_.server().Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // Sends the same 4000 bytes as /big but without announcing a length: eight writes of
            // 500 at offsets 0 to 3500, then done at offset 4000.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 4000) {
                    sink.done();
                } else {
                    sink.write(std::string(500, 'c').data(), 500);
                }
                return true;
            });
        });
        plain_.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            plain_.WaitOrStop(5.0);
            res.set_content("late", "text/plain");
        });
        plain_.server().Get("/together", [this](const httplib::Request&, httplib::Response& res) {
            // Answers "together" only when three requests are in the server at once.
            std::unique_lock lock(togetherMutex_);
            ++togetherCount_;
            togetherWake_.notify_all();
            // Waiting releases the mutex, which lets the other handlers in to raise the count. The
            // count never goes down, so the third arrival satisfies all three. Were requests sent
            // one after another, the first two would each wait 5 seconds and answer "alone".
            const bool all = togetherWake_.wait_for(lock, 5s, [this] { return togetherCount_ >= 3; });
            res.set_content(all ? "together" : "alone", "text/plain");
        });
        plain_.server().Get("/to-http",
            [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(plain_.Url("/hello")); });
        plain_.server().Get("/to-https",
            [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(tls_->Url("/secure")); });
        tls_->server().Get("/secure",
            [](const httplib::Request&, httplib::Response& res) { res.set_content("secure hello", "text/plain"); });
        plain_.Start();
        tls_->Start();
    }

    // Options for the unencrypted server, whose addresses are refused by default.
    static HttpRequestOptions Plain()
    {
        HttpRequestOptions options;
        options.isPlainHttpAllowed = true;
        return options;
    }

    CurlHttpClient& client() { return game_.app().http; }

    /// Steps frames (with short real sleeps, since a real server answers in real time) until `task` is done.
    bool RunUntilDone(const Task<void>& task, std::chrono::milliseconds limit = 10s)
    {
        // The limit is measured in real time on a clock that cannot be set back, not in game
        // frames. On expiry the function returns false without recording a failure, leaving that
        // to the caller.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!task.IsDone()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            game_.Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    HttpResponse Fetch(const std::string& url, HttpRequestOptions options)
    {
        std::optional<HttpResponse> response;
        Task<void> waiting = Capture(client().Get(url, std::move(options)), response);
        EXPECT_TRUE(RunUntilDone(waiting)) << url;
        // After a timeout the optional is empty. The substitute answer lets the caller go on
        // reading fields, while the expectation above has already marked the test as failed.
        return response.value_or(HttpResponse::Failed(HttpFailure::Network, "the test gave up waiting"));
    }

    // Members are destroyed in reverse order: the servers go first, then the mutex and condition
    // their handlers use, then the certificate's folder, and the game with its client last.
    support::EngineHarness game_;
    support::TempDir folder_;
    nettest::TestCertificate certificate_;
    // Declared before the servers, so that handlers still waiting on them find them alive while a server stops.
    std::mutex togetherMutex_;
    std::condition_variable togetherWake_;
    int togetherCount_ = 0;
    nettest::LocalServer plain_;
    // Held by pointer because it needs the certificate, which is made only in SetUp.
    std::unique_ptr<nettest::LocalServer> tls_;
};

TEST_F(CurlHttpClientTest, AnswerCarriesStatusBodyAndHeadersFoundWithoutCase)
{
    const HttpResponse hello = Fetch(plain_.Url("/hello"), Plain());
    ASSERT_TRUE(hello.isSuccess()) << hello.errorText;
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello");
    EXPECT_EQ(hello.headers.Find("date"), "Sat, 31 Jan 2026 08:26:00 GMT");
    EXPECT_EQ(hello.headers.Find("DATE"), "Sat, 31 Jan 2026 08:26:00 GMT");
    EXPECT_EQ(hello.headers.Find("x-mixed-case"), "Value");
    EXPECT_FALSE(hello.headers.Find("x-absent").has_value());

    const HttpResponse missing = Fetch(plain_.Url("/missing"), Plain());
    // An error status still counts as an answer: isAnswered() is true, isSuccess() is false, and
    // the body is kept.
    EXPECT_TRUE(missing.isAnswered());
    EXPECT_FALSE(missing.isSuccess());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
}

TEST_F(CurlHttpClientTest, RequestHeadersAreSent)
{
    HttpRequestOptions options = Plain();
    options.headers.push_back({"X-Probe", "from the game"});
    EXPECT_EQ(Fetch(plain_.Url("/echo"), options).body, "from the game");
}

TEST_F(CurlHttpClientTest, BodyOverTheCapFailsWithOrWithoutADeclaredLength)
{
    // The first path declares its length up front and the second does not, so the cap must also
    // hold when the size becomes known only as data arrives.
    for (const char* path : {"/big", "/big-chunked"}) {
        HttpRequestOptions options = Plain();
        // One byte less than the body, which must fail and leave no partial body behind. The cap
        // of 4000 below must pass, so the limit itself is allowed.
        options.maxBodyBytes = 3999;
        const HttpResponse capped = Fetch(plain_.Url(path), options);
        EXPECT_EQ(capped.failure, HttpFailure::BodyTooLarge) << path << ": " << capped.errorText;
        EXPECT_TRUE(capped.body.empty()) << path;

        options.maxBodyBytes = 4000;
        const HttpResponse whole = Fetch(plain_.Url(path), options);
        EXPECT_TRUE(whole.isSuccess()) << path << ": " << whole.errorText;
        EXPECT_EQ(whole.body.size(), 4000u) << path;
    }
}

TEST_F(CurlHttpClientTest, TotalTimeLimitEndsASlowAnswer)
{
    HttpRequestOptions options = Plain();
    // Far shorter than the 5.0 that the handler passes to WaitOrStop, so the client's limit is
    // what ends the request.
    options.totalTimeoutSeconds = 0.3f;
    const HttpResponse response = Fetch(plain_.Url("/slow"), options);
    EXPECT_EQ(response.failure, HttpFailure::Timeout) << response.errorText;
    EXPECT_FALSE(response.errorText.empty());
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsAConnectFailure)
{
    // A port that was free a moment ago and that nobody listens on.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero here, which asks the system to pick a free one; getsockname then
    // reads back the choice. The socket never listens and is closed before the request, so a
    // connection to that port is refused.
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int closedPort = ntohs(address.sin_port);
    ::close(probe);
    const HttpResponse response = Fetch("http://127.0.0.1:" + std::to_string(closedPort) + "/", Plain());
    EXPECT_EQ(response.failure, HttpFailure::Connect) << response.errorText;
}

TEST_F(CurlHttpClientTest, RedirectsAreFollowedOnlyToHttps)
{
    // Needed for the second half: without it the redirect to HTTPS would end in a certificate
    // failure instead of a body.
    client().SetCaFile(certificate_.certFile);
    // Plain HTTP is allowed by these options, yet the redirect to it still fails: the permission
    // covers the address asked for, not one the server sends back.
    const HttpResponse toHttp = Fetch(plain_.Url("/to-http"), Plain());
    EXPECT_EQ(toHttp.failure, HttpFailure::BadRedirect) << toHttp.errorText;

    const HttpResponse toHttps = Fetch(plain_.Url("/to-https"), Plain());
    ASSERT_TRUE(toHttps.isSuccess()) << toHttps.errorText;
    EXPECT_EQ(toHttps.body, "secure hello");
}

TEST_F(CurlHttpClientTest, CertificateAndHostAreVerified)
{
    // Not in the system's store: refused.
    const HttpResponse untrusted = Fetch(tls_->Url("/secure"), {});
    EXPECT_EQ(untrusted.failure, HttpFailure::Tls) << untrusted.errorText;

    // Trusted, so the same server is accepted...
    client().SetCaFile(certificate_.certFile);
    const HttpResponse trusted = Fetch(tls_->Url("/secure"), {});
    ASSERT_TRUE(trusted.isSuccess()) << trusted.errorText;
    EXPECT_EQ(trusted.body, "secure hello");

    // ...but not under a name its certificate does not carry.
    const HttpResponse wrongName = Fetch("https://localhost:" + std::to_string(tls_->port()) + "/secure", {});
    EXPECT_EQ(wrongName.failure, HttpFailure::Tls) << wrongName.errorText;

    // A session kept from while it was trusted does not carry it past a change of trust.
    std::filesystem::create_directories(folder_.path() / "other");
    // The new certificate gets a folder of its own, which keeps its files apart from those of the
    // running server. The server still presents the first certificate, which the new CA file does
    // not vouch for.
    client().SetCaFile(nettest::MakeSelfSignedCertificate(folder_.path() / "other").certFile);
    const HttpResponse noLongerTrusted = Fetch(tls_->Url("/secure"), {});
    EXPECT_EQ(noLongerTrusted.failure, HttpFailure::Tls) << noLongerTrusted.errorText;
}

TEST_F(CurlHttpClientTest, AddressesThatAreNotHttpsAreRefusedUnlessPlainHttpIsAllowed)
{
    struct Case {
        std::string url;
        bool isPlainHttpAllowed;
    };
    // Only the first address is one the client could fetch, and it is refused because of the flag.
    // The others set the flag, so their refusal must come from the address itself.
    const Case cases[] = {
        {plain_.Url("/hello"), false},
        {"ftp://127.0.0.1/file", true},
        {"file:///etc/passwd", true},
        {"not an address", true},
        {"", true},
    };
    for (const Case& c : cases) {
        HttpRequestOptions options;
        options.isPlainHttpAllowed = c.isPlainHttpAllowed;
        const HttpResponse response = Fetch(c.url, options);
        EXPECT_EQ(response.failure, HttpFailure::BadUrl) << c.url << ": " << response.errorText;
    }
}

TEST_F(CurlHttpClientTest, SeveralRequestsRunAtOnce)
{
    std::optional<HttpResponse> answers[3];
    // All three requests are started before any frame is stepped. They share one client, so the
    // frames stepped while waiting for the first move the others along too.
    Task<void> waits[3] = {
        Capture(client().Get(plain_.Url("/together"), Plain()), answers[0]),
        Capture(client().Get(plain_.Url("/together"), Plain()), answers[1]),
        Capture(client().Get(plain_.Url("/together"), Plain()), answers[2]),
    };
    for (const Task<void>& wait : waits) {
        ASSERT_TRUE(RunUntilDone(wait));
    }
    for (const auto& answer : answers) {
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->body, "together");
    }
}

TEST_F(CurlHttpClientTest, AnswerNeverArrivesInTheFrameOfTheRequest)
{
    // A refused address is known at once, yet its answer still waits for a later frame.
    std::optional<HttpResponse> response;
    Task<void> waiting = Capture(client().Get("ftp://127.0.0.1/"), response);
    // No frame has been stepped since the call, so a finished task here would mean that the answer
    // came within the call itself. One step must then be enough.
    EXPECT_FALSE(waiting.IsDone());
    game_.Step();
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(response->failure, HttpFailure::BadUrl);
}

TEST_F(CurlHttpClientTest, ShuttingTheClientDownCancelsRequestsUnderWay)
{
    // This client does not belong to the game, so no frame polls it and the loop has to do so by
    // hand.
    auto own = std::make_unique<CurlHttpClient>();
    std::optional<HttpResponse> response;
    Task<void> waiting = Capture(own->Get(plain_.Url("/slow"), Plain()), response);
    for (int i = 0; i < 5; ++i) {
        own->Poll();
        game_.Step();
    }
    // Makes sure the request is really in progress; otherwise destroying the client would have
    // nothing to cancel.
    EXPECT_EQ(own->ActiveCount(), 1u);
    own.reset();
    // The waiting coroutine is given one more frame after the client is gone, and must by then
    // have received its Cancelled answer.
    game_.Step();
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_EQ(response->failure, HttpFailure::Cancelled);
}

TEST(CurlHttpClientSettings, ALocalServerIsTrustedOnlyThroughTheSettingsCaFile)
{
    support::TempDir folder;
    std::filesystem::create_directories(folder / "certs");
    const nettest::TestCertificate certificate = nettest::MakeSelfSignedCertificate(folder / "certs");
    nettest::LocalServer server(certificate);
    server.server().Get("/time", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", "Sat, 31 Jan 2026 08:26:00 GMT");
        res.set_content("time", "text/plain");
    });
    server.Start();
    // The way a test run is set up: a settings file beside its certificate, naming the server by host:port.
    const std::string text = "{\"timeUrl\": \"" + server.Url("/time") + "\", \"caFile\": \"certs/cert.pem\"}";
    // The CA file is written as a path relative to the settings file, so the trusted run below
    // works only if loading resolves it against that file's folder.
    ASSERT_TRUE(FileStore::Write(folder / "settings.json", text).ok());
    const SettingsLoad load = Settings::Load(folder / "settings.json");
    ASSERT_TRUE(load.IsLoaded()) << load.problems.front();

    // Both runs use the same server and address and differ only in the CA file, so a different
    // outcome can come from nothing else.
    for (const bool isTrusted : {true, false}) {
        // A copy, so that clearing the CA file leaves the loaded settings unchanged.
        Settings settings = *load.settings;
        if (!isTrusted) {
            settings.caFile.clear();
        }
        support::EngineHarness game(1234, settings);
        std::optional<HttpResponse> response;
        // Passes no options, so plain HTTP stays disallowed and the address has to be HTTPS.
        const Task<void> waiting = Capture(game.app().http.Get(settings.timeUrl), response);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!waiting.IsDone() && std::chrono::steady_clock::now() < deadline) {
            game.Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(response.has_value()) << "no answer with isTrusted " << isTrusted;
        if (isTrusted) {
            ASSERT_TRUE(response->isSuccess()) << response->errorText;
            EXPECT_EQ(response->headers.Find("Date"), "Sat, 31 Jan 2026 08:26:00 GMT");
        } else {
            EXPECT_EQ(response->failure, HttpFailure::Tls) << "the system's store does not know the test authority";
        }
    }
}

} // namespace
} // namespace engine
