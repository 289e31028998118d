/*
 * Answers request lines from standard input one at a time: a reader thread waits for the line
 * while the calling thread keeps the idle limit, and the job runs only after the reader has been
 * joined. Each round has its own Request and cancel pipe, so no state passes from one request to
 * the next.
 */
#include "workers/docweave/export_session.h"

#include "workers/docweave/export_worker.h"

#include <QByteArray>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kLineLimit = 128;

bool InputIsPipe()
{
    struct stat info;
    return ::fstat(0, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

struct Request
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;   // guarded by mutex
    QByteArray line;         // written by the reader before finished is set
    bool valid = false;
};

// Reads one line; the cancel descriptor wakes it when the main thread gives
// up waiting (the stand-in for cancelling a blocking read).
void waitRequest(Request *request, int cancel)
{
    char buffer[kLineLimit];
    while (request->line.size() < kLineLimit) {
        pollfd fds[2] = {{0, POLLIN, 0}, {cancel, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Checked before the input, so a cancel wins when both are ready.
        if (fds[1].revents != 0)
            break;
        const ssize_t n = ::read(0, buffer, static_cast<size_t>(kLineLimit - request->line.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        request->line.append(buffer, static_cast<int>(n));
        const int feed = request->line.indexOf('\n');
        if (feed >= 0) {
            // "abc" with a line feed is valid; with "def" behind the feed it is not, because those
            // bytes belong to no request. A line that fills the limit without a feed also stays
            // invalid.
            request->valid = feed == request->line.size() - 1;
            break;
        }
    }
    // The waiting side tests finished under this mutex, so the wake-up cannot be missed.
    std::lock_guard<std::mutex> lock(request->mutex);
    request->finished = true;
    request->done.notify_all();
}

} // namespace

void RunExportSession(int idleMs)
{
    for (;;) {
        if (!InputIsPipe())
            return;
        int cancel[2];
        if (::pipe2(cancel, O_CLOEXEC) != 0)
            return;
        Request request;
        std::thread reader(waitRequest, &request, cancel[0]);
        bool idle = false;
        {
            std::unique_lock<std::mutex> lock(request.mutex);
            if (!request.done.wait_for(lock, std::chrono::milliseconds(idleMs), [&] { return request.finished; })) {
                idle = true;
                // The lock is released for the write because the reader needs it to report that it
                // has finished. The wake byte is repeated every 20 ms until it has.
                while (!request.finished) {
                    const char wake = 'x';
                    lock.unlock();
                    (void)::write(cancel[1], &wake, 1);
                    lock.lock();
                    request.done.wait_for(lock, std::chrono::milliseconds(20), [&] { return request.finished; });
                }
            }
        }
        reader.join();
        ::close(cancel[0]);
        ::close(cancel[1]);
        if (idle || !request.valid)
            return;
        ServeExportRequest(request.line);
    }
}
