#include "vavorari/import/pdfium_financial_workbook_reader.h"

#include "platform/files/file_names.h"
#include "platform/process/job_process.h"
#include "platform/process/worker_time_limit.h"
#include "reportcenter/job/word_render_job.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_columns_apart.h"
#include "vavorari/import/statement_heading_row.h"
#include "vavorari/import/statement_notes_cut.h"
#include "vavorari/import/statement_page_layout.h"
#include "vavorari/import/browser_print_margins.h"
#include "vavorari/import/statement_slanted_text.h"
#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

constexpr int kStartWaitMs = 3000;
constexpr int kAnswerBudgetMs = 15000;
constexpr int kPollMs = 100;
constexpr int kKillWaitMs = 30000;
constexpr qint64 kMaxAnswerBytes = 33554432;
constexpr int kMaxPages = 200;
// The pages after a table's label columns looked through for its cut-off
// columns (its rows printed down several pages first).
constexpr int kLaterPagesSeen = 6;
constexpr qint64 kMaxPieces = 200000;

QString WorkerProgramName()
{
    return QString::fromStdString(platform::ProgramFileName("pagegleam.exe"));
}

// The job ends with the read whichever way it leaves.
class WorkerRun
{
public:
    ~WorkerRun()
    {
        if (m_job)
            m_job->Stop();
        else if (m_process.state() != QProcess::NotRunning)
            m_process.TerminateJob(kKillWaitMs);
    }

    platform::JobProcess &Process() { return m_process; }
    bool UseJob(QString *error)
    {
        m_job = std::make_unique<WordRenderJob>(&m_process);
        return m_job->Prepare(error);
    }
    bool AttachJob(QString *error) { return !m_job || m_job->Attach(error); }
    void Kill() { m_process.TerminateJob(kKillWaitMs); }

private:
    platform::JobProcess m_process;        // destroyed after the job that refers to it
    std::unique_ptr<WordRenderJob> m_job;
};

TextBox BoxFrom(const QJsonObject &object, bool *usable)
{
    TextBox box;
    box.text = JoinSpacedIdeographs(object.value(QStringLiteral("text")).toString().trimmed());
    *usable = !box.text.isEmpty() && ReadFiniteJsonNumber(object, QStringLiteral("left"), &box.left)
              && ReadFiniteJsonNumber(object, QStringLiteral("right"), &box.right)
              && ReadFiniteJsonNumber(object, QStringLiteral("bottom"), &box.bottom)
              && ReadFiniteJsonNumber(object, QStringLiteral("top"), &box.top);
    box.cut = object.value(QStringLiteral("cut")).toBool(false);
    return box;
}

// A page or part the statement imports read: of a balance sheet or an
// income statement, a statement's table (statement: titled as one or
// holding a run of its form's lines, or going on with such a table). A
// cash-flow page, a table of the notes whatever its heading, or another
// table of a report (its highlights, a revenue breakdown) is read by none.
bool ReadAsStatement(const QString &sheetName, const QString &partText, bool statement)
{
    const bool named = sheetName.startsWith(QStringLiteral("资产负债表")) || sheetName.startsWith(QStringLiteral("利润表"));
    if (!named && (sheetName.startsWith(QStringLiteral("现金流量表")) || !HoldsStatementLines(partText)))
        return false;
    return statement;
}

// The rest of the names of a table's last line that a print broke over two
// pages (restOfNames by column) goes on the names, in the last row that has
// one in its column.
void AppendRestOfNames(WorkbookSheet &sheet, const QStringList &rest)
{
    for (int c = 0; c < rest.size(); ++c) {
        if (rest.at(c).isEmpty())
            continue;
        for (int r = sheet.LastRow() - 1; r >= 0; --r) {
            const WorkbookCell *cell = sheet.FindCell(r, c);
            if (!cell)
                continue;
            if (cell->type == WorkbookCell::Text) {
                WorkbookCell name = *cell;
                name.text += rest.at(c);
                sheet.SetCell(r, c, name);
            }
            break;
        }
    }
}

