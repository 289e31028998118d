/*
 * Checks the monthly withholding sums in integer cents (fen), so that 10,000.00 yuan is 1000000.
 * Whole lists go through RunMonthlyWithholding, which validates, computes and totals them;
 * ComputeEmployeeMonth takes one employee and a given gross where a test must set the gross
 * itself. The last argument of both is the deduction mode: 0 adds this month's 5,000.00 yuan to
 * the cumulative deduction, 1 takes that figure as it stands. A refused list must come back
 * without employees and with zero totals, and the money parser and formatter are tested at their
 * limits.
 */
#include "smarttax/payroll/monthly_withholding.h"

#include <QtTest>

using namespace smarttax;

namespace {

// With net set, salary is the take-home target instead of the gross. Figures not set here keep
// their defaults, which the expected results below count as zero.
PayrollEmployee Employee(qint64 salary, bool net = false)
{
    PayrollEmployee e;
    e.name = QStringLiteral("张三");
    e.salaryAmount = salary;
    e.netIsInput = net;
    return e;
}

}   // namespace

// Refuses_data puts whole employees in a test column, and QTest::addColumn needs the type known to
// QMetaType. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(smarttax::PayrollEmployee)

class MonthlyWithholdingTest : public QObject
{
    Q_OBJECT
private slots:
    void FirstMonth();
    void TakeHomeTarget();
    void SecondMonth();
    void TwelveMonths();
    // Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
    // names must change together.
    void BracketEdges_data();
    void BracketEdges();
    void NoRefund();
    void DeductionCap_data();
    void DeductionCap();
    void NegativeTakeHome();
    void Refuses_data();
    void Refuses();
    void EmployeeCount();
    void Totals();
    void ParsesMoney_data();
    void ParsesMoney();
    void FormatsCents_data();
    void FormatsCents();
};

void MonthlyWithholdingTest::FirstMonth()
{
    // 10,000 less 5,000 basic deduction, 1,500 insurance and fund and 1,000 additional leaves
    // 2,500.00 taxable; 3% of that is 75.00. Net pay is 10,000 - 1,500 - 75 = 8,425.00: the
    // additional deduction lowers the tax but is not taken out of the pay.
    PayrollEmployee e = Employee(1000000);
    e.socialInsurance = 100000;
    e.housingFund = 50000;
    e.additionalDeduction = 100000;
    const MonthlyWithholdingResult result = RunMonthlyWithholding({e}, 0);
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(result.message.isEmpty());
    const PayrollEmployee &out = result.employees.at(0);
    QCOMPARE(out.appliedDeduction, 500000);
    QCOMPARE(out.cumulativeTaxable, 250000);
    QCOMPARE(out.periodTax, 7500);
    QCOMPARE(out.grossPay, 1000000);
    QCOMPARE(out.netPay, 842500);
}

void MonthlyWithholdingTest::TakeHomeTarget()
{
    // FirstMonth turned round: its net pay goes in as the target and its gross must come out.
    PayrollEmployee e = Employee(842500, true);
    e.socialInsurance = 100000;
    e.housingFund = 50000;
    e.additionalDeduction = 100000;
    const MonthlyWithholdingResult result = RunMonthlyWithholding({e}, 0);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.employees.at(0).grossPay, 1000000);
    // One cent less gross must miss the target: 249999 taxable still gives a tax of 7500 after
    // rounding, so net pay drops to 842499.
    QCOMPARE(ComputeEmployeeMonth(e, 999999, 0).netPay, 842499);

    // Across the 36,000-yuan bracket edge every target comes back exactly.
    PayrollEmployee edge = Employee(0, true);
    edge.cumulativeIncome = 3100000;
    // Rounding lets two gross amounts share one net pay. Here 585583 and 585584 both leave 490016,
    // because the extra cent goes to tax (95567, then 95568). The check at gross - 1 therefore
    // holds the search to the smallest gross that reaches the target.
    for (qint64 target = 490000; target < 490400; ++target) {
        edge.salaryAmount = target;
        const MonthlyWithholdingResult r = RunMonthlyWithholding({edge}, 0);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.employees.at(0).netPay, target);
        QVERIFY(ComputeEmployeeMonth(edge, r.employees.at(0).grossPay - 1, 0).netPay < target);
    }

    // Tax comes on top of this target, so the gross it needs lies above kPayrollMaxCents. The
    // first employee is valid, yet the failure of the second empties the whole result; the row in
    // the message counts from 1.
    PayrollEmployee tooHigh = Employee(kPayrollMaxCents, true);
    const MonthlyWithholdingResult r = RunMonthlyWithholding({Employee(100), tooHigh}, 0);
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("第 2 行倒算超过税前工资上限。"));
    QVERIFY(r.employees.isEmpty());
    QCOMPARE(r.grossTotal, 0);
}

