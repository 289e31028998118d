#include "tests/payslips/service/payslip_service_fixture.h"

#include "payslips/relay/relay_identifiers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

ServiceAnswer CallService(PayslipService &service, const QString &operation, const QJsonObject &arguments,
                          int timeoutMs)
{
    auto answer = std::make_shared<ServiceAnswer>();
    QEventLoop loop;
    bool waiting = true;
    service.Request(operation, arguments, [answer, &loop, &waiting](const QJsonObject &result, const QString &message) {
        answer->called = true;
        answer->calls += 1;
        answer->result = result;
        answer->message = message;
        if (waiting)
            loop.quit();
    });
    if (!answer->called) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    waiting = false;
    return *answer;
}

QJsonObject TestDraft(const QList<int> &rows, const QString &tag, const QString &senderRevision)
{
    QJsonArray messages;
    for (const int row : rows) {
        const QByteArray attachment = QStringLiteral("PK payslip of row %1 %2").arg(row).arg(tag).toUtf8();
        messages.append(QJsonObject{{QStringLiteral("sourceRow"), row},
                                    {QStringLiteral("recipient"), QStringLiteral("employee%1@example.com").arg(row)},
                                    {QStringLiteral("subject"), QStringLiteral("工资条 — 员工%1").arg(row)},
                                    {QStringLiteral("body"), QStringLiteral("尊敬的员工%1：\n    您好！").arg(row)},
                                    {QStringLiteral("filename"), QStringLiteral("员工%1.xlsx").arg(row)},
                                    {QStringLiteral("attachment"), QString::fromLatin1(attachment.toBase64())},
                                    {QStringLiteral("sha256"), Sha256Hex(attachment)},
                                    {QStringLiteral("name"), QStringLiteral("员工%1").arg(row)}});
    }
    return QJsonObject{{QStringLiteral("displayName"), QStringLiteral("人力资源部")},
                       {QStringLiteral("sender"), QStringLiteral("payroll@relay.invalid")},
                       {QStringLiteral("senderRevision"), senderRevision},
                       {QStringLiteral("messages"), messages}};
}
