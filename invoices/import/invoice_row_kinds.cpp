#include "invoices/import/invoice_row_kinds.h"

#include "common/number_format.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

QString Compact(const QString &text)
{
    QString compact;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (!c.isSpace())
            compact.append(c);
    return compact;
}

qint64 Cents(double value)
{
    return std::llround(value * 100);
}

bool NamesNoNumber(const InvoiceDetailRow &row)
{
    return row.invoiceCode.trimmed().isEmpty() && row.invoiceNumber.trimmed().isEmpty()
        && row.digitalNumber.trimmed().isEmpty();
}

// A goods line takes the invoice's fields it leaves empty.
void FillFromInvoice(const InvoiceDetailRow &invoice, InvoiceDetailRow *line)
{
    if (NamesNoNumber(*line)) {
        line->invoiceCode = invoice.invoiceCode;
        line->invoiceNumber = invoice.invoiceNumber;
        line->digitalNumber = invoice.digitalNumber;
    }
    for (auto field : {&InvoiceDetailRow::sellerTaxId, &InvoiceDetailRow::sellerName, &InvoiceDetailRow::buyerTaxId,
                       &InvoiceDetailRow::buyerName, &InvoiceDetailRow::issueDate, &InvoiceDetailRow::businessType,
                       &InvoiceDetailRow::source, &InvoiceDetailRow::invoiceType, &InvoiceDetailRow::status,
                       &InvoiceDetailRow::positive, &InvoiceDetailRow::riskLevel, &InvoiceDetailRow::issuer}) {
        if ((line->*field).trimmed().isEmpty())
            line->*field = invoice.*field;
    }
}

}   // namespace

InvoiceRowKind ReadInvoiceRowKind(const QString &text)
{
    static const QSet<QString> invoices {QStringLiteral("发票"), QStringLiteral("发票行"), QStringLiteral("发票信息"),
                                         QStringLiteral("票头"), QStringLiteral("主票"), QStringLiteral("发票汇总")};
    static const QSet<QString> lines {QStringLiteral("明细"), QStringLiteral("明细行"), QStringLiteral("商品行"),
                                      QStringLiteral("商品明细"), QStringLiteral("货物明细"), QStringLiteral("货物行"),
                                      QStringLiteral("发票明细"), QStringLiteral("项目明细")};
    const QString compact = Compact(text);
    if (invoices.contains(compact))
        return InvoiceRowKind::Invoice;
    return lines.contains(compact) ? InvoiceRowKind::Line : InvoiceRowKind::Unmarked;
}

QVector<SettledInvoice> SettleInvoiceRowKinds(QVector<InvoiceDetailRow> *rows, const QVector<KindedRow> &kinds,
                                              const QString &list, QString *message)
{
    message->clear();
    QVector<SettledInvoice> settled;
    QStringList unequal;
    int lineCount = 0;
    for (int k = 0; k < kinds.size(); ++k) {
        if (kinds.at(k).kind != InvoiceRowKind::Invoice)
            continue;
        SettledInvoice one;
        one.invoice = kinds.at(k).index;
        for (int j = k + 1; j < kinds.size() && kinds.at(j).kind == InvoiceRowKind::Line; ++j)
            one.lines << kinds.at(j).index;
        if (one.lines.isEmpty())
            continue;   // an invoice without lines counts by its own row
        const InvoiceDetailRow &invoice = rows->at(one.invoice);
        double amount = 0;
        double tax = 0;
        for (const int line : qAsConst(one.lines)) {
            FillFromInvoice(invoice, &(*rows)[line]);
            amount += rows->at(line).amount;
            tax += rows->at(line).taxAmount;
        }
        if (Cents(amount) != Cents(invoice.amount) || Cents(tax) != Cents(invoice.taxAmount))
            unequal << QStringLiteral("%1发票（金额 %2、税额 %3）与其明细之和（金额 %4、税额 %5）不符")
                           .arg(kinds.at(k).place, FormatAmount(invoice.amount), FormatAmount(invoice.taxAmount),
                                FormatAmount(amount), FormatAmount(tax));
        lineCount += one.lines.size();
        settled << one;
    }
    if (settled.isEmpty())
        return settled;
    QVector<int> dropped;
    for (const SettledInvoice &one : qAsConst(settled))
        dropped << one.invoice;
    std::sort(dropped.begin(), dropped.end());
    for (auto it = dropped.crbegin(); it != dropped.crend(); ++it)
        rows->removeAt(*it);
    *message = QStringLiteral("%1的“行类型”列分列发票行与其明细行：金额和税额已按 %2 行明细计入，%3 行发票行只取其发票号码、"
                              "购销方和开票日期，未重复计入。")
                   .arg(list, QString::number(lineCount), QString::number(settled.size()));
    if (!unequal.isEmpty())
        *message += QStringLiteral("其中%1，请核对。").arg(unequal.mid(0, 10).join(QStringLiteral("；")));
    return settled;
}
