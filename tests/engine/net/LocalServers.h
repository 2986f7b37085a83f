#pragma once
// Real HTTP and HTTPS servers on 127.0.0.1 for the network tests, with a certificate made on the spot.

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

/// A self-signed certificate for 127.0.0.1 only (not "localhost"), written as PEM files.
struct TestCertificate {
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
};

/// Makes a fresh key and certificate in `folder`; raises std::runtime_error when OpenSSL fails.
TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& folder);

/// Runs an httplib server (plain or TLS) on a free port of 127.0.0.1 on its own thread until destroyed.
/// Handlers that wait should wait on `Stopping()` so that the server can end at once.
class LocalServer {
public:
    /// A plain HTTP server.
    LocalServer();
    /// An HTTPS server presenting `certificate`.
    explicit LocalServer(const TestCertificate& certificate);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    httplib::Server& server() { return *server_; }
    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" (or https) followed by `path`.
    std::string Url(const std::string& path) const;

    /// Starts serving; call after the routes are set.
    void Start();

    /// Waits up to `seconds` or until the server is being stopped; returns true when it is being stopped.
    bool WaitOrStop(double seconds);

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isStopping_ = false;
};

} // namespace nettest
