#include "vavorari/statement_import/closure_balance_extraction.h"


#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_check_words.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_print_evidence.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_company_columns.h"
#include "vavorari/statement_import/statement_period_columns.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_glyph_totals.h"
#include "vavorari/statement_import/statement_lookalike.h"
#include "vavorari/statement_import/statement_set_choice.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/statement_import/statement_grand_totals.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_pending_figures.h"
#include "vavorari/statement_import/statement_scope_columns.h"
#include "vavorari/statement_import/statement_unit.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

#include <cmath>
#include <limits>

namespace {

constexpr int kMaxRows = 2000;

constexpr int kMaxColumns = 100;

constexpr int kMaxCells = 50000;

// The keys in the order a balance sheet lists their lines.
const QStringList kStatementOrder = {
    QStringLiteral("cash"),          QStringLiteral("receivables"),      QStringLiteral("otherReceivables"),
    QStringLiteral("inventory"),     QStringLiteral("fixedAssets"),      QStringLiteral("intangibles"),
    QStringLiteral("totalAssets"),   QStringLiteral("shortLoans"),       QStringLiteral("payables"),
    QStringLiteral("payroll"),       QStringLiteral("taxPayable"),       QStringLiteral("otherPayables"),
    QStringLiteral("longLoans"),     QStringLiteral("totalLiabilities"), QStringLiteral("capital"),
    QStringLiteral("capitalReserve"), QStringLiteral("surplusReserve"),  QStringLiteral("retainedProfit"),
};

bool Fail(QMap<QString, double> *values, QString *errorText, const QString &message)
{
    values->clear();
    *errorText = message;
    return false;
}

// The amounts the page reads of a sheet's lines, each with the unit it
// writes after its number (1200.50万), empty for none.
QList<StatementCellUnit> WrittenUnits(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &ordered)
{
    QList<StatementCellUnit> cells;
    for (const ClosureSheetAnalysis::Line &line : ordered) {
        for (const int column : {line.column, line.openingColumn}) {
            double amount = 0.0;
            QString unit;
            if (column >= 0 && ReadStatementCell(sheet, line.row, column, &amount, &unit) == StatementAmount::Number)
                cells.append({line.name, column == line.column ? QStringLiteral("期末余额") : QStringLiteral("期初余额"),
                              StatementScanText(sheet, line.row, column), unit});
        }
    }
    return cells;
}

// mixed, where given, is set to the message of amounts writing two units.
StatementUnitCollector SheetUnits(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &ordered,
                                  QString *mixed = nullptr)
{
    StatementUnitCollector units;
    for (const auto &position : sheet.CellPositions())
        units.Add(sheet.CellText(position.first, position.second));
    units.AddSheetName(sheet.Name());
    QString message;
    if (!units.TakeCellUnits(QStringLiteral("资产负债表"), WrittenUnits(sheet, ordered), &message) && mixed)
        *mixed = message;
    return units;
}

// The unit a balance sheet is read in, as the analysis takes it: its own,
// else the one the file's income statements state.
QString SheetUnit(const StatementUnitCollector &units, const QString &incomeUnit)
{
    return StatementUnitInFile(units.Unit(), incomeUnit);
}

// The sheet's amount scale to yuan, or 0 with the message set; unit, where
// given, is set to the unit it is read in (empty for none).
double SheetScale(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &ordered,
                  const QString &incomeUnit, QString *errorText, QString *unit = nullptr)
{
    QString mixed;
    const StatementUnitCollector units = SheetUnits(sheet, ordered, &mixed);
    if (!mixed.isEmpty()) {
        *errorText = mixed;
        return 0.0;
    }
    if (units.Mixed()) {
        *errorText = QStringLiteral("原表包含不同金额单位，无法自动回填，请使用单位一致的资产负债表。");
        return 0.0;
    }
    const QString read = SheetUnit(units, incomeUnit);
    if (read.isEmpty())
        return 1.0;
    if (unit)
        *unit = read;
    const double scale = YuanPerStatementUnit(read);
    if (scale == 0.0)
        *errorText = QStringLiteral("原表金额单位不是元或万元，请使用明确单位的资产负债表。");
    return scale;
}

QList<StatementLine> StatementLines(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &ordered)
{
    // The opening balances are read beside the closing ones: a sign or a
    // part the closing column alone leaves open is read as the statement's
    // two columns prove it, as the analysis reads it.
    QList<StatementLine> lines;
    for (const ClosureSheetAnalysis::Line &line : ordered) {
        StatementLine out;
        out.name = line.name;
        out.held = {{true, false}};
        out.blank = {{false, true}};
        const int cells[2] = {line.column, line.openingColumn};
        for (int c = 0; c < 2; ++c) {
            if (cells[c] < 0)
                continue;
            if (sheet.CellType(line.row, cells[c]) == WorkbookCell::Pending) {
                // A formula without its saved result: a figure its lines may give.
                out.held[c] = false;
                out.blank[c] = false;
                out.pending[c] = true;
                continue;
            }
            // A typed 0 is a figure: only an empty cell, a dash or a word is none.
            double amount = 0.0;
            const StatementAmount read = ReadStatementCell(sheet, line.row, cells[c], &amount);
            const bool empty = sheet.CellText(line.row, cells[c]).trimmed().isEmpty();
            out.amounts[c] = read == StatementAmount::Number ? amount : 0.0;
            out.held[c] = read != StatementAmount::NotAmount || empty;
            out.blank[c] = read == StatementAmount::Nil || empty;
            out.dashed[c] = read == StatementAmount::Nil;
        }
        lines.append(out);
    }
    return lines;
}

// The check of a sheet's lines, a line a scan misread one glyph off a
// form's read as that line where the check then holds, and said.
// misread, where given, is set to those lines.
StatementCheck CheckSheetLines(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &ordered,
                               const StatementIdentityCheck &checker, QList<GlyphOffLine> *misreadLines = nullptr)
{
    QList<StatementLine> lines = StatementLines(sheet, ordered);
    const QList<GlyphOffLine> misread = ReadGlyphOffLines(
        &lines, [&checker](const QList<StatementLine> &read) { return checker.CheckBalanceSheet(read); });
    if (misreadLines)
        *misreadLines = misread;
    StatementCheck check = checker.CheckBalanceSheet(lines);
    for (const GlyphOffLine &line : misread) {
        if (line.holds)
            check.notes.prepend(GlyphOffNote(line, StatementRowPlace(sheet, ordered.at(line.line).row)));
    }
    return check;
}

// The refusal of a file holding another entity's form, or empty: the
// closure of a company is no question for it, whatever else the file holds.
QString OtherEntityRefusal(const SpreadsheetWorkbook &workbook, const QVector<ClosureSheetAnalysis> &analyses)
{
    for (int i = 0; i < analyses.size(); ++i) {
        const StatementLookalike &lookalike = analyses.at(i).lookalike;
        if (lookalike.OtherEntity())
            return OtherEntityStatementText(lookalike, *workbook.SheetAt(i), QStringLiteral("资产负债表"))
                   + QStringLiteral("，不适用企业注销清账分析，未回填。") + ClosurePageTakes();
    }
    return QString();
}

// The refusal of a file whose sheets gave no balance, where one of them is
// a trial balance or a ledger; else empty.
QString AccountRecordRefusal(const SpreadsheetWorkbook &workbook, const QVector<ClosureSheetAnalysis> &analyses)
{
    for (int i = 0; i < analyses.size(); ++i) {
        const StatementLookalike &lookalike = analyses.at(i).lookalike;
        if (!lookalike.Found() || lookalike.OtherEntity())
            continue;
        const QString what = lookalike.kind == LookalikeKind::Ledger
                                 ? QStringLiteral("%1逐笔列示一个科目的借贷发生额和余额")
                                 : QStringLiteral("%1按会计科目列示借贷方余额（如银行存款、累计折旧）");
        return QStringLiteral("所选文件是%1，不是资产负债表：").arg(lookalike.Name())
               + what.arg(StatementSheetPlace(*workbook.SheetAt(i)))
               + QStringLiteral("，与资产负债表的项目不一一对应，未回填。") + ClosurePageTakes();
    }
    return QString();
}

// Whether a sheet's figures may fill the page: no other statement and no
// lookalike; with a balance sheet named in the file, only such a sheet.
bool TakesFiguresFrom(const ClosureSheetAnalysis &analysis, bool anyBalanceSheet)
{
    if (analysis.namedOtherStatement || analysis.lookalike.Found())
        return false;
    return anyBalanceSheet ? analysis.namedBalanceSheet : analysis.located.size() >= 2;
}

// The sheet's lines as the statement check takes them, a claims' total a
// print cut short named as its total where its row holds its figure (a
// heading's words alone name no total).
QList<ClosureSheetAnalysis::Line> ClosureStatementLines(const WorkbookSheet &sheet, const ClosureSheetAnalysis &analysis)
{
    QList<ClosureSheetAnalysis::Line> lines = OrderedClosureLines(analysis);
    const BalanceSheetHalves halves = FindBalanceSheetHalves(sheet);
    if (!halves.Found())
        return lines;
    CutClaimsTotals totals;
    for (ClosureSheetAnalysis::Line &line : lines) {
        if (halves.InClaims(line.row, line.nameColumn))
            line.name = totals.Read(line.name, CellIsNumeric(sheet, line.row, line.column));
    }
    return lines;
}

// Why a balance sheet's lines are not the whole statement, empty when they
// are or the sheet has no sides to tell (a list of balances); *lastLineNote
// says a grand total not read where its two totals are.
QString IncompleteClosureSheet(const WorkbookSheet &sheet, const QList<ClosureSheetAnalysis::Line> &lines,
                               QString *lastLineNote)
{
    const BalanceSheetHalves halves = FindBalanceSheetHalves(sheet);
    if (!halves.Found())
        return QString();
    QSet<QString> read;
    const ClosureSheetAnalysis::Line *lastAssets = nullptr;
    const ClosureSheetAnalysis::Line *lastClaims = nullptr;
    for (const ClosureSheetAnalysis::Line &line : lines) {
        read.insert(ReadStatementLineName(line.name).canon);
        const ClosureSheetAnalysis::Line *&last = halves.InClaims(line.row, line.nameColumn) ? lastClaims : lastAssets;
        if (!last || line.row > last->row)
            last = &line;
    }
    const BalanceGrandTotals totals = BalanceGrandTotalsRead(read);
    // A named line of figures below the claims' last line read stands in
    // the grand total's place (its name cut to the claims' heading's words).
    bool lineBelow = false;
    for (int row = lastClaims ? lastClaims->row + 1 : sheet.LastRow() + 1; row <= sheet.LastRow() && !lineBelow; ++row)
        lineBelow = !sheet.CellText(row, lastClaims->nameColumn).trimmed().isEmpty()
                    && CellIsNumeric(sheet, row, lastClaims->column);
    if (!lineBelow)
        *lastLineNote = BalanceSheetLastLineNote(lastClaims ? lastClaims->name : QString(), totals.claimsTotal,
                                                 totals.claims);
    return IncompleteBalanceSheetText(lastAssets ? lastAssets->name : QString(), lastClaims ? lastClaims->name : QString(),
                                      totals.assets, totals.claims);
}

// The printed lines a form's line is built of where the sheet does not
// print it: its terms, each printed or so built in turn, each a part the
// table marks as of it (固定资产净值 of 固定资产原价 and 累计折旧, not a total
// of its section); as (statement line, sign). False where one is missing.
bool PrintedPartsOf(const StatementForm &form, const StatementFormMatch &match, int formLine, int sign,
                    QList<QPair<int, int>> *parts)
{
    const int printed = match.statementLine.value(formLine, -1);
    if (printed >= 0) {
        parts->append({printed, sign});
        return true;
    }
    const StatementFormLine &line = form.lines.at(formLine);
    if (line.section || line.terms.isEmpty())
        return false;
    for (const StatementFormTerm &term : line.terms) {
        const int at = form.Find(term.key);
        if (at < 0 || form.lines.at(at).role != StatementFormLine::Role::Part || form.lines.at(at).partOf != line.key
            || !PrintedPartsOf(form, match, at, sign * term.sign, parts))
            return false;
    }
    return true;
}

// The match of the form the check read the sheet's lines by; none where
// it read them by none.
std::optional<StatementFormMatch> MatchedForm(const QList<StatementLine> &lines, const QString &formName)
{
    if (formName.isEmpty())
        return std::nullopt;
    const QList<StatementFormMatch> matches = MatchStatementForms(lines, QStringLiteral("资产负债表"));
    const auto match = std::find_if(matches.cbegin(), matches.cend(),
                                    [&formName](const StatementFormMatch &m) { return m.form->name == formName; });
    if (match == matches.cend())
        return std::nullopt;
    return *match;
}

// A key none of whose lines the sheet prints, as the matched form builds
// one of them of the parts it does print: of the key's lines so built, the
// one of most printed lines (固定资产 of 原价, 累计折旧 and 减值准备 before
// 固定资产净值 of the first two). Empty where none is.
QList<QPair<int, int>> KeyBuiltOfParts(const QString &key, const StatementFormMatch &match)
{
    QList<QPair<int, int>> best;
    for (int f = 0; f < match.form->lines.size(); ++f) {
        const ClosureBalanceKey *of = ClosureKeyOfLine(match.form->lines.at(f).key);
        if (!of || of->key != key || match.statementLine.value(f, -1) >= 0)
            continue;
        QList<QPair<int, int>> parts;
        if (PrintedPartsOf(*match.form, match, f, 1, &parts) && parts.size() > best.size())
            best = parts;
    }
    return best;
}

// Which columns a statement of the group's beside the parent's filled.
QString ParentColumnsNote(const WorkbookSheet &sheet)
{
    return QStringLiteral("%1并列合并与母公司的金额，注销清账按单个企业计算，已回填母公司的期末余额（母公司列）")
        .arg(StatementSheetPlace(sheet));
}

QStringList CompaniesOf(const QList<CompanyStatement> &statements)
{
    QStringList out;
    for (const CompanyStatement &statement : statements)
        out << statement.company;
    return out;
}

// The columns of several companies' balance sheet side by side the page
// fills: the company the file names (its 编制单位), said; -1 for none.
int OwnCompanyColumns(const QList<CompanyStatement> &statements)
{
    for (int k = 0; k < statements.size(); ++k) {
        if (statements.at(k).issuer)
            return k;
    }
    return -1;
}

} // namespace

