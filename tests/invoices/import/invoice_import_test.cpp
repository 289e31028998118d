#include "invoices/import/invoice_findings.h"
#include "invoices/import/invoice_import.h"
#include "invoices/import/invoice_workbook_import.h"
#include "tests/invoices/import/sum_labels.h"
#include "tests/invoices/import/void_marks.h"
#include "tests/support/invoice_fixtures.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/business_vavorari_adapter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Invoice workbooks written by openpyxl and read through the real
// spreadsheet worker.
class InvoiceImportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void PurchaseBelowTitle();
    void SalesWithOtherHeaderNames();
    void ReadFailures_data();
    void ReadFailures();
    void OnlySales();
    void FailingPurchaseStopsTheImport();
    void NoFile();
    void OtherCompanyRefused();
    void DuplicatesWarned();
    void IdeographicSpaces();
    void ExportedLists_data();
    void ExportedLists();
    void ExportedPair();
    void FullExportColumns();
    void BothListsInOneWorkbook();
    void RatesStoredAsNumbers_data();
    void RatesStoredAsNumbers();
    void TypedDates_data();
    void TypedDates();
    void KeptRows_data();
    void KeptRows();
    void VoidMarks_data();
    void VoidMarks();
    void DigitalNumberUnderTheNumberColumn_data();
    void DigitalNumberUnderTheNumberColumn();
    void GoodsLines_data();
    void GoodsLines();
    void GoodsLinesOfAList();
    void IssueDatesInOneForm();
    void SumLabels_data();
    void SumLabels();
    void UnreadAmountsSaid();
    void NumbersCutByANumberCell_data();
    void NumbersCutByANumberCell();
    void ListsNumberCellsCut();
    void NumberCellListsReadAsTheirTextTwins_data();
    void NumberCellListsReadAsTheirTextTwins();
    void RowsThatListNothing_data();
    void RowsThatListNothing();
    void RowKindsReadFromTheList_data();
    void RowKindsReadFromTheList();
    void SumsALeftOutColumnHeld_data();
    void SumsALeftOutColumnHeld();
    void DigitalNumbersUnderOlderTitles_data();
    void DigitalNumbersUnderOlderTitles();
    void ListsOverMonths_data();
    void ListsOverMonths();
    void NegativesAsAccountantsPrintThem();
    void BooksReadByWhatEachSheetIs_data();
    void BooksReadByWhatEachSheetIs();

private:
    QString File(const QString &name) const { return m_tree.Path(QStringLiteral("fixtures/") + name); }

    TestInstallTree m_tree;
};

void InvoiceImportTest::initTestCase()
{
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakeInvoiceExports(m_tree.Path(QStringLiteral("fixtures")));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void InvoiceImportTest::PurchaseBelowTitle()
{
    QVector<InvoiceDetailRow> rows {InvoiceDetailRow()};
    QString error = QStringLiteral("old");
    QVERIFY2(ReadInvoiceWorkbookInto(File("purchase.xlsx"), rows, error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(rows.size(), 3);   // the blank and the 合计 lines are skipped
    const InvoiceDetailRow &first = rows.first();
    QCOMPARE(first.invoiceCode, QStringLiteral("3100231130"));
    QCOMPARE(first.invoiceNumber, QStringLiteral("00012345"));
    QCOMPARE(first.sellerName, QStringLiteral("上海供货有限公司"));
    QCOMPARE(first.buyerTaxId, QStringLiteral("91310000MA1FL0001X"));
    QCOMPARE(first.issueDate, QStringLiteral("2024-01-05"));
    QCOMPARE(first.amount, 1000.0);
    QCOMPARE(first.taxRateText, QStringLiteral("13%"));
    QCOMPARE(first.taxRate, 13.0);
    QCOMPARE(first.totalAmount, 1130.0);
    QCOMPARE(first.issuer, QStringLiteral("张三"));
    QVERIFY(first.remarks.isNull());
    QCOMPARE(rows.at(2).amount, -200.0);
    QCOMPARE(rows.at(2).status, QStringLiteral("红冲"));
}

void InvoiceImportTest::SalesWithOtherHeaderNames()
{
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(File("sales.xlsx"), rows, error), qPrintable(error));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().digitalNumber, QStringLiteral("24312000000000000001"));
    QCOMPARE(rows.first().sellerName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(rows.first().issueDate, QStringLiteral("2024-01-20"));
    QCOMPARE(rows.first().productName, QStringLiteral("软件开发服务"));
    QCOMPARE(rows.first().amount, 3000.0);
    QCOMPARE(rows.at(1).riskLevel, QStringLiteral("中风险"));
}

void InvoiceImportTest::ReadFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no header") << "no_header.xlsx"
                               << "no_header.xlsx 未找到包含发票号码、开票日期和金额的明细表";
    QTest::newRow("only a total line") << "only_total.xlsx"
                                       << "only_total.xlsx 未读取到有效发票明细";
    // Seven recognised columns, one short of a detail table.
    QTest::newRow("no rate column")
        << "sales_no_rate.xlsx"
        << "sales_no_rate.xlsx 的表头（工作表“销项发票”第 1 行）只识别出 7 列：发票号码、"
           "开票日期、购方名称、销方名称、金额、税额、价税合计；发票明细表至少需要 8 列可识别"
           "的表头，表中没有税率、销方识别号、购方识别号等列。";
}

void InvoiceImportTest::ReadFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QVector<InvoiceDetailRow> rows {InvoiceDetailRow()};
    QString error;
    QVERIFY(!ReadInvoiceWorkbookInto(File(file), rows, error));
    QCOMPARE(error, message);
    QVERIFY(rows.isEmpty());
}

void InvoiceImportTest::OnlySales()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("sales.xlsx"), QStringLiteral("分析参数：软件"), dataSet, error),
             qPrintable(error));
    QVERIFY(dataSet.purchaseRows.isEmpty());
    QCOMPARE(dataSet.salesRows.size(), 2);
    QCOMPARE(dataSet.companyName, QStringLiteral("甲乙科技有限公司"));
    QCOMPARE(dataSet.parameterSummary, QStringLiteral("分析参数：软件"));
    QCOMPARE(dataSet.salesStats.amountTotal, 4000.0);
    QCOMPARE(dataSet.salesStats.riskRows, 1);
    QCOMPARE(dataSet.findings.last(),
             QStringLiteral("按导入发票口径估算的进销金额差率为 100.0%；该值不等同于会计毛利率。"));
}

void InvoiceImportTest::FailingPurchaseStopsTheImport()
{
    InvoiceDataSet dataSet;
    dataSet.companyName = QStringLiteral("旧");
    QString error;
    // The sales path names no file: had it been opened, its message would show.
    QVERIFY(!PrepareInvoiceVavorari(File("no_header.xlsx"), File("missing.xlsx"), QString(), dataSet, error));
    QCOMPARE(error, QStringLiteral("no_header.xlsx 未找到包含发票号码、开票日期和金额的明细表"));
    QVERIFY(dataSet.companyName.isEmpty());
    QVERIFY(dataSet.purchaseRows.isEmpty());
}

void InvoiceImportTest::NoFile()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(!PrepareInvoiceVavorari(QString(), QString(), QString(), dataSet, error));
    QCOMPARE(error, QStringLiteral("请至少选择一份进项或销项发票文件"));
}

void InvoiceImportTest::OtherCompanyRefused()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(PrepareInvoiceVavorari(File("purchase.xlsx"), File("sales.xlsx"), QString(), dataSet, error));
    QCOMPARE(dataSet.purchaseStats.invoiceCount, 3);
    QCOMPARE(dataSet.purchaseStats.flaggedRows, 1);
    QVERIFY(
        !PrepareInvoiceVavorari(File("purchase.xlsx"), File("sales_other_company.xlsx"), QString(), dataSet, error));
    QCOMPARE(error,
             QStringLiteral("所选发票包含不同企业，纳税人识别号不一致。请核对进项的购买方和销项的销售方，"
                            "每次只导入一家企业的资料。"));
    QVERIFY(dataSet.purchaseRows.isEmpty());
}

void InvoiceImportTest::DuplicatesWarned()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY(PrepareInvoiceVavorari(File("purchase_duplicates.xlsx"), QString(), QString(), dataSet, error));
    QCOMPARE(dataSet.purchaseStats.rowCount, 12);
    QCOMPARE(dataSet.purchaseStats.invoiceCount, 10);
    QCOMPARE(dataSet.duplicateWarning,
             QStringLiteral("进项有 2 行发票明细疑似重复。继续生成会按原表逐行计入金额。"
                            "请核对是否为同一张发票的多条明细。"));
}

