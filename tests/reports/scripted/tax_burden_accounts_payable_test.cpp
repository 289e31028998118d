/*
 * Checks the Python text that three report sections generate, at first as text and at the end by
 * running it. A test begins a job in its own temporary folder, builds a statement set in memory
 * and calls a section's chart writer, which registers a script with that job. The slide writer
 * follows and appends deck statements and the indices of slides to delete. For the burden and
 * account sections, the values the chart writer hands back go into the slide writer, so the chart
 * call comes first. The current job is shared process state, which is why a test begins its own
 * before asking for scripts.
 */
#include "common/report_palette.h"
#include "reports/scripted/current_account_slides.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_burden_slides.h"
#include "reports/scripted/taxes_payable_slides.h"
#include "scripted_test_support.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Balances = QList<QPair<QString, QPair<double, double>>>;   // name, (opening, closing)

// Builds the smallest set the writers are given here. The unit is stored twice, in the set and in
// its figures, and both must agree so that balances and income lines are scaled alike. Items keep
// the order of the list, and names are not merged, so an account and its alias can both be
// present.
FinancialStatementSet Statements(const QString &unit, const Balances &balances = {})
{
    FinancialStatementSet s;
    s.unit = unit;
    s.figures.unit = unit;
    s.openingLabel = QStringLiteral("年初余额");
    s.closingLabel = QStringLiteral("期末余额");
    s.figures.currentLabel = QStringLiteral("本期金额");
    s.figures.comparisonLabel = QStringLiteral("上期金额");
    for (const auto &balance : balances) {
        StatementItem item;
        item.name = balance.first;
        item.opening = balance.second.first;
        item.closing = balance.second.second;
        s.items << item;
    }
    return s;
}

// Overwrites both columns of the line. Leaving out the last argument sets the comparison figure to
// 0; it does not keep an earlier one.
void SetLine(FinancialStatementSet &s, IncomeLine line, double current, double comparison = 0)
{
    s.figures.Line(line).current = current;
    s.figures.Line(line).comparison = comparison;
}

// Both ends are included: Range(14, 17) gives 14, 15, 16, 17. Equal ends give one index, and a
// first above last gives an empty list.
QList<int> Range(int first, int last)
{
    QList<int> indices;
    for (int i = first; i <= last; ++i)
        indices << i;
    return indices;
}

// The chart scripts the current job registered, as one text.
QString ChartScripts()
{
    QString text;
    // Reads from disk, so it must be called while the test's QTemporaryDir is alive. A file that
    // cannot be opened adds nothing, and the loss shows up only when an expected text is not
    // found.
    for (const QString &path : LegacyPptJobScripts()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// Stops at the first part not found and reports just that one. On success the missing string is
// left as it was, so it means something only after a false result. An empty list of parts passes.
bool ContainsAll(const QString &text, const QStringList &parts, QString *missing)
{
    for (const QString &part : parts) {
        if (!text.contains(part)) {
            *missing = part;
            return false;
        }
    }
    return true;
}

} // namespace

// The tax deck's tax-burden, current-account and taxes-payable sections:
// the chart scripts and deck statements they write for the cases that
// choose slides, keys and units.
class TaxBurdenAccountsPayableTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its rows by name: burden() runs once for each row of
    // burden_data(). Renaming one of a pair without the other breaks the link, and QFETCH then has
    // no data to read.
    void burden_data();
    void burden();
    void burdenWithoutRevenue();
    void accounts_data();
    void accounts();
    void accountChartToggles();
    void payable_data();
    void payable();
    void payableAbsent();
    void chartsDraw_data();
    void chartsDraw();
};

