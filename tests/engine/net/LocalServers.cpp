/*
 * Writes a short-lived self-signed certificate with OpenSSL and runs an httplib server on a thread
 * of its own. The constructors choose plain or TLS; routes come next, then Start binds a port and
 * waits for the accept loop, and Url gives a usable address from then on. The destructor raises a
 * flag before it stops the server, so handlers held in WaitOrStop return and the thread can be
 * joined.
 */
#include "LocalServers.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace nettest {
namespace {

void Require(bool ok, const char* step)
{
    if (!ok) {
        throw std::runtime_error(std::string("making the test certificate failed at ") + step);
    }
}

void AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here because it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "an extension");
    Require(X509_add_ext(cert, extension, -1) == 1, "adding an extension");
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(extension);
}

} // namespace

TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& folder)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Require(key != nullptr, "the key");
    X509* cert = X509_new();
    Require(cert != nullptr, "the certificate");
    // The stored version counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    // The mask keeps 31 bits, so the serial number cannot turn negative where long has 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::random_device{}() & 0x7fffffff));
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("orveil test server"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes after every field and extension is set, because the signature covers them.
    Require(X509_sign(cert, key, EVP_sha256()) > 0, "signing");

    TestCertificate files{folder / "cert.pem", folder / "key.pem"};
    FILE* certOut = std::fopen(files.certFile.c_str(), "wb");
    Require(certOut != nullptr && PEM_write_X509(certOut, cert) == 1, "writing the certificate");
    std::fclose(certOut);
    FILE* keyOut = std::fopen(files.keyFile.c_str(), "wb");
    Require(keyOut != nullptr && PEM_write_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
        "writing the key");
    std::fclose(keyOut);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
}

LocalServer::LocalServer()
    : server_(std::make_unique<httplib::Server>())
    , scheme_("http")
{
}

LocalServer::LocalServer(const TestCertificate& certificate)
    : server_(std::make_unique<httplib::SSLServer>(certificate.certFile.c_str(), certificate.keyFile.c_str()))
    , scheme_("https")
{
    if (!server_->is_valid()) {
        throw std::runtime_error("the TLS test server did not accept its certificate");
    }
}

LocalServer::~LocalServer()
{
    {
        // Under the mutex, the flag cannot change between a waiter's check and its sleep, so the
        // notification below is not missed.
        std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_all();
    server_->stop();
    // There is no thread to join when Start was not called or found no port.
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string LocalServer::Url(const std::string& path) const
{
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalServer::Start()
{
    // One request per connection, so no worker lingers on an idle connection when the server stops.
    server_->set_keep_alive_max_count(1);
    // Binding happens here rather than on the thread, so port_ is known before Start returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("the test server found no port");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the accept loop has begun would be missed, and the loop would never end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the test server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool LocalServer::WaitOrStop(double seconds)
{
    std::unique_lock lock(mutex_);
    // The predicate's value is returned: false after a full wait, true at once if stopping has
    // already begun.
    return wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return isStopping_; });
}

} // namespace nettest
