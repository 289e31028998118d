#include "vavorari/import/statement_name_lines.h"

#include <algorithm>
#include <cmath>

namespace {

// Boxes whose centres stand this far apart lie on two lines.
constexpr double kLinePerHeight = 0.45;
// A table's rule between two of its rows sets their lines at least this
// much further apart than the lines of one cell.
constexpr double kRuleGapPerHeight = 0.025;

bool IsText(const TextBox &box)
{
    return !LooksNumeric(box.text);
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

// Where the name starting at boxes[j] ends on its line.
double NameRight(const QList<TextBox> &boxes, int j)
{
    double right = boxes.at(j).right;
    for (int k = j + 1; k < boxes.size() && Follows(boxes.at(k - 1), boxes.at(k)); ++k)
        right = boxes.at(k).right;
    return right;
}

struct NameSpan {
    double left = 0.0;
    double right = 0.0;
};

// The names of the rows below the header line, by left.
QVector<NameSpan> NameSpans(const QList<TextRow> &rows, double headerLine)
{
    QVector<NameSpan> spans;
    for (const TextRow &row : rows) {
        if (row.centre >= headerLine)
            continue;
        for (int j = 0; j < row.boxes.size(); ++j) {
            if (StartsName(row.boxes, j))
                spans.append({row.boxes.at(j).left, NameRight(row.boxes, j)});
        }
    }
    std::sort(spans.begin(), spans.end(), [](const NameSpan &a, const NameSpan &b) { return a.left < b.left; });
    return spans;
}

// Whether a name from left to right fills its cell: another name starts
// there (a glyph's ink, as a bracket's, stands right of its advance's
// start), and none of them ends a glyph further right.
bool FillsItsCell(const QVector<NameSpan> &spans, double left, double right, double glyph)
{
    const auto from = std::lower_bound(spans.begin(), spans.end(), left - glyph,
                                       [](const NameSpan &span, double x) { return span.left < x; });
    int names = 0;
    double widest = right;
    for (auto it = from; it != spans.end() && it->left <= left + 1; ++it) {
        ++names;
        widest = std::max(widest, it->right);
    }
    return names >= 2 && right >= widest - glyph;
}

// Whether box starts where name starts, as a cell's next line does: a
// glyph's ink, as a bracket's, stands off its advance's start.
bool StartsUnder(const TextBox &box, const TextBox &name)
{
    return std::fabs(box.left - name.left) <= std::max(box.Height(), name.Height());
}

// Whether every name of row goes on with a name of above that fills its
// cell, nearer it than the table's next line (next, when there is one).
bool GoesOnWithNamesAbove(const TextRow &row, const TextRow &above, const TextRow *next, const QVector<NameSpan> &spans)
{
    const QList<TextBox> &boxes = row.boxes;
    bool any = false;
    for (int j = 0; j < boxes.size(); ++j) {
        const TextBox &box = boxes.at(j);
        if (!IsText(box))
            return false;
        if (!StartsName(boxes, j))
            continue;
        int over = -1;
        for (int k = 0; k < above.boxes.size(); ++k) {
            if (StartsName(above.boxes, k) && StartsUnder(box, above.boxes.at(k))
                && (over < 0
                    || std::fabs(above.boxes.at(k).left - box.left) < std::fabs(above.boxes.at(over).left - box.left)))
                over = k;
        }
        if (over < 0)
            return false;
        const TextBox &name = above.boxes.at(over);
        const double height = std::max(name.Height(), box.Height());
        const double pitch = name.CentreY() - box.CentreY();
        if (pitch <= kLinePerHeight * height || pitch > kWrappedLinePitch * height
            || !FillsItsCell(spans, name.left, NameRight(above.boxes, over), name.Height()))
            return false;
        if (next) {
            const auto nearest =
                std::min_element(next->boxes.begin(), next->boxes.end(), [&box](const TextBox &a, const TextBox &b) {
                    return IsText(a) > IsText(b)
                        || (IsText(a) == IsText(b) && std::fabs(a.left - box.left) < std::fabs(b.left - box.left));
                });
            const double below = nearest != next->boxes.end() && IsText(*nearest) ? nearest->CentreY() : next->centre;
            if (box.CentreY() - below <= pitch + kRuleGapPerHeight * height)
                return false;
        }
        any = true;
    }
    return any;
}

}   // namespace

bool IsRaisedOrLoweredMark(const QString &text)
{
    static const QString marks = QStringLiteral("“”‘’\"'「」－—–‐-、");
    const QString word = RemoveWhitespace(text);
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return marks.contains(c); });
}

namespace {

// Whether mark stands inside a name of row: between two of its words, each
// a glyph's advance from it at most.
bool InsideNameOf(const TextBox &mark, const TextRow &row)
{
    const auto after = std::find_if(row.boxes.begin(), row.boxes.end(),
                                    [&mark](const TextBox &box) { return box.left >= mark.right - 1; });
    if (after == row.boxes.begin() || after == row.boxes.end())
        return false;
    const TextBox &before = *(after - 1);
    return before.right <= mark.left + 1 && IsText(before) && IsText(*after) && mark.left - before.right <= row.height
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
    const QVector<NameSpan> spans = NameSpans(rows, headerLine);
    const auto names = [&](int r) { return rows.at(r).centre < headerLine && NamesSomething(rows.at(r)); };
    // From the foot up: the table's next line after a row is past the rest
    // of its own names.
    for (int i = n - 1; i >= 0; --i) {
        if (amounts.at(i) || !names(i))
            continue;
        int above = i - 1;
        while (above >= 0 && !names(above) && !amounts.at(above))
            --above;
        if (above < 0 || !names(above))
            continue;
        int next = i + 1;
        while (next < n && ((!names(next) && !amounts.at(next)) || wraps.at(next) >= i))
            ++next;
        if (GoesOnWithNamesAbove(rows.at(i), rows.at(above), next < n ? &rows.at(next) : nullptr, spans))
            wraps[i] = above;
    }
    return wraps;
}

QList<TextBox> NamesFillingTheirCells(const QList<TextRow> &rows, int row, const StatementHeader &header)
{
    QList<TextBox> names;
    for (int c = 0; c < header.boxes.size(); ++c)
        names.append(TextBox());
    if (row < 0 || row >= rows.size())
        return names;
    const QVector<NameSpan> spans = NameSpans(rows, header.line);
    const QList<TextBox> &boxes = rows.at(row).boxes;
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
        const int lowest = *std::min_element(
            own.begin(), own.end(), [&boxes](int a, int b) { return boxes.at(a).CentreY() < boxes.at(b).CentreY(); });
        int last = -1;
        for (const int j : qAsConst(own)) {
            const TextBox &box = boxes.at(j);
            if (box.CentreY() - boxes.at(lowest).CentreY() <= kLinePerHeight * box.Height()
                && (last < 0 || box.left < boxes.at(last).left))
                last = j;
        }
        if (last < 0 || !StartsName(boxes, last))
            continue;
        TextBox name = boxes.at(last);
        name.right = NameRight(boxes, last);
        if (FillsItsCell(spans, name.left, name.right, name.Height()))
            names[c] = name;
    }
    return names;
}

bool HoldsTheRestOf(const TextRow &row, const QList<TextBox> &names, const StatementHeader &header)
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
        any = true;
    }
    return any && !line.endsWith(QChar(0xFF1A)) && !line.endsWith(QLatin1Char(':'));
}
