#pragma once
// The real HTTP client: libcurl's multi interface on a network thread, handed over once a frame to the main loop.

#include "engine/net/HttpClient.h"

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

/// Runs every request of the game side by side on one libcurl multi handle, moved on by a network thread of its
/// own, so no handshake or certificate check runs inside a frame. Nothing blocks the main loop: Poll hands ended
/// transfers to their awaiters. Called from the main thread only.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    /// Ends every request still running; its awaiter gets a Cancelled failure.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Task<HttpResponse> Get(std::string url, HttpRequestOptions options = {}) override;

    /// Completes the transfers that ended; their awaiters resume at the scheduler's next Tick. The Application calls it
    /// once a frame, just before its scheduler step.
    void Poll();

    /// Blocks until each transfer in flight ends or passes its total limit (plus a second of slack); the ended
    /// ones are handed over at the next Poll.
    bool WaitForRequestsInFlight() override;

    /// Trusts only the certificates in this PEM file, for requests started from now on (the settings' `caFile`,
    /// set by the Application; tests' own authority). An empty path goes back to the system's store.
    void SetCaFile(std::filesystem::path pemFile);

    /// Requests started and not yet completed.
    std::size_t ActiveCount() const;

private:
    struct Transfer;
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace engine
