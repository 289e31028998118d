#include "tests/payslips/payroll_relay_process.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

QList<QJsonObject> ReadLines(const QString &path)
{
    QList<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    return lines;
}

void WriteJson(const QString &path, const QJsonObject &object)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

} // namespace

PayrollRelayProcess::PayrollRelayProcess() = default;

PayrollRelayProcess::~PayrollRelayProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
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
    m_process.setProgram(QStringLiteral("python3"));
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return false;
    }
    QByteArray line;
    while (!line.contains('\n')) {
        if (!m_process.waitForReadyRead(20000)) {
            *error = QStringLiteral("the relay printed no port");
            return false;
        }
        line += m_process.readAll();
    }
    line = line.left(line.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT ")) {
        *error = QStringLiteral("unexpected relay line: ") + QString::fromUtf8(line);
        return false;
    }
    m_port = static_cast<quint16>(line.mid(5).toUInt());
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
    WriteJson(m_dir.filePath(QStringLiteral("rules.json")),
              QJsonObject{{QStringLiteral("generation"), ++m_generation}, {QStringLiteral("routes"), routes}});
}

void PayrollRelayProcess::SetConfig(const QJsonObject &config)
{
    WriteJson(m_dir.filePath(QStringLiteral("config.json")), config);
}

QList<QJsonObject> PayrollRelayProcess::Requests() const
{
    return ReadLines(m_dir.filePath(QStringLiteral("requests.log")));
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
    return ReadLines(m_dir.filePath(QStringLiteral("ledger.jsonl")));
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
