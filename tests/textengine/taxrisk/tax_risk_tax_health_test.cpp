#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

double Single(float value)
{
    return static_cast<double>(value);
}

StatementBuilder Yuan()
{
    return StatementBuilder().Unit(QStringLiteral("元"));
}

// A plain company: revenue 1000 万, cost 700 万, expenses 200 万, income tax
// 1.5 % of revenue, taxes payable and surcharges in line; manufacturing
// finds nothing in its tax burden, costs or taxes.
StatementBuilder Plain()
{
    return Yuan()
        .Item(QStringLiteral("应交税费"), 0, 500000)
        .Line(IncomeLine::Revenue, 10000000)
        .Line(IncomeLine::CostOfRevenue, 7000000)
        .Line(IncomeLine::SellingExpenses, 1000000)
        .Line(IncomeLine::AdministrativeExpenses, 900000)
        .Line(IncomeLine::ResearchExpenses, 100000)
        .Line(IncomeLine::FinanceExpenses, 100000)
        .Line(IncomeLine::TaxesAndSurcharges, 60000)
        .Line(IncomeLine::TotalProfit, 800000)
        .Line(IncomeLine::IncomeTaxExpense, 200000);
}

struct Expected {
    int dimension;
    bool evaluated;
    double score;
};

}   // namespace

Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(std::vector<double>)

class TaxHealthTest : public QObject
{
    Q_OBJECT

private slots:
    void Units_data();
    void Units();
    void BalanceSheetInWan();
    void Dimension_data();
    void Dimension();
    void OverallScore_data();
    void OverallScore();
    void CallerSetUntouched();
};

void TaxHealthTest::Units_data()
{
    QTest::addColumn<QString>("balanceUnit");
    QTest::addColumn<QString>("incomeUnit");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("元 and 元") << QStringLiteral("元") << QStringLiteral("元") << true;
    QTest::newRow("万元 and 元") << QStringLiteral("万元") << QStringLiteral("元") << true;
    QTest::newRow("千元 reads as yuan") << QStringLiteral("千元") << QStringLiteral("千元") << true;
    QTest::newRow("balance sheet in 千") << QStringLiteral("千") << QStringLiteral("元") << false;
    QTest::newRow("income statement without unit") << QStringLiteral("元") << QString() << false;
}

void TaxHealthTest::Units()
{
    QFETCH(QString, balanceUnit);
    QFETCH(QString, incomeUnit);
    QFETCH(bool, accepted);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    const FinancialStatementSet set = Plain().BalanceUnit(balanceUnit).IncomeUnit(incomeUnit).Set();
    TaxRiskScore score;
    QCOMPARE(TaxRiskTexts::EvaluateTaxHealth(set, score, 1, 1, 2, 0), accepted);
    if (accepted) {
        QVERIFY(!score.verdict.isEmpty());
        return;
    }
    // Left exactly as the caller made it.
    const TaxRiskScore fresh;
    QCOMPARE(score.overallScore, 0);
    QVERIFY(score.verdict.isEmpty() && score.summary.isEmpty());
    QVERIFY(score.normalNotes.isEmpty() && score.abnormalNotes.isEmpty());
    for (int i = 0; i < kTaxDimensionCount; ++i) {
        QCOMPARE(score.dimensions[i].id, i);
        QCOMPARE(score.dimensions[i].evaluated, false);
        QCOMPARE(score.dimensions[i].score, 1.0);
        QCOMPARE(score.dimensions[i].weight, 0.0);
    }
    QVERIFY(picker.Bounds().empty());
}

