#include "update/update_client.h"

#include "platform/files/file_names.h"
#include "update/find_update_root.h"
#include "update/guarded_lock_file.h"
#include "update/manual_update_fetch.h"
#include "update/stage_progress.h"
#include "update/staged_intent.h"
#include "update/update_bridge.h"
#include "update/update_status_label.h"
#include "update/win_update_lifecycle_broker.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWindow>

#include <unistd.h>

namespace {

constexpr int kMaxPendingOutput = 16384;
constexpr qint64 kCheckPeriodMs = 21600000;
constexpr int kFirstProgramCheckMs = 2500;
constexpr qint64 kMaxChannelFileBytes = 65536;
constexpr int kPollInstallerMs = 200;
constexpr qint64 kServiceReadyMs = 10000;
constexpr qint64 kFailedInstallPauseS = 86399;

// Writes the whole text through a save file; false when any of it failed.
bool WriteMarker(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

std::function<QJsonObject(QWidget *)> &DiagnosticsProvider()
{
    static std::function<QJsonObject(QWidget *)> provider;
    return provider;
}

bool SavingSession()
{
    return qGuiApp && qGuiApp->isSavingSession();
}

bool IsDigest(const QString &text)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    return digest.match(text).hasMatch();
}

bool RecoveryNotice(const QString &root)
{
    QFile file(QDir(root).filePath(QStringLiteral("state/current.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString notice = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("notice")).toString();
    return notice.contains(QLatin1String("retained")) || notice.contains(QLatin1String("recovered"))
        || notice == QLatin1String("rolled back");
}

}   // namespace

UpdateClient::UpdateClient(QWidget *mainWindow, bool ownerRunsQuitHandOff)
        : UpdateClient(mainWindow, ownerRunsQuitHandOff, FindUpdateRoot())
{ }

UpdateClient::UpdateClient(QWidget *mainWindow, bool ownerRunsQuitHandOff, const QString &updateRoot)
        : QObject(mainWindow), m_mainWindow(qobject_cast<QMainWindow *>(mainWindow)), m_root(updateRoot)
{
    setObjectName(QStringLiteral("updateClient"));
    m_stageProcess = new QProcess(this);
    m_statusLabel = new UpdateStatusLabel(mainWindow);
    m_checkButton = new QPushButton(QStringLiteral("检查更新"), mainWindow);
    if (mainWindow)
        mainWindow->setWindowTitle(QStringLiteral("Tarvic2.0"));
    SetStatus(VersionText());
    m_statusLabel->setMinimumWidth(0);
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_statusLabel->setObjectName(QStringLiteral("programUpdateStatus"));
    m_checkButton->setObjectName(QStringLiteral("checkForUpdates"));
    m_checkButton->setAccessibleName(QStringLiteral("检查程序更新"));
    auto copyButton = new QPushButton(QStringLiteral("复制版本信息"), mainWindow);
    copyButton->setObjectName(QStringLiteral("copyVersionInformation"));
    copyButton->setToolTip(QStringLiteral("复制版本和只读显示诊断，便于向客服反馈；不含账号或财务资料"));
    if (m_mainWindow) {
        m_mainWindow->statusBar()->addWidget(m_statusLabel, 1);
        m_mainWindow->statusBar()->addPermanentWidget(m_checkButton, 0);
        m_mainWindow->statusBar()->addPermanentWidget(copyButton, 0);
    }

    connect(copyButton, &QPushButton::clicked, this, &UpdateClient::CopyVersionInformation);
    connect(m_checkButton, &QPushButton::clicked, this, [this] {
        if (!m_root.isEmpty())
            StartStage(false);
        else
            StartProgramCheck(false);
    });
    connect(m_stageProcess, &QProcess::readyReadStandardOutput, this, &UpdateClient::ReadStageOutput);
    connect(m_stageProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &UpdateClient::StageFinished);
    connect(m_stageProcess, &QProcess::errorOccurred, this, &UpdateClient::StageProcessError);
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_sessionEnding = true; });
    if (!ownerRunsQuitHandOff)
        connect(qApp, &QCoreApplication::aboutToQuit, this, &UpdateClient::FinishAtExit);

    auto periodic = new QTimer(this);
    if (!m_root.isEmpty()) {
        if (RecoveryNotice(m_root))
            SetStatus(QStringLiteral("上次更新未完成，已恢复可用版本 ")
                      + ShortVersion(QCoreApplication::applicationVersion()));
        // Each process of an installation has its own offset, so they do not
        // all ask the server at once.
        periodic->setInterval(static_cast<int>(kCheckPeriodMs + (::getpid() % 600) * 1000));
        connect(periodic, &QTimer::timeout, this, [this] { StartStage(true); });
    } else {
        QTimer::singleShot(kFirstProgramCheckMs, Qt::CoarseTimer, this, [this] { StartProgramCheck(true); });
        periodic->setInterval(static_cast<int>(kCheckPeriodMs));
        connect(periodic, &QTimer::timeout, this, [this] { StartProgramCheck(true); });
    }
    periodic->start();
}

UpdateClient::~UpdateClient()
{
    if (!m_pendingJobPrefix.isEmpty())
        WriteMarker(m_pendingJobPrefix + QStringLiteral(".cancel"), "cancel");
    if (m_bridgeCheckProcess && m_bridgeCheckProcess->state() != QProcess::NotRunning) {
        m_bridgeCheckProcess->disconnect(this);
        m_bridgeCheckProcess->kill();
        m_bridgeCheckProcess->waitForFinished(5000);
    }
    for (ManualUpdateFetch *fetch : {m_feedFetchThread, m_installerDownloadThread}) {
        if (!fetch)
            continue;
        fetch->disconnect(this);
        fetch->Abort();
        fetch->wait();
    }
    if (m_stageProcess->state() != QProcess::NotRunning) {
        m_stageProcess->disconnect(this);
        m_stageProcess->kill();
        m_stageProcess->waitForFinished(5000);
    }
}

void UpdateClient::FinishAtExit()
{
    if (m_finished || SavingSession() || m_sessionEnding)
        return;
    m_finished = true;
    const QString bridgeId = m_root.isEmpty() ? QString() : ReadBridgeReadyId(m_root);
    if (!bridgeId.isEmpty()) {
        // The bridge takes precedence; a waiting automatic job is withdrawn
        // when the client goes.
        QProcess::startDetached(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--bridge-apply"), bridgeId, QString::number(QCoreApplication::applicationPid())},
            QCoreApplication::applicationDirPath());
        return;
    }
    if (!m_readyJobPrefix.isEmpty() && WriteMarker(m_readyJobPrefix + QStringLiteral(".exit"), "normal-exit")) {
        m_pendingJobPrefix.clear();
        m_readyJobPrefix.clear();
    }
}

QString UpdateClient::AutomaticUpdatesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ZembrakVavorari/AutomaticUpdates");
}

