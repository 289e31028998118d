/*
 * Turns the cells of a spreadsheet's invoice lists into detail rows, with notes on what those rows
 * cannot show. ImportInvoiceWorkbook loads the workbook, finds the header, has the sheets read and
 * passes the rows to FinishInvoiceList, which settles marked rows and held numbers and words the
 * messages. The other functions are the rules for one cell or one row: how a number or amount
 * reads, whether a row is kept, and what it takes from the invoice above. Kinds and held numbers
 * point at rows by index, so rows must not be inserted or removed between NoteRowFaults and
 * FinishInvoiceList.
 */
#include "invoices/import/invoice_workbook_import.h"

#include "common/number_format.h"
#include "common/total_row_label.h"
#include "invoices/import/invoice_book_reading.h"
#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_heading_company.h"
#include "invoices/import/invoice_large_table_reader.h"
#include "vavorari/import/quillan_process_workbook_reader.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// The reader is the report centre's script on its runtime: the root the
// report centre is given (QRX_REPORT_RUNTIME_ROOT), else the program's folder.
QString ReaderRuntimeRoot()
{
    // An unset variable and one set to nothing both read as empty here, so either falls back to
    // the program's folder.
    const QString root = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QRX_REPORT_RUNTIME_ROOT"));
    return root.isEmpty() ? QCoreApplication::applicationDirPath() : root;
}

// Invoice codes and numbers are digits, at times with Latin letters; a 合计
// or a 制表人：… written into such a column names no invoice.
bool NamesAnInvoice(const QString &text)
{
    // One Han character anywhere rejects the text, even after digits: 发票份数：7 names no invoice
    // although it holds a 7. Text with neither Han characters nor digits, the empty text included,
    // names none either.
    bool digit = false;
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return false;
        digit = digit || c.isDigit();
    }
    return digit;
}

bool NamesNoInvoice(const InvoiceDetailRow &row);

// A line of sums or a signature line (total_row_labels.json): a sum word in
// a name cell (合 计, 合计：, 本页合计); in a row that names no invoice, also
// with the period a register sums (1月小计, 合计（1-3月）), a signer's or a
// footer's word (制表：…, 出纳：…, 制表日期：…), in a name cell or the date's,
// and a day alone in a name cell (the footer's date; in the date's cell a
// day is the goods line's own).
bool IsSumLine(const InvoiceDetailRow &row)
{
    // These labels count even in a row that has an invoice number, so a name cell holding just 合计
    // drops the row whatever else it holds. The looser labels below wait until the row is known to
    // name no invoice.
    for (const QString *text : {&row.productName, &row.sellerName, &row.buyerName}) {
        if (IsBareSumLabel(*text))
            return true;
    }
    if (NamesNoInvoice(row)) {
        for (const QString *text : {&row.productName, &row.sellerName, &row.buyerName, &row.issueDate}) {
            // The pointers are compared, not the texts: the test asks which field is being looked
            // at, so a name cell that happens to hold the same day as the date cell still counts
            // as a signing date.
            if (IsSumLabel(*text) || IsSignatureLabel(*text) || (text != &row.issueDate && IsSigningDate(*text)))
                return true;
        }
    }
    return IsTotalRow(row);
}

bool NamesNoInvoice(const InvoiceDetailRow &row)
{
    return !NamesAnInvoice(row.digitalNumber) && !NamesAnInvoice(row.invoiceNumber)
           && !NamesAnInvoice(row.invoiceCode);
}

// Tells a blank line from a dropped line that held something, which AppendInvoiceLine treats
// differently. A new text field of the row has to be listed here too, or a line holding only that
// field passes for blank.
bool HoldsNothing(const InvoiceDetailRow &row)
{
    for (const QString *text :
         {&row.invoiceCode, &row.invoiceNumber, &row.digitalNumber, &row.sellerTaxId, &row.sellerName,
          &row.buyerTaxId, &row.buyerName, &row.issueDate, &row.taxClassCode, &row.businessType, &row.productName,
          &row.specification, &row.unit, &row.quantityText, &row.unitPriceText, &row.taxRateText, &row.source,
          &row.invoiceType, &row.status, &row.positive, &row.riskLevel, &row.issuer, &row.remarks}) {
        if (!text->isEmpty())
            return false;
    }
    return row.amount == 0 && row.taxAmount == 0 && row.totalAmount == 0;
}

