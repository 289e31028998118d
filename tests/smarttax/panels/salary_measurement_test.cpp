/*
 * Checks the salary and bonus tax arithmetic to the cent, from the text a user types to the HTML
 * that shows the result. Amounts are whole cents in qint64, so expected values are compared
 * exactly, without a tolerance. Data tables feed the amount parser, the wage refusals and the
 * bonus thresholds. The other cases fill a request, measure it and render the body from that same
 * result. A refused wage request is told apart by its ok flag, a key naming the input to blame,
 * and a message.
 */
#include "smarttax/panels/salaries/salary_measurement.h"

#include <QtTest>

using namespace smarttax;

class SalaryMeasurementTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesAmounts_data();
    void parsesAmounts();
    void monthlyWageOfTenThousand();
    void wageFailures_data();
    void wageFailures();
    void wageEdges();
    void bonusIntervals_data();
    void bonusIntervals();
    void bonusBodies();
    void combinedVerdicts();
};

void SalaryMeasurementTest::parsesAmounts_data()
{
    // QTest checks the type of each streamed value against its column and aborts on a mismatch.
    // That is why the tables spell out qint64(0): a bare 0 is an int.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tenThousand");
    QTest::addColumn<bool>("emptyAllowed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("yuan") << " 1234.56 " << false << false << true << qint64(123456);
    QTest::newRow("zero") << "0" << false << false << true << qint64(0);
    QTest::newRow("negative") << "-1" << false << false << false << qint64(0);
    QTest::newRow("three decimals") << "1.234" << false << false << false << qint64(0);
    // One wan is 10000 yuan or 1000000 cents, so six decimals still end on a whole cent: 1.234567
    // wan is 12345.67 yuan, 1234567 cents. A seventh decimal would be a fraction of a cent and is
    // refused, not rounded.
    QTest::newRow("six decimals in wan") << "1.234567" << true << false << true << qint64(1234567);
    QTest::newRow("seven decimals in wan") << "1.2345678" << true << false << false << qint64(0);
    // Blank text counts as zero only where the caller allows an empty field.
    QTest::newRow("empty allowed") << "  " << false << true << true << qint64(0);
    QTest::newRow("empty refused") << "" << false << false << false << qint64(0);
    QTest::newRow("not a number") << "12元" << false << false << false << qint64(0);
    QTest::newRow("thousands separator") << "12,345.67" << false << false << false << qint64(0);
    // The limit of 1000000000 yuan is itself accepted and one cent more is refused. The wage
    // failures below use the same limit in cents.
    QTest::newRow("largest") << "1000000000" << false << false << true << qint64(100000000000LL);
    QTest::newRow("above largest") << "1000000000.01" << false << false << false << qint64(0);
    QTest::newRow("infinite") << "inf" << false << false << false << qint64(0);
}

void SalaryMeasurementTest::parsesAmounts()
{
    QFETCH(QString, text);
    QFETCH(bool, tenThousand);
    QFETCH(bool, emptyAllowed);
    QFETCH(bool, ok);
    QFETCH(qint64, cents);
    // A start value no row expects, so a parser that reports success without writing its output
    // fails the comparison.
    qint64 parsed = -7;
    QCOMPARE(ParseAmountCents(text, tenThousand, emptyAllowed, parsed), ok);
    if (ok)
        QCOMPARE(parsed, cents);
}

void SalaryMeasurementTest::monthlyWageOfTenThousand()
{
    SalaryWageRequest request;
    request.annualBasis = false;
    // 10000.00 yuan a month. The months stay at their default of 12, giving a gross of 120000.00
    // and, at 5000.00 a month, deductions of 60000.00.
    request.salary = 1000000;
    const SalaryWageResult result = MeasureSalaryTax(request);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.gross, qint64(12000000));
    QCOMPARE(result.deductions, qint64(6000000));
    QCOMPARE(result.taxable, qint64(6000000));
    // The taxable 60000.00 spans two brackets: 36000 at 3% is 1080 and the other 24000 at 10% is
    // 2400, together 3480.00 yuan.
    QCOMPARE(result.tax, qint64(348000));
    QCOMPARE(result.net, qint64(11652000));
    const QString body = SalaryWageBody(result);
    QVERIFY(body.contains(QStringLiteral("<b>3480.00</b>元<span class=\"detail\">(应纳税所得额：60000.00元)")));
    // 3480 of the 120000 gross is 2.90%. The two monthly figures below are the yearly tax and net
    // divided by 12.
    QVERIFY(body.contains(QStringLiteral("<b class=\"rate\">2.90%</b>")));
    QVERIFY(body.contains(QStringLiteral("平均每月个税：<span class=\"detail\">290.00</span>元")));
    QVERIFY(body.contains(QStringLiteral("平均每月到手：<b class=\"net\">9710.00</b>元")));
}

