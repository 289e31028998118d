// The readiness check and the invoice merge over real workbooks: statements
// of the analysis fixtures and invoice lists of the batch fixtures, read
// through the spreadsheet worker.
#include "invoices/import/invoice_detail_row.h"
#include "reportcenter/integrated/invoice_source_merge.h"
#include "reportcenter/integrated/report_build_helpers.h"
#include "reportcenter/integrated/report_readiness_task.h"

#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/fixture_script.h"
#include "tests/support/statement_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/vavorari_types.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

InvoiceDetailRow Row(const char *number, const char *buyer, double amount, const char *product = "服务费")
{
    InvoiceDetailRow row;
    row.invoiceNumber = QString::fromUtf8(number);
    row.invoiceCode = QStringLiteral("3100");
    row.sellerTaxId = QStringLiteral("S1");
    row.buyerTaxId = QString::fromUtf8(buyer);
    row.issueDate = QStringLiteral("2024-03-01");
    row.productName = QString::fromUtf8(product);
    row.amount = amount;
    return row;
}

// One goods line as the platform's full export writes it.
InvoiceDetailRow FullRow(const char *number, const char *product)
{
    InvoiceDetailRow row = Row(number, "B1", 52.3, product);
    row.specification = QStringLiteral("HY-120");
    row.taxClassCode = QStringLiteral("1080399000000000000");
    row.unit = QStringLiteral("件");
    row.quantity = 4;
    row.quantityText = QStringLiteral("4");
    row.taxRateText = QStringLiteral("13%");
    row.taxRate = 13;
    row.taxAmount = 6.8;
    row.totalAmount = 59.1;
    row.source = QStringLiteral("电子发票服务平台");
    row.riskLevel = QStringLiteral("正常");
    row.status = QStringLiteral("正常");
    return row;
}

// A column a list leaves out; 价税合计 then is 金额 + 税额, as the readers
// take it.
void Drop(InvoiceDetailRow *row, const QString &field)
{
    if (field == QLatin1String("specification"))
        row->specification.clear();
    else if (field == QLatin1String("taxClassCode"))
        row->taxClassCode.clear();
    else if (field == QLatin1String("source"))
        row->source.clear();
    else if (field == QLatin1String("riskLevel"))
        row->riskLevel.clear();
    else if (field == QLatin1String("sellerName"))
        row->sellerName.clear();
    else if (field == QLatin1String("buyerTaxId"))
        row->buyerTaxId.clear();
    else if (field == QLatin1String("status"))
        row->status.clear();
    else if (field == QLatin1String("taxAmount"))
        row->taxAmount = 0;
    else if (field == QLatin1String("totalAmount"))
        row->totalAmount = row->amount + row->taxAmount;
    else
        QFAIL(qPrintable(field));
}

QVector<InvoiceDetailRow> Without(QVector<InvoiceDetailRow> rows, const QString &fields)
{
    for (const QString &field : fields.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (InvoiceDetailRow &row : rows)
            Drop(&row, field);
    return rows;
}

// The company's parameters the financial analysis asks for.
void SetCompanyParameters(IntegratedReportRequest *request)
{
    request->parameters.industry = QStringLiteral("software-internet");
    request->parameters.taxpayerType = QStringLiteral("general");
    request->parameters.enterpriseSize = QStringLiteral("small-micro");
    request->parameters.region = QStringLiteral("urban");
}

}   // namespace

class ReportReadinessTaskTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void MergeSides();
    void MergeConflicts();
    void OneInvoiceWrittenTwoWays_data();
    void OneInvoiceWrittenTwoWays();
    void NumbersWrittenTwoWays_data();
    void NumbersWrittenTwoWays();
    void BlankCellsAndAbsentOnes();
    void ListsOfOtherColumns_data();
    void ListsOfOtherColumns();
    void KeptLineTakesWhatOnlyTheOtherListHas();
    void ImportsAndMergesFiles();
    void MergesExportsOfOtherForms();
    void ChecksEachKind();
    void StatementsNotReviewedWhenNotAsked();
    void ClosureOfWhatIsNoCompanysBalanceSheet_data();
    void ClosureOfWhatIsNoCompanysBalanceSheet();
    void AnalysisOfWhatIsNoCompanysStatements_data();
    void AnalysisOfWhatIsNoCompanysStatements();

