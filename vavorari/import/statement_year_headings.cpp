#include "vavorari/import/statement_year_headings.h"

#include "vavorari/import/statement_heading_row.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

// A broker's forecast year (2026E) heads a column of its own beside the
// years reported: its figures are that column's, listed and never read.
int ForecastYear(const QString &word)
{
    static const QRegularExpression forecast(QStringLiteral("^((?:19|20)[0-9]{2})E(?:[(][^()]*元[^()]*[)])?$"));
    const QRegularExpressionMatch match = forecast.match(word.normalized(QString::NormalizationForm_KC));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

int RowsOfAmountsUnder(const QList<TextRow> &rows, int r, const TextBox &word)
{
    constexpr int kRowsLooked = 6;
    double next = std::numeric_limits<double>::max();
    for (const TextBox &other : rows.at(r).boxes) {
        if (other.left > word.left)
            next = std::min(next, other.left);
    }
    int under = 0;
    for (int below = r + 1; below < rows.size() && below <= r + kRowsLooked; ++below) {
        under += std::any_of(rows.at(below).boxes.begin(), rows.at(below).boxes.end(), [&](const TextBox &box) {
            return LooksNumeric(box.text) && box.right > word.left && box.left < next;
        });
    }
    return under;
}

QList<TextBox> YearsOverAmounts(const QList<TextRow> &rows, int r)
{
    constexpr int kAmountsUnder = 2;
    // A line's figures beside its name, or two figures (a page's number alone is none).
    const auto line = [](const TextRow &row) {
        const auto figures = std::count_if(row.boxes.begin(), row.boxes.end(),
                                           [](const TextBox &box) { return LooksNumeric(box.text); });
        return figures >= 2 || (figures == 1 && row.boxes.size() > 1);
    };
    if (r > 0 && line(rows.at(r - 1)))
        return {};
    // Each side's own, left to right (资产 | 2024 | 2023 | 负债和所有者权益 | 2024 | 2023).
    QList<QList<int>> sides{{}};
    QList<TextBox> words;
    // A year run together with the next column's label comes apart by its parts.
    QList<TextBox> boxes;
    for (const TextBox &box : rows.at(r).boxes) {
        const QList<TextBox> apart = box.parts.isEmpty() ? QList<TextBox>() : HeadingWords(box);
        boxes.append(apart.isEmpty() ? QList<TextBox>{box} : apart);
    }
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    for (const TextBox &box : qAsConst(boxes)) {
        const QString word = RemoveWhitespace(box.text);
        const int year = YearAloneHeading(word) != 0 ? YearAloneHeading(word) : ForecastYear(word);
        if (year == 0 && LooksNumeric(box.text))
            return {};
        if (year == 0) {
            if (!sides.last().isEmpty())
                sides.append(QList<int>());
            continue;
        }
        if (RowsOfAmountsUnder(rows, r, box) < kAmountsUnder)
            return {};
        sides.last().append(year);
        words.append(box);
    }
    if (words.size() < 2)
        return {};
    for (const QList<int> &years : qAsConst(sides)) {
        const bool later = !years.isEmpty() && years.last() > years.first();
        for (int i = 1; i < years.size(); ++i) {
            if (years.at(i) != years.at(i - 1) && (years.at(i) > years.at(i - 1)) != later)
                return {};
        }
    }
    return words;
}