// Whether a row of the sheet with amounts names a line of the balance
// sheet's or the income statement's forms, as the page's rows read its
// names: a Word table's name its cell wrapped over lines, the amounts
// beside its last line or between two of them, is one name only so.
bool ReadsAFormLine(const WorkbookSheet &sheet)
{
    for (int r = 0; r < sheet.LastRow(); ++r) {
        bool amounts = false;
        QStringList names;
        for (int c = 0; c < sheet.LastColumn(); ++c) {
            const WorkbookCell *cell = sheet.FindCell(r, c);
            if (cell && cell->type == WorkbookCell::Number)
                amounts = true;
            else if (cell && cell->type == WorkbookCell::Text)
                names << ReadStatementLineName(RemoveWhitespace(cell->text)).canon;
        }
        if (amounts && std::any_of(names.begin(), names.end(), [](const QString &name) {
                return PrintedByAForm(QStringLiteral("资产负债表"), name)
                       || PrintedByAForm(QStringLiteral("利润表"), name);
            }))
            return true;
    }
    return false;
}

// The unit a page going on with a table states atop it (unitWords) is the
// table's: kept on a row of the sheet's head, right above its heading row
// (the first holding the header's headings), where the sheet states it not.
void KeepUnitInHead(WorkbookSheet &sheet, const StatementHeader &header)
{
    const auto holds = [&sheet](int row, const QString &text) {
        for (int c = 0; c < sheet.LastColumn(); ++c) {
            if (sheet.CellText(row, c).trimmed() == text)
                return true;
        }
        return false;
    };
    for (const QString &words : header.unitWords) {
        int heading = -1;
        bool stated = false;
        for (int r = 0; r < sheet.LastRow(); ++r) {
            stated = stated || holds(r, words);
            for (int c = 0; c < header.boxes.size() && heading < 0; ++c) {
                if (holds(r, header.boxes.at(c).text.trimmed()))
                    heading = r;
            }
        }
        if (stated || heading < 0)
            continue;
        WorkbookSheet kept(sheet.Name(), sheet.LastRow() + 1, sheet.LastColumn());
        kept.SetHidden(sheet.Hidden());
        for (const auto &position : sheet.CellPositions())
            kept.SetCell(position.first + (position.first >= heading ? 1 : 0), position.second,
                         *sheet.FindCell(position.first, position.second));
        WorkbookCell unit;
        unit.type = WorkbookCell::Text;
        unit.text = words;
        kept.SetCell(heading, sheet.LastColumn() - 1, unit);
        sheet = kept;
    }
}

// The sheet a page of the statements' notes is read into, by its page.
const QString kNotesSheet = QStringLiteral("财务报表附注-");

// A page whose title says its statement goes on (资产负债表（续）) and that
// does not go on from the page before it: its lines, and its boxes to read
// it again under the columns of the table it goes on with.
struct PageGoingOn {
    int sheet;
    int page;
    QString statement;            // as its sheets are named: 资产负债表, 利润表
    QList<QStringList> lines;     // LineNamesByRow
    QString text;
    QList<TextBox> boxes;
    // Its refusal read alone, before the table it goes on with is known.
    QString refusal;
    // Its own rows in its sheet; those after them its untitled pages'.
    int rows = 0;
};

// The rows of a sheet from row on, as a sheet of their own.
WorkbookSheet RowsFrom(const WorkbookSheet &sheet, int row)
{
    WorkbookSheet rest(sheet.Name(), std::max(0, sheet.LastRow() - row), sheet.LastColumn());
    for (const QPair<qint32, qint32> &at : sheet.CellPositions()) {
        if (at.first >= row)
            rest.SetCell(at.first - row, at.second, *sheet.FindCell(at.first, at.second));
    }
    return rest;
}

// The page read as the table it goes on with goes on (*table: that table's
// header, then the page's), under the table's columns where the page prints
// no heading row of its own; false, and nothing changed, where it does not
// go on so.
bool ReadAsGoingOn(const PageGoingOn &page, StatementHeader *table, WorkbookSheet *sheet, QString *problem)
{
    StatementHeader carried = *table;
    QString itsProblem;
    bool continued = false;
    const WorkbookSheet under =
        RebuildSheetRowsFromTextBoxes(page.page, page.text, page.boxes, &itsProblem, &carried, &continued);
    if (!continued)
        return false;
    *table = carried;
    *sheet = under;
    *problem = itsProblem;
    return true;
}