private:
    QString Fixture(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }

    TestInstallTree m_tree;
};

void ReportReadinessTaskTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString made = MakeBatchFixtures(m_tree.Path(QStringLiteral("fixtures")), false, true);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString statements = MakeStatementFixtures(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(statements.isEmpty(), qPrintable(statements));
    const QString closure =
        RunFixtureScript(QStringLiteral(QRX_SOURCE_ROOT "/tests/support/layouts/make_closure_layouts.py"),
                         {m_tree.Path(QStringLiteral("fixtures/closure"))});
    QVERIFY2(closure.isEmpty(), qPrintable(closure));
    // A balance sheet saved under a suffix the page never reads.
    QVERIFY(QFile::copy(Fixture("closure/claims-longer.xlsx"), Fixture("closure/claims-longer.ods")));
}

void ReportReadinessTaskTest::MergeSides()
{
    const InvoiceDetailRow r1 = Row("001", "B1", 100);
    QVector<InvoiceDetailRow> merged;
    InvoiceSideStats stats;
    QString error;
    // A single file is never merged.
    QVERIFY(MergeInvoiceSide({{r1, r1}}, &merged, &stats, &error));
    QCOMPARE(merged.size(), 2);
    QCOMPARE(stats.merged, 0);
    // r1 r1 then r1 r1 r1: three stay, two are repeats.
    QVERIFY(MergeInvoiceSide({{r1, r1}, {r1, r1, r1}}, &merged, &stats, &error));
    QCOMPARE(merged.size(), 3);
    QCOMPARE(stats.rows, 5);
    QCOMPARE(stats.merged, 2);
    // Rows without code and number merge as repeats but are never conflicts.
    InvoiceDetailRow bare = Row("", "B1", 5);
    bare.invoiceCode.clear();
    InvoiceDetailRow otherBare = bare;
    otherBare.buyerTaxId = QStringLiteral("B9");
    otherBare.amount = 6;
    QVERIFY(MergeInvoiceSide({{bare}, {bare, otherBare}}, &merged, &stats, &error));
    QCOMPARE(merged.size(), 2);
    // The second file holds the first version and another one: it passes.
    const InvoiceDetailRow r1b = Row("001", "B1", 120);
    QVERIFY(MergeInvoiceSide({{r1}, {r1, r1b}}, &merged, &stats, &error));
    QCOMPARE(merged.size(), 2);
}

void ReportReadinessTaskTest::MergeConflicts()
{
    QVector<InvoiceDetailRow> merged{Row("x", "y", 1)};
    InvoiceSideStats stats;
    QString error;
    QVERIFY(!MergeInvoiceSide({{Row("001", "B1", 100)}, {Row("001", "B2", 100, "另一行")}}, &merged, &stats, &error));
    QCOMPARE(error, QStringLiteral("同一发票在不同资料中的购销方或日期冲突，请核对文件版本。"));
    QVERIFY(merged.isEmpty());
    QVERIFY(!MergeInvoiceSide({{Row("001", "B1", 100)}, {Row("001", "B1", 120)}}, &merged, &stats, &error));
    QCOMPARE(error, QStringLiteral("同一发票商品行在不同资料中的金额、数量或状态等内容不一致，请核对并只选择一个版本。"));
}

