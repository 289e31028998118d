#include "reportcenter/integrated/invoice_source_merge.h"

#include "invoices/import/invoice_findings.h"
#include "invoices/import/invoice_import.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <bitset>
#include <cmath>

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

// The fields two lists of one invoice are compared on, the invoice's
// numbers aside (they are its identity).
QString InvoiceDetailRow::*const kComparedTexts[] = {
    &InvoiceDetailRow::sellerTaxId,   &InvoiceDetailRow::sellerName,    &InvoiceDetailRow::buyerTaxId,
    &InvoiceDetailRow::buyerName,     &InvoiceDetailRow::issueDate,     &InvoiceDetailRow::taxClassCode,
    &InvoiceDetailRow::businessType,  &InvoiceDetailRow::productName,   &InvoiceDetailRow::specification,
    &InvoiceDetailRow::unit,          &InvoiceDetailRow::quantityText,  &InvoiceDetailRow::unitPriceText,
    &InvoiceDetailRow::taxRateText,   &InvoiceDetailRow::source,        &InvoiceDetailRow::invoiceType,
    &InvoiceDetailRow::status,        &InvoiceDetailRow::positive,      &InvoiceDetailRow::riskLevel,
    &InvoiceDetailRow::issuer,        &InvoiceDetailRow::remarks};
double InvoiceDetailRow::*const kComparedNumbers[] = {&InvoiceDetailRow::quantity, &InvoiceDetailRow::unitPrice,
                                                      &InvoiceDetailRow::amount,   &InvoiceDetailRow::taxRate,
                                                      &InvoiceDetailRow::taxAmount, &InvoiceDetailRow::totalAmount};
constexpr int kTextCount = int(sizeof(kComparedTexts) / sizeof(kComparedTexts[0]));
constexpr int kNumberCount = int(sizeof(kComparedNumbers) / sizeof(kComparedNumbers[0]));

// The fields a list carries: those some row of it fills. Exports of one
// list by other programs leave out columns (规格型号, 发票来源, 风险等级 ...),
// and a field a list lacks is empty on all its rows: it tells nothing of a
// line, so two lists are compared on the fields both carry.
struct CarriedFields {
    std::bitset<kTextCount> texts;
    std::bitset<kNumberCount> numbers;
};

CarriedFields FieldsOf(const QVector<InvoiceDetailRow> &rows)
{
    CarriedFields carried;
    for (const InvoiceDetailRow &row : rows) {
        for (int i = 0; i < kTextCount; ++i)
            carried.texts[i] = carried.texts[i] || !(row.*kComparedTexts[i]).isEmpty();
        for (int i = 0; i < kNumberCount; ++i)
            carried.numbers[i] = carried.numbers[i] || row.*kComparedNumbers[i] != 0;
    }
    return carried;
}

CarriedFields SharedFields(const QVector<QVector<InvoiceDetailRow>> &files)
{
    CarriedFields shared;
    shared.texts.set();
    shared.numbers.set();
    for (const QVector<InvoiceDetailRow> &rows : files) {
        const CarriedFields carried = FieldsOf(rows);
        shared.texts &= carried.texts;
        shared.numbers &= carried.numbers;
    }
    return shared;
}

// Whether a cell's text writes the number 0 (0, 0.00, -0): ParseInvoiceAmount
// gives 0 for a text that names no number too.
bool WritesZero(const QString &text)
{
    static const QRegularExpression zero(QStringLiteral("^[+-]?0*(\\.0*)?$"));
    const QString value = text.trimmed();
    return value.contains(QLatin1Char('0')) && zero.match(value).hasMatch();
}

// A quantity or price as lists of one line compare it: as the number it
// writes, to a millionth (the tax-control software writes "10.00000000"
// where another program writes 10, and a price to eight places where
// another keeps every digit); a text that names no number as it stands.
void CompareAsNumber(QString *text, double *number)
{
    if (*number == 0 && !WritesZero(*text))
        return;
    text->clear();
    *number = std::round(*number * 1e6) / 1e6 + 0.0;   // no -0
}

// The row as lists of one invoice compare it: only the fields every list
// of the side carries; the day it was issued; the parties' names and tax
// ids without white space and width differences; amounts to the cent, so
// that a 价税合计 summed from 金额 and 税额 is the one a list writes;
// quantities and prices as numbers (rates are read in one form).
InvoiceDetailRow ComparedRow(InvoiceDetailRow row, const CarriedFields &shared)
{
    for (int i = 0; i < kTextCount; ++i)
        if (!shared.texts[i])
            (row.*kComparedTexts[i]).clear();
    for (int i = 0; i < kNumberCount; ++i)
        if (!shared.numbers[i])
            row.*kComparedNumbers[i] = 0;
    for (QString *text : {&row.sellerTaxId, &row.sellerName, &row.buyerTaxId, &row.buyerName})
        *text = NormalizeCompanyText(*text);
    row.issueDate = IssueDayKey(row.issueDate);
    for (double *amount : {&row.amount, &row.taxAmount, &row.totalAmount})
        *amount = std::round(*amount * 100) / 100;
    CompareAsNumber(&row.quantityText, &row.quantity);
    CompareAsNumber(&row.unitPriceText, &row.unitPrice);
    // An empty cell and a field left empty are one nothing; the digest tells
    // a null text from an empty one.
    for (QString *text : {&row.invoiceCode, &row.invoiceNumber, &row.digitalNumber})
        *text = text->isNull() ? QLatin1String("") : *text;
    for (int i = 0; i < kTextCount; ++i)
        if ((row.*kComparedTexts[i]).isNull())
            row.*kComparedTexts[i] = QLatin1String("");
    return row;
}

