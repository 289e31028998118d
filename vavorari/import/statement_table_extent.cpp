#include "vavorari/import/statement_table_extent.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_name_lines.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Figures of one column line up within this much (OCR boxes drift a little).
constexpr double kAlignedEdge = 1.0;
constexpr double kAlignedEdgePerHeight = 0.2;
// A figure a print centres in its cell stands within this under its
// heading's middle.
constexpr double kCentredPerHeight = 0.5;
// A name starts where most names of its column start, indented a few
// glyphs more, or (a total where the names are indented) a couple less.
constexpr double kIndentGlyphs = 4.0;
constexpr double kOutdentGlyphs = 2.5;
// A crafted page may stack many figures at one edge: the rows looked at
// there to find one of another line.
constexpr int kLookedAtOneEdge = 16;

bool IsFigure(const TextBox &box)
{
    double number = 0.0;
    return !box.labelTail && ReadStatementAmount(box.text, &number) == StatementAmount::Number;
}

// A word of a name: not a figure, a piece of one or a mark set high or low.
bool IsNameText(const TextBox &box)
{
    return !LooksNumeric(box.text) && !IsNilMark(box.text) && !IsRaisedOrLoweredMark(box.text);
}

// The digits after an amount's decimal point (1,234.56: 2; 2023: 0), in
// full-width digits too (１８６，０００．００, a text amount's).
int Places(const QString &text)
{
    const QString word = RemoveWhitespace(text).normalized(QString::NormalizationForm_KC);
    const int point = word.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int places = 0;
    while (point + 1 + places < word.size() && word.at(point + 1 + places).isDigit())
        ++places;
    return places;
}

bool BelowHeader(const TextRow &row, const StatementHeader &header)
{
    return row.centre < header.line - 1;
}

// The figures of named lines by one of their edges, for the figures that
// line up with them.
class EdgeIndex
{
public:
    void Add(double edge, int row) { m_edges.append({edge, row}); }
    void Sort() { std::sort(m_edges.begin(), m_edges.end()); }

    // Whether a figure of another row than row has its edge within reach of edge.
    bool Holds(double edge, double reach, int row) const
    {
        auto it = std::lower_bound(m_edges.begin(), m_edges.end(),
                                   qMakePair(edge - reach, std::numeric_limits<int>::min()));
        for (int looked = 0; it != m_edges.end() && it->first <= edge + reach && looked < kLookedAtOneEdge;
             ++it, ++looked) {
            if (it->second != row)
                return true;
        }
        return false;
    }

private:
    QVector<QPair<double, int>> m_edges;
};

// The figures of a page's rows and the lines that name items, side by side:
// a figure of a side lines up with the figures of the lines its side names.
struct PageFigures
{
    QVector<QList<TextBox>> joined;  // each row's boxes with amounts' pieces joined
    QVector<QVector<bool>> named;    // by row and side: it holds the start of a name of the side
    QVector<QVector<bool>> worded;   // by row and side: it holds a total's name of the side, however aligned
    QVector<EdgeIndex> rights;       // by side
    QVector<EdgeIndex> lefts;
    QVector<EdgeIndex> centres;

    bool LinesUp(const TextBox &figure, int row, int side) const
    {
        const double reach = std::max(kAlignedEdge, kAlignedEdgePerHeight * figure.Height());
        return rights.at(side).Holds(figure.right, reach, row) || lefts.at(side).Holds(figure.left, reach, row)
               || centres.at(side).Holds(figure.CentreX(), reach, row);
    }
};

// Where the names of a side start, and how high their glyphs are.
struct NameStart {
    double left = std::numeric_limits<double>::infinity();
    double glyph = 1.0;
};

// Whether a name's first box starts where its side's names start, more or
// less indented (a total at the cell's left, a part indented), by the
// names' own glyphs: a seal's glyphs stand taller.
bool StartsAt(const TextBox &box, const NameStart &start)
{
    return box.left >= start.left - kOutdentGlyphs * start.glyph && box.left <= start.left + kIndentGlyphs * start.glyph;
}

