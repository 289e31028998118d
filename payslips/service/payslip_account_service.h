#pragma once

#include "payslips/relay/payslip_wire_request.h"
#include "payslips/relay/prepared_mail_batch.h"
#include "payslips/service/payslip_service.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class AccountClient;
class PayslipMailTransport;
class QLockFile;

// The payroll-mail service of the desktop: everything the payslip panel and
// its task view do with the server's relay goes through Request, one
// operation at a time ("status", "submit", "bind-draft", "query",
// "recover", "cancel", "retry", "close"). Sending never happens twice and
// survives a crash: a per-account recovery record (protected for the user)
// names the open batch and any control request whose answer is not known
// yet; it is written before every request that changes the batch, and after
// an interruption the relay is asked instead of guessing. GUI thread only.
class PayslipAccountService : public QObject, public PayslipService
{
    Q_OBJECT
public:
    // An empty data folder is the server's accounts folder + "/payroll-mail".
    // The client is watched, not owned.
    PayslipAccountService(AccountClient *client, const QUrl &serverUrl, const QString &dataDirectory,
                          QObject *parent = nullptr);
    ~PayslipAccountService() override;

    void Request(const QString &operation, const QJsonObject &arguments, Completion done) override;

    QString DataDirectory() const { return m_dataDirectory; }
    QString RecordFolder() const { return m_recordFolder; }
    QJsonObject RecoveryRecordForTest() const { return m_record; }

    // One relay answer as the steps see it.
    struct Response {
        QJsonObject answer;
        QString code;              // empty on success
        bool queryRequired = false;
        bool retryable = false;
        int status = 0;
        int retryAfter = 0;
        bool Failed() const { return !code.isEmpty() || status < 200 || status > 299; }
    };

private:
    using ResponseStep = std::function<void(const Response &)>;
    using StateStep = std::function<void(const QJsonObject &state)>;

    // What one batch query carries from page to page.
    struct QueryState {
        QString cursor;
        QJsonObject accumulated;
        QJsonArray items;
        QSet<int> rows;
        QSet<QString> cursors;
        StateStep done;
    };

    // Operation life (payslip_account_service.cpp).
    void Finish(const QJsonObject &result, const QString &message);
    void Fail(const QString &code, bool queryRequired);
    QJsonObject BatchView(const QJsonObject &state) const;
    bool SessionValid() const;
    void ResetSession();
    void HandleClientChanged();
    bool OriginalDraftLoaded() const;

    // Relay steps and retries (payslip_relay_steps.cpp).
    void Send(PayslipWireRequest request, ResponseStep next);
    void HandleAnswer(PayslipMailTransport *transport, quint64 generation, const ResponseStep &next);
    void RetryLater(const Response &response, std::function<void()> step);
    void Refresh(StateStep done);
    void Page(QueryState query);
    void Status(std::function<void(bool ready)> next);

    // Start, upload and control requests (payslip_batch_sending.cpp).
    void Start();
    void FindByKey();
    void Resume(const QJsonObject &state);
    void Upload(int index);
    void CommitIfStaged(const QJsonObject &state);
    void Mutate(const QString &action, const QJsonObject &control);

    // Cancel, retry and close (payslip_batch_actions.cpp).
    void Action(const QString &action, const QJsonObject &arguments);
    void CloseBatch(const QJsonObject &state);

    // Batch state and query (payslip_batch_state.cpp).
    bool CheckBatchState(const QJsonObject &state) const;
    void MergePage(const Response &answer, QueryState query);

    // Recovery record and lock (payslip_recovery_record.cpp).
    bool LoadRecovery(QString *error);
    bool SaveRecovery();

    // Submission and draft binding (payslip_submission.cpp).
    void Submit(const QJsonObject &draft);
    void SubmitAfterStatus(const QJsonObject &draft, bool ready);
    void BindDraft(const QJsonObject &draft);
    void BindDraftAfterStatus(const QJsonObject &draft);
    void BindDraftAfterQuery(const QJsonObject &state, const PreparedMailBatch &prepared);

    QPointer<AccountClient> m_client;   // not owned
    const QUrl m_serverUrl;
    const QString m_dataDirectory;
    QString m_recordFolder;
    QString m_ownerHash;
    std::unique_ptr<QLockFile> m_lock;   // "payroll.lock" of the record folder
    QPointer<PayslipMailTransport> m_transport;   // owned while it runs
    quint64 m_sessionGeneration = 0;
    quint64 m_operationGeneration = 0;
    bool m_busy = false;
    int m_retryCount = 0;
    int m_queryRestartCount = 0;
    Completion m_pending;
    QJsonObject m_record;
    QJsonObject m_lastStatus;
    QJsonObject m_lastBatchState;
    RelayLimits m_limits;
    PreparedMailBatch m_loadedDraft;
};

// The wait before the n-th delayed repeat (1-based): the larger of 2^(n-1)
// seconds and the relay's Retry-After, at most 3600 s, plus the jitter
// (0 to 250 ms).
qint64 PayslipRetryDelayMs(int retryCount, int retryAfterSeconds, int jitterMs);
