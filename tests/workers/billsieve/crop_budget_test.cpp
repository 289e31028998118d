/*
 * Checks that a pixel budget shared by several threads is granted in the order of the turns, not
 * in the order in which the threads arrive. Each data row holds a budget and the amounts wanted by
 * successive turns. InOrder works out the expected grants on one thread, and the test compares
 * them with the answers CropBudget gave to competing threads.
 */
#include "workers/billsieve/smart_crop.h"

#include <QtTest>

#include <thread>
#include <vector>

namespace {

using Amounts = std::vector<std::int64_t>; // pixels per turn; 0 passes

// The outcomes of the turns taken one after another.
std::vector<bool> InOrder(std::int64_t budget, const Amounts &amounts)
{
    std::vector<bool> spent;
    for (const std::int64_t pixels : amounts) {
        // A refused amount takes nothing from the budget, so a smaller one can still fit later.
        // With 300 left, the amounts 200, 200, 100 give true, false, true. A pass counts as false.
        const bool fits = pixels > 0 && pixels <= budget;
        if (fits)
            budget -= pixels;
        spent.push_back(fits);
    }
    return spent;
}

} // namespace

// Must stand outside the unnamed namespace; QFETCH needs it to carry the vector.
Q_DECLARE_METATYPE(Amounts)

class CropBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void TurnsTakenOutOfOrderEndAsInOrder_data();
    void TurnsTakenOutOfOrderEndAsInOrder();
};

void CropBudgetTest::TurnsTakenOutOfOrderEndAsInOrder_data()
{
    const std::int64_t largest = kLargestCropBitmap;
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<Amounts>("amounts");
    QTest::newRow("plenty") << qint64(kCropPixelBudget) << Amounts{2003960, 2003960, 0, 2003960, 2003960};
    QTest::newRow("the last one does not fit") << qint64(3 * largest) << Amounts{largest, largest, largest, 1};
    QTest::newRow("a pass leaves room") << qint64(2 * largest) << Amounts{largest, 0, largest, 1};
    QTest::newRow("an early refusal leaves room for a small one")
        << qint64(largest + 100) << Amounts{largest, 200, 100, 1};
    QTest::newRow("exactly used up") << qint64(300) << Amounts{100, 100, 100, 1, 0, 1};
    QTest::newRow("one too many largest") << qint64(64 * largest) << Amounts(65, largest);
}

// Each turn on a thread of its own, started last turn first: the decisions
// are those of the turns taken in order, however the threads run.
void CropBudgetTest::TurnsTakenOutOfOrderEndAsInOrder()
{
    QFETCH(qint64, budget);
    QFETCH(Amounts, amounts);
    for (int round = 0; round < 20; ++round) {
        CropBudget crop(budget);
        std::vector<int> turns;
        // Turns are taken here on one thread, so turns[i] belongs to amounts[i].
        for (std::size_t i = 0; i < amounts.size(); ++i)
            turns.push_back(crop.NextTurn());
        // Not vector<bool>: its packed bits would make neighbouring threads write to the same
        // byte.
        std::vector<char> spent(amounts.size(), 0);
        std::vector<std::thread> threads;
        for (std::size_t i = amounts.size(); i-- > 0;) {
            threads.emplace_back([&, i] {
                if (amounts[i] > 0)
                    spent[i] = crop.Spend(turns[i], amounts[i]);
                else
                    crop.Pass(turns[i]);
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        const std::vector<bool> expected = InOrder(budget, amounts);
        for (std::size_t i = 0; i < amounts.size(); ++i)
            QCOMPARE(bool(spent[i]), bool(expected[i]));
    }
}

QTEST_GUILESS_MAIN(CropBudgetTest)
#include "crop_budget_test.moc"