// Values in a row must follow the order of the columns added here, while burden() fetches them by
// name. Region picks the city tax rate (0 for 7%, 1 for 5%, 2 for 1%), and taxpayer type 1 adds
// the VAT bar. In the first row the margin is (1000000 - 765500) / 1000000 = 23.45%, the VAT is
// 500 / 5% / 0.5 = 20000 or 2% of revenue, and the expenses are 252500 or 25.25%.
void TaxBurdenAccountsPayableTest::burden_data()
{
    QTest::addColumn<int>("taxpayerType");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("region");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("industry");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("chart");    // texts the chart script holds
    QTest::addColumn<QStringList>("slides");   // texts the statements hold
    QTest::addColumn<QStringList>("absent");   // texts neither holds
    QTest::addColumn<QList<int>>("deleted");   // before the risk pages

    // Revenue 1000000, cost 765500, city tax 500, income tax 25000,
    // expenses 100000 + 150000 + 2500.
    QTest::newRow("general taxpayer in a town, small-micro")
        << 1 << 0 << 1 << false << 0 << 6
        << QStringList {"labels = [\"毛利率\", \"增值税税负率\", \"所得税税负率\", \"费用率\"]",
                        "data1 = [23.45, 2.00, 2.50, 25.25]", "data2 = [27.50, 2.50, 1.50, 25.00]",
                        "color=\"#1B2940\")", "f'平均值\\n{height}%'", "/report/pic/sfl.png\""}
        << QStringList {"slide2 = prs.slides[2]", "slide4 = prs.slides[4]",
                        "\"2-2\": \"计算方法：应交增值税÷营业收入，应交增值税=本期城市维护建设税÷5%÷0.5\"",
                        "\"2-4\": \"2%\"", "\"1-4\": \"23.45%\"", "replace_map_sflms_zzssfl = {\"2-1\": \"2%\"",
                        "\"1-1\": \"23.45%\"", "\"1-1\": \"行业参考范围: 15%~40%\"",
                        "os.path.exists(sfl_png_path)", "Cm(1.99)", "Cm(7.84)", "Cm(10.18)"}
        << QStringList {"\"2-3\"", "set_color('white')"} << QList<int> {1, 3};
    // Differs from the row before only in the attribute, which removes the division by 0.5: 500 /
    // 5% = 10000, so the VAT burden falls from 2% to 1%. The absent text makes sure the formula
    // shown on the slide changes along with the number.
    QTest::newRow("general attribute") << 1 << 2 << 1 << false << 0 << 6
                                       << QStringList {"data1 = [23.45, 1.00, 2.50, 25.25]"}
                                       << QStringList {"应交增值税=本期城市维护建设税÷5%\"", "\"2-4\": \"1%\""}
                                       << QStringList {"÷0.5"} << QList<int> {1, 3};
    // Without VAT the section uses the slide pair 1 and 3 in place of 2 and 4, so the deleted pair
    // is the reverse of the rows above. The VAT keys must be gone from the statements too, since
    // those slides are not kept.
    QTest::newRow("small-scale taxpayer: three bars")
        << 0 << 2 << 0 << false << 0 << 6
        << QStringList {"labels = [\"毛利率\", \"所得税税负率\", \"费用率\"]", "data1 = [23.45, 2.50, 25.25]"}
        << QStringList {"slide1 = prs.slides[1]", "slide3 = prs.slides[3]",
                        "replace_map_sflzb_mll = {\"1-1\": \"行业参考范围: 15%~40%\", \"1-2\": "
                        "\"计算方法：(营业收入-营业成本)÷营业收入\", \"1-3\": \"注意是“本期值”\", \"1-4\": \"23.45%\"}",
                        "\"4-3\": \"期间费用为“销管财”3类费用之和\""}
        << QStringList {"\"2-1\"", "\"2-4\"", "zzssfl"} << QList<int> {2, 4};
    // All ratios move to the comparison column: (2000000 - 1500000) / 2000000 = 25%, 60000 /
    // 2000000 = 3% and 400000 / 2000000 = 20%. The chart data keeps two decimals (25.00) while the
    // slide text drops trailing zeros (25%).
    QTest::newRow("cumulative comparison column")
        << 0 << 2 << 0 << true << 0 << 6 << QStringList {"data1 = [25.00, 3.00, 20.00]"}
        << QStringList {"注意是“上期值”", "\"1-4\": \"25%\""} << QStringList {"本期值"} << QList<int> {2, 4};
    // Industry 10 has no averages: the second series stays in the chart as zeros, so it still
    // matches the labels in length, and the reference range is an empty text after its caption.
    // Region 2 makes the divisor 1%.
    QTest::newRow("no industry") << 1 << 2 << 2 << false << 10 << 6
                                 << QStringList {"data2 = [0.00, 0.00, 0.00, 0.00]"}
                                 << QStringList {"\"1-1\": \"行业参考范围: \"", "\"2-1\": \"行业参考范围: \"",
                                                 "城市维护建设税÷1%\""}
                                 << QStringList {} << QList<int> {1, 3};
    // Theme 7 is the dark one. Titles, axis labels and spines turn white, and the bright theme's
    // text colour must not be left anywhere in the script or the statements.
    QTest::newRow("dark") << 1 << 2 << 0 << false << 0 << 7
                          << QStringList {"color=\"#d9d9d9\")", "fontsize=14, pad=20, color='white')",
                                          "ax.set_ylabel('百分比（%）', color='white')",
                                          "ax.spines['bottom'].set_color('white')"}
                          << QStringList {"城市维护建设税÷7%\""} << QStringList {"#1B2940"} << QList<int> {1, 3};
}

