#include "vavorari/statement/statement_reading.h"

#include <QtTest>

#include <random>

namespace {

using Weights = QVector<QVector<int>>;

int HoldingOf(const StatementReading &reading)
{
    return int(std::count(reading.holds.cbegin(), reading.holds.cend(), true));
}

int AwayOf(const StatementReading &reading)
{
    return int(std::count_if(reading.choice.cbegin(), reading.choice.cend(), [](int x) { return x != 0; }));
}

bool Holds(const Weights &weights, const ReadingSum &sum, const QVector<int> &choice)
{
    double value = 0.0;
    for (const QPair<int, double> &term : sum.terms)
        value += term.second * weights.at(term.first).at(choice.at(term.first));
    return std::fabs(value - sum.figure) <= sum.tolerance;
}

// Every reading, one after the other: the most sums held, then the fewest
// lines moved.
QPair<int, int> BruteForce(const Weights &weights, const QVector<ReadingSum> &sums)
{
    QVector<int> choice(weights.size(), 0);
    QPair<int, int> best{-1, 0};
    for (;;) {
        int holding = 0;
        for (const ReadingSum &sum : sums)
            holding += Holds(weights, sum, choice) ? 1 : 0;
        const int away = int(std::count_if(choice.cbegin(), choice.cend(), [](int x) { return x != 0; }));
        if (holding > best.first || (holding == best.first && away < best.second))
            best = {holding, away};
        int j = 0;
        for (; j < choice.size(); ++j) {
            if (++choice[j] < weights.at(j).size())
                break;
            choice[j] = 0;
        }
        if (j == choice.size())
            return best;
    }
}

// Figures in cents, as statements print them.
double Cents(std::mt19937 &random, int most)
{
    return std::uniform_int_distribution<int>(-most, most)(random) / 100.0;
}

} // namespace

class StatementReadingTest : public QObject
{
    Q_OBJECT
private slots:
    void AgreesWithEveryReading();
    void ManyOpenLines_data();
    void ManyOpenLines();
    void OneReadingForBothSums();
    void FewestLinesMoved();
    void GroupsApart();
};

// On small statements every reading can be tried one by one: the search
// finds as many sums held, by as few lines moved, and its reading holds them.
void StatementReadingTest::AgreesWithEveryReading()
{
    std::mt19937 random(20240611);
    const QVector<QVector<int>> domains{{0, 1, -1}, {1, -1}, {0, 1}, {1, 0}, {0, -1}};
    for (int round = 0; round < 400; ++round) {
        const int lines = 1 + int(random() % 9);
        Weights weights;
        for (int j = 0; j < lines; ++j)
            weights.append(domains.at(int(random() % domains.size())));
        QVector<int> hidden(lines);
        for (int j = 0; j < lines; ++j)
            hidden[j] = int(random() % weights.at(j).size());
        const int count = 1 + int(random() % 4);
        QVector<ReadingSum> sums;
        for (int s = 0; s < count; ++s) {
            ReadingSum sum;
            sum.tolerance = 0.005 * (lines + 1);
            for (int j = 0; j < lines; ++j) {
                if (random() % 3 == 0)
                    continue;
                const double coefficient = Cents(random, 50000000);
                sum.terms.append({j, coefficient});
                sum.figure += coefficient * weights.at(j).at(hidden.at(j));
            }
            // Some sums no reading makes hold.
            if (random() % 4 == 0)
                sum.figure += 1000.0;
            sums.append(sum);
        }
        const StatementReading reading = DecideReading(weights, sums);
        const QPair<int, int> best = BruteForce(weights, sums);
        const QByteArray where = QByteArray("round ") + QByteArray::number(round);
        QVERIFY2(reading.choice.size() == lines && reading.holds.size() == count, where);
        for (int s = 0; s < count; ++s)
            QVERIFY2(reading.holds.at(s) == Holds(weights, sums.at(s), reading.choice), where);
        QCOMPARE(HoldingOf(reading), best.first);
        QCOMPARE(AwayOf(reading), best.second);
    }
}

