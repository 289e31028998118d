/*
 * Decides which sheets of a workbook are read as one list, and words the notes on those left out.
 * ChooseBookSheets takes the matched header tables, reads from the rows who sells and buys in
 * each, and works out a company and a side per visible sheet. It then picks one sheet by score and
 * marks the others against it. LeftBookSheetsNotes turns the resulting roles into messages, so it
 * needs the list ChooseBookSheets filled.
 */
#include "invoices/import/invoice_book_sheets.h"

#include "invoices/import/invoice_detail_row.h"
#include "vavorari/import/spreadsheet_workbook.h"

#include <QSet>

namespace {

// Tax ids decide when both parties have one, even if the names differ. With an id missing on
// either side the normalized names are compared, and two parties without names never match, so an
// empty party equals nothing, not even another empty one.
bool SameParty(const InvoiceParty &a, const InvoiceParty &b)
{
    if (!a.taxId.isEmpty() && !b.taxId.isEmpty())
        return a.taxId == b.taxId;
    return !a.name.isEmpty() && NormalizeCompanyText(a.name) == NormalizeCompanyText(b.name);
}

QString PartyText(const InvoiceParty &party)
{
    return party.name.isEmpty() ? party.taxId : party.name;
}

struct Parties {
    InvoiceParty seller;
    InvoiceParty buyer;
};

// The one party every table names alone on one of its sides; empty where
// there is none or more than one.
InvoiceParty CommonParty(const QVector<Parties> &parties)
{
    QVector<InvoiceParty> common;
    // A party common to the tables must also stand in the first one, so its two parties are the
    // only ones to try. The list must not be empty.
    for (const InvoiceParty &party : {parties.first().seller, parties.first().buyer}) {
        if (party.IsEmpty())
            continue;
        bool everywhere = true;
        for (const Parties &other : parties)
            everywhere = everywhere && (SameParty(party, other.seller) || SameParty(party, other.buyer));
        if (everywhere)
            common << party;
    }
    // Two tables that both list sales of X to Y have two common parties, and nothing here tells
    // which is the company, so neither is taken.
    return common.size() == 1 ? common.first() : InvoiceParty();
}

// The side a table is the company's list of: its sheet's name, else the
// column that names the company.
InvoiceListSide TableSide(const QString &sheetName, const Parties &parties, const InvoiceParty &company)
{
    const InvoiceListSide named = InvoiceSheetNameSide(sheetName);
    if (named != InvoiceListSide::Any || company.IsEmpty())
        return named;
    const bool seller = SameParty(company, parties.seller);
    const bool buyer = SameParty(company, parties.buyer);
    // Equal means the company is on both sides or on neither, and the columns then say nothing
    // about the side.
    if (seller == buyer)
        return InvoiceListSide::Any;
    return seller ? InvoiceListSide::Sales : InvoiceListSide::Purchase;
}

// Of lists of both sides, those of the side; beside lists of the other side
// only, those of no known side; else none is preferred.
QVector<int> ListsOfSide(const QVector<InvoiceListSide> &sides, InvoiceListSide side)
{
    const InvoiceListSide other = side == InvoiceListSide::Purchase ? InvoiceListSide::Sales : InvoiceListSide::Purchase;
    if (side == InvoiceListSide::Any || !sides.contains(other))
        return {};
    // Asked for Purchase, sides {Sales, Any} give {1}, the sheet of unknown side. {Sales, Sales}
    // give an empty list, and the caller then considers every visible sheet.
    const InvoiceListSide wanted = sides.contains(side) ? side : InvoiceListSide::Any;
    QVector<int> fitting;
    for (int i = 0; i < sides.size(); ++i)
        if (sides.at(i) == wanted)
            fitting << i;
    return fitting;
}

// Any side but Purchase reads as 销项. The sheets worded with it carry a known side, since
// ChooseBookSheets sets one before it gives the roles OtherSide and OtherCompany.
QString SideText(InvoiceListSide side)
{
    return side == InvoiceListSide::Purchase ? QStringLiteral("进项") : QStringLiteral("销项");
}

}   // namespace

