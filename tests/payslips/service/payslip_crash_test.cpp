#include "payslips/service/payslip_error_message.h"
#include "tests/payslips/payroll_relay_process.h"
#include "tests/support/outside_program.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The service in a process of its own, killed (SIGKILL) at one point of a
// submission while the relay holds that request; then the same draft is
// submitted again by a fresh process. Every employee must get exactly one
// mail, all in one batch.

namespace {

const QByteArray kToken = "crash-test-token-41c9";
const QString kDriver = QStringLiteral(QRX_DRIVER);

QJsonObject Hold(const QString &where, int skip = 0)
{
    QJsonArray steps;
    for (int i = 0; i < skip; ++i)
        steps.append(QJsonObject());
    steps.append(QJsonObject{{"hold", where}});
    return QJsonObject{{"steps", steps}};
}

} // namespace

class PayslipCrashTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void KilledAndResubmitted_data();
    void KilledAndResubmitted();
    void KilledTwiceInARow();
    void KilledInARetryWait();
    void ChangedDraftStartsNothing();
    void SecondProcessGetsTheLockRefusal();

private:
    std::unique_ptr<QProcess> StartDriver(const QString &operation, const QString &rows = QStringLiteral("2,3,4"),
                                          const QString &tag = QString());
    QJsonObject Finish(QProcess *driver);
    void KillWhenHeld(const QString &route, QProcess *driver);
    void ExpectOneMailPerRow(int rows);
    void ExpectNoTokenAnywhere();

    std::unique_ptr<PayrollRelayProcess> m_relay;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_local;
    QByteArray m_outputs;
};

void PayslipCrashTest::init()
{
    m_relay = std::make_unique<PayrollRelayProcess>();
    QString error;
    QVERIFY2(m_relay->Start(kToken, &error), qPrintable(error));
    m_data = std::make_unique<QTemporaryDir>();
    m_local = std::make_unique<QTemporaryDir>();
    m_outputs.clear();
}

void PayslipCrashTest::cleanup()
{
    m_relay.reset();
}

std::unique_ptr<QProcess> PayslipCrashTest::StartDriver(const QString &operation, const QString &rows,
                                                        const QString &tag)
{
    auto driver = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SSL_CERT_FILE", m_relay->CaFile());
    environment.insert("LOCALAPPDATA", m_local->path());
    environment.insert("PAYSLIP_DRIVER_TOKEN", QString::fromLatin1(kToken));
    driver->setProcessEnvironment(environment);
    driver->start(kDriver, {m_relay->BaseUrl(), m_data->path(), operation, rows, tag});
    driver->waitForStarted(10000);
    return driver;
}

QJsonObject PayslipCrashTest::Finish(QProcess *driver)
{
    WaitForOutsideProgram(*driver);
    const QByteArray output = driver->readAllStandardOutput();
    m_outputs += output + driver->readAllStandardError();
    return QJsonDocument::fromJson(output).object();
}

void PayslipCrashTest::KillWhenHeld(const QString &route, QProcess *driver)
{
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->Held(route) || driver->state() == QProcess::NotRunning, 60000);
    QVERIFY2(m_relay->Held(route), qPrintable(QString::fromUtf8(driver->readAllStandardOutput())));
    driver->kill();
    driver->waitForFinished(10000);
    m_outputs += driver->readAllStandardOutput() + driver->readAllStandardError();
    m_relay->SetRules(QJsonObject());   // the relay lets go of the held request
    m_relay->ClearHeld();
}

void PayslipCrashTest::ExpectOneMailPerRow(int rows)
{
    const QList<QJsonObject> ledger = m_relay->Ledger();
    QSet<int> mailed;
    QSet<QString> batches;
    for (const QJsonObject &mail : ledger) {
        mailed.insert(mail.value("sourceRow").toInt());
        batches.insert(mail.value("batchId").toString());
    }
    QCOMPARE(ledger.size(), rows);
    QCOMPARE(mailed.size(), rows);
    QCOMPARE(batches.size(), 1);
}

void PayslipCrashTest::ExpectNoTokenAnywhere()
{
    QVERIFY(!m_outputs.contains(kToken));
    QDirIterator files(m_data->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(!bytes.contains(kToken), qPrintable(file.fileName()));
        if (file.fileName().endsWith(QLatin1String("session.dpapi"))) {
            QVERIFY(!bytes.contains("batchKey"));
            QVERIFY(QJsonDocument::fromJson(bytes).isNull());
        }
    }
}