void MonthlyWithholdingTest::SecondMonth()
{
    // The cumulative fields hold the months before this one. With this month added, taxable is
    // 20,000 - 10,000 - 3,000 - 2,000 = 5,000.00; the tax on it is 150.00, less the 75.00 already
    // paid.
    PayrollEmployee e = Employee(1000000);
    e.cumulativeIncome = 1000000;
    e.cumulativeDeduction = 500000;
    e.cumulativeSpecialDeduction = 150000;
    e.cumulativeAdditionalDeduction = 100000;
    e.cumulativeTaxPaid = 7500;
    e.socialInsurance = 100000;
    e.housingFund = 50000;
    e.additionalDeduction = 100000;
    const MonthlyWithholdingResult result = RunMonthlyWithholding({e}, 0);
    QVERIFY(result.ok);
    QCOMPARE(result.employees.at(0).cumulativeTaxable, 500000);
    QCOMPARE(result.employees.at(0).periodTax, 7500);
    // Mode 1 reads the deduction as already including this month.
    e.cumulativeDeduction = 1000000;
    const MonthlyWithholdingResult already = RunMonthlyWithholding({e}, 1);
    QVERIFY(already.ok);
    QCOMPARE(already.employees.at(0).appliedDeduction, 1000000);
    QCOMPARE(already.employees.at(0).periodTax, 7500);
}

void MonthlyWithholdingTest::TwelveMonths()
{
    // 20,000 yuan a month, nothing but the basic deduction: the months carry
    // forward and the year ends at the annual table's tax.
    const qint64 expected[12] = {45000,  45000,  108000, 150000, 150000, 150000,
                                 150000, 150000, 150000, 210000, 300000, 300000};
    // Taxable income grows by 15,000 a month. Month 3 reaches 45,000, taxed at 10% less 2,520 =
    // 1,980; with 900 already withheld, 1,080.00 is due. Month 10 reaches 150,000 and the 20%
    // bracket: 13,080 less 10,980 gives 2,100.00.
    PayrollEmployee e = Employee(2000000);
    qint64 total = 0;
    for (int month = 0; month < 12; ++month) {
        const MonthlyWithholdingResult result = RunMonthlyWithholding({e}, 0);
        QVERIFY2(result.ok, qPrintable(result.message));
        const PayrollEmployee &out = result.employees.at(0);
        QCOMPARE(out.periodTax, expected[month]);
        QCOMPARE(out.appliedDeduction, qint64(month + 1) * 500000);
        total += out.periodTax;
        e.cumulativeIncome += out.grossPay;
        // The applied deduction already includes the earlier months, so it replaces the old
        // figure, while income and tax are added up. Adding it here would count those months
        // twice.
        e.cumulativeDeduction = out.appliedDeduction;
        e.cumulativeTaxPaid += out.periodTax;
    }
    QCOMPARE(total, 1908000);
    QCOMPARE(e.cumulativeDeduction, kPayrollMaxDeductionCents);
    // A thirteenth month in the same year stays at the 60,000 cap.
    QCOMPARE(ComputeEmployeeMonth(e, 0, 0).appliedDeduction, kPayrollMaxDeductionCents);
}

void MonthlyWithholdingTest::BracketEdges_data()
{
    QTest::addColumn<qint64>("taxable");
    QTest::addColumn<qint64>("tax");
    QTest::newRow("36,000.00 at 3%") << qint64(3600000) << qint64(108000);
    // The integer division drops the tenth of a cent: 360000 - 252000 = 108000, the same tax as
    // one cent lower, so the step into the 10% bracket causes no jump.
    QTest::newRow("36,000.01 at 10%") << qint64(3600001) << qint64(3600001 * 10 / 100 - 252000);
    // 3% of 50 cents is 1.5 cents, which fixes the direction in which an exact half is rounded.
    QTest::newRow("half cent rounds up") << qint64(50) << qint64(2);
    QTest::newRow("0.48 cent rounds down") << qint64(16) << qint64(0);
    QTest::newRow("0.51 cent rounds up") << qint64(17) << qint64(1);
    // 1,000,000.00 yuan at 45% less the quick deduction of 181,920 gives 268,080.00.
    QTest::newRow("top bracket") << qint64(100000000) << qint64(45000000 - 18192000);
}

