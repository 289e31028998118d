#include "vavorari/import/statement_amount_columns.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_note_references.h"
#include "vavorari/import/statement_side_tables.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// The pieces of an amount stand close; two amounts of neighbouring columns
// stand at least a cell's padding apart, and their joined text is no amount.
constexpr double kPieceGap = 2.5;
constexpr double kPieceGapPerHeight = 0.4;
// Pieces of one glyph run split by the print: no more apart than a glyph's
// own spacing.
constexpr double kTouchingGapPerHeight = 0.15;
constexpr double kSeparatorGapPerHeight = 0.8;
// A full-width glyph (１, ，) is set in a whole em, its mark perhaps a
// sliver of it: the pieces around it stand up to that width apart, and
// across a separator farther, as a separator's spacing sets them.
constexpr double kFullWidthGapPerHeight = 1.0;
constexpr double kFullWidthSeparatorGapPerHeight = 1.5;
// A column's amounts share their right edge (right-aligned) or left edge.
constexpr double kSharedEdge = 1.0;
// A glyph starting this far inside an amount's pieces is printed over them.
constexpr double kOverprint = 1.0;
// Amounts of one column whose glyphs end differently (a bracket, a digit)
// still share its edge within this much of a line.
constexpr double kAlignedEdgePerHeight = 0.2;
// Within this much a box still counts as clear of a neighbour's heading.
constexpr double kHeadingSlack = 1.0;
constexpr int kConsistencyPasses = 4;
// Amounts on more lines than this sharing their right edge run down a column.
constexpr int kRunLines = 2;
// Lines whose figures space their thousands apart that make the page's way.
constexpr int kSpacedLines = 3;
// Boxes whose centres stand this far apart lie on two lines.
constexpr double kLinePerHeight = 0.45;
// The glyphs of a name stand closer than half a line.
constexpr double kNameGapPerHeight = 0.5;
// A full-width glyph's advance, its ink narrower (、).
constexpr double kGlyphAdvancePerHeight = 1.0;
// A word's space between two words of one cell, measured from ink to ink.
constexpr double kWordSpacePerHeight = 0.8;

// Amounts and nil marks stand in the value columns, read as a sheet's text
// amounts are (3,562,480.25元); an amount in brackets may carry the space a
// PDF puts after a full-width bracket.
bool IsAmountPiece(const TextBox &box)
{
    // A bracket alone is the rest of a name its cell wrapped (所有者权益（或
    // 股东权益 over ）：), beside whichever amounts its line holds.
    static const QRegularExpression brackets(QStringLiteral("^[()（）]+$"));
    double number = 0.0;
    return !box.labelTail && !brackets.match(RemoveWhitespace(box.text)).hasMatch()
           && (LooksNumeric(box.text) || ReadStatementAmount(box.text, &number) != StatementAmount::NotAmount
               || IsMisreadAmount(box.text));
}

// An amount piece's full-width digits, commas, stops, signs and brackets
// as ASCII ones.
QString AsciiAmountText(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        if ((u >= 0xFF10 && u <= 0xFF19) || u == 0xFF0C || u == 0xFF0E || u == 0xFF0B || u == 0xFF0D)
            c = QChar(u - 0xFEE0);
    }
    return out;
}

// The digits after an amount's decimal stop (ASCII text); -1 for none.
int DecimalPlaces(const QString &ascii)
{
    const int stop = ascii.lastIndexOf(QLatin1Char('.'));
    if (stop < 0)
        return -1;
    int digits = 0;
    while (stop + 1 + digits < ascii.size() && ascii.at(stop + 1 + digits).isDigit())
        ++digits;
    return digits;
}

// The most decimal places a page's amounts print in one glyph run after
// their stop ("356.2480", "103." "5000", "０００．" "００"); -1 for none, 0
// for stops alone (an item number's 1.). A
// run's own digits are the print's places: digits joined to them from a
// run beside are the next column's.
int PrintedPlaces(const QList<TextRow> &rows)
{
    int most = -1;
    for (const TextRow &row : rows) {
        for (int i = 0; i < row.boxes.size(); ++i) {
            const TextBox &box = row.boxes.at(i);
            if (!IsAmountPiece(box))
                continue;
            const QString text = AsciiAmountText(box.text.trimmed());
            int places = DecimalPlaces(text);
            if (places < 0 && i > 0 && IsAmountPiece(row.boxes.at(i - 1))
                && AsciiAmountText(row.boxes.at(i - 1).text.trimmed()).endsWith(QLatin1Char('.')))
                places = DecimalPlaces(QLatin1Char('.') + text);
            most = std::max(most, places);
        }
    }
    return most;
}

// A digit's advance by a piece of them: its width over its digits (a sign
// beside them counted in), at least most of its glyphs' height (a 1's ink
// is narrower than its advance); none without digits.
double DigitWidth(const TextBox &piece)
{
    constexpr double kAdvancePerHeight = 0.8;
    const int digits = std::count_if(piece.text.begin(), piece.text.end(), [](QChar c) { return c.isDigit(); });
    return digits > 0 ? std::max((piece.right - piece.left) / digits, kAdvancePerHeight * piece.Height()) : 0.0;
}

// A piece holding the first digits of an amount, its sign perhaps before
// them, whose next piece groups its thousands ("-1" "2,406.75", "8"
// "14,760.75"), no farther off than a digit's width: the first group of the
// amount the next piece goes on. A digit's width: its own digits'.
bool StartsTheFirstGroup(const QString &a, const QString &b, double gap, double digitWidth)
{
    static const QRegularExpression start(QStringLiteral("^[(（]?[+-]?[0-9]{1,3}$"));
    static const QRegularExpression grouped(QStringLiteral("^[(（]?[+-]?[0-9]{1,3}(?:,[0-9]{3})+(?:\\.[0-9]+)?[)）-]?$"));
    return gap <= digitWidth && start.match(a).hasMatch() && b.front().isDigit() && b.contains(QLatin1Char(','))
           && grouped.match(a + b).hasMatch();
}

// Thousands set apart by a space ("3 562 480.25", a thin or no-break space
// the print sets as a gap between runs): the groups so far and the next of
// three digits, no farther apart than a digit's width.
bool ContinuesSpacedGroups(const QString &a, const QString &b, double gap, double digitWidth, bool cents = false)
{
    static const QRegularExpression groups(QStringLiteral("^[(（]?[+-]?[0-9]{1,3}(?: [0-9]{3})*$"));
    static const QRegularExpression next(QStringLiteral("^[0-9]{3}(?:\\.[0-9]+)?[)）-]?$"));
    // On a page printing cents, a group of fewer digits is the rest of the
    // amount cut at its cell's edge (38 570 88), to be refused whole.
    static const QRegularExpression cut(QStringLiteral("^[0-9]{1,2}$"));
    return gap > 0 && gap <= digitWidth && groups.match(a).hasMatch()
           && (next.match(b).hasMatch() || (cents && a.contains(QLatin1Char(' ')) && cut.match(b).hasMatch()));
}

// "12" "," "580" join; "12" "580" do not (the worker keeps the digits of
// one run together), and neither do two whole amounts ("1,000.00" "5.00"),
// unless they touch or the first ends inside a group of thousands: a print
// that sets each glyph run as a piece of its own splits an amount anywhere
// ("9,390,86" "8.32"), its pieces a glyph's spacing apart.
// The last piece may end in the amount's unit ("480." "25元").
// A separator belongs to the amount it stands in: across one, pieces join
// as far apart as a print's letter spacing sets them.
// places (-1 for any): the decimal places the page's amounts print; an
// amount that has them is whole, however close the next column's digits
// stand (full-width glyphs of narrow columns touch).
// apart: the first group's digits may stand a digit's width apart
// (StartsTheFirstGroup), and on a page that spaces its thousands apart the
// groups (ContinuesSpacedGroups, *spaced set).
// last: next is the last of its run (no amount's piece a digit's width
// after it), so may end the cents of the amount before (LastCentsApart).
struct GroupsApart
{
    bool first = false;
    bool spacedPage = false;
    bool last = false;
};

// An amount one or two digits short of the cents the page prints
// ("1,901,560.4" then "0", an OCR layer's glyphs each a little off),
// ended by just those digits, the last of their run, no farther on than
// its own glyphs' advance (a separator's about half a digit's): one
// amount. Anything more after them (the next column's amount after one
// its cell cut) is no end of its cents.
bool LastCentsApart(const QString &a, const QString &b, double gap, const TextBox &last, int places, bool alone)
{
    static const QRegularExpression open(QStringLiteral("^[(（]?[+-]?[0-9]{1,3}(?:,[0-9]{3})*\\.[0-9]+$"));
    static const QRegularExpression cents(QStringLiteral("^[0-9]{1,2}[)）-]?$"));
    if (!alone || places <= 0 || !open.match(a).hasMatch() || !cents.match(b).hasMatch())
        return false;
    double glyphs = 0.0;
    for (const QChar c : a)
        glyphs += c.isDigit() ? 1.0 : 0.5;
    const int digits = std::count_if(b.begin(), b.end(), [](QChar c) { return c.isDigit(); });
    return gap <= (last.right - last.left) / glyphs && DecimalPlaces(a) + digits == places;
}