void TaxBurdenAccountsPayableTest::burden()
{
    QFETCH(int, taxpayerType);
    QFETCH(int, attribute);
    QFETCH(int, region);
    QFETCH(bool, cumulative);
    QFETCH(int, industry);
    QFETCH(int, theme);
    QFETCH(QStringList, chart);
    QFETCH(QStringList, slides);
    QFETCH(QStringList, absent);
    QFETCH(QList<int>, deleted);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s = Statements(QStringLiteral("元"));
    s.figures.hasCityTaxLine = true;
    s.figures.comparisonCumulative = cumulative;
    // Both columns hold different figures, so a ratio taken from the wrong column gives a
    // different percentage. City tax and finance expenses have no comparison figure and count as 0
    // there.
    SetLine(s, IncomeLine::Revenue, 1000000, 2000000);
    SetLine(s, IncomeLine::CostOfRevenue, 765500, 1500000);
    SetLine(s, IncomeLine::CityConstructionTax, 500);
    SetLine(s, IncomeLine::IncomeTaxExpense, 25000, 60000);
    SetLine(s, IncomeLine::SellingExpenses, 100000, 200000);
    SetLine(s, IncomeLine::AdministrativeExpenses, 150000, 200000);
    SetLine(s, IncomeLine::FinanceExpenses, 2500);

    bool vat = false;
    double margin = 0, burden = 0, incomeTax = 0, expense = 0;
    QString error;
    // Fills vat and the four ratios, which the slide writer below takes as input. Calling the two
    // in the other order would give the slides zeros.
    QVERIFY(WriteTaxBurdenChart(s, vat, margin, burden, incomeTax, expense, error, industry, theme, taxpayerType,
                                attribute, region));
    QCOMPARE(vat, taxpayerType == 1);
    const QString script = ChartScripts();
    QString missing;
    QVERIFY2(ContainsAll(script, chart, &missing), qPrintable(missing + QLatin1Char('\n') + script));
    if (theme == 7) {
        // Colours of the dark theme come from the bright palette.
        const QRegularExpression tuple(QStringLiteral("colors1 = \\[\\(([0-9.]+), ([0-9.]+), ([0-9.]+), 1\\)"));
        // The pattern checks the form, three decimals and an alpha of 1; the loop below then
        // checks that the tuple is a palette colour. Which palette entry is used does not matter
        // here, so a match with one of them is enough.
        QVERIFY(tuple.match(script).hasMatch());
        bool bright = false;
        for (const QString &colour : BrightColorPalette())
            bright = bright || script.contains(QStringLiteral("colors1 = [") + ColorTupleText(colour, 1));
        QVERIFY2(bright, qPrintable(script));
    }

    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY(WriteTaxBurdenSlides(s, vat, margin, burden, incomeTax, expense, lines, deletions, error, industry, theme,
                                 taxpayerType, attribute, region));
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(ContainsAll(text, slides, &missing), qPrintable(missing + QLatin1Char('\n') + text));
    // Forbidden texts are looked for in the script and in the statements, so a row can use one
    // list for both outputs.
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part) && !script.contains(part), qPrintable(part));
    // The order of the list matters here: the section's own two slides come first and the risk
    // pages follow. Slides 5 to 13 are nine pages, and eight of them are deleted, which makes ten
    // entries in all.
    QCOMPARE(deletions.mid(0, 2), deleted);
    // The risk pages keep exactly one of slides 5 to 13.
    QCOMPARE(deletions.size(), 2 + 8);
    QVERIFY(text.contains(QStringLiteral("replace_map_sfl_zhfx")));
    // The statements are Python, where indentation decides which block a line belongs to. One
    // entry may contain line breaks of its own, so the joined text is split again and each
    // physical line is checked for the four spaces.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
    }
}

void TaxBurdenAccountsPayableTest::burdenWithoutRevenue()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s = Statements(QStringLiteral("元"));
    s.figures.hasCityTaxLine = true;
    SetLine(s, IncomeLine::CostOfRevenue, 1000);
    // Only the current revenue is 0; the comparison column has 50000. The section must judge by
    // the current column and must not divide by zero or fall back to the other one.
    SetLine(s, IncomeLine::Revenue, 0, 50000);
    bool vat = false;
    double margin = 0, burden = 0, incomeTax = 0, expense = 0;
    QString error;
    QVERIFY(WriteTaxBurdenChart(s, vat, margin, burden, incomeTax, expense, error, 0, 6, 1, 2, 0));
    QVERIFY(LegacyPptJobScripts().isEmpty());
    // The taxpayer type passed is 1, which otherwise shows VAT, yet the flag has to stay false
    // when there is no revenue. The margin stays 0 in spite of the cost of 1000.
    QVERIFY(!vat);
    QCOMPARE(margin, 0.0);
    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY(WriteTaxBurdenSlides(s, vat, margin, burden, incomeTax, expense, lines, deletions, error, 0, 6, 1, 2, 0));
    QVERIFY(lines.isEmpty());
    // With no chart the whole section goes: its four slides and all nine risk pages, none of which
    // is kept this time.
    QCOMPARE(deletions, Range(1, 13));
}