QString UpdateClient::VersionText() const
{
    return QStringLiteral("当前版本 ") + ShortVersion(QCoreApplication::applicationVersion());
}

void UpdateClient::SetStatus(const QString &text)
{
    m_statusLabel->setText(text);
    m_statusLabel->update();
}

void UpdateClient::StartStage(bool startedByTimer)
{
    if (m_root.isEmpty() || m_bridgeCheckProcess || m_stageProcess->state() != QProcess::NotRunning || m_choiceDialog)
        return;
    m_automaticRun = startedByTimer;
    m_stagedManifest.clear();
    m_failureReason.clear();
    m_stageOutput.clear();
    m_lastStatus.clear();
    m_checkButton->setEnabled(false);
    SetStatus(QStringLiteral("正在检查并准备更新，可继续分析和导出报告…"));
    m_stageProcess->setWorkingDirectory(m_root);
    m_stageProcess->setProcessChannelMode(QProcess::SeparateChannels);
    m_stageProcess->start(LauncherPath(m_root), {QStringLiteral("stage")}, QIODevice::ReadWrite);
}

void UpdateClient::ReadStageOutput()
{
    m_stageOutput += m_stageProcess->readAllStandardOutput();
    m_stageProcess->readAllStandardError();
    for (int end = m_stageOutput.indexOf('\n'); end >= 0; end = m_stageOutput.indexOf('\n')) {
        const QByteArray line = m_stageOutput.left(end);
        m_stageOutput.remove(0, end + 1);
        HandleStageLine(QJsonDocument::fromJson(line).object());
    }
    if (m_stageOutput.size() > kMaxPendingOutput)
        m_stageOutput.clear();
}