QString ClosurePageTakes()
{
    return QStringLiteral("请选择企业的资产负债表（XLS、XLSX 或 PDF）。");
}

QString ClosureUnreadFileMessage(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx") || suffix == QLatin1String("pdf"))
        return QString();
    const QString what = suffix.isEmpty() ? QStringLiteral("所选文件没有扩展名")
                                          : QStringLiteral("所选文件（.%1）").arg(suffix);
    return what + QStringLiteral("不是本页可读取的格式。") + ClosurePageTakes();
}

namespace {

// The sheets the page looks at: each statement of the file as the analysis
// reads it, from its title to its last line, over the parts and pages it
// runs over, the notes none (statements stacked on one sheet apart: the
// income statement under a balance sheet gives it no lines); a sheet
// holding none as it is (a trial balance, an untitled sheet).
struct ClosureSheets
{
    SpreadsheetWorkbook workbook;
    QVector<ClosureSheetAnalysis> analyses;
    // Each part's notes (the columns of a parent's or a company's it would
    // fill from, a line read otherwise than printed), said only of the
    // parts the page fills from.
    QList<QStringList> partNotes;
    bool anyBalanceSheet = false;
    // Several companies' balance sheet side by side, none of them the
    // file's own: the page cannot know the one meant.
    QString companiesRefusal;
    QString incomeUnit;  // the one unit the file's income statements state
};

ClosureSheets AnalyseStatements(const SpreadsheetWorkbook &file)
{
    ClosureSheets out;
    const QList<StatementExtent> extents = FindStatementExtents(file);
    // Where the file holds a balance sheet by its lines, a sheet holding no
    // statement is named none, whatever its words (the notes of its items
    // headed 一、资产负债表项目注释).
    const bool balanceSheetFound = std::any_of(extents.begin(), extents.end(), [](const StatementExtent &extent) {
        return extent.kind == StatementSheetKind::BalanceSheet;
    });
    for (int i = 0; i < file.SheetCount(); ++i) {
        const QString name = file.SheetAt(i)->Name();
        QList<StatementExtent> own;
        for (const StatementExtent &extent : extents) {
            if (extent.sheet.Name() == name)
                own.append(extent);
        }
        const bool statements = !own.isEmpty();
        if (!statements)
            own.append({StatementSheetKind::None, ChineseStatementSheet(*file.SheetAt(i)), 1, {}});
        for (const StatementExtent &extent : qAsConst(own)) {
            WorkbookSheet part = extent.sheet;
            // The group's and the parent company's columns side by side: the
            // page closes one company, the parent, and says so.
            WorkbookSheet group;
            WorkbookSheet parent;
            QString parentNote;
            const QList<CompanyStatement> companies =
                extent.kind == StatementSheetKind::BalanceSheet ? SplitCompanyColumns(part) : QList<CompanyStatement>();
            const int issuer = OwnCompanyColumns(companies);
            if (companies.size() == 1) {
                part = companies.first().sheet;
            } else if (issuer >= 0) {
                parentNote = QStringLiteral("%1并列%2的金额，注销清账按单个企业计算，已按编制单位回填“%3”的期末余额")
                                 .arg(StatementSheetPlace(part), CompaniesText(CompaniesOf(companies)),
                                      companies.at(issuer).company);
                part = companies.at(issuer).sheet;
            } else if (!companies.isEmpty() && out.companiesRefusal.isEmpty()) {
                out.companiesRefusal = QStringLiteral("%1并列%2的金额，无法确定回填哪一家企业，"
                                                      "请另存只含要回填企业的资产负债表后重新导入。")
                                           .arg(StatementSheetPlace(part), CompaniesText(CompaniesOf(companies)));
            } else if (SplitScopeColumns(part, &group, &parent)) {
                parentNote = ParentColumnsNote(part);
                part = parent;
            }
            QStringList notes = extent.readNotes;
            if (!parentNote.isEmpty())
                notes.prepend(parentNote);
            out.partNotes.append(notes);
            out.workbook.AppendSheet(part);
            // A balance sheet's columns by its heading rows; any other sheet's as a list's.
            const StatementHeadingRows heading = extent.kind == StatementSheetKind::BalanceSheet
                                                     ? ReadStatementHeadingRows(part, StatementSheetKind::BalanceSheet)
                                                     : StatementHeadingRows();
            ClosureSheetAnalysis analysis = AnalyseClosureSheet(part, heading.Found() ? &heading : nullptr);
            // A sheet of several statements, or a statement over several
            // parts, is named by its statements' kinds; a sheet of one by its
            // name and title.
            if (statements && (own.size() > 1 || extent.parts > 1)) {
                analysis.namedBalanceSheet = extent.kind == StatementSheetKind::BalanceSheet;
                analysis.namedOtherStatement = extent.kind == StatementSheetKind::IncomeStatement;
            }
            if (!statements && balanceSheetFound)
                analysis.namedBalanceSheet = false;
            // A balance sheet by its lines under dates that tell no end from
            // beginning is taken, titled or not, to be refused saying so.
            if (extent.kind == StatementSheetKind::BalanceSheet && !analysis.undatedColumns.isEmpty())
                analysis.namedBalanceSheet = true;
            out.analyses.append(analysis);
            out.anyBalanceSheet =
                out.anyBalanceSheet || (analysis.namedBalanceSheet && !analysis.namedOtherStatement);
        }
    }
    return out;
}

// What the page fills as it goes over the sheets it takes: the balances,
// which sheet gave each (so that two that differ can be named), the breaks
// and the read notes.
struct ClosureFill
{
    QMap<QString, double> values;
    QMap<QString, int> givenBy;
    QStringList found;
    QStringList said;
    QString converted;  // the first unit other than 元 the values were read in
};

// Two companies' balance sheets (side by side, or a sheet each): the page
// cannot know the one meant, whether or not their figures agree. Empty
// where the two are one company's or either names none.
QString TwoCompaniesText(const WorkbookSheet &sheet, const WorkbookSheet &other)
{
    const QString company = DetectStatementCompany(sheet);
    const QString otherCompany = DetectStatementCompany(other);
    if (company.isEmpty() || otherCompany.isEmpty() || company == otherCompany)
        return QString();
    return QStringLiteral("所选文件含不同企业的资产负债表（%1、%2），无法确定回填哪一张，"
                          "请另存只含要回填的那张资产负债表后重新导入。")
        .arg(otherCompany, company);
}

// The group's balance sheet beside the parent company's own: the group's
// figures are no one company's; the page says which it can fill, and
// leaves the choice of the file to the user. Empty where the two sheets
// are not the group's and the parent's.
QString GroupBesideParentText(const WorkbookSheet &sheet, const WorkbookSheet &other)
{
    const StatementScope here = StatementSheetScope(sheet);
    const StatementScope there = StatementSheetScope(other);
    if (here == there || here == StatementScope::Unsaid || there == StatementScope::Unsaid)
        return QString();
    const bool groupHere = here == StatementScope::Group;
    return QStringLiteral("所选文件同时含合并资产负债表（%1）与母公司资产负债表（%2），未回填。注销清账按单个企业计算，"
                          "可回填的是母公司资产负债表（合并资产负债表是集团的合计数，不是一家企业的余额）；"
                          "请另存只含母公司资产负债表的文件后重新导入。")
        .arg(StatementSheetPlace(groupHere ? sheet : other), StatementSheetPlace(groupHere ? other : sheet));
}

// The message of two sheets giving one balance differently.
QString DifferentBalancesText(const WorkbookSheet &sheet, const WorkbookSheet &other)
{
    const QString scopes = GroupBesideParentText(sheet, other);
    if (!scopes.isEmpty())
        return scopes;
    const QString companies = TwoCompaniesText(sheet, other);
    if (!companies.isEmpty())
        return QStringLiteral("多个资产负债表的期末余额不一致：") + companies;
    return QStringLiteral("多个资产负债表的期末余额不一致，请使用单一期间的资产负债表。");
}

// What a file's income statements show of its print's rounding; unit is set
// to the unit they state where they all state one and the same.
QList<StatementPrintEvidence> IncomeStatementsRounding(const SpreadsheetWorkbook &file, QString *unit)
{
    QList<StatementPrintEvidence> evidence;
    QStringList units;
    for (const WorkbookSheet &sheet : StatementSheets(file)) {
        if (ClassifyStatementSheet(sheet) != StatementSheetKind::IncomeStatement)
            continue;
        StatementFigures figures;
        QString error;
        if (ExtractIncomeStatement(sheet, &figures, &error)) {
            evidence << figures.ways.rounding;
            if (!units.contains(figures.statedUnit))
                units << figures.statedUnit;
        }
    }
    *unit = units.size() == 1 ? units.first() : QString();
    return evidence;
}

// A balance sheet none of whose lines stands under an end-of-period
// column, said with the headings it prints as the analysis says it (never
// as a statement cut short: its lines are all there).
QString NoClosingColumnText(const WorkbookSheet &sheet)
{
    const StatementHeadingRows heading = ReadStatementHeadingRows(sheet, StatementSheetKind::BalanceSheet);
    const int first = heading.Found() ? heading.first : heading.label;
    const int end = heading.Found() ? heading.end : heading.label + 1;
    QStringList words;
    for (int row = first; first >= 0 && row < end; ++row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QString text = StatementScanText(sheet, row, column);
            if (!text.isEmpty())
                words << text;
        }
    }
    const QString place = StatementSheetPlace(sheet);
    if (words.isEmpty())
        return QStringLiteral("资产负债表（%1）未识别到“期末余额”列，“流动资产”之上未读到金额列的表头，未回填。"
                              "请检查资产负债表的期末表头。")
            .arg(place);
    return QStringLiteral("资产负债表（%1）未识别到“期末余额”列：其表头为“%2”，未回填。请检查资产负债表的期末表头。")
        .arg(place, words.join(QStringLiteral("、")));
}

