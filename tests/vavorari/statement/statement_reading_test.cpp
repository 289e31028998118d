#include "vavorari/statement/statement_reading.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

// A line that enters sums with one coefficient each, by one of its
// weights: the shape the statement check gives the search.
struct Line
{
    QVector<int> weights;
    QVector<QPair<int, qint64>> coefficients;  // sum and coefficient
    bool wholly = false;  // its other weights read it against its words
};

QVector<ReadingLine> Options(const QVector<Line> &lines)
{
    QVector<ReadingLine> out;
    for (const Line &line : lines) {
        ReadingLine reading;
        for (const int weight : line.weights) {
            ReadingOption option;
            for (const QPair<int, qint64> &term : line.coefficients)
                option.adds.append({term.first, term.second * weight});
            option.wholly = line.wholly && !reading.options.isEmpty();
            reading.options.append(option);
        }
        out.append(reading);
    }
    return out;
}

bool Holds(const QVector<Line> &lines, const QVector<ReadingSum> &sums, int s, const QVector<int> &choice)
{
    qint64 value = 0;
    for (int j = 0; j < lines.size(); ++j) {
        for (const QPair<int, qint64> &term : lines.at(j).coefficients) {
            if (term.first == s)
                value += term.second * lines.at(j).weights.at(choice.at(j));
        }
    }
    return std::llabs(value - sums.at(s).figure) <= sums.at(s).tolerance;
}

int HoldingOf(const StatementReading &reading)
{
    return int(std::count(reading.holds.cbegin(), reading.holds.cend(), true));
}

// Every reading of the lines that move some sums together, one after the
// other, in the lines' order (the first line varying slowest), of those
// that break no sum the lines as printed hold and none a line read against
// its words moves: the most sums held, then the fewest lines moved, then
// the first found; where another as cheap holds as many other sums, the
// lines as printed.
void BruteForceGroup(const QVector<Line> &lines, const QVector<ReadingSum> &sums, const QVector<int> &group,
                     const QVector<int> &groupSums, QVector<int> *choice)
{
    const auto holdsOf = [&](const QVector<int> &reading) {
        QVector<bool> holds;
        for (const int s : groupSums)
            holds << Holds(lines, sums, s, reading);
        return holds;
    };
    QVector<int> reading = *choice;
    for (const int j : group)
        reading[j] = 0;
    const QVector<bool> printedHolds = holdsOf(reading);
    const int asPrinted = int(printedHolds.count(true));
    const auto admissible = [&](const QVector<bool> &holds) {
        for (const int j : group) {
            const Line &line = lines.at(j);
            if (reading.at(j) == 0 || line.weights.at(reading.at(j)) == line.weights.first())
                continue;
            for (const QPair<int, qint64> &term : line.coefficients) {
                const int s = int(groupSums.indexOf(term.first));
                if (term.second != 0 && !holds.at(s) && (printedHolds.at(s) || line.wholly))
                    return false;
            }
        }
        return true;
    };
    QVector<int> best;
    QVector<bool> bestHolds;
    int bestHolding = -1;
    int bestAway = 0;
    bool tied = false;
    for (;;) {
        const QVector<bool> holds = holdsOf(reading);
        const int holding = admissible(holds) ? int(holds.count(true)) : -1;
        int away = 0;
        for (const int j : group)
            away += reading.at(j) != 0 ? 1 : 0;
        if (holding > bestHolding || (holding == bestHolding && away < bestAway)) {
            best = reading;
            bestHolds = holds;
            bestHolding = holding;
            bestAway = away;
            tied = false;
        } else if (holding == bestHolding && away == bestAway && holds != bestHolds) {
            tied = true;
        }
        int g = group.size() - 1;
        for (; g >= 0; --g) {
            const int j = group.at(g);
            if (++reading[j] < lines.at(j).weights.size())
                break;
            reading[j] = 0;
        }
        if (g < 0)
            break;
    }
    for (const int j : group)
        (*choice)[j] = tied && bestHolding > asPrinted ? 0 : best.at(j);
}