void MonthlyWithholdingTest::BracketEdges()
{
    QFETCH(qint64, taxable);
    QFETCH(qint64, tax);
    // Gross over the applied 5,000.00 yuan deduction is the taxable amount.
    const PayrollEmployee out = ComputeEmployeeMonth(Employee(0), taxable + 500000, 0);
    QCOMPARE(out.cumulativeTaxable, taxable);
    QCOMPARE(out.periodTax, tax);
}

void MonthlyWithholdingTest::NoRefund()
{
    // Taxable is 1,000.00 and its tax 30.00, far below the 1,000.00 already paid. The difference
    // is held at zero instead of turning negative.
    PayrollEmployee e = Employee(600000);
    e.cumulativeTaxPaid = 100000;
    QCOMPARE(RunMonthlyWithholding({e}, 0).employees.at(0).periodTax, 0);
    // With no pay the 5,000.00 deduction exceeds the income, and the taxable amount must stop at
    // zero too.
    e.salaryAmount = 0;
    const PayrollEmployee zero = RunMonthlyWithholding({e}, 0).employees.at(0);
    QCOMPARE(zero.cumulativeTaxable, 0);
    QCOMPARE(zero.periodTax, 0);
}

void MonthlyWithholdingTest::DeductionCap_data()
{
    // An applied value of -1 marks a row that must be refused. Mode 0 caps the sum it builds
    // itself, so 56,000 + 5,000 becomes 60,000, but an entered figure above 60,000 is an error in
    // both modes.
    QTest::addColumn<qint64>("deduction");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("applied");
    QTest::newRow("56,000 mode 0") << qint64(5600000) << 0 << qint64(6000000);
    QTest::newRow("60,000 mode 0") << qint64(6000000) << 0 << qint64(6000000);
    QTest::newRow("30,000 mode 1") << qint64(3000000) << 1 << qint64(3000000);
    QTest::newRow("60,000.01 mode 0") << qint64(6000001) << 0 << qint64(-1);
    QTest::newRow("60,000.01 mode 1") << qint64(6000001) << 1 << qint64(-1);
}

void MonthlyWithholdingTest::DeductionCap()
{
    QFETCH(qint64, deduction);
    QFETCH(int, mode);
    QFETCH(qint64, applied);
    PayrollEmployee e = Employee(1000000);
    e.cumulativeDeduction = deduction;
    const MonthlyWithholdingResult result = RunMonthlyWithholding({e}, mode);
    if (applied < 0) {
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("第 1 行累计减除费用不能超过 60000 元；请核对同一纳税年度。"));
    } else {
        QVERIFY(result.ok);
        QCOMPARE(result.employees.at(0).appliedDeduction, applied);
    }
}

void MonthlyWithholdingTest::NegativeTakeHome()
{
    // 1,000 less 800 and 300 is -100.00: contributions above the pay are reported as a negative
    // net pay, not refused or cut to zero.
    PayrollEmployee e = Employee(100000);
    e.socialInsurance = 80000;
    e.housingFund = 30000;
    e.cumulativeDeduction = 0;
    const PayrollEmployee out = RunMonthlyWithholding({e}, 0).employees.at(0);
    QCOMPARE(out.netPay, -10000);
    QCOMPARE(FormatCents(out.netPay), QStringLiteral("-100.00"));
    QCOMPARE(FormatCents(-100), QStringLiteral("-1.00"));
}

void MonthlyWithholdingTest::Refuses_data()
{
    QTest::addColumn<PayrollEmployee>("employee");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("message");
    const QString name = QStringLiteral("第 2 行姓名须填写，且不能超过 100 个字符。");
    const QString amount = QStringLiteral("第 2 行金额须为非负数且不超过 10 亿元。");
    // Each row carries one fault, so its message can have one cause. Assigning a new Employee puts
    // back a valid name and drops the amount changed for the row before.
    PayrollEmployee e = Employee(100);
    e.name = QStringLiteral("  ");
    QTest::newRow("blank name") << e << 0 << name;
    e.name = QString(101, QLatin1Char('n'));
    QTest::newRow("101 characters") << e << 0 << name;
    // The payroll import leaves -1 as the salary when both salary columns are blank, so this row
    // is also how an unfinished import gets stopped.
    e = Employee(-1);
    QTest::newRow("salary not entered") << e << 0 << amount;
    e = Employee(kPayrollMaxCents + 1);
    QTest::newRow("salary over limit") << e << 0 << amount;
    e = Employee(100);
    e.housingFund = -1;
    QTest::newRow("negative fund") << e << 0 << amount;
    e = Employee(100);
    e.cumulativeTaxPaid = kPayrollMaxCents + 1;
    QTest::newRow("tax paid over limit") << e << 0 << amount;
    QTest::newRow("bad mode") << Employee(100) << 2 << QStringLiteral("减除费用口径无效。");
}

