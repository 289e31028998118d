#include "reportcenter/integrated/invoice_source_merge.h"

#include "invoices/import/invoice_findings.h"
#include "invoices/import/invoice_import.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace {

QString Identity(const InvoiceDetailRow &row)
{
    const QString key = InvoiceIdentityKey(row);
    return key == QLatin1String("/") ? QString() : key;
}

// The day of an issue date, whatever its form or time of day; a text that
// names no date as it stands.
QString IssueDayKey(const QString &issueDate)
{
    const QDate day = InvoiceIssueDay(issueDate);
    return day.isNull() ? issueDate.trimmed() : day.toString(Qt::ISODate);
}

QString PartyKey(const InvoiceDetailRow &row)
{
    return NormalizeCompanyText(row.sellerTaxId) + QLatin1Char('|') + NormalizeCompanyText(row.buyerTaxId)
           + QLatin1Char('|') + IssueDayKey(row.issueDate);
}

// The row as two lists of one invoice compare it: the day it was issued,
// the parties' names and tax ids without white space and width differences.
QByteArray ComparedDigest(InvoiceDetailRow row)
{
    for (QString *text : {&row.sellerTaxId, &row.sellerName, &row.buyerTaxId, &row.buyerName})
        *text = NormalizeCompanyText(*text);
    row.issueDate = IssueDayKey(row.issueDate);
    return InvoiceRowDigest(row);
}

QByteArray LineKey(const QString &identity, const InvoiceDetailRow &row)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);   // version 17, as the row digest
    stream << identity << row.productName << row.specification << row.unit << row.taxClassCode << row.businessType;
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// Several lists name one party in their own writing: the rows kept take
// the writing seen first, so that the party has one total, not one a list.
InvoiceDetailRow FirstWriting(InvoiceDetailRow row, QHash<QString, QString> *writings)
{
    for (QString *text : {&row.sellerTaxId, &row.sellerName, &row.buyerTaxId, &row.buyerName}) {
        const QString form = NormalizeCompanyText(*text);
        if (form.isEmpty())
            continue;
        const auto known = writings->constFind(form);
        if (known == writings->constEnd())
            writings->insert(form, *text);
        else
            *text = known.value();
    }
    return row;
}

bool Contradicts(const QSet<QByteArray> &earlier, const QSet<QByteArray> &now)
{
    bool earlierOnly = false;
    bool nowOnly = false;
    for (const QByteArray &digest : earlier)
        earlierOnly = earlierOnly || !now.contains(digest);
    for (const QByteArray &digest : now)
        nowOnly = nowOnly || !earlier.contains(digest);
    return earlierOnly && nowOnly;
}

}   // namespace

bool MergeInvoiceSide(const QVector<QVector<InvoiceDetailRow>> &files, QVector<InvoiceDetailRow> *merged,
                      InvoiceSideStats *stats, QString *error)
{
    merged->clear();
    stats->rows = 0;
    stats->merged = 0;
    const bool several = files.size() > 1;
    QMap<QString, QString> partyOf;
    QMap<QByteArray, int> mostInOneFile;
    QMap<QByteArray, QSet<QByteArray>> digestsOfLine;
    QHash<QString, QString> writings;
    for (const QVector<InvoiceDetailRow> &rows : files) {
        QMap<QByteArray, int> countHere;
        QMap<QByteArray, QSet<QByteArray>> linesHere;
        for (const InvoiceDetailRow &row : rows) {
            ++stats->rows;
            const QString identity = Identity(row);
            if (!identity.isEmpty()) {
                const QString party = PartyKey(row);
                const auto known = partyOf.constFind(identity);
                if (known != partyOf.constEnd() && known.value() != party) {
                    merged->clear();
                    *error = QStringLiteral("同一发票在不同资料中的购销方或日期冲突，请核对文件版本。");
                    return false;
                }
                partyOf.insert(identity, party);
            }
            if (!several) {
                merged->append(row);
                continue;
            }
            const QByteArray digest = ComparedDigest(row);
            const int n = ++countHere[digest];
            if (!identity.isEmpty())
                linesHere[LineKey(identity, row)].insert(digest);
            if (mostInOneFile.value(digest, 0) < n)
                merged->append(FirstWriting(row, &writings));
            else
                ++stats->merged;
        }
        if (!several)
            continue;
        for (auto line = linesHere.cbegin(); line != linesHere.cend(); ++line) {
            QSet<QByteArray> &recorded = digestsOfLine[line.key()];
            if (!recorded.isEmpty() && Contradicts(recorded, line.value())) {
                merged->clear();
                *error = QStringLiteral("同一发票商品行在不同资料中的金额、数量或状态等内容不一致，请核对并只选择一个版本。");
                return false;
            }
            recorded.unite(line.value());
        }
        for (auto count = countHere.cbegin(); count != countHere.cend(); ++count)
            if (mostInOneFile.value(count.key(), 0) < count.value())
                mostInOneFile.insert(count.key(), count.value());
    }
    return true;
}

bool ImportInvoiceSources(const QStringList &purchasePaths, const QStringList &salesPaths,
                          const QString &parameterSummary, const std::function<bool()> &keepGoing,
                          InvoiceDataSet *invoices, QString *error, InvoiceSideStats *purchaseStats,
                          InvoiceSideStats *salesStats)
{
    *invoices = InvoiceDataSet();
    if (purchaseStats)
        *purchaseStats = InvoiceSideStats();
    if (salesStats)
        *salesStats = InvoiceSideStats();
    InvoiceSideStats stats[2];
    QVector<InvoiceDetailRow> merged[2];
    QStringList headings;
    const QStringList *sides[2] = {&purchasePaths, &salesPaths};
    for (int side = 0; side < 2; ++side) {
        QVector<QVector<InvoiceDetailRow>> files;
        for (const QString &path : *sides[side]) {
            if (path.isEmpty())
                continue;
            if (keepGoing && !keepGoing()) {
                *error = QStringLiteral("发票导入已取消。");
                return false;
            }
            QVector<InvoiceDetailRow> rows;
            QString message;
            QString heading;
            if (!ReadInvoiceWorkbookInto(path, rows, message, &heading,
                                         side == 0 ? InvoiceListSide::Purchase : InvoiceListSide::Sales)) {
                *error = message;
                return false;
            }
            headings << heading;
            files.append(rows);
            stats[side].files << QFileInfo(path).fileName();
        }
        if (!MergeInvoiceSide(files, &merged[side], &stats[side], error))
            return false;
    }
    if (keepGoing && !keepGoing()) {
        *error = QStringLiteral("发票导入已取消。");
        return false;
    }
    if (purchaseStats)
        *purchaseStats = stats[0];
    if (salesStats)
        *salesStats = stats[1];
    QString message;
    if (!BuildInvoiceFindings(merged[0], merged[1], parameterSummary, *invoices, message, headings)) {
        *error = message;
        return false;
    }
    return true;
}
