/*
 * Checks the report builders by exact text and the saved report by what lands on disk. Sample
 * sales go through BuildInvoiceFindings into a data set, which is either turned straight into an
 * HTML string or saved under a temporary directory. The string tests compare amounts, shares,
 * cards and tables piece by piece, so a change of wording or markup has to be made here as well.
 * The last test hands the saved presentation to other programs, so it needs soffice and
 * /usr/bin/python3 with pypdf on the machine.
 */
#include "invoices/import/invoice_findings.h"
#include "invoices/reports/invoice_report_save.h"
#include "invoices/reports/native_invoice_report.h"
#include "tests/support/outside_program.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tax is 6 % of the amount, so an amount of 100 gives 6 tax and 106 in total. The issue date stays
// empty.
InvoiceDetailRow Sale(const QString &number, const QString &customer, double amount)
{
    InvoiceDetailRow row;
    row.digitalNumber = number;
    row.sellerName = QStringLiteral("本公司");
    row.buyerName = customer;
    row.productName = QStringLiteral("服务");
    row.amount = amount;
    row.taxAmount = amount * 0.06;
    row.totalAmount = amount * 1.06;
    return row;
}

// Purchases are passed as an empty list. A failed build ends the whole test program through
// qFatal, because a helper that returns a value cannot use the QVERIFY macros.
InvoiceDataSet SalesOnly(const QVector<InvoiceDetailRow> &rows)
{
    InvoiceDataSet dataSet;
    QString error;
    if (!BuildInvoiceFindings({}, rows, QString(), dataSet, error))
        qFatal("%s", qPrintable(error));
    return dataSet;
}

int Count(const QString &text, const QString &part)
{
    return text.count(part);
}

}   // namespace

class NativeInvoiceReportTest : public QObject
{
    Q_OBJECT
private slots:
    void Amounts_data();
    void Amounts();
    void Shares_data();
    void Shares();
    void Cards();
    void TopTen_data();
    void TopTen();
    void EmptyDirection();
    void EscapedTexts();
    void FoldersTakeTheNextSuffix();
    void SaveWithoutRows();
    void PresentationOpensInImpress();
};

void NativeInvoiceReportTest::Amounts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped") << 1234567.891 << "1,234,567.89";
    QTest::newRow("negative") << -1000.5 << "-1,000.50";
    QTest::newRow("zero") << 0.0 << "0.00";
}

void NativeInvoiceReportTest::Amounts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatReportAmount(value), text);
}

// A share is value / base in percent with two decimals and, unlike an amount, no thousands
// separators: 123456 / 10 gives 1234560.00%. The sign follows the division, so a negative base
// turns 50 into -50.00%. A base of 1e-7 already counts as zero and gives a dash instead of a huge
// number.
void NativeInvoiceReportTest::Shares_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("text");
    QTest::newRow("third") << 1.0 << 3.0 << "33.33%";
    QTest::newRow("no grouping") << 123456.0 << 10.0 << "1234560.00%";
    QTest::newRow("negative value") << -50.0 << 100.0 << "-50.00%";
    QTest::newRow("negative base") << 50.0 << -100.0 << "-50.00%";
    QTest::newRow("zero base") << 5.0 << 0.0 << "—";
    QTest::newRow("tiny base") << 5.0 << 1e-7 << "—";
}

void NativeInvoiceReportTest::Shares()
{
    QFETCH(double, value);
    QFETCH(double, base);
    QFETCH(QString, text);
    QCOMPARE(FormatReportShare(value, base), text);
}

// No texts give no markup at all, even with a class name. Without a class name the blank after
// "card" stays in the attribute, so the expected text has it too.
void NativeInvoiceReportTest::Cards()
{
    QCOMPARE(ReportCardsHtml({}, QStringLiteral("guidance")), QString());
    QCOMPARE(ReportCardsHtml({QStringLiteral("a<b")}, QString()),
             QStringLiteral("<div class=\"card \"><p>a&lt;b</p></div>"));
    QCOMPARE(ReportCardsHtml({QStringLiteral("x"), QStringLiteral("y")}, QStringLiteral("guidance")),
             QStringLiteral("<div class=\"card guidance\"><p>x</p></div><div class=\"card guidance\"><p>y</p></div>"));
}

// The second column counts table rows, not entries: eleven entries are cut to ten, and no entries
// still give one row, the one that says there is nothing to show.
void NativeInvoiceReportTest::TopTen_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rows");
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("eleven") << 11 << 10;
    QTest::newRow("none") << 0 << 1;
}

