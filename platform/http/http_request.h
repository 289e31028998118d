#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One HTTP(S) request of a platform::http::Session, and the transport errors
// its sending and reading can end with.

namespace platform::http {

struct Header {
    std::string name;
    std::string value;
};

enum class TransportError {
    None,
    InvalidRequest,   // bad URL, or a header name or value that is not a valid field
    SchemeRefused,    // the session allows HTTPS only and the URL is not https
    Connect,          // name resolution or connection failed, or the connect time-out passed
    Tls,              // handshake or certificate verification failed
    Timeout,          // the response or a body read took longer than allowed
    Cancelled,        // the request's cancel flag was raised or a callback asked to stop
    Transfer,         // the connection broke while sending or receiving
    Internal,         // the HTTP library could not be set up
};

struct Error {
    TransportError kind = TransportError::None;
    std::string message;   // the HTTP library's own wording, in English
    explicit operator bool() const { return kind != TransportError::None; }
};

// Stages of a request, reported on the calling thread in this order (Failed
// may come at any point instead of the rest).
enum class RequestStage { Sending, HeadersReceived, BodyComplete, Failed };
using StatusCallback = std::function<void(RequestStage stage)>;

// Called on the reading thread as body bytes arrive: bytes read so far and
// the expected total (-1 when unknown). Returning false stops the transfer.
using ProgressCallback = std::function<bool(std::uint64_t received, std::int64_t total)>;

struct Request {
    std::string method = "GET";          // GET, HEAD, POST, PUT, DELETE
    std::string url;
    std::vector<Header> headers;         // sent as given; CR, LF and NUL are refused
    // The Accept-Encoding value to send; bodies coded gzip or deflate are
    // decoded either way. Empty sends every coding the library decodes.
    std::string acceptEncoding;
    std::string body;                    // sent for POST and PUT
    // Limit for the whole request, connect to last body byte; zero: none.
    std::chrono::milliseconds totalTimeout{0};
    // Limit for name resolution, connection and TLS handshake of this
    // request; zero: the session's.
    std::chrono::milliseconds connectTimeout{0};
    // Longest wait for the headers (after the last body bytes sent) and for
    // each body read of this request; zero: the session's.
    std::chrono::milliseconds readTimeout{0};
    ProgressCallback progress;
    StatusCallback status;
    // Raised by any thread to abandon the request; checked while waiting.
    std::shared_ptr<std::atomic_bool> cancel;
    // The header values and the body hold secrets: the transfer overwrites
    // its copies with zeros when it lets go of them.
    bool wipeOnRelease = false;
};

// Overwrites the header values and the body with zeros and empties them.
void WipeRequest(Request *request);

} // namespace platform::http
