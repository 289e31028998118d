#include "vavorari/import/statement_page_layout.h"

#include "vavorari/import/browser_print_margins.h"
#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_claims_heading_lines.h"
#include "vavorari/import/statement_columns_apart.h"
#include "vavorari/import/statement_company_heading.h"
#include "vavorari/import/statement_company_heading_lines.h"
#include "vavorari/import/statement_heading_row.h"
#include "vavorari/import/statement_label_lines.h"
#include "vavorari/import/statement_name_lines.h"
#include "vavorari/import/statement_note_references.h"
#include "vavorari/import/statement_notes_cut.h"
#include "vavorari/import/statement_side_tables.h"
#include "vavorari/import/statement_table_extent.h"
#include "vavorari/import/statement_wrapped_amounts.h"
#include "vavorari/import/text_box_rows.h"
#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

const QString kBalance = QStringLiteral("余额");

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

// A period heading its narrow cell wrapped (2024年12月31 over 日): the rest
// on the row right under the heading row, aligned with its first line as
// the cell sets its lines (at its left edge, its middle or its right edge),
// joins it where together they make a period heading.
void JoinWrappedPeriodHeadings(QList<TextBox> &working)
{
    const auto period = [](const QString &word) { return IsPeriodHeader(word) || DateOnlyHeading(word).isValid(); };
    const QList<TextRow> rows = GroupTextBoxRows(working, false);
    for (int i = 0; i + 1 < rows.size(); ++i) {
        const TextRow &row = rows.at(i);
        if (std::none_of(row.boxes.begin(), row.boxes.end(), IsLabelBox))
            continue;
        const auto wrappedFrom = [&](const QList<TextBox> &firsts) {
            QList<QPair<TextBox, TextBox>> found;
            for (const TextBox &first : firsts) {
                const QString word = RemoveWhitespace(first.text);
                for (const TextBox &rest : rows.at(i + 1).boxes) {
                    const bool aligned = std::fabs(rest.left - first.left) <= row.height
                                         || std::fabs(rest.CentreX() - first.CentreX()) <= row.height
                                         || std::fabs(rest.right - first.right) <= row.height;
                    // A month alone (2024年12月) is a heading, or the first
                    // line of its day's (31日 under it).
                    const QString joined = word + RemoveWhitespace(rest.text);
                    bool month = false;
                    const bool monthFirst = DateOnlyHeading(word, &month).isValid() && month;
                    bool monthJoined = false;
                    const bool dayJoined = DateOnlyHeading(joined, &monthJoined).isValid() && !monthJoined;
                    if (aligned && (monthFirst ? dayJoined : !period(word) && period(joined)))
                        found.append({first, rest});
                }
            }
            return found;
        };
        QList<QPair<TextBox, TextBox>> wrapped = wrappedFrom(row.boxes);
        // A cell centring its lines puts the labels between them: the first
        // lines on the row right over the heading row, the rests right
        // under; two such at least, as the split headings' step takes them.
        const bool centred = i > 0 && rows.at(i - 1).centre - rows.at(i + 1).centre
                                          <= 2.2 * std::max(rows.at(i - 1).height, rows.at(i + 1).height);
        const QList<QPair<TextBox, TextBox>> over = centred ? wrappedFrom(rows.at(i - 1).boxes)
                                                            : QList<QPair<TextBox, TextBox>>();
        if (over.size() >= 2)
            wrapped += over;
        for (const auto &[first, rest] : qAsConst(wrapped)) {
            for (TextBox &box : working) {
                if (SameTextBox(box, first)) {
                    box.text = RemoveWhitespace(first.text) + RemoveWhitespace(rest.text);
                    box.parts.clear();
                }
            }
            working.erase(std::remove_if(working.begin(), working.end(),
                                         [&rest](const TextBox &box) { return SameTextBox(box, rest); }),
                          working.end());
        }
        if (!wrapped.isEmpty())
            return;
    }
}

// A period heading wrapped in its cell over two or three lines (本年累计
// (2024年1- over 12月)), the cell setting its lines at its top, its middle
// or its bottom beside the label: the lines stacked in one column join
// where together they make a period heading, the last line alone is none
// and the two are not both figures (12/31/202 over 4 is a heading, an
// amount over another none). Two such at least, as a statement's period
// columns come.
void JoinStackedPeriodHeadings(QList<TextBox> &working)
{
    const auto period = [](const QString &word) { return IsPeriodHeader(word) || DateOnlyHeading(word).isValid(); };
    const auto label = [](const TextBox &box) {
        const QString word = RemoveWhitespace(box.text);
        return IsLabelHeader(word) || IsReportDatesLabel(word) || HoldsDatesCorner(word);
    };
    const QList<TextRow> rows = GroupTextBoxRows(working, false);
    for (int i = 0; i < rows.size(); ++i) {
        if (std::none_of(rows.at(i).boxes.begin(), rows.at(i).boxes.end(), label))
            continue;
        for (int lines = 3; lines >= 2; --lines) {
            for (int first = std::max(0, i - lines + 1); first <= i && first + lines <= rows.size(); ++first) {
                // A cell's lines stand closer than two lines' height apart.
                bool close = true;
                for (int r = first; r + 1 < first + lines; ++r) {
                    close = close && rows.at(r).centre - rows.at(r + 1).centre
                                         < 2 * std::max(rows.at(r).height, rows.at(r + 1).height);
                }
                if (!close)
                    continue;
                QList<QList<TextBox>> stacks;
                for (const TextBox &top : rows.at(first).boxes) {
                    QList<TextBox> stack{top};
                    for (int r = first + 1; r < first + lines && stack.size() == r - first; ++r) {
                        const double h = rows.at(r).height;
                        for (const TextBox &box : rows.at(r).boxes) {
                            const TextBox &above = stack.last();
                            if (std::fabs(box.left - above.left) <= h || std::fabs(box.CentreX() - above.CentreX()) <= h
                                || std::fabs(box.right - above.right) <= h) {
                                stack.append(box);
                                break;
                            }
                        }
                    }
                    if (stack.size() != lines)
                        continue;
                    QString joined;
                    for (const TextBox &piece : qAsConst(stack))
                        joined += RemoveWhitespace(piece.text);
                    const QString last = RemoveWhitespace(stack.last().text);
                    if (period(joined) && !period(last)
                        && !(LooksNumeric(last) && LooksNumeric(RemoveWhitespace(stack.first().text))))
                        stacks.append(stack);
                }
                if (stacks.size() < 2)
                    continue;
                const TextRow &row = rows.at(i);
                for (const QList<TextBox> &stack : qAsConst(stacks)) {
                    TextBox heading = stack.first();
                    heading.text.clear();
                    heading.parts.clear();
                    for (const TextBox &piece : stack) {
                        heading.text += RemoveWhitespace(piece.text);
                        UniteTextBox(heading, piece);
                    }
                    // On the label's row, where the heading row reads it.
                    heading.bottom = row.centre - row.height / 2;
                    heading.top = row.centre + row.height / 2;
                    working.erase(std::remove_if(working.begin(), working.end(),
                                                 [&stack](const TextBox &box) {
                                                     return std::any_of(stack.begin(), stack.end(),
                                                                        [&box](const TextBox &piece) {
                                                                            return SameTextBox(box, piece);
                                                                        });
                                                 }),
                                  working.end());
                    working.append(heading);
                }
                return;
            }
        }
    }
}

// The statement a title names as a page prints it on a line of its own
// (资产负债表, 合并利润表, 母公司现金流量表, 合并及母公司资产负债表), its unit
// perhaps in brackets after it (利润表（单位：元）, 资产负债表(万元)) where the
// page states it nowhere else; empty for no title. The equity statement's
// (所有者权益变动表) too: printed under another, it ends that one.
QString TitleOnAPage(const QString &words)
{
    static const QRegularExpression title(QStringLiteral(
        "^(?:合并|母公司|公司|合并及母公司|合并及公司)?(资产负债表|利润表|损益表|现金流量表|所有者权益变动表|股东权益变动表)$"));
    return title.match(WithoutStatementUnitRemark(words)).captured(1);
}

bool IsTitleOnAPage(const QString &words)
{
    return !TitleOnAPage(words).isEmpty();
}

// A title's remark that it goes on: （续）, (续), （续表）, or a bare 续 (资产负债表续).
const QRegularExpression &GoesOnRemark()
{
    static const QRegularExpression goesOn(QStringLiteral("(?:[(（]续表?[)）]|续表?)$"));
    return goesOn;
}

// The title atop a page going on with its statement, perhaps saying so
// (资产负债表（续）, a continued sheet's print).
bool IsTitleGoingOn(const QString &words)
{
    return IsTitleOnAPage(QString(words).remove(GoesOnRemark()));
}

// Whether a line of the page says it goes on with a statement
// (资产负债表（续）): the page carries on the table the page before ended
// in, whether that one had a title of its own or not.
bool SaysItGoesOn(const QList<TextBox> &boxes)
{
    const QRegularExpression &goesOn = GoesOnRemark();
    for (const TextRow &row : GroupTextBoxRows(boxes, false)) {
        QString line;
        for (const TextBox &box : row.boxes)
            line += RemoveWhitespace(box.text);
        if (goesOn.match(line).hasMatch() && IsTitleGoingOn(line))
            return true;
    }
    return false;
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

// Brackets closing a remark, as a name's wrapped rest begins (）合计).
bool ClosesBracket(const QString &text)
{
    static const QRegularExpression closing(QStringLiteral("^[)）]+$"));
    return closing.match(RemoveWhitespace(text)).hasMatch();
}

bool ReadsAsAmount(const QString &text)
{
    double number = 0.0;
    return ReadStatementAmount(text, &number) == StatementAmount::Number;
}

// A page's number as a print's header or footer gives it (white space
// aside): 第2页, 第2页共3页, 共3页, 共3页第2页, 第 2 页 / 共 3 页, 2/3, - 2 -
// (also between en or em dashes), Page 2 of 3, Page 2/3.
bool IsPageNumber(const QString &line)
{
    static const QRegularExpression number(
        QStringLiteral("^(?:第[0-9]+页[/，,]?(?:共[0-9]+页)?|共[0-9]+页[/，,]?(?:第[0-9]+页)?|[0-9]+/[0-9]+"
                       "|[-‒–—―−－][0-9]+[-‒–—―−－]"
                       "|Page[0-9]+(?:(?:of|/)[0-9]+)?)$"),
        QRegularExpression::CaseInsensitiveOption);
    return number.match(line).hasMatch();
}

// A browser's footer: the page's address at the row's left, its number at
// the right (file:///…/报表.html … 2/3).
bool IsAddressAndPageNumber(const TextRow &row)
{
    QList<TextBox> boxes = row.boxes;
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    if (boxes.size() < 2 || !IsPageAddress(RemoveWhitespace(boxes.first().text)))
        return false;
    QString number;
    for (int k = boxes.size() - 1; k >= 1; --k) {
        number.prepend(RemoveWhitespace(boxes.at(k).text));
        if (IsPageNumber(number))
            return true;
    }
    return false;
}

// A mark a line sets under its glyphs' foot (an address's underscore), which
// the worker gives as a piece of its own and so a row of its own: between
// two of the line's pieces, at its foot.
bool IsMarkSetUnder(const TextBox &mark, const TextRow &line)
{
    const QString text = RemoveWhitespace(mark.text);
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPunct() || c.isSymbol(); })
        || std::fabs(mark.CentreY() - line.centre) > line.height)
        return false;
    QList<TextBox> pieces = line.boxes;
    std::sort(pieces.begin(), pieces.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    constexpr double kTouching = 1.0;
    for (int k = 1; k < pieces.size(); ++k) {
        const TextBox &before = pieces.at(k - 1);
        const TextBox &after = pieces.at(k);
        if (before.right <= mark.left + kTouching && after.left >= mark.right - kTouching
            && after.left - before.right <= mark.right - mark.left + 2 * kTouching)
            return true;
    }
    return false;
}

// A report's running header atop each of its pages (…公司 2024年年度报告,
// 2024年第三季度报告, 半年度报告摘要), a listed company's with its stock's
// code and short name after it (股票代码：600123 股票简称：甲乙股份): no
// line of a statement ends so.
bool IsRunningHeader(const QString &line)
{
    static const QRegularExpression header(QStringLiteral(
        "报告(?:全文|摘要|[(（][^()（）]*[)）])?(?:[，,；;|]?(?:[AB]股)?(?:股票|证券)(?:代码|简称)[:：]?[0-9A-Za-z*\\p{Han}]{1,12})*$"));
    constexpr int kLongestHeader = 60;
    return line.size() <= kLongestHeader && header.match(line).hasMatch();
}

// A page's number printed alone (91) at the page's foot or head, set well
// apart from the table: the first or last row of the page holding a whole
// number of a few digits and nothing else, more than a few glyphs from the
// row next to it. An amount on a line of its own stands within the table.
void ClearLonePageNumbers(QList<TextRow> &rows)
{
    constexpr double kApartGlyphs = 2.5;
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,4}$"));
    QList<int> filled;
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows.at(r).boxes.isEmpty())
            filled.append(r);
    }
    if (filled.size() < 2)
        return;
    for (const auto &[end, next] : {qMakePair(filled.first(), filled.at(1)),
                                    qMakePair(filled.last(), filled.at(filled.size() - 2))}) {
        const TextRow &row = rows.at(end);
        if (row.boxes.size() != 1 || !number.match(RemoveWhitespace(row.boxes.first().text)).hasMatch())
            continue;
        const double glyph = std::max({row.height, rows.at(next).height, 1.0});
        if (std::fabs(row.centre - rows.at(next).centre) > kApartGlyphs * glyph)
            rows[end].boxes.clear();
    }
}

