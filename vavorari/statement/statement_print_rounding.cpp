#include "vavorari/statement/statement_print_rounding.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The readings of a sum's open lines looked at, past which it is left open.
constexpr qint64 kMostReadings = 4096;
// What rounding plausibly makes in a sum: so many spreads of its figures'
// errors (past them, a right print's sum is off about once in a hundred
// thousand).
constexpr double kPlausibleSpreads = 4.5;
// What rounding likely makes in a sum, where the print's sums leave it open
// whether it rounds at all: three spreads (past them, about once in four
// hundred), so that a slip of a few units in an exact print is not taken
// for its rounding.
constexpr double kLikelySpreads = 3.0;

qint64 Magnitude(qint64 value)
{
    return value < 0 ? -value : value;
}

// How far the figures of a sum, each rounded on its own, spread its
// difference, in units: a total rounds its exact figure, so the difference
// is the rounding of its terms' errors (each even within half a unit).
double Spread(const StatementPrintRounding::Sum &sum)
{
    return std::sqrt(std::max(0, sum.printed - 1) / 12.0);
}

// The most a sum of so many rounded figures is off within so many spreads,
// a unit at least, within the most they can make.
qint64 Within(const StatementPrintRounding::Sum &sum, double spreads)
{
    const qint64 units = std::max<qint64>(1, qint64(std::llround(spreads * Spread(sum))));
    return std::min(sum.sum.tolerance, 2 * units);
}

// What a sum's figure less what its open lines add is, where one reading
// of them alone comes within its bound: those lines decide it and leave
// nothing open. False where none does (a break) or several (open).
// moving: the open lines that add to it.
bool DecidedFigure(const QVector<ReadingLine> &open, const QVector<int> &moving, const StatementPrintRounding::Sum &sum,
                   int s, qint64 *figure)
{
    // Per line moving it: what each of its options adds to it.
    QVector<QVector<qint64>> adds;
    qint64 value = sum.sum.figure;
    qint64 readings = 1;
    for (const int j : moving) {
        const ReadingLine &line = open.at(j);
        QVector<qint64> of(line.options.size(), 0);
        for (int o = 0; o < line.options.size(); ++o) {
            for (const QPair<int, qint64> &add : line.options.at(o).adds) {
                if (add.first == s)
                    of[o] += add.second;
            }
        }
        if (std::all_of(of.cbegin(), of.cend(), [&](qint64 a) { return a == of.first(); })) {
            value -= of.value(0);
            continue;
        }
        adds.append(of);
        readings *= of.size();
        if (readings > kMostReadings)
            return false;
    }
    QVector<int> digits(adds.size(), 0);
    int within = 0;
    for (qint64 r = 0; r < readings; ++r) {
        qint64 residual = value;
        for (int a = 0; a < adds.size(); ++a)
            residual -= adds.at(a).at(digits.at(a));
        if (Magnitude(residual) <= sum.sum.tolerance) {
            if (++within > 1)
                return false;
            *figure = residual;
        }
        for (int a = 0; a < adds.size(); ++a) {
            digits[a] = (digits.at(a) + 1) % adds.at(a).size();
            if (digits.at(a) != 0)
                break;
        }
    }
    return within == 1;
}

// The terms of a sum rounding moves: a term whose last printed digit is 0
// is most likely a round figure with nothing to round (300.00 万元 of
// 3,000,000.00 元): it ties a sum whatever the print does, and tells nothing.
int RoundedTerms(const StatementPrintRounding::Sum &sum)
{
    return int(std::count_if(sum.terms.cbegin(), sum.terms.cend(), [](qint64 halves) { return halves % 20 != 0; }));
}

// Past so many terms, their errors' sum is as good as normal.
constexpr int kExactlySummed = 20;

