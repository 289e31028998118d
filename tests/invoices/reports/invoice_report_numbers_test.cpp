#include "invoices/reports/invoice_report_numbers.h"

#include "invoice_row_fixture.h"

#include <QtTest>

class InvoiceReportNumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void CountKey_data();
    void CountKey();
    void Credit_data();
    void Credit();
    void CreditMonths();
    void NumberTexts_data();
    void NumberTexts();
    void RowTextsKeepTheStoredDouble();
    void EscapedTexts();
};

void InvoiceReportNumbersTest::CountKey_data()
{
    QTest::addColumn<QString>("digital");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digital") << "24320000000000000001" << "044001" << "00012345" << "24320000000000000001";
    QTest::newRow("no digital") << "" << "044001" << "00012345" << "044001-00012345";
    QTest::newRow("two hyphens") << "--" << "044001" << "00012345" << "044001-00012345";
    // A list of 发票号码 alone (neither 发票代码 nor 数电发票号码): the goods
    // lines of one number are one invoice.
    QTest::newRow("a number without a code") << "" << "" << "00012345" << "-00012345";
    QTest::newRow("a code without a number") << "" << "044001" << "" << "044001-";
    // A line without any number is an invoice of its own, not one with all
    // the other lines that lack one.
    QTest::newRow("no number at all") << "" << "" << "" << "row:7";
    QTest::newRow("a digital number with a hyphen, nothing else") << "2532-00" << "" << "" << "row:7";
}

void InvoiceReportNumbersTest::CountKey()
{
    QFETCH(QString, digital);
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QString, expected);
    InvoiceRowTexts row;
    row.digitalNumber = digital;
    row.invoiceCode = code;
    row.invoiceNumber = number;
    QCOMPARE(InvoiceCountKey(row, 7), expected);
}

void InvoiceReportNumbersTest::Credit_data()
{
    QTest::addColumn<QString>("buyer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("business");
    QTest::addColumn<QString>("seller");
    QTest::addColumn<double>("credit");   // -1: no entry
    const QString special = QStringLiteral("增值税专用发票");
    const QString general = QStringLiteral("普通发票");
    QTest::newRow("A excluded code") << "某某公司" << special << "3070401000" << "6%" << "" << "" << -1.0;
    for (const char *code : {"3050000000", "3070200000", "3060100000", "3070500000", "3070300000"})
        QTest::addRow("A excluded code %s", code) << "某某公司" << special << code << "6%" << "" << "" << -1.0;
    QTest::newRow("B processing at 3%") << "甲食品有限公司" << special << "1010101" << "3%" << "" << "" << 90.0;
    QTest::newRow("B processing by 加工") << "乙加工厂" << special << "1010101" << "3%" << "" << "" << 90.0;
    QTest::newRow("C processing at 9%") << "甲食品有限公司" << special << "1010101" << "9%" << "" << "" << 9.0;
    QTest::newRow("D not processing") << "某某科技" << special << "1010101" << "3%" << "" << "" << -1.0;
    QTest::newRow("E other code") << "某某科技" << special << "1090101" << "13%" << "" << "" << 9.0;
    QTest::newRow("F own produce") << "甲食品有限公司" << general << "1010101" << "免税" << "自产自销" << "某商贸" << 90.0;
    QTest::newRow("F purchase") << "甲食品有限公司" << general << "1010101" << "免税" << "收购" << "" << 90.0;
    QTest::newRow("G trading seller") << "甲食品有限公司" << general << "1010101" << "免税" << "" << "某商贸" << -1.0;
    for (const char *seller : {"某供应链", "某贸易", "某食品", "某销售"})
        QTest::addRow("G trading seller %s", seller)
            << "甲食品有限公司" << general << "1010101" << "免税" << "" << seller << -1.0;
    QTest::newRow("B processing by 农业开发") << "丙农业开发公司" << special << "1010101" << "3%" << "" << "" << 90.0;
    QTest::newRow("B processing by 产加销") << "丁产加销合作社" << special << "1010101" << "3%" << "" << "" << 90.0;
    QTest::newRow("H other seller") << "甲食品有限公司" << general << "1010101" << "免税" << "" << "张三农场" << 90.0;
    QTest::newRow("I rail ticket") << "某某科技" << general << "3010101" << "9%" << "铁路电子客票" << "" << 9.0;
    QTest::newRow("I passenger") << "某某科技" << general << "3010101" << "9%" << "旅客运输服务" << "" << 9.0;
    QTest::newRow("J general") << "某某科技" << general << "3010101" << "9%" << "" << "" << -1.0;
    QTest::newRow("exempt, not processing") << "某某科技" << general << "1010101" << "免税" << "" << "" << -1.0;
}

void InvoiceReportNumbersTest::Credit()
{
    QFETCH(QString, buyer);
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(QString, rate);
    QFETCH(QString, business);
    QFETCH(QString, seller);
    QFETCH(double, credit);
    InvoiceRowTexts row = RowOf(QStringLiteral("2024-03-05"), 1000, 9, rate, kind);
    row.buyerName = buyer;
    row.taxClassCode = code;
    row.businessType = business;
    row.sellerName = seller;
    QMap<QString, double> months;
    MonthlyInputVatCredit({row}, months);
    if (credit < 0) {
        QVERIFY(months.isEmpty());
    } else {
        QCOMPARE(months.keys(), QStringList {"2024-03"});
        QCOMPARE(months.value("2024-03"), credit);
    }
}

void InvoiceReportNumbersTest::CreditMonths()
{
    QMap<QString, double> months;
    MonthlyInputVatCredit({}, months);
    QVERIFY(months.isEmpty());

    // The processing test reads the first row's buyer only; a zero
    // contribution still makes its month.
    InvoiceRowTexts first = RowOf(QStringLiteral("2024-02-01"), 100, 0, "13%", "增值税专用发票");
    first.buyerName = QStringLiteral("某某科技");
    InvoiceRowTexts second = RowOf(QStringLiteral("2024-01-09"), 100, 13, "13%", "增值税专用发票");
    second.buyerName = QStringLiteral("甲食品有限公司");
    InvoiceRowTexts third = second;
    third.issueDate = QStringLiteral("2024-01-20");
    third.taxAmount = QStringLiteral("7");
    InvoiceRowTexts farm = second;
    farm.taxClassCode = QStringLiteral("1010101");
    farm.taxRate = QStringLiteral("3%");
    MonthlyInputVatCredit({first, second, third, farm}, months);
    QCOMPARE(months.keys(), (QStringList {"2024-01", "2024-02"}));
    QCOMPARE(months.value("2024-01"), 20.0);
    QCOMPARE(months.value("2024-02"), 0.0);
}

void InvoiceReportNumbersTest::NumberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("chart");
    QTest::newRow("one decimal") << 1234.5 << "1234.5";
    QTest::newRow("rounds to zero") << 0.004 << "0";
    QTest::newRow("negative zero") << -0.001 << "0";
    QTest::newRow("two decimals") << 12.345678 << "12.35";
    QTest::newRow("whole") << 3.0 << "3";
    QTest::newRow("no separators") << 1234567.0 << "1234567";
}