// Balances in 元 are shown in 万元, so 500000 becomes 50.00. The number of accounts with a closing
// balance chooses the slide: one gives 14, two 15, three 16, five and six 18, seven 19 and nine
// 20. Slides 21 and 22 hold the tables, and 22 is deleted when one table is enough.
void TaxBurdenAccountsPayableTest::accounts_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<Balances>("balances");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("chart");
    QTest::addColumn<QStringList>("slides");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QList<int>>("deleted");   // before the risk pages

    const QString yuan = QStringLiteral("元");
    // The account is present with a zero balance and again under its other name with the amount.
    // The zero entry must not hide the alias, and the output uses the first name for both. A lone
    // account is not singled out as key.
    QTest::newRow("prepayments under their alias")
        << yuan << Balances {{"预付账款", {0, 0}}, {"预付款项", {0, 500000}}} << 6 << QString()
        << QStringList {"wlfx_categories = [\"预付账款\"]", "wlfx_data = [50.00]", "colors = ['#316BF3']",
                        "figsize=(10, 5)"}
        << QStringList {"slide14 = prs.slides[14]", "\"1-1\": \"预付账款\"", "\"1-2\": \"50.00万元\"",
                        "\"1-3\": \"预先支付的采购款项\"", "wl_table1_data = [[\"预付账款\", \"50.00\", ",
                        "insert_table_data(prs, 21, wl_table1_data)", "Cm(6.6)", "Cm(7.97)", "Cm(10.21)"}
        << QStringList {"wl_table2_data", "关键指标"} << (Range(15, 20) << 22);
    // Size is compared without the sign: 900000 exceeds the other four, which total 200000, though
    // the chart keeps -90.00. The key texts take the group after the last account, here group 6.
    // Bar colours go by position and not by account.
    QTest::newRow("five accounts, payables largest")
        << yuan
        << Balances {{"应收账款", {0, 100000}}, {"应收票据", {0, 20000}}, {"其他应收款", {0, 30000}},
                     {"应付账款", {0, -900000}}, {"合同负债", {0, 50000}}}
        << 6 << QString("应付账款")
        << QStringList {"wlfx_data = [10.00, 2.00, 3.00, -90.00, 5.00]",
                        "colors = ['#316BF3', '#2EA3BF', '#95b20b', '#EF4444', '#800080']", "figsize=(12, 5)"}
        << QStringList {"slide18 = prs.slides[18]", "\"6-1\": \"关键指标\"", "\"6-2\": \"应付账款占比突出\"",
                        "\"6-3\": \"绝对金额超过其他往来款项\"", "\"4-2\": \"-90.00万元\"", "Cm(4.28)", "Cm(8.22)"}
        << QStringList {"wl_table2_data", "Pt(22)"} << (Range(14, 17) << 19 << 20 << 22);
    // A unit of 万元 leaves the amounts unscaled. The sixth account takes the same group 6 that held
    // the key texts in the row above, so without a key there must be no group 7. Six accounts
    // split into tables of four and two, where five still fit in one.
    QTest::newRow("six accounts: no key, tables of four and two")
        << QStringLiteral("万元")
        << Balances {{"应收账款", {0, 10}}, {"应收票据", {0, 20}}, {"预付账款", {0, 30}},
                     {"其他应收款", {0, 40}}, {"应付账款", {0, 50}}, {"应付票据", {0, 60}}}
        << 6 << QString() << QStringList {"wlfx_data = [10.00, 20.00, 30.00, 40.00, 50.00, 60.00]"}
        << QStringList {"slide18 = prs.slides[18]", "\"6-3\": ", "\"1-2\": \"10.00万元\"",
                        "wl_table2_data = [[\"应付账款\", \"50.00\", ", "insert_table_data(prs, 22, wl_table2_data)"}
        << QStringList {"关键指标", "\"7-1\""} << (Range(14, 17) << 19 << 20);
    // The key texts are group 8, after seven accounts. Only on this layout is the key line set to
    // 22 points; the five-account and nine-account rows forbid that size.
    QTest::newRow("seven accounts, other receivables largest, red theme")
        << yuan
        << Balances {{"应收账款", {0, 1000}}, {"应收票据", {0, 2000}}, {"预付账款", {0, 3000}},
                     {"其他应收款", {0, 900000}}, {"应付账款", {0, 5000}}, {"应付票据", {0, 6000}},
                     {"预收账款", {0, 7000}}}
        << 8 << QString("其他应收款") << QStringList {"figsize=(12, 4.1)"}
        << QStringList {"slide19 = prs.slides[19]", "\"8-1\": \"关键指标\"", "\"8-2\": \"其他应收款占比突出\"",
                        "if run.text.strip() == \"8-2\":\n                        run.font.size = Pt(22)",
                        "Cm(1.62)", "Cm(7.84)"}
        << QStringList {} << (Range(14, 18) << 20);
    QTest::newRow("three accounts, red theme: the picture higher")
        << yuan << Balances {{"应收账款", {0, 10000}}, {"应收票据", {0, 20000}}, {"合同负债", {0, 30000}}} << 8
        << QString() << QStringList {"figsize=(12, 5)", "colors = ['#316BF3', '#2EA3BF', '#95b20b']"}
        << QStringList {"slide16 = prs.slides[16]", "Cm(4.16)", "Cm(7.59)", "\"3-3\": \"已收但未履约的款项\""}
        << QStringList {"Cm(7.97)"} << (Range(14, 15) << Range(17, 20) << 22);
    // 5000 and -5000 are equal once the sign is dropped, so with two accounts neither stands out
    // and no key is named.
    QTest::newRow("two equal balances: no key shown")
        << yuan << Balances {{"应收账款", {0, 5000}}, {"应付账款", {0, -5000}}} << 6 << QString()
        << QStringList {"wlfx_data = [0.50, -0.50]"} << QStringList {"slide15 = prs.slides[15]"}
        << QStringList {"关键指标"} << (Range(14, 14) << Range(16, 20) << 22);
    // Horizontal bars are drawn from the bottom up, so names, amounts and colours are all reversed
    // together to put the first account on top. The amounts -90000 and 90000 tie; the earlier
    // account in the normal order is named, with a wording for ties. The tables split into five
    // and four.
    QTest::newRow("nine accounts: horizontal bars, dark")
        << yuan
        << Balances {{"应收账款", {0, 10000}}, {"应收票据", {0, 20000}}, {"预付账款", {0, 30000}},
                     {"其他应收款", {0, 40000}}, {"应付账款", {0, 50000}}, {"应付票据", {0, 60000}},
                     {"预收账款", {0, -90000}}, {"其他应付款", {0, 80000}}, {"合同负债", {0, 90000}}}
        << 7 << QString("预收账款")
        << QStringList {"figsize=(5, 5.2)", "ax.barh(y, wlfx_data, color=colors, height=0.3)",
                        "wlfx_categories = [\"合同负债\", \"其他应付款\", \"预收账款\", \"应付票据\", \"应付账款\", "
                        "\"其他应收款\", \"预付账款\", \"应收票据\", \"应收账款\"]",
                        "wlfx_data = [9.00, 8.00, -9.00, 6.00, 5.00, 4.00, 3.00, 2.00, 1.00]",
                        "colors = ['#0BC325', '#F59E0B', '#078F5A'",
                        "ax.set_xlabel('金额（万元）', color='white')", "color=\"#d9d9d9\")"}
        << QStringList {"slide20 = prs.slides[20]", "\"10-1\": \"关键指标\"", "\"10-2\": \"预收账款并列最大\"",
                        "\"10-3\": \"绝对金额与其他最大科目相同\"", "Cm(17.38)", "Cm(2.37)", "Cm(15.69)",
                        "wl_table2_data = [[\"应付票据\""}
        << QStringList {"Pt(22)"} << Range(14, 19);
}

