/*
 * Turns a list of files into whole statement sets, a balance sheet with its income statement, or
 * into one refusal message and no sets. Each file's workbook is cut into single statements, which
 * are classified, extracted and checked into a FileStatements. A file with both statements must
 * pair within itself; a file with one is merged into a set an earlier file left waiting, or waits
 * in the output list itself, so that list is state shared between files. Only after the last file
 * is a set still lacking a half refused. Splitting a workbook into sheets and finding a sheet's
 * company can also be called on their own.
 */
#include "vavorari/statement_import/statement_import.h"

#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_print_evidence.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_company_columns.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_hidden_date.h"
#include "vavorari/statement_import/statement_issuer.h"
#include "vavorari/statement_import/statement_lookalike.h"
#include "vavorari/statement_import/statement_period_columns.h"
#include "vavorari/statement_import/statement_scope_columns.h"
#include "vavorari/statement_import/statement_set_choice.h"
#include "vavorari/statement_import/statement_unit.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// How far the heading scans go: DetectStatementCompany reads rows 0 to 7, IsQuarterComparisonPage
// rows 0 to 11, and a shorter sheet ends them earlier.
constexpr int kCompanyRows = 8;
constexpr int kQuarterRows = 12;

QString CellWords(const WorkbookSheet &sheet, int row, int column)
{
    return sheet.CellText(row, column).remove(StatementWhiteSpace());
}

// The row's next cell that holds anything, when it is the bracketed end of
// the name before it (…事务所 | （特殊普通合伙）, as a scan's text layer
// gives it); else empty.
QString NameRemarkAfter(const WorkbookSheet &sheet, int row, int column)
{
    // The nearest filled cell settles it: if it is no remark the search ends there, so a bracket
    // further along the row is never joined to the name.
    for (int next = column + 1; next < sheet.LastColumn(); ++next) {
        const QString words = CellWords(sheet, row, next);
        if (!words.isEmpty())
            return IsNameRemark(words) ? words : QString();
    }
    return QString();
}

StatementPeriod BalancePeriod(const FinancialStatementSet &set)
{
    return {set.periodStart, set.periodEnd, set.reportDate};
}

StatementPeriod IncomePeriod(const StatementFigures &figures)
{
    return {figures.periodStart, figures.periodEnd, figures.reportDate};
}

// Presence is read from the data and not from a flag; a set without items is one whose balance
// sheet is still awaited.
bool HasBalance(const FinancialStatementSet &set)
{
    return !set.items.isEmpty();
}

// Zero figures count as no income statement. ExtractSheet refuses such a statement with its own
// message, so it is not mistaken later for one that was never given.
bool HasIncome(const FinancialStatementSet &set)
{
    return !StatementFiguresAreZero(set.figures);
}

// Different and Incomplete both fail, so statements from separate files are never joined on a
// period that is only partly known.
bool Paired(PeriodComparison comparison)
{
    return comparison == PeriodComparison::SameRange || comparison == PeriodComparison::SameMonth;
}

// What one file contributed while its sheets are read.
struct FileStatements
{
    FinancialStatementSet set;
    // Names found in the headings, held per kind so that the balance sheet's can be compared with
    // the income statement's.
    QString balanceCompany;
    QString incomeCompany;
    // Income statements that are no quarter comparison page. More than one sends the file to
    // ChooseStatementSet; none beside a quarterPage refuses it.
    int standardIncomeSheets = 0;
    bool quarterPage = false;
    // Set once a statement has passed CheckSheet or a set has been chosen; while false the file
    // has given nothing to import.
    bool extracted = false;
};

// Drops the sets of earlier files as well, so a failed import leaves a message and no partial
// result. It returns false so that callers can return its result directly.
bool Fail(QList<FinancialStatementSet> *sets, QString *errorText, const QString &message)
{
    sets->clear();
    *errorText = message;
    return false;
}

// Where a statement was read, as its refusals name it.
QString PdfPlace(int page)
{
    // Without a positive page the text names the PDF alone; ReadFileStatements passes 0 for a
    // chosen set, where it has no single page to name.
    return page > 0 ? QStringLiteral("PDF第%1页").arg(page) : QStringLiteral("PDF中");
}

QString SheetPlace(const WorkbookSheet &sheet)
{
    return QStringLiteral("工作表“%1”").arg(sheet.Name());
}

