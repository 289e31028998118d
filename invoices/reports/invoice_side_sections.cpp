#include "invoices/reports/invoice_side_sections.h"

#include "invoices/reports/invoice_chart_scripts.h"
#include "invoices/reports/invoice_report_numbers.h"

#include <functional>

namespace {

struct Ranking {
    const char *stem;
    const char *prefix;
    const char *suffix;
    const char *shortTitle;
    const char *topTitle;
    const char *nameColumn;
};

const Ranking kPurchaseRankings[] = {
    {"jxspdl", "            <h2 class=\"sub-title\">采购商品大类排名（共 ", " 种采购商品大类）</h2>", "主要采购商品大类排名",
     "主要采购商品大类排名(Top10)", "商品大类名称"},
    {"jxspxl", "            <h2 class=\"sub-title\">采购商品小类排名（共 ", " 种采购商品小类）</h2>", "主要采购商品小类排名",
     "主要采购商品小类排名(Top10)", "商品小类名称"},
    {"jxgys", "            <h2 class=\"sub-title\">主要供应商排名（共 ", " 家供应商）</h2>", "主要供应商排名",
     "主要供应商排名(Top10)", "供应商名称"},
};

const Ranking kSalesRankings[] = {
    {"xxspdl", "            <h2 class=\"sub-title\">销售商品大类排名（共 ", " 种销售商品大类）</h2>", "主要销售商品大类排名",
     "主要销售商品大类排名(Top10)", "商品大类名称"},
    {"xxspxl", "            <h2 class=\"sub-title\">销售商品小类排名（共 ", " 种销售商品小类）</h2>", "主要销售商品小类排名",
     "主要销售商品小类排名(Top10)", "商品小类名称"},
    {"xxkh", "            <h2 class=\"sub-title\">主要客户排名（共 ", " 家客户）</h2>", "主要客户排名",
     "主要客户排名(Top10)", "客户名称"},
};

bool GoodsRankings(const InvoiceRowTextList &rows, bool sales, QStringList &code, QStringList &page)
{
    double total = 0;
    AmountByName amounts[3];
    InvoiceKeysByName keys[3];
    for (int index = 0; index < rows.size(); ++index) {
        const InvoiceRowTexts &row = rows.at(index);
        const int first = row.productName.indexOf(QLatin1Char('*'));
        if (first < 0)
            continue;
        const int second = row.productName.indexOf(QLatin1Char('*'), first + 1);
        if (second < 0)
            continue;
        const double amount = RowNumber(row.totalAmount);
        total += amount;
        const QString names[3] = {row.productName.mid(first + 1, second - first - 1), row.productName.mid(second + 1),
                                  sales ? row.buyerName : row.sellerName};
        const QString key = InvoiceCountKey(row, index);
        for (int i = 0; i < 3; ++i) {
            amounts[i][names[i]] += amount;
            keys[i][names[i]].insert(key);
        }
    }
    if (total == 0)
        return true;
    const Ranking *rankings = sales ? kSalesRankings : kPurchaseRankings;
    for (int i = 0; i < 3; ++i) {
        if (amounts[i].isEmpty())
            continue;
        const Ranking &r = rankings[i];
        const int n = amounts[i].size();
        page << QString::fromUtf8(r.prefix) + QString::asprintf("%d", n) + QString::fromUtf8(r.suffix);
        const QString stem = QString::fromLatin1(r.stem);
        RankingChartScript(amounts[i], keys[i], total, stem + QStringLiteral("_categories"),
                           stem + QStringLiteral("_data"), stem,
                           QString::fromUtf8(n >= 10 ? r.topTitle : r.shortTitle), QString::fromUtf8(r.nameColumn),
                           code, page);
    }
    return true;
}

struct MixBlock {
    const char *subTitle;
    const char *periodVariable;
    const char *chartVariable;
    const char *trendTitle;
    const char *shareTitle;
    const char *categoryColumn;
    std::function<QString(const InvoiceRowTexts &)> category;
};

QString KindOf(const InvoiceRowTexts &row)
{
    return row.invoiceType.contains(QStringLiteral("专用")) ? QStringLiteral("专票") : QStringLiteral("普票");
}

bool InvoiceMix(const InvoiceRowTextList &rows, const QList<MixBlock> &blocks, QStringList &code, QStringList &page)
{
    const int count = blocks.size();
    QVector<AmountByName> amounts(count);
    QVector<InvoiceKeysByName> keys(count);
    QVector<AmountByPeriod> periods(count);
    QSet<QString> months;
    double total = 0;
    for (int index = 0; index < rows.size(); ++index) {
        const InvoiceRowTexts &row = rows.at(index);
        months.insert(row.issueDate.left(7));
        const double amount = RowNumber(row.totalAmount);
        const QString key = InvoiceCountKey(row, index);
        for (int i = 0; i < count; ++i) {
            const QString category = blocks.at(i).category(row);
            amounts[i][category] += amount;
            keys[i][category].insert(key);
        }
        total += amount;
    }
    const int periodLength = months.size() <= 1 ? 10 : 7;
    for (const InvoiceRowTexts &row : rows) {
        const QString period = row.issueDate.left(periodLength);
        for (int i = 0; i < count; ++i)
            periods[i][period][blocks.at(i).category(row)] += RowNumber(row.totalAmount);
    }
    for (int i = 0; i < count; ++i) {
        if (periods.at(i).isEmpty())
            continue;
        const MixBlock &b = blocks.at(i);
        page << QString::fromUtf8(b.subTitle);
        ShareTrendChartScript(amounts.at(i), periods.at(i), keys.at(i), total, QString::fromLatin1(b.periodVariable),
                              QString::fromLatin1(b.chartVariable), QString::fromUtf8(b.trendTitle),
                              QString::fromUtf8(b.shareTitle), QString::fromUtf8(b.categoryColumn), code, page);
    }
    return true;
}

const char *const kKindTitle = "            <h2 class=\"sub-title\">发票类型占比走势分布</h2>";
const char *const kRateTitle = "            <h2 class=\"sub-title\">不同税率/征收率占比走势分布</h2>";

// Rows without a rate or an issuer (the workbook may lack the column) stay a
// category of their own, under a name a reader can see.
QString Stated(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("未注明") : text;
}

QString RateOf(const InvoiceRowTexts &row)
{
    return Stated(row.taxRate);
}

bool SideSection(const InvoiceRowTextList &rows, bool sales, QStringList &code, QStringList &page)
{
    if (rows.isEmpty())
        return true;
    page << QStringLiteral("        <div class=\"section\">")
         << QStringLiteral("            <h1 class=\"text-[clamp(1rem,2vw,2rem)] font-bold text-gray-800 mb-2 flex "
                           "items-center\">")
         << (sales ? QStringLiteral("                <i class=\"fa fa-chevron-circle-up text-primary mr-3\"></i>销项分析")
                   : QStringLiteral("                <i class=\"fa fa-chevron-circle-down text-primary mr-3\"></i>进项分析"))
         << QStringLiteral("            </h1>");
    if (sales) {
        SalesGoodsRankings(rows, code, page);
        SalesInvoiceMix(rows, code, page);
    } else {
        PurchaseGoodsRankings(rows, code, page);
        PurchaseInvoiceMix(rows, code, page);
    }
    page << QStringLiteral("        </div>");
    return true;
}

}   // namespace