void UpdateClient::HandleStageLine(const QJsonObject &line)
{
    const QJsonValue status = line.value(QStringLiteral("status"));
    if (!status.isString())
        return;
    m_lastStatus = status.toString();
    if (m_lastStatus == QLatin1String("retrying")) {
        SetStatus(QStringLiteral("更新服务器繁忙，将在 %1 秒后重试。")
                      .arg(WholeNumber(line.value(QStringLiteral("retryAfter")))));
    } else if (m_lastStatus == QLatin1String("ready")) {
        const QString digest = line.value(QStringLiteral("manifestSha256")).toString();
        if (line.value(QStringLiteral("manifestSha256")).isString() && IsDigest(digest))
            m_stagedManifest = digest;
    } else if (m_lastStatus == QLatin1String("error")) {
        m_failureReason = line.value(QStringLiteral("reason")).toString();
    } else if (m_lastStatus == QLatin1String("downloading")) {
        if (line.contains(QStringLiteral("doneBytes")))
            SetStatus(DownloadProgressText(line));
        else
            SetStatus(QStringLiteral("正在准备更新（%1/%2），可继续使用…")
                          .arg(WholeNumber(line.value(QStringLiteral("done"))))
                          .arg(WholeNumber(line.value(QStringLiteral("total")))));
    }
}

void UpdateClient::StageFinished(int exitCode, QProcess::ExitStatus status)
{
    ReadStageOutput();
    m_checkButton->setEnabled(true);
    if (exitCode != 0 || status != QProcess::NormalExit) {
        SetStatus(StageFailureMessage(m_failureReason));
        return;
    }
    if (m_lastStatus == QLatin1String("staged")) {
        if (!m_automaticRun && !m_stagedManifest.isEmpty())
            OfferRestartChoice(m_stagedManifest);
        else
            SetStatus(QStringLiteral("新版已下载，关闭软件后再次打开即可生效。"));
    } else if (m_lastStatus == QLatin1String("restart-pending")) {
        SetStatus(QStringLiteral("另一个窗口正在确认重启，请稍候。"));
    } else if (m_lastStatus == QLatin1String("full-required")) {
        SetStatus(QStringLiteral("正在核对新版安装包，您可以继续使用。"));
        if (!m_automaticRun)
            StartBridgeCheck();
    } else if (m_lastStatus == QLatin1String("no-release")) {
        SetStatus(QStringLiteral("此渠道暂无已发布版本，可继续使用当前版本。"));
    } else if (m_lastStatus == QLatin1String("current")) {
        SetStatus(QStringLiteral("已是当前发布版本 ") + ShortVersion(QCoreApplication::applicationVersion()));
    } else {
        SetStatus(StageFailureMessage(m_failureReason));
    }
}

void UpdateClient::StartBridgeCheck()
{
    if (m_bridgeCheckProcess || m_choiceDialog)
        return;
    m_bridgeCheckProcess = new QProcess(this);
    m_checkButton->setEnabled(false);
    connect(m_bridgeCheckProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &UpdateClient::BridgeCheckFinished);
    m_bridgeCheckProcess->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bridge-check")});
    if (!m_bridgeCheckProcess->waitForStarted(5000)) {
        delete m_bridgeCheckProcess;
        m_bridgeCheckProcess = nullptr;
        m_checkButton->setEnabled(true);
        SetStatus(QStringLiteral("无法检查完整更新，可稍后重试。"));
    }
}

void UpdateClient::BridgeCheckFinished(int exitCode, QProcess::ExitStatus status)
{
    const QString id = QString::fromLatin1(m_bridgeCheckProcess->readAllStandardOutput().trimmed());
    m_bridgeCheckProcess->deleteLater();
    m_bridgeCheckProcess = nullptr;
    m_checkButton->setEnabled(true);
    if (status != QProcess::NormalExit || exitCode > 2) {
        SetStatus(QStringLiteral("完整更新未能确认，可继续使用，稍后重试。"));
        return;
    }
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    if (exitCode != 0 || !digest.match(id).hasMatch())
        return;
    SetStatus(QStringLiteral("新版已下载，正常退出后将自动安装。"));
    QWidget *window = m_statusLabel->window();
    auto box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tarvic2.0 更新"),
                               QStringLiteral("新版已准备好。请先保存工作并关闭其他Tarvic窗口。"),
                               QMessageBox::NoButton, window);
    box->setObjectName(QStringLiteral("desktopBridgeChoice"));
    QPushButton *now = box->addButton(QStringLiteral("立即升级"), QMessageBox::AcceptRole);
    QPushButton *later = box->addButton(QStringLiteral("稍后退出时升级"), QMessageBox::RejectRole);
    box->setDefaultButton(later);
    box->setEscapeButton(later);
    m_choiceDialog = box;
    connect(box, &QDialog::finished, this, [this, box, now](int) {
        const bool upgradeNow = box->clickedButton() == now;
        m_choiceDialog.clear();
        box->deleteLater();
        if (upgradeNow && !m_sessionEnding && !SavingSession()) {
            QWidget *main = m_statusLabel->window();
            QTimer::singleShot(0, main, [main] { main->close(); });
        }
    });
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void UpdateClient::StageProcessError(QProcess::ProcessError)
{
    m_checkButton->setEnabled(true);
    SetStatus(QStringLiteral("更新服务暂不可用，可继续使用。"));
}

