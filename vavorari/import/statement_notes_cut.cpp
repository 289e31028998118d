#include "vavorari/import/statement_notes_cut.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_heading_row.h"
#include "vavorari/import/statement_label_lines.h"
#include "vavorari/import/statement_name_lines.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/text_box_rows.h"
#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_wrapped_name.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsFigure(const TextBox &box)
{
    double number = 0.0;
    return !HasHan(box.text) && ReadStatementAmount(box.text, &number) == StatementAmount::Number;
}

// Whether the row's box at i is the number a name is numbered by, set
// apart from it by the print ("1" before ".持续经营净利润"): a whole number
// of a digit or two touching the name's mark. The mark may be a piece of
// its own ("1", "、", "货币资金"), the name a glyph's advance past it.
bool NumbersTheName(const TextRow &row, int i)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,2}$"));
    if (i + 1 >= row.boxes.size() || !number.match(RemoveWhitespace(row.boxes.at(i).text)).hasMatch())
        return false;
    const TextBox &name = row.boxes.at(i + 1);
    const QString words = RemoveWhitespace(name.text);
    const double glyph = std::max(name.Height(), row.height);
    if (words.isEmpty() || !QStringLiteral(".．、").contains(words.front())
        || name.left - row.boxes.at(i).right > 0.5 * glyph)
        return false;
    if (HasHan(words))
        return true;
    return words.size() == 1 && i + 2 < row.boxes.size() && HasHan(row.boxes.at(i + 2).text)
           && row.boxes.at(i + 2).left - name.left <= 1.5 * glyph;
}

// Whether the box at j, after a name, begins the name's note reference
// (七、73; 七 、 then 73): a chapter's numeral with its number. A narrow
// table sets it as near the name as the name's own pieces stand.
bool BeginsAReference(const QList<TextBox> &boxes, int j)
{
    static const QRegularExpression whole(QStringLiteral("^[一二三四五六七八九十]+[、.．][0-9]{1,3}$"));
    static const QRegularExpression numeral(QStringLiteral("^[一二三四五六七八九十]+([、.．]?)$"));
    static const QRegularExpression mark(QStringLiteral("^[、.．]$"));
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    const QString text = RemoveWhitespace(boxes.at(j).text);
    if (whole.match(text).hasMatch())
        return true;
    const QRegularExpressionMatch match = numeral.match(text);
    if (!match.hasMatch())
        return false;
    int k = j + 1;
    // Its mark a box of its own.
    if (match.captured(1).isEmpty() && k < boxes.size() && mark.match(RemoveWhitespace(boxes.at(k).text)).hasMatch())
        ++k;
    return k < boxes.size() && number.match(RemoveWhitespace(boxes.at(k).text)).hasMatch();
}

// Whether a box holds a figure: itself, or its first part run into a name.
bool LeadsWithFigure(const TextBox &box)
{
    return IsFigure(box) || (box.parts.size() > 1 && IsFigure(box.parts.first()) && HasHan(box.text));
}

