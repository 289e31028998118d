#include "vavorari/import/statement_name_lines.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/statement/statement_wrapped_name.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Boxes whose centres stand this far apart lie on two lines.
constexpr double kLinePerHeight = 0.45;
// A table's rule between two of its rows sets their lines at least this
// much further apart than the lines of one cell.
constexpr double kRuleGapPerHeight = 0.025;

// A name's piece: no figure (a bracket of a remark, （, is the name's).
bool IsText(const TextBox &box)
{
    static const QString brackets = QStringLiteral("()（）");
    const QString word = RemoveWhitespace(box.text);
    return !LooksNumeric(word) || std::all_of(word.begin(), word.end(), [](QChar c) { return brackets.contains(c); });
}

// A row with a word of a name: neither figures nor marks alone.
bool NamesSomething(const TextRow &row)
{
    return std::any_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) {
        return IsText(box) && !IsNilMark(box.text) && !IsRaisedOrLoweredMark(box.text);
    });
}

// Whether next goes on after box on its line, as the pieces of a name do.
bool Follows(const TextBox &box, const TextBox &next)
{
    const double height = std::max(box.Height(), next.Height());
    const double gap = next.left - box.right;
    return IsText(next) && gap >= -1 && gap <= height && std::fabs(box.CentreY() - next.CentreY()) <= height;
}

bool StartsName(const QList<TextBox> &boxes, int j)
{
    return IsText(boxes.at(j)) && (j == 0 || !Follows(boxes.at(j - 1), boxes.at(j)));
}

// A name on its line: its first box, and where its last ends.
struct Name {
    TextBox first;
    double right = 0.0;
};

// The names of a row, in the order of its boxes: left to right for a row
// of one line.
QVector<Name> NamesOf(const QList<TextBox> &boxes)
{
    QVector<Name> names;
    bool inName = false;
    for (int j = 0; j < boxes.size(); ++j) {
        if (StartsName(boxes, j)) {
            names.append({boxes.at(j), boxes.at(j).right});
            inName = true;
        } else if (inName && IsText(boxes.at(j))) {
            names.last().right = boxes.at(j).right;
        } else {
            inName = false;
        }
    }
    return names;
}

// The names of a page's rows below its header line: whether a name fills
// its cell, in log time, as a crafted page may hold thousands of names.
class NameEdges
{
public:
    NameEdges(const QList<TextRow> &rows, double headerLine)
    {
        QVector<Name> names;
        for (const TextRow &row : rows) {
            if (row.centre < headerLine)
                names += NamesOf(row.boxes);
        }
        std::sort(names.begin(), names.end(), [](const Name &a, const Name &b) { return a.first.left < b.first.left; });
        QVector<double> rights;
        for (const Name &name : qAsConst(names)) {
            m_lefts.append(name.first.left);
            rights.append(name.right);
        }
        // m_reach[k][i]: the furthest right of names i to i + 2^k - 1.
        m_reach.append(rights);
        for (int width = 2; width <= m_lefts.size(); width *= 2) {
            const QVector<double> &half = m_reach.last();
            QVector<double> level(m_lefts.size() - width + 1);
            for (int i = 0; i < level.size(); ++i)
                level[i] = std::max(half.at(i), half.at(i + width / 2));
            m_reach.append(level);
        }
    }

    // Whether a name from left to right fills its cell: another name starts
    // there (a glyph's ink, as a bracket's, stands right of its advance's
    // start; rest, the start of the line taken for its rest, is none), and
    // none of them ends a glyph further right.
    bool Fills(double left, double right, double glyph, const TextBox *rest = nullptr) const
    {
        const int from = std::lower_bound(m_lefts.begin(), m_lefts.end(), left - glyph) - m_lefts.begin();
        const int to = std::upper_bound(m_lefts.begin(), m_lefts.end(), left + 1) - m_lefts.begin();
        const int own = rest && rest->left >= left - glyph && rest->left <= left + 1 ? 2 : 1;
        if (to - from <= own)
            return false;
        int k = 0;
        while ((2 << k) <= to - from)
            ++k;
        const double widest = std::max(m_reach.at(k).at(from), m_reach.at(k).at(to - (1 << k)));
        return right >= widest - glyph;
    }

private:
    QVector<double> m_lefts;
    QVector<QVector<double>> m_reach;
};

// Whether box starts where name starts, as a cell's next line does: a
// glyph's ink, as a bracket's, stands off its advance's start.
bool StartsUnder(const TextBox &box, const TextBox &name)
{
    return std::fabs(box.left - name.left) <= std::max(box.Height(), name.Height());
}

