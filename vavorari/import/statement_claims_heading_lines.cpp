#include "vavorari/import/statement_claims_heading_lines.h"

#include "vavorari/import/text_box_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kRowsOverTheHeading = 4;
constexpr int kLinesOfACell = 8;
// A cell's lines stand closer than this many line heights.
constexpr double kCellLinePitch = 1.8;
// The pieces of one line (（ | 或股) stand closer than this many heights.
constexpr double kPieceGap = 0.5;

// The line of the cell on row: its first box and the pieces touching it on
// its right, the line starting where the cell's first line (first) starts,
// or centred under it (a heading cell centres its lines), or ending where
// it ends.
QList<TextBox> LineOfTheCell(const TextRow &row, const TextBox &first, double height, const QList<TextBox> &used)
{
    QList<TextBox> boxes = row.boxes;
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    const double middle = (first.left + first.right) / 2;
    QList<TextBox> line;
    for (const TextBox &box : qAsConst(boxes)) {
        if (HoldsTextBox(used, box) || LooksNumeric(box.text))
            continue;
        if (line.isEmpty() ? box.left >= first.left - height && box.left <= middle
                           : box.left - line.last().right <= kPieceGap * height)
            line.append(box);
        else if (!line.isEmpty())
            break;
    }
    if (line.isEmpty())
        return line;
    const double left = line.first().left;
    const double right = line.last().right;
    if (std::fabs(left - first.left) <= height || std::fabs((left + right) / 2 - middle) <= height
        || std::fabs(right - first.right) <= height)
        return line;
    return {};
}

// The line's extent, as one box.
TextBox JoinedLine(const QList<TextBox> &line)
{
    TextBox box = line.first();
    for (const TextBox &piece : line) {
        box.left = std::min(box.left, piece.left);
        box.right = std::max(box.right, piece.right);
    }
    return box;
}

QString TextOf(const QList<TextBox> &line)
{
    QString text;
    for (const TextBox &box : line)
        text += RemoveWhitespace(box.text);
    return text;
}

} // namespace

void JoinWrappedClaimsHeadings(QList<TextBox> &working)
{
    const QList<TextRow> rows = GroupTextBoxRows(working, false);
    double labelRight = 0.0;
    const int heading = FirstLabelRow(rows, &labelRight);
    if (heading < 0)
        return;
    const auto labelRow = rows.begin() + heading;
    if (std::any_of(labelRow->boxes.begin(), labelRow->boxes.end(),
                    [](const TextBox &box) { return IsClaimsHeader(RemoveWhitespace(box.text)); }))
        return;
    for (int first = std::max(heading - kRowsOverTheHeading, 0); first <= heading; ++first) {
        for (const TextBox &start : rows.at(first).boxes) {
            const QString words = RemoveWhitespace(start.text);
            if (IsLabelBox(start) || LooksNumeric(start.text) || start.left < labelRight
                || !words.startsWith(QStringLiteral("负债")))
                continue;
            QList<TextBox> used;
            QList<TextBox> taken;
            TextBox firstLine = start;
            QString text;
            int last = first;  // the row of the cell's last line
            for (int r = first; r < rows.size() && r < first + kLinesOfACell; ++r) {
                const double height = std::max(rows.at(last).height, rows.at(r).height);
                if (rows.at(last).centre - rows.at(r).centre > kCellLinePitch * height)
                    break;
                const QList<TextBox> line = LineOfTheCell(rows.at(r), used.isEmpty() ? start : firstLine, height, used);
                // Other cells' lines (行 over 次, the headings at the row's
                // middle) stand between the cell's lines.
                if (line.isEmpty())
                    continue;
                last = r;
                const QString lineText = TextOf(line);
                // Past the heading's words only its remark in brackets goes on.
                if (IsClaimsHeader(text) && OpenBrackets(text) <= 0 && !lineText.startsWith(QChar(0xFF08))
                    && !lineText.startsWith(QLatin1Char('(')))
                    break;
                if (used.isEmpty())
                    firstLine = JoinedLine(line);
                used += line;
                text += lineText;
                if (IsClaimsHeader(text) && OpenBrackets(text) <= 0)
                    taken = used;
            }
            if (taken.size() < 2)
                continue;
            TextBox box = start;
            box.text = TextOf(taken);
            box.parts.clear();
            box.bottom = labelRow->centre - labelRow->height / 2;
            box.top = labelRow->centre + labelRow->height / 2;
            for (const TextBox &line : qAsConst(taken)) {
                box.left = std::min(box.left, line.left);
                box.right = std::max(box.right, line.right);
            }
            working.erase(std::remove_if(working.begin(), working.end(),
                                         [&taken](const TextBox &other) { return HoldsTextBox(taken, other); }),
                          working.end());
            working.append(box);
            return;
        }
    }
}
