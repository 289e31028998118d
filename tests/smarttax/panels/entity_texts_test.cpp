#include "smarttax/panels/entities/individual_tax_summary.h"
#include "smarttax/panels/entities/personal_invoice_text.h"
#include "smarttax/panels/entities/saved_state_conversion.h"

#include <QtTest>

using namespace smarttax;

namespace {

SmartTaxResult Result(const QList<QPair<QString, double>> &rows, const QMap<QString, double> &figures = {})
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

ScenarioField Field(const char *key, int kind)
{
    ScenarioField field;
    field.key = QString::fromLatin1(key);
    field.kind = kind;
    return field;
}

using RowList = QList<QPair<QString, double>>;

}   // namespace

Q_DECLARE_METATYPE(smarttax::SmartTaxResult)

class EntityTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsStateToYuan();
    void keepsYuanState();
    void individualSummaries_data();
    void individualSummaries();
    void summaryParagraphs();
    void laborSummary();
    void laborPaymentsWithoutCount();
    void settlement_data();
    void settlement();
    void calculatorExplanation();
};

void EntityTextsTest::convertsStateToYuan()
{
    const QList<ScenarioField> fields = {Field("gross", FieldKind::Amount), Field("cost", FieldKind::Amount),
                                         Field("empty", FieldKind::Amount), Field("small", FieldKind::Amount),
                                         Field("years", FieldKind::Number), Field("kind", FieldKind::Choice)};
    const QVariantMap state = {{"_unit", 1},        {"gross", " 12.5 "}, {"cost", "abc"}, {"empty", ""},
                               {"small", "0.0001"}, {"years", "3"},      {"kind", 2.0}};
    const QVariantMap converted = ConvertStateToYuan(state, fields);
    QCOMPARE(converted.value("gross").toString(), QStringLiteral("125000"));
    QCOMPARE(converted.value("small").toString(), QStringLiteral("1"));
    QCOMPARE(converted.value("cost").toString(), QStringLiteral("abc"));
    QCOMPARE(converted.value("empty").toString(), QString());
    QCOMPARE(converted.value("years").toString(), QStringLiteral("3"));
    QCOMPARE(converted.value("kind").toDouble(), 2.0);
    QCOMPARE(converted.value("_unit").toInt(), 0);
    QCOMPARE(state.value("gross").toString(), QStringLiteral(" 12.5 "));
    QCOMPARE(ConvertStateToYuan(converted, fields), converted);
}

void EntityTextsTest::keepsYuanState()
{
    const QList<ScenarioField> fields = {Field("gross", FieldKind::Amount)};
    const QVariantMap yuan = {{"_unit", 0}, {"gross", "12.5"}};
    QCOMPARE(ConvertStateToYuan(yuan, fields), yuan);
    const QVariantMap bare = {{"gross", "12.5"}};
    QCOMPARE(ConvertStateToYuan(bare, fields), bare);
}