void TaxBurdenAccountsPayableTest::accounts()
{
    QFETCH(QString, unit);
    // The alias is needed here: QFETCH is a macro, and the commas inside the written-out template
    // type would split its arguments.
    QFETCH(Balances, balances);
    QFETCH(int, theme);
    QFETCH(QString, key);
    QFETCH(QStringList, chart);
    QFETCH(QStringList, slides);
    QFETCH(QStringList, absent);
    QFETCH(QList<int>, deleted);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    const FinancialStatementSet s = Statements(unit, balances);
    int count = 0;
    QString keyAccount;
    QStringList names;
    QList<double> amounts;
    QString error;
    QVERIFY(WriteCurrentAccountChart(s, count, keyAccount, names, amounts, error, 0, theme, 1, 2, 0));
    // The count drives the choice of slide and the names fill its groups, so the two must agree
    // before they are passed on.
    QCOMPARE(count, names.size());
    QCOMPARE(keyAccount, key);
    const QString script = ChartScripts();
    QString missing;
    QVERIFY2(ContainsAll(script, chart, &missing), qPrintable(missing + QLatin1Char('\n') + script));
    QVERIFY(script.contains(QStringLiteral("/report/pic/wl.png\"")));

    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY(WriteCurrentAccountSlides(s, count, keyAccount, names, amounts, lines, deletions, error, 0, theme, 1, 2,
                                      0));
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(ContainsAll(text, slides, &missing), qPrintable(missing + QLatin1Char('\n') + text));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part) && !script.contains(part), qPrintable(part));
    // A row lists only the section's own deletions. The risk pages come after them, and the checks
    // below confirm that the first falls at 23 or later and the last at 31 or earlier.
    QCOMPARE(deletions.mid(0, deleted.size()), deleted);
    QCOMPARE(deletions.size(), deleted.size() + 8);   // one risk page of 23 to 31 stays
    QVERIFY(deletions.last() <= 31 && deletions.at(deleted.size()) >= 23);
}