bool JoinsAmount(const TextBox &last, const TextBox &next, double rowHeight, int places = -1,
                 GroupsApart apart = GroupsApart(), bool *spacedGroups = nullptr)
{
    static const QRegularExpression prefix(
        QStringLiteral("^[(（]?[+-]?(?:[0-9]{1,3}(?:,[0-9]{3})*(?:,[0-9]{0,2})?|[0-9]+)?(?:\\.[0-9]*)?[)）]?$"));
    // Full-width digits and separators (２００，０００．００) read as theirs.
    const QString rawLast = last.text.trimmed();
    // A sign the worker kept with the first digits across the space a print
    // set between their runs ("－ 386") signs them.
    static const QRegularExpression spacedSign(QStringLiteral("^([(（+-])\\s+(?=[0-9])"));
    const QString a = AsciiAmountText(rawLast).replace(spacedSign, QStringLiteral("\\1"));
    const QString rawNext = next.text.trimmed();
    const QString b = AsciiAmountText(rawNext);
    if (a.isEmpty() || b.isEmpty())
        return false;
    static const QString separators = QStringLiteral(",.");
    const bool fullWidthSeparator = rawLast.endsWith(QChar(0xFF0C)) || rawLast.endsWith(QChar(0xFF0E));
    const bool fullWidth = rawLast.back().unicode() >= 0xFF00 && rawNext.front().unicode() >= 0xFF00;
    // A piece ending inside a group of thousands ("986,21") goes on in the next.
    static const QRegularExpression openGroup(QStringLiteral("^[(（]?[+-]?[0-9]{1,3}(?:,[0-9]{3})*,[0-9]{1,2}$"));
    const bool groupOpen = openGroup.match(a).hasMatch() && b.front().isDigit();
    const double limit = std::max(kPieceGap, (fullWidth ? kFullWidthGapPerHeight : kPieceGapPerHeight) * rowHeight);
    const bool across = separators.contains(a.back()) || separators.contains(b.front()) || groupOpen;
    const double gap = next.left - last.right;
    const double acrossLimit = (fullWidthSeparator ? kFullWidthSeparatorGapPerHeight : kSeparatorGapPerHeight) * rowHeight;
    const bool spaced = apart.first && apart.spacedPage && ContinuesSpacedGroups(a, b, gap, DigitWidth(last), places > 0);
    if (spacedGroups)
        *spacedGroups = spaced;
    const bool firstGroup = spaced || (apart.first && StartsTheFirstGroup(a, b, gap, DigitWidth(last)));
    const bool lastCents = LastCentsApart(a, b, gap, last, places, apart.last);
    if (gap < -1 || (gap > (across ? std::max(limit, acrossLimit) : limit) && !firstGroup && !lastCents))
        return false;
    static const QString opening = QStringLiteral(",.(（+-");
    static const QString closing = QStringLiteral(",.)）");
    const bool touching = gap <= (fullWidth ? kFullWidthGapPerHeight : kTouchingGapPerHeight) * rowHeight;
    if (!opening.contains(a.back()) && !closing.contains(b.front()) && !touching && !groupOpen && !firstGroup
        && !lastCents)
        return false;
    // A bracket closes an amount the bracket before it opened ((1,234.00)):
    // after any other it is a name's (the ） of a remark its cell wrapped).
    if ((b.front() == QLatin1Char(')') || b.front() == QChar(0xFF09)) && OpenBrackets(a) <= 0)
        return false;
    if (places >= 0 && DecimalPlaces(a + b) > places)
        return false;
    // A minus after an amount closes it (42,031.80-): after bare figures on a
    // page of decimals it is the next cell's nil (行次 15, then －).
    static const QRegularExpression bare(QStringLiteral("^[0-9]+$"));
    if (places > 0 && IsNilMark(rawNext) && bare.match(a).hasMatch())
        return false;
    double number = 0.0;
    return prefix.match(a + b).hasMatch() || ReadStatementAmount(a + b, &number) == StatementAmount::Number;
}

QList<TextBox> LeftToRight(QList<TextBox> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    return boxes;
}

bool IsShortFigure(const TextBox &box)
{
    static const QRegularExpression figure(QStringLiteral("^[0-9]{1,3}$"));
    return figure.match(box.text.trimmed()).hasMatch();
}

// Whether the box after boxes[i] (left to right) is next such a piece, a
// digit's width on at most.
bool FollowedClose(const QList<TextBox> &boxes, int i, const QRegularExpression &next)
{
    return i + 1 < boxes.size() && boxes.at(i + 1).left - boxes.at(i).right <= DigitWidth(boxes.at(i))
           && next.match(boxes.at(i + 1).text.trimmed()).hasMatch();
}

// The pieces of the amount starting at boxes[from], joined (its first group
// apart from it never), and how many of boxes it takes; 0 where a name's
// glyph stands among them.
int AmountFrom(const QList<TextBox> &boxes, int from, double rowHeight, TextBox *amount)
{
    const QList<TextBox> rest = JoinedAmountPieces(boxes.mid(from), rowHeight, false);
    if (rest.isEmpty() || !IsAmountPiece(rest.first()))
        return 0;
    int end = from;
    while (end < boxes.size() && IsAmountPiece(boxes.at(end)) && boxes.at(end).right <= rest.first().right + 0.01)
        ++end;
    *amount = rest.first();
    return end - from;
}

// Where the amount starts that the short figure boxes[i] stands a digit's
// width before (NaN for none), and whether the figure is its first digits,
// the rest going on to group its thousands ("8" then "73" "," "923" "."
// "23").
double RestLeft(const QList<TextBox> &boxes, int i, double rowHeight, bool *grouped, double *restRight)
{
    *grouped = false;
    *restRight = qQNaN();
    TextBox rest;
    if (i + 1 >= boxes.size() || AmountFrom(boxes, i + 1, rowHeight, &rest) == 0)
        return qQNaN();
    const QString next = AsciiAmountText(rest.text.trimmed());
    const double gap = rest.left - boxes.at(i).right;
    if (next.isEmpty() || gap < -1 || gap > DigitWidth(boxes.at(i)))
        return qQNaN();
    *grouped = StartsTheFirstGroup(AsciiAmountText(boxes.at(i).text.trimmed()), next, gap, DigitWidth(boxes.at(i)));
    *restRight = rest.right;
    return rest.left;
}

// A short figure on the page: its right edge, where the rest of an amount
// it may begin starts (GroupedRestLeft), its row's height.
struct ShortFigure
{
    double right;
    double restLeft;
    double restRight;
    double rowHeight;
    bool grouped;
    bool underNumbers;  // nearer a 行次 or reference heading than an amount heading
};

// Whether the short figures standing alone nearest before figure's right
// edge are a column's numbers (on more lines than kRunLines) ending a
// digit's advance and more before it, and no figure alone ends at its edge.
bool BeyondItsNumbers(const QVector<ShortFigure> &figures, const ShortFigure &figure)
{
    constexpr double kAdvancePerHeight = 0.8;
    const double reach = std::max(kSharedEdge, kAlignedEdgePerHeight * figure.rowHeight);
    double nearest = -std::numeric_limits<double>::infinity();
    for (const ShortFigure &other : figures) {
        if (other.grouped || !other.underNumbers)
            continue;
        if (std::fabs(other.right - figure.right) <= reach)
            return false;
        if (other.right < figure.right)
            nearest = std::max(nearest, other.right);
    }
    if (figure.right - nearest < kAdvancePerHeight * figure.rowHeight)
        return false;
    int column = 0;
    for (const ShortFigure &other : figures)
        column += !other.grouped && other.underNumbers && std::fabs(other.right - nearest) <= reach;
    return column > kRunLines;
}

// The right edges of the page's short figures that line up as a column's
// numbers (行次, 附注): those where one stands alone, where the amounts
// after them start at other edges (a note's number before amounts of any
// length), or where amounts starting at the same edge follow figures ending
// elsewhere (line numbers of one and two digits before text amounts). A
// print setting every amount's first digit apart lines them up only with
// their rests, each rest starting where the others' do; the digits' own
// ink (a 1 narrower than a 2) moves their right edges, not their rests',
// and rests of one length end where each other ends (text amounts after
// line numbers begin together, ending anywhere).
QVector<double> NumberEdges(const QVector<ShortFigure> &figures)
{
    QVector<double> edges;
    for (const ShortFigure &figure : figures) {
        const double reach = std::max(kSharedEdge, kAlignedEdgePerHeight * figure.rowHeight);
        bool heads = figure.grouped;
        int alike = 0;
        for (const ShortFigure &other : figures) {
            const bool sameEdge = std::fabs(other.right - figure.right) <= reach;
            const bool sameRest = std::fabs(other.restLeft - figure.restLeft) <= reach;
            const bool sameRestEnd = std::fabs(other.restRight - figure.restRight) <= reach;
            if (heads && (sameEdge || sameRest))
                heads = other.grouped && sameRest && (sameEdge || sameRestEnd);
            alike += sameEdge && sameRest;
        }
        // Heads on a line or two are read as any figures are where they
        // stand by a column of numbers (a note's 30 before its amount);
        // under an amount's heading they are its first digits, and so where
        // the column's numbers all end a digit's width and more before it,
        // none at its edge (the longest amount's first digit reaching
        // towards 行次).
        heads = heads && (alike > kRunLines || !figure.underNumbers || BeyondItsNumbers(figures, figure));
        // By such a column, a figure however lone is its number: no first
        // group joins it from afar (a note's 30 before 1,406,825.38).
        if (!heads)
            edges.insert(edges.size(), figure.underNumbers ? kRunLines + 1 : 1, figure.right);
    }
    return edges;
}

// Whether the box before boxes[i] (left to right) is such a piece, a
// digit's width before it at most.
bool PrecededClose(const QList<TextBox> &boxes, int i, const QRegularExpression &before)
{
    return i > 0 && boxes.at(i).left - boxes.at(i - 1).right <= DigitWidth(boxes.at(i))
           && before.match(boxes.at(i - 1).text.trimmed()).hasMatch();
}

// Of the sorted edges, how many lie within reach of edge.
int EdgesNear(const QVector<double> &edges, double edge, double reach)
{
    const auto from = std::lower_bound(edges.begin(), edges.end(), edge - reach);
    const auto to = std::upper_bound(edges.begin(), edges.end(), edge + reach);
    return int(to - from);
}

// Whether a sorted list of edges holds one within reach of edge.
bool HoldsEdge(const QVector<double> &edges, double edge, double reach)
{
    const auto it = std::lower_bound(edges.begin(), edges.end(), edge - reach);
    return it != edges.end() && *it <= edge + reach;
}

// rightEdges (sorted, may be null): the right edges of the page's amounts on
// other lines. A lone dash standing at one of them is a nil of its own
// column, though the next column's amount starts right after it.
// A name's glyphs or sign printed over an amount of a narrow column (the
// ） or “－” of …号填列） over its digits) start inside the amount's pieces
// laid so far: no piece of it, and no end of it either.
bool PrintedOver(const TextBox &amount, const TextBox &box)
{
    static const QRegularExpression sign(QStringLiteral("^[+\\-－＋]$"));
    return (!IsAmountPiece(box) || sign.match(box.text.trimmed()).hasMatch()) && box.left >= amount.left
           && box.left < amount.right - kOverprint;
}

// numberEdges (sorted, may be null): the right edges of the page's short
// figures alone (1 to 3 digits). A piece standing at those of two other
// lines is a column's number (行次 printed close before an amount), no
// amount's first group; with none given, no first group joins from afar.
// spacedPage: the page spaces its amounts' thousands apart.
// The sign a remark quotes (损失以“－”号填列) is the name's, however close
// the amount after it stands (a long name printed over a narrow column).
bool QuotedSign(const QList<TextBox> &joined)
{
    static const QRegularExpression sign(QStringLiteral("^[+\\-－＋]$"));
    if (joined.size() < 2 || !sign.match(joined.last().text.trimmed()).hasMatch())
        return false;
    const QString before = joined.at(joined.size() - 2).text.trimmed();
    return before.endsWith(QChar(0x201C)) || before.endsWith(QLatin1Char('"'));
}

