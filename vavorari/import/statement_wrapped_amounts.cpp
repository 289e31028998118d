#include "vavorari/import/statement_wrapped_amounts.h"

#include "vavorari/import/text_box_rows.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A cell's lines stand at most this many line heights apart.
constexpr double kCellLinePitch = 1.8;
// Pieces of one amount on its line stand closer than this many heights.
constexpr double kPieceGap = 0.5;
// A wrapped amount's lines stand alone in their cell: no figure within
// this many heights beside them (a loosely spaced amount's next group).
constexpr double kAloneGap = 1.5;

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

// Row r's boxes, left to right, with the separators a font that gives an
// amount in glyph pieces hangs from its digits' foot onto a row next to it:
// each one right after a digit of the row, at that digit's foot.
QList<TextBox> WithItsSeparators(const QList<TextRow> &rows, int r)
{
    constexpr double kFollowGap = 2.5;
    constexpr double kFootPerHeight = 0.4;
    QList<TextBox> boxes = rows.at(r).boxes;
    for (const int k : {r - 1, r + 1}) {
        if (k < 0 || k >= rows.size())
            continue;
        for (const TextBox &separator : rows.at(k).boxes) {
            const QString word = RemoveWhitespace(separator.text);
            if (word != QStringLiteral(",") && word != QStringLiteral("."))
                continue;
            const bool seated = std::any_of(rows.at(r).boxes.begin(), rows.at(r).boxes.end(), [&](const TextBox &digits) {
                const double gap = separator.left - digits.right;
                return IsNumericPiece(digits) && gap >= -1 && gap <= std::max(kFollowGap, kFootPerHeight * digits.Height())
                       && std::fabs(digits.bottom - separator.bottom) <= kFootPerHeight * digits.Height();
            });
            if (seated)
                boxes.append(separator);
        }
    }
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    return boxes;
}

// Whether the amount holding boxes[at] is a cell's own: a whole amount, or
// the first line of one its cell wrapped (a row's two amounts, each wrapped
// in its narrow cell, stand closer than a loosely spaced amount's groups).
bool OwnCellsAmount(const QList<TextBox> &boxes, int at, double height, const QRegularExpression &broken,
                    const QRegularExpression &whole)
{
    int last = at;
    while (last + 1 < boxes.size() && IsNumericPiece(boxes.at(last + 1))
           && boxes.at(last + 1).left - boxes.at(last).right <= kPieceGap * height)
        ++last;
    const QString text = TextOf(AmountEndingAt(boxes, last, height));
    return broken.match(text).hasMatch() || whole.match(text).hasMatch();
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
        QList<TextBox> line = WithItsSeparators(rows, r);
        QList<TextBox> under = WithItsSeparators(rows, r + 1);
        // The separators the line's digits hang below them are the line's.
        under.erase(
            std::remove_if(under.begin(), under.end(), [&line](const TextBox &box) { return HoldsTextBox(line, box); }),
            under.end());
        // Whether a run of pieces stands alone on its line.
        const auto alone = [height](const QList<TextBox> &boxes, const QList<TextBox> &run) {
            for (int k = 0; k < boxes.size(); ++k) {
                const TextBox &box = boxes.at(k);
                if (IsNumericPiece(box) && !HoldsTextBox(run, box)
                    && ((box.left >= run.last().right && box.left - run.last().right <= kAloneGap * height)
                        || (box.right <= run.first().left && run.first().left - box.right <= kAloneGap * height))
                    && !OwnCellsAmount(boxes, k, height, broken, whole))
                    return false;
            }
            return true;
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
            if (!broken.match(TextOf(first)).hasMatch() || HoldsTextBox(used, line.at(i)))
                continue;
            const double left = first.first().left - kPieceGap * height;
            const double right = first.last().right + kPieceGap * height;
            // Its rest: the one numeric run under it, alone across its width.
            QList<QList<TextBox>> rests;
            // A cell that sets its other cells' lines at its middle (an
            // office suite's import of a web table) has them between the
            // amount's two lines: its rest is on the next row holding
            // figures across its width.
            const auto across = [&](const TextBox &box) {
                return IsNumericPiece(box) && box.right > first.first().left && box.left < first.last().right;
            };
            // (Lines spaced by the font's line height: the tallest glyphs
            // between them, the names', say how far.)
            QList<TextBox> rowUnder = under;
            double lineHeight = height;
            for (int u = r + 2; u < rows.size() && std::none_of(rowUnder.begin(), rowUnder.end(), across); ++u) {
                lineHeight = std::max(lineHeight, rows.at(u).height);
                if (rows.at(r).centre - rows.at(u).centre > kCellLinePitch * lineHeight)
                    break;
                rowUnder = WithItsSeparators(rows, u);
            }
            for (int k = 0; k < rowUnder.size(); ++k) {
                if (!IsNumericPiece(rowUnder.at(k))
                    || (k + 1 < rowUnder.size() && IsNumericPiece(rowUnder.at(k + 1))
                        && rowUnder.at(k + 1).left - rowUnder.at(k).right <= kPieceGap * height))
                    continue;
                const QList<TextBox> rest = AmountEndingAt(rowUnder, k, height);
                if (rest.first().right > left && rest.last().left < right && alone(rowUnder, rest))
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
            // Its lines around the row's middle: the amount stands there.
            if (!HoldsTextBox(rows.at(r + 1).boxes, rests.first().last())) {
                amount.bottom = (first.last().bottom + rests.first().last().bottom) / 2;
                amount.top = (first.last().top + rests.first().last().top) / 2;
            }
            used += first;
            used += rests.first();
            joined.append(amount);
        }
    }
    if (joined.isEmpty())
        return;
    working.erase(
        std::remove_if(working.begin(), working.end(), [&used](const TextBox &box) { return HoldsTextBox(used, box); }),
        working.end());
    working += joined;
}
