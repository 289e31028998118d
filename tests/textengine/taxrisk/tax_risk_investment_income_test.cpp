#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

QString Gain(const QString &head, const QString &amount, const QString &before, const QString &share = QString(),
             const QString &after = QString())
{
    return head + amount + before + share + after;
}

const QString kInvestmentHead = QStringLiteral("投资收益本期金额 ");

} // namespace

class InvestmentIncomeTest : public QObject
{
    Q_OBJECT

private slots:
    void ShareSentence_data();
    void ShareSentence();
    void Notes_data();
    void Notes();
    void AccountPhrasings_data();
    void AccountPhrasings();
    void RiskPointPhrasings_data();
    void RiskPointPhrasings();
};

void InvestmentIncomeTest::ShareSentence_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("sentence");

    const auto set = [](const QString &unit, double profit, double revenue) {
        return StatementBuilder()
            .Unit(unit)
            .Line(IncomeLine::TotalProfit, profit)
            .Line(IncomeLine::Revenue, revenue)
            .Set();
    };
    const QString yuan = QStringLiteral("元");
    const QString wan = QStringLiteral("万元");
    QTest::newRow("300000 元 is a small gain in 万")
        << set(yuan, 0, 0) << 300000.0 << Gain(kInvestmentHead, QStringLiteral("30.00"), QStringLiteral(" 万元，绝对金额风险可控"));
    QTest::newRow("300000.01 元 is a large gain")
        << set(yuan, 0, 0) << 300000.01 << Gain(kInvestmentHead, QStringLiteral("30.00"), QStringLiteral(" 万元，绝对金额规模较大，需关注其存在的潜在风险"));
    QTest::newRow("30 万元 is small")
        << set(wan, -5, 0) << 30.0 << Gain(kInvestmentHead, QStringLiteral("30.00"), QStringLiteral(" 万元，绝对金额风险可控"));
    QTest::newRow("30.01 万元 is large")
        << set(wan, 0, -5) << 30.01 << Gain(kInvestmentHead, QStringLiteral("30.01"), QStringLiteral(" 万元，绝对金额规模较大，需关注其存在的潜在风险"));
    QTest::newRow("0.5 万元 never takes the 元 wording")
        << set(wan, 0, 0) << 0.5 << Gain(kInvestmentHead, QStringLiteral("0.50"), QStringLiteral(" 万元，绝对金额风险可控"));
    QTest::newRow("99.99 元 in the 元 wording")
        << set(yuan, 0, 0) << 99.99 << Gain(kInvestmentHead, QStringLiteral("99.99"), QStringLiteral(" 元，绝对金额风险可控"));
    QTest::newRow("100 元 in the 万 wording")
        << set(yuan, 0, 0) << 100.0 << Gain(kInvestmentHead, QStringLiteral("0.01"), QStringLiteral(" 万元，绝对金额风险可控"));
    QTest::newRow("large gain, half of profit")
        << set(yuan, 10000000, 1) << 5000000.0
        << Gain(kInvestmentHead, QStringLiteral("500.00"), QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("50%"),
                QStringLiteral("，占比较高是利润的重要组成部分，需关注该部分金额及占比较高的潜在风险"));
    QTest::newRow("share of exactly 0.3 is small")
        << set(yuan, 10000000, 1) << 3000000.0
        << Gain(kInvestmentHead, QStringLiteral("300.00"), QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("30%"),
                QStringLiteral("），金额虽大但相关占比风险可控"));
    QTest::newRow("share 0.30000001 is still below the bound")
        << set(yuan, 10000000, 1) << 3000000.1
        << Gain(kInvestmentHead, QStringLiteral("300.00"), QStringLiteral(" 万元，占当期利润总额的比例较小（"), QStringLiteral("30%"),
                QStringLiteral("），金额虽大但相关占比风险可控"));
    QTest::newRow("one yuan above 0.3 is high")
        << set(yuan, 10000000, 1) << 3000001.0
        << Gain(kInvestmentHead, QStringLiteral("300.00"), QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("30%"),
                QStringLiteral("，占比较高是利润的重要组成部分，需关注该部分金额及占比较高的潜在风险"));
    QTest::newRow("equal to profit")
        << set(yuan, 500000, 1) << 500000.0 << Gain(kInvestmentHead, QStringLiteral("50.00"), QStringLiteral(" 万元，占当期利润总额的比例为 100%，需关注该部分金额及占比 100% 的潜在风险"));
    QTest::newRow("above profit")
        << set(yuan, 400000, 1) << 600000.0
        << Gain(kInvestmentHead, QStringLiteral("60.00"), QStringLiteral(" 万元，占当期利润总额的比例为 "), QStringLiteral("150%"),
                QStringLiteral("，其金额已超过当期利润总额，需关注该部分金额及超 100% 占比的潜在风险"));
    QTest::newRow("small gain, a tenth of revenue exactly is low")
        << set(yuan, 0, 1000000) << 100000.0
        << Gain(kInvestmentHead, QStringLiteral("10.00"), QStringLiteral(" 万元，占当期营业收入的比例较低（"), QStringLiteral("10%"),
                QStringLiteral("），绝对金额及占比风险可控"));
    QTest::newRow("small gain, high share of revenue")
        << set(yuan, -1, 1000000) << 150000.0
        << Gain(kInvestmentHead, QStringLiteral("15.00"), QStringLiteral(" 万元，占当期营业收入的比例较高（"), QStringLiteral("15%"),
                QStringLiteral("），虽绝对金额较小但占比较高，仍需重点关注其可能存在的潜在风险"));
    QTest::newRow("small 元 gain, above revenue")
        << set(yuan, 0, 40) << 60.0
        << Gain(kInvestmentHead, QStringLiteral("60.00"), QStringLiteral(" 元，占当期营业收入的比例高（"), QStringLiteral("150%"),
                QStringLiteral("），虽绝对金额较小但占比超 100%，仍需重点关注其可能存在的潜在风险"));
    QTest::newRow("-200 元 is a small loss in 万")
        << set(yuan, 100, 100) << -200.0
        << QStringLiteral("投资收益本期金额为 -0.02 万元（即投资亏损 0.02 万元），虽亏损绝对金额较小，但仍需关注该负数收益背后可能存在的潜在风险");
    QTest::newRow("-99.5 元 is a small loss in 元")
        << set(yuan, 0, 0) << -99.5 << QStringLiteral("投资收益本期金额为 -99.50 元（即投资亏损 99.50 元），虽亏损绝对金额较小，但仍需关注该负数收益背后可能存在的潜在风险");
    // On the half of a 万元 cent: away from zero, the loss too.
    QTest::newRow("-214650 元 on a half")
        << set(yuan, 0, 0) << -214650.0
        << QStringLiteral("投资收益本期金额为 -21.47 万元（即投资亏损 21.47 万元），虽亏损绝对金额较小，但仍需关注该负数收益背后可能存在的潜在风险");
    QTest::newRow("-300000 元 is small")
        << set(yuan, 0, 0) << -300000.0
        << QStringLiteral("投资收益本期金额为 -30.00 万元（即投资亏损 30.00 万元），虽亏损绝对金额较小，但仍需关注该负数收益背后可能存在的潜在风险");
    QTest::newRow("-300000.01 元 is large")
        << set(yuan, 0, 0) << -300000.01
        << QStringLiteral("投资收益本期金额为 -30.00 万元（即投资亏损 30.00 万元），亏损绝对金额较大，需重点关注该大额负数背后可能存在的潜在风险");
    QTest::newRow("-30.01 万元 is large")
        << set(wan, 0, 0) << -30.01 << QStringLiteral("投资收益本期金额为 -30.01 万元（即投资亏损 30.01 万元），亏损绝对金额较大，需重点关注该大额负数背后可能存在的潜在风险");
    QTest::newRow("second column: its profit and label")
        << StatementBuilder()
               .SecondColumn()
               .Labels(QStringLiteral("本月金额"), QStringLiteral("本年累计金额"))
               .Line(IncomeLine::TotalProfit, 1, 100)
               .Set()
        << 10.0
        << Gain(QStringLiteral("投资收益本年累计金额 "), QStringLiteral("10.00"), QStringLiteral(" 万元，占当期利润总额的比例较小（"),
                QStringLiteral("10%"), QStringLiteral("），绝对金额及占比风险可控"));
}