// A sign or a bracket printed apart from an amount's joined pieces ("("
// "386,500.00" ")", "－" "45,836,970.85", "（386,500.00" "）"): it signs them
// where it stands within a digit's width of them (a full-width glyph's ink
// in the middle of its em, half a digit more), no name's glyph that close
// before it, and the whole is one well-formed amount, a bracket closed
// after it; the digits are no column's numbers (行次, 附注) and, where the
// page's other amounts are known, end where some of them end.
void JoinSignsSetApart(QList<TextBox> &joined, double rowHeight, const QVector<double> *rightEdges,
                       const QVector<double> *numberEdges)
{
    static const QRegularExpression sign(QStringLiteral("^[(（+\\-－]$"));
    static const QRegularExpression wellFormed(
        QStringLiteral("^([(（]?)(?:[0-9]{1,3}(?:,[0-9]{3})*|[0-9]+)(?:\\.[0-9]+)?$"));
    static const QString closers = QStringLiteral(")）");
    const double reach = std::max(kSharedEdge, kAlignedEdgePerHeight * rowHeight);
    const auto within = [](const TextBox &glyph, double gap, double width) {
        const QString ink = RemoveWhitespace(glyph.text);
        const bool fullWidth = !ink.isEmpty() && ink.front().unicode() >= 0xFF00;
        return gap >= -1 && gap <= (fullWidth ? 1.5 : 1.0) * width;
    };
    for (int i = 0; i < joined.size(); ++i) {
        const bool alone = sign.match(RemoveWhitespace(joined.at(i).text)).hasMatch();
        const int d = alone ? i + 1 : i;
        if (d >= joined.size() || !IsAmountPiece(joined.at(d)))
            continue;
        const TextBox &digits = joined.at(d);
        const QRegularExpressionMatch body = wellFormed.match(AsciiAmountText(RemoveWhitespace(digits.text)));
        if (!body.hasMatch() || (alone && !body.captured(1).isEmpty()) || (!alone && body.captured(1).isEmpty()))
            continue;
        const double width = DigitWidth(digits);
        if (alone && !within(joined.at(i), digits.left - joined.at(i).right, width))
            continue;
        const QString opener = alone ? RemoveWhitespace(joined.at(i).text) : body.captured(1);
        const bool bracket = opener == QStringLiteral("(") || opener == QStringLiteral("（");
        // A minus may close the figures before it (42,031.80-) where it
        // stands nearer them; a bracket opens no figures before it.
        if (alone && i > 0) {
            const bool figures = IsAmountPiece(joined.at(i - 1));
            const double before = joined.at(i).left - joined.at(i - 1).right;
            if (figures ? !bracket && before <= digits.left - joined.at(i).right : before <= width)
                continue;
        }
        int end = d;
        if (bracket) {
            const QString closer = d + 1 < joined.size() ? RemoveWhitespace(joined.at(d + 1).text) : QString();
            if (closer.size() != 1 || !closers.contains(closer)
                || !within(joined.at(d + 1), joined.at(d + 1).left - digits.right, width))
                continue;
            end = d + 1;
        }
        if (end == i)
            continue;
        if (numberEdges && EdgesNear(*numberEdges, digits.right, reach) > kRunLines)
            continue;
        if (rightEdges && !HoldsEdge(*rightEdges, digits.right, reach) && !HoldsEdge(*rightEdges, joined.at(end).right, reach))
            continue;
        QString text;
        for (int k = i; k <= end; ++k)
            text += RemoveWhitespace(joined.at(k).text);
        double number = 0.0;
        if (ReadStatementAmount(text, &number) != StatementAmount::Number)
            continue;
        TextBox &amount = joined[i];
        amount.text = text;
        for (int k = i + 1; k <= end; ++k)
            UniteTextBox(amount, joined.at(k));
        joined.erase(joined.begin() + i + 1, joined.begin() + end + 1);
    }
}

void JoinAmountPieces(QList<TextBox> &boxes, double rowHeight, const QVector<double> *rightEdges = nullptr,
                      int places = -1, const QVector<double> *numberEdges = nullptr, bool spacedPage = false)
{
    QList<TextBox> joined;
    QList<TextBox> over;  // printed over the amount being joined: set before it, by the name they go on
    const auto setOver = [&joined, &over]() {
        for (const TextBox &box : qAsConst(over))
            joined.insert(joined.size() - 1, box);
        over.clear();
    };
    for (int k = 0; k < boxes.size(); ++k) {
        const TextBox &box = boxes.at(k);
        const bool nilAtEdge = rightEdges && !joined.isEmpty() && IsNilMark(joined.last().text)
                               && HoldsEdge(*rightEdges, joined.last().right,
                                            std::max(kSharedEdge, kAlignedEdgePerHeight * rowHeight));
        const bool amount = !joined.isEmpty() && !nilAtEdge && IsAmountPiece(joined.last()) && !QuotedSign(joined);
        GroupsApart apart;
        apart.first = numberEdges && !joined.isEmpty()
                      && EdgesNear(*numberEdges, joined.last().right, std::max(kSharedEdge, kAlignedEdgePerHeight * rowHeight))
                             <= kRunLines;
        apart.spacedPage = spacedPage;
        apart.last = k + 1 == boxes.size() || !IsAmountPiece(boxes.at(k + 1))
                     || boxes.at(k + 1).left - box.right > DigitWidth(box);
        bool spaced = false;
        // A bracket set apart after an amount it opened closes it.
        const bool closing = RemoveWhitespace(box.text) == QStringLiteral(")") || RemoveWhitespace(box.text) == QStringLiteral("）");
        const bool piece = IsAmountPiece(box) || (closing && !joined.isEmpty() && OpenBrackets(joined.last().text) > 0);
        if (amount && piece && JoinsAmount(joined.last(), box, rowHeight, places, apart, &spaced)) {
            TextBox &last = joined.last();
            last.text = last.text.trimmed() + (spaced ? QStringLiteral(" ") : QString()) + box.text.trimmed();
            UniteTextBox(last, box);
            continue;
        }
        // The first digits apart from the rest of an amount its print split
        // at the separators too ("1" then "68" "," "592" "." "77"), where
        // no column's number stands at their edge.
        const bool head = apart.first
                          && EdgesNear(*numberEdges, joined.last().right,
                                       std::max(kSharedEdge, kAlignedEdgePerHeight * rowHeight)) == 0;
        TextBox rest;
        const int taken = amount && head && IsAmountPiece(box) ? AmountFrom(boxes, k, rowHeight, &rest) : 0;
        if (taken > 1 && JoinsAmount(joined.last(), rest, rowHeight, places, apart)) {
            TextBox &last = joined.last();
            last.text = last.text.trimmed() + rest.text.trimmed();
            UniteTextBox(last, rest);
            k += taken - 1;
            continue;
        }
        if (amount && PrintedOver(joined.last(), box)) {
            over.append(box);
            continue;
        }
        // A name's last glyphs printed just past the amount's pieces so far
        // with its next piece inside them (总计 over .07) are over it too.
        if (amount && !IsAmountPiece(box) && k + 1 < boxes.size() && IsAmountPiece(boxes.at(k + 1))
            && boxes.at(k + 1).left >= box.left && boxes.at(k + 1).left < box.right - kOverprint
            && JoinsAmount(joined.last(), boxes.at(k + 1), rowHeight, places)) {
            over.append(box);
            continue;
        }
        setOver();
        joined.append(box);
    }
    setOver();
    JoinSignsSetApart(joined, rowHeight, rightEdges, numberEdges);
    boxes = joined;
}

bool GroupsThousands(const QString &text)
{
    static const QRegularExpression grouped(QStringLiteral("[0-9０-９][,，][0-9０-９]{3}"));
    return grouped.match(text).hasMatch();
}

namespace {

// A column's numbers stand a cell's padding at least after the name.
constexpr double kNumberApartPerHeight = 0.8;

// A figure no amount column of a print with decimals holds alone: a whole
// number of up to three digits (a 行次 or a note's number).
bool IsShortWholeNumber(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9０-９]{1,3}$"));
    return whole.match(RemoveWhitespace(text)).hasMatch();
}

// Whole numbers of up to three digits a cell's padding at least after a
// line's name, its amounts after them, running down the page under no
// heading of their own (a 行次 or 附注 column printed without its heading)
// and in no amount column's run: by row, the indexes of those boxes. In a
// print with decimals their figures are no amounts.
QVector<QSet<int>> UnheadedNumberPieces(const QVector<QList<TextBox>> &rows, const QVector<double> &rowHeights,
                                        const StatementHeader &header, int places)
{
    QVector<QSet<int>> pieces(rows.size());
    // Under a 行次 or 附注 heading they are that column's.
    const bool numbered = std::any_of(header.boxes.begin(), header.boxes.end(), [](const TextBox &heading) {
        return RemoveWhitespace(heading.text) == QStringLiteral("行次");
    }) || header.referenceColumn.contains(true);
    if (places <= 0 || numbered)
        return pieces;
    struct Candidate {
        int row;
        int index;
        TextBox box;
        double reach;
    };
    QList<Candidate> candidates;
    for (int r = 0; r < rows.size(); ++r) {
        const QList<TextBox> &boxes = rows.at(r);
        const double height = std::max(1.0, rowHeights.value(r, 1.0));
        for (int j = 1; j + 1 < boxes.size(); ++j) {
            const TextBox &box = boxes.at(j);
            const TextBox &name = boxes.at(j - 1);
            if (!IsShortWholeNumber(box.text) || !HasHan(name.text) || IsAmountPiece(name)
                || box.left - name.right < kNumberApartPerHeight * height)
                continue;
            // The line's own amounts after it, with the print's decimals.
            const bool amounts = std::any_of(boxes.begin() + j + 1, boxes.end(), [places](const TextBox &after) {
                return IsAmountPiece(after) && DecimalPlaces(AsciiAmountText(RemoveWhitespace(after.text))) == places;
            });
            // Nor one a heading stands over.
            const bool headed = std::any_of(header.boxes.begin(), header.boxes.end(), [&box](const TextBox &heading) {
                return heading.left < box.right && heading.right > box.left;
            });
            if (amounts && !headed)
                candidates.append({r, j, box, std::max(kSharedEdge, kAlignedEdgePerHeight * height)});
        }
    }
    const auto sharing = [&candidates](const Candidate &one, auto edge) {
        return std::count_if(candidates.begin(), candidates.end(), [&](const Candidate &other) {
            return std::fabs(edge(other.box) - edge(one.box)) <= std::max(one.reach, other.reach);
        });
    };
    for (const Candidate &one : qAsConst(candidates)) {
        if (sharing(one, [](const TextBox &b) { return b.left; }) <= kRunLines
            && sharing(one, [](const TextBox &b) { return b.right; }) <= kRunLines
            && sharing(one, [](const TextBox &b) { return (b.left + b.right) / 2; }) <= kRunLines)
            continue;
        // An amount column's run holds amounts of every size: a figure of
        // any other shape over its span is an amount's.
        const bool amountsThere = std::any_of(rows.begin(), rows.end(), [&one](const QList<TextBox> &boxes) {
            return std::any_of(boxes.begin(), boxes.end(), [&one](const TextBox &other) {
                return IsAmountPiece(other) && !IsShortWholeNumber(other.text) && other.left < one.box.right
                       && other.right > one.box.left;
            });
        });
        if (!amountsThere)
            pieces[one.row].insert(one.index);
    }
    return pieces;
}

} // namespace

// Whether box follows before on its line a glyph's gap away, as the pieces
// of one name do: marks set high or low (“ －) lie within half a line.
bool FollowsOnItsLine(const TextBox &before, const TextBox &box, double rowHeight,
                      double gapPerHeight = kNameGapPerHeight)
{
    const double reach = gapPerHeight * rowHeight;
    const double gap = box.left - before.right;
    return gap >= -1 && gap <= reach
           && std::fabs(before.CentreY() - box.CentreY()) <= std::max({before.Height(), box.Height(), reach});
}