void SalaryMeasurementTest::wageFailures_data()
{
    QTest::addColumn<qint64>("salary");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("social");
    QTest::addColumn<qint64>("fund");
    QTest::addColumn<qint64>("special");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    const QString salary = QStringLiteral("请填写大于 0、精确到分的工资收入。");
    const QString months = QStringLiteral("发薪月数须为 1—12 月，社保模式须有效。");
    const QString deduction = QStringLiteral("扣除金额不能为负数或超过上限。");
    QTest::newRow("zero salary") << qint64(0) << 12 << 0 << qint64(0) << qint64(0) << qint64(0) << "salary" << salary;
    QTest::newRow("salary too large") << qint64(100000000001LL) << 12 << 0 << qint64(0) << qint64(0) << qint64(0)
                                      << "salary" << salary;
    // These requests keep the default annual basis, which ignores the months selector, yet a month
    // count out of range is still refused.
    QTest::newRow("thirteen months") << qint64(100) << 13 << 0 << qint64(0) << qint64(0) << qint64(0) << "months"
                                     << months;
    QTest::newRow("bad mode") << qint64(100) << 12 << 3 << qint64(0) << qint64(0) << qint64(0) << "months" << months;
    // Fund and special are both negative, which pins the order of the checks: fund is reported
    // first.
    QTest::newRow("negative fund") << qint64(100) << 12 << 0 << qint64(0) << qint64(-1) << qint64(-1) << "fund"
                                   << deduction;
    QTest::newRow("special too large") << qint64(100) << 12 << 0 << qint64(0) << qint64(0) << qint64(100000000001LL)
                                       << "special" << deduction;
    // Social and fund are monthly while the salary is yearly: (60000 + 40001) * 12 = 1200012 cents
    // against a gross of 1200000. At 40000 the two sides are equal and the request passes, as
    // wageEdges shows.
    QTest::newRow("social above gross") << qint64(1200000) << 12 << 0 << qint64(60000) << qint64(40001) << qint64(0)
                                        << "salary"
                                        << QStringLiteral("工资不足以承担个人社保和公积金，请核对金额或地区配置。");
    // An empty expected message leaves the wording open; the test then asks just for some text.
    QTest::newRow("linked without region")
        << qint64(1200000) << 12 << 1 << qint64(0) << qint64(0) << qint64(0) << "social" << QString();
}

void SalaryMeasurementTest::wageFailures()
{
    QFETCH(qint64, salary);
    QFETCH(int, months);
    QFETCH(int, mode);
    QFETCH(qint64, social);
    QFETCH(qint64, fund);
    QFETCH(qint64, special);
    QFETCH(QString, key);
    QFETCH(QString, message);
    SalaryWageRequest request;
    request.salary = salary;
    request.months = months;
    request.linkedMode = mode;
    request.social = social;
    request.fund = fund;
    request.special = special;
    const SalaryWageResult result = MeasureSalaryTax(request);
    QVERIFY(!result.ok);
    QCOMPARE(result.fieldKey, key);
    if (message.isEmpty())
        QVERIFY(!result.message.isEmpty());
    else
        QCOMPARE(result.message, message);
    QCOMPARE(result.tax, qint64(0));
}

void SalaryMeasurementTest::wageEdges()
{
    // Annual basis: the months selector is ignored, gross is as entered.
    SalaryWageRequest annual;
    annual.salary = 1200000;
    annual.months = 3;
    annual.social = 60000;
    annual.fund = 40000;
    SalaryWageResult result = MeasureSalaryTax(annual);
    QVERIFY(result.ok);
    QCOMPARE(result.months, 12);
    QCOMPARE(result.gross, qint64(1200000));
    QCOMPARE(result.taxable, qint64(0));
    QCOMPARE(result.tax, qint64(0));
    QCOMPARE(result.net, qint64(0));   // social and fund take the whole gross: accepted

    // A typed special amount over ten months.
    SalaryWageRequest typed;
    typed.annualBasis = false;
    typed.months = 10;
    typed.salary = 2000000;
    typed.special = 150000;
    result = MeasureSalaryTax(typed);
    QVERIFY(result.ok);
    // The basic 5000.00 and the typed 1500.00 are both per month, so ten months give 6500000
    // cents. result.special keeps the monthly amount.
    QCOMPARE(result.deductions, qint64(500000 * 10 + 1500000));
    QCOMPARE(result.special, qint64(150000));
    QCOMPARE(result.supplementary, qint64(0));
    QCOMPARE(result.certificate, qint64(0));
    QVERIFY(!result.medical);

    // A confirmed choice whose review flag is missing.
    typed.deductionChoice.confirmed = true;
    result = MeasureSalaryTax(typed);
    QVERIFY(!result.ok);
    QCOMPARE(result.fieldKey, QStringLiteral("special"));
    QCOMPARE(result.message, QStringLiteral("请重新确认扣除项资格及规则。"));
}

