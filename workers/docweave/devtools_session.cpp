#include "workers/docweave/devtools_session.h"

#include "workers/docweave/edge_browser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>
#include <QUrl>

namespace {

constexpr int kReceiveCap = 4194304;
constexpr int kMessageLimit = 32768;

} // namespace

DevToolsSession &DevToolsSession::Shared()
{
    static DevToolsSession session;
    return session;
}

DevToolsSession::~DevToolsSession()
{
    Reset();
}

bool DevToolsSession::IsRunning()
{
    return m_started && m_browser.IsRunning();
}

QString DevToolsSession::ProfileDirectory() const
{
    return m_profileOwner ? m_profileOwner->Path() : QString();
}

void DevToolsSession::Reset()
{
    m_browser.Close();
    m_started = false;
    m_profileOwner.reset();
    m_received.clear();
    m_events.clear();
    m_keepEvents = false;
    m_next = Prepared();
    m_browserPath.clear();
    m_counter = 0;
}

void DevToolsSession::Close()
{
    if (IsRunning()) {
        const QByteArray message = QByteArrayLiteral("{\"id\":0,\"method\":\"Browser.close\"}") + '\0';
        if (message.size() <= kMessageLimit && m_browser.Write(message)) {
            QElapsedTimer timer;
            timer.start();
            while (m_browser.IsRunning() && timer.elapsed() < 2000)
                QThread::msleep(10);
        }
    }
    Reset();
}

bool DevToolsSession::TakeMessage(QJsonObject *message)
{
    const int end = m_received.indexOf('\0');
    if (end < 0)
        return false;
    *message = QJsonDocument::fromJson(m_received.left(end)).object();
    m_received.remove(0, end + 1);
    return true;
}

bool DevToolsSession::Call(const QString &method, const QJsonObject &params, QJsonObject *result,
                           const QString &session, int timeoutMs, bool *timedOut)
{
    if (timedOut != nullptr)
        *timedOut = false;
    const quint64 id = ++m_counter;
    QJsonObject command{{QStringLiteral("id"), static_cast<double>(id)},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    if (!session.isEmpty())
        command.insert(QStringLiteral("sessionId"), session);
    const QByteArray message = QJsonDocument(command).toJson(QJsonDocument::Compact) + '\0';
    if (!IsRunning() || message.size() < 1 || message.size() > kMessageLimit || !m_browser.Write(message)) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (timer.elapsed() >= timeoutMs) {
            if (timedOut != nullptr)
                *timedOut = true;
            return false;
        }
        if (!m_received.contains('\0')) {
            if (!m_browser.Read(&m_received, kReceiveCap))
                return false;
            m_browser.WaitForReply(4);
            continue;
        }
        QJsonObject reply;
        TakeMessage(&reply);
        if (reply.value(QLatin1String("id")).toVariant().toULongLong() != id) {
            // Stale replies are dropped; events too, unless a page is
            // rendering and waits for them.
            if (m_keepEvents && reply.contains(QLatin1String("method")))
                m_events.append(reply);
            continue;
        }
        if (reply.contains(QLatin1String("error")))
            return false;
        const QJsonValue value = reply.value(QLatin1String("result"));
        if (!value.isObject())
            return false;
        *result = value.toObject();
        return true;
    }
}

bool DevToolsSession::Launch(const QString &browserPath, int firstTimeoutMs, bool *timedOut)
{
    *timedOut = false;
    m_profileOwner.reset(new OwnedJobDirectory(QDir::tempPath()));   // the previous one ends here
    if (!m_profileOwner->IsOk()) {
        Reset();
        return false;
    }
    const QString profile = QDir::toNativeSeparators(QDir(m_profileOwner->Path()).filePath(QStringLiteral("profile")));
    QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--remote-debugging-pipe")};
    arguments += BrowserPlatformArguments();
    arguments += {QStringLiteral("--no-first-run"),
                  QStringLiteral("--no-default-browser-check"),
                  QStringLiteral("--disable-background-networking"),
                  QStringLiteral("--disable-component-update"),
                  QStringLiteral("--disable-sync"),
                  QStringLiteral("--disable-extensions"),
                  QStringLiteral("--metrics-recording-only"),
                  QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
                  QStringLiteral("--force-prefers-reduced-motion"),
                  QStringLiteral("--window-size=1280,900"),
                  QStringLiteral("--user-data-dir=") + profile,
                  QStringLiteral("about:blank")};
    if (!m_browser.Start(browserPath, arguments, m_profileOwner->Path())) {
        Reset();
        return false;
    }
    m_started = true;
    QJsonObject result;
    if (!Call(QStringLiteral("Browser.getVersion"), QJsonObject(), &result, QString(), firstTimeoutMs, timedOut)) {
        Reset();
        return false;
    }
    // A background page keeps the browser alive while job contexts come and go.
    if (!Call(QStringLiteral("Target.createTarget"),
              QJsonObject{{QStringLiteral("url"), QStringLiteral("about:blank")}, {QStringLiteral("background"), true}},
              &result, QString(), m_timings.command)
        || result.value(QLatin1String("targetId")).toString().isEmpty()) {
        Reset();
        return false;
    }
    m_browserPath = browserPath;
    return true;
}

