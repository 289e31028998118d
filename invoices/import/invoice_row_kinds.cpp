/*
 * Merges invoice rows with the goods lines beside them, so that amounts printed on both are
 * counted once. SettleInvoiceRowKinds walks the marked rows; for an invoice's row LinesBeside
 * finds its lines, FillFromInvoice completes their fields and SettleFigures writes their figures
 * by the sources ChooseSources picked. Only after all invoices are settled are their rows removed,
 * because the indices in use refer to the undisturbed list. The sources gathered on the way then
 * make up the message. Sums and differences are taken in whole cents.
 */
#include "invoices/import/invoice_row_kinds.h"

#include "common/number_format.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Indexed by InvoiceFigure, as are the names below; the order of amount, tax and total must stay
// the same in all three.
double InvoiceDetailRow::*const kFigures[kFigureCount] = {&InvoiceDetailRow::amount, &InvoiceDetailRow::taxAmount,
                                                          &InvoiceDetailRow::totalAmount};
const char *const kFigureNames[kFigureCount] = {"金额", "税额", "价税合计"};

// Where an invoice's figure is taken from: its lines', made of each line's
// other two, its row's (on its first line), made of the invoice's other two
// (on its first line), or nowhere.
enum class Source { Lines, LineSum, Invoice, InvoiceSum, Missing, kCount };

QString FigureName(int figure)
{
    return QString::fromUtf8(kFigureNames[figure]);
}

// Compatibility normalization turns full-width forms and the ideographic space into plain ones
// before spaces are dropped, so "发 票" reads as "发票".
QString Compact(const QString &text)
{
    QString compact;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (!c.isSpace())
            compact.append(c);
    return compact;
}

// Rounds to the nearest cent, which hides binary fractions: 0.1 + 0.2 gives 30, the same as 0.3.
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
    // The three numbers are taken together or not at all; filling them one by one could join a
    // line's own number to another invoice's code.
    if (NamesNoNumber(*line)) {
        line->invoiceCode = invoice.invoiceCode;
        line->invoiceNumber = invoice.invoiceNumber;
        line->digitalNumber = invoice.digitalNumber;
    }
    // These fields stand on their own, so each blank one is filled and a printed one is kept.
    for (auto field : {&InvoiceDetailRow::sellerTaxId, &InvoiceDetailRow::sellerName, &InvoiceDetailRow::buyerTaxId,
                       &InvoiceDetailRow::buyerName, &InvoiceDetailRow::issueDate, &InvoiceDetailRow::businessType,
                       &InvoiceDetailRow::source, &InvoiceDetailRow::invoiceType, &InvoiceDetailRow::status,
                       &InvoiceDetailRow::positive, &InvoiceDetailRow::riskLevel, &InvoiceDetailRow::issuer}) {
        if ((line->*field).trimmed().isEmpty())
            line->*field = invoice.*field;
    }
}

