#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class QProcess;
class QPushButton;
class QTemporaryDir;

// The goods turnover bar of the invoice page: runs the turnover worker on
// the analysis' purchase and sales workbooks, follows its progress, stops on
// a stall or a changed source, and copies the finished workbook to a new
// file the user names. GUI thread only.
class InvoiceTurnoverPanel : public QWidget
{
public:
    explicit InvoiceTurnoverPanel(QWidget *parent = nullptr);
    ~InvoiceTurnoverPanel() override;

    // [purchase, sales]; an empty text: that side is not chosen.
    QStringList sourceFiles {QString(), QString()};

    QStringList SourceFingerprints() const;
    bool SourcesUnchanged() const;
    void UpdateGenerateButton();
    void ResetFiles(const QString &message);
    void EndRun(const QString &message);
    void StopWorker();
    void Generate();
    void EditSettings();
    bool IsRunning() const;
    const QString &StatusText() const { return m_status; }

    // Tests: the program folder and a shorter stall limit.
    void SetApplicationDirectory(const QString &directory) { m_applicationDirectory = directory; }
    void SetStallLimit(int milliseconds) { m_stallLimit = milliseconds; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    bool ReadWorkerLines(bool finished);
    void HandleWorkerFinished(int exitCode, bool normalExit);
    void Poll();
    void SaveResult();
    bool CopyResultTo(const QString &target);
    QString ProgramFolder() const;
    void ShowStatus(const QString &text);

    bool m_options[6] = {true, true, true, true, true, true};
    quint64 m_generation = 0;
    QPointer<QProcess> m_worker;   // child while running
    std::unique_ptr<QTemporaryDir> m_folder;
    QJsonObject m_answer;
    bool m_answered = false;
    QStringList m_startFingerprints;
    QString m_resultPath;
    QString m_resultNotes;   // what the worker could not read, said with the saved result
    QString m_status;
    int m_stallLimit = 300000;
    QTimer m_poll;
    QTimer m_stall;
    QString m_applicationDirectory;
    QPushButton *m_generate = nullptr;
    QPushButton *m_settings = nullptr;
    QPushButton *m_cancel = nullptr;
};
