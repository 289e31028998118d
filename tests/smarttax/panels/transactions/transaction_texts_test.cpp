#include "smarttax/panels/entities/individual_tax_summary.h"
#include "smarttax/panels/transactions/invoice_tax_summary.h"
#include "smarttax/panels/transactions/vehicle_trade_text.h"

#include <QtTest>

using namespace smarttax;

namespace {

using Rows = QList<QPair<QString, double>>;
using Values = QMap<QString, double>;

SmartTaxResult Result(const Rows &rows, const Values &figures = {})
{
    SmartTaxResult result;
    result.ok = true;
    for (const auto &row : rows) {
        SmartTaxResultRow item;
        item.key = row.first;
        item.amount = row.second;
        result.rows << item;
    }
    result.figures = figures;
    return result;
}

const QString kY = QStringLiteral("<span style=\"font-size:14px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">");

}   // namespace

Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Values)

class TransactionTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void resultRowAmountTakesTheFirstExactKey();
    void discountNumeral_data();
    void discountNumeral();
    void purchaseVatParagraph_data();
    void purchaseVatParagraph();
    void purchaseSummary_data();
    void purchaseSummary();
    void purchaseAboveFiveMillionUsesDepreciation();
    void saleVatParagraph_data();
    void saleVatParagraph();
    void saleIncomeTax_data();
    void saleIncomeTax();
    void invoiceVatLine_data();
    void invoiceVatLine();
    void invoiceSurchargeAndStamp_data();
    void invoiceSurchargeAndStamp();
    void invoiceNoteTotalsAndZeroLines();
};

void TransactionTextsTest::resultRowAmountTakesTheFirstExactKey()
{
    const SmartTaxResult result = Result({{"vat", 10}, {"vat", 20}, {"Tax", 5}});
    QCOMPARE(ResultRowAmount(result, QStringLiteral("vat")), 10.0);
    QCOMPARE(ResultRowAmount(result, QStringLiteral("tax")), 0.0);
    QCOMPARE(ResultRowAmount(result, QStringLiteral("none")), 0.0);
}

void TransactionTextsTest::discountNumeral_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("numeral");
    QTest::newRow("0.75") << 0.75 << QStringLiteral("七五");
    QTest::newRow("0.85") << 0.85 << QStringLiteral("八五");
    QTest::newRow("0.5") << 0.5 << QStringLiteral("五");
    QTest::newRow("0.29 read as decimal") << 0.29 << QStringLiteral("二九");
    QTest::newRow("0.57 read as decimal") << 0.57 << QStringLiteral("五七");
    QTest::newRow("0.05") << 0.05 << QStringLiteral("零点五");
    QTest::newRow("0.004") << 0.004 << QStringLiteral("零");
    QTest::newRow("1.0") << 1.0 << QString();
    QTest::newRow("0.1") << 0.1 << QStringLiteral("一");
    // Just below a boundary the digits are those written, not the next ones.
    QTest::newRow("0.2899999999999") << 0.2899999999999 << QStringLiteral("二八");
    QTest::newRow("0.0899999999999") << 0.0899999999999 << QStringLiteral("零点八");
}

void TransactionTextsTest::discountNumeral()
{
    QFETCH(double, fraction);
    QFETCH(QString, numeral);
    QCOMPARE(DiscountNumeral(fraction), numeral);
}

