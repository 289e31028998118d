#include "vavorari/import/statement_note_references.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The pieces of one reference: a full-width mark's ink is a sliver of its
// em, and a print may set its runs a little apart.
constexpr double kPieceGapPerHeight = 1.5;
// A reference stands in a column of its own, a cell's padding at least
// after the name.
constexpr double kApartPerHeight = 0.8;
constexpr int kMostPieces = 5;
// A reference wrapped in a column a glyph or two wide: three lines at most.
constexpr int kMostWrappedLines = 2;
// The next line's middle within this many heights under a line's foot.
constexpr double kWrappedLinePerHeight = 1.6;
// References on this many lines sharing an edge run down a column.
constexpr int kRunLines = 3;
constexpr double kSharedEdge = 1.0;
constexpr double kAlignedEdgePerHeight = 0.2;

bool FollowsClose(const TextBox &before, const TextBox &box, double rowHeight)
{
    const double gap = box.left - before.right;
    return gap >= -1 && gap <= kPieceGapPerHeight * rowHeight
           && std::fabs(before.CentreY() - box.CentreY()) <= std::max({before.Height(), box.Height(), rowHeight / 2});
}

bool ClosesBracket(const QString &text)
{
    return text == QStringLiteral(")") || text == QStringLiteral("）");
}

struct Reference {
    int row = 0;
    int first = 0;
    int last = 0;
    double left = 0.0;
    double right = 0.0;
    double reach = 0.0;
};

// The boxes from first on that print a reference, or -1.
int ReferenceEnd(const QList<TextBox> &boxes, int first, double rowHeight)
{
    QString text;
    for (int k = first; k < boxes.size() && k < first + kMostPieces; ++k) {
        if (k > first && !FollowsClose(boxes.at(k - 1), boxes.at(k), rowHeight))
            return -1;
        text += RemoveWhitespace(boxes.at(k).text);
        if (!IsNoteReference(text))
            continue;
        // Its closing bracket printed apart (七（5 then ）).
        if (k + 1 < boxes.size() && ClosesBracket(RemoveWhitespace(boxes.at(k + 1).text))
            && FollowsClose(boxes.at(k), boxes.at(k + 1), rowHeight)
            && IsNoteReference(text + RemoveWhitespace(boxes.at(k + 1).text)))
            return k + 1;
        return k;
    }
    return -1;
}

int SharingEdge(const QList<Reference> &references, const Reference &one, double Reference::*edge)
{
    return std::count_if(references.begin(), references.end(), [&](const Reference &other) {
        return std::fabs(other.*edge - one.*edge) <= std::max(one.reach, other.reach);
    });
}

int SharingMiddle(const QList<Reference> &references, const Reference &one)
{
    return std::count_if(references.begin(), references.end(), [&](const Reference &other) {
        return std::fabs((other.left + other.right) - (one.left + one.right)) / 2 <= std::max(one.reach, other.reach);
    });
}

bool OnOneLine(const TextBox &a, const TextBox &b)
{
    return std::fabs(a.CentreY() - b.CentreY()) <= std::max(a.Height(), b.Height()) / 2;
}

// The indexes of the boxes on box i's line from it on, left to right.
QList<int> LineFrom(const QList<TextBox> &boxes, int i)
{
    QList<int> after;
    for (int k = 0; k < boxes.size(); ++k) {
        if (k != i && boxes.at(k).left > boxes.at(i).left && OnOneLine(boxes.at(i), boxes.at(k)))
            after.append(k);
    }
    std::sort(after.begin(), after.end(), [&boxes](int a, int b) { return boxes.at(a).left < boxes.at(b).left; });
    return QList<int>{i} + after;
}

struct Wrapped {
    QList<int> pieces;  // the numeral, its mark, the number below
    TextBox joined;
};

} // namespace