// The goods lines (positions in kinds) of the invoice's row at kinds[k]: the
// run of lines after it, or before it, that name no other invoice and that
// no other invoice took.
QVector<int> LinesBeside(const QVector<KindedRow> &kinds, int k, bool after, const QVector<InvoiceDetailRow> &rows,
                         const QSet<int> &taken)
{
    const QString key = InvoiceIdentityKey(rows.at(kinds.at(k).index));
    QVector<int> lines;
    // One loop serves both directions: j < 0 ends the walk upwards, the list's size the walk
    // downwards.
    for (int j = after ? k + 1 : k - 1; j >= 0 && j < kinds.size(); j += after ? 1 : -1) {
        // Ends the run instead of skipping the row, so lines beyond another invoice's row or an
        // unmarked row are never reached.
        if (kinds.at(j).kind != InvoiceRowKind::Line || taken.contains(j))
            break;
        // A line without numbers belongs to the run, and so does one that repeats the invoice's.
        // If the invoice's row itself names none, a numbered line ends the run.
        const QString own = InvoiceIdentityKey(rows.at(kinds.at(j).index));
        if (!own.isEmpty() && own != key)
            break;
        lines << j;
    }
    // The walk upwards collects the lines last to first. Sorting makes the first entry the topmost
    // line, the one that carries figures counted once per invoice.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Where each figure of an invoice is taken from, of what its lines and its
// row print.
void ChooseSources(const KindedRow &invoiceKind, const QVector<const KindedRow *> &lineKinds,
                   Source sources[kFigureCount])
{
    // One line that prints a figure is enough for the lines to be its source; its blank neighbours
    // keep the value they were read with.
    bool linesPrint[kFigureCount] = {false, false, false};
    for (const KindedRow *line : lineKinds)
        for (int f = 0; f < kFigureCount; ++f)
            linesPrint[f] = linesPrint[f] || line->printed[f];
    // -1 for none missing, the figure's index for exactly one, kFigureCount for several. Tax and
    // total both missing go from -1 to 1 to 3, and nothing is then derived.
    int missing = -1;
    for (int f = 0; f < kFigureCount; ++f) {
        // The order ranks the sources: the lines' own print, then a total the lines can make, and
        // only then the invoice's row.
        if (linesPrint[f])
            sources[f] = Source::Lines;
        else if (f == kFigureTotal && linesPrint[kFigureAmount] && linesPrint[kFigureTax])
            sources[f] = Source::LineSum;
        else if (invoiceKind.printed[f])
            sources[f] = Source::Invoice;
        else
            sources[f] = Source::Missing;
        if (sources[f] == Source::Missing)
            missing = missing < 0 ? f : kFigureCount;
    }
    // One figure neither prints is the other two's sum or difference.
    if (missing >= 0 && missing < kFigureCount) {
        // Lines can make the figure themselves only if both others come from them. With amounts on
        // the lines and the total on the invoice's row, the tax can be made just once for the
        // invoice.
        bool perLine = true;
        for (int f = 0; f < kFigureCount; ++f)
            perLine = perLine && (f == missing || sources[f] == Source::Lines || sources[f] == Source::LineSum);
        sources[missing] = perLine ? Source::LineSum : Source::InvoiceSum;
    }
}

// Takes each figure from where the list prints it; the sources into
// sources. "（金额 1.00、税额 2.00）" pairs of what the invoice's row prints
// and its lines sum to, where they differ, into *unequal.
void SettleFigures(const KindedRow &invoiceKind, const QVector<const KindedRow *> &lineKinds,
                   QVector<InvoiceDetailRow> *rows, Source sources[kFigureCount], QString *unequal)
{
    // A copy, since the list is written to below while the invoice's printed figures are still
    // needed for the comparison.
    const InvoiceDetailRow invoice = rows->at(invoiceKind.index);
    ChooseSources(invoiceKind, lineKinds, sources);
    bool first = true;
    for (const KindedRow *line : lineKinds) {
        InvoiceDetailRow &row = (*rows)[line->index];
        for (int f = 0; f < kFigureCount; ++f) {
            // The first line takes the whole figure and the rest 0, so the lines still sum to the
            // invoice: a total of 113 over two lines becomes 113 and 0.
            if (sources[f] == Source::Invoice)
                row.*kFigures[f] = first ? invoice.*kFigures[f] : 0;
            else if (sources[f] == Source::InvoiceSum || sources[f] == Source::Missing)
                row.*kFigures[f] = 0;
        }
        first = false;
    }
    // Taken after the invoice's own figures were placed, as the figures made below need both other
    // sums complete.
    double sums[kFigureCount] = {0, 0, 0};
    for (const KindedRow *line : lineKinds)
        for (int f = 0; f < kFigureCount; ++f)
            sums[f] += rows->at(line->index).*kFigures[f];
    for (int f = 0; f < kFigureCount; ++f) {
        const auto made = InvoiceFigure(f);
        // Made line by line: amount 100 and tax 13 give that line a total of 113.
        if (sources[f] == Source::LineSum) {
            for (const KindedRow *line : lineKinds) {
                InvoiceDetailRow &row = (*rows)[line->index];
                // Amounts 60 and 40 on the lines and a total of 113 from the invoice's row give
                // 11300 - 10000 cents: tax 13 on the first line, 0 on the second.
                row.*kFigures[f] = InvoiceFigureOf(made, row.amount, row.taxAmount, row.totalAmount);
            }
        } else if (sources[f] == Source::InvoiceSum) {
            (*rows)[lineKinds.first()->index].*kFigures[f] =
                InvoiceFigureOf(made, sums[kFigureAmount], sums[kFigureTax], sums[kFigureTotal]);
        }
    }
    // What the invoice's row prints against what its lines sum to: 金额 and
    // 税额, else the 价税合计 alone.
    QVector<int> compared;
    // A figure taken from the invoice's row would only be compared with itself, so just those the
    // lines print are checked.
    for (const int f : {int(kFigureAmount), int(kFigureTax)})
        if (invoiceKind.printed[f] && sources[f] == Source::Lines)
            compared << f;
    // The total follows from amount and tax, so it is checked only where neither of them could be.
    if (compared.isEmpty() && invoiceKind.printed[kFigureTotal] && sources[kFigureTotal] != Source::Invoice)
        compared << kFigureTotal;
    QStringList own;
    QStringList summed;
    bool differs = false;
    for (const int f : qAsConst(compared)) {
        double sum = 0;
        for (const KindedRow *line : lineKinds)
            sum += rows->at(line->index).*kFigures[f];
        // Compared in cents, so a remainder of floating-point addition is not reported as a
        // difference.
        differs = differs || Cents(sum) != Cents(invoice.*kFigures[f]);
        own << FigureName(f) + QLatin1Char(' ') + FormatAmount(invoice.*kFigures[f]);
        summed << FigureName(f) + QLatin1Char(' ') + FormatAmount(sum);
    }
    // One differing figure is enough, and the text then lists all compared ones, equal or not.
    if (differs)
        *unequal = QStringLiteral("%1发票（%2）与其明细之和（%3）不符")
                       .arg(invoiceKind.place, own.join(QStringLiteral("、")), summed.join(QStringLiteral("、")));
}

// "税额按明细的价税合计减金额计入": how a figure was made of the other two.
QString MadeText(int figure, bool ofLines)
{
    const QString of = ofLines ? QStringLiteral("明细的") : QString();
    switch (figure) {
    case kFigureTotal: return QStringLiteral("价税合计按%1金额与税额之和计入").arg(of);
    case kFigureTax: return QStringLiteral("税额按%1价税合计减金额计入").arg(of);
    default: return QStringLiteral("金额按%1价税合计减税额计入").arg(of);
    }
}

// Gives "金额", "金额和税额" or "金额、税额和价税合计"; an empty list gives empty text.
QString Joined(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral("、")) + QStringLiteral("和")
           + names.last();
}

}   // namespace

