#pragma once

#include "invoices/import/invoice_header_policy.h"

#include <QString>
#include <QStringList>
#include <QVector>

class SpreadsheetWorkbook;
class WorkbookSheet;

// What a sheet of a book that holds an invoice table is to the list of one
// side: read with it, or left out and why.
enum class BookSheetRole {
    Read,           // the chosen sheet, or another list of its side and company
    Hidden,         // a sheet the book hides (a draft): no part of the list
    OtherSide,      // the company's list of the other side
    OtherCompany,   // another company's list of the side
};

struct BookSheet {
    InvoiceHeaderMatch table;
    BookSheetRole role = BookSheetRole::Read;
    InvoiceListSide side = InvoiceListSide::Any;   // the side the sheet is the company's list of, where known
    QString company;   // OtherSide, OtherCompany: the company it names on that side
};

// The company a party column names on every invoice of a table, where it
// names one: by its tax id (rows that leave it blank aside), else by its
// name; both empty where the rows name several or none.
struct InvoiceParty {
    QString taxId;   // NormalizeCompanyText's form
    QString name;    // as written
    bool IsEmpty() const { return taxId.isEmpty() && name.isEmpty(); }
};
InvoiceParty SingleParty(const WorkbookSheet &sheet, const InvoiceHeaderMatch &table, bool seller);

// Of a book's tables (each sheet's best, in sheet order, with their scores),
// the sheet the list of the side is read from (its index in tables) and
// what every sheet is to that list. The company is the party every visible
// table names alone on one side (by tax id, else by name); where the tables
// name no such one, the party the chosen table names on the side's own
// column (its seller for sales, its buyer for purchases). A table's side is
// what its sheet's name says (进项/取得/采购, 销项/开具/销售), else whose
// column names the company. The chosen table is the best-scoring visible one
// of the side (of lists of both sides, those of the side; beside lists of the
// other side only, those of no known side; else any), ties to the earlier
// sheet. A visible table of the other side, or naming another company on the
// side's own column, is left out; every other visible table is read with it.
// -1 when no visible table is left.
int ChooseBookSheets(const SpreadsheetWorkbook &workbook, const QVector<InvoiceHeaderMatch> &tables,
                     const QVector<int> &scores, InvoiceListSide side, QVector<BookSheet> *sheets);

// The side a sheet's name gives: 进项/取得/采购 a purchase list, 销项/开具/销售
// a sales list (a kind of invoice, 机动车销售统一发票, aside); Any when it
// names neither or both.
InvoiceListSide InvoiceSheetNameSide(const QString &sheetName);

// One sentence for each sheet left out, naming the file, the sheet and why
// (a hidden sheet, the other side's list, another company's); the other
// side's list is read there where the book is its list too (otherSideChosen).
QStringList LeftBookSheetsNotes(const QString &fileName, const QVector<BookSheet> &sheets,
                                const SpreadsheetWorkbook &workbook, bool otherSideChosen = false);