void EntityTextsTest::individualSummaries_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<SmartTaxResult>("result");
    QTest::addColumn<QString>("explanation");

    const QMap<QString, double> fixed = {{"gross", 100000}, {"levyRate", 1.5}};
    QTest::newRow("fixed, exempt")
        << 0 << Result({{"vat", 1000}, {"assessed", 30000}, {"exempt", 99000}}, fixed)
        << QStringLiteral("期间核定额度30000.00元，免征额度99000.00元；收入减增值税未超免征额度，个税为0。");
    QTest::newRow("fixed, quota above net")
        << 0 << Result({{"vat", 1000}, {"assessed", 120000}, {"exempt", 30000}, {"taxable", 90000}}, fixed)
        << QStringLiteral("期间核定额度120000.00元，免征额度30000.00元；基数＝核定额度－免征额度＝90000.00元；"
                          "个税按基数×1.5%，200万元以内部分减半。");
    QTest::newRow("fixed, quota below net")
        << 0 << Result({{"vat", 1000}, {"assessed", 50000}, {"exempt", 30000}, {"taxable", 69000}}, fixed)
        << QStringLiteral("期间核定额度50000.00元，免征额度30000.00元；基数＝总收入－增值税－免征额度＝69000.00元；"
                          "个税按基数×1.5%，200万元以内部分减半。");
    QTest::newRow("profit at 30000") << 1 << Result({{"taxable", 30000}}, {{"profitRate", 10}})
                                     << QStringLiteral(
                                            "利润＝（总收入－增值税）×10%＝30000.00元；个税＝利润×5%－速算扣除数0，"
                                            "再按200万元以内部分减半。");
    QTest::newRow("profit above 30000")
        << 1 << Result({{"taxable", 30000.01}}, {{"profitRate", 10}})
        << QStringLiteral("利润＝（总收入－增值税）×10%＝30000.01元；个税＝利润×10%－速算扣除数1500，"
                          "再按200万元以内部分减半。");
    QTest::newRow("profit none") << 1 << Result({{"taxable", 0}}, {{"profitRate", 10}})
                                 << QStringLiteral("利润＝（总收入－增值税）×10%＝0.00元；非正所得，个税为0。");
    QTest::newRow("levy") << 2 << Result({{"taxable", 98000}}, {{"levyRate", 1}})
                          << QStringLiteral("个税按（总收入－增值税）×1%，计税基数98000.00元，200万元以内部分减半。");
    QTest::newRow("books without deductions")
        << 3 << Result({{"taxable", 600000}}, {{"cost", 200000}, {"individual", 1}, {"quarters", 4}})
        << QStringLiteral(
               "利润＝总收入－总成本费用200000.00－增值税－附加税＝600000.00元；个税＝利润×35%－速算扣除数65500，"
               "再按200万元以内部分减半。");
    QTest::newRow("books with deductions, partnership")
        << 3
        << Result({{"taxable", -5}},
                  {{"cost", 1},
                   {"individual", 0},
                   {"quarters", 4},
                   {"deduct", 1},
                   {"social", 500},
                   {"fund", 300},
                   {"special", 1000}})
        << QStringLiteral(
               "利润＝总收入－总成本费用1.00－增值税－附加税－基本减除费用60000.00－社保6000.00－公积金3600.00"
               "－专项附加扣除12000.00＝-5.00元；非正所得，个税为0。");
    QTest::newRow("books, partnership taxed")
        << 3 << Result({{"taxable", 100000}}, {{"individual", 0}})
        << QStringLiteral("利润＝总收入－总成本费用0.00－增值税－附加税＝100000.00元；个税＝利润×20%－速算扣除数10500，"
                          "不适用个体户减半。");
}

void EntityTextsTest::individualSummaries()
{
    QFETCH(int, method);
    QFETCH(SmartTaxResult, result);
    QFETCH(QString, explanation);
    const QString html = BuildIndividualTaxSummary(result, method);
    const QString tail = QStringLiteral("<p style='margin:0;color:#C1E0FF'>") + explanation + QStringLiteral("</p>");
    QVERIFY2(html.endsWith(tail), qPrintable(html));
}

void EntityTextsTest::summaryParagraphs()
{
    const SmartTaxResult result =
        Result({{"vat", 3000}, {"surcharge", 360}, {"incomeTax", 1200.5}, {"tax", 4560.5}, {"balance", 95439.5}},
               {{"gross", 100000}, {"timing", 1}, {"quarters", 3}, {"levyRate", 1}});
    const QString html = BuildIndividualTaxSummary(result, 2);
    QVERIFY2(
        html.startsWith(QStringLiteral("<p style='margin:0'>缴增值税：<b>3000.00</b> 元（前2季度免税额度600000.00元），"
                                       "缴附加税：<b>360.00</b> 元，缴个税：<b>1200.50</b> 元</p>"
                                       "<p style='margin:0'>整体缴税：<b>4560.50</b> 元，综合税负：<b>4.56%</b>，"
                                       "税后到手：<b>95439.50</b> 元</p>")),
        qPrintable(html));
    SmartTaxResult single = result;
    single.figures.insert("quarters", 1);
    QVERIFY(BuildIndividualTaxSummary(single, 2).contains(QStringLiteral("<b>3000.00</b> 元，缴附加税")));
    SmartTaxResult together = result;
    together.figures.insert("timing", 0);
    QVERIFY(BuildIndividualTaxSummary(together, 2).contains(QStringLiteral("<b>3000.00</b> 元，缴附加税")));
    SmartTaxResult empty;
    QVERIFY(BuildIndividualTaxSummary(empty, 2).contains(QStringLiteral("综合税负：<b>0.00%</b>")));
}

