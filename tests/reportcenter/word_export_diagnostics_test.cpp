#include "reportcenter/wordexport/word_export_diagnostics.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace WordExportDiagnostics;

class WordExportDiagnosticsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lines_data();
    void lines();
    void appendsToTheDailyFile();
    void withoutLocalAppDataUsesTheDataHome();
    void outOfRangeWritesNothing_data();
    void outOfRangeWritesNothing();

private:
    QString TodayFile(const QString &base) const
    {
        return QDir(base).filePath(QStringLiteral("Tarvic2.0/日志/Word导出/")
                                   + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                   + QStringLiteral(".log"));
    }

    QTemporaryDir m_dir;
};

void WordExportDiagnosticsTest::init()
{
    QVERIFY(m_dir.isValid());
    qputenv("LOCALAPPDATA", m_dir.path().toLocal8Bit());
}

void WordExportDiagnosticsTest::lines_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("prepare ok") << int(Prepare) << qint64(125) << int(Ok)
                                << QByteArray("{\"stage\":\"prepare\",\"elapsed_ms\":125,\"error_code\":\"ok\"}\n");
    QTest::newRow("negative time is 0") << int(Render) << qint64(-4) << int(Conversion)
                                        << QByteArray("{\"stage\":\"render\",\"elapsed_ms\":0,\"error_code\":\"conversion\"}\n");
    QTest::newRow("package worker_exit") << int(Package) << qint64(7) << int(WorkerExit)
                                         << QByteArray("{\"stage\":\"package\",\"elapsed_ms\":7,\"error_code\":\"worker_exit\"}\n");
    QTest::newRow("publish sharing") << int(Publish) << qint64(3000) << int(Win32Sharing32)
                                     << QByteArray("{\"stage\":\"publish\",\"elapsed_ms\":3000,\"error_code\":\"win32_sharing_32\"}\n");
    QTest::newRow("open failed") << int(Open) << qint64(1) << int(OpenFailed)
                                 << QByteArray("{\"stage\":\"open\",\"elapsed_ms\":1,\"error_code\":\"open_failed\"}\n");
    QTest::newRow("lock") << int(Publish) << qint64(0) << int(Win32Lock33)
                          << QByteArray("{\"stage\":\"publish\",\"elapsed_ms\":0,\"error_code\":\"win32_lock_33\"}\n");
    QTest::newRow("stage 6") << 6 << qint64(1) << int(Ok) << QByteArray();
    QTest::newRow("stage 0") << 0 << qint64(1) << int(Ok) << QByteArray();
    QTest::newRow("error 14") << int(Prepare) << qint64(1) << 14 << QByteArray();
    QTest::newRow("error -1") << int(Prepare) << qint64(1) << -1 << QByteArray();
}

void WordExportDiagnosticsTest::lines()
{
    QFETCH(int, stage);
    QFETCH(qint64, elapsed);
    QFETCH(int, error);
    QFETCH(QByteArray, line);
    QCOMPARE(LogLine(stage, elapsed, error), line);
}

void WordExportDiagnosticsTest::appendsToTheDailyFile()
{
    LogStage(Prepare, 10, Ok);
    LogStageNoThrow(Render, 20, Timeout);
    QFile file(TodayFile(m_dir.path()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{\"stage\":\"prepare\",\"elapsed_ms\":10,\"error_code\":\"ok\"}\n"
                                        "{\"stage\":\"render\",\"elapsed_ms\":20,\"error_code\":\"timeout\"}\n"));
}

void WordExportDiagnosticsTest::withoutLocalAppDataUsesTheDataHome()
{
    QTemporaryDir home;
    qunsetenv("LOCALAPPDATA");
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    LogStage(Publish, 5, Ok);
    qputenv("XDG_DATA_HOME", before);
    QVERIFY(QFileInfo::exists(TodayFile(home.path())));
}

void WordExportDiagnosticsTest::outOfRangeWritesNothing_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("error");
    QTest::newRow("stage 6") << 6 << int(Ok);
    QTest::newRow("error 14") << int(Prepare) << 14;
}

void WordExportDiagnosticsTest::outOfRangeWritesNothing()
{
    QFETCH(int, stage);
    QFETCH(int, error);
    QTemporaryDir empty;
    qputenv("LOCALAPPDATA", empty.path().toLocal8Bit());
    LogStage(stage, 1, error);
    QCOMPARE(QDir(empty.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(WordExportDiagnosticsTest)
#include "word_export_diagnostics_test.moc"