// A PDF's cells are the reader's placing of the page's words: a statement
// read from one that breaks its own identities is taken as misread.
QString MisreadPdfMessage(int page, const QList<StatementIdentityBreak> &breaks)
{
    const QString where = PdfPlace(page);
    return QStringLiteral("%1读出的%2，与报表自身的勾稽关系不符，可能未能正确读出PDF中的金额列，未导入。"
                          "请核对原表，或导入原始 Excel 报表。")
        .arg(where, StatementIdentityCheck::Summary(breaks));
}

} // namespace

QString OtherEntityStatementsRefusal(const SpreadsheetWorkbook &workbook)
{
    // One recognised sheet refuses the whole workbook, even beside ordinary statements.
    // Financial() is asked first, so its wording wins where both would answer true. An empty
    // result means the import may go on.
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        const WorkbookSheet &sheet = *workbook.SheetAt(index);
        const StatementLookalike lookalike = RecognizeStatementLookalike(sheet);
        if (lookalike.Financial())
            return OtherEntityStatementText(lookalike, sheet, QStringLiteral("财务报表"))
                   + QStringLiteral("，按一般企业报表计算的财务分析不适用，未导入。"
                                    "请选择一般企业的资产负债表和利润表（XLS、XLSX 或 PDF）。");
        if (lookalike.OtherEntity())
            return OtherEntityStatementText(lookalike, sheet, QStringLiteral("财务报表"))
                   + QStringLiteral("，这类单位不编制利润表，不适用企业财务分析，未导入。"
                                    "请选择企业的资产负债表和利润表（XLS、XLSX 或 PDF）。");
    }
    return QString();
}