// The entry of a list sorted by left (of its element's left, by key) whose
// left is nearest x; end for an empty list.
template<typename List, typename Left>
typename List::const_iterator NearestByLeft(const List &list, double x, Left left)
{
    auto it = std::lower_bound(list.begin(), list.end(), x, [&left](const auto &a, double v) { return left(a) < v; });
    if (it == list.end() || (it != list.begin() && x - left(*(it - 1)) < left(*it) - x))
        return it == list.begin() ? it : it - 1;
    return it;
}

// The rest of a name holds few pieces: a row of many is no such line.
constexpr int kMostPiecesOfARest = 64;

// The table's next line after a row: its text boxes by left, and its
// centre for a line without any.
struct NextLine {
    QList<TextBox> texts;
    double centre = 0.0;
};

// Whether every name of row goes on with a name of above (by left) that
// fills its cell, nearer it than the table's next line (below, when there
// is one).
bool GoesOnWithNamesAbove(const TextRow &row, const QVector<Name> &above, const NextLine *below, const NameEdges &edges)
{
    if (row.boxes.size() > kMostPiecesOfARest
        || !std::all_of(row.boxes.begin(), row.boxes.end(), [](const TextBox &box) { return IsText(box); }))
        return false;
    const QVector<Name> names = NamesOf(row.boxes);
    for (const Name &rest : names) {
        const TextBox &box = rest.first;
        const auto over = NearestByLeft(above, box.left, [](const Name &name) { return name.first.left; });
        if (over == above.end() || !StartsUnder(box, over->first))
            return false;
        const TextBox &name = over->first;
        const double height = std::max(name.Height(), box.Height());
        const double pitch = name.CentreY() - box.CentreY();
        if (pitch <= kLinePerHeight * height || pitch > kWrappedLinePitch * height
            || !edges.Fills(name.left, over->right, name.Height(), &box))
            return false;
        if (below) {
            const auto next = NearestByLeft(below->texts, box.left, [](const TextBox &text) { return text.left; });
            const double line = next == below->texts.end() ? below->centre : next->CentreY();
            if (box.CentreY() - line <= pitch + kRuleGapPerHeight * height)
                return false;
        }
    }
    return !names.isEmpty();
}

}   // namespace

bool IsRaisedOrLoweredMark(const QString &text)
{
    static const QString marks = QStringLiteral("“”‘’\"'「」－—–‐-、");
    const QString word = RemoveWhitespace(text);
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return marks.contains(c); });
}

bool IsWholeRemark(const QString &words)
{
    static const QRegularExpression whole(QStringLiteral("^[（(][^（()）]*[）)]$"));
    return whole.match(words).hasMatch();
}

namespace {

// Whether mark stands inside a name of row (its boxes by left): between
// two of its words, each a glyph's advance from it at most.
bool InsideNameOf(const TextBox &mark, const TextRow &row)
{
    const auto after = std::lower_bound(row.boxes.begin(), row.boxes.end(), mark.right - 1,
                                        [](const TextBox &box, double left) { return box.left < left; });
    if (after == row.boxes.begin() || after == row.boxes.end())
        return false;
    const TextBox &before = *(after - 1);
    // The mark it quotes (“-”) stands inside the name too.
    const auto piece = [](const TextBox &box) { return IsText(box) || IsRaisedOrLoweredMark(box.text); };
    return before.right <= mark.left + 1 && piece(before) && piece(*after) && mark.left - before.right <= row.height
        && after->left - mark.right <= row.height;
}

}   // namespace

void SeatNameMarks(QList<TextRow> &rows, double headerLine)
{
    const auto byLeft = [](const TextBox &a, const TextBox &b) { return a.left < b.left; };
    for (int i = 0; i < rows.size(); ++i) {
        const QList<TextBox> marks = rows.at(i).boxes;
        if (marks.isEmpty() || rows.at(i).centre >= headerLine
            || !std::all_of(marks.begin(), marks.end(),
                            [](const TextBox &box) { return IsRaisedOrLoweredMark(box.text); }))
            continue;
        const auto distance = [&](int k) { return std::fabs(rows.at(k).centre - rows.at(i).centre); };
        int seat = -1;
        for (const int k : {i - 1, i + 1}) {
            if (k < 0 || k >= rows.size() || rows.at(k).centre >= headerLine
                || distance(k) > std::max(rows.at(k).height, rows.at(i).height)
                || !std::all_of(marks.begin(), marks.end(),
                                [&](const TextBox &mark) { return InsideNameOf(mark, rows.at(k)); }))
                continue;
            if (seat < 0 || distance(k) < distance(seat))
                seat = k;
        }
        if (seat < 0)
            continue;
        QList<TextBox> &boxes = rows[seat].boxes;
        for (const TextBox &mark : marks)
            boxes.insert(std::upper_bound(boxes.begin(), boxes.end(), mark, byLeft), mark);
        rows[i].boxes.clear();
    }
}