double InvoiceFigureOf(InvoiceFigure figure, double amount, double tax, double total)
{
    // Whole cents keep the result exact to the cent: 0.3 - 0.1 becomes 30 - 10 = 20, which is 0.2.
    qint64 cents = 0;
    switch (figure) {
    case kFigureTotal: cents = Cents(amount) + Cents(tax); break;
    case kFigureTax: cents = Cents(total) - Cents(amount); break;
    default: cents = Cents(total) - Cents(tax); break;
    }
    return double(cents) / 100;
}

QStringList UnprintedInvoiceFigures(const QStringList &columns)
{
    // In the order of InvoiceFigure, since the index also picks the name.
    static const char *const keys[kFigureCount] = {"amount", "taxAmount", "totalAmount"};
    QStringList absent;
    for (int f = 0; f < kFigureCount; ++f)
        if (!columns.contains(QLatin1String(keys[f])))
            absent << FigureName(f);
    // A single absent figure can be made of the other two, so it is not reported; from two on, all
    // absent ones are.
    return absent.size() > 1 ? absent : QStringList();
}

QString UnprintedFiguresText(const QStringList &figures)
{
    return QStringLiteral("%1清单未列出，也无法由所列金额算出，已按 0 计入，请核对。").arg(Joined(figures));
}