QVector<int> BruteForce(const QVector<Line> &lines, const QVector<ReadingSum> &sums)
{
    // The lines that move a sum together, and their sums.
    const int n = lines.size();
    QVector<int> component(n);
    std::iota(component.begin(), component.end(), 0);
    const std::function<int(int)> root = [&](int x) { return component[x] == x ? x : component[x] = root(component[x]); };
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            bool shared = false;
            for (const QPair<int, qint64> &x : lines.at(a).coefficients) {
                for (const QPair<int, qint64> &y : lines.at(b).coefficients)
                    shared = shared || x.first == y.first;
            }
            if (shared)
                component[root(a)] = root(b);
        }
    }
    QVector<int> choice(n, 0);
    for (int r = 0; r < n; ++r) {
        QVector<int> group;
        QVector<int> groupSums;
        for (int j = 0; j < n; ++j) {
            if (root(j) != r)
                continue;
            group << j;
            for (const QPair<int, qint64> &term : lines.at(j).coefficients) {
                if (!groupSums.contains(term.first))
                    groupSums << term.first;
            }
        }
        if (!group.isEmpty())
            BruteForceGroup(lines, sums, group, groupSums, &choice);
    }
    return choice;
}

// Figures in cents, as statements print them, in half-cents.
qint64 Cents(std::mt19937 &random, int most)
{
    return 2 * qint64(std::uniform_int_distribution<int>(-most, most)(random));
}

} // namespace

Q_DECLARE_METATYPE(QVector<Line>)
Q_DECLARE_METATYPE(QVector<ReadingSum>)

class StatementReadingTest : public QObject
{
    Q_OBJECT
private slots:
    void AgreesWithEveryReading();
    void AgreesWithEveryReadingBesideSumsThePrintHolds();
    void ManyLinesMoved_data();
    void ManyLinesMoved();
    void ManyLinesMovedAnywhere_data();
    void ManyLinesMovedAnywhere();
    void OneColumnDecidedBesideAnError();
    void PastWhatCanBeTriedInFull();
    void ChanceReadingsPastTheFullSearch();
    void OneReadingForBothSums();
    void FewestLinesMoved();
    void TiesGoToTheFirstLine();
    void TiedSumsGoToTheFirstLine();
    void GroupsApart();
    void ToleranceIsTheRoundingAlone();
    void ReadingsThatBreakNothing_data();
    void ReadingsThatBreakNothing();
    void TwiceOneLinePastTheFullSearch_data();
    void TwiceOneLinePastTheFullSearch();
};

// On small statements every reading can be tried one by one: the search
// finds the same reading, and its holds are its reading's.
void StatementReadingTest::AgreesWithEveryReading()
{
    std::mt19937 random(20240611);
    const QVector<QVector<int>> domains{{0, 1, -1}, {1, -1}, {0, 1}, {1, 0}, {-1, 1}};
    // The groups decided kept over every round, as over a print's forms:
    // a group is taken from them only where it is the same group.
    DecidedGroups decided;
    for (int round = 0; round < 600; ++round) {
        const int count = 1 + int(random() % 4);
        const int n = 1 + int(random() % 9);
        QVector<Line> lines(n);
        QVector<ReadingSum> sums(count);
        for (int j = 0; j < n; ++j) {
            lines[j].weights = domains.at(int(random() % domains.size()));
            lines[j].wholly = random() % 4 == 0;
            const int hidden = int(random() % lines.at(j).weights.size());
            for (int s = 0; s < count; ++s) {
                if (random() % 3 == 0)
                    continue;
                // Small figures often tie: many readings hold alike.
                const qint64 coefficient = random() % 2 ? Cents(random, 50000000) : Cents(random, 3);
                lines[j].coefficients.append({s, coefficient});
                sums[s].figure += coefficient * lines.at(j).weights.at(hidden);
            }
        }
        for (ReadingSum &sum : sums) {
            sum.tolerance = n + 1;
            if (random() % 4 == 0)
                sum.figure += 200000;  // no reading makes it hold
        }
        const StatementReading reading = DecideReading(Options(lines), sums);
        const QByteArray where = QByteArray("round ") + QByteArray::number(round);
        QVERIFY2(reading.choice.size() == n && reading.holds.size() == count, where);
        for (int s = 0; s < count; ++s)
            QVERIFY2(reading.holds.at(s) == Holds(lines, sums, s, reading.choice), where);
        QCOMPARE(reading.choice, BruteForce(lines, sums));
        QVERIFY(reading.complete);
        // The same lines against sums a unit off, then against the sums
        // themselves, through the groups kept.
        QVector<ReadingSum> shifted = sums;
        shifted[0].figure += 2 * (shifted.at(0).tolerance + 1);
        QCOMPARE(DecideReading(Options(lines), shifted, &decided).choice, BruteForce(lines, shifted));
        const StatementReading again = DecideReading(Options(lines), sums, &decided);
        QCOMPARE(again.choice, reading.choice);
        QCOMPARE(again.holds, reading.holds);
    }
}