void InvoiceImportTest::IdeographicSpaces()
{
    // "开票　日期" is the issue date column, and "甲乙科技　有限公司" without a
    // tax id is the buyer named with the tax id on the purchase side.
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(File("purchase.xlsx"), File("sales_spaced.xlsx"), QString(), dataSet, error),
             qPrintable(error));
    QCOMPARE(dataSet.salesRows.size(), 2);
    QCOMPARE(dataSet.salesRows.first().issueDate, QStringLiteral("2024-01-20"));
}

void InvoiceImportTest::ExportedLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("purchases");
    QTest::addColumn<int>("counterparties");
    QTest::addColumn<QString>("firstDate");
    // The platform's export: the detail sheet 信息汇总表 below a title,
    // beside the sheet of one row an invoice.
    QTest::newRow("platform sales, xlsx") << "platform_sales.xlsx" << false << 5 << "2025-01-03";
    QTest::newRow("platform purchases, xls") << "platform_purchase.xls" << true << 4 << "2025-01-02";
    // A register with a 销售方 block over two header rows, dates typed as
    // dates, a 合计 row of formulas and a 制表 line.
    QTest::newRow("purchase register, xlsx") << "ledger_purchase.xlsx" << true << 4 << "2025-01-05";
    // 合计 and 制表人 written in the 发票代码 column, a 购买方 block.
    QTest::newRow("sales register, xls") << "ledger_sales.xls" << false << 3 << "2025-01-08";
    // A year of the same registers, one voided invoice in each.
    QTest::newRow("a year's purchase register, xlsx") << "year_purchase.xlsx" << true << 4 << "2025-01-03";
    QTest::newRow("a year's sales register, xlsx") << "year_sales.xlsx" << false << 5 << "2025-01-03";
    // The platform's 全量发票查询 export: 数电票号码, rates as text.
    QTest::newRow("full export, purchases, xlsx") << "full_purchase.xlsx" << true << 4 << "2025-01-02 09:10:05";
    QTest::newRow("full export, purchases, xls") << "full_purchase.xls" << true << 4 << "2025-01-02 09:10:05";
    QTest::newRow("full export, sales, xlsx") << "full_sales.xlsx" << false << 5 << "2025-01-03 10:20:30";
    QTest::newRow("full export, sales, xls") << "full_sales.xls" << false << 5 << "2025-01-03 10:20:30";
    // The same columns with the rates stored as numbers.
    QTest::newRow("rates as fractions under 0%") << "rate_sales.xlsx" << false << 5 << "2025-01-04 10:10:00";
    QTest::newRow("rates as plain numbers, xls") << "plain_rate_sales.xls" << false << 5 << "2025-01-04 10:10:00";
    // The full export without its 价税合计 column: 金额 + 税额 is the total.
    QTest::newRow("no 价税合计, purchases, xlsx") << "no_total_purchase.xlsx" << true << 4 << "2025-01-02 09:10:05";
    QTest::newRow("no 价税合计, purchases, xls") << "no_total_purchase.xls" << true << 4 << "2025-01-02 09:10:05";
    QTest::newRow("no 价税合计, sales, xlsx") << "no_total_sales.xlsx" << false << 5 << "2025-01-03 10:20:30";
    QTest::newRow("no 价税合计, sales, xls") << "no_total_sales.xls" << false << 5 << "2025-01-03 10:20:30";
    // An invoice's number, parties and date on its first goods line only:
    // paper invoices with a voided one and two lines naming a supplier but
    // no number; digital numbers with a red-letter invoice; numbers under
    // 发票号码 alone.
    QTest::newRow("goods lines, codes and numbers, xlsx") << "goods_purchase.xlsx" << true << 4 << "2025-01-04";
    QTest::newRow("goods lines, codes and numbers, xls") << "goods_purchase.xls" << true << 4 << "2025-01-04";
    QTest::newRow("goods lines, digital numbers, xlsx") << "goods_sales.xlsx" << false << 5 << "2025-01-06 14:10:00";
    QTest::newRow("goods lines, digital numbers, xls") << "goods_sales.xls" << false << 5 << "2025-01-06 14:10:00";
    QTest::newRow("goods lines, numbers alone") << "goods_numbered_sales.xlsx" << false << 5 << "2025-01-06 14:10:00";
    // Another program's list: amounts as text with ¥ and separators (a
    // red-letter line -¥38,051.75), 0.13 for the rate, dates as 2025年01月03日
    // and a 合 计 line of the sums at the bottom.
    QTest::newRow("amounts as ¥ texts, xlsx") << "text_amount_sales.xlsx" << false << 5 << "2025-01-03";
    QTest::newRow("amounts as ¥ texts, xls") << "text_amount_sales.xls" << false << 5 << "2025-01-03";
    QTest::newRow("amounts as ¥ texts, no 价税合计") << "text_amount_no_total_sales.xlsx" << false << 5 << "2025-01-03";
    // Amounts headed with their unit: 金额（元）, 税额（元）, 价税合计（元）.
    QTest::newRow("amounts headed 金额（元）") << "unit_headed_purchase.xlsx" << true << 4 << "2025-01-02 09:10:05";
}

void InvoiceImportTest::ExportedLists()
{
    QFETCH(QString, file);
    QFETCH(bool, purchases);
    QFETCH(int, counterparties);
    QFETCH(QString, firstDate);
    QFile record(File("exports.json"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QJsonObject expected = QJsonDocument::fromJson(record.readAll()).object().value(file).toObject();
    QVERIFY(!expected.isEmpty());

    InvoiceDataSet dataSet;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(purchases ? File(file) : QString(), purchases ? QString() : File(file), QString(),
                                    dataSet, error),
             qPrintable(error));
    const QVector<InvoiceDetailRow> &rows = purchases ? dataSet.purchaseRows : dataSet.salesRows;
    const InvoiceDirectionStats &stats = purchases ? dataSet.purchaseStats : dataSet.salesStats;
    // Every line stays listed, voided ones too; none of the 合计 or 制表 lines.
    QCOMPARE(rows.size(), expected.value("lines").toInt());
    QCOMPARE(rows.first().issueDate, firstDate);
    QCOMPARE(stats.rowCount, expected.value("countedLines").toInt());
    QCOMPARE(stats.invoiceCount, expected.value("countedInvoices").toInt());
    QCOMPARE(QString::number(stats.amountTotal, 'f', 2), expected.value("amount").toString());
    QCOMPARE(QString::number(stats.taxTotal, 'f', 2), expected.value("tax").toString());
    QCOMPARE(QString::number(stats.grossTotal, 'f', 2), expected.value("total").toString());
    QVERIFY(stats.voidedRows >= rows.size() - stats.rowCount);
    QCOMPARE(stats.amountByCounterparty.size(), counterparties);
    // Each supplier's or customer's amount, its goods lines counted.
    const QJsonObject amounts = expected.value(QStringLiteral("amounts")).toObject();
    for (auto it = amounts.begin(); it != amounts.end(); ++it)
        QCOMPARE(QString::number(stats.amountByCounterparty.value(it.key()), 'f', 2), it.value().toString());
}

void InvoiceImportTest::ExportedPair()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY2(
        PrepareInvoiceVavorari(File("platform_purchase.xls"), File("platform_sales.xlsx"), QString(), dataSet, error),
        qPrintable(error));
    QCOMPARE(dataSet.companyName, QStringLiteral("杭州青禾科技有限公司"));
    QCOMPARE(dataSet.duplicateWarning, QString());
    // The two registers list only the other party; their 编制单位 lines name
    // the company, once with its period and unit in the same cell, once in
    // the cell beside the label.
    QVERIFY2(PrepareInvoiceVavorari(File("ledger_purchase.xlsx"), File("ledger_sales.xls"), QString(), dataSet, error),
             qPrintable(error));
    QCOMPARE(dataSet.companyName, QStringLiteral("杭州青禾科技有限公司"));
    QCOMPARE(dataSet.purchaseRows.first().sellerName, QStringLiteral("浙江华通电子有限公司"));
    QCOMPARE(dataSet.purchaseRows.first().sellerTaxId, QStringLiteral("91330108MA2B1K7X1F"));
    QCOMPARE(dataSet.salesRows.first().buyerName, QStringLiteral("杭州云帆贸易有限公司"));
    QCOMPARE(dataSet.salesRows.first().buyerTaxId, QStringLiteral("91330100MA27W1C0XA"));
}

