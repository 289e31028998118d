#include "vavorari/import/statement_company_heading_lines.h"

#include "vavorari/import/statement_company_heading.h"
#include "vavorari/import/text_box_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kRowsOverTheHeading = 3;
constexpr int kLinesOfACell = 4;
// A cell's lines stand further apart than a name's wrapped lines in a
// table's rows: an office suite spaces them by its line height.
constexpr double kCellLinePitch = 1.8;

// The next line of a cell set as the line before it.
bool SetAlike(const TextBox &line, const TextBox &next, double height)
{
    return std::fabs(next.left - line.left) <= height || std::fabs(next.CentreX() - line.CentreX()) <= height
           || std::fabs(next.right - line.right) <= height;
}

} // namespace

void JoinWrappedCompanyHeadings(QList<TextBox> &working)
{
    const QList<TextRow> rows = GroupTextBoxRows(working, false);
    // Names head amount columns: right of the table's first label column
    // (an issuer's line wrapped at the page's left is none).
    double labelRight = 0.0;
    const int heading = FirstLabelRow(rows, &labelRight);
    if (heading < 0)
        return;
    QList<TextBox> used;
    QList<TextBox> joined;
    for (int first = std::max(heading - kRowsOverTheHeading, 0); first <= heading; ++first) {
        for (const TextBox &start : rows.at(first).boxes) {
            const QString words = RemoveWhitespace(start.text);
            if (HoldsTextBox(used, start) || IsLabelBox(start) || LooksNumeric(start.text) || start.left < labelRight
                || !ReadCompanyHeading(words).isEmpty())
                continue;
            QList<TextBox> lines = {start};
            QString text = words;
            int taken = 0;  // lines of the name found
            QString name;
            for (int r = first + 1; r < rows.size() && r < first + kLinesOfACell; ++r) {
                const double height = std::max(rows.at(r - 1).height, rows.at(r).height);
                if (rows.at(r - 1).centre - rows.at(r).centre > kCellLinePitch * height)
                    break;
                const auto next =
                    std::find_if(rows.at(r).boxes.begin(), rows.at(r).boxes.end(), [&](const TextBox &box) {
                        return !HoldsTextBox(used, box) && !IsLabelBox(box) && !LooksNumeric(box.text)
                            && box.left >= labelRight && SetAlike(lines.last(), box, height);
                    });
                if (next == rows.at(r).boxes.end())
                    break;
                lines.append(*next);
                text += RemoveWhitespace(next->text);
                QString rest;
                if (ReadCompanyHeading(text, &rest).isEmpty())
                    continue;
                taken = lines.size();
                name = text;
                // A name alone ends its cell: the headings under it are its columns'.
                if (rest.isEmpty())
                    break;
            }
            if (taken == 0)
                continue;
            lines = lines.mid(0, taken);
            TextBox box = start;
            box.text = name;
            box.parts.clear();
            for (const TextBox &line : qAsConst(lines)) {
                box.left = std::min(box.left, line.left);
                box.right = std::max(box.right, line.right);
                if (HoldsTextBox(rows.at(heading).boxes, line)) {
                    box.bottom = line.bottom;
                    box.top = line.top;
                }
            }
            used += lines;
            joined.append(box);
        }
    }
    if (joined.isEmpty())
        return;
    working.erase(
        std::remove_if(working.begin(), working.end(), [&used](const TextBox &box) { return HoldsTextBox(used, box); }),
        working.end());
    working += joined;
}
