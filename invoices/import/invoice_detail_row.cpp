#include "invoices/import/invoice_detail_row.h"

#include "common/number_format.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace {

struct IssueMoment {
    QDate day;   // null: the text names no date
    QTime time;
    bool timed = false;
};

IssueMoment ReadIssueMoment(const QString &text)
{
    // Full-width digits and signs read as ASCII first.
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})\\s*(?:[-/.年]\\s*(\\d{1,2})\\s*[-/.月]\\s*(\\d{1,2})\\s*日?|(\\d{2})(\\d{2}))"
        "(?:[\\sT]*(\\d{1,2})\\s*[:时]\\s*(\\d{1,2})(?:\\s*[:分]\\s*(\\d{1,2})(?:\\.\\d*)?\\s*秒?)?)?$"));
    IssueMoment moment;
    const QRegularExpressionMatch match = form.match(text.normalized(QString::NormalizationForm_KC).trimmed());
    if (!match.hasMatch())
        return moment;
    const bool separated = !match.captured(2).isEmpty();
    const QDate day(match.captured(1).toInt(), match.captured(separated ? 2 : 4).toInt(),
                    match.captured(separated ? 3 : 5).toInt());
    const bool timed = !match.captured(6).isEmpty();
    const QTime time = timed ? QTime(match.captured(6).toInt(), match.captured(7).toInt(), match.captured(8).toInt())
                             : QTime(0, 0);
    if (!day.isValid() || !time.isValid())
        return moment;
    moment.day = day;
    moment.time = time;
    moment.timed = timed;
    return moment;
}

}   // namespace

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

bool ReadInvoiceAmount(const QString &text, double *amount)
{
    *amount = 0;
    // Full-width digits, signs and brackets read as ASCII, ￥ as ¥, the minus
    // sign (−1,500.00) as the hyphen-minus.
    QString value = text.normalized(QString::NormalizationForm_KC).trimmed();
    value.replace(QChar(0x2212), QLatin1Char('-'));
    if (value.isEmpty() || IsNilAmount(value))
        return true;
    // Programs write amounts as text with their currency: ¥1,234.50,
    // -¥1,234.50, (¥1,234.50), 1,234.50元, RMB 18,000.00, CNY 6,000.00,
    // 人民币1,234.50.
    static const QRegularExpression before(QStringLiteral("^(?:¥|RMB|CNY|人民币)\\s*[:：]?\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression after(QStringLiteral("\\s*(?:元|RMB|CNY|人民币元?)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto dropCurrency = [](QString &figure) {
        figure.remove(after);
        if (figure.size() > 1 && (figure.at(0) == QLatin1Char('-') || figure.at(0) == QLatin1Char('+'))) {
            const QChar sign = figure.at(0);
            QString rest = figure.mid(1).trimmed();
            if (rest.contains(before))
                figure = sign + rest.remove(before);
        } else {
            figure.remove(before);
        }
        figure = figure.trimmed();
    };
    // Accountants mark a negative with △ (or ▲) before the figure or a
    // minus after it: △1,234.00, 126,200.00-.
    static const QRegularExpression mark(QStringLiteral("^[△▲]\\s*"));
    static const QRegularExpression trailingMinus(QStringLiteral("(?<=[0-9.)])\\s*-$"));
    int marks = 0;
    if (value.contains(mark)) {
        value.remove(mark);
        ++marks;
    }
    if (value.contains(trailingMinus)) {
        value.remove(trailingMinus);
        ++marks;
    }
    dropCurrency(value);
    bool bracketed = false;
    if (value.size() >= 2 && value.startsWith(QLatin1Char('(')) && value.endsWith(QLatin1Char(')'))) {
        value = value.mid(1, value.size() - 2);
        bracketed = true;
        dropCurrency(value);
    }
    // Two signs (-1,234.00-, △(1,234.00)) tell no one amount.
    if (marks > 1 || (marks && (bracketed || value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+')))))
        return false;
    bracketed = bracketed || marks;
    // Commas group the digits in threes before the point; any other comma
    // (1.000,00 with a decimal comma, 12,34) makes another figure of the
    // amount once dropped, so the text is none.
    static const QRegularExpression grouped(QStringLiteral("^[+-]?[0-9]{1,3}(?:,[0-9]{3})+(?:\\.[0-9]*)?%?$"));
    if (value.contains(QLatin1Char(',')) && !grouped.match(value).hasMatch())
        return false;
    // A space of any width groups them so as well (300 501.60, a no-break or
    // thin space as a French-locale report writes it; NFKC made each a blank).
    static const QRegularExpression spaced(QStringLiteral("^[+-]?[0-9]{1,3}(?: [0-9]{3})+(?:\\.[0-9]*)?%?$"));
    if (spaced.match(value).hasMatch())
        value.remove(QLatin1Char(' '));
    value.remove(QLatin1Char(',')).remove(QLatin1Char('%'));
    bool ok = false;
    const double number = value.toDouble(&ok);
    // toDouble takes "nan" and "inf", as lists show an odd cell: no amount.
    if (!ok || !std::isfinite(number))
        return false;
    *amount = bracketed && number >= 0 ? -number : number;
    return true;
}

double ParseInvoiceAmount(const QString &text)
{
    double amount = 0;
    return ReadInvoiceAmount(text, &amount) ? amount : 0;
}

bool IsNilAmount(const QString &text)
{
    // Stars where a free line's tax would stand, a dash where a cell has none.
    static const QRegularExpression nil(QStringLiteral("^(?:\\*+|[-－—–]+)$"));
    return nil.match(text.trimmed()).hasMatch();
}

QString InvoiceRateText(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression percentText(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)\\s*%$"));
    const QString value = text.trimmed();
    const QRegularExpressionMatch places = percentText.match(value);
    if (places.hasMatch()) {
        // 13.00% as some programs write it is the 13% of the others.
        QString shown = QString::number(places.captured(1).toDouble(), 'f', 6);
        TrimTrailingZeros(shown);
        return shown + QLatin1Char('%');
    }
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
    // One company's name typed with full-width letters, digits or brackets
    // in one list and narrow ones in another.
    return text.normalized(QString::NormalizationForm_KC).trimmed().toLower().remove(pattern);
}

QString InvoiceDateText(const QString &text)
{
    const IssueMoment moment = ReadIssueMoment(text);
    if (moment.day.isNull())
        return text;
    const QString day = moment.day.toString(QStringLiteral("yyyy-MM-dd"));
    return moment.timed ? day + QLatin1Char(' ') + moment.time.toString(QStringLiteral("HH:mm:ss")) : day;
}

QDate InvoiceIssueDay(const QString &text)
{
    return ReadIssueMoment(text).day;
}

double LargestShare(const QMap<QString, double> &amounts, double total)
{
    double largest = 0;
    for (const double value : amounts)
        largest = std::max(largest, std::fabs(value));
    return largest / std::fabs(total);
}