// Goods texts and amounts play no part in this test. A single party or date cell is enough to make
// the line stand on its own, and it then takes nothing from the invoice above.
bool IsBareGoodsLine(const InvoiceDetailRow &row)
{
    return NamesNoInvoice(row) && row.sellerTaxId.isEmpty() && row.sellerName.isEmpty() && row.buyerTaxId.isEmpty()
           && row.buyerName.isEmpty() && row.issueDate.isEmpty();
}

// Number, parties and date are overwritten without a check, which suits only a line that
// IsBareGoodsLine accepts. The line's goods, quantity, rate and amounts stay its own.
void JoinInvoice(InvoiceDetailRow &line, const InvoiceDetailRow &invoice)
{
    line.invoiceCode = invoice.invoiceCode;
    line.invoiceNumber = invoice.invoiceNumber;
    line.digitalNumber = invoice.digitalNumber;
    line.sellerTaxId = invoice.sellerTaxId;
    line.sellerName = invoice.sellerName;
    line.buyerTaxId = invoice.buyerTaxId;
    line.buyerName = invoice.buyerName;
    line.issueDate = invoice.issueDate;
    // The invoice's marks, where the goods line leaves them out: a voided or
    // red-letter invoice's goods lines are voided or red-letter too.
    for (auto field : {&InvoiceDetailRow::businessType, &InvoiceDetailRow::source, &InvoiceDetailRow::invoiceType,
                       &InvoiceDetailRow::status, &InvoiceDetailRow::positive, &InvoiceDetailRow::riskLevel,
                       &InvoiceDetailRow::issuer, &InvoiceDetailRow::remarks}) {
        if ((line.*field).isEmpty())
            line.*field = invoice.*field;
    }
}

// The held rows once invoices' rows were left to their lines: an invoice
// and its lines are one invoice whose number one place holds (the
// invoice's, else its first held line's), at its first line; the other
// rows move up past the rows dropped.
QVector<HeldNumberRow> HeldRowsOnceSettled(const QVector<HeldNumberRow> &held, const QVector<SettledInvoice> &settled)
{
    QHash<int, QString> places;
    for (const HeldNumberRow &row : held)
        places.insert(row.index, row.place);
    QVector<int> dropped;
    for (const SettledInvoice &invoice : settled) {
        // take() removes the entry as it reads it, so the invoice and its lines leave the table
        // and at most one of them comes back, under the first line.
        QString place = places.take(invoice.invoice);
        for (const int line : invoice.lines) {
            const QString own = places.take(line);
            if (place.isEmpty())
                place = own;
        }
        if (!place.isEmpty())
            places.insert(invoice.lines.first(), place);
        dropped << invoice.invoice;
    }
    std::sort(dropped.begin(), dropped.end());
    QVector<HeldNumberRow> moved;
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        // Counts the dropped rows above this one, which is how far it moves up. The binary search
        // needs dropped to be sorted.
        const int before = int(std::lower_bound(dropped.cbegin(), dropped.cend(), it.key()) - dropped.cbegin());
        moved.append({it.key() - before, it.value()});
    }
    // A QHash gives its entries in no fixed order, so the list order is restored here.
    std::sort(moved.begin(), moved.end(), [](const HeldNumberRow &a, const HeldNumberRow &b) { return a.index < b.index; });
    return moved;
}

}   // namespace

QString SheetColumnText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns, const QString &key)
{
    // Looked up with constFind because value() would give 0 for a missing key, and 0 would be
    // taken for a real column.
    const auto it = columns.constFind(key);
    return it == columns.cend() ? QString() : sheet.CellText(row, it.value()).trimmed();
}

