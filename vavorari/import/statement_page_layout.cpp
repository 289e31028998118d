#include "vavorari/import/statement_page_layout.h"

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box_rows.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kBalance = QStringLiteral("余额");

bool IsLabelBox(const TextBox &box)
{
    return IsLabelHeader(RemoveWhitespace(box.text));
}

// Step 1: period words printed above "余额" (期末 over 余额) become one box
// on the header row. Needs at least two such pairs next to one label row.
bool JoinSplitPeriodHeaders(QList<TextBox> &working)
{
    const QList<TextRow> rows = GroupTextBoxRows(working, false);
    const int last = rows.size() - 1;
    for (int i = 0; i <= last; ++i) {
        const TextRow &row = rows.at(i);
        if (std::none_of(row.boxes.begin(), row.boxes.end(), IsLabelBox))
            continue;
        const double y = row.centre;
        const double h = row.height;
        QList<TextBox> joined;
        QList<TextBox> used;
        for (int j = std::max(i - 2, 0); j <= std::min(i + 2, last); ++j) {
            for (const TextBox &b : rows.at(j).boxes) {
                const QString word = RemoveWhitespace(b.text);
                if (!IsPeriodHeader(word + kBalance))
                    continue;
                for (int k = j + 1; k <= std::min(i + 2, last); ++k) {
                    for (const TextBox &c : rows.at(k).boxes) {
                        if (RemoveWhitespace(c.text) != kBalance)
                            continue;
                        if (std::fabs((b.left + b.right) - (c.left + c.right)) > h || b.bottom - c.top > h
                            || std::fabs(y - (b.top + c.bottom) / 2) > h)
                            continue;
                        TextBox header = b;
                        header.text = word + kBalance;
                        header.bottom = y - h / 2;
                        header.top = y + h / 2;
                        joined.append(header);
                        used.append(b);
                        used.append(c);
                    }
                }
            }
        }
        if (joined.size() < 2)
            continue;
        working.erase(std::remove_if(working.begin(), working.end(),
                                     [&used](const TextBox &box) {
                                         return std::any_of(used.begin(), used.end(), [&box](const TextBox &u) {
                                             return SameTextBox(box, u);
                                         });
                                     }),
                      working.end());
        working.append(joined);
        return true;
    }
    return false;
}

// A period heading, or a date alone as audited reports head their amounts.
bool IsAmountHeading(const QString &word)
{
    return IsPeriodHeader(word) || DateOnlyHeading(word).isValid();
}

bool IsHeadingWord(const QString &word)
{
    return IsLabelHeader(word) || IsAmountHeading(word) || IsNoteHeader(word) || word == QStringLiteral("行次");
}

// The headings of two columns printed close (年初余额 at its column's right
// edge, 负债和所有者权益 at the next one's left) can come as one box. Its
// parts, grouped at the white space of its text, are then the headings,
// each with its own box; empty unless every group is a heading.
QList<TextBox> HeadingWords(const TextBox &box)
{
    QList<TextBox> words;
    int at = 0;
    for (const TextBox &part : box.parts) {
        const QString piece = part.text.trimmed();
        const int found = piece.isEmpty() ? -1 : box.text.indexOf(piece, at);
        if (found < 0)
            return {};
        if (words.isEmpty() || found > at) {  // the parts cover the visible text: white space between
            TextBox word = part;
            word.text = piece;
            words.append(word);
        } else {
            words.last().text += piece;
            UniteTextBox(words.last(), part);
        }
        at = found + piece.size();
    }
    if (words.size() < 2)
        return {};
    for (const TextBox &word : qAsConst(words)) {
        if (!IsHeadingWord(RemoveWhitespace(word.text)))
            return {};
    }
    return words;
}

