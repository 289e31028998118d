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