// The names of a page's lines (LineNamesByRow), row after row.
QStringList NamesOf(const QList<QStringList> &lines)
{
    QStringList names;
    for (const QStringList &row : lines)
        names << row;
    return names;
}

// The names the last row a sheet fills holds without figures: the first
// lines of a name its table's page ended in, the rest wrapped onto the
// next page.
QStringList NamesEndingTheSheet(const WorkbookSheet &sheet)
{
    for (int r = sheet.LastRow() - 1; r >= 0; --r) {
        QStringList names;
        bool filled = false;
        for (int c = 0; c < sheet.LastColumn(); ++c) {
            const WorkbookCell *cell = sheet.FindCell(r, c);
            if (cell && cell->type == WorkbookCell::Number)
                return {};
            filled = filled || (cell && !sheet.CellText(r, c).trimmed().isEmpty());
            if (cell && cell->type == WorkbookCell::Text && !cell->text.trimmed().isEmpty())
                names << cell->text.trimmed();
        }
        if (filled)
            return names;
    }
    return {};
}

// Whether a sheet's table, titled as the page's statement, ended its
// first page before the statement's first line (its title block and
// heading row alone), and the page begins that statement's form: the
// page goes on under the table's heading row.
bool GoesOnFromItsHeading(const StatementHeader &header, const QList<QStringList> &lines, const PageGoingOn &page)
{
    const QStringList names = NamesOf(lines);
    return header.Found() && header.statement == page.statement
           && std::none_of(names.begin(), names.end(),
                           [&page](const QString &name) { return PrintedByAForm(page.statement, name); })
           && BeginsAForm(page.statement, page.lines);
}

// The sheet whose table is the page's statement and whose lines the
// page's go on with in its form's order (its latest page's lines, by
// sheet; the page's first line named whole where it holds the rest of a
// name the sheet ends in), or whose first page ended before them
// (GoesOnFromItsHeading), the last such sheet among first..last; -1 for
// none. Without inFormOrder, any sheet of the statement. Found by the
// lines, not by the name: a page of two statements one below the other
// is named after the first. A sheet under no heading row of a table (a
// note's item line, 1、货币资金) is no table a page goes on with.
int SheetGoneOn(const SpreadsheetWorkbook &workbook, const QVector<QList<QStringList>> &linesOf,
                const QVector<StatementHeader> &headerOf, const PageGoingOn &page, int first, int last,
                bool inFormOrder = true)
{
    for (int i = last; i >= first; --i) {
        if (i == page.sheet)
            continue;
        if (inFormOrder ? headerOf.value(i).Found()
                              && (GoesOnInFormOrder(linesOf.value(i),
                                                    LineNamesByRow(page.boxes, NamesEndingTheSheet(*workbook.SheetAt(i))),
                                                    page.statement)
                                  || GoesOnFromItsHeading(headerOf.value(i), linesOf.value(i), page))
                        : workbook.SheetAt(i)->Name().startsWith(page.statement + QLatin1Char('-'))
                    || HoldsFormRun(page.statement, NamesOf(linesOf.value(i))))
            return i;
    }
    return -1;
}

