#pragma once

#include "platform/http/http_request.h"
#include "platform/http/http_session.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One request in flight: libcurl runs it on a thread of its own and hands the
// body over through a bounded buffer, so the reader sees a pull-style body
// and a slow reader holds the server back instead of filling memory.

namespace platform::http {

class SessionCore;

class Transfer
{
public:
    Transfer(std::shared_ptr<SessionCore> core, Request request);
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;
    ~Transfer();

    // Starts the transfer thread and waits for the final answer's headers.
    Error Start();
    Error Read(char *buffer, std::size_t size, std::size_t *got);
    // Stops the transfer thread (if still running) and waits for it.
    void Abandon();

    long Status() const { return m_status; }
    const std::vector<Header> &Headers() const { return m_headers; }
    std::int64_t ContentLength() const { return m_contentLength; }
    bool ReusedConnection() const { return m_reused; }
    const Request &RequestSent() const { return m_request; }

private:
    static std::size_t OnHeader(char *data, std::size_t size, std::size_t count, void *self);
    static std::size_t OnBody(char *data, std::size_t size, std::size_t count, void *self);
    static int OnProgress(void *self, std::int64_t, std::int64_t, std::int64_t, std::int64_t);
    static int OnConnected(void *self, char *, char *, int, int);

    void Run();
    bool Cancelled() const;
    // Waits on m_changed until ready() or a time-out; REQUIRES m_mutex held by lock.
    template<typename Ready>
    Error WaitFor(std::unique_lock<std::mutex> &lock, Ready ready);
    Error FinalError() const;

    const std::shared_ptr<SessionCore> m_core;
    Request m_request;   // fixed after construction; wiped at the end when it asks for that
    std::chrono::steady_clock::time_point m_started;
    std::thread m_thread;

    // Written by the transfer thread before m_headersDone is set, then fixed.
    long m_status = 0;
    std::vector<Header> m_headers;
    std::int64_t m_contentLength = -1;
    bool m_reused = false;
    void *m_easy = nullptr;   // CURL *, used only by the transfer thread after Start

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // guarded by m_mutex
    std::string m_buffer;
    bool m_headersDone = false;
    bool m_finished = false;
    bool m_abandoned = false;
    int m_result = 0;          // CURLcode
    std::string m_errorText;
    std::uint64_t m_received = 0;
    // When the request last made headway (started, connected, body bytes
    // sent): the wait for the answer's headers counts from there.
    std::chrono::steady_clock::time_point m_lastSent;
    std::int64_t m_sent = 0;
};

} // namespace platform::http