void TransactionTextsTest::purchaseVatParagraph_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("expected");   // empty: no paragraph
    QTest::newRow("credited, halved surcharge")
        << Values{{"gross", 113000}, {"incomeRate", 5}, {"general", 1}} << Rows{{"credit", 13000}, {"surchargeReduction", 780}}
        << QStringLiteral("<p>可抵增值税：<strong style=\"color:#e8e810;\">13000.00</strong>元<span style=\"font-size:14px;"
                          "font-family:'微软雅黑';color:#01c5e0;\"> (一般纳税人企业购入车辆取得专票按</span><span style=\""
                          "font-size:15px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">13%</span><span style=\""
                          "font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">抵扣)</span>，抵附加税：<strong style=\""
                          "color:#e8e810;\">780.00</strong>元<span style=\"font-size:14px;font-family:'微软雅黑';color:"
                          "#01c5e0;\">“=增值税×12%÷2”</span></p>");
    QTest::newRow("small-scale") << Values{{"gross", 100}} << Rows{}
                                 << QStringLiteral("小规模纳税人购入车辆，");
    QTest::newRow("second-hand") << Values{{"gross", 100}, {"general", 1}} << Rows{}
                                 << QStringLiteral("二手车不能开具专票，");
    QTest::newRow("ordinary invoice") << Values{{"gross", 100}, {"general", 1}, {"newCar", 1}} << Rows{}
                                      << QStringLiteral("购入车辆取得的是普票，");
    QTest::newRow("new car on special invoice, no credit")
        << Values{{"general", 1}, {"newCar", 1}, {"specialInvoice", 1}} << Rows{} << QString();
}

void TransactionTextsTest::purchaseVatParagraph()
{
    QFETCH(Values, values);
    QFETCH(Rows, rows);
    QFETCH(QString, expected);
    const QStringList paragraphs = DescribeVehiclePurchase(values, Result(rows));
    if (expected.isEmpty())
        QVERIFY(paragraphs.first().isEmpty());
    else if (expected.startsWith(QLatin1String("<p>")))
        QCOMPARE(paragraphs.first(), expected);
    else
        QVERIFY2(paragraphs.first().contains(expected + QStringLiteral("</span>") + kY + QStringLiteral("无法抵扣")),
                 qPrintable(paragraphs.first()));
}

void TransactionTextsTest::purchaseSummary_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("tail");
    const QString n = QStringLiteral("<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">");
    QTest::newRow("a quarter saved")
        << Values{{"gross", 400000}, {"annualVehicleCosts", 10000}, {"incomeRate", 25}}
        << Rows{{"credit", 40000}, {"surchargeReduction", 2000}, {"incomeReduction", 48000}, {"basis", 360000}}
        << QStringLiteral("元 ") + n + QStringLiteral("(40000.00+2000.00+48000.00+10000.00，相当于买车打</span>") + kY
               + QStringLiteral("七五</span>") + n + QStringLiteral("折)</span></p>");
    QTest::newRow("no credit, running costs")
        << Values{{"gross", 100000}, {"annualVehicleCosts", 5000}} << Rows{{"incomeReduction", 25000}}
        << QStringLiteral("元 ") + n + QStringLiteral("(25000.00+5000.00，相当于买车打</span>") + kY
               + QStringLiteral("七</span>") + n + QStringLiteral("折)</span></p>");
    QTest::newRow("no terms quotes the income tax alone")
        << Values{{"gross", 100000}} << Rows{{"incomeReduction", 25000}}
        << QStringLiteral("元 ") + n + QStringLiteral("(25000.00，相当于买车打</span>") + kY
               + QStringLiteral("七五</span>") + n + QStringLiteral("折)</span></p>");
    QTest::newRow("savings reach the price")
        << Values{{"gross", 1000}, {"annualVehicleCosts", 1000}} << Rows{{"incomeReduction", 250}}
        << QStringLiteral("1250.00</strong>元") + n + QStringLiteral("(250.00+1000.00)</span></p>");
    QTest::newRow("nothing saved on a free car") << Values{} << Rows{}
                                                 << QStringLiteral("0.00</strong>元</p>");
}

void TransactionTextsTest::purchaseSummary()
{
    QFETCH(Values, values);
    QFETCH(Rows, rows);
    QFETCH(QString, tail);
    const QStringList paragraphs = DescribeVehiclePurchase(values, Result(rows));
    QVERIFY2(paragraphs.last().endsWith(tail), qPrintable(paragraphs.last()));
    QVERIFY(paragraphs.last().startsWith(QStringLiteral("<p><strong style=\"color:#01c5e0;\">总结</strong>")));
    QCOMPARE(paragraphs.size(), values.value(QStringLiteral("annualVehicleCosts")) > 0 ? 5 : 4);
}