// A sign or a bracket printed inside an item's name (投资收益（损失以“－”号
// 填列）, a scan's 所有者权益 （ 或股东权益）) stands between two pieces of the
// name on its line, each a glyph's gap away: it is part of the name.
// An amount of a narrow column the sign is printed over (a line number
// under “－”) stands between none of the name's pieces.
bool InsideName(const QList<TextBox> &boxes, int j, double rowHeight)
{
    const TextBox &box = boxes.at(j);
    const auto under = [&box](const TextBox &other) {
        return IsAmountPiece(other) && std::min(box.right, other.right) - std::max(box.left, other.left) > kOverprint;
    };
    int b = j - 1;
    while (b >= 0 && under(boxes.at(b)))
        --b;
    int a = j + 1;
    while (a < boxes.size() && under(boxes.at(a)))
        ++a;
    if (b < 0 || a >= boxes.size())
        return false;
    const TextBox &before = boxes.at(b);
    const TextBox &after = boxes.at(a);
    return !IsAmountPiece(before) && !IsAmountPiece(after) && FollowsOnItsLine(before, box, rowHeight)
           && FollowsOnItsLine(box, after, rowHeight);
}

// Figures closing the bracket the name before them opened (…（注 then 12）,
// its note's number) a glyph's gap after it are the name's, whatever
// column they stand over; the line's number may be printed under the name.
// The print may cut the bracket at its cell's edge (…（注 then 17).
bool ClosesTheName(const QList<TextBox> &boxes, int j, double rowHeight)
{
    static const QRegularExpression closingFigures(QStringLiteral("^[0-9０-９]{1,3}[)）]$"));
    static const QRegularExpression figures(QStringLiteral("^[0-9０-９]{1,3}$"));
    const QString text = RemoveWhitespace(boxes.at(j).text);
    const bool cut = j > 0 && figures.match(text).hasMatch() && RemoveWhitespace(boxes.at(j - 1).text).endsWith(QStringLiteral("注"));
    if (!closingFigures.match(text).hasMatch() && !cut)
        return false;
    int before = j - 1;
    while (before >= 1 && IsAmountPiece(boxes.at(before))
           && std::min(boxes.at(before).right, boxes.at(before - 1).right)
                      - std::max(boxes.at(before).left, boxes.at(before - 1).left)
                  > kOverprint)
        --before;
    // A mark before them (五、) leaves most of its advance blank.
    if (before < 0 || IsAmountPiece(boxes.at(before))
        || !FollowsOnItsLine(boxes.at(before), boxes.at(j), rowHeight, kGlyphAdvancePerHeight))
        return false;
    QString name;
    for (int k = 0; k < j; ++k) {
        if (!IsAmountPiece(boxes.at(k)))
            name += boxes.at(k).text;
    }
    return OpenBrackets(name) > 0;
}

// A line's number in brackets or with its stop ((1), 1., （一）) a word's space
// before the words of a name on its line numbers them (a translation's
// (1) Net profit …): no amount. The space is set in the letters' own width,
// wider than the gap between a name's glyphs.
bool NumbersTheName(const QList<TextBox> &boxes, int j, double rowHeight)
{
    static const QRegularExpression number(
        QStringLiteral("^(?:[(（][0-9０-９一二三四五六七八九十]{1,3}[)）]|[0-9０-９]{1,2}[.．、])$"));
    if (j + 1 >= boxes.size() || !number.match(RemoveWhitespace(boxes.at(j).text)).hasMatch())
        return false;
    const TextBox &after = boxes.at(j + 1);
    const QString word = RemoveWhitespace(after.text);
    return !IsAmountPiece(after) && !word.isEmpty() && word.front().isLetter()
           && FollowsOnItsLine(boxes.at(j), after, rowHeight, kWordSpacePerHeight);
}

// An amount whose thousands are parted is no reference (七、1, 61): a text
// amount set at its cell's left edge, under a centred heading, may stand as
// near the 附注 heading before it.
bool ThousandsParted(const TextBox &box)
{
    static const QRegularExpression parted(QStringLiteral("^[(（]?[+-]?[0-9]{1,3}(?:[, ][0-9]{3})+(?:[.][0-9]*)?[)）]?$"));
    return parted.match(box.text.trimmed()).hasMatch();
}

// The reference column a box stands under: it starts right of the heading
// before the reference heading and is nearest that heading of all. -1 for
// none.
int ReferenceColumn(const TextBox &box, const StatementHeader &header)
{
    if (ThousandsParted(box))
        return -1;
    int nearest = -1;
    double best = 0.0;
    for (int i = 0; i < header.boxes.size(); ++i) {
        const double distance = std::fabs(box.CentreX() - header.boxes.at(i).CentreX());
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    if (nearest >= 1 && header.referenceColumn.at(nearest) && box.left >= header.boxes.at(nearest - 1).right)
        return nearest;
    // A word processor's table heads its 附注 at the cell's left and sets
    // the references (七、4) at its right, nearer the amounts' heading: a
    // reference's glyphs between the two headings' left edges are its.
    if (IsAmountPiece(box))
        return -1;
    for (int i = 1; i + 1 < header.boxes.size(); ++i) {
        if (header.referenceColumn.at(i) && box.left >= header.boxes.at(i).left - kHeadingSlack
            && box.right <= header.boxes.at(i + 1).left)
            return i;
    }
    return -1;
}

// A word of a long name that runs on under the reference heading (a
// scan's 负债和所有者权益（或股东权益） 总 计 beside a 附注 column), or a
// bracket or quote of its remark (…（或股东权益 then ）合计, …号填列 then ）),
// follows the name's pieces before it on its line, each at most a glyph's
// advance apart (a full-width bracket's ink leaves most of it blank), back
// to a word of the name outside the reference column, and holds no figure:
// it is the name's. A reference (七、1, 12) holds one.
bool ContinuesName(const QList<TextBox> &boxes, int j, const StatementHeader &header, double rowHeight)
{
    static const QRegularExpression figure(QStringLiteral("[0-9０-９]"));
    static const QRegularExpression ideograph(QStringLiteral("\\p{Han}"));
    static const QRegularExpression mark(QStringLiteral("^[()（）“”‘’\"'、－—-]+$"));
    const auto nameWord = [](const TextBox &box) {
        return !box.text.contains(figure) && box.text.contains(ideograph);
    };
    static const QRegularExpression closing(QStringLiteral("^[()（）“”‘’\"']+$"));
    const auto nameMark = [](const TextBox &box) { return mark.match(RemoveWhitespace(box.text)).hasMatch(); };
    const auto follows = [rowHeight](const TextBox &before, const TextBox &box) {
        const double advance = std::max({rowHeight, box.Height(), before.Height()});
        const double gap = box.left - before.right;
        return gap >= -1 && gap <= advance && std::fabs(before.CentreY() - box.CentreY()) <= advance;
    };
    if (j < 1)
        return false;
    const TextBox &own = boxes.at(j);
    // Its own piece a dash only inside the name (以“－”号填列): a nil dash
    // may stand for a reference.
    const bool inside = nameMark(own) && j + 1 < boxes.size()
                        && (nameWord(boxes.at(j + 1)) || nameMark(boxes.at(j + 1)))
                        && follows(own, boxes.at(j + 1));
    if (!nameWord(own) && !closing.match(RemoveWhitespace(own.text)).hasMatch() && !inside)
        return false;
    for (int k = j; k >= 1; --k) {
        const TextBox &before = boxes.at(k - 1);
        if (!follows(before, boxes.at(k)))
            return false;
        if (nameWord(before) && !IsAmountPiece(before))
            return ReferenceColumn(before, header) < 0 || ContinuesName(boxes, k - 1, header, rowHeight);
        if (!nameMark(before))
            return false;
    }
    return false;
}

// Text goes to column 0 unless a later label column claims it.
int TextColumn(const TextBox &box, const StatementHeader &header)
{
    int column = 0;
    for (int i = 1; i < header.boxes.size(); ++i) {
        const double start = header.namesStart.value(i, qQNaN());
        if (header.labelColumn.at(i) && (std::isnan(start) ? box.left > header.boxes.at(i - 1).CentreX()
                                                           : box.left >= start))
            column = i;
    }
    return column;
}

// The value column whose heading's centre is nearest to the amount's right
// edge, the lower on a tie; 0 when there is none.
int NearestValueColumn(const TextBox &box, const StatementHeader &header)
{
    int target = 0;
    bool any = false;
    double best = 0.0;
    for (int i = 0; i < header.boxes.size(); ++i) {
        if (header.labelColumn.at(i))
            continue;
        const double distance = std::fabs(box.right - header.boxes.at(i).CentreX());
        if (!any || distance < best) {
            target = i;
            best = distance;
            any = true;
        }
    }
    return target;
}

// An item number in front of a name (1. 货币资金) stays in its label column:
// it ends well left of the column after it, nearer the label's heading (or
// the name it follows) than that column's. A line number or an amount
// printed at the left edge of the next column goes on to that column. -1
// for any other amount.
int ItemNumberColumn(const TextBox &box, const QList<TextBox> &row, const StatementHeader &header, bool *afterName)
{
    int label = 0;
    for (int i = NearestValueColumn(box, header); i >= 1; --i) {
        if (header.labelColumn.at(i)) {
            label = i;
            break;
        }
    }
    if (label + 1 >= header.boxes.size())
        return -1;
    const double next = header.boxes.at(label + 1).left;
    // After a name on its line it is measured from the name's end: a label
    // heading wrapped over two lines ends near its column's edge.
    double from = header.boxes.at(label).right;
    bool named = false;
    for (const TextBox &other : row) {
        if (IsAmountPiece(other) || other.right > box.left + 1 || other.right <= header.boxes.at(label).left
            || std::fabs(other.CentreY() - box.CentreY()) > std::max(other.Height(), box.Height()))
            continue;
        from = named ? std::max(from, other.right) : other.right;
        named = true;
    }
    const double fromLabel = std::max(0.0, box.left - from);
    *afterName = named;
    return box.right < next - 2 && fromLabel < next - box.right ? label : -1;
}

// Where heading i ends towards its neighbours. A heading wider than its
// column (上年年末余额(2022年12月31日) printed centred, or cut at its cell's
// edge) reaches past halfway to a neighbour's centre: its edge there says
// nothing of its column, which then ends no nearer than its centre.
double HeadingLeft(const StatementHeader &header, int i)
{
    const TextBox &box = header.boxes.at(i);
    const bool overflows = i > 0 && box.left < (header.boxes.at(i - 1).CentreX() + box.CentreX()) / 2;
    return overflows ? box.CentreX() : box.left;
}

double HeadingRight(const StatementHeader &header, int i)
{
    const TextBox &box = header.boxes.at(i);
    const bool overflows = i + 1 < header.boxes.size()
                           && box.right > (box.CentreX() + header.boxes.at(i + 1).CentreX()) / 2;
    if (overflows)
        return box.CentreX();
    // Its words run on over the next heading's first glyph (行次 Line over 期末余额): it ends where that begins.
    return i + 1 < header.boxes.size() ? std::min(box.right, header.boxes.at(i + 1).left) : box.right;
}

// The value columns that can hold the amount whole: it reaches into neither
// neighbouring heading.
QList<int> ColumnsHolding(const TextBox &box, const StatementHeader &header)
{
    QList<int> columns;
    const int n = header.boxes.size();
    for (int i = 0; i < n; ++i) {
        if (header.labelColumn.at(i))
            continue;
        if (i > 0 && box.left < HeadingRight(header, i - 1) - kHeadingSlack)
            continue;
        if (i + 1 < n && box.right > HeadingLeft(header, i + 1) + kHeadingSlack)
            continue;
        columns.append(i);
    }
    return columns;
}

// A word a statement prints in an amount cell instead of a figure (见附注,
// 详见附表五, 无, 不适用, 未披露): its line's figure is told elsewhere or is
// none. Set in its cell a gap from its line's name, it is that cell's, as a
// sheet's own cell would hold it; glued onto the name it would make the
// line no form's (营业收入无, 负债和所有者权益总计见附注).
bool IsNoFigureWord(const QString &text)
{
    static const QRegularExpression word(QStringLiteral(
        "^(?:(?:详|参)?见(?:附注|附表|注释)[一二三四五六七八九十百0-9０-９、.．()（）-]*|无|不适用|未披露)$"));
    return word.match(RemoveWhitespace(text)).hasMatch();
}

// The amount column such a word stands in on its row: its middle within the
// column's reach, on its name's side (no label column between), half a
// glyph's gap at least past the name of its side before it; -1 otherwise.
// A word set at its cell's left edge may stand nearer the column before's
// heading than its own, one at its right edge nearer the next column's.
int NoFigureWordColumn(const QList<TextBox> &boxes, int j, const StatementHeader &header, double rowHeight)
{
    const TextBox &box = boxes.at(j);
    if (!IsNoFigureWord(box.text))
        return -1;
    const int n = header.boxes.size();
    const auto holdsAmount = [&](int c) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const TextBox &other) {
            const bool held = IsAmountPiece(other) || (IsNoFigureWord(other.text) && other.right <= box.left);
            return held && WithinValueColumn(other.CentreX(), header, c);
        });
    };
    const auto amountColumn = [&header](int c) {
        return !header.labelColumn.at(c) && !header.referenceColumn.at(c)
               && RemoveWhitespace(header.boxes.at(c).text) != QStringLiteral("行次");
    };
    // Its side by the column it stands in: a word set at its cell's right
    // edge may stand past where the next side's names are taken to start.
    int column = -1;
    for (int c = 1; c < n; ++c) {
        if (amountColumn(c) && WithinValueColumn(box.CentreX(), header, c))
            column = c;
    }
    if (column < 0)
        return -1;
    int label = column;
    while (label > 0 && !header.labelColumn.at(label))
        --label;
    // The row keeps its cells' order: past an amount of the column that
    // reaches it, the word is the next column's; before one, the column
    // before's (a print setting its headings at their cells' left edges).
    if (holdsAmount(column)) {
        const bool before = std::any_of(boxes.begin(), boxes.end(), [&](const TextBox &other) {
            return IsAmountPiece(other) && WithinValueColumn(other.CentreX(), header, column) && other.left >= box.right;
        });
        const int other = before ? column - 1 : column + 1;
        column = other > label && other < n && amountColumn(other) && !holdsAmount(other) ? other : -1;
    }
    if (column < 0)
        return -1;
    bool named = false;
    for (int k = 0; k < boxes.size(); ++k) {
        const TextBox &other = boxes.at(k);
        if (k == j || IsAmountPiece(other) || IsNoFigureWord(other.text) || TextColumn(other, header) != label)
            continue;
        if (other.left >= box.right)
            continue;
        if (other.right > box.left - 0.5 * rowHeight)
            return -1;
        named = true;
    }
    return named ? column : -1;
}

