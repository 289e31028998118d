/*
 * Tests the texts and levels for one ratio at a time, and the reference bands they are judged by.
 * The four text functions share a signature, so TextOf selects one by number and the same tables
 * serve them all. Levels checks the level without fixing the wording, FirstPhrasings compares the
 * text at index 0, and EveryPhrasingDiffers goes through the indexes. Bands are given in percent,
 * whereas the ratios passed in are fractions: 2 there is 0.02 here.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

#include <limits>

namespace {

using RatioText = QString (*)(const FinancialStatementSet &, double, int &, IndustryIndex);

// The values index the table in TextOf, so both have to keep the same order. Being unscoped, they
// convert to the int the test columns hold.
enum Ratio { GrossMargin, VatBurden, IncomeTaxBurden, ExpenseRatio };

RatioText TextOf(int ratio)
{
    static const RatioText texts[] = {&TaxRiskTexts::RatioTaxRiskGrossMargin, &TaxRiskTexts::RatioTaxRiskVatBurden,
                                      &TaxRiskTexts::RatioTaxRiskIncomeTaxBurden,
                                      &TaxRiskTexts::RatioTaxRiskExpenseRatio};
    // There is no range check; the caller must pass one of the four Ratio values.
    return texts[ratio];
}

FinancialStatementSet Revenue(double revenue, const QString &unit = QStringLiteral("元"))
{
    return StatementBuilder().Unit(unit).Line(IncomeLine::Revenue, revenue).Set();
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class RatioTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void References();
    void Levels_data();
    void Levels();
    void FirstPhrasings_data();
    void FirstPhrasings();
    void EveryPhrasingDiffers();
};

void RatioTextsTest::References()
{
    QCOMPARE(TaxRiskTexts::BurdenReferenceTextIncomeTaxBurden(8), QStringLiteral("12%左右"));
    QCOMPARE(TaxRiskTexts::BurdenReferenceTextExpenseRatio(0), QStringLiteral("15%~35%"));
    // Null and not merely empty: an industry without a band has no reference text at all.
    QVERIFY(TaxRiskTexts::BurdenReferenceTextGrossMargin(10).isNull());
    double low = 0, high = 0, middle = 0;
    // A reference given as a single figure becomes a band half a point to either side: 12 turns
    // into 11.5 to 12.5, and selector 1 returns its middle.
    QCOMPARE(TaxRiskTexts::BurdenReferenceBandIncomeTaxBurden(low, high, middle, 1, 8), 12.0);
    QCOMPARE(low, 11.5);
    QCOMPARE(high, 12.5);
    // Selector 0 returns the low end, 1 the middle and 2 the high end; the unlisted 5 falls back
    // to the middle.
    const int selectors[] = {0, 1, 2, 5};
    const double expected[] = {2, 2.5, 3, 2.5};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(TaxRiskTexts::BurdenReferenceBandVatBurden(low, high, middle, selectors[i], 0), expected[i]);
    // No industry: the caller's values stay.
    low = 7, high = 8, middle = 9;
    // Selector 2 returns the high end, here the 8 the caller had put in.
    QCOMPARE(TaxRiskTexts::BurdenReferenceBandGrossMargin(low, high, middle, 2, 10), 8.0);
    QCOMPARE(middle, 9.0);
}

void RatioTextsTest::Levels_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<double>("value");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<int>("level");

    // Revenue of exactly 300,000 元 still counts as small; one cent more makes the company large.
    const FinancialStatementSet large = Revenue(300000.01);
    const FinancialStatementSet small = Revenue(300000);
    // Both ends of the 15 % to 40 % band are inside. A little outside (0.45, 0.12) gives 1 for
    // either size, further out (0.5, 0.1) gives 2 for a large company and 1 for a small one.
    // Negative zero compares equal to 0 and so is not a negative margin. Above 100 % the text asks
    // for a check and the level is 0.
    const struct {
        double value;
        int largeLevel;
        int smallLevel;
    } margins[] = {{0.15, 0, 0}, {0.4, 0, 0}, {0.45, 1, 1}, {0.5, 2, 1}, {0.12, 1, 1}, {0.1, 2, 1}, {-0.0, 2, 1},
                   {1.0, 2, 1}, {1.7, 0, 0}};
    for (const auto &m : margins) {
        QTest::addRow("gross margin %g, large", m.value) << int(GrossMargin) << large << m.value << 0u << m.largeLevel;
        QTest::addRow("gross margin %g, small", m.value) << int(GrossMargin) << small << m.value << 0u << m.smallLevel;
    }
    // Comparisons with NaN are false, so the value passes the range tests and ends in the lowest
    // case with a text. The other three ratios return nothing for NaN.
    QTest::newRow("gross margin not a number falls far below") << int(GrossMargin) << large << kNaN << 0u << 2;
    // 30.01 万元 is 300,100 元, just over the size limit, so the unit has to be taken into account.
    QTest::newRow("30 万元 is large in 万元") << int(GrossMargin) << Revenue(30.01, QStringLiteral("万元")) << 0.1 << 0u
                                           << 2;
    QTest::newRow("VAT at its bounds") << int(VatBurden) << large << 0.02 << 0u << 0;
    // VAT has no middle step like the margin: 0.01 of a point under the bound is already level 2
    // for a large company.
    QTest::newRow("VAT just below") << int(VatBurden) << large << 0.0199 << 0u << 2;
    QTest::newRow("VAT just above, small") << int(VatBurden) << small << 0.0301 << 0u << 1;
    QTest::newRow("VAT with no industry") << int(VatBurden) << large << 0.01 << 12u << 2;
    // Income tax behaves like VAT: inside 1 % to 2 % is 0, and outside the size alone decides
    // between 2 and 1, for zero and negative values too.
    const struct {
        double value;
        int largeLevel;
        int smallLevel;
    } burdens[] = {{0.01, 0, 0}, {0.02, 0, 0}, {0.025, 2, 1}, {0.005, 2, 1}, {-0.01, 2, 1}, {0.0, 2, 1}};
    for (const auto &b : burdens) {
        QTest::addRow("income tax %g, large", b.value) << int(IncomeTaxBurden) << large << b.value << 0u << b.largeLevel;
        QTest::addRow("income tax %g, small", b.value) << int(IncomeTaxBurden) << small << b.value << 0u << b.smallLevel;
    }
    // 0.15 and 0.35 are the printed ends of the band and yet count as outside for industry 0, so
    // 0.16 and 0.34 stand for the inside. A negative ratio is a figure to check and has level 0.
    const struct {
        double value;
        int largeLevel;
        int smallLevel;
    } ratios[] = {{0.16, 0, 0}, {0.25, 0, 0}, {0.34, 0, 0}, {0.1, 2, 1}, {0.5, 2, 1}, {1.0, 2, 1}, {1.2, 2, 1},
                  {-0.1, 0, 0}, {0.15, 2, 1}, {0.35, 2, 1}};
    for (const auto &r : ratios) {
        QTest::addRow("expense ratio %g, large", r.value) << int(ExpenseRatio) << large << r.value << 0u << r.largeLevel;
        QTest::addRow("expense ratio %g, small", r.value) << int(ExpenseRatio) << small << r.value << 0u << r.smallLevel;
    }
    // Unlike industry 0, this one takes exactly 0.15 as inside, so the ends cannot be assumed to
    // act alike across industries.
    QTest::newRow("construction: exactly 15 % is within") << int(ExpenseRatio) << large << 0.15 << 3u << 0;
    // Zero expenses are a finding only if there is revenue: −10 gives 0, while 200,000 in the next
    // row gives 1.
    QTest::newRow("expense ratio 0 without revenue") << int(ExpenseRatio) << Revenue(-10) << 0.0 << 0u << 0;
    QTest::newRow("expense ratio 0 on a small revenue") << int(ExpenseRatio) << Revenue(200000) << 0.0 << 0u << 1;
}

void RatioTextsTest::Levels()
{
    QFETCH(int, ratio);
    QFETCH(FinancialStatementSet, statements);
    QFETCH(double, value);
    QFETCH(unsigned, industry);
    QFETCH(int, level);

    // No picks are scripted, as the level must not depend on the wording drawn.
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    int got = -1;
    const QString text = TextOf(ratio)(statements, value, got, industry);
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.contains(QLatin1Char('{')));
    QCOMPARE(got, level);
}

void RatioTextsTest::FirstPhrasings_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("gross margin within the band") << int(GrossMargin) << Revenue(1000000) << 0.3
                                                  << QStringLiteral("毛利率在行业正常范围内，说明产品或服务盈利能力与行业水平匹配，通常情况下税务风险偏低");
    // Item takes the opening balance first. Deferred tax assets rise from 100 to 150 and taxes
    // payable stay at 80, so the rise is the cause the text names.
    QTest::newRow("income tax below, deferred tax assets up")
        << int(IncomeTaxBurden)
        << StatementBuilder()
               .Unit(QStringLiteral("元"))
               .Line(IncomeLine::Revenue, 1000000)
               .Item(QStringLiteral("递延所得税资产"), 100, 150)
               .Item(QStringLiteral("应交税费"), 80, 80)
               .Set()
        << 0.005
        << QStringLiteral("所得税税负率较行业平均水平明显偏低，可能因递延所得税资产增加导致，当新增可抵扣暂时性差异（如计提资产减值准备、预提未支付的费用等），会确认递延所得税资产，直接减少当期所得税费用；但长期如此且无合理解释，易引发税务关注，可能被认定为通过虚增成本、隐瞒收入等调节利润少缴税款，面临核查、调整及罚款风险");
    QTest::newRow("negative income tax, nothing moved, no research")
        << int(IncomeTaxBurden) << Revenue(1000000) << -0.01
        << QStringLiteral("所得税税负率为负，可能因弥补以前年度亏损（弥补金额较大致所得税费用为负）或税收优惠返还（如所得税减免、即征即退等）等合法事由；但长期为负且无合理解释，易引发税务关注，可能被认定为通过虚增成本、隐瞒收入等调节利润少缴税款，面临核查、调整及罚款风险");
    // Taxes payable fall from 80 to 60, which replaces the general causes of the row above with
    // this one.
    QTest::newRow("negative income tax, taxes payable down")
        << int(IncomeTaxBurden)
        << StatementBuilder()
               .Unit(QStringLiteral("元"))
               .Line(IncomeLine::Revenue, 1000000)
               .Item(QStringLiteral("应交税费"), 80, 60)
               .Set()
        << -0.01
        << QStringLiteral("所得税税负率为负，可能因应交税费减少导致，前期预缴或多缴的税款，可在当期抵减，导致报表中所得税费用呈现负数；但长期为负且无合理解释，易引发税务关注，可能被认定为通过虚增成本、隐瞒收入等调节利润少缴税款，面临核查、调整及罚款风险");
    QTest::newRow("gross margin above 100 % asks for a check")
        << int(GrossMargin) << Revenue(1000000) << 1.7027
        << QStringLiteral("毛利率一般不超过 100%，因为营业成本通常为正数，请检查核实营业成本是否存在数据异常");
    // 1.0001 on a small revenue yields the same text as 1.7027 on a large one: neither the
    // distance from 100 % nor the size matters.
    QTest::newRow("gross margin just above 100 %, small revenue")
        << int(GrossMargin) << Revenue(200000) << 1.0001
        << QStringLiteral("毛利率一般不超过 100%，因为营业成本通常为正数，请检查核实营业成本是否存在数据异常");
    QTest::newRow("expense ratio negative asks for a check")
        << int(ExpenseRatio) << Revenue(1000000) << -0.1
        << QStringLiteral("期间费用率一般不为负数，因为期间费用（管理费用、销售费用、财务费用总和）通常为正数，请检查核实是否存在数据异常");
}

void RatioTextsTest::FirstPhrasings()
{
    QFETCH(int, ratio);
    QFETCH(FinancialStatementSet, statements);
    QFETCH(double, value);
    QFETCH(QString, text);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    int level = 0;
    QCOMPARE(TextOf(ratio)(statements, value, level, 0), text);
}

void RatioTextsTest::EveryPhrasingDiffers()
{
    // The phrasings of one case are all different, and a ratio that is not a
    // number says nothing and leaves the level.
    for (int ratio : {GrossMargin, VatBurden, IncomeTaxBurden, ExpenseRatio}) {
        // Starts anew for each ratio, so only the phrasings of one case are held against each
        // other.
        QStringList seen;
        for (quint32 i = 0; i < 4; ++i) {
            FixedIndexPicker picker(i);
            const ScopedRandomPicker installed(picker);
            int level = 0;
            // 0.5 lies above the industry 0 band of all four ratios, so the four indexes stay
            // within one case.
            seen << TextOf(ratio)(Revenue(1000000), 0.5, level, 0);
        }
        seen.removeDuplicates();
        QCOMPARE(seen.size(), 4);
    }
    // Gross margin is left out because it does return a text for NaN, as a row in Levels_data
    // shows.
    for (int ratio : {VatBurden, IncomeTaxBurden, ExpenseRatio}) {
        // 7 is not a level in use, so an unchanged value proves that the call did not write to it.
        int level = 7;
        QVERIFY(TextOf(ratio)(Revenue(1000000), kNaN, level, 0).isEmpty());
        QCOMPARE(level, 7);
    }
}

QTEST_GUILESS_MAIN(RatioTextsTest)
#include "tax_risk_ratio_texts_test.moc"