void TransactionTextsTest::purchaseAboveFiveMillionUsesDepreciation()
{
    const Values values{{"gross", 6000000}, {"residual", 300000}, {"years", 4.9}, {"incomeRate", 25}};
    const QStringList paragraphs =
        DescribeVehiclePurchase(values, Result({{"basis", 6000000}, {"incomeReduction", 290000}}));
    QVERIFY2(paragraphs.at(1).endsWith(QStringLiteral("“=(6000000.00-300000.00)÷4×25%”</span></p>")),
             qPrintable(paragraphs.at(1)));
    QVERIFY(paragraphs.at(2).contains(QStringLiteral("：购车金额超")));
    const QStringList credited = DescribeVehiclePurchase(
        values, Result({{"basis", 5500000}, {"credit", 500000}, {"incomeReduction", 290000}}));
    QVERIFY(credited.at(1).contains(QStringLiteral("“=(6000000.00-500000.00-300000.00)÷4×25%”")));
    const QStringList within = DescribeVehiclePurchase(values, Result({{"basis", 5000000}}));
    QVERIFY(within.at(1).contains(QStringLiteral("“=6000000.00×25%”")));
    QVERIFY(within.at(2).contains(QStringLiteral("：购车金额在")));
}

void TransactionTextsTest::saleVatParagraph_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("note");
    QTest::newRow("general credited, halved") << Values{{"gross", 113000}, {"general", 1}, {"credited", 1}, {"incomeRate", 5}}
                                              << QStringList{QStringLiteral("缴增值税："), QStringLiteral("“=113000.00÷(1+13%)×13%”"),
                                                             QStringLiteral("“=100.00×12%÷2”")}
                                              << QString();
    QTest::newRow("general not credited") << Values{{"gross", 1000}, {"general", 1}, {"region", 1}, {"incomeRate", 25}}
                                          << QStringList{QStringLiteral("“=1000.00÷(1+3%)×2%”"),
                                                         QStringLiteral("“=100.00×10%”")}
                                          << QString();
    QTest::newRow("small 3% ordinary at the limit") << Values{{"gross", 300100}, {"region", 2}}
                                                    << QStringList{QStringLiteral("计算出的增值税为："),
                                                                   QStringLiteral("“=300100.00÷(1+3%)×2%”"),
                                                                   QStringLiteral("“=100.00×6%÷2”")}
                                                    << QStringLiteral("可享受");
    QTest::newRow("small 1% ordinary above the limit") << Values{{"gross", 400000}, {"invoiceType", 1}}
                                                       << QStringList{QStringLiteral("“=400000.00÷(1+1%)×1%”")}
                                                       << QStringLiteral("不能");
    QTest::newRow("small 3% special") << Values{{"gross", 1000}, {"invoiceType", 2}}
                                      << QStringList{QStringLiteral("“=1000.00÷(1+3%)×3%”")} << QStringLiteral("不能");
    QTest::newRow("small 1% special never exempt") << Values{{"gross", 1000}, {"invoiceType", 3}}
                                                   << QStringList{QStringLiteral("“=1000.00÷(1+1%)×1%”")}
                                                   << QStringLiteral("不能");
}

void TransactionTextsTest::saleVatParagraph()
{
    QFETCH(Values, values);
    QFETCH(QStringList, parts);
    QFETCH(QString, note);
    const QStringList paragraphs = DescribeVehicleSale(values, Result({{"vat", 100}, {"surcharge", 6}}));
    for (const QString &part : parts)
        QVERIFY2(paragraphs.first().contains(part), qPrintable(paragraphs.first()));
    if (note.isEmpty())
        QCOMPARE(paragraphs.size(), 3);
    else
        QVERIFY2(paragraphs.at(1).contains(note), qPrintable(paragraphs.at(1)));
}

void TransactionTextsTest::saleIncomeTax_data()
{
    QTest::addColumn<double>("residual");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("price less VAT equals the residual") << 900.0 << 1;
    QTest::newRow("a gain") << 500.0 << 2;
}