QVector<int> WrappedNameRows(const QList<TextRow> &rows, double headerLine, const QVector<bool> &amounts)
{
    const int n = rows.size();
    QVector<int> wraps(n, -1);
    const NameEdges edges(rows, headerLine);
    QVector<bool> names(n);
    QVector<QVector<Name>> namesOf(n);   // by left
    QVector<NextLine> lines(n);
    for (int r = 0; r < n; ++r) {
        const QList<TextBox> &boxes = rows.at(r).boxes;
        lines[r].centre = rows.at(r).centre;
        std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(lines[r].texts), IsText);
        std::sort(lines[r].texts.begin(), lines[r].texts.end(),
                  [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        names[r] = rows.at(r).centre < headerLine && NamesSomething(rows.at(r));
        if (!names.at(r))
            continue;
        namesOf[r] = NamesOf(rows.at(r).boxes);
        std::sort(namesOf[r].begin(), namesOf[r].end(),
                  [](const Name &a, const Name &b) { return a.first.left < b.first.left; });
    }
    // The table's next line after each row, past the rest of its own names;
    // n for none. Found from the foot up.
    QVector<int> next(n, n);
    for (int i = n - 1; i >= 0; --i) {
        int k = i + 1;
        while (k < n && !names.at(k) && !amounts.at(k))
            ++k;
        next[i] = k < n && wraps.at(k) == i ? next.at(k) : k;
        if (amounts.at(i) || !names.at(i))
            continue;
        int above = i - 1;
        while (above >= 0 && !names.at(above) && !amounts.at(above))
            --above;
        if (above < 0 || !names.at(above))
            continue;
        if (GoesOnWithNamesAbove(rows.at(i), namesOf.at(above), next.at(i) < n ? &lines.at(next.at(i)) : nullptr,
                                 edges))
            wraps[i] = above;
    }
    return wraps;
}

namespace {

// A cell's lines stand closer than this much of the table's row pitch.
constexpr double kCellLinePerRowPitch = 0.95;
// Where the name tells, a cell's next line may stand as far as a row.
constexpr double kNamedLinePerRowPitch = 1.1;

// How far the table's rows stand apart: the lower quarter of the distances
// between neighbouring rows with amounts (cells of several lines stand
// further apart).
double RowPitch(const QList<TextRow> &rows, double headerLine, const QVector<bool> &amounts)
{
    QVector<double> apart;
    int previous = -1;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).centre >= headerLine || !amounts.at(r))
            continue;
        if (previous >= 0)
            apart.append(rows.at(previous).centre - rows.at(r).centre);
        previous = r;
    }
    if (apart.isEmpty())
        return 0.0;
    std::nth_element(apart.begin(), apart.begin() + apart.size() / 4, apart.end());
    return apart.at(apart.size() / 4);
}

// The least distance between neighbouring rows with amounts: a table's
// one-line rows.
double LeastRowPitch(const QList<TextRow> &rows, double headerLine, const QVector<bool> &amounts)
{
    double least = 0.0;
    int previous = -1;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).centre >= headerLine || !amounts.at(r))
            continue;
        const double apart = previous >= 0 ? rows.at(previous).centre - rows.at(r).centre : 0.0;
        if (apart > rows.at(r).height && (least <= 0.0 || apart < least))
            least = apart;
        previous = r;
    }
    return least;
}

// A row of a fixed height does not open for a line its cell wraps: the
// rows with amounts either side of a line without them standing no
// further apart than the table's one-line rows.
constexpr double kFixedRowPerLeastPitch = 1.1;
constexpr double kMostLinePitchPerHeight = 2.0;

// What a row holds in one label column: its name (from its first box on,
// an item number too, as far as its pieces follow one another a glyph
// apart at most; a note's reference or a nil mark further right is none of
// it), where the name ends, its text, and whether the row holds nothing
// but the name and nil marks.
struct ColumnText {
    bool any = false;
    bool alone = true;
    TextBox first;
    double right = 0.0;
    QString text;
};

// Whether a box in column `at` stands on the side of label column c: a
// two-sided print's other side (from its own label heading, 负债和所有者权益,
// on) holds lines of its own.
bool OnTheSideOf(int at, int c, const StatementHeader &header)
{
    const auto heads = [&header](int k) { return IsLabelHeader(RemoveWhitespace(header.boxes.at(k).text)); };
    for (int k = std::min(at, c) + 1; k <= std::max(at, c) && k < header.boxes.size(); ++k) {
        if (heads(k))
            return false;
    }
    return true;
}