void SalaryMeasurementTest::bonusIntervals_data()
{
    // The lower bonus that leaves at least as much after tax, or 0 when the bonus lies outside
    // such an interval.
    QTest::addColumn<qint64>("bonus");
    QTest::addColumn<qint64>("threshold");
    QTest::newRow("36000.00") << qint64(3600000) << qint64(0);
    QTest::newRow("36000.01") << qint64(3600001) << qint64(3600000);
    // The far end of the first interval. 36000.00 at 3% leaves 34920.00; 38566.67 at 10% less 210
    // pays 3646.67 and leaves the same, so it still counts as inside. One cent more leaves
    // 34920.01 and is outside.
    QTest::newRow("38566.67") << qint64(3856667) << qint64(3600000);
    QTest::newRow("38566.68") << qint64(3856668) << qint64(0);
    // Another tie at the edge: 144000.00 leaves 129810.00, and so does 160500.00 at 20% less 1410.
    QTest::newRow("160500.00") << qint64(16050000) << qint64(14400000);
    QTest::newRow("160500.01") << qint64(16050001) << qint64(0);
    QTest::newRow("1120000.00") << qint64(112000000) << qint64(96000000);
}

void SalaryMeasurementTest::bonusIntervals()
{
    QFETCH(qint64, bonus);
    QFETCH(qint64, threshold);
    const SalaryBonusResult result = MeasureBonusTax(bonus);
    QVERIFY(result.ok);
    QCOMPARE(result.threshold, threshold);
    QCOMPARE(result.net, bonus - result.tax);
    if (threshold > 0)   // inside an interval a bigger bonus never leaves more
        QVERIFY(result.net <= MeasureBonusTax(threshold).net);
}

void SalaryMeasurementTest::bonusBodies()
{
    const SalaryBonusResult plain = MeasureBonusTax(3600000);
    QCOMPARE(plain.tax, qint64(108000));
    QVERIFY(SalaryBonusBody(plain).endsWith(QStringLiteral("<p>年终奖发放金额未踩中“雷区”<br>可直接发放</p>")));
    const QString trap = SalaryBonusBody(MeasureBonusTax(3600001));
    QVERIFY2(trap.contains(QStringLiteral("可比较发放 36000.00 元时的税后金额。<br>该金额的税后奖金：34920.00 元。")),
             qPrintable(trap));
    const SalaryBonusResult zero = MeasureBonusTax(0);
    QVERIFY(!zero.ok);
    QCOMPARE(zero.message, QStringLiteral("请填写大于 0、精确到分的年终奖金额。"));
}

void SalaryMeasurementTest::combinedVerdicts()
{
    SalaryWageRequest request;
    request.salary = 6000000;   // exactly the deductions: the bonus alone is taxable
    request.bonus = 3600000;
    SalaryCombinedResult result = MeasureCombinedTax(request);
    QVERIFY(result.ok);
    // With no taxable salary both methods tax the same 36000.00 at 3%, 1080.00 yuan, which selects
    // the wording for a tie.
    QCOMPARE(result.combinedTax, result.separateTax);
    QVERIFY(SalaryCombinedBody(result).contains(QStringLiteral("【合并计税】与【单独计税】的个税相同（精确到分）")));

    request.salary = 30000000;
    result = MeasureCombinedTax(request);
    QVERIFY(result.ok);
    // Now 240000.00 of the salary is taxable. Together with the bonus, 276000.00 at 20% less 16920
    // costs 38280.00; taxed apart, 31080.00 plus 1080.00 is 32160.00.
    QVERIFY(result.combinedTax > result.separateTax);
    // Both methods start from the same gross, so the gain in net must equal the tax saved.
    QCOMPARE(result.separateNet - result.combinedNet, result.combinedTax - result.separateTax);
    QVERIFY(SalaryCombinedBody(result).contains(
        QStringLiteral("<b class=\"separate\">【单独计税】</b>的个税比<b>【合并计税】</b>省：")));

    request.bonus = 0;
    result = MeasureCombinedTax(request);
    QVERIFY(!result.ok);
    QCOMPARE(result.fieldKey, QStringLiteral("bonus"));
}

// Runs on a QCoreApplication, so no case here may create a widget.
QTEST_GUILESS_MAIN(SalaryMeasurementTest)
#include "salary_measurement_test.moc"
