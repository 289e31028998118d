#include "tests/textengine/financial_rules/rule_text_draw.h"
#include "textengine/financial_rules/financial_rule_runner.h"

#include <QtTest>

namespace {

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Strength 0 (a profit above the scale) and weakness 73 (negative short-term
// loans) alone, with the opening figures of an established company.
StatementFixture Company(double netProfit)
{
    StatementFixture statements;
    statements.Asset(QStringLiteral("货币资金"), 100, 100)
        .Asset(QStringLiteral("固定资产"), 100, 100)
        .Liability(QStringLiteral("短期借款"), 0, -2)
        .Equity(QStringLiteral("实收资本"), 100, 100)
        .Income(IncomeLine::Revenue, 100, 100)
        .Income(IncomeLine::CostOfRevenue, 70, 70)
        .Income(IncomeLine::NetProfit, netProfit, 0);
    return statements;
}

struct Run {
    bool ok = false;
    FinancialRuleResults results;
    QString error;
    std::vector<quint32> bounds;
};

Run RunWith(const FinancialStatementSet &statements, FinancialRuleResults results = {})
{
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    Run run;
    run.results = results;
    run.ok = RunHistoricalRules(statements, 0, run.results, run.error);
    run.bounds = picker.Bounds();
    return run;
}

}   // namespace

class FinancialRuleRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void UnitTexts_data();
    void UnitTexts();
    void StrengthsOnlyAboveZeroProfit_data();
    void StrengthsOnlyAboveZeroProfit();
    void TextsInTheOrderOfCalls();
    void EarlierContentIsReplacedAndTheCallersSetUntouched();
    void NothingFoundStillWritesTheConclusion();
};

void FinancialRuleRunnerTest::UnitTexts_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("人民币万元") << Utf8("人民币万元") << Utf8("万元");
    QTest::newRow("千元") << Utf8("千元") << Utf8("元");
    QTest::newRow("元") << Utf8("元") << Utf8("元");
    QTest::newRow("empty") << QString() << Utf8("元");
    QTest::newRow("USD") << QStringLiteral("USD") << QStringLiteral("USD");
}

void FinancialRuleRunnerTest::UnitTexts()
{
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(NormaliseAmountUnit(unit), expected);
}

void FinancialRuleRunnerTest::StrengthsOnlyAboveZeroProfit_data()
{
    QTest::addColumn<double>("netProfit");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("strengths");
    QTest::newRow("profit above 10 万元") << 10.01 << Utf8("万元") << 1;
    QTest::newRow("人民币万元 reads 万元") << 10.01 << Utf8("人民币万元") << 1;
    QTest::newRow("USD keeps the 万元 thresholds") << 10.01 << QStringLiteral("USD") << 1;
    QTest::newRow("empty unit reads 元") << 10.01 << QString() << 0;
    QTest::newRow("千元 reads 元") << 10.01 << Utf8("千元") << 0;
    QTest::newRow("profit 0") << 0.0 << Utf8("万元") << 0;
    QTest::newRow("loss") << -10.01 << Utf8("万元") << 0;
    QTest::newRow("NaN profit") << qQNaN() << Utf8("万元") << 0;
}

void FinancialRuleRunnerTest::StrengthsOnlyAboveZeroProfit()
{
    QFETCH(double, netProfit);
    QFETCH(QString, unit);
    QFETCH(int, strengths);
    StatementFixture statements = Company(netProfit);
    statements.Unit(unit);
    const Run run = RunWith(statements);
    QVERIFY(run.ok);
    QCOMPARE(run.results.strengthTitles.size(), strengths);
    QCOMPARE(run.results.strengthDescriptions.size(), strengths);
    if (strengths)
        QCOMPARE(run.results.strengthTitles.first(), Utf8("盈利规模超行业"));
    // The weaknesses are asked for whatever the profit (read in 元, the
    // small amounts give the cash shortage instead of the negative loans).
    const int weaknesses = run.results.weaknessTitles.size();
    QVERIFY(weaknesses >= 1);
    QCOMPARE(run.results.weaknessDescriptions.size(), weaknesses);
    QCOMPARE(run.results.suggestionTitles.size(), weaknesses);
    QCOMPARE(run.results.suggestionTexts.size(), weaknesses);
}

void FinancialRuleRunnerTest::TextsInTheOrderOfCalls()
{
    // Title and description of strength 0, then the four texts of weakness
    // 73, then the conclusion; one draw each over its pool.
    const Run run = RunWith(Company(20));
    QVERIFY(run.ok);
    QVERIFY(run.bounds.size() > 6);
    QCOMPARE(std::vector<quint32>(run.bounds.begin(), run.bounds.begin() + 6),
             (std::vector<quint32> {7, 6, 5, 4, 4, 4}));
    QCOMPARE(run.results.strengthDescriptions.first(), Utf8("本期净利润 20.00 万元，超过行业平均水平"));
    QCOMPARE(
        run.results.weaknessDescriptions.first(),
        Utf8("期末短期借款 -2.00 万元，可能存在账务处理错误（如多还款项未冲销）或资金往来异常，影响债务核算准确性"));
    QCOMPARE(run.results.suggestionTexts.first(),
             Utf8("企业应核查短期借款负值成因，纠正账务错误或厘清异常往来，确保债务核算准确"));
}

void FinancialRuleRunnerTest::EarlierContentIsReplacedAndTheCallersSetUntouched()
{
    FinancialRuleResults old;
    old.strengthTitles = QStringList {QStringLiteral("old")};
    old.suggestionTexts = QStringList {QStringLiteral("old"), QStringLiteral("older")};
    old.conclusion = QStringLiteral("old");
    StatementFixture statements = Company(-1);
    statements.Unit(Utf8("人民币万元"));
    const Run run = RunWith(statements, old);
    QVERIFY(run.ok);
    QVERIFY(run.error.isEmpty());
    QVERIFY(run.results.strengthTitles.isEmpty());
    QCOMPARE(run.results.suggestionTexts.size(), 1);
    QVERIFY(run.results.conclusion != QStringLiteral("old"));
    QCOMPARE(statements.Set().unit, Utf8("人民币万元"));
}

void FinancialRuleRunnerTest::NothingFoundStillWritesTheConclusion()
{
    // A quiet, loss-free company with no strength or weakness.
    StatementFixture statements;
    statements.Asset(QStringLiteral("货币资金"), 100, 100)
        .Asset(QStringLiteral("固定资产"), 100, 100)
        .Equity(QStringLiteral("实收资本"), 100, 100)
        .Income(IncomeLine::Revenue, 100, 100)
        .Income(IncomeLine::CostOfRevenue, 50, 50);
    const Run run = RunWith(statements);
    QVERIFY(run.ok);
    QVERIFY(run.results.strengthTitles.isEmpty());
    QVERIFY(run.results.weaknessTitles.isEmpty());
    QVERIFY(run.results.suggestionTexts.isEmpty());
    QVERIFY(!run.results.conclusion.isEmpty());
}

QTEST_GUILESS_MAIN(FinancialRuleRunnerTest)
#include "financial_rule_runner_test.moc"