InvoiceRowKind ReadInvoiceRowKind(const QString &text)
{
    static const QSet<QString> invoices {QStringLiteral("发票"), QStringLiteral("发票行"), QStringLiteral("发票信息"),
                                         QStringLiteral("票头"), QStringLiteral("主票"), QStringLiteral("发票汇总")};
    static const QSet<QString> lines {QStringLiteral("明细"), QStringLiteral("明细行"), QStringLiteral("商品行"),
                                      QStringLiteral("商品明细"), QStringLiteral("货物明细"), QStringLiteral("货物行"),
                                      QStringLiteral("发票明细"), QStringLiteral("项目明细")};
    // The whole label must match, not a part of it: "发票明细" is a goods line although it begins with
    // "发票".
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
    // A list that begins with a goods line writes each invoice's row under
    // its lines.
    const auto marked = std::find_if(kinds.cbegin(), kinds.cend(),
                                     [](const KindedRow &row) { return row.kind != InvoiceRowKind::Unmarked; });
    // The first marked row decides the direction for the entire list. With no marked row the value
    // does not matter, as no invoice's row is found below.
    const bool linesFollow = marked != kinds.cend() && marked->kind == InvoiceRowKind::Invoice;
    QStringList unequal;
    // Holds positions in kinds, while SettledInvoice holds indices of rows; the two differ
    // wherever a row has no entry in kinds.
    QSet<int> taken;
    int lineCount = 0;
    int fromInvoice = 0;   // invoices some figure was taken from the row of
    bool sourced[int(Source::kCount)][kFigureCount] = {};   // by Source: the figures taken so
    for (int k = 0; k < kinds.size(); ++k) {
        if (kinds.at(k).kind != InvoiceRowKind::Invoice)
            continue;
        const QVector<int> lines = LinesBeside(kinds, k, linesFollow, *rows, taken);
        if (lines.isEmpty())
            continue;   // an invoice without lines counts by its own row
        SettledInvoice one;
        one.invoice = kinds.at(k).index;
        QVector<const KindedRow *> lineKinds;
        for (const int line : lines) {
            // Keeps two neighbouring invoices from claiming the same lines, even where neither
            // names a number.
            taken.insert(line);
            one.lines << kinds.at(line).index;
            lineKinds << &kinds.at(line);
            // Done before the figures are settled and while the invoice's row is still in the
            // list.
            FillFromInvoice(rows->at(one.invoice), &(*rows)[kinds.at(line).index]);
        }
        Source sources[kFigureCount];
        QString differs;
        SettleFigures(kinds.at(k), lineKinds, rows, sources, &differs);
        if (!differs.isEmpty())
            unequal << differs;
        bool own = false;
        for (int f = 0; f < kFigureCount; ++f) {
            // Gathered over all invoices, so one figure can have several sources here when the
            // invoices print differently.
            sourced[int(sources[f])][f] = true;
            own = own || sources[f] == Source::Invoice;
        }
        fromInvoice += own;
        lineCount += one.lines.size();
        settled << one;
    }
    // Nothing was merged: the rows are unchanged and the message stays empty.
    if (settled.isEmpty())
        return settled;
    QVector<int> dropped;
    for (const SettledInvoice &one : qAsConst(settled))
        dropped << one.invoice;
    // Removed from the highest index down. Dropping 3 and then 0 hits the right rows, whereas
    // dropping 0 first would move row 3 to index 2.
    std::sort(dropped.begin(), dropped.end());
    for (auto it = dropped.crbegin(); it != dropped.crend(); ++it)
        rows->removeAt(*it);
    // A figure some invoice took from its row is said so; of the lines'
    // figures the 价税合计 is named only alone.
    QStringList ofInvoices;
    QStringList ofLines;
    for (int f = 0; f < kFigureCount; ++f) {
        // A figure that even one invoice took from its row is listed there and no longer among the
        // lines' figures.
        if (sourced[int(Source::Invoice)][f])
            ofInvoices << FigureName(f);
        else if (sourced[int(Source::Lines)][f] && (f != kFigureTotal || ofLines.isEmpty()))
            ofLines << FigureName(f);
    }
    // A figure made of the other two is said where no invoice's row printed it.
    QStringList madeOfLines;
    QStringList madeOfInvoices;
    QStringList missing;
    for (int f = 0; f < kFigureCount; ++f) {
        if (sourced[int(Source::Missing)][f])
            missing << FigureName(f);
        // Skips the wording for made figures, as this one is already named with the invoices'
        // rows.
        if (sourced[int(Source::Invoice)][f])
            continue;
        if (sourced[int(Source::LineSum)][f])
            madeOfLines << MadeText(f, true);
        else if (sourced[int(Source::InvoiceSum)][f])
            madeOfInvoices << MadeText(f, false);
    }
    QStringList parts;
    if (!ofLines.isEmpty())
        parts << QStringLiteral("%1已按 %2 行明细计入").arg(Joined(ofLines)).arg(lineCount);
    parts << madeOfLines;
    // Counts the invoices that gave a figure, not all settled ones; the other branch says that
    // their rows gave only numbers, parties and dates.
    if (!ofInvoices.isEmpty())
        parts << QStringLiteral("%1按 %2 行发票行计入（明细行未列出，计在各发票的第一行明细上）")
                     .arg(Joined(ofInvoices))
                     .arg(fromInvoice);
    else
        parts << QStringLiteral("%1 行发票行只取其发票号码、购销方和开票日期").arg(settled.size());
    parts << madeOfInvoices;
    *message = QStringLiteral("%1的“行类型”列分列发票行与其明细行：%2，未重复计入。")
                   .arg(list, parts.join(QStringLiteral("，")));
    // Names the first ten differing invoices at most, which keeps the message short for a long
    // list.
    if (!unequal.isEmpty())
        *message += QStringLiteral("其中%1，请核对。").arg(unequal.mid(0, 10).join(QStringLiteral("；")));
    if (!missing.isEmpty())
        *message += UnprintedFiguresText(missing);
    return settled;
}