// The columns of the platform's full export, each in its field: the number
// of a fully digital invoice under 数电票号码, a paper invoice's under 发票代码
// and 发票号码, the rate as the text it is, the status.
void InvoiceImportTest::FullExportColumns()
{
    for (const char *file : {"full_purchase.xlsx", "full_purchase.xls"}) {
        QVector<InvoiceDetailRow> rows;
        QString error;
        QVERIFY2(ReadInvoiceWorkbookInto(File(file), rows, error), qPrintable(error));
        QCOMPARE(rows.size(), 25);
        const InvoiceDetailRow &first = rows.first();
        QCOMPARE(first.digitalNumber, QStringLiteral("25337000000000052800"));
        QVERIFY(first.invoiceCode.isEmpty() && first.invoiceNumber.isEmpty());
        QCOMPARE(first.sellerTaxId, QStringLiteral("91330108MA2B1K7X1F"));
        QCOMPARE(first.buyerName, QStringLiteral("杭州青禾科技有限公司"));
        QCOMPARE(first.taxClassCode, QStringLiteral("1090511030000000000"));
        QCOMPARE(first.taxRateText, QStringLiteral("13%"));
        QCOMPARE(first.taxRate, 13.0);
        QCOMPARE(first.invoiceType, QStringLiteral("数电发票（增值税专用发票）"));
        QCOMPARE(first.positive, QStringLiteral("是"));
        QCOMPARE(first.issuer, QStringLiteral("陈立"));
        QStringList rates;
        QStringList statuses;
        int paper = 0;
        for (const InvoiceDetailRow &row : rows) {
            if (!rates.contains(row.taxRateText))
                rates << row.taxRateText;
            if (row.status != QStringLiteral("正常"))
                statuses << row.status;
            if (!row.invoiceCode.isEmpty()) {
                QCOMPARE(row.invoiceCode, QStringLiteral("3300241130"));
                QVERIFY(row.digitalNumber.isEmpty());
                ++paper;
            }
        }
        QCOMPARE(rates, (QStringList {"13%", "9%", "6%", "3%", "免税", "不征税"}));
        QCOMPARE(statuses, QStringList {"作废"});
        QCOMPARE(paper, 2);
        const InvoiceDirectionStats stats = ComputeInvoiceDirectionStats(rows, true);
        // 22 invoices, the voided one left out.
        QCOMPARE(stats.invoiceCount, 21);
        QCOMPARE(stats.voidedRows, 1);
    }
}

// A workbook of both lists, 销项发票 first: each side reads its own sheet.
void InvoiceImportTest::BothListsInOneWorkbook()
{
    InvoiceDataSet dataSet;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(File("both_lists.xlsx"), File("both_lists.xlsx"), QString(), dataSet, error),
             qPrintable(error));
    QCOMPARE(dataSet.companyName, QStringLiteral("杭州青禾科技有限公司"));
    QCOMPARE(dataSet.purchaseRows.size(), 25);
    QCOMPARE(dataSet.purchaseRows.first().sellerName, QStringLiteral("浙江华通电子有限公司"));
    QCOMPARE(dataSet.salesRows.size(), 20);
    QCOMPARE(dataSet.salesRows.first().sellerName, QStringLiteral("杭州青禾科技有限公司"));
    QCOMPARE(dataSet.purchaseStats.invoiceCount, 21);
    QCOMPARE(dataSet.salesStats.invoiceCount, 17);
    // Only the purchase side asked for.
    QVERIFY2(PrepareInvoiceVavorari(File("both_lists.xlsx"), QString(), QString(), dataSet, error), qPrintable(error));
    QCOMPARE(dataSet.purchaseRows.size(), 25);
    QVector<InvoiceDetailRow> rows;
    QVERIFY2(ReadInvoiceWorkbookInto(File("both_lists.xlsx"), rows, error, nullptr, InvoiceListSide::Purchase),
             qPrintable(error));
    QCOMPARE(rows.size(), 25);
    QVERIFY2(ReadInvoiceWorkbookInto(File("both_lists.xlsx"), rows, error, nullptr, InvoiceListSide::Sales),
             qPrintable(error));
    QCOMPARE(rows.size(), 20);
}

// A date cell reads as the list's own texts do: the day, and the time of day
// when there is one.
void InvoiceImportTest::RatesStoredAsNumbers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rates");   // empty: exports.json's
    // 0.13, 0.09, 0.06, 0.03 and 0.01 under 0%, 0.015 under 0.0%, 0 for 免税.
    QTest::newRow("fractions under a percent format") << "rate_sales.xlsx" << QStringList();
    // 13, 9, 6 and 0 in General format.
    QTest::newRow("plain numbers, xlsx") << "plain_rate_sales.xlsx" << QStringList();
    QTest::newRow("plain numbers, xls") << "plain_rate_sales.xls" << QStringList();
    // An accountant's register: 0.13 under 0%.
    QTest::newRow("register, 0.13 under 0%") << "ledger_purchase.xlsx" << QStringList {"13%"};
    // Rates written as text stay as written.
    QTest::newRow("texts") << "full_purchase.xlsx" << QStringList {"13%", "9%", "6%", "3%", "免税", "不征税"};
}

// A rate stored as a number reads as the percentage the rules look for
// (13%, not 0.13), its figure the percent number.
void InvoiceImportTest::RatesStoredAsNumbers()
{
    QFETCH(QString, file);
    QFETCH(QStringList, rates);
    if (rates.isEmpty()) {
        QFile record(File("exports.json"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QJsonObject expected = QJsonDocument::fromJson(record.readAll()).object().value(file).toObject();
        for (const QJsonValue &rate : expected.value(QStringLiteral("rates")).toArray())
            rates << rate.toString();
        QVERIFY(!rates.isEmpty());
    }
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(File(file), rows, error), qPrintable(error));
    QStringList read;
    for (const InvoiceDetailRow &row : rows) {
        if (!read.contains(row.taxRateText))
            read << row.taxRateText;
        QCOMPARE(row.taxRate, row.taxRateText.endsWith(QLatin1Char('%')) ? row.taxRateText.chopped(1).toDouble() : 0.0);
    }
    QCOMPARE(read, rates);
}

void InvoiceImportTest::TypedDates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("1900 date system") << "purchase_typed_dates.xlsx"
                                      << QStringList{"2025-01-05", "2025-01-06 16:45:30", "2025-01-08", "1900-02-10",
                                                     "1900-03-01", "2025-01-09"};
    // Saved as spreadsheet programs on the Mac save: the same days.
    QTest::newRow("1904 date system") << "purchase_typed_dates_1904.xlsx"
                                      << QStringList{"2025-01-05", "2025-01-06 16:45:30", "2025-01-08", "2025-01-09"};
}

void InvoiceImportTest::TypedDates()
{
    QFETCH(QString, file);
    QFETCH(QStringList, dates);
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(File(file), rows, error), qPrintable(error));
    QStringList read;
    for (const InvoiceDetailRow &row : rows)
        read << row.issueDate;
    QCOMPARE(read, dates);
}

void InvoiceImportTest::KeptRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("digital");
    QTest::addColumn<QString>("seller");
    QTest::addColumn<QString>("buyer");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("kept");
    // A list without name columns names each invoice by its numbers alone.
    QTest::newRow("code only") << "3300241130" << "" << "" << "" << "" << "" << true;
    QTest::newRow("number only") << "" << "00007730" << "" << "" << "" << "" << true;
    QTest::newRow("digital number only") << "" << "" << "25332000000000007310" << "" << "" << "" << true;
    QTest::newRow("seller only") << "" << "" << "" << "浙江华通电子有限公司" << "" << "" << true;
    QTest::newRow("buyer only") << "" << "" << "" << "" << "杭州云帆贸易有限公司" << "" << true;
    QTest::newRow("product only") << "" << "" << "" << "" << "" << "服务器配件" << true;
    QTest::newRow("blank") << "" << "" << "" << "" << "" << "" << false;
    // Lines the accountant wrote into the number columns.
    QTest::newRow("dashes for nothing") << "—" << "--" << "" << "" << "" << "" << false;
    QTest::newRow("制表人 line") << "制表人：周晓兰　日期：2025年4月3日" << "" << "" << "" << "" << "" << false;
    QTest::newRow("合计 as the product") << "" << "00007730" << "" << "" << "" << "合计" << false;
    // Lines of sums as registers write them.
    QTest::newRow("合 计, spaced") << "" << "" << "" << "" << "" << "合 计" << false;
    QTest::newRow("合计 with a colon") << "" << "" << "" << "" << "" << "合计：" << false;
    QTest::newRow("小计") << "" << "" << "" << "" << "" << "小计" << false;
    QTest::newRow("总计 as the seller") << "" << "" << "" << "总　计" << "" << "" << false;
    QTest::newRow("本页合计 as the buyer") << "" << "" << "" << "" << "本页合计" << "" << false;
    QTest::newRow("本月累计") << "" << "" << "" << "" << "" << "本月累计" << false;
    QTest::newRow("合计 inside a product's name") << "" << "" << "" << "" << "" << "*合计服务*咨询" << true;
}