// A copy of a kept row found in another list: the kept row takes the
// fields not every list carries from it where it has none (the 发票状态 or
// 税额 of a fuller export), so that the figures do not hang on the order
// the lists were chosen in.
void FillFrom(const InvoiceDetailRow &copy, const CarriedFields &shared, InvoiceDetailRow *kept)
{
    for (int i = 0; i < kTextCount; ++i)
        if (!shared.texts[i] && (kept->*kComparedTexts[i]).isEmpty())
            kept->*kComparedTexts[i] = copy.*kComparedTexts[i];
    for (int i = 0; i < kNumberCount; ++i)
        if (!shared.numbers[i] && kept->*kComparedNumbers[i] == 0)
            kept->*kComparedNumbers[i] = copy.*kComparedNumbers[i];
}

// Of a compared row.
QString PartyKey(const InvoiceDetailRow &row)
{
    return row.sellerTaxId + QLatin1Char('|') + row.buyerTaxId + QLatin1Char('|') + row.issueDate;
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
                      InvoiceSideStats *stats, QString *error, const QVector<QStringList> &places,
                      QStringList *mergedPlaces)
{
    merged->clear();
    if (mergedPlaces)
        mergedPlaces->clear();
    stats->rows = 0;
    stats->merged = 0;
    const bool several = files.size() > 1;
    QMap<QString, QString> partyOf;
    QMap<QByteArray, int> mostInOneFile;
    QMap<QByteArray, QSet<QByteArray>> digestsOfLine;
    QMap<QByteArray, QVector<int>> keptAt;   // the merged rows of each digest, in order
    QHash<QString, QString> writings;
    const CarriedFields shared = SharedFields(files);
    for (int f = 0; f < files.size(); ++f) {
        const QVector<InvoiceDetailRow> &rows = files.at(f);
        QMap<QByteArray, int> countHere;
        QMap<QByteArray, QSet<QByteArray>> linesHere;
        for (int r = 0; r < rows.size(); ++r) {
            const InvoiceDetailRow &row = rows.at(r);
            const QString place = places.value(f).value(r);
            ++stats->rows;
            const QString identity = Identity(row);
            const InvoiceDetailRow compared = ComparedRow(row, shared);
            if (!identity.isEmpty()) {
                const QString party = PartyKey(compared);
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
                if (mergedPlaces)
                    *mergedPlaces << place;
                continue;
            }
            const QByteArray digest = InvoiceRowDigest(compared);
            const int n = ++countHere[digest];
            if (!identity.isEmpty())
                linesHere[LineKey(identity, compared)].insert(digest);
            if (mostInOneFile.value(digest, 0) < n) {
                keptAt[digest].append(merged->size());
                merged->append(FirstWriting(row, &writings));
                if (mergedPlaces)
                    *mergedPlaces << place;
            } else {
                InvoiceDetailRow &kept = (*merged)[keptAt.value(digest).at(n - 1)];
                FillFrom(row, shared, &kept);
                kept = FirstWriting(kept, &writings);   // a party's name only this list writes
                ++stats->merged;
            }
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
    QStringList notes;
    const QStringList *sides[2] = {&purchasePaths, &salesPaths};
    for (int side = 0; side < 2; ++side) {
        QVector<QVector<InvoiceDetailRow>> files;
        QVector<HeldInvoiceNumbers> held;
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
            QStringList listNotes;
            HeldInvoiceNumbers listHeld;
            if (!ReadInvoiceWorkbookInto(path, rows, message, &heading,
                                         side == 0 ? InvoiceListSide::Purchase : InvoiceListSide::Sales, &listNotes,
                                         &listHeld)) {
                *error = message;
                return false;
            }
            headings << heading;
            notes << listNotes;
            files.append(rows);
            held.append(listHeld);
            stats[side].files << QFileInfo(path).fileName();
        }
        // Overlapping exports hold one invoice each: their numbers held by
        // number cells are told apart over all the side's files at once,
        // and what they leave uncertain is counted on the merged rows.
        QVector<HeldInvoiceList> lists;
        for (int f = 0; f < files.size(); ++f)
            lists.append({&files[f], held.at(f)});
        notes << SeparateHeldInvoices(lists);
        QVector<QStringList> places;
        for (const HeldInvoiceList &list : qAsConst(lists))
            places << HeldRowPlaces(list, lists.size() > 1 ? list.held.list : QString());
        QStringList mergedPlaces;
        if (!MergeInvoiceSide(files, &merged[side], &stats[side], error, places, &mergedPlaces))
            return false;
        const QVector<UncertainInvoice> found = UncertainHeldInvoices(merged[side], mergedPlaces);
        const QString where = lists.size() == 1 ? lists.first().held.list
                                                : side == 0 ? QStringLiteral("所选进项发票资料")
                                                            : QStringLiteral("所选销项发票资料");
        const QString said = UncertainInvoicesMessage(where, merged[side], mergedPlaces, found);
        if (!said.isEmpty())
            notes << said;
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
    invoices->readNotes = notes;
    return true;
}