// The balances one sheet the page takes gives, read as the statement check
// reads its lines (the sign each is taken with, the figures it gives
// formulas without results), into fill; false with the user's message.
bool FillFromSheet(const ClosureSheets &sheets, int i, StatementCheck check, const QSet<QString> &twoWays,
                   const QHash<QString, int> &fileWays, PrintRounding rounding, ClosureFill &fill, QString *errorText)
{
    const ClosureSheetAnalysis &analysis = sheets.analyses.at(i);
    const WorkbookSheet &sheet = *sheets.workbook.SheetAt(i);
    for (const QString &note : sheets.partNotes.at(i)) {
        if (!fill.said.contains(note))
            fill.said << note;
    }
    if (!analysis.undatedColumns.isEmpty()) {
        *errorText = QStringLiteral("资产负债表") + analysis.undatedColumns;
        return false;
    }
    if (!analysis.ambiguous.isEmpty()) {
        *errorText = QStringLiteral("同一科目对应多个期末余额，无法自动确定，请使用单一期间的资产负债表。");
        return false;
    }
    for (const QString &key : analysis.missingAmount) {
        if (!analysis.located.contains(key)) {
            *errorText = QStringLiteral("部分科目未找到明确的期末金额列，请检查资产负债表的期末表头。");
            return false;
        }
    }
    QString message;
    const QList<ClosureSheetAnalysis::Line> ordered = ClosureStatementLines(sheet, analysis);
    QString unit;
    const double scale = SheetScale(sheet, ordered, sheets.incomeUnit, &message, &unit);
    if (scale == 0.0) {
        *errorText = message;
        return false;
    }
    QString lastLineNote;
    const QString incomplete = IncompleteClosureSheet(sheet, ordered, &lastLineNote);
    if (!lastLineNote.isEmpty() && !fill.said.contains(lastLineNote))
        fill.said << lastLineNote;
    if (!incomplete.isEmpty()) {
        *errorText = ordered.isEmpty() ? NoClosingColumnText(sheet)
                                       : incomplete
                                             + QStringLiteral("，报表不完整，未回填。请选择包含完整资产负债表的文件"
                                                              "（PDF 须含报表的全部页）。");
        return false;
    }
    const QStringList columns{QStringLiteral("期末余额"), QStringLiteral("期初余额")};
    const QList<StatementIdentityBreak> twoWaysBreaks = TwoWaysBreaks(check.ways, twoWays, QStringLiteral("资产负债表"));
    if (ReadsOtherwise(check.ways, fileWays) || ReadAgainByFile(check.ways.rounding, rounding)) {
        QHash<QString, int> fixed = fileWays;
        fixed.insert(PrintRoundingWay(), int(rounding));
        check = CheckSheetLines(sheet, ordered,
                                StatementIdentityCheck(columns, fixed, SheetUnit(SheetUnits(sheet, ordered), sheets.incomeUnit)));
    }
    // The page fills closing balances: the opening column's breaks are the analysis's to say.
    check.breaks.erase(std::remove_if(check.breaks.begin(), check.breaks.end(),
                                      [](const StatementIdentityBreak &opening) {
                                          return opening.column != QStringLiteral("期末余额");
                                      }),
                       check.breaks.end());
    check.breaks << twoWaysBreaks;
    const QVector<bool> &known = check.known;
    // A formula no line gives a figure: the page fills nothing in silence.
    for (int k = 0; k < ordered.size(); ++k) {
        const bool derived = std::any_of(check.derived.cbegin(), check.derived.cend(),
                                         [k](const StatementDerivedFigure &figure) {
                                             return figure.line == k && figure.column == 0;
                                         });
        if (!derived && sheet.CellType(ordered.at(k).row, ordered.at(k).column) == WorkbookCell::Pending) {
            *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("资产负债表"), ordered.at(k).name,
                                              QStringLiteral("期末余额"));
            return false;
        }
    }
    // A column of no figures (blank, or words under its heading) is refused
    // for what it is before any of its cells is read as an amount.
    const bool pdf = IsPdfSheetName(sheet.Name());
    *errorText = StatementIdentityCheck::UnreadRefusal(
        check.breaks, pdf ? QStringLiteral("从PDF") : QStringLiteral("工作表“%1”").arg(sheet.Name()), pdf,
        QStringLiteral("未回填"));
    if (!errorText->isEmpty())
        return false;
    const auto lineAt = [&ordered](const QPair<int, int> &cell) {
        for (int k = 0; k < ordered.size(); ++k) {
            if (ordered.at(k).column == cell.first && ordered.at(k).row == cell.second)
                return k;
        }
        return -1;
    };
    // A line's closing balance as the statement check reads it: as printed
    // (or as its lines give a formula without a result) times the sign the
    // totals prove (库存股 -50.00 added), in its form's convention.
    const auto readLine = [&](int line, const QPair<int, int> &cell, const QString &name, double *amount) {
        if (sheet.CellType(cell.second, cell.first) == WorkbookCell::Pending) {
            const auto derived = std::find_if(check.derived.cbegin(), check.derived.cend(),
                                              [line](const StatementDerivedFigure &figure) {
                                                  return figure.line == line && figure.column == 0;
                                              });
            if (derived == check.derived.cend()) {
                *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("资产负债表"), name,
                                                  QStringLiteral("期末余额"));
                return false;
            }
            if (!RoundedClosureYuan(derived->figure, scale, amount, &message)) {
                *errorText = name + QStringLiteral("：") + message;
                return false;
            }
        } else if (!ParseClosureAmount(sheet, cell.first, cell.second, scale, amount, &message)) {
            const QString misread = MisreadScanAmount(sheet, QStringLiteral("资产负债表"), name,
                                                      QStringLiteral("期末余额"),
                                                      sheet.CellText(cell.second, cell.first).trimmed());
            *errorText = misread.isEmpty() ? name + QStringLiteral("：") + message : misread;
            return false;
        }
        if (line >= 0 && known.value(line) && check.signs.value(line, 1) < 0 && *amount != 0.0)
            *amount = -*amount;
        return true;
    };
    QSet<int> othersChecked;   // the sheets before whose company this one's was held to
    const auto store = [&](const QString &key, double amount) {
        if (fill.values.contains(key)) {
            const WorkbookSheet &other = *sheets.workbook.SheetAt(fill.givenBy.value(key));
            if (fill.values.value(key) != amount) {
                *errorText = DifferentBalancesText(sheet, other);
                return false;
            }
            if (!othersChecked.contains(fill.givenBy.value(key))) {
                othersChecked.insert(fill.givenBy.value(key));
                *errorText = TwoCompaniesText(sheet, other);
                if (!errorText->isEmpty())
                    return false;
            }
        }
        fill.values.insert(key, amount);
        fill.givenBy.insert(key, i);
        if (scale != 1.0 && fill.converted.isEmpty())
            fill.converted = unit;
        return true;
    };
    QStringList builtNotes;
    // Matched once, for the first key the sheet does not print.
    std::optional<std::optional<StatementFormMatch>> form;
    for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
        double amount = 0.0;
        if (analysis.located.contains(key.key)) {
            const QPair<int, int> cell = analysis.located.value(key.key);
            if (!readLine(lineAt(cell), cell, key.lines.first(), &amount) || !store(key.key, amount))
                return false;
            continue;
        }
        // None of the key's lines printed, the parts the form builds one of
        // are (固定资产原价, 减：累计折旧): its balance is theirs, and said. Not
        // where the sheet's sums break: a part printed with the other sign
        // would build another figure.
        if (!check.breaks.isEmpty())
            continue;
        if (!form)
            form = MatchedForm(StatementLines(sheet, ordered), check.form);
        if (!*form)
            continue;
        const QList<QPair<int, int>> parts = KeyBuiltOfParts(key.key, **form);
        if (parts.isEmpty())
            continue;
        double sum = 0.0;
        QStringList added;
        QStringList subtracted;
        for (const QPair<int, int> &part : parts) {
            const ClosureSheetAnalysis::Line &line = ordered.at(part.first);
            double figure = 0.0;
            if (!readLine(part.first, qMakePair(line.column, line.row), line.name, &figure))
                return false;
            sum += part.second * figure;
            (part.second < 0 ? subtracted : added) << WithoutWord(line.name);
        }
        if (!RoundedClosureYuan(sum, 1.0, &amount, &message)) {
            *errorText = ClosureKeyName(key) + QStringLiteral("：") + message;
            return false;
        }
        if (!store(key.key, amount))
            return false;
        static const QLocale english(QLocale::English, QLocale::UnitedStates);
        builtNotes << QStringLiteral("资产负债表未列出“%1”，已按%2回填 %3，请核对")
                          .arg(ClosureKeyName(key), SumOfNames(added, subtracted),
                               english.toString(amount, 'f', 2));
    }
    if (!check.breaks.isEmpty() && pdf) {
        *errorText = QStringLiteral("从PDF读出的%1，与报表自身的勾稽关系不符，可能未能正确读出PDF中的金额列，未回填。"
                                    "请核对原表，或导入原始 Excel 报表。")
                         .arg(StatementIdentityCheck::Summary(check.breaks));
        return false;
    }
    for (const StatementIdentityBreak &broken : check.breaks)
        fill.found << broken.Text();
    for (const StatementDerivedFigure &derived : check.derived) {
        if (derived.column == 0 && derived.line >= 0 && derived.line < ordered.size())
            fill.said << PendingFigureNote(QStringLiteral("资产负债表"), ordered.at(derived.line).name,
                                           QStringLiteral("期末余额"), derived.figure);
    }
    for (const QString &note : check.notes + builtNotes) {
        if (!fill.said.contains(note))
            fill.said << note;
    }
    return true;
}

} // namespace

