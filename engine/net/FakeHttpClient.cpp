/*
 * Plays back scripted responses, so code that awaits Get runs without a network. The scripting
 * calls fill a map keyed by the exact URL; Get records the request, takes its answer from that
 * map, waits some frames and returns it.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/core/Time.h"
#include "engine/tasks/WaitForSeconds.h"

#include <algorithm>

namespace engine {

void FakeHttpClient::Script(std::string url, HttpResponse response, int delayFrames)
{
    scripts_[std::move(url)].standing = Answer{std::move(response), delayFrames};
}

void FakeHttpClient::ScriptOnce(std::string url, HttpResponse response, int delayFrames)
{
    scripts_[std::move(url)].once.push_back(Answer{std::move(response), delayFrames});
}

void FakeHttpClient::ClearScripts() { scripts_.clear(); }

HttpResponse FakeHttpClient::Ok(std::vector<HttpHeader> headers, std::string body)
{
    HttpResponse response;
    response.status = 200;
    for (HttpHeader& header : headers) {
        response.headers.Add(std::move(header.name), std::move(header.value));
    }
    response.body = std::move(body);
    return response;
}

int FakeHttpClient::RequestCount(const std::string& url) const
{
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.url == url; }));
}

Task<HttpResponse> FakeHttpClient::Get(std::string url, HttpRequestOptions options)
{
    requests_.push_back({url, options, Time::frameCount()});
    // Stands when the URL has neither a queued nor a standing answer, so the failure also takes
    // one frame.
    Answer answer{HttpResponse::Failed(HttpFailure::Connect, "no answer is scripted for " + url), 1};
    if (const auto it = scripts_.find(url); it != scripts_.end()) {
        Scripted& scripted = it->second;
        if (!scripted.once.empty()) {
            // Moved out first, because pop_front destroys the queue's element.
            answer = std::move(scripted.once.front());
            scripted.once.pop_front();
        } else if (scripted.standing) {
            // Copied, since the standing answer must serve later requests too.
            answer = *scripted.standing;
        }
    }
    // The answer is taken now, so the script may change or the fake go away while this request waits.
    for (int i = 0; i < std::max(1, answer.delayFrames); ++i) {
        // A scripted delay of 0 or less still waits here once, so no answer comes without a frame
        // between.
        co_await NextFrame();
    }
    co_return std::move(answer.response);
}

} // namespace engine