void TakeDigitalNumber(InvoiceDetailRow *row)
{
    static const QRegularExpression digital(QStringLiteral("^\\d{20}$"));
    const QString number = row->invoiceNumber.trimmed();
    // Exactly 20 digits are needed, so a shorter number stays where it is. BuildInvoiceRow calls
    // this after HeldInvoiceNumber, so a number written with exponent 19 is already spelled out to
    // 20 digits and moves as well.
    if (!row->digitalNumber.trimmed().isEmpty() || !row->invoiceCode.trimmed().isEmpty()
        || !digital.match(number).hasMatch())
        return;
    row->digitalNumber = number;
    row->invoiceNumber.clear();
}

bool MarksVoided(const QString &voidFlag)
{
    // The whole trimmed cell must equal a mark, in either letter case: y counts, while 否, 0 and an
    // empty cell do not.
    static const QStringList marks {QStringLiteral("是"), QStringLiteral("Y"), QStringLiteral("1"),
                                    QStringLiteral("作废"), QStringLiteral("已作废")};
    return marks.contains(voidFlag.trimmed(), Qt::CaseInsensitive);
}

QString HeldInvoiceNumber(const QString &text, bool *held)
{
    // A number of 16 or more digits shows with an exponent of 15 or more.
    static const QRegularExpression exponent(QStringLiteral("^([0-9])(?:\\.([0-9]+))?[eE]\\+?([0-9]{2,3})$"));
    *held = false;
    const QRegularExpressionMatch match = exponent.match(text.trimmed());
    if (!match.hasMatch())
        return text;
    const int power = match.captured(3).toInt();
    const QString digits = match.captured(1) + match.captured(2);
    // More digits than power + 1 would leave some behind the decimal point, so the text is no
    // whole number and is returned unchanged.
    if (power < 15 || digits.size() > power + 1)
        return text;
    *held = true;
    // Zeros stand in for the places the cell does not show. 2.433200000018e+19 gives 13 digits and
    // needs 20, so seven zeros follow: 24332000000180000000.
    return digits + QString(power + 1 - digits.size(), QLatin1Char('0'));
}

QString InvoiceNumberCellText(double number)
{
    // 1e15 is the smallest number of 16 digits and matches the lowest exponent HeldInvoiceNumber
    // accepts. The shortest form keeps as many digits as are needed to get the same double back.
    // Infinity has to be excluded by name, since it equals its own truncation.
    if (std::isfinite(number) && std::fabs(number) >= 1e15 && number == std::trunc(number))
        return QString::number(number, 'e', QLocale::FloatingPointShortest);
    return FormatGeneralNumber(number);
}

double ReadRowAmount(const QString &text, const char *label, bool tax, InvoiceRowFaults *faults)
{
    double amount = 0;
    if (ReadInvoiceAmount(text, &amount))
        return amount;
    const QString word = text.trimmed();
    // Only the tax column may hold these words without a fault; under 金额 the same text is filed as
    // unread. Both ways the figure is 0.
    if (tax && (word == QStringLiteral("免税") || word == QStringLiteral("不征税")))
        return 0;
    if (faults)
        faults->unreadAmounts << QString::fromUtf8(label) + QStringLiteral("“") + word + QStringLiteral("”");
    return 0;
}

void NoteRowFaults(const InvoiceRowFaults &faults, const QString &place, bool appended,
                   const QVector<InvoiceDetailRow> &rows, InvoiceListNotes *notes)
{
    // A dropped row leaves no note, so odd text in a sum line raises no message. It also has no
    // index: the one filed below is that of the last row.
    if (!appended)
        return;
    KindedRow kinded;
    kinded.index = int(rows.size()) - 1;
    kinded.kind = faults.kind;
    kinded.place = place;
    std::copy(std::begin(faults.printed), std::end(faults.printed), std::begin(kinded.printed));
    notes->kinds.append(kinded);
    for (const QString &amount : faults.unreadAmounts)
        notes->unreadAmounts << place + amount;
    if (faults.heldColumns.isEmpty())
        return;
    // One entry for each row, however many of its number columns were held. The column names are
    // gathered once for the whole list.
    notes->held.append({int(rows.size()) - 1, place});
    for (const QString &column : faults.heldColumns)
        if (!notes->heldColumns.contains(column))
            notes->heldColumns << column;
}