struct Amount
{
    int row = 0;
    TextBox box;
    QList<int> columns;  // ascending; one when decided
};

// The amounts of one row keep their order across the columns: the k-th
// amount cannot stand right of a column the later ones need.
bool KeepRowOrder(QList<Amount *> &row, int columnCount)
{
    QVector<int> low(row.size());
    QVector<int> high(row.size());
    int previous = -1;
    for (int j = 0; j < row.size(); ++j) {
        const auto it = std::find_if(row.at(j)->columns.begin(), row.at(j)->columns.end(),
                                     [previous](int c) { return c > previous; });
        if (it == row.at(j)->columns.end())
            return false;  // two amounts need one column
        low[j] = previous = *it;
    }
    int next = columnCount;
    for (int j = row.size() - 1; j >= 0; --j) {
        const QList<int> &columns = row.at(j)->columns;
        int found = -1;
        for (int k = columns.size() - 1; k >= 0; --k) {
            if (columns.at(k) < next) {
                found = columns.at(k);
                break;
            }
        }
        if (found < 0)
            return false;
        high[j] = next = found;
    }
    bool changed = false;
    for (int j = 0; j < row.size(); ++j) {
        QList<int> &columns = row[j]->columns;
        const int before = columns.size();
        columns.erase(std::remove_if(columns.begin(), columns.end(),
                                     [&](int c) { return c < low.at(j) || c > high.at(j); }),
                      columns.end());
        changed = changed || columns.size() != before;
    }
    return changed;
}

int EdgeKey(double edge)
{
    return int(std::floor(edge));
}

// Undecided amounts take the column of the decided amounts they line up with.
bool FollowAlignedAmounts(QList<Amount> &amounts)
{
    QHash<int, QSet<int>> byRight;
    QHash<int, QSet<int>> byLeft;
    for (const Amount &a : qAsConst(amounts)) {
        if (a.columns.size() != 1)
            continue;
        byRight[EdgeKey(a.box.right)].insert(a.columns.first());
        byLeft[EdgeKey(a.box.left)].insert(a.columns.first());
    }
    const auto near = [](const QHash<int, QSet<int>> &edges, double edge, QSet<int> *columns) {
        for (int key = EdgeKey(edge - kSharedEdge); key <= EdgeKey(edge + kSharedEdge); ++key)
            columns->unite(edges.value(key));
    };
    bool changed = false;
    for (Amount &a : amounts) {
        if (a.columns.size() < 2)
            continue;
        QSet<int> aligned;
        near(byRight, a.box.right, &aligned);
        near(byLeft, a.box.left, &aligned);
        QList<int> kept;
        for (const int c : qAsConst(a.columns)) {
            if (aligned.contains(c))
                kept.append(c);
        }
        if (kept.size() == 1) {
            a.columns = kept;
            changed = true;
        }
    }
    return changed;
}

// How the amounts of a's column stand in it, as the page's other amounts
// that share an edge with it show: at its right edge where amounts of other
// widths share its right edge, at its left where they share its left.
enum class Alignment { Unknown, Right, Left };

Alignment ColumnAlignment(const Amount &a, const QList<Amount> &amounts)
{
    // A bracket's glyph ends a little off the digits' edge.
    const double reach = std::max(kSharedEdge, kAlignedEdgePerHeight * a.box.Height());
    bool right = false;
    bool left = false;
    for (const Amount &other : amounts) {
        if (other.row == a.row)
            continue;
        const bool sameRight = std::fabs(other.box.right - a.box.right) <= reach;
        const bool sameLeft = std::fabs(other.box.left - a.box.left) <= reach;
        right = right || (sameRight && !sameLeft);
        left = left || (sameLeft && !sameRight);
    }
    if (right == left)
        return Alignment::Unknown;
    return right ? Alignment::Right : Alignment::Left;
}

// The alignment the page's figures of a's kind (its decimals: line numbers,
// amounts) show where a's column cannot (its line numbers all of two
// digits): the one every column showing one shares. A sheet's text amounts
// stand at the left, its numbers at the right. A nil mark has no decimals
// and is no figure: a dash at an amount's left is no line number's kind.
Alignment PageAlignment(const Amount &a, const QList<Amount> &amounts)
{
    const int places = DecimalPlaces(AsciiAmountText(a.box.text.trimmed()));
    const bool nil = IsNilMark(a.box.text);
    bool right = false;
    bool left = false;
    for (const Amount &other : amounts) {
        if (DecimalPlaces(AsciiAmountText(other.box.text.trimmed())) != places || IsNilMark(other.box.text) != nil)
            continue;
        const Alignment alignment = ColumnAlignment(other, amounts);
        right = right || alignment == Alignment::Right;
        left = left || alignment == Alignment::Left;
    }
    if (right == left)
        return Alignment::Unknown;
    return right ? Alignment::Right : Alignment::Left;
}

// Where an amount could stand under two headings, as where a first year's
// comparison column is empty, a heading printed wholly past the edge its
// column's amounts are aligned to heads another column: a column's heading
// stands over its amounts, or reaches from them towards the column's
// other side, whether centred or aligned.
bool LeaveHeadingsPastTheAmounts(QList<Amount> &amounts, const StatementHeader &header)
{
    bool changed = false;
    for (Amount &a : amounts) {
        if (a.columns.size() < 2)
            continue;
        Alignment alignment = ColumnAlignment(a, amounts);
        if (alignment == Alignment::Unknown)
            alignment = PageAlignment(a, amounts);
        if (alignment == Alignment::Unknown)
            continue;
        QList<int> kept;
        for (const int c : qAsConst(a.columns)) {
            const TextBox &heading = header.boxes.at(c);
            const bool past = alignment == Alignment::Right ? heading.left > a.box.right + kHeadingSlack
                                                            : heading.right < a.box.left - kHeadingSlack;
            if (!past)
                kept.append(c);
        }
        if (!kept.isEmpty() && kept.size() < a.columns.size()) {
            a.columns = kept;
            changed = true;
        }
    }
    return changed;
}

// Undecided amounts of a later page take the column whose figures the
// table's first page set at their right edge: two line numbers of one
// width (30, 31) under 行次 and an empty 本期金额 show no alignment of
// their own.
bool FollowFirstPagePlaces(QList<Amount> &amounts, const StatementHeader &header)
{
    if (header.figureRights.size() != header.boxes.size())
        return false;
    bool changed = false;
    for (Amount &a : amounts) {
        if (a.columns.size() < 2)
            continue;
        const double reach = std::max(kSharedEdge, kAlignedEdgePerHeight * a.box.Height());
        QList<int> kept;
        for (const int c : qAsConst(a.columns)) {
            if (std::fabs(header.figureRights.at(c) - a.box.right) <= reach)
                kept.append(c);
        }
        // Where none stands at its edge (a sheet of the table printed with
        // widths of its own), a column the first page set no figure in
        // takes none a column it did could take.
        if (kept.isEmpty()) {
            for (const int c : qAsConst(a.columns)) {
                if (std::isfinite(header.figureRights.at(c)))
                    kept.append(c);
            }
        }
        if (kept.size() == 1) {
            a.columns = kept;
            changed = true;
        }
    }
    return changed;
}