// The one company in the seller or buyer columns of the table's invoice rows, or an empty party
// where the rows name several or none. Tax ids outrank names: one id with two spellings of the
// name gives the id with an empty name.
InvoiceParty SingleParty(const WorkbookSheet &sheet, const InvoiceHeaderMatch &table, bool seller)
{
    const int idColumn = table.columns.value(seller ? QStringLiteral("sellerTaxId") : QStringLiteral("buyerTaxId"), -1);
    const int nameColumn = table.columns.value(seller ? QStringLiteral("sellerName") : QStringLiteral("buyerName"), -1);
    QSet<QString> ids;
    QSet<QString> names;
    QString name;
    for (int row = table.lastHeaderRow + 1; row < sheet.LastRow(); ++row) {
        // The two number columns are joined only to test for emptiness: a number in either makes
        // the row an invoice.
        const QString number = sheet.CellText(row, table.columns.value(QStringLiteral("invoiceNumber"), -1))
                             + sheet.CellText(row, table.columns.value(QStringLiteral("digitalNumber"), -1));
        if (number.trimmed().isEmpty())
            continue;   // a blank, 合计 or 制表 line, or a goods line under its invoice
        const QString id = NormalizeCompanyText(sheet.CellText(row, idColumn));
        const QString written = sheet.CellText(row, nameColumn).trimmed();
        if (!id.isEmpty())
            ids.insert(id);
        if (!written.isEmpty() && !names.contains(NormalizeCompanyText(written))) {
            names.insert(NormalizeCompanyText(written));
            name = written;
        }
    }
    // A tax id keyed on some rows only still names one company; two do not.
    if (ids.size() > 1 || (ids.isEmpty() && names.size() != 1))
        return {};
    return {ids.isEmpty() ? QString() : *ids.cbegin(), names.size() == 1 ? name : QString()};
}

InvoiceListSide InvoiceSheetNameSide(const QString &name)
{
    // 机动车销售统一发票 names a kind of invoice, not the list's side.
    const QString sheetName = QString(name).remove(QStringLiteral("销售统一发票"));
    const bool purchase = sheetName.contains(QStringLiteral("进项")) || sheetName.contains(QStringLiteral("取得"))
                          || sheetName.contains(QStringLiteral("采购"));
    const bool sales = sheetName.contains(QStringLiteral("销项")) || sheetName.contains(QStringLiteral("开具"))
                       || sheetName.contains(QStringLiteral("销售"));
    // A name with words of both sides, such as 进项销项, is as undecided as a name with none.
    if (purchase == sales)
        return InvoiceListSide::Any;
    return purchase ? InvoiceListSide::Purchase : InvoiceListSide::Sales;
}