ColumnText TextIn(const TextRow &row, int column, const StatementHeader &header)
{
    QList<TextBox> boxes = row.boxes;
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    // An item number (1.) stands right before a name's word; an amount set
    // as close (the other side's last one, 0.00, a nil 0) is none.
    static const QRegularExpression numbered(QStringLiteral("^[（(]?[1-9１-９][0-9０-９]?[.．、）)]?$"));
    const auto itemNumber = [&boxes, &column, &header](int j) {
        const QString word = RemoveWhitespace(boxes.at(j).text);
        double number = 0.0;
        if (!LooksNumeric(word) || j + 1 >= boxes.size()
            || (ReadStatementAmount(word, &number) == StatementAmount::Number && !numbered.match(word).hasMatch()))
            return false;
        const TextBox &next = boxes.at(j + 1);
        return IsText(next) && LabelColumnOf(next, header) == column
               && next.left - boxes.at(j).right <= std::max(next.Height(), 1.0);
    };
    QList<TextBox> mine;
    ColumnText in;
    for (int j = 0; j < boxes.size(); ++j) {
        const TextBox &box = boxes.at(j);
        if (LabelColumnOf(box, header) == column && (IsText(box) || itemNumber(j)))
            mine.append(box);
        else if (!IsNilMark(box.text) && OnTheSideOf(LabelColumnOf(box, header), column, header))
            in.alone = false;
    }
    if (mine.isEmpty())
        return in;
    in.any = true;
    in.first = mine.first();
    in.right = mine.first().right;
    in.text = RemoveWhitespace(mine.first().text);
    for (int j = 1; j < mine.size(); ++j) {
        const TextBox &box = mine.at(j);
        const double glyph = std::max({box.Height(), in.first.Height(), 1.0});
        if (box.left - in.right > glyph) {
            // A word set apart from the name (a note's reference) is none of it.
            in.alone = false;
            continue;
        }
        in.right = std::max(in.right, box.right);
        in.text += RemoveWhitespace(box.text);
    }
    return in;
}

// Whether lower, the line under upper, says it is the rest of upper's
// name: no name ends in 的, 及, 和, 、 or an opening bracket or quote, nor
// begins with 的 or a closing one; 合计 and 总计 alone name no line.
bool GoesOnWithTheName(const QString &upper, const QString &lower)
{
    static const QRegularExpression open(QStringLiteral("[的及和、（(“‘]$"));
    static const QRegularExpression rest(QStringLiteral("^(?:[的）)」』”’]|[）)]*(?:合计|总计|小计)$)"));
    return open.match(upper).hasMatch() || rest.match(lower).hasMatch()
           || (OpenBrackets(upper) > 0 && OpenBrackets(lower) < 0);
}

bool SideHoldsAmounts(const TextRow &row, int c, const StatementHeader &header);

// Whether a line begins with a glyph and a mark no line begins with (税、
// under 城镇土地使用税、房产税、车船): a print keeps the mark with the glyph
// before it, so the line above ends short of its cell though it goes on.
bool BeginsWithAKeptMark(const QString &text)
{
    static const QRegularExpression kept(QStringLiteral("^[^\\s、，。；：:,;）)”’]{1}[、，。；：）”’]"));
    return kept.match(text).hasMatch();
}

}   // namespace

bool EndsItsName(const QString &name)
{
    static const QRegularExpression end(QStringLiteral("(?:号填列[）)]|合计|总计)$"));
    return end.match(name).hasMatch() && OpenBrackets(name) <= 0;
}

bool StartsALine(const QString &text)
{
    static const QRegularExpression numbered(QStringLiteral(
        "^(?:[一二三四五六七八九十]+、|[（(][一二三四五六七八九十0-9]+[）)]|[0-9]+[.．、]|(?:其中|加|减)[：:])"));
    return numbered.match(text).hasMatch();
}

bool HoldsLineAmounts(const TextRow &row, const StatementHeader &header)
{
    return std::any_of(row.boxes.begin(), row.boxes.end(), [&header](const TextBox &box) {
        double number = 0.0;
        if (ReadStatementAmount(box.text, &number) != StatementAmount::Number)
            return false;
        const int column = LabelColumnOf(box, header);
        return column + 1 >= header.boxes.size() || box.right >= header.boxes.at(column + 1).left;
    });
}

