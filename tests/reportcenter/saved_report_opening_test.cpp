#include "reportcenter/saved_report_opening.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A saved report handed to an xdg-open first on PATH that records its
// argument and answers with the row's exit status, as on a desktop with or
// without an application for the file.
class SavedReportOpeningTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void TellsWhereItIs_data();
    void TellsWhereItIs();

private:
    QTemporaryDir m_dir;
};

void SavedReportOpeningTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("bin")));
    QFile script(m_dir.filePath(QStringLiteral("bin/xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + QFile::encodeName(m_dir.filePath(QStringLiteral("opened.txt")))
                 + "'\nexit \"$(cat '" + QFile::encodeName(m_dir.filePath(QStringLiteral("status"))) + "')\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
    qputenv("LOCALAPPDATA", QFile::encodeName(m_dir.filePath(QStringLiteral("local"))));
}

void SavedReportOpeningTest::TellsWhereItIs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("offerNewLocation");
    QTest::newRow("HTML opened") << QStringLiteral("企业综合分析报告_1.html") << QByteArray("0") << true << false;
    QTest::newRow("HTML without a browser") << QStringLiteral("企业综合分析报告_2.html") << QByteArray("3") << false
                                            << false;
    QTest::newRow("Word opened") << QStringLiteral("企业综合分析报告_3.docx") << QByteArray("0") << true << false;
    QTest::newRow("Word without an office program") << QStringLiteral("企业综合分析报告_4.DOCX") << QByteArray("3")
                                                    << false << true;
}

void SavedReportOpeningTest::TellsWhereItIs()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, status);
    QFETCH(bool, opened);
    QFETCH(bool, offerNewLocation);
    QFile statusFile(m_dir.filePath(QStringLiteral("status")));
    QVERIFY(statusFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    statusFile.write(status);
    statusFile.close();
    const QString report = m_dir.filePath(name);
    QFile(report).open(QIODevice::WriteOnly);

    const SavedReportOpening result = OpenSavedReport(report);
    QCOMPARE(result.opened, opened);
    QCOMPARE(result.offerNewLocation, offerNewLocation);
    QCOMPARE(result.notice,
             opened ? QString() : QStringLiteral("报告已保存，默认应用未能打开，请从此位置打开：\n") + report);
    QFile record(m_dir.filePath(QStringLiteral("opened.txt")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl::fromEncoded(record.readAll().trimmed()).toLocalFile(), report);

    // A Word report's opening is in the export diagnostics.
    QFile log(m_dir.filePath(QStringLiteral("local/Tarvic2.0/日志/Word导出/")
                             + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log")));
    const QByteArray lines = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    if (result.word)
        QVERIFY(lines.endsWith(opened ? QByteArray("\"error_code\":\"ok\"}\n") : QByteArray("\"error_code\":\"open_failed\"}\n")));
}

QTEST_MAIN(SavedReportOpeningTest)
#include "saved_report_opening_test.moc"