namespace {

int PageOf(const WorkbookSheet &sheet)
{
    return PdfSheetPage(sheet.Name());
}

// One statement of a file read into its set, by the ways given; with what
// its extent read otherwise than printed said.
bool ExtractSheet(const StatementSheet &statement, const QHash<QString, int> &fixed, FinancialStatementSet *set,
                  QString *error)
{
    const WorkbookSheet &sheet = statement.sheet;
    const StatementSheetKind kind = statement.kind;
    QString sheetError;
    if (kind == StatementSheetKind::BalanceSheet) {
        // Filled apart and then put in place of *set whole: a second reading leaves nothing of the
        // first behind, and a failed one leaves *set as it was.
        FinancialStatementSet read;
        read.ways.fixed = fixed;
        if (!ExtractBalanceSheet(sheet, &read, &sheetError) || read.items.isEmpty()) {
            *error = sheetError.isEmpty() ? StatementProblemMessage(kProblemNoBalanceItems) : sheetError;
            return false;
        }
        read.companyName = StatementSheetCompany(statement, read.companyName);
        read.readNotes << statement.readNotes;
        // The income statement may have been read already, and replacing the set without this line
        // would lose it.
        read.figures = set->figures;
        *set = read;
        return true;
    }
    StatementFigures figures;
    figures.ways.fixed = fixed;
    if (!ExtractIncomeStatement(sheet, &figures, &sheetError) || StatementFiguresAreZero(figures)) {
        *error = sheetError.isEmpty() ? StatementProblemMessage(kProblemNoIncomeAmounts) : sheetError;
        return false;
    }
    figures.companyName = StatementSheetCompany(statement, figures.companyName);
    figures.readNotes << statement.readNotes;
    // Only the income half is replaced, so the balance sheet's fields in the set survive whichever
    // statement is read first.
    set->figures = figures;
    return true;
}

// The reference points into the set, so it shows the new reading's ways as soon as ExtractSheet
// has replaced that half.
StatementWays &WaysOf(FinancialStatementSet &set, StatementSheetKind kind)
{
    return kind == StatementSheetKind::BalanceSheet ? set.ways : set.figures.ways;
}

// A file's one balance sheet and one income statement, each read on its
// own, then, a print being made one way, by the rounding their sums show
// weighed together once: one whose own sums told otherwise is read again.
bool ReadOneSet(const QList<StatementSheet> &statements, FileStatements &file, QString *error)
{
    // The first pass reads every statement with nothing fixed. The rounding is weighed over all
    // the evidence together, so no statement can be read again before the last has been read once.
    QList<StatementPrintEvidence> evidence;
    for (const StatementSheet &statement : statements) {
        if (!ExtractSheet(statement, {}, &file.set, error))
            return false;
        evidence << WaysOf(file.set, statement.kind).rounding;
    }
    const PrintRounding rounding = PrintRoundingOf(evidence);
    for (const StatementSheet &statement : statements) {
        const StatementWays &ways = WaysOf(file.set, statement.kind);
        // A statement ReadAgainByFile does not pick keeps its first reading.
        if (!ReadAgainByFile(ways.rounding, rounding))
            continue;
        // The ways belong to the set about to be overwritten, so the rounding is added to a copy,
        // which also carries over what was fixed before.
        QHash<QString, int> fixed = ways.fixed;
        fixed.insert(PrintRoundingWay(), int(rounding));
        if (!ExtractSheet(statement, fixed, &file.set, error))
            return false;
    }
    return true;
}

// A print that hid its income statement's date (###) beside its balance
// sheet's: the income statement read as dated that day, and said.
bool ReadHiddenIncomeDate(const QList<StatementSheet> &statements, FileStatements &file, QString *error)
{
    const StatementPeriod income = IncomePeriod(file.set.figures);
    // The borrowed date is for one case only: both statements read, and the income statement with
    // neither a complete range nor a date. Anything else is no failure, hence true.
    if (!HasBalance(file.set) || !HasIncome(file.set) || income.HasCompleteRange() || income.reportDate.isValid())
        return true;
    const StatementPeriod balance = BalancePeriod(file.set);
    // A complete range lends its last day: 2023-01-01 to 2023-12-31 gives 2023-12-31. If the
    // report date used otherwise is invalid, WithHiddenHeadingDate changes nothing and hidden
    // stays false.
    const QDate day = balance.HasCompleteRange() ? balance.periodEnd : balance.reportDate;
    for (const StatementSheet &statement : statements) {
        if (statement.kind != StatementSheetKind::IncomeStatement)
            continue;
        bool hidden = false;
        StatementSheet dated = statement;
        dated.sheet = WithHiddenHeadingDate(statement.sheet, day, &hidden);
        if (!hidden)
            continue;
        // The dated copy goes through the full extraction, so the period comes from the same
        // reader as elsewhere. The fixed ways are passed along, or a rounding settled by
        // ReadOneSet would be lost.
        if (!ExtractSheet(dated, file.set.figures.ways.fixed, &file.set, error))
            return false;
        // Added after the extraction, which replaces the figures together with their notes.
        file.set.figures.readNotes << QStringLiteral("利润表表头的日期打印为“###”（单元格过窄，日期未打印出来），"
                                                     "已按同一文件资产负债表的日期%1读取报告期间")
                                          .arg(day.toString(QStringLiteral("yyyy年M月d日")));
    }
    return true;
}

// What a file's statement read says against taking it: a PDF's breaks, or
// a company other than its other statement's.
bool CheckSheet(const WorkbookSheet &sheet, StatementSheetKind kind, bool pdf, FileStatements &file, QString *error)
{
    // The extraction left the breaks in the set, so this check has to follow the last reading of
    // the statement.
    const QList<StatementIdentityBreak> &breaks =
        kind == StatementSheetKind::BalanceSheet ? file.set.identityBreaks : file.set.figures.identityBreaks;
    // This refusal applies to workbooks and PDFs alike. Breaks it lets through refuse a PDF only;
    // for a workbook they stay recorded in the set.
    const QString unread = StatementIdentityCheck::UnreadRefusal(breaks, pdf ? PdfPlace(PageOf(sheet)) : SheetPlace(sheet),
                                                                 pdf, QStringLiteral("未导入"));
    if (!unread.isEmpty()) {
        *error = unread;
        return false;
    }
    if (pdf && !breaks.isEmpty()) {
        *error = MisreadPdfMessage(PageOf(sheet), breaks);
        return false;
    }
    const QString company = DetectStatementCompany(sheet);
    // The name is kept by kind here; the two kinds are held against each other afterwards, in
    // PairedWithinFile.
    QString &known = kind == StatementSheetKind::BalanceSheet ? file.balanceCompany : file.incomeCompany;
    if (CompaniesDiffer(known, company)) {
        *error = StatementProblemMessage(kProblemCompanyMismatch);
        return false;
    }
    // A sheet without a detected name must not erase one already known.
    if (!company.isEmpty())
        known = company;
    file.extracted = true;
    return true;
}

// The statements as the import reads them: several companies' columns side
// by side each company's statement; the group's and the parent company's
// columns two statements, the group's first.
QList<StatementSheet> ImportedStatements(const QList<StatementExtent> &extents)
{
    // The kind stays None at this stage, since the split sheets are classified by
    // ReadFileStatements, each on its own.
    QList<StatementSheet> out;
    for (const StatementExtent &extent : extents) {
        const QList<CompanyStatement> companies = SplitCompanyColumns(extent.sheet);
        for (const CompanyStatement &company : companies)
            out.append({company.sheet, StatementSheetKind::None, company.company, company.issuer, extent.readNotes});
        if (!companies.isEmpty())
            continue;
        WorkbookSheet group;
        WorkbookSheet parent;
        // Tried only where no company columns were found, so one extent is never split both ways.
        if (SplitScopeColumns(extent.sheet, &group, &parent)) {
            out.append({group, StatementSheetKind::None, QString(), false, extent.readNotes});
            out.append({parent, StatementSheetKind::None, QString(), false, extent.readNotes});
        } else {
            out.append({WithoutOneScopeWords(extent.sheet), StatementSheetKind::None, QString(), false,
                        extent.readNotes});
        }
    }
    return out;
}

QList<WorkbookSheet> SheetsOf(const QList<StatementSheet> &statements)
{
    QList<WorkbookSheet> sheets;
    for (const StatementSheet &statement : statements)
        sheets << statement.sheet;
    return sheets;
}

} // namespace

