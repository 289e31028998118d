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
// A print cuts a heading wider than its cell at the cell's edge, inside the
// bracket after it (上年年末余额(2022年12月31).
// The heading such a cut leaves, without the rest of its bracket (a date
// cut short reads as another); empty when the word is not cut so.
QString CutHeading(const QString &word)
{
    const int bracket = std::max(word.lastIndexOf(QLatin1Char('(')), word.lastIndexOf(QChar(0xFF08)));
    if (bracket <= 0 || word.indexOf(QLatin1Char(')'), bracket) >= 0 || word.indexOf(QChar(0xFF09), bracket) >= 0)
        return QString();
    return IsPeriodHeader(word.left(bracket)) ? word.left(bracket) : QString();
}

bool IsAmountHeading(const QString &word)
{
    return IsPeriodHeader(word) || DateOnlyHeading(word).isValid() || !CutHeading(word).isEmpty();
}

// A month's or a quarter's column of the year in parts (1月 … 12月 before
// their 合计, 第一季度 … 第四季度 before 本年累计).
bool IsMonthHeading(const QString &word)
{
    static const QRegularExpression part(
        QStringLiteral("^(?:(?:1[0-2]|0?[1-9])月份?|第?[一二三四1-4]季度)$"));
    return part.match(word).hasMatch();
}

bool IsMonthsTotal(const QString &word)
{
    return word == QStringLiteral("合计") || word == QStringLiteral("全年合计") || word == QStringLiteral("本年合计");
}