void InvoiceReportNumbersTest::NumberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, chart);
    QCOMPARE(FormatChartNumber(value), chart);
    for (const auto &pair : QList<QPair<QString, QString>> {
             {"12.50", "12.5"}, {"3.00", "3"}, {"0.0345", "0.0345"}, {"100", "100"}, {"0.00", "0"}, {"100.0", "100"}}) {
        QString text = pair.first;
        TrimNumberZeros(text);
        QCOMPARE(text, pair.second);
    }
}

void InvoiceReportNumbersTest::RowTextsKeepTheStoredDouble()
{
    InvoiceDetailRow row;
    row.invoiceCode = QStringLiteral("044001");
    row.remarks = QStringLiteral("备注");
    row.specification = QStringLiteral("M8");
    row.quantityText = QStringLiteral("3");
    row.unitPriceText = QStringLiteral("0.1");
    row.taxRateText = QStringLiteral("免税");
    row.amount = 0.1 + 0.2;
    row.taxAmount = 1.0 / 3;
    row.totalAmount = -12345678.901;
    const InvoiceRowTextList texts = MakeInvoiceRowTexts({row, row});
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).amount.toDouble(), row.amount);
    QCOMPARE(texts.at(0).taxAmount.toDouble(), row.taxAmount);
    QCOMPARE(texts.at(0).totalAmount.toDouble(), row.totalAmount);
    QCOMPARE(texts.at(0).specification, QStringLiteral("M8"));
    QCOMPARE(texts.at(0).taxRate, QStringLiteral("免税"));
    QCOMPARE(texts.at(0).unitPrice, QStringLiteral("0.1"));
    QCOMPARE(texts.at(1).remarks, QStringLiteral("备注"));
    QCOMPARE(RowNumber(QStringLiteral("免税")), 0.0);
}

void InvoiceReportNumbersTest::EscapedTexts()
{
    QCOMPARE(ChartStringText(QStringLiteral("a\"b\\c\nd")), QStringLiteral("a\\\"b\\\\c d"));
    QCOMPARE(PageCellText(QStringLiteral("<b>{x}</b>\\n")), QStringLiteral("&lt;b&gt;{{x}}&lt;/b&gt;\\\\n"));
}

QTEST_GUILESS_MAIN(InvoiceReportNumbersTest)
#include "invoice_report_numbers_test.moc"
