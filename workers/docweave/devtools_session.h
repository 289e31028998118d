#pragma once

#include "platform/process/worker_time_limit.h"
#include "workers/docweave/browser_pipe_process.h"
#include "workers/docweave/owned_job_directory.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

// The one headless browser of a docweave process, driven by the DevTools
// protocol over its pipes (NUL-ended JSON messages). It is started on the
// first job and kept between jobs; each job gets a browser context of its
// own, loads source.html and receives the page's container
// "word-parts.dat" as a download. Once a job's page has loaded, the context
// and blank page of the next job are made while it is captured, so a job
// does not wait for the browser to open a window. Any failure resets the
// session, so the next job starts a new browser with a new profile. Main
// thread only.
class DevToolsSession
{
public:
    // The waits of the protocol, in ms, or the worker's time the machine's
    // setting gives (platform::WorkerWaitMs); tests shorten them.
    struct Timings
    {
        int firstReply = platform::WorkerWaitMs(10000);
        int firstReplyRetry = platform::WorkerWaitMs(30000);
        int command = platform::WorkerWaitMs(10000);
        int page = platform::WorkerWaitMs(119999);
    };

    static DevToolsSession &Shared();
    ~DevToolsSession();

    bool Render(const QString &browserPath, const QString &sourcePath, const QString &downloadDirectory,
                bool *timedOut);
    bool Launch(const QString &browserPath, int firstTimeoutMs, bool *timedOut);
    // target and session: the context's blank page made and attached
    // beforehand; empty: made here.
    bool RenderPage(const QString &context, const QString &sourcePath, const QString &downloadDirectory,
                    const QString &target = QString(), const QString &session = QString());
    bool Call(const QString &method, const QJsonObject &params, QJsonObject *result, const QString &session,
              int timeoutMs, bool *timedOut = nullptr);
    void Reset();
    // Asks a running browser to close, waits up to 2000 ms, then resets.
    void Close();

    bool IsRunning();
    QString ProfileDirectory() const;
    Timings &TimingsForChange() { return m_timings; }

private:
    DevToolsSession() = default;
    bool LaunchWithRetry(const QString &browserPath, bool *timedOut);
    bool TakeMessage(QJsonObject *message);
    bool CreateContext(QString *context);
    // Attaches to a page and enables its page events; false when either fails.
    bool AttachPage(const QString &target, QString *session);
    // Makes the next job's context and blank page; false leaves none.
    void PrepareNext();

    struct Prepared
    {
        QString context;
        QString target;
        QString session;
    };

    std::unique_ptr<OwnedJobDirectory> m_profileOwner;
    BrowserPipeProcess m_browser;
    bool m_started = false;
    QByteArray m_received;
    QList<QJsonObject> m_events;   // met by Call while a page renders
    bool m_keepEvents = false;
    bool m_attachFailed = false;
    Prepared m_next;
    QString m_browserPath;
    quint64 m_counter = 0;
    Timings m_timings;
};

// Closes the pipe-session browser, if one runs, at the end of a mode.
void CloseDevToolsSession();