void StatementReadingTest::ManyOpenLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QVector<int>>("entering");
    QTest::addColumn<bool>("holds");
    QTest::newRow("forty lines, two in it") << 40 << QVector<int>{7, 31} << true;
    QTest::newRow("forty lines, three in it") << 40 << QVector<int>{3, 17, 38} << true;
    QTest::newRow("forty lines, none in it") << 40 << QVector<int>{} << true;
    QTest::newRow("two thousand lines, one in it") << 2000 << QVector<int>{1234} << true;
    QTest::newRow("two thousand lines, two in it") << 2000 << QVector<int>{5, 1998} << true;
    QTest::newRow("two thousand lines, a real error beside them") << 2000 << QVector<int>{-1} << false;
}

// Past what can be tried in full, the readings that move few lines: found
// where they hold, the rest a break, never taken as holding.
void StatementReadingTest::ManyOpenLines()
{
    QFETCH(int, lines);
    QFETCH(QVector<int>, entering);
    QFETCH(bool, holds);
    std::mt19937 random(7);
    Weights weights(lines, QVector<int>{0, 1, -1});
    QVector<ReadingSum> sums(2);
    for (ReadingSum &sum : sums) {
        sum.tolerance = 0.005 * 3;
        for (int j = 0; j < lines; ++j)
            sum.terms.append({j, 1000.0 + Cents(random, 90000000)});
    }
    for (const int j : entering) {
        for (ReadingSum &sum : sums)
            sum.figure += j >= 0 ? sum.terms.at(j).second : 1000.0;
    }
    const StatementReading reading = DecideReading(weights, sums);
    QCOMPARE(HoldingOf(reading), holds ? 2 : 0);
    QVector<int> moved;
    for (int j = 0; j < lines; ++j) {
        if (reading.choice.at(j) != 0)
            moved << j;
    }
    QCOMPARE(moved, holds ? entering : QVector<int>{});
}

// A line takes one weight in every sum it enters: a reading that mends the
// one column by breaking the other is none, one that mends a column the
// other breaks under any reading is.
void StatementReadingTest::OneReadingForBothSums()
{
    const Weights weights{{1, -1}};
    ReadingSum closing{-5.25, 0.01, {{0, 5.25}}};  // holds only subtracted
    ReadingSum opening{3.5, 0.01, {{0, 3.5}}};     // holds only as the form has it
    StatementReading reading = DecideReading(weights, {closing, opening});
    QCOMPARE(reading.choice, QVector<int>{0});
    QCOMPARE(reading.holds, (QVector<bool>{false, true}));
    opening.figure = 1000.0;  // broken whichever way
    reading = DecideReading(weights, {closing, opening});
    QCOMPARE(reading.choice, QVector<int>{1});
    QCOMPARE(reading.holds, (QVector<bool>{true, false}));
}

// Of readings that hold, the one that moves fewest lines: one line for
// two of the same sum; and of sums kept alike, the one kept by fewer.
void StatementReadingTest::FewestLinesMoved()
{
    Weights weights{{0, 1}, {0, 1}, {0, 1}};
    StatementReading reading = DecideReading(weights, {{20.24, 0.01, {{0, 10.12}, {1, 10.12}, {2, 20.24}}}});
    QCOMPARE(reading.choice, (QVector<int>{0, 0, 1}));
    weights = {{0, 1}, {0, 1}};
    const ReadingSum first{3.33, 0.01, {{0, 1.11}, {1, 2.22}}};   // both lines
    const ReadingSum second{5.55, 0.01, {{0, 5.55}, {1, 6.66}}};  // the first alone
    reading = DecideReading(weights, {first, second});
    QCOMPARE(reading.choice, (QVector<int>{1, 0}));
    QCOMPARE(reading.holds, (QVector<bool>{false, true}));
}

// Sums that share no open line are decided apart: one that breaks moves
// no line of another.
void StatementReadingTest::GroupsApart()
{
    const Weights weights{{1, -1}, {0, 1}};
    const ReadingSum flipped{-12.34, 0.01, {{0, 12.34}}};
    const ReadingSum broken{1000.0, 0.01, {{1, 56.78}}};
    const ReadingSum fixed{7.0, 0.01, {}};
    const StatementReading reading = DecideReading(weights, {flipped, broken, fixed});
    QCOMPARE(reading.choice, (QVector<int>{1, 0}));
    QCOMPARE(reading.holds, (QVector<bool>{true, false, false}));
}

QTEST_GUILESS_MAIN(StatementReadingTest)
#include "statement_reading_test.moc"