// A name printed past its cell runs into the line number of the next (一
// run “－”号填列 then ）17), into the start of a minus amount typed as
// text at the left of the next cell (）-24), or into a whole amount of a
// narrow column (）121,299.18): the number goes off the run,
// its place shared out by the glyphs' widths (an ideograph's mark twice a
// digit's), and is returned; an empty box for none.
TextBox SplitNumberAfterName(TextBox *run)
{
    static const QRegularExpression shape(QStringLiteral(
        "^([）)”’」』]+)(-?[0-9]+|-?[0-9]{1,3}(?:,[0-9]{3})+(?:\\.[0-9]+)?|-?[0-9]+\\.[0-9]+)$"));
    const QRegularExpressionMatch match = shape.match(RemoveWhitespace(run->text));
    if (!match.hasMatch())
        return TextBox();
    const double marks = 2.0 * match.captured(1).size();
    const double digits = match.captured(2).size();
    TextBox number = *run;
    number.text = match.captured(2);
    number.labelTail = false;
    number.left = run->left + (run->right - run->left) * marks / (marks + digits);
    run->text = match.captured(1);
    run->right = number.left;
    return number;
}

// How many of the last parts of a segment are the start of an amount or
// a line number that a name cut at its cell's edge runs into (损失以 then
// -254, where -254,133.62 is typed at the next cell's left): figures after
// a word, the first a digit or a sign and a digit.
int TrailingFigures(const QList<TextBox> &parts)
{
    static const QRegularExpression start(QStringLiteral("^[(（+-]?[0-9]"));
    int first = parts.size();
    while (first > 0 && LooksNumeric(parts.at(first - 1).text))
        --first;
    if (first == 0 || first == parts.size() || !start.match(RemoveWhitespace(parts.at(first).text)).hasMatch())
        return 0;
    // The figures that close a bracket the name opens are its note's
    // reference (货币资金(五、 then 1)).
    int open = 0;
    for (int i = 0; i < first; ++i)
        open += OpenBrackets(parts.at(i).text);
    for (int i = first; i < parts.size() && open > 0; ++i) {
        if (parts.at(i).text.contains(QLatin1Char(')')) || parts.at(i).text.contains(QChar(0xFF09)))
            return 0;
    }
    return parts.size() - first;
}

// The left edges of the page's figures below its header (boxes or their
// runs that begin with a digit), sorted: a left-aligned column's amounts
// begin at one edge down the page.
QVector<double> FigureLefts(const QList<TextBox> &boxes, double headerLine)
{
    QVector<double> lefts;
    for (const TextBox &box : boxes) {
        if (box.CentreY() >= headerLine)
            continue;
        for (const TextBox &run : box.parts.isEmpty() ? QList<TextBox>{box} : box.parts) {
            const QString text = RemoveWhitespace(run.text);
            if (!text.isEmpty() && text.front().isDigit() && LooksNumeric(text))
                lefts.append(run.left);
        }
    }
    std::sort(lefts.begin(), lefts.end());
    return lefts;
}

// A name cut at its cell's edge that ends in a hyphen (Total non-current
// cut to Total non-) runs into the next cell's amount: the worker gives
// "-85" as one run. Its dash is the name's where it stands a sign's width
// before the edge the column's amounts begin at down the page, not at it.
// Moves the dash onto the run before it; true where it did.
bool TakeHyphenOffFigures(TextBox *name, TextBox *figures, const QVector<double> &figureLefts)
{
    static const QRegularExpression signed_(QStringLiteral("^-[0-9]"));
    if (!signed_.match(RemoveWhitespace(figures->text)).hasMatch() || name->text.isEmpty()
        || name->text.back().toLatin1() == 0 || !name->text.back().isLetter())
        return false;
    constexpr double kSignPerHeight = 0.6;
    constexpr int kColumnLines = 3;
    const double reach = kSignPerHeight * figures->Height();
    for (int i = 0; i < figureLefts.size();) {
        int j = i;
        while (j < figureLefts.size() && figureLefts.at(j) - figureLefts.at(i) <= 1.0)
            ++j;
        const double edge = figureLefts.at(i);
        if (j - i >= kColumnLines && figures->left < edge - 1.0 && edge - figures->left <= reach) {
            name->text += QLatin1Char('-');
            name->right = edge;
            figures->text = RemoveWhitespace(figures->text).mid(1);
            figures->left = edge;
            return true;
        }
        i = j;
    }
    return false;
}

// A glyph's share of a run's width: an ideograph's twice a digit's.
double GlyphWidth(QChar c)
{
    return c.unicode() > 0x2E80 ? 2.0 : 1.0;
}

// The first glyphs of a run up to count glyphs that are no white space, as
// a box of its share of the run's width.
TextBox RunStart(const TextBox &run, int count)
{
    TextBox start = run;
    start.text.clear();
    double width = 0.0;
    double all = 0.0;
    int taken = 0;
    for (const QChar c : run.text) {
        all += GlyphWidth(c);
        if (taken == count)
            continue;
        start.text += c;
        width += GlyphWidth(c);
        taken += c.isSpace() ? 0 : 1;
    }
    start.text = start.text.trimmed();
    start.right = run.left + (all > 0 ? (run.right - run.left) * width / all : 0.0);
    return start;
}

// The pieces of figures after run on its line a glyph's gap apart (a scan's
// , 420 , 530 . 60 after 6), left to right; their indices in boxes.
QList<int> FiguresAfter(const QList<TextBox> &boxes, const TextBox &run)
{
    QList<int> pieces;
    TextBox reach = run;
    for (bool more = true; more;) {
        more = false;
        for (int j = 0; j < boxes.size(); ++j) {
            const TextBox &box = boxes.at(j);
            if (pieces.contains(j) || !LooksNumeric(box.text) || box.left < reach.right - 1
                || box.left > reach.right + run.Height() / 2 || box.bottom >= run.top || box.top <= run.bottom)
                continue;
            pieces << j;
            reach.right = box.right;
            more = true;
            break;
        }
    }
    return pieces;
}

// A scan's amount a glyph of its first group misread, run into by a name
// cut at its cell's edge (Revenue1B6,420,530.60: Revenue, then 186,420,530.60
// with B for 8), in one word or the worker's pieces: the group's glyphs
// before the figures are the amount's. The name goes on as its own box and
// the amount stands apart, as a misread amount printed on its own does; a
// name's letters alone before the figures (Cost then 1,234.00) are the name's.
QList<TextBox> MisreadAmountsApart(const QList<TextBox> &boxes)
{
    static const QRegularExpression figures(QStringLiteral("([0-9]{1,2})((?:,[0-9]{3})+(?:\\.[0-9]{2})?)$"));
    static const QRegularExpression glyph(QStringLiteral("^[0-9A-Za-z]$"));
    static const QRegularExpression misreadStart(QStringLiteral("[A-Za-z][0-9]{1,2}$"));
    QSet<int> taken;
    QList<TextBox> out;
    for (int i = 0; i < boxes.size(); ++i) {
        if (taken.contains(i))
            continue;
        const TextBox &box = boxes.at(i);
        QString word = RemoveWhitespace(box.text);
        TextBox whole = box;
        const QList<int> pieces = misreadStart.match(word).hasMatch() ? FiguresAfter(boxes, box) : QList<int>();
        for (const int j : pieces) {
            word += RemoveWhitespace(boxes.at(j).text);
            UniteTextBox(whole, boxes.at(j));
        }
        const QRegularExpressionMatch match = figures.match(word);
        int group = 0;  // the glyphs before the figures the first group holds
        for (int k = 1; match.hasMatch() && k <= 3 - match.captured(1).size(); ++k) {
            const int at = match.capturedStart() - k;
            if (at < 1 || !glyph.match(word.mid(at, 1)).hasMatch())
                break;
            const QString start = word.mid(at, k);
            if (std::any_of(start.begin(), start.end(), [](QChar c) { return c.isDigit(); })
                && !word.at(at - 1).isDigit() && IsMisreadAmount(word.mid(at)))
                group = k;
        }
        const int nameGlyphs = match.capturedStart() - group;
        if (group == 0 || nameGlyphs > RemoveWhitespace(box.text).size()) {
            out.append(box);
            continue;
        }
        for (const int j : pieces)
            taken.insert(j);
        TextBox name = RunStart(box, nameGlyphs);
        TextBox amount = whole;
        amount.text = word.mid(nameGlyphs);
        amount.parts.clear();
        amount.left = name.right;
        name.parts.clear();
        int counted = 0;
        for (const TextBox &part : box.parts) {
            const int glyphs = RemoveWhitespace(part.text).size();
            if (counted < nameGlyphs)
                name.parts.append(counted + glyphs <= nameGlyphs ? part : RunStart(part, nameGlyphs - counted));
            counted += glyphs;
        }
        out << name << amount;
    }
    return out;
}