void EntityTextsTest::laborSummary()
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("labor");
    request.values = {{"gross", 3000}, {"region", 0}, {"surchargeFactor", 0.5}};
    const SmartTaxResult result =
        Result({{"vat", 29.70}, {"surcharge", 1.04}, {"incomeTax", 433.85}, {"tax", 464.59}, {"net", 2535.41}});
    const QString html = PersonalInvoiceResultHtml(result, request);
    QCOMPARE(html,
             QStringLiteral("<p>缴增值税：<b>29.70</b> 元，缴附加税：<b>1.04</b> 元</p>"
                            "<p>预缴个税：<b>433.85</b> 元，税率档位：<b>20%</b></p>"
                            "<p>合计缴税：<b>464.59</b> 元，综合税率：<b>15.49</b>%</p>"
                            "<p>最终到手：<b>2535.41</b> 元</p>"
                            "<p>单次不含税金额 <span title=\"单次不含税金额\" style=\"color:#276386\">\u24D8</span>"
                            "：2970.30 元</p>"));
    request.values.insert("gross", 0);
    QVERIFY(PersonalInvoiceResultHtml(result, request).contains(QStringLiteral("综合税率：<b>0.00</b>%")));
}

void EntityTextsTest::laborPaymentsWithoutCount()
{
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("labor-payments");
    request.values = {{"gross", 9000}};
    const QString html = PersonalInvoiceResultHtml(Result({{"vat", 89.1}}), request);
    QVERIFY(html.contains(QStringLiteral("税率档位：<b>20%</b>")));
    QVERIFY(!html.contains(QStringLiteral("单次不含税金额")));
    request.values.insert("payments", 3);
    QVERIFY(PersonalInvoiceResultHtml(Result({{"vat", 89.1}}), request).contains(QStringLiteral("：2970.30 元</p>")));
}

void EntityTextsTest::settlement_data()
{
    QTest::addColumn<RowList>("rows");
    QTest::addColumn<QString>("line");
    QTest::newRow("refund") << RowList {{"difference", -120}}
                            << QStringLiteral("<p>汇算清缴退个税：<b>120.00</b> 元</p>");
    QTest::newRow("zero") << RowList {{"difference", 0}} << QStringLiteral("<p>汇算清缴补个税：<b>0.00</b> 元</p>");
    QTest::newRow("missing") << RowList {} << QStringLiteral("<p>汇算清缴补个税：<b>0.00</b> 元</p>");
}

void EntityTextsTest::settlement()
{
    QFETCH(RowList, rows);
    QFETCH(QString, line);
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("labor-settlement");
    const QString html = PersonalInvoiceResultHtml(Result(rows), request);
    QVERIFY2(html.endsWith(line), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<p>综合税负：<b>0.00</b>%</p>")));
    QVERIFY(!html.contains(QStringLiteral("单次不含税金额")));
}

void EntityTextsTest::calculatorExplanation()
{
    SmartTaxResult result;
    result.html = QStringLiteral("<h3>计算过程与说明</h3><div style='background-color:#050F28;color:#F0F0F0;"
                                 "padding:18px;line-height:1.8'><p><span style='color:#F4550C'>结论</span>"
                                 "<span style='color:#E8E810'>1</span></p></div>");
    SmartTaxRequest request;
    request.scenarioId = QStringLiteral("labor-net");
    QCOMPARE(PersonalInvoiceResultHtml(result, request),
             QStringLiteral("<div style='background-color:#F7FBFF;color:#164B82;padding:0;line-height:1.15'><p>"
                            "<span style='color:#A33A00'>结论</span><span style='color:#164B82'>1</span></p></div>"));
}

QTEST_GUILESS_MAIN(EntityTextsTest)
#include "entity_texts_test.moc"