// A number kept with the name it follows (a long name filling its cell)
// belongs to the next column after all where that column's numbers on two
// other lines share its left or right edge: 行次 typed as text at its
// cell's left, as a Word table prints it; or where the name goes on under
// it, wrapped by its cell: a name holds no figure between its lines. The
// numbers so moved are that column's too: a narrow name column wraps most
// names, and its short names' line numbers line up with theirs.
void TakeAlignedNumbers(const QList<Amount> &afterNames, const QList<Amount> &amounts, const StatementHeader &header,
                        QVector<QVector<QList<TextBox>>> &placed)
{
    constexpr int kAlignedLines = 2;
    QList<Amount> columnNumbers = amounts;
    QVector<bool> moved(afterNames.size());
    for (bool more = true; more;) {
        more = false;
        for (int k = 0; k < afterNames.size(); ++k) {
            if (moved.at(k))
                continue;
            const Amount &number = afterNames.at(k);
            const int label = number.columns.first();
            const int next = label + 1;
            if (next >= header.boxes.size() || header.labelColumn.at(next))
                continue;
            const int aligned = std::count_if(columnNumbers.begin(), columnNumbers.end(), [&](const Amount &a) {
                return a.columns.size() == 1 && a.columns.first() == next && a.row != number.row
                       && (std::fabs(a.box.left - number.box.left) <= kSharedEdge
                           || std::fabs(a.box.right - number.box.right) <= kSharedEdge);
            });
            QList<TextBox> &bucket = placed[number.row][label];
            const bool wrapsUnder = std::any_of(bucket.begin(), bucket.end(), [&number](const TextBox &box) {
                return !IsAmountPiece(box) && box.left < number.box.left
                    && box.CentreY() < number.box.CentreY() - kLinePerHeight * std::max(box.Height(), number.box.Height());
            });
            // A later page too short for a run of its own (the grand total alone
            // atop it) sets its line number over the middle of the 行次 figures
            // the first page set.
            const bool firstPages = header.figureCentres.size() == header.boxes.size()
                                    && RemoveWhitespace(header.boxes.at(next).text) == QStringLiteral("行次")
                                    && number.box.left <= header.figureCentres.at(next)
                                    && header.figureCentres.at(next) <= number.box.right;
            if (aligned < kAlignedLines && !wrapsUnder && !firstPages)
                continue;
            bucket.erase(std::remove_if(bucket.begin(), bucket.end(),
                                        [&](const TextBox &box) { return SameTextBox(box, number.box); }),
                         bucket.end());
            placed[number.row][next].append(number.box);
            moved[k] = true;
            columnNumbers.append({number.row, number.box, {next}});
            more = true;
        }
    }
}

// The name of the line an amount in column stands on: on a two-sided
// sheet its own side's, else the row's first.
QString RowLabel(const QVector<QList<TextBox>> &buckets, const StatementHeader &header, int column)
{
    const auto named = [&](int c) {
        QString label;
        if (header.labelColumn.at(c)) {
            for (const TextBox &box : buckets.at(c))
                label += RemoveWhitespace(box.text);
        }
        return label;
    };
    int side = column;
    while (side >= 0 && !header.labelColumn.at(side))
        --side;
    if (side >= 0 && !named(side).isEmpty())
        return named(side);
    for (int c = 0; c < buckets.size() && side >= 0; ++c) {
        if (!named(c).isEmpty())
            return named(c);
    }
    // No names' heading before it (a scan that misread it sets the names
    // in the first amounts' column): the words before the amounts there.
    QString words;
    for (int c = 0; c <= column; ++c) {
        for (const TextBox &box : buckets.at(c)) {
            if (!IsAmountPiece(box) && HasHan(box.text))
                words += RemoveWhitespace(box.text);
        }
    }
    return words;
}

QString HeadingText(const StatementHeader &header, int column)
{
    return RemoveWhitespace(header.boxes.at(column).text);
}

// A cell's amount when it holds one alone; none otherwise.
const TextBox *LoneAmount(const QList<TextBox> &bucket)
{
    if (std::count_if(bucket.begin(), bucket.end(), IsAmountPiece) != 1)
        return nullptr;
    return &*std::find_if(bucket.begin(), bucket.end(), IsAmountPiece);
}

// Whether an amount ends at its column's stop, the cell's edge a text set
// at its cell's left is cut at: the column's amounts printing the page's
// places begin where it does, none ends past it and some end short of it (a
// column set at its cells' right ends its amounts alike).
bool EndsAtItsColumnsStop(const QVector<QVector<QList<TextBox>>> &placed, int c, const TextBox &amount, int places)
{
    constexpr double kSameEdgePerDigit = 0.2;
    constexpr double kSameLeftPerDigit = 0.5;
    const double digit = DigitWidth(amount);
    bool shorter = false;
    for (const QVector<QList<TextBox>> &row : placed) {
        const TextBox *other = c < row.size() ? LoneAmount(row.at(c)) : nullptr;
        if (!other || DecimalPlaces(AsciiAmountText(other->text.simplified())) != places)
            continue;
        if (std::fabs(other->left - amount.left) > kSameLeftPerDigit * digit
            || other->right > amount.right + kSameEdgePerDigit * digit)
            return false;
        shorter = shorter || other->right < amount.right - kSameEdgePerDigit * digit;
    }
    return shorter;
}

// Fewer places than most of the page's amounts print ("887.2" of 887.20
// beside them; of a tie the fewer, never a per-share figure's four) are
// cut only at the column's stop, on a page whose every such amount stands
// so: a list of mixed places prints them as they are.
bool CutInItsPlaces(const QVector<QVector<QList<TextBox>>> &placed, const StatementHeader &header,
                    const TextBox &amount, int c)
{
    QVector<const TextBox *> amounts;
    QVector<int> columns;
    QHash<int, int> counts;
    for (const QVector<QList<TextBox>> &row : placed) {
        for (int k = 0; k < row.size() && k < header.labelColumn.size(); ++k) {
            const TextBox *one = LoneAmount(row.at(k));
            if (!one || header.labelColumn.at(k) || header.referenceColumn.at(k))
                continue;
            amounts << one;
            columns << k;
            ++counts[DecimalPlaces(AsciiAmountText(one->text.simplified()))];
        }
    }
    int places = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() > 0 && (it.value() > most || (it.value() == most && it.key() < places))) {
            places = it.key();
            most = it.value();
        }
    }
    const auto fewer = [places](const TextBox &box) {
        const int own = DecimalPlaces(AsciiAmountText(box.text.simplified()));
        return own > 0 && own < places;
    };
    if (!fewer(amount) || !EndsAtItsColumnsStop(placed, c, amount, places))
        return false;
    for (int i = 0; i < amounts.size(); ++i) {
        if (fewer(*amounts.at(i)) && !EndsAtItsColumnsStop(placed, columns.at(i), *amounts.at(i), places))
            return false;
    }
    return true;
}

} // namespace

bool SpacesThousandsApart(const QList<TextRow> &rows)
{
    static const QRegularExpression thousands(QStringLiteral("^[0-9]{3}(?:[.][0-9]+)?[)）-]?$"));
    static const QRegularExpression unparted(QStringLiteral("^[(（]?[+-]?[0-9]{4}"));
    int spacedLines = 0;
    bool unpartedThousands = false;
    for (const TextRow &row : rows) {
        const QList<TextBox> boxes = LeftToRight(row.boxes);
        bool spaced = false;
        // A figure inside a sentence (…其他货币资金640,000.00元为…) is no table's.
        const QList<TextBox> joined = JoinedAmountPieces(boxes, row.height);
        for (int k = 0; k < joined.size(); ++k) {
            if (IsAmountPiece(joined.at(k)) && joined.at(k).text.contains(QLatin1Char(',')) && !InsideName(joined, k, row.height))
                return false;
        }
        for (int i = 0; i < boxes.size(); ++i) {
            unpartedThousands = unpartedThousands
                                || (IsAmountPiece(boxes.at(i)) && unparted.match(boxes.at(i).text.trimmed()).hasMatch());
            spaced = spaced || (IsShortFigure(boxes.at(i)) && FollowedClose(boxes, i, thousands));
        }
        spacedLines += spaced;
    }
    // A page whose figures reach thousands on a line or two (万元) shows its
    // way there alone.
    return spacedLines >= kSpacedLines || (spacedLines > 0 && !unpartedThousands);
}

bool StandsUnderNumbersHeading(const TextBox &box, const StatementHeader &header)
{
    double nearest = std::numeric_limits<double>::infinity();
    bool numbers = false;
    for (int c = 0; c < header.boxes.size() && c < header.labelColumn.size(); ++c) {
        if (header.labelColumn.at(c))
            continue;
        const TextBox &heading = header.boxes.at(c);
        const double distance = std::fabs(heading.CentreX() - box.CentreX());
        if (distance < nearest) {
            nearest = distance;
            numbers = header.referenceColumn.value(c) || RemoveWhitespace(heading.text) == QStringLiteral("行次");
        }
    }
    return numbers;
}

// A line number an OCR layer gave glyph by glyph (27 as "2" then "7"
// under 行次): one number where its digits stand on one baseline, each
// within a glyph's advance of the one before, and no amount of the line
// begins within two after them (its last digit may be the amount's first,
// not the number's). In row's bucket c, joined.
namespace {

bool JoinLineNumberGlyphs(QVector<QList<TextBox>> &row, int c, const QList<TextBox> &printed,
                          const StatementHeader &header, double rowHeight)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    if (RemoveWhitespace(HeadingText(header, c)) != QStringLiteral("行次") || row.at(c).size() != printed.size())
        return false;
    QString text;
    double advance = 0.0;
    for (const TextBox &piece : printed) {
        const QString own = AsciiAmountText(RemoveWhitespace(piece.text));
        if (!digits.match(own).hasMatch())
            return false;
        text += own;
        advance = std::max(advance, (piece.right - piece.left) / own.size());
    }
    if (text.size() > 3 || advance <= 0.0)
        return false;
    constexpr double kSameBaselinePerHeight = 0.25;
    for (int i = 1; i < printed.size(); ++i) {
        const double gap = printed.at(i).left - printed.at(i - 1).right;
        if (gap < -1 || gap > advance
            || std::fabs(printed.at(i).bottom - printed.at(i - 1).bottom) > kSameBaselinePerHeight * rowHeight)
            return false;
    }
    const double end = printed.last().right;
    for (int other = 0; other < row.size(); ++other) {
        for (const TextBox &box : row.at(other)) {
            if (other != c && IsAmountPiece(box) && box.right > end && box.left - end <= 2 * advance)
                return false;
        }
    }
    TextBox number = printed.first();
    number.text = text;
    for (int i = 1; i < printed.size(); ++i)
        UniteTextBox(number, printed.at(i));
    row[c] = {number};
    return true;
}

} // namespace