void InvoiceImportTest::KeptRows()
{
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QString, digital);
    QFETCH(QString, seller);
    QFETCH(QString, buyer);
    QFETCH(QString, product);
    QFETCH(bool, kept);
    InvoiceDetailRow row;
    row.invoiceCode = code;
    row.invoiceNumber = number;
    row.digitalNumber = digital;
    row.sellerName = seller;
    row.buyerName = buyer;
    row.productName = product;
    QCOMPARE(KeepInvoiceRow(row), kept);
}

void InvoiceImportTest::VoidMarks_data()
{
    VoidMarkRows();
}

// A 作废标志 cell voids its invoice when it marks it so (是, Y, 1, 作废 ...),
// as the report centre's batch script reads the same cells.
void InvoiceImportTest::VoidMarks()
{
    QFETCH(QString, text);
    QFETCH(bool, voided);
    const QMap<QString, int> columns {{QStringLiteral("invoiceNumber"), 0}, {QStringLiteral("amount"), 1},
                                      {QStringLiteral("voidFlag"), 2}};
    const QMap<QString, QString> cells {{QStringLiteral("invoiceNumber"), QStringLiteral("00031500")},
                                        {QStringLiteral("amount"), QStringLiteral("100")},
                                        {QStringLiteral("voidFlag"), text}};
    const InvoiceDetailRow row = BuildInvoiceRow(columns, [&cells](const QString &key) { return cells.value(key); });
    QCOMPARE(IsVoidedInvoice(row), voided);
    QCOMPARE(MarksVoided(text), voided);
}

void InvoiceImportTest::DigitalNumberUnderTheNumberColumn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("digital");
    QTest::addColumn<QString>("key");   // the invoice's identity as read
    // A bookkeeping program writes a fully digital invoice's 20 digits under
    // 发票号码: the invoice the platform lists under 数电发票号码.
    QTest::newRow("20 digits, no code") << "" << "24332000000045670001" << "" << "24332000000045670001";
    QTest::newRow("20 digits, blanks around") << "" << " 24332000000045670001 " << "" << "24332000000045670001";
    // Anything else stays as written.
    QTest::newRow("under a 发票代码") << "3300241130" << "24332000000045670001" << ""
                                  << "3300241130/24332000000045670001";
    QTest::newRow("beside a 数电发票号码") << "" << "24332000000045670001" << "24332000000045670009"
                                     << "24332000000045670009";
    QTest::newRow("eight digits") << "" << "45670001" << "" << "/45670001";
    QTest::newRow("nineteen digits") << "" << "2433200000004567000" << "" << "/2433200000004567000";
}

void InvoiceImportTest::DigitalNumberUnderTheNumberColumn()
{
    QFETCH(QString, code);
    QFETCH(QString, number);
    QFETCH(QString, digital);
    QFETCH(QString, key);
    const QMap<QString, int> columns {{QStringLiteral("invoiceCode"), 0}, {QStringLiteral("invoiceNumber"), 1},
                                      {QStringLiteral("digitalNumber"), 2}, {QStringLiteral("amount"), 3}};
    const QMap<QString, QString> cells {{QStringLiteral("invoiceCode"), code}, {QStringLiteral("invoiceNumber"), number},
                                        {QStringLiteral("digitalNumber"), digital},
                                        {QStringLiteral("amount"), QStringLiteral("100")}};
    const InvoiceDetailRow row = BuildInvoiceRow(columns, [&cells](const QString &field) { return cells.value(field); });
    QCOMPARE(InvoiceIdentityKey(row), key);
}

void InvoiceImportTest::GoodsLines_data()
{
    QTest::addColumn<QString>("above");     // the line above the goods line: numbered, a goods line, parties, none
    QTest::addColumn<QString>("between");   // a line between them: blank, 合计
    QTest::addColumn<QString>("own");       // what the goods line names itself
    QTest::addColumn<bool>("joined");
    QTest::newRow("under an invoice's line") << "numbered" << "" << "" << true;
    QTest::newRow("under its invoice's goods line") << "a goods line" << "" << "" << true;
    QTest::newRow("a blank line between") << "numbered" << "blank" << "" << true;
    QTest::newRow("a 合计 line between") << "numbered" << "合计" << "" << false;
    QTest::newRow("first line of the list") << "none" << "" << "" << false;
    // A line with parties but no number is an invoice of its own, and so is
    // any line naming a party, a date or a number of its own.
    QTest::newRow("under a line with parties, no number") << "parties" << "" << "" << false;
    QTest::newRow("its own seller") << "numbered" << "" << "sellerName" << false;
    QTest::newRow("its own seller's tax id") << "numbered" << "" << "sellerTaxId" << false;
    QTest::newRow("its own buyer") << "numbered" << "" << "buyerName" << false;
    QTest::newRow("its own buyer's tax id") << "numbered" << "" << "buyerTaxId" << false;
    QTest::newRow("its own date") << "numbered" << "" << "issueDate" << false;
    QTest::newRow("its own number") << "numbered" << "" << "invoiceNumber" << false;
    QTest::newRow("its own digital number") << "numbered" << "" << "digitalNumber" << false;
    QTest::newRow("its own code") << "numbered" << "" << "invoiceCode" << false;
    // Dashes in the number columns name no invoice.
    QTest::newRow("dashes for its number") << "numbered" << "" << "dashes" << true;
}

void InvoiceImportTest::GoodsLines()
{
    QFETCH(QString, above);
    QFETCH(QString, between);
    QFETCH(QString, own);
    QFETCH(bool, joined);
    InvoiceDetailRow invoice;
    invoice.invoiceCode = QStringLiteral("3200241130");
    invoice.invoiceNumber = QStringLiteral("00031500");
    invoice.sellerTaxId = QStringLiteral("91330108MA2B1K7X1F");
    invoice.sellerName = QStringLiteral("浙江华通电子有限公司");
    invoice.buyerTaxId = QStringLiteral("91330106MA2H8QX01K");
    invoice.buyerName = QStringLiteral("杭州青禾科技有限公司");
    invoice.issueDate = QStringLiteral("2025-01-04");
    invoice.status = QStringLiteral("作废");
    invoice.invoiceType = QStringLiteral("增值税专用发票");
    invoice.productName = QStringLiteral("*钢材*冷轧钢板");
    invoice.amount = 12750;
    InvoiceDetailRow goods;
    goods.productName = QStringLiteral("*钢材*镀锌卷板");
    goods.amount = 15140;
    goods.invoiceType = QStringLiteral("增值税普通发票");   // its own mark stays
    QVector<InvoiceDetailRow> lines;
    if (above == QLatin1String("numbered") || above == QLatin1String("a goods line"))
        lines << invoice;
    if (above == QLatin1String("a goods line"))
        lines << goods;
    if (above == QLatin1String("parties")) {
        invoice.invoiceCode.clear();
        invoice.invoiceNumber.clear();
        lines << invoice;
    }
    if (between == QLatin1String("blank"))
        lines << InvoiceDetailRow();
    if (between == QStringLiteral("合计")) {
        InvoiceDetailRow total;
        total.productName = QStringLiteral("合计");
        total.amount = 12750;
        lines << total;
    }
    InvoiceDetailRow line = goods;
    if (own == QLatin1String("dashes")) {
        line.invoiceCode = QStringLiteral("—");
        line.invoiceNumber = QStringLiteral("--");
    } else if (!own.isEmpty()) {
        const QMap<QString, QString *> fields {
            {"sellerName", &line.sellerName},   {"sellerTaxId", &line.sellerTaxId}, {"buyerName", &line.buyerName},
            {"buyerTaxId", &line.buyerTaxId},   {"issueDate", &line.issueDate},     {"invoiceNumber", &line.invoiceNumber},
            {"digitalNumber", &line.digitalNumber}, {"invoiceCode", &line.invoiceCode}};
        *fields.value(own) = own.endsWith(QLatin1String("Name")) ? QStringLiteral("江苏苏南运输有限公司")
                             : own == QLatin1String("issueDate") ? QStringLiteral("2025-01-05")
                                                                 : QStringLiteral("32002411");
    }
    lines << line;
    QVector<InvoiceDetailRow> rows;
    bool invoiceAbove = false;
    for (const InvoiceDetailRow &each : lines)
        AppendInvoiceLine(&rows, each, &invoiceAbove);
    QCOMPARE(rows.size(), int(lines.size() - (between.isEmpty() ? 0 : 1)));
    const InvoiceDetailRow &read = rows.last();
    QCOMPARE(read.productName, goods.productName);
    QCOMPARE(read.amount, goods.amount);
    QCOMPARE(read.invoiceType, goods.invoiceType);
    if (joined) {
        QCOMPARE(read.invoiceCode, invoice.invoiceCode);
        QCOMPARE(read.invoiceNumber, invoice.invoiceNumber);
        QCOMPARE(read.sellerTaxId, invoice.sellerTaxId);
        QCOMPARE(read.sellerName, invoice.sellerName);
        QCOMPARE(read.buyerTaxId, invoice.buyerTaxId);
        QCOMPARE(read.buyerName, invoice.buyerName);
        QCOMPARE(read.issueDate, invoice.issueDate);
        QCOMPARE(read.status, invoice.status);   // a voided invoice's goods line is voided
        QCOMPARE(InvoiceIdentityKey(read), InvoiceIdentityKey(invoice));
    } else {
        QCOMPARE(InvoiceIdentityKey(read), InvoiceIdentityKey(line));
        QCOMPARE(read.sellerName, line.sellerName);
        QCOMPARE(read.issueDate, line.issueDate);
        QVERIFY(read.status.isEmpty());
    }
}

