#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/feed_client.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace desktopdelta_http {

struct ResumePoint {
    std::uint64_t offset = 0;
    std::string etag;   // sent back byte for byte in If-Range; empty: no If-Range
};

using Response = std::unique_ptr<platform::http::Response>;

// The message of a transport failure of `http_get`; the cause holds the transport's.
inline constexpr const char *kNetworkUnavailable = "network unavailable";

// One GET with the update headers; HTTP 429 is waited out (at most three
// waits of up to 10 s plus jitter, each announced by a "retrying" line).
// Every other status is returned unjudged. The release files and signed
// metadata of staging go through here; discovery and the feed-directory
// blob fetch send plain requests of their own.
lib::Result<Response> http_get(const FeedClient &feed, const web_url::Url &url,
                               const std::optional<ResumePoint> &resume, bool compressed);

// The body of a metadata document, at most limit bytes; 401, 403, 404 and
// 410 are `Expired`, any other status but 200 "invalid metadata response".
lib::Result<std::string> read_metadata_body(Response response, std::uint64_t limit);

// The entity tag when it may be stored and sent back: a strong, quoted tag
// of 2 to 256 bytes with no space, quote or non-ASCII byte inside.
std::optional<std::string> usable_etag(const std::optional<std::string> &etag);

// IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT") as seconds since 1970.
lib::Result<std::int64_t> parse_http_date(std::string_view text);

// The wait in seconds asked by a 429 answer's Retry-After, or the backoff.
std::uint64_t retry_wait_seconds(const std::optional<std::string> &retryAfter, int attempt, std::int64_t now);

// A header value made only of visible ASCII characters, spaces and tabs.
bool visible_ascii(std::string_view value);

// Reads a transport error of the HTTP layer as the launcher's error.
lib::Error transport_error(const platform::http::Error &error);

} // namespace desktopdelta_http
