/*
 * Feeds small sets of sales and purchase rows to BuildVatBurdenSection and checks the two texts it
 * fills: the code that draws a chart and the HTML of the page around it. The tests go through
 * Build, which joins the lines of each text, and then compare single assignments or fragments, not
 * the whole output. The rate under test is (sales tax - purchase tax) / net sales, worked out by
 * month and for the total. The cases cover sections left out for want of a rate, months inside and
 * outside the industry range, a month whose sales cancel out and an industry without a range.
 */
#include "invoices/reports/vat_burden_section.h"

#include "invoice_row_fixture.h"

#include <QtTest>

class VatBurdenSectionTest : public QObject
{
    Q_OBJECT
private slots:
    void OmittedWithoutRate_data();
    void OmittedWithoutRate();
    void OneMonthInRange();
    void MonthsOutsideTheRange();
    void MonthWithoutSalesCountsInTheTotal();
    void NoIndustryRange();
};

namespace {

// Sets the net amount to ten times the tax. The rates expected in the tests depend on a purchase
// through its tax alone, so that is the one amount a caller has to choose.
InvoiceRowTexts Purchase(const QString &date, double tax)
{
    InvoiceRowTexts row = RowOf(date, tax * 10, tax, QStringLiteral("13%"), QStringLiteral("增值税专用发票"));
    row.buyerName = QStringLiteral("某某科技有限公司");
    row.taxClassCode = QStringLiteral("1090101");
    return row;
}

struct Built {
    QString code;
    QString page;
};

// Keeps a failure apart from an omitted section: a failure puts a marker into code and the error
// text into page, while an omitted section leaves both empty. A check for emptiness therefore
// cannot pass on an error.
Built Build(const InvoiceRowTextList &sales, const InvoiceRowTextList &purchases, int industry)
{
    QStringList code, page;
    QString error;
    if (!BuildVatBurdenSection(sales, purchases, industry, code, page, error))
        return {QStringLiteral("<failed>"), error};
    return {code.join(QLatin1Char('\n')), page.join(QLatin1Char('\n'))};
}

}   // namespace

void VatBurdenSectionTest::OmittedWithoutRate_data()
{
    QTest::addColumn<InvoiceRowTextList>("sales");
    QTest::addColumn<InvoiceRowTextList>("purchases");
    const InvoiceRowTextList purchases {Purchase("2024-01-05", 100)};
    // These sales have a net amount and share their month with the purchase, yet yield no rate:
    // rows at 3% and 1% do not count towards it.
    QTest::newRow("only 3% and 1% sales") << InvoiceRowTextList {RowOf("2024-01-02", 1000, 30, "3%"),
                                                                 RowOf("2024-01-03", 1000, 10, "1%")}
                                          << purchases;
    QTest::newRow("no purchases") << InvoiceRowTextList {RowOf("2024-01-02", 1000, 130)} << InvoiceRowTextList {};
    QTest::newRow("no sales") << InvoiceRowTextList {} << purchases;
    // 1000 - 1000 leaves a net amount of 0 to divide by, so there is no rate although both lists
    // have rows.
    QTest::newRow("sales sum to zero") << InvoiceRowTextList {RowOf("2024-01-02", 1000, 130),
                                                              RowOf("2024-01-03", -1000, -130)}
                                       << purchases;
    // Sales in February and a purchase in January: each list is usable, but no single month has
    // both.
    QTest::newRow("no month with both") << InvoiceRowTextList {RowOf("2024-02-02", 1000, 130)} << purchases;
}

void VatBurdenSectionTest::OmittedWithoutRate()
{
    QFETCH(InvoiceRowTextList, sales);
    QFETCH(InvoiceRowTextList, purchases);
    const Built built = Build(sales, purchases, 1);
    QVERIFY(built.code.isEmpty());
    QVERIFY(built.page.isEmpty());
}

void VatBurdenSectionTest::OneMonthInRange()
{
    // (13000 - 10000) / 100000 = 0.03, which lies between the limits of 2% and 4.5%.
    const Built built = Build({RowOf("2024-03-05", 100000, 13000)}, {Purchase("2024-03-09", 10000)}, 1);
    // The total is written as a fraction, 0.03, whereas the monthly data and the limits are
    // percentages, 3, 2 and 4.5.
    QCOMPARE(StatementOf(built.code, "total_sfl_ratio"), QStringLiteral("0.03"));
    QCOMPARE(StatementOf(built.code, "sfl_categories"), QStringLiteral("[\"2024-03\", ]"));
    QCOMPARE(StatementOf(built.code, "sfl_data"), QStringLiteral("[3, ]"));
    QCOMPARE(StatementOf(built.code, "UPPER_LIMIT"), QStringLiteral("4.5"));
    QCOMPARE(StatementOf(built.code, "LOWER_LIMIT"), QStringLiteral("2"));
    // The axis reaches past both the data and the limits to the next whole number: the lowest
    // value, 2, gives 1 and the highest, 4.5, gives 5.
    QVERIFY(built.code.contains(QStringLiteral("min_=1, max_=5),")));
    QVERIFY(built.code.contains(QStringLiteral("title=\"整体增值税税负率(行业合理范围：2%~4.5%)\", pos_left=\"7%\"")));
    QVERIFY(built.code.contains(QStringLiteral("[UPPER_LIMIT] * len(sfl_categories)")));
    QVERIFY(built.code.contains(QStringLiteral("formatter=\"4.5%\"))")));
    QVERIFY(built.code.contains(QStringLiteral("    grid_sfl.add(\n        sfl_line,\n")));
    // The page refers to this variable in braces, so the name has to be the same in both texts.
    QVERIFY(built.code.endsWith(QStringLiteral("    grid_sfl_html = grid_sfl.render_embed()")));
    QVERIFY(built.page.startsWith(QStringLiteral("            <h2 class=\"sub-title\">增值税税负率分析</h2>\n"
                                                 "            {grid_sfl_html}\n")));
    QVERIFY(built.page.contains(QStringLiteral("background: #edffed; border: 1px solid #6bcc69;")));
    QVERIFY(built.page.contains(QStringLiteral("增值税税负率均处于行业合理范围之内，请继续保持")));
    QVERIFY(built.page.contains(QStringLiteral("税负率=(销项税额-进项税额)÷不含税销售额")));
    QVERIFY(built.page.endsWith(
        QStringLiteral("                        </div>\n                    </div>\n                </div>\n            </div>")));
}

