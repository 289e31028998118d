#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class ReportBatchTask;

// The upload block of the report centre: adds source material, runs the
// batch script through ReportBatchTask (one run at a time), keeps the import
// record, the selection, the user's choices and the review draft between
// runs, and shows for six materials whether they were adopted. The page, the
// source review dialog and the report read its records; only the panel
// writes them.
class ReportBatchPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ReportBatchPanel(QWidget *parent = nullptr);
    ~ReportBatchPanel() override;

    // The six materials in key order, with their titles.
    static const QStringList &MaterialKeys();
    static QString MaterialTitle(const QString &key);
    static QJsonArray AnalysisRoles();

    void AddSources(const QStringList &paths, bool replace);
    void StartRun(QJsonObject request, bool isImport, const QStringList &sources);
    void RefreshStatus();
    void OpenReview(bool fromDetails, bool afterImport);
    void ShowMaterialDetails();
    bool HasUnlabelledSheets() const;
    QString SourceDisplayName(int index) const;
    // Why kept files could not be read, a line per file: its name and the
    // reader's reason ("“记账.xlsx”未能读取：…"). With a role, only the files
    // that offer it: a statement role by their sheets, "purchase" or "sales"
    // by their invoice tables' direction (an undecided one offers both),
    // "invoice" by any invoice table. Empty when there are none.
    QString UnreadableText(const QString &role = QString()) const;
    // No run going, no message, and the selection is ready.
    bool IsReady() const;

    const QJsonObject &ImportRecord() const { return m_importRecord; }
    const QJsonObject &Selection() const { return m_selection; }
    const QJsonObject &Choices() const { return m_choices; }
    const QJsonObject &ReviewDraft() const { return m_reviewDraft; }
    void SetReviewDraft(const QJsonObject &draft) { m_reviewDraft = draft; }
    const QStringList &Sources() const { return m_sources; }
    std::shared_ptr<QTemporaryDir> StagingDirectory() const { return m_stagingDirectory; }
    const QString &Message() const { return m_message; }
    ReportBatchTask *RunningTask() const { return m_runningTask; }
    bool IsRunning() const { return m_runningTask != nullptr; }
    QDialog *OpenReviewDialog() const { return m_reviewDialog; }

    const QStringList &RequiredRoles() const { return m_requiredRoles; }
    void SetRequiredRoles(const QStringList &roles) { m_requiredRoles = roles; }
    const QString &RuntimeRoot() const { return m_runtimeRoot; }
    void SetRuntimeRoot(const QString &root) { m_runtimeRoot = root; }
    void SetMaterialsChanged(std::function<void()> callback) { m_materialsChanged = std::move(callback); }

    // Fills an empty review dialog from the current records.
    void BuildReviewDialog(QDialog *dialog, bool showAll);

signals:
    // After the records of a finished run were taken over (or kept).
    void RunEnded();

private:
    void PickFolder();
    void PickZip();
    void PickFiles();
    void Clear();
    void Cancel();
    void OnRunFinished(ReportBatchTask *task, bool isImport, const QStringList &sources);
    void ShowRunningStatus();
    void NotifyChanged();

    QJsonObject m_importRecord;
    QJsonObject m_selection;
    QJsonObject m_choices;
    QJsonObject m_reviewDraft;
    QStringList m_sources;
    std::shared_ptr<QTemporaryDir> m_stagingDirectory;
    QString m_message;
    QString m_runningText;
    ReportBatchTask *m_runningTask = nullptr;
    QPointer<QDialog> m_reviewDialog;
    QStringList m_requiredRoles;
    QString m_runtimeRoot;
    std::function<void()> m_materialsChanged;

    QLabel *m_title = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_status = nullptr;
    QToolButton *m_upload = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_folder = nullptr;
    QPushButton *m_zip = nullptr;
    QPushButton *m_files = nullptr;
    QAction *m_folderAction = nullptr;
    QAction *m_zipAction = nullptr;
    QMap<QString, QLabel *> m_materialStatus;
};