// The pages going on with a statement whose first page comes after them in
// the file, joined under it (ReadAsGoingOn); a page going on where no page of its statement
// is in the file is refused, naming it. The page right after its statement's
// is left to the statement's own reading, as one going on in no form order.
bool JoinPagesGoingOn(SpreadsheetWorkbook *workbook, const QVector<QList<QStringList>> &linesOf,
                      const QVector<StatementHeader> &headerOf, const QList<PageGoingOn> &waiting,
                      QString *errorText)
{
    QSet<int> joined;
    for (const PageGoingOn &page : waiting) {
        const int into = SheetGoneOn(*workbook, linesOf, headerOf, page, page.sheet + 1, workbook->SheetCount() - 1);
        // Its statement's pages read as going on from it (an untitled first
        // page after it) are in the file too.
        const bool wentOn = linesOf.value(page.sheet) != page.lines;
        if (into < 0
            && (wentOn || SheetGoneOn(*workbook, linesOf, headerOf, page, 0, workbook->SheetCount() - 1, false) >= 0)) {
            if (!page.refusal.isEmpty()) {
                *errorText = page.refusal;
                return false;
            }
            continue;
        }
        if (into < 0) {
            const QString first = page.lines.isEmpty() ? QString() : page.lines.first().value(0);
            *errorText = QStringLiteral("PDF第%1页为%2（续），自“%3”起，文件中没有其前页（%2的首页），未导入。"
                                        "请选择包含完整%2的文件（PDF 须含报表的全部页）。")
                             .arg(page.page)
                             .arg(page.statement, first);
            return false;
        }
        WorkbookSheet rows = *workbook->SheetAt(page.sheet);
        StatementHeader table = headerOf.value(into);
        QString problem;
        if (ReadAsGoingOn(page, &table, &rows, &problem))
            rows.AppendRows(RowsFrom(*workbook->SheetAt(page.sheet), page.rows));
        else
            problem = page.refusal;
        if (!problem.isEmpty()) {
            *errorText = problem;
            return false;
        }
        WorkbookSheet sheet = *workbook->SheetAt(into);
        sheet.AppendRows(rows);
        workbook->ReplaceSheet(into, sheet);
        joined.insert(page.sheet);
    }
    SpreadsheetWorkbook kept;
    for (int i = 0; i < workbook->SheetCount(); ++i) {
        if (!joined.contains(i))
            kept.AppendSheet(*workbook->SheetAt(i));
    }
    *workbook = kept;
    return true;
}

// A statement's title and head a page's foot held, set atop the next
// page's boxes (the y axis upwards), as if printed with its table.
QList<TextBox> AtopThePage(QList<TextBox> head, const QList<TextBox> &page)
{
    double pageTop = page.first().top;
    for (const TextBox &box : page)
        pageTop = std::max(pageTop, box.top);
    double headBottom = head.first().bottom;
    double height = 0.0;
    for (const TextBox &box : qAsConst(head)) {
        headBottom = std::min(headBottom, box.bottom);
        height = std::max(height, box.Height());
    }
    const double shift = pageTop + height - headBottom;
    for (TextBox &box : head) {
        box.bottom += shift;
        box.top += shift;
        for (TextBox &part : box.parts) {
            part.bottom += shift;
            part.top += shift;
        }
    }
    return head + page;
}

// A page's text boxes as the worker gave them.
QList<TextBox> BoxesOf(const QJsonValue &page)
{
    QList<TextBox> boxes;
    for (const QJsonValue &segment : page.toObject().value(QStringLiteral("segments")).toArray()) {
        bool usable = false;
        const TextBox box = BoxFrom(segment.toObject(), &usable);
        if (usable)
            boxes.append(box);
    }
    return boxes;
}