bool IsHeadingWord(const QString &word)
{
    return IsLabelHeader(word) || IsAmountHeading(word) || IsNoteHeader(word) || word == QStringLiteral("行次")
           || IsMonthHeading(word) || IsMonthsTotal(word);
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

// The heading words of one row, and how many of each kind.
struct HeadingRow
{
    QList<TextBox> words;
    int labels = 0;
    int periods = 0;  // amount headings, or the months of a year by month with their 合计
};

// A heading spread over boxes, its letters spaced (项　目, 期末　余额 with an
// ideographic space): the boxes from i on whose texts together, and not
// the first alone, make a heading word; the box alone when none do. *last
// is the last box taken.
TextBox SpreadHeading(const QList<TextBox> &boxes, int i, int *last)
{
    constexpr int kMostPieces = 4;
    *last = i;
    TextBox joined = boxes.at(i);
    if (IsHeadingWord(RemoveWhitespace(joined.text)))
        return joined;
    for (int j = i + 1; j < boxes.size() && j < i + kMostPieces; ++j) {
        if (IsHeadingWord(RemoveWhitespace(boxes.at(j).text)))
            break;
        joined.text += boxes.at(j).text;
        UniteTextBox(joined, boxes.at(j));
        if (IsHeadingWord(RemoveWhitespace(joined.text))) {
            *last = j;
            return joined;
        }
    }
    return boxes.at(i);
}

HeadingRow ReadHeadingRow(const TextRow &row)
{
    HeadingRow heading;
    QList<TextBox> totals;  // 合计, a heading only beside months
    int months = 0;
    for (int i = 0; i < row.boxes.size(); ++i) {
        int last = i;
        const TextBox box = SpreadHeading(row.boxes, i, &last);
        i = last;
        QList<TextBox> words{box};
        if (!IsHeadingWord(RemoveWhitespace(box.text)))
            words = HeadingWords(box);
        for (TextBox word : qAsConst(words)) {
            const QString text = RemoveWhitespace(word.text);
            if (IsMonthsTotal(text)) {
                totals.append(word);
                continue;
            }
            if (IsLabelHeader(text))
                ++heading.labels;
            else if (IsAmountHeading(text))
                ++heading.periods;
            else if (IsMonthHeading(text))
                ++months;
            if (!CutHeading(text).isEmpty())
                word.text = CutHeading(text);
            heading.words.append(word);
        }
    }
    if (months >= 2) {
        heading.periods += months + totals.size();
        heading.words.append(totals);
    }
    return heading;
}

// Step 2: the first row with a label word and two period words. Headings
// over two rows (金额 over 期末余额 and 年初余额, the names and 行次 merged
// down over both) put the names in a row just above the periods'.
StatementHeader FindHeader(const QList<TextBox> &working, const QList<TextBox> &original)
{
    StatementHeader header;
    const QList<TextRow> rows = GroupTextBoxRows(working, true);
    for (int r = 0; r < rows.size(); ++r) {
        const TextRow &row = rows.at(r);
        HeadingRow heading = ReadHeadingRow(row);
        for (int above = r - 1; heading.labels < 1 && heading.periods >= 2 && above >= std::max(r - 2, 0); --above) {
            if (rows.at(above).centre - row.centre > 2.2 * std::max(row.height, rows.at(above).height))
                break;
            const HeadingRow names = ReadHeadingRow(rows.at(above));
            if (names.labels < 1)
                continue;
            for (const TextBox &word : names.words) {
                if (!IsAmountHeading(RemoveWhitespace(word.text)))
                    heading.words.append(word);
            }
            heading.labels = names.labels;
        }
        if (heading.labels < 1 || heading.periods < 2)
            continue;
        QList<TextBox> candidates = heading.words;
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

bool OpensBracket(const QString &text)
{
    const QString word = RemoveWhitespace(text);
    return word == QStringLiteral("(") || word == QStringLiteral("（");
}

bool HoldsAmount(const TextRow &row)
{
    double number = 0.0;
    return std::any_of(row.boxes.begin(), row.boxes.end(),
                       [&number](const TextBox &box) { return ParseTextAmount(box.text, &number); });
}

// Whether every box of the row is a piece of an amount ("," "." "-"): the
// separators of a row's amounts, set lower than its digits, can fall
// outside the row that holds the digits.
bool HoldsOnlyAmountPieces(const TextRow &row)
{
    return std::all_of(row.boxes.begin(), row.boxes.end(),
                       [](const TextBox &box) { return LooksNumeric(box.text) || IsNilMark(box.text); });
}

// Step 5.3: a row below the header without an amount is a line of the
// label of the amount row nearest it (within two rows, 1.1 row heights).
// The row's boxes then run line by line, top first, each line left to
// right, whatever marks set high or low (“ ” －) make of single boxes'
// centres; pieces of its amounts join its own line at their places.
void AttachLabelLines(QList<TextRow> &rows, double headerLine)
{
    QVector<bool> amounts(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        amounts[i] = HoldsAmount(rows.at(i));
    QVector<QList<int>> lines(rows.size());  // the rows whose boxes each row takes
    for (int i = 0; i < rows.size(); ++i) {
        if (amounts.at(i) || rows.at(i).centre >= headerLine || rows.at(i).boxes.isEmpty())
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
        if (best >= 0)
            lines[best].append(i);
    }
    for (int k = 0; k < rows.size(); ++k) {
        if (lines.at(k).isEmpty())
            continue;
        QList<int> order{k};
        QList<TextBox> own = rows.at(k).boxes;
        for (const int i : lines.at(k)) {
            if (HoldsOnlyAmountPieces(rows.at(i)))
                own.append(rows.at(i).boxes);
            else
                order.append(i);
        }
        std::stable_sort(own.begin(), own.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        std::stable_sort(order.begin(), order.end(),
                         [&rows](int a, int b) { return rows.at(a).centre > rows.at(b).centre; });
        QList<TextBox> boxes;
        for (const int i : qAsConst(order))
            boxes.append(i == k ? own : rows.at(i).boxes);
        rows[k].boxes = boxes;
        for (const int i : lines.at(k))
            rows[i].boxes.clear();
    }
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
        // A label's boxes come line by line (AttachLabelLines); a value
        // column's left to right.
        if (!label)
            std::stable_sort(bucket.begin(), bucket.end(),
                             [](const TextBox &a, const TextBox &b) { return ReadingOrder(a, b, false); });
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

// A balance sheet or an income statement: its title stands on a line of
// its own (资产负债表, 合并利润表, a scan's 资 产 负 债 表), and its lines
// are on the page. A contents page names statements without their lines,
// notes mention them in sentences.
bool IsStatementTable(const QList<TextBox> &boxes, const QString &pageText)
{
    static const QRegularExpression title(QStringLiteral("^(?:合并|母公司)?(?:资产负债表|利润表|损益表)$"));
    if (!HoldsStatementLines(pageText))
        return false;
    for (const TextRow &row : GroupTextBoxRows(boxes, false)) {
        QString line;
        for (const TextBox &box : row.boxes) {
            const QString word = RemoveWhitespace(box.text);
            if (title.match(word).hasMatch())
                return true;
            line += word;
        }
        if (title.match(line).hasMatch())
            return true;
    }
    return false;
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
    if (!header.Found()) {
        if (problem && problem->isEmpty() && !continuing && IsStatementTable(working, pageText))
            *problem = QStringLiteral("PDF第%1页是报表，但未识别到它的表头行（项目或资产，以及期末余额、本期金额等金额列名"
                                      "所在的一行），未导入。请导入原始 Excel 报表或财务软件导出的 PDF。")
                           .arg(pageNumber);
        return generic;
    }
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
        for (int i = 0; i < box.parts.size(); ++i) {
            TextBox part = box.parts.at(i);
            // A bracket opening a remark (（或股东权益）) is the name's, as is
            // all after the name's first word; an item number (1.) is not.
            tail = tail || !LooksNumeric(part.text)
                   || (OpensBracket(part.text) && i + 1 < box.parts.size() && !LooksNumeric(box.parts.at(i + 1).text));
            part.labelTail = tail;
            layoutBoxes.append(part);
        }
    }

    // 5.2 and 5.3: rows, with label lines that wrapped moved to their amounts.
    QList<TextRow> rows = GroupTextBoxRows(layoutBoxes, headerMerged);
    AttachLabelLines(rows, header.line);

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
