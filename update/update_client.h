#pragma once

#include "update/desktop_release.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>

class GuardedLockFile;
class ManualUpdateFetch;
class QDialog;
class QMainWindow;
class QMessageBox;
class QPushButton;
class QTimer;
class QWidget;
class UpdateStatusLabel;

// The main window's one object for program updates: the status label and
// the "检查更新" and "复制版本信息" buttons of its status bar, the launcher's
// stage run in a managed installation with the restart choice after it, and
// the periodic checks. Lives on the GUI thread; its parent is the main window.
class UpdateClient : public QObject
{
    Q_OBJECT
public:
    // With ownerRunsQuitHandOff the owner calls FinishAtExit itself instead
    // of the application's quit hooking it.
    UpdateClient(QWidget *mainWindow, bool ownerRunsQuitHandOff);
    // The same for a given update root (empty: not a managed installation).
    UpdateClient(QWidget *mainWindow, bool ownerRunsQuitHandOff, const QString &updateRoot);
    ~UpdateClient() override;

    // Runs once: tells a ready installer service that the session ended
    // normally. Skipped while the session manager saves the session.
    void FinishAtExit();
    bool IsFinished() const { return m_finished; }

    // A stage run of the launcher; startedByTimer for the periodic runs.
    void StartStage(bool startedByTimer);
    // The check for a client without update root.
    void StartProgramCheck(bool automatic);
    void CopyVersionInformation();

    QString UpdateRoot() const { return m_root; }
    // The per-user folder of the installer service's jobs.
    static QString AutomaticUpdatesFolder();
    // What "复制版本信息" appends as the window's diagnostics (set by the
    // desktop, which owns the report).
    static void SetDiagnosticsProvider(std::function<QJsonObject(QWidget *)> provider);

private:
    void ReadStageOutput();
    void HandleStageLine(const QJsonObject &line);
    void StageFinished(int exitCode, QProcess::ExitStatus status);
    void StageProcessError(QProcess::ProcessError error);
    void OfferRestartChoice(const QString &manifestSha256);
    void RestartChoiceFinished(int result, QMessageBox *box, QPushButton *restart, const QString &manifestSha256,
                               std::shared_ptr<GuardedLockFile> lock);
    void RestartNow(const QString &manifestSha256);
    void ProgramCheckFinished(ManualUpdateFetch *fetch, const QUrl &feedUrl, const QString &channel);
    void StartAutomaticDownload(const QUrl &feedUrl, const QString &channel);
    void AutomaticDownloadFinished(ManualUpdateFetch *fetch, const DesktopRelease &release, const QString &installer,
                                   const QString &folder, const QUrl &feedUrl, const QString &channel);
    void PollAutomaticInstaller();
    void StartBridgeCheck();
    void BridgeCheckFinished(int exitCode, QProcess::ExitStatus status);
    void SetStatus(const QString &text);
    QString VersionText() const;

    QMainWindow *m_mainWindow = nullptr;   // not owned: our parent
    QString m_root;
    QProcess *m_stageProcess = nullptr;
    UpdateStatusLabel *m_statusLabel = nullptr;   // owned by the main window
    QPushButton *m_checkButton = nullptr;   // owned by the main window
    QPointer<QDialog> m_choiceDialog;
    QProcess *m_bridgeCheckProcess = nullptr;   // a child of ours while a bridge check runs
    bool m_automaticRun = false;
    QString m_stagedManifest;
    QString m_failureReason;
    QByteArray m_stageOutput;
    QString m_lastStatus;
    ManualUpdateFetch *m_feedFetchThread = nullptr;   // a child of ours
    ManualUpdateFetch *m_installerDownloadThread = nullptr;   // a child of ours
    DesktopRelease m_pendingRelease;
    QString m_pendingJobPrefix;   // the job whose installer service was started
    QString m_readyJobPrefix;   // the job whose ready marker was seen
    QTimer *m_installerPoll = nullptr;   // a child of ours, while the service starts
    QElapsedTimer m_serviceClock;
    bool m_sessionEnding = false;
    bool m_finished = false;
};