void PayslipCrashTest::KilledAndResubmitted_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QJsonObject>("rule");
    QTest::newRow("status") << "status" << Hold("before");
    QTest::newRow("start, before acting") << "start" << Hold("before");
    QTest::newRow("start, after acting") << "start" << Hold("after");
    QTest::newRow("first page") << "page" << Hold("before");
    QTest::newRow("second upload") << "upload" << Hold("before", 1);
    QTest::newRow("last upload, after acting") << "upload" << Hold("after", 2);
    QTest::newRow("commit, before acting") << "commit" << Hold("before");
    QTest::newRow("commit, after acting") << "commit" << Hold("after");
}

void PayslipCrashTest::KilledAndResubmitted()
{
    QFETCH(QString, route);
    QFETCH(QJsonObject, rule);
    m_relay->SetRules(QJsonObject{{route, rule.value("steps")}});
    auto first = StartDriver("submit");
    KillWhenHeld(route, first.get());

    auto again = StartDriver("submit");
    const QJsonObject answer = Finish(again.get());
    QVERIFY2(answer.value("message").toString().isEmpty(), qPrintable(answer.value("message").toString()));
    QCOMPARE(answer.value("result").toObject().value("state").toString(), QStringLiteral("completed"));
    ExpectOneMailPerRow(3);

    // A query afterwards settles nothing more; close ends the batch.
    auto query = StartDriver("query");
    QVERIFY(Finish(query.get()).value("message").toString().isEmpty());
    ExpectOneMailPerRow(3);
    ExpectNoTokenAnywhere();
}

void PayslipCrashTest::KilledTwiceInARow()
{
    m_relay->SetRules(QJsonObject{{"upload", Hold("before", 1).value("steps")}});
    auto first = StartDriver("submit");
    KillWhenHeld("upload", first.get());
    m_relay->SetRules(QJsonObject{{"commit", Hold("after").value("steps")}});
    auto second = StartDriver("submit");
    KillWhenHeld("commit", second.get());
    auto third = StartDriver("submit");
    const QJsonObject answer = Finish(third.get());
    QVERIFY2(answer.value("message").toString().isEmpty(), qPrintable(answer.value("message").toString()));
    ExpectOneMailPerRow(3);
    ExpectNoTokenAnywhere();
}

void PayslipCrashTest::KilledInARetryWait()
{
    // The commit answers 503: the service waits before it asks again, and is
    // killed in that wait (the next page request is held, so the kill lands
    // in or after the wait, before anything is settled).
    m_relay->SetRules(QJsonObject{
        {"commit", QJsonArray{QJsonObject{{"status", 503}, {"act", true},
                                          {"body", QJsonObject{{"error", QJsonObject{{"code", "busy"}}}}}}}},
        {"page", QJsonArray{QJsonObject(), QJsonObject(), QJsonObject{{"hold", "before"}}}}});
    auto first = StartDriver("submit");
    KillWhenHeld("page", first.get());
    auto again = StartDriver("submit");
    const QJsonObject answer = Finish(again.get());
    QVERIFY2(answer.value("message").toString().isEmpty(), qPrintable(answer.value("message").toString()));
    ExpectOneMailPerRow(3);
}

void PayslipCrashTest::ChangedDraftStartsNothing()
{
    m_relay->SetRules(QJsonObject{{"upload", Hold("before", 1).value("steps")}});
    auto first = StartDriver("submit");
    KillWhenHeld("upload", first.get());
    const int starts = m_relay->RequestsFor("start").size();
    auto changed = StartDriver("submit", "2,3,4", "changed");
    const QJsonObject answer = Finish(changed.get());
    QCOMPARE(answer.value("message").toString(), PayslipErrorMessage("recovery_pending_batch"));
    QCOMPARE(m_relay->RequestsFor("start").size(), starts);
    QVERIFY(m_relay->Ledger().isEmpty());
    auto original = StartDriver("submit");
    QVERIFY(Finish(original.get()).value("message").toString().isEmpty());
    ExpectOneMailPerRow(3);
}

void PayslipCrashTest::SecondProcessGetsTheLockRefusal()
{
    m_relay->SetRules(QJsonObject{{"upload", Hold("before").value("steps")}});
    auto holder = StartDriver("submit");
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->Held("upload"), 60000);
    // However old the lock file looks, a live holder keeps it.
    QDirIterator locks(m_data->path(), {QStringLiteral("payroll.lock")}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(locks.hasNext());
    QFile lock(locks.next());
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
    lock.close();
    auto second = StartDriver("query");
    QCOMPARE(Finish(second.get()).value("message").toString(), PayslipErrorMessage("recovery_in_use"));
    // The holder's lock goes with its process, however old the file is.
    KillWhenHeld("upload", holder.get());
    auto after = StartDriver("submit");
    QVERIFY(Finish(after.get()).value("message").toString().isEmpty());
    ExpectOneMailPerRow(3);
}

QTEST_GUILESS_MAIN(PayslipCrashTest)
#include "payslip_crash_test.moc"
