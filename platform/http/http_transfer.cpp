#include "platform/http/http_transfer.h"

#include "platform/http/http_session_core.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform::http {
namespace {

// Bytes the transfer thread may hold ahead of the reader.
constexpr std::size_t kMaxBuffered = 1u << 20;
// How often a waiting reader looks at the cancel flag.
constexpr std::chrono::milliseconds kCancelPoll{100};

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool IsTokenChar(unsigned char c)
{
    return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool ValidHeader(const Header &header)
{
    if (header.name.empty())
        return false;
    for (unsigned char c : header.name)
        if (c == 0 || !IsTokenChar(c))
            return false;
    for (unsigned char c : header.value)
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return false;
    return true;
}

TransportError KindOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return TransportError::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return TransportError::SchemeRefused;
    case CURLE_URL_MALFORMAT:
        return TransportError::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return TransportError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
        return TransportError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
        return TransportError::Tls;
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_WRITE_ERROR:
        return TransportError::Cancelled;
    case CURLE_OUT_OF_MEMORY:
    case CURLE_FAILED_INIT:
        return TransportError::Internal;
    default:
        return TransportError::Transfer;
    }
}

bool IsFollowedRedirect(long status, const std::vector<Header> &headers, int maxRedirects)
{
    if (maxRedirects <= 0)
        return false;
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308)
        return false;
    return std::any_of(headers.begin(), headers.end(),
                       [](const Header &h) { return EqualsNoCase(h.name, "Location"); });
}

void WipeText(std::string *text)
{
    std::fill(text->begin(), text->end(), '\0');
    text->clear();
}

} // namespace

void WipeRequest(Request *request)
{
    for (Header &header : request->headers)
        WipeText(&header.value);
    WipeText(&request->body);
}

Transfer::Transfer(std::shared_ptr<SessionCore> core, Request request)
    : m_core(std::move(core)), m_request(std::move(request))
{
}

Transfer::~Transfer()
{
    Abandon();
    if (m_request.wipeOnRelease)
        WipeRequest(&m_request);
}

bool Transfer::Cancelled() const
{
    return m_request.cancel && m_request.cancel->load();
}

Error Transfer::Start()
{
    const ClientSettings &settings = m_core->Settings();
    m_started = std::chrono::steady_clock::now();
    m_lastSent = m_started;
    if (!m_core->Valid())
        return {TransportError::Internal, "HTTP client could not be set up"};
    for (const Header &header : m_request.headers)
        if (!ValidHeader(header))
            return {TransportError::InvalidRequest, "invalid header field: " + header.name};

    CURLU *url = curl_url();
    if (!url)
        return {TransportError::Internal, "out of memory"};
    const CURLUcode parsed = curl_url_set(url, CURLUPART_URL, m_request.url.c_str(), 0);
    char *scheme = nullptr;
    if (parsed == CURLUE_OK)
        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0);
    const std::string schemeText = scheme ? scheme : "";
    curl_free(scheme);
    curl_url_cleanup(url);
    if (parsed != CURLUE_OK)
        return {TransportError::InvalidRequest, std::string("invalid URL: ") + curl_url_strerror(parsed)};
    if (settings.httpsOnly ? schemeText != "https" : (schemeText != "https" && schemeText != "http"))
        return {TransportError::SchemeRefused, "scheme not allowed: " + schemeText};

    CURL *easy = curl_easy_init();
    if (!easy)
        return {TransportError::Internal, "HTTP client could not be set up"};
    m_easy = easy;
    const char *protocols = settings.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_SHARE, static_cast<CURLSH *>(m_core->Share()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    const auto connectTimeout =
        m_request.connectTimeout.count() > 0 ? m_request.connectTimeout : settings.connectTimeout;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    if (m_request.totalTimeout.count() > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.totalTimeout.count()));
    if (settings.noProxy)
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    if (!settings.userAgent.empty())
        curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str());
    if (settings.maxRedirects > 0) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    // Setting an encoding turns decoding of gzip and deflate bodies on.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, m_request.acceptEncoding.c_str());
    if (!m_core->CaFile().empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, m_core->CaFile().c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Transfer::OnConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);

    if (m_request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (m_request.method == "POST" || m_request.method == "PUT") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_request.body.data());
        if (m_request.method == "PUT")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (m_request.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
    }

    m_thread = std::thread([this] { Run(); });

    std::unique_lock<std::mutex> lock(m_mutex);
    Error waited = WaitFor(lock, [this] { return m_headersDone || m_finished; });
    if (waited)
        return waited;
    if (!m_headersDone)
        return FinalError();
    return {};
}

void Transfer::Run()
{
    CURL *easy = static_cast<CURL *>(m_easy);
    curl_slist *headers = nullptr;
    for (const Header &header : m_request.headers) {
        // "Name;" sends a header with an empty value; "Name:" would drop it.
        std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        headers = curl_slist_append(headers, line.c_str());
        if (m_request.wipeOnRelease)
            WipeText(&line);
    }
    if (m_request.method == "POST" || m_request.method == "PUT")
        headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(easy);

    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_cleanup(easy);
    if (m_request.wipeOnRelease)
        for (curl_slist *entry = headers; entry; entry = entry->next)
            std::memset(entry->data, 0, std::strlen(entry->data));
    curl_slist_free_all(headers);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_easy = nullptr;
    m_finished = true;
    m_result = code;
    m_errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    if (code == CURLE_OK && !m_headersDone && m_status >= 200)
        m_headersDone = true;
    m_changed.notify_all();
}

