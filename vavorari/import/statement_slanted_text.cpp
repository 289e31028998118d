#include "vavorari/import/statement_slanted_text.h"

#include "vavorari/import/text_box_rows.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A watermark's glyph stands this many times the page's usual text height.
constexpr double kTallerThanText = 3.0;
// Glyphs of a slanted run: each step up or down at least this share of its
// step right, no farther than this many glyphs apart.
constexpr double kSlant = 0.2;
constexpr double kGlyphsApart = 3.0;
// The glyphs a run holds at least.
constexpr int kRunGlyphs = 3;

bool Steps(const TextBox &from, const TextBox &to)
{
    const double dx = to.CentreX() - from.CentreX();
    const double dy = to.CentreY() - from.CentreY();
    const double size = std::max(from.Height(), to.Height());
    return dx > 0 && std::fabs(dy) >= kSlant * dx && std::hypot(dx, dy) <= kGlyphsApart * size;
}

} // namespace

QList<TextBox> WithoutSlantedText(const QList<TextBox> &boxes)
{
    QVector<double> heights;
    for (const TextBox &box : boxes)
        heights.append(box.Height());
    const double usual = Median(heights);
    if (std::isnan(usual) || usual <= 0)
        return boxes;
    QList<int> tall;  // single glyphs far taller than the text, left to right
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i).text.trimmed().size() == 1 && boxes.at(i).Height() > kTallerThanText * usual)
            tall.append(i);
    }
    std::sort(tall.begin(), tall.end(), [&boxes](int a, int b) { return boxes.at(a).CentreX() < boxes.at(b).CentreX(); });
    QSet<int> slanted;
    QList<int> run;
    const auto close = [&]() {
        if (run.size() >= kRunGlyphs)
            slanted.unite(QSet<int>(run.begin(), run.end()));
        run.clear();
    };
    for (const int i : tall) {
        if (!run.isEmpty() && !Steps(boxes.at(run.last()), boxes.at(i)))
            close();
        run.append(i);
    }
    close();
    if (slanted.isEmpty())
        return boxes;
    QList<TextBox> out;
    for (int i = 0; i < boxes.size(); ++i) {
        if (!slanted.contains(i))
            out.append(boxes.at(i));
    }
    return out;
}
