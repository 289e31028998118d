/*
 * Builds the overall section from row texts and compares the two things it yields: chart code, and
 * page markup that refers to the charts by name. Build joins both line lists into strings; the
 * tests then search the page for cards, headings and table rows, and read single assignments out
 * of the code with StatementOf. Expected values are worked out by hand from the few rows of each
 * test. Card styles change from build to build, so the tests check their count and that they
 * differ, not which ones appear.
 */
#include "invoices/reports/overall_invoice_section.h"

#include "invoice_row_fixture.h"

#include <QRegularExpression>
#include <QtTest>

class OverallInvoiceSectionTest : public QObject
{
    Q_OBJECT
private slots:
    void PurchasesOnly();
    void DetailsOfOneInvoice();
    void Periods_data();
    void Periods();
    void CardsNeverShareAStyle();
};

namespace {

struct Built {
    QString code;
    QString page;
};

// The section is added to the two lists line by line. Joining them with line breaks lets a test
// match markup that runs over several lines, indentation included.
Built Build(const InvoiceRowTextList &sales, const InvoiceRowTextList &purchases)
{
    QStringList code, page;
    QString error;
    BuildOverallInvoiceSection(sales, purchases, 1, code, page, error);
    return {code.join(QLatin1Char('\n')), page.join(QLatin1Char('\n'))};
}

}   // namespace

// With one side only, the other side leaves no cards, no table row and no data statements, rather
// than ones filled with zeros. The figures are 1000 + 500.5 = 1500.5 net, 130 + 65 = 195 tax and
// 1695.5 in total.
void OverallInvoiceSectionTest::PurchasesOnly()
{
    const Built built = Build({}, {RowOf("2024-03-05", 1000, 130), RowOf("2024-04-05", 500.5, 65)});
    QVERIFY(built.page.startsWith(QStringLiteral("        <div class=\"section\">\n")));
    QVERIFY(built.page.contains(QStringLiteral("<div class=\"grid grid-cols-1 md:grid-cols-2 lg:grid-cols-2 gap-6 mb-10\">")));
    QCOMPARE(built.page.count(QStringLiteral("class=\"stat-item stat-")), 2);
    QVERIFY(built.page.contains(QStringLiteral(">进项发票数量</h3>")));
    QVERIFY(built.page.contains(QStringLiteral(">2 张</p>")));
    QVERIFY(built.page.contains(QStringLiteral(">￥1,695.50元</p>")));
    QVERIFY(built.page.contains(QStringLiteral(">不含税金额：￥1,500.50元</p>")));
    QVERIFY(!built.page.contains(QStringLiteral("销项发票数量")));
    QVERIFY(!built.code.contains(QStringLiteral("fpzs_data_xx")));
    QVERIFY(!built.code.contains(QStringLiteral("xx_zsmx_values")));
    // The rows lie in March and April, so the lists by period have two entries: one invoice each,
    // and 1000 + 130 = 1130 and 500.5 + 65 = 565.5. These lists end in a comma and a blank before
    // the bracket, the summary lists below do not.
    QCOMPARE(StatementOf(built.code, "fpzs_data_jx"), QStringLiteral("[1, 1, ]"));
    QCOMPARE(StatementOf(built.code, "fpjshj_data_jx"), QStringLiteral("[1130, 565.5, ]"));
    QCOMPARE(StatementOf(built.code, "jx_zsmx_values"), QStringLiteral("[2, 2]"));
    QCOMPARE(StatementOf(built.code, "jx_jetj_values"), QStringLiteral("[1500.5, 195, 1695.5]"));
    // The name in braces on the page is the variable that the last line of the code assigns, so
    // the two have to be renamed together.
    QVERIFY(built.page.contains(QStringLiteral("<h2 class=\"sub-title\">进项发票数量金额统计</h2>\n"
                                               "            {grid_zsmxjetj_html}")));
    QVERIFY(built.page.contains(QStringLiteral(">进项发票统计</caption>")));
    QCOMPARE(built.page.count(QStringLiteral("<td>进项发票</td>")), 1);
    QVERIFY(!built.page.contains(QStringLiteral("<td>销项发票</td>")));
    QVERIFY(built.code.endsWith(QStringLiteral("grid_zsmxjetj_html = grid_zsmxjetj.render_embed()\n")));
}