// Step 2: the first row with a label word and two period words.
StatementHeader FindHeader(const QList<TextBox> &working, const QList<TextBox> &original)
{
    StatementHeader header;
    const QList<TextRow> rows = GroupTextBoxRows(working, true);
    for (const TextRow &row : rows) {
        QList<TextBox> candidates;
        int labels = 0;
        int periods = 0;
        for (int i = 0; i < row.boxes.size(); ++i) {
            TextBox box = row.boxes.at(i);
            if (box.text.size() == 1 && i + 1 < row.boxes.size() && row.boxes.at(i + 1).text.size() == 1
                && IsLabelHeader(RemoveWhitespace(box.text + row.boxes.at(i + 1).text))) {
                box.text += row.boxes.at(i + 1).text;  // 项 and 目 printed apart
                box.right = row.boxes.at(i + 1).right;
                ++i;
            }
            QList<TextBox> words{box};
            if (!IsHeadingWord(RemoveWhitespace(box.text)))
                words = HeadingWords(box);
            for (const TextBox &heading : qAsConst(words)) {
                const QString word = RemoveWhitespace(heading.text);
                if (IsLabelHeader(word))
                    ++labels;
                else if (IsAmountHeading(word))
                    ++periods;
                candidates.append(heading);
            }
        }
        if (labels < 1 || periods < 2)
            continue;
        // 行 printed above 次 in the header area.
        for (const TextBox &b : original) {
            if (RemoveWhitespace(b.text) != QStringLiteral("行"))
                continue;
            const double h = std::max(b.Height(), row.height);
            if (std::fabs(b.CentreY() - row.centre) > 1.6 * h)
                continue;
            for (const TextBox &c : original) {
                if (RemoveWhitespace(c.text) != QStringLiteral("次") || c.bottom >= b.bottom
                    || b.bottom - c.bottom > 2 * h || std::fabs((b.left + b.right) - (c.left + c.right)) > h)
                    continue;
                TextBox joined = b;
                joined.text = QStringLiteral("行次");
                UniteTextBox(joined, c);
                candidates.append(joined);
                break;
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        header.boxes = candidates;
        header.line = row.centre;
        for (const TextBox &box : candidates) {
            header.labelColumn.append(IsLabelBox(box));
            header.noteColumn.append(IsNoteHeader(RemoveWhitespace(box.text)));
        }
        return header;
    }
    return header;
}

bool InsideLineNumberHeader(const TextBox &box, const StatementHeader &header)
{
    const QString word = RemoveWhitespace(box.text);
    if (word != QStringLiteral("行") && word != QStringLiteral("次"))
        return false;
    for (const TextBox &h : header.boxes) {
        if (RemoveWhitespace(h.text) == QStringLiteral("行次") && box.left >= h.left - 1 && box.right <= h.right + 1
            && box.bottom >= h.bottom - 1 && box.top <= h.top + 1)
            return true;
    }
    return false;
}

bool HoldsAmount(const TextRow &row)
{
    double number = 0.0;
    return std::any_of(row.boxes.begin(), row.boxes.end(),
                       [&number](const TextBox &box) { return ParseTextAmount(box.text, &number); });
}

void FillDataRow(WorkbookSheet &sheet, int r, QVector<QList<TextBox>> buckets, const StatementHeader &header)
{
    const int n = header.boxes.size();
    for (int c = 0; c < n; ++c) {
        QList<TextBox> &bucket = buckets[c];
        if (bucket.isEmpty())
            continue;
        const bool label = header.labelColumn.at(c);
        const bool note = header.noteColumn.at(c);
        std::stable_sort(bucket.begin(), bucket.end(),
                         [label](const TextBox &a, const TextBox &b) { return ReadingOrder(a, b, label); });
        QString joined;
        for (const TextBox &box : qAsConst(bucket))
            joined += box.text.trimmed();
        if (joined.isEmpty())
            continue;
        WorkbookCell cell;
        double number = 0.0;
        if (!label && !note && ParseTextAmount(joined, &number)) {
            cell.type = WorkbookCell::Number;
            cell.number = number;
        } else {
            cell.type = WorkbookCell::Text;
            cell.text = joined;
        }
        sheet.SetCell(r, c, cell);
    }
}

// An amount a spreadsheet printed without its digits: ### in a column too
// narrow for it, 1E+07 for a number without a format. Empty for none.
QString UnprintedAmount(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("#{2,}|(?<![0-9.])[0-9]+(?:\\.[0-9]+)?[Ee][+-][0-9]+"));
    return shape.match(text).captured(0);
}

bool SameHeaderWords(const StatementHeader &a, const StatementHeader &b)
{
    if (a.boxes.size() != b.boxes.size())
        return false;
    for (int i = 0; i < a.boxes.size(); ++i) {
        if (RemoveWhitespace(a.boxes.at(i).text) != RemoveWhitespace(b.boxes.at(i).text))
            return false;
    }
    return true;
}

QString PageProblem(int pageNumber, const QString &problem)
{
    return QStringLiteral("PDF第%1页%2，未导入。请导入原始 Excel 报表，或加宽金额列后重新打印为 PDF。")
        .arg(pageNumber)
        .arg(problem);
}

} // namespace

