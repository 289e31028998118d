#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// The label of a batch item state; anything unknown is "结果待核对".
QString PayslipItemStateLabel(const QString &state);
// "<field>：<value>" lines of one source row's preview fields, in order.
QStringList PayslipPreviewFieldLines(const QJsonArray &previews, int sourceRow);

// The strip under the payslip panel that follows the account's one batch:
// counts, items, and the actions on it (query, recover, retry, cancel,
// check the original sheet, close). Every action is one service call
// through `call`; answers of a request that has been overtaken are dropped.
class PayslipTaskView : public QWidget
{
    Q_OBJECT
public:
    using Reply = std::function<void(const QJsonObject &result, const QString &error)>;
    using Call = std::function<void(const QString &operation, const QJsonObject &request, Reply reply)>;

    explicit PayslipTaskView(QWidget *parent = nullptr);

    std::function<void(const QJsonObject &state)> stateChanged;
    std::function<void()> checkOriginal;
    Call call;

    bool HasTask() const { return m_hasTask; }
    bool IsBusy() const { return m_busy; }
    QJsonObject State() const { return m_state; }
    QJsonObject OriginalDraft() const { return m_originalDraft; }
    bool HasOriginalMessages() const;
    bool OriginalDraftLoaded() const;
    bool CanBindOriginal() const;
    bool CanClose() const;
    bool CanCancel() const;
    // The held batch was never committed (still uploading or staged, or not
    // found on the relay): submitting the original draft again continues it.
    bool AwaitsResubmission() const;
    bool IsAutoPolling() const { return m_autoPoll; }
    QTimer *PollTimer() const { return m_poll; }

    void ClearTask();
    void SetSession(QObject *session);
    void UpdateActions();
    void PublishState();
    void QueryProgress();
    void StopAutoPolling();
    void BeginSubmit(const QJsonObject &draft, const QJsonArray &fields);
    void BeginBind(const QJsonObject &draft, const QJsonArray &fields);
    void CancelPending();
    void RetrySelected();
    void CloseBatch();
    void Exchange(const QString &operation, const QJsonObject &request);
    bool ApplyState(const QJsonObject &state);
    QJsonArray SelectedFailedRows() const;

private:
    QJsonObject BatchReference() const;
    void StartPolling();
    void HandlePollTimer();
    void HandleReply(const QString &operation, quint64 generation, const QString &batchId, const QString &batchKey,
                     const QJsonObject &result, const QString &error);
    QString RetryDetailsText(const QJsonArray &rows) const;
    bool Confirm(const QString &objectName, const QString &title, const QString &text, const QString &details);

    QPointer<QObject> m_session;
    bool m_sessionSet = false;
    quint64 m_generation = 0;
    QString m_batchId;
    QString m_batchKey;
    QJsonObject m_state;
    QJsonObject m_originalDraft;
    QJsonObject m_pendingDraft;
    QJsonArray m_originalFields;
    QJsonArray m_pendingFields;
    bool m_hasTask = false;
    bool m_busy = false;
    bool m_stateCurrent = false;
    bool m_autoPoll = false;
    // The summary tells the outcome of a finished request (a submission
    // refused outright, a closed batch) though no task is held.
    bool m_outcomeShown = false;
    int m_pollCount = 0;
    QElapsedTimer m_pollClock;

    QLabel *m_summary = nullptr;
    QPushButton *m_query = nullptr;
    QPushButton *m_pause = nullptr;
    QPushButton *m_details = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_original = nullptr;
    QPushButton *m_retry = nullptr;
    QPushButton *m_close = nullptr;
    QTimer *m_poll = nullptr;
};
