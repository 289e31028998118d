#pragma once

#include "platform/http/http_request.h"
#include "platform/http/http_response.h"

#include <chrono>
#include <memory>
#include <string>

// HTTP(S) client over libcurl, standing in for WinHTTP.
//
// TLS is OpenSSL with certificate and host-name checks on. Root certificates
// are the system store; SSL_CERT_FILE in the environment (OpenSSL's own
// convention) or ClientSettings::caFile replace it, which is how tests bring
// the certificate authority they make. Proxies come from the environment
// (ALL_PROXY, HTTP_PROXY, HTTPS_PROXY, NO_PROXY, upper or lower case).
//
// A Session keeps a pool of kept-alive connections, DNS answers and TLS
// sessions shared by all its requests. It may be used by several threads at
// once; each request runs on a transfer thread of its own and the caller's
// thread only waits, so every call is synchronous and blocking.

namespace platform::http {

struct ClientSettings {
    std::chrono::milliseconds connectTimeout{10000};
    // Longest wait for each body read, and for the response headers counted
    // from the request's last headway (connection made, body bytes sent), so
    // a slow upload is not cut short; zero: none.
    std::chrono::milliseconds readTimeout{0};
    std::string userAgent;           // empty: no User-Agent header
    bool httpsOnly = true;           // refuse http:// (and every other scheme) before sending
    int maxRedirects = 0;            // zero: a 3xx answer is returned as it is
    std::string caFile;              // PEM roots replacing the system store
    bool noProxy = false;            // ignore the environment's proxy (loopback servers)
};

struct Result {
    Error error;
    long status = 0;
    std::vector<Header> headers;
    std::string body;
    bool overLimit = false;          // the body was longer than the limit and was cut off
};

class SessionCore;

class Session
{
public:
    explicit Session(ClientSettings settings = {});
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    ~Session();

    const ClientSettings &Settings() const;

    // Sends the request and waits for the final answer's headers. Returns
    // the response, or nullptr with *error set. Any status is an answer.
    std::unique_ptr<Response> Send(const Request &request, Error *error);
    // The same, taking the request over (a large body is not copied).
    std::unique_ptr<Response> Send(Request &&request, Error *error);

    // Send, then the whole body up to bodyLimit bytes.
    Result Fetch(const Request &request, std::uint64_t bodyLimit);

private:
    std::shared_ptr<SessionCore> m_core;
};

} // namespace platform::http
