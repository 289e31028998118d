/*
 * Checks how imported purchase and sales rows become company checks, per-direction statistics and
 * the list of findings shown with a report. Small builders make rows whose company stands on the
 * buyer's side for purchases and on the seller's side for sales. Those rows go either to a single
 * check or statistic, or through BuildInvoiceFindings, which combines them into an InvoiceDataSet
 * or refuses with an error text. Expected texts are compared whole, so rewording a message or
 * reordering the findings fails a test. Each test builds its own rows and data set, and no state
 * passes between them.
 */
#include "invoices/import/invoice_findings.h"
#include "invoices/import/invoice_import.h"

#include <QtTest>

namespace {

// Puts the counterparty on both sides, so the row reads the same whether it is counted as a
// purchase or a sale. Tax is 13% of the amount: 100 gives 13 and a total of 113. An empty number
// makes an unnumbered row.
InvoiceDetailRow Row(const QString &number, const QString &counterparty, double amount,
                     const QString &product = QStringLiteral("服务"))
{
    InvoiceDetailRow row;
    row.digitalNumber = number;
    row.sellerName = counterparty;
    row.buyerName = counterparty;
    row.productName = product;
    row.amount = amount;
    row.taxAmount = amount * 0.13;
    row.totalAmount = amount * 1.13;
    return row;
}

// A purchase from counterparty, or a sale to it, of the company 本公司.
InvoiceDetailRow P(const QString &number, const QString &counterparty, double amount)
{
    InvoiceDetailRow row = Row(number, counterparty, amount);
    row.buyerName = QStringLiteral("本公司");
    return row;
}

// Needed wherever sales go to several customers: the sellers of a sales list must be one company,
// and Row alone would name each customer as a seller.
InvoiceDetailRow S(const QString &number, const QString &counterparty, double amount)
{
    InvoiceDetailRow row = Row(number, counterparty, amount);
    row.sellerName = QStringLiteral("本公司");
    return row;
}

// The same identity stands on both sides, so the row can go into either list and the test decides
// by the list which side is looked at.
InvoiceDetailRow CompanyRow(const QString &taxId, const QString &name)
{
    InvoiceDetailRow row;
    row.invoiceNumber = QStringLiteral("1");
    row.buyerTaxId = taxId;
    row.buyerName = name;
    row.sellerTaxId = taxId;
    row.sellerName = name;
    return row;
}

// Expected when two different tax ids appear; the next text is for names that differ while a tax
// id is missing.
const QString kTaxIdMessage = QStringLiteral(
    "所选发票包含不同企业，纳税人识别号不一致。请核对进项的购买方和销项的销售方，每次只导入一家企业的资料。");
const QString kNameMessage = QStringLiteral(
    "所选发票包含不同企业名称，且部分税号缺失。请核对进项的购买方和销项的销售方，每次只导入一家企业的资料。");

}   // namespace

using Rows = QVector<InvoiceDetailRow>;
// QTest::addColumn and QFETCH store values as QVariant, so Rows must be a declared metatype before
// the first data function uses it.
Q_DECLARE_METATYPE(Rows)

class InvoiceFindingsTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with the one of the same name ending in _data and runs it once per data
    // row, so the two must be renamed together.
    void SingleCompany_data();
    void SingleCompany();
    void DominantName();
    void Duplicates();
    void Marks();
    void RedLetterRemarks_data();
    void RedLetterRemarks();
    void VoidedInvoicesLeaveTheFigures();
    void Identities();
    void Findings_data();
    void Findings();
    void Refusals();
};