void TaxHealthTest::BalanceSheetInWan()
{
    // Large balances in 万元 give what the same balances in 元 give.
    const auto build = [](const QString &unit, double scale) {
        return Plain()
            .BalanceUnit(unit)
            .Item(QStringLiteral("流动资产合计"), 0, 2000000 * scale)
            .Item(QStringLiteral("存货"), 100000 * scale, 1500000 * scale)
            .Item(QStringLiteral("其他应付款"), 0, 4000000 * scale)
            .Item(QStringLiteral("资本公积"), 0, 5000000 * scale)
            .Set();
    };
    FinancialStatementSet wan = build(QStringLiteral("万元"), 0.0001);
    wan.items.first().closing = 50;   // 应交税费 of 50 万元
    const FinancialStatementSet yuan = build(QStringLiteral("元"), 1.0);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    TaxRiskScore fromWan;
    TaxRiskScore fromYuan;
    QVERIFY(TaxRiskTexts::EvaluateTaxHealth(wan, fromWan, 1, 0, 2, 0));
    QVERIFY(TaxRiskTexts::EvaluateTaxHealth(yuan, fromYuan, 1, 0, 2, 0));
    QCOMPARE(fromWan.overallScore, fromYuan.overallScore);
    for (int i = 0; i < kTaxDimensionCount; ++i) {
        QCOMPARE(fromWan.dimensions[i].evaluated, fromYuan.dimensions[i].evaluated);
        QCOMPARE(fromWan.dimensions[i].score, fromYuan.dimensions[i].score);
    }
    QVERIFY(fromYuan.Dimension(TaxDimension::AssetAccounts).score < 1.0);
    QVERIFY(fromYuan.Dimension(TaxDimension::CurrentAccounts).score < 1.0);
}