// The box, its first part apart where that part ends a figure printed in
// pieces (its point a box before it) and a name follows it: the worker ran
// the cents and the next line's name into one piece ("07 短期借款", a page
// printed small). So where the figure, whole (356000 短期借款, a whole yuan
// printed to its cell's edge), ends where figures of other rows end and
// the name starts where names of other rows start: a column's figure, and
// the next column's name.
QList<TextBox> FigureTailApart(const TextBox &box, const QList<TextBox> &boxes)
{
    if (box.parts.size() < 2 || !IsFigure(box.parts.first()) || !HasHan(box.text))
        return {box};
    const TextBox &tail = box.parts.first();
    const TextBox &rest = box.parts.at(1);
    const bool afterPoint = std::any_of(boxes.begin(), boxes.end(), [&tail](const TextBox &other) {
        const QString text = RemoveWhitespace(other.text);
        return !text.isEmpty() && QStringLiteral(".,").contains(text.back()) && other.right <= tail.left
               && tail.left - other.right <= tail.Height() && other.top > tail.bottom && other.bottom < tail.top;
    });
    const double reach = std::max(1.0, 0.2 * tail.Height());
    const auto otherRow = [&box](const TextBox &other) { return other.bottom >= box.top || other.top <= box.bottom; };
    const bool inColumns = std::any_of(boxes.begin(), boxes.end(), [&](const TextBox &other) {
        const TextBox &figure = IsFigure(other) ? other : other.parts.value(0);
        return otherRow(other) && LeadsWithFigure(other) && std::fabs(figure.right - tail.right) <= reach;
    }) && std::any_of(boxes.begin(), boxes.end(), [&](const TextBox &other) {
        const TextBox &name = LeadsWithFigure(other) ? other.parts.value(1) : other;
        return otherRow(other) && HasHan(name.text) && std::fabs(name.left - rest.left) <= reach;
    });
    if (!afterPoint && !inColumns)
        return {box};
    TextBox name = box;
    name.parts = box.parts.mid(1);
    name.left = name.parts.first().left;
    name.text = RemoveWhitespace(box.text).mid(RemoveWhitespace(tail.text).size());
    return {tail, name};
}

// The names of a row's lines as printed: the words between its figures (a
// two-sided balance sheet's row names two lines, its 行次 between them);
// none for a row without a figure. A word set apart after a name (its
// note's reference, 七、73) is none of it.
QStringList PrintedLineNames(const TextRow &row)
{
    bool figures = false;
    for (int i = 0; i < row.boxes.size() && !figures; ++i)
        figures = IsFigure(row.boxes.at(i)) && !NumbersTheName(row, i);
    if (!figures)
        return {};
    QStringList names;
    // A name's pieces stand closer, its number's mark (、) set off its line.
    constexpr double kApartGlyphs = 2.5;
    QString name;
    double nameEnd = 0.0;
    for (int i = 0; i < row.boxes.size(); ++i) {
        const TextBox &box = row.boxes.at(i);
        if (!name.isEmpty() && BeginsAReference(row.boxes, i)) {
            names << name;
            name.clear();
            continue;
        }
        if (IsFigure(box) && !NumbersTheName(row, i)) {
            if (!name.isEmpty())
                names << name;
            name.clear();
        } else if ((HasHan(box.text) || NumbersTheName(row, i) || (!name.isEmpty() && IsRaisedOrLoweredMark(box.text)))
                   && (name.isEmpty() || box.left - nameEnd <= kApartGlyphs * std::max(box.Height(), row.height))) {
            // Its words and the marks between them (the 、 of 三、营业利润).
            name += RemoveWhitespace(box.text);
            nameEnd = box.right;
        }
    }
    if (!name.isEmpty())
        names << name;
    return names;
}

// Whether the box, or a word of it, says what test says of a heading.
bool HoldsHeading(const TextBox &box, bool (*test)(const QString &))
{
    const QList<TextBox> words = HeadingWords(box);
    return test(RemoveWhitespace(box.text))
           || std::any_of(words.begin(), words.end(), [test](const TextBox &word) { return test(RemoveWhitespace(word.text)); });
}

// A table's heading row: a label heading (项目, 资产) beside an amount's
// (期末余额, 本期发生额, 2024年12月31日), and no figure; the name of a line
// wrapped over two rows (负债和所有者权益 over 总计) heads nothing.
bool HeadsATable(const TextRow &row)
{
    const QList<TextBox> &boxes = row.boxes;
    return std::none_of(boxes.begin(), boxes.end(), IsFigure)
           && std::any_of(boxes.begin(), boxes.end(), [](const TextBox &box) { return HoldsHeading(box, IsLabelHeader); })
           && std::any_of(boxes.begin(), boxes.end(), [](const TextBox &box) { return HoldsHeading(box, IsAmountHeadingWords); });
}

QList<TextBox> BoxesOf(const QList<TextRow> &rows, int from, int to)
{
    QList<TextBox> boxes;
    for (int r = from; r < to; ++r)
        boxes << rows.at(r).boxes;
    return boxes;
}