QVector<int> CellLineRows(const QList<TextRow> &rows, double headerLine, const QVector<bool> &amounts,
                          const StatementHeader &header)
{
    QVector<int> next(rows.size(), -1);
    const double pitch = RowPitch(rows, headerLine, amounts);
    if (pitch <= 0.0)
        return next;
    // Whether row k, without amounts, is a line a fixed row's cell sets past
    // its foot (the rest of the name above, its next lines cut off), which
    // the next row's line stands nearer than its own cell's: the cells
    // about it set at their top, each name's first line beside its amounts
    // in label column c (a cell centring its lines about its amounts sets
    // them apart from any).
    const double least = LeastRowPitch(rows, headerLine, amounts);
    const auto overflows = [&](int k, int c) {
        int above = k - 1;
        while (above >= 0 && !amounts.at(above))
            --above;
        int below = k + 1;
        while (below < rows.size() && !amounts.at(below))
            ++below;
        if (above < 0 || below >= rows.size() || rows.at(below).centre >= headerLine || amounts.at(k)
            || rows.at(above).centre - rows.at(below).centre > kFixedRowPerLeastPitch * least)
            return false;
        const ColumnText first = TextIn(rows.at(above), c, header);
        const ColumnText line = TextIn(rows.at(k), c, header);
        // A line's pitch under the first, at most twice its glyphs' height.
        return first.any && line.any && TextIn(rows.at(below), c, header).any
               && first.first.CentreY() - line.first.CentreY()
                      <= kMostLinePitchPerHeight * std::max(first.first.Height(), line.first.Height());
    };
    const NameEdges edges(rows, headerLine);
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!header.labelColumn.at(c))
            continue;
        int upper = -1;
        ColumnText above;
        QVector<int> back(rows.size(), -1);  // the line each line of the column goes on from
        QVector<QString> nameSoFar(rows.size());  // each line's name down to it, in the column
        for (int r = 0; r < rows.size(); ++r) {
            if (rows.at(r).centre >= headerLine)
                continue;
            const ColumnText in = TextIn(rows.at(r), c, header);
            if (!in.any)
                continue;
            // The line that goes onto the other holds nothing else; a
            // section's heading (流动资产：) is a line of its own.
            const QString upperText = above.text.trimmed();
            const bool heading = upperText.endsWith(QChar(0xFF1A)) || upperText.endsWith(QLatin1Char(':'));
            // Nor goes a group's name (非流动负债：) onto a line of amounts.
            const bool group = upper >= 0 && amounts.at(upper) && !amounts.at(r)
                               && (in.text.endsWith(QChar(0xFF1A)) || in.text.endsWith(QLatin1Char(':')));
            // A remark whole on its line ((或股本)) ends its name: the line
            // under it begins the next, unless it is a total's last word.
            // Nor goes on a name its remark (（损失以“－”号填列）) or a total's
            // word ended: the forms set them last, the line under it begins
            // the next name (资产减值 under 信用减值损失… over a narrow
            // cell's lines; 所有者权 of a heading under 负债合计).
            const bool ended = upper >= 0 && EndsItsName(nameSoFar.at(upper));
            const bool closed = (IsWholeRemark(upperText) || ended) && !GoesOnWithTheName(upperText, in.text);
            if (upper >= 0 && !heading && !group && !closed && !(amounts.at(upper) && amounts.at(r)) && (amounts.at(r) ? above.alone : in.alone)
                && !StartsALine(in.text) && StartsUnder(in.first, above.first)) {
                // Measured between the names' lines: a row's amounts may
                // stand a little off its name.
                const auto lineOf = [&](int k) {
                    const ColumnText text = TextIn(rows.at(k), c, header);
                    return text.any ? text.first.CentreY() : rows.at(k).centre;
                };
                const double apart = above.first.CentreY() - in.first.CentreY();
                const double glyph = std::max(above.first.Height(), in.first.Height());
                // Closer than rows stand, and than the names' lines next to
                // them; a row of amounts alone between them is none. A cell
                // whose first line holds no amounts sets them on a later
                // line: its other lines stand as near (a name wrapped over
                // three lines or more).
                const bool cellAbove = !amounts.at(upper) || next.contains(upper);
                const double others = cellAbove ? kLinePerHeight * glyph : 0.0;
                const auto nearer = [&](int from, int step) {
                    for (int k = from + step; k >= 0 && k < rows.size(); k += step) {
                        if (!rows.at(k).boxes.isEmpty() && rows.at(k).centre < headerLine
                            && TextIn(rows.at(k), c, header).any)
                            return std::fabs(lineOf(k) - lineOf(from)) > apart - others;
                    }
                    return true;
                };
                const bool close = (apart <= kCellLinePerRowPitch * pitch && nearer(upper, -1) && nearer(r, 1))
                                   || (apart <= kNamedLinePerRowPitch * pitch && GoesOnWithTheName(above.text, in.text))
                                   || (amounts.at(upper) && overflows(r, c));
                // A remark's bracket left open goes on, though the cell broke
                // its line short (before a quote: （损失 over 以“－”号填列）);
                // on a line of amounts only where the next line closes it (a
                // note's reference, its figures apart, leaves one open: （五、 14）).
                // A line begun with a remark's bracket (（净亏损) goes on: a
                // line never ends in an opening bracket, so it breaks short
                // of the column's width before one.
                const bool remark = in.text.startsWith(QChar(0xFF08)) || in.text.startsWith(QLatin1Char('('));
                // A cell that sets its amounts at its middle, between its
                // name's lines, takes a line under them only as that brings
                // its middle nearer them: else the line is the next cell's.
                // (Its lines as the label columns before this one chained
                // them too: a side may leave out a link its other side makes.)
                int first = upper;
                for (int before = upper; before >= 0;) {
                    first = before;
                    before = back.at(first) >= 0 ? back.at(first) : int(next.indexOf(first));
                }
                bool centred = true;
                for (int k = first + 1; k < upper; ++k) {
                    if (!SideHoldsAmounts(rows.at(k), c, header))
                        continue;
                    const double at = rows.at(k).centre;
                    centred = std::fabs((lineOf(first) + lineOf(r)) / 2 - at)
                              < std::fabs((lineOf(first) + lineOf(upper)) / 2 - at);
                    break;
                }
                if (apart > kLinePerHeight * glyph && close && centred && !(amounts.at(r) && overflows(upper, c))
                    && (edges.Fills(above.first.left, above.right, above.first.Height(), &in.first) || remark
                        || BeginsWithAKeptMark(RemoveWhitespace(in.text))
                        || (OpenBrackets(above.text) > 0 && (!amounts.at(upper) || OpenBrackets(in.text) < 0)))) {
                    next[upper] = r;
                    back[r] = upper;
                }
            }
            nameSoFar[r] = (back.at(r) >= 0 ? nameSoFar.at(back.at(r)) : QString()) + RemoveWhitespace(in.text);
            upper = r;
            above = in;
        }
    }
    return next;
}

