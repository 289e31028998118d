#pragma once

#include "invoices/import/held_invoice_numbers.h"
#include "invoices/import/invoice_detail_row.h"
#include "invoices/import/invoice_header_policy.h"
#include "invoices/import/invoice_row_kinds.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

class WorkbookSheet;

// Appends the detail rows of one xls/xlsx invoice workbook, read by the
// spreadsheet worker, to rows (hand in an empty list). Blank and 合计 lines
// are skipped. Blocks while the worker runs; never on the GUI thread. False
// with the Chinese reason in error. *headingCompany, when given, is the
// company a 编制单位 line above the header names (empty when none does).
// The side is the direction the list is imported as: of a workbook holding
// a purchase and a sales list, the list of that side is read.
// *notes, when given, gets what the list holds that its figures cannot show
// (InvoiceListNoteMessages): amounts no rule reads, numbers a number cell
// held. Rows whose held numbers agree but whose invoices differ are told
// apart (SeparateHeldInvoices) over this list, or, when *held is given, left
// for the caller to tell apart over all its lists: *held then gets the rows.
// otherSideChosen: the same workbook is imported as the other side's list
// too, so its other side's sheet is read there, not left out.
bool ImportInvoiceWorkbook(const QString &path, QVector<InvoiceDetailRow> *rows, QString *error,
                           QString *headingCompany = nullptr, InvoiceListSide side = InvoiceListSide::Any,
                           QStringList *notes = nullptr, HeldInvoiceNumbers *held = nullptr,
                           bool otherSideChosen = false);

// The trimmed cell at the key's column; empty when the key has no column.
QString SheetColumnText(const WorkbookSheet &sheet, int row, const QMap<QString, int> &columns, const QString &key);

// What building a row found that its cells cannot say.
struct InvoiceRowFaults {
    QStringList unreadAmounts;   // 金额“…”, 税额“…”: amount cells no rule reads, counted as 0
    QStringList heldColumns;     // 发票号码 …: the number columns whose cell held 16 or more digits
    InvoiceRowKind kind = InvoiceRowKind::Unmarked;   // what its 行类型 cell marks it
    bool printed[kFigureCount] = {false, false, false};   // 金额, 税额, 价税合计: a cell that prints it
};

// A row from the texts of its columns (the table's keys to columns), by
// canonical key; the numbers are parsed from the amount, quantity, price and
// rate texts. A rate stored as a number reads as its percentage
// (InvoiceRateText), the issue date in one form (InvoiceDateText). A list
// with 金额 and 税额 but no 价税合计 column gives their sum as the total,
// one with 金额 and 价税合计 but no 税额 column their difference as the tax;
// a figure so made is not printed (InvoiceRowFaults::printed).
// An invoice number a number cell held (2.433200000018e+19) reads as the
// digits it holds (HeldInvoiceNumber). *faults, when given, gets what the
// row's cells cannot say.
template<typename TextOf>
InvoiceDetailRow BuildInvoiceRow(const QMap<QString, int> &columns, TextOf textOf, InvoiceRowFaults *faults = nullptr);

// The digits a number cell holds of an invoice number of 16 or more digits,
// where the cell shows it with an exponent (2.433200000018e+19: a
// spreadsheet keeps about 15 significant digits of a number, and a 20-digit
// number loses the rest); *held tells whether it was one. Any other text
// stays as it is.
QString HeldInvoiceNumber(const QString &text, bool *held);

// The text of a number cell under an invoice number column: the digits the
// cell holds, all of them (InvoiceNumberCellText(2.433200000018001e19) is
// "2.433200000018001e+19", not the 15 digits a sheet shows), with an exponent
// from 16 digits on, so that HeldInvoiceNumber reads it.
QString InvoiceNumberCellText(double number);

// The amount of an amount cell (ReadInvoiceAmount); a text no rule reads is
// filed under its column's label in *faults. A 税额 of 免税 or 不征税 is no tax.
double ReadRowAmount(const QString &text, const char *label, bool tax, InvoiceRowFaults *faults);

// The faults of one list's kept rows, by their places (第5行).
struct InvoiceListNotes {
    QStringList unreadAmounts;   // 第5行金额“RMB 1.000,00”
    QStringList heldColumns;     // 发票号码: the columns of the held numbers
    QVector<HeldNumberRow> held;   // the rows whose number a number cell held
    QVector<KindedRow> kinds;      // every kept row's marked kind
    QStringList unprinted;         // 税额, 价税合计: figures the list's columns cannot give (UnprintedInvoiceFigures)
    QStringList summaries;         // 第12行起的“按购买方汇总”: tables of sums under the list, not read
};

// Files the faults of the row just built under its place, when it was
// appended (the last of rows).
void NoteRowFaults(const InvoiceRowFaults &faults, const QString &place, bool appended,
                   const QVector<InvoiceDetailRow> &rows, InvoiceListNotes *notes);

// One message for each kind of fault of a list, naming the list (file and
// sheet), the places and the texts; empty when there were none.
QStringList InvoiceListNoteMessages(const InvoiceListNotes &notes, const QString &list);

// The end of reading one list: invoices' rows followed by their goods lines
// left to the lines (SettleInvoiceRowKinds), its notes' messages into
// *notes, its held numbers into *held, or, without held, told apart over
// the list itself and the invoices they leave uncertain said
// (FinishHeldList; the messages among the notes). invoicePerRow: the list
// has no goods column.
void FinishInvoiceList(const InvoiceListNotes &found, const QString &list, bool invoicePerRow,
                       QVector<InvoiceDetailRow> *rows, QStringList *notes, HeldInvoiceNumbers *held);