// A run of an amount's digits with a letter read for one (13l, O56):
// the amount's whole, no name's tail.
bool IsMisreadRun(const QString &text)
{
    const QString word = text.trimmed();
    return !MisreadPieceDigits(word).isEmpty()
           && std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

bool IsCurrencySign(const QString &text)
{
    const QString word = RemoveWhitespace(text);
    return word == QString(QChar(0x00A5)) || word == QString(QChar(0xFFE5));
}

bool IsLoneMinus(const QString &text)
{
    const QString word = RemoveWhitespace(text);
    return word.size() == 1
           && (word.at(0) == QLatin1Char('-') || word.at(0) == QChar(0xFF0D) || word.at(0) == QChar(0x2212));
}

// Whether a box of a shares more than a unit of its width with a box of b;
// in n log n, as a crafted page's rows can hold thousands of boxes.
bool Overlap(const QList<TextBox> &a, QList<TextBox> b)
{
    const auto byLeft = [](const TextBox &x, const TextBox &y) { return x.left < y.left; };
    std::sort(b.begin(), b.end(), byLeft);
    QVector<double> reach(b.size());  // the furthest right of b's boxes up to each
    for (int i = 0; i < b.size(); ++i)
        reach[i] = i == 0 ? b.at(i).right : std::max(reach.at(i - 1), b.at(i).right);
    return std::any_of(a.begin(), a.end(), [&](const TextBox &box) {
        TextBox edge;
        edge.left = box.right - 1;
        const int before = std::lower_bound(b.begin(), b.end(), edge, byLeft) - b.begin();
        return before > 0 && reach.at(before - 1) - box.left > 1;
    });
}

// A line that names an item: a section's heading (流动资产：) has no amounts.
bool NamesAnItem(const TextRow &row)
{
    if (HoldsOnlyPiecesOfALine(row))
        return false;
    QString line;
    for (const TextBox &box : row.boxes)
        line += RemoveWhitespace(box.text);
    return !line.endsWith(QChar(0xFF1A)) && !line.endsWith(QLatin1Char(':'));
}

bool IsSeparatorPiece(const TextBox &box)
{
    const QString word = RemoveWhitespace(box.text);
    return word == QStringLiteral(",") || word == QStringLiteral(".") || word == QStringLiteral("，");
}

bool IsDigitsPiece(const TextBox &box)
{
    static const QRegularExpression digits(QStringLiteral("^[(（+-]?[0-9]+$"));
    return digits.match(RemoveWhitespace(box.text)).hasMatch();
}

// How far a separator stands from the foot of the digits it follows (-1
// when it follows none): a font that gives an amount in glyph pieces sets
// its separators on the baseline, below its digits' middle.
double SeatOn(const TextBox &separator, const TextBox &digits)
{
    constexpr double kFollowGap = 2.5;
    constexpr double kFootPerHeight = 0.4;
    const double gap = separator.left - digits.right;
    const double foot = std::fabs(digits.bottom - separator.bottom);
    if (!IsSeparatorPiece(separator) || !IsDigitsPiece(digits) || gap < -1
        || gap > std::max(kFollowGap, kFootPerHeight * digits.Height()) || foot > kFootPerHeight * digits.Height())
        return -1;
    return foot;
}

// Where the amounts of a line stand part of a row off it, a separator can
// fall on another line's row (SeatOn): each one below the header goes on
// the row of the digits it follows, those whose foot it stands at; so
// does a row of separators alone (a font whose separators' boxes hang
// from the baseline, their middles below the digits' foot). Other
// separators on a row of their own join a line by the label lines' rule.
void SeatSeparators(QList<TextRow> &rows, double headerLine)
{
    constexpr int kRowsAround = 2;
    constexpr int kLookedBack = 4;
    const auto byLeft = [](const TextBox &a, const TextBox &b) { return a.left < b.left; };
    for (int r = 0; r < rows.size(); ++r) {
        const QList<TextBox> &own = rows.at(r).boxes;
        const bool separatorsAlone = !own.isEmpty() && std::all_of(own.begin(), own.end(), IsSeparatorPiece);
        // A name's next line in its cell, the line of amounts centred
        // between its lines, takes the separators hanging from their foot.
        const bool besideAName = std::any_of(own.begin(), own.end(), [](const TextBox &box) {
            return !IsSeparatorPiece(box) && !LooksNumeric(box.text);
        });
        if (rows.at(r).centre >= headerLine
            || (std::none_of(own.begin(), own.end(), IsDigitsPiece) && !separatorsAlone && !besideAName))
            continue;
        for (int j = 0; j < rows.at(r).boxes.size(); ++j) {
            const TextBox separator = rows.at(r).boxes.at(j);
            if (!IsSeparatorPiece(separator))
                continue;
            int seat = -1;
            double nearest = 0.0;
            for (int d = std::max(r - kRowsAround, 0); d <= std::min(r + kRowsAround, int(rows.size()) - 1); ++d) {
                // The digits it follows end at its left: among the few boxes
                // of the row (left to right) that start before it.
                const QList<TextBox> &boxes = rows.at(d).boxes;
                const auto end = std::upper_bound(boxes.begin(), boxes.end(), separator, byLeft);
                for (auto it = end; it != boxes.begin() && end - it < kLookedBack;) {
                    const double foot = SeatOn(separator, *--it);
                    if (foot >= 0 && (seat < 0 || foot < nearest)) {
                        seat = d;
                        nearest = foot;
                    }
                }
            }
            if (seat < 0 || seat == r)
                continue;
            rows[r].boxes.removeAt(j--);
            QList<TextBox> &boxes = rows[seat].boxes;
            boxes.insert(std::upper_bound(boxes.begin(), boxes.end(), separator, byLeft), separator);
        }
    }
}

// A printer that sets a row's cells at different heights (a name at the foot
// of its cell, the amounts at its top) puts a line's amounts part of a row
// off it, their separators (set low) sometimes on a row of their own: a row
// of amounts alone below the header goes on the one line next to it, above
// or below, that names an item and has nothing where they stand, with the
// rows of separators between them. The digits under a lone minus a cell's
// line above are that minus's (JoinWrappedSigns); where two lines could
// take them, the label lines' rule decides or the page is refused
// (NamelessAmount).
void MergeStrayAmounts(QList<TextRow> &rows, double headerLine)
{
    constexpr double kStrayReach = 2.0;  // row heights
    const auto below = [headerLine](const TextRow &row) { return row.centre < headerLine - 1; };
    // A row of nil marks alone is a line's too: a dash is set higher than
    // the line's name.
    const auto nilMarks = [](const TextRow &row) {
        return !row.boxes.isEmpty()
               && std::all_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) { return IsNilMark(box.text); });
    };
    const auto stray = [&below, &nilMarks](const TextRow &row) {
        return below(row) && (HoldsAmount(row) || nilMarks(row)) && HoldsOnlyPiecesOfALine(row);
    };
    for (int i = 0; i < rows.size(); ++i) {
        if (!stray(rows.at(i)))
            continue;
        const TextRow &amounts = rows.at(i);
        const auto reach = [&](int k, double heights) {
            return std::fabs(rows.at(k).centre - amounts.centre)
                   <= heights * std::max(rows.at(k).height, amounts.height);
        };
        // The next row up or down past empty rows and rows of separators,
        // and the rows of separators passed.
        const auto next = [&](int step, QList<int> *passed) {
            for (int k = i + step; k >= 0 && k < rows.size(); k += step) {
                if (rows.at(k).boxes.isEmpty())
                    continue;
                if (!below(rows.at(k)) || HoldsAmount(rows.at(k)) || !HoldsOnlyPiecesOfALine(rows.at(k)))
                    return k;
                passed->append(k);
            }
            return -1;
        };
        QList<int> passedAbove;
        QList<int> passedBelow;
        const int above = next(-1, &passedAbove);
        const int under = next(1, &passedBelow);
        QList<TextBox> minuses;
        if (above >= 0 && reach(above, kWrappedLinePitch)) {
            std::copy_if(rows.at(above).boxes.begin(), rows.at(above).boxes.end(), std::back_inserter(minuses),
                         [](const TextBox &box) { return IsLoneMinus(box.text); });
        }
        if (Overlap(minuses, amounts.boxes))
            continue;
        int owner = -1;
        QList<int> taken;
        QList<int> beyond;  // the rows of separators on its other side
        int owners = 0;
        for (const auto &[k, passed, other] : {std::make_tuple(above, passedAbove, passedBelow),
                                               std::make_tuple(under, passedBelow, passedAbove)}) {
            if (k < 0 || !below(rows.at(k)) || !reach(k, kStrayReach) || !NamesAnItem(rows.at(k))
                || Overlap(rows.at(k).boxes, amounts.boxes))
                continue;
            owner = k;
            taken = passed;
            beyond = other;
            ++owners;
        }
        if (owners != 1)
            continue;
        // Its own separators set below its digits' row go with them.
        for (const int k : qAsConst(beyond)) {
            const QList<TextBox> &separators = rows.at(k).boxes;
            if (std::all_of(separators.begin(), separators.end(), [&amounts](const TextBox &separator) {
                    return std::any_of(amounts.boxes.begin(), amounts.boxes.end(),
                                       [&separator](const TextBox &digits) { return SeatOn(separator, digits) >= 0; });
                }))
                taken.append(k);
        }
        taken.append(i);
        for (const int k : qAsConst(taken)) {
            rows[owner].boxes.append(rows.at(k).boxes);
            rows[k].boxes.clear();
        }
        std::stable_sort(rows[owner].boxes.begin(), rows[owner].boxes.end(),
                         [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    }
}

// A value column's boxes, left to right, as one text.
QString ValueText(QList<TextBox> bucket)
{
    std::stable_sort(bucket.begin(), bucket.end(),
                     [](const TextBox &a, const TextBox &b) { return ReadingOrder(a, b, false); });
    QString joined;
    for (const TextBox &box : qAsConst(bucket))
        joined += box.text.trimmed();
    return joined;
}

// A cell too narrow for a negative amount wraps it after its full-width
// minus (－ over 45,836,970.85), the minus alone like a nil mark: a data row
// of amounts alone, each under a lone minus of the row a cell's line above,
// gives that row its amounts, each with its sign.
void JoinWrappedSigns(QVector<QVector<QList<TextBox>>> &placed, const QList<TextRow> &rows,
                      const StatementHeader &header)
{
    for (int d = 1; d < placed.size() && d < rows.size(); ++d) {
        QVector<QList<TextBox>> &upper = placed[d - 1];
        QVector<QList<TextBox>> &lower = placed[d];
        if (std::fabs(rows.at(d - 1).centre - rows.at(d).centre)
            > kWrappedLinePitch * std::max(rows.at(d - 1).height, rows.at(d).height))
            continue;
        bool any = false;
        bool joins = true;
        for (int c = 0; c < lower.size() && c < upper.size() && joins; ++c) {
            if (lower.at(c).isEmpty())
                continue;
            double number = 0.0;
            joins = !header.labelColumn.at(c) && !header.referenceColumn.at(c)
                    && IsLoneMinus(ValueText(upper.at(c))) && ParseTextAmount(ValueText(lower.at(c)), &number)
                    && number >= 0;
            any = true;
        }
        if (!any || !joins)
            continue;
        for (int c = 0; c < lower.size(); ++c) {
            if (lower.at(c).isEmpty())
                continue;
            TextBox amount = upper.at(c).first();
            for (const TextBox &box : qAsConst(lower.at(c)))
                UniteTextBox(amount, box);
            amount.text = QLatin1Char('-') + ValueText(lower.at(c));
            upper[c] = {amount};
            lower[c].clear();
        }
    }
}

// Whether the side of label column c holds an amount on a data row: a
// figure or a nil dash in one of its value columns (not its 行次 or
// references).
bool SideHoldsAmount(const QVector<QList<TextBox>> &buckets, int c, const StatementHeader &header)
{
    for (int v = c + 1; v < buckets.size() && !header.labelColumn.at(v); ++v) {
        double number = 0.0;
        const QString text = ValueText(buckets.at(v));
        if (!header.referenceColumn.at(v) && RemoveWhitespace(header.boxes.at(v).text) != QStringLiteral("行次")
            && (ParseTextAmount(text, &number) || IsNilMark(text)))
            return true;
    }
    return false;
}

QString LabelText(const QList<TextBox> &bucket)
{
    QString text;
    for (const TextBox &box : bucket)
        text += RemoveWhitespace(box.text);
    return text;
}

// Whether a line is a form's heading (流动负债：, with its translation or
// without): no rest of the name above it, however near the print sets it
// (an office suite's, its line without figures nearer the line above than
// the rows of figures stand).
bool IsFormHeading(const QString &line)
{
    return PrintedAsAFormHeading(ReadStatementLineName(StatementChineseText(line)).canon);
}

// A name its cell wrapped, one side of a two-sided sheet at a time: its
// lines on two data rows (the other side's lines keep those rows), one of
// them without the side's amounts, are one name: where the rest closes a
// bracket the first line opens, no further apart than a row; where the
// first line fills its cell (ends within a glyph and a half of the next
// column's heading) and the rest starts no line of its own (一年内到期的
// 非流动 over 负债), closer than rows, or no further than a row where the
// name says it goes on (a rest beginning ）, ： or 的, a total's word, a
// first line ending 的, 及, 和) or the print does (a first line bare of
// figures, its line number too, on a side that prints its lines of nothing
// or numbers every line it gives figures). The name goes to the
// row holding its amounts, or stays on the first where neither does.
void JoinWrappedNameCells(QVector<QVector<QList<TextBox>>> &placed, const QList<TextRow> &rows,
                          const StatementHeader &header)
{
    // A cell's lines stand closer than the table's rows; a name that says
    // it goes on (a bracket it closes) no further than a row.
    constexpr double kCellLines = 0.95;
    constexpr double kSaidLines = 1.1;
    constexpr double kBareTotalLines = 1.5;
    // The table's row pitch: the median distance of its rows of amounts.
    QVector<double> apart;
    int previous = -1;
    for (int d = 0; d < rows.size(); ++d) {
        if (!HoldsAmount(rows.at(d)))
            continue;
        if (previous >= 0)
            apart.append(rows.at(previous).centre - rows.at(d).centre);
        previous = d;
    }
    if (apart.isEmpty() || rows.size() != placed.size())
        return;
    std::nth_element(apart.begin(), apart.begin() + apart.size() / 2, apart.end());
    const double pitch = apart.at(apart.size() / 2);
    static const QRegularExpression rest(QStringLiteral("^(?:[）)：:的]|[）)]*(?:合计|总计|小计)$)"));
    static const QRegularExpression lineStart(QStringLiteral(
        "^(?:[一二三四五六七八九十]+、|[（(][一二三四五六七八九十0-9]+[）)]|[0-9]+[.．、]|(?:其中|加|减)[：:])"));
    static const QRegularExpression open(QStringLiteral("[的及和、（(]$"));
    static const QRegularExpression bareTotalRest(QStringLiteral("^(?:合计|总计)$"));
    // Whether a side's value columns (its 行次 too) hold nothing on a row.
    const auto bare = [&header](const QVector<QList<TextBox>> &buckets, int c) {
        for (int v = c + 1; v < buckets.size() && !header.labelColumn.at(v); ++v) {
            if (!header.referenceColumn.at(v) && !buckets.at(v).isEmpty())
                return false;
        }
        return true;
    };
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!header.labelColumn.at(c))
            continue;
        const double cellEnd = c + 1 < header.boxes.size() ? header.boxes.at(c + 1).left
                                                           : std::numeric_limits<double>::infinity();
        // A side that prints its lines of nothing (0.00, -), or numbers
        // every line it gives figures (行次), leaves no line bare: a bare line
        // filling its cell is a name's first.
        bool printsNil = false;
        bool numbered = false;
        bool unnumbered = false;
        for (const QVector<QList<TextBox>> &buckets : qAsConst(placed)) {
            const bool amounts = SideHoldsAmount(buckets, c, header);
            for (int v = c + 1; v < buckets.size() && !header.labelColumn.at(v); ++v) {
                double number = 0.0;
                const QString text = ValueText(buckets.at(v));
                const bool lineNumber = RemoveWhitespace(header.boxes.at(v).text) == QStringLiteral("行次");
                printsNil = printsNil || (!lineNumber && (IsNilMark(text) || (ParseTextAmount(text, &number) && number == 0.0)));
                numbered = numbered || (lineNumber && amounts && !text.isEmpty());
                unnumbered = unnumbered || (lineNumber && amounts && text.isEmpty());
            }
        }
        printsNil = printsNil || (numbered && !unnumbered);
        for (int d = 1; d < placed.size(); ++d) {
            QList<TextBox> &upper = placed[d - 1][c];
            QList<TextBox> &lower = placed[d][c];
            if (upper.isEmpty() || lower.isEmpty())
                continue;
            const bool upperAmounts = SideHoldsAmount(placed.at(d - 1), c, header);
            const bool lowerAmounts = SideHoldsAmount(placed.at(d), c, header);
            if (upperAmounts && lowerAmounts)
                continue;
            const QString first = LabelText(upper);
            const QString second = LabelText(lower);
            // The signatures under the table (制表人：…) are no rest of a name,
            // nor a title block's company row printed again (编制单位：…).
            // Nor goes on a name that ended (负债合计, …号填列）): the line
            // under it, as near in a narrow cell, begins the next.
            if (IsStatementSignature(first) || IsStatementSignature(second) || IssuerLabel().match(first).hasMatch()
                || IssuerLabel().match(second).hasMatch() || IsFormHeading(second) || EndsItsName(first))
                continue;
            const TextBox &last = *std::max_element(upper.begin(), upper.end(), [](const TextBox &a, const TextBox &b) {
                return a.right < b.right;
            });
            constexpr double kFillingGlyphs = 1.5;
            const double gap = rows.at(d - 1).centre - rows.at(d).centre;
            const bool fills = last.right >= cellEnd - kFillingGlyphs * std::max(last.Height(), 1.0)
                               && !lineStart.match(second).hasMatch() && !first.endsWith(QChar(0xFF1A))
                               && !first.endsWith(QLatin1Char(':'));
            const bool said = rest.match(second).hasMatch() || open.match(first).hasMatch();
            // A bare 总计 under a name without amounts is the rest of it,
            // wherever the name ends (a line typed over two in its cell),
            // its lines as far apart as the table's rows.
            const bool bareTotal = bareTotalRest.match(second).hasMatch() && !upperAmounts
                                   && !first.endsWith(QChar(0xFF1A)) && !first.endsWith(QLatin1Char(':'));
            const bool oneName = (OpenBrackets(first) > 0 && OpenBrackets(first + second) <= 0
                                  && gap <= kSaidLines * pitch)
                                 || (fills && gap <= (said || (printsNil && lowerAmounts && bare(placed.at(d - 1), c))
                                                           ? kSaidLines : kCellLines) * pitch)
                                 || (bareTotal && gap <= kBareTotalLines * pitch);
            if (!oneName)
                continue;
            if (lowerAmounts && !upperAmounts) {
                lower = upper + lower;
                upper.clear();
            } else {
                upper += lower;
                lower.clear();
            }
        }
    }
}

