#include "vavorari/import/text_box_rows.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kRowsCompared = 4;
constexpr int kMaxRows = 200000;
constexpr int kMaxClusters = 512;
constexpr double kClusterWidth = 16.0;
// A print shrunk to fit its page keeps its titles' size: a title thrice the
// page's usual line stands over several lines and is a line of its own.
constexpr double kTallRatio = 3.0;
// A title twice the page's usual line and twice a row's height or more is
// of that row only where its box covers the row's (a tenth of the row's
// height aside): a title set under a shrunk print's last line, overlapping
// it, is a line of its own; one beside words on its baseline is not.
constexpr double kUnlikeRatio = 2.0;
constexpr double kCoverSlack = 0.1;

struct ColumnCluster
{
    double centre = 0.0;
    int count = 0;
};

// An amount printed after its currency sign (¥984 "." 96 on an invoice):
// the sign, alone or with the amount's first digits.
bool OpensWithCurrency(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QChar(0x00A5)) && !trimmed.startsWith(QChar(0xFFE5)))
        return false;
    const QString rest = trimmed.mid(1);
    return rest.isEmpty() || LooksNumeric(rest);
}

// chained[i]: row.boxes[i] goes on in row.boxes[i + 1] (ChainAmountPieces),
// joined however far a recogniser set them over each other.
void MergeNumericFragments(TextRow &row, const QVector<bool> &chained)
{
    const double gapLimit = std::max(1.1 * row.height, 5.0);
    QList<TextBox> merged;
    for (int i = 0; i < row.boxes.size(); ++i) {
        const TextBox &box = row.boxes.at(i);
        if (!merged.isEmpty()) {
            TextBox &last = merged.last();
            const double gap = box.left - last.right;
            // Chained pieces join, a letter read for a digit among them.
            if (chained.at(i - 1)
                || ((LooksNumeric(last.text) || OpensWithCurrency(last.text)) && LooksNumeric(box.text)
                    && gap >= -1 && gap <= gapLimit)) {
                last.text += box.text.trimmed();
                UniteTextBox(last, box);
                // A chain is one amount: a name's only if all its pieces are.
                if (chained.at(i - 1))
                    last.labelTail = last.labelTail && box.labelTail;
                continue;
            }
        }
        merged.append(box);
    }
    row.boxes = merged;
}

// A scan's text layer places each word or glyph where its recogniser saw
// it, a point or two off its line: one amount's pieces ("85,600." "00")
// may stand nearer another row's centre than each other's. A piece joined
// to the piece it continues goes to one row with it.
constexpr double kChainBaselineJitters = 2.5;    // the page's jitter, twice over and some
constexpr double kChainBaselineFloor = 0.25;     // of the taller piece's height, at least
constexpr double kChainBaselineCap = 0.8;        // and never past
constexpr double kChainOverlapGlyphs = 0.8;      // pieces may overlap by most of a glyph
constexpr double kChainJitterQuantile = 0.9;
constexpr double kChainOnLine = 0.1;             // of the taller piece's height: pieces on one line
constexpr double kChainTouchingGlyphs = 0.8;     // digits against digits
constexpr double kChainOverGlyphs = 0.3;         // and over them
constexpr double kMisreadGlyphPerHeight = 0.5;   // a digit's advance, about half its height
// A page of more pieces, or more pieces where one piece's next may stand,
// is no scan's table: its pieces stay as they are.
constexpr int kMaxChainPieces = 20000;
constexpr int kMaxChainCandidates = 512;
constexpr int kMaxChainPasses = 24;