// A list of several goods lines an invoice, its number, parties and date on
// the first line only: each goods line is its invoice's, on both routes.
void InvoiceImportTest::GoodsLinesOfAList()
{
    for (const char *file : {"goods_purchase.xlsx", "goods_purchase.xls"}) {
        QVector<InvoiceDetailRow> rows;
        QString error;
        QVERIFY2(ReadInvoiceWorkbookInto(File(file), rows, error), qPrintable(error));
        QCOMPARE(rows.size(), 12);
        QStringList keys;
        QStringList statuses;
        for (const InvoiceDetailRow &row : rows) {
            keys << InvoiceIdentityKey(row);
            statuses << row.status;
        }
        QCOMPARE(keys, (QStringList {"3200241130/00031500", "3200241130/00031500", "3200241130/00031500",
                                     "3200241130/00031501", "3200241130/00031502", "3200241130/00031502",
                                     "3200241130/00031503", "", "3200241130/00031505", "3200241130/00031505",
                                     "3200241130/00031506", ""}));
        // The voided invoice's goods line is voided with it.
        QCOMPARE(statuses.mid(8, 2), (QStringList {"作废", "作废"}));
        QCOMPARE(rows.at(2).sellerName, QStringLiteral("浙江华通电子有限公司"));
        QCOMPARE(rows.at(2).buyerTaxId, QStringLiteral("91330106MA2H8QX01K"));
        QCOMPARE(rows.at(2).issueDate, QStringLiteral("2025-01-04"));
        QCOMPARE(rows.at(2).productName, QStringLiteral("*包装材料*木托盘"));
        QCOMPARE(rows.at(2).amount, 17530.0);
        // The lines naming a supplier but no number stay invoices of their own.
        QCOMPARE(rows.at(7).sellerName, QStringLiteral("江苏苏南运输有限公司"));
        QCOMPARE(rows.at(11).sellerName, QStringLiteral("杭州西溪物业管理有限公司"));
    }
}

// Two exports of one list, the same invoices dated in the forms lists use:
// every date reads in one form.
void InvoiceImportTest::IssueDatesInOneForm()
{
    QVector<InvoiceDetailRow> rows;
    QString error;
    QVERIFY2(ReadInvoiceWorkbookInto(File("dated_sales_early.xlsx"), rows, error), qPrintable(error));
    QCOMPARE(rows.first().issueDate, QStringLiteral("2025-01-03"));
    QVERIFY2(ReadInvoiceWorkbookInto(File("dated_sales_late.xlsx"), rows, error), qPrintable(error));
    QStringList dates;
    for (const InvoiceDetailRow &row : rows)
        dates << row.issueDate;
    // -, 年月日 (two goods lines), a typed date, a date-time, dots, eight
    // digits, a typed date-time, a date-time with a T.
    QCOMPARE(dates, (QStringList {"2025-02-12", "2025-02-21", "2025-02-21", "2025-03-03", "2025-03-12 16:15:00",
                                  "2025-03-21", "2025-04-03", "2025-04-12 19:15:00", "2025-04-21 20:15:00"}));
}

void InvoiceImportTest::SumLabels_data()
{
    SumLabelRows();
}

// A line of sums is dropped whatever period it names before its word, where
// it names no invoice; the report centre's batch script drops the same lines.
void InvoiceImportTest::SumLabels()
{
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(bool, numbered);
    QFETCH(bool, sum);
    const QMap<QString, int> columns {{QStringLiteral("invoiceNumber"), 0}, {QStringLiteral("buyerName"), 1},
                                      {QStringLiteral("productName"), 2}, {QStringLiteral("issueDate"), 3},
                                      {QStringLiteral("sellerName"), 4}, {QStringLiteral("amount"), 5}};
    // A line that names a buyer and goods, and would be kept but for its label.
    QMap<QString, QString> cells {{QStringLiteral("invoiceNumber"), numbered ? QStringLiteral("00031500") : QString()},
                                  {QStringLiteral("buyerName"), QStringLiteral("共3张")},
                                  {QStringLiteral("productName"), QStringLiteral("*运输服务*运费")},
                                  {QStringLiteral("amount"), QStringLiteral("100")}};
    cells.insert(column, text);
    const InvoiceDetailRow row = BuildInvoiceRow(columns, [&cells](const QString &key) { return cells.value(key); });
    QCOMPARE(KeepInvoiceRow(row), !sum);
}

// Amounts no rule reads count 0 and are named before the report, with the
// sheet, the row and the text; amounts with their currency are read.
void InvoiceImportTest::UnreadAmountsSaid()
{
    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("manufacturing");
    const ValidationOutcome validation = adapter.Validate(
        QStringLiteral("purchase-sales-invoices"), {QString(), File("sales_unread_amounts.xlsx")}, parameters);
    QVERIFY2(validation.passed, qPrintable(validation.message));
    QVERIFY2(validation.message.contains(QStringLiteral(
                 "sales_unread_amounts.xlsx 工作表“信息汇总表”有 4 处金额无法识别，已按 0 计入，请核对："
                 "第3行金额“USD 1,000.00”；第3行价税合计“壹仟零陆拾元整”；第4行税额“待定”；第5行金额“RMB 1.000,00”。")),
             qPrintable(validation.message));
    QCOMPARE(validation.invoicePreview.summary.contains(QStringLiteral("第4行税额“待定”")), true);
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("sales_unread_amounts.xlsx"), QString(), data, error),
             qPrintable(error));
    QCOMPARE(data.salesRows.size(), 4);
    QCOMPARE(data.salesRows.at(0).amount, 3000.0);   // RMB 3,000.00
    QCOMPARE(data.salesRows.at(0).taxAmount, 180.0);   // CNY 180.00
    QCOMPARE(data.salesRows.at(0).totalAmount, 3180.0);   // 人民币3,180.00
    QCOMPARE(data.salesStats.amountTotal, 6000.0);   // the US dollars and the decimal comma count 0
    QCOMPARE(data.salesStats.taxTotal, 240.0);   // 待定 and *** count 0, the stars unsaid
    QCOMPARE(data.readNotes.size(), 1);
}

void InvoiceImportTest::NumbersCutByANumberCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("cut");
    // A number cell of 16 or more digits shows them with an exponent; the
    // digits it kept are all that is left of the number.
    QTest::newRow("20 digits") << "2.4312e+19" << "24312000000000000000" << true;
    QTest::newRow("20 digits, 15 kept") << "2.43120000001e+19" << "24312000000100000000" << true;
    QTest::newRow("16 digits") << "1.23456789012346e+15" << "1234567890123460" << true;
    QTest::newRow("as a text cell shows it") << "2.4312E+19" << "24312000000000000000" << true;
    // Fewer digits stand as they are, and so do texts of digits.
    QTest::newRow("15 digits with an exponent") << "1.23456789012345e+14" << "1.23456789012345e+14" << false;
    QTest::newRow("eight digits") << "4418200" << "4418200" << false;
    QTest::newRow("20 digits as text") << "24312000000000000001" << "24312000000000000001" << false;
    QTest::newRow("more digits than the exponent holds") << "1.2345e+2" << "1.2345e+2" << false;
    QTest::newRow("a negative exponent") << "2.4312e-19" << "2.4312e-19" << false;
}

void InvoiceImportTest::NumbersCutByANumberCell()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(bool, cut);
    bool unheld = !cut;
    QCOMPARE(HeldInvoiceNumber(text, &unheld), number);
    QCOMPARE(unheld, cut);
}