void TaxBurdenAccountsPayableTest::accountChartToggles()
{
    // Bar and line alternate from chart to chart; nine accounts always bar.
    const FinancialStatementSet one = Statements(QStringLiteral("万元"), {{"应收账款", {0, 10}}});
    QStringList forms;
    // Each run begins a new job, yet the form still has to change, so the alternation lives longer
    // than a job. One account is used because a nine-account chart would not alternate.
    for (int run = 0; run < 3; ++run) {
        QTemporaryDir job;
        BeginLegacyPptJob(job.path());
        int count = 0;
        QString key;
        QStringList names;
        QList<double> amounts;
        QString error;
        QVERIFY(WriteCurrentAccountChart(one, count, key, names, amounts, error, 0, 6, 1, 2, 0));
        forms << (ChartScripts().contains(QStringLiteral("ax.plot(")) ? QStringLiteral("line") : QStringLiteral("bar"));
    }
    // Earlier tests may have drawn an odd or even number of charts, so the first form is not
    // known. Only the relation between runs is checked, which keeps the test independent of the
    // order of the slots.
    QVERIFY(forms.at(0) != forms.at(1));
    QCOMPARE(forms.at(2), forms.at(0));

    // No account: no chart, slides 14 to 31 go.
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    // The account has an opening balance of 500 and a closing balance of 0. Only the closing side
    // makes an account count, so this is the same as having none.
    const FinancialStatementSet none = Statements(QStringLiteral("元"), {{"应收账款", {500, 0}}});
    int count = 0;
    QString key;
    QStringList names;
    QList<double> amounts;
    QString error;
    QVERIFY(WriteCurrentAccountChart(none, count, key, names, amounts, error, 0, 6, 1, 2, 0));
    QCOMPARE(count, 0);
    QVERIFY(LegacyPptJobScripts().isEmpty());
    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY(WriteCurrentAccountSlides(none, count, key, names, amounts, lines, deletions, error, 0, 6, 1, 2, 0));
    QVERIFY(lines.isEmpty());
    QCOMPARE(deletions, Range(14, 31));
}

// The change text depends on the opening balance: a percentage of it where there is one, an amount
// where it is 0. The chart picks one unit for both dates, while the slide text scales its figure
// separately.
void TaxBurdenAccountsPayableTest::payable_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<Balances>("balances");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("chart");
    QTest::addColumn<QStringList>("slides");
    QTest::addColumn<QStringList>("absent");

    const QString yuan = QStringLiteral("元");
    // A rise from 0 has no percentage, so the slide shows the amount, 12.00万. The zero opening
    // does not hold the chart in 元, unlike the opening of 80 two rows below. As in the accounts
    // section, the zero entry must give way to the alias.
    QTest::newRow("taxes payable under its old name, from 0")
        << yuan << Balances {{"应交税费", {0, 0}}, {"应交税金", {0, 120000}}} << false << 6
        << QStringList {"yjsf_qcdata = [0.00]", "yjsf_qmdata = [12.00]", "ax1.set_ylabel('金额（万元）')",
                        "return f'{shown_figure(value, False)}万'", "label='年初'", "label='期末'", "rects3 + rects4",
                        "/report/pic/yjsf.png\""}
        << QStringList {"slide75 = prs.slides[75]", "\"1-1\": \"期末应交税费\"", "\"1-2\": \"￥12.00万\"",
                        "\"1-3\": \"↑12.00万\"", "\"1-4\": \"较年初增长\"", "os.path.exists(yjsf_png_path)",
                        "Cm(1.94)", "Cm(7.72)", "Cm(10.21)"}
        << QStringList {"ax2.set_ylabel('金额（"};
    // The change is (-3000 - 2000) / 2000 = -250%. The arrow carries the direction, so the
    // percentage is written without a minus sign.
    QTest::newRow("falls below zero")
        << yuan << Balances {{"应交税费", {2000, -3000}}} << false << 6 << QStringList {}
        << QStringList {"\"1-3\": \"↓250%\"", "\"1-4\": \"较年初下降\""} << QStringList {};
    // The opening of 80 keeps the whole chart in 元, the closing 500000 included, but the slide
    // still writes that closing as 50.00万. The rise is (500000 - 80) / 80 = 6249 times, or
    // 624900%.
    QTest::newRow("small balance stays in 元")
        << yuan << Balances {{"应交税费", {80, 500000}}} << false << 6
        << QStringList {"yjsf_qcdata = [80.00]", "yjsf_qmdata = [500000.00]", "ax1.set_ylabel('金额（元）')",
                        "return f'{shown_figure(value, False)}元'"}
        << QStringList {"\"1-2\": \"￥50.00万\"", "\"1-3\": \"↑624900%\""} << QStringList {};
    // No change gets its own marker and wording, so that 0% is not shown with an arrow. At 50 the
    // slide text stays in 元 as well.
    QTest::newRow("50 元") << yuan << Balances {{"应交税费", {50, 50}}} << false << 6 << QStringList {}
                           << QStringList {"\"1-2\": \"￥50.00元\"", "\"1-3\": \"···0%\"", "\"1-4\": \"较年初持平\""}
                           << QStringList {};
    // The tax panel takes the comparison column alone: revenue 2000, taxes and surcharges 30,
    // income tax 60. With a single series there, neither the current data nor the second set of
    // bars may appear. The balance panel still compares both dates: 20 to 30 is a rise of 50%.
    QTest::newRow("cumulative comparison column, dark")
        << QStringLiteral("万元") << Balances {{"应交税费", {20, 30}}} << true << 7
        << QStringList {"yjsf_cs_sqdata = [2000.00, 30.00, 60.00]", "ax2.set_ylabel('金额(万)')",
                        "ax2.set_ylabel('金额（万）', color='white')", "ax1.spines['left'].set_color('white')",
                        "color=\"#d9d9d9\")", "ax1.set_ylabel('金额（万元）', color='white')"}
        << QStringList {"\"2-1\": \"上期营业收入\"", "\"2-2\": \"￥2,000.00万\"", "\"2-3\": \"1,000.00万\"",
                        "\"2-4\": \"本期金额\"", "\"1-3\": \"↑50%\""}
        << QStringList {"rects4", "yjsf_cs_bqdata"};
}