void InvoiceFindingsTest::SingleCompany_data()
{
    QTest::addColumn<Rows>("purchase");
    QTest::addColumn<Rows>("sales");
    QTest::addColumn<QString>("message");
    QTest::newRow("tax ids differ in case")
        << Rows {CompanyRow("91310000ma1", "甲公司")} << Rows {CompanyRow("91310000MA1", "甲公司")} << QString();
    QTest::newRow("tax ids differ") << Rows {CompanyRow("A", "甲公司")} << Rows {CompanyRow("B", "甲公司")}
                                    << kTaxIdMessage;
    // Without a tax id on one side the names decide, and a blank inside a name does not make it
    // another company.
    QTest::newRow("blank in a name without tax id")
        << Rows {CompanyRow("A", "甲公司")} << Rows {CompanyRow("", "甲 公司")} << QString();
    QTest::newRow("other name without tax id")
        << Rows {CompanyRow("A", "甲公司")} << Rows {CompanyRow("", "乙公司")} << kNameMessage;
    QTest::newRow("no tax ids, brackets ignored")
        << Rows {CompanyRow("", "甲公司")} << Rows {CompanyRow("", "（甲公司）")} << QString();
    QTest::newRow("no tax ids, two names")
        << Rows {CompanyRow("", "甲公司")} << Rows {CompanyRow("", "乙公司")} << kNameMessage;
    // A row with neither tax id nor name says nothing about the company, so it cannot conflict
    // with the named one.
    QTest::newRow("rows without either ignored")
        << Rows {CompanyRow("", "")} << Rows {CompanyRow("A", "甲")} << QString();
    QTest::newRow("nothing") << Rows {} << Rows {} << QString();
}

void InvoiceFindingsTest::SingleCompany()
{
    QFETCH(Rows, purchase);
    QFETCH(Rows, sales);
    QFETCH(QString, message);
    QCOMPARE(CheckSingleCompany(purchase, sales), message);
}

// The most frequent name wins, and an empty list gives an empty name.
void InvoiceFindingsTest::DominantName()
{
    Rows rows;
    for (int i = 0; i < 5; ++i)
        rows << CompanyRow("", "乙公司") << CompanyRow("", "甲公司");
    // At five rows each the tie goes to the name whose normalized text sorts first; it is worked
    // out here so that the test doesn't rest on the character order of the two names.
    const QString first = NormalizeCompanyText("甲公司") < NormalizeCompanyText("乙公司") ? "甲公司" : "乙公司";
    QCOMPARE(DominantCompanyName(rows, true), first);
    // The padded spelling counts for the same company, making it 6 to 5, and the result comes back
    // without the blanks.
    rows << CompanyRow("", " 乙公司 ");
    QCOMPARE(DominantCompanyName(rows, false), QStringLiteral("乙公司"));
    QCOMPARE(DominantCompanyName({}, true), QString());
}

void InvoiceFindingsTest::Duplicates()
{
    Rows rows;
    for (int i = 0; i < 10; ++i)
        rows << Row(QString::number(i), "甲", 100);
    QCOMPARE(DescribeDuplicateRows(rows, 10, "进项"), QString());
    // Only repeats count, not the first occurrence: copies of two rows give 2, and a second copy
    // of rows[0] below gives 3.
    rows << rows[0] << rows[3];
    QCOMPARE(DescribeDuplicateRows(rows, 10, "进项"), QStringLiteral("进项有 2 行发票明细疑似重复。"));
    rows << rows[0];
    QCOMPARE(DescribeDuplicateRows(rows, 10, "销项"), QStringLiteral("销项有 3 行发票明细疑似重复。"));
    // Equal rows without a number are not reported, as nothing shows that they belong to one
    // invoice.
    Rows unnumbered {Row("", "甲", 1), Row("", "甲", 1)};
    QCOMPARE(DescribeDuplicateRows(unnumbered, 1, "进项"), QString());
}

void InvoiceFindingsTest::Marks()
{
    Rows rows;
    // Carries two marks, a negative amount and the status 红冲, yet adds only one to flaggedRows: 2
    // negative, 1 voided and 1 risk mark make 3 flagged rows.
    InvoiceDetailRow both = Row("1", "甲", -10);
    both.status = QStringLiteral("红冲");
    InvoiceDetailRow risky = Row("2", "甲", 10);
    risky.riskLevel = QStringLiteral("中风险");
    rows << both << risky;
    // None of these levels is a risk mark, including an empty one. The four rows share number 3,
    // so 7 rows make 4 invoices.
    for (const char *level : {"正常", "低风险", "无", ""}) {
        InvoiceDetailRow plain = Row("3", "甲", 10);
        plain.riskLevel = QString::fromUtf8(level);
        rows << plain;
    }
    InvoiceDetailRow negativeFlag = Row("4", "乙", 10);
    // The flag 否 alone makes the row negative although its amount is 10.
    negativeFlag.positive = QStringLiteral("否");
    rows << negativeFlag;
    const InvoiceDirectionStats stats = ComputeInvoiceDirectionStats(rows, true);
    QCOMPARE(stats.negativeRows, 2);
    QCOMPARE(stats.voidedRows, 1);
    QCOMPARE(stats.riskRows, 1);
    QCOMPARE(stats.flaggedRows, 3);
    QCOMPARE(stats.rowCount, 7);
    QCOMPARE(stats.invoiceCount, 4);
    // -10 + 10 + 4 × 10 = 40; the 10 of 乙 brings the total to 50. The row marked 红冲 stays in the
    // sum.
    QCOMPARE(stats.amountByCounterparty.value("甲"), 40.0);
    QCOMPARE(stats.amountTotal, 50.0);
}