// Turns the pages of an "ok" answer into sheets.
bool BuildSheets(const QJsonObject &answer, SpreadsheetWorkbook *workbook, QString *errorText)
{
    const QJsonArray pages =
        answer.value(QStringLiteral("document")).toObject().value(QStringLiteral("pages")).toArray();
    if (pages.isEmpty() || pages.size() > kMaxPages) {
        *errorText = QStringLiteral("PDF 页数为空或超过安全上限");
        return false;
    }
    qint64 pieces = 0;
    StatementHeader table;   // of the statement table the last page read ends in
    bool statementTable = false;  // that table is a statement's, by its title or its form's lines
    bool inNotes = false;    // the page before was of the statements' notes
    int tableSheet = -1;     // the sheet that table is read into
    QVector<QList<QStringList>> linesOf;   // by sheet, its latest page's lines (LineNamesByRow)
    QVector<StatementHeader> headerOf;      // by sheet, its table's header after its latest page
    QList<PageGoingOn> waiting;
    QList<TextBox> titleAbove;   // a title and head the page before ended in
    bool afterBlank = false;     // a page of no text came after the table's latest
    for (int index = 0; index < pages.size(); ++index) {
        const QJsonObject page = pages.at(index).toObject();
        const int number = page.value(QStringLiteral("number")).toInt(0);
        QString text = page.value(QStringLiteral("text")).toString();
        const QJsonArray segments = page.value(QStringLiteral("segments")).toArray();
        // A page with no text at all ends the table, unless the page after
        // goes on with its lines in the form's order (an office suite's
        // print leaves a blank page where a table's row did not fit).
        if (segments.isEmpty() && number >= 1 && number <= kMaxPages && table.Found() && tableSheet >= 0) {
            afterBlank = true;
            continue;
        }
        if (number < 1 || number > kMaxPages || segments.isEmpty()) {
            table = StatementHeader();
            afterBlank = false;
            continue;
        }
        pieces += segments.size();
        if (pieces > kMaxPieces) {
            *errorText = QStringLiteral("PDF 文本片段超过安全上限");
            return false;
        }
        QList<TextBox> boxes;
        boxes.reserve(segments.size());
        // A page going on with a statement's table is the statement's
        // whatever lines it holds (its grand total alone).
        const bool statementPage = HoldsStatementLines(text) || table.Found();
        for (const QJsonValue &segmentValue : segments) {
            const QJsonObject segment = segmentValue.toObject();
            bool usable = false;
            TextBox box = BoxFrom(segment, &usable);
            if (!usable)
                continue;
            const QJsonArray parts = segment.value(QStringLiteral("parts")).toArray();
            pieces += parts.size();
            if (pieces > kMaxPieces) {
                *errorText = QStringLiteral("PDF 文本片段超过安全上限");
                return false;
            }
            for (const QJsonValue &partValue : parts) {
                bool partUsable = false;
                const TextBox part = BoxFrom(partValue.toObject(), &partUsable);
                if (partUsable)
                    box.parts.append(part);
            }
            boxes.append(box);
        }
        // A spreadsheet's file name printed in its header or footer is no
        // text of the page (before a bilingual page's Chinese words are
        // taken, which would leave its Chinese alone: 资产负债表-2024.xls).
        boxes = WithoutPrintedFileNames(boxes);
        text = WithoutPrintedFileNames(text);
        // A bilingual statement's headings and names as their Chinese
        // words, and a page whose title so read says its statement goes on
        // (利润表Income Statement（续表）, its grand total alone); another page
        // (an invoice's) is read as printed.
        QList<TextBox> chinese = boxes;
        for (TextBox &box : chinese)
            ChineseTextBox(&box);
        if (statementPage || !StatementGoingOn(chinese).isEmpty())
            boxes = chinese;
        // A watermark stamped at an angle across the page is no text of it.
        boxes = WithoutSlantedText(boxes);
        if (afterBlank) {
            afterBlank = false;
            if (!GoesOnInFormOrder(linesOf.value(tableSheet), LineNamesByRow(boxes), table.statement))
                table = StatementHeader();
        }
        if (boxes.isEmpty()) {
            table = StatementHeader();
            titleAbove.clear();
            continue;
        }
        // A statement whose title and head a page's foot held begins atop
        // this page, its table's.
        if (!titleAbove.isEmpty()) {
            QStringList head;
            for (const TextBox &box : qAsConst(titleAbove))
                head << box.text;
            text = head.join(QLatin1Char('\n')) + QLatin1Char('\n') + text;
            boxes = AtopThePage(titleAbove, boxes);
            titleAbove.clear();
            table = StatementHeader();
        }
        // The notes after the statements (财务报表附注 and the pages going
        // on with them, up to a statement's title, one that goes on among
        // them) are no statement: passed over, named as what they are. A
        // statement going on from the page before ends above their heading.
        const bool titled = IsStatementTable(boxes, text) || !StatementGoingOn(boxes).isEmpty();
        const bool notesHeaded = HoldsNotesHeading(boxes);
        bool notesBelow = false;
        if (!titled && (notesHeaded || inNotes)) {
            const QList<TextBox> above = inNotes ? QList<TextBox>() : AboveNotesHeading(boxes);
            inNotes = true;
            if (!table.Found() || !HoldsAFormLine(above)) {
                table = StatementHeader();
                workbook->AppendSheet(WorkbookSheet(kNotesSheet + QStringLiteral("PDF-%1").arg(number), 0, 0));
                continue;
            }
            boxes = above;
            notesBelow = true;
        }
        // Statements printed one below the other are laid out apart, as
        // if each began a page of its own, and so are the notes' tables
        // printed under a statement's last line.
        QList<QList<TextBox>> stackedParts = SplitStackedPage(boxes);
        if (stackedParts.size() > 1 && IsTitleAlone(stackedParts.last()))
            titleAbove = stackedParts.takeLast();
        // The notes go on over the next page where the page ends in them: a
        // statement titled under their heading (利润表 under 财务报表附注's
        // first lines) ends them, its table on the next page too.
        const QList<TextBox> &last = stackedParts.last();
        const QList<TextBox> aboveNotes = AboveNotesHeading(last);
        QList<TextBox> underNotes;
        std::copy_if(last.begin(), last.end(), std::back_inserter(underNotes), [&aboveNotes](const TextBox &box) {
            return std::none_of(aboveNotes.begin(), aboveNotes.end(),
                                [&box](const TextBox &other) { return SameTextBox(box, other); });
        });
        inNotes = notesBelow || (notesHeaded && HoldsNotesHeading(last) && !IsStatementTable(underNotes, text));
        QList<QList<TextBox>> statements;
        for (const QList<TextBox> &stacked : stackedParts)
            statements << CutNotesOff(stacked);
        for (const QList<TextBox> &part : statements) {
            QString partText = text;
            // A title the page's foot held for the next page titles none of its lines.
            if (statements.size() > 1 || notesBelow || !titleAbove.isEmpty()) {
                QStringList lines;
                for (const TextBox &box : part)
                    lines << box.text;
                partText = lines.join(QLatin1Char('\n'));
            }
            QString problem;
            bool continued = false;
            const StatementHeader tableBefore = table;
            const int sheetBefore = tableSheet;
            WorkbookSheet sheet = RebuildSheetRowsFromTextBoxes(number, partText, part, &problem, &table, &continued);
            // A statement ends at its form's last line: lines of no form of
            // its under the same heading words (an untitled cash-flow
            // statement after the income statement) are a table of their own.
            if (continued && HoldsOtherLinesOnly(part) && !ReadsAFormLine(sheet)) {
                problem.clear();
                continued = false;
                table = StatementHeader();
                sheet = RebuildSheetRowsFromTextBoxes(number, partText, part, &problem, &table, &continued);
                continued = false;
            }
            const bool ownStatement = IsStatementTable(part, partText) || HoldsStatementFormLines(part);
            const bool statement = ownStatement || (continued && statementTable);
            statementTable = table.Found() && statement;
            // A page saying its statement goes on, not from the page before,
            // goes on with that statement where its lines go on in its
            // form's order: after its first page (the notes or another
            // statement between), or before it (joined once all are read).
            const QString goingOnTitle = StatementGoingOn(part);
            PageGoingOn goingOn{workbook->SheetCount(), number,
                                PdfSheetName(goingOnTitle, 0).section(QLatin1Char('-'), 0, 0),
                                LineNamesByRow(part), partText, part, QString(), sheet.LastRow()};
            bool goesOn = !continued && !goingOnTitle.isEmpty()
                          && (goingOn.statement == QStringLiteral("资产负债表")
                              || goingOn.statement == QStringLiteral("利润表"));
            // An untitled page after such a page, its lines going on from
            // it in the form's order, goes on with the same statement.
            const bool followsOn = !continued && goingOnTitle.isEmpty() && !IsStatementTable(part, partText)
                                   && !waiting.isEmpty() && waiting.last().sheet == tableSheet
                                   && GoesOnInFormOrder(linesOf.value(tableSheet), goingOn.lines,
                                                        waiting.last().statement);
            if (followsOn) {
                goingOn.statement = waiting.last().statement;
                goesOn = true;
            }
            const int before = goesOn && !followsOn
                ? SheetGoneOn(*workbook, linesOf, headerOf, goingOn, 0, workbook->SheetCount() - 1)
                : -1;
            if (continued && tableSheet >= 0) {
                WorkbookSheet joined = *workbook->SheetAt(tableSheet);
                AppendRestOfNames(joined, table.restOfNames);
                joined.AppendRows(sheet);
                KeepUnitInHead(joined, table);
                workbook->ReplaceSheet(tableSheet, joined);
            } else if (before >= 0) {
                StatementHeader goneOn = headerOf.value(before);
                if (ReadAsGoingOn(goingOn, &goneOn, &sheet, &problem))
                    table = goneOn;
                tableSheet = before;
                WorkbookSheet joined = *workbook->SheetAt(before);
                joined.AppendRows(sheet);
                workbook->ReplaceSheet(before, joined);
            } else {
                tableSheet = workbook->SheetCount();
                workbook->AppendSheet(sheet);
                if (goesOn)
                    waiting << goingOn;
            }
            linesOf.resize(workbook->SheetCount());
            linesOf[tableSheet] = LineNamesByRow(part);
            headerOf.resize(workbook->SheetCount());
            headerOf[tableSheet] = table;
            // A print that put the table's columns on pages of their own is
            // refused saying so, whatever else its pages could not read.
            QList<QPair<int, QList<TextBox>>> later;
            const int seen = problem.isEmpty() ? 0 : std::min<int>(kLaterPagesSeen, pages.size() - index - 1);
            for (int after = index + 1; after <= index + seen; ++after)
                later << qMakePair(pages.at(after).toObject().value(QStringLiteral("number")).toInt(0),
                                   BoxesOf(pages.at(after)));
            const QString apart = ColumnsApartProblem(tableBefore, number, part, later);
            if (!apart.isEmpty())
                problem = apart;
            // A data site's report dates going on over pages of their own
            // are its reports in columns: they join its row of dates, whose
            // check names them all.
            const QStringList datesOn = sheetBefore >= 0 ? ReportDatesGoingOn(tableBefore, part) : QStringList();
            if (!datesOn.isEmpty()) {
                WorkbookSheet joined = *workbook->SheetAt(sheetBefore);
                if (JoinReportDates(&joined, tableBefore, datesOn)) {
                    workbook->ReplaceSheet(sheetBefore, joined);
                    problem.clear();
                }
            }
            // Figures that cannot be read are refused rather than read wrong.
            if (!problem.isEmpty()
                && (ReadAsStatement(workbook->SheetAt(tableSheet)->Name(), partText, statement) || !datesOn.isEmpty())) {
                // A page going on with a table later in the file is read
                // again under its columns once all are read.
                if (goesOn && before < 0 && !waiting.isEmpty() && waiting.last().page == number) {
                    waiting.last().refusal = problem;
                    continue;
                }
                *errorText = problem;
                return false;
            }
        }
    }
    if (!JoinPagesGoingOn(workbook, linesOf, headerOf, waiting, errorText))
        return false;
    if (workbook->SheetCount() == 0) {
        *errorText = QStringLiteral("PDF 未解析出可识别的文本表格");
        return false;
    }
    return true;
}

} // namespace