// Sums some of which the print's own reading holds and the others another
// reading: the search finds what trying every reading finds, never a
// reading that breaks a sum the print holds.
void StatementReadingTest::AgreesWithEveryReadingBesideSumsThePrintHolds()
{
    std::mt19937 random(20250102);
    const QVector<QVector<int>> domains{{0, 1, -1}, {1, -1}, {0, 1}, {1, 0}, {-1, 1}};
    for (int round = 0; round < 800; ++round) {
        const int count = 2 + int(random() % 4);
        const int n = 1 + int(random() % 8);
        QVector<Line> lines(n);
        QVector<ReadingSum> sums(count);
        QVector<bool> printed(count);
        for (int s = 0; s < count; ++s)
            printed[s] = random() % 3 == 0;
        for (int j = 0; j < n; ++j) {
            lines[j].weights = domains.at(int(random() % domains.size()));
            lines[j].wholly = random() % 4 == 0;
            const int hidden = int(random() % lines.at(j).weights.size());
            for (int s = 0; s < count; ++s) {
                if (random() % 3 == 0)
                    continue;
                const qint64 coefficient = Cents(random, 5000000);
                lines[j].coefficients.append({s, coefficient});
                sums[s].figure += coefficient * lines.at(j).weights.at(printed.at(s) ? 0 : hidden);
            }
        }
        for (ReadingSum &sum : sums)
            sum.tolerance = n + 1;
        const StatementReading reading = DecideReading(Options(lines), sums);
        QVERIFY2(reading.choice == BruteForce(lines, sums), QByteArray("round ") + QByteArray::number(round));
    }
}

void StatementReadingTest::ManyLinesMoved_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QVector<int>>("left");
    // Whether, beside an error in one column, the other is decided.
    QTest::addColumn<bool>("decided");
    QTest::newRow("forty lines, seven outside") << 40 << QVector<int>{1, 5, 9, 17, 22, 30, 39} << false;
    QTest::newRow("forty lines, none outside") << 40 << QVector<int>{} << true;
    QTest::newRow("thirty-two lines, all but two outside") << 32 << [] {
        QVector<int> all;
        for (int j = 0; j < 32; ++j) {
            if (j != 4 && j != 20)
                all << j;
        }
        return all;
    }() << true;
}

// A company's own lines, some in their total and some not: every reading
// is tried, however many lines it moves, and the one that holds is found.
void StatementReadingTest::ManyLinesMoved()
{
    QFETCH(int, lines);
    QFETCH(QVector<int>, left);
    std::mt19937 random(7);
    QVector<Line> open(lines);
    QVector<ReadingSum> sums(2);
    for (int j = 0; j < lines; ++j) {
        open[j].weights = {1, 0};
        for (int s = 0; s < 2; ++s) {
            const qint64 figure = 200000 + std::llabs(Cents(random, 90000000));
            open[j].coefficients.append({s, figure});
            if (!left.contains(j))
                sums[s].figure += figure;
        }
    }
    for (ReadingSum &sum : sums)
        sum.tolerance = lines + 1;
    StatementReading reading = DecideReading(Options(open), sums);
    QCOMPARE(HoldingOf(reading), 2);
    QVector<int> moved;
    for (int j = 0; j < lines; ++j) {
        if (reading.choice.at(j) != 0)
            moved << j;
    }
    QCOMPARE(moved, left);
    QVERIFY(reading.complete);
    // Beside a real error in one column no reading holds both: one line
    // takes one reading in both. Forty lines are too many to prove that of
    // every reading, and a reading that holds one column alone proves
    // nothing of the lines: neither column holds by it, the lines keep
    // their first options and are said untried.
    sums[0].figure += 100000;
    reading = DecideReading(Options(open), sums);
    // Thirty-two lines are tried in full, and forty read as printed need no
    // search: the column without the error holds.
    QFETCH(bool, decided);
    if (decided) {
        QCOMPARE(reading.holds, (QVector<bool>{false, true}));
        QVERIFY(reading.complete);
        return;
    }
    QCOMPARE(HoldingOf(reading), 0);
    QVERIFY(!reading.complete);
    QCOMPARE(reading.choice, QVector<int>(lines, 0));
    QCOMPARE(reading.unsearched, QVector<bool>(lines, true));
}