// The box of a row's boxes (sorted by left) that an item number starting
// at j (1., （1）, its pieces 2 and . apart) runs on to: the first word of
// its name right after it, of its side; -1 for none.
int NamedByItemNumber(const QList<TextBox> &boxes, int j, const StatementHeader &header)
{
    constexpr int kItemNumberPieces = 4;
    static const QRegularExpression itemNumber(QStringLiteral("^(?:[0-9]{1,2}[.．、]?|[（(][0-9]{1,2}[）)])$"));
    QString number;
    for (int k = j; k < boxes.size() && k < j + kItemNumberPieces; ++k) {
        const TextBox &box = boxes.at(k);
        if (k > j && box.left - boxes.at(k - 1).right > std::max({box.Height(), boxes.at(k - 1).Height(), 1.0}))
            return -1;
        if (IsNameText(box))
            return k > j && itemNumber.match(number).hasMatch()
                           && TableSideOf(boxes.at(j), header) == TableSideOf(box, header)
                       ? k
                       : -1;
        if (!LooksNumeric(box.text))
            return -1;
        number += RemoveWhitespace(box.text);
    }
    return -1;
}

// The boxes that begin a name on a row: a word of a name, or an item
// number right before one of its side, that follows no piece of a name of
// its side a glyph's gap before it; each as high as the name's word.
QList<TextBox> NameHeads(QList<TextBox> boxes, const StatementHeader &header)
{
    static const QRegularExpression brackets(QStringLiteral("^[()（）]+$"));
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    QList<TextBox> heads;
    bool inName = false;
    double end = 0.0;
    int side = -1;
    static const QRegularExpression colon(QStringLiteral("^[:：]+$"));
    for (int j = 0; j < boxes.size(); ++j) {
        const TextBox &box = boxes.at(j);
        // A heading's colon after its bracket (（或股东权益）：) ends its name.
        if (inName && colon.match(RemoveWhitespace(box.text)).hasMatch()) {
            end = box.right;
            continue;
        }
        const int name = IsNameText(box) ? j : NamedByItemNumber(boxes, j, header);
        if (name < 0) {
            // Marks set high or low and brackets stand inside names;
            // figures end them.
            inName = inName && (IsRaisedOrLoweredMark(box.text) || brackets.match(RemoveWhitespace(box.text)).hasMatch());
            if (inName)
                end = box.right;
            continue;
        }
        const int at = TableSideOf(boxes.at(name), header);
        if (!inName || box.left - end > std::max(box.Height(), 1.0) || at != side) {
            TextBox head = box;
            UniteTextBox(head, boxes.at(name));
            head.right = box.right;
            heads.append(head);
        }
        inName = true;
        end = box.right;
        side = at;
    }
    return heads;
}

int SideCount(const StatementHeader &header)
{
    return std::max(int(header.labelColumn.count(true)), 1);
}

int SideOf(const TextBox &box, const StatementHeader &header)
{
    return std::min(TableSideOf(box, header), SideCount(header) - 1);
}

// Where the names of each side start: the left most of the rows' first
// words share (a column's names start at its cell's left, some indented);
// words set elsewhere (a seal's glyphs, a footer's) start where few do.
QVector<NameStart> NameStarts(const QList<TextRow> &rows, const StatementHeader &header, int lastRow)
{
    QVector<QVector<QPair<double, double>>> firsts(SideCount(header));  // left, glyph
    for (int r = 0; r <= lastRow && r < rows.size(); ++r) {
        if (!BelowHeader(rows.at(r), header))
            continue;
        QVector<bool> seen(firsts.size());
        for (const TextBox &box : NameHeads(rows.at(r).boxes, header)) {
            const int side = SideOf(box, header);
            if (seen.at(side))
                continue;
            seen[side] = true;
            firsts[side].append({box.left, std::max(box.Height(), 1.0)});
        }
    }
    QVector<NameStart> starts(firsts.size());
    for (int side = 0; side < firsts.size(); ++side) {
        QVector<QPair<double, double>> &lefts = firsts[side];
        if (lefts.isEmpty())
            continue;
        QVector<double> glyphs;
        for (const auto &first : qAsConst(lefts))
            glyphs.append(first.second);
        std::nth_element(glyphs.begin(), glyphs.begin() + glyphs.size() / 2, glyphs.end());
        starts[side].glyph = glyphs.at(glyphs.size() / 2);
        std::sort(lefts.begin(), lefts.end());
        int best = 0;
        for (int i = 0, k = 0; i < lefts.size(); ++i) {
            while (k < lefts.size() && lefts.at(k).first <= lefts.at(i).first + starts.at(side).glyph)
                ++k;
            if (k - i > best) {
                best = k - i;
                starts[side].left = lefts.at(i).first;
            }
        }
    }
    return starts;
}

