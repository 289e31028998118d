/*
 * Checks the helpers that prepare an integrated report: fingerprints of source files, company
 * names, invoice periods, industry lookup and the file names shown in notes. The tests share no
 * fixture; each builds its own input, and only the fingerprint test touches the disk, inside a
 * temporary directory. Its steps depend on order, since each compares with the fingerprint taken
 * before it. The period and note checks are table-driven, with the expected result stored in each
 * row.
 */
#include "reportcenter/integrated/report_build_helpers.h"

#include "invoices/import/invoice_detail_row.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

class ReportBuildHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void FingerprintFollowsContentAndPath();
    void CompanyNames();
    void InvoicePeriod();
    // Qt Test treats a slot with the _data suffix as the table for its namesake, and calls the
    // namesake once per row.
    void Periods_data();
    void Periods();
    void Industry();
    void NotesNameTheUsersFiles_data();
    void NotesNameTheUsersFiles();
};

void ReportBuildHelpersTest::FingerprintFollowsContentAndPath()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.xlsx"));
    QFile file(a);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("content");
    file.close();
    const QString first = ComputeSourceFingerprint({a});
    QCOMPARE(first.size(), 64);
    // A touched readable file keeps its fingerprint: only content and path count.
    utimbuf times{1000000, 1000000};
    // The call has to succeed, or the comparison after it would pass without the timestamps having
    // moved.
    QCOMPARE(utime(a.toLocal8Bit().constData(), &times), 0);
    QCOMPARE(ComputeSourceFingerprint({a}), first);
    // Append keeps the earlier bytes, so the file now holds "content!" under the same path and
    // only the content can explain a new fingerprint.
    QVERIFY(file.open(QIODevice::Append));
    file.write("!");
    file.close();
    const QString changed = ComputeSourceFingerprint({a});
    QVERIFY(changed != first);
    // A deleted file changes it and is named in the map.
    QVERIFY(QFile::remove(a));
    QMap<QString, QString> unreadable;
    QVERIFY(ComputeSourceFingerprint({a}, &unreadable) != changed);
    QCOMPARE(unreadable.value(a), QStringLiteral("所选资料在生成开始时不存在或无法读取，请重新选择。"));
    // "b" does not exist on disk either, but it has no entry in the map, so it is passed over and
    // the message for the second path comes back.
    QCOMPARE(FirstUnreadableSource({dir.filePath(QStringLiteral("b")), a}, unreadable), unreadable.value(a));
    // An empty list still gives a fixed 64-character value, not an empty string.
    QCOMPARE(ComputeSourceFingerprint({}), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

void ReportBuildHelpersTest::CompanyNames()
{
    QCOMPARE(NormalizeCompanyName(QStringLiteral("\u3000甲公司 ")), QStringLiteral("甲公司"));
    // Full-width brackets and the inner space disappear and Latin letters become lower case, so
    // differing spellings of one company compare equal.
    QCOMPARE(NormalizeCompanyName(QStringLiteral("甲乙（北京）ABC 有限公司")), QStringLiteral("甲乙北京abc有限公司"));
    QCOMPARE(CompanyNameOrEmpty(QStringLiteral(" 未知企业 ")), QString());
    QCOMPARE(CompanyNameOrEmpty(QStringLiteral(" 甲公司 ")), QStringLiteral("甲公司"));
}

void ReportBuildHelpersTest::InvoicePeriod()
{
    InvoiceDataSet invoices;
    InvoiceDetailRow row;
    // A month names no day.
    for (const char *date : {"2024/3/5", "2024年03月31日", "2024年3月"}) {
        row.issueDate = QString::fromUtf8(date);
        invoices.purchaseRows << row;
    }
    // The two full dates set the range; the month-only third adds just the suffix about
    // unrecognised dates.
    QCOMPARE(InvoicePeriodText(invoices), QStringLiteral("2024-03-05 至 2024-03-31（部分开票日期未识别）"));
    row.issueDate = QStringLiteral("2024-03-02 08:15:00");
    // With the purchase rows emptied, the period can come only from the sales row, whose time of
    // day is dropped.
    invoices.purchaseRows = {};
    invoices.salesRows = {row};
    QCOMPARE(InvoicePeriodText(invoices), QStringLiteral("2024-03-02 至 2024-03-02"));
    // An invoice voided on the last day of the month is no part of the period.
    InvoiceDetailRow voided = row;
    voided.issueDate = QStringLiteral("2024-03-31");
    voided.status = QStringLiteral("已作废");
    invoices.salesRows << voided;
    QCOMPARE(InvoicePeriodText(invoices), QStringLiteral("2024-03-02 至 2024-03-02"));
    QCOMPARE(InvoicePeriodText(InvoiceDataSet()), QStringLiteral("未识别开票期间"));
}

void ReportBuildHelpersTest::Periods_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("invoices");
    QTest::addColumn<bool>("compatible");
    QTest::newRow("same month") << "2024年3月份" << "2024-03-01 至 2024-03-31" << true;
    QTest::newRow("into April") << "2024年3月份" << "2024-03-01 至 2024-04-02" << false;
    QTest::newRow("unrecognised") << "2024年3月份" << "未识别开票期间" << false;
    QTest::newRow("partly unrecognised") << "2024-03" << "2024-03-01 至 2024-03-31（部分开票日期未识别）" << false;
    QTest::newRow("several periods") << "多个期间 2024年3月" << "2024-03-01 至 2024-03-31" << false;
    QTest::newRow("no month") << "2024年" << "2024-03-01 至 2024-03-31" << false;
    // Reading only "1月" out of this range would make January invoices look like a match.
    QTest::newRow("a year to date, invoices of its first month")
        << "2024年1-11月" << "2024-01-02 至 2024-01-30" << false;
    QTest::newRow("a month by its digits") << "2024-11" << "2024-11-01 至 2024-11-30" << true;
}

