/*
 * Finds the rows that repeat at the top or foot of a file's pages, then strips them from one page
 * at a time. The first pass reduces each page to its outer rows, as a height and masked words, and
 * keeps those that recur on every page holding text. The second pass works out a page's outer rows
 * the same way and compares them by the same test, so both passes must group and mask rows alike.
 * No state is kept between calls but the furniture the caller passes on.
 */
#include "vavorari/import/statement_page_furniture.h"

#include "vavorari/import/text_box_rows.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Apart from the table by more than a few glyphs' height; at one height
// within a glyph's fraction across the pages.
constexpr double kApartGlyphs = 2.5;
constexpr double kSameHeight = 2.0;
// Half an inch of the page's top or foot.
constexpr double kEdgeBand = 36.0;

QString RowWords(const TextRow &row)
{
    QList<TextBox> boxes = row.boxes;
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    QString words;
    for (const TextBox &box : qAsConst(boxes))
        words += RemoveWhitespace(box.text);
    return words;
}

// Page numbers differ from page to page, so 第1页，共12页 and 第2页，共12页 both become 第#页，共#页 and compare
// equal.
QString Masked(const QString &words)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    return QString(words).replace(digits, QStringLiteral("#"));
}

// The page's first and last rows where each stands well apart from the
// row next to it.
QList<int> OuterRows(const QList<TextRow> &rows)
{
    QList<int> outer;
    // With two rows each would be the other's only neighbour, and a gap between them could not
    // tell furniture from table.
    if (rows.size() < 3)
        return outer;
    for (const auto &[end, next] : {qMakePair(0, 1), qMakePair(int(rows.size()) - 1, int(rows.size()) - 2)}) {
        // Rows 10 high must stand more than 25 apart; the floor of 1.0 keeps a gap required where
        // heights are zero.
        const double glyph = std::max({rows.at(end).height, rows.at(next).height, 1.0});
        if (std::fabs(rows.at(end).centre - rows.at(next).centre) > kApartGlyphs * glyph)
            outer << end;
    }
    return outer;
}

bool SameRow(const PageFurniture::Row &a, const PageFurniture::Row &b)
{
    return a.words == b.words && std::fabs(a.centre - b.centre) <= kSameHeight;
}

} // namespace

PageFurniture RunningPageFurniture(const QList<QList<TextBox>> &pages, const QList<double> &heights)
{
    QList<QList<PageFurniture::Row>> candidates;
    double height = 0.0;  // of the one page holding text
    for (int page = 0; page < pages.size(); ++page) {
        const QList<TextBox> &boxes = pages.at(page);
        if (boxes.isEmpty())
            continue;
        const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
        QList<PageFurniture::Row> outer;
        for (int r : OuterRows(rows))
            outer << PageFurniture::Row{rows.at(r).centre, Masked(RowWords(rows.at(r)))};
        // Appended even when empty: a page with text but no outer row set apart leaves the file
        // without furniture.
        candidates << outer;
        height = heights.value(page);
    }
    PageFurniture furniture;
    // A height missing from the list reads as 0 and yields nothing; above 72 the two edge bands
    // cannot overlap.
    if (candidates.size() == 1 && height > 2 * kEdgeBand) {
        for (const PageFurniture::Row &row : candidates.first()) {
            if (!row.words.isEmpty() && (row.centre < kEdgeBand || row.centre > height - kEdgeBand))
                furniture.rows << row;
        }
    }
    if (candidates.size() < 2)
        return furniture;
    // Furniture must be on every page, so the first page's rows are the only candidates, and
    // heights are measured against that page without drift adding up.
    for (const PageFurniture::Row &row : candidates.first()) {
        const bool everyPage = std::all_of(candidates.begin() + 1, candidates.end(), [&row](const auto &page) {
            return std::any_of(page.begin(), page.end(), [&row](const PageFurniture::Row &other) { return SameRow(row, other); });
        });
        if (everyPage && !row.words.isEmpty())
            furniture.rows << row;
    }
    return furniture;
}

QList<TextBox> WithoutPageFurniture(const QList<TextBox> &boxes, const PageFurniture &furniture, QString *text)
{
    if (furniture.IsEmpty() || boxes.isEmpty())
        return boxes;
    const QList<TextRow> rows = GroupTextBoxRows(boxes, false);
    QList<TextBox> furnished;
    QStringList words;
    // Only outer rows are tested, so a row with the same words inside the table stays.
    for (int r : OuterRows(rows)) {
        const PageFurniture::Row row{rows.at(r).centre, Masked(RowWords(rows.at(r)))};
        if (std::none_of(furniture.rows.begin(), furniture.rows.end(),
                         [&row](const PageFurniture::Row &other) { return SameRow(row, other); }))
            continue;
        furnished << rows.at(r).boxes;
        // Unmasked here, since the text's lines carry the page's real numbers.
        words << RowWords(rows.at(r));
        // The text may give a row's boxes as lines of their own, so each box's words count too.
        for (const TextBox &box : rows.at(r).boxes)
            words << RemoveWhitespace(box.text);
    }
    if (furnished.isEmpty())
        return boxes;
    QList<TextBox> kept;
    for (const TextBox &box : boxes) {
        if (!HoldsTextBox(furnished, box))
            kept << box;
    }
    if (text) {
        QStringList lines = text->split(QLatin1Char('\n'));
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&words](const QString &line) {
                                       const QString plain = RemoveWhitespace(line);
                                       // Whole lines are matched, and blank lines stay.
                                       return !plain.isEmpty() && words.contains(plain);
                                   }),
                    lines.end());
        *text = lines.join(QLatin1Char('\n'));
    }
    return kept;
}