void VatBurdenSectionTest::MonthsOutsideTheRange()
{
    // January: (1500 + 1000 - 1000) / 100000 = 1.5 %; February: 5 %.
    const Built built = Build({RowOf("2024-01-05", 100000, 2500), RowOf("2024-02-05", 100000, 6000)},
                              {Purchase("2024-01-09", 1000), Purchase("2024-02-09", 1000)}, 1);
    QCOMPARE(StatementOf(built.code, "sfl_data"), QStringLiteral("[1.5, 5, ]"));
    // The total comes from the sums of both months: (8500 - 2000) / 200000 = 0.0325.
    QCOMPARE(StatementOf(built.code, "total_sfl_ratio"), QStringLiteral("0.0325"));
    QVERIFY(built.code.contains(QStringLiteral("min_=1, max_=6),")));   // 5 is an integer: one step up
    QVERIFY(built.page.contains(QStringLiteral("background: #fdebea; border: 1px solid #e53c2f;")));
    // With one month below and one above the range, the hints are numbered 1 and 2 in that order.
    // A missing text gives -1, so the two position checks also prove that both hints are there.
    const int below = built.page.indexOf(QStringLiteral(">1</span><p style=\"margin: 0; color: #374151; font-size: "
                                                        "0.95rem;\">其中2024-01的税负率低于行业水平下限"));
    const int above = built.page.indexOf(QStringLiteral(">2</span><p style=\"margin: 0; color: #374151; font-size: "
                                                        "0.95rem;\">其中2024-02的税负率高于行业水平上限"));
    QVERIFY(below > 0);
    QVERIFY(above > below);
    QVERIFY(built.page.contains(QStringLiteral("规范成本核算，避免虚增</p>")));
    QVERIFY(!built.page.contains(QStringLiteral("请继续保持")));

    // With only a month above the range the box has other colours, and the hint about the upper
    // limit moves up to number 1.
    const Built high = Build({RowOf("2024-02-05", 100000, 6000)}, {Purchase("2024-02-09", 1000)}, 1);
    QVERIFY(high.page.contains(QStringLiteral("background: #fffbe6; border: 1px solid #ffbc52;")));
    QVERIFY(high.page.contains(QStringLiteral(">1</span><p style=\"margin: 0; color: #374151; font-size: "
                                              "0.95rem;\">其中2024-02的税负率高于")));
}

void VatBurdenSectionTest::MonthWithoutSalesCountsInTheTotal()
{
    // March nets to zero sales: out of the monthly chart, in the total.
    const Built built = Build({RowOf("2024-02-05", 100000, 13000), RowOf("2024-03-01", 5000, 650),
                               RowOf("2024-03-02", -5000, 650)},
                              {Purchase("2024-02-09", 10000), Purchase("2024-03-09", 100)}, 1);
    QCOMPARE(StatementOf(built.code, "sfl_categories"), QStringLiteral("[\"2024-02\", ]"));
    // February leaves 13000 - 10000 = 3000 and March 650 + 650 - 100 = 1200, so the total is 4200
    // / 100000 = 0.042. Without March it would be 0.03.
    QCOMPARE(StatementOf(built.code, "total_sfl_ratio"), QStringLiteral("0.042"));
}

void VatBurdenSectionTest::NoIndustryRange()
{
    // Industry 10 has no range: the title leaves it blank and both limits become 0. The rate of 3%
    // then counts as above the upper limit.
    const Built built = Build({RowOf("2024-03-05", 100000, 13000)}, {Purchase("2024-03-09", 10000)}, 10);
    QVERIFY(built.code.contains(QStringLiteral("title=\"整体增值税税负率(行业合理范围：)\"")));
    QCOMPARE(StatementOf(built.code, "UPPER_LIMIT"), QStringLiteral("0"));
    QCOMPARE(StatementOf(built.code, "LOWER_LIMIT"), QStringLiteral("0"));
    // The limits of 0 take part in the axis as well: one step below 0 and one above 3.
    QVERIFY(built.code.contains(QStringLiteral("min_=-1, max_=4),")));
    QVERIFY(built.page.contains(QStringLiteral("其中2024-03的税负率高于行业水平上限")));
}

QTEST_GUILESS_MAIN(VatBurdenSectionTest)
#include "vat_burden_section_test.moc"