void OverallInvoiceSectionTest::DetailsOfOneInvoice()
{
    // Both sales rows carry the same number, so they count as one invoice with two detail lines.
    // With the purchase there are two cards for each side, four in all.
    const QString number = QStringLiteral("24320000000000000077");
    const Built built = Build({RowOf("2024-03-05", 100, 13, "13%", "普通发票", number),
                               RowOf("2024-03-05", 200, 26, "13%", "普通发票", number)},
                              {RowOf("2024-03-06", 10, 1)});
    QVERIFY(built.page.contains(QStringLiteral(">1 张</p>\n                    <p class=\"text-sm text-gray-600\">"
                                               "其中包含 2 条明细</p>")));
    QVERIFY(built.page.contains(QStringLiteral("lg:grid-cols-4")));
    QVERIFY(built.page.contains(QStringLiteral("<h2 class=\"sub-title\">进销项发票数量金额统计</h2>")));
    QVERIFY(built.page.contains(QStringLiteral(">进销项发票统计</caption>")));
    // Count cards keep the blank after "background-color:", amount cards not.
    QCOMPARE(built.page.count(QStringLiteral("style=\"background-color: rgba(")), 2);
    QCOMPARE(built.page.count(QStringLiteral("style=\"background-color:rgba(")), 2);
}

// The axis shows days only when both sides lie in the same single month; otherwise it shows
// months, even if the only side present has a single month. The periods of both sides are merged
// in order, and a side without invoices in a period gets 0 as its count and 0.0 as its amount.
void OverallInvoiceSectionTest::Periods_data()
{
    QTest::addColumn<InvoiceRowTextList>("sales");
    QTest::addColumn<InvoiceRowTextList>("purchases");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("salesCounts");
    QTest::addColumn<QString>("purchaseTotals");
    QTest::newRow("one month on both sides: days")
        << InvoiceRowTextList {RowOf("2024-03-05", 100, 13), RowOf("2024-03-20", 100, 13)}
        << InvoiceRowTextList {RowOf("2024-03-07", 10, 0)}
        << "[\"2024-03-05\", \"2024-03-07\", \"2024-03-20\", ]" << "[1, 0, 1, ]" << "[0.0, 10, 0.0, ]";
    QTest::newRow("March against April: months")
        << InvoiceRowTextList {RowOf("2024-03-05", 100, 13)} << InvoiceRowTextList {RowOf("2024-04-07", 10, 0)}
        << "[\"2024-03\", \"2024-04\", ]" << "[1, 0, ]" << "[0.0, 10, ]";
    // Both sales fall into one month entry with the count 2. The empty last column stands for the
    // purchase list that is not written without purchases.
    QTest::newRow("sales in March only: the month")
        << InvoiceRowTextList {RowOf("2024-03-05", 100, 13), RowOf("2024-03-09", 100, 13)} << InvoiceRowTextList {}
        << "[\"2024-03\", ]" << "[2, ]" << "";
}

void OverallInvoiceSectionTest::Periods()
{
    QFETCH(InvoiceRowTextList, sales);
    QFETCH(InvoiceRowTextList, purchases);
    QFETCH(QString, categories);
    QFETCH(QString, salesCounts);
    QFETCH(QString, purchaseTotals);
    const Built built = Build(sales, purchases);
    QCOMPARE(StatementOf(built.code, "fpzs_categories"), categories);
    QCOMPARE(StatementOf(built.code, "fpzs_data_xx"), salesCounts);
    QCOMPARE(StatementOf(built.code, "fpjshj_data_jx"), purchaseTotals);
}

// Four cards draw four different numbers from 1 to 10, and the figure on a card uses the same
// number for its text colour class. The set keeps the order of the numbers as well, so a new order
// counts as a new layout. Twenty builds are enough that equal layouts throughout would mean the
// choice no longer varies.
void OverallInvoiceSectionTest::CardsNeverShareAStyle()
{
    const QRegularExpression style(QStringLiteral("class=\"stat-item stat-(\\d+) "));
    QSet<QString> layouts;
    for (int run = 0; run < 20; ++run) {
        const Built built = Build({RowOf("2024-03-05", 100, 13)}, {RowOf("2024-04-07", 10, 0)});
        QStringList styles;
        auto it = style.globalMatch(built.page);
        while (it.hasNext())
            styles << it.next().captured(1);
        QCOMPARE(styles.size(), 4);
        QCOMPARE(QSet<QString>(styles.begin(), styles.end()).size(), 4);
        for (const QString &k : styles) {
            QVERIFY(k.toInt() >= 1 && k.toInt() <= 10);
            QVERIFY(built.page.contains(QStringLiteral("text-tt") + k + QStringLiteral(" mb-2\">")));
        }
        layouts.insert(styles.join(QLatin1Char(',')));
    }
    QVERIFY(layouts.size() > 1);
}

// The section is made of strings alone and lays out no text, so a core application without GUI is
// enough.
QTEST_GUILESS_MAIN(OverallInvoiceSectionTest)
#include "overall_invoice_section_test.moc"