QList<WorkbookSheet> StatementSheets(const SpreadsheetWorkbook &workbook)
{
    QString note;
    // The import works from ImportedStatements directly, while callers of this function get the
    // sheets after OwnCompanyColumns. Its note is dropped because only sheets are returned.
    return SheetsOf(OwnCompanyColumns(ImportedStatements(FindStatementExtents(workbook)), &note));
}

QList<WorkbookSheet> SheetStatements(const WorkbookSheet &sheet)
{
    QString note;
    return SheetsOf(OwnCompanyColumns(ImportedStatements(FindStatementExtents(sheet)), &note));
}

// One single row must show four different quarters and the year's running total; headings spread
// over two rows do not add up.
bool IsQuarterComparisonPage(const WorkbookSheet &sheet)
{
    static const QRegularExpression quarter(QStringLiteral("^第?([一二三四1-4])季度$"));
    const QStringList totals = {QStringLiteral("本年累计"), QStringLiteral("本年累计数"),
                                QStringLiteral("本年累计金额")};
    const int rows = qMin(kQuarterRows, sheet.LastRow());
    for (int row = 0; row < rows; ++row) {
        QSet<int> quarters;
        bool total = false;
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QString text = CellWords(sheet, row, column);
            if (text.isEmpty())
                continue;
            const QRegularExpressionMatch match = quarter.match(text);
            // Each digit stands beside its Chinese numeral, so halving the index gives the quarter
            // counted from 0: 2 is at index 2 and 二 at index 3, both giving 1. 第2季度 and 二季度
            // therefore count once in the set.
            if (match.hasMatch())
                quarters.insert(QStringLiteral("1一2二3三4四").indexOf(match.captured(1)) / 2);
            if (totals.contains(text))
                total = true;
        }
        if (quarters.size() == 4 && total)
            return true;
    }
    return false;
}