void InvoiceFindingsTest::RedLetterRemarks_data()
{
    QTest::addColumn<QString>("remarks");
    QTest::addColumn<bool>("red");
    QTest::newRow("red letter, its blue invoice named") << "红字发票，对应蓝字发票24332000000070000009" << true;
    QTest::newRow("the blue digital invoice it cancels")
        << "被红冲蓝字数电发票号码：24332000000070000009 红字发票信息确认单编号：4403..." << true;
    QTest::newRow("the positive invoice it answers") << "对应正数发票代码:033002100111号码:08765432" << true;
    QTest::newRow("the information form") << "开具红字增值税专用发票信息表编号3300241130000123" << true;
    // An ordinary remark must not mark a row, or every invoice with a note would be listed for
    // review.
    QTest::newRow("a plain remark") << "项目名称：厂区改造" << false;
    QTest::newRow("no remark") << "" << false;
}

// A red-letter invoice its list prints with an amount no rule reads (or as
// words) is still named among the rows to review by its 备注, and the
// finding no longer says none was found.
void InvoiceFindingsTest::RedLetterRemarks()
{
    QFETCH(QString, remarks);
    QFETCH(bool, red);
    // The amount is 0 and no status is set, so only the remark can mark the row.
    InvoiceDetailRow row = S("1", "客户甲", 0);
    row.remarks = remarks;
    const InvoiceDirectionStats stats = ComputeInvoiceDirectionStats({row, S("2", "客户乙", 100)}, false);
    QCOMPARE(stats.negativeRows, red ? 1 : 0);
    QCOMPARE(stats.flaggedRows, red ? 1 : 0);
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(BuildInvoiceFindings({}, {row, S("2", "客户乙", 100)}, QString(), dataSet, error));
    // The finding on marked rows comes first in the list, whichever of its two texts applies.
    QCOMPARE(dataSet.findings.first(), red ? QStringLiteral("共识别 1 条红字、作废或非低风险明细，请逐票复核状态与业务凭证。")
                                           : QStringLiteral("导入数据中未发现明确标注的红字、作废或中高风险发票。"));
}

