#pragma once
// Asynchronous HTTP GET for the game: the web time probe and the notice board ask through it.

#include "engine/tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// Response headers in the order received. Names are matched without regard to case ("date" finds "Date").
class HttpHeaders {
public:
    void Add(std::string name, std::string value);
    /// The value of the first header called `name`, or empty when there is none.
    std::optional<std::string> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    void Clear() { headers_.clear(); }

    std::size_t size() const { return headers_.size(); }
    bool empty() const { return headers_.empty(); }
    std::vector<HttpHeader>::const_iterator begin() const { return headers_.begin(); }
    std::vector<HttpHeader>::const_iterator end() const { return headers_.end(); }

private:
    std::vector<HttpHeader> headers_;
};

/// Limits and extras of one request.
struct HttpRequestOptions {
    float connectTimeoutSeconds = 5.0f; ///< to resolve the host and connect (TLS handshake included)
    float totalTimeoutSeconds = 10.0f; ///< for the whole exchange, redirects included
    std::size_t maxBodyBytes = 1u << 20; ///< a longer body fails the request as BodyTooLarge
    std::vector<HttpHeader> headers; ///< sent with the request
    /// Allows a plain http:// address (local test servers). Redirects are followed only to https either way.
    bool isPlainHttpAllowed = false;
};

/// Why a request gave no response. An answer with an error status is not a failure here: check `status`.
enum class HttpFailure : std::uint8_t {
    None,
    BadUrl, ///< not a well-formed address, or a scheme that is not allowed
    Connect, ///< the host was not found or refused the connection
    Timeout, ///< a time limit ran out
    Tls, ///< the secure connection failed: certificate or host name not verified, handshake error
    BodyTooLarge, ///< the body was longer than maxBodyBytes
    BadRedirect, ///< a redirect to a scheme other than https, or too many redirects
    Network, ///< the exchange broke off or the answer was not HTTP
    Cancelled, ///< the client was shut down before the answer came
};

/// A short English name of the failure, for logs ("timeout").
std::string_view HttpFailureName(HttpFailure failure);

/// The outcome of one request.
struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    std::string errorText; ///< what went wrong, when `failure` is not None
    int status = 0; ///< HTTP status of the final answer (after redirects); 0 when there was none
    HttpHeaders headers; ///< headers of the final answer
    std::string body;

    /// An answer arrived (of any status).
    bool isAnswered() const { return failure == HttpFailure::None; }
    /// An answer arrived with a 2xx status.
    bool isSuccess() const { return isAnswered() && status >= 200 && status < 300; }

    static HttpResponse Failed(HttpFailure failure, std::string errorText);
};

/// The game's HTTP client. HTTPS is verified (certificate chain and host name) and redirects go only to https.
/// Results resume the awaiting coroutine on the main loop. Main thread only.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Starts a GET of `url`; the task gives the response or the failure, never raises. Several requests may run
    /// at once. The answer arrives at a later frame, never in the frame of the call.
    virtual Task<HttpResponse> Get(std::string url, HttpRequestOptions options = {}) = 0;

    /// Blocks until every request in flight has ended or run into one of its own time limits, so that its answer
    /// is handed over at the next poll (headless runs, whose frames run ahead of the wall clock). A client whose
    /// answers need no waiting returns at once. Returns whether none is left running. Main thread only.
    virtual bool WaitForRequestsInFlight() { return true; }

    /// The client that game code uses: the one set by SetCurrent (the Application's, or a test's fake).
    /// Raises a Fault when none is set.
    static HttpClient& Current();
    static void SetCurrent(HttpClient* client);
};

} // namespace engine
