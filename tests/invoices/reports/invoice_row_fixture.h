#pragma once

#include "invoices/reports/invoice_row_texts.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// A row of the chart page as the import leaves it; amounts as number texts.
inline InvoiceRowTexts RowOf(const QString &date, double amount, double tax, const QString &rate = QStringLiteral("13%"),
                             const QString &kind = QStringLiteral("数电发票（增值税专用发票）"),
                             const QString &number = QString())
{
    static int serial = 0;
    InvoiceRowTexts row;
    row.digitalNumber = number.isEmpty() ? QStringLiteral("2432000000%1").arg(++serial, 10, 10, QLatin1Char('0')) : number;
    row.issueDate = date;
    row.amount = QString::number(amount, 'g', 17);
    row.taxAmount = QString::number(tax, 'g', 17);
    row.totalAmount = QString::number(amount + tax, 'g', 17);
    row.taxRate = rate;
    row.invoiceType = kind;
    row.sellerName = QStringLiteral("供应商甲");
    row.buyerName = QStringLiteral("客户甲");
    row.productName = QStringLiteral("*电子元件*电阻");
    return row;
}

// The statement of one chart variable, up to its line end.
inline QString StatementOf(const QString &code, const QString &name)
{
    const QString head = QStringLiteral("    ") + name + QStringLiteral(" = ");
    const int start = code.indexOf(head);
    if (start < 0)
        return QString();
    const int end = code.indexOf(QLatin1Char('\n'), start);
    return code.mid(start + head.size(), end < 0 ? -1 : end - start - head.size());
}

// The items of an inline list statement "[a, b, ]".
inline QStringList ListItems(const QString &statement)
{
    QString body = statement.trimmed();
    if (!body.startsWith(QLatin1Char('[')) || !body.endsWith(QLatin1Char(']')))
        return {QStringLiteral("<not a list>")};
    body = body.mid(1, body.size() - 2);
    QStringList items;
    for (const QString &item : body.split(QStringLiteral(", "))) {
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

Q_DECLARE_METATYPE(InvoiceRowTexts)
Q_DECLARE_METATYPE(InvoiceRowTextList)
