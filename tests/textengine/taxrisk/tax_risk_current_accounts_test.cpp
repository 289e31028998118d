/*
 * Checks the tax risk texts on current accounts (往来款项) at three levels: the summary over a whole
 * statement set, its closing paragraph computed from bare balances, and the risks and measures for
 * one account given by name. Most cases sit in tables whose figures lie on or just beside a limit,
 * in 元 or 万元, so that a changed comparison or unit conversion shows up. A picker is installed
 * before the calls that may draw a wording: a fixed index where the text itself is compared, a
 * scripted one where the draws are checked too. The account calls get a list that already has an
 * entry, to prove that they append.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

const QString kBreak = QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");
// The complete summary at level 0. Rows that expect nothing else give it both as start and as end.
const QString kHealthy = QStringLiteral("总体而言，企业往来款项各项指标处于较合理状态，通常意味着资金流转与业务实质匹配度较高，税务机关关注的隐匿收入、虚增成本等常见风险点发生概率较低，因此整体税务风险相对可控；企业应持续监控往来款项变动，定期核查业务真实性与合规性，规范账务处理和税会衔接，以保持往来款项合理状态及整体税务风险可控");

StatementBuilder Wan()
{
    return StatementBuilder();
}

// Amounts given to this builder are in 元, so the 万元 limits are met at 10000 times the figure: 30
// 万元 is 300000.
StatementBuilder Yuan()
{
    return StatementBuilder().Unit(QStringLiteral("元"));
}

// A small low-profit company whose negative receivables hide assets.
FinancialStatementSet Reclassified(double scale, double profit, double tax)
{
    // The arguments are in 万元 and scale turns them into the statement's unit: 1 keeps 万元, any
    // other value labels the set 元, so 10000 is the one that fits. The negative receivables make
    // the real assets 4000 + 2000 = 6000.
    return StatementBuilder()
        .Unit(scale == 1.0 ? QStringLiteral("万元") : QStringLiteral("元"))
        .Item(QStringLiteral("资产合计"), 0, 4000 * scale)
        .Item(QStringLiteral("应收账款"), 0, -2000 * scale)
        .Line(IncomeLine::TotalProfit, profit * scale)
        .Line(IncomeLine::IncomeTaxExpense, tax * scale)
        .Set();
}

} // namespace

class CurrentAccountsTest : public QObject
{
    Q_OBJECT

private slots:
    void Summary_data();
    void Summary();
    void Reclassification();
    void Closing_data();
    void Closing();
    void Glossary();
    void Accounts_data();
    void Accounts();
};

void CurrentAccountsTest::Summary_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("level");

    // 30 is the limit for other receivables and not yet above it. Receivables of -900 without the
    // assets and profit of Reclassified() do not change the verdict either.
    QTest::newRow("nothing large, exactly the line included")
        << Wan().Item(QStringLiteral("其他应收款"), 0, 30).Item(QStringLiteral("应收账款"), 0, -900).Set() << kHealthy
        << kHealthy << 0;
    // 31 would be above the limit of 30 in 万元, but read in 元 it is 0.0031 万元.
    QTest::newRow("only the income-statement unit decides: 30 元 is small")
        << Wan().IncomeUnit(QStringLiteral("元")).Item(QStringLiteral("其他应付款"), 0, 31).Set() << kHealthy << kHealthy
        << 0;
    // The size counts without the sign: -500 is large enough for level 1.
    QTest::newRow("a large negative contract liability: the closing alone")
        << Wan().Item(QStringLiteral("合同负债"), 0, -500).Set() << QStringLiteral("但总体而言")
        << QStringLiteral("以保持往来款项合理状态及整体税务风险可控") << 1;
    // 400000 元 is 40.00 万元, and 400000 / 1000000 = 40 % is above the 30 % line, which gives level
    // 2.
    QTest::newRow("other receivables at 40 % of revenue")
        << Yuan().Item(QStringLiteral("其他应收款"), 0, 400000).Line(IncomeLine::Revenue, 1000000).Set()
        << QStringLiteral("其他应收款达 40.00 万元（占营收的 40%，超过行业正常水平的 30%，风险较高）")
        << QStringLiteral("清理不合理挂账以降低税务风险") << 2;
    // Without revenue there is no share to quote, so the bracket with the percentage is left out
    // and the level is 1, although the amount is ten times that of the row above.
    QTest::newRow("other receivables without revenue")
        << Wan().Item(QStringLiteral("其他应收款"), 0, 400).Set()
        << QStringLiteral("其他应收款达 400.00 万元，可能存在企业股东或关联个人借款长期未还的情况")
        << QStringLiteral("以保持往来款项合理状态及整体税务风险可控") << 1;
}

void CurrentAccountsTest::Summary()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, level);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    int got = -1;
    const QString text = TaxRiskTexts::CurrentAccountsTaxRiskSummary(statements, &got, 0, 0, 0);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    // The summary ends without a full stop, whichever paragraph comes last.
    QVERIFY(!text.endsWith(QStringLiteral("。")));
    QCOMPARE(got, level);
}

void CurrentAccountsTest::Reclassification()
{
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    int level = 0;
    // Income tax of 2 on a profit of 100 is 2 %, within the 5 % of the small-company case.
    const QString wan = TaxRiskTexts::CurrentAccountsTaxRiskSummary(Reclassified(1, 100, 2), &level, 0, 0, 0);
    QCOMPARE(level, 2);
    QVERIFY(wan.startsWith(QStringLiteral("应收账款为 -2,000.00 万元，负数实质是客户预付的货款 / 服务费")));
    QVERIFY(wan.contains(QStringLiteral("真实的资产合计为 6,000.00 万元")));
    // The whole 100 × 20 % = 20 counts as evaded; the 2 already booked as income tax is not taken
    // off.
    QVERIFY(wan.contains(QStringLiteral("涉及到漏税 20.00 万 (利润总额100.00 万 × 20%)")));
    QVERIFY(wan.contains(QStringLiteral("少缴税款 20.00 万元")));
    QCOMPARE(wan.count(kBreak), 3);
    // This text is fixed: no wording is drawn at random.
    QVERIFY(picker.Bounds().empty());

    // The same company in 元 reads the same.
    QCOMPARE(TaxRiskTexts::CurrentAccountsTaxRiskSummary(Reclassified(10000, 100, 2), &level, 0, 0, 0), wan);

    // Evading no more than 10 万 leaves the criminal standards out.
    const QString small = TaxRiskTexts::CurrentAccountsTaxRiskSummary(Reclassified(1, 10, 0.2), &level, 0, 0, 0);
    // 10 × 20 % = 2 万 evaded, below the 10 万 line. The tax of 0.2 keeps the rate at 2 %, so only
    // the size differs from the case above, and one paragraph drops out.
    QCOMPARE(small.count(kBreak), 2);
    QVERIFY(!small.contains(QStringLiteral("刑事责任")));

    // Income tax above 5 % of profit: no longer the small-company case.
    TaxRiskTexts::CurrentAccountsTaxRiskSummary(Reclassified(1, 100, 5.01), &level, 0, 0, 0);
    QCOMPARE(level, 0);
}

void CurrentAccountsTest::Closing_data()
{
    QTest::addColumn<QList<double>>("balances");  // other receivables, other payables, advances, contract, revenue
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("level");

    // Three balances of 40 give level 2 without revenue. In the next row each is 40 / 1000 = 4 %
    // of revenue, and the level falls to 1.
    QTest::newRow("rule 1, risky by no revenue") << QList<double>{40, 40, 40, 0, 0} << QString() << 2;
    QTest::newRow("rule 1, shares low") << QList<double>{40, 40, 40, 0, 1000} << QString() << 1;
    QTest::newRow("rule 2 without revenue") << QList<double>{40, -40, 0, 0, 0} << QString() << 2;
    // Missing revenue does not raise the level here, unlike in the rows for rules 1 and 2.
    QTest::newRow("rule 3 without revenue is limited") << QList<double>{40, 0, 40, 0, 0} << QString() << 1;
    QTest::newRow("rule 5.2 names the negative balance")
        << QList<double>{-40, 0, 0, 0, 100} << QStringLiteral("-40.00") << 2;
    QTest::newRow("rule 5 with nothing high") << QList<double>{40, 0, 0, 0, 1000} << QStringLiteral("但总体而言") << 1;
}

void CurrentAccountsTest::Closing()
{
    QFETCH(QList<double>, balances);
    QFETCH(QString, start);
    QFETCH(int, level);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    int got = 0;
    // The balances are read by position without a check, so a row must list all five in the order
    // given at the column.
    const QString text = TaxRiskTexts::CurrentAccountsClosingParagraph(balances[0], balances[1], balances[2],
                                                                       balances[3], balances[4], false, &got);
    QCOMPARE(got, level);
    QVERIFY(!text.isEmpty());
    // A brace left in the text would be a placeholder that was not filled in.
    QVERIFY(!text.contains(QStringLiteral("{")));
    // Despite its name, start may stand anywhere in the paragraph; an empty one skips the check.
    if (!start.isEmpty())
        QVERIFY2(text.contains(start), qPrintable(text));
    // Whichever rule applies, the paragraph makes exactly one draw, among five.
    QCOMPARE(picker.Bounds(), (Bounds{5}));
}

void CurrentAccountsTest::Glossary()
{
    QCOMPARE(TaxRiskTexts::CurrentAccountGlossary(QStringLiteral("合同负债")), QStringLiteral("已收但未履约的款项"));
    // Names have to match exactly: 预付款项 is not the 预付账款 used in Accounts_data(), a trailing space
    // is not trimmed, and a null name is unknown too. An unknown name adds nothing and leaves the
    // existing entry alone.
    for (const QString &name : {QStringLiteral("预付款项"), QStringLiteral("应收账款 "), QString()}) {
        QVERIFY(TaxRiskTexts::CurrentAccountGlossary(name).isEmpty());
        QStringList risks{QStringLiteral("kept")};
        QStringList measures;
        TaxRiskTexts::CurrentAccountTaxRiskByName(Yuan().Set(), name, 500000, risks, measures, 1, 1);
        QCOMPARE(risks, QStringList{QStringLiteral("kept")});
        QVERIFY(measures.isEmpty());
    }
}

void CurrentAccountsTest::Accounts_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("account");
    // Streamed values must be of type double, so whole amounts are written with .0.
    QTest::addColumn<double>("balance");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<int>("taxpayerType");
    // Number of sentences added, without the entry that Accounts() puts in beforehand.
    QTest::addColumn<int>("risks");
    QTest::addColumn<int>("measures");
    QTest::addColumn<QString>("firstRisk");

    const auto revenue = [](double value) { return Yuan().Line(IncomeLine::Revenue, value).Set(); };
    QTest::newRow("receivables high against their industry line")
        << revenue(1000000) << QStringLiteral("应收账款") << 400000.0 << 0u << 0 << 3 << 4
        << QStringLiteral("占营收的比例达40%，缺乏证据链易被认定为虚开销售发票");
    // A balance of 0 is not high, yet there are three risks: type 1, the general taxpayer, gets
    // one more than the two of type 0 below.
    QTest::newRow("receivables of 0, general taxpayer") << revenue(1000000) << QStringLiteral("应收账款") << 0.0 << 0u
                                                        << 1 << 3 << 4 << QString();
    // 300000 / 1000000 = 30 % is on the line for industry 0. The 40 % of the first row is above it
    // and adds a third risk.
    QTest::newRow("receivables of exactly the line are not high")
        << revenue(1000000) << QStringLiteral("应收账款") << 300000.0 << 0u << 0 << 2 << 4 << QString();
    QTest::newRow("receivables without revenue are never high")
        << revenue(0) << QStringLiteral("应收账款") << 400000.0 << 10u << 0 << 2 << 4 << QString();
    QTest::newRow("negative receivables") << revenue(1000000) << QStringLiteral("应收账款") << -5.0 << 0u << 0 << 4 << 5
                                          << QString();
    QTest::newRow("negative notes receivable, general taxpayer")
        << revenue(0) << QStringLiteral("应收票据") << -400000.0 << 0u << 1 << 3 << 5
        << QStringLiteral("对应交易若缺合规凭证，可能无法正常抵扣进项税，增加税负");
    QTest::newRow("prepayments either way") << revenue(0) << QStringLiteral("预付账款") << -1.0 << 0u << 1 << 4 << 5
                                            << QString();
    // The balance follows the income-statement unit, 元 here: 1234567 / 10000 = 123.46 万元.
    QTest::newRow("other receivables read the income-statement unit")
        << Wan().IncomeUnit(QStringLiteral("元")).Set() << QStringLiteral("其他应收款") << 1234567.0 << 0u << 0 << 5 << 5
        << QStringLiteral("金额偏高（123.46万元），可能存在关联方资金占用或股东借款");
    QTest::newRow("other receivables of exactly 30 万元")
        << Wan().Set() << QStringLiteral("其他应收款") << 30.0 << 0u << 0 << 4 << 5 << QString();
    QTest::newRow("payables above 30 % of a large revenue")
        << revenue(1000000) << QStringLiteral("应付账款") << 400000.0 << 0u << 0 << 3 << 4 << QString();
    // 400000 / 500000 = 80 % is far above 30 %, but a revenue of 50 万 is too small for the share
    // to count, so the third risk is missing.
    QTest::newRow("payables on a revenue below 60 万")
        << revenue(500000) << QStringLiteral("应付账款") << 400000.0 << 0u << 0 << 2 << 4 << QString();
    QTest::newRow("notes payable") << revenue(0) << QStringLiteral("应付票据") << -3.0 << 0u << 0 << 4 << 5 << QString();
    QTest::newRow("advances above a fifth of revenue")
        << revenue(1000000) << QStringLiteral("预收账款") << 400000.0 << 0u << 0 << 2 << 3
        << QStringLiteral("占营收的40%，比例偏高，可能存在未及时确认销售收入并申报纳税的风险");
    // 400000 / 2000000 = 20 % is not above a fifth. The counts equal those of the row before, so
    // only the first sentence tells the two cases apart.
    QTest::newRow("advances at exactly a fifth")
        << revenue(2000000) << QStringLiteral("预收账款") << 400000.0 << 0u << 0 << 2 << 3
        << QStringLiteral("长期挂账未结转收入，可能被认定为隐瞒收入或延迟纳税");
    QTest::newRow("other payables with a thin margin")
        << Yuan().Line(IncomeLine::Revenue, 1000000).Line(IncomeLine::CostOfRevenue, 900000).Set()
        << QStringLiteral("其他应付款") << 400000.0 << 0u << 0 << 3 << 4
        << QStringLiteral("毛利明显低于行业水平，其他应付款金额过高，易被怀疑为老板私人收货款再借钱给公司使用导致");
    // Same figures as above, with a margin of (1000000 - 900000) / 1000000 = 10 %. Industry 10 has
    // no floor to compare it with, so the first risk turns to hidden revenue.
    QTest::newRow("other payables, no industry floor")
        << Yuan().Line(IncomeLine::Revenue, 1000000).Line(IncomeLine::CostOfRevenue, 900000).Set()
        << QStringLiteral("其他应付款") << 400000.0 << 10u << 0 << 3 << 4
        << QStringLiteral("可能存在隐瞒收入，将销售收入长期挂账为“其他应付款”");
    QTest::newRow("negative other payables, general taxpayer")
        << revenue(0) << QStringLiteral("其他应付款") << -400000.0 << 0u << 1 << 4 << 4 << QString();
    // A balance of 0 still brings the full set of sentences.
    QTest::newRow("contract liabilities") << revenue(0) << QStringLiteral("合同负债") << 0.0 << 0u << 0 << 5 << 5
                                          << QString();
}

void CurrentAccountsTest::Accounts()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, account);
    QFETCH(double, balance);
    QFETCH(unsigned, industry);
    QFETCH(int, taxpayerType);
    QFETCH(int, risks);
    QFETCH(int, measures);
    QFETCH(QString, firstRisk);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    QStringList gotRisks{QStringLiteral("kept")};
    QStringList gotMeasures;
    TaxRiskTexts::CurrentAccountTaxRiskByName(statements, account, balance, gotRisks, gotMeasures, industry,
                                              taxpayerType);
    // Taking the first entry out proves that new risks go behind existing ones, and leaves only
    // the added ones to count.
    QCOMPARE(gotRisks.takeFirst(), QStringLiteral("kept"));
    QCOMPARE(gotRisks.size(), risks);
    QCOMPARE(gotMeasures.size(), measures);
    // Rows with an empty firstRisk check the counts alone.
    if (!firstRisk.isEmpty())
        QCOMPARE(gotRisks.first(), firstRisk);
    for (const QString &text : gotRisks + gotMeasures)
        QVERIFY2(!text.contains(QLatin1Char('{')), qPrintable(text));
}

QTEST_GUILESS_MAIN(CurrentAccountsTest)
#include "tax_risk_current_accounts_test.moc"
