// The memory figure the large-list readers plan by: the machine's reading,
// or the whole number of bytes QRX_AVAILABLE_MEMORY_BYTES sets; any other
// text there is ignored rather than misread.
#include "platform/memory/available_memory.h"
#include "tests/support/scoped_environment.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// MemTotal of /proc/meminfo in bytes: the most any reading of the machine gives.
quint64 MachineTotalBytes()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch total =
        QRegularExpression(QStringLiteral("^MemTotal:\\s+(\\d+) kB$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(meminfo.readAll()));
    return total.hasMatch() ? total.captured(1).toULongLong() * 1024 : 0;
}

} // namespace

class AvailableMemoryTest : public QObject
{
    Q_OBJECT
private slots:
    void Override_data();
    void Override();
};

void AvailableMemoryTest::Override_data()
{
    QTest::addColumn<QByteArray>("text");     // "<unset>": the variable is not set
    QTest::addColumn<QByteArray>("figure");   // the bytes it stands for; empty: the machine's reading
    QTest::newRow("8 GiB in bytes") << QByteArray("8589934592") << QByteArray("8589934592");
    QTest::newRow("the largest figure") << QByteArray("18446744073709551615") << QByteArray("18446744073709551615");
    QTest::newRow("a figure past 64 bits") << QByteArray("18446744073709551616") << QByteArray();
    QTest::newRow("with a unit") << QByteArray("8G") << QByteArray();
    QTest::newRow("empty") << QByteArray("") << QByteArray();
    QTest::newRow("a space before") << QByteArray(" 1") << QByteArray();
    QTest::newRow("a space after") << QByteArray("1 ") << QByteArray();
    QTest::newRow("negative") << QByteArray("-1") << QByteArray();
    QTest::newRow("a plus sign") << QByteArray("+1") << QByteArray();
    QTest::newRow("an exponent") << QByteArray("1e9") << QByteArray();
    QTest::newRow("not set") << QByteArray("<unset>") << QByteArray();
}

void AvailableMemoryTest::Override()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, figure);
    ScopedEnvironment environment;
    if (text == "<unset>")
        environment.Unset("QRX_AVAILABLE_MEMORY_BYTES");
    else
        environment.Set("QRX_AVAILABLE_MEMORY_BYTES", text);
    std::uint64_t bytes = 0;
    QVERIFY(platform::AvailableMemoryBytes(&bytes));
    if (!figure.isEmpty()) {
        QCOMPARE(QByteArray::number(quint64(bytes)), figure);
        return;
    }
    // The machine's reading moves from moment to moment; it is whole KiB,
    // some, and never more than the machine holds.
    const quint64 total = MachineTotalBytes();
    QVERIFY(total > 0);
    QVERIFY2(bytes > 0 && bytes % 1024 == 0 && bytes <= total,
             qPrintable(QStringLiteral("%1 of %2").arg(quint64(bytes)).arg(total)));
}

QTEST_GUILESS_MAIN(AvailableMemoryTest)
#include "available_memory_test.moc"