void NativeInvoiceReportTest::TopTen()
{
    QFETCH(int, entries);
    QFETCH(int, rows);
    QMap<QString, double> amounts;
    // Names are padded to two digits and amounts rise with the number, so 客户00 with 100 is the
    // smallest, and its name is not part of a longer one such as 客户10.
    for (int i = 0; i < entries; ++i)
        amounts.insert(QStringLiteral("客户%1").arg(i, 2, 10, QLatin1Char('0')), 100 + i);
    const QString html = TopTenTableHtml(QStringLiteral("前十"), amounts, 1000);
    QCOMPARE(Count(html, QStringLiteral("<tr><td")), rows);
    QVERIFY(html.startsWith(QStringLiteral("<table class=\"grid\"><caption>前十</caption>")));
    if (entries == 11)
        QVERIFY(!html.contains(QStringLiteral("客户00")));   // the smallest is left out
    if (entries == 0)
        QVERIFY(html.contains(QStringLiteral("<tr><td colspan=\"3\">无可展示数据</td></tr>")));

    // The -500 is expected ahead of the 100, and its share keeps the sign: -500 / 1000 is -50.00%.
    const QString ranked = TopTenTableHtml(QStringLiteral("排名"), {{"甲", 100}, {"乙", -500}}, 1000);
    QVERIFY(ranked.indexOf(QStringLiteral("乙")) < ranked.indexOf(QStringLiteral("甲")));
    QVERIFY(ranked.contains(QStringLiteral("<td>乙</td><td>-500.00</td><td>-50.00%</td>")));
    // The two amounts cancel out to a total of 0, so neither row has a share. The amounts
    // themselves still print, which leaves exactly two cells with a dash.
    const QString cancelled = TopTenTableHtml(QStringLiteral("抵消"), {{"甲", 100}, {"乙", -100}}, 0);
    QCOMPARE(Count(cancelled, QStringLiteral("<td>—</td>")), 2);
}

void NativeInvoiceReportTest::EmptyDirection()
{
    const InvoiceDataSet dataSet = SalesOnly({Sale("1", "客户甲", 100)});
    const QString html = BuildInvoiceReportHtml(dataSet);
    // A side without invoices keeps its row with zeros. Its last cell is tax over amount, which
    // has no value at 0 / 0 and shows a dash; the sale below gives 6 / 100, or 6.00%.
    QVERIFY(html.contains(
        QStringLiteral("<tr><td>进项</td><td>0</td><td>0</td><td>0.00</td><td>0.00</td><td>0.00</td><td>—</td></tr>")));
    QVERIFY(html.contains(QStringLiteral(
        "<tr><td>销项</td><td>1</td><td>1</td><td>100.00</td><td>6.00</td><td>106.00</td><td>6.00%</td></tr>")));
    QCOMPARE(Count(html, QStringLiteral("无可展示数据")), 2);
    QVERIFY(html.contains(QStringLiteral("<p></p><p>生成时间：")));
    QVERIFY(html.contains(QStringLiteral("进项 0 条，销项 0 条。")));
    QVERIFY(html.contains(QStringLiteral("<h1>5、复核建议</h1><div class=\"card guidance\">")));
    QVERIFY(html.endsWith(QStringLiteral("申报资料复核。</p></body></html>")));
    // The 7 is the length of "<style>", so the difference is the length of the style sheet alone.
    // A change to the sheet that alters its length needs a new number here.
    const int styleStart = html.indexOf(QStringLiteral("<style>")) + 7;
    QCOMPARE(html.indexOf(QStringLiteral("</style>")) - styleStart, 934);
}

void NativeInvoiceReportTest::EscapedTexts()
{
    InvoiceDataSet dataSet = SalesOnly({Sale("1", QStringLiteral("A&B \"<客户>\""), 100)});
    // Company name and summary carry %1 and %2 because QString::arg would replace such markers if
    // it ran over text that already holds them. They have to reach the page unchanged, while &,
    // quotes and angle brackets come out as entities.
    dataSet.companyName = QStringLiteral("%1 甲<公司>");
    dataSet.parameterSummary = QStringLiteral("分析参数：%2");
    const QString html = BuildInvoiceReportHtml(dataSet);
    QVERIFY(html.contains(QStringLiteral("<div>%1 甲&lt;公司&gt;</div><p>分析参数：%2</p>")));
    QVERIFY(html.contains(QStringLiteral("<td>A&amp;B &quot;&lt;客户&gt;&quot;</td>")));
    QVERIFY(!html.contains(QStringLiteral("<客户>")));
}