// The first amount of a data row that names no item, an amount the page
// sets on no line of its own; empty for none. A line number alone is none.
// Each side of a two-sided balance sheet names its own lines: an amount
// under the claims' columns beside an asset's name is on no line either.
QString NamelessAmount(const QVector<QVector<QList<TextBox>>> &placed, const StatementHeader &header)
{
    for (const QVector<QList<TextBox>> &buckets : placed) {
        bool named = false;  // the side's label column so far holds a name
        for (int c = 0; c < buckets.size(); ++c) {
            if (header.labelColumn.at(c)) {
                named = !buckets.at(c).isEmpty();
                continue;
            }
            double number = 0.0;
            const QString text = ValueText(buckets.at(c));
            if (!named && !buckets.at(c).isEmpty() && !header.referenceColumn.at(c)
                && RemoveWhitespace(header.boxes.at(c).text) != QStringLiteral("行次")
                && ParseTextAmount(text, &number))
                return text;
        }
    }
    return QString();
}

void FillDataRow(WorkbookSheet &sheet, int r, QVector<QList<TextBox>> buckets, const StatementHeader &header)
{
    const int n = header.boxes.size();
    for (int c = 0; c < n; ++c) {
        QList<TextBox> &bucket = buckets[c];
        if (bucket.isEmpty())
            continue;
        const bool label = header.labelColumn.at(c);
        const bool note = header.referenceColumn.at(c);
        // A label's boxes come line by line (AttachLabelLines); a value
        // column's left to right.
        QString joined;
        if (label) {
            for (const TextBox &box : qAsConst(bucket))
                joined += box.text.trimmed();
        } else {
            joined = ValueText(bucket);
        }
        if (joined.isEmpty())
            continue;
        WorkbookCell cell;
        double number = 0.0;
        if (!label && !note && ParseTextAmount(joined, &number)) {
            cell.type = WorkbookCell::Number;
            cell.number = number;
            cell.text = joined;   // as printed (12,000,000.00), for a reader that shows the page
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

// A heading row whose one label is the assets' (资产), and one whose first
// label is the claims' (负债和所有者权益).
// The first amount column a heading's box stands over from its left edge
// on (the companies whose amounts each pair holds, each name merged over
// its pair, reaching over the 行次 before it): -1 where it starts over a
// label column.
int AmountColumnUnder(const TextBox &box, const StatementHeader &header)
{
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!WithinValueColumn(box.left, header, c))
            continue;
        if (header.labelColumn.at(c) || header.referenceColumn.at(c))
            return -1;
        const bool lineNumber = RemoveWhitespace(header.boxes.at(c).text) == QStringLiteral("行次");
        if (lineNumber && c + 1 < header.boxes.size() && !header.labelColumn.at(c + 1)
            && header.boxes.at(c + 1).left < box.right)
            return c + 1;
        return lineNumber ? -1 : c;
    }
    return -1;
}

// Whether a box is a word of a heading row printed again (or a piece of
// one): inside one of its words, and no amount with its decimals.
bool InHeadingWord(const TextBox &box, const QList<TextBox> &heading)
{
    static const QRegularExpression amount(QStringLiteral("^[(（-]?[0-9][0-9,]*[.][0-9]+[)）]?$"));
    if (amount.match(RemoveWhitespace(box.text)).hasMatch())
        return false;
    return std::any_of(heading.begin(), heading.end(), [&box](const TextBox &word) {
        return !LooksNumeric(word.text) && box.left >= word.left - 0.5 && box.right <= word.right + 0.5
               && box.bottom < word.top && word.bottom < box.top;
    });
}

// The words of a row under a heading row printed again that repeat the row
// under the page's heading row (a bilingual heading's English), each at its
// place, one over a column of figures at least; empty otherwise.
QList<TextBox> WordsRepeating(const TextRow &row, const TextRow &original, const StatementHeader &header)
{
    QList<TextBox> words;
    for (const TextBox &box : row.boxes) {
        if (!LooksNumeric(box.text) && std::any_of(original.boxes.begin(), original.boxes.end(), [&box](const TextBox &word) {
                return RemoveWhitespace(word.text) == RemoveWhitespace(box.text) && std::fabs(word.left - box.left) <= 1;
            }))
            words.append(box);
    }
    const bool overFigures = std::any_of(words.begin(), words.end(), [&header](const TextBox &word) {
        for (int c = 0; c < header.boxes.size(); ++c) {
            if (!header.labelColumn.at(c) && word.left < header.boxes.at(c).right && header.boxes.at(c).left < word.right)
                return true;
        }
        return false;
    });
    return overFigures ? words : QList<TextBox>();
}

// Whether a row right above the heading row heads its amount columns alone:
// words over them, two at least, none over a label column.
bool HeadsValueColumns(const TextRow &row, const QList<TextRow> &rows, const StatementHeader &header)
{
    if (row.boxes.size() < 2)
        return false;
    for (const TextRow &other : rows) {
        if (!other.boxes.isEmpty() && other.centre > header.line + 1 && other.centre < row.centre - 1)
            return false;  // not the row right above
    }
    return std::all_of(row.boxes.begin(), row.boxes.end(), [&header](const TextBox &box) {
        return AmountColumnUnder(box, header) >= 0 && !LooksNumeric(box.text);
    });
}

// Such a row's words each in the amount column it stands over.
void FillOverValueColumns(WorkbookSheet &sheet, int r, const TextRow &row, const StatementHeader &header)
{
    for (const TextBox &box : row.boxes) {
        const int c = AmountColumnUnder(box, header);
        WorkbookCell cell;
        cell.type = WorkbookCell::Text;
        cell.text = (sheet.CellText(r, c) + box.text).trimmed();
        sheet.SetCell(r, c, cell);
    }
}

// The title block's words a print set on the heading row (编制单位, its
// date and unit, their cell's lines running up over the headings' row):
// the row's boxes that hold no heading and no heading holds, left to right.
QList<TextBox> TitleWordsOnHeadings(const TextRow &row, const StatementHeader &header)
{
    QList<TextBox> words;
    for (const TextBox &box : row.boxes) {
        const QString text = RemoveWhitespace(box.text);
        const bool heading = std::any_of(header.boxes.begin(), header.boxes.end(), [&](const TextBox &word) {
            const QString held = RemoveWhitespace(word.text);
            return word.left < box.right && box.left < word.right && (held.contains(text) || text.contains(held));
        });
        if (!heading && !text.isEmpty())
            words.append(box);
    }
    std::stable_sort(words.begin(), words.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    return words;
}

bool HeadsAssetsAlone(const StatementHeader &header)
{
    QStringList labels;
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (header.labelColumn.at(c))
            labels << RemoveWhitespace(header.boxes.at(c).text);
    }
    return labels == QStringList{QStringLiteral("资产")};
}

bool HeadsClaims(const StatementHeader &header)
{
    const int first = header.labelColumn.indexOf(true);
    const QString label = first < 0 ? QString() : RemoveWhitespace(header.boxes.at(first).text);
    return label.startsWith(QStringLiteral("负债和")) || label.startsWith(QStringLiteral("负债及"));
}

// Whether a table's lines are of the statement the page's title says goes
// on (资产负债表（续）), by its forms: a run of its lines, or its lines
// mostly (a narrow print runs some amounts into the next name); true where
// no title says so. After an income statement, or a table of the notes
// (whatever its heading names), the page goes on with its own statement,
// not with the table.
bool OfTheStatementGoingOn(const StatementHeader &table, const QList<TextBox> &boxes)
{
    const QString goingOn = StatementGoingOn(boxes);
    if (goingOn != QStringLiteral("资产负债表") && goingOn != QStringLiteral("利润表"))
        return true;
    QStringList names;
    for (const QStringList &row : table.lineNames)
        names << row;
    // The table's lines begin at its first line a form prints: rows with
    // figures above it are its title block's (2024年1—12月, 2024年度).
    const auto firstLine = std::find_if(names.begin(), names.end(),
                                        [&goingOn](const QString &name) { return PrintedByAForm(goingOn, name); });
    if (firstLine != names.end())
        names.erase(names.begin(), firstLine);
    // A table of its heading alone (its lines all on the page going on) is
    // no other statement's either.
    const auto printed = std::count_if(names.begin(), names.end(),
                                       [&goingOn](const QString &name) { return PrintedByAForm(goingOn, name); });
    return HoldsFormRun(goingOn, names) || 2 * printed >= names.size();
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

} // namespace

bool IsStatementTable(const QList<TextBox> &boxes, const QString &pageText)
{
    if (!HoldsStatementLines(pageText))
        return false;
    const auto read = [](const QString &words) {
        const QString title = TitleOnAPage(words);
        return title == QStringLiteral("资产负债表") || title == QStringLiteral("利润表") || title == QStringLiteral("损益表");
    };
    for (const TextRow &row : GroupTextBoxRows(boxes, false)) {
        QString line;
        for (const TextBox &box : row.boxes) {
            const QString word = RemoveWhitespace(box.text);
            if (read(word))
                return true;
            line += word;
        }
        if (read(line))
            return true;
    }
    return false;
}

namespace {

// Whether a line of a page heads a statement's notes.
bool HeadsNotes(const TextRow &row)
{
    {
        // A table's heading row (项目 | 附注 | 2024年12月31日 …, repeated
        // atop a statement's later page) heads no notes.
        if (std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
                const QList<TextBox> words = HeadingWords(box);
                return IsLabelBox(box) || std::any_of(words.begin(), words.end(), IsLabelBox);
            }))
            return false;
        // A piece of a sentence (…以及相关财务报表附注, then its 。 a box of
        // its own) heads nothing.
        static const QRegularExpression sentence(QStringLiteral("[，。；,;]"));
        QString line;
        for (const TextBox &box : row.boxes)
            line += RemoveWhitespace(box.text);
        if (sentence.match(line).hasMatch())
            return false;
        return IsNotesHeading(line) || std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
                   return IsNotesHeading(RemoveWhitespace(box.text));
               });
    }
}

} // namespace

QString StatementGoingOn(const QList<TextBox> &boxes)
{
    for (const TextRow &row : GroupTextBoxRows(boxes, false)) {
        QString line;
        for (const TextBox &box : row.boxes)
            line += RemoveWhitespace(box.text);
        if (GoesOnRemark().match(line).hasMatch() && IsTitleGoingOn(line))
            return TitleOnAPage(line.remove(GoesOnRemark()));
    }
    return QString();
}

bool HoldsNotesHeading(const QList<TextBox> &boxes)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    return std::any_of(rows.begin(), rows.end(), HeadsNotes);
}

QList<TextBox> AboveNotesHeading(const QList<TextBox> &boxes)
{
    QList<TextBox> above;
    for (const TextRow &row : GroupTextBoxRows(boxes, false)) {
        if (HeadsNotes(row))
            return above;
        above << row.boxes;
    }
    return boxes;
}