// The same invoice line in two lists, written as each list writes it: one
// line, as long as its day and parties are the same; another day or party
// is still refused.
void ReportReadinessTaskTest::OneInvoiceWrittenTwoWays_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");   // empty: merged
    const QString party = QStringLiteral("同一发票在不同资料中的购销方或日期冲突，请核对文件版本。");
    const QString line = QStringLiteral("同一发票商品行在不同资料中的金额、数量或状态等内容不一致，请核对并只选择一个版本。");
    QTest::newRow("date with slashes") << "issueDate" << "2024/03/01" << "";
    QTest::newRow("date in Chinese") << "issueDate" << "2024年3月1日" << "";
    QTest::newRow("date in eight digits") << "issueDate" << "20240301" << "";
    QTest::newRow("date with dots") << "issueDate" << "2024.03.01" << "";
    QTest::newRow("date-time") << "issueDate" << "2024-03-01 10:20:30" << "";
    QTest::newRow("another day") << "issueDate" << "2024-03-02" << party;
    QTest::newRow("buyer's tax id full-width") << "buyerTaxId" << "ｂ１" << "";
    QTest::newRow("another buyer") << "buyerTaxId" << "B2" << party;
    QTest::newRow("seller's tax id spaced") << "sellerTaxId" << " S 1" << "";
    QTest::newRow("seller's name, full-width brackets") << "sellerName" << "甲乙（上海）科技有限公司" << "";
    QTest::newRow("seller's name, spaced") << "sellerName" << "甲乙 (上海)\u3000科技有限公司" << "";
    QTest::newRow("another seller's name") << "sellerName" << "丙丁(上海)科技有限公司" << line;
    QTest::newRow("buyer's name, full-width") << "buyerName" << "ＡＢＣ 公司" << "";
}

void ReportReadinessTaskTest::OneInvoiceWrittenTwoWays()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, error);
    InvoiceDetailRow first = Row("001", "B1", 100);
    first.sellerName = QStringLiteral("甲乙(上海)科技有限公司");
    first.buyerName = QStringLiteral("ABC公司");
    InvoiceDetailRow second = first;
    const QMap<QString, QString *> fields {{"issueDate", &second.issueDate},   {"buyerTaxId", &second.buyerTaxId},
                                           {"sellerTaxId", &second.sellerTaxId}, {"sellerName", &second.sellerName},
                                           {"buyerName", &second.buyerName}};
    *fields.value(field) = text;
    const InvoiceDetailRow other = Row("002", "B1", 50, "另一行");
    QVector<InvoiceDetailRow> merged;
    InvoiceSideStats stats;
    QString message;
    QCOMPARE(MergeInvoiceSide({{first}, {second, other}}, &merged, &stats, &message), error.isEmpty());
    QCOMPARE(message, error);
    if (!error.isEmpty())
        return;
    QCOMPARE(merged.size(), 2);
    QCOMPARE(stats.merged, 1);
    QCOMPARE(merged.first().issueDate, first.issueDate);
    QCOMPARE(merged.first().sellerName, first.sellerName);
}

// The quantity, price and rate of one goods line in two lists, each as its
// list writes the cell (the tax-control software's "10.00000000", another
// program's 10): one line while they write one number; another number is
// still refused.
void ReportReadinessTaskTest::NumbersWrittenTwoWays_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("merged");
    QTest::newRow("quantity to eight places") << "quantity" << "10" << "10.00000000" << true;
    QTest::newRow("quantity to two places") << "quantity" << "10" << "10.00" << true;
    QTest::newRow("quantity 0 and 0.00") << "quantity" << "0" << "0.00" << true;
    QTest::newRow("price to eight places") << "unitPrice" << "100" << "100.00000000" << true;
    QTest::newRow("price, every digit beside eight places") << "unitPrice" << "884.955752212389" << "884.95575221"
                                                             << true;
    QTest::newRow("price with separators") << "unitPrice" << "1234.5" << "1,234.50" << true;
    QTest::newRow("rate 13% and 13.00%") << "taxRate" << "13%" << "13.00%" << true;
    QTest::newRow("rate 13% and 0.13") << "taxRate" << "13%" << "0.13" << true;
    QTest::newRow("another quantity") << "quantity" << "10" << "10.5" << false;
    QTest::newRow("another price") << "unitPrice" << "100" << "100.01" << false;
    QTest::newRow("price a ten-thousandth off") << "unitPrice" << "8.8496" << "8.8495" << false;
    QTest::newRow("exempt and 0%") << "taxRate" << "免税" << "0%" << false;
    QTest::newRow("a quantity and a word") << "quantity" << "1" << "一" << false;
}