QStringList InvoiceListNoteMessages(const InvoiceListNotes &notes, const QString &list)
{
    // The first places are named; a list of thousands says how many more.
    constexpr int kNamed = 10;
    // The closing count is the total, not the remainder: twelve places give the first ten and then
    // 等 12 处.
    const auto named = [](const QStringList &places, const QString &separator) {
        return places.mid(0, kNamed).join(separator)
               + (places.size() > kNamed ? QStringLiteral("等 %1 处").arg(places.size()) : QString());
    };
    QStringList messages;
    if (!notes.unreadAmounts.isEmpty())
        messages << QStringLiteral("%1有 %2 处金额无法识别，已按 0 计入，请核对：%3。")
                        .arg(list)
                        .arg(notes.unreadAmounts.size())
                        .arg(named(notes.unreadAmounts, QStringLiteral("；")));
    if (!notes.summaries.isEmpty())
        messages << QStringLiteral("%1的%2为汇总表，不是发票明细，未计入。")
                        .arg(list, notes.summaries.join(QStringLiteral("、")));
    if (!notes.held.isEmpty()) {
        QStringList places;
        for (const HeldNumberRow &row : notes.held)
            places << row.place;
        const QString columns = QStringLiteral("“%1”").arg(notes.heldColumns.join(QStringLiteral("”“")));
        messages << QStringLiteral("%1的%2列存为数值：%3的号码有 16 位以上，表格软件只存下前 15 位左右的数字，其后的数字"
                                   "可能已丢失，已按存下的数字识别发票（数字相同的行按同一张发票计）；"
                                   "请将号码列设为文本后重新导出核对。")
                        .arg(list, columns, named(places, QStringLiteral("、")));
    }
    return messages;
}

void FinishInvoiceList(const InvoiceListNotes &found, const QString &list, bool invoicePerRow,
                       QVector<InvoiceDetailRow> *rows, QStringList *notes, HeldInvoiceNumbers *held)
{
    HeldInvoiceNumbers numbers;
    numbers.list = list;
    numbers.invoicePerRow = invoicePerRow;
    numbers.rows = found.held;
    QStringList messages = InvoiceListNoteMessages(found, list);
    QString settledMessage;
    // Must come before the held numbers are used, because settling takes invoices' rows out of the
    // list and the indices in found.held then no longer fit.
    const QVector<SettledInvoice> settled = SettleInvoiceRowKinds(rows, found.kinds, list, &settledMessage);
    if (!settled.isEmpty()) {
        messages << settledMessage;
        numbers.rows = HeldRowsOnceSettled(found.held, settled);
    } else if (!found.unprinted.isEmpty()) {
        messages << list + QStringLiteral("的") + UnprintedFiguresText(found.unprinted);
    }
    // With held given, the caller compares numbers across its lists and nothing is told apart
    // here. Otherwise it is done at once, before the messages are copied to notes, since
    // FinishHeldList may add to them.
    if (held)
        *held = numbers;
    else
        FinishHeldList(rows, numbers, &messages);
    if (notes)
        *notes = messages;
}

bool KeepInvoiceRow(const InvoiceDetailRow &row)
{
    // Amounts alone do not keep a row: one with only a date and a figure is dropped.
    if (NamesNoInvoice(row) && row.sellerName.isEmpty() && row.buyerName.isEmpty() && row.productName.isEmpty())
        return false;
    return !IsSumLine(row);
}

void AppendInvoiceLine(QVector<InvoiceDetailRow> *rows, InvoiceDetailRow row, bool *invoiceAbove, InvoiceRowKind kind)
{
    if (!KeepInvoiceRow(row)) {
        // A blank line leaves the flag as it was, so a goods line after a gap still joins its
        // invoice. A dropped line that holds something clears it, so goods lines below a sum do
        // not join the invoice above that sum.
        if (!HoldsNothing(row))
            *invoiceAbove = false;
        return;
    }
    // The flag is set only by an append, so last() has a row to give as long as the caller starts
    // with false and keeps the flag with its list.
    if (*invoiceAbove && IsBareGoodsLine(row))
        JoinInvoice(row, rows->last());
    *invoiceAbove = !NamesNoInvoice(row) && kind != InvoiceRowKind::Invoice;
    rows->append(std::move(row));
}