bool ReadFiniteJsonNumber(const QJsonObject &object, const QString &key, double *out)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return false;
    *out = value.toDouble();
    return std::isfinite(*out);
}

PdfiumFinancialWorkbookReader::PdfiumFinancialWorkbookReader(const QString &programPath)
    : m_programPath(programPath)
{
}

PdfiumFinancialWorkbookReader::~PdfiumFinancialWorkbookReader() = default;

QString PdfiumFinancialWorkbookReader::ProgramPath() const
{
    if (!m_programPath.isEmpty())
        return QFileInfo(m_programPath).absoluteFilePath();
    const QByteArray fromEnvironment = qgetenv("QRX_PAGEGLEAM_PATH");
    if (!fromEnvironment.isEmpty())
        return QFileInfo(QString::fromLocal8Bit(fromEnvironment)).absoluteFilePath();
    const QDir application(QCoreApplication::applicationDirPath());
    if (QFileInfo(application.filePath(QStringLiteral("runtime/native64"))).isDir())
        return application.filePath(QStringLiteral("runtime/native64/") + WorkerProgramName());
    return application.filePath(WorkerProgramName());
}

bool PdfiumFinancialWorkbookReader::ReadWorkbook(const QString &path, SpreadsheetWorkbook *workbook,
                                                 QString *errorText)
{
    bool workerFault = false;
    return RunTextWorker(path, workbook, errorText, QProcessEnvironment(), &workerFault);
}