bool HasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Digits, thousands and decimal separators, a sign or bracket: ASCII only,
// as a recogniser writes them. Asked of every box whenever a page's rows
// are grouped, so read by hand.
bool IsAmountPiece(const QString &text)
{
    if (text.isEmpty() || text.size() > 24)
        return false;
    int from = 0;
    int to = text.endsWith(QLatin1Char('\n')) ? text.size() - 1 : text.size();
    const QChar first = text.at(0);
    if (first == QLatin1Char('(') || first == QChar(0xFF08) || first == QLatin1Char('-') || first == QChar(0xFF0D))
        from = 1;
    if (to > from && (text.at(to - 1) == QLatin1Char(')') || text.at(to - 1) == QChar(0xFF09)))
        --to;
    for (int i = from; i < to; ++i) {
        const QChar c = text.at(i);
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// How far two pieces stand off one baseline: digits' feet, or their tops
// where one piece's comma hangs below them; a lone separator about the
// digits' feet (a comma hangs below, a point sits on it).
double BaselineApart(const TextBox &a, const TextBox &b)
{
    const bool digitsA = HasDigit(a.text);
    const bool digitsB = HasDigit(b.text);
    const double feet = std::fabs(a.bottom - b.bottom);
    if (digitsA && digitsB)
        return std::min(feet, std::fabs(a.top - b.top));
    return std::min(feet, std::fabs((digitsA ? a.bottom : a.CentreY()) - (digitsB ? b.bottom : b.CentreY())));
}

// A digit's advance, a separator taken as about half one.
double PieceGlyphWidth(const TextBox &box)
{
    if (!HasDigit(box.text))
        return 0.0;
    double glyphs = 0.0;
    for (const QChar c : box.text)
        glyphs += c.isDigit() ? 1.0 : 0.5;
    return (box.right - box.left) / glyphs;
}

// Whether b, right after a, goes on with the amount a begins: across a
// separator, a sign's digits or the bracket closing them, or digits set
// against the digits of a group of thousands or of decimals a leaves open
// ("85,6" "00.00", "0.0" "0"), closer than a digit's advance apart and
// over them by less than a third of one. Figures that are whole ("10"
// "5,798.00", a line number and its amount; "3" "562" "480.25", thousands
// spaced apart) do not. Digits set against a letter read for a digit, as
// close as one word's glyphs (13 l), go on: the letter is one of theirs.
bool ContinuesAmount(const QString &a, const QString &b, double gap, double glyph, bool letter)
{
    static const QString separators = QStringLiteral(",.");
    static const QString signs = QStringLiteral("(（-－");
    static const QString closers = QStringLiteral(")）");
    static const QRegularExpression open(QStringLiteral("(?:,[0-9]{1,2}|\\.[0-9]?)$"));
    if (closers.contains(a.back()) || signs.contains(b.front()))
        return false;
    if (separators.contains(a.back()) || separators.contains(b.front()))
        return !(separators.contains(a.back()) && separators.contains(b.front()));
    if (signs.contains(a.back()))
        return b.front().isDigit();
    if (closers.contains(b.front()))
        return a.back().isDigit();
    return gap >= -std::max(1.0, kChainOverGlyphs * glyph) && gap <= kChainTouchingGlyphs * glyph
        && (open.match(a).hasMatch() || (letter && gap <= kChainOverGlyphs * glyph));
}

bool WholeAmount(const QString &text)
{
    // At most cents: a piece past them is another figure's.
    static const QRegularExpression whole(
        QStringLiteral("^[(（\\-－]?(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\\.[0-9]{1,2})?[)）]?$"));
    return whole.match(text).hasMatch();
}

// Whether b after a ends the cents a's decimals leave open ("1,000.0" "8").
bool EndsTheCents(const QString &a, const QString &b)
{
    static const QRegularExpression cents(QStringLiteral("\\.[0-9]{2}$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    return digits.match(b).hasMatch() && cents.match(a + b).hasMatch();
}

// Whether c, right after b, begins with b the next figure or is a piece of
// one as no figure starts: a group's or the cents' digits after a zero
// ("00.00", "000"), or a separator (",000.00").
bool BeginsFigureWith(const QString &b, const QString &c)
{
    static const QRegularExpression fragment(QStringLiteral("^(?:[,.]|0[0-9])"));
    static const QRegularExpression leadingZero(QStringLiteral("^[(（\\-－]?0[0-9,]"));
    // A bracket closing the amount (")") begins none.
    if (c.isEmpty() || !HasDigit(c))
        return false;
    const QString joined = b + c;
    return fragment.match(c).hasMatch()
           || (c.front().isDigit() && WholeAmount(joined) && !leadingZero.match(joined).hasMatch());
}

// Whether a lone separator stands between a and b, about their line
// (pieces sorted by their left edges, lefts those edges).
bool SeparatorBetween(const QList<TextBox> &boxes, const QVector<int> &pieces, const QVector<double> &lefts,
                      const TextBox &a, const TextBox &b)
{
    const int from = int(std::lower_bound(lefts.begin(), lefts.end(), a.left) - lefts.begin());
    for (int k = from; k < pieces.size() && lefts.at(k) < b.left + 1; ++k) {
        const TextBox &p = boxes.at(pieces.at(k));
        if (!HasDigit(p.text) && p.CentreX() > a.right - 1 && p.CentreX() < b.left + 1
            && p.CentreY() > std::min(a.bottom, b.bottom) - a.Height() && p.CentreY() < std::max(a.top, b.top))
            return true;
    }
    return false;
}

// Whether a box that is no piece of an amount (a letter read for a digit,
// "13" "l" ",806") stands between a and b about their line (all boxes'
// indices sorted by their centres, centres those centres): no amount goes
// on over it.
bool OtherBetween(const QList<TextBox> &boxes, const QVector<int> &byCentre, const QVector<double> &centres,
                  const QVector<bool> &other, const TextBox &a, const TextBox &b)
{
    const int from = int(std::upper_bound(centres.begin(), centres.end(), a.right - 1) - centres.begin());
    for (int k = from; k < byCentre.size() && centres.at(k) < b.left + 1; ++k) {
        const int i = byCentre.at(k);
        const TextBox &p = boxes.at(i);
        if (other.at(i) && &p != &a && &p != &b && p.top > std::min(a.bottom, b.bottom)
            && p.bottom < std::max(a.top, b.top))
            return true;
    }
    return false;
}

// How far the page's amounts stand off their rows' baselines: the given
// share of amount boxes in rows of several is at most this far from its
// row's middle baseline.
double PageJitter(const QList<TextBox> &boxes, const QVector<QVector<int>> &rows)
{
    QVector<double> offsets;
    for (const QVector<int> &row : rows) {
        QVector<double> baselines;
        for (const int i : row) {
            if (HasDigit(boxes.at(i).text) && IsAmountPiece(boxes.at(i).text))
                baselines.append(boxes.at(i).bottom);
        }
        if (baselines.size() < 2)
            continue;
        const double middle = Median(baselines);
        for (const double b : qAsConst(baselines))
            offsets.append(std::fabs(b - middle));
    }
    if (offsets.isEmpty())
        return 0.0;
    std::sort(offsets.begin(), offsets.end());
    return offsets.at(std::min<int>(offsets.size() - 1, int(kChainJitterQuantile * offsets.size())));
}

// For each box, the box its amount goes on in (-1 for none): pieces that
// touch within a glyph, on one baseline within the page's jitter, each the
// other's nearest such piece (off the baseline and apart, summed), whose
// whole chain reads as one amount.
QVector<int> ChainAmountPieces(const QList<TextBox> &printed, double jitter)
{
    const int n = printed.size();
    QVector<int> next(n, -1);
    QVector<int> pieces;
    // Each box's text and what it is, decided once: the passes below ask
    // of every pair of pieces that may touch, page after page. A piece
    // with a letter read for a digit is chained by the digits it stands for.
    QList<TextBox> boxes = printed;
    QVector<QString> texts(n);
    QVector<bool> other(n, false), misread(n, false);
    QVector<double> glyphs(n, 0.0);
    for (int i = 0; i < n; ++i) {
        texts[i] = boxes.at(i).text.trimmed();
        const QString digits = MisreadPieceDigits(texts.at(i));
        if (IsAmountPiece(digits)) {
            texts[i] = digits;
            boxes[i].text = digits;
            misread[i] = true;
        }
        if (IsAmountPiece(texts.at(i))) {
            pieces.append(i);
            glyphs[i] = PieceGlyphWidth(boxes.at(i));
            // A narrow letter (l, I) measures no digit's advance.
            if (misread.at(i))
                glyphs[i] = std::max(glyphs.at(i), kMisreadGlyphPerHeight * boxes.at(i).Height());
        }
        // Nor does an amount go on over a misread piece it does not take.
        if (!IsAmountPiece(texts.at(i)) || misread.at(i))
            other[i] = !texts.at(i).isEmpty();
    }
    if (pieces.size() < 2 || pieces.size() > kMaxChainPieces)
        return next;
    std::sort(pieces.begin(), pieces.end(), [&boxes](int a, int b) { return boxes.at(a).left < boxes.at(b).left; });
    const double widestGlyph = *std::max_element(glyphs.begin(), glyphs.end());
    QVector<double> lefts;
    for (const int i : qAsConst(pieces))
        lefts.append(boxes.at(i).left);
    QVector<int> byCentre(n);
    for (int i = 0; i < n; ++i)
        byCentre[i] = i;
    std::sort(byCentre.begin(), byCentre.end(),
              [&boxes](int a, int b) { return boxes.at(a).CentreX() < boxes.at(b).CentreX(); });
    QVector<double> centres;
    for (const int i : qAsConst(byCentre))
        centres.append(boxes.at(i).CentreX());
    const auto offBaseline = [&boxes, jitter](int a, int b) {
        const double taller = std::max(boxes.at(a).Height(), boxes.at(b).Height());
        const double limit = std::min(kChainBaselineCap * taller,
                                      std::max(kChainBaselineFloor * taller, kChainBaselineJitters * jitter));
        const double d = BaselineApart(boxes.at(a), boxes.at(b));
        return d <= limit ? d : -1.0;
    };
    // Whether the piece right after b (on its line, a glyph or less on)
    // begins a figure with it or is a fragment of one.
    const auto BeginsNextFigure = [&](int b, double width) {
        const TextBox &piece = boxes.at(b);
        const int from = int(std::lower_bound(lefts.begin(), lefts.end(), piece.right - kChainOverlapGlyphs * width)
                             - lefts.begin());
        for (int k = from; k < pieces.size() && lefts.at(k) <= piece.right + width; ++k) {
            const int c = pieces.at(k);
            if (c == b || boxes.at(c).right <= piece.right || offBaseline(b, c) < 0)
                continue;
            if (BeginsFigureWith(texts.at(b), texts.at(c)))
                return true;
        }
        return false;
    };
    // Chains grow pass by pass: a glyph's digits go on in the next glyph's
    // only inside the group or decimals the chain so far leaves open
    // ("1" "," "9" "0", each set apart), which the glyph alone does not show.
    QVector<int> before(n, -1), chainOf(n);
    QVector<QString> sofar(n);
    for (int i = 0; i < n; ++i) {
        chainOf[i] = i;
        sofar[i] = texts.at(i);
    }
    for (int pass = 0; pass < kMaxChainPasses; ++pass) {
        QVector<int> best(n, -1), bestBefore(n, -1);
        QVector<double> bestOff(n, 0.0), bestBeforeOff(n, 0.0);
        for (const int a : qAsConst(pieces)) {
            if (next.at(a) >= 0)
                continue;
            const QString &at = texts.at(a);
            // After the first pass, only what the chain so far opens: a
            // piece that ends no chain has nothing new to open.
            if (pass > 0 && at == sofar.at(a))
                continue;
            const TextBox &first = boxes.at(a);
            const double glyph = glyphs.at(a);
            const double from = first.right - kChainOverlapGlyphs * std::max(glyph, 1.0);
            const int start = int(std::lower_bound(lefts.begin(), lefts.end(), from) - lefts.begin());
            // No piece further than a glyph of the page's widest goes on.
            const double reach = std::max(glyph, widestGlyph);
            for (int k = start; k < pieces.size() && k - start < kMaxChainCandidates; ++k) {
                const int b = pieces.at(k);
                if (b == a || before.at(b) >= 0 || chainOf.at(a) == b)
                    continue;
                const TextBox &second = boxes.at(b);
                const double width = std::max(glyph, glyphs.at(b));
                if (width <= 0.0)
                    continue;
                const double gap = second.left - first.right;
                if (gap > 4 * std::max({first.Height(), glyph, 1.0}) || gap > reach)   // past any piece touching
                    break;
                if (gap < -kChainOverlapGlyphs * width || gap > width || second.right <= first.right)
                    continue;
                // Off the line first: most pieces this near stand on other rows.
                const double baseline = offBaseline(a, b);
                if (baseline < 0)
                    continue;
                const QString &bt = texts.at(b);
                const bool letter = misread.at(a) || misread.at(b);
                if (pass > 0 && ContinuesAmount(at, bt, gap, width, letter))
                    continue;
                if (!ContinuesAmount(sofar.at(a), bt, gap, width, letter))
                    continue;
                // A glyph that would end the cents stays the next cell's where
                // the piece right after it goes on with it ("1,000.0" "8"
                // "00.00", a cell cut in its cents before "800.00"): taken,
                // it would leave a fragment read as a figure of its own.
                if (EndsTheCents(sofar.at(a), bt) && BeginsNextFigure(b, width))
                    continue;
                // Digits do not go on past a separator set between them.
                if (HasDigit(at) && bt.front().isDigit() && at.back().isDigit()
                    && SeparatorBetween(boxes, pieces, lefts, first, second))
                    continue;
                if (OtherBetween(boxes, byCentre, centres, other, first, second))
                    continue;
                // The piece right after, on the baseline: a separator between
                // two digits' pieces comes before the digits after it.
                const double off = baseline + std::fabs(gap);
                if (best.at(a) < 0 || off < bestOff.at(a)) {
                    best[a] = b;
                    bestOff[a] = off;
                }
                if (bestBefore.at(b) < 0 || off < bestBeforeOff.at(b)) {
                    bestBefore[b] = a;
                    bestBeforeOff[b] = off;
                }
            }
        }
        bool grown = false;
        for (const int a : qAsConst(pieces)) {
            const int b = best.at(a);
            if (b < 0 || bestBefore.at(b) != a || before.at(b) >= 0 || chainOf.at(a) == b)
                continue;
            next[a] = b;
            before[b] = a;
            for (int k = b; k >= 0; k = next.at(k)) {
                chainOf[k] = chainOf.at(a);
                sofar[k] = sofar.at(before.at(k)) + texts.at(k);
            }
            grown = true;
        }
        if (!grown)
            break;
    }
    // A chain that reads as no amount is no chain.
    QVector<bool> linked(n, false);
    for (int i = 0; i < n; ++i) {
        if (next.at(i) >= 0)
            linked[next.at(i)] = true;
    }
    for (int head = 0; head < n; ++head) {
        if (linked.at(head) || next.at(head) < 0)
            continue;
        QString text, asPrinted;
        bool letters = false;
        for (int i = head; i >= 0; i = next.at(i)) {
            text += texts.at(i);
            asPrinted += printed.at(i).text.trimmed();
            letters = letters || misread.at(i);
        }
        // One with a letter for a digit is a misread amount's whole print;
        // a lone letter against the digits after it ends a word (sales
        // against 1,000.00), no amount.
        const bool wordEnd = misread.at(head) && !HasDigit(printed.at(head).text)
                             && texts.at(next.at(head)).front().isDigit();
        if (letters ? IsMisreadAmount(asPrinted) && !wordEnd : WholeAmount(text))
            continue;
        for (int i = head; i >= 0;) {
            const int after = next.at(i);
            next[i] = -1;
            i = after;
        }
    }
    return next;
}

// The pieces of one amount (chained as for MergeNumericFragments), digits
// and separators, joined: a recogniser sets them apart and over each other
// as no print does. A sign or bracket stays for the readers.
void JoinChainedPieces(TextRow &row, const QVector<bool> &chained)
{
    const auto figures = [](const QString &text) {
        static const QRegularExpression separators(QStringLiteral("^[,.]+$"));
        return HasDigit(text) || separators.match(text.trimmed()).hasMatch()
               || !MisreadPieceDigits(text.trimmed()).isEmpty();
    };
    QList<TextBox> joined;
    for (int i = 0; i < row.boxes.size(); ++i) {
        const TextBox &box = row.boxes.at(i);
        if (!joined.isEmpty() && chained.at(i - 1) && figures(joined.last().text) && figures(box.text)) {
            TextBox &last = joined.last();
            last.text = last.text.trimmed() + box.text.trimmed();
            last.parts.clear();
            UniteTextBox(last, box);
            last.labelTail = last.labelTail && box.labelTail;
            continue;
        }
        joined.append(box);
    }
    row.boxes = joined;
}

int NearestCluster(const QList<ColumnCluster> &clusters, double anchor)
{
    int best = 0;
    for (int i = 1; i < clusters.size(); ++i) {
        if (std::fabs(clusters.at(i).centre - anchor) < std::fabs(clusters.at(best).centre - anchor))
            best = i;
    }
    return best;
}

double MedianHeight(const QList<TextBox> &boxes)
{
    QVector<double> heights;
    heights.reserve(boxes.size());
    for (const TextBox &box : boxes)
        heights.append(std::max(box.Height(), 1.0));
    return heights.isEmpty() ? 1.0 : Median(heights);
}

// A tall line follows the lines its box stands beside: a title printed over
// the last lines of the statement above begins the next one at its foot.
double RowPlace(const TextRow &row, double tall)
{
    if (row.height < tall)
        return row.centre;
    double bottom = row.boxes.first().bottom;
    for (const TextBox &box : row.boxes)
        bottom = std::min(bottom, box.bottom);
    return bottom;
}

// Where a box stands for its row: an amount's pieces where their digits
// stand on the whole (each set off its line its own way).
double ChainCentre(const QList<TextBox> &boxes, const QVector<int> &next, int head)
{
    double sum = 0.0;
    int count = 0;
    for (int k = head; k >= 0; k = next.at(k)) {
        if (HasDigit(boxes.at(k).text)) {
            sum += boxes.at(k).CentreY();
            ++count;
        }
    }
    return count ? sum / count : boxes.at(head).CentreY();
}

// The rows of boxes (in RowOrder) as box indices in the order placed, each
// box compared with the last few rows; an amount's chained pieces (next)
// placed together where their digits stand.
QVector<QVector<int>> DraftRows(const QList<TextBox> &boxes, double median, const QVector<int> &next)
{
    const double tall = kTallRatio * median;
    QVector<bool> followed(boxes.size(), false);
    for (int i = 0; i < boxes.size(); ++i) {
        if (next.at(i) >= 0)
            followed[next.at(i)] = true;
    }
    QVector<QVector<int>> members;
    QVector<double> centres, heights;
    for (int i = 0; i < boxes.size(); ++i) {
        if (followed.at(i))
            continue;
        double h = std::max(boxes.at(i).Height(), 1.0);
        for (int k = next.at(i); k >= 0; k = next.at(k))
            h = std::max(h, std::max(boxes.at(k).Height(), 1.0));
        const double c = ChainCentre(boxes, next, i);
        int best = -1;
        double bestDistance = 0.0;
        for (int r = std::max(0, members.size() - kRowsCompared); r < members.size(); ++r) {
            if ((h >= tall) != (heights.at(r) >= tall))
                continue;
            const double d = std::fabs(centres.at(r) - c);
            const double tolerance = std::max(0.45 * std::max(h, heights.at(r)), 2.5);
            const double lower = std::min(h, heights.at(r));
            const double higher = std::max(h, heights.at(r));
            if (higher >= kUnlikeRatio * median && higher >= kUnlikeRatio * lower
                && d > (higher - lower) / 2 + kCoverSlack * lower)
                continue;
            if (d <= tolerance && (best < 0 || d < bestDistance)) {
                best = r;
                bestDistance = d;
            }
        }
        if (best < 0) {
            best = members.size();
            members.append(QVector<int>());
            centres.append(c);
            heights.append(h);
        }
        for (int k = i; k >= 0; k = next.at(k)) {
            const int placed = members.at(best).size();
            centres[best] = (placed * centres.at(best) + c) / (placed + 1);
            heights[best] = std::max(heights.at(best), h);
            members[best].append(k);
        }
    }
    return members;
}

// Whether two boxes are alike in all a grouping reads or hands on.
bool SameBox(const TextBox &a, const TextBox &b)
{
    if (a.text != b.text || a.left != b.left || a.bottom != b.bottom || a.right != b.right || a.top != b.top
        || a.labelTail != b.labelTail || a.cut != b.cut || a.parts.size() != b.parts.size())
        return false;
    for (int i = 0; i < a.parts.size(); ++i) {
        if (!SameBox(a.parts.at(i), b.parts.at(i)))
            return false;
    }
    return true;
}

bool SameBoxes(const QList<TextBox> &a, const QList<TextBox> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!SameBox(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

QList<TextRow> GroupRows(QList<TextBox> boxes, bool mergeNumericFragments);

} // namespace

// A page's boxes are grouped by each reader of the page and each path that
// reads the file, a score of times over: the last few pages' rows are kept,
// for the thread that grouped them.
QList<TextRow> GroupTextBoxRows(QList<TextBox> boxes, bool mergeNumericFragments)
{
    struct Grouped {
        QList<TextBox> boxes;
        bool merged = false;
        QList<TextRow> rows;
    };
    constexpr int kPagesKept = 8;
    thread_local QList<Grouped> kept;
    for (int i = 0; i < kept.size(); ++i) {
        if (kept.at(i).merged == mergeNumericFragments && SameBoxes(kept.at(i).boxes, boxes)) {
            if (i > 0)
                kept.move(i, 0);
            return kept.first().rows;
        }
    }
    Grouped grouped;
    grouped.boxes = boxes;
    grouped.merged = mergeNumericFragments;
    grouped.rows = GroupRows(std::move(boxes), mergeNumericFragments);
    kept.prepend(grouped);
    if (kept.size() > kPagesKept)
        kept.removeLast();
    return grouped.rows;
}

double Median(QVector<double> values)
{
    if (values.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values.at(values.size() / 2);
}

namespace {

QList<TextRow> GroupRows(QList<TextBox> boxes, bool mergeNumericFragments)
{
    // The orderings allow a tolerance, so they are no strict weak order:
    // stable_sort stays within bounds whatever the comparisons say.
    std::stable_sort(boxes.begin(), boxes.end(), RowOrder);
    const double median = MedianHeight(boxes);
    const double tall = kTallRatio * median;
    const QVector<int> alone(boxes.size(), -1);
    const QVector<int> next = ChainAmountPieces(boxes, PageJitter(boxes, DraftRows(boxes, median, alone)));
    QVector<int> chainHead(boxes.size());
    for (int i = 0; i < boxes.size(); ++i)
        chainHead[i] = i;
    for (int i = 0; i < boxes.size(); ++i) {
        if (chainHead.at(i) == i) {
            for (int k = next.at(i); k >= 0; k = next.at(k))
                chainHead[k] = i;
        }
    }
    // Whether a chain's pieces stand as no print's text gives them: off one
    // line, over each other, or cut between two digits. Only those are
    // joined for the readers of pieces; a print's pieces at its separators
    // stay as printed.
    QVector<bool> setApart(boxes.size(), false);
    for (int i = 0; i < boxes.size(); ++i) {
        const int k = next.at(i);
        if (k < 0)
            continue;
        const TextBox &a = boxes.at(i);
        const TextBox &b = boxes.at(k);
        const QString at = a.text.trimmed();
        const QString bt = b.text.trimmed();
        if (BaselineApart(a, b) > kChainOnLine * std::max(a.Height(), b.Height()) || b.left < a.right - 1
            || (at.back().isDigit() && bt.front().isDigit()) || !MisreadPieceDigits(at).isEmpty()
            || !MisreadPieceDigits(bt).isEmpty())
            setApart[chainHead.at(i)] = true;
    }
    // Each piece's place in its amount's chain.
    QVector<int> place(boxes.size(), 0);
    for (int i = 0; i < boxes.size(); ++i) {
        if (chainHead.at(i) == i) {
            int at = 0;
            for (int k = i; k >= 0; k = next.at(k))
                place[k] = at++;
        }
    }
    QList<TextRow> rows;
    for (const QVector<int> &members : DraftRows(boxes, median, next)) {
        // Left to right, an amount's pieces in their order however a
        // recogniser set them over each other.
        QVector<int> order = members;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const double la = boxes.at(chainHead.at(a)).left;
            const double lb = boxes.at(chainHead.at(b)).left;
            if (chainHead.at(a) == chainHead.at(b))
                return place.at(a) < place.at(b);
            return la < lb;
        });
        TextRow row;
        QVector<bool> chained;
        // The running mean the rows were judged by, in the order placed.
        for (int k = 0; k < members.size(); ++k)
            row.centre = (k * row.centre + ChainCentre(boxes, next, chainHead.at(members.at(k)))) / (k + 1);
        for (int k = 0; k < order.size(); ++k) {
            row.boxes.append(boxes.at(order.at(k)));
            row.height = std::max(row.height, std::max(boxes.at(order.at(k)).Height(), 1.0));
            chained.append(k + 1 < order.size() && next.at(order.at(k)) == order.at(k + 1)
                           && (mergeNumericFragments || setApart.at(chainHead.at(order.at(k)))));
        }
        if (mergeNumericFragments && row.boxes.size() > 1)
            MergeNumericFragments(row, chained);
        else if (row.boxes.size() > 1)
            JoinChainedPieces(row, chained);
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [tall](const TextRow &a, const TextRow &b) {
        return RowPlace(a, tall) > RowPlace(b, tall);
    });
    return rows;
}

}   // namespace

WorkbookSheet GenericPdfLayout(const QList<TextBox> &boxes, const QString &pageText, int pageNumber)
{
    const QList<TextRow> rows = GroupTextBoxRows(boxes, true);
    if (rows.isEmpty() || rows.size() > kMaxRows)
        return WorkbookSheet();
    QVector<double> anchors;
    for (const TextRow &row : rows) {
        for (const TextBox &box : row.boxes)
            anchors.append(ColumnAnchor(box));
    }
    std::sort(anchors.begin(), anchors.end());
    QList<ColumnCluster> clusters;
    for (const double x : qAsConst(anchors)) {
        if (clusters.isEmpty() || std::fabs(x - clusters.last().centre) > kClusterWidth) {
            clusters.append(ColumnCluster{x, 1});
            continue;
        }
        ColumnCluster &last = clusters.last();
        last.centre = (last.count * last.centre + x) / (last.count + 1);
        ++last.count;
    }
    if (clusters.isEmpty() || clusters.size() > kMaxClusters)
        return WorkbookSheet();

    WorkbookSheet sheet(PdfSheetName(pageText, pageNumber), rows.size(), clusters.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (const TextBox &box : rows.at(r).boxes) {
            const QString text = box.text.trimmed();
            if (text.isEmpty())
                continue;
            WorkbookCell cell;
            double number = 0.0;
            if (ParseTextAmount(text, &number)) {
                cell.type = WorkbookCell::Number;
                cell.number = number;
                cell.text = text;   // as printed (100.00), for a reader that shows the page
            } else {
                cell.type = WorkbookCell::Text;
                cell.text = text;
            }
            // Two texts of a row in one column (a label and its colon, set
            // apart) are both the cell's, left to right.
            const int column = NearestCluster(clusters, ColumnAnchor(box));
            const WorkbookCell *held = sheet.FindCell(r, column);
            if (held && held->type == WorkbookCell::Text && cell.type == WorkbookCell::Text)
                cell.text = held->text + QLatin1Char(' ') + cell.text;
            sheet.SetCell(r, column, cell);
        }
    }
    return sheet;
}

int FirstLabelRow(const QList<TextRow> &rows, double *labelRight)
{
    const auto labelRow = std::find_if(rows.begin(), rows.end(), [](const TextRow &row) {
        return std::any_of(row.boxes.begin(), row.boxes.end(), IsLabelBox);
    });
    if (labelRow == rows.end())
        return -1;
    *labelRight = std::numeric_limits<double>::infinity();
    for (const TextBox &box : labelRow->boxes) {
        if (IsLabelBox(box))
            *labelRight = std::min(*labelRight, box.right);
    }
    return int(labelRow - rows.begin());
}