void InvoiceFindingsTest::VoidedInvoicesLeaveTheFigures()
{
    const auto sale = [](const char *number, const char *customer, double amount, const char *status,
                         const char *positive = "是") {
        InvoiceDetailRow row = S(QString::fromUtf8(number), QString::fromUtf8(customer), amount);
        row.status = QString::fromUtf8(status);
        row.positive = QString::fromUtf8(positive);
        return row;
    };
    // Two voided invoices; a blue invoice marked 已红冲 with the red-letter
    // invoice that cancels it; a red-letter line an accountant marked 红冲.
    const Rows rows {sale("1", "客户甲", 1000, "正常"),       sale("2", "客户乙", 500, "已作废"),
                     sale("3", "客户甲", 300, "作废"),        sale("4", "客户丙", 200, "已红冲"),
                     sale("5", "客户丙", -200, "正常", "否"), sale("6", "客户甲", -100, "红冲"),
                     sale("1", "客户甲", 50, "正常")};
    // Only 作废 and 已作废 rows drop out: 1000 + 200 - 200 - 100 + 50 = 950 over 5 rows, and number 1
    // occurs twice, leaving 4 invoices. The 已红冲 invoice must stay, since its red-letter invoice is
    // also counted; dropping it would leave -200 standing alone.
    const InvoiceDirectionStats stats = ComputeInvoiceDirectionStats(rows, false);
    QCOMPARE(stats.rowCount, 5);
    QCOMPARE(stats.invoiceCount, 4);
    QCOMPARE(stats.amountTotal, 950.0);
    QCOMPARE(stats.taxTotal, 950 * 0.13);
    QCOMPARE(stats.grossTotal, 950 * 1.13);
    // 客户丙 nets to 0 but keeps its entry. The map compares its doubles exactly, which works because
    // the sums are whole numbers.
    QCOMPARE(stats.amountByCounterparty, (QMap<QString, double> {{"客户甲", 950}, {"客户丙", 0}}));
    QCOMPARE(stats.amountByProduct.value("服务"), 950.0);
    // Still marked, so still named among the rows to review.
    QCOMPARE(stats.voidedRows, 4);
    // Rows 5 and 6 are negative and rows 2, 3, 4 and 6 are voided or red-lettered; row 6 is in
    // both groups, so 5 rows are flagged.
    QCOMPARE(stats.negativeRows, 2);
    QCOMPARE(stats.flaggedRows, 5);

    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(BuildInvoiceFindings({}, rows, QString(), dataSet, error));
    // Voided rows leave the totals but not the data set, which keeps all 7.
    QCOMPARE(dataSet.salesRows.size(), 7);
    QCOMPARE(dataSet.findings,
             (QStringList {"共识别 5 条红字、作废或非低风险明细，请逐票复核状态与业务凭证。",
                           "第一大客户金额占比较高（100.0%），建议关注收入集中度与回款风险。",
                           "按导入发票口径估算的进销金额差率为 100.0%；该值不等同于会计毛利率。"}));
    // A side of voided invoices only has nothing to count.
    const InvoiceDirectionStats voided = ComputeInvoiceDirectionStats({rows.at(1), rows.at(2)}, false);
    QCOMPARE(voided.invoiceCount, 0);
    QCOMPARE(voided.amountTotal, 0.0);
    QVERIFY(voided.amountByCounterparty.isEmpty());
    QCOMPARE(voided.flaggedRows, 2);
}

// Lines sharing a number are one invoice, while each line without a number counts as an invoice of
// its own.
void InvoiceFindingsTest::Identities()
{
    const Rows sameInvoice {Row("9", "甲", 1), Row("9", "甲", 2), Row("9", "甲", 3)};
    const InvoiceDirectionStats one = ComputeInvoiceDirectionStats(sameInvoice, false);
    QCOMPARE(one.rowCount, 3);
    QCOMPARE(one.invoiceCount, 1);
    const Rows unnumbered {Row("", "甲", 1), Row("", "甲", 2)};
    QCOMPARE(ComputeInvoiceDirectionStats(unnumbered, false).invoiceCount, 2);
}

void InvoiceFindingsTest::Findings_data()
{
    QTest::addColumn<Rows>("purchase");
    QTest::addColumn<Rows>("sales");
    QTest::addColumn<QStringList>("findings");
    const QString clean = QStringLiteral("导入数据中未发现明确标注的红字、作废或中高风险发票。");
    QTest::newRow("only sales") << Rows {} << Rows {S("1", "客户甲", 60), S("2", "客户乙", 40)}
                                << QStringList {clean,
                                                "第一大客户金额占比较高（60.0%），建议关注收入集中度与回款风险。",
                                                "按导入发票口径估算的进销金额差率为 100.0%；该值不等同于会计毛利率。"};
    QTest::newRow("only purchases") << Rows {P("1", "供应商甲", 40), P("2", "供应商乙", 60)} << Rows {}
                                    << QStringList {
                                           clean,
                                           "第一大供应商金额占比较高（60.0%），建议核验采购真实性及供应商依赖。"};
    // Each supplier has 62.5 of 125, and exactly 50% is already reported; the largest customer's
    // 40% is not. The spread is (100 - 125) / 100 = -25.0%.
    QTest::newRow("half is concentrated, negative spread")
        << Rows {P("1", "供应商甲", 62.5), P("2", "供应商乙", 62.5)}
        << Rows {S("3", "客户甲", 30), S("4", "客户乙", 30), S("5", "客户丙", 40)}
        << QStringList {clean, "第一大供应商金额占比较高（50.0%），建议核验采购真实性及供应商依赖。",
                        "按导入发票口径估算的进销金额差率为 -25.0%；该值不等同于会计毛利率。"};
    QTest::newRow("thirds round to one decimal")
        << Rows {} << Rows {S("1", "客户甲", 200), S("2", "客户乙", 100)}
        << QStringList {clean, "第一大客户金额占比较高（66.7%），建议关注收入集中度与回款风险。",
                        "按导入发票口径估算的进销金额差率为 100.0%；该值不等同于会计毛利率。"};
    // Sales of -30 give no base for a percentage, so only the count of red-letter rows remains.
    QTest::newRow("negative sales give no spread")
        << Rows {} << Rows {S("1", "客户甲", -10), S("2", "客户乙", -10), S("3", "客户丙", -10)}
        << QStringList {"共识别 3 条红字、作废或非低风险明细，请逐票复核状态与业务凭证。"};
    // Purchases cancel out to 0, so dividing 1000 by them must give no supplier finding. Sales of
    // 0.003 still give a spread of 100.0%, and no customer holds more than a third.
    QTest::newRow("tiny purchase total has no share")
        << Rows {P("1", "供应商甲", 1000), P("2", "供应商乙", -1000)}
        << Rows {S("3", "客户甲", 0.001), S("4", "客户乙", 0.001), S("5", "客户丙", 0.001)}
        << QStringList {"共识别 1 条红字、作废或非低风险明细，请逐票复核状态与业务凭证。",
                        "按导入发票口径估算的进销金额差率为 100.0%；该值不等同于会计毛利率。"};
}

