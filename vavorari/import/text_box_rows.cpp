#include "vavorari/import/text_box_rows.h"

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

void MergeNumericFragments(TextRow &row)
{
    const double gapLimit = std::max(1.1 * row.height, 5.0);
    QList<TextBox> merged;
    for (const TextBox &box : row.boxes) {
        if (!merged.isEmpty()) {
            TextBox &last = merged.last();
            const double gap = box.left - last.right;
            if ((LooksNumeric(last.text) || OpensWithCurrency(last.text)) && LooksNumeric(box.text) && gap >= -1
                && gap <= gapLimit) {
                last.text += box.text.trimmed();
                UniteTextBox(last, box);
                continue;
            }
        }
        merged.append(box);
    }
    row.boxes = merged;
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

} // namespace

double Median(QVector<double> values)
{
    if (values.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values.at(values.size() / 2);
}

QList<TextRow> GroupTextBoxRows(QList<TextBox> boxes, bool mergeNumericFragments)
{
    // The orderings allow a tolerance, so they are no strict weak order:
    // stable_sort stays within bounds whatever the comparisons say.
    std::stable_sort(boxes.begin(), boxes.end(), RowOrder);
    const double median = MedianHeight(boxes);
    const double tall = kTallRatio * median;
    QList<TextRow> rows;
    for (const TextBox &box : qAsConst(boxes)) {
        const double c = box.CentreY();
        const double h = std::max(box.Height(), 1.0);
        int best = -1;
        double bestDistance = 0.0;
        for (int i = std::max(0, rows.size() - kRowsCompared); i < rows.size(); ++i) {
            if ((h >= tall) != (rows.at(i).height >= tall))
                continue;
            const double d = std::fabs(rows.at(i).centre - c);
            const double tolerance = std::max(0.45 * std::max(h, rows.at(i).height), 2.5);
            const double lower = std::min(h, rows.at(i).height);
            const double higher = std::max(h, rows.at(i).height);
            if (higher >= kUnlikeRatio * median && higher >= kUnlikeRatio * lower
                && d > (higher - lower) / 2 + kCoverSlack * lower)
                continue;
            if (d <= tolerance && (best < 0 || d < bestDistance)) {
                best = i;
                bestDistance = d;
            }
        }
        if (best < 0) {
            rows.append(TextRow{c, h, {box}});
            continue;
        }
        TextRow &row = rows[best];
        const int k = row.boxes.size();
        row.centre = (k * row.centre + c) / (k + 1);
        row.height = std::max(row.height, h);
        row.boxes.append(box);
    }
    std::stable_sort(rows.begin(), rows.end(), [tall](const TextRow &a, const TextRow &b) {
        return RowPlace(a, tall) > RowPlace(b, tall);
    });
    for (TextRow &row : rows) {
        std::stable_sort(row.boxes.begin(), row.boxes.end(),
                         [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        if (mergeNumericFragments && row.boxes.size() > 1)
            MergeNumericFragments(row);
    }
    return rows;
}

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
