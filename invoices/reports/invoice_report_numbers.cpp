#include "invoices/reports/invoice_report_numbers.h"

#include "common/number_format.h"

#include <algorithm>

namespace {

const double kCalculatedCreditRate = 0.09;

bool ContainsAny(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        if (text.contains(word))
            return true;
    }
    return false;
}

bool StartsWithAny(const QString &text, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes) {
        if (text.startsWith(prefix))
            return true;
    }
    return false;
}

const QStringList &ProcessingKeywords()
{
    static const QStringList words {
        QStringLiteral("加工"), QStringLiteral("制造"), QStringLiteral("生产"), QStringLiteral("酿造"),
        QStringLiteral("提炼"), QStringLiteral("萃取"), QStringLiteral("烘焙"), QStringLiteral("腌制"),
        QStringLiteral("罐头"), QStringLiteral("食品"), QStringLiteral("粮油"), QStringLiteral("肉制品"),
        QStringLiteral("禽蛋"), QStringLiteral("乳业"), QStringLiteral("饲料"), QStringLiteral("宠物食品"),
        QStringLiteral("生物科技"), QStringLiteral("生化"), QStringLiteral("药业"), QStringLiteral("制药"),
        QStringLiteral("农工贸"), QStringLiteral("产加销"), QStringLiteral("农业开发")};
    return words;
}

const QStringList &TradingKeywords()
{
    static const QStringList words {QStringLiteral("商贸"), QStringLiteral("供应链"), QStringLiteral("贸易"),
                                    QStringLiteral("食品"), QStringLiteral("销售")};
    return words;
}

const QStringList &ExcludedCodePrefixes()
{
    static const QStringList prefixes {QStringLiteral("305"),     QStringLiteral("30702"),
                                       QStringLiteral("30601"),   QStringLiteral("3070401"),
                                       QStringLiteral("30705"),   QStringLiteral("30703")};
    return prefixes;
}

// The creditable input VAT of one row; false when it contributes nothing.
bool RowCredit(const InvoiceRowTexts &row, bool processing, double *credit)
{
    const double amount = RowNumber(row.amount);
    const double tax = RowNumber(row.taxAmount);
    const bool agricultural = row.taxClassCode.startsWith(QStringLiteral("101"));
    if (row.invoiceType.contains(QStringLiteral("专用"))) {
        if (StartsWithAny(row.taxClassCode, ExcludedCodePrefixes()))
            return false;
        if (agricultural) {
            if (!processing)
                return false;
            *credit = row.taxRate.startsWith(QStringLiteral("3%")) ? amount * kCalculatedCreditRate : tax;
            return true;
        }
        *credit = tax;
        return true;
    }
    if (row.taxRate.startsWith(QStringLiteral("免税")) && agricultural && processing) {
        if (row.businessType.contains(QStringLiteral("自产自销")) || row.businessType.contains(QStringLiteral("收购"))) {
            *credit = amount * kCalculatedCreditRate;
            return true;
        }
        if (ContainsAny(row.sellerName, TradingKeywords()))
            return false;
        *credit = amount * kCalculatedCreditRate;
        return true;
    }
    if (row.businessType.contains(QStringLiteral("铁路电子客票"))
        || row.businessType.contains(QStringLiteral("旅客运输服务"))) {
        *credit = tax;
        return true;
    }
    return false;
}

}   // namespace

QString InvoiceCountKey(const InvoiceRowTexts &row, int index)
{
    if (!row.digitalNumber.isEmpty() && !row.digitalNumber.contains(QLatin1Char('-')))
        return row.digitalNumber;
    if (row.invoiceCode.isEmpty() && row.invoiceNumber.isEmpty())
        return QStringLiteral("row:%1").arg(index);
    return row.invoiceCode + QLatin1Char('-') + row.invoiceNumber;
}

void MonthlyInputVatCredit(const InvoiceRowTextList &purchaseRows, QMap<QString, double> &creditByMonth)
{
    if (purchaseRows.isEmpty())
        return;
    const bool processing = ContainsAny(purchaseRows.first().buyerName, ProcessingKeywords());
    for (const InvoiceRowTexts &row : purchaseRows) {
        double credit = 0;
        if (RowCredit(row, processing, &credit))
            creditByMonth[row.issueDate.left(7)] += credit;
    }
}

void TrimNumberZeros(QString &text)
{
    TrimTrailingZeros(text);
}

QString FormatChartNumber(double value)
{
    return FormatNumberTrimmed(value);
}

void SortByAmountDescending(QList<NameAmount> &pairs)
{
    std::sort(pairs.begin(), pairs.end(),
              [](const NameAmount &a, const NameAmount &b) { return a.second > b.second; });
}

QString ChartStringText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += (c == QLatin1Char('\n') || c == QLatin1Char('\r')) ? QLatin1Char(' ') : c;
    }
    return out;
}

QString PageCellText(const QString &text)
{
    QString out = text.toHtmlEscaped();
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('{'), QLatin1String("{{"));
    out.replace(QLatin1Char('}'), QLatin1String("}}"));
    return out;
}