void InvoiceFindingsTest::Findings()
{
    QFETCH(Rows, purchase);
    QFETCH(Rows, sales);
    QFETCH(QStringList, findings);
    InvoiceDataSet dataSet;
    // Starts with a leftover text to show that success clears the error.
    QString error = QStringLiteral("old");
    QVERIFY(BuildInvoiceFindings(purchase, sales, QStringLiteral("分析参数：x"), dataSet, error));
    QVERIFY(error.isEmpty());
    QCOMPARE(dataSet.findings, findings);
    QCOMPARE(dataSet.recommendations.size(), 3);
    QCOMPARE(dataSet.recommendations.first(),
             QStringLiteral("将红字、作废及风险标记发票与合同、物流、付款和入账记录逐票勾稽。"));
    QCOMPARE(dataSet.duplicateWarning, QString());
    QCOMPARE(dataSet.parameterSummary, QStringLiteral("分析参数：x"));
    QCOMPARE(dataSet.purchaseRows.size(), purchase.size());
    QCOMPARE(dataSet.salesRows.size(), sales.size());
}

void InvoiceFindingsTest::Refusals()
{
    InvoiceDataSet dataSet;
    // A refusal must also empty the data set, so that an earlier company's name cannot remain
    // beside the new error.
    dataSet.companyName = QStringLiteral("旧");
    QString error;
    QVERIFY(!BuildInvoiceFindings({}, {}, QString(), dataSet, error));
    QCOMPARE(error, QStringLiteral("请至少选择一份进项或销项发票文件"));
    QVERIFY(dataSet.companyName.isEmpty());
    QVERIFY(!BuildInvoiceFindings({CompanyRow("A", "甲")}, {CompanyRow("B", "甲")}, QString(), dataSet, error));
    QCOMPARE(error, kTaxIdMessage);
    QVERIFY(dataSet.purchaseRows.isEmpty());

    Rows rows {Row("1", "甲", 1), Row("1", "甲", 1)};
    // The company of a sales list is its seller, so both rows need the same one for the name to be
    // found.
    rows[0].sellerName = rows[1].sellerName = QStringLiteral("本公司");
    // Suspected duplicates only warn: the call succeeds, and the second of the two equal rows is
    // the 1 reported.
    QVERIFY(BuildInvoiceFindings({}, rows, QString(), dataSet, error));
    QCOMPARE(dataSet.companyName, QStringLiteral("本公司"));
    QCOMPARE(dataSet.duplicateWarning,
             QStringLiteral(
                 "销项有 1 行发票明细疑似重复。继续生成会按原表逐行计入金额。请核对是否为同一张发票的多条明细。"));
    // With no name on any row the import still succeeds and falls back to a placeholder name.
    QVERIFY(BuildInvoiceFindings({Row("", "", 1)}, {}, QString(), dataSet, error));
    QCOMPARE(dataSet.companyName, QStringLiteral("未知企业"));
}

// Runs the tests under QCoreApplication, without a display. The moc include must follow because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(InvoiceFindingsTest)
#include "invoice_findings_test.moc"