namespace {

QString MissingHeaderProblem(int pageNumber)
{
    return QStringLiteral("PDF第%1页是报表，但未识别到它的表头行（项目或资产，以及期末余额、本期金额等金额列名所在的一行），"
                          "未导入。请导入原始 Excel 报表或财务软件导出的 PDF。")
        .arg(pageNumber);
}

// A heading row of one amount column over a table a print cut: its other
// columns on the pages after, or amounts of its lines past the column.
QString CutColumnsProblem(const StatementHeader &header)
{
    QString heading;
    for (int c = 0; c < header.boxes.size(); ++c) {
        const QString word = RemoveWhitespace(header.boxes.at(c).text);
        if (!header.labelColumn.at(c) && !header.referenceColumn.at(c) && word != QStringLiteral("行次"))
            heading = word;
    }
    return QStringLiteral("PDF第%1页的表头只有“%2”一个金额列，报表的各列可能在打印时被分到了几页上，未导入。"
                          "请导入原始 Excel 报表，或打印时将报表缩放为一页宽后重新打印为 PDF。")
        .arg(header.page)
        .arg(heading);
}

QString PageProblem(int pageNumber, const QString &problem)
{
    // Advice a scan's holder can follow too.
    return QStringLiteral("PDF第%1页%2，未导入。请导入原始 Excel 报表或财务软件导出的 PDF（打印的 PDF 可加宽金额列后重新打印）。")
        .arg(pageNumber)
        .arg(problem);
}

// A figure of a line as a later page's columns are matched by it: an amount,
// or a whole number of a few digits (a line number, a bare note number).
enum class Figure { None, Amount, Whole };

Figure FigureOf(const TextBox &box)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,3}$"));
    const QString word = RemoveWhitespace(box.text);
    if (whole.match(word).hasMatch())
        return Figure::Whole;
    return ReadsAsAmount(word) ? Figure::Amount : Figure::None;
}

// Where the page the header heads set its lines, for a later page printed
// at a scale of its own (StatementHeader::figureCentres).
void NoteWhereLinesStand(StatementHeader *header, const QVector<QVector<QList<TextBox>>> &placed,
                         const QList<TextRow> &dataRows)
{
    header->figureCentres.clear();
    header->figureRights.clear();
    header->linesLeft = std::numeric_limits<double>::infinity();
    header->linesRight = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < header->boxes.size(); ++c) {
        QVector<double> centres;
        QVector<double> rights;
        for (const QVector<QList<TextBox>> &buckets : placed) {
            if (c >= buckets.size() || buckets.at(c).isEmpty() || header->labelColumn.at(c))
                continue;
            TextBox figure = buckets.at(c).first();
            for (const TextBox &box : buckets.at(c))
                UniteTextBox(figure, box);
            figure.text = ValueText(buckets.at(c));
            // A reference column's cells are its references (七、61), all of them.
            if (FigureOf(figure) != Figure::None || header->referenceColumn.at(c)) {
                centres.append(figure.CentreX());
                rights.append(figure.right);
            }
        }
        header->figureCentres.append(Median(centres));
        header->figureRights.append(Median(rights));
    }
    for (const TextRow &row : dataRows) {
        for (const TextBox &box : row.boxes) {
            header->linesLeft = std::min(header->linesLeft, box.left);
            header->linesRight = std::max(header->linesRight, box.right);
        }
    }
}

// A line of a later page: its name's boxes and its figures.
struct FigureLine
{
    QList<TextBox> names;
    QList<TextBox> figures;
};

// The page's lines that hold a name and figures (each amount whole, its
// thousands spaced apart where the table's are); *glyph the tallest of
// their rows.
QList<FigureLine> FigureLines(const QList<TextBox> &boxes, double *glyph, bool spacedThousands)
{
    QList<FigureLine> lines;
    *glyph = 1.0;
    for (const TextRow &row : GroupTextBoxRows(FiguresApartFromNames(boxes), false)) {
        FigureLine line;
        for (const TextBox &box : JoinedAmountPieces(row.boxes, row.height, spacedThousands))
            (FigureOf(box) != Figure::None ? line.figures : line.names).append(box);
        // A number before every name of its line numbers the name (1.持续经营净利润).
        const auto numbersTheName = [&line](const TextBox &figure) {
            return std::all_of(line.names.begin(), line.names.end(),
                               [&figure](const TextBox &name) { return figure.right <= name.left + 1; });
        };
        line.figures.erase(std::remove_if(line.figures.begin(), line.figures.end(), numbersTheName),
                           line.figures.end());
        if (line.names.isEmpty() || line.figures.isEmpty())
            continue;
        *glyph = std::max(*glyph, row.height);
        lines.append(line);
    }
    return lines;
}

// Figures down a page that overlap left to right: one column's.
struct FigureRun
{
    double left = std::numeric_limits<double>::infinity();  // the furthest left of its figures
    double right = 0.0;  // the furthest right of its figures
    QVector<double> centres;
    QVector<double> rights;
    QList<QPair<int, int>> figures;  // line, figure
    bool whole = true;
    double at[3] = {0.0, 0.0, 0.0};  // its middle, right edge and middle, as a column's places
};

QList<FigureRun> FigureRuns(const QList<FigureLine> &lines)
{
    QList<QPair<int, int>> order;
    for (int l = 0; l < lines.size(); ++l) {
        for (int f = 0; f < lines.at(l).figures.size(); ++f)
            order.append(qMakePair(l, f));
    }
    const auto figure = [&lines](const QPair<int, int> &at) -> const TextBox & {
        return lines.at(at.first).figures.at(at.second);
    };
    std::sort(order.begin(), order.end(),
              [&figure](const QPair<int, int> &a, const QPair<int, int> &b) { return figure(a).left < figure(b).left; });
    QList<FigureRun> runs;
    for (const QPair<int, int> &at : qAsConst(order)) {
        const TextBox &box = figure(at);
        if (runs.isEmpty() || box.left > runs.last().right)
            runs.append(FigureRun());
        FigureRun &run = runs.last();
        run.left = std::min(run.left, box.left);
        run.right = std::max(run.right, box.right);
        run.centres.append(box.CentreX());
        run.rights.append(box.right);
        run.figures.append(at);
        run.whole = run.whole && FigureOf(box) == Figure::Whole;
    }
    for (FigureRun &run : runs) {
        run.at[0] = run.at[2] = Median(run.centres);
        run.at[1] = Median(run.rights);
    }
    return runs;
}

// How a later page's figure runs fit the columns of the table's header
// under x → a + k x: each column's places on the first page (its figures'
// middle and right edge, its heading's middle) against each run's.
class ColumnFit
{
public:
    ColumnFit(const StatementHeader &header, const QList<FigureLine> &lines, const QList<FigureRun> &runs, double glyph)
        : m_header(header), m_lines(lines), m_runs(runs), m_glyph(glyph), m_places(3, QVector<double>(header.boxes.size()))
    {
        for (int c = 0; c < header.boxes.size(); ++c) {
            m_places[0][c] = header.figureCentres.at(c);
            m_places[1][c] = header.figureRights.at(c);
            m_places[2][c] = header.boxes.at(c).CentreX();
        }
    }

    double Place(int p, int c) const { return m_places.at(p).at(c); }

    // Each run's nearest column under x → a + k x.
    QVector<int> Columns(double a, double k) const
    {
        QVector<int> columns;
        for (const FigureRun &run : m_runs)
            columns.append(Nearest(run, a, k));
        return columns;
    }

    // The column each run stands nearest under x → a + k x, and whether
    // it stands on a place of that column.
    int ColumnOf(const FigureRun &run, double a, double k, bool *onPlace) const
    {
        const int nearest = Nearest(run, a, k);
        *onPlace = Apart(run, nearest, a, k) <= std::max(1.0, 0.1 * m_glyph);
        return nearest;
    }

    // A column the first page set figures in; of line numbers (行次, 附注)
    // it takes a run of whole numbers alone.
    bool Takes(int c, const FigureRun &run) const
    {
        const bool lineNumbers = m_header.referenceColumn.at(c)
                                 || RemoveWhitespace(m_header.boxes.at(c).text) == QStringLiteral("行次");
        return HoldsFigures(c) && (run.whole || !lineNumbers);
    }

    // How far off the runs stand from their columns, and how many stand
    // where a place of their column falls (*onPlace); negative where they
    // do not fit: a line off the table's width, runs out of their columns'
    // order or in one they cannot take, a line's two figures under one
    // column, a figure after no name of its own side.
    double Misfit(double a, double k, int *onPlace) const
    {
        *onPlace = 0;
        if (!WithinTable(a, k))
            return -1.0;
        const double onPlaceReach = std::max(1.0, 0.1 * m_glyph);
        double off = 0.0;
        int last = -1;
        QVector<QVector<bool>> taken(m_lines.size(), QVector<bool>(m_header.boxes.size(), false));
        for (const FigureRun &run : m_runs) {
            const int nearest = Nearest(run, a, k);
            if (nearest < last || !Takes(nearest, run))
                return -1.0;
            const double after = SideStart(nearest, a, k);
            for (const QPair<int, int> &at : run.figures) {
                const double centre = m_lines.at(at.first).figures.at(at.second).CentreX();
                const QList<TextBox> &names = m_lines.at(at.first).names;
                if (taken.at(at.first).at(nearest)
                    || std::none_of(names.begin(), names.end(), [&](const TextBox &name) {
                           return name.CentreX() > after && name.CentreX() < centre;
                       }))
                    return -1.0;
                taken[at.first][nearest] = true;
            }
            off += Apart(run, nearest, a, k);
            *onPlace += Apart(run, nearest, a, k) <= onPlaceReach;
            last = nearest;
        }
        return off;
    }

    // How many runs of one figure stand on no place of their column: a run
    // of several figures lined up holds its column by itself, a lone
    // figure (a line a print centres) only by where it stands.
    int LoneRunsOffPlace(double a, double k) const
    {
        const double onPlaceReach = std::max(1.0, 0.1 * m_glyph);
        return int(std::count_if(m_runs.begin(), m_runs.end(), [&](const FigureRun &run) {
            return run.figures.size() == 1 && Apart(run, Nearest(run, a, k), a, k) > onPlaceReach;
        }));
    }

    // How many figures follow, unmoved, a name nearer the label column of
    // the side the fit puts them on than any other: a print sets each
    // page's names at the margin and the sides' name columns where they
    // were, whatever it does to the figures' columns.
    int NamesAtHome(double a, double k) const
    {
        int home = 0;
        for (const FigureRun &run : m_runs) {
            int side = Nearest(run, a, k);
            while (side > 0 && !m_header.labelColumn.at(side))
                --side;
            for (const QPair<int, int> &at : run.figures) {
                const TextBox &figure = m_lines.at(at.first).figures.at(at.second);
                const TextBox *name = nullptr;
                for (const TextBox &before : m_lines.at(at.first).names) {
                    if (before.left < figure.left && (!name || before.left > name->left))
                        name = &before;
                }
                home += name && NearestLabel(name->left) == side;
            }
        }
        return home;
    }

private:
    int NearestLabel(double left) const
    {
        int nearest = -1;
        for (int c = 0; c < m_header.boxes.size(); ++c) {
            if (m_header.labelColumn.at(c)
                && (nearest < 0
                    || std::fabs(m_header.boxes.at(c).left - left) < std::fabs(m_header.boxes.at(nearest).left - left)))
                nearest = c;
        }
        return nearest;
    }

    bool HoldsFigures(int c) const { return !m_header.labelColumn.at(c) && !std::isnan(m_header.figureCentres.at(c)); }

    double Apart(const FigureRun &run, int c, double a, double k) const
    {
        double off = std::numeric_limits<double>::infinity();
        for (int p = 0; p < 3; ++p)
            off = std::min(off, std::fabs(a + k * Place(p, c) - run.at[p]));
        return off;
    }

    int Nearest(const FigureRun &run, double a, double k) const
    {
        int nearest = -1;
        for (int c = 0; c < m_header.boxes.size(); ++c) {
            if (HoldsFigures(c) && (nearest < 0 || Apart(run, c, a, k) < Apart(run, nearest, a, k)))
                nearest = c;
        }
        return nearest;
    }

    // Every line within the table's width as the first page set it, off
    // the page on neither side (a glyph or two aside).
    bool WithinTable(double a, double k) const
    {
        const double left = a + k * m_header.linesLeft;
        const double right = a + k * m_header.linesRight;
        const double slack = 2 * m_glyph;
        if (left < -slack)
            return false;
        for (const FigureLine &line : m_lines) {
            for (const QList<TextBox> &part : {line.names, line.figures}) {
                for (const TextBox &box : part) {
                    if (box.left < left - slack || box.right > right + slack)
                        return false;
                }
            }
        }
        return true;
    }

    // Where the names of the side of column c begin: past the figures of
    // the side before it.
    double SideStart(int c, double a, double k) const
    {
        int side = c;
        while (side >= 0 && !m_header.labelColumn.at(side))
            --side;
        for (int before = side - 1; before >= 0; --before) {
            if (HoldsFigures(before))
                return a + k * m_header.figureCentres.at(before);
        }
        return -std::numeric_limits<double>::infinity();
    }

    const StatementHeader &m_header;
    const QList<FigureLine> &m_lines;
    const QList<FigureRun> &m_runs;
    const double m_glyph;
    QVector<QVector<double>> m_places;
};