QStringList LineNamesOf(const QList<TextBox> &boxes)
{
    QStringList names;
    for (const QStringList &row : LineNamesByRow(boxes))
        names << row;
    return names;
}

} // namespace

QList<TextBox> FiguresApartFromNames(const QList<TextBox> &boxes)
{
    QList<TextBox> pieces;
    for (const TextBox &box : boxes)
        pieces << FigureTailApart(box, boxes);
    return pieces;
}

QList<QStringList> LineNamesByRow(const QList<TextBox> &boxes, const QStringList &namesBefore)
{
    const QList<TextBox> pieces = FiguresApartFromNames(boxes);
    // A name's marks set off its line (the 、 of 三、营业利润) are its own.
    QList<TextRow> rows = GroupTextBoxRows(pieces, true);
    SeatNameMarks(rows, std::numeric_limits<double>::infinity());
    // A bilingual print's name stands over its translation's amounts.
    JoinTranslationLines(rows, std::numeric_limits<double>::infinity());
    QList<QStringList> names;
    for (const TextRow &row : qAsConst(rows)) {
        QStringList line = PrintedLineNames(row);
        if (line.isEmpty())
            continue;
        for (QString &name : line) {
            // The first line's name the rest of a name the page before ended in.
            const auto first = std::find_if(namesBefore.begin(), namesBefore.end(), [&name](const QString &before) {
                return ReadWrappedNamePart(QString(), before, name) == WrappedNamePart::FirstOfBelow;
            });
            if (names.isEmpty() && first != namesBefore.end())
                name = *first + name;
            name = ReadStatementLineName(name).canon;
        }
        names << line;
    }
    return names;
}

bool HoldsAFormLine(const QList<TextBox> &boxes)
{
    const QStringList names = LineNamesOf(boxes);
    return std::any_of(names.begin(), names.end(), [](const QString &name) {
        return PrintedByAForm(QStringLiteral("资产负债表"), name) || PrintedByAForm(QStringLiteral("利润表"), name);
    });
}

bool HoldsOtherLinesOnly(const QList<TextBox> &boxes)
{
    return !LineNamesOf(boxes).isEmpty() && !HoldsAFormLine(boxes);
}

bool HoldsStatementFormLines(const QList<TextBox> &boxes)
{
    const QStringList names = LineNamesOf(boxes);
    for (const QString &statement : {QStringLiteral("资产负债表"), QStringLiteral("利润表")}) {
        const bool onlyItsLines = !names.isEmpty() && std::all_of(names.begin(), names.end(), [&](const QString &name) {
            return PrintedByAForm(statement, name);
        });
        if (onlyItsLines || HoldsFormRun(statement, names))
            return true;
    }
    return false;
}

bool HoldsAmountHeadings(const QList<TextBox> &boxes)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    return std::any_of(rows.begin(), rows.end(), [](const TextRow &row) {
        const QList<TextBox> &cells = row.boxes;
        return std::none_of(cells.begin(), cells.end(), IsFigure)
               && std::count_if(cells.begin(), cells.end(),
                                [](const TextBox &box) { return HoldsHeading(box, IsAmountHeadingWords); })
                      >= 2;
    });
}

QList<QList<TextBox>> CutNotesOff(const QList<TextBox> &boxes)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    // A row with a figure above the heading row: under an earlier one, or
    // a page going on with the statement before its first.
    bool lines = false;
    for (int r = 0; r < rows.size(); ++r) {
        if (!HeadsATable(rows.at(r))) {
            lines = lines || std::any_of(rows.at(r).boxes.begin(), rows.at(r).boxes.end(), IsFigure);
            continue;
        }
        if (lines) {
            const QList<TextBox> statement = BoxesOf(rows, 0, r);
            const QList<TextBox> rest = BoxesOf(rows, r, rows.size());
            if (HoldsAFormLine(statement) && !HoldsStatementFormLines(rest))
                return {statement, rest};
        }
    }
    return {boxes};
}