void StatementReadingTest::ManyLinesMovedAnywhere_data()
{
    QTest::addColumn<int>("lines");
    // Which lines the total leaves out: the largest, the smallest, the
    // first, the last, or some at random.
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("count");
    // Lines read with either sign besides, moving the sums both ways.
    QTest::addColumn<bool>("signs");
    for (const int lines : {36, 45, 50}) {
        for (const char *which : {"largest", "smallest", "first", "last", "random"}) {
            for (const int count : {1, 4, 7}) {
                QTest::addRow("%d lines, %s %d", lines, which, count) << lines << QString::fromLatin1(which) << count
                                                                      << false;
            }
        }
        QTest::addRow("%d lines, random 5, some of either sign", lines)
            << lines << QStringLiteral("random") << 5 << true;
    }
}

// A company's lines in two totals, a few of them left out of both, found
// wherever they stand among the others and whatever their size, and
// proved the fewest that make both hold.
void StatementReadingTest::ManyLinesMovedAnywhere()
{
    QFETCH(int, lines);
    QFETCH(QString, which);
    QFETCH(int, count);
    QFETCH(bool, signs);
    std::mt19937 random(unsigned(lines * 31 + count));
    for (int round = 0; round < 8; ++round) {
        QVector<Line> open(lines);
        for (int j = 0; j < lines; ++j) {
            open[j].weights = signs && j % 5 == 2 ? QVector<int>{1, -1} : QVector<int>{1, 0};
            for (int s = 0; s < 2; ++s)
                open[j].coefficients.append({s, 200000 + std::llabs(Cents(random, 90000000))});
        }
        QVector<int> bySize(lines);
        std::iota(bySize.begin(), bySize.end(), 0);
        std::sort(bySize.begin(), bySize.end(), [&](int a, int b) {
            return open.at(a).coefficients.at(0).second > open.at(b).coefficients.at(0).second;
        });
        QVector<int> left(count);
        if (which == QLatin1String("largest"))
            left = bySize.mid(0, count);
        else if (which == QLatin1String("smallest"))
            left = bySize.mid(lines - count);
        else if (which == QLatin1String("first"))
            std::iota(left.begin(), left.end(), 0);
        else if (which == QLatin1String("last"))
            std::iota(left.begin(), left.end(), lines - count);
        else {
            left.clear();
            while (left.size() < count) {
                const int j = int(random() % lines);
                if (!left.contains(j))
                    left << j;
            }
        }
        std::sort(left.begin(), left.end());
        QVector<ReadingSum> sums(2);
        QVector<int> expected(lines, 0);
        for (int j = 0; j < lines; ++j) {
            const int taken = left.contains(j) ? 1 : 0;
            expected[j] = taken;
            for (const QPair<int, qint64> &term : open.at(j).coefficients)
                sums[term.first].figure += term.second * open.at(j).weights.at(taken);
        }
        // Off by as much as the rounding allows, one way in each column.
        for (int s = 0; s < 2; ++s) {
            sums[s].tolerance = lines + 1;
            sums[s].figure += s == 0 ? sums.at(s).tolerance : -sums.at(s).tolerance;
        }
        const StatementReading reading = DecideReading(Options(open), sums);
        const QByteArray where = QByteArray("round ") + QByteArray::number(round);
        QVERIFY2(reading.complete, where);
        QVERIFY2(reading.choice == expected, where);
        QCOMPARE(HoldingOf(reading), 2);
    }
}