// The header as it stands over a page its runs fit under x → a + k x, each
// run nearest its own column. Where a run reaches under a neighbour's
// heading (a sheet of the same statement printed with column widths of its
// own, no scale fitting it; an office suite's headings at their cells' left
// edges, a page at a scale of its own), every run is its column's, that
// column heading it where it stands, and a side's names begin past it.
StatementHeader RunsUnderTheirColumns(const StatementHeader &header, const ColumnFit &fit,
                                      const QList<FigureRun> &runs, double a = 0.0, double k = 1.0)
{
    const QList<TextBox> &boxes = header.boxes;
    StatementHeader laid = header;
    bool intoNeighbour = false;
    for (const FigureRun &run : runs) {
        bool onPlace = false;
        const int c = fit.ColumnOf(run, a, k, &onPlace);
        if (header.referenceColumn.at(c))
            continue;
        intoNeighbour = intoNeighbour || (c + 1 < boxes.size() && run.right > boxes.at(c + 1).left)
                        || (c > 0 && run.left < boxes.at(c - 1).right);
        laid.boxes[c].left = run.left;
        laid.boxes[c].right = run.right;
    }
    if (!intoNeighbour)
        return header;
    for (int c = 1; c < laid.boxes.size(); ++c) {
        TextBox &names = laid.boxes[c];
        if (laid.labelColumn.at(c) && names.left <= laid.boxes.at(c - 1).right)
            names.left = std::min(names.right, laid.boxes.at(c - 1).right + 1);
        // A column the first page set no figure in (a first year's blank
        // prior balances) moves on past the run before it, as wide.
        const double past = laid.boxes.at(c - 1).right + 1 - names.left;
        if (!laid.labelColumn.at(c) && std::isnan(header.figureCentres.at(c)) && past > 0) {
            names.left += past;
            names.right += past;
        }
    }
    for (int c = 1; c < laid.boxes.size(); ++c) {
        if (laid.boxes.at(c).left <= laid.boxes.at(c - 1).right)
            return header;
    }
    return laid;
}

// The header over a page no scale fits, its columns printed at widths of
// their own (its names' column wider, its figures further right): where
// its runs are as many as the columns the first page set figures in, each
// of the kind its column takes, each run in their order is its column's.
// The header as it is otherwise.
StatementHeader RunsInColumnOrder(const StatementHeader &header, const ColumnFit &fit, const QList<FigureRun> &runs)
{
    QList<int> columns;
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!header.labelColumn.at(c) && !std::isnan(header.figureCentres.at(c)))
            columns.append(c);
    }
    if (columns.size() != runs.size())
        return header;
    StatementHeader laid = header;
    for (int i = 0; i < runs.size(); ++i) {
        if (!fit.Takes(columns.at(i), runs.at(i)))
            return header;
        laid.boxes[columns.at(i)].left = runs.at(i).left;
        laid.boxes[columns.at(i)].right = runs.at(i).right;
    }
    return laid;
}

// The header over a page whose figures stand in one run (its lines one
// or two, a first year's comparison blank): where every line is its side's
// by the form (a claim: 负债和所有者权益总计) and the first page set that
// side's figures in one column, the run is that column's, the side's blank
// columns past it. The header as it is otherwise.
StatementHeader LoneRunUnderItsSide(const StatementHeader &header, const ColumnFit &fit,
                                    const QList<FigureLine> &lines, const QList<FigureRun> &runs)
{
    if (runs.size() != 1 || lines.isEmpty())
        return header;
    int claims = 0;
    for (const FigureLine &line : lines) {
        QString name;
        for (const TextBox &box : line.names)
            name += RemoveWhitespace(box.text);
        const QString canon = ReadStatementLineName(name).canon;
        if (PrintedAsAClaim(canon))
            ++claims;
        else if (!PrintedByAForm(QStringLiteral("资产负债表"), canon))
            return header;
    }
    if (claims != 0 && claims != lines.size())
        return header;
    // The side's label column: the claims' heading, or the first.
    const int n = header.boxes.size();
    int side = -1;
    for (int c = 0; c < n && side < 0; ++c) {
        if (header.labelColumn.at(c) && (claims == 0 || IsClaimsHeader(RemoveWhitespace(header.boxes.at(c).text))))
            side = c;
    }
    if (side < 0)
        return header;
    int end = side + 1;
    while (end < n && !header.labelColumn.at(end))
        ++end;
    int column = -1;
    for (int c = side + 1; c < end; ++c) {
        if (!fit.Takes(c, runs.first()) || header.referenceColumn.at(c))
            continue;
        if (column >= 0)
            return header;
        column = c;
    }
    if (column < 0)
        return header;
    StatementHeader laid = header;
    laid.boxes[column].left = runs.first().left;
    laid.boxes[column].right = runs.first().right;
    for (int c = column + 1; c < end; ++c) {
        laid.boxes[c].left = laid.boxes.at(c - 1).right + 1;
        laid.boxes[c].right = std::max(laid.boxes.at(c).left + 1, laid.boxes.at(c).right);
    }
    for (int c = 1; c < n; ++c) {
        if (laid.boxes.at(c).left <= laid.boxes.at(c - 1).right)
            return header;
    }
    return laid;
}

// A later page's first line of figures under two fits as good that put
// them under other columns: its name, its amounts, the headings of each.
QString UntoldColumns(const StatementHeader &header, const QList<FigureLine> &lines, const QList<FigureRun> &runs,
                      const QVector<int> &columns, const QVector<int> &other)
{
    const FigureLine &line = lines.first();
    QVector<int> runOf(line.figures.size(), -1);
    for (int r = 0; r < runs.size(); ++r) {
        for (const QPair<int, int> &at : runs.at(r).figures) {
            if (at.first == 0)
                runOf[at.second] = r;
        }
    }
    QStringList name;
    for (const TextBox &box : line.names)
        name << RemoveWhitespace(box.text);
    QStringList amounts;
    QString under;
    QString otherwise;
    for (int f = 0; f < line.figures.size(); ++f) {
        amounts << RemoveWhitespace(line.figures.at(f).text);
        under += QStringLiteral("“%1”").arg(RemoveWhitespace(header.boxes.at(columns.at(runOf.at(f))).text));
        otherwise += QStringLiteral("“%1”").arg(RemoveWhitespace(header.boxes.at(other.at(runOf.at(f))).text));
    }
    return QStringLiteral("“%1”一行的金额 %2 按前页的金额列可读作%3列，也可读作%4列，两种读法同样吻合，无法确定各金额属于哪一列")
        .arg(name.join(QString()), amounts.join(QStringLiteral("、")), under, otherwise);
}

// The header of the table a page goes on with, without a heading row of its
// own, laid over that page: a print fitting each page to its width sets a
// page of fewer or narrower lines at a scale of its own, its columns
// elsewhere and wider than the first page's. The page's figures, in runs
// down the page (a column's figures overlap), are matched to the columns
// whose figures the first page set: the scale and shift that put every run
// nearest a column that holds its kind (its figures' middle or right edge
// where the first page's stood, or its middle under the heading), in their
// order, no line's two figures under one column and each figure after a
// name of its own side, the lines within the table's width as the first
// page set them (off the page on neither side). The header as it is where
// the first page's places fit the page, or where nothing fits it. Where
// fits as good put the runs under other columns, *untold names the page's
// first line of figures: no nearness tells its columns.
StatementHeader LaidOverPage(const StatementHeader &header, const QList<TextBox> &boxes, QString *untold)
{
    const int n = header.boxes.size();
    double glyph = 1.0;
    const QList<FigureLine> lines = FigureLines(boxes, &glyph, header.spacedThousands);
    const QList<FigureRun> runs = FigureRuns(lines);
    // A first page of the heading alone (its 流动资产： at the page's foot)
    // set no figures to match the page's by: its heading row names the
    // columns, the page's runs of figures fall under them in their order.
    if (header.figureCentres.size() != n || header.figureRights.size() != n
        || std::all_of(header.figureCentres.begin(), header.figureCentres.end(), [](double x) { return std::isnan(x); })) {
        StatementHeader headed = header;
        headed.figureCentres.clear();
        headed.figureRights.clear();
        for (int c = 0; c < n; ++c) {
            const bool figures = !header.labelColumn.at(c);
            headed.figureCentres << (figures ? header.boxes.at(c).CentreX() : std::nan(""));
            headed.figureRights << (figures ? header.boxes.at(c).right : std::nan(""));
        }
        const ColumnFit byHeading(headed, lines, runs, glyph);
        StatementHeader laid = RunsInColumnOrder(headed, byHeading, runs);
        laid.figureCentres = header.figureCentres;
        laid.figureRights = header.figureRights;
        return laid;
    }
    const ColumnFit fit(header, lines, runs, glyph);
    int onPlace = 0;
    if (runs.size() < 2)
        return LoneRunUnderItsSide(header, fit, lines, runs);
    if (fit.Misfit(0.0, 1.0, &onPlace) >= 0)
        return RunsUnderTheirColumns(header, fit, runs);
    constexpr double kFewest = 0.5;  // the scales a print fits a page to
    constexpr double kMost = 2.5;
    double bestA = 0.0;
    double bestK = 1.0;
    double best = -1.0;
    std::tuple<int, int, int> bestRank;  // on place, names at home, lone runs off place (negated)
    QList<QPair<std::tuple<int, int, int>, QVector<int>>> fits;  // each fit's rank and columns
    // Each two runs under each two columns give a scale and a shift; the
    // most runs where a place of their column falls (a print sets a few
    // lines otherwise: centred, or right with a margin that does not
    // scale), then the most after names where their side's stood, then the
    // fewest lone figures off their column's places, then the nearest.
    for (int i = 0; i < runs.size(); ++i) {
        for (int j = i + 1; j < runs.size(); ++j) {
            for (int c = 0; c < n; ++c) {
                for (int d = c + 1; d < n; ++d) {
                    if (!fit.Takes(c, runs.at(i)) || !fit.Takes(d, runs.at(j)))
                        continue;
                    for (int p = 0; p < 3; ++p) {
                        const double k = (runs.at(j).at[p] - runs.at(i).at[p]) / (fit.Place(p, d) - fit.Place(p, c));
                        if (!(k >= kFewest && k <= kMost))
                            continue;
                        const double a = runs.at(i).at[p] - k * fit.Place(p, c);
                        const double off = fit.Misfit(a, k, &onPlace);
                        if (off < 0)
                            continue;
                        const auto rank = std::make_tuple(onPlace, fit.NamesAtHome(a, k), -fit.LoneRunsOffPlace(a, k));
                        fits.append(qMakePair(rank, fit.Columns(a, k)));
                        if (best < 0 || rank > bestRank || (rank == bestRank && off < best)) {
                            best = off;
                            bestRank = rank;
                            bestA = a;
                            bestK = k;
                        }
                    }
                }
            }
        }
    }
    if (best < 0)
        return RunsInColumnOrder(header, fit, runs);
    // Of fits as good the nearer wins, unless one puts a run elsewhere.
    const QVector<int> bestColumns = fit.Columns(bestA, bestK);
    const auto other = std::find_if(fits.begin(), fits.end(), [&](const QPair<std::tuple<int, int, int>, QVector<int>> &f) {
        return f.first == bestRank && f.second != bestColumns;
    });
    if (untold && other != fits.end())
        *untold = UntoldColumns(header, lines, runs, bestColumns, other->second);
    StatementHeader laid = header;
    for (TextBox &box : laid.boxes) {
        box.left = bestA + bestK * box.left;
        box.right = bestA + bestK * box.right;
    }
    for (double &place : laid.figureCentres)
        place = bestA + bestK * place;
    for (double &place : laid.figureRights)
        place = bestA + bestK * place;
    laid.linesLeft = bestA + bestK * header.linesLeft;
    laid.linesRight = bestA + bestK * header.linesRight;
    return RunsUnderTheirColumns(laid, fit, runs, bestA, bestK);
}

// Whether a page going on with a table prints lines of it above its
// heading row (the heading row repeated further down the page): a name
// with an amount under one of the heading's columns of figures.
bool LinesAboveItsHeading(const QList<TextBox> &boxes, const StatementHeader &header)
{
    // A run's pieces apart: its name's words and its figures.
    QList<TextBox> pieces;
    for (const TextBox &box : boxes)
        pieces << (box.parts.size() > 1 ? box.parts : QList<TextBox>{box});
    const QList<TextRow> rows = GroupTextBoxRows(pieces, true);
    return std::any_of(rows.begin(), rows.end(), [&header](const TextRow &row) {
        if (row.centre <= header.line + row.height)
            return false;
        const QList<TextBox> joined = JoinedAmountPieces(row.boxes, row.height);
        const bool named = std::any_of(joined.begin(), joined.end(), [](const TextBox &box) {
            return !LooksNumeric(box.text) && !IsStatementSignature(box.text);
        });
        return named && std::any_of(joined.begin(), joined.end(), [&header](const TextBox &box) {
                   // A money figure (its point or thousands), not a form's
                   // number (会企02表) or a page's.
                   if (!ReadsAsAmount(box.text) || !box.text.contains(QRegularExpression(QStringLiteral("[0-9][.,]"))))
                       return false;
                   // A column runs from its heading's left to the next one's.
                   for (int c = 0; c < header.boxes.size(); ++c) {
                       const double end = c + 1 < header.boxes.size() ? header.boxes.at(c + 1).left
                                                                      : std::numeric_limits<double>::infinity();
                       if (!header.labelColumn.value(c) && !header.referenceColumn.value(c)
                           && box.right > header.boxes.at(c).left && box.right <= end)
                           return true;
                   }
                   return false;
               });
    });
}

} // namespace