WorkbookSheet RebuildSheetRowsFromTextBoxes(int pageNumber, const QString &pageText, const QList<TextBox> &boxes,
                                            QString *problem, StatementHeader *carried, bool *continued)
{
    QList<TextBox> working = boxes;
    const bool headerMerged = JoinSplitPeriodHeaders(working);
    StatementHeader header = FindHeader(working, boxes);
    const WorkbookSheet generic = GenericPdfLayout(working, pageText, pageNumber);
    const bool namesStatement = generic.Name() != PdfSheetName(QString(), pageNumber);
    const bool continuing =
        carried && carried->Found() && !namesStatement && (!header.Found() || SameHeaderWords(header, *carried));
    if (continued)
        *continued = continuing;
    if (continuing && !header.Found()) {
        // Every row of the page lies below the header the table had.
        header = *carried;
        header.line = std::numeric_limits<double>::infinity();
    }
    if (carried && !continuing)
        *carried = namesStatement ? header : StatementHeader();
    const bool statementPage = header.Found() || generic.Name().startsWith(QStringLiteral("资产负债表"))
                               || generic.Name().startsWith(QStringLiteral("利润表"));
    for (const TextBox &box : qAsConst(working)) {
        const QString unprinted = statementPage && (!header.Found() || box.CentreY() < header.line)
                                      ? UnprintedAmount(box.text)
                                      : QString();
        if (problem && !unprinted.isEmpty()) {
            *problem = PageProblem(pageNumber,
                                   QStringLiteral("的金额印成了“%1”（打印时金额列太窄，数字未全部印出）").arg(unprinted));
            break;
        }
    }
    if (!header.Found())
        return generic;
    const QList<TextRow> genericRows = GroupTextBoxRows(working, true);

    // 5.1: runs of segments below the header, minus the 行/次 pieces of 行次.
    QList<TextBox> layoutBoxes;
    for (const TextBox &box : qAsConst(working)) {
        if (InsideLineNumberHeader(box, header))
            continue;
        if (box.CentreY() >= header.line || box.parts.isEmpty()) {
            layoutBoxes.append(box);
            continue;
        }
        bool tail = false;
        for (TextBox part : box.parts) {
            tail = tail || !LooksNumeric(part.text);
            part.labelTail = tail;
            layoutBoxes.append(part);
        }
    }

    // 5.2 and 5.3: rows, with label lines that wrapped moved to their amounts.
    QList<TextRow> rows = GroupTextBoxRows(layoutBoxes, headerMerged);
    QVector<bool> amounts(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        amounts[i] = HoldsAmount(rows.at(i));
    for (int i = 0; i < rows.size(); ++i) {
        if (amounts.at(i) || rows.at(i).centre >= header.line || rows.at(i).boxes.isEmpty())
            continue;
        int best = -1;
        double bestDistance = 0.0;
        for (int k = std::max(i - 2, 0); k <= std::min(i + 2, int(rows.size()) - 1); ++k) {
            if (!amounts.at(k))
                continue;
            const double d = std::fabs(rows.at(i).centre - rows.at(k).centre);
            if (d > 1.1 * std::max(rows.at(i).height, rows.at(k).height))
                continue;
            if (best < 0 || d < bestDistance) {
                best = k;
                bestDistance = d;
            }
        }
        if (best < 0)
            continue;
        rows[best].boxes.append(rows.at(i).boxes);
        rows[i].boxes.clear();
    }

    // The columns of the data rows, for the whole page at once: a column's
    // amounts line up down the page.
    QList<TextRow> dataRows;
    for (const TextRow &row : qAsConst(rows)) {
        if (!row.boxes.isEmpty() && row.centre < header.line - 1)
            dataRows.append(row);
    }
    QString pageProblem;
    const QVector<QVector<QList<TextBox>>> placed = PlaceStatementRows(dataRows, header, &pageProblem);
    if (problem && problem->isEmpty() && !pageProblem.isEmpty())
        *problem = PageProblem(pageNumber, pageProblem);

    // 5.4 and 5.5: the sheet; a page that continues a table brings its
    // data rows only.
    const int columns =
        continuing ? header.boxes.size() : std::max(int(generic.LastColumn()), int(header.boxes.size()));
    int data = 0;
    WorkbookSheet sheet(PdfSheetName(pageText, pageNumber), continuing ? dataRows.size() : rows.size(), columns);
    int r = 0;
    for (const TextRow &row : qAsConst(rows)) {
        if (row.boxes.isEmpty() || (continuing && row.centre >= header.line - 1))
            continue;
        if (row.centre > header.line + 1) {
            for (int g = 0; g < genericRows.size(); ++g) {
                if (std::fabs(genericRows.at(g).centre - row.centre) > 1)
                    continue;
                for (int c = 0; c < generic.LastColumn(); ++c) {
                    if (const WorkbookCell *cell = generic.FindCell(g, c))
                        sheet.SetCell(r, c, *cell);
                }
                break;
            }
        } else if (std::fabs(row.centre - header.line) <= 1) {
            for (int c = 0; c < header.boxes.size(); ++c) {
                WorkbookCell cell;
                cell.type = WorkbookCell::Text;
                cell.text = header.boxes.at(c).text;
                sheet.SetCell(r, c, cell);
            }
        } else {
            FillDataRow(sheet, r, placed.at(data++), header);
        }
        ++r;
    }
    return sheet;
}

QList<QList<TextBox>> SplitStackedPage(const QList<TextBox> &boxes)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    QList<int> titleRows;
    QList<int> headingRows;
    for (int r = 0; r < rows.size(); ++r) {
        const QList<TextBox> &line = rows.at(r).boxes;
        if (std::any_of(line.begin(), line.end(),
                        [](const TextBox &box) { return IsStatementTitle(RemoveWhitespace(box.text)); }))
            titleRows.append(r);
        else if (std::any_of(line.begin(), line.end(), [](const TextBox &box) {
                     const QList<TextBox> words = HeadingWords(box);
                     return IsLabelBox(box) || std::any_of(words.begin(), words.end(), IsLabelBox);
                 }))
            headingRows.append(r);
    }
    const QList<int> starts = StackedStatementStarts(titleRows, headingRows);
    if (starts.size() == 1)
        return {boxes};
    QList<QList<TextBox>> parts;
    int next = 0;  // the next part's first row in starts
    for (int r = 0; r < rows.size(); ++r) {
        if (next < starts.size() && starts.at(next) == r) {
            parts.append(QList<TextBox>());
            ++next;
        }
        parts.last().append(rows.at(r).boxes);
    }
    return parts;
}