bool IsNoteReference(const QString &text)
{
    static const QRegularExpression reference(QStringLiteral(
        "^(?:附注)?(?:[一二三四五六七八九十]+(?:[、.．][0-9０-９]+(?:[.．][0-9０-９]+)*"
        "|[(（](?:[0-9０-９]+|[一二三四五六七八九十]+)[)）][0-9０-９]*)"
        "|[(（][一二三四五六七八九十]+[)）][0-9０-９]+)$"));
    return reference.match(RemoveWhitespace(text)).hasMatch();
}

QVector<QSet<int>> NoteReferencePieces(const QVector<QList<TextBox>> &rows, const QVector<double> &rowHeights)
{
    QList<Reference> references;
    // A reference set as near its name as the name's own glyphs (a long
    // name in a narrow column) is one only where it stands in the run the
    // references set apart make.
    QList<Reference> near;
    for (int r = 0; r < rows.size(); ++r) {
        const QList<TextBox> &boxes = rows.at(r);
        const double height = rowHeights.value(r, 1.0);
        for (int j = 1; j < boxes.size(); ++j) {
            const double gap = boxes.at(j).left - boxes.at(j - 1).right;
            if (gap < -1)
                continue;
            const int last = ReferenceEnd(boxes, j, height);
            if (last < 0)
                continue;
            const Reference one{r, j, last, boxes.at(j).left, boxes.at(last).right,
                                std::max(kSharedEdge, kAlignedEdgePerHeight * height)};
            (gap < kApartPerHeight * height ? near : references).append(one);
            j = last;
        }
    }
    QVector<QSet<int>> pieces(rows.size());
    const auto inRun = [&references](const Reference &one) {
        return SharingEdge(references, one, &Reference::left) >= kRunLines
               || SharingEdge(references, one, &Reference::right) >= kRunLines
               || SharingMiddle(references, one) >= kRunLines;
    };
    for (const Reference &one : qAsConst(references)) {
        if (!inRun(one))
            continue;
        for (int k = one.first; k <= one.last; ++k)
            pieces[one.row].insert(k);
    }
    for (const Reference &one : qAsConst(near)) {
        if (!inRun(one))
            continue;
        for (int k = one.first; k <= one.last; ++k)
            pieces[one.row].insert(k);
    }
    return pieces;
}

TextBox SplitReferenceOffName(TextBox *part, const QString &next)
{
    static const QRegularExpression shape(
        QStringLiteral("^(.*\\p{Han}.*?)([一二三四五六七八九十]+[、.．](?:[0-9０-９]{1,3})?)$"));
    const QString text = RemoveWhitespace(part->text);
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return TextBox();
    const QString tail = match.captured(2);
    if (!IsNoteReference(tail) && !IsNoteReference(tail + RemoveWhitespace(next)))
        return TextBox();
    const auto width = [](const QString &glyphs) {
        double sum = 0.0;
        for (const QChar c : glyphs)
            sum += c.unicode() > 0x2E80 ? 2.0 : 1.0;
        return sum;
    };
    const double all = width(text);
    TextBox reference = *part;
    reference.parts.clear();
    reference.text = tail;
    reference.left = part->right - (part->right - part->left) * width(tail) / all;
    part->text = match.captured(1);
    part->right = reference.left;
    return reference;
}