void InvestmentIncomeTest::ShareSentence()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(double, amount);
    QFETCH(QString, sentence);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    QCOMPARE(TaxRiskTexts::ProfitItemShareRisk(statements, QStringLiteral("投资收益"), QStringLiteral("投资亏损"), amount),
             sentence);
    QCOMPARE(picker.Bounds().size(), size_t(1));
    QVERIFY(picker.Bounds().front() == 5 || picker.Bounds().front() == 4);
}

void InvestmentIncomeTest::Notes_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("riskPoint");
    QTest::addColumn<bool>("drop");

    const QString general = QStringLiteral("潜在风险点：投资收益来源是否合规，是否按税法规定足额计缴企业所得税");
    const QString opening = QStringLiteral("潜在风险点：投资收益来源是否合规（如");
    const QString dividendClosing = QStringLiteral("等），是否按税法规定足额计缴企业所得税（如居民企业之间的分红是否符合免税政策条件、其他类型投资收益是否按规定计税等）");
    const QString interestClosing = QStringLiteral("等），是否按税法规定足额计缴企业所得税");
    const QString single = QStringLiteral("需确认投资收益与该科目核算逻辑是否匹配，是否存在未及时确认投资收益或虚减收益的情况");
    const QString several = QStringLiteral("需确认投资收益与这些科目核算逻辑是否匹配，是否存在未及时确认投资收益或虚减收益的情况");
    const auto income = [](const QString &unit, double first, double second) {
        return StatementBuilder().Unit(unit).Line(IncomeLine::InvestmentIncome, first, second);
    };

    QTest::newRow("no investment balance: the general pool")
        << income(QStringLiteral("万元"), 10, 0).Set() << general << false;
    QTest::newRow("only 应收利息 50 元")
        << income(QStringLiteral("元"), 50, 0).Item(QStringLiteral("应收利息"), 0, 50).Set()
        << opening + QStringLiteral("应收利息") + interestClosing + QStringLiteral("；资产负债表显示“应收利息”期末余额 50.00 元，")
               + single
        << false;
    QTest::newRow("equity and dividends receivable in 万")
        << income(QStringLiteral("元"), 50, 0)
               .Item(QStringLiteral("长期股权投资"), 0, 5000000)
               .Item(QStringLiteral("应收股利"), 0, 200000)
               .Set()
        << opening + QStringLiteral("股权投资分红") + dividendClosing
               + QStringLiteral("；资产负债表显示“长期股权投资”期末余额 500.00 万元、“应收股利”期末余额 20.00 万元，") + several
        << false;
    QTest::newRow("万元 balance of 50 stays 50.00 万元")
        << income(QStringLiteral("万元"), 5, 0).Item(QStringLiteral("交易性金融资产"), 0, 50).Set()
        << opening + QStringLiteral("金融资产利息") + dividendClosing
               + QStringLiteral("；资产负债表显示“交易性金融资产”期末余额 50.00 万元，") + single
        << false;
    QTest::newRow("every source, balances in their own order")
        << income(QStringLiteral("万元"), 5, 0)
               .Item(QStringLiteral("衍生金融资产"), 0, 1)
               .Item(QStringLiteral("债权投资"), 0, 2)
               .Item(QStringLiteral("应收利息"), 0, 3)
               .Item(QStringLiteral("其他权益工具投资"), 0, 4)
               .Set()
        << opening + QStringLiteral("债权投资利息、金融资产利息、应收利息、股权投资分红") + dividendClosing
               + QStringLiteral("；资产负债表显示“其他权益工具投资”期末余额 4.00 万元、“债权投资”期末余额 2.00 万元、"
                                "“应收利息”期末余额 3.00 万元、“衍生金融资产”期末余额 1.00 万元，")
               + several
        << false;
    QTest::newRow("fall of exactly 300000 元 is no drop")
        << income(QStringLiteral("元"), 100, 300100).Set() << general << false;
    QTest::newRow("fall above 300000 元 is a drop")
        << income(QStringLiteral("元"), 100, 300100.01).Set() << general << true;
    QTest::newRow("fall of 30.01 万元 is a drop")
        << income(QStringLiteral("万元"), 1, 31.01).Set() << general << true;
    QTest::newRow("first column of 0 never drops")
        << income(QStringLiteral("元"), 0, 9000000).Set() << general << false;
    QTest::newRow("second column holds the period: no drop test")
        << income(QStringLiteral("元"), 100, 9000000).SecondColumn().Set() << general << false;
}