// Forty lines, two of them outside both totals, and an error in the first
// column: no reading holds both, which the second column's narrow figures
// prove (no more than a few can leave it); the first alone cannot be
// tried in full, and the second, decided by itself, still holds by the two.
void StatementReadingTest::OneColumnDecidedBesideAnError()
{
    std::mt19937 random(5);
    const int lines = 40;
    const QVector<int> left{6, 31};
    QVector<Line> open(lines);
    QVector<ReadingSum> sums(2);
    for (int j = 0; j < lines; ++j) {
        open[j].weights = {1, 0};
        const qint64 wide = 2000 + std::llabs(Cents(random, 90000000));
        const qint64 narrow = 2000000 + std::llabs(Cents(random, 1000000));
        open[j].coefficients = {{0, wide}, {1, narrow}};
        if (!left.contains(j)) {
            sums[0].figure += wide;
            sums[1].figure += narrow;
        }
    }
    for (ReadingSum &sum : sums)
        sum.tolerance = lines + 1;
    sums[0].figure += 100000;
    const StatementReading reading = DecideReading(Options(open), sums);
    QCOMPARE(reading.holds, (QVector<bool>{false, true}));
    QVERIFY(reading.complete);
    QVector<int> expected(lines, 0);
    for (const int j : left)
        expected[j] = 1;
    QCOMPARE(reading.choice, expected);
}

// Lines too many to try every reading of: the readings that move a few are
// found; where none holds, the lines keep their first options and the
// reading says it could not try them all.
void StatementReadingTest::PastWhatCanBeTriedInFull()
{
    std::mt19937 random(11);
    const int lines = 90;
    QVector<Line> open(lines);
    ReadingSum sum;
    for (int j = 0; j < lines; ++j) {
        open[j].weights = {1, 0};
        const qint64 figure = 200000 + std::llabs(Cents(random, 90000000));
        open[j].coefficients.append({0, figure});
        if (j != 12 && j != 77)
            sum.figure += figure;
    }
    sum.tolerance = lines + 1;
    StatementReading reading = DecideReading(Options(open), {sum});
    QCOMPARE(reading.holds, QVector<bool>{true});
    QCOMPARE(reading.choice.at(12), 1);
    QCOMPARE(reading.choice.at(77), 1);
    QCOMPARE(int(std::count(reading.choice.cbegin(), reading.choice.cend(), 1)), 2);
    sum.figure += 100001;
    reading = DecideReading(Options(open), {sum});
    QCOMPARE(reading.holds, QVector<bool>{false});
    QCOMPARE(reading.choice, QVector<int>(lines, 0));
    QVERIFY(!reading.complete);
}

// Forty to sixty lines in two sums, one to four of them out, beside a
// kind read otherwise (costing more than any number of lines): past the
// full search, the move sets find a reading that holds, but not that none
// cheaper does; it is chance, not proof. The lines stay as the print reads
// them, the sums held by none, the group unsearched.
void StatementReadingTest::ChanceReadingsPastTheFullSearch()
{
    for (const int count : {40, 50, 60}) {
        for (const int out : {1, 4}) {
            std::mt19937 random(unsigned(count * 7 + out));
            QVector<ReadingLine> lines;
            QVector<ReadingSum> sums(2);
            for (int j = 0; j < count; ++j) {
                const qint64 closing = 200000 + std::llabs(Cents(random, 19800000));
                const qint64 opening = 200000 + std::llabs(Cents(random, 19800000));
                ReadingLine line;
                line.options = {ReadingOption{{{0, closing}, {1, opening}}, -1}, ReadingOption{{}, -1}};
                lines.append(line);
                if (j % 7 != 3 || j / 7 >= out) {
                    sums[0].figure += closing;
                    sums[1].figure += opening;
                }
            }
            ReadingLine kind;
            kind.reported = true;
            kind.options = {ReadingOption{{{0, -5000}, {1, -3000}}, 0}, ReadingOption{{{0, 5000}, {1, 3000}}, 1000}};
            lines.append(kind);
            sums[0].figure += 5000;
            sums[1].figure += 3000;
            const QString where = QStringLiteral("%1 lines, %2 out").arg(count).arg(out);
            const StatementReading reading = DecideReading(lines, sums);
            QVERIFY2(reading.choice == QVector<int>(count + 1, 0), qPrintable(where));
            QVERIFY2(reading.holds == (QVector<bool>{false, false}), qPrintable(where));
            QVERIFY2(reading.unsearched.first() && reading.unsearched.last(), qPrintable(where));
        }
    }
}