namespace {

// Whether the row holds an amount of a line of label column c's side.
bool SideHoldsAmounts(const TextRow &row, int c, const StatementHeader &header)
{
    return c + 1 < header.boxes.size() && std::any_of(row.boxes.begin(), row.boxes.end(), [&](const TextBox &box) {
               double number = 0.0;
               return ReadStatementAmount(box.text, &number) == StatementAmount::Number && LabelColumnOf(box, header) == c
                      && box.right >= header.boxes.at(c + 1).left;
           });
}

}   // namespace

namespace {

// How far a wrapped name's lines stand from the line holding its amounts:
// a line or two, in row heights.
constexpr double kReachInRows = 2.0;
// The most lines a narrow cell wraps a form's name over.
constexpr int kMostNameLines = 8;

}   // namespace

int WrappedNameRow(const QList<TextRow> &rows, int row, const StatementHeader &header, int column)
{
    int owner = -1;
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!header.labelColumn.at(c) || (column >= 0 && c != column))
            continue;
        const ColumnText line = TextIn(rows.at(row), c, header);
        if (!line.any)
            continue;
        // The name next to it in the column, a line or two away, and
        // whether its line holds the side's amounts.
        const auto next = [&](int step, QString *name) {
            for (int k = row + step; k >= 0 && k < rows.size() && k != row + 3 * step; k += step) {
                if (rows.at(k).centre >= header.line
                    || std::fabs(rows.at(k).centre - rows.at(row).centre)
                           > kReachInRows * std::max(rows.at(k).height, rows.at(row).height))
                    return -1;
                const ColumnText text = TextIn(rows.at(k), c, header);
                if (!text.any)
                    continue;
                if (!SideHoldsAmounts(rows.at(k), c, header))
                    return -1;
                *name = text.text;
                return k;
            }
            return -1;
        };
        QString aboveName;
        QString belowName;
        const int above = next(-1, &aboveName);
        const int below = next(1, &belowName);
        const WrappedNamePart part = ReadWrappedNamePart(aboveName, line.text, belowName);
        const int to = part == WrappedNamePart::RestOfAbove ? above : part == WrappedNamePart::FirstOfBelow ? below : -1;
        if (to < 0 || (owner >= 0 && owner != to))
            return -1;
        owner = to;
    }
    return owner;
}

namespace {

// A column's words as a form's name: a figure before them (an item number,
// or the digits of an amount wrapped in the cell beside) is none of it.
QString NameWords(const ColumnText &in)
{
    QString words = RemoveWhitespace(in.text);
    const QString lead = RemoveWhitespace(in.first.text);
    // (A bracket opening the name's remark, （损失, is none.)
    const bool figure = std::any_of(lead.begin(), lead.end(), [](QChar c) { return c.isDigit(); });
    if (LooksNumeric(lead) && figure && words.startsWith(lead))
        words.remove(0, lead.size());
    return words;
}

}   // namespace