bool ImportInvoiceWorkbook(const QString &path, QVector<InvoiceDetailRow> *rows, QString *error,
                           QString *headingCompany, InvoiceListSide side, QStringList *notes, HeldInvoiceNumbers *held,
                           bool otherSideChosen)
{
    // The optional results are emptied first, so a failed import leaves nothing from an earlier
    // call in them. rows and error are used without a check and must be given.
    if (notes)
        notes->clear();
    if (held)
        *held = HeldInvoiceNumbers();
    if (headingCompany)
        headingCompany->clear();
    const QString fileName = QFileInfo(path).fileName();
    SpreadsheetWorkbook workbook;
    {
        const std::unique_ptr<FinancialWorkbookReader> reader = MakeDefaultSpreadsheetReader();
        if (!reader->ReadWorkbook(path, &workbook, error)) {
            // Only a resource limit on these two suffixes leads to the streaming reader; other
            // failures return the reader's own error. headingCompany is not passed on, so it stays
            // empty for such a table.
            const QString suffix = QFileInfo(path).suffix().toLower();
            // Too large for the worker's answer: the report centre's reader
            // streams the table instead.
            if (reader->HitResourceLimit() && (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xls")))
                return ReadLargeInvoiceTable(path, ReaderRuntimeRoot(), rows, error, side, notes, held);
            return false;
        }
    }
    InvoiceHeaderMatch match;
    QString shortfall;
    QVector<BookSheet> sheets;
    if (!RecognizeInvoiceHeader(workbook, &match, &shortfall, side, &sheets)) {
        *error = shortfall.isEmpty() ? QStringLiteral("%1 未找到包含发票号码、开票日期和金额的明细表").arg(fileName)
                                     : fileName + QLatin1Char(' ') + shortfall;
        return false;
    }
    // A book's sheets of the side's lists of one company are one list (a
    // sheet a month); the others are named, and so is what a sheet repeats.
    const int before = rows->size();
    InvoiceListNotes found;
    const BookReading reading = ReadBookSheets(workbook, sheets, match.sheetIndex, fileName, rows, &found);
    // Compared with the count at the start, so rows the caller already had do not hide a book that
    // gave none.
    if (rows->size() == before) {
        *error = QStringLiteral("%1 未读取到有效发票明细").arg(fileName);
        return false;
    }
    found.unprinted = UnprintedInvoiceFigures(match.columns.keys());
    const WorkbookSheet &sheet = *workbook.SheetAt(match.sheetIndex);
    if (headingCompany)
        *headingCompany = InvoiceHeadingCompany(sheet, match.headerRow, side);
    int readSheets = 0;
    for (const BookSheet &book : qAsConst(sheets))
        readSheets += book.role == BookSheetRole::Read;
    // A list made from several sheets is named by its file alone, a single sheet by file and sheet
    // name. Without a productName column, each row is taken as an invoice.
    FinishInvoiceList(found, readSheets > 1 ? fileName : QStringLiteral("%1 工作表“%2”").arg(fileName, sheet.Name()),
                      !match.columns.contains(QStringLiteral("productName")), rows, notes, held);
    // The book's notes are added after FinishInvoiceList because it replaces the content of
    // *notes; anything put there earlier would be lost.
    if (!notes)
        return true;
    if (reading.read.size() > 1)
        notes->prepend(QStringLiteral("%1的工作表%2为同一企业同一方向的发票清单，已作为一份发票清单一并读取。")
                           .arg(fileName, QStringLiteral("“%1”").arg(reading.read.join(QStringLiteral("”“")))));
    *notes << reading.notes << LeftBookSheetsNotes(fileName, sheets, workbook, otherSideChosen);
    return true;
}