void InvestmentIncomeTest::Notes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, riskPoint);
    QFETCH(bool, drop);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    QStringList risks;
    QStringList advice;
    TaxRiskTexts::ProfitItemTaxRiskInvestmentIncome(statements, risks, advice, 2, 0, 1);

    QCOMPARE(risks.size(), drop ? 3 : 2);
    QVERIFY(risks.at(0).startsWith(QStringLiteral("投资收益")));  // the share sentence
    QCOMPARE(risks.at(1), riskPoint);
    QStringList expectedAdvice{QStringLiteral("整理投资合同、收益分配文件、资产处置协议等原始凭证，证明投资收益来源及金额真实性"), QStringLiteral("对符合免税条件的股息红利，留存持股证明、利润分配决议等备案资料；对应税投资收益，确保足额申报缴纳企业所得税")};
    if (drop) {
        QCOMPARE(risks.at(2), QStringLiteral("同比下降幅度较大，需说明变动原因（如投资处置减少、收益分配政策调整等），避免因隐瞒收益引发税务风险"));
        expectedAdvice << QStringLiteral("编制投资收益变动分析说明，解释同比下降原因并附支撑材料，以备税务机关核查");
    }
    QCOMPARE(advice, expectedAdvice);
}

// After the balances the risk point asks whether the income matches the
// account (该科目) or the accounts (这些科目); phrasing by phrasing the two
// wordings differ in that word alone.
void InvestmentIncomeTest::AccountPhrasings_data()
{
    QTest::addColumn<quint32>("phrasing");
    for (quint32 i = 0; i < 6; ++i)
        QTest::addRow("%u", i + 1) << i;
}