void TaxHealthTest::Dimension_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<int>("taxpayerType");
    QTest::addColumn<int>("enterpriseSize");
    QTest::addColumn<Expected>("expected");

    const int burden = static_cast<int>(TaxDimension::TaxBurden);
    const int accounts = static_cast<int>(TaxDimension::CurrentAccounts);
    const int costs = static_cast<int>(TaxDimension::CostsAndExpenses);
    const int equity = static_cast<int>(TaxDimension::OwnersEquity);
    const int assets = static_cast<int>(TaxDimension::AssetAccounts);
    const int taxes = static_cast<int>(TaxDimension::TaxesPayable);
    const int gains = static_cast<int>(TaxDimension::ProfitGains);

    // Tax burden
    QTest::newRow("plain company: nothing in its tax burden")
        << Plain().Set() << 1u << 0 << 2 << Expected {burden, true, 1.0};
    QTest::newRow("no revenue, large cost, no expenses") << Yuan().Line(IncomeLine::CostOfRevenue, 400000).Set() << 1u
                                                         << 0 << 2 << Expected {burden, true, 1.0 - Single(0.3f)};
    QTest::newRow("no revenue, large cost and expenses")
        << Yuan().Line(IncomeLine::CostOfRevenue, 400000).Line(IncomeLine::AdministrativeExpenses, 400000).Set() << 1u
        << 0 << 2 << Expected {burden, true, 0.5};
    QTest::newRow("no revenue, cost of exactly 300000, large expenses")
        << Yuan().Line(IncomeLine::CostOfRevenue, 300000).Line(IncomeLine::SellingExpenses, 300001).Set() << 1u << 0
        << 2 << Expected {burden, true, 1.0 - Single(0.3f)};
    QTest::newRow("no industry: every bound is 0, so a positive margin and income tax stand out")
        << Yuan()
               .Line(IncomeLine::Revenue, 1000000)
               .Line(IncomeLine::CostOfRevenue, 500000)
               .Line(IncomeLine::IncomeTaxExpense, 20000)
               .Set()
        << 10u << 0 << 2 << Expected {burden, true, 1.0 - 2 * Single(0.1f)};
    // Manufacturing, small revenue: margin 90 %, no expenses, income tax 5 %
    // (above its ceiling): tests 1 and 10 heavy; 12, 14 and 17 light.
    QTest::newRow("high margin, no expenses, high income tax, small revenue")
        << Yuan()
               .Line(IncomeLine::Revenue, 200000)
               .Line(IncomeLine::CostOfRevenue, 20000)
               .Line(IncomeLine::IncomeTaxExpense, 10000)
               .Set()
        << 1u << 0 << 2 << Expected {burden, true, 1.0 - 2 * Single(0.15f) - 3 * Single(0.05f)};
    // The VAT burden counts for a general taxpayer with a city-tax line:
    // 7000 / 0.07 / 1000 万 is 1 %, below the 3 % floor (test 15, light).
    {
        FinancialStatementSet set = Plain().Line(IncomeLine::CityConstructionTax, 7000).Set();
        set.figures.hasCityTaxLine = true;
        QTest::newRow("general taxpayer with a low VAT burden")
            << set << 1u << 1 << 2 << Expected {burden, true, 1.0 - Single(0.1f)};
        QTest::newRow("small-scale taxpayer: no VAT burden") << set << 1u << 0 << 2 << Expected {burden, true, 1.0};
        // Small-micro halves the rate: 2 %, still below 3 %.
        QTest::newRow("small-micro general taxpayer")
            << set << 1u << 1 << 0 << Expected {burden, true, 1.0 - Single(0.1f)};
    }

    // Current accounts
    QTest::newRow("no other receivables, payables or advances: not evaluated")
        << Plain().Item(QStringLiteral("应收账款"), 0, 900000).Set() << 1u << 0 << 2 << Expected {accounts, false, 1.0};
    QTest::newRow("contract liabilities 40 % of revenue")
        << Yuan().Item(QStringLiteral("合同负债"), 0, 400000).Line(IncomeLine::Revenue, 1000000).Set() << 1u << 0 << 2
        << Expected {accounts, true, 1.0 - 0.25 - Single(0.2f)};
    QTest::newRow("other receivables at 15 % of revenue, a small share")
        << Yuan().Item(QStringLiteral("其他应收款"), 0, 300000.5).Line(IncomeLine::Revenue, 2000000).Set() << 1u << 0
        << 2 << Expected {accounts, true, 1.0 - Single(0.1f)};
    QTest::newRow("negative advances by their fallback name, no revenue")
        << Yuan().Item(QStringLiteral("预收款项"), 0, -400000).Set() << 1u << 0 << 2
        << Expected {accounts, true, 1.0 - Single(0.2f)};
    QTest::newRow("hidden assets: negative receivables lift assets above 5000 万")
        << Yuan()
               .Item(QStringLiteral("应收账款"), 0, -2000000)
               .Item(QStringLiteral("资产合计"), 0, 49000000)
               .Line(IncomeLine::TotalProfit, 1000000)
               .Line(IncomeLine::IncomeTaxExpense, 50000)
               .Set()
        << 1u << 0 << 2 << Expected {accounts, false, 0.5};
    QTest::newRow("hidden assets: income tax above 5 % of profit") << Yuan()
                                                                          .Item(QStringLiteral("应收账款"), 0, -2000000)
                                                                          .Item(QStringLiteral("资产合计"), 0, 49000000)
                                                                          .Line(IncomeLine::TotalProfit, 1000000)
                                                                          .Line(IncomeLine::IncomeTaxExpense, 50001)
                                                                          .Set()
                                                                   << 1u << 0 << 2 << Expected {accounts, false, 1.0};

    // Costs and expenses
    QTest::newRow("all zero: no revenue and nothing spent")
        << Yuan().Set() << 1u << 0 << 2 << Expected {costs, true, 1.0 - Single(0.3f)};
    QTest::newRow("no revenue, large cost, no research") << Yuan().Line(IncomeLine::CostOfRevenue, 400000).Set() << 1u
                                                         << 0 << 2 << Expected {costs, true, 1.0 - Single(0.33f)};
    QTest::newRow("no revenue, large cost, some research")
        << Yuan().Line(IncomeLine::CostOfRevenue, 400000).Line(IncomeLine::ResearchExpenses, 1000).Set() << 1u << 0 << 2
        << Expected {costs, true, 0.75};
    QTest::newRow("no revenue, entertainment just above 16666.67")
        << Yuan().Line(IncomeLine::CostOfRevenue, 1).Line(IncomeLine::EntertainmentExpenses, 16666.67).Set() << 1u << 0
        << 2 << Expected {costs, true, 1.0 - Single(0.08f)};
    QTest::newRow("cost ratio above the band, large cost, no research")
        << Plain().Line(IncomeLine::CostOfRevenue, 9000000).Line(IncomeLine::ResearchExpenses, 0).Set() << 1u << 0 << 2
        << Expected {costs, true, 1.0 - Single(0.33f)};
    QTest::newRow("entertainment above 2 % of revenue") << Plain().Line(IncomeLine::EntertainmentExpenses, 250000).Set()
                                                        << 1u << 0 << 2 << Expected {costs, true, 1.0 - Single(0.15f)};

    // Owners' equity
    QTest::newRow("unchanged, retained earnings below 10 万: not evaluated")
        << Yuan().Item(QStringLiteral("未分配利润"), 99999, 99999).Set() << 1u << 0 << 2
        << Expected {equity, false, 1.0};
    QTest::newRow("unchanged, retained earnings of 10 万: evaluated")
        << Yuan().Item(QStringLiteral("未分配利润"), 100000, 100000).Set() << 1u << 0 << 2
        << Expected {equity, true, 1.0};
    QTest::newRow("capital reserve up by 40 万: half a quarter")
        << Yuan().Item(QStringLiteral("资本公积"), 0, 400000).Set() << 1u << 0 << 2
        << Expected {equity, true, 1.0 - 0.5 / 4};
    QTest::newRow("paid-in capital by its last name up by 400 万")
        << Yuan().Item(QStringLiteral("实收资本"), 1000000, 5000000).Set() << 1u << 0 << 2
        << Expected {equity, true, 0.75};
    {
        StatementBuilder all = Yuan();
        for (const char *name : {"实收资本", "资本公积", "未分配利润", "盈余公积", "其他综合收益", "专项储备"})
            all.Item(QString::fromUtf8(name), 0, 3000001);
        QTest::newRow("every line moved by more than 300 万: floored")
            << all.Set() << 1u << 0 << 2 << Expected {equity, true, Single(0.05f)};
    }

    // Asset accounts
    QTest::newRow("no asset account: not evaluated") << Plain().Set() << 1u << 0 << 2 << Expected {assets, false, 1.0};
    QTest::newRow("inventory large and above its share, grown")
        << Yuan().Item(QStringLiteral("流动资产合计"), 0, 1000000).Item(QStringLiteral("存货"), 0, 600000).Set() << 1u
        << 0 << 2 << Expected {assets, true, 1.0 - 2 * Single(0.2f)};
    QTest::newRow("inventory grown but within its share")
        << Yuan().Item(QStringLiteral("流动资产合计"), 0, 2000000).Item(QStringLiteral("存货"), 0, 600000).Set() << 1u
        << 0 << 2 << Expected {assets, true, 1.0 - Single(0.1f)};
    QTest::newRow("inventory without a base")
        << Yuan().Item(QStringLiteral("存货"), 0, 600000).Set() << 1u << 0 << 2 << Expected {assets, true, 1.0};
    QTest::newRow("non-current base from total less current assets")
        << Yuan()
               .Item(QStringLiteral("流动资产合计"), 0, 1000000)
               .Item(QStringLiteral("资产合计"), 0, 2000000)
               .Item(QStringLiteral("可供出售金融资产"), 400000, 400000)
               .Set()
        << 1u << 0 << 2 << Expected {assets, true, 1.0 - Single(0.2f)};
    QTest::newRow("equity investments against the equity section less its subtotal")
        << Yuan()
               .Item(QStringLiteral("长期股权投资"), 400000, 400000)
               .Item(QStringLiteral("所有者权益"), 0, 0)
               .Child(QStringLiteral("资本公积"), 0, 300000)
               .Child(QStringLiteral("资本公积其中"), 0, 100000)
               .Child(QStringLiteral("未分配利润"), 0, 400000)
               .Set()
        << 1u << 0 << 2 << Expected {assets, true, 1.0 - Single(0.2f)};

    // Taxes payable
    QTest::newRow("plain company pays its taxes") << Plain().Set() << 1u << 0 << 2 << Expected {taxes, true, 1.0};
    {
        FinancialStatementSet set = Plain().Set();
        set.items.first().name = QStringLiteral("应交税金");
        QTest::newRow("taxes payable under its old name") << set << 1u << 0 << 2 << Expected {taxes, true, 1.0};
        set.items.first().closing = 0;
        QTest::newRow("taxes payable 0 on a large revenue")
            << set << 1u << 0 << 2 << Expected {taxes, true, 1.0 - Single(0.2f)};
        set.items.first().closing = -400000;
        QTest::newRow("taxes payable below -30 万")
            << set << 1u << 0 << 2 << Expected {taxes, true, 1.0 - Single(0.33f)};
    }
    QTest::newRow("income tax 0 on a small profit, no revenue")
        << Yuan().Line(IncomeLine::TotalProfit, 1000).Set() << 1u << 0 << 2
        << Expected {taxes, true, 1.0 - Single(0.3f)};
    QTest::newRow("surcharges below 0.15 % of revenue") << Plain().Line(IncomeLine::TaxesAndSurcharges, 14000).Set()
                                                        << 1u << 0 << 2 << Expected {taxes, true, 1.0 - Single(0.1f)};

    // Profit gains
    QTest::newRow("no gain or loss lines: not evaluated")
        << Plain().Set() << 1u << 0 << 2 << Expected {gains, false, 1.0};
    QTest::newRow("large other income within both shares")
        << Plain().Line(IncomeLine::OtherIncome, 200000).Line(IncomeLine::TotalProfit, 10000000).Set() << 1u << 0 << 2
        << Expected {gains, true, 1.0};
    QTest::newRow("large investment income, neither share")
        << Plain().Line(IncomeLine::InvestmentIncome, 400000).Line(IncomeLine::TotalProfit, 10000000).Set() << 1u << 0
        << 2 << Expected {gains, true, 1.0 - Single(0.1f)};
    QTest::newRow("small loss above its profit share") << Plain().Line(IncomeLine::AssetImpairmentLoss, -300000).Set()
                                                       << 1u << 0 << 2 << Expected {gains, true, 1.0 - Single(0.3f)};
    QTest::newRow("large loss on a loss-making company, revenue share")
        << Yuan().Line(IncomeLine::Revenue, 1000000).Line(IncomeLine::CreditImpairmentLoss, -400000).Set() << 1u << 0
        << 2 << Expected {gains, true, 1.0 - Single(0.2f)};
    // The 2018 form prints the same losses positive.
    QTest::newRow("2018 small loss above its profit share")
        << Plain().ImpairmentSign(-1).Line(IncomeLine::AssetImpairmentLoss, 300000).Set() << 1u << 0 << 2
        << Expected {gains, true, 1.0 - Single(0.3f)};
    QTest::newRow("2018 large loss on a loss-making company, revenue share")
        << Yuan()
               .ImpairmentSign(-1)
               .Line(IncomeLine::Revenue, 1000000)
               .Line(IncomeLine::CreditImpairmentLoss, 400000)
               .Set()
        << 1u << 0 << 2 << Expected {gains, true, 1.0 - Single(0.2f)};
}