bool DevToolsSession::LaunchWithRetry(const QString &browserPath, bool *timedOut)
{
    Reset();
    if (Launch(browserPath, m_timings.firstReply, timedOut))
        return true;
    if (!*timedOut)
        return false;
    return Launch(browserPath, m_timings.firstReplyRetry, timedOut);
}

bool DevToolsSession::CreateContext(QString *context)
{
    QJsonObject result;
    if (!Call(QStringLiteral("Target.createBrowserContext"), QJsonObject{{QStringLiteral("disposeOnDetach"), true}},
              &result, QString(), m_timings.command))
        return false;
    *context = result.value(QLatin1String("browserContextId")).toString();
    return true;
}

bool DevToolsSession::AttachPage(const QString &target, QString *session)
{
    QJsonObject result;
    if (!Call(QStringLiteral("Target.attachToTarget"),
              QJsonObject{{QStringLiteral("targetId"), target}, {QStringLiteral("flatten"), true}}, &result, QString(),
              m_timings.command))
        return false;
    *session = result.value(QLatin1String("sessionId")).toString();
    // The page's load event tells when its frames are in (RenderPage).
    return !session->isEmpty()
        && Call(QStringLiteral("Page.enable"), QJsonObject(), &result, *session, m_timings.command);
}

void DevToolsSession::PrepareNext()
{
    Prepared next;
    QJsonObject result;
    if (!CreateContext(&next.context) || next.context.isEmpty())
        return;
    if (Call(QStringLiteral("Target.createTarget"),
             QJsonObject{{QStringLiteral("url"), QStringLiteral("about:blank")},
                         {QStringLiteral("browserContextId"), next.context}},
             &result, QString(), m_timings.command)) {
        next.target = result.value(QLatin1String("targetId")).toString();
    }
    // Attached, with its page events on, so the next job begins at once
    // with its download settings.
    if (next.target.isEmpty() || !AttachPage(next.target, &next.session)) {
        Call(QStringLiteral("Target.disposeBrowserContext"),
             QJsonObject{{QStringLiteral("browserContextId"), next.context}}, &result, QString(), m_timings.command);
        return;
    }
    m_next = next;
}

bool DevToolsSession::Render(const QString &browserPath, const QString &sourcePath, const QString &downloadDirectory,
                             bool *timedOut)
{
    *timedOut = false;
    if ((!IsRunning() || m_browserPath != browserPath) && !LaunchWithRetry(browserPath, timedOut))
        return false;
    QString context;
    QString target;
    QString session;
    bool prepared = false;
    if (!m_next.context.isEmpty()) {
        context = m_next.context;
        target = m_next.target;
        session = m_next.session;
        m_next = Prepared();
        prepared = true;
    } else if (!CreateContext(&context)) {
        // A browser that hung is replaced once.
        *timedOut = false;
        if (!LaunchWithRetry(browserPath, timedOut) || !CreateContext(&context)) {
            Reset();
            return false;
        }
    }
    if (context.isEmpty()) {
        Reset();
        return false;
    }
    m_attachFailed = false;
    bool ok = RenderPage(context, sourcePath, downloadDirectory, target, session);
    if (!ok && prepared && m_attachFailed) {
        // The page made during the previous job is the first thing this job
        // asks of the browser: one that cannot take it up has hung since,
        // and is replaced once as when a context cannot be made.
        *timedOut = false;
        if (!LaunchWithRetry(browserPath, timedOut) || !CreateContext(&context) || context.isEmpty()) {
            Reset();
            return false;
        }
        ok = RenderPage(context, sourcePath, downloadDirectory);
    }
    QJsonObject result;
    const bool disposed = Call(QStringLiteral("Target.disposeBrowserContext"),
                               QJsonObject{{QStringLiteral("browserContextId"), context}}, &result, QString(),
                               m_timings.command);
    if (ok && disposed)
        return true;
    Reset();
    return false;
}

