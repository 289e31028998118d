/*
 * Follows the template report from invoice rows to a page rendered in a browser, with tests that
 * stop at the steps between. AssembleInvoiceReportPage turns row texts into chart code and a page,
 * EditInvoiceChartCode rewrites the VAT chart's statements in place, and
 * ComposeInvoiceTemplateReport makes the finished HTML from code and page.
 * RenderInvoiceTemplateReport goes from a data set to HTML in one call, and
 * SaveInvoiceVavorariReport also writes the files. The tests share one piece of state, the serial
 * number in Detail, so the names it makes depend on how many rows were made before.
 */
#include "invoices/reports/template_invoice_report.h"

#include "invoices/reports/invoice_report_save.h"
#include "invoice_row_fixture.h"
#include "tests/support/report_browser.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// QTest::addColumn and QFETCH carry the data set in a QVariant, which needs the type declared at
// global scope before its first use.
Q_DECLARE_METATYPE(InvoiceDataSet)

class TemplateInvoiceReportTest : public QObject
{
    Q_OBJECT
private slots:
    void NothingToAnalyse();
    void Titles_data();
    void Titles();
    void VoidedInvoicesLeaveTheFigures();
    void ThreeVatMonthsAfterTheEdit();
    void EditWithoutVatSection();
    void MonthListMissing();
    void CodeHoldsOnlyStatements();
    void OddTextsComeThrough();
    void RendersEveryChart_data();
    void RendersEveryChart();
};

namespace {

// The running serial gives every row a number of its own with 20 digits, so each row counts as a
// separate invoice. It also spreads the rows over three sellers, four buyers and two issuers. A
// test that looks for a certain name has to set it itself.
InvoiceDetailRow Detail(const QString &date, double amount, double tax, const QString &product,
                        const QString &kind = QStringLiteral("数电发票（增值税专用发票）"))
{
    static int serial = 0;
    InvoiceDetailRow row;
    row.digitalNumber = QStringLiteral("2432100000%1").arg(++serial, 10, 10, QLatin1Char('0'));
    row.issueDate = date;
    row.amount = amount;
    row.taxAmount = tax;
    row.totalAmount = amount + tax;
    row.taxRateText = QStringLiteral("13%");
    row.invoiceType = kind;
    row.productName = product;
    row.sellerName = QStringLiteral("供应商%1").arg(serial % 3);
    row.buyerName = QStringLiteral("客户%1").arg(serial % 4);
    row.issuer = QStringLiteral("开票人%1").arg(serial % 2);
    row.taxClassCode = QStringLiteral("1090101");
    return row;
}

// Each month, counted from January 2024, adds two sales of 150,000 with 16,000 tax together and
// one purchase of 60,000 with 7,800 tax. The month goes straight into the date, so it must not
// exceed 12.
InvoiceDataSet BothSides(int months)
{
    InvoiceDataSet dataSet;
    for (int m = 1; m <= months; ++m) {
        const QString date = QStringLiteral("2024-%1-15").arg(m, 2, 10, QLatin1Char('0'));
        dataSet.salesRows << Detail(date, 100000, 13000, QStringLiteral("*电子元件*电阻"))
                          << Detail(date, 50000, 3000, QStringLiteral("*信息技术服务*软件"), QStringLiteral("普通发票"));
        dataSet.purchaseRows << Detail(date, 60000, 7800, QStringLiteral("*金属制品*钢材"));
    }
    return dataSet;
}

// Returns the chart code as assembled, before EditInvoiceChartCode has changed it.
QString Code(const InvoiceDataSet &dataSet)
{
    QString code, page, error;
    AssembleInvoiceReportPage(MakeInvoiceRowTexts(dataSet.salesRows), MakeInvoiceRowTexts(dataSet.purchaseRows), 1,
                              code, page, error);
    return code;
}

}   // namespace