void TaxHealthTest::Dimension()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(unsigned, industry);
    QFETCH(int, taxpayerType);
    QFETCH(int, enterpriseSize);
    QFETCH(Expected, expected);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    TaxRiskScore score;
    QVERIFY(TaxRiskTexts::EvaluateTaxHealth(statements, score, industry, taxpayerType, enterpriseSize, 0));
    const TaxDimensionScore &dim = score.dimensions[static_cast<size_t>(expected.dimension)];
    QCOMPARE(dim.id, expected.dimension);
    QCOMPARE(dim.evaluated, expected.evaluated);
    QCOMPARE(dim.score, expected.score);
}

void TaxHealthTest::OverallScore_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<int>("overall");
    QTest::addColumn<std::vector<double>>("weights");

    const std::vector<double> withoutGains {3, 2, 1.5, 1, 1, 1.5, 0};
    const std::vector<double> withGains {2.5, 2, 1.5, 1, 1, 1, 1};
    // 30 + 20 + 15 * 0.7 + 10 + 10 + 15.
    QTest::newRow("all figures 0") << Yuan().Set() << 95 << withoutGains;
    QTest::newRow("plain company") << Plain().Set() << 100 << withoutGains;
    // 25 + 20 + 15 + 10 + 10 + 10 + 10 * (1 - 0.1 single), just below 99.
    QTest::newRow("plain company with a large investment income")
        << Plain().Line(IncomeLine::InvestmentIncome, 400000).Line(IncomeLine::TotalProfit, 10000000).Set() << 98
        << withGains;
}

void TaxHealthTest::OverallScore()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(int, overall);
    QFETCH(std::vector<double>, weights);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    TaxRiskScore score;
    QVERIFY(TaxRiskTexts::EvaluateTaxHealth(statements, score, 1, 0, 2, 0));
    QCOMPARE(score.overallScore, overall);
    for (int i = 0; i < kTaxDimensionCount; ++i)
        QCOMPARE(score.dimensions[i].weight, weights[static_cast<size_t>(i)]);
}

void TaxHealthTest::CallerSetUntouched()
{
    const FinancialStatementSet set = Plain().BalanceUnit(QStringLiteral("万元")).Set();
    TaxRiskScore score;
    QVERIFY(TaxRiskTexts::EvaluateTaxHealth(set, score, 1, 0, 2, 0));
    QCOMPARE(set.unit, QStringLiteral("万元"));
    QCOMPARE(set.items.first().closing, 500000.0);
    QCOMPARE(set.figures.Line(IncomeLine::Revenue).current, 10000000.0);
}

QTEST_GUILESS_MAIN(TaxHealthTest)
#include "tax_risk_tax_health_test.moc"