void ReportReadinessTaskTest::NumbersWrittenTwoWays()
{
    QFETCH(QString, field);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, merged);
    // The row as the import builds it from the cell's text.
    const auto written = [&field](const QString &text) {
        InvoiceDetailRow row = FullRow("001", "轴承座");
        if (field == QLatin1String("quantity")) {
            row.quantityText = text;
            row.quantity = ParseInvoiceAmount(text);
        } else if (field == QLatin1String("unitPrice")) {
            row.unitPriceText = text;
            row.unitPrice = ParseInvoiceAmount(text);
        } else {
            row.taxRateText = InvoiceRateText(text);
            row.taxRate = ParseInvoiceAmount(row.taxRateText);
        }
        return row;
    };
    QVector<InvoiceDetailRow> rows;
    InvoiceSideStats stats;
    QString message;
    QCOMPARE(MergeInvoiceSide({{written(first), FullRow("002", "齿轮")}, {written(second), FullRow("002", "齿轮")}},
                              &rows, &stats, &message),
             merged);
    if (!merged) {
        QCOMPARE(message, QStringLiteral("同一发票商品行在不同资料中的金额、数量或状态等内容不一致，请核对并只选择一个版本。"));
        return;
    }
    QCOMPARE(rows.size(), 2);
    QCOMPARE(stats.merged, 2);
    // The kept line is the first list's, as written there.
    QCOMPARE(rows.at(0).quantityText + rows.at(0).unitPriceText + rows.at(0).taxRateText,
             written(first).quantityText + written(first).unitPriceText + written(first).taxRateText);
}

// A cell of blanks (read empty) and a cell left out (read as nothing) are
// the same nothing: a fixed-width export pads 发票代码 and 备注 where
// another program writes no cell.
void ReportReadinessTaskTest::BlankCellsAndAbsentOnes()
{
    InvoiceDetailRow absent = FullRow("001", "轴承座");
    absent.invoiceCode = QString();
    absent.digitalNumber = QStringLiteral("24332000000045670001");
    absent.remarks = QString();
    InvoiceDetailRow blank = absent;
    blank.invoiceCode = QLatin1String("");
    blank.remarks = QLatin1String("");
    InvoiceDetailRow remarked = FullRow("002", "齿轮");
    remarked.remarks = QStringLiteral("合同号：HT-2024-001");
    QVector<InvoiceDetailRow> rows;
    InvoiceSideStats stats;
    QString message;
    QVERIFY2(MergeInvoiceSide({{absent, remarked}, {blank, remarked}}, &rows, &stats, &message), qPrintable(message));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(stats.merged, 2);
}

// Two lists of the same invoices, one without some columns of the other
// (an older export, another program's): a copy of a line is compared on the
// fields both lists carry, so it counts once; a real difference on those is
// still refused.
void ReportReadinessTaskTest::ListsOfOtherColumns_data()
{
    QTest::addColumn<QString>("dropped");   // columns the second list (or both) leaves out
    QTest::addColumn<bool>("both");
    QTest::addColumn<QString>("edit");      // of the second list's copy of the line
    QTest::addColumn<QString>("error");     // empty: merged
    const QString party = QStringLiteral("同一发票在不同资料中的购销方或日期冲突，请核对文件版本。");
    const QString line = QStringLiteral("同一发票商品行在不同资料中的金额、数量或状态等内容不一致，请核对并只选择一个版本。");
    QTest::newRow("without 规格型号 and 税收分类编码") << "specification,taxClassCode" << false << "" << "";
    QTest::newRow("without 发票来源 and 风险等级") << "source,riskLevel" << false << "" << "";
    QTest::newRow("without 价税合计, summed") << "totalAmount" << false << "" << "";
    QTest::newRow("without 税额") << "taxAmount" << false << "" << "";
    QTest::newRow("without 购方识别号") << "buyerTaxId" << false << "" << "";
    QTest::newRow("without 发票状态") << "status" << false << "" << "";
    QTest::newRow("both without 规格型号 and 发票来源") << "specification,source" << true << "" << "";
    QTest::newRow("without 规格型号, another 金额") << "specification" << false << "amount" << line;
    QTest::newRow("without 发票来源, another 数量") << "source" << false << "quantity" << line;
    QTest::newRow("without 价税合计, another 状态") << "totalAmount" << false << "status" << line;
    QTest::newRow("both without 规格型号, another 金额") << "specification" << true << "amount" << line;
    QTest::newRow("without 风险等级, another day") << "riskLevel" << false << "issueDate" << party;
}