void TemplateInvoiceReportTest::NothingToAnalyse()
{
    // The old value proves that a refused report clears the output instead of leaving an earlier
    // page in it.
    QString html = QStringLiteral("old");
    QString error;
    QVERIFY(!RenderInvoiceTemplateReport(InvoiceDataSet(), 1, html, error));
    QCOMPARE(error, QStringLiteral("没有可分析的发票记录"));
    QVERIFY(html.isEmpty());

    QTemporaryDir base;
    QString folder = QStringLiteral("old");
    QVERIFY(!SaveInvoiceVavorariReport(InvoiceDataSet(), 1, folder, error, base.path()));
    QVERIFY(folder.isEmpty());
    // The row check comes before anything is written, so not even a parent folder is left behind.
    QVERIFY(QDir(base.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TemplateInvoiceReportTest::Titles_data()
{
    QTest::addColumn<bool>("sales");
    QTest::addColumn<bool>("purchases");
    QTest::addColumn<QString>("title");
    QTest::newRow("purchases only") << false << true << "进项发票分析报告";
    QTest::newRow("sales only") << true << false << "销项发票分析报告";
    QTest::newRow("both") << true << true << "进销项发票分析报告";
}

void TemplateInvoiceReportTest::Titles()
{
    QFETCH(bool, sales);
    QFETCH(bool, purchases);
    QFETCH(QString, title);
    InvoiceDataSet dataSet = BothSides(2);
    if (!sales)
        dataSet.salesRows.clear();
    if (!purchases)
        dataSet.purchaseRows.clear();
    QString html, error;
    QVERIFY2(RenderInvoiceTemplateReport(dataSet, 1, html, error), qPrintable(error));
    QVERIFY(html.contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")));
    QVERIFY(html.contains(QStringLiteral("<div class=\"logo\">") + title + QStringLiteral("</div>")));
    QVERIFY(html.contains(QStringLiteral("data-report-theme=\"0\"")));
    // The burden section needs both sides.
    QCOMPARE(html.contains(QStringLiteral("增值税税负率分析")), sales && purchases);
    QCOMPARE(html.contains(QStringLiteral("销项分析")), sales);
    QCOMPARE(html.contains(QStringLiteral("进项分析")), purchases);
    if (sales && purchases)
        QVERIFY(html.indexOf(QStringLiteral("销项分析")) < html.indexOf(QStringLiteral("进项分析")));
}

void TemplateInvoiceReportTest::VoidedInvoicesLeaveTheFigures()
{
    // Sales come to 2 × 150,000 + 1,000 = 301,000 with 32,000 + 130 = 32,130 tax on five invoices,
    // purchases to 2 × 60,000 = 120,000. The voided rows would add 70,000 and 9,000. Two spellings
    // of the voided status are tried, one on each side.
    InvoiceDataSet dataSet = BothSides(2);
    InvoiceDetailRow voided = Detail(QStringLiteral("2024-03-10"), 70000, 9100, QStringLiteral("*电子元件*电容"));
    voided.status = QStringLiteral("已作废");
    dataSet.salesRows << voided;
    voided = Detail(QStringLiteral("2024-01-20"), 9000, 1170, QStringLiteral("*金属制品*钢材"));
    voided.status = QStringLiteral("作废");
    dataSet.purchaseRows << voided;
    // A red-offset invoice stays: the red-letter one cancels it.
    InvoiceDetailRow offset = Detail(QStringLiteral("2024-02-20"), 1000, 130, QStringLiteral("*电子元件*电阻"));
    offset.status = QStringLiteral("已红冲");
    dataSet.salesRows << offset;
    QString html, error;
    QVERIFY2(RenderInvoiceTemplateReport(dataSet, 1, html, error), qPrintable(error));
    // Finds the table row by its first cell and returns the five cells after it. The opening tags
    // are removed and the text is split at the closing ones. Without a match the list is empty, so
    // the comparison fails instead of passing unnoticed.
    const auto tableRow = [&html](const QString &side) {
        const QRegularExpression row(QStringLiteral("<td>%1</td>((\\s*<td>[^<]*</td>){5})").arg(side));
        QString cells = row.match(html).captured(1);
        return cells.remove(QRegularExpression(QStringLiteral("\\s*<td>")))
            .split(QStringLiteral("</td>"), Qt::SkipEmptyParts);
    };
    QCOMPARE(tableRow(QStringLiteral("销项发票")), (QStringList {"5", "5", "301,000.00", "32,130.00", "333,130.00"}));
    QCOMPARE(tableRow(QStringLiteral("进项发票")), (QStringList {"2", "2", "120,000.00", "15,600.00", "135,600.00"}));
    QVERIFY(html.contains(QStringLiteral(">5 张</p>")));
    // March holds only the voided sale: no month of its own.
    QVERIFY(!html.contains(QStringLiteral("2024-03")));
}

void TemplateInvoiceReportTest::ThreeVatMonthsAfterTheEdit()
{
    // Three months make the edit visible: a limit list multiplied by len(sfl_categories) becomes a
    // list with the limit written out three times. A bare grid_sfl.add( call becomes an assignment
    // of its result.
    QString code = Code(BothSides(3));
    QCOMPARE(StatementOf(code, "sfl_categories"), QStringLiteral("[\"2024-01\", \"2024-02\", \"2024-03\", ]"));
    QCOMPARE(code.count(QStringLiteral("\n    grid_sfl.add(")), 2);
    QString error;
    QVERIFY(EditInvoiceChartCode(code, error));
    QVERIFY(!code.contains(QStringLiteral("len(sfl_categories)")));
    QVERIFY(code.contains(QStringLiteral("\"上限\", [UPPER_LIMIT,UPPER_LIMIT,UPPER_LIMIT], color=")));
    QVERIFY(code.contains(QStringLiteral("\"下限\", [LOWER_LIMIT,LOWER_LIMIT,LOWER_LIMIT], color=")));
    QCOMPARE(code.count(QStringLiteral("\n    grid_sfl = grid_sfl.add(")), 2);
    QVERIFY(code.contains(QStringLiteral("    grid_sfl = grid_sfl.add(\n        sfl_line,\n")));
    // The line break and indentation in front matter here, since the new assignments still contain
    // "grid_sfl.add(" after the equals sign.
    QVERIFY(!code.contains(QStringLiteral("\n    grid_sfl.add(")));
}

void TemplateInvoiceReportTest::EditWithoutVatSection()
{
    InvoiceDataSet dataSet = BothSides(2);
    dataSet.purchaseRows.clear();
    const QString code = Code(dataSet);
    QVERIFY(!code.contains(QStringLiteral("sfl")));
    QString html, error = QStringLiteral("untouched");
    QString page;
    // The html variable only takes the chart code of this second run; the compose below reads the
    // code from the first run and overwrites html with the finished page. Neither call may touch
    // the error text when it succeeds.
    QVERIFY(AssembleInvoiceReportPage(MakeInvoiceRowTexts(dataSet.salesRows), {}, 1, html, page, error));
    QVERIFY2(ComposeInvoiceTemplateReport(code, page, html, error), qPrintable(error));
    QCOMPARE(error, QStringLiteral("untouched"));
}

void TemplateInvoiceReportTest::MonthListMissing()
{
    QString html, error;
    // The code uses the month list but does not define it, so the number of limits cannot be
    // worked out and the compose has to fail with a message.
    QVERIFY(!ComposeInvoiceTemplateReport(QStringLiteral("    x = [LOWER_LIMIT] * len(sfl_categories)\n"),
                                          QStringLiteral("<html></html>"), html, error));
    QCOMPARE(error, QStringLiteral("原票据税负图月份定义缺失"));
    // An empty month list gives empty limit lists; an indented add keeps
    // its indentation.
    QString code = QStringLiteral("    sfl_categories = [ ]\n    x = [UPPER_LIMIT] * len(sfl_categories)\n"
                                  "\tgrid_sfl.add(a)\nmy_grid_sfl.add(b)");
    QVERIFY(EditInvoiceChartCode(code, error));
    QCOMPARE(code, QStringLiteral("    sfl_categories = [ ]\n    x = []\n\tgrid_sfl = grid_sfl.add(a)\nmy_grid_sfl.add(b)"));
    // A call at the very start of the code has no line break before it and must be found as well.
    QString first = QStringLiteral("grid_sfl.add(a)");
    QVERIFY(EditInvoiceChartCode(first, error));
    QCOMPARE(first, QStringLiteral("grid_sfl = grid_sfl.add(a)"));
}

// Each line has to be an assignment indented by four blanks, a continuation indented by at least
// eight, a closing bracket, a grid_sfl.add call or empty. A new kind of line in the chart code has
// to be added here.
void TemplateInvoiceReportTest::CodeHoldsOnlyStatements()
{
    const QString code = Code(BothSides(3));
    QVERIFY(!code.contains(QStringLiteral("import ")));
    QVERIFY(!code.contains(QStringLiteral("def ")));
    QVERIFY(!code.contains(QStringLiteral("<html")));
    const QRegularExpression statement(QStringLiteral("^    [a-z_A-Z0-9]+ = "));
    int statements = 0;
    for (const QString &line : code.split(QLatin1Char('\n'))) {
        if (statement.match(line).hasMatch())
            ++statements;
        else if (!line.isEmpty())
            QVERIFY2(line.startsWith(QStringLiteral("        ")) || line == QStringLiteral("    )")
                         || line.startsWith(QStringLiteral("    grid_sfl.add(")),
                     qPrintable(line));
    }
    // Empty code would pass the loop, so a minimum number of assignments is required.
    QVERIFY(statements > 40);
}

void TemplateInvoiceReportTest::OddTextsComeThrough()
{
    InvoiceDataSet dataSet = BothSides(2);
    // Quotes and backslashes could end or alter a string in the chart code, and braces look like
    // the placeholders that stand for charts on the page. The part between the asterisks is not in
    // the expected cell, which shows only the rest of the product name, escaped for HTML.
    dataSet.salesRows[0].productName = QStringLiteral("*电子\"元件*{电阻}\\<b>");
    dataSet.salesRows[0].buyerName = QStringLiteral("客户\"{甲}\"");
    dataSet.purchaseRows[0].taxRateText = QStringLiteral("1{3}%");
    QString html, error;
    QVERIFY2(RenderInvoiceTemplateReport(dataSet, 1, html, error), qPrintable(error));
    QVERIFY(html.contains(QStringLiteral("<td>{电阻}\\&lt;b&gt;</td>")));
    QVERIFY(html.contains(QStringLiteral("<td>客户&quot;{甲}&quot;</td>")));
    QVERIFY(html.contains(QStringLiteral("<td>1{3}%</td>")));
}

void TemplateInvoiceReportTest::RendersEveryChart_data()
{
    // Two pages keep the browser runs few: every section with odd names, and
    // one month by days with a negative line.
    QTest::addColumn<InvoiceDataSet>("dataSet");
    InvoiceDataSet odd = BothSides(3);
    // "</script>" would close an inline script early, and a backslash at the end could swallow the
    // closing quote of a string.
    odd.salesRows[0].productName = QStringLiteral("*电子\"元件*</script>{电阻}\\");
    // This ends in a backslash and the letter n, two characters that must not turn into a line
    // break.
    odd.purchaseRows[0].sellerName = QStringLiteral("供应商'\"\\n");
    QTest::newRow("both sides, three months, odd names") << odd;
    InvoiceDataSet days = BothSides(1);
    days.salesRows << Detail(QStringLiteral("2024-01-20"), -2000, -260, QStringLiteral("*电子元件*电容"));
    // The purchase moves from the 15th to the 3rd, still in January, so the chart has one month on
    // both sides but a day on which only purchases occur.
    days.purchaseRows.clear();
    days.purchaseRows << Detail(QStringLiteral("2024-01-03"), 100, 13, QStringLiteral("*金属制品*钢材"));
    QTest::newRow("one month by days, a negative line") << days;
}

void TemplateInvoiceReportTest::RendersEveryChart()
{
    QFETCH(InvoiceDataSet, dataSet);
    QTemporaryDir base;
    QString folder, error;
    QVERIFY2(SaveInvoiceVavorariReport(dataSet, 1, folder, error, base.path()), qPrintable(error));
    const QDir dir(folder);
    QVERIFY(dir.exists(QStringLiteral("发票分析报告.pptx")));
    QVERIFY(dir.exists(QStringLiteral("assets/historical")));
    QFile file(dir.filePath(QStringLiteral("发票分析报告.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // The 6 is the length of "<head>", so the error marker comes ahead of whatever the head loads
    // and can catch errors there. The check script goes in front of the last closing body tag,
    // after the page's own content.
    page.insert(page.indexOf(QStringLiteral("<head>")) + 6, ScriptErrorMarker());
    page.insert(page.lastIndexOf(QStringLiteral("</body>")), ChartCheckScript());
    // The changed copy lies in the report folder, so relative links into assets lead to the same
    // files as from the saved page.
    const QString checked = dir.filePath(QStringLiteral("checked.html"));
    QFile out(checked);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(page.toUtf8());
    out.close();
    // The expected number of charts comes from the chart code for the same data, one per
    // render_embed() call. The lower bound keeps a report with hardly any charts from passing.
    const int charts = Code(dataSet).count(QStringLiteral(".render_embed()"));
    QVERIFY(charts >= 5);
    const QString dom = DumpRenderedDom(checked, ChartCheckRecords(), &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    QString why;
    QVERIFY2(ChartsRendered(dom, charts, &why), qPrintable(why));
}

QTEST_MAIN(TemplateInvoiceReportTest)   // the presentation lays out text
#include "template_invoice_report_test.moc"
