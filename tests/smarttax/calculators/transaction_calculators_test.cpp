/*
 * Checks the calculators for single transactions: equity income, invoice uplift, loans, vehicle
 * rental, labour pay and personal business income. Most tests feed a table of values to a scenario
 * and look for hand-worked figures or phrases in the page, with the markup removed where a phrase
 * may span tags. The two back-solvers, which find the gross for a wanted net, are also tested by a
 * round trip: their answer goes through the forward calculation and must return the net. These
 * sweeps cover many amounts for which no figure is written down.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "smarttax/engine/tax_tables.h"

#include <QtTest>

#include <cmath>

using namespace smarttax;
using namespace smarttax::testing;

Q_DECLARE_METATYPE(Values)

// Expected figures are worked by hand from the tax rules.
class TransactionCalculatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void EquityIncome_data();
    void EquityIncome();
    void InvoiceUplift_data();
    void InvoiceUplift();
    void Loans_data();
    void Loans();
    void VehicleRental_data();
    void VehicleRental();
    void LaborNet_data();
    void LaborNet();
    void LaborNetRunsForward();
    void PersonalBusiness_data();
    void PersonalBusiness();
    void BusinessNetRunsForward();
    void BusinessNetFloorAndPrepaid_data();
    void BusinessNetFloorAndPrepaid();
};

namespace {

QString T(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Removes the tags so that an expected phrase is found even if part of it is set in bold or
// colour. Whatever stands between the tags stays as it is.
QString Plain(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text;
}

// The base is passed by value, so the changes go into a copy and the rows that share a base do not
// affect one another. A key present in both takes the changed value.
Values With(Values base, const Values &changes)
{
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// A failed QVERIFY2 returns from this helper only: the test is marked as failed, but its caller
// goes on. An empty list checks nothing.
void CheckTexts(const SmartTaxResult &result, const QStringList &texts)
{
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

// Runs a gross amount through the one-receipt calculation on the same terms and reads the net from
// the page. The label depends on whether profit is assessed; a missing key counts as 0 and selects
// the other label.
double ForwardBusinessNet(double gross, const Values &terms)
{
    const SmartTaxResult result = Run(QStringLiteral("personal-business"), With(terms, {{"gross", gross}}));
    return FigureAfter(result.html, terms.value(QStringLiteral("assessed")) == 1 ? T("本次到手金额：") : T("扣税后到手："));
}

// Takes the forward figures straight from the tax function, without a page, and deducts VAT,
// surcharge and withheld tax. The taxable amount and the expense are filled in but not needed.
double LaborNetOf(double gross, int region)
{
    double taxable = 0, expense = 0, vat = 0, surcharge = 0, tax = 0;
    LaborRemunerationTaxHalfSurcharge(gross, region, taxable, expense, vat, surcharge, tax);
    return gross - vat - surcharge - tax;
}

} // namespace

void TransactionCalculatorsTest::EquityIncome_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    // The bracket's quick deduction is part of the expected text: 120000 − 40500 = 79500, which
    // leaves 320500.
    QTest::newRow("person sells partnership share")
        << Values{{"mode", 1}, {"investor", 0}, {"target", 1}, {"gross", 400000}}
        << QStringList{T("400000 × 30% - 40500 = 79500 元"), T("税后到手：320500 元")};
    // Both ways of taxing the dividend must appear on one page: as business income at 5 %, leaving
    // 19000, and at 20 %, leaving 16000.
    QTest::newRow("person dividend from partnership")
        << Values{{"mode", 0}, {"investor", 0}, {"target", 1}, {"gross", 20000}}
        << QStringList{T("20000 × 5% = 1000 元"), T("税后到手：19000 元(无需缴纳印花税)"), T("税后到手：16000 元")};
    // Stamp duty is 0.05 % of 100000, or 50, and a person pays half, 25. The net is 100000 − 20000
    // − 25 = 79975.
    QTest::newRow("person sells company shares")
        << Values{{"mode", 1}, {"investor", 0}, {"target", 0}, {"gross", 100000}}
        << QStringList{T("需缴个税：20000 元"), T("需缴印花税：25 元"), T("税后到手：79975 元")};
    // The company bears the full stamp duty of 50, unlike the person above: 100000 − 15000 − 50 =
    // 84950.
    QTest::newRow("high-tech company sells subsidiary shares")
        << Values{{"mode", 1}, {"investor", 1}, {"target", 0}, {"gross", 100000}, {"incomeRate", 15}}
        << QStringList{T("高新技术企业”，企业所得税按照15%"), T("需缴企业所得税：15000 元"), T("需缴印花税：50 元"),
                       T("税后到手：84950 元")};
    QTest::newRow("small company dividend from partnership")
        << Values{{"mode", 0}, {"investor", 1}, {"target", 1}, {"gross", 100000}, {"incomeRate", 5}}
        << QStringList{T("小微企业"), T("需缴企业所得税：5000 元"), T("税后到手：95000 元"), T("财税〔2008〕159 号")};
    QTest::newRow("company dividend from company")
        << Values{{"mode", 0}, {"investor", 1}, {"target", 0}, {"gross", 100000}}
        << QStringList{T("免税收入"), T("第二十六条")};
    // A share sale by a sole proprietorship falls under the business brackets, not the flat 20 %:
    // 100000 − 9500 − 25 = 90475.
    QTest::newRow("sole proprietorship sells share")
        << Values{{"mode", 1}, {"investor", 2}, {"target", 1}, {"gross", 100000}}
        << QStringList{T("100000 × 20% - 10500 = 9500 元"), T("缴印花税：25 元"), T("税后到手：90475 元")};
    // A dividend, by contrast, is taxed at a flat 20 %, with no stamp duty: 80000 remain.
    QTest::newRow("sole proprietorship dividend")
        << Values{{"mode", 0}, {"investor", 2}, {"target", 0}, {"gross", 100000}}
        << QStringList{T("缴个税：20000 元"), T("税后到手：80000 元")};
    // A partnership pays no income tax itself, so the page explains the taxation of the partners
    // instead of giving one net amount.
    QTest::newRow("partnership dividend") << Values{{"mode", 0}, {"investor", 3}, {"target", 0}, {"gross", 100000}}
                                          << QStringList{T("先分后税"), T("1）合伙人是个人的情况")};
}

void TransactionCalculatorsTest::EquityIncome()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("equity-income"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    // This calculator reports through the page only, so its list of result rows stays empty.
    QVERIFY(result.rows.isEmpty());
    const QString text = Plain(result.html);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void TransactionCalculatorsTest::InvoiceUplift_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("vat");
    QTest::addColumn<double>("surcharge");
    QTest::addColumn<double>("stamp");
    // An uplift of −1 means that it is not checked. In the first row the purchases without VAT are
    // 10000 / 0.13 = 76923.08, so the profit is 100000 − 360 − 59.98 − 76923.08 = 22656.94 and its
    // tax 5664.24. All taxes come to 9084.22, which is 8.04 % of 113000.
    QTest::addColumn<double>("uplift");
    QTest::addColumn<bool>("halved");
    // S = 100000, T = 3000, A = 360, X = 86923.08, D = (X + G) × 0.3‰, R = S − A − D − C, K = 25 % R.
    QTest::newRow("general 13%") << Values{{"gross", 113000}, {"general", 1}, {"burden", 3}, {"region", 0}}
                                 << 3000.0 << 360.0 << 59.98 << 8.04 << false;
    // The small-profit rate also halves the surcharge and the stamp duty. Profit is 22866.93 and
    // its tax at 5 % is 1143.35; the taxes of 4353.34 are 3.85 % of 113000.
    QTest::newRow("general 13%, small profit")
        << Values{{"gross", 113000}, {"general", 1}, {"burden", 3}, {"region", 0}, {"incomeRate", 5}} << 3000.0
        << 180.0 << 29.99 << 3.85 << true;
    // The burden of 30 % leaves purchases of 70000. VAT and surcharge are 0, and the stamp duty is
    // 170000 × 0.03 % ÷ 2 = 25.50.
    QTest::newRow("small-scale under the exemption")
        << Values{{"gross", 100000}, {"general", 0}, {"invoiceType", 0}, {"burden", 30}} << 0.0 << 0.0
        << (100000 + 70000) * 0.0003 * 0.5 << -1.0 << true;
    // 404000 / 1.01 = 400000 carries 1 % VAT, 4000. The surcharge is 4000 × 12 % ÷ 2 = 240, and
    // the stamp duty uses the sale with VAT and the purchases of 280000: 684000 × 0.03 % ÷ 2 =
    // 102.60.
    QTest::newRow("small-scale at the exemption edge")
        << Values{{"gross", 404000}, {"general", 0}, {"invoiceType", 0}, {"burden", 30}} << 4000.0 << 240.0
        << (404000 + 400000 * 0.7) * 0.0003 * 0.5 << -1.0 << true;
}

void TransactionCalculatorsTest::InvoiceUplift()
{
    QFETCH(Values, values);
    QFETCH(double, vat);
    QFETCH(double, surcharge);
    QFETCH(double, stamp);
    QFETCH(double, uplift);
    QFETCH(bool, halved);
    const SmartTaxResult result = Run(QStringLiteral("invoice-uplift"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(FigureAfter(result.html, T("缴增值税：")), vat);
    QCOMPARE(FigureAfter(result.html, T("缴附加税：")), surcharge);
    QCOMPARE(FigureAfter(result.html, T("缴印花税：")), std::round(stamp * 100) / 100);
    if (uplift >= 0)
        QCOMPARE(result.upliftRate, uplift);
    // The phrase on halving stands once for the surcharge and once for the stamp duty. With no
    // surcharge to halve only the stamp duty mentions it, and a payer without the relief sees
    // neither.
    QCOMPARE(result.html.count(T("可减半征收")), halved && surcharge > 0 ? 2 : halved ? 1 : 0);
}

void TransactionCalculatorsTest::Loans_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    // The other rows change only what they test; this loan bears 100000 × 6 % = 6000 interest for
    // a year.
    const Values base{{"principal", 100000}, {"annualRate", 6}, {"months", 12}, {"chargeInterest", 1},
                      {"capitalPaid", 1}, {"unpaidCapital", 0}, {"lpr", 0}, {"region", 0}};
    // I = 6000; VAT = 6000 / 1.01 × 1 % = 59.41; S = 59.41 × 7 % ÷ 2 = 2.08; P = (6000 − 59.41 − 2.08) × 20 %.
    QTest::newRow("personal 6000 interest")
        << "loan-personal" << base
        << QStringList{T("为 6000.00 元"), T("增值税：59.41 元"), T("附加税：2.08 元"), T("个税：1187.70 元"),
                       T("合计缴税：1249.19 元"), T("利息收入税后到手：4750.81 元"), T("无法计算")}
        << QString();
    // Interest of 20000 × 5 % = 1000 is small enough for a receipt and bears no VAT, so the income
    // tax is simply 20 % of it, 200.
    QTest::newRow("personal 1000 interest, receipt")
        << "loan-personal" << With(base, {{"principal", 20000}, {"annualRate", 5}})
        << QStringList{T("收据"), T("个税：200.00 元")} << QString();
    QTest::newRow("personal free loan") << "loan-personal" << With(base, {{"chargeInterest", 0}, {"lpr", 3.45}})
                                        << QStringList{T("不需要缴纳"), T("不存在")} << QString();
    // 6000 / 1.06 × 6 %; deductible 100000 × 3.45 % = 3450.
    QTest::newRow("corporate with LPR") << "loan-corporate" << With(base, {{"lpr", 3.45}, {"vatRate", 6}})
                                        << QStringList{T("增值税：339.62 元(税率6%)"), T("3450.00 元")} << QString();
    // The deductible interest is the lower of the agreed rate and the LPR. At an LPR of 8 % the
    // limit would be 8000, so the agreed 6000 counts in full.
    QTest::newRow("LPR above the agreed rate") << "loan-corporate" << With(base, {{"lpr", 8}, {"vatRate", 1}})
                                               << QStringList{T("(税率1%,季度普票30万内免征)"), T("6000.00 元")}
                                               << QString();
    // With neither interest nor a reference rate there is nothing to estimate from. The run still
    // succeeds and says so on the page.
    QTest::newRow("corporate free loan without LPR")
        << "loan-corporate" << With(base, {{"chargeInterest", 0}, {"vatRate", 6}})
        << QStringList{T("无法估算出借方的利息收入及税费")} << QString();
    // Unpaid capital equal to the principal leaves no part of the loan whose interest is
    // deductible.
    const Values unpaid = With(base, {{"lpr", 3.45}, {"capitalPaid", 0}, {"unpaidCapital", 100000}});
    QTest::newRow("unpaid capital covers the loan") << "loan-personal" << unpaid
                                                    << QStringList{T("全部利息均不得税前扣除")} << QString();
    // (100000 − 40000) × 3.45 % = 2070.
    QTest::newRow("unpaid capital part") << "loan-personal" << With(unpaid, {{"unpaidCapital", 40000}})
                                         << QStringList{T("2070.00 元")} << QString();
    // Saying that capital is unpaid without giving the amount is an input error, so the row
    // expects a message and no texts.
    QTest::newRow("unpaid without amount") << "loan-personal" << With(unpaid, {{"unpaidCapital", 0}})
                                           << QStringList() << T("未全部实缴的模式下，请输入具体的未实缴金额");
}

void TransactionCalculatorsTest::Loans()
{
    QFETCH(QString, id);
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    const SmartTaxResult result = Run(id, values);
    // The message must be empty on success and exact on failure, and the ok flag must agree with
    // it.
    QCOMPARE(result.message, error);
    QCOMPARE(result.ok, error.isEmpty());
    CheckTexts(result, texts);
    // An interest-free personal loan gets exactly three paragraphs, so a stray or missing section
    // shows up even when the phrases are found.
    if (id == QLatin1String("loan-personal") && values.value(QStringLiteral("chargeInterest")) == 0)
        QCOMPARE(result.html.count(QStringLiteral("<p>")), 3);
    if (!error.isEmpty())
        QVERIFY(result.rows.isEmpty() && result.html.isEmpty());
}

void TransactionCalculatorsTest::VehicleRental_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("error");
    const Values agreed{{"rent", 1000}, {"months", 1}, {"agreement", 1}, {"employee", 0}, {"region", 0}};
    // A rent of 1000 bears no VAT. Stamp duty is 0.1 % halved, 0.50, and with the fixed deduction
    // of 800 the tax is (1000 − 0.50 − 800) × 20 % = 39.90.
    QTest::newRow("receipt rent") << agreed
                                  << QStringList{T("缴增值税：0.00 元"), T("缴印花税：0.50 元"), T("缴个税：39.90 元"),
                                                 T("凭收据入账的一般可免征")}
                                  << QString();
    // VAT 40, B = 4000 exactly, S = 1.40, E = 2.00, P = (4000 − 1.4 − 2 − 800) × 20 % = 639.32.
    QTest::newRow("exactly 4000 after VAT") << With(agreed, {{"rent", 4040}})
                                            << QStringList{T("缴增值税：40.00 元"), T("缴个税：639.32 元"), T("− 800")}
                                            << QString();
    // VAT 49.50, B 4950.50, S 1.73, E 2.48, P = (4950.50 − 1.73 − 2.48) × 80 % × 20 % = 791.41.
    QTest::newRow("above 4000") << With(agreed, {{"rent", 5000}})
                                << QStringList{T("缴个税：791.41 元"), T("× 80% × 20%")} << QString();
    // The fixed deduction of 800 exceeds the rent of 500, so the tax must stop at 0 and not turn
    // negative.
    QTest::newRow("tax floor") << With(agreed, {{"rent", 500}}) << QStringList{T("缴个税：0.00 元")} << QString();
    // Salary alone: (8000 − 1000 − 5000 − 500 − 2000) × 12 < 0 → 0; with 3000 rent: 2500 × 12 × 3 % = 900.
    QTest::newRow("employee without agreement")
        << Values{{"rent", 3000}, {"months", 1}, {"agreement", 0}, {"employee", 1}, {"salary", 8000}, {"social", 1000},
                  {"fund", 500}, {"special", 2000}}
        << QStringList{T("员工原工资部分年缴纳个税：0.00 元"), T("并入工资后年缴纳个税：900.00 元"), T("年个税上涨：900.00 元"),
                       T("全年租金到手：35100.00 元")}
        << QString();
    // Salary and rent together make 3100 a month, below the allowance of 5000, so the tax is 0
    // before and after.
    QTest::newRow("employee, tax unchanged")
        << Values{{"rent", 100}, {"months", 1}, {"agreement", 0}, {"employee", 1}, {"salary", 3000}}
        << QStringList{T("无需负担个税")} << QString();
    // Someone who is not an employee has no salary to add the rent to, so the page advises signing
    // an agreement. This is advice, not an error.
    QTest::newRow("outsider without agreement") << With(agreed, {{"agreement", 0}})
                                                << QStringList{T("签订（或补签）租车协议")} << QString();
}

void TransactionCalculatorsTest::VehicleRental()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    const SmartTaxResult result = Run(QStringLiteral("vehicle-rental"), values);
    QCOMPARE(result.message, error);
    QCOMPARE(result.ok, error.isEmpty());
    CheckTexts(result, texts);
}

void TransactionCalculatorsTest::LaborNet_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<int>("region");
    QTest::addColumn<double>("gross");
    QTest::addColumn<QStringList>("texts");
    // The fixed deduction of 800 absorbs the whole payment, so gross and net are equal.
    QTest::newRow("800 is free") << 800.0 << 0 << 800.0 << QStringList{T("无需缴纳任何税费")};
    // Working forward: (925 − 800) × 20 % = 25, so 900 remain. The overall rate is 25 / 925 = 2.70
    // %.
    QTest::newRow("900 without VAT") << 900.0 << 0 << 925.0
                                     << QStringList{T("缴增值税： 0  元"), T("预缴劳务报酬个税：25.00 元，税率档位：20%"),
                                                    T("综合税率：2.70%")};
    // Let B be the pay without 1 % VAT and s = 0.00035 the surcharge on it. The tax is 20 % of 0.8
    // B − s B, so the net is B × (0.84 − 0.8 s). For 5000 this gives a gross of 1.01 B = 6013.91.
    QTest::newRow("5000 urban") << 5000.0 << 0 << std::round(1.01 * 5000 / (0.84 - 0.8 * 0.00035) * 100) / 100
                                << QStringList{T("税率档位：20%")};
    // In the 40 % bracket the quick deduction of 7000 comes off the tax, so it is subtracted from
    // the net before dividing: net = B × (0.68 − 0.6 s) + 7000, with s = 0.0003 in this region.
    QTest::newRow("80000 elsewhere") << 80000.0 << 2 << std::round(1.01 * (80000 - 7000) / (0.68 - 0.6 * 0.0003) * 100) / 100
                                     << QStringList{T("税率档位：40%")};
}

void TransactionCalculatorsTest::LaborNet()
{
    QFETCH(double, net);
    QFETCH(int, region);
    QFETCH(double, gross);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("labor-net"), {{"net", net}, {"region", region}});
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(FigureAfter(result.html, T("税前支付：")), gross);
    CheckTexts(result, texts);
}

// Every answer, run forward through the labour withholding, gives the net back.
void TransactionCalculatorsTest::LaborNetRunsForward()
{
    for (int region = 0; region <= 2; ++region) {
        // The nets grow by a factor, so a few steps pass through small and large amounts alike,
        // and the added 3.17 gives odd cents: 100, 140.17, 195.20 and so on.
        for (double net = 100; net < 200000; net = net * 1.37 + 3.17) {
            const double rounded = std::round(net * 100) / 100;
            const SmartTaxResult result = Run(QStringLiteral("labor-net"), {{"net", rounded}, {"region", region}});
            const double gross = FigureAfter(result.html, T("税前支付："));
            // The gross is rounded to a cent before it is run forward, and the taxes are then
            // worked out from that gross, so the net may miss by about one cent.
            QVERIFY2(std::fabs(LaborNetOf(gross, region) - rounded) < 0.011,
                     qPrintable(QStringLiteral("net %1 region %2 gross %3").arg(rounded).arg(region).arg(gross)));
        }
    }
}

void TransactionCalculatorsTest::PersonalBusiness_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("texts");
    // Under 1010 there is no VAT or surcharge, so only 5 % income tax is due: 1000 − 50 = 950.
    QTest::newRow("below 1010") << Values{{"gross", 1000}}
                                << QStringList{T("所以其增值税和附加税都为：0"), T("本次领取收入需缴纳个税：50.00 元"),
                                               T("扣税后到手：950.00 元")};
    // I0 = 30000 from 1500 prepaid; T = 30000 + 10000 = 40000 → 2500, this time 1000 (no VAT under 1010? no: 10000).
    QTest::newRow("prepaid credited, assessed")
        << Values{{"gross", 10000}, {"assessed", 1}, {"profitRate", 100}, {"prepaid", 1500}}
        << QStringList{T("全年需缴个税：2500.00 元，前期已缴纳：1500.00 元，所以本次需缴纳：1000.00 元")};
    // 5050 / 1.01 = 5000, so VAT is 50 and surcharge 50 × 7 % ÷ 2 = 1.75. Costs of 40000 take all
    // the profit, the year's tax does not change, and 5050 − 51.75 = 4998.25 is paid out.
    QTest::newRow("cost leaves nothing to tax")
        << Values{{"gross", 5050}, {"costOrProfitRate", 40000}, {"prepaid", 1500}}
        << QStringList{T("全年缴纳个税维持不变"), T("扣税后到手：4998.25 元"),
                       T("再扣除成本费用实际到手")};
    // The prepaid tax above the year's tax is no refund: this time 0, not negative.
    QTest::newRow("prepaid above the year's tax")
        << Values{{"gross", 5050}, {"costOrProfitRate", 5000}, {"prepaid", 7500}}
        << QStringList{T("所以本次需缴纳：0.00 元")};
}

void TransactionCalculatorsTest::PersonalBusiness()
{
    QFETCH(Values, values);
    QFETCH(QStringList, texts);
    const SmartTaxResult result = Run(QStringLiteral("personal-business"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    CheckTexts(result, texts);
}

// The back-solvers' answers, run forward through the one-receipt calculation,
// give the required net to the cent over a sweep of nets, costs, rates and prepaid tax.
void TransactionCalculatorsTest::BusinessNetRunsForward()
{
    // The sets combine both ways of finding the profit, from costs and from an assessed rate, with
    // no, small and large prepaid tax and all three regions. Prepaid tax moves the starting point
    // in the yearly brackets, so the solver has to begin in different ones.
    const QList<Values> terms{
        {{"assessed", 0}, {"costOrProfitRate", 0}, {"prepaid", 0}, {"region", 0}},
        {{"assessed", 0}, {"costOrProfitRate", 20000}, {"prepaid", 0}, {"region", 1}},
        {{"assessed", 0}, {"costOrProfitRate", 5000}, {"prepaid", 1500}, {"region", 2}},
        {{"assessed", 1}, {"profitRate", 10}, {"prepaid", 0}, {"region", 0}},
        {{"assessed", 1}, {"profitRate", 60}, {"prepaid", 1500}, {"region", 2}},
        {{"assessed", 0}, {"costOrProfitRate", 0}, {"prepaid", 60000}, {"region", 0}},
    };
    for (const Values &term : terms) {
        // Growing by a factor of 1.61 takes the nets from 50 to 3 million in few steps, past the
        // VAT limit and through the brackets.
        for (double net = 50; net < 3000000; net = net * 1.61 + 7.3) {
            const double rounded = std::round(net * 100) / 100;
            // The net is added to the same terms that later go into the forward run, so the two
            // calculations differ only in their direction.
            const SmartTaxResult result = Run(QStringLiteral("personal-business-net"), With(term, {{"net", rounded}}));
            QVERIFY2(result.ok, qPrintable(result.message));
            // The page labels the gross differently for assessed profit, and the wrong label would
            // find no figure.
            const double gross = FigureAfter(result.html, term.value(QStringLiteral("assessed")) == 1 ? T("税前支付：")
                                                                                                       : T("税前应支付："));
            const double forward = ForwardBusinessNet(gross, term);
            QVERIFY2(std::fabs(forward - rounded) < 0.015,
                     qPrintable(QStringLiteral("net %1 gross %2 forward %3").arg(rounded).arg(gross).arg(forward)));
        }
    }
}

void TransactionCalculatorsTest::BusinessNetFloorAndPrepaid_data()
{
    // A gross of −1 marks a row without a figure worked by hand, which is checked by the forward
    // run alone. In the first row VAT is G / 101 and the surcharge 3.5 % of it, so G = 1978.85 /
    // 0.989752 = 1999.34.
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("gross");
    // Cost pushes the taxable amount below 0: only VAT and surcharge, G × (1 − 1.035 / 101) = 1978.85.
    QTest::newRow("cost above the receipt") << Values{{"net", 1978.85}, {"costOrProfitRate", 20000}} << 1999.34;
    // 1500 prepaid: I0 = 30000, this time 10 % of G without VAT: 0.9 G = 100.
    QTest::newRow("prepaid, below 1010") << Values{{"net", 100}, {"prepaid", 1500}} << 111.11;
    // No cost, no prepaid: 100000 lies past the first bracket.
    QTest::newRow("100000 urban") << Values{{"net", 100000}} << -1.0;
}

void TransactionCalculatorsTest::BusinessNetFloorAndPrepaid()
{
    QFETCH(Values, values);
    QFETCH(double, gross);
    const SmartTaxResult result = Run(QStringLiteral("personal-business-net"), values);
    QVERIFY2(result.ok, qPrintable(result.message));
    const double answer = FigureAfter(result.html, T("税前应支付："));
    if (gross > 0)
        QCOMPARE(answer, gross);
    // This holds for every row, with or without a fixed gross: the answer on the page, run forward
    // on the same terms, must return the wanted net.
    QVERIFY(std::fabs(ForwardBusinessNet(answer, values) - values.value(QStringLiteral("net"))) < 0.015);
}

QTEST_APPLESS_MAIN(TransactionCalculatorsTest)
#include "transaction_calculators_test.moc"