void TransactionTextsTest::saleIncomeTax()
{
    QFETCH(double, residual);
    QFETCH(int, paragraphs);
    const Values values{{"gross", 1000}, {"general", 1}, {"residual", residual}, {"incomeRate", 25}};
    const QStringList texts = DescribeVehicleSale(values, Result({{"vat", 100}, {"incomeTax", 100}}));
    QCOMPARE(texts.size(), 1 + paragraphs);
    if (paragraphs == 1) {
        QCOMPARE(texts.last(), QStringLiteral("<p>卖价低于残值，<strong style=\"color:#f4550c;\">无需</strong>缴纳企业所得税</p>"));
    } else {
        QVERIFY(texts.last().contains(QStringLiteral("“=(卖出价格1000.00-增值税100.00-残值500.00)×25%”")));
        QVERIFY(texts.last().contains(QStringLiteral("<strong style=\"color:#ef63fc;\">盈利</strong>")));
    }
}

void TransactionTextsTest::invoiceVatLine_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<Values>("values");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("formula");
    QTest::newRow("small 3% special") << true << Values{{"gross", 10300}, {"invoiceType", 2}} << Rows{{"vat", 300}}
                                      << QStringLiteral("(“=10300.00÷(1+3%)×3%”)");
    QTest::newRow("small other invoice") << true << Values{{"gross", 10100}, {"invoiceType", 0}} << Rows{{"vat", 100}}
                                         << QStringLiteral("(“=10100.00÷(1+1%)×1%”)");
    QTest::newRow("general without credit")
        << false << Values{{"gross", 10600}, {"outputRate", 6}, {"inputType", 5}} << Rows{{"vat", 600}}
        << QStringLiteral("(“=10600.00÷(1+6%)×6%”)");
    QTest::newRow("general 13% input")
        << false << Values{{"gross", 10600}, {"cost", 1130}, {"outputRate", 6}, {"inputType", 0}}
        << Rows{{"vat", 470}, {"credit", 130}}
        << QStringLiteral("(“=销项税额10600.00÷(1+6%)×6%-进项税额1130.00÷(1+13%)×13%”)");
    QTest::newRow("general farm produce")
        << false << Values{{"gross", 10600}, {"cost", 1000}, {"outputRate", 6}, {"inputType", 6}}
        << Rows{{"vat", 510}, {"credit", 90}} << QStringLiteral("(“=销项税额10600.00÷(1+6%)×6%-进项税额1000.00×9%”)");
    QTest::newRow("general type 7")
        << false << Values{{"gross", 10600}, {"cost", 1030}, {"outputRate", 6}, {"inputType", 7}}
        << Rows{{"vat", 510}, {"credit", 90}}
        << QStringLiteral("(“=销项税额10600.00÷(1+6%)×6%-进项税额1030.00÷(1+3%)×9%”)");
}

void TransactionTextsTest::invoiceVatLine()
{
    QFETCH(bool, small);
    QFETCH(Values, values);
    QFETCH(Rows, rows);
    QFETCH(QString, formula);
    const QStringList lines = BuildInvoiceTaxSummaryHtml(Result(rows, values), small).split(QLatin1Char('\n'));
    QVERIFY2(lines.first().startsWith(QStringLiteral("<p>缴增值税：<strong style=\"color:#e8e810;\">")), qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(formula + QStringLiteral("</span></p>")), qPrintable(lines.first()));
}

void TransactionTextsTest::invoiceSurchargeAndStamp_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("surcharge");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("city") << false << Values{{"gross", 1000}, {"incomeRate", 25}} << QStringLiteral("(“=60.00×12%”，")
                          << QStringLiteral("(“=销售含税金额1000.00×0.3‰”)");
    QTest::newRow("county, small business") << false << Values{{"gross", 1000}, {"region", 1}, {"incomeRate", 5}, {"cost", 500}}
                                            << QStringLiteral("(“=60.00×10%÷2”，")
                                            << QStringLiteral("(“=(销售含税金额1000.00+成本含税金额500.00)×0.3‰÷2”)");
    QTest::newRow("elsewhere, small-scale") << true << Values{{"gross", 1000}, {"region", 2}}
                                            << QStringLiteral("(“=60.00×6%÷2”，")
                                            << QStringLiteral("(“=销售含税金额1000.00×0.3‰÷2”)");
}