int ThreeLineNameRow(const QList<TextRow> &rows, int row, const StatementHeader &header)
{
    const auto near = [&rows](int a, int b) {
        return std::fabs(rows.at(a).centre - rows.at(b).centre)
            <= kReachInRows * std::max(rows.at(a).height, rows.at(b).height);
    };
    int owner = -1;
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!header.labelColumn.at(c))
            continue;
        const ColumnText line = TextIn(rows.at(row), c, header);
        if (!line.any)
            continue;
        int found = -1;
        // The line first (the middle below it) or last (the middle above).
        for (const int step : {1, -1}) {
            const int middle = row + step;
            const int other = row + 2 * step;
            if (other < 0 || other >= rows.size() || rows.at(middle).centre >= header.line
                || rows.at(other).centre >= header.line || !SideHoldsAmounts(rows.at(middle), c, header)
                || SideHoldsAmounts(rows.at(other), c, header) || !near(row, middle) || !near(middle, other))
                continue;
            const ColumnText mid = TextIn(rows.at(middle), c, header);
            const ColumnText far = TextIn(rows.at(other), c, header);
            if (!mid.any || !far.any)
                continue;
            const QString first = NameWords(step > 0 ? line : far);
            const QString last = NameWords(step > 0 ? far : line);
            if (MakesOneLineOfThree(first, NameWords(mid), last))
                found = middle;
        }
        // Else the amounts beside the first or the last line (a cell setting
        // them at its top or its foot), or a narrower cell's name over more
        // lines, the line one of the others.
        for (int count = 3; found < 0 && count <= kMostNameLines; ++count) {
            for (int start = row - count + 1; found < 0 && start <= row; ++start) {
                if (start < 0 || start + count > rows.size())
                    continue;
                QStringList words;
                QList<int> holding;
                for (int k = start; k < start + count; ++k) {
                    const ColumnText text = TextIn(rows.at(k), c, header);
                    if (rows.at(k).centre >= header.line || !text.any || (k > start && !near(k - 1, k)))
                        break;
                    words.append(NameWords(text));
                    if (SideHoldsAmounts(rows.at(k), c, header))
                        holding.append(k);
                }
                if (words.size() == count && holding.size() == 1 && MakesOneLineOfLines(words, holding.first() - start))
                    found = holding.first();
            }
        }
        // A side's name over two lines beside it (a two-sided print's other
        // side wraps its own name otherwise).
        if (found < 0)
            found = WrappedNameRow(rows, row, header, c);
        if (found < 0 || (owner >= 0 && owner != found))
            return -1;
        owner = found;
    }
    return owner;
}

QList<TextBox> NamesFillingTheirCells(const QList<TextRow> &rows, int row, const StatementHeader &header)
{
    QList<TextBox> names;
    for (int c = 0; c < header.boxes.size(); ++c)
        names.append(TextBox());
    if (row < 0 || row >= rows.size())
        return names;
    const NameEdges edges(rows, header.line);
    const QList<TextBox> &boxes = rows.at(row).boxes;
    const QVector<Name> starts = NamesOf(boxes);
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!header.labelColumn.at(c))
            continue;
        // The name's last line, and where it starts.
        QList<int> own;
        for (int j = 0; j < boxes.size(); ++j) {
            if (IsText(boxes.at(j)) && LabelColumnOf(boxes.at(j), header) == c)
                own.append(j);
        }
        if (own.isEmpty())
            continue;
        // A group's name (所有者权益（或股东权益）：) is whole: the next page's
        // first name is no rest of it.
        QString text;
        for (const int j : qAsConst(own))
            text += RemoveWhitespace(boxes.at(j).text);
        if (text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(':')))
            continue;
        // Nor is a total (资产总计) or a name its remark ended: the next
        // page's first line (流动负 of 流动负债：) begins a name.
        if (EndsItsName(text))
            continue;
        // Nor is a name whose lines stand over and under its amounts (a
        // cell setting them at its middle) cut: its cell ends on the page.
        double amountsTop = -std::numeric_limits<double>::infinity();
        double amountsBottom = std::numeric_limits<double>::infinity();
        for (const TextBox &box : boxes) {
            double number = 0.0;
            if (ReadStatementAmount(box.text, &number) == StatementAmount::Number && LabelColumnOf(box, header) == c
                && c + 1 < header.boxes.size() && box.right >= header.boxes.at(c + 1).left) {
                amountsTop = std::max(amountsTop, box.top);
                amountsBottom = std::min(amountsBottom, box.bottom);
            }
        }
        const auto over = [&](int j) { return boxes.at(j).CentreY() > amountsTop; };
        const auto under = [&](int j) { return boxes.at(j).CentreY() < amountsBottom; };
        if (amountsBottom <= amountsTop && std::any_of(own.begin(), own.end(), over)
            && std::any_of(own.begin(), own.end(), under))
            continue;
        const int lowest = *std::min_element(
            own.begin(), own.end(), [&boxes](int a, int b) { return boxes.at(a).CentreY() < boxes.at(b).CentreY(); });
        int last = -1;
        for (const int j : qAsConst(own)) {
            const TextBox &box = boxes.at(j);
            if (box.CentreY() - boxes.at(lowest).CentreY() <= kLinePerHeight * box.Height()
                && (last < 0 || box.left < boxes.at(last).left))
                last = j;
        }
        const auto name = std::find_if(starts.begin(), starts.end(),
                                       [&](const Name &start) { return SameTextBox(start.first, boxes.at(last)); });
        if (name != starts.end() && edges.Fills(name->first.left, name->right, name->first.Height())) {
            names[c] = name->first;
            names[c].right = name->right;
        }
    }
    return names;
}