void NativeInvoiceReportTest::FoldersTakeTheNextSuffix()
{
    QTemporaryDir base;
    const InvoiceDataSet dataSet = SalesOnly({Sale("1", "客户甲", 100), Sale("2", "客户乙", 50)});
    // The time names of the next five seconds and their first suffix are
    // taken ahead, so the save lands on "_2".
    QDir reports(base.path());
    QVERIFY(reports.mkpath(QStringLiteral("财税分析报告")));
    QVERIFY(reports.cd(QStringLiteral("财税分析报告")));
    // The names count from this moment, so making the 10,000 folders uses up part of the five
    // seconds, and the save has to pick its time name before they are over. Since mkdir fails for
    // a folder that exists, the checks in the loop also prove that no two names are equal.
    const QDateTime start = QDateTime::currentDateTime();
    for (int ms = 0; ms < 5000; ++ms) {
        const QString name = QLocale::c().toString(start.addMSecs(ms), QStringLiteral("yyyyMMdd_HHmmss_zzz"));
        QVERIFY(reports.mkdir(name));
        QVERIFY(reports.mkdir(name + QStringLiteral("_1")));
    }
    QString folder;
    QString error;
    QVERIFY2(SaveInvoiceVavorariReport(dataSet, 4, folder, error, base.path()), qPrintable(error));
    QVERIFY2(folder.endsWith(QStringLiteral("_2")), qPrintable(folder));
    QCOMPARE(QFileInfo(folder).absolutePath(), reports.absolutePath());
    QVERIFY(QDir(folder).isAbsolute());
    const QDir run(folder);
    QVERIFY(QFileInfo(run.filePath(QStringLiteral("发票分析报告.html"))).size() > 0);
    QFile pptx(run.filePath(QStringLiteral("发票分析报告.pptx")));
    QVERIFY(pptx.open(QIODevice::ReadOnly));
    // A .pptx file is a ZIP package, and those begin with the letters PK.
    QCOMPARE(pptx.read(2), QByteArray("PK"));
    QFile page(run.filePath(QStringLiteral("发票分析报告.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The chart page replaces the native one; the presentation stays.
    const QString saved = QString::fromUtf8(page.readAll());
    QVERIFY(saved.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(saved.contains(QStringLiteral("data-report-theme=\"0\"")));
    QVERIFY(saved.contains(QStringLiteral("<title>销项发票分析报告</title>")));
    QVERIFY(run.exists(QStringLiteral("assets/historical")));
    // The chart assets are copied beside the page, but the schema file is not among them.
    QVERIFY(!run.exists(QStringLiteral("assets/historical/historical-chart-schema.json")));
}

void NativeInvoiceReportTest::SaveWithoutRows()
{
    QTemporaryDir base;
    // The old value shows that a refused save clears the folder name, so a caller cannot open an
    // earlier report by mistake. The parent folder for reports is not created either.
    QString folder = QStringLiteral("old");
    QString error;
    QVERIFY(!SaveInvoiceVavorariReport(InvoiceDataSet(), 0, folder, error, base.path()));
    QCOMPARE(error, QStringLiteral("没有可分析的发票记录"));
    QVERIFY(folder.isEmpty());
    QVERIFY(!QDir(base.path()).exists(QStringLiteral("财税分析报告")));
}

void NativeInvoiceReportTest::PresentationOpensInImpress()
{
    QTemporaryDir base;
    const InvoiceDataSet dataSet = SalesOnly({Sale("1", "客户甲", 100), Sale("2", "客户乙", 50)});
    QString folder;
    QString error;
    QVERIFY2(SaveInvoiceVavorariReport(dataSet, 0, folder, error, base.path()), qPrintable(error));
    const QString outDir = QDir(base.path()).filePath(QStringLiteral("pdf"));
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    // A profile of its own inside the temporary directory keeps this run apart from the user's
    // settings and from an office that is already open.
    office.start(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + QDir(base.path()).filePath(QStringLiteral("profile")),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
         QStringLiteral("--outdir"), outDir, QDir(folder).filePath(QStringLiteral("发票分析报告.pptx"))});
    QVERIFY(office.waitForStarted(20000));
    if (!WaitForOutsideProgram(office)) {
        // QFAIL leaves the method at once, so the program has to be ended and waited for before
        // it.
        office.kill();
        office.waitForFinished(5000);
        QFAIL("soffice did not finish");
    }
    // The script prints the page count on the first line and the text of all pages after it. With
    // the channels merged, a Python traceback ends up in the failure message; a PDF that soffice
    // did not write shows up here too, as a non-zero exit code.
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,pypdf\nr=pypdf.PdfReader(sys.argv[1])\nprint(len(r.pages))\n"
                                 "print(''.join(p.extract_text() for p in r.pages))"),
                  QDir(outDir).filePath(QStringLiteral("发票分析报告.pdf"))});
    QVERIFY(WaitForOutsideProgram(python));
    const QString out = QString::fromUtf8(python.readAll());
    QVERIFY2(python.exitCode() == 0, qPrintable(out));
    QVERIFY2(out.section(QLatin1Char('\n'), 0, 0).toInt() > 1, qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("核心数据概览")), qPrintable(out));
}

// Saving lays out text for the presentation, which needs the GUI application object that
// QTEST_MAIN creates when the GUI module is linked.
QTEST_MAIN(NativeInvoiceReportTest)
#include "native_invoice_report_test.moc"