// The chance that n errors, each even within half a unit, add up to within
// half a unit of 0: the Irwin-Hall law of their sum shifted by n/2, exactly
// for a few, else the normal law of its spread.
double WithinHalfAUnit(int n)
{
    if (n > kExactlySummed)
        return std::erf(0.5 / (std::sqrt(n / 12.0) * std::sqrt(2.0)));
    const auto cdf = [n](double x) {
        double sum = 0.0;
        double binomial = 1.0;
        for (int k = 0; k <= n && k <= x; ++k) {
            sum += (k % 2 == 0 ? 1.0 : -1.0) * binomial * std::pow(x - k, n);
            binomial = binomial * (n - k) / (k + 1);
        }
        return sum / std::tgamma(n + 1.0);
    };
    return cdf(n / 2.0 + 0.5) - cdf(n / 2.0 - 0.5);
}

// The chance that a print rounding each figure on its own ties a sum: its
// terms' errors cancel to within half a unit (its total rounds what they
// add up to). A sum of fewer than two rounded terms ties whatever the print
// does, and tells nothing.
double TieChance(const StatementPrintRounding::Sum &sum)
{
    const int rounded = RoundedTerms(sum);
    if (rounded < 2)
        return 1.0;
    return std::min(1.0, WithinHalfAUnit(rounded));
}

// The figures whose slip the differences could all be: a figure every sum
// off holds, each off by it alike (its sign there aside), and every decided
// sum that holds it off. Empty where none is.
QVector<qint64> OneFigure(const QVector<StatementPrintRounding::Sum> &sums, const QVector<int> &decided,
                          const QHash<int, qint64> &off)
{
    QHash<qint64, int> count;  // per figure: the sums off holding it
    for (auto s = off.cbegin(); s != off.cend(); ++s) {
        for (const QPair<qint64, int> &figure : sums.at(s.key()).figures)
            ++count[figure.first];
    }
    QVector<qint64> figures;
    for (auto candidate = count.cbegin(); candidate != count.cend(); ++candidate) {
        if (candidate.value() != off.size())
            continue;
        bool alike = true;
        qint64 by = 0;
        for (const int s : decided) {
            int sign = 0;
            for (const QPair<qint64, int> &figure : sums.at(s).figures) {
                if (figure.first == candidate.key())
                    sign += figure.second;
            }
            if (sign == 0)
                continue;
            const qint64 difference = off.value(s, 0);
            if (difference == 0) {
                alike = false;
                break;
            }
            const qint64 figureOff = sign * difference;
            if (by != 0 && figureOff != by) {
                alike = false;
                break;
            }
            by = figureOff;
        }
        if (alike)
            figures.append(candidate.key());
    }
    return figures;
}

// The chance that a print rounding each figure on its own ties the decided
// sums that tie: every one; or, where one figure's slip leaves its sums off,
// every one it is in not (of the figures it could be, the likeliest).
double ByChance(const QVector<StatementPrintRounding::Sum> &sums, const QVector<int> &decided,
                const QVector<qint64> &slipped)
{
    double ties = 1.0;
    for (const int s : decided)
        ties *= TieChance(sums.at(s));
    if (slipped.isEmpty())
        return ties;
    double chance = 0.0;
    for (const qint64 figure : slipped) {
        double others = 1.0;
        for (const int s : decided) {
            const bool holds = std::any_of(sums.at(s).figures.cbegin(), sums.at(s).figures.cend(),
                                           [figure](const QPair<qint64, int> &f) { return f.first == figure; });
            if (!holds)
                others *= TieChance(sums.at(s));
        }
        chance = std::max(chance, others);
    }
    return chance;
}

// Whether the sums the print's own reading of its lines leaves off within
// their bounds could all be one figure's slip (or none is off).
bool OneSlipAsPrinted(const QVector<ReadingLine> &open, const QVector<StatementPrintRounding::Sum> &sums)
{
    QVector<qint64> residual(sums.size());
    for (int s = 0; s < sums.size(); ++s)
        residual[s] = sums.at(s).sum.figure;
    for (const ReadingLine &line : open) {
        for (const QPair<int, qint64> &add : line.options.value(0).adds) {
            if (add.first >= 0 && add.first < sums.size())
                residual[add.first] -= add.second;
        }
    }
    QVector<int> within;
    QHash<int, qint64> off;
    for (int s = 0; s < sums.size(); ++s) {
        const StatementPrintRounding::Sum &sum = sums.at(s);
        if (sum.equality || sum.printed < 2 || Magnitude(residual.at(s)) > sum.sum.tolerance)
            continue;
        within.append(s);
        if (residual.at(s) != 0)
            off.insert(s, residual.at(s));
    }
    return off.isEmpty() || !OneFigure(sums, within, off).isEmpty();
}

} // namespace

