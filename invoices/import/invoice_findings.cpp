/*
 * Turns the purchase and sales rows into the statistics, warning and advice texts of one data set.
 * BuildInvoiceFindings checks the rows, moves them into the data set, runs
 * ComputeInvoiceDirectionStats once for each side and words its findings from those statistics.
 * The small predicates above them decide which rows are flagged; whether a row counts in the sums
 * is a separate question that IsVoidedInvoice answers. Nothing is kept between calls except a
 * constant pattern.
 */
#include "invoices/import/invoice_findings.h"

#include "invoices/import/invoice_heading_company.h"
#include "invoices/import/invoice_import.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// A red-letter invoice's 备注 names the blue invoice it cancels (红字发票，对应
// 蓝字发票…, 对应正数发票代码…, 被红冲蓝字数电发票号码…) or the form it rests
// on (红字发票信息确认单编号…): marked so where no cell of its amounts is
// negative (an amount no rule reads, a list that prints the red letter as
// words).
bool NamesRedLetterInvoice(const QString &remarks)
{
    // Only the first alternative is tied to the start of the remark; the others match anywhere, so
    // 对应蓝字发票 is found behind other text too.
    static const QRegularExpression red(QStringLiteral(
        "^\\s*红字(?:发票|增值税)|对应(?:的)?(?:蓝字|正数)(?:数电)?发票|被红冲|红字(?:发票|增值税专用发票)信息(?:确认单|表)"));
    return red.match(remarks).hasMatch();
}

// One sign is enough, so a row whose amounts read as 0 still counts as negative through its 否 or
// its remark.
bool IsNegative(const InvoiceDetailRow &row)
{
    return row.amount < 0 || row.totalAmount < 0 || row.positive.contains(QStringLiteral("否"))
        || NamesRedLetterInvoice(row.remarks);
}

// Wider than IsVoidedInvoice: a 红冲 row is marked here yet stays in the sums, while a 作废 row is
// marked and left out of them.
bool IsVoided(const InvoiceDetailRow &row)
{
    return row.status.contains(QStringLiteral("作废")) || row.status.contains(QStringLiteral("红冲"));
}

// Works by exclusion: an empty level and the three exact texts below are no risk, and any other
// wording is flagged.
bool IsRisky(const InvoiceDetailRow &row)
{
    return !row.riskLevel.isEmpty() && row.riskLevel != QStringLiteral("无") && row.riskLevel != QStringLiteral("正常")
        && row.riskLevel != QStringLiteral("低风险");
}

// The zero test is the guard LargestShare leaves to its caller. The share can pass 1 when signs
// mix: 100 and -60 give 100 / 40 = 2.5.
double CounterpartyShare(const InvoiceDirectionStats &stats)
{
    return std::fabs(stats.amountTotal) < 1e-6 ? 0 : LargestShare(stats.amountByCounterparty, stats.amountTotal);
}

QString Percent(double value)
{
    return QString::number(value, 'f', 1);
}

}   // namespace

InvoiceDirectionStats ComputeInvoiceDirectionStats(const QVector<InvoiceDetailRow> &rows, bool purchaseSide)
{
    InvoiceDirectionStats stats;
    QSet<QString> keys;
    for (const InvoiceDetailRow &row : rows) {
        const bool negative = IsNegative(row);
        const bool voided = IsVoided(row);
        const bool risky = IsRisky(row);
        stats.negativeRows += negative;
        stats.voidedRows += voided;
        stats.riskRows += risky;
        // A row that is both negative and risky adds one to each of those counters but only one
        // here, so flaggedRows can be less than their sum.
        stats.flaggedRows += negative || voided || risky;
        // The marks above must be counted before this skip, or voided rows would never reach the
        // findings.
        if (IsVoidedInvoice(row))
            continue;
        ++stats.rowCount;
        QString key = InvoiceIdentityKey(row);
        // A row without any number counts as an invoice of its own. The set grows with each such
        // key, so no two are alike: two of them in an empty set become row:0 and row:1.
        if (key.isEmpty())
            key = QStringLiteral("row:%1").arg(keys.size());
        keys.insert(key);
        stats.amountTotal += row.amount;
        stats.taxTotal += row.taxAmount;
        stats.grossTotal += row.totalAmount;
        const QString &counterparty = purchaseSide ? row.sellerName : row.buyerName;
        // A nameless row stays out of the map but in amountTotal, so shares are measured against
        // the whole side.
        if (!counterparty.isEmpty())
            stats.amountByCounterparty[counterparty] += row.amount;
        if (!row.productName.isEmpty())
            stats.amountByProduct[row.productName] += row.amount;
    }
    // Distinct keys, not rows: three goods lines of one invoice give rowCount 3 and invoiceCount
    // 1.
    stats.invoiceCount = keys.size();
    return stats;
}