std::size_t Transfer::OnHeader(char *data, std::size_t size, std::size_t count, void *opaque)
{
    auto *self = static_cast<Transfer *>(opaque);
    const std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        self->m_headers.clear();
        self->m_status = 0;
        const auto space = line.find(' ');
        if (space != std::string_view::npos) {
            long status = 0;
            for (std::size_t i = space + 1; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
                status = status * 10 + (line[i] - '0');
            self->m_status = status;
        }
        return size * count;
    }
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty()) {
        const auto colon = trimmed.find(':');
        if (colon != std::string_view::npos)
            self->m_headers.push_back({std::string(trimmed.substr(0, colon)),
                                       std::string(Trim(trimmed.substr(colon + 1)))});
        return size * count;
    }
    // End of one header block: final unless informational or a redirect being followed.
    if (self->m_status < 200
        || IsFollowedRedirect(self->m_status, self->m_headers, self->m_core->Settings().maxRedirects))
        return size * count;
    CURL *easy = static_cast<CURL *>(self->m_easy);
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    bool coded = false;
    for (const Header &header : self->m_headers)
        if (EqualsNoCase(header.name, "Content-Encoding") && !EqualsNoCase(header.value, "identity"))
            coded = true;
    self->m_contentLength = coded ? -1 : static_cast<std::int64_t>(length);
    long connects = 0;
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
    self->m_reused = connects == 0;
    std::lock_guard<std::mutex> lock(self->m_mutex);
    self->m_headersDone = true;
    self->m_changed.notify_all();
    return size * count;
}

std::size_t Transfer::OnBody(char *data, std::size_t size, std::size_t count, void *opaque)
{
    auto *self = static_cast<Transfer *>(opaque);
    const std::size_t bytes = size * count;
    std::unique_lock<std::mutex> lock(self->m_mutex);
    self->m_changed.wait(lock, [self] { return self->m_abandoned || self->m_buffer.size() < kMaxBuffered; });
    if (self->m_abandoned)
        return 0;
    self->m_buffer.append(data, bytes);
    self->m_received += bytes;
    self->m_changed.notify_all();
    return bytes;
}

int Transfer::OnProgress(void *opaque, std::int64_t, std::int64_t, std::int64_t, std::int64_t sent)
{
    auto *self = static_cast<Transfer *>(opaque);
    if (self->Cancelled())
        return 1;
    std::lock_guard<std::mutex> lock(self->m_mutex);
    if (sent != self->m_sent) {
        self->m_sent = sent;
        self->m_lastSent = std::chrono::steady_clock::now();
    }
    return self->m_abandoned ? 1 : 0;
}

int Transfer::OnConnected(void *opaque, char *, char *, int, int)
{
    auto *self = static_cast<Transfer *>(opaque);
    std::lock_guard<std::mutex> lock(self->m_mutex);
    self->m_lastSent = std::chrono::steady_clock::now();
    return CURL_PREREQFUNC_OK;
}

template<typename Ready>
Error Transfer::WaitFor(std::unique_lock<std::mutex> &lock, Ready ready)
{
    const auto readTimeout =
        m_request.readTimeout.count() > 0 ? m_request.readTimeout : m_core->Settings().readTimeout;
    const auto begun = std::chrono::steady_clock::now();
    auto overall = std::chrono::steady_clock::time_point::max();
    if (m_request.totalTimeout.count() > 0)
        overall = m_started + m_request.totalTimeout;
    while (!ready()) {
        // A request body still going out is not a silent server: as with
        // WinHTTP's send and receive time-outs, only a pause counts.
        auto deadline = overall;
        if (readTimeout.count() > 0)
            deadline = std::min(deadline, std::max(begun, m_lastSent) + readTimeout);
        if (Cancelled()) {
            m_abandoned = true;
            m_changed.notify_all();
            return {TransportError::Cancelled, "request cancelled"};
        }
        const auto current = std::chrono::steady_clock::now();
        if (current >= deadline) {
            m_abandoned = true;
            m_changed.notify_all();
            return {TransportError::Timeout, "no answer within the time-out"};
        }
        m_changed.wait_until(lock, std::min(deadline, current + kCancelPoll));
    }
    return {};
}

Error Transfer::FinalError() const
{
    if (m_result == CURLE_OK)
        return {TransportError::Transfer, "the server sent no answer"};
    return {KindOf(static_cast<CURLcode>(m_result)), m_errorText};
}

Error Transfer::Read(char *buffer, std::size_t size, std::size_t *got)
{
    *got = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_abandoned && m_buffer.empty())
        return {TransportError::Cancelled, "transfer abandoned"};
    if (Error waited = WaitFor(lock, [this] { return !m_buffer.empty() || m_finished; }))
        return waited;
    if (!m_buffer.empty()) {
        const std::size_t n = std::min(size, m_buffer.size());
        std::memcpy(buffer, m_buffer.data(), n);
        m_buffer.erase(0, n);
        *got = n;
        m_changed.notify_all();
        return {};
    }
    if (m_result != CURLE_OK)
        return FinalError();
    return {};
}

void Transfer::Abandon()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abandoned = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform::http
