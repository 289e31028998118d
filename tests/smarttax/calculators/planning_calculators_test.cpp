/*
 * Checks the purchase comparison, the candidate grids and the annual, multi-person and batch
 * salary plans against figures worked by hand. The data slots supply input values and expected
 * cells, texts or messages. The test slots run them either through a scenario id, which also
 * covers the finished page and error messages, or directly through an engine function, which gives
 * access to the raw table. For salaries that follow social bases there is no single hand-worked
 * answer, so the plan is compared with a brute-force search over salaries. Failing inputs must
 * give the exact message and leave the page empty.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/calculators/calculator_runner.h"
#include "smarttax/calculators/candidate_grid.h"
#include "smarttax/calculators/planning.h"
#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

#include <QtTest>

#include <cmath>

using namespace smarttax;
using namespace smarttax::testing;

// Qt Test stores data columns as QVariant, so addColumn and QFETCH need the type registered as a
// metatype, at global scope.
Q_DECLARE_METATYPE(Values)
using Persons = QList<QMap<QString, double>>;
using Cells = QList<QStringList>;
// The alias is needed here: the type has a comma between its template arguments, and the
// preprocessor would read it as two macro arguments.
Q_DECLARE_METATYPE(Persons)
Q_DECLARE_METATYPE(Cells)

// Procurement comparison, candidate grids and the salary plans; figures worked by hand.
class PlanningCalculatorsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: a slot ending in _data fills the table, then the slot without
    // the suffix runs once for each row. Renaming one of a pair breaks the link.
    void Procurement_data();
    void Procurement();
    void ProcurementChecks_data();
    void ProcurementChecks();
    void CandidateGrids();
    void AnnualFixedContributions();
    void AnnualLinkedBeatsEverySalary_data();
    void AnnualLinkedBeatsEverySalary();
    void AnnualChecks_data();
    void AnnualChecks();
    void AnnualWithDeductions();
    void PeoplePlanning();
    void PeopleShares_data();
    void PeopleShares();
    void BatchPlanning();
};

namespace {

// The expected texts are Chinese literals in UTF-8, so they must be decoded as such; a Latin-1
// conversion would split each character into several and no comparison would match.
QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Starts from a zero for each of the seven quotes and lays the given values over them, so a row
// quotes only the suppliers it names. With {"quote2", 11300}, the quotes 3 to 8 stay 0.
Values NoQuotes(const Values &values)
{
    Values all{{"quote2", 0}, {"quote3", 0}, {"quote4", 0}, {"quote5", 0}, {"quote6", 0}, {"quote7", 0}, {"quote8", 0}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

// Gives the amount of the first row with this key, or NaN when there is none. NaN equals no
// number, so a missing row fails a comparison, and the tests use std::isnan to demand that a row
// is absent.
double RowOf(const SmartTaxResult &result, const char *key)
{
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String(key))
            return row.amount;
    }
    return qQNaN();
}

} // namespace

// Without a sale price the last two cells of a column are blank and the lowest real cost wins;
// with one, all eight rows are filled and the highest amount left to the owner wins. In these rows
// the column index is the number of the quote.
void PlanningCalculatorsTest::Procurement_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("cells");   // rows 0 to 7 of that column
    QTest::addColumn<int>("best");
    QTest::addColumn<QString>("summary");
    // 11300 with 13 % VAT is 10000 net and 1300 input VAT. The VAT credit saves 12 % surcharge,
    // 156, and the cost of 10000 − 156 = 9844 saves 25 % income tax, 2461. The real cost is 9844 −
    // 2461 = 7383.
    QTest::newRow("general buyer, 13% invoice")
        << NoQuotes({{"withSale", 0}, {"general", 1}, {"region", 0}, {"incomeRate", 25}, {"quote2", 11300}}) << 2
        << QStringList{"11300.00", "10000", "1300", "156", "2461", "7383", "", ""} << 2
        << T("本次比较中，13%专票 对应的实际采购支出最优。");
    // A small-scale buyer cannot credit input VAT, so the VAT and surcharge cells are blank and
    // the whole quote lowers the profit: 11300 × 25 % = 2825 saved, 8475 left to bear.
    QTest::newRow("small-scale buyer") << NoQuotes({{"withSale", 0}, {"general", 0}, {"region", 0}, {"incomeRate", 25}, {"quote2", 11300}})
                                       << 2 << QStringList{"11300.00", "10000", "", "", "2825", "8475", "", ""} << 2
                                       << T("本次比较中，13%专票 对应的实际采购支出最优。");
    const Values sale{{"withSale", 1}, {"general", 1}, {"region", 0}, {"incomeRate", 25}, {"salePrice", 113000},
                      {"invoiceType", 0}, {"quote2", 56500}, {"quote8", 56500}};
    // The sale is 100000 net with 13000 VAT, the purchase 50000 net with 6500. VAT due is 6500 and
    // surcharge 780, so profit is 100000 − 50000 − 780 = 49220. After 25 % income tax 36915
    // remain, and after 20 % dividend tax 29532.
    QTest::newRow("resale, 13% invoice") << NoQuotes(sale) << 2
                                         << QStringList{"56500.00", "6500", "780", "49220", "12305", "36915", "7383", "29532"}
                                         << 2 << T("本次比较中，13%专票 对应的老板到手最优。");
    // Without an invoice nothing is credited or deducted: 13000 VAT, 1560 surcharge and tax on the
    // full 98440. The 56500 paid comes off only at the end: 73830 − 14766 − 56500 = 2564.
    QTest::newRow("resale, no invoice") << NoQuotes(sale) << 8
                                        << QStringList{"56500.00", "13000", "1560", "98440", "24610", "73830", "14766", "2564"}
                                        << 2 << T("本次比较中，13%专票 对应的老板到手最优。");
    // Equal costs keep the lower column.
    QTest::newRow("tie") << NoQuotes({{"withSale", 0}, {"general", 0}, {"incomeRate", 25}, {"quote3", 1000}, {"quote5", 1000}}) << 3
                         << QStringList{"1000.00", "917.43", "", "", "250", "750", "", ""} << 3
                         << T("本次比较中，9%专票 对应的实际采购支出最优。");
    // A single quote wins whatever its kind. With no invoice there is no saving, so the real cost
    // equals the quote of 1000.
    QTest::newRow("only no invoice") << NoQuotes({{"withSale", 0}, {"general", 1}, {"quote8", 1000}}) << 8
                                     << QStringList{"1000.00", "", "", "", "", "1000", "", ""} << 8
                                     << T("本次比较中，无发票 对应的实际采购支出最优。");
}

void PlanningCalculatorsTest::Procurement()
{
    QFETCH(Values, values);
    QFETCH(int, column);
    QFETCH(QStringList, cells);
    QFETCH(int, best);
    QFETCH(QString, summary);
    QList<QStringList> table;
    int chosen = 0;
    // The direct call fills the raw table and the chosen column, which the page shows only as
    // markup.
    CalculateProcurement(values, table, chosen);
    QCOMPARE(table.size(), 8);
    // value() gives an empty string for a column past the end, so a short row reads as blank cells
    // instead of stopping the test.
    for (int row = 0; row < 8; ++row)
        QCOMPARE(table.at(row).value(column), cells.at(row));
    QCOMPARE(chosen, best);
    const SmartTaxResult result = Run(QStringLiteral("procurement"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.summary, summary);
    QVERIFY(result.html.startsWith(T("<h3>采购方案对照（元）</h3>")));
    // The highlight colour must occur once for each of eight rows with a sale, and six times
    // without, when the last two cells are blank.
    QCOMPARE(result.html.count(QStringLiteral("#DDF2E6")), values.value(QStringLiteral("withSale")) == 1 ? 8 : 6);
}

void PlanningCalculatorsTest::ProcurementChecks_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("resale without price") << Values{{"withSale", 1}, {"salePrice", 0}} << T("有销售价模式请填写大于 0 的销售价格。");
    QTest::newRow("general, small-scale exemption") << Values{{"general", 1}, {"invoiceType", 4}}
                                                    << T("一般纳税人请选择 13%、9%、6% 或免税发票。");
    // Explicit zeros for all the quotes are what leads to this message.
    QTest::newRow("no quote") << NoQuotes({}) << T("请至少填写一种供应商报价。");
}

void PlanningCalculatorsTest::ProcurementChecks()
{
    QFETCH(Values, values);
    QFETCH(QString, message);
    const SmartTaxResult result = Run(QStringLiteral("procurement"), values);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
    QVERIFY(result.html.isEmpty());
}

void PlanningCalculatorsTest::CandidateGrids()
{
    // The grid holds only multiples of 50 near the points that matter: a run at each end of 0 to
    // 2000 and one run between them, not all 41 steps.
    QCOMPARE(CandidateAmountGrid(0, 2000, -60000, 10000, 6),
             (QList<double>{0, 50, 100, 1600, 1650, 1700, 1750, 1950, 2000}));
    // 1030 is not on the step, so these two grids stop at 1000. The salary and bonus candidates
    // keep the bound itself as their last value.
    QCOMPARE(CandidateAmountGrid(0, 1030, 0, 0, 0).last(), 1000.0);
    QCOMPARE(IntermediaryCandidates(1030, 0).last(), 1000.0);
    QCOMPARE(SalaryBonusCandidates(1030, 0, 0, 0, 0, 1).last(), 1030.0);
    // A lower bound above the upper one gives no candidates. The salary and bonus list still
    // returns its upper bound alone, even when that is negative.
    QVERIFY(CandidateAmountGrid(100, 50, 0, 0, 1).isEmpty());
    QCOMPARE(SalaryBonusCandidates(-5, 0, 0, 0, 0, 1), (QList<double>{-5}));
    // With the exact flag, 250 lies between steps and brings 200 and 300, while 500 lies on a step
    // and also brings its neighbours 400 and 600. The finished list is sorted and free of
    // duplicates.
    CandidateGrid exact{0, 1000, 100, true, {}};
    exact.AddNear(250);
    exact.AddNear(500);
    QCOMPARE(exact.Finished(), (QList<double>{200, 300, 400, 500, 600}));
    // Within 10^-8 of a step below a point counts as on it; a cell below the lower bound adds nothing.
    CandidateGrid near{0, 1000, 100, true, {}};
    // The distance to 500 is 10^-7, which is 10^-9 of the step of 100, so floating-point noise
    // does not shift the cells to 400 and 500 alone.
    near.AddNear(499.9999999);
    near.AddNear(-150);
    QCOMPARE(near.Finished(), (QList<double>{400, 500, 600}));
    // Not exact: an anchor up to two steps outside still reaches the nearest end.
    CandidateGrid plain{0, 1000, 100, false, {}};
    plain.AddNear(1150);
    plain.AddNear(-150);
    // −250 is two and a half steps below the range, too far to reach 0, and an infinite anchor has
    // no cell at all; neither may add a value.
    plain.AddNear(-250);
    plain.AddNear(qInf());
    QCOMPARE(plain.Finished(), (QList<double>{0, 1000}));
}

void PlanningCalculatorsTest::AnnualFixedContributions()
{
    const SmartTaxResult result = Run(QStringLiteral("annual-planning"),
                                      {{"gross", 300000}, {"months", 12}, {"social", 1000}, {"fund", 500}, {"special", 2000}});
    QVERIFY2(result.ok, qPrintable(result.message));
    // Employer outlay 300000 + 2.5 × 12 × 1000 + 12 × 500 = 336000.
    QCOMPARE(result.table.size(), 3);
    // For the 5 % company rate, tax is 336000 × 5 % = 16800 and dividend tax (336000 − 16800) × 20
    // % = 63840. Together they are 80640, which is 24 % of the outlay. The last table row uses 25
    // % instead.
    QCOMPARE(result.table.at(0),
             (QStringList{T("336000元"), T("小微企业"), T("16800元(5%)"), T("63840元"), T("80640元"), T("24%")}));
    QCOMPARE(result.table.at(2).at(2), T("84000元(25%)"));
    // The adjusted contribution is reported only when social insurance follows the salary, so with
    // fixed amounts the row must be missing.
    QVERIFY(std::isnan(RowOf(result, "adjustedSocial")));
    QVERIFY(result.html.contains(T("<th>提取的税前利润</th>")));
    // The taxable total 198000 costs at least the tax of taxing it all at once.
    const double tax = FigureAfter(result.html, T("个税："));
    // Taxable income is 300000 − 60000 − 18000 − 24000 = 198000. The half cent allows for the tax
    // on the page being rounded to cents.
    QVERIFY(tax <= AnnualComprehensiveIncomeTax(198000) + 0.005);
    // The net must agree with the tax shown on the same page: income less 12 × 1500 = 18000 of
    // contributions and less that tax.
    QCOMPARE(FigureAfter(result.html, T("税后年收入：")), std::round((300000 - 18000 - tax) * 100) / 100);
}

// The rows build on one another: each one copies the values as they stand, so a later insert
// changes only the rows added after it. The fixed fund of 500 stays in the values but gives way
// once the fund follows the salary.
void PlanningCalculatorsTest::AnnualLinkedBeatsEverySalary_data()
{
    QTest::addColumn<Values>("values");
    const Values base{{"gross", 300000}, {"months", 12}, {"social", 1000}, {"fund", 500}, {"special", 1000},
                      {"linked", 1}, {"socialMin", 5000}, {"socialMax", 30000}, {"pensionRate", 8},
                      {"medicalRate", 2}, {"unemploymentRate", 0.5}};
    QTest::newRow("social follows") << base;
    Values both = base;
    both.insert(QStringLiteral("linked"), 2);
    both.insert(QStringLiteral("fundMin"), 3000);
    both.insert(QStringLiteral("fundMax"), 30000);
    both.insert(QStringLiteral("fundRate"), 7);
    QTest::newRow("social and fund follow") << both;
    both.insert(QStringLiteral("gross"), 1200000);
    QTest::newRow("high income") << both;
    both.insert(QStringLiteral("gross"), 90000);
    QTest::newRow("low income") << both;
}

// The plan's net income is at least that of every salary on a 50-yuan grid
// from the salary that covers the allowances and the lowest contributions.
void PlanningCalculatorsTest::AnnualLinkedBeatsEverySalary()
{
    QFETCH(Values, values);
    const SmartTaxResult result = Run(QStringLiteral("annual-planning"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const double net = FigureAfter(result.html, T("税后年收入："));
    const double salary = FigureAfter(result.html, T("月工资："));
    // The reference search takes its contributions from the same plan type as the calculator, so
    // it checks the choice of salary, not the contribution formula itself.
    AnnualSalaryPlan plan;
    plan.values = values;
    const bool fundLinked = values.value(QStringLiteral("linked")) == 2;
    QCOMPARE(RowOf(result, "adjustedSocial"), std::round(plan.SocialAt(salary) * 100) / 100);
    if (fundLinked)
        QCOMPARE(RowOf(result, "adjustedFund"), std::round(plan.FundAt(salary) * 100) / 100);
    else
        QVERIFY(std::isnan(RowOf(result, "adjustedFund")));
    const double gross = values.value(QStringLiteral("gross"));
    const double special = values.value(QStringLiteral("special"));
    // The lowest contributions are those on the minimum bases. When only social insurance follows
    // the salary, the fund is the fixed monthly amount.
    const double lowest = plan.MonthlySocialContribution(values.value(QStringLiteral("socialMin")))
                          + (fundLinked ? plan.MonthlyFundContribution(values.value(QStringLiteral("fundMin")))
                                        : values.value(QStringLiteral("fund")));
    // The salary cannot exceed a twelfth of the income, for then no bonus would be left: 90000 a
    // year ends the search at 7500 a month.
    for (double s = RoundUpTo50(5000 + special + lowest); s <= gross / 12; s += 50) {
        const double social = plan.SocialAt(s);
        const double fund = fundLinked ? plan.FundAt(s) : values.value(QStringLiteral("fund"));
        // This is the taxable part of the yearly salary. It is not negative, because the loop
        // starts where the salary covers the allowances and the lowest contributions.
        const double part = 12 * s - 12 * (5000 + special + social + fund);
        double salaryTax = 0, bonusTax = 0, combinedTax = 0, tax = 0;
        // The rest of the income is the bonus. The function returns its figures through the last
        // four arguments, and only the final one, the tax, enters the comparison.
        CompareBonusTaxation(part, gross - 12 * s, salaryTax, bonusTax, combinedTax, tax);
        const double candidate = gross - 12 * (social + fund) - tax;
        // The check is one-sided because the plan may pick a salary off the 50-yuan grid and do
        // better. One cent covers the rounding on the page.
        QVERIFY2(net >= candidate - 0.01, qPrintable(QStringLiteral("salary %1 nets %2 above %3").arg(s).arg(candidate).arg(net)));
    }
}

void PlanningCalculatorsTest::AnnualChecks_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message");
    // Contributions are 12 × 1500 = 18000, so this income is one cent too low.
    QTest::newRow("contributions above the income")
        << Values{{"gross", 17999.99}, {"months", 12}, {"social", 1000}, {"fund", 500}} << T("总收入不足以负担社保和公积金");
    QTest::newRow("linked without bases") << Values{{"linked", 1}, {"socialMin", 0}}
                                          << T("社保联动请填写实际地区的基数上下限和个人缴费比例。");
    QTest::newRow("linked fund without rates")
        << Values{{"linked", 2}, {"socialMin", 5000}, {"socialMax", 30000}, {"pensionRate", 8}, {"fundMin", 3000},
                  {"fundMax", 30000}}
        << T("社保联动请填写实际地区的基数上下限和个人缴费比例。");
    // The bases and a rate are given here, so the check for them passes and the later one for the
    // monthly amount answers.
    QTest::newRow("linked without a monthly social")
        << Values{{"linked", 1}, {"social", 0}, {"socialMin", 5000}, {"socialMax", 30000}, {"pensionRate", 8}}
        << T("请设置社保缴纳地区和比例\n点击【每月社保个人承担金额】右侧的小按钮进行设置");
}

void PlanningCalculatorsTest::AnnualChecks()
{
    QFETCH(Values, values);
    QFETCH(QString, message);
    const SmartTaxResult result = Run(QStringLiteral("annual-planning"), values);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
    // The boundary itself is accepted: 18000 pays exactly the contributions and leaves a net of 0
    // before tax.
    QVERIFY(Run(QStringLiteral("annual-planning"), {{"gross", 18000}, {"months", 12}, {"social", 1000}, {"fund", 500}}).ok);
}

void PlanningCalculatorsTest::AnnualWithDeductions()
{
    // The amounts are in cents, while the result rows are in yuan: 200000 becomes 2000.
    DeductionAmounts amounts;
    amounts.ok = true;
    amounts.monthlyCents = 200000;
    amounts.certificateAnnualCents = 360000;
    amounts.medicalAnnualCents = 1000000;
    SmartTaxResult result;
    const Values values{{"gross", 300000}, {"months", 12}, {"social", 1000}, {"fund", 500}, {"special", 2000}, {"linked", 0}};
    // The return value says only whether the id belongs to a calculator; success of the
    // calculation is in result.ok.
    QVERIFY(RunCalculator(QStringLiteral("annual-planning"), values, {}, result, std::nullopt, amounts));
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(RowOf(result, "deductionMonthlySpecial"), 2000.0);
    QCOMPARE(RowOf(result, "deductionMonthlyOther"), 0.0);
    QCOMPARE(RowOf(result, "deductionAnnualCertificate"), 3600.0);
    QCOMPARE(RowOf(result, "deductionAnnualMedical"), 10000.0);
    // Only the monthly amount is multiplied by twelve: 24000 + 3600 + 10000 = 37600.
    QCOMPARE(RowOf(result, "deductionAnnualTotal"), 12 * 2000.0 + 3600 + 10000);
    QVERIFY(result.html.startsWith(T("<p>扣除项规则：月度专项附加 2000.00 元、月度其他扣除 0.00 元 × 12 月；职业资格 3600.00 元/年、"
                                     "大病医疗 10000.00 元/年。大病医疗仅计年度汇算；月度预扣税额未在此结果中单列。</p>")));
    // With annual deductions the monthly take-home is an average after the yearly settlement, so
    // its label changes and the usual one must not appear.
    QVERIFY(result.html.contains(T("汇算后月均到手：")));
    QVERIFY(!result.html.contains(T("平均每月到手：")));
    QCOMPARE(result.notes.size(), 1);
    QVERIFY(result.notes.first().startsWith(T("逐月项目暂按发薪 12 个月适用；")));
    // An id outside the calculators is not handled and leaves the result as it was.
    SmartTaxResult untouched;
    QVERIFY(!RunCalculator(QStringLiteral("salary"), values, {}, untouched, std::nullopt, std::nullopt));
    QVERIFY(untouched.message.isEmpty() && untouched.html.isEmpty());
}

void PlanningCalculatorsTest::PeoplePlanning()
{
    const QMap<QString, double> person{{QStringLiteral("social"), 1000}, {QStringLiteral("fund"), 500},
                                       {QStringLiteral("special"), 0}};
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("people-planning");
    // The request goes straight to the scenario runner here, so the defaults of the fields are
    // filled in first.
    for (const ScenarioField &field : FindScenario(request.scenarioId).fields)
        request.values.insert(field.key, field.defaultValue);
    request.records = {person, person};
    // An empty name is replaced by the person's position, so the second row is headed 2.
    request.recordNames = QStringList{T("张三"), QString()};
    const SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.table.size(), 3);
    QCOMPARE(result.table.at(0).at(0), T("张三"));
    QCOMPARE(result.table.at(1).at(0), QStringLiteral("2"));
    QCOMPARE(result.table.at(2).at(0), T("合计"));
    // Two persons with the same figures must get the same plan, and the total must then be double
    // in the cells checked below.
    for (int cell = 4; cell <= 9; ++cell)
        QCOMPARE(result.table.at(0).at(cell), result.table.at(1).at(cell));
    for (int cell : {4, 5, 8, 9})
        QCOMPARE(result.table.at(2).at(cell).toDouble(), result.table.at(0).at(cell).toDouble() * 2);
    QVERIFY(result.html.contains(T("<th>公司实际支出</th>")));

    // One and six persons lie just outside the allowed range; five is the upper bound and gives
    // five rows and a total.
    request.records = {person};
    request.recordNames.clear();
    QCOMPARE(RunScenarioCalculation(request).message, T("多人规划须填写 2—5 位人员。"));
    request.records = {person, person, person, person, person, person};
    QCOMPARE(RunScenarioCalculation(request).message, T("多人规划须填写 2—5 位人员。"));
    request.records = {person, person, person, person, person};
    const SmartTaxResult five = RunScenarioCalculation(request);
    QVERIFY2(five.ok, qPrintable(five.message));
    QCOMPARE(five.table.size(), 6);
}

// In the first row, 78000 / 12 + 3000 / 12 = 6750 and 84000 / 12 + 250 = 7250. The total's rate
// comes from the sums, 2340 / 240000, not from adding the two rates. In the second, raising the
// salary to 4200 pays 100800, slightly above the income, and 60 % of it is 60480, or 5040 a month.
void PlanningCalculatorsTest::PeopleShares_data()
{
    QTest::addColumn<double>("gross");
    QTest::addColumn<Persons>("persons");
    QTest::addColumn<Cells>("cells");   // columns 5 to 10 of each person, then of the total
    const auto person = [](double social, double fund, double special) {
        return QMap<QString, double>{{QStringLiteral("social"), social}, {QStringLiteral("fund"), fund},
                                     {QStringLiteral("special"), special}};
    };
    // 240000 against deductions of 78000 + 84000: the average plan pays 7000 a month and a bonus of 36000
    // (3000 + 36000 taxed at 3 %: 1170 a person); each person covers his own deductions and takes half of
    // the 6000 left, so the salaries differ by the deductions and the taxes are equal.
    QTest::newRow("salaries above the deductions")
        << 240000.0 << Persons{person(1000, 500, 0), person(0, 0, 2000)}
        << Cells{QStringList{"6750", "36000", "1170", "1%", "97830", "153000"},
                 QStringList{"7250", "36000", "1170", "0.95%", "121830", "123000"},
                 QStringList{"14000", "72000", "2340", "0.97%", "219660", "276000"}};
    // 100000 against deductions of 150000: the average plan pays 50000 / 12 raised to 4200 a month, no bonus;
    // the 100800 of salaries are shared 90000 : 60000 by the persons' deductions.
    QTest::newRow("deductions above the salaries")
        << 100000.0 << Persons{person(1000, 500, 1000), person(0, 0, 0)}
        << Cells{QStringList{"5040", "0", "0", "0%", "42480", "96480"}, QStringList{"3360", "0", "0", "0%", "40320", "40320"},
                 QStringList{"8400", "0", "0", "0%", "82800", "136800"}};
}

void PlanningCalculatorsTest::PeopleShares()
{
    QFETCH(double, gross);
    QFETCH(Persons, persons);
    QFETCH(Cells, cells);
    // The shared contributions are 0 because each person's own record carries them.
    const CalculatorValues values{{QStringLiteral("gross"), gross}, {QStringLiteral("months"), 12},
                                  {QStringLiteral("social"), 0}, {QStringLiteral("fund"), 0}, {QStringLiteral("special"), 0}};
    QList<QStringList> rows;
    QStringList lines;
    QMap<QString, double> figures;
    QString error;
    PlanPeopleIncome(values, persons, rows, lines, figures, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The list has five places for persons and the total at index 5, even for two persons, so the
    // total is not at index 2.
    QCOMPARE(rows.size(), 6);
    Cells shown;
    for (int row : {0, 1, 5})
        shown << rows.at(row).mid(4);
    QCOMPARE(shown, cells);
}

void PlanningCalculatorsTest::BatchPlanning()
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("batch-planning");
    request.values.insert(QStringLiteral("months"), 12);
    const auto row = [](double gross) {
        return QMap<QString, double>{{QStringLiteral("gross"), gross}, {QStringLiteral("social"), 1000},
                                     {QStringLiteral("fund"), 500}, {QStringLiteral("special"), 0}};
    };
    request.records = {row(18000), row(300000)};
    SmartTaxResult result = RunScenarioCalculation(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.planEntries.size(), 2);
    QCOMPARE(result.planEntries.at(0).at(2), 0.0);   // 18000 carries exactly the contributions, no tax
    QVERIFY(result.html.contains(T("<td>合计</td><td>318,000.00</td>")));
    // The good row comes first so that the failure strikes after one plan is finished. That plan
    // stays in planEntries, the message names row 2, and no page is built.
    request.records = {row(300000), row(17999.99)};
    result = RunScenarioCalculation(request);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, T("第 2 行收入须大于 0、不超过 10 亿元，且足够支付全年个人社保公积金。"));
    QCOMPARE(result.planEntries.size(), 1);
    QVERIFY(result.html.isEmpty());
}

// The main function creates no application object, as these calculations need no event loop. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(PlanningCalculatorsTest)
#include "planning_calculators_test.moc"