bool BuildInvoiceFindings(QVector<InvoiceDetailRow> purchaseRows, QVector<InvoiceDetailRow> salesRows,
                          const QString &parameterSummary, InvoiceDataSet &dataSet, QString &error,
                          const QStringList &headingCompanies)
{
    // Cleared before the checks, so a refused call leaves no results of an earlier one behind.
    dataSet = InvoiceDataSet();
    error.clear();
    if (purchaseRows.isEmpty() && salesRows.isEmpty()) {
        error = QStringLiteral("请至少选择一份进项或销项发票文件");
        return false;
    }
    const QString company = CheckSingleCompany(purchaseRows, salesRows);
    if (!company.isEmpty()) {
        error = company;
        return false;
    }
    // The parameters are emptied by the moves; from here on the rows are read through dataSet
    // only.
    dataSet.purchaseRows = std::move(purchaseRows);
    dataSet.salesRows = std::move(salesRows);
    // The first source that gives a name wins, sales rows before purchase rows.
    dataSet.companyName = DominantCompanyName(dataSet.salesRows, false);
    if (dataSet.companyName.isEmpty())
        dataSet.companyName = DominantCompanyName(dataSet.purchaseRows, true);
    // A register kept by the company lists only the other party; its
    // 编制单位 line names the company.
    if (dataSet.companyName.isEmpty())
        dataSet.companyName = AgreedHeadingCompany(headingCompanies);
    if (dataSet.companyName.isEmpty())
        dataSet.companyName = QStringLiteral("未知企业");
    dataSet.parameterSummary = parameterSummary;
    dataSet.purchaseStats = ComputeInvoiceDirectionStats(dataSet.purchaseRows, true);
    dataSet.salesStats = ComputeInvoiceDirectionStats(dataSet.salesRows, false);

    // Needs the statistics computed above, since each side's invoiceCount goes into its
    // description.
    QString duplicates = DescribeDuplicateRows(dataSet.purchaseRows, dataSet.purchaseStats.invoiceCount,
                                               QStringLiteral("进项"))
                         + DescribeDuplicateRows(dataSet.salesRows, dataSet.salesStats.invoiceCount,
                                                 QStringLiteral("销项"));
    if (!duplicates.isEmpty())
        duplicates += QStringLiteral("继续生成会按原表逐行计入金额。请核对是否为同一张发票的多条明细。");
    dataSet.duplicateWarning = duplicates;

    const int flagged = dataSet.purchaseStats.flaggedRows + dataSet.salesStats.flaggedRows;
    if (flagged < 1)
        dataSet.findings << QStringLiteral("导入数据中未发现明确标注的红字、作废或中高风险发票。");
    else
        dataSet.findings
            << QStringLiteral("共识别 %1 条红字、作废或非低风险明细，请逐票复核状态与业务凭证。").arg(flagged);
    const double supplierShare = CounterpartyShare(dataSet.purchaseStats);
    // Exactly half already counts as high; a side with a zero total has share 0 and adds no
    // finding.
    if (supplierShare >= 0.5)
        dataSet.findings << QStringLiteral("第一大供应商金额占比较高（%1%），建议核验采购真实性及供应商依赖。")
                                .arg(Percent(supplierShare * 100));
    const double customerShare = CounterpartyShare(dataSet.salesStats);
    if (customerShare >= 0.5)
        dataSet.findings << QStringLiteral("第一大客户金额占比较高（%1%），建议关注收入集中度与回款风险。")
                                .arg(Percent(customerShare * 100));
    const double sales = dataSet.salesStats.amountTotal;
    const double purchases = dataSet.purchaseStats.amountTotal;
    // Guards the division and leaves out a rate on a negative sales total. Sales of 200 against
    // purchases of 150 give 25.0%.
    if (sales > 0)
        dataSet.findings << QStringLiteral("按导入发票口径估算的进销金额差率为 %1%；该值不等同于会计毛利率。")
                                .arg(Percent((sales - purchases) / sales * 100));
    dataSet.recommendations << QStringLiteral("将红字、作废及风险标记发票与合同、物流、付款和入账记录逐票勾稽。")
                            << QStringLiteral("对金额集中度较高的客户和供应商执行关联关系及交易真实性复核。")
                            << QStringLiteral("将本报告与申报表、总账及存货进销存数据交叉核对后再形成税务结论。");
    return true;
}
