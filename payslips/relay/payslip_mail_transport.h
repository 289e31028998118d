#pragma once

#include "payslips/relay/payslip_wire_request.h"
#include "platform/connection/transport_result.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>

struct PayslipWireState;

// One relay request in flight. Lives on the GUI thread, owned by the payroll
// service; the HTTP exchange runs on a PayslipWireThread of its own within
// one deadline (the remaining session time, at most 60 s from creation).
// Promises: at most 4 transports and 100 MiB of attachments in the whole
// process; a result that arrives after the session changed is withheld; the
// token and every buffer are overwritten with zeros when they are let go.
class PayslipMailTransport : public QObject
{
    Q_OBJECT
public:
    // Never fails: a refused budget share, a bad request or a passed
    // deadline shows up as the result's error kind.
    PayslipMailTransport(const QUrl &serverUrl, PayslipWireRequest request, QByteArray bearerToken,
                         qint64 remainingSessionMs, quint64 sessionGeneration, QObject *parent = nullptr);
    ~PayslipMailTransport() override;

    // Whether the generation the request was issued under is still the
    // current session; installed by the account client.
    void SetSessionCheck(std::function<bool()> check) { m_sessionCheck = std::move(check); }
    quint64 SessionGeneration() const { return m_sessionGeneration; }

    // Starts the exchange once; later calls do nothing.
    void Start();
    // Ends the exchange at its next step. Any time, GUI thread.
    void Abort();
    bool IsFinished() const { return m_finished; }
    // Default before Finished; then the exchange's result while the session
    // check holds, else only the error kind "session_context_changed".
    TransportResult Result() const;

signals:
    // Once, after the wire thread has ended.
    void Finished();

private:
    void HandleThreadFinished();

    std::shared_ptr<PayslipWireState> m_state;
    QPointer<QThread> m_thread;
    const quint64 m_sessionGeneration;
    std::function<bool()> m_sessionCheck;
    bool m_started = false;
    bool m_finished = false;
};

// The process-wide in-flight budget, read under its mutex.
int WireBudgetCount();
qint64 WireBudgetBytes();

// The exchange of one request on the calling thread (the wire thread's body).
void Exchange(const std::shared_ptr<PayslipWireState> &state);