void MonthlyWithholdingTest::Refuses()
{
    QFETCH(PayrollEmployee, employee);
    QFETCH(int, mode);
    QFETCH(QString, message);
    // A valid employee goes first, which makes the faulty one row 2 and shows that nothing
    // computed for row 1 is left in the result.
    const MonthlyWithholdingResult result = RunMonthlyWithholding({Employee(100), employee}, mode);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
    QVERIFY(result.employees.isEmpty());
    QCOMPARE(result.taxTotal, 0);
}

void MonthlyWithholdingTest::EmployeeCount()
{
    PayrollEmployee hundred = Employee(100);
    // 100 characters is the longest name accepted, so the full list of 200 tests both upper limits
    // in one call.
    hundred.name = QString(100, QLatin1Char('n'));
    QList<PayrollEmployee> list;
    for (int i = 0; i < 200; ++i)
        list.append(hundred);
    QVERIFY(RunMonthlyWithholding(list, 0).ok);
    list.append(hundred);
    const QString message = QStringLiteral("请导入或填写 1—200 位员工的数据。");
    QCOMPARE(RunMonthlyWithholding(list, 0).message, message);
    QCOMPARE(RunMonthlyWithholding({}, 0).message, message);
}

void MonthlyWithholdingTest::Totals()
{
    // Without other deductions 5,000 and 15,000 are taxable at 3%, giving 150.00 and 450.00. Both
    // employees share a name, which is no error.
    PayrollEmployee a = Employee(1000000);
    PayrollEmployee b = Employee(2000000);
    const MonthlyWithholdingResult result = RunMonthlyWithholding({a, b}, 0);
    QVERIFY(result.ok);
    QCOMPARE(result.grossTotal, 3000000);
    QCOMPARE(result.taxTotal, 15000 + 45000);
    QCOMPARE(result.netTotal, 3000000 - 60000);
    QCOMPARE(result.employees.at(1).name, QStringLiteral("张三"));
}

void MonthlyWithholdingTest::ParsesMoney_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("0") << "0" << true << qint64(0);
    QTest::newRow("0.5") << "0.5" << true << qint64(50);
    QTest::newRow("12.34") << "12.34" << true << qint64(1234);
    QTest::newRow(" 7 ") << " 7 " << true << qint64(700);
    QTest::newRow("limit") << "1000000000" << true << kPayrollMaxCents;
    QTest::newRow("limit.00") << "1000000000.00" << true << kPayrollMaxCents;
    // Rejected forms include a leading zero, a bare point, signs, grouping, an exponent, one cent
    // over the limit, a number too long for qint64 and full-width digits.
    for (const char *bad :
         {"", "01", "1.", ".5", "1.234", "-1", "+1", "1,000", "1e3", "1000000000.01", "99999999999999999999", "１２"})
        QTest::newRow(bad) << QString::fromUtf8(bad) << false << qint64(-7);
}

void MonthlyWithholdingTest::ParsesMoney()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, cents);
    // The start value equals the cents column of the rejected rows, so a failed parse is also
    // shown to leave the caller's value alone.
    qint64 value = -7;
    QCOMPARE(ParseMoneyText(text, &value), ok);
    QCOMPARE(value, cents);
}

void MonthlyWithholdingTest::FormatsCents_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("positive") << qint64(123456) << "1234.56";
    QTest::newRow("negative cents") << qint64(-5) << "-0.05";
    QTest::newRow("zero") << qint64(0) << "0.00";
    QTest::newRow("big") << kPayrollMaxCents << "1000000000.00";
    // The lowest qint64 has no positive counterpart in the type, so a formatter that simply
    // negates the value would overflow here.
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << "-92233720368547758.08";
}

void MonthlyWithholdingTest::FormatsCents()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(FormatCents(cents), text);
}

// No QCoreApplication is created, so these tests must not depend on an event loop. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(MonthlyWithholdingTest)
#include "monthly_withholding_test.moc"