void ReportReadinessTaskTest::ListsOfOtherColumns()
{
    QFETCH(QString, dropped);
    QFETCH(bool, both);
    QFETCH(QString, edit);
    QFETCH(QString, error);
    const QVector<InvoiceDetailRow> full {FullRow("001", "轴承座"), FullRow("002", "齿轮")};
    const QVector<InvoiceDetailRow> first = both ? Without(full, dropped) : full;
    QVector<InvoiceDetailRow> second = Without(full, dropped);
    InvoiceDetailRow &copy = second[0];
    if (edit == QLatin1String("amount")) {
        copy.amount = 53.3;
        copy.totalAmount = 60.1;
    } else if (edit == QLatin1String("quantity")) {
        copy.quantity = 5;
        copy.quantityText = QStringLiteral("5");
    } else if (edit == QLatin1String("status")) {
        copy.status = QStringLiteral("作废");
    } else if (edit == QLatin1String("issueDate")) {
        copy.issueDate = QStringLiteral("2024-03-02");
    }
    QVector<InvoiceDetailRow> merged;
    InvoiceSideStats stats;
    QString message;
    QCOMPARE(MergeInvoiceSide({first, second}, &merged, &stats, &message), error.isEmpty());
    QCOMPARE(message, error);
    if (!error.isEmpty())
        return;
    QCOMPARE(merged.size(), 2);
    QCOMPARE(stats.merged, 2);
}

// The lines kept take from their copies in a fuller list what their own
// list leaves out, whichever list comes first: a voided invoice stays voided,
// and the seller has one name.
void ReportReadinessTaskTest::KeptLineTakesWhatOnlyTheOtherListHas()
{
    QVector<InvoiceDetailRow> full {FullRow("001", "轴承座"), FullRow("002", "齿轮")};
    full[0].status = QStringLiteral("作废");
    full[0].sellerName = QStringLiteral("甲乙（上海）科技有限公司");
    full[1].sellerName = QStringLiteral("甲乙(上海)科技有限公司");
    const QVector<InvoiceDetailRow> older = Without(full, QStringLiteral("status,specification,source,sellerName"));
    for (const bool olderFirst : {true, false}) {
        QVector<InvoiceDetailRow> merged;
        InvoiceSideStats stats;
        QString error;
        QVERIFY(MergeInvoiceSide(olderFirst ? QVector<QVector<InvoiceDetailRow>> {older, full}
                                            : QVector<QVector<InvoiceDetailRow>> {full, older},
                                 &merged, &stats, &error));
        QCOMPARE(merged.size(), 2);
        QCOMPARE(merged.at(0).status, QStringLiteral("作废"));
        QCOMPARE(merged.at(0).specification, QStringLiteral("HY-120"));
        QCOMPARE(merged.at(1).source, QStringLiteral("电子发票服务平台"));
        QCOMPARE(merged.at(1).sellerName, full.at(0).sellerName);
        QCOMPARE(CountedInvoiceRows(merged).size(), 1);
    }
}

