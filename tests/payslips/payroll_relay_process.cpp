/*
 * Runs the relay script as a child process and works with it through files in one temporary
 * folder. Start launches it and keeps the port and scheme that BaseUrl puts together, so the
 * address is of use after a successful Start. Rules and configuration go in as JSON files;
 * requests, the ledger and the held markers are read back from the folder at each call, so an
 * answer is the state at that moment.
 */
#include "tests/payslips/payroll_relay_process.h"

#include "tests/platform/http/loopback_https_server.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

PayrollRelayProcess::PayrollRelayProcess() = default;

PayrollRelayProcess::~PayrollRelayProcess()
{
    StopPortServer(&m_process);
}

bool PayrollRelayProcess::Start(const QByteArray &token, QString *error, bool plainHttp)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    m_plain = plainHttp;
    QStringList arguments{QStringLiteral(QRX_SOURCE_ROOT "/tests/payslips/payroll_relay.py"),
                          QStringLiteral("--dir"), m_dir.path(), QStringLiteral("--token"),
                          QString::fromLatin1(token)};
    if (plainHttp)
        arguments << QStringLiteral("--http");
    m_port = StartPortServer(&m_process, arguments, error);
    // StartPortServer reports failure as port 0, which is also the value before Start; the reason
    // is in the error text.
    return m_port != 0;
}

QString PayrollRelayProcess::BaseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_plain ? QStringLiteral("http") : QStringLiteral("https")).arg(m_port);
}

QString PayrollRelayProcess::CaFile() const
{
    return m_dir.filePath(QStringLiteral("ca.pem"));
}

void PayrollRelayProcess::SetRules(const QJsonObject &routes)
{
    // The generation grows by one with each call, the first being 1, so setting equal routes twice
    // still writes two different files.
    WriteJsonFile(m_dir.filePath(QStringLiteral("rules.json")),
              QJsonObject{{QStringLiteral("generation"), ++m_generation}, {QStringLiteral("routes"), routes}});
}

void PayrollRelayProcess::SetConfig(const QJsonObject &config)
{
    WriteJsonFile(m_dir.filePath(QStringLiteral("config.json")), config);
}

QList<QJsonObject> PayrollRelayProcess::Requests() const
{
    return ReadJsonLines(m_dir.filePath(QStringLiteral("requests.log")));
}

QList<QJsonObject> PayrollRelayProcess::RequestsFor(const QString &route) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject &request : Requests())
        if (request.value(QStringLiteral("route")).toString() == route)
            matching.append(request);
    return matching;
}

QList<QJsonObject> PayrollRelayProcess::Ledger() const
{
    return ReadJsonLines(m_dir.filePath(QStringLiteral("ledger.jsonl")));
}

bool PayrollRelayProcess::Held(const QString &route) const
{
    return QFile::exists(m_dir.filePath(QStringLiteral("held-") + route));
}

void PayrollRelayProcess::ClearHeld()
{
    for (const QString &name : QDir(m_dir.path()).entryList({QStringLiteral("held-*")}, QDir::Files))
        QFile::remove(m_dir.filePath(name));
}
