// The corpus tests on a clone of the project alone: without the corpus they
// say so and skip, and where the corpus is required (CI sets
// QRX_REQUIRE_SHARED_CORPUS=1) they fail instead. The built corpus test is
// run as CTest runs it, its corpus pointed at an empty folder.
#include "tests/support/outside_program.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class SharedCorpusPresenceTest : public QObject
{
    Q_OBJECT
private slots:
    void WithoutTheCorpus_data();
    void WithoutTheCorpus();
};

void SharedCorpusPresenceTest::WithoutTheCorpus_data()
{
    QTest::addColumn<QString>("required");
    QTest::addColumn<bool>("passes");
    QTest::newRow("not required: skipped") << QString() << true;
    QTest::newRow("required by another word: skipped") << QStringLiteral("0") << true;
    QTest::newRow("required: failed") << QStringLiteral("1") << false;
}

void SharedCorpusPresenceTest::WithoutTheCorpus()
{
    QFETCH(QString, required);
    QFETCH(bool, passes);
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QRX_SHARED_CORPUS"), empty.path());
    environment.remove(QStringLiteral("QRX_TEST_PART"));   // every part's object
    if (required.isEmpty())
        environment.remove(QStringLiteral("QRX_REQUIRE_SHARED_CORPUS"));
    else
        environment.insert(QStringLiteral("QRX_REQUIRE_SHARED_CORPUS"), required);
    QProcess corpus;
    corpus.setProcessEnvironment(environment);
    corpus.setProcessChannelMode(QProcess::MergedChannels);
    corpus.start(QStringLiteral(QRX_CORPUS_TEST_PROGRAM), QStringList());
    QVERIFY(WaitForOutsideProgram(corpus));
    const QString output = QString::fromUtf8(corpus.readAll());
    const QString reason = QStringLiteral("the shared corpus is not here: %1 lacks statements/make_statements.py")
                               .arg(empty.path());
    // Each of the four objects says why, at once: nothing is made or read.
    QCOMPARE(output.count(reason), 4);
    QCOMPARE(output.count(QStringLiteral("SKIP   : ")), passes ? 4 : 0);
    QCOMPARE(output.count(QStringLiteral("FAIL!  : ")), passes ? 0 : 4);
    QCOMPARE(corpus.exitStatus(), QProcess::NormalExit);
    QVERIFY2(passes ? corpus.exitCode() == 0 : corpus.exitCode() != 0, qPrintable(output));
}

QTEST_GUILESS_MAIN(SharedCorpusPresenceTest)
#include "shared_corpus_presence_test.moc"
