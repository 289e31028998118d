#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>

class GuardedLockFile;
class QDialog;
class QMainWindow;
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

    // Runs once: records a normal exit. Skipped while the session manager
    // saves the session.
    void FinishAtExit();
    bool IsFinished() const { return m_finished; }

    // A stage run of the launcher; startedByTimer for the periodic runs.
    void StartStage(bool startedByTimer);
    // The check for a client without update root.
    void StartProgramCheck(bool automatic);
    void CopyVersionInformation();

    QString UpdateRoot() const { return m_root; }
    // What "复制版本信息" appends as the window's diagnostics (set by the
    // desktop, which owns the report).
    static void SetDiagnosticsProvider(std::function<QJsonObject(QWidget *)> provider);

private:
    void ReadStageOutput();
    void HandleStageLine(const QJsonObject &line);
    void StageFinished(int exitCode, QProcess::ExitStatus status);
    void StageProcessError(QProcess::ProcessError error);
    void OfferRestartChoice(const QString &manifestSha256);
    void RestartNow(const QString &manifestSha256);
    void SetStatus(const QString &text);
    QString VersionText() const;

    QMainWindow *m_mainWindow = nullptr;   // not owned: our parent
    QString m_root;
    QProcess *m_stageProcess = nullptr;
    UpdateStatusLabel *m_statusLabel = nullptr;   // owned by the main window
    QPushButton *m_checkButton = nullptr;   // owned by the main window
    QPointer<QDialog> m_choiceDialog;
    bool m_automaticRun = false;
    QString m_stagedManifest;
    QString m_failureReason;
    QByteArray m_stageOutput;
    QString m_lastStatus;
    bool m_sessionEnding = false;
    bool m_finished = false;
};