PageFigures FiguresOf(const QList<TextRow> &rows, const StatementHeader &header)
{
    const int sides = SideCount(header);
    PageFigures page;
    page.joined.resize(rows.size());
    page.named.fill(QVector<bool>(sides), rows.size());
    page.worded.fill(QVector<bool>(sides), rows.size());
    page.rights.resize(sides);
    page.lefts.resize(sides);
    page.centres.resize(sides);
    for (int r = 0; r < rows.size(); ++r) {
        if (BelowHeader(rows.at(r), header))
            page.joined[r] = JoinedAmountPieces(rows.at(r).boxes, rows.at(r).height);
    }
    // A line's name starts where the names of its side start; a total's may
    // stand centred in its cell (负债和所有者权益总计), and names its line as
    // well. (A seal's glyphs and the signatures over the foot name none.)
    const QVector<NameStart> starts = NameStarts(rows, header, rows.size() - 1);
    static const QRegularExpression total(QStringLiteral("合计|总计"));
    for (int r = 0; r < rows.size(); ++r) {
        QVector<QString> words(sides);
        for (const TextBox &box : rows.at(r).boxes) {
            if (IsNameText(box))
                words[SideOf(box, header)] += RemoveWhitespace(box.text);
        }
        for (int side = 0; side < sides; ++side) {
            if (BelowHeader(rows.at(r), header) && words.at(side).contains(total)
                && !IsStatementSignature(words.at(side)))
                page.worded[r][side] = true;
        }
        for (const TextBox &box : NameHeads(rows.at(r).boxes, header)) {
            const int side = SideOf(box, header);
            if (BelowHeader(rows.at(r), header) && StartsAt(box, starts.at(side)))
                page.named[r][side] = true;
        }
        for (const TextBox &box : page.joined.at(r)) {
            const int side = SideOf(box, header);
            if (!IsFigure(box) || !page.named.at(r).at(side))
                continue;
            page.rights[side].Add(box.right, r);
            page.lefts[side].Add(box.left, r);
            page.centres[side].Add(box.CentreX(), r);
        }
    }
    for (int side = 0; side < sides; ++side) {
        page.rights[side].Sort();
        page.lefts[side].Sort();
        page.centres[side].Sort();
    }
    return page;
}

// Whether row r names an item of the side, or stands near enough a line
// that does to be its amounts set off it (a taller cell's, raised or
// lowered part of a row), nearer than the table's next row.
bool NearANamedLine(const QList<TextRow> &rows, const PageFigures &page, int r, int side)
{
    constexpr double kStrayReach = 1.5;  // row heights
    if (page.named.at(r).at(side))
        return true;
    for (const int step : {-1, 1}) {
        for (int k = r + step; k >= 0 && k < rows.size(); k += step) {
            const double apart = std::fabs(rows.at(k).centre - rows.at(r).centre);
            if (apart > kStrayReach * std::max(rows.at(k).height, rows.at(r).height))
                break;
            if (page.named.at(k).at(side))
                return true;
        }
    }
    return false;
}

int SideOfColumn(int column, const StatementHeader &header)
{
    int side = -1;
    for (int c = 0; c <= column && c < header.labelColumn.size(); ++c) {
        if (header.labelColumn.at(c))
            ++side;
    }
    return std::max(side, 0);
}

// The value column whose heading's centre is nearest the figure's right
// edge (amounts stand at their column's right), as the placing of amounts
// takes it; -1 for none.
int ValueColumnOf(const TextBox &figure, const StatementHeader &header)
{
    int nearest = -1;
    double best = 0.0;
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (header.labelColumn.at(c))
            continue;
        const double distance = std::fabs(figure.right - header.boxes.at(c).CentreX());
        if (nearest < 0 || distance < best) {
            nearest = c;
            best = distance;
        }
    }
    return nearest;
}