// An invoice number a number cell held is read as the digits it holds:
// lines of the same digits, day and parties are one invoice (its goods line
// with it), as text numbers would be, and the lost digits are said once,
// naming the column and the rows.
void InvoiceImportTest::ListsNumberCellsCut()
{
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("sales_numbers_as_numbers.xlsx"), QString(), data, error),
             qPrintable(error));
    QCOMPARE(data.salesRows.size(), 5);
    QCOMPARE(data.salesStats.invoiceCount, 2);
    QStringList keys;
    for (const InvoiceDetailRow &row : data.salesRows)
        keys << InvoiceIdentityKey(row);
    QCOMPARE(keys, (QStringList {"24312000000000000000", "24312000000000000000", "24312000000000000000",
                                 "24312000000000000000", "24312000000100000000"}));
    QCOMPARE(data.salesRows.at(2).productName, QStringLiteral("培训服务"));
    // The lines that carried the digits themselves may be invoices of their
    // own; the goods line that took them from the line above may not.
    QCOMPARE(data.readNotes,
             (QStringList {QStringLiteral("sales_numbers_as_numbers.xlsx 工作表“信息汇总表”的“数电发票号码”列存为数值：第2行、第3行、"
                                          "第5行、第6行的号码有 16 位以上，表格软件只存下前 15 位左右的数字，其后的数字可能已丢失，"
                                          "已按存下的数字识别发票（数字相同的行按同一张发票计）；请将号码列设为文本后重新导出核对。"),
                           QStringLiteral("sales_numbers_as_numbers.xlsx 工作表“信息汇总表”的发票号码存为数值，有 1 张发票的多行存下的"
                                          "号码相同，开票日期和购销方等也相同，无法区分是一张发票的多行还是多张发票："
                                          "24312000000000000000（第2行、第3行、第5行）按 1 张计，最多可能为 3 张。发票张数按 2 张计，"
                                          "最多可能为 4 张，依张数的数字以此为准；各行金额均已全额计入。请将号码列设为文本后重新导出核对。")}));
}

void InvoiceImportTest::NumberCellListsReadAsTheirTextTwins_data()
{
    QTest::addColumn<QString>("list");   // beside its twin <list>_text.xlsx
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("invoices");
    QTest::addColumn<QString>("duplicates");   // the text twin's
    QTest::addColumn<QStringList>("apart");   // the identities of the invoices kept apart
    QTest::addColumn<QString>("uncertain");   // what the number cells leave open, and both ends of the count
    // Two invoices of two goods lines each, and two invoices of other
    // suppliers and days whose numbers agree in their first 15 digits.
    QTest::newRow("purchases of goods lines")
        << "numbers_purchase" << true << 8 << 6 << QString()
        << QStringList {"24332000000012500000（2025-03-04，浙江华通电子有限公司）",
                        "24332000000012500000（2025-03-18，上海申城办公用品有限公司）"}
        << QStringLiteral("有 2 张发票的多行存下的号码相同，开票日期和购销方等也相同，无法区分是一张发票的多行还是多张发票："
                          "24332000000012100000（第2行、第3行）按 1 张计，最多可能为 2 张；24332000000012300000（第5行、"
                          "第6行）按 1 张计，最多可能为 2 张。发票张数按 6 张计，最多可能为 8 张，");
    // The second line exported twice: suspected as with text numbers; with
    // its digits lost it may as well be an invoice of its own, and both ends
    // of the count are said.
    QTest::newRow("sales with a line twice")
        << "numbers_sales" << false << 6 << 5 << QStringLiteral("销项有 1 行发票明细疑似重复。") << QStringList()
        << QStringLiteral("有 1 张发票的多行存下的号码相同，开票日期和购销方等也相同，无法区分是一张发票的多行还是多张发票："
                          "24332000000087200000（第3行、第4行）按 1 张计，最多可能为 2 张。发票张数按 5 张计，最多可能为 6 张，");
    // Every digit a number cell holds: two invoices of one day, buyer and
    // amount whose 16th digits differ are two.
    QTest::newRow("sixteen digits") << "numbers_sixteen_digits" << false << 2 << 2 << QString() << QStringList()
                                    << QString();
}

// A list whose 20-digit numbers were typed into number cells counts, sums
// and warns as its twin with the numbers as text: goods lines under one
// number are one invoice, a line exported twice is said, and two invoices
// whose stored digits agree but whose days and suppliers differ stay two,
// named before the report.
void InvoiceImportTest::NumberCellListsReadAsTheirTextTwins()
{
    QFETCH(QString, list);
    QFETCH(bool, purchase);
    QFETCH(int, rows);
    QFETCH(int, invoices);
    QFETCH(QString, duplicates);
    QFETCH(QStringList, apart);
    QFETCH(QString, uncertain);
    const auto read = [&](const QString &file, InvoiceDataSet *data) {
        QString error;
        const QString path = File(file);
        const bool ok = PrepareInvoiceVavorari(purchase ? path : QString(), purchase ? QString() : path, QString(), *data,
                                               error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    };
    InvoiceDataSet numbers;
    InvoiceDataSet texts;
    QVERIFY(read(list + QStringLiteral(".xlsx"), &numbers));
    QVERIFY(read(list + QStringLiteral("_text.xlsx"), &texts));
    const InvoiceDirectionStats &stats = purchase ? numbers.purchaseStats : numbers.salesStats;
    const InvoiceDirectionStats &twin = purchase ? texts.purchaseStats : texts.salesStats;
    QCOMPARE(stats.rowCount, rows);
    QCOMPARE(stats.invoiceCount, invoices);
    QCOMPARE(twin.rowCount, rows);
    QCOMPARE(twin.invoiceCount, invoices);
    QCOMPARE(stats.amountTotal, twin.amountTotal);
    QCOMPARE(stats.grossTotal, twin.grossTotal);
    QCOMPARE(stats.amountByCounterparty, twin.amountByCounterparty);
    QCOMPARE(texts.duplicateWarning.section(QStringLiteral("继续生成"), 0, 0), duplicates);
    QCOMPARE(numbers.duplicateWarning, texts.duplicateWarning);
    QSet<QString> keys;
    for (const InvoiceDetailRow &row : purchase ? numbers.purchaseRows : numbers.salesRows)
        keys.insert(InvoiceIdentityKey(row));
    for (const QString &key : apart)
        QVERIFY2(keys.contains(key), qPrintable(key));
    // The lost digits said once, naming the column and every row; the
    // invoices kept apart named with what tells them apart; the invoices
    // their rows may be, at both ends.
    QCOMPARE(numbers.readNotes.size(), 1 + !apart.isEmpty() + !uncertain.isEmpty());
    const QString sheet = purchase ? QStringLiteral("进项发票") : QStringLiteral("销项发票");
    QVERIFY2(numbers.readNotes.first().startsWith(QStringLiteral("%1.xlsx 工作表“%2”的“数电发票号码”列存为数值：第2行、第3行")
                                                      .arg(list, sheet)),
             qPrintable(numbers.readNotes.first()));
    QVERIFY2(numbers.readNotes.first().contains(QStringLiteral("第%1行的号码有 16 位以上").arg(rows + 1)),
             qPrintable(numbers.readNotes.first()));
    if (!apart.isEmpty())
        QCOMPARE(numbers.readNotes.at(1),
                 QStringLiteral("%1.xlsx 工作表“%2”的发票号码存为数值，有 1 组号码存下的数字相同，但开票日期、购销方或金额不同，"
                                "已按不同发票分开计：24332000000012500000 第8行（2025-03-04，浙江华通电子有限公司）、"
                                "第9行（2025-03-18，上海申城办公用品有限公司）。请将号码列设为文本后重新导出核对。")
                     .arg(list, sheet));
    if (!uncertain.isEmpty())
        QCOMPARE(numbers.readNotes.last(),
                 QStringLiteral("%1.xlsx 工作表“%2”的发票号码存为数值，").arg(list, sheet) + uncertain
                     + QStringLiteral("依张数的数字以此为准；各行金额均已全额计入。请将号码列设为文本后重新导出核对。"));
    QVERIFY(texts.readNotes.isEmpty());
}

void InvoiceImportTest::RowsThatListNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("invoices");
    QTest::addColumn<double>("amount");
    // 制表：周敏 under 序号 and 复核：李娜 under 购方名称, below the 合计 row.
    QTest::newRow("a signature row") << "register_signature.xlsx" << 9 << 14400.0;
    // 1-3月合计 under 购方名称 and 2024年1-3月合计 under 开票日期.
    QTest::newRow("sums over a span") << "register_spans.xlsx" << 4 << 12000.0;
}

// A register's signature row and its sums over the quarter name no invoice,
// on the invoice page's preview and in the analysis.
void InvoiceImportTest::RowsThatListNothing()
{
    QFETCH(QString, file);
    QFETCH(int, invoices);
    QFETCH(double, amount);
    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    const InvoicePreviewOutcome preview = adapter.PreviewInvoices({QString(), File(file)});
    QVERIFY2(preview.passed, qPrintable(preview.message));
    QCOMPARE(preview.preview.salesCount, invoices);
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File(file), QString(), data, error), qPrintable(error));
    QCOMPARE(data.salesStats.rowCount, invoices);
    QCOMPARE(data.salesStats.invoiceCount, invoices);
    QCOMPARE(data.salesStats.amountTotal, amount);
    for (const InvoiceDetailRow &row : data.salesRows)
        QVERIFY2(!row.buyerName.contains(QStringLiteral("：")) && !row.buyerName.contains(QStringLiteral("合计")),
                 qPrintable(row.buyerName));
}

