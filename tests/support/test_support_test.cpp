// The helpers every test program leans on: the dealing of rows to the parts
// of a test run side by side, and the home of its own each program gets.
#include "tests/support/scoped_environment.h"
#include "tests/support/test_part.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

class TestSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void EveryRowFallsToOnePart_data();
    void EveryRowFallsToOnePart();
    void MalformedPartRunsEveryRow_data();
    void MalformedPartRunsEveryRow();
    void ProgramHasAHomeOfItsOwn();
};

void TestSupportTest::EveryRowFallsToOnePart_data()
{
    QTest::addColumn<int>("parts");
    QTest::newRow("one part") << 1;
    QTest::newRow("two parts") << 2;
    QTest::newRow("three parts") << 3;
}

void TestSupportTest::EveryRowFallsToOnePart()
{
    QFETCH(int, parts);
    QVector<int> owners(10, 0);
    int firsts = 0;
    for (int which = 1; which <= parts; ++which) {
        ScopedEnvironment environment;
        environment.Set("QRX_TEST_PART", QByteArray::number(which) + '/' + QByteArray::number(parts));
        for (int place = 0; place < owners.size(); ++place)
            if (InTestPart(place))
                ++owners[place];
        if (InFirstTestPart())
            ++firsts;
    }
    QCOMPARE(owners, QVector<int>(10, 1));
    QCOMPARE(firsts, 1);
    for (int which = 1; which <= parts; ++which) {
        ScopedEnvironment environment;
        const QByteArray part = QByteArray::number(which) + '/' + QByteArray::number(parts);
        environment.Set("QRX_TEST_PART", part);
        QCOMPARE(TestPartText(), QString::fromLatin1(part));
    }
}

void TestSupportTest::MalformedPartRunsEveryRow_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::newRow("unset") << QByteArray();
    QTest::newRow("no count") << QByteArray("2");
    QTest::newRow("past the count") << QByteArray("4/3");
    QTest::newRow("part 0") << QByteArray("0/3");
    QTest::newRow("count not a number") << QByteArray("1/x");
}

// As when the program is started by hand.
void TestSupportTest::MalformedPartRunsEveryRow()
{
    QFETCH(QByteArray, part);
    ScopedEnvironment environment;
    if (part.isEmpty())
        environment.Unset("QRX_TEST_PART");
    else
        environment.Set("QRX_TEST_PART", part);
    for (int place = 0; place < 10; ++place)
        QVERIFY2(InTestPart(place), qPrintable(QString::number(place)));
    QVERIFY(InFirstTestPart());
    QCOMPARE(TestPartText(), QStringLiteral("1/1"));
}

void TestSupportTest::ProgramHasAHomeOfItsOwn()
{
    const QString own = qEnvironmentVariable("QRX_TEST_OWN_HOME");
    QVERIFY(QFileInfo(own).fileName().startsWith(QLatin1String("qrx-test-home-")));
    QCOMPARE(qEnvironmentVariable("HOME"), own);
    const QList<QPair<const char *, QString>> folders{{"XDG_CONFIG_HOME", QStringLiteral("/.config")},
                                                      {"XDG_DATA_HOME", QStringLiteral("/.local/share")},
                                                      {"XDG_CACHE_HOME", QStringLiteral("/.cache")},
                                                      {"XDG_STATE_HOME", QStringLiteral("/.local/state")},
                                                      {"XDG_RUNTIME_DIR", QStringLiteral("/runtime")}};
    for (const auto &folder : folders) {
        QCOMPARE(qEnvironmentVariable(folder.first), own + folder.second);
        QVERIFY2(QFileInfo(own + folder.second).isDir(), folder.first);
    }
    // Qt uses the runtime folder only when it is closed to others.
    QCOMPARE(QFileInfo(own + QStringLiteral("/runtime")).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
}

QTEST_GUILESS_MAIN(TestSupportTest)
#include "test_support_test.moc"