bool PdfiumFinancialWorkbookReader::RunTextWorker(const QString &path, SpreadsheetWorkbook *workbook,
                                                  QString *errorText, const QProcessEnvironment &environment,
                                                  bool *workerFault)
{
    *workerFault = true;
    *workbook = SpreadsheetWorkbook();
    errorText->clear();

    const QString program = ProgramPath();
    if (!QFileInfo(program).isFile()) {
        *errorText = QStringLiteral("PDF 解析组件 %1 不存在，请重新安装完整程序后再试").arg(WorkerProgramName());
        return false;
    }
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject request;
    request.insert(QStringLiteral("schemaVersion"), 1);
    request.insert(QStringLiteral("requestId"), requestId);
    request.insert(QStringLiteral("path"), QFileInfo(path).absoluteFilePath());
    const QByteArray requestBytes = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';

    WorkerRun run;
    platform::JobProcess &process = run.Process();
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!environment.isEmpty()) {
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(environment.value(QStringLiteral("TEMP")));
        if (!run.UseJob(errorText))
            return false;
    }
    process.Start(program, QStringList());
    if (!process.waitForStarted(kStartWaitMs)) {
        *errorText = QStringLiteral("PDF 解析组件无法启动");
        return false;
    }
    if (!run.AttachJob(errorText))
        return false;
    process.Resume();

    process.write(requestBytes);
    while (process.bytesToWrite() > 0 && process.waitForBytesWritten(kPollMs)) {
    }
    process.closeWriteChannel();
    const qint64 budget = platform::WorkerTimeLimitMs(kAnswerBudgetMs);
    QElapsedTimer timer;
    timer.start();

    QByteArray answer;
    while (process.state() != QProcess::NotRunning) {
        const qint64 remaining = budget - timer.elapsed();
        if (remaining < 1) {
            run.Kill();
            *errorText = QStringLiteral("PDF 解析超时，已终止本次请求");
            return false;
        }
        process.waitForReadyRead(int(std::min<qint64>(remaining, kPollMs)));
        answer += process.readAllStandardOutput();
        process.readAllStandardError();  // drained so the child never blocks on it
        if (answer.size() > kMaxAnswerBytes) {
            run.Kill();
            *errorText = QStringLiteral("PDF 解析组件返回结果超过安全上限");
            return false;
        }
    }
    answer += process.readAllStandardOutput();
    process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *errorText = QStringLiteral("PDF 解析组件异常退出");
        return false;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *errorText = QStringLiteral("PDF 解析组件返回了无效响应");
        return false;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("schemaVersion")).toInt(-1) != 1
        || object.value(QStringLiteral("requestId")).toString() != requestId) {
        *errorText = QStringLiteral("PDF 解析响应版本或请求标识不匹配");
        return false;
    }
    const QString status = object.value(QStringLiteral("status")).toString();
    if (status != QLatin1String("ok")) {
        *workerFault = status != QLatin1String("error");
        const QJsonObject error = object.value(QStringLiteral("error")).toObject();
        const QString code = error.value(QStringLiteral("code")).toString();
        const QString message = error.value(QStringLiteral("message")).toString();
        static const QStringList passedExactly = {QStringLiteral("OCR_REQUIRED"), QStringLiteral("ENCRYPTED_PDF"),
                                                  QStringLiteral("RESOURCE_LIMIT"), QStringLiteral("PDFIUM_NOT_FOUND")};
        *errorText = passedExactly.contains(code) || !message.isEmpty() ? message : QStringLiteral("PDF 解析失败");
        return false;
    }
    *workerFault = false;
    return BuildSheets(object, workbook, errorText);
}