void InvoiceImportTest::RowKindsReadFromTheList_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("tax");
    QTest::addColumn<QStringList>("figures");   // each row's 金额/税额/价税合计
    QTest::addColumn<QString>("note");
    const QString lines = QStringLiteral("%1 工作表“发票明细”的“行类型”列分列发票行与其明细行：金额和税额已按 5 行明细计入，"
                                         "3 行发票行只取其发票号码、购销方和开票日期，未重复计入。");
    const QString summed = QStringLiteral("%1 工作表“发票明细”的“行类型”列分列发票行与其明细行：金额和税额已按 5 行明细计入，"
                                          "价税合计按明细的金额与税额之和计入，3 行发票行只取其发票号码、购销方和开票日期，"
                                          "未重复计入。");
    const QString untaxed = QStringLiteral("%1 工作表“发票明细”的“行类型”列分列发票行与其明细行：金额已按 5 行明细计入，"
                                           "税额和价税合计按 3 行发票行计入（明细行未列出，计在各发票的第一行明细上），"
                                           "未重复计入。");
    const QStringList each {"1000/60/1060", "2000/120/2120", "500/65/565", "300/39/339", "1200/72/1272", "400/24/424"};
    const QStringList onFirst {"1000/180/3180", "2000/0/0", "500/104/904", "300/0/0", "1200/72/1272", "400/24/424"};
    QTest::newRow("lines that sum to their invoices") << "kinds_sales.xlsx" << 5400.0 << 380.0 << each
                                                      << lines.arg(QStringLiteral("kinds_sales.xlsx"));
    QTest::newRow("lines that do not")
        << "kinds_unequal_sales.xlsx" << 5300.0 << 374.0
        << QStringList {"900/54/954", "2000/120/2120", "500/65/565", "300/39/339", "1200/72/1272", "400/24/424"}
        << lines.arg(QStringLiteral("kinds_unequal_sales.xlsx"))
               + QStringLiteral("其中第2行发票（金额 3,000.00、税额 180.00）与其明细之和（金额 2,900.00、税额 174.00）不符，请核对。");
    QTest::newRow("lines whose tax does not")
        << "kinds_unequal_tax_sales.xlsx" << 5400.0 << 379.0
        << QStringList {"1000/60/1060", "2000/120/2120", "500/65/565", "300/38/338", "1200/72/1272", "400/24/424"}
        << lines.arg(QStringLiteral("kinds_unequal_tax_sales.xlsx"))
               + QStringLiteral("其中第5行发票（金额 800.00、税额 104.00）与其明细之和（金额 800.00、税额 103.00）不符，请核对。");
    QTest::newRow("lines without 价税合计") << "kinds_lines_without_gross_sales.xlsx" << 5400.0 << 380.0 << each
                                         << summed.arg(QStringLiteral("kinds_lines_without_gross_sales.xlsx"));
    QTest::newRow("价税合计 on the invoices' rows alone")
        << "kinds_gross_on_invoice_row_sales.xlsx" << 5400.0 << 380.0 << each
        << summed.arg(QStringLiteral("kinds_gross_on_invoice_row_sales.xlsx"));
    QTest::newRow("lines without sums")
        << "kinds_lines_without_amounts_sales.xlsx" << 5400.0 << 380.0
        << QStringList {"3000/180/3180", "0/0/0", "800/104/904", "0/0/0", "1200/72/1272", "400/24/424"}
        << QStringLiteral("kinds_lines_without_amounts_sales.xlsx 工作表“发票明细”的“行类型”列分列发票行与其明细行："
                          "金额、税额和价税合计按 3 行发票行计入（明细行未列出，计在各发票的第一行明细上），未重复计入。");
    QTest::newRow("lines without 税额") << "kinds_lines_without_tax_sales.xlsx" << 5400.0 << 380.0 << onFirst
                                      << untaxed.arg(QStringLiteral("kinds_lines_without_tax_sales.xlsx"));
    QTest::newRow("税额 on the invoices' rows alone")
        << "kinds_tax_on_invoice_row_sales.xlsx" << 5400.0 << 380.0 << onFirst
        << untaxed.arg(QStringLiteral("kinds_tax_on_invoice_row_sales.xlsx"));
    QTest::newRow("no 税额 column, the lines' 价税合计")
        << "kinds_no_tax_column_sales.xlsx" << 5400.0 << 380.0 << each
        << QStringLiteral("kinds_no_tax_column_sales.xlsx 工作表“发票明细”的“行类型”列分列发票行与其明细行：金额已按 5 行明细"
                          "计入，税额按明细的价税合计减金额计入，3 行发票行只取其发票号码、购销方和开票日期，未重复计入。");
    QTest::newRow("no 税额 column, 价税合计 on the invoices' rows alone")
        << "kinds_gross_on_invoice_row_no_tax_column_sales.xlsx" << 5400.0 << 380.0 << onFirst
        << QStringLiteral("kinds_gross_on_invoice_row_no_tax_column_sales.xlsx 工作表“发票明细”的“行类型”列分列发票行与其明细行："
                          "金额已按 5 行明细计入，价税合计按 3 行发票行计入（明细行未列出，计在各发票的第一行明细上），"
                          "税额按价税合计减金额计入，未重复计入。");
    QTest::newRow("no 价税合计 column, 税额 on the invoices' rows alone")
        << "kinds_tax_on_invoice_row_no_gross_column_sales.xlsx" << 5400.0 << 380.0 << onFirst
        << QStringLiteral("kinds_tax_on_invoice_row_no_gross_column_sales.xlsx 工作表“发票明细”的“行类型”列分列发票行与其明细行："
                          "金额已按 5 行明细计入，税额按 3 行发票行计入（明细行未列出，计在各发票的第一行明细上），"
                          "价税合计按金额与税额之和计入，未重复计入。");
    QTest::newRow("dated goods lines") << "kinds_dated_lines_sales.xlsx" << 5400.0 << 380.0 << each
                                       << lines.arg(QStringLiteral("kinds_dated_lines_sales.xlsx"));
    QTest::newRow("invoices' rows after their lines") << "kinds_invoice_after_lines_sales.xlsx" << 5400.0 << 380.0
                                                      << each
                                                      << lines.arg(QStringLiteral("kinds_invoice_after_lines_sales.xlsx"));
}

// An export that marks its rows 发票 (an invoice's totals) and 明细 (its goods
// lines), the lines after their invoice's row or before it, counts each
// figure once, from where the list prints it: the lines' where they print
// it, the invoice row's on its first line where they do not; each line takes
// its invoice's number, parties and day; an invoice without lines counts by
// its own row. Said on the page before the report.
void InvoiceImportTest::RowKindsReadFromTheList()
{
    QFETCH(QString, file);
    QFETCH(double, amount);
    QFETCH(double, tax);
    QFETCH(QStringList, figures);
    QFETCH(QString, note);
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File(file), QString(), data, error), qPrintable(error));
    QCOMPARE(data.salesStats.rowCount, 6);
    QCOMPARE(data.salesStats.invoiceCount, 4);
    QCOMPARE(data.salesStats.amountTotal, amount);
    QCOMPARE(data.salesStats.taxTotal, tax);
    QCOMPARE(data.salesStats.grossTotal, amount + tax);
    QCOMPARE(data.salesStats.amountByCounterparty,
             (QMap<QString, double> {{"杭州云帆贸易有限公司", amount - 2000.0}, {"宁波港湾物流有限公司", 800.0},
                                     {"上海启明软件有限公司", 1200.0}}));
    QStringList read;
    for (const InvoiceDetailRow &row : data.salesRows)
        read << QStringLiteral("%1/%2/%3").arg(row.amount).arg(row.taxAmount).arg(row.totalAmount);
    QCOMPARE(read, figures);
    QStringList numbers;
    for (const InvoiceDetailRow &row : data.salesRows)
        numbers << row.digitalNumber.right(1) + row.issueDate;
    QCOMPARE(numbers, (QStringList {"12025-04-02", "12025-04-02", "22025-04-10", "22025-04-10", "32025-04-18",
                                    "42025-04-25"}));
    QCOMPARE(data.readNotes, QStringList {note});
    QVERIFY(data.duplicateWarning.isEmpty());
    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    const InvoicePreviewOutcome preview = adapter.PreviewInvoices({QString(), File(file)});
    QVERIFY2(preview.passed, qPrintable(preview.message));
    QCOMPARE(preview.preview.salesCount, 6);
    QVERIFY2(preview.preview.summary.contains(note), qPrintable(preview.preview.summary));
}