QList<TextBox> WrappedReferencesJoined(const QList<TextBox> &boxes)
{
    static const QRegularExpression numeral(QStringLiteral("^[一二三四五六七八九十]+[、.．]?$"));
    static const QRegularExpression mark(QStringLiteral("^[、.．]$"));
    static const QRegularExpression restPiece(QStringLiteral("^(?:[、.．]|[0-9０-９]{1,3})$"));
    static const QRegularExpression restLine(QStringLiteral("^[、.．]?[0-9０-９]{0,3}$"));
    QList<QPair<double, double>> spans;  // of the page's references
    QList<Wrapped> wrapped;
    for (int i = 0; i < boxes.size(); ++i) {
        const TextBox &box = boxes.at(i);
        const QString text = RemoveWhitespace(box.text);
        if (!numeral.match(text).hasMatch())
            continue;
        const double height = std::max(1.0, box.Height());
        const QList<int> indexes = LineFrom(boxes, i);
        QList<TextBox> line;
        for (const int k : indexes)
            line.append(boxes.at(k));
        const int last = ReferenceEnd(line, 0, height);
        if (last >= 0) {
            spans.append({box.left, line.at(last).right});
            continue;
        }
        Wrapped one;
        one.pieces = {i};
        one.joined = box;
        QString joined = text;
        if (!text.contains(mark) && line.size() > 1 && mark.match(RemoveWhitespace(line.at(1).text)).hasMatch()
            && FollowsClose(box, line.at(1), height)) {
            one.pieces.append(indexes.at(1));
            UniteTextBox(one.joined, line.at(1));
            joined += RemoveWhitespace(line.at(1).text);
        }
        // Nothing after it on its line but the row's amounts, a column on.
        if (line.size() > one.pieces.size()
            && line.at(one.pieces.size()).left - one.joined.right <= kPieceGapPerHeight * height)
            continue;
        // The lines below in its column, marks and digits alone (七 over 、9
        // over 3 in a column a glyph or two wide), up to the whole reference.
        TextBox above = one.joined;
        bool whole = false;
        for (int lines = 0; lines < kMostWrappedLines; ++lines) {
            QList<int> below;
            bool others = false;
            for (int k = 0; k < boxes.size(); ++k) {
                const TextBox &under = boxes.at(k);
                if (under.CentreY() > above.bottom || under.CentreY() < above.bottom - kWrappedLinePerHeight * height
                    || under.right < one.joined.left - height || under.left > one.joined.right + height)
                    continue;
                // A name running up to the column stands beside it, not in it.
                if (under.left < one.joined.left - height)
                    continue;
                if (restPiece.match(RemoveWhitespace(under.text)).hasMatch())
                    below.append(k);
                else
                    others = true;
            }
            std::sort(below.begin(), below.end(), [&boxes](int a, int b) { return boxes.at(a).left < boxes.at(b).left; });
            QString words;
            TextBox span;
            for (const int k : qAsConst(below)) {
                words += RemoveWhitespace(boxes.at(k).text);
                if (span.text.isEmpty())
                    span = boxes.at(k);
                else
                    UniteTextBox(span, boxes.at(k));
                span.text = words;
            }
            if (others || below.isEmpty() || !restLine.match(words).hasMatch())
                break;
            const bool reads = IsNoteReference(joined + words);
            if (whole && !reads)
                break;
            joined += words;
            one.pieces += below;
            UniteTextBox(one.joined, span);
            above = span;
            whole = reads;
        }
        if (!whole)
            continue;
        one.joined.text = joined;
        one.joined.parts.clear();
        // A line's height, between its two lines, where the cell centres it.
        const double middle = one.joined.CentreY();
        one.joined.bottom = middle - height / 2;
        one.joined.top = middle + height / 2;
        wrapped.append(one);
        spans.append({one.joined.left, one.joined.right});
    }
    QSet<int> taken;
    QList<TextBox> joined;
    for (const Wrapped &one : qAsConst(wrapped)) {
        const double middle = one.joined.CentreX();
        const int over = std::count_if(spans.begin(), spans.end(), [middle](const QPair<double, double> &span) {
            return span.first <= middle && middle <= span.second;
        });
        if (over < kRunLines)
            continue;
        for (const int k : one.pieces)
            taken.insert(k);
        joined.append(one.joined);
    }
    if (joined.isEmpty())
        return boxes;
    QList<TextBox> result;
    for (int i = 0; i < boxes.size(); ++i) {
        if (!taken.contains(i))
            result.append(boxes.at(i));
    }
    return result + joined;
}