void TaxBurdenAccountsPayableTest::payable()
{
    QFETCH(QString, unit);
    QFETCH(Balances, balances);
    QFETCH(bool, cumulative);
    QFETCH(int, theme);
    QFETCH(QStringList, chart);
    QFETCH(QStringList, slides);
    QFETCH(QStringList, absent);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s = Statements(unit, balances);
    s.figures.comparisonCumulative = cumulative;
    // These figures are the same for all rows, so the rows differ only in balances, unit, column
    // and theme. The current income tax is 0, which brings a zero value into the current column.
    SetLine(s, IncomeLine::Revenue, 1000, 2000);
    SetLine(s, IncomeLine::TaxesAndSurcharges, 40, 30);
    SetLine(s, IncomeLine::IncomeTaxExpense, 0, 60);
    QString error;
    QVERIFY(WriteTaxesPayableChart(s, error, 0, theme, 1, 2, 0));
    const QString script = ChartScripts();
    QString missing;
    QVERIFY2(ContainsAll(script, chart, &missing), qPrintable(missing + QLatin1Char('\n') + script));
    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY(WriteTaxesPayableSlides(s, lines, deletions, error, 0, theme, 1, 2, 0));
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(ContainsAll(text, slides, &missing), qPrintable(missing + QLatin1Char('\n') + text));
    for (const QString &part : absent)
        QVERIFY2(!text.contains(part) && !script.contains(part), qPrintable(part));
    // One of 76 to 78 at most and one risk page of 79 to 87 stay.
    QVERIFY(!deletions.contains(75));
    // Which of the three analysis slides stays is not fixed by the row, and it may be none. The
    // test counts the survivors and derives the expected total from that: with one kept, 2 + 8 =
    // 10 deletions; with none, 3 + 8 = 11.
    int kept = 0;
    for (int index = 76; index <= 78; ++index)
        kept += deletions.contains(index) ? 0 : 1;
    QVERIFY(kept <= 1);
    QCOMPARE(deletions.size(), 3 - kept + 8);
    // The kept slide must also be filled in. Its replacement map is numbered from 1, so slide 76
    // goes with map 1 and slide 78 with map 3.
    for (int index = 76; index <= 78 && kept == 1; ++index) {
        if (!deletions.contains(index)) {
            QVERIFY(text.contains(QStringLiteral("slide%1 = prs.slides[%1]").arg(index)));
            QVERIFY(text.contains(QStringLiteral("replace_map_yjsf_%1 = {").arg(index - 75)));
        }
    }
}

void TaxBurdenAccountsPayableTest::payableAbsent()
{
    // 应交税费 and 应交税金 0 at both dates: no chart, slides 75 to 87 go.
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet s = Statements(QStringLiteral("元"), {{"应交税费", {0, 0}}, {"应交税金", {0, 0}}});
    // Revenue is present on purpose: the income figures alone must not keep the section alive when
    // the tax balance is 0 at both dates.
    SetLine(s, IncomeLine::Revenue, 1000, 2000);
    QString error;
    QVERIFY(WriteTaxesPayableChart(s, error, 0, 6, 1, 2, 0));
    QVERIFY(LegacyPptJobScripts().isEmpty());
    ScriptLines lines;
    SlidesToDelete deletions;
    QVERIFY(WriteTaxesPayableSlides(s, lines, deletions, error, 0, 6, 1, 2, 0));
    QVERIFY(lines.isEmpty());
    // Thirteen slides: the main one, the three analysis slides and all nine risk pages.
    QCOMPARE(deletions, Range(75, 87));
}

// The three chart scripts run on the runtime in bin/ and draw their
// pictures: every account chart form (two decks alternate bar and line),
// both VAT variants, both panel units, dark and not.
void TaxBurdenAccountsPayableTest::chartsDraw_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("taxpayerType");
    QTest::addColumn<int>("theme");
    QTest::newRow("元, one account, VAT shown") << "元" << 1 << false << 1 << 6;
    QTest::newRow("元, seven accounts, dark") << "元" << 7 << false << 0 << 7;
    QTest::newRow("nine accounts, dark, cumulative") << "元" << 9 << true << 1 << 7;
    QTest::newRow("万元, five accounts") << "万元" << 5 << false << 0 << 8;
}