QList<TextBox> JoinedAmountPieces(QList<TextBox> boxes, double rowHeight, bool spacedPage)
{
    const QVector<double> noNumbers;
    JoinAmountPieces(boxes, rowHeight, nullptr, -1, spacedPage ? &noNumbers : nullptr, spacedPage);
    return boxes;
}

bool WithinValueColumn(double x, const StatementHeader &header, int c)
{
    const double from = c > 0 ? (header.boxes.at(c - 1).CentreX() + header.boxes.at(c).CentreX()) / 2
                              : -std::numeric_limits<double>::infinity();
    const double to = c + 1 < header.boxes.size() ? (header.boxes.at(c).CentreX() + header.boxes.at(c + 1).CentreX()) / 2
                                                  : std::numeric_limits<double>::infinity();
    return x >= from && x < to;
}

int LabelColumnOf(const TextBox &box, const StatementHeader &header)
{
    return TextColumn(box, header);
}

void NoteWhereNamesRun(StatementHeader *header, const QList<TextBox> &boxes)
{
    const int n = header->boxes.size();
    header->namesStart = QList<double>();
    for (int c = 0; c < n; ++c)
        header->namesStart.append(qQNaN());
    for (int c = 1; c < n; ++c) {
        if (!header->labelColumn.at(c) || !header->labelColumn.at(c - 1))
            continue;
        const double from = header->boxes.at(c - 1).left;
        const double to = c + 1 < n ? header->boxes.at(c + 1).left : std::numeric_limits<double>::infinity();
        QList<double> starts;
        for (const TextBox &box : boxes) {
            if (box.CentreY() < header->line - 1 && box.left > from && box.left < to && !LooksNumeric(box.text))
                starts.append(box.left);
        }
        int most = kRunLines;
        for (const double x : qAsConst(starts)) {
            QList<double> run;
            for (const double y : qAsConst(starts)) {
                if (std::fabs(y - x) <= kSharedEdge)
                    run.append(y);
            }
            if (run.size() > most) {
                most = run.size();
                header->namesStart[c] = *std::min_element(run.begin(), run.end()) - kSharedEdge;
            }
        }
    }
}

QVector<QVector<QList<TextBox>>> PlaceStatementRows(const QList<TextRow> &rows, const StatementHeader &header,
                                                    QString *problem)
{
    const int n = header.boxes.size();
    QVector<QVector<QList<TextBox>>> placed(rows.size(), QVector<QList<TextBox>>(n));
    QList<Amount> amounts;
    QList<Amount> afterNames;  // numbers kept with the name they follow
    const bool sideTables = StatementSideTables::Heads(header);
    // The right edges the page's amounts stand at, for the nil dashes.
    QVector<double> rightEdges;
    for (const TextRow &row : rows) {
        for (const TextBox &box : JoinedAmountPieces(row.boxes, row.height)) {
            double number = 0.0;
            if (IsAmountPiece(box) && ReadStatementAmount(box.text, &number) == StatementAmount::Number
                && !IsNilMark(box.text.left(1)))
                rightEdges.append(box.right);
        }
    }
    std::sort(rightEdges.begin(), rightEdges.end());
    const int places = PrintedPlaces(rows);
    const bool spacedPage = header.spacedThousands || SpacesThousandsApart(rows);
    // The short figures of the page not followed a digit's width on by a
    // group of thousands (a print spacing its thousands apart) or by their
    // amount's separator, nor just after one (its cents, 0. then 00): its
    // 行次 and codes, where they line up.
    const auto underNumbers = [&header](const TextBox &box) { return StandsUnderNumbersHeading(box, header); };
    QVector<ShortFigure> figures;
    static const QRegularExpression group(QStringLiteral("^(?:[0-9]{3}(?:[.][0-9]+)?[)）-]?|[.,，．][0-9]*)$"));
    static const QRegularExpression separator(QStringLiteral("[.,，．]$"));
    static const QRegularExpression shortFigure(QStringLiteral("^[(（]?[+-]?[0-9]{1,3}$"));
    for (const TextRow &row : rows) {
        const QList<TextBox> boxes = LeftToRight(row.boxes);
        for (int i = 0; i < boxes.size(); ++i) {
            // Nor, where the page spaces its thousands apart, an amount's
            // later group (its middle one ends where shorter amounts end).
            const bool laterGroup = spacedPage && PrecededClose(boxes, i, shortFigure);
            if (IsShortFigure(boxes.at(i)) && !FollowedClose(boxes, i, group) && !PrecededClose(boxes, i, separator)
                && !laterGroup)
            {
                bool grouped = false;
                double restRight = qQNaN();
                const double restLeft = RestLeft(boxes, i, row.height, &grouped, &restRight);
                figures.append({boxes.at(i).right, restLeft, restRight, row.height, grouped, underNumbers(boxes.at(i))});
            }
        }
    }
    QVector<double> numberEdges = NumberEdges(figures);
    // A later page's line numbers end where the first page set its 行次
    // column's, however few of them stand alone there (the rest each a
    // thin space before a first group of three).
    for (int c = 0; c < n && header.figureRights.size() == n; ++c) {
        if (RemoveWhitespace(header.boxes.at(c).text) == QStringLiteral("行次") && std::isfinite(header.figureRights.at(c)))
            numberEdges.insert(numberEdges.size(), kRunLines + 1, header.figureRights.at(c));
    }
    // A table spacing its thousands apart that numbers nothing (no 行次,
    // no reference column) sets no column of short figures: those lining
    // up are its whole amounts' first groups (51 273 of a 万元 print).
    const bool numbered = std::any_of(header.boxes.begin(), header.boxes.end(), [](const TextBox &heading) {
        return RemoveWhitespace(heading.text) == QStringLiteral("行次");
    }) || header.referenceColumn.contains(true);
    if (spacedPage && !numbered)
        numberEdges.clear();
    std::sort(numberEdges.begin(), numberEdges.end());
    // The right edges of the page's amounts with the print's decimals: a
    // column's run down the page, which no item number stands in. A print
    // in whole yuan's runs are of whole figures, one at least grouping its
    // thousands (no line number nor item number does).
    QVector<double> runEdges;
    QVector<double> groupedEdges;
    for (const TextRow &row : rows) {
        for (const TextBox &box : JoinedAmountPieces(row.boxes, row.height)) {
            const QString text = box.text.trimmed();
            const int own = DecimalPlaces(AsciiAmountText(text));
            if (IsAmountPiece(box) && (places > 0 ? own == places : own < 0))
                runEdges.append(box.right);
            if (places <= 0 && IsAmountPiece(box) && GroupsThousands(text))
                groupedEdges.append(box.right);
        }
    }
    std::sort(runEdges.begin(), runEdges.end());
    std::sort(groupedEdges.begin(), groupedEdges.end());
    const auto inRun = [&](const TextBox &box, double rowHeight) {
        const QString text = box.text.trimmed();
        const double reach = std::max(kSharedEdge, kAlignedEdgePerHeight * rowHeight);
        if (places <= 0)
            return EdgesNear(groupedEdges, box.right, reach) > 0 && EdgesNear(runEdges, box.right, reach) > kRunLines;
        return (DecimalPlaces(AsciiAmountText(text)) == places || IsNilMark(text))
               && EdgesNear(runEdges, box.right, reach) > kRunLines;
    };
    QVector<QList<TextBox>> joinedRows(rows.size());
    QVector<double> rowHeights(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        joinedRows[r] = rows.at(r).boxes;
        JoinAmountPieces(joinedRows[r], rows.at(r).height, &rightEdges, places, &numberEdges, spacedPage);
        rowHeights[r] = rows.at(r).height;
    }
    // A reference column printed under no heading of its own: its
    // references' figures are neither amounts nor the names'.
    const QVector<QSet<int>> references = NoteReferencePieces(joinedRows, rowHeights);
    const QVector<QSet<int>> unheaded = UnheadedNumberPieces(joinedRows, rowHeights, header, places);
    for (int r = 0; r < rows.size(); ++r) {
        const QList<TextBox> &boxes = joinedRows.at(r);
        // A title block's company row (编制单位：… | 2024年度 | 单位：元), printed
        // again inside the table too, holds no amount: its year is a date's.
        const bool issuerRow = !boxes.isEmpty() && IssuerLabel().match(boxes.first().text).hasMatch();
        for (int j = 0; j < boxes.size(); ++j) {
            const TextBox &box = boxes.at(j);
            const int note = ReferenceColumn(box, header);
            // A reference in the column's run is none of the name it touches.
            if (note >= 0 && (references.at(r).contains(j) || !ContinuesName(boxes, j, header, rows.at(r).height))) {
                placed[r][note].append(box);
                continue;
            }
            if (references.at(r).contains(j) || unheaded.at(r).contains(j))
                continue;
            const int worded = issuerRow ? -1 : NoFigureWordColumn(boxes, j, header, rows.at(r).height);
            if (worded >= 0) {
                placed[r][worded].append(box);
                continue;
            }
            if (issuerRow || !IsAmountPiece(box) || InsideName(boxes, j, rows.at(r).height)
                || ClosesTheName(boxes, j, rows.at(r).height)) {
                placed[r][TextColumn(box, header)].append(box);
                continue;
            }
            // Beside another table a number its name follows a glyph's gap
            // away (3. 其他权益工具投资…, given apart) is the name's item
            // number: the nearest amounts may be the table's to its left.
            // An amount in its column's run down the page is none, however
            // close the next column's names begin (a spreadsheet's print).
            // Nor is one that groups its thousands (141,181): no item
            // number runs to a thousand, whatever decimals the print sets.
            // A number a long name runs over (its line's 行次 under 负债和所有者权益
            // （或股东权益）总计) numbers no name: the name began before it.
            const bool run = inRun(box, rows.at(r).height);
            const bool underName = std::any_of(boxes.begin(), boxes.begin() + j, [&box](const TextBox &before) {
                return !IsAmountPiece(before) && box.left < before.right - kOverprint;
            });
            if ((sideTables && !run && !underName && !GroupsThousands(box.text) && j + 1 < boxes.size()
                 && !IsAmountPiece(boxes.at(j + 1))
                 && FollowsOnItsLine(box, boxes.at(j + 1), rows.at(r).height))
                || NumbersTheName(boxes, j, rows.at(r).height)) {
                placed[r][TextColumn(boxes.at(j + 1), header)].append(box);
                continue;
            }
            // A nil mark before the row's amounts numbers no item: left in
            // its cell (a spreadsheet's text) it may stand nearer the names'
            // heading. One the name goes on after (损失以"－"号填列) is the name's.
            const bool nil =
                IsNilMark(box.text.trimmed()) && (j + 1 == boxes.size() || IsAmountPiece(boxes.at(j + 1)));
            bool afterName = false;
            int item = run || nil ? -1 : ItemNumberColumn(box, boxes, header, &afterName);
            // Before a name, one grouping its thousands numbers no item: a
            // later page holding one line of its column makes no run of it.
            if (item >= 0 && !afterName && GroupsThousands(box.text))
                item = -1;
            if (item >= 0) {
                placed[r][item].append(box);
                if (afterName)
                    afterNames.append({r, box, {item}});
                continue;
            }
            QList<int> columns = ColumnsHolding(box, header);
            if (columns.isEmpty())
                columns = {NearestValueColumn(box, header)};  // the nearest heading, as before
            amounts.append({r, box, columns});
        }
    }

    // The amounts of a row in their order, for the order rule.
    QVector<QList<Amount *>> byRow(rows.size());
    for (Amount &a : amounts)
        byRow[a.row].append(&a);
    for (int pass = 0; pass < kConsistencyPasses; ++pass) {
        bool changed = false;
        for (QList<Amount *> &row : byRow)
            changed = KeepRowOrder(row, n) || changed;
        changed = FollowAlignedAmounts(amounts) || changed;
        // The headings' places decide only what the amounts leave open.
        changed = changed || LeaveHeadingsPastTheAmounts(amounts, header);
        changed = changed || FollowFirstPagePlaces(amounts, header);
        if (!changed)
            break;
    }

    TakeAlignedNumbers(afterNames, amounts, header, placed);

    QString undecided;
    for (const Amount &a : qAsConst(amounts)) {
        placed[a.row][a.columns.first()].append(a.box);
        if (a.columns.size() > 1 && undecided.isEmpty()) {
            undecided = QStringLiteral("“%1”一行的金额 %2 无法确定属于“%3”列还是“%4”列")
                            .arg(RowLabel(placed.at(a.row), header, a.columns.first()), a.box.text.trimmed(),
                                 HeadingText(header, a.columns.at(0)), HeadingText(header, a.columns.at(1)));
        }
    }
    if (!undecided.isEmpty()) {
        *problem = undecided;
        return placed;
    }
    for (int r = 0; r < placed.size(); ++r) {
        for (int c = 0; c < n; ++c) {
            const QList<TextBox> &bucket = placed.at(r).at(c);
            if (header.labelColumn.at(c) || header.referenceColumn.at(c) || bucket.size() < 2)
                continue;
            QList<TextBox> printed;
            std::copy_if(bucket.begin(), bucket.end(), std::back_inserter(printed), IsAmountPiece);
            if (printed.size() < 2)
                continue;
            // The two amounts themselves as the line prints them, not
            // whatever words share their column (a scan's misread heading
            // leaves the names there).
            printed = LeftToRight(printed);
            if (JoinLineNumberGlyphs(placed[r], c, printed, header, rows.at(r).height))
                continue;
            *problem = QStringLiteral("“%1”一行有两个金额（%2、%3）落在“%4”列下，无法区分各列")
                           .arg(RowLabel(placed.at(r), header, c), printed.at(0).text.trimmed(),
                                printed.at(1).text.trimmed(), HeadingText(header, c));
            return placed;
        }
    }
    return placed;
}

