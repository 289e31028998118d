/*
 * Collects each possible wording of two texts with a fixed picker, then lets several threads draw
 * the same texts with the default picker and counts results outside those pools. The pools must be
 * complete before the threads start, since the threads read them without a lock.
 */
#include "equity_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

#include <set>
#include <thread>
#include <vector>

// The texts drawn from several threads at once through the product's own
// engine: every result stays one of the phrasings of its case.
class StatementTextsThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void ConcurrentDraws();
};

void StatementTextsThreadsTest::ConcurrentDraws()
{
    EquityFixture insolvent;
    insolvent.EquityTotal(1000, -200);
    const FinancialStatementSet trendSet = insolvent.Set();
    ItemTextFixture revenue;
    revenue.Income(IncomeLine::Revenue, 0, 100);
    const FinancialStatementSet zeroRevenue = revenue.Set();
    const FinancialTexts texts;

    // Every phrasing of the two one-draw cases, by index.
    std::set<QString> trendPool;
    std::set<QString> marginPool;
    for (quint32 i = 0; i < 18; ++i) {
        // The picker is declared before its installer and so outlives it.
        FixedIndexPicker picker(i);
        const ScopedRandomPicker installed(picker);
        trendPool.insert(texts.EquityTrendText(trendSet, 0));
        marginPool.insert(texts.GrossMarginVavorari(zeroRevenue, 0));
    }
    QCOMPARE(trendPool.size(), size_t(18));
    // Indices past the seventh phrasing add nothing new to this set.
    QCOMPARE(marginPool.size(), size_t(7));

    const int threads = 4;
    const int rounds = 300;
    // One counter per thread, sized beforehand, so no two threads write the same element.
    std::vector<int> outside(threads, 0);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < rounds; ++i) {
                // Workers only count; QCOMPARE would merely return from the lambda.
                if (trendPool.count(texts.EquityTrendText(trendSet, 0)) == 0)
                    ++outside[t];
                if (marginPool.count(texts.GrossMarginVavorari(zeroRevenue, 0)) == 0)
                    ++outside[t];
            }
        });
    }
    // The counters may be read only after every join.
    for (std::thread &worker : workers)
        worker.join();
    for (int t = 0; t < threads; ++t)
        QCOMPARE(outside[t], 0);
}

QTEST_GUILESS_MAIN(StatementTextsThreadsTest)
#include "statement_texts_threads_test.moc"
