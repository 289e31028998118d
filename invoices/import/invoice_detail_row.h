#pragma once

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// One line of an invoice detail list; an invoice with three goods lines is
// three rows sharing code and number. The field order is the order the row
// digest serialises, so keep it.
struct InvoiceDetailRow {
    QString invoiceCode;
    QString invoiceNumber;
    QString digitalNumber;
    QString sellerTaxId;
    QString sellerName;
    QString buyerTaxId;
    QString buyerName;
    QString issueDate;
    QString taxClassCode;
    QString businessType;
    QString productName;
    QString specification; // 规格型号
    QString unit;
    double quantity = 0;
    double unitPrice = 0;
    QString quantityText;
    QString unitPriceText;
    QString taxRateText;
    double amount = 0;
    double taxRate = 0;
    double taxAmount = 0;
    double totalAmount = 0;
    QString source;
    QString invoiceType;
    QString status;
    QString positive;
    QString riskLevel;
    QString issuer;
    QString remarks;
};

// The statistics of one side (purchase or sales).
struct InvoiceDirectionStats {
    qint32 rowCount = 0;
    qint32 invoiceCount = 0;
    qint32 negativeRows = 0;
    qint32 voidedRows = 0;
    qint32 riskRows = 0;
    qint32 flaggedRows = 0;
    double amountTotal = 0;
    double taxTotal = 0;
    double grossTotal = 0;
    QMap<QString, double> amountByCounterparty;   // seller for purchases, buyer for sales
    QMap<QString, double> amountByProduct;
};

// One company's imported invoices and what the analysis derived from them.
struct InvoiceDataSet {
    QString companyName;
    QString parameterSummary;
    QVector<InvoiceDetailRow> purchaseRows;
    QVector<InvoiceDetailRow> salesRows;
    InvoiceDirectionStats purchaseStats;
    InvoiceDirectionStats salesStats;
    QStringList findings;
    QStringList recommendations;
    QString duplicateWarning;
    // What the lists hold that their figures cannot show, for the user to
    // check: amounts no rule reads, numbers a number cell cut (one message
    // a list).
    QStringList readNotes;
};

// The digital number, else "code/number", else empty.
QString InvoiceIdentityKey(const InvoiceDetailRow &row);
// The raw SHA-256 (32 bytes) of all fields in storage order.
QByteArray InvoiceRowDigest(const InvoiceDetailRow &row);
// "1,234.50" → 1234.5, "（1,000）" → -1000, "13%" → 13, and amounts written
// with their currency: ¥1,234.50, 1,234.50元, RMB 18,000.00, CNY 6,000.00,
// 人民币1,234.50, −1,500.00 with the minus sign, digits grouped by a space
// of any width (300 501.60 with U+00A0, U+2009 or U+202F). False (with 0) for a text
// no rule reads: commas that do not group the digits in threes (a decimal
// comma, RMB 1.000,00), a finite number neither (NaN, INF, 1E+400); an
// empty cell and a nil mark (IsNilAmount) read as 0.
bool ReadInvoiceAmount(const QString &text, double *amount);
// ReadInvoiceAmount's number, 0 for a text it cannot read.
double ParseInvoiceAmount(const QString &text);
// Stars (a free line's 税额 ***) or a dash alone: no amount, written so.
bool IsNilAmount(const QString &text);
// The rate of a 税率 cell as the text the rules read: a cell holding a plain
// number (a spreadsheet's 0.13 under a percent format, or 13) gives its
// percentage, "13%"; below 1 the number is a fraction (0.015 → "1.5%"), from 1
// on a percentage already (13 → "13%"). A percentage with places reads
// without its trailing zeros ("13.00%" → "13%"); any other text ("13%",
// "免税") stays.
QString InvoiceRateText(const QString &text);
// 合计 exactly in the product, seller or buyer name.
bool IsTotalRow(const InvoiceDetailRow &row);
// A voided invoice (作废, 已作废) never took effect: it stays listed and
// flagged but counts in no figure. A red-offset one (红冲, 已红冲) stays in
// the figures, because the red-letter invoice that cancels it is counted too.
bool IsVoidedInvoice(const InvoiceDetailRow &row);
// The rows that count in the figures, in their order.
QVector<InvoiceDetailRow> CountedInvoiceRows(const QVector<InvoiceDetailRow> &rows);
// Trimmed, lower case, full-width letters, digits and signs as ASCII, without
// whitespace and parentheses of both widths.
QString NormalizeCompanyText(const QString &text);
// An issue date as one text whatever form the list wrote it in: 2025/3/30,
// 2025.03.30, 2025年3月30日, 20250330 and full-width digits read 2025-03-30,
// a time of day behind it HH:mm:ss (2025-03-30 10:20:30). A text that names
// no valid date stays as it is.
QString InvoiceDateText(const QString &text);
// The day an issue date names; null when it names none.
QDate InvoiceIssueDay(const QString &text);
// The largest absolute value of the map over |total|; the caller guards a
// zero total.
double LargestShare(const QMap<QString, double> &amounts, double total);