void UpdateClient::OfferRestartChoice(const QString &manifestSha256)
{
    QWidget *window = m_statusLabel->window();
    if (SavingSession() || !window || !window->isVisible())
        return;
    auto lock = std::make_shared<GuardedLockFile>();
    const int locked = lock->TryLock(QDir(m_root).filePath(QStringLiteral("state/update-choice.lock")));
    if (locked != GuardedLockFile::kLocked || QApplication::activeModalWidget()) {
        SetStatus(QStringLiteral("新版已准备好，可稍后点击“检查更新”。"));
        return;
    }
    auto box = new QMessageBox(
        QMessageBox::Information, QStringLiteral("更新已准备好"),
        QStringLiteral("新版已下载并通过校验。立即重启将先请各窗口保存工作；选择稍后，将在下次打开时处理。"),
        QMessageBox::NoButton, window);
    box->setObjectName(QStringLiteral("desktopDeltaChoice"));
    m_choiceDialog = box;
    QPushButton *restart = box->addButton(QStringLiteral("立即重启"), QMessageBox::AcceptRole);
    QPushButton *later = box->addButton(QStringLiteral("稍后"), QMessageBox::RejectRole);
    box->setEscapeButton(later);
    box->setDefaultButton(later);
    SetStatus(QStringLiteral("新版已准备好，可选择立即重启或稍后。"));
    connect(box, &QDialog::finished, this, [this, box, restart, manifestSha256, lock](int result) mutable {
        RestartChoiceFinished(result, box, restart, manifestSha256, std::move(lock));
    });
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void UpdateClient::RestartChoiceFinished(int, QMessageBox *box, QPushButton *restart, const QString &manifestSha256,
                                         std::shared_ptr<GuardedLockFile> lock)
{
    const bool restartChosen = box->clickedButton() == restart;
    m_choiceDialog.clear();
    box->deleteLater();
    SetStatus(QStringLiteral("新版已准备好，下次打开时处理。点击“检查更新”可再次选择。"));
    if (restartChosen && !SavingSession()) {
        // The choice lock stays held until the restart attempt is over.
        QTimer::singleShot(0, this, [this, manifestSha256, lock] {
            RestartNow(manifestSha256);
            (void)lock;
        });
    }
    // With "稍后", Escape or the close button the choice lock goes here.
}

void UpdateClient::RestartNow(const QString &manifestSha256)
{
    if (SavingSession())
        return;
    if (RewriteStagedIntent(m_root, manifestSha256, QStringLiteral("deferred"), QStringLiteral("restart-now"))
        != kIntentRewritten) {
        SetStatus(QStringLiteral("更新状态已变更或正在使用，请重新检查更新。"));
        return;
    }
    WinUpdateLifecycle::Broker *broker = WinUpdateLifecycle::Broker::Instance();
    if (broker && broker->RequestRestart(m_root))
        return;
    RevertStagedIntent(m_root, manifestSha256);
    SetStatus(QStringLiteral("已取消重启，可继续工作。点击“检查更新”可再次选择。"));
}

void UpdateClient::StartProgramCheck(bool automatic)
{
    const QString folder = QCoreApplication::applicationDirPath();
    // Inside a versions tree the launcher should manage the program; without
    // its configuration the installation is incomplete, whatever is beside us.
    if (!VersionedInstallRoot(folder).isEmpty() || !m_root.isEmpty()) {
        SetStatus(QStringLiteral("此安装的更新配置不完整，请先修复安装。"));
        return;
    }
    if (m_feedFetchThread || m_installerDownloadThread || !m_readyJobPrefix.isEmpty())
        return;
    m_pendingRelease = DesktopRelease();
    m_checkButton->setText(QStringLiteral("检查更新"));
    const QString version = ShortVersion(QCoreApplication::applicationVersion());
    QFile file(QDir(folder).filePath(QStringLiteral("desktop-update.json")));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxChannelFileBytes) {
        if (!automatic)
            SetStatus(QStringLiteral("当前版本 %1 · 更新渠道尚未配置，请联系发布方获取新版。").arg(version));
        return;
    }
    const QJsonObject channelFile = QJsonDocument::fromJson(file.read(kMaxChannelFileBytes)).object();
    const QUrl feedUrl(channelFile.value(QStringLiteral("feedUrl")).toString(), QUrl::TolerantMode);
    const QString channel = channelFile.value(QStringLiteral("channel")).toString();
    const bool valid = channelFile.value(QStringLiteral("schemaVersion")).toInt(-1) == 1
        && channelFile.value(QStringLiteral("product")).toString() == QLatin1String("zembrak-expert")
        && IsPlainHttpsUrl(feedUrl) && channel == QLatin1String("stable");
    if (!valid) {
        if (!automatic)
            SetStatus(QStringLiteral("当前版本 %1 · 更新渠道尚未配置或配置无效，请联系发布方。").arg(version));
        return;
    }
    m_checkButton->setEnabled(false);
    SetStatus(QStringLiteral("正在检查程序更新，可继续使用…"));
    auto fetch = new ManualUpdateFetch(this);
    fetch->bodyLimit = kMaxFeedBytes;
    fetch->url = feedUrl;
    m_feedFetchThread = fetch;
    connect(fetch, &QThread::finished, this,
            [this, fetch, feedUrl, channel] { ProgramCheckFinished(fetch, feedUrl, channel); });
    fetch->start(QThread::InheritPriority);
}

