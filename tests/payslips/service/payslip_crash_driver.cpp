// One payroll-mail operation in a process of its own, for the crash tests:
// payslip_crash_driver <relay url> <data folder> <operation> [rows] [tag]
// The bearer token comes from PAYSLIP_DRIVER_TOKEN; the answer is one JSON
// line {"message": …, "result": …} on standard output.

#include "payslips/service/payslip_account_service.h"
#include "tests/payslips/service/payslip_service_fixture.h"
#include "update/account/account_client.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    QList<int> rows;
    for (const QString &row : arguments.value(4, QStringLiteral("2,3,4")).split(QLatin1Char(',')))
        rows.append(row.toInt());
    const QString tag = arguments.value(5);
    AccountClient client(QUrl(arguments.at(1)), qgetenv("PAYSLIP_DRIVER_TOKEN"),
                         QJsonObject{{QStringLiteral("account_id"), QStringLiteral("acct-1")}}, 600000);
    PayslipAccountService service(&client, QUrl(arguments.at(1)), arguments.at(2));
    const QString operation = arguments.at(3);
    const ServiceAnswer answer = CallService(service, operation,
                                             operation == QLatin1String("submit") ? TestDraft(rows, tag) : QJsonObject(),
                                             120000);
    const QJsonObject line{{QStringLiteral("called"), answer.called},
                           {QStringLiteral("message"), answer.message},
                           {QStringLiteral("result"), answer.result}};
    std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