// A line takes one reading in every sum it enters: a reading that mends the
// one column by breaking the other is none, one that mends a column the
// other breaks under any reading is.
void StatementReadingTest::OneReadingForBothSums()
{
    const QVector<Line> lines{{{1, -1}, {{0, 525}, {1, 350}}}};
    ReadingSum closing{-525, 2};  // holds only with the other sign
    ReadingSum opening{350, 2};   // holds only as the form has it
    StatementReading reading = DecideReading(Options(lines), {closing, opening});
    QCOMPARE(reading.choice, QVector<int>{0});
    QCOMPARE(reading.holds, (QVector<bool>{false, true}));
    opening.figure = 100000;  // broken whichever way
    reading = DecideReading(Options(lines), {closing, opening});
    QCOMPARE(reading.choice, QVector<int>{1});
    QCOMPARE(reading.holds, (QVector<bool>{true, false}));
}

// Of readings that hold, the one that moves fewest lines: one line for two
// of the same sum; and of sums kept alike, the one kept by fewer.
void StatementReadingTest::FewestLinesMoved()
{
    QVector<Line> lines{{{0, 1}, {{0, 1012}}}, {{0, 1}, {{0, 1012}}}, {{0, 1}, {{0, 2024}}}};
    StatementReading reading = DecideReading(Options(lines), {{2024, 1}});
    QCOMPARE(reading.choice, (QVector<int>{0, 0, 1}));
    lines = {{{0, 1}, {{0, 111}, {1, 555}}}, {{0, 1}, {{0, 222}, {1, 666}}}};
    const ReadingSum first{333, 1};   // both lines
    const ReadingSum second{555, 1};  // the first alone
    reading = DecideReading(Options(lines), {first, second});
    QCOMPARE(reading.choice, (QVector<int>{1, 0}));
    QCOMPARE(reading.holds, (QVector<bool>{false, true}));
}

// Two readings that move as many lines alike: the earlier line keeps its
// reading, whatever the order the search meets them in, and in a group too
// large to try every reading of (ninety lines) too.
void StatementReadingTest::TiesGoToTheFirstLine()
{
    for (const int lines : {2, 13, 24, 90}) {
        QVector<Line> open(lines, Line{{1, 0}, {{0, 500}}});
        ReadingSum sum{qint64(500) * (lines - 1), 1};
        const StatementReading reading = DecideReading(Options(open), {sum});
        QVector<int> expected(lines, 0);
        expected[lines - 1] = 1;
        QCOMPARE(reading.choice, expected);
    }
}

// Two readings that each keep one of two sums by one line moved: the one
// that keeps the earlier line's reading, whichever sum it keeps.
void StatementReadingTest::TiedSumsGoToTheFirstLine()
{
    // Readings as cheap that hold the same sums: the first in the lines' order.
    const QVector<Line> alike{{{0, 1}, {{0, 500}, {1, 700}}}, {{0, 1}, {{0, 500}, {1, 700}}}};
    StatementReading reading = DecideReading(Options(alike), {{500, 1}, {700, 1}});
    QCOMPARE(reading.choice, (QVector<int>{0, 1}));
    QCOMPARE(reading.holds, (QVector<bool>{true, true}));
    // Readings as cheap that hold as many other sums prove neither: which
    // sum is off is open, and the lines are read as printed.
    const QVector<Line> lines{{{0, 1}, {{0, 500}, {1, 700}}}, {{0, 1}, {{0, 300}, {1, 900}}}};
    reading = DecideReading(Options(lines), {{300, 1}, {700, 1}});
    QCOMPARE(reading.choice, (QVector<int>{0, 0}));
    QCOMPARE(reading.holds, (QVector<bool>{false, false}));
}

// Sums that share no open line are decided apart: one that breaks moves
// no line of another.
void StatementReadingTest::GroupsApart()
{
    const QVector<Line> lines{{{1, -1}, {{0, 1234}}}, {{0, 1}, {{1, 5678}}}};
    const ReadingSum flipped{-1234, 1};
    const ReadingSum broken{100000, 1};
    const ReadingSum fixed{700, 1};
    const StatementReading reading = DecideReading(Options(lines), {flipped, broken, fixed});
    QCOMPARE(reading.choice, (QVector<int>{1, 0}));
    QCOMPARE(reading.holds, (QVector<bool>{true, false, false}));
}

