#include "vavorari/import/statement_slanted_text.h"

#include "vavorari/import/text_box_rows.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// A watermark's glyph stands this many times the page's usual text height.
constexpr double kTallerThanText = 3.0;
// Glyphs of a slanted run: each step up or down at least this share of its
// step right, no farther than this many glyphs apart.
constexpr double kSlant = 0.2;
constexpr double kGlyphsApart = 3.0;
// The glyphs a run holds at least (副本).
constexpr int kRunGlyphs = 2;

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
    // Runs by the glyphs each steps to: a watermark tiled over the page sets
    // its copies side by side and one above another, their glyphs
    // interleaved left to right.
    QVector<int> run(tall.size());
    for (int a = 0; a < tall.size(); ++a)
        run[a] = a;
    const auto head = [&run](int a) {
        while (run.at(a) != a)
            a = run[a] = run.at(run.at(a));
        return a;
    };
    for (int a = 0; a < tall.size(); ++a) {
        for (int b = 0; b < tall.size(); ++b) {
            if (Steps(boxes.at(tall.at(a)), boxes.at(tall.at(b))))
                run[head(b)] = head(a);
        }
    }
    QHash<int, int> glyphs;
    for (int a = 0; a < tall.size(); ++a)
        ++glyphs[head(a)];
    QSet<int> slanted;
    for (int a = 0; a < tall.size(); ++a) {
        if (glyphs.value(head(a)) >= kRunGlyphs)
            slanted.insert(tall.at(a));
    }
    if (slanted.isEmpty())
        return boxes;
    QList<TextBox> out;
    for (int i = 0; i < boxes.size(); ++i) {
        if (!slanted.contains(i))
            out.append(boxes.at(i));
    }
    return out;
}