WorkbookSheet RebuildSheetRowsFromTextBoxes(int pageNumber, const QString &pageText, const QList<TextBox> &boxes,
                                            QString *problem, StatementHeader *carried, bool *continued)
{
    // The names the page before ended with, for the rest of them atop this one.
    const QList<TextBox> namesBefore = carried ? carried->lastNames : QList<TextBox>();
    if (carried) {
        carried->restOfNames.clear();
        carried->unitWords.clear();
    }
    QList<TextBox> working = boxes;
    JoinWrappedCompanyHeadings(working);
    JoinWrappedClaimsHeadings(working);
    JoinWrappedPeriodHeadings(working);
    JoinStackedPeriodHeadings(working);
    JoinWrappedAmounts(working);
    const bool headerMerged = JoinSplitPeriodHeaders(working);
    StatementHeader header = FindStatementHeader(working, boxes);
    // The headings the header took from rows of their own (合并 | 母公司) are
    // no text above the table either.
    working.erase(std::remove_if(working.begin(), working.end(),
                                 [&header](const TextBox &box) {
                                     return std::any_of(header.headingPieces.begin(), header.headingPieces.end(),
                                                        [&box](const TextBox &piece) { return SameTextBox(box, piece); });
                                 }),
                  working.end());
    const WorkbookSheet generic = GenericPdfLayout(working, pageText, pageNumber);
    const bool namesStatement = generic.Name() != PdfSheetName(QString(), pageNumber);
    const bool statementTable = IsStatementTable(working, pageText);
    // A statement of one amount column: a first year's 期末余额 or 本期金额
    // alone.
    if (!header.Found() && statementTable)
        header = FindStatementHeader(working, boxes, 1);
    header.page = pageNumber;
    // A page naming the table's own statement (a page header printed on
    // every page) and without a heading row of its own goes on with it.
    const QString statement = generic.Name().section(QLatin1Char('-'), 0, 0);
    // A table under no title goes on onto a page that says so, or onto a
    // bare page (no title, no heading row) whose lines go on in its form's
    // order where its own stopped.
    const bool untitledTable = carried && carried->Found() && carried->statement.isEmpty();
    const bool bareGoingOn = untitledTable && !namesStatement && !header.Found()
                             && GoesOnInFormOrder(carried->lineNames, LineNamesByRow(working));
    // A title saying its statement goes on names which table it goes on with.
    const bool sameStatement = (untitledTable ? SaysItGoesOn(working) || bareGoingOn
                                              : !namesStatement || (carried && statement == carried->statement))
        && (!carried || OfTheStatementGoingOn(*carried, working));
    // A two-sided balance sheet printed wider than its page, its claims'
    // side on a page of its own, goes on as if one-sided.
    const bool claimsAfterAssets = carried && carried->Found() && header.Found() && sameStatement
                                   && HeadsAssetsAlone(*carried) && HeadsClaims(header);
    // A page titled as going on with the table's statement (利润表（续）)
    // under the table's heading row printed again goes on with it.
    const bool goesOnUnderItsHeading = carried && carried->Found() && header.Found() && namesStatement
        && statement == carried->statement && sameStatement && SaysItGoesOn(working)
        && SameHeaderWords(header, *carried);
    // A page whose lines the table's latest page went on from, and that
    // goes on from none of them, is its statement's earlier page (a page
    // going on printed before its first, headed as a first page is); forms
    // ordering them either way (资产减值损失 before or after 其他收益) leave it
    // going on.
    // A page heading amount columns under no heading row of a statement
    // heads a table of its own (a ledger's 期初余额 | 本期发生额 | 期末余额).
    // The columns the print cut off the table onto this page head no table
    // of their own.
    const QString apart = carried ? ColumnsApartProblem(*carried, pageNumber, working, {}) : QString();
    const QList<QStringList> ownLines = carried && carried->Found() ? LineNamesByRow(working) : QList<QStringList>();
    const bool goneOnFrom = header.Found() && !ownLines.isEmpty() && GoesOnInFormOrder(ownLines, carried->lineNames)
                            && !GoesOnInFormOrder(carried->lineNames, ownLines);
    const bool continuing = carried && carried->Found() && (!untitledTable || sameStatement) && !goneOnFrom
                            && (!header.Found() ? sameStatement && (!HoldsAmountHeadings(working) || !apart.isEmpty())
                                                : (!namesStatement && SameHeaderWords(header, *carried))
                                                      || claimsAfterAssets || goesOnUnderItsHeading);
    if (continued)
        *continued = continuing;
    if (problem && !apart.isEmpty())
        *problem = apart;
    if (continuing && (!header.Found() || LinesAboveItsHeading(working, header))) {
        // Every row of the page lies below the header the table had, at
        // the columns its figures find.
        QString untold;
        header = LaidOverPage(*carried, working, &untold);
        header.line = std::numeric_limits<double>::infinity();
        if (problem && problem->isEmpty() && !untold.isEmpty())
            *problem = PageProblem(pageNumber, untold);
    } else if (continuing && !claimsAfterAssets) {
        // Under the table's heading row again its figures stand where the
        // table's first page set them: a few lone ones (a first year's
        // blank prior column beside) take no column of their own.
        header.figureCentres = carried->figureCentres;
        header.figureRights = carried->figureRights;
    }
    // Whether the table the page ends in is headed by its own heading row.
    bool headsCarried = false;
    if (carried && (!continuing || claimsAfterAssets)) {
        const QString table = claimsAfterAssets ? carried->statement : namesStatement ? statement : QString();
        headsCarried = namesStatement || claimsAfterAssets || header.Found();
        *carried = headsCarried ? header : StatementHeader();
        carried->statement = table;
    }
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
        // Untitled, a statement's lines under amount headings whose names'
        // heading is none the statements print (日期 | 2024-12-31 | …) are
        // read by no column: refused as a titled page is.
        const bool untitledLines = HoldsAmountHeadings(working) && HoldsStatementFormLines(working);
        if (problem && problem->isEmpty() && !continuing && (statementTable || untitledLines))
            *problem = MissingHeaderProblem(pageNumber);
        return generic;
    }
    const QList<TextRow> genericRows = GroupTextBoxRows(working, true);

    const QVector<double> figureLefts = FigureLefts(working, header.line);
    for (TextBox &box : working) {
        if (box.CentreY() < header.line && box.parts.size() > 1)
            TakeHyphenOffFigures(&box.parts[box.parts.size() - 2], &box.parts.last(), figureLefts);
    }
    // 5.1: runs of segments below the header, minus the 行/次 pieces of 行次.
    QList<TextBox> layoutBoxes;
    for (const TextBox &box : MisreadAmountsApart(working)) {
        if (InsideLineNumberHeader(box, header)
            || std::any_of(header.headingPieces.begin(), header.headingPieces.end(),
                           [&box](const TextBox &piece) { return SameTextBox(box, piece); }))
            continue;
        // An amount with its unit (40元) stays one; figures a space before a
        // dash (行次 15, then the next cell's －) are two cells' text.
        static const QRegularExpression spacedDash(QStringLiteral("[0-9０-９]\\s+[-－−]$"));
        // Nor is a line number one ideographic space before a small amount
        // (15　123.45): under 行次 it numbers the line.
        static const QRegularExpression shortFigure(QStringLiteral("^[0-9]{1,3}$"));
        static const QRegularExpression digitsFirst(QStringLiteral("^[0-9]"));
        const bool numbered = box.parts.size() == 2 && shortFigure.match(box.parts.first().text.trimmed()).hasMatch()
                              && digitsFirst.match(box.parts.last().text.trimmed()).hasMatch()
                              && StandsUnderNumbersHeading(box.parts.first(), header);
        if (box.CentreY() >= header.line || box.parts.isEmpty()
            || (ReadsAsAmount(box.text) && !spacedDash.match(box.text.trimmed()).hasMatch() && !numbered)
            || IsMisreadAmount(box.text) || IsMisreadRun(box.text)) {
            layoutBoxes.append(box);
            continue;
        }
        bool tail = false;
        const int figures = TrailingFigures(box.parts);
        for (int i = 0; i < box.parts.size(); ++i) {
            TextBox part = box.parts.at(i);
            // A currency sign a cell's format sets before its amount
            // (¥150,000.00 after 行次 4) opens the amount.
            if (IsCurrencySign(part.text) && i + 1 < box.parts.size() && LooksNumeric(box.parts.at(i + 1).text)) {
                part.text = part.text.trimmed() + box.parts.at(i + 1).text.trimmed();
                UniteTextBox(part, box.parts.at(++i));
                layoutBoxes.append(part);
                continue;
            }
            // A bracket opening a remark (（或股东权益）) or closing one before
            // a name's word (the ） of a wrapped rest ）合计) is the name's, as
            // is all after the name's first word; an item number (1.) is
            // not, nor the figures a name cut at its cell's edge runs into,
            // nor the next cell's nil dash after a line number (3—).
            tail = tail || (!LooksNumeric(part.text) && !(i > 0 && IsNilMark(part.text)))
                   || ((OpensBracket(part.text) || ClosesBracket(part.text)) && i + 1 < box.parts.size()
                       && !LooksNumeric(box.parts.at(i + 1).text));
            part.labelTail = tail && i < box.parts.size() - figures;
            const TextBox number = i + 1 == box.parts.size() ? SplitNumberAfterName(&part) : TextBox();
            const TextBox reference =
                part.labelTail ? SplitReferenceOffName(&part, box.parts.value(i + 1).text) : TextBox();
            layoutBoxes.append(part);
            if (!number.text.isEmpty())
                layoutBoxes.append(number);
            if (!reference.text.isEmpty())
                layoutBoxes.append(reference);
        }
    }

    layoutBoxes = WrappedReferencesJoined(layoutBoxes);
    NoteWhereNamesRun(&header, layoutBoxes);
    // 5.2 and 5.3: rows, with label lines that wrapped moved to their amounts.
    QList<TextRow> rows = GroupTextBoxRows(layoutBoxes, headerMerged);
    // The heading row repeated under the table's lines is no line, nor the
    // rest of a name; a line's amounts and names printed on its row stay.
    // So is the row the heading row has under it (its English) printed again
    // under it.
    // (Of the English only its own pieces: a name beside it may start inside its extent.)
    const auto takeOff = [&rows](const TextRow &again, QList<TextBox> words, bool piecesOnly) {
        const auto piece = [&words](const TextBox &box) {
            return std::any_of(words.begin(), words.end(), [&box](const TextBox &word) {
                return RemoveWhitespace(word.text).contains(RemoveWhitespace(box.text)) && InHeadingWord(box, {word});
            });
        };
        // Words printed touching (a name's heading cut at its cell's edge
        // against 期末余额) are one run: a piece across them is the heading's.
        std::sort(words.begin(), words.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        for (int w = words.size() - 1; w > 0 && !piecesOnly; --w) {
            if (words.at(w).left - words.at(w - 1).right <= 0.5) {
                TextBox run = words.at(w - 1);
                UniteTextBox(run, words.at(w));
                words << run;
            }
        }
        for (TextRow &row : rows) {
            if (std::fabs(row.centre - again.centre) <= std::max(1.0, again.height / 2))
                row.boxes.erase(std::remove_if(row.boxes.begin(), row.boxes.end(),
                                               [&](const TextBox &box) {
                                                   return InHeadingWord(box, words) && (!piecesOnly || piece(box));
                                               }),
                                row.boxes.end());
        }
    };
    const auto underHeading = std::find_if(genericRows.begin(), genericRows.end(),
                                           [&header](const TextRow &row) { return row.centre < header.line - 1; });
    for (int g = 0; g < genericRows.size(); ++g) {
        const TextRow &again = genericRows.at(g);
        const QList<TextBox> words = RepeatedHeadingWords(genericRows, g, header.amountColumns);
        if (again.centre >= header.line - 1 || words.isEmpty())
            continue;
        takeOff(again, words, false);
        if (g + 1 < genericRows.size() && underHeading != genericRows.end())
            takeOff(genericRows.at(g + 1), WordsRepeating(genericRows.at(g + 1), *underHeading, header), true);
    }
    SeatSeparators(rows, header.line);
    SeatNameMarks(rows, header.line);
    SplitOffClosingRests(rows, header.line);
    // The page's header and footer are no lines: its number, a browser's
    // stamp and address, and atop a page that goes on with a table the
    // statement's name.
    QList<TextRow> margins;
    for (TextRow &row : rows) {
        QString line;
        for (const TextBox &box : qAsConst(row.boxes))
            line += RemoveWhitespace(box.text);
        if (row.centre < header.line
            && (IsPageNumber(line) || IsAddressAndPageNumber(row) || IsPrintStamp(line)
                || (continuing && (IsTitleGoingOn(line) || IsRunningHeader(line))))) {
            margins << row;
            row.boxes.clear();
        }
    }
    for (TextRow &row : rows) {
        if (!row.boxes.isEmpty() && std::all_of(row.boxes.begin(), row.boxes.end(), [&margins](const TextBox &box) {
                return std::any_of(margins.begin(), margins.end(),
                                   [&box](const TextRow &margin) { return IsMarkSetUnder(box, margin); });
            }))
            row.boxes.clear();
    }
    ClearLonePageNumbers(rows);
    // Nor a figure around the table: a page number, a year, a seal's number.
    ClearFiguresOutsideTheTable(rows, header);
    MergeStrayAmounts(rows, header.line);
    // A page going on with a table whose row a Word print broke over the
    // pages starts with the rest of that row's names.
    QStringList restOfNames;
    if (continuing) {
        const auto line = [&header](const TextRow &row) {
            return !row.boxes.isEmpty() && row.centre < header.line - 1;
        };
        const auto first = std::find_if(rows.begin(), rows.end(), line);
        // The lines under it down to the first holding amounts, a cell's lines
        // (a name over up to eight), and the line after (a cell centring its
        // amounts sets its name's last line under them).
        constexpr int kCellLinesBelow = 9;
        QList<TextRow> below;
        bool amounts = false;
        for (auto next = first; next != rows.end() && below.size() < kCellLinesBelow;) {
            next = std::find_if(std::next(next), rows.end(), line);
            if (next == rows.end())
                break;
            below << *next;
            if (amounts)
                break;
            amounts = HoldsLineAmounts(*next, header);
        }
        if (first != rows.end() && HoldsTheRestOf(*first, namesBefore, header, below)) {
            for (int c = 0; c < header.boxes.size(); ++c)
                restOfNames << QString();
            for (const TextBox &box : qAsConst(first->boxes))
                restOfNames[LabelColumnOf(box, header)] += box.text.trimmed();
            first->boxes.clear();
        }
    }
    // Its unit stated atop a page going on with the table is the table's.
    QStringList unitWords;
    for (const TextRow &row : qAsConst(rows)) {
        for (const TextBox &box : row.boxes) {
            if (continuing && row.centre > header.line + 1 && NamesStatementUnit(box.text))
                unitWords << box.text.trimmed();
        }
    }
    AttachLabelLines(rows, header);
    ClearRowsBelowTheTable(rows, header);

    // The columns of the data rows, for the whole page at once: a column's
    // amounts line up down the page.
    QList<TextRow> dataRows;
    for (const TextRow &row : qAsConst(rows)) {
        if (!row.boxes.isEmpty() && row.centre < header.line - 1)
            dataRows.append(row);
    }
    PartCentsRunOn(dataRows);
    if (carried) {
        carried->lastNames = NamesFillingTheirCells(dataRows, dataRows.size() - 1, header);
        carried->lineNames = LineNamesByRow(working);
        carried->restOfNames = restOfNames;
        carried->unitWords = unitWords;
    }
    // A table's later page spaces its thousands as its first did.
    if (continuing && carried)
        header.spacedThousands = header.spacedThousands || carried->spacedThousands;
    if (headsCarried)
        carried->spacedThousands = header.spacedThousands || SpacesThousandsApart(dataRows);
    QString pageProblem;
    QVector<QVector<QList<TextBox>>> placed = PlaceStatementRows(dataRows, header, &pageProblem);
    if (headsCarried)
        NoteWhereLinesStand(carried, placed, dataRows);
    JoinWrappedSigns(placed, dataRows, header);
    JoinWrappedNameCells(placed, dataRows, header);
    // Amounts printed cut off, whatever columns the heading row shows.
    QString cutOff = AmountPrintedCutOffProblem(dataRows);
    if (cutOff.isEmpty())
        cutOff = AmountCutAtItsEdgeProblem(dataRows, placed, header);
    if (problem && problem->isEmpty() && !cutOff.isEmpty())
        *problem = PageProblem(pageNumber, cutOff);
    // One amount column, and lines with amounts it cannot take: the table
    // goes on past it.
    if (problem && problem->isEmpty() && !pageProblem.isEmpty())
        *problem = header.amountColumns == 1 ? CutColumnsProblem(header) : PageProblem(pageNumber, pageProblem);
    // An amount is never dropped unsaid: one on no line refuses the page.
    const QString nameless = NamelessAmount(placed, header);
    if (problem && problem->isEmpty() && !nameless.isEmpty())
        *problem = PageProblem(pageNumber,
                               QStringLiteral("的金额 %1 不在任何项目的行上（可能印在两行之间），无法确定属于哪一项")
                                   .arg(nameless));

    // 5.4 and 5.5: the sheet; a page that continues a table brings its
    // data rows only.
    const int columns =
        continuing ? header.boxes.size() : std::max(int(generic.LastColumn()), int(header.boxes.size()));
    int data = 0;
    // Tables side by side: the words above each its own, by their columns.
    const StatementSideTables sides(header, placed);
    QList<TextBox> titleWords;
    for (const TextRow &row : qAsConst(rows)) {
        if (!continuing && std::fabs(row.centre - header.line) <= 1)
            titleWords = TitleWordsOnHeadings(row, header);
    }
    WorkbookSheet sheet(PdfSheetName(pageText, pageNumber),
                        continuing ? dataRows.size() : rows.size() + (titleWords.isEmpty() ? 0 : 1), columns);
    int r = 0;
    for (const TextRow &row : qAsConst(rows)) {
        if (row.boxes.isEmpty() || (continuing && row.centre >= header.line - 1))
            continue;
        if (row.centre > header.line + 1 && sides.Found()) {
            sides.FillRowAbove(sheet, r, row);
        } else if (row.centre > header.line + 1 && HeadsValueColumns(row, rows, header)) {
            FillOverValueColumns(sheet, r, row, header);
        } else if (row.centre > header.line + 1) {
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
            for (int c = 0; c < titleWords.size(); ++c) {
                WorkbookCell cell;
                cell.type = WorkbookCell::Text;
                cell.text = titleWords.at(c).text.trimmed();
                sheet.SetCell(r, std::min(c, columns - 1), cell);
            }
            r += titleWords.isEmpty() ? 0 : 1;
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

namespace {

// Where a statement's title stands beside another statement's lines: at
// the left edge of a later label heading (项目 of the table beside) of a
// heading row above, words left of it on its row; NaN for none (a title
// alone on its row, or over the page's first column).
double TitleEdgeBesideLines(const QList<TextRow> &rows, int r, const QList<int> &headingRows)
{
    const QList<TextBox> &row = rows.at(r).boxes;
    const auto title = std::find_if(row.begin(), row.end(),
                                    [](const TextBox &box) { return IsTitleOnAPage(RemoveWhitespace(box.text)); });
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (title == row.end())
        return none;
    const double edge = title->left;
    const double reach = title->Height();
    const bool besideWords = std::any_of(row.begin(), row.end(), [edge](const TextBox &box) {
        return box.right < edge && !box.text.trimmed().isEmpty();
    });
    const bool underLaterLabel = std::any_of(headingRows.begin(), headingRows.end(), [&](int h) {
        if (h >= r)
            return false;
        QList<TextBox> labels;
        for (const TextBox &box : rows.at(h).boxes) {
            const QList<TextBox> words = HeadingWords(box);
            for (const TextBox &word : words.isEmpty() ? QList<TextBox>{box} : words) {
                if (IsLabelBox(word))
                    labels << word;
            }
        }
        return std::any_of(labels.begin(), labels.end(), [&](const TextBox &label) {
            return std::fabs(label.left - edge) <= reach
                   && std::any_of(labels.begin(), labels.end(), [&](const TextBox &other) { return other.right < edge; });
        });
    });
    return besideWords && underLaterLabel ? edge : none;
}

// A row of a company's name alone (广东粤海智能科技股份有限公司).
bool NamesACompanyAlone(const TextRow &row)
{
    QString line;
    for (const TextBox &box : row.boxes)
        line += RemoveWhitespace(box.text);
    QString rest;
    return !ReadCompanyHeading(line, &rest).isEmpty() && rest.isEmpty();
}

} // namespace

bool IsTitleAlone(const QList<TextBox> &boxes)
{
    bool title = false;
    for (const TextRow &row : GroupTextBoxRows(boxes, false)) {
        for (const TextBox &box : row.boxes) {
            const QList<TextBox> words = HeadingWords(box);
            if (IsLabelBox(box) || std::any_of(words.begin(), words.end(), IsLabelBox))
                return false;
            title = title || IsTitleOnAPage(RemoveWhitespace(box.text));
        }
    }
    return title && !HoldsAFormLine(boxes);
}

QList<QList<TextBox>> SplitStackedPage(const QList<TextBox> &boxes)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    QList<int> titleRows;
    QList<int> cashFlowTitles;
    QList<int> headingRows;
    QList<int> lineRows;  // of a statement's lines with amounts (a line number is none)
    QList<int> amountRows;  // of any lines with amounts (their names, a narrow cell wrapped, may name no form line)
    for (int r = 0; r < rows.size(); ++r) {
        const QList<TextBox> &line = rows.at(r).boxes;
        const QList<TextBox> joined = JoinedAmountPieces(line, rows.at(r).height);
        const bool amounts = std::any_of(joined.begin(), joined.end(), [](const TextBox &box) {
            return FigureOf(box) == Figure::Amount;
        });
        if (amounts)
            amountRows.append(r);
        if (HoldsStatementFormLines(line) && amounts)
            lineRows.append(r);
        const auto title = std::find_if(line.begin(), line.end(),
                                        [](const TextBox &box) { return IsTitleOnAPage(RemoveWhitespace(box.text)); });
        if (title != line.end()) {
            titleRows.append(r);
            if (TitleOnAPage(RemoveWhitespace(title->text)) == QStringLiteral("现金流量表"))
                cashFlowTitles.append(r);
        } else if (std::any_of(line.begin(), line.end(), [](const TextBox &box) {
                       const QList<TextBox> words = HeadingWords(box);
                       return IsLabelBox(box) || std::any_of(words.begin(), words.end(), IsLabelBox);
                   })) {
            headingRows.append(r);
        }
    }
    // Lines with amounts above a title end their table there, whether or
    // not their names (wrapped in narrow cells: 六、综合收益 over 总额) name
    // a form's line.
    QList<int> starts = StackedStatementStarts(titleRows, headingRows, amountRows);
    // A title under a table's lines with nothing of its own table below it
    // (the page ends in its head) closes that table there.
    if (!titleRows.isEmpty() && titleRows.last() > starts.last()) {
        const int title = titleRows.last();
        const auto after = [title](int r) { return r > title; };
        if (std::none_of(headingRows.begin(), headingRows.end(), after)
            && std::none_of(lineRows.begin(), lineRows.end(), after)
            && std::any_of(amountRows.begin(), amountRows.end(), [title](int r) { return r < title; }))
            starts.append(title);
    }
    // A statement going on from the page before without its heading row
    // ends where a heading row stands under its lines: another table's (an
    // untitled cash-flow statement, the notes' first table). The claims'
    // heading of a one-sided balance sheet goes on with its assets.
    if (!headingRows.isEmpty()) {
        const int heading = headingRows.first();
        const QList<TextBox> &words = rows.at(heading).boxes;
        const bool claims = std::any_of(words.begin(), words.end(), [](const TextBox &box) {
            return IsClaimsHeader(RemoveWhitespace(box.text));
        });
        if (!lineRows.isEmpty() && lineRows.first() < heading && (titleRows.isEmpty() || titleRows.first() > heading)
            && !claims)
            starts.insert(std::upper_bound(starts.begin(), starts.end(), heading), heading);
    }
    // The cash-flow statement printed right under another ends it where its
    // title stands, with or without a heading row of its own: its 补充资料
    // name lines of the income statement (净利润, 财务费用, 信用减值损失).
    for (const int title : qAsConst(cashFlowTitles)) {
        const int above = *std::prev(std::upper_bound(starts.begin(), starts.end(), title));
        const bool headed = std::any_of(headingRows.begin(), headingRows.end(),
                                        [&](int heading) { return heading > above && heading < title; });
        if (above != title && headed)
            starts.insert(std::upper_bound(starts.begin(), starts.end(), title), title);
    }
    // A company's name alone right above a title (the issuer over 合并利润表)
    // is the title's first line: its statement starts there.
    for (int k = 1; k < starts.size(); ++k) {
        const int start = starts.at(k);
        if (start - 1 > starts.at(k - 1) && titleRows.contains(start)
            && std::isnan(TitleEdgeBesideLines(rows, start, headingRows)) && NamesACompanyAlone(rows.at(start - 1)))
            starts[k] = start - 1;
    }
    if (starts.size() == 1)
        return {boxes};
    QList<QList<TextBox>> parts;
    int next = 0;  // the next part's first row in starts
    // A title beside another statement's lines (the cash-flow statement
    // under the income statement, beside the balance sheet's claims) starts
    // a statement of the columns from its left edge on: the lines beside
    // it, left of that edge, go on with the statement they belong to.
    int beside = -1;   // the part those lines go on with
    double cut = 0.0;  // the edge
    for (int r = 0; r < rows.size(); ++r) {
        if (next < starts.size() && starts.at(next) == r) {
            const double edge = TitleEdgeBesideLines(rows, r, headingRows);
            beside = std::isnan(edge) ? -1 : (beside >= 0 ? beside : parts.size() - 1);
            cut = edge;
            parts.append(QList<TextBox>());
            ++next;
        }
        for (const TextBox &box : rows.at(r).boxes)
            (beside >= 0 && box.right <= cut ? parts[beside] : parts.last()).append(box);
    }
    return parts;
}