// A sum holds within its tolerance and not a unit past it, however large
// its figures.
void StatementReadingTest::ToleranceIsTheRoundingAlone()
{
    const qint64 large = qint64(2) * 100 * 1000000000000LL;  // 10¹² 元 in half-cents
    const QVector<Line> lines{{{1, 0}, {{0, large}}}};
    QCOMPARE(DecideReading(Options(lines), {{large + 3, 3}}).holds, QVector<bool>{true});
    QCOMPARE(DecideReading(Options(lines), {{large + 4, 3}}).holds, QVector<bool>{false});
    QCOMPARE(DecideReading(Options(lines), {{large + 200000, 3}}).holds, QVector<bool>{false});
}

void StatementReadingTest::ReadingsThatBreakNothing_data()
{
    QTest::addColumn<QVector<Line>>("lines");
    QTest::addColumn<QVector<ReadingSum>>("sums");
    QTest::addColumn<QVector<int>>("choice");
    const qint64 figure = 2 * 123456;
    // A company's line in its totals holds the opening column's and breaks
    // both closing sums; out, it holds the closing ones and breaks the
    // opening: the print's reading, the column that adds up not accused.
    const Line both{{1, 0}, {{0, figure}, {1, figure}, {2, figure}}};
    QTest::newRow("out, two sums held, one the print holds broken")
        << QVector<Line>{both} << QVector<ReadingSum>{{figure, 2}, {0, 2}, {0, 2}} << QVector<int>{0};
    QTest::newRow("out, two sums held, none broken") << QVector<Line>{both}
                                                     << QVector<ReadingSum>{{figure + 50000, 2}, {0, 2}, {0, 2}} << QVector<int>{1};
    // A line read against its words holds one column and moves the other,
    // which breaks whichever way: not on one column's proof; without words
    // it is.
    Line worded{{1, -1}, {{0, figure}, {1, figure}}, true};
    QTest::newRow("against its words, one column held")
        << QVector<Line>{worded} << QVector<ReadingSum>{{-figure, 2}, {figure + 50000, 2}} << QVector<int>{0};
    QTest::newRow("against its words, both columns held")
        << QVector<Line>{worded} << QVector<ReadingSum>{{-figure, 2}, {-figure, 2}} << QVector<int>{1};
    worded.wholly = false;
    QTest::newRow("bare, one column held") << QVector<Line>{worded} << QVector<ReadingSum>{{-figure, 2}, {figure + 50000, 2}}
                                          << QVector<int>{1};
}

// A reading other than the print's own breaks no sum the print's own holds;
// one against a line's own words holds every sum it moves.
void StatementReadingTest::ReadingsThatBreakNothing()
{
    QFETCH(QVector<Line>, lines);
    QFETCH(QVector<ReadingSum>, sums);
    QFETCH(QVector<int>, choice);
    QCOMPARE(DecideReading(Options(lines), sums).choice, choice);
    QCOMPARE(BruteForce(lines, sums), choice);
}

void StatementReadingTest::TwiceOneLinePastTheFullSearch_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("forty lines") << 40;
    QTest::newRow("sixty lines") << 60;
}

// Past what can be tried in full, two sums off by twice one line's figure
// are never held by moving that line twice, once among the first moves and
// once among the rest, beside moves that cancel out (lines added and taken
// off alike): a line takes one option.
void StatementReadingTest::TwiceOneLinePastTheFullSearch()
{
    QFETCH(int, lines);
    std::mt19937 random{unsigned(lines)};
    // The four largest lines cancel in pairs; of the small ones, two cancel
    // and one is the line off twice.
    const QVector<qint64> named{180000000, -180000000, 170000000, 160000000, 6000000, -6000000, 2000000};
    const int twice = named.size() - 1;
    QVector<Line> open(lines);
    QVector<ReadingSum> sums(2);
    for (int j = 0; j < lines; ++j) {
        open[j].weights = {1, 0};
        for (int s = 0; s < 2; ++s) {
            const qint64 figure = j < named.size() ? named.at(j) : 20000000 + std::llabs(Cents(random, 60000000));
            open[j].coefficients.append({s, figure});
            sums[s].figure += figure;
        }
    }
    for (int s = 0; s < 2; ++s) {
        sums[s].figure -= 2 * named.at(twice);
        sums[s].tolerance = lines + 1;
    }
    const StatementReading reading = DecideReading(Options(open), sums);
    QCOMPARE(HoldingOf(reading), 0);
    QCOMPARE(reading.choice, QVector<int>(lines, 0));
}

QTEST_GUILESS_MAIN(StatementReadingTest)
#include "statement_reading_test.moc"
