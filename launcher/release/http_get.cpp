#include "launcher/release/http_get.h"

#include "launcher/release/stdout_lines.h"

#include <chrono>
#include <sys/random.h>
#include <thread>
#include <vector>

namespace desktopdelta_http {
namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::optional<std::int64_t> ParseSigned(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

bool visible_ascii(std::string_view value)
{
    for (unsigned char c : value)
        if (!(c == '\t' || (c >= 0x20 && c <= 0x7E)))
            return false;
    return true;
}

lib::Error transport_error(const platform::http::Error &error)
{
    return lib::Error(error.message.empty() ? std::string("transport failure") : error.message);
}

lib::Result<std::int64_t> parse_http_date(std::string_view text)
{
    const lib::Error invalid("invalid HTTP date");
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsSpace(text[at]))
            ++at;
        if (at > start)
            fields.push_back(text.substr(start, at - start));
    }
    if (fields.size() != 6 || fields[5] != "GMT")
        return invalid;
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    unsigned month = 0;
    for (unsigned i = 0; i < 12; ++i)
        if (fields[2] == kMonths[i])
            month = i + 1;
    if (month == 0)
        return invalid;
    const auto day = ParseSigned(fields[1]);
    const auto year = ParseSigned(fields[3]);
    if (!day || !year)
        return invalid;
    std::vector<std::int64_t> clock;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = fields[4].find(':', start);
        const auto part = ParseSigned(fields[4].substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (!part)
            return invalid;
        clock.push_back(*part);
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (clock.size() != 3 || *year < 1970 || *year > 9999 || *day < 1 || *day > 31 || clock[0] < 0
        || clock[0] > 23 || clock[1] < 0 || clock[1] > 59 || clock[2] < 0 || clock[2] > 59)
        return invalid;
    // Day 31 of a shorter month runs on into the next one.
    const std::int64_t days = DaysFromCivil(*year, month, 1) + (*day - 1);
    return days * 86400 + clock[0] * 3600 + clock[1] * 60 + clock[2];
}

std::uint64_t retry_wait_seconds(const std::optional<std::string> &retryAfter, int attempt, std::int64_t now)
{
    const std::uint64_t backoff = 1ull << attempt;
    if (!retryAfter || !visible_ascii(*retryAfter))
        return backoff;
    std::string_view value = *retryAfter;
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    std::string_view digits = value;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        std::uint64_t seconds = 0;
        bool overflow = false;
        for (char c : digits) {
            const unsigned digit = static_cast<unsigned>(c - '0');
            if (seconds > (UINT64_MAX - digit) / 10) {
                overflow = true;
                break;
            }
            seconds = seconds * 10 + digit;
        }
        if (!overflow)
            return seconds;
    }
    const auto date = parse_http_date(value);
    if (!date.ok())
        return backoff;
    return date.value() > now ? static_cast<std::uint64_t>(date.value() - now) : 0;
}

lib::Result<Response> http_get(const FeedClient &feed, const web_url::Url &url,
                               const std::optional<ResumePoint> &resume, bool compressed)
{
    for (int attempt = 0;; ++attempt) {
        platform::http::Request request;
        request.url = url.serialize();
        request.headers.push_back({"Cache-Control", "no-cache"});
        request.acceptEncoding = compressed ? "gzip" : "identity";
        if (resume) {
            request.headers.push_back({"Range", "bytes=" + std::to_string(resume->offset) + "-"});
            if (!resume->etag.empty())
                request.headers.push_back({"If-Range", resume->etag});
        }
        platform::http::Error error;
        Response response = feed.client->Send(request, &error);
        if (!response)
            return lib::Error(kNetworkUnavailable, transport_error(error));
        if (response->Status() != 429)
            return response;
        const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
        const std::uint64_t wait = retry_wait_seconds(response->HeaderValue("Retry-After"), attempt, now);
        if (attempt == 3 || wait > 10)
            return lib::Error("server busy; retry later");
        response.reset();
        lib::print_line("{\"retryAfter\":" + std::to_string(wait) + ",\"status\":\"retrying\"}");
        unsigned char jitter = 0;
        if (::getrandom(&jitter, 1, 0) != 1)
            return lib::Error("retry timer unavailable");
        std::this_thread::sleep_for(std::chrono::milliseconds(wait * 1000 + 25 + jitter));
    }
}

lib::Result<std::string> read_metadata_body(Response response, std::uint64_t limit)
{
    const long status = response->Status();
    if (status == 401 || status == 403 || status == 404 || status == 410)
        return lib::Error::Expired();
    if (status != 200)
        return lib::Error("invalid metadata response");
    const std::int64_t announced = response->ContentLength();
    if (announced >= 0 && static_cast<std::uint64_t>(announced) > limit)
        return lib::Error("invalid metadata response");
    std::string body;
    bool over = false;
    const platform::http::Error error = response->ReadAll(limit, &body, &over);
    if (error)
        return transport_error(error);
    if (over)
        return lib::Error("metadata exceeds size limit");
    return body;
}

std::optional<std::string> usable_etag(const std::optional<std::string> &etag)
{
    if (!etag || etag->size() < 2 || etag->size() > 256 || etag->front() != '"' || etag->back() != '"')
        return std::nullopt;
    for (std::size_t i = 1; i + 1 < etag->size(); ++i) {
        const unsigned char c = static_cast<unsigned char>((*etag)[i]);
        if (!(c == '!' || (c >= '#' && c <= '~')))
            return std::nullopt;
    }
    return etag;
}

} // namespace desktopdelta_http
