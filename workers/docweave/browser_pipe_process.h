#pragma once

#include "platform/process/job_process.h"
#include "workers/docweave/browser_temp_folder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// The pipe-session browser: started with --remote-debugging-pipe, it reads
// commands on its descriptor 3 and writes replies on 4. It runs in its own
// process group (platform::JobProcess) with standard input, output and
// error on /dev/null; closing kills the whole group. The worker's pipe ends
// never block: reads poll, a write that does not go through whole fails.
class BrowserPipeProcess
{
public:
    BrowserPipeProcess() = default;
    ~BrowserPipeProcess();
    BrowserPipeProcess(const BrowserPipeProcess &) = delete;
    BrowserPipeProcess &operator=(const BrowserPipeProcess &) = delete;

    // temporaryFolder becomes TEMP and TMP of the browser; its TMPDIR is a
    // short private folder of its own (BrowserTempFolder).
    bool Start(const QString &program, const QStringList &arguments, const QString &temporaryFolder);
    bool IsRunning();
    // Appends what the browser sent (up to the buffer's cap); true while it
    // may still send, false when it has ended, closed its pipe, or the
    // buffer is full.
    bool Read(QByteArray *buffer, int cap);
    // The pause between reads: up to timeoutMs, over as soon as the browser
    // has sent something (or closed its end).
    void WaitForReply(int timeoutMs);
    // Writes the message in one write; false unless every byte went.
    bool Write(const QByteArray &message);
    // Kills the process group and waits up to 5000 ms for it to empty; true
    // when no process is left.
    bool Close();

private:
    std::unique_ptr<platform::JobProcess> m_process;
    std::unique_ptr<BrowserTempFolder> m_temp;   // outlives the browser
    int m_commands = -1;   // the worker's end of the command pipe
    int m_replies = -1;    // the worker's end of the reply pipe
};