void PartCentsRunOn(QList<TextRow> &rows)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const auto text = [](const TextBox &box) { return AsciiAmountText(box.text.trimmed()); };
    // Digits after a stop, a group's separator close after them (the
    // row's pieces left to right).
    const auto runsOn = [&](const QList<TextBox> &boxes, int i) {
        const double close = kSeparatorGapPerHeight * boxes.at(i).Height();
        return i > 0 && i + 1 < boxes.size() && IsAmountPiece(boxes.at(i - 1)) && text(boxes.at(i - 1)).endsWith('.')
               && digits.match(text(boxes.at(i))).hasMatch() && text(boxes.at(i + 1)).startsWith(',')
               && boxes.at(i + 1).left - boxes.at(i).right <= close;
    };
    // The page's places, and where its amounts begin, by its other pieces.
    int places = -1;
    QVector<double> starts;
    for (const TextRow &row : qAsConst(rows)) {
        const QList<TextBox> boxes = LeftToRight(row.boxes);
        for (int i = 0; i < boxes.size(); ++i) {
            const TextBox &box = boxes.at(i);
            if (!IsAmountPiece(box) || runsOn(boxes, i))
                continue;
            const bool after = i > 0 && IsAmountPiece(boxes.at(i - 1))
                               && box.left - boxes.at(i - 1).right <= kSeparatorGapPerHeight * box.Height();
            if (!after && text(box).contains(QRegularExpression(QStringLiteral("^[(-]?[0-9]"))))
                starts.append(box.left);
            const bool cents = after && text(boxes.at(i - 1)).endsWith('.');
            places = std::max(places, DecimalPlaces(cents ? '.' + text(box) : text(box)));
        }
    }
    std::sort(starts.begin(), starts.end());
    if (places <= 0)
        return;
    for (TextRow &row : rows) {
        const QList<TextBox> boxes = LeftToRight(row.boxes);
        for (int i = 0; i < boxes.size(); ++i) {
            if (!runsOn(boxes, i))
                continue;
            const TextBox &box = boxes.at(i);
            const QString run = text(box);
            const double digit = (box.right - box.left) / run.size();
            // Each cut leaving a group to go on (one to three digits, no
            // nought first); of several, those where an amount begins.
            QList<int> cuts;
            for (int cut = 0; cut <= places && cut < run.size(); ++cut) {
                if (run.size() - cut <= 3 && run.at(cut) != QLatin1Char('0'))
                    cuts << cut;
            }
            if (cuts.size() > 1) {
                cuts.erase(std::remove_if(cuts.begin(), cuts.end(),
                                          [&](int cut) {
                                              return EdgesNear(starts, box.left + digit * cut, digit / 2) == 0;
                                          }),
                           cuts.end());
            }
            const auto at = std::find_if(row.boxes.begin(), row.boxes.end(),
                                         [&box](const TextBox &piece) { return SameTextBox(piece, box); });
            if (cuts != QList<int>{places} || at == row.boxes.end())
                continue;
            TextBox cents = box;
            TextBox rest = box;
            cents.text = run.left(places);
            cents.right = box.left + digit * places;
            rest.text = run.mid(places);
            rest.left = cents.right;
            *at = cents;
            row.boxes.insert(std::next(at), rest);
        }
    }
}

QString AmountPrintedCutOff(const QString &line, const QString &printed, bool runOn)
{
    return QStringLiteral("“%1”一行的金额印成了“%2”，%3（打印时金额列太窄，数字未全部印出）")
        .arg(line, printed,
             runOn ? QStringLiteral("是前一列的金额在单元格边上被截断、与后一列的金额连在了一起")
                   : QStringLiteral("是该列的金额在单元格边上被截断"));
}

QString AmountPrintedCutOffProblem(const QList<TextRow> &rows)
{
    // No amount groups four digits after a separator, nor goes on to a
    // separator after its decimals.
    static const QRegularExpression runOn(QStringLiteral("[0-9],[0-9]{4}|\\.[0-9]*,"));
    const int places = PrintedPlaces(rows);
    for (const TextRow &row : rows) {
        QList<TextBox> boxes = LeftToRight(row.boxes);
        JoinAmountPieces(boxes, row.height, nullptr, places);
        QString line;
        for (const TextBox &box : qAsConst(boxes)) {
            if (!IsAmountPiece(box)) {
                line += RemoveWhitespace(box.text);
                continue;
            }
            if (runOn.match(AsciiAmountText(RemoveWhitespace(box.text))).hasMatch())
                return AmountPrintedCutOff(line, box.text.trimmed());
        }
    }
    return QString();
}

QString AmountCutAtItsEdgeProblem(const QList<TextRow> &rows, const QVector<QVector<QList<TextBox>>> &placed,
                                  const StatementHeader &header)
{
    // A thousands group of fewer than three digits, or a stop with no
    // decimals, ends it: on a page that prints cents no whole amount does.
    static const QRegularExpression cut(
        QStringLiteral("^[(（△+-]?[0-9]{1,3}(?:[, ][0-9]{3})*(?:[, ][0-9]{1,2}|[, ][0-9]{3}[.])$"));
    // Cut at its left, as a right-aligned text amount of a narrow column
    // prints: a group's separator first (,901,560.40), a first group
    // beginning with a nought (0,360,160.40 of 10,360,160.40), or a bracket
    // closed that nothing opened (48,200.00)).
    static const QRegularExpression cutLeft(
        QStringLiteral("^(?:(?:[,，]|0[0-9]{0,2},)[0-9]{3}(?:,[0-9]{3})*(?:\\.[0-9]+)?[)）]?|[0-9]{1,3}(?:,[0-9]{3})*\\.[0-9]+[)）])$"));
    if (PrintedPlaces(rows) <= 0)
        return QString();
    for (int r = 0; r < placed.size(); ++r) {
        for (int c = 0; c < placed.at(r).size() && c < header.labelColumn.size(); ++c) {
            // Two amounts under it are another fault, said so. An amount in
            // the next column touching it, set apart after it, or no figure
            // of its own (０００．, a run's rest) is text run on over its
            // cell (a wide glyph's run overlapping the next), no cut: a cut
            // ends at the cell's edge, the next cell's text a padding after it.
            const QList<TextBox> &bucket = placed.at(r).at(c);
            const auto runOn = [](const QList<TextBox> &boxes, const TextBox &box) {
                static const QRegularExpression rest(QStringLiteral("^0[0-9]"));
                return std::any_of(boxes.begin(), boxes.end(), [&box](const TextBox &next) {
                    const double gap = next.left - box.right;
                    return IsAmountPiece(next)
                           && (gap <= kTouchingGapPerHeight * box.Height() || gap > DigitWidth(box)
                               || rest.match(AsciiAmountText(next.text.simplified())).hasMatch());
                });
            };
            if (header.labelColumn.at(c) || header.referenceColumn.at(c)
                || std::count_if(bucket.begin(), bucket.end(), IsAmountPiece) > 1)
                continue;
            for (const TextBox &box : bucket) {
                const bool opened = std::any_of(bucket.begin(), bucket.end(), [](const TextBox &other) {
                    return other.text.contains(QLatin1Char('(')) || other.text.contains(QChar(0xFF08));
                });
                const bool leftCut = IsAmountPiece(box) && !opened
                                     && cutLeft.match(AsciiAmountText(box.text.simplified())).hasMatch();
                // The print's own clip cut a glyph of it, whatever the
                // figures left look like (1,234,567.89 of 21,234,567.89).
                const bool clipped = IsAmountPiece(box) && box.cut;
                if (!leftCut && !clipped
                    && (!IsAmountPiece(box) || (c + 1 < placed.at(r).size() && runOn(placed.at(r).at(c + 1), box))
                        || (!cut.match(AsciiAmountText(box.text.simplified())).hasMatch()
                            && !CutInItsPlaces(placed, header, box, c))))
                    continue;
                // The line is the name nearest before it (a two-sided sheet's
                // right-hand name, not the row's first).
                QString line;
                for (int name = c - 1; name >= 0 && line.isEmpty(); --name) {
                    if (header.labelColumn.at(name)) {
                        for (const TextBox &word : placed.at(r).at(name))
                            line += RemoveWhitespace(word.text);
                    }
                }
                return AmountPrintedCutOff(line, box.text.trimmed(), false);
            }
        }
    }
    return QString();
}