bool DevToolsSession::RenderPage(const QString &context, const QString &sourcePath, const QString &downloadDirectory,
                                 const QString &preparedTarget, const QString &preparedSession)
{
    QJsonObject result;
    QString target = preparedTarget;
    QString session = preparedSession;
    if (target.isEmpty()) {
        if (!Call(QStringLiteral("Target.createTarget"),
                  QJsonObject{{QStringLiteral("url"), QStringLiteral("about:blank")},
                              {QStringLiteral("browserContextId"), context}},
                  &result, QString(), m_timings.command))
            return false;
        target = result.value(QLatin1String("targetId")).toString();
    }
    if (target.isEmpty())
        return false;
    if (session.isEmpty() && !AttachPage(target, &session)) {
        m_attachFailed = true;
        return false;
    }
    const QString parts = QDir(downloadDirectory).filePath(QStringLiteral("word-parts.dat"));
    if (QFileInfo::exists(parts))
        return false;
    if (!Call(QStringLiteral("Browser.setDownloadBehavior"),
              QJsonObject{{QStringLiteral("behavior"), QStringLiteral("allow")},
                          {QStringLiteral("downloadPath"), QDir::toNativeSeparators(QFileInfo(downloadDirectory).absoluteFilePath())},
                          {QStringLiteral("browserContextId"), context},
                          {QStringLiteral("eventsEnabled"), true}},
              &result, QString(), m_timings.command)) {
        if (!preparedSession.isEmpty())
            m_attachFailed = true;   // the first call on a prepared page
        return false;
    }
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(sourcePath).toEncoded(QUrl::FullyEncoded));
    if (!Call(QStringLiteral("Page.navigate"), QJsonObject{{QStringLiteral("url"), url}}, &result, session,
              m_timings.command)
        || result.contains(QLatin1String("errorText")))
        return false;
    QElapsedTimer timer;
    timer.start();
    m_events.clear();
    // The next job's window is made once this page has loaded: the browser's
    // main thread builds it, and would otherwise hold up the navigations of
    // this page's frames. The capture that follows needs little of it.
    bool nextMade = false;
    const auto makeNext = [&] {
        nextMade = true;
        m_keepEvents = true;
        PrepareNext();
        m_keepEvents = false;
    };
    QString guid;
    bool completed = false;
    while (timer.elapsed() <= m_timings.page) {
        if (!m_browser.IsRunning())
            return false;
        if (completed && QFileInfo::exists(parts)) {
            if (!nextMade)
                makeNext();
            return true;
        }
        if (!m_browser.Read(&m_received, kReceiveCap))
            return false;
        QJsonObject message;
        while (!m_events.isEmpty() || TakeMessage(&message)) {
            if (!m_events.isEmpty())
                message = m_events.takeFirst();
            const QString method = message.value(QLatin1String("method")).toString();
            const QJsonObject params = message.value(QLatin1String("params")).toObject();
            if (method == QLatin1String("Page.loadEventFired") && !nextMade
                && message.value(QLatin1String("sessionId")).toString() == session) {
                makeNext();
            } else if (method == QLatin1String("Browser.downloadWillBegin")
                && params.value(QLatin1String("suggestedFilename")).toString() == QLatin1String("word-parts.dat")) {
                guid = params.value(QLatin1String("guid")).toString();
            } else if (method == QLatin1String("Browser.downloadProgress") && !guid.isEmpty()
                       && params.value(QLatin1String("guid")).toString() == guid) {
                const QString state = params.value(QLatin1String("state")).toString();
                if (state == QLatin1String("canceled"))
                    return false;
                if (state == QLatin1String("completed"))
                    completed = true;
            }
        }
        // The file is there as soon as the browser says the download ended.
        if (completed && QFileInfo::exists(parts)) {
            if (!nextMade)
                makeNext();
            return true;
        }
        m_browser.WaitForReply(15);
    }
    return false;
}

void CloseDevToolsSession()
{
    DevToolsSession::Shared().Close();
}
