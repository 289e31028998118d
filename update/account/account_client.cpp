/*
 * Keeps one signed-in session in memory, with its token, profile and time limit, and hands out
 * mail transports bound to it. Time is counted from the sign-in on an elapsed timer, not by date.
 * Signing in or out raises a generation number, which makes the session check of earlier
 * transports fail, and then aborts those still live.
 */
#include "update/account/account_client.h"

#include "payslips/relay/payslip_mail_transport.h"
#include "payslips/relay/payslip_wire_request.h"

#include <QPointer>
#include <QThread>

#include <algorithm>

// A negative validity becomes 0, which HasEnded reports as ended from the start.
AccountClient::AccountClient(const QUrl &serverUrl, const QByteArray &bearerToken,
                             const QJsonObject &profile, qint64 validForMs, QObject *parent)
    : QObject(parent), m_serverUrl(serverUrl), m_token(bearerToken), m_profile(profile),
      m_expiryMs(std::max<qint64>(0, validForMs)), m_signedIn(true)
{
    m_clock.start();
}

AccountClient::~AccountClient()
{
    WipeToken();
}

QString AccountClient::AccountId() const
{
    return m_signedIn ? m_profile.value(QStringLiteral("account_id")).toString() : QString();
}

bool AccountClient::HasEnded() const
{
    return !m_signedIn || m_clock.elapsed() >= m_expiryMs;
}

qint64 AccountClient::RemainingMs() const
{
    return m_signedIn ? std::max<qint64>(0, m_expiryMs - m_clock.elapsed()) : 0;
}

void AccountClient::SignOut()
{
    WipeToken();
    m_profile = QJsonObject();
    m_signedIn = false;
    m_expiryMs = 0;
    // The session is cleared before the abort and the signal, so code run by either already sees
    // the signed-out state.
    AbortPayrollTransports();
    emit Changed();
}

void AccountClient::SignIn(const QByteArray &bearerToken, const QJsonObject &profile, qint64 validForMs)
{
    WipeToken();
    m_token = bearerToken;
    m_profile = profile;
    m_signedIn = true;
    m_clock.restart();
    m_expiryMs = std::max<qint64>(0, validForMs);
    AbortPayrollTransports();
    emit Changed();
}

bool AccountClient::IsPayrollSessionCurrent(quint64 generation) const
{
    return generation == m_generation && m_signedIn && !m_token.isEmpty()
        && m_clock.elapsed() < m_expiryMs && !AccountId().isEmpty();
}

void AccountClient::AbortPayrollTransports()
{
    // Raised first, so a session check made during an abort already fails.
    ++m_generation;
    // A copy, because an aborted transport that is destroyed removes itself from m_live during the
    // loop.
    const QSet<PayslipMailTransport *> live = m_live;
    for (PayslipMailTransport *transport : live)
        transport->Abort();
}

PayslipMailTransport *AccountClient::PayrollRequest(PayslipWireRequest request, QObject *parent)
{
    if (QThread::currentThread() != thread() || m_busy || !IsPayrollSessionCurrent(m_generation))
        return nullptr;
    if (!ValidateWireRequest(request).isEmpty())
        return nullptr;
    if (WireBudgetCount() > 3 || WireBudgetBytes() + request.attachment.size() > kMaxRelayAttachmentBytes)
        return nullptr;
    const quint64 generation = m_generation;
    auto *transport = new PayslipMailTransport(m_serverUrl, std::move(request), m_token, RemainingMs(),
                                               generation, parent);
    // The transport's parent is the caller's, so it may outlive this client; the pointer is then
    // null and the check answers false.
    QPointer<AccountClient> self(this);
    transport->SetSessionCheck([self, generation] { return self && self->IsPayrollSessionCurrent(generation); });
    m_live.insert(transport);
    connect(transport, &QObject::destroyed, this, [this, transport] { m_live.remove(transport); });
    return transport;
}

void AccountClient::WipeToken()
{
    // Our own copy only: a copy handed out detaches before this write.
    if (!m_token.isEmpty())
        std::fill(m_token.begin(), m_token.end(), '\0');
    m_token.clear();
}