void InvestmentIncomeTest::AccountPhrasings()
{
    QFETCH(quint32, phrasing);

    const auto riskPointEnd = [phrasing](const FinancialStatementSet &set) {
        FixedIndexPicker picker(phrasing);
        const ScopedRandomPicker installed(picker);
        QStringList risks;
        QStringList advice;
        TaxRiskTexts::ProfitItemTaxRiskInvestmentIncome(set, risks, advice, 0, 0, 0);
        const QString point = risks.at(1);
        return point.mid(point.indexOf(QStringLiteral("，需"), point.indexOf(QStringLiteral("资产负债表显示"))) + 1);
    };
    const QString one = riskPointEnd(StatementBuilder().Item(QStringLiteral("应收利息"), 0, 50));
    const QString two = riskPointEnd(StatementBuilder()
                                         .Item(QStringLiteral("长期股权投资"), 0, 500)
                                         .Item(QStringLiteral("应收股利"), 0, 20));
    QVERIFY2(one.contains(QStringLiteral("该科目")), qPrintable(one));
    QCOMPARE(QString(one).replace(QStringLiteral("该科目"), QStringLiteral("这些科目")), two);
}

// Each risk-point pool holds six different sentences, its first the plain
// wording, each with the sources between its opening and its closing.
void InvestmentIncomeTest::RiskPointPhrasings_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("first");

    QTest::newRow("dividends")
        << StatementBuilder().Item(QStringLiteral("长期股权投资"), 0, 500).Set() << QStringLiteral("股权投资分红")
        << QStringLiteral(
               "潜在风险点：投资收益来源是否合规（如股权投资分红等），是否按税法规定足额计缴企业所得税（如居民企业之间的分红是否符合免税政策条件、其他类型投资收益是否按规定计税等）");
    QTest::newRow("interest")
        << StatementBuilder().Item(QStringLiteral("应收利息"), 0, 50).Set() << QStringLiteral("应收利息")
        << QStringLiteral("潜在风险点：投资收益来源是否合规（如应收利息等），是否按税法规定足额计缴企业所得税");
    QTest::newRow("general") << StatementBuilder().Set() << QString()
                             << QStringLiteral("潜在风险点：投资收益来源是否合规，是否按税法规定足额计缴企业所得税");
}

void InvestmentIncomeTest::RiskPointPhrasings()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, sources);
    QFETCH(QString, first);

    QStringList phrasings;
    for (quint32 i = 0; i < 6; ++i) {
        FixedIndexPicker picker(i);
        const ScopedRandomPicker installed(picker);
        QStringList risks;
        QStringList advice;
        TaxRiskTexts::ProfitItemTaxRiskInvestmentIncome(statements, risks, advice, 0, 0, 0);
        const QString point = risks.at(1);
        phrasings << point.left(point.indexOf(QStringLiteral("；")));
    }
    QCOMPARE(phrasings.first(), first);
    QCOMPARE(QSet<QString>(phrasings.cbegin(), phrasings.cend()).size(), 6);
    for (const QString &phrasing : qAsConst(phrasings)) {
        QVERIFY2(phrasing.startsWith(QStringLiteral("潜在")), qPrintable(phrasing));
        if (!sources.isEmpty())
            QVERIFY2(phrasing.contains(QStringLiteral("（如") + sources + QStringLiteral("等），"))
                         || phrasing.contains(QStringLiteral("（例如") + sources + QStringLiteral("等），")),
                     qPrintable(phrasing));
    }
}

QTEST_GUILESS_MAIN(InvestmentIncomeTest)
#include "tax_risk_investment_income_test.moc"
