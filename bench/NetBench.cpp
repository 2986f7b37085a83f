// How long one HTTPS request holds the main loop: the time spent in the client's Poll (libcurl's
// curl_multi_perform, the TLS handshake and the trust store included) per request to a local TLS server.

#include "engine/core/Time.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

#include "LocalServers.h"
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr float kFrameSeconds = 0.02f;

/// A TLS server on 127.0.0.1 and a trust file as large as the system's store with the server's authority added,
/// so that every request parses as much as a request to a real host would.
class TimeServer {
public:
    TimeServer()
        : folder_(std::filesystem::temp_directory_path() / ("orveil-netbench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder_);
        certificate_ = nettest::MakeSelfSignedCertificate(folder_);
        std::ofstream bundle(folder_ / "bundle.pem", std::ios::binary);
        if (const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
            info->age >= CURLVERSION_SEVENTH && info->cainfo != nullptr) {
            bundle << std::ifstream(info->cainfo, std::ios::binary).rdbuf();
        }
        bundle << std::ifstream(certificate_.certFile, std::ios::binary).rdbuf();
        bundle.close();
        server_ = std::make_unique<nettest::LocalServer>(certificate_);
        // The server library pins its key exchange to P-384, which costs the client a slow key of its own; real
        // hosts agree on X25519, so the handshake measured here is theirs.
        SSL_CTX* context = static_cast<httplib::SSLServer&>(server_->server()).ssl_context();
        if (SSL_CTX_set1_groups_list(context, "X25519:P-256") != 1) {
            throw std::runtime_error("the bench server refused its key exchange groups");
        }
        server_->server().Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sat, 31 Jan 2026 08:26:00 GMT");
            res.set_content("time", "text/plain");
        });
        server_->Start();
    }
    ~TimeServer()
    {
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path bundle() const { return folder_ / "bundle.pem"; }
    std::string url() const { return server_->Url("/"); }

private:
    std::filesystem::path folder_;
    nettest::TestCertificate certificate_;
    std::unique_ptr<nettest::LocalServer> server_;
};

TimeServer& Server()
{
    static TimeServer server;
    return server;
}

engine::Task<void> Capture(engine::Task<engine::HttpResponse> request, std::optional<engine::HttpResponse>& out)
{
    out = co_await std::move(request);
}

/// The main thread's processor time, which the load of other processes on the machine does not inflate.
SteadyClock::duration ThreadCpuNow()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

/// Times one call of the frame's network step, on the wall clock and in processor time.
struct PollTimer {
    SteadyClock::time_point wallStart = SteadyClock::now();
    SteadyClock::duration cpuStart = ThreadCpuNow();
};

/// Time in Poll over all requests, and the longest single Poll (the worst frame a request stalls). The first
/// request also loads the trust store, so the longest Poll of the others is counted apart.
struct PollTimes {
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double longestWallSeconds = 0.0;
    double longestCpuSeconds = 0.0;
    double longestCpuLaterSeconds = 0.0;
    int requests = 0;

    /// Adds one Poll; returns its wall time.
    double Add(const PollTimer& timer)
    {
        const double wall = std::chrono::duration<double>(SteadyClock::now() - timer.wallStart).count();
        const double cpu = std::chrono::duration<double>(ThreadCpuNow() - timer.cpuStart).count();
        wallSeconds += wall;
        cpuSeconds += cpu;
        longestWallSeconds = std::max(longestWallSeconds, wall);
        longestCpuSeconds = std::max(longestCpuSeconds, cpu);
        if (requests > 0) {
            longestCpuLaterSeconds = std::max(longestCpuLaterSeconds, cpu);
        }
        return wall;
    }
    void Report(benchmark::State& state) const
    {
        const double count = std::max(requests, 1);
        state.counters["poll_wall_ms_per_request"] = 1000.0 * wallSeconds / count;
        state.counters["poll_cpu_ms_per_request"] = 1000.0 * cpuSeconds / count;
        state.counters["longest_poll_wall_ms"] = 1000.0 * longestWallSeconds;
        state.counters["longest_poll_cpu_ms"] = 1000.0 * longestCpuSeconds;
        state.counters["longest_poll_cpu_ms_after_first"] = 1000.0 * longestCpuLaterSeconds;
    }
};

/// The game's client as the frame drives it: Poll, then the scheduler step that resumes the awaiter.
void BM_GameClientRequest(benchmark::State& state)
{
    TimeServer& server = Server();
    engine::Clock clock;
    engine::Scheduler scheduler;
    engine::Clock::SetCurrent(&clock);
    engine::Scheduler::SetCurrent(&scheduler);
    PollTimes times;
    {
        engine::CurlHttpClient client;
        client.SetCaFile(server.bundle());
        for (auto _ : state) {
            std::optional<engine::HttpResponse> response;
            const engine::Task<void> waiting = Capture(client.Get(server.url()), response);
            double inPoll = 0.0;
            while (!waiting.IsDone()) {
                clock.BeginFrame(kFrameSeconds);
                const PollTimer timer;
                client.Poll();
                inPoll += times.Add(timer);
                scheduler.Tick();
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            if (!response || !response->isSuccess()) {
                state.SkipWithError("the local server did not answer");
                break;
            }
            ++times.requests;
            state.SetIterationTime(inPoll);
        }
    }
    times.Report(state);
    engine::Scheduler::SetCurrent(nullptr);
    engine::Clock::SetCurrent(nullptr);
}
BENCHMARK(BM_GameClientRequest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

/// For comparison: the same request on a bare multi handle that leaves libcurl's default CA folder set, which
/// turns off its cache of the parsed trust store.
void BM_CurlWithDefaultCaFolder(benchmark::State& state)
{
    TimeServer& server = Server();
    CURLM* multi = curl_multi_init();
    PollTimes times;
    const std::string url = server.url();
    const std::string bundle = server.bundle().string();
    for (auto _ : state) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_CAINFO, bundle.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(
            easy, CURLOPT_WRITEFUNCTION,
            +[](char*, std::size_t size, std::size_t count, void*) { return size * count; });
        curl_multi_add_handle(multi, easy);
        double inPoll = 0.0;
        bool isDone = false;
        CURLcode result = CURLE_OK;
        while (!isDone) {
            const PollTimer timer;
            int running = 0;
            curl_multi_perform(multi, &running);
            inPoll += times.Add(timer);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE) {
                    isDone = true;
                    result = message->data.result;
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        if (result != CURLE_OK) {
            state.SkipWithError(curl_easy_strerror(result));
            break;
        }
        ++times.requests;
        state.SetIterationTime(inPoll);
    }
    curl_multi_cleanup(multi);
    times.Report(state);
}
BENCHMARK(BM_CurlWithDefaultCaFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

BENCHMARK_MAIN();