bool SalesVavorariSection(const InvoiceRowTextList &rows, int industryIndex, QStringList &code, QStringList &page,
                          QString &error)
{
    Q_UNUSED(industryIndex)
    Q_UNUSED(error)
    return SideSection(rows, true, code, page);
}

bool PurchaseVavorariSection(const InvoiceRowTextList &rows, int industryIndex, QStringList &code, QStringList &page,
                             QString &error)
{
    Q_UNUSED(industryIndex)
    Q_UNUSED(error)
    return SideSection(rows, false, code, page);
}

bool SalesGoodsRankings(const InvoiceRowTextList &rows, QStringList &code, QStringList &page)
{
    return GoodsRankings(rows, true, code, page);
}

bool PurchaseGoodsRankings(const InvoiceRowTextList &rows, QStringList &code, QStringList &page)
{
    return GoodsRankings(rows, false, code, page);
}

bool SalesInvoiceMix(const InvoiceRowTextList &rows, QStringList &code, QStringList &page)
{
    const QList<MixBlock> blocks {
        {kKindTitle, "fppzzb_xx", "fappzbxx", "发票票种走势", "发票票种占比", "发票票种", KindOf},
        {kRateTitle, "slzb_xx", "slzbxx", "税率/征收率走势", "税率/征收率占比", "税率/征收率", RateOf},
        {"            <h2 class=\"sub-title\">不同开票人占比走势分布</h2>", "kprzb_xx", "kprzbxx", "开票人走势",
         "开票人占比", "开票人", [](const InvoiceRowTexts &row) { return Stated(row.issuer); }},
    };
    return InvoiceMix(rows, blocks, code, page);
}

bool PurchaseInvoiceMix(const InvoiceRowTextList &rows, QStringList &code, QStringList &page)
{
    const QList<MixBlock> blocks {
        {kKindTitle, "fppzzb_jx", "fappzbjx", "发票票种走势", "发票票种占比", "发票票种", KindOf},
        {kRateTitle, "slzb_jx", "slzbjx", "税率/征收率走势", "税率/征收率占比", "税率/征收率", RateOf},
    };
    return InvoiceMix(rows, blocks, code, page);
}