// A name beside a label is returned at once. A text without a label that ends in 公司 is only
// remembered, and a later one replaces it, so the last such text above the table is the fallback;
// empty means no name. The result has no white space or brackets and is in lower case, a form for
// comparing names and not the name as printed.
QString DetectStatementCompany(const WorkbookSheet &sheet)
{
    static const QRegularExpression accountSet(QStringLiteral("^账套名称[:：]"));
    const QRegularExpression &nameLabel = IssuerLabel();
    static const QRegularExpression formNumber(QStringLiteral("(?:会小企|小企会|会企|企会)\\d+表$"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression brackets(QStringLiteral("[()（）]"));
    static const QRegularExpression colon(QStringLiteral("[:：]"));
    static const QRegularExpression forbidden(QStringLiteral("[*＊…:：]"));
    static const QRegularExpression letter(QStringLiteral("[a-z\\x{4e00}-\\x{9fa5}]"));
    static const QStringList notNames = {
        QStringLiteral("元"),    QStringLiteral("万元"),     QStringLiteral("人民币"),
        QStringLiteral("人民币元"), QStringLiteral("cny"),   QStringLiteral("资产负债表"),
        QStringLiteral("利润表"), QStringLiteral("项目"),    QStringLiteral("行次"),
    };

    QString company;
    const int rows = qMin(kCompanyRows, sheet.LastRow());
    for (int row = 0; row < rows; ++row) {
        // Both flags last for one row. skipNext passes over the value beside a lone 账套名称 label;
        // nameNext takes the next filled cell as the name a lone name label announced.
        bool skipNext = false;
        bool nameNext = false;
        QString last;  // the row's cell before, as written
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            // The words decide; the name is cleaned from the cell as written,
            // where a run of spaces ends it. A scan's text layer splits the
            // label (编制单位 | （盖章）：).
            const QString cell = sheet.CellText(row, column);
            if (QString(cell).remove(StatementWhiteSpace()).isEmpty())
                continue;
            const QString split = IssuerLabelSplit(last, cell);
            // Remembered before any test can skip the cell, because a split label is recognised
            // only from its two halves together.
            last = cell;
            QString raw = split.isEmpty() ? WithIssuerColon(cell) : split;
            QString text = QString(raw).remove(StatementWhiteSpace());
            // The table ends the search, so item names in its rows are never taken for a company;
            // what was remembered from the heading is the answer.
            if (StatementTableBegins(text))
                return company;
            const QRegularExpressionMatch accountLabel = accountSet.match(text);
            if (accountLabel.hasMatch()) {
                // A label that fills its cell has its value in the next one. Where the value
                // follows in the same cell, that cell is passed over and no further skip is set.
                if (accountLabel.capturedLength() == text.size())
                    skipNext = true;
                nameNext = false;
                continue;
            }
            const QRegularExpressionMatch label = nameLabel.match(text);
            // A name label is still read where the account set's value was expected, so an empty
            // value does not swallow it.
            if (skipNext && !label.hasMatch()) {
                skipNext = false;
                continue;
            }
            // Another field beside a lone label (纳税人识别号：…) names no company.
            if (nameNext && !label.hasMatch() && NamesNoIssuer(text)) {
                nameNext = false;
                continue;
            }
            const bool labelled = nameNext || label.hasMatch();
            if (label.hasMatch()) {
                // Both copies lose the label, each in its own way: the match was made on text
                // without white space, so its length does not fit raw, which is cut after its
                // first colon instead.
                text = text.mid(label.capturedLength());
                raw = raw.mid(raw.indexOf(colon) + 1);
            }
            // Nothing is left after the label, so the name is looked for in the row's next filled
            // cell.
            if (labelled && text.isEmpty()) {
                nameNext = true;
                continue;
            }
            nameNext = false;
            skipNext = false;
            // A column's heading of whose amounts (母公司, 母公司数) names no
            // company, nor the statement's scope in a cell of its own (（本公司）).
            if (text.isEmpty() || NamesOnlyAPeriod(text) || ReadScopeHeading(text) != ColumnScope::None
                || IsScopeRemark(text))
                continue;
            // CleanCompanyName cuts the header fields after the name (单位：,
            // 所属期：, 纳税人识别号：, a form number …).
            text = CleanCompanyName(raw).remove(StatementWhiteSpace());
            // A form number still at the end is cut here: 甲乙有限公司会企01表 leaves 甲乙有限公司.
            const QRegularExpressionMatch field = formNumber.match(text);
            if (field.hasMatch())
                text.truncate(field.capturedStart());
            text = text.remove(brackets).toLower();
            // Without a label only the ending 公司 marks a name; beside a label other names pass
            // too, such as one ending in 事务所.
            if (!labelled && !text.endsWith(QStringLiteral("公司")))
                continue;
            // Keeps out masked or elided names, leftover labels with a colon, placeholders and
            // table words, and texts with no letter at all, such as a bare number. It relies on
            // the lower case made above: notNames holds cny and the letter pattern a to z.
            if (text.isEmpty() || text.contains(forbidden) || text.contains(QStringLiteral("未识别"))
                || text.startsWith(QStringLiteral("未知")) || notNames.contains(text) || !text.contains(letter))
                continue;
            // Joined only after the tests, since an unlabelled name followed by a remark would no
            // longer end in 公司.
            text += NameRemarkAfter(sheet, row, column).remove(brackets).toLower();
            if (labelled)
                return text;
            // A phrase such as 归属于母公司 has the right ending but is part of an item's wording.
            if (!text.contains(QStringLiteral("归属于")))
                company = text;
        }
    }
    return company;
}

namespace {

// One file's statements read into its set: its sheets classified, the set
// chosen where it holds several (the group's and the parent's, a month's
// each) or its one set read, each statement held to its file; a file that
// states no unit read as 元 and said. False with the user's message.
bool ReadFileStatements(const QString &path, FinancialWorkbookReader *reader, FileStatements *file, QString *error)
{
    SpreadsheetWorkbook workbook;
    if (!reader->ReadWorkbook(path, &workbook, error))
        return false;
    if (workbook.SheetCount() == 0) {
        *error = StatementProblemMessage(kProblemNoStatement);
        return false;
    }
    *error = OtherEntityStatementsRefusal(workbook);
    // The message doubles as the answer: empty means no refusal, and the next check writes over
    // it. These checks concern the whole workbook and come before any statement is extracted.
    if (!error->isEmpty())
        return false;
    *error = StatementExtentsRefusal(workbook);
    if (!error->isEmpty())
        return false;
    const PeriodColumns periods = FindPeriodColumns(workbook);
    if (periods.Found()) {
        *error = PeriodColumnsText(periods, QStringLiteral("导入"));
        return false;
    }
    // Told by the path's ending in either case. It decides whether broken identities refuse the
    // file and whether quarter comparison pages are looked for.
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    QList<StatementSheet> statements;
    int balanceSheets = 0;
    // Taken by value, because the kind is filled in before the statement is kept; sheet refers
    // into this copy.
    for (StatementSheet statement : ImportedStatements(FindStatementExtents(workbook))) {
        const WorkbookSheet &sheet = statement.sheet;
        const StatementSheetKind kind = ClassifyStatementSheet(sheet);
        // Cash flow statements and sheets of no known kind are passed over without a message.
        if (kind != StatementSheetKind::BalanceSheet && kind != StatementSheetKind::IncomeStatement)
            continue;
        if (kind == StatementSheetKind::IncomeStatement) {
            // Left out of the count: beside the standard income statement it would make two, and
            // the file would wrongly be treated as holding several sets.
            if (pdf && IsQuarterComparisonPage(sheet)) {
                file->quarterPage = true;
                continue;
            }
            ++file->standardIncomeSheets;
        } else {
            ++balanceSheets;
        }
        statement.kind = kind;
        statements.append(statement);
    }
    // Two statements of either kind are enough to make it a choice, even if the other kind is
    // absent.
    if (balanceSheets > 1 || file->standardIncomeSheets > 1) {
        // Several sets in one file: the group's and the parent's, or a month's each.
        if (!ChooseStatementSet(statements, &file->set, &file->balanceCompany, &file->incomeCompany, error))
            return false;
        // CheckSheet does not run for a chosen set, so both of its halves go through the same
        // identity tests here. The place named is the file as a whole, since the single sheets are
        // not at hand.
        for (const QList<StatementIdentityBreak> *breaks : {&file->set.identityBreaks, &file->set.figures.identityBreaks}) {
            const QString unread = StatementIdentityCheck::UnreadRefusal(
                *breaks, pdf ? PdfPlace(0) : QStringLiteral("文件中"), pdf, QStringLiteral("未导入"));
            if (!unread.isEmpty()) {
                *error = unread;
                return false;
            }
            if (pdf && !breaks->isEmpty()) {
                *error = MisreadPdfMessage(0, *breaks);
                return false;
            }
        }
        file->extracted = true;
    } else {
        // The order matters: the hidden date is borrowed from a balance sheet already read, and
        // the checks come last so that they judge the final reading.
        if (!ReadOneSet(statements, *file, error))
            return false;
        if (!ReadHiddenIncomeDate(statements, *file, error))
            return false;
        for (const StatementSheet &statement : statements) {
            if (!CheckSheet(statement.sheet, statement.kind, pdf, *file, error))
                return false;
        }
    }
    // (More than one standard statement is a question of sets, above.)
    if (file->quarterPage && file->standardIncomeSheets == 0) {
        *error = StatementProblemMessage(kProblemQuarterPageOnly);
        return false;
    }
    const bool balance = HasBalance(file->set);
    const bool income = HasIncome(file->set);
    // A workbook without a balance sheet or income statement passes the steps above with an empty
    // list and is refused here.
    if (!file->extracted || (!balance && !income)) {
        *error = StatementProblemMessage(kProblemNoStatement);
        return false;
    }
    // One company's set in one file, a workbook's sheets too: the preview
    // and the analysis take its figures in one unit.
    if (balance && income)
        TakePrintUnit(file->set);
    if (balance && income)
        NameCompanyWhole(&file->set.companyName, &file->set.figures.companyName);
    // A file that names no unit anywhere is read as 元, and says so.
    if (!WorkbookStatesUnit(workbook)) {
        // Each statement carries the note itself, because PairAcrossFiles may hand over one half
        // of the set without the other.
        if (balance)
            file->set.readNotes << StatementUnitNotStatedNote(QStringLiteral("资产负债表"));
        if (income)
            file->set.figures.readNotes << StatementUnitNotStatedNote(QStringLiteral("利润表"));
    }
    return true;
}

// A file of both statements: one set, where their periods pair and their
// companies do not differ.
bool PairedWithinFile(const FileStatements &file, QString *error)
{
    const StatementPeriod balancePeriod = BalancePeriod(file.set);
    const StatementPeriod incomePeriod = IncomePeriod(file.set.figures);
    // The first reason found is the one reported, periods before companies: names are compared
    // only once the periods are known to pair.
    const PeriodComparison comparison = ComparePeriods(balancePeriod, incomePeriod);
    error->clear();
    if (comparison == PeriodComparison::Different)
        *error = QStringLiteral("同一文件中的资产负债表与利润表报告期间不匹配：") + PeriodText(balancePeriod)
                 + QStringLiteral("；") + PeriodText(incomePeriod);
    else if (comparison == PeriodComparison::Incomplete)
        *error = QStringLiteral("资产负债表或利润表的报告期间缺失或不完整，无法可靠配对");
    else if (CompaniesDiffer(file.balanceCompany, file.incomeCompany))
        *error = StatementProblemMessage(kProblemCompanyMismatch);
    return error->isEmpty();
}

// A file of one statement: merged into the one set of an earlier file whose
// other statement's period pairs with it, or a set of its own awaiting one.
// companies: output index -> company of the file that made the set.
bool PairAcrossFiles(const FileStatements &file, QList<FinancialStatementSet> *sets, QMap<int, QString> *companies,
                     QString *error)
{
    const bool balance = HasBalance(file.set);
    const bool income = HasIncome(file.set);
    const StatementPeriod balancePeriod = BalancePeriod(file.set);
    const StatementPeriod incomePeriod = IncomePeriod(file.set.figures);
    // A partner holds only the other half and a matching period. Whole sets are passed over, so a
    // later file cannot overwrite a finished pair.
    QList<int> partners;
    for (int i = 0; i < sets->size(); ++i) {
        const FinancialStatementSet &other = sets->at(i);
        if (income && HasBalance(other) && !HasIncome(other)
            && Paired(ComparePeriods(BalancePeriod(other), incomePeriod)))
            partners.append(i);
        if (balance && HasIncome(other) && !HasBalance(other)
            && Paired(ComparePeriods(balancePeriod, IncomePeriod(other.figures))))
            partners.append(i);
    }
    // Exactly one half is present here, as the caller sends whole files to PairedWithinFile and
    // ReadFileStatements refuses empty ones.
    const QString company = balance ? file.balanceCompany : file.incomeCompany;
    // Two balance sheets of one month may both be waiting when the income statement comes; taking
    // either would be a guess, so the import stops.
    if (partners.size() > 1) {
        *error = QStringLiteral("同一报告期间存在多份候选报表，无法唯一配对：") + PeriodText(balance ? balancePeriod : incomePeriod);
        return false;
    }
    if (partners.isEmpty()) {
        // The size before the append is the index the new set will have, so the name must be
        // entered first.
        companies->insert(sets->size(), company);
        sets->append(file.set);
        return true;
    }
    const int partner = partners.first();
    // Sets from whole files have no entry in companies, but they are never partners either, so the
    // index looked up here was entered by an earlier file of one statement.
    if (CompaniesDiffer(companies->value(partner), company)) {
        *error = StatementProblemMessage(kProblemCompanyMismatch);
        return false;
    }
    FinancialStatementSet &target = (*sets)[partner];
    if (income) {
        target.figures = file.set.figures;
        return true;
    }
    // Copied field by field, because assigning the whole set would put this file's empty figures
    // over the income statement already waiting in target.
    target.fullYear = file.set.fullYear;
    target.companyName = file.set.companyName;
    target.openingLabel = file.set.openingLabel;
    target.closingLabel = file.set.closingLabel;
    target.unit = file.set.unit;
    target.reportDate = file.set.reportDate;
    target.periodStart = file.set.periodStart;
    target.periodEnd = file.set.periodEnd;
    target.items = file.set.items;
    target.openingEmpty = file.set.openingEmpty;
    target.identityBreaks = file.set.identityBreaks;
    target.readNotes = file.set.readNotes;
    return true;
}

// After every file: a set still without its other statement is refused,
// naming what is missing or why it found no partner.
bool EverySetWhole(const QList<FinancialStatementSet> &sets, QString *error)
{
    if (sets.isEmpty()) {
        *error = QStringLiteral("未解析到任何的财务报表数据");
        return false;
    }
    // Index of the first set waiting on each side, -1 while there is none; the mismatch message
    // quotes their periods.
    int firstBalanceOnly = -1;
    int firstIncomeOnly = -1;
    int unpaired = 0;
    for (int i = 0; i < sets.size(); ++i) {
        const FinancialStatementSet &set = sets.at(i);
        if (!HasBalance(set) && HasIncome(set)) {
            const StatementPeriod period = IncomePeriod(set.figures);
            // A set with no usable period could not have found a partner, so this cause is named
            // ahead of the general messages below.
            if (!period.HasCompleteRange() && !period.reportDate.isValid()) {
                *error = QStringLiteral("利润表的报告期间缺失或不完整，无法与资产负债表配对");
                return false;
            }
            if (firstIncomeOnly < 0)
                firstIncomeOnly = i;
            ++unpaired;
        } else if (HasBalance(set) && !HasIncome(set)) {
            const StatementPeriod period = BalancePeriod(set);
            if (!period.HasCompleteRange() && !period.reportDate.isValid()) {
                *error = QStringLiteral("资产负债表的报告期间缺失或不完整，无法与利润表配对");
                return false;
            }
            if (firstBalanceOnly < 0)
                firstBalanceOnly = i;
            ++unpaired;
        }
    }
    // With both kinds waiting, the first of each is set against the other, which shows the user
    // the two periods that failed to meet.
    if (firstBalanceOnly >= 0 && firstIncomeOnly >= 0) {
        const StatementPeriod balancePeriod = BalancePeriod(sets.at(firstBalanceOnly));
        const StatementPeriod incomePeriod = IncomePeriod(sets.at(firstIncomeOnly).figures);
        *error = ComparePeriods(balancePeriod, incomePeriod) == PeriodComparison::Incomplete
                     ? QStringLiteral("资产负债表或利润表的报告期间缺失或不完整，无法可靠配对")
                     : QStringLiteral("资产负债表与利润表报告期间不匹配：资产负债表 ") + PeriodText(balancePeriod)
                           + QStringLiteral("；利润表 ") + PeriodText(incomePeriod);
        return false;
    }
    // Here the waiting sets are all of one kind. A single set is told which statement it lacks;
    // with more sets, whole ones included in the count, the general message is used.
    if (unpaired > 0) {
        *error = sets.size() > 1 ? StatementProblemMessage(kProblemUnpaired)
                                 : StatementProblemMessage(firstBalanceOnly >= 0 ? kProblemIncomeStatementMissing
                                                                                 : kProblemBalanceSheetMissing);
        return false;
    }
    return true;
}

} // namespace

bool ImportFinancialStatements(const QStringList &paths, QList<FinancialStatementSet> *sets,
                               QString *errorText, FinancialWorkbookReader *reader)
{
    errorText->clear();
    sets->clear();
    QMap<int, QString> companies;  // output index -> company of the file that made the set
    for (const QString &path : paths) {
        FileStatements file;
        QString error;
        if (!ReadFileStatements(path, reader, &file, &error))
            return Fail(sets, errorText, error);
        const bool whole = HasBalance(file.set) && HasIncome(file.set);
        // Either half may come first in paths: the earlier one waits in sets until the later one
        // is read. A failure in one file ends the import without reading the rest.
        if (whole ? !PairedWithinFile(file, &error) : !PairAcrossFiles(file, sets, &companies, &error))
            return Fail(sets, errorText, error);
        // A half has already been stored by PairAcrossFiles, so appending it here too would enter
        // it twice.
        if (whole)
            sets->append(file.set);
    }
    QString error;
    // Has to wait for the last file, since until then a lone half may still find its partner.
    if (!EverySetWhole(*sets, &error))
        return Fail(sets, errorText, error);
    return true;
}