void InvoiceImportTest::SumsALeftOutColumnHeld_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("gross");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("no 税额 column: 价税合计 less 金额") << "plain_no_tax_column_sales.xlsx" << 380.0 << 5780.0 << QStringList();
    QTest::newRow("金额 alone: said, not 0 in silence")
        << "plain_amount_only_sales.xlsx" << 0.0 << 0.0
        << QStringList {QStringLiteral("plain_amount_only_sales.xlsx 工作表“发票明细”的税额和价税合计清单未列出，"
                                       "也无法由所列金额算出，已按 0 计入，请核对。")};
}

// A list of a goods line a row that leaves out a column of sums: the figure
// is made of the two it prints, each line's; one it cannot make is said.
void InvoiceImportTest::SumsALeftOutColumnHeld()
{
    QFETCH(QString, file);
    QFETCH(double, tax);
    QFETCH(double, gross);
    QFETCH(QStringList, notes);
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File(file), QString(), data, error), qPrintable(error));
    QCOMPARE(data.salesStats.rowCount, 6);
    QCOMPARE(data.salesStats.amountTotal, 5400.0);
    QCOMPARE(data.salesStats.taxTotal, tax);
    QCOMPARE(data.salesStats.grossTotal, gross);
    if (tax != 0) {
        QStringList taxes;
        for (const InvoiceDetailRow &row : data.salesRows)
            taxes << QString::number(row.taxAmount);
        QCOMPARE(taxes, (QStringList {"60", "120", "65", "39", "72", "24"}));
    }
    QCOMPARE(data.readNotes, notes);
}

void InvoiceImportTest::DigitalNumbersUnderOlderTitles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("全电发票号码") << "quandian_sales.xlsx";
    QTest::newRow("发票号码（全电）") << "quandian_bracket_sales.xlsx";
}

// Regional platforms head a fully digital invoice's number by its older
// name: the column is the number's.
void InvoiceImportTest::DigitalNumbersUnderOlderTitles()
{
    QFETCH(QString, file);
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File(file), QString(), data, error), qPrintable(error));
    QCOMPARE(data.salesStats.invoiceCount, 3);
    QCOMPARE(data.salesStats.amountTotal, 5000.0);
    QCOMPARE(data.salesRows.first().digitalNumber, QStringLiteral("24332000000070000001"));
}

void InvoiceImportTest::ListsOverMonths_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("invoices");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("tax");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("a sheet a month") << "monthly_sales.xlsx" << 7 << 6 << 24600.0 << 1896.0
                                     << QStringList {"monthly_sales.xlsx的工作表“2024年4月”“2024年5月”“2024年6月”为同一企业"
                                                     "同一方向的发票清单，已作为一份发票清单一并读取。"};
    // A copy of a sheet under the same headings adds nothing, and is named.
    QTest::newRow("a sheet and its copy") << "monthly_sales_copy.xlsx" << 2 << 2 << 3000.0 << 320.0
                                          << QStringList {"monthly_sales_copy.xlsx的工作表“销项发票（2）”所列发票均已在"
                                                          "工作表“销项发票”中读取，未重复计入。"};
    // Each month under its title and heading rows, June's worded with units
    // and in another order: the headings are no invoices.
    QTest::newRow("months stacked in one sheet") << "stacked_sales.xlsx" << 7 << 6 << 24600.0 << 1896.0 << QStringList();
}

// A book kept over months, a sheet a month or the months stacked in one
// sheet, is one list: every month counts, on the page and in the findings,
// nothing suspected twice, and what was read together is said.
void InvoiceImportTest::ListsOverMonths()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    QFETCH(int, invoices);
    QFETCH(double, amount);
    QFETCH(double, tax);
    QFETCH(QStringList, notes);
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File(file), QString(), data, error), qPrintable(error));
    QCOMPARE(data.salesStats.rowCount, rows);
    QCOMPARE(data.salesStats.invoiceCount, invoices);
    QCOMPARE(data.salesStats.amountTotal, amount);
    QCOMPARE(data.salesStats.taxTotal, tax);
    QCOMPARE(data.duplicateWarning, QString());
    QCOMPARE(data.readNotes, notes);
    // Each row read under the heading above it, whatever that heading's order.
    for (const InvoiceDetailRow &row : data.salesRows) {
        QVERIFY2(row.issueDate.startsWith(QLatin1String("2024-0")), qPrintable(row.issueDate));
        QVERIFY2(row.productName.startsWith(QLatin1Char('*')), qPrintable(row.productName));
    }
    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    const InvoicePreviewOutcome preview = adapter.PreviewInvoices({QString(), File(file)});
    QVERIFY2(preview.passed, qPrintable(preview.message));
    QCOMPARE(preview.preview.salesCount, rows);
}

// A red-letter invoice printed with a minus after its figures, a discount
// line printed △: negative, counted as such, and the red letter found by the
// findings.
void InvoiceImportTest::NegativesAsAccountantsPrintThem()
{
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(QString(), File("red_letter_sales.xlsx"), QString(), data, error),
             qPrintable(error));
    QCOMPARE(data.salesStats.rowCount, 4);
    QCOMPARE(data.salesStats.invoiceCount, 3);
    QCOMPARE(data.salesStats.amountTotal, 4000.0);
    QCOMPARE(data.salesStats.taxTotal, 520.0);
    QCOMPARE(data.salesStats.grossTotal, 4520.0);
    QCOMPARE(data.salesRows.at(1).amount, -126200.0);
    QCOMPARE(data.salesRows.at(3).totalAmount, -1130.0);
    QCOMPARE(data.salesStats.negativeRows, 2);
    QVERIFY(data.readNotes.isEmpty());
    QCOMPARE(data.findings.first(), QStringLiteral("共识别 2 条红字、作废或非低风险明细，请逐票复核状态与业务凭证。"));
}

void InvoiceImportTest::BooksReadByWhatEachSheetIs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QJsonObject>("truth");
    QFile json(File("book_sheets.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonObject truths = QJsonDocument::fromJson(json.readAll()).object();
    for (auto it = truths.begin(); it != truths.end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key().section(QLatin1Char('|'), 0, 0) << it.value().toObject();
}

// A book's sheets read together only where each is the side's list of the
// company: never the other side's, another company's, a hidden sheet, an
// invoice twice (a 全年 or cumulative sheet), each sheet left out named;
// under a list no summary is an invoice; amounts under rates, wrapped
// names, party headings over sub-columns and spaced digits read as printed
// (book_sheet_lists.py's book_sheets.json).
void InvoiceImportTest::BooksReadByWhatEachSheetIs()
{
    QFETCH(QString, file);
    QFETCH(QJsonObject, truth);
    const bool purchase = truth.value(QStringLiteral("side")).toString() == QLatin1String("purchase");
    InvoiceDataSet data;
    QString error;
    QVERIFY2(PrepareInvoiceVavorari(purchase ? File(file) : QString(), purchase ? QString() : File(file), QString(),
                                    data, error),
             qPrintable(error));
    const InvoiceDirectionStats &stats = purchase ? data.purchaseStats : data.salesStats;
    QCOMPARE(stats.rowCount, truth.value(QStringLiteral("rows")).toInt());
    QCOMPARE(stats.invoiceCount, truth.value(QStringLiteral("invoices")).toInt());
    QCOMPARE(qRound64(stats.amountTotal * 100), qRound64(truth.value(QStringLiteral("amount")).toDouble() * 100));
    QCOMPARE(qRound64(stats.taxTotal * 100), qRound64(truth.value(QStringLiteral("tax")).toDouble() * 100));
    QCOMPARE(qRound64(stats.grossTotal * 100), qRound64(truth.value(QStringLiteral("gross")).toDouble() * 100));
    QCOMPARE(data.duplicateWarning, QString());
    const QString notes = data.readNotes.join(QString());
    for (const QJsonValue &note : truth.value(QStringLiteral("notes")).toArray())
        QVERIFY2(notes.contains(note.toString()), qPrintable(notes));
    // Nothing else is said to be left out.
    if (truth.value(QStringLiteral("notes")).toArray().isEmpty())
        for (const QString &said : {QStringLiteral("未读取"), QStringLiteral("未重复计入"), QStringLiteral("未计入")})
            QVERIFY2(!notes.contains(said), qPrintable(notes));
    // The page's preview lists the same lines.
    QTemporaryDir reports;
    LegacyBusinessVavorariAdapter adapter(reports.path());
    const InvoicePreviewOutcome preview =
        adapter.PreviewInvoices({purchase ? File(file) : QString(), purchase ? QString() : File(file)});
    QVERIFY2(preview.passed, qPrintable(preview.message));
    QCOMPARE(purchase ? preview.preview.purchaseCount : preview.preview.salesCount,
             truth.value(QStringLiteral("rows")).toInt() + truth.value(QStringLiteral("voidedLines")).toInt());
}

QTEST_GUILESS_MAIN(InvoiceImportTest)
#include "invoice_import_test.moc"