void TaxBurdenAccountsPayableTest::chartsDraw()
{
    QFETCH(QString, unit);
    QFETCH(int, accounts);
    QFETCH(bool, cumulative);
    QFETCH(int, taxpayerType);
    QFETCH(int, theme);
    // The order matters, since a row takes the first so many names from the front; nine is the
    // limit of this table.
    static const char *const kNames[] = {"应收账款", "应收票据", "预付账款", "其他应收款", "应付账款",
                                         "应付票据", "预收账款", "其他应付款", "合同负债"};
    Balances balances {{"应交税费", {80, 52000}}};
    // Every third balance, starting with the second, is negative: 13000, -26000, 39000, 52000,
    // -65000 and so on. Charts with two or more accounts thus have to draw bars or points on both
    // sides of zero.
    for (int i = 0; i < accounts; ++i)
        balances.append({QString::fromUtf8(kNames[i]), {0, (i % 3 == 1 ? -1 : 1) * 13000.0 * (i + 1)}});
    FinancialStatementSet s = Statements(unit, balances);
    s.figures.hasCityTaxLine = true;
    s.figures.comparisonCumulative = cumulative;
    SetLine(s, IncomeLine::Revenue, 1000000, 2500000);
    SetLine(s, IncomeLine::CostOfRevenue, 700000, 1600000);
    SetLine(s, IncomeLine::CityConstructionTax, 3500, 9000);
    SetLine(s, IncomeLine::TaxesAndSurcharges, 40, 12000);
    // A negative current tax gives the burden chart a bar below zero as well, in the rows that
    // read the current column.
    SetLine(s, IncomeLine::IncomeTaxExpense, -2000, 30000);
    SetLine(s, IncomeLine::SellingExpenses, 90000, 200000);
    // Column labels as odd as a sheet may hold, escaped as the job escapes
    // them: they stand in the charts' single-quoted legend labels.
    s.openingLabel = QStringLiteral("年初'{余额}\\");
    s.closingLabel = QStringLiteral("期末\"余额\n");
    s.figures.currentLabel = QStringLiteral("本期'金额");
    s.figures.comparisonLabel = QStringLiteral("上期{金额}");
    // Must come after the labels are set. Unescaped, a quote, a backslash or a line break in them
    // would end or break the Python string they are placed in.
    EscapeStatementSetTexts(s);
    for (int deck = 0; deck < 2; ++deck) {
        // A new folder for each deck, so pictures left by the first deck cannot satisfy the check
        // of the second.
        QTemporaryDir job;
        BeginLegacyPptJob(job.path());
        // Created before the scripts run, because saving a figure does not create missing folders.
        QVERIFY(QDir(job.path()).mkpath(QStringLiteral("report/pic")));
        bool vat = false;
        double margin = 0, burden = 0, incomeTax = 0, expense = 0;
        int count = 0;
        QString key;
        QStringList names;
        QList<double> amounts;
        QString error;
        QVERIFY(WriteTaxBurdenChart(s, vat, margin, burden, incomeTax, expense, error, 1, theme, taxpayerType, 0, 1));
        QVERIFY(WriteCurrentAccountChart(s, count, key, names, amounts, error, 1, theme, taxpayerType, 0, 1));
        QVERIFY(WriteTaxesPayableChart(s, error, 1, theme, taxpayerType, 0, 1));
        for (const QString &script : LegacyPptJobScripts()) {
            QByteArray output;
            // Running the file under the name __main__ also executes code behind a main guard, as
            // when the script is started directly. The path is passed as an argument and so needs
            // no quoting inside the Python text.
            QVERIFY2(ScriptedTest::RunRuntime(QStringLiteral("import runpy, sys\n"
                                                             "runpy.run_path(sys.argv[1], run_name='__main__')\n"),
                                              {script}, &output, &error),
                     qPrintable(error + QString::fromUtf8(output)));
            // A missing glyph is only a warning in matplotlib and the picture is still saved with
            // empty boxes, so the run succeeds and the output has to be searched for it.
            QVERIFY2(!output.contains("missing from"), output.constData());   // no CJK glyph missing
        }
        // Sorting by name gives a fixed order to compare with. The list must match exactly, so an
        // extra file fails as well as a missing one. The parentheses keep the commas of the list
        // from splitting the macro's arguments.
        QCOMPARE(QDir(job.filePath(QStringLiteral("report/pic"))).entryList(QDir::Files, QDir::Name),
                 (QStringList {QStringLiteral("sfl.png"), QStringLiteral("wl.png"), QStringLiteral("yjsf.png")}));
    }
}

// Starts a QCoreApplication, so the tests run without a display. The include after it is needed
// because a class with Q_OBJECT is defined in this source file and its generated code must be
// compiled with it.
QTEST_GUILESS_MAIN(TaxBurdenAccountsPayableTest)
#include "tax_burden_accounts_payable_test.moc"
