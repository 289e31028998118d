// The time a worker call may take: the caller's own figure, or
// the whole number of milliseconds QRX_WORKER_TIME_LIMIT_MS sets; any other
// text there is ignored rather than misread.
#include "platform/process/worker_time_limit.h"
#include "tests/support/scoped_environment.h"

#include <QtTest>

#include <algorithm>
#include <limits>

class WorkerTimeLimitTest : public QObject
{
    Q_OBJECT
private slots:
    void Setting_data();
    void Setting();
};

void WorkerTimeLimitTest::Setting_data()
{
    QTest::addColumn<QByteArray>("text");   // "<unset>": the variable is not set
    QTest::addColumn<qint64>("limit");      // for a caller whose own figure is 30000
    QTest::newRow("not set") << QByteArray("<unset>") << qint64(30000);
    QTest::newRow("ten minutes") << QByteArray("600000") << qint64(600000);
    QTest::newRow("shorter than the caller's") << QByteArray("1500") << qint64(1500);
    QTest::newRow("one") << QByteArray("1") << qint64(1);
    QTest::newRow("the largest figure") << QByteArray("9223372036854775807") << qint64(9223372036854775807LL);
    QTest::newRow("past 63 bits") << QByteArray("9223372036854775808") << qint64(30000);
    QTest::newRow("past 64 bits") << QByteArray("18446744073709551616") << qint64(30000);
    QTest::newRow("zero") << QByteArray("0") << qint64(30000);
    QTest::newRow("empty") << QByteArray("") << qint64(30000);
    QTest::newRow("with a unit") << QByteArray("600s") << qint64(30000);
    QTest::newRow("a space before") << QByteArray(" 600") << qint64(30000);
    QTest::newRow("a space after") << QByteArray("600 ") << qint64(30000);
    QTest::newRow("negative") << QByteArray("-600") << qint64(30000);
    QTest::newRow("a plus sign") << QByteArray("+600") << qint64(30000);
    QTest::newRow("an exponent") << QByteArray("6e5") << qint64(30000);
    QTest::newRow("a fraction") << QByteArray("600.5") << qint64(30000);
}

void WorkerTimeLimitTest::Setting()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, limit);
    ScopedEnvironment environment;
    if (text == "<unset>")
        environment.Unset("QRX_WORKER_TIME_LIMIT_MS");
    else
        environment.Set("QRX_WORKER_TIME_LIMIT_MS", text);
    QCOMPARE(qint64(platform::WorkerTimeLimitMs(30000)), limit);
    // As a wait Qt takes: a figure past an int's is the longest it holds.
    QCOMPARE(platform::WorkerWaitMs(30000), int(std::min<qint64>(limit, std::numeric_limits<int>::max())));
}

QTEST_GUILESS_MAIN(WorkerTimeLimitTest)
#include "worker_time_limit_test.moc"