void ReportBuildHelpersTest::Periods()
{
    QFETCH(QString, statement);
    QFETCH(QString, invoices);
    QFETCH(bool, compatible);
    QCOMPARE(PeriodsCompatible(statement, invoices), compatible);
}

void ReportBuildHelpersTest::Industry()
{
    QCOMPARE(IndustryIndex(QStringLiteral("consumer-retail")), 0);
    QCOMPARE(IndustryIndex(QStringLiteral("software-internet")), 4);
    QCOMPARE(IndustryIndex(QStringLiteral("other")), 9);
    // An unknown key shares index 9 with "other", so the index alone cannot tell them apart.
    QCOMPARE(IndustryIndex(QStringLiteral("nonsense")), 9);
}

void ReportBuildHelpersTest::NotesNameTheUsersFiles_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("named");
    QTest::newRow("a space after the name") << "0001.xlsx 工作表“进项”有 1 处金额无法识别"
                                           << "进项发票（一季度）.xlsx 工作表“进项”有 1 处金额无法识别";
    // A streamed list names its file alone, the note's words right after it.
    QTest::newRow("no space after the name") << "0001.xlsx有 1 处金额无法识别，已按 0 计入"
                                            << "进项发票（一季度）.xlsx有 1 处金额无法识别，已按 0 计入";
    QTest::newRow("the name then 的") << "0001.xlsx的“数电发票号码”列存为数值" << "进项发票（一季度）.xlsx的“数电发票号码”列存为数值";
    QTest::newRow("two files in one note") << "0001.xlsx 第2行、0002.xls 第3行"
                                          << "进项发票（一季度）.xlsx 第2行、sales 2024.xls 第3行";
    // A plain substring search would find 0001.xlsx inside 10001.xlsx and corrupt the name.
    QTest::newRow("a longer name ending so") << "10001.xlsx有 1 处" << "10001.xlsx有 1 处";
    QTest::newRow("a name the staged one begins") << "0001.xlsx.bak有 1 处" << "0001.xlsx.bak有 1 处";
    // The user's name must go in literally: as a regular expression replacement, \1 would be taken
    // for a capture group.
    QTest::newRow("a user's name with a backslash and a digit") << "0003.xlsx有" << "a\\1.xlsx有";
}

// The report centre's notes name the files the user chose, not the copies
// the batch staged, whatever the note writes after the name.
void ReportBuildHelpersTest::NotesNameTheUsersFiles()
{
    QFETCH(QString, note);
    QFETCH(QString, named);
    const QMap<QString, QString> names {{"0001.xlsx", "进项发票（一季度）.xlsx"},
                                        {"0002.xls", "sales 2024.xls"},
                                        {"0003.xlsx", "a\\1.xlsx"},
                                        {"0004.xlsx", ""}};
    QCOMPARE(WithUserFileNames({note}, names), QStringList {named});
}

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ReportBuildHelpersTest)
#include "report_build_helpers_test.moc"