StatementPrintRounding::StatementPrintRounding(const QVector<ReadingLine> &open, const QVector<Sum> &sums, Given given,
                                               bool books)
{
    m_bounds.resize(sums.size());
    m_plausible.resize(sums.size());
    m_likely.resize(sums.size());
    for (int s = 0; s < sums.size(); ++s) {
        m_bounds[s] = sums.at(s).sum.tolerance;
        m_plausible[s] = Within(sums.at(s), kPlausibleSpreads);
        m_likely[s] = Within(sums.at(s), kLikelySpreads);
    }
    // The sums whose figures tell the print's rounding: each made of two
    // printed figures at least, moved by no line a company added (in or out
    // of it, its figure could stand for a unit of rounding), whose lines'
    // readings leave it one figure within its bound.
    QVector<QVector<int>> moving(sums.size());
    for (int j = 0; j < open.size(); ++j) {
        for (const ReadingOption &option : open.at(j).options) {
            for (const QPair<int, qint64> &add : option.adds) {
                if (add.first >= 0 && add.first < sums.size() && (moving.at(add.first).isEmpty() || moving.at(add.first).last() != j))
                    moving[add.first].append(j);
            }
        }
    }
    QVector<int> decided;
    QHash<int, qint64> off;        // per decided sum off: by how much
    qint64 largest = 0;            // the largest difference rounding plausibly makes among them
    for (int s = 0; s < sums.size(); ++s) {
        const Sum &sum = sums.at(s);
        if (sum.equality || sum.company || sum.printed < 2)
            continue;
        qint64 figure = 0;
        if (!DecidedFigure(open, moving.at(s), sum, s, &figure))
            continue;
        decided.append(s);
        if (figure == 0)
            continue;
        off.insert(s, figure);
        if (Magnitude(figure) <= m_plausible.at(s))
            largest = std::max(largest, Magnitude(figure));
    }
    m_shown.decided = !decided.isEmpty();
    const QVector<qint64> slipped = off.isEmpty() ? QVector<qint64>() : OneFigure(sums, decided, off);
    m_shown.oneFigure = off.isEmpty() || !slipped.isEmpty();
    // A print in 元 with cents rounds nothing: a figure off is a slip, and
    // only its ties tell its file's other statements anything; but where no
    // one slip makes its differences, the sums its lines as printed leave a
    // little off among them, its figures were rounded (a month's column of
    // a year's divided), and it is a rounded print.
    const bool slipAsPrinted = OneSlipAsPrinted(open, sums);
    m_shown.books = books && slipAsPrinted;
    m_shown.differences = !off.isEmpty() && !m_shown.books;
    // Its differences as printed, a company's total's among them, are what
    // says it rounds, though its decided sums alone look like one slip.
    if (books && !slipAsPrinted) {
        m_shown.decided = m_shown.differences = true;
        m_shown.oneFigure = false;
    }
    m_shown.chance = ByChance(sums, decided, slipped);
    m_shown.own = m_shown.books ? PrintRounding::Exact : PrintRoundingOf({m_shown});
    m_read = given == Given::Unsaid || m_shown.books ? m_shown.own
             : given == Given::Exact                 ? PrintRounding::Exact
             : given == Given::Rounded               ? PrintRounding::Rounded
                                                     : PrintRounding::Undecided;
    if (m_read == PrintRounding::Rounded)
        m_rounding = largest;
}

qint64 StatementPrintRounding::Tolerance(int sum) const
{
    switch (m_read) {
    case PrintRounding::Exact:
        return 0;
    case PrintRounding::Rounded:
        return std::min(m_bounds.at(sum), std::max(m_rounding, m_plausible.at(sum)));
    case PrintRounding::Undecided:
        break;
    }
    return m_likely.at(sum);
}