void ReportReadinessTaskTest::ImportsAndMergesFiles()
{
    InvoiceDataSet invoices;
    QString error;
    InvoiceSideStats purchase;
    InvoiceSideStats sales;
    QVERIFY2(ImportInvoiceSources({Fixture("purchase-a.xlsx"), QString(), Fixture("purchase-a.xlsx")},
                                  {Fixture("sales-a.xlsx")}, QStringLiteral("软件｜小规模"), nullptr, &invoices, &error,
                                  &purchase, &sales),
             qPrintable(error));
    QCOMPARE(invoices.purchaseRows.size(), 5);
    QCOMPARE(invoices.salesRows.size(), 4);
    QCOMPARE(purchase.rows, 10);
    QCOMPARE(purchase.merged, 5);
    QCOMPARE(purchase.files, (QStringList{"purchase-a.xlsx", "purchase-a.xlsx"}));
    QCOMPARE(sales.merged, 0);
    // Overlapping monthly exports count shared rows once; a copy of an
    // invoice line with another amount is refused.
    QVERIFY2(ImportInvoiceSources({Fixture("purchase-a.xlsx"), Fixture("purchase-a-later.xlsx")}, {}, QString(), nullptr,
                                  &invoices, &error, &purchase),
             qPrintable(error));
    QCOMPARE(invoices.purchaseRows.size(), 7);
    QCOMPARE(purchase.merged, 3);
    QVERIFY(!ImportInvoiceSources({Fixture("purchase-a.xlsx"), Fixture("purchase-a-changed.xlsx")}, {}, QString(),
                                  nullptr, &invoices, &error));
    QCOMPARE(error, QStringLiteral("同一发票商品行在不同资料中的金额、数量或状态等内容不一致，请核对并只选择一个版本。"));
    // The same goods lines with 数量 and 单价 as numbers and as the
    // tax-control software's texts ("10.00000000"): each line counts once;
    // another quantity is still refused.
    QVERIFY2(ImportInvoiceSources({Fixture("goods-a.xlsx"), Fixture("goods-a-taxcontrol.xlsx")}, {}, QString(), nullptr,
                                  &invoices, &error, &purchase),
             qPrintable(error));
    QCOMPARE(invoices.purchaseRows.size(), 3);
    QCOMPARE(purchase.merged, 3);
    QCOMPARE(invoices.purchaseRows.at(1).quantity, 3.0);
    QVERIFY(!ImportInvoiceSources({Fixture("goods-a.xlsx"), Fixture("goods-a-other-quantity.xlsx")}, {}, QString(),
                                  nullptr, &invoices, &error));
    QCOMPARE(error, QStringLiteral("同一发票商品行在不同资料中的金额、数量或状态等内容不一致，请核对并只选择一个版本。"));
    // A workbook of both lists given for both sides: each side reads its own
    // sheet (进项 first), not the first one twice.
    for (const char *both : {"two-tables.xlsx", "two-tables.xls"}) {
        QVERIFY2(ImportInvoiceSources({Fixture(both)}, {Fixture(both)}, QString(), nullptr, &invoices, &error),
                 qPrintable(error));
        QCOMPARE(invoices.purchaseRows.size(), 3);
        QCOMPARE(invoices.salesRows.size(), 2);
    }
    // A predicate that turns false after the purchase side stops before sales.
    int asked = 0;
    QVERIFY(!ImportInvoiceSources({Fixture("purchase-a.xlsx")}, {Fixture("sales-a.xlsx")}, QString(),
                                  [&asked] { return ++asked <= 1; }, &invoices, &error));
    QCOMPARE(error, QStringLiteral("发票导入已取消。"));
    QCOMPARE(asked, 2);
    QVERIFY(invoices.purchaseRows.isEmpty());
}

