#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QSet>

class PayslipMailTransport;
struct PayslipWireRequest;

// The signed-in session of the desktop: the server it belongs to, the
// bearer token, the account's profile ({"account_id": …}) and how long the
// sign-in stays usable. One object for the whole program, on the GUI thread.
//
// The session generation tells sessions apart: it starts at 1 and grows by
// one on every change of the session (sign-out, sign-in), so a request
// issued under one generation is never taken for another's. The busy mark
// only stops new payroll requests; it is no change of the session.
class AccountClient : public QObject
{
    Q_OBJECT
public:
    // Signed in with this token and profile, usable for validForMs from now
    // (0 or less: ended at once).
    AccountClient(const QUrl &serverUrl, const QByteArray &bearerToken, const QJsonObject &profile,
                  qint64 validForMs, QObject *parent = nullptr);
    ~AccountClient() override;

    QUrl ServerUrl() const { return m_serverUrl; }
    // Empty once signed out.
    QByteArray BearerToken() const { return m_token; }
    QJsonObject Profile() const { return m_profile; }
    // The profile's "account_id" as text; empty when signed out.
    QString AccountId() const;
    // Signed out, or the sign-in's time has run out. Any time, GUI thread.
    bool HasEnded() const;
    bool IsBusy() const { return m_busy; }
    // Milliseconds the sign-in stays usable (0 once it has ended).
    qint64 RemainingMs() const;
    quint64 SessionGeneration() const { return m_generation; }

    // Both are a change of session: they abort the payroll requests on the
    // wire and emit Changed.
    void SignOut();
    void SignIn(const QByteArray &bearerToken, const QJsonObject &profile, qint64 validForMs);
    void SetBusy(bool busy) { m_busy = busy; }

    // True while the session is usable and is still the one of that
    // generation: signed in, a token, time left, an account id.
    bool IsPayrollSessionCurrent(quint64 generation) const;
    // Moves the session on to the next generation and aborts every payroll
    // request still alive; their owners still get Finished, with the result
    // withheld. The account code calls it whenever the session changes or ends.
    void AbortPayrollTransports();

    // A new, not yet started transport for one relay request, or null (wrong
    // thread, busy, session not current, a request that fails its checks, the
    // in-flight budget full). The request is consumed either way.
    PayslipMailTransport *PayrollRequest(PayslipWireRequest request, QObject *parent);
    int LivePayrollTransportCount() const { return m_live.size(); }

signals:
    // The session changed (signed out, signed in again).
    void Changed();

private:
    void WipeToken();

    const QUrl m_serverUrl;
    QByteArray m_token;
    QJsonObject m_profile;
    QElapsedTimer m_clock;     // the session clock, restarted at every sign-in
    qint64 m_expiryMs = 0;     // on m_clock
    bool m_signedIn = false;
    bool m_busy = false;
    quint64 m_generation = 1;
    QSet<PayslipMailTransport *> m_live;   // issued and not yet destroyed
};
