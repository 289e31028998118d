#include "vavorari/statement/statement_print_units.h"

#include <algorithm>
#include <cmath>

namespace {

// Places past four are noise of a formula's result, not a print's.
constexpr int kMostPlaces = 4;
// Half-units of the largest figure stay below this (a double's whole
// numbers), so that a sum of a thousand of them fits a 64-bit whole number.
constexpr double kLargestHalves = 9.0e15;

} // namespace

StatementPrintUnits::StatementPrintUnits(const QList<StatementLine> &lines, const QVector<bool> &counted)
{
    int places = 0;
    double largest = 0.0;
    for (int i = 0; i < lines.size(); ++i) {
        const StatementLine &line = lines.at(i);
        if (!counted.isEmpty() && !counted.value(i))
            continue;
        for (int c = 0; c < 2; ++c) {
            if (!line.held[c])
                continue;
            const double v = line.amounts[c];
            if (!std::isfinite(v))
                continue;
            largest = std::max(largest, std::fabs(v));
            // Off the figure rounded to p places by more than a double's own
            // noise (two steps of the double itself: at 4×10¹³ 元 a cent is
            // about one, so a bound relative to the figure loses the cents).
            const double noise = 2.0 * (std::nextafter(std::fabs(v), HUGE_VAL) - std::fabs(v));
            for (int p = places; p < kMostPlaces; ++p) {
                const double scale = std::pow(10.0, p);
                const double rounded = std::round(v * scale) / scale;
                if (std::fabs(v - rounded) > 1e-7 / scale + noise)
                    places = p + 1;
            }
        }
    }
    while (places > 0 && largest * 2.0 * std::pow(10.0, places) > kLargestHalves)
        --places;
    m_places = places;
    m_scale = 2.0 * std::pow(10.0, places);
}

qint64 StatementPrintUnits::Of(double figure) const
{
    if (!std::isfinite(figure))
        return 0;
    // Rounded to the print's last place first (in a wider type, so that a
    // figure of 10¹³ 元 keeps its cents), then in half-units.
    const long double units = static_cast<long double>(figure) * (static_cast<long double>(m_scale) / 2.0L);
    // A figure beyond any statement's is kept within range; its sums break.
    const long double most = static_cast<long double>(kLargestHalves) * 2.0L;
    return 2 * qint64(std::llroundl(std::clamp(units, -most, most)));
}

double StatementPrintUnits::Figure(qint64 halves) const
{
    return double(halves) / m_scale;
}

double StatementPrintUnits::HalfUnit() const
{
    return 1.0 / m_scale;
}
