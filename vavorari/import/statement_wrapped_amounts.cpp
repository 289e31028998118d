#include "vavorari/import/statement_wrapped_amounts.h"

#include "vavorari/import/text_box_rows.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A cell's lines stand at most this many line heights apart.
constexpr double kCellLinePitch = 1.8;
// Pieces of one amount on its line stand closer than this many heights.
constexpr double kPieceGap = 0.5;
// A wrapped amount's lines stand alone in their cell: no figure within
// this many heights beside them (a loosely spaced amount's next group).
constexpr double kAloneGap = 1.5;

bool Holds(const QList<TextBox> &boxes, const TextBox &box)
{
    return std::any_of(boxes.begin(), boxes.end(), [&box](const TextBox &other) { return SameTextBox(other, box); });
}

bool IsNumericPiece(const TextBox &box)
{
    const QString text = RemoveWhitespace(box.text);
    return !text.isEmpty() && LooksNumeric(text);
}

// The pieces of the amount ending at boxes[last], left to right, touching.
QList<TextBox> AmountEndingAt(const QList<TextBox> &boxes, int last, double height)
{
    QList<TextBox> pieces = {boxes.at(last)};
    for (int i = last - 1; i >= 0 && IsNumericPiece(boxes.at(i))
                           && pieces.first().left - boxes.at(i).right <= kPieceGap * height;
         --i)
        pieces.prepend(boxes.at(i));
    return pieces;
}

QString TextOf(const QList<TextBox> &pieces)
{
    QString text;
    for (const TextBox &piece : pieces)
        text += RemoveWhitespace(piece.text);
    return text;
}

} // namespace

void JoinWrappedAmounts(QList<TextBox> &working)
{
    // Broken at its point or a separator, or inside its cents or a group.
    static const QRegularExpression broken(
        QStringLiteral("^[-－(（]?[0-9]{1,3}(?:,[0-9]{3})*(?:,[0-9]{0,2}|\\.[0-9]?)$"));
    static const QRegularExpression whole(QStringLiteral("^[-－(（]?[0-9]{1,3}(?:,[0-9]{3})*\\.[0-9]{2}[)）]?$"));
    const QList<TextRow> rows = GroupTextBoxRows(working, false);
    QList<TextBox> used;
    QList<TextBox> joined;
    for (int r = 0; r + 1 < rows.size(); ++r) {
        const double height = std::max(rows.at(r).height, rows.at(r + 1).height);
        if (rows.at(r).centre - rows.at(r + 1).centre > kCellLinePitch * height)
            continue;
        QList<TextBox> line = rows.at(r).boxes;
        QList<TextBox> under = rows.at(r + 1).boxes;
        std::sort(line.begin(), line.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        std::sort(under.begin(), under.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        // Whether a run of pieces stands alone on its line.
        const auto alone = [height](const QList<TextBox> &boxes, const QList<TextBox> &run) {
            return std::none_of(boxes.begin(), boxes.end(), [&](const TextBox &box) {
                return IsNumericPiece(box) && !Holds(run, box)
                       && ((box.left >= run.last().right && box.left - run.last().right <= kAloneGap * height)
                           || (box.right <= run.first().left && run.first().left - box.right <= kAloneGap * height));
            });
        };
        for (int i = 0; i < line.size(); ++i) {
            // The amount's last piece: nothing numeric touching it on its right.
            if (!IsNumericPiece(line.at(i))
                || (i + 1 < line.size() && IsNumericPiece(line.at(i + 1))
                    && line.at(i + 1).left - line.at(i).right <= kPieceGap * height))
                continue;
            const QList<TextBox> first = AmountEndingAt(line, i, height);
            if (!alone(line, first))
                continue;
            if (!broken.match(TextOf(first)).hasMatch() || Holds(used, line.at(i)))
                continue;
            const double left = first.first().left - kPieceGap * height;
            const double right = first.last().right + kPieceGap * height;
            // Its rest: the one numeric run under it, alone across its width.
            QList<QList<TextBox>> rests;
            for (int k = 0; k < under.size(); ++k) {
                if (!IsNumericPiece(under.at(k))
                    || (k + 1 < under.size() && IsNumericPiece(under.at(k + 1))
                        && under.at(k + 1).left - under.at(k).right <= kPieceGap * height))
                    continue;
                const QList<TextBox> rest = AmountEndingAt(under, k, height);
                if (rest.first().right > left && rest.last().left < right && alone(under, rest))
                    rests.append(rest);
            }
            if (rests.size() != 1)
                continue;
            // A whole amount under it is its own line's, not a rest.
            static const QRegularExpression own(
                QStringLiteral("^[-－(（]?(?:[1-9][0-9]{0,2}(?:,[0-9]{3})*|0)\\.[0-9]{2}[)）]?$"));
            if (own.match(TextOf(rests.first())).hasMatch())
                continue;
            const QString text = TextOf(first) + TextOf(rests.first());
            if (!whole.match(text).hasMatch())
                continue;
            TextBox amount = first.first();
            amount.text = text;
            amount.parts.clear();
            amount.right = std::max(first.last().right, rests.first().last().right);
            used += first;
            used += rests.first();
            joined.append(amount);
        }
    }
    if (joined.isEmpty())
        return;
    working.erase(std::remove_if(working.begin(), working.end(), [&used](const TextBox &box) { return Holds(used, box); }),
                  working.end());
    working += joined;
}