// Fills sheets with one entry per table, in the same order, and returns the index in tables of the
// chosen sheet, or -1 when every sheet is hidden or there are none. scores runs parallel to
// tables.
int ChooseBookSheets(const SpreadsheetWorkbook &workbook, const QVector<InvoiceHeaderMatch> &tables,
                     const QVector<int> &scores, InvoiceListSide side, QVector<BookSheet> *sheets)
{
    sheets->clear();
    QVector<int> visible;
    QVector<Parties> parties;
    for (int i = 0; i < tables.size(); ++i) {
        const WorkbookSheet &sheet = *workbook.SheetAt(tables.at(i).sheetIndex);
        BookSheet book;
        book.table = tables.at(i);
        book.role = sheet.Hidden() ? BookSheetRole::Hidden : BookSheetRole::Read;
        sheets->append(book);
        // Hidden sheets get an entry too, so that parties keeps the indexes of tables.
        parties.append({SingleParty(sheet, tables.at(i), true), SingleParty(sheet, tables.at(i), false)});
        if (!sheet.Hidden())
            visible << i;
    }
    if (visible.isEmpty())
        return -1;
    QVector<Parties> shown;
    for (const int i : qAsConst(visible))
        shown << parties.at(i);
    // From here sides, candidates and best count positions among the visible sheets; visible.at(k)
    // leads back to tables, parties, scores and sheets. With tables 0 and 2 visible, position 1 is
    // table 2. A lone visible sheet is not judged by side.
    InvoiceParty company = visible.size() > 1 ? CommonParty(shown) : InvoiceParty();
    QVector<InvoiceListSide> sides;
    for (const int i : qAsConst(visible))
        sides << (visible.size() > 1 ? TableSide(workbook.SheetAt(tables.at(i).sheetIndex)->Name(), parties.at(i), company)
                                     : InvoiceListSide::Any);
    QVector<int> candidates = ListsOfSide(sides, side);
    if (candidates.isEmpty())
        for (int k = 0; k < visible.size(); ++k)
            candidates << k;
    // Ties go to the earlier sheet.
    int best = candidates.first();
    for (const int k : qAsConst(candidates))
        if (scores.at(visible.at(k)) > scores.at(visible.at(best)))
            best = k;
    // With no side asked for, the chosen sheet's own side becomes the measure for the rest. If
    // that is unknown too, no visible sheet is turned away.
    const InvoiceListSide wanted = side != InvoiceListSide::Any ? side : sides.at(best);
    // Tables that name no company alone are told apart by the chosen one's.
    if (company.IsEmpty() && wanted != InvoiceListSide::Any && visible.size() > 1) {
        company = wanted == InvoiceListSide::Sales ? parties.at(visible.at(best)).seller
                                                   : parties.at(visible.at(best)).buyer;
        // Only undecided sheets are judged again, with an empty name because their names already
        // gave no side. Sides found earlier stay.
        for (int k = 0; k < visible.size(); ++k)
            if (sides.at(k) == InvoiceListSide::Any)
                sides[k] = TableSide(QString(), parties.at(visible.at(k)), company);
    }
    for (int k = 0; k < visible.size(); ++k) {
        BookSheet &book = (*sheets)[visible.at(k)];
        book.side = sides.at(k);
        // The chosen sheet keeps the role Read even where its side differs from the one asked for,
        // as when the book holds only lists of the other side.
        if (k == best || wanted == InvoiceListSide::Any)
            continue;
        const Parties &own = parties.at(visible.at(k));
        const InvoiceParty &ownSide = wanted == InvoiceListSide::Sales ? own.seller : own.buyer;
        // A sheet of unknown side passes this test and is judged by its party alone. For Sales
        // with company X, a sheet whose only seller is Y becomes OtherCompany, while one with
        // several sellers has an empty party here and stays Read.
        if (book.side != InvoiceListSide::Any && book.side != wanted) {
            book.role = BookSheetRole::OtherSide;
            book.company = PartyText(company);
        } else if (!company.IsEmpty() && !ownSide.IsEmpty() && !SameParty(company, ownSide)) {
            book.role = BookSheetRole::OtherCompany;
            // The side may still be Any at this point; the note on the sheet needs the side it was
            // judged under.
            book.side = wanted;
            book.company = PartyText(ownSide);
        }
    }
    return visible.at(best);
}

QStringList LeftBookSheetsNotes(const QString &fileName, const QVector<BookSheet> &sheets,
                                const SpreadsheetWorkbook &workbook, bool otherSideChosen)
{
    QStringList notes;
    for (const BookSheet &book : sheets) {
        const QString sheet = workbook.SheetAt(book.table.sheetIndex)->Name();
        switch (book.role) {
        case BookSheetRole::Hidden:
            notes << QStringLiteral("%1的工作表“%2”为隐藏的工作表，未读取。").arg(fileName, sheet);
            break;
        case BookSheetRole::OtherSide:
            // Leaves only the switch: the sheet gets no note and the loop goes on.
            if (otherSideChosen)
                break;
            // The texts go into one arg call, which fills the places in a single pass, so a file
            // or sheet name containing %1 is not itself replaced. The bracket with the company is
            // dropped when no company is known.
            notes << QStringLiteral("%1的工作表“%2”是%3发票清单%4，与所选方向不同，未读取。")
                         .arg(fileName, sheet, SideText(book.side),
                              book.company.isEmpty() ? QString()
                                                     : QStringLiteral("（%1为%2方）")
                                                           .arg(book.company,
                                                                book.side == InvoiceListSide::Purchase
                                                                    ? QStringLiteral("购买")
                                                                    : QStringLiteral("销售")));
            break;
        case BookSheetRole::OtherCompany:
            notes << QStringLiteral("%1的工作表“%2”是其他企业（%3）的%4发票，未读取。")
                         .arg(fileName, sheet, book.company, SideText(book.side));
            break;
        case BookSheetRole::Read:
            break;
        }
    }
    return notes;
}
