#include "workers/docweave/browser_pipe_process.h"

#include "platform/process/worker_time_limit.h"

#include "workers/docweave/edge_browser.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kPipeSize = 65536;
constexpr int kReadPiece = 32768;

void CloseDescriptor(int *fd)
{
    if (*fd >= 0)
        ::close(*fd);
    *fd = -1;
}

} // namespace

BrowserPipeProcess::~BrowserPipeProcess()
{
    Close();
}

bool BrowserPipeProcess::Start(const QString &program, const QStringList &arguments, const QString &temporaryFolder)
{
    if (!Close())
        return false;
    int commands[2] = {-1, -1};
    int replies[2] = {-1, -1};
    if (::pipe2(commands, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(replies, O_CLOEXEC) != 0) {
        ::close(commands[0]);
        ::close(commands[1]);
        return false;
    }
    ::fcntl(commands[1], F_SETPIPE_SZ, kPipeSize);
    ::fcntl(replies[0], F_SETPIPE_SZ, kPipeSize);
    ::fcntl(commands[1], F_SETFL, O_NONBLOCK);
    ::fcntl(replies[0], F_SETFL, O_NONBLOCK);

    m_temp.reset(new BrowserTempFolder);
    m_process.reset(new platform::JobProcess);
    QProcessEnvironment environment = BrowserEnvironment();
    for (const char *name : {"TEMP", "TMP"})
        environment.insert(QLatin1String(name), temporaryFolder);
    environment.insert(QStringLiteral("TMPDIR"), m_temp->Path());
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(QFileInfo(program).absolutePath());
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    const bool inherited = m_temp->IsValid() && m_process->InheritDescriptors({commands[0], replies[1]});
    if (inherited)
        m_process->Start(program, arguments, QIODevice::NotOpen);
    ::close(commands[0]);
    ::close(replies[1]);
    m_commands = commands[1];
    m_replies = replies[0];
    if (!inherited || !m_process->waitForStarted(platform::WorkerWaitMs(5000))) {
        Close();
        return false;
    }
    m_process->Resume();
    return true;
}

bool BrowserPipeProcess::IsRunning()
{
    if (!m_process)
        return false;
    m_process->waitForFinished(0);   // notices an ended child
    return m_process->state() != QProcess::NotRunning;
}

bool BrowserPipeProcess::Read(QByteArray *buffer, int cap)
{
    if (m_replies < 0)
        return false;
    const int room = cap - buffer->size();
    if (room <= 0)
        return false;   // more than the cap without a message end
    const int want = qMin(room, kReadPiece);
    const int before = buffer->size();
    buffer->resize(before + want);
    ssize_t n;
    do {
        n = ::read(m_replies, buffer->data() + before, static_cast<size_t>(want));
    } while (n < 0 && errno == EINTR);
    buffer->resize(before + qMax<ssize_t>(n, 0));
    if (n > 0)
        return true;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return IsRunning();
    return false;   // the browser closed its end
}

void BrowserPipeProcess::WaitForReply(int timeoutMs)
{
    if (m_replies < 0) {
        QThread::msleep(static_cast<unsigned long>(timeoutMs));
        return;
    }
    pollfd reply{m_replies, POLLIN, 0};
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int left = timeoutMs - static_cast<int>(timer.elapsed());
        if (left <= 0 || ::poll(&reply, 1, left) >= 0 || errno != EINTR)
            return;
    }
}

bool BrowserPipeProcess::Write(const QByteArray &message)
{
    if (m_commands < 0 || !IsRunning())
        return false;
    ssize_t n;
    do {
        n = ::write(m_commands, message.constData(), static_cast<size_t>(message.size()));
    } while (n < 0 && errno == EINTR);
    return n == message.size();
}

bool BrowserPipeProcess::Close()
{
    bool emptied = true;
    if (m_process) {
        m_process->KillGroup();
        QElapsedTimer timer;
        timer.start();
        emptied = false;
        for (;;) {
            // Reaping the child is what takes its zombie out of the group.
            if (m_process->state() != QProcess::NotRunning)
                m_process->waitForFinished(10);
            else
                QThread::msleep(10);
            if (m_process->GroupIsEmpty()) {
                emptied = true;
                break;
            }
            if (timer.elapsed() >= 5000)
                break;
        }
        m_process.reset();
    }
    if (emptied)
        m_temp.reset();   // a browser still alive may be using it
    CloseDescriptor(&m_commands);
    CloseDescriptor(&m_replies);
    return emptied;
}