bool HoldsTheRestOf(const TextRow &row, const QList<TextBox> &names, const StatementHeader &header,
                    const QList<TextRow> &below)
{
    QString line;
    bool any = false;
    for (int j = 0; j < row.boxes.size(); ++j) {
        const TextBox &box = row.boxes.at(j);
        line += RemoveWhitespace(box.text);
        if (!IsText(box))
            return false;
        if (!StartsName(row.boxes, j))
            continue;
        const TextBox name = names.value(LabelColumnOf(box, header));
        if (name.text.isEmpty() || !StartsUnder(box, name))
            return false;
        // A name's rest is in its script: Chinese under a translation's
        // last line is the next cell's name, its translation below it.
        if (HasHan(box.text) && !HasHan(name.text))
            return false;
        // A cell's first line over its amounts' (投资收益（损 over 失以“－”号
        // 填列）) begins the next line's name.
        const int column = LabelColumnOf(box, header);
        QString lower;
        int figured = 0;
        while (figured < below.size() && !HoldsLineAmounts(below.at(figured), header))
            lower += TextIn(below.at(figured++), column, header).text;
        if (figured < below.size()) {
            const ColumnText amounts = TextIn(below.at(figured), column, header);
            lower += amounts.text;
            // Amounts between a name's lines (a centred cell): the line under them ends it.
            if (!amounts.any && figured + 1 < below.size() && !HoldsLineAmounts(below.at(figured + 1), header))
                lower += TextIn(below.at(figured + 1), column, header).text;
        }
        if (figured < below.size()
            && ReadWrappedNamePart(RemoveWhitespace(name.text), TextIn(row, column, header).text, lower)
                   == WrappedNamePart::FirstOfBelow)
            return false;
        any = true;
    }
    return any && !line.endsWith(QChar(0xFF1A)) && !line.endsWith(QLatin1Char(':'));
}

void SplitOffClosingRests(QList<TextRow> &rows, double headerLine)
{
    constexpr int kRowsUp = 3;   // the name's first line, its amounts, a line of its own between
    static const QRegularExpression closing(QStringLiteral("^[)）]+$"));
    for (int i = 0; i < rows.size(); ++i) {
        const QList<TextBox> &boxes = rows.at(i).boxes;
        if (rows.at(i).centre >= headerLine)
            continue;
        for (int j = 0; j + 1 < boxes.size(); ++j) {
            const TextBox &bracket = boxes.at(j);
            const TextBox &next = boxes.at(j + 1);
            const double glyph = std::max(bracket.Height(), next.Height());
            // (A bracket after the words it closes on its row, as a translation's, is theirs.)
            if (!closing.match(RemoveWhitespace(bracket.text)).hasMatch() || !StartsName(boxes, j) || !IsText(next)
                || next.left < bracket.right - 1 || next.left - bracket.right > glyph)
                continue;
            // (A print's pieces of a name: （ 二 ） 终止经营净利润 …)
            QString line = next.text;
            for (int m = j + 2; m < boxes.size() && line.size() < 8 && Follows(boxes.at(m - 1), boxes.at(m)); ++m)
                line += boxes.at(m).text;
            if (!StartsALine(RemoveWhitespace(line)))
                continue;
            // The name it closes: the nearest above starting where it does
            // and leaving a bracket open.
            bool closes = false;
            for (int k = i - 1; k >= std::max(i - kRowsUp, 0) && !closes; --k) {
                const QList<TextBox> &above = rows.at(k).boxes;
                const auto first = std::find_if(above.begin(), above.end(), [&](const TextBox &box) {
                    return IsText(box) && StartsUnder(bracket, box) && box.right > bracket.right;
                });
                if (first == above.end())
                    continue;
                int open = 0;
                for (auto box = first;
                     box != above.end() && IsText(*box) && (box == first || Follows(*(box - 1), *box)); ++box)
                    open += OpenBrackets(box->text);
                if (open <= 0)
                    break;
                closes = true;
            }
            if (!closes)
                continue;
            TextRow rest;
            rest.boxes = {bracket};
            rest.centre = bracket.CentreY();
            rest.height = std::max(bracket.Height(), 1.0);
            rows[i].boxes.removeAt(j);
            // Above the line it stands beside, which begins the next name.
            rows.insert(i, rest);
            ++i;
            break;
        }
    }
}