StatementTableExtent ExtentOf(const QList<TextRow> &rows, const StatementHeader &header, const PageFigures &page)
{
    StatementTableExtent extent;
    for (int c = 0; c < header.labelColumn.size(); ++c) {
        if (header.labelColumn.at(c))
            extent.sides.append({c, -1, -1});
    }
    if (extent.sides.isEmpty())
        extent.sides.append({0, -1, -1});
    double right = -std::numeric_limits<double>::infinity();
    for (int r = 0; r < rows.size(); ++r) {
        for (const TextBox &box : page.joined.at(r)) {
            const int s = SideOf(box, header);
            if (!IsFigure(box) || !page.LinesUp(box, r, s) || !NearANamedLine(rows, page, r, s))
                continue;
            StatementTableSide &side = extent.sides[s];
            if (side.firstRow < 0)
                side.firstRow = r;
            side.lastRow = r;
            right = std::max(right, box.right);
        }
    }
    if (!extent.Found())
        return extent;
    // The last heading's column reaches halfway to where the next would stand.
    const int n = header.boxes.size();
    if (n > 0) {
        const TextBox &last = header.boxes.last();
        const double half = n > 1 ? (last.CentreX() - header.boxes.at(n - 2).CentreX()) / 2 : 0.0;
        right = std::max(right, last.right + std::max(half, 0.0));
    }
    double left = n > 0 ? header.boxes.first().left : std::numeric_limits<double>::infinity();
    for (int r = extent.FirstRow(); r <= extent.LastRow(); ++r) {
        for (const TextBox &box : page.joined.at(r)) {
            if (IsNameText(box))
                left = std::min(left, box.left);
        }
    }
    extent.left = left;
    extent.right = right;
    return extent;
}

// The amount heading a figure stands centred under, on a row that names
// an item of its side: a line whose cells a print centres (the first of a
// page going on with a table) lines up with no other. The headings of a
// page at a scale of its own stand where its figures' fit puts them, their
// middles a little off: within half a glyph. -1 for none.
int HeadingCentredOver(const TextBox &figure, const TextRow &row, const StatementHeader &header)
{
    const int side = SideOf(figure, header);
    const QList<TextBox> heads = NameHeads(row.boxes, header);
    if (std::none_of(heads.begin(), heads.end(), [&](const TextBox &head) { return SideOf(head, header) == side; }))
        return -1;
    const double reach = std::max(kAlignedEdge, kCentredPerHeight * figure.Height());
    int nearest = -1;
    for (int c = 0; c < header.boxes.size(); ++c) {
        const double off = std::fabs(header.boxes.at(c).CentreX() - figure.CentreX());
        if (!header.labelColumn.at(c) && !header.referenceColumn.at(c) && off <= reach
            && (nearest < 0 || off < std::fabs(header.boxes.at(nearest).CentreX() - figure.CentreX())))
            nearest = c;
    }
    return nearest;
}

// The places most of the counted figures have (0 for none).
int MostPlaces(const QHash<int, int> &count)
{
    int places = 0;
    for (auto it = count.begin(); it != count.end(); ++it) {
        if (it.value() > count.value(places))
            places = it.key();
    }
    return places;
}

bool Beside(const TextBox &figure, const StatementTableExtent &extent)
{
    const double glyph = std::max(figure.Height(), 1.0);
    return figure.right < extent.left - glyph || figure.left > extent.right + glyph;
}

} // namespace

bool StatementTableExtent::Found() const
{
    return LastRow() >= 0;
}

int StatementTableExtent::FirstRow() const
{
    int first = -1;
    for (const StatementTableSide &side : sides) {
        if (side.firstRow >= 0 && (first < 0 || side.firstRow < first))
            first = side.firstRow;
    }
    return first;
}

int StatementTableExtent::LastRow() const
{
    int last = -1;
    for (const StatementTableSide &side : sides)
        last = std::max(last, side.lastRow);
    return last;
}

int TableSideOf(const TextBox &box, const StatementHeader &header)
{
    if (header.boxes.isEmpty())
        return 0;
    if (IsFigure(box)) {
        const int column = ValueColumnOf(box, header);
        return column < 0 ? 0 : SideOfColumn(column, header);
    }
    return SideOfColumn(LabelColumnOf(box, header), header);
}

StatementTableExtent FindStatementTableExtent(const QList<TextRow> &rows, const StatementHeader &header)
{
    return ExtentOf(rows, header, FiguresOf(rows, header));
}