void UpdateClient::ProgramCheckFinished(ManualUpdateFetch *fetch, const QUrl &feedUrl, const QString &channel)
{
    m_feedFetchThread = nullptr;
    m_checkButton->setEnabled(true);
    m_pendingRelease = DesktopRelease();
    fetch->deleteLater();
    const QString own = QCoreApplication::applicationVersion();
    const QString version = ShortVersion(own);
    const QString failed = QStringLiteral("暂时无法获取有效的更新信息，可继续使用；稍后重试。");
    if (!fetch->succeeded || !IsPlainHttpsUrl(feedUrl) || !ParseVersion(own)) {
        SetStatus(failed);
        return;
    }
    if (fetch->httpStatus == 204 && fetch->body.isEmpty()) {
        SetStatus(QStringLiteral("此渠道暂无已发布版本，可继续使用当前版本 %1。").arg(version));
        return;
    }
    DesktopRelease release;
    if (fetch->httpStatus != 200 || !ParseDesktopFeed(fetch->body, feedUrl, channel, &release)) {
        SetStatus(failed);
        return;
    }
    if (CompareVersions(release.version, own) > 0) {
        m_pendingRelease = release;
        StartAutomaticDownload(feedUrl, channel);
    } else {
        SetStatus(QStringLiteral("当前版本 %1；此渠道暂无更高版本。").arg(version));
    }
}

void UpdateClient::StartAutomaticDownload(const QUrl &feedUrl, const QString &channel)
{
    const QString folder = AutomaticUpdatesFolder();
    if (!QDir().mkpath(folder))
        return;
    QSettings status(QDir(folder).filePath(QStringLiteral("status.ini")), QSettings::IniFormat);
    const qint64 failedAt = status.value(QStringLiteral("failedAt"), 0).toLongLong();
    const qint64 since = QDateTime::currentSecsSinceEpoch() - failedAt;
    if (status.value(QStringLiteral("failedHash")).toString() == m_pendingRelease.sha256
        && since <= kFailedInstallPauseS) {
        SetStatus(QStringLiteral("上次更新未完成，旧版仍可使用，稍后自动重试。"));
        return;
    }
    const QString installer = QDir(folder).filePath(m_pendingRelease.sha256 + QStringLiteral(".exe"));
    m_readyJobPrefix.clear();
    m_checkButton->setEnabled(false);
    SetStatus(QStringLiteral("正在后台下载新版，可继续使用；正常退出后自动更新。"));
    auto fetch = new ManualUpdateFetch(this);
    fetch->url = m_pendingRelease.downloadUrl;
    fetch->savePath = installer;
    fetch->expectedSha256 = m_pendingRelease.sha256;
    fetch->expectedVersion = m_pendingRelease.version;
    fetch->expectedBytes = m_pendingRelease.bytes;
    m_installerDownloadThread = fetch;
    const DesktopRelease release = m_pendingRelease;
    connect(fetch, &QThread::finished, this,
            [=] { AutomaticDownloadFinished(fetch, release, installer, folder, feedUrl, channel); });
    fetch->start(QThread::InheritPriority);
}