void TransactionTextsTest::invoiceSurchargeAndStamp()
{
    QFETCH(bool, small);
    QFETCH(Values, values);
    QFETCH(QString, surcharge);
    QFETCH(QString, stamp);
    const QStringList lines =
        BuildInvoiceTaxSummaryHtml(Result({{"vat", 60}, {"surcharge", 7.2}}, values), small).split(QLatin1Char('\n'));
    QVERIFY2(lines.at(1).contains(surcharge + QStringLiteral("暂不考虑教育费附加/地方教育附加减免优惠)")), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith(QStringLiteral("<p>缴印花税：<strong style=\"color:#e8e810;\">0.00</strong> 元 ")),
             qPrintable(lines.at(2)));
    QVERIFY2(lines.at(2).endsWith(stamp + QStringLiteral("</span></p>")), qPrintable(lines.at(2)));
}

void TransactionTextsTest::invoiceNoteTotalsAndZeroLines()
{
    const Values values{{"gross", 10000}, {"cost", 2000}, {"expenses", 500}, {"outputRate", 6}, {"inputType", 5}, {"incomeRate", 25}};
    const Rows rows{{"vat", 566.04}, {"outputVat", 566.04}, {"surcharge", 67.92}, {"stamp", 3.6}, {"incomeTax", 1700},
                    {"dividendTax", 1020}, {"tax", 3357.56}, {"net", 3142.44}};
    const QStringList lines = BuildInvoiceTaxSummaryHtml(Result(rows, values), false).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9);
    QVERIFY(lines.first().startsWith(QStringLiteral("<p>暂不考虑入账费用")));
    QVERIFY2(lines.at(4).contains(QStringLiteral("(“=[(销售含税金额10000.00-销项税额566.04)-附加税67.92-印花税3.60-(成本含税金额"
                                                 "2000.00-进项税额0.00)-费用金额500.00]×25%”)")),
             qPrintable(lines.at(4)));
    QVERIFY(lines.at(5).contains(QStringLiteral("-费用金额500.00]×(1-25%)×20%”)")));
    QCOMPARE(lines.at(6), QStringLiteral("<p>合计缴税：<strong style=\"color:#ef63fc;\">3357.56</strong> 元</p>"));
    QCOMPARE(lines.at(7), QStringLiteral("<p>综和税负：<strong style=\"color:#f4550c;\">33.58%</strong></p>"));
    QCOMPARE(lines.at(8), QStringLiteral("<p>最终到手：<strong style=\"color:#e3dfdc;\">3142.44</strong> 元</p>"));

    const QStringList empty = BuildInvoiceTaxSummaryHtml(Result({}, {{"gross", 1000}}), true).split(QLatin1Char('\n'));
    QCOMPARE(empty.size(), 8);
    QCOMPARE(empty.at(0), QStringLiteral("<p>缴增值税：<strong style=\"color:#e8e810;\">0</strong> 元</p>"));
    QCOMPARE(empty.at(1), QStringLiteral("<p>缴附加税：<strong style=\"color:#e8e810;\">0</strong> 元</p>"));
    QVERIFY(empty.at(2).contains(QStringLiteral("0.3‰÷2")));
    QCOMPARE(empty.at(3), QStringLiteral("<p>缴所得税：<strong style=\"color:#e8e810;\">0</strong> 元</p>"));
    QCOMPARE(empty.at(4), QStringLiteral("<p>缴分红个税：<strong style=\"color:#e8e810;\">0</strong> 元</p>"));
    QCOMPARE(empty.at(5), QStringLiteral("<p>合计缴税：<strong style=\"color:#ef63fc;\">0.00</strong> 元</p>"));
    QCOMPARE(empty.at(6), QStringLiteral("<p>综和税负：<strong style=\"color:#f4550c;\">0.00%</strong></p>"));
}

QTEST_GUILESS_MAIN(TransactionTextsTest)
#include "transaction_texts_test.moc"