// A fully digital invoice's 20 digits under 发票号码 with no 发票代码 and no
// 数电发票号码 beside them (a bookkeeping program's list) are its digital
// number: moved there, so that it is one invoice with the platform's.
void TakeDigitalNumber(InvoiceDetailRow *row);

// Whether a 作废标志 cell marks the invoice voided (是, Y, 1, 作废).
bool MarksVoided(const QString &voidFlag);

// Whether a built row is kept: not a blank line, not a line of sums and not
// a signature line: a name cell of 合计 (also spaced or with a colon), 小计,
// 总计, 累计, 本页合计 ... (IsBareSumLabel), or, in a row that names no
// invoice, a name or date cell that IsSumLabel (a register's 1月小计,
// 一季度合计, 合计（1-3月）) or IsSignatureLabel (制表：…, 出纳：…), or a name
// cell that IsSigningDate.
bool KeepInvoiceRow(const InvoiceDetailRow &row);

// Appends a built row that KeepInvoiceRow keeps. Lists write an invoice of
// several goods lines with its number, parties and date on the first line
// only: a line that names no invoice, no party and no date right under an
// invoice's line is that invoice's goods line, and takes its number,
// parties, date and marks (kind, status, risk ...). *invoiceAbove tells
// whether the last row appended names an invoice; start with false. A line
// dropped that holds anything (a 合计 line) ends the invoice above. A row a
// 行类型 column marks as an invoice's row is no goods line's invoice here:
// its lines are settled by their kinds (SettleInvoiceRowKinds), which a list
// may write before it.
void AppendInvoiceLine(QVector<InvoiceDetailRow> *rows, InvoiceDetailRow row, bool *invoiceAbove,
                       InvoiceRowKind kind = InvoiceRowKind::Unmarked);

template<typename TextOf>
InvoiceDetailRow BuildInvoiceRow(const QMap<QString, int> &columns, TextOf textOf, InvoiceRowFaults *faults)
{
    InvoiceDetailRow row;
    for (const auto &number : {std::make_pair(&InvoiceDetailRow::invoiceCode, "invoiceCode"),
                               std::make_pair(&InvoiceDetailRow::invoiceNumber, "invoiceNumber"),
                               std::make_pair(&InvoiceDetailRow::digitalNumber, "digitalNumber")}) {
        bool held = false;
        row.*number.first = HeldInvoiceNumber(textOf(QLatin1String(number.second)), &held);
        if (held && faults)
            faults->heldColumns << InvoiceHeaderAliases().value(QLatin1String(number.second)).value(0);
    }
    TakeDigitalNumber(&row);
    row.sellerTaxId = textOf(QStringLiteral("sellerTaxId"));
    row.sellerName = textOf(QStringLiteral("sellerName"));
    row.buyerTaxId = textOf(QStringLiteral("buyerTaxId"));
    row.buyerName = textOf(QStringLiteral("buyerName"));
    row.issueDate = InvoiceDateText(textOf(QStringLiteral("issueDate")));
    row.taxClassCode = textOf(QStringLiteral("taxClassCode"));
    row.businessType = textOf(QStringLiteral("businessType"));
    row.productName = textOf(QStringLiteral("productName"));
    row.specification = textOf(QStringLiteral("specification"));
    row.unit = textOf(QStringLiteral("unit"));
    row.quantityText = textOf(QStringLiteral("quantity"));
    row.unitPriceText = textOf(QStringLiteral("unitPrice"));
    row.taxRateText = InvoiceRateText(textOf(QStringLiteral("taxRate")));
    row.source = textOf(QStringLiteral("source"));
    row.invoiceType = textOf(QStringLiteral("invoiceType"));
    row.status = textOf(QStringLiteral("status"));
    if (MarksVoided(textOf(QStringLiteral("voidFlag"))))
        row.status = QStringLiteral("作废");
    row.positive = textOf(QStringLiteral("positive"));
    row.riskLevel = textOf(QStringLiteral("riskLevel"));
    row.issuer = textOf(QStringLiteral("issuer"));
    row.remarks = textOf(QStringLiteral("remarks"));
    if (faults)
        faults->kind = ReadInvoiceRowKind(textOf(QStringLiteral("rowKind")));
    row.quantity = ParseInvoiceAmount(row.quantityText);
    row.unitPrice = ParseInvoiceAmount(row.unitPriceText);
    const QString amount = textOf(QStringLiteral("amount"));
    const bool taxColumn = columns.contains(QStringLiteral("taxAmount"));
    const bool totalColumn = columns.contains(QStringLiteral("totalAmount"));
    const QString tax = taxColumn ? textOf(QStringLiteral("taxAmount")) : QString();
    const QString total = totalColumn ? textOf(QStringLiteral("totalAmount")) : QString();
    row.amount = ReadRowAmount(amount, "金额", false, faults);
    row.taxRate = ParseInvoiceAmount(row.taxRateText);
    row.taxAmount = ReadRowAmount(tax, "税额", true, faults);
    row.totalAmount = ReadRowAmount(total, "价税合计", false, faults);
    // A sum the list has no column of is made of the two it prints.
    if (taxColumn && !totalColumn)
        row.totalAmount = InvoiceFigureOf(kFigureTotal, row.amount, row.taxAmount, row.totalAmount);
    else if (totalColumn && !taxColumn)
        row.taxAmount = InvoiceFigureOf(kFigureTax, row.amount, row.taxAmount, row.totalAmount);
    if (faults) {
        faults->printed[kFigureAmount] = !amount.trimmed().isEmpty();
        faults->printed[kFigureTax] = !tax.trimmed().isEmpty();
        faults->printed[kFigureTotal] = !total.trimmed().isEmpty();
    }
    return row;
}