void UpdateClient::AutomaticDownloadFinished(ManualUpdateFetch *fetch, const DesktopRelease &release,
                                             const QString &installer, const QString &folder, const QUrl &feedUrl,
                                             const QString &channel)
{
    m_installerDownloadThread = nullptr;
    m_checkButton->setEnabled(true);
    fetch->deleteLater();
    if (!fetch->succeeded) {
        SetStatus(QStringLiteral("新版下载或校验未完成，可继续使用，稍后自动重试。"));
        return;
    }
    Q_UNUSED(installer);
    QJsonObject described {{QStringLiteral("schemaVersion"), 1},
                           {QStringLiteral("product"), QStringLiteral("zembrak-expert")},
                           {QStringLiteral("channel"), channel},
                           {QStringLiteral("version"), release.version},
                           {QStringLiteral("notes"), release.notes},
                           {QStringLiteral("downloadUrl"), release.downloadUrl.toString()},
                           {QStringLiteral("bytes"), static_cast<double>(release.bytes)},
                           {QStringLiteral("sha256"), release.sha256},
                           {QStringLiteral("sourceCommit"), release.sourceCommit}};
    const QJsonObject job {{QStringLiteral("feed"), feedUrl.toString()},
                           {QStringLiteral("channel"), channel},
                           {QStringLiteral("release"), described}};
    const QString jobPath =
        folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".json");
    if (!WriteMarker(jobPath, QJsonDocument(job).toJson(QJsonDocument::Indented))) {
        SetStatus(QStringLiteral("新版暂未准备完成，可继续使用，稍后自动重试。"));
        return;
    }
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString service =
        QDir(programFolder).filePath(QString::fromStdString(platform::ProgramFileName("Rollvane.exe")));
    const QString installation = QFileInfo(programFolder + QStringLiteral("/..")).absoluteFilePath();
    if (!QProcess::startDetached(service,
                                 {QStringLiteral("--apply"), QString::number(QCoreApplication::applicationPid()),
                                  jobPath, QDir::cleanPath(installation)},
                                 programFolder)) {
        SetStatus(QStringLiteral("自动安装服务未能启动，旧版仍可正常使用。"));
        return;
    }
    m_pendingJobPrefix = jobPath;
    m_checkButton->setEnabled(false);
    m_serviceClock.start();
    m_installerPoll = new QTimer(this);
    connect(m_installerPoll, &QTimer::timeout, this, &UpdateClient::PollAutomaticInstaller);
    m_installerPoll->start(kPollInstallerMs);
}

void UpdateClient::PollAutomaticInstaller()
{
    if (QFileInfo::exists(m_pendingJobPrefix + QStringLiteral(".ready"))) {
        m_readyJobPrefix = m_pendingJobPrefix;
        SetStatus(QStringLiteral("新版已准备好，将在正常退出后自动安装并重新打开。"));
    } else if (m_serviceClock.elapsed() < kServiceReadyMs) {
        return;
    } else {
        WriteMarker(m_pendingJobPrefix + QStringLiteral(".cancel"), "cancel");
        SetStatus(QStringLiteral("自动安装服务未准备好，旧版仍可正常使用。"));
    }
    m_checkButton->setEnabled(true);
    m_installerPoll->stop();
    m_installerPoll->deleteLater();
    m_installerPoll = nullptr;
}

void UpdateClient::CopyVersionInformation()
{
    QWidget *window = m_statusLabel->window();
    QScreen *screen =
        window && window->windowHandle() ? window->windowHandle()->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QRect geometry = window ? window->geometry() : QRect();
    QString text =
        QStringLiteral(
            "Tarvic2.0（诊断构建 %1）\nWindows内核 %2\n可用工作区 %3×%4\n窗口 %5×%6\n显示倍率 %7；逻辑DPI %8")
            .arg(QCoreApplication::applicationVersion(), QSysInfo::kernelVersion())
            .arg(available.width())
            .arg(available.height())
            .arg(geometry.width())
            .arg(geometry.height())
            .arg(ratio, 0, 'g', 6)
            .arg(dpi, 0, 'g', 6);
    if (DiagnosticsProvider())
        text += QStringLiteral("\n只读显示诊断：\n")
            + QString::fromUtf8(QJsonDocument(DiagnosticsProvider()(window)).toJson(QJsonDocument::Indented));
    QGuiApplication::clipboard()->setText(text);
}

void UpdateClient::SetDiagnosticsProvider(std::function<QJsonObject(QWidget *)> provider)
{
    DiagnosticsProvider() = std::move(provider);
}
