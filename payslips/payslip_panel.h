#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

class PayslipMailEditor;
class PayslipService;
class PayslipTaskView;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace platform {
class JobProcess;
}

// The tab "发放工资条": import a payroll workbook through the payslip
// script, review its rows and attachment columns, write the mail, and hand
// the batch to the payroll-mail service; the task view below follows it.
// The session object is only compared by identity. GUI thread only.
class PayslipPanel : public QWidget
{
    Q_OBJECT
public:
    struct Snapshot {
        QObject *session = nullptr;
        quint64 generation = 0;
    };

    explicit PayslipPanel(QWidget *parent = nullptr);
    ~PayslipPanel() override;

    void SetService(PayslipService *service);
    void SetSession(QObject *session);
    void StopWorkerProcess();
    void UpdateSendState();

    PayslipTaskView *TaskView() const { return m_taskView; }
    PayslipMailEditor *MailEditor() const { return m_editor; }
    QJsonObject Book() const { return m_book; }
    bool IsBusy() const;
    bool WorkerRunning() const { return m_worker != nullptr; }
    bool ServiceAvailable() const { return m_serviceAvailable; }
    Snapshot TakeSnapshot() const { return Snapshot{m_session.data(), m_generation}; }
    bool IsCurrent(const Snapshot &snapshot) const;

    void Load(const QString &path);
    void CheckService();
    void PrepareMail(bool checkingPreviousTask);
    void Preview();
    void Export();
    QStringList CheckMailContent();
    QJsonObject BuildPrepareRequest(const QString &purpose, bool currentRowOnly);
    // The program folder that holds runtime/python, sheetlynx and the
    // workbook packages (QRX_PAYSLIP_RUNTIME stands for it in tests).
    static QString RuntimeFolder();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void Call(const QString &operation, const QJsonObject &arguments,
              std::function<void(const QJsonObject &, const QString &)> done);
    void RunWorker(QJsonObject request, const Snapshot &snapshot, std::function<void(const QJsonObject &)> done);
    void HandleWorkerFinished(platform::JobProcess *process, const Snapshot &snapshot,
                              const std::function<void(const QJsonObject &)> &done);
    bool StopJob(platform::JobProcess *process);
    void ShowProblem(const QString &message);
    void ApplyServiceStatus(const QJsonObject &result, const QString &error);
    void ConfirmSend(bool checkingPreviousTask, const QJsonObject &prepared);
    void ShowPreview(const QJsonObject &prepared);
    bool SaveMessages(const QJsonObject &result, const QString &folder, const Snapshot &snapshot);
    void EditSender();
    void PickFile();
    void ClearBatch();
    void StartPreviousTaskCheck();
    void ShowRowSendStates(const QJsonObject &state);

    // Review table.
    QJsonObject CurrentSheet() const;
    QStringList CurrentHeaders() const;
    void ChooseRecipientColumns();
    void FillTable();
    void ApplyColumnLayout();
    void CheckRows(bool focus);
    void ChooseColumns();
    void ShowAllColumns(bool all);
    void HandleTableEdit(int column);
    void FocusRow(int row);
    // The attachment columns of a table row whose numbers lost digits.
    QStringList LostDigitsTitles(int row) const;
    void MailEdited();

    quint64 m_generation = 0;
    QPointer<QObject> m_session;
    PayslipService *m_service = nullptr;
    QJsonObject m_book;
    QList<int> m_attachmentColumns;
    QList<int> m_shownColumns;
    QList<int> m_chosenColumns;
    int m_nameColumn = -1;
    int m_emailColumn = -1;
    bool m_refreshing = false;
    bool m_callingService = false;
    bool m_serviceAvailable = false;
    bool m_checkingPreviousTask = false;
    platform::JobProcess *m_worker = nullptr;
    std::unique_ptr<QTemporaryDir> m_workerFolder;
    QPointer<QWidget> m_openDialog;
    QString m_sender;
    QString m_senderRevision;
    QString m_unreadSheets;   // the note on the book's other sheets

    QPushButton *m_import = nullptr;
    QPushButton *m_clear = nullptr;
    QRadioButton *m_allColumns = nullptr;
    QRadioButton *m_selectedColumns = nullptr;
    QPushButton *m_displayColumns = nullptr;
    QComboBox *m_sheet = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_senderSettings = nullptr;
    QLabel *m_sendHint = nullptr;
    QPushButton *m_refreshService = nullptr;
    QPushButton *m_send = nullptr;
    QPushButton *m_cancel = nullptr;
    PayslipMailEditor *m_editor = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_senderLabel = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_bindOriginal = nullptr;
    PayslipTaskView *m_taskView = nullptr;
};

// The key of a draft: SHA-256 hex of its compact JSON (keys in order).
QString PayslipDraftKey(const QJsonObject &draftWithoutKey);
