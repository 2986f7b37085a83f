#include "engine/net/CurlHttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/WaitForSeconds.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            Log::Error("The network library did not start: {}", curl_easy_strerror(code));
        }
    });
}

/// Whether libcurl was built with a default CA bundle file, which then is the system's whole trust store.
bool HasDefaultCaBundle()
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info != nullptr && info->age >= CURLVERSION_SEVENTH && info->cainfo != nullptr && info->cainfo[0] != '\0';
}

/// Time past a request's total limit after which a wait gives it up, in case libcurl's own timer is late.
constexpr long kWaitSlackMs = 1000;

/// A limit in whole milliseconds for libcurl, where 0 would mean "no limit".
long Milliseconds(float seconds)
{
    if (!(seconds > 0.0f)) {
        return 1;
    }
    return static_cast<long>(std::clamp(std::lround(static_cast<double>(seconds) * 1000.0), 1L, 1'000'000'000L));
}

std::string_view Trim(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// The scheme of a well-formed address, in lower case; empty with `problem` set otherwise.
std::string SchemeOf(const std::string& url, std::string& problem)
{
    CURLU* parsed = curl_url();
    std::string scheme;
    if (const CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK) {
        problem = fmt::format("not a well-formed address: {} ({})", url, curl_url_strerror(code));
    } else {
        char* part = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK && part != nullptr) {
            scheme = part;
            curl_free(part);
            std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        } else {
            problem = fmt::format("an address without a scheme: {}", url);
        }
    }
    curl_url_cleanup(parsed);
    return scheme;
}

HttpFailure Classify(CURLcode code, bool isBodyTooLarge)
{
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return HttpFailure::BadUrl;
    // The first address is checked before it is handed over, so a refused scheme comes from a redirect.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
        return HttpFailure::BadRedirect;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return HttpFailure::Tls;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFailure::BodyTooLarge;
    case CURLE_WRITE_ERROR:
        return isBodyTooLarge ? HttpFailure::BodyTooLarge : HttpFailure::Network;
    default:
        return HttpFailure::Network;
    }
}

} // namespace

/// One request: its easy handle, what has arrived so far, and the event its awaiter waits for.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* requestHeaders = nullptr;
    std::size_t maxBodyBytes = 0;
    bool isBodyTooLarge = false;
    HttpResponse response;
    Completion done = Completion::Make();
    /// Past this, a wait for requests in flight no longer waits for this one (libcurl ends it at its limit).
    std::chrono::steady_clock::time_point waitDeadline;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        if (requestHeaders != nullptr) {
            curl_slist_free_all(requestHeaders);
        }
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (transfer.response.body.size() + bytes > transfer.maxBodyBytes) {
            transfer.isBodyTooLarge = true;
            return 0; // anything short of `bytes` ends the transfer
        }
        transfer.response.body.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        const std::string_view line = Trim(std::string_view(data, bytes));
        if (line.starts_with("HTTP/")) {
            // A new answer begins (after a redirect or an interim 1xx): only the last one's headers count.
            transfer.response.headers.Clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            transfer.response.headers.Add(
                std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        }
        return bytes;
    }
};

