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
#include <mutex>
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

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    /// TLS sessions kept between requests, so a host asked again resumes its session instead of sending and
    /// verifying its whole certificate chain on the main loop once more.
    CURLSH* share = nullptr;
    std::vector<std::shared_ptr<Transfer>> active;
    std::filesystem::path caFile;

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
        if (multi == nullptr) {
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
        // sets one by default: the bundle would be parsed again inside a frame for every request. The folder
        // holds the same certificates as the bundle, and a caFile must replace the system's trust, not add to it.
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
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (share != nullptr) {
            curl_easy_setopt(easy, CURLOPT_SHARE, share);
        }
        for (const HttpHeader& header : options.headers) {
            const std::string line = header.name + ": " + header.value;
            transfer->requestHeaders = curl_slist_append(transfer->requestHeaders, line.c_str());
        }
        if (transfer->requestHeaders != nullptr) {
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->requestHeaders);
        }
        if (const CURLMcode code = curl_multi_add_handle(multi, easy); code != CURLM_OK) {
            return Refused(HttpFailure::Network, curl_multi_strerror(code));
        }
        active.push_back(transfer);
        return transfer;
    }

    void Finish(CURL* easy, CURLcode code)
    {
        const auto it = std::find_if(
            active.begin(), active.end(), [easy](const std::shared_ptr<Transfer>& t) { return t->easy == easy; });
        if (it == active.end()) {
            return;
        }
        std::shared_ptr<Transfer> transfer = *it;
        active.erase(it);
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
        transfer->done.Set();
    }
};

CurlHttpClient::CurlHttpClient()
    : impl_(std::make_unique<Impl>())
{
    InitCurlOnce();
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) {
        Log::Error("The network library gave no transfer set; every request will fail");
    }
    impl_->share = curl_share_init();
    if (impl_->share != nullptr
        && curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) != CURLSHE_OK) {
        curl_share_cleanup(impl_->share);
        impl_->share = nullptr;
    }
}

CurlHttpClient::~CurlHttpClient()
{
    for (const std::shared_ptr<Transfer>& transfer : impl_->active) {
        curl_multi_remove_handle(impl_->multi, transfer->easy);
        curl_easy_setopt(transfer->easy, CURLOPT_SHARE, nullptr);
        transfer->response = HttpResponse::Failed(HttpFailure::Cancelled, "the HTTP client was shut down");
        transfer->done.Set();
    }
    impl_->active.clear();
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
    if (impl_->active.empty()) {
        return;
    }
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(impl_->multi, &running); code != CURLM_OK) {
        Log::Error("The network transfers failed to move on: {}", curl_multi_strerror(code));
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            impl_->Finish(message->easy_handle, message->data.result);
        }
    }
}

bool CurlHttpClient::WaitForRequestsInFlight()
{
    if (impl_->active.empty() || impl_->multi == nullptr) {
        return true;
    }
    auto deadline = std::chrono::steady_clock::time_point::min();
    for (const std::shared_ptr<Transfer>& transfer : impl_->active) {
        deadline = std::max(deadline, transfer->waitDeadline);
    }
    for (;;) {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(impl_->multi, &running); code != CURLM_OK) {
            Log::Error("The network transfers failed to move on: {}", curl_multi_strerror(code));
            return false;
        }
        if (running == 0) {
            return true;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            return false;
        }
        // libcurl wakes earlier when a socket is ready or one of its own timers is due.
        const auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
        curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::min<std::int64_t>(waitMs, 100)), nullptr);
    }
}

void CurlHttpClient::SetCaFile(std::filesystem::path pemFile) { impl_->caFile = std::move(pemFile); }

std::size_t CurlHttpClient::ActiveCount() const { return impl_->active.size(); }

} // namespace engine
