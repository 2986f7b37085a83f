#pragma once
// An HTTP client that answers from a script, for tests and offline runs: no network, every request recorded.

#include "engine/net/HttpClient.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Answers each Get with the response scripted for its exact URL, after a scripted number of frames (at least
/// one, like a real answer). One-shot answers are used first, in the order given, then the standing answer;
/// a URL with neither fails as Connect. Main thread only.
class FakeHttpClient final : public HttpClient {
public:
    struct Request {
        std::string url;
        HttpRequestOptions options;
        std::int64_t frame = 0; ///< frame count when it was made
    };

    /// Answers every later request of `url` with `response`, `delayFrames` frames after it is made.
    void Script(std::string url, HttpResponse response, int delayFrames = 1);
    /// Answers the next request of `url` only; queued answers go before the standing one.
    void ScriptOnce(std::string url, HttpResponse response, int delayFrames = 1);
    /// Forgets every scripted answer (recorded requests stay).
    void ClearScripts();

    /// A 200 answer with these headers and body, for scripts.
    static HttpResponse Ok(std::vector<HttpHeader> headers = {}, std::string body = {});

    Task<HttpResponse> Get(std::string url, HttpRequestOptions options = {}) override;

    /// Every request made so far, in order.
    const std::vector<Request>& requests() const { return requests_; }
    /// Number of requests made of `url`.
    int RequestCount(const std::string& url) const;

private:
    struct Answer {
        HttpResponse response;
        int delayFrames = 1;
    };
    struct Scripted {
        std::deque<Answer> once;
        std::optional<Answer> standing;
    };

    std::map<std::string, Scripted, std::less<>> scripts_;
    std::vector<Request> requests_;
};

} // namespace engine