/// The transfers live on a network thread of their own: TLS handshakes, certificate checks and the parse of the
/// trust store never run inside a frame. The main loop only hands new transfers over and collects ended ones.
struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    /// TLS sessions kept between requests, so a host asked again resumes its session. Used by the network
    /// thread only.
    CURLSH* share = nullptr;
    std::filesystem::path caFile;

    /// Started and not yet handed to their awaiters (main thread only).
    std::vector<std::shared_ptr<Transfer>> inFlight;

    std::mutex mutex;
    std::condition_variable ended; ///< told whenever a transfer joins `finished`
    std::vector<std::shared_ptr<Transfer>> incoming; ///< made on the main loop, not yet added to `multi`
    std::vector<std::shared_ptr<Transfer>> finished; ///< ended on the network thread, not yet handed over
    bool isStopping = false;

    /// Network thread only: the transfers `multi` is moving.
    std::vector<std::shared_ptr<Transfer>> running;
    std::thread worker;

    /// A transfer already ended with `failure`, for requests that never reach the network.
    static std::shared_ptr<Transfer> Refused(HttpFailure failure, std::string text)
    {
        auto transfer = std::make_shared<Transfer>();
        transfer->response = HttpResponse::Failed(failure, std::move(text));
        transfer->done.Set();
        return transfer;
    }

    std::shared_ptr<Transfer> Start(const std::string& url, const HttpRequestOptions& options)
    {
        std::string problem;
        const std::string scheme = SchemeOf(url, problem);
        if (!problem.empty()) {
            return Refused(HttpFailure::BadUrl, std::move(problem));
        }
        if (scheme != "https" && !(scheme == "http" && options.isPlainHttpAllowed)) {
            return Refused(HttpFailure::BadUrl, fmt::format("only https addresses are allowed: {}", url));
        }
        if (multi == nullptr || !worker.joinable()) {
            return Refused(HttpFailure::Network, "the network library did not start");
        }
        auto transfer = std::make_shared<Transfer>();
        transfer->easy = curl_easy_init();
        if (transfer->easy == nullptr) {
            return Refused(HttpFailure::Network, "no transfer handle could be made");
        }
        transfer->maxBodyBytes = options.maxBodyBytes;
        transfer->waitDeadline = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(Milliseconds(options.totalTimeoutSeconds) + kWaitSlackMs);
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.isPlainHttpAllowed ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl keeps the parsed trust store for later requests only when no CA folder is set, and Debian's
        // sets one by default: the bundle would be parsed again for every request. The folder holds the same
        // certificates as the bundle, and a caFile must replace the system's trust, not add to it.
        if (!caFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        } else if (HasDefaultCaBundle()) {
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
        // A declared length over the cap ends the transfer before any of the body is read.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Orveil/" ORVEIL_VERSION);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        for (const HttpHeader& header : options.headers) {
            const std::string line = header.name + ": " + header.value;
            transfer->requestHeaders = curl_slist_append(transfer->requestHeaders, line.c_str());
        }
        if (transfer->requestHeaders != nullptr) {
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->requestHeaders);
        }
        inFlight.push_back(transfer);
        {
            const std::lock_guard lock(mutex);
            incoming.push_back(transfer);
        }
        curl_multi_wakeup(multi);
        return transfer;
    }

    /// Network thread: the answer or failure of an ended transfer, then its hand-over.
    void Finish(const std::shared_ptr<Transfer>& transfer, CURLcode code)
    {
        CURL* easy = transfer->easy;
        curl_multi_remove_handle(multi, easy);
        // The handle may outlive the client in its awaiter, so it lets go of the shared sessions now.
        curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
        HttpResponse& response = transfer->response;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
        } else {
            const HttpFailure failure = Classify(code, transfer->isBodyTooLarge);
            std::string text;
            if (failure == HttpFailure::BodyTooLarge) {
                text = fmt::format("the body is longer than {} bytes", transfer->maxBodyBytes);
            } else if (transfer->errorBuffer[0] != '\0') {
                text = transfer->errorBuffer;
            } else {
                text = curl_easy_strerror(code);
            }
            response = HttpResponse::Failed(failure, std::move(text));
        }
        const std::lock_guard lock(mutex);
        finished.push_back(transfer);
        ended.notify_all();
    }

    /// Network thread: adds what the main loop handed over, moves every transfer on, and sleeps until a socket,
    /// a libcurl timer or a new request wakes it.
    void Run()
    {
        std::vector<std::shared_ptr<Transfer>> taken;
        for (;;) {
            {
                const std::lock_guard lock(mutex);
                if (isStopping) {
                    return;
                }
                taken.swap(incoming);
            }
            for (std::shared_ptr<Transfer>& transfer : taken) {
                if (share != nullptr) {
                    curl_easy_setopt(transfer->easy, CURLOPT_SHARE, share);
                }
                curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
                if (const CURLMcode code = curl_multi_add_handle(multi, transfer->easy); code != CURLM_OK) {
                    transfer->response = HttpResponse::Failed(HttpFailure::Network, curl_multi_strerror(code));
                    curl_easy_setopt(transfer->easy, CURLOPT_SHARE, nullptr);
                    const std::lock_guard lock(mutex);
                    finished.push_back(std::move(transfer));
                    ended.notify_all();
                    continue;
                }
                running.push_back(std::move(transfer));
            }
            taken.clear();
            int stillRunning = 0;
            if (const CURLMcode code = curl_multi_perform(multi, &stillRunning); code != CURLM_OK) {
                Log::Error("The network transfers failed to move on: {}", curl_multi_strerror(code));
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                const auto it = std::find_if(running.begin(), running.end(),
                    [easy = message->easy_handle](const std::shared_ptr<Transfer>& t) { return t->easy == easy; });
                if (it != running.end()) {
                    const std::shared_ptr<Transfer> transfer = *it;
                    running.erase(it);
                    Finish(transfer, message->data.result);
                }
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

CurlHttpClient::CurlHttpClient()
    : impl_(std::make_unique<Impl>())
{
    InitCurlOnce();
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) {
        Log::Error("The network library gave no transfer set; every request will fail");
        return;
    }
    impl_->share = curl_share_init();
    if (impl_->share != nullptr
        && curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) != CURLSHE_OK) {
        curl_share_cleanup(impl_->share);
        impl_->share = nullptr;
    }
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

CurlHttpClient::~CurlHttpClient()
{
    if (impl_->worker.joinable()) {
        {
            const std::lock_guard lock(impl_->mutex);
            impl_->isStopping = true;
        }
        curl_multi_wakeup(impl_->multi);
        impl_->worker.join();
    }
    // The network thread is gone: what it still ran and what was never added end as cancelled; what ended is
    // handed over as it ended.
    for (const std::shared_ptr<Transfer>& transfer : impl_->running) {
        curl_multi_remove_handle(impl_->multi, transfer->easy);
    }
    for (const std::shared_ptr<Transfer>& transfer : impl_->inFlight) {
        const bool hasEnded
            = std::find(impl_->finished.begin(), impl_->finished.end(), transfer) != impl_->finished.end();
        if (!hasEnded) {
            curl_easy_setopt(transfer->easy, CURLOPT_SHARE, nullptr);
            transfer->response = HttpResponse::Failed(HttpFailure::Cancelled, "the HTTP client was shut down");
        }
        transfer->done.Set();
    }
    impl_->inFlight.clear();
    impl_->running.clear();
    if (impl_->multi != nullptr) {
        curl_multi_cleanup(impl_->multi);
    }
    if (impl_->share != nullptr) {
        curl_share_cleanup(impl_->share);
    }
}

Task<HttpResponse> CurlHttpClient::Get(std::string url, HttpRequestOptions options)
{
    const std::int64_t startFrame = Time::frameCount();
    const std::shared_ptr<Transfer> transfer = impl_->Start(url, options);
    co_await transfer->done;
    // The client may be gone by now: only the transfer is touched after the wait.
    if (Time::frameCount() == startFrame) {
        co_await NextFrame();
    }
    co_return std::move(transfer->response);
}

void CurlHttpClient::Poll()
{
    if (impl_->inFlight.empty()) {
        return;
    }
    std::vector<std::shared_ptr<Transfer>> ended;
    {
        const std::lock_guard lock(impl_->mutex);
        ended.swap(impl_->finished);
    }
    for (const std::shared_ptr<Transfer>& transfer : ended) {
        std::erase(impl_->inFlight, transfer);
        transfer->done.Set();
    }
}

bool CurlHttpClient::WaitForRequestsInFlight()
{
    if (impl_->inFlight.empty()) {
        return true;
    }
    auto deadline = std::chrono::steady_clock::time_point::min();
    for (const std::shared_ptr<Transfer>& transfer : impl_->inFlight) {
        deadline = std::max(deadline, transfer->waitDeadline);
    }
    std::unique_lock lock(impl_->mutex);
    // Every transfer in flight has ended once each of them waits in `finished`.
    return impl_->ended.wait_until(lock, deadline, [this] { return impl_->finished.size() >= impl_->inFlight.size(); });
}

void CurlHttpClient::SetCaFile(std::filesystem::path pemFile) { impl_->caFile = std::move(pemFile); }

std::size_t CurlHttpClient::ActiveCount() const { return impl_->inFlight.size(); }

} // namespace engine
