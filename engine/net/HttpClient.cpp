/*
 * Holds what HTTP clients and their callers share: header lookup, failure names, failed responses
 * and the pointer to the client in use. SetCurrent stores that pointer and Current hands it out,
 * so a client must be set before game code calls Current.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Fault.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Not owned: whoever sets it keeps the client alive, or sets another or null before destroying it.
HttpClient* currentClient = nullptr;

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, and a plain char above 0x7F can
        // be negative, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void HttpHeaders::Add(std::string name, std::string value) { headers_.push_back({std::move(name), std::move(value)}); }

std::optional<std::string> HttpHeaders::Find(std::string_view name) const
{
    for (const HttpHeader& header : headers_) {
        if (SameNameIgnoringCase(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

std::string_view HttpFailureName(HttpFailure failure)
{
    switch (failure) {
    case HttpFailure::None:
        return "none";
    case HttpFailure::BadUrl:
        return "bad address";
    case HttpFailure::Connect:
        return "no connection";
    case HttpFailure::Timeout:
        return "timeout";
    case HttpFailure::Tls:
        return "secure connection failed";
    case HttpFailure::BodyTooLarge:
        return "body too large";
    case HttpFailure::BadRedirect:
        return "bad redirect";
    case HttpFailure::Network:
        return "network error";
    case HttpFailure::Cancelled:
        return "cancelled";
    }
    // Reached only by a value that is no enumerator.
    return "unknown";
}

HttpResponse HttpResponse::Failed(HttpFailure failure, std::string errorText)
{
    HttpResponse response;
    response.failure = failure;
    response.errorText = std::move(errorText);
    return response;
}

HttpClient& HttpClient::Current()
{
    if (currentClient == nullptr) {
        RaiseFault("no HTTP client is set");
    }
    return *currentClient;
}

void HttpClient::SetCurrent(HttpClient* client) { currentClient = client; }

} // namespace engine
