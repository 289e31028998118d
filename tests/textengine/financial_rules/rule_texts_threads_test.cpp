#include "tests/textengine/financial_rules/rule_text_draw.h"

#include <QtTest>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

StatementFixture Company()
{
    StatementFixture statements;
    statements.Asset(QStringLiteral("货币资金"), 200, 50)
        .Asset(QStringLiteral("应收账款"), 100, 300)
        .Asset(QStringLiteral("存货"), 100, 300)
        .Asset(QStringLiteral("流动资产合计"), 500, 400)
        .Asset(QStringLiteral("资产合计"), 1100, 1000)
        .Liability(QStringLiteral("流动负债合计"), 150, 350)
        .Equity(QStringLiteral("实收资本"), 500, 400)
        .Income(IncomeLine::Revenue, 1000, 2000)
        .Income(IncomeLine::CostOfRevenue, 900)
        .Income(IncomeLine::SellingExpenses, 1200, 100)
        .Income(IncomeLine::InvestmentIncome, 50)
        .Income(IncomeLine::NetProfit, 80, 20);
    return statements;
}

}   // namespace

// The product engine drawn from several threads at once, as the analysis
// worker and report-centre tasks do: every text stays one of its pool.
class RuleTextsThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void ConcurrentCallsGiveTextsOfTheirPools();
};

void RuleTextsThreadsTest::ConcurrentCallsGiveTextsOfTheirPools()
{
    const StatementFixture statements = Company();
    const RuleTextOperation operations[] = {
        &FinancialTexts::StrengthRuleTitle,       &FinancialTexts::StrengthRuleDescription,
        &FinancialTexts::WeaknessRuleTitle,       &FinancialTexts::WeaknessRuleDescription,
        &FinancialTexts::WeaknessSuggestionTitle, &FinancialTexts::WeaknessSuggestionText,
    };
    // The pools, read through an installed picker before the threads start.
    std::map<std::pair<int, int>, QSet<QString>> pools;
    for (int op = 0; op < 6; ++op) {
        for (int id = op < 2 ? 0 : 19; id <= (op < 2 ? 18 : 82); ++id) {
            const QStringList texts = PoolTexts(operations[op], statements, id);
            pools[{op, id}] = QSet<QString>(texts.begin(), texts.end());
        }
    }

    std::atomic<int> strays {0};
    std::atomic<int> calls {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            const FinancialTexts texts;
            for (int round = 0; round < 40; ++round) {
                for (int id = 0; id <= 82; ++id) {
                    const int op = (t + round + id) % 6;
                    if ((op < 2) != (id <= 18))
                        continue;
                    const QString text = (texts.*operations[op])(statements, id, 0);
                    const QSet<QString> &pool = pools.at({op, id});
                    if (pool.isEmpty() ? !text.isEmpty() : !pool.contains(text))
                        ++strays;
                    ++calls;
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(strays.load(), 0);
    QVERIFY(calls.load() > 1000);
}

QTEST_GUILESS_MAIN(RuleTextsThreadsTest)
#include "rule_texts_threads_test.moc"