// Two exports of one sales list sharing four invoices (five lines): the
// earlier dated 2025/01/03 with narrow names, the later in every other date
// form, typed dates and date-times among them, and with full-width or spaced
// names. The report centre counts each invoice once and each customer under
// one name, and the analysis is ready.
void ReportReadinessTaskTest::MergesExportsOfOtherForms()
{
    QFile record(Fixture("exports/exports.json"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QJsonObject expected = QJsonDocument::fromJson(record.readAll()).object().value("dated_sales").toObject();
    QVERIFY(!expected.isEmpty());
    const QStringList files {Fixture("exports/dated_sales_early.xlsx"), Fixture("exports/dated_sales_late.xlsx")};
    InvoiceDataSet invoices;
    QString error;
    InvoiceSideStats sales;
    QVERIFY2(ImportInvoiceSources({}, files, QString(), nullptr, &invoices, &error, nullptr, &sales),
             qPrintable(error));
    QCOMPARE(sales.rows, 18);
    QCOMPARE(sales.merged, 5);
    QCOMPARE(invoices.salesRows.size(), expected.value("lines").toInt());
    QCOMPARE(invoices.salesStats.invoiceCount, expected.value("invoices").toInt());
    QCOMPARE(QString::number(invoices.salesStats.amountTotal, 'f', 2), expected.value("amount").toString());
    QCOMPARE(QString::number(invoices.salesStats.grossTotal, 'f', 2), expected.value("total").toString());
    const QJsonObject amounts = expected.value("amounts").toObject();
    QCOMPARE(invoices.salesStats.amountByCounterparty.size(), amounts.size());
    for (auto it = amounts.begin(); it != amounts.end(); ++it)
        QCOMPARE(QString::number(invoices.salesStats.amountByCounterparty.value(it.key()), 'f', 2),
                 it.value().toString());
    QCOMPARE(InvoicePeriodText(invoices), QStringLiteral("2025-01-03 至 2025-04-21"));

    ReportReadinessTask task;
    task.request.salesFiles = files;
    task.start();
    QVERIFY(task.wait(240000));
    QVERIFY2(task.moduleReady[2], qPrintable(task.moduleMessages[2]));
    QCOMPARE(task.moduleMessages[2], QStringLiteral("已合并重复5行"));
}

void ReportReadinessTaskTest::ChecksEachKind()
{
    ReportReadinessTask task;
    task.request.financialFiles = QStringList{Fixture("statements.xlsx")};
    task.request.purchaseFiles = QStringList{Fixture("purchase-a.xlsx"), Fixture("purchase-a.xlsx")};
    SetCompanyParameters(&task.request);
    task.reviewStatements = true;
    task.start();
    QVERIFY(task.wait(240000));
    QVERIFY2(task.moduleReady[0], qPrintable(task.moduleMessages[0]));
    QVERIFY(task.moduleReady[1]);
    QCOMPARE(task.moduleMessages[0], QString());
    QVERIFY2(task.moduleReady[2], qPrintable(task.moduleMessages[2]));
    QCOMPARE(task.moduleMessages[2], QStringLiteral("已合并重复5行"));
    QCOMPARE(task.moduleReady[3], true);

    // A cancelled task leaves every slot untouched.
    ReportReadinessTask cancelled;
    cancelled.request = task.request;
    cancelled.reviewStatements = true;
    cancelled.cancelRequested.exchange(true);
    cancelled.start();
    QVERIFY(cancelled.wait(60000));
    QCOMPARE(cancelled.moduleReady, (QVector<bool>{false, false, false, false}));
    QCOMPARE(cancelled.moduleMessages, (QStringList{QString(), QString(), QString(), QString()}));
}

void ReportReadinessTaskTest::StatementsNotReviewedWhenNotAsked()
{
    ReportReadinessTask task;
    task.request.financialFiles = QStringList{Fixture("plain.xlsx")};
    task.request.invoiceFiles = QStringList{Fixture("purchase-a.xlsx"), QString()};   // the two-file form alone
    task.start();
    QVERIFY(task.wait(120000));
    QCOMPARE(task.moduleReady[0], false);
    QCOMPARE(task.moduleMessages[0], QString());
    QCOMPARE(task.moduleReady[2], false);
    QCOMPARE(task.moduleMessages[2], QString());
    QCOMPARE(task.moduleReady[3], false);
    QVERIFY(!task.moduleMessages[3].isEmpty());
}

void ReportReadinessTaskTest::ClosureOfWhatIsNoCompanysBalanceSheet_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("message");
    const QString takes = QStringLiteral("请选择企业的资产负债表（XLS、XLSX 或 PDF）。");
    const QString other = QStringLiteral("所选文件是%1，不是企业的资产负债表：工作表“资产负债表”的净资产不归属于股东或出资人，"
                                         "不适用企业注销清账分析，未回填。")
                          + takes;
    QTest::newRow("会民非01表") << QStringList{"closure/nonprofit.xlsx"} << false
                            << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"));
    QTest::newRow("会政财01表") << QStringList{"closure/government.xlsx"} << false
                            << other.arg(QStringLiteral("事业单位的财务报表（会政财01表）"));
    // Another entity's form beside a company's balance sheet: the folder is no company's.
    QTest::newRow("会民非01表 beside a balance sheet")
        << QStringList{"closure/claims-longer.xlsx", "closure/nonprofit.xlsx"} << false
        << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"));
    QTest::newRow("trial balance alone")
        << QStringList{"closure/trial-balance.xlsx"} << false
        << QStringLiteral("所选文件是科目余额表，不是资产负债表：工作表“科目余额表”按会计科目列示借贷方余额（如银行存款、累计折旧），"
                          "与资产负债表的项目不一一对应，未回填。")
               + takes;
    QTest::newRow("an OpenDocument sheet")
        << QStringList{"closure/claims-longer.ods"} << false
        << QStringLiteral("所选文件（.ods）不是本页可读取的格式。") + takes;
    // A trial balance beside the balance sheet leaves it to the balance sheet.
    QTest::newRow("trial balance beside a balance sheet")
        << QStringList{"closure/trial-balance.xlsx", "closure/claims-longer.xlsx"} << true << QString();
}

// The closing balances' readiness: the folder's files joined, as the
// report centre asks of them.
void ReportReadinessTaskTest::ClosureOfWhatIsNoCompanysBalanceSheet()
{
    QFETCH(QStringList, files);
    QFETCH(bool, ready);
    QFETCH(QString, message);
    ReportReadinessTask task;
    for (const QString &file : files)
        task.request.financialFiles << Fixture(file);
    task.start();
    QVERIFY(task.wait(120000));
    QCOMPARE(task.moduleReady[3], ready);
    QCOMPARE(task.moduleMessages[3], message);
}

void ReportReadinessTaskTest::AnalysisOfWhatIsNoCompanysStatements_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("message");
    const QString other = QStringLiteral("所选文件是%1，不是企业的财务报表：工作表“资产负债表”的净资产不归属于股东或出资人，"
                                         "这类单位不编制利润表，不适用企业财务分析，未导入。"
                                         "请选择企业的资产负债表和利润表（XLS、XLSX 或 PDF）。");
    QTest::newRow("会民非01表") << QStringList{"closure/nonprofit.xlsx"}
                            << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"));
    QTest::newRow("会政财01表") << QStringList{"closure/government.xlsx"}
                            << other.arg(QStringLiteral("事业单位的财务报表（会政财01表）"));
    QTest::newRow("会民非01表 beside a company's statements")
        << QStringList{"statements.xlsx", "closure/nonprofit.xlsx"}
        << other.arg(QStringLiteral("民间非营利组织的财务报表（会民非01表）"));
}

// The financial analysis of another entity's statements says what they
// are, as the closure page does, never asking for an income statement such
// bodies do not make.
void ReportReadinessTaskTest::AnalysisOfWhatIsNoCompanysStatements()
{
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    ReportReadinessTask task;
    for (const QString &file : files)
        task.request.financialFiles << Fixture(file);
    SetCompanyParameters(&task.request);
    task.reviewStatements = true;
    task.start();
    QVERIFY(task.wait(120000));
    QCOMPARE(task.moduleReady[0], false);
    QCOMPARE(task.moduleMessages[0], message);
}

QTEST_GUILESS_MAIN(ReportReadinessTaskTest)
#include "report_readiness_task_test.moc"
