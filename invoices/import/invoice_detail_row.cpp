#include "invoices/import/invoice_detail_row.h"

#include "common/number_format.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QRegularExpression>

#include <cmath>

QString InvoiceIdentityKey(const InvoiceDetailRow &row)
{
    if (!row.digitalNumber.isEmpty())
        return row.digitalNumber;
    if (!row.invoiceCode.isEmpty() || !row.invoiceNumber.isEmpty())
        return row.invoiceCode + QLatin1Char('/') + row.invoiceNumber;
    return QString();
}

QByteArray InvoiceRowDigest(const InvoiceDetailRow &row)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << row.invoiceCode << row.invoiceNumber << row.digitalNumber << row.sellerTaxId << row.sellerName
        << row.buyerTaxId << row.buyerName << row.issueDate << row.taxClassCode << row.businessType << row.productName
        << row.specification << row.unit << row.quantity << row.unitPrice << row.quantityText << row.unitPriceText
        << row.taxRateText << row.amount << row.taxRate << row.taxAmount << row.totalAmount << row.source
        << row.invoiceType << row.status << row.positive << row.riskLevel << row.issuer << row.remarks;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

double ParseInvoiceAmount(const QString &text)
{
    QString value = text.trimmed();
    bool bracketed = false;
    if (value.size() >= 2
        && ((value.startsWith(QLatin1Char('(')) && value.endsWith(QLatin1Char(')')))
            || (value.startsWith(QChar(0xFF08)) && value.endsWith(QChar(0xFF09))))) {
        value = value.mid(1, value.size() - 2);
        bracketed = true;
    }
    value.remove(QLatin1Char(',')).remove(QChar(0xFF0C)).remove(QLatin1Char('%'));
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return 0;
    return bracketed && number >= 0 ? -number : number;
}

QString InvoiceRateText(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString value = text.trimmed();
    if (!plain.match(value).hasMatch())
        return text;
    const double number = value.toDouble();
    // Rounded to a millionth of a percent, so a stored 0.13 (13.000000000000002
    // times 100) reads 13.
    QString percent = QString::number(std::round((number < 1 ? number * 100 : number) * 1e6) / 1e6, 'f', 6);
    TrimTrailingZeros(percent);
    return percent + QLatin1Char('%');
}

bool IsTotalRow(const InvoiceDetailRow &row)
{
    const QString total = QStringLiteral("合计");
    return row.productName == total || row.sellerName == total || row.buyerName == total;
}

bool IsVoidedInvoice(const InvoiceDetailRow &row)
{
    return row.status.contains(QStringLiteral("作废"));
}

QVector<InvoiceDetailRow> CountedInvoiceRows(const QVector<InvoiceDetailRow> &rows)
{
    QVector<InvoiceDetailRow> counted;
    counted.reserve(rows.size());
    for (const InvoiceDetailRow &row : rows) {
        if (!IsVoidedInvoice(row))
            counted.append(row);
    }
    return counted;
}

QString NormalizeCompanyText(const QString &text)
{
    // Unicode white space too: names come typed with ideographic spaces.
    static const QRegularExpression pattern(QStringLiteral("[\\s\\r\\n()（）]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return text.trimmed().toLower().remove(pattern);
}

double LargestShare(const QMap<QString, double> &amounts, double total)
{
    double largest = 0;
    for (const double value : amounts)
        largest = std::max(largest, std::fabs(value));
    return largest / std::fabs(total);
}