bool ExtractClosureBalances(const SpreadsheetWorkbook &file, QMap<QString, double> *values, QString *errorText,
                            QStringList *notes, QStringList *readNotes, QString *convertedNote)
{
    values->clear();
    errorText->clear();
    if (notes)
        notes->clear();
    if (readNotes)
        readNotes->clear();
    if (convertedNote)
        convertedNote->clear();
    for (int i = 0; i < file.SheetCount(); ++i) {
        const WorkbookSheet &sheet = *file.SheetAt(i);
        if (sheet.LastRow() > kMaxRows || sheet.LastColumn() > kMaxColumns
            || qint64(sheet.LastRow()) * sheet.LastColumn() > kMaxCells)
            return Fail(values, errorText,
                        QStringLiteral("报表超过自动识别范围，请使用独立资产负债表（2,000行、100列、50,000格以内）。"));
    }
    const PeriodColumns periods = FindPeriodColumns(file);
    if (periods.Found())
        return Fail(values, errorText, PeriodColumnsText(periods, QStringLiteral("回填")));
    const QString goingOnNowhere = StatementExtentsRefusal(file);
    if (!goingOnNowhere.isEmpty())
        return Fail(values, errorText, goingOnNowhere);
    ClosureSheets sheets = AnalyseStatements(file);
    const QString otherEntity = OtherEntityRefusal(sheets.workbook, sheets.analyses);
    if (!otherEntity.isEmpty())
        return Fail(values, errorText, otherEntity);
    if (!sheets.companiesRefusal.isEmpty())
        return Fail(values, errorText, sheets.companiesRefusal);
    QList<StatementPrintEvidence> evidence = IncomeStatementsRounding(file, &sheets.incomeUnit);
    // The ways the sheets the page takes read their kinds and company lines
    // by: a print is made one way.
    const QStringList columns{QStringLiteral("期末余额"), QStringLiteral("期初余额")};
    QHash<int, StatementCheck> checks;  // by sheet taken: its own reading
    QList<StatementWays> ways;
    for (int i = 0; i < sheets.analyses.size(); ++i) {
        if (!TakesFiguresFrom(sheets.analyses.at(i), sheets.anyBalanceSheet))
            continue;
        const WorkbookSheet &sheet = *sheets.workbook.SheetAt(i);
        const QList<ClosureSheetAnalysis::Line> ordered = ClosureStatementLines(sheet, sheets.analyses.at(i));
        QList<GlyphOffLine> misread;
        checks.insert(i, CheckSheetLines(sheet, ordered,
                                         StatementIdentityCheck(columns, {},
                                                                SheetUnit(SheetUnits(sheet, ordered), sheets.incomeUnit)),
                                         &misread));
        // A line printed a glyph off a form's is read as that line, its
        // balance filled from it, as the analysis reads it; a total so read
        // that the sums do not bear out is refused as the analysis refuses it.
        for (const GlyphOffLine &line : misread) {
            const ClosureSheetAnalysis::Line &at = ordered.at(line.line);
            if (!line.holds)
                return Fail(values, errorText, GlyphOffRefusal(line, StatementRowPlace(sheet, at.row), QStringLiteral("未回填")));
            const ClosureBalanceKey *key = ClosureKeyOfLine(line.name);
            if (key && !sheets.analyses[i].located.contains(key->key))
                sheets.analyses[i].located.insert(key->key, qMakePair(at.column, at.row));
        }
        ways << checks.value(i).ways;
    }
    QSet<QString> twoWays;
    const QHash<QString, int> fileWays = ways.size() > 1 ? FileWays(ways, &twoWays) : QHash<QString, int>();
    // Its rounding too, weighed over its balance sheets and its income
    // statements together, once.
    for (const StatementWays &each : ways)
        evidence << each.rounding;
    const PrintRounding rounding = PrintRoundingOf(evidence);
    ClosureFill fill;
    for (int i = 0; i < sheets.analyses.size(); ++i) {
        if (!TakesFiguresFrom(sheets.analyses.at(i), sheets.anyBalanceSheet))
            continue;
        QString message;
        if (!FillFromSheet(sheets, i, checks.value(i), twoWays, fileWays, rounding, fill, &message)) {
            // Beside the parent's, the group's balance sheet is refused for
            // what it is, whatever in either stops the fill first (the
            // group's totals past the page's range).
            for (int j = 0; j < sheets.analyses.size(); ++j) {
                if (j == i || !TakesFiguresFrom(sheets.analyses.at(j), sheets.anyBalanceSheet))
                    continue;
                const QString scopes = GroupBesideParentText(*sheets.workbook.SheetAt(i), *sheets.workbook.SheetAt(j));
                if (!scopes.isEmpty())
                    return Fail(values, errorText, scopes);
            }
            return Fail(values, errorText, message);
        }
    }
    if (fill.values.isEmpty()) {
        const QString lookalike = AccountRecordRefusal(sheets.workbook, sheets.analyses);
        return Fail(values, errorText,
                    !lookalike.isEmpty()
                        ? lookalike
                        : QStringLiteral("未识别到资产负债表的期末余额，请导入包含科目和期末表头的Excel或文本PDF。"));
    }
    *values = fill.values;
    // A balance the statement does not list is filled 0, and said: its
    // print may have left out a line the company has none of, or lost it.
    QMap<int, QString> unlistedAt;
    for (const ClosureBalanceKey &key : ClosureBalanceKeys()) {
        if (!values->contains(key.key)) {
            values->insert(key.key, 0.0);
            unlistedAt.insert(kStatementOrder.indexOf(key.key), QStringLiteral("“%1”").arg(ClosureKeyName(key)));
        }
    }
    const QStringList unlisted = unlistedAt.values();
    if (!unlisted.isEmpty())
        fill.said << QStringLiteral("资产负债表中未列出%1，已按0回填，请核对").arg(unlisted.join(QString()));
    // A file that names no unit anywhere is read as 元, and says so.
    if (!WorkbookStatesUnit(file))
        fill.said << StatementUnitNotStatedNote(QStringLiteral("资产负债表"));
    if (notes)
        *notes = fill.found;
    if (readNotes)
        *readNotes = fill.said;
    if (convertedNote && !fill.converted.isEmpty())
        *convertedNote = QStringLiteral("资产负债表按%1读取，已换算为元回填").arg(fill.converted);
    return true;
}