void ClearFiguresOutsideTheTable(QList<TextRow> &rows, const StatementHeader &header)
{
    const PageFigures page = FiguresOf(rows, header);
    const StatementTableExtent extent = ExtentOf(rows, header, page);
    if (!extent.Found())
        return;
    // How the table writes its amounts: the places most of them have, and
    // most of each column's (a 行次 column's line numbers none).
    QHash<int, int> placesCount;
    QHash<int, QHash<int, int>> columnPlaces;
    for (int r = extent.FirstRow(); r <= extent.LastRow(); ++r) {
        for (const TextBox &box : page.joined.at(r)) {
            if (!IsFigure(box))
                continue;
            ++placesCount[Places(box.text)];
            ++columnPlaces[ValueColumnOf(box, header)][Places(box.text)];
        }
    }
    const int places = MostPlaces(placesCount);
    for (int r = 0; r < rows.size(); ++r) {
        if (!BelowHeader(rows.at(r), header))
            continue;
        const QList<TextBox> &joined = page.joined.at(r);
        const auto noAmount = [&](const TextBox &box) {
            if (!IsFigure(box))
                return false;
            if (Beside(box, extent))
                return true;
            // On a line its side names (a side's one line on a page going on
            // with the table lines up with none), or between its side's
            // first and last lines, a figure is the statement's.
            const int s = SideOf(box, header);
            const StatementTableSide &side = extent.sides.at(s);
            if (NearANamedLine(rows, page, r, s) || page.worded.at(r).at(s)
                || (side.lastRow >= 0 && r >= side.firstRow && r <= side.lastRow))
                return false;
            // Off its side's lines, an amount written as the table's and in
            // an amount column is still the statement's, on no line.
            if (page.LinesUp(box, r, s))
                return Places(box.text) != places;
            const int centred = HeadingCentredOver(box, rows.at(r), header);
            return centred < 0
                   || Places(box.text)
                          != (columnPlaces.contains(centred) ? MostPlaces(columnPlaces.value(centred)) : places);
        };
        if (std::none_of(joined.begin(), joined.end(), noAmount))
            continue;
        QList<TextBox> kept;
        std::copy_if(joined.begin(), joined.end(), std::back_inserter(kept),
                     [&noAmount](const TextBox &box) { return !noAmount(box); });
        rows[r].boxes = kept;
    }
}

void ClearRowsBelowTheTable(QList<TextRow> &rows, const StatementHeader &header)
{
    const int sides = SideCount(header);
    const auto sideOf = [&](const TextBox &box) { return SideOf(box, header); };
    QVector<int> last(sides, -1);
    for (int r = 0; r < rows.size(); ++r) {
        if (!BelowHeader(rows.at(r), header))
            continue;
        for (const TextBox &box : JoinedAmountPieces(rows.at(r).boxes, rows.at(r).height)) {
            if (IsFigure(box))
                last[sideOf(box)] = r;
        }
    }
    // Where the names of each side start, over the table's lines.
    const QVector<NameStart> starts = NameStarts(rows, header, *std::max_element(last.begin(), last.end()));
    for (int r = 0; r < rows.size(); ++r) {
        if (!BelowHeader(rows.at(r), header))
            continue;
        QList<TextBox> &boxes = rows[r].boxes;
        // What the row holds of each side under its last line is a line:
        // each of its names starts where the side's names start.
        // A name's translation in a column of its own (流动负债： Current
        // liabilities:) starts no name.
        QVector<bool> line(sides, true);
        const QList<TextBox> heads = NameHeads(boxes, header);
        for (const TextBox &head : heads) {
            const int side = sideOf(head);
            const bool translation = IsEnglishWords(head.text)
                                     && std::any_of(heads.begin(), heads.end(), [&](const TextBox &other) {
                                            return sideOf(other) == side && !IsEnglishWords(other.text);
                                        });
            if (last.at(side) >= 0 && r > last.at(side) && !translation)
                line[side] = line.at(side) && StartsAt(head, starts.at(side));
        }
        boxes.erase(std::remove_if(boxes.begin(), boxes.end(),
                                   [&](const TextBox &box) {
                                       // Words go; pieces of figures and marks stay.
                                       const int side = sideOf(box);
                                       return IsNameText(box) && last.at(side) >= 0 && r > last.at(side)
                                              && !line.at(side);
                                   }),
                    boxes.end());
    }
}
