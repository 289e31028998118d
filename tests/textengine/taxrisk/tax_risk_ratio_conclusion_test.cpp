/*
 * Checks RatioTaxRiskConclusion, which sums up gross margin, VAT burden, income tax burden and
 * expense ratio in one text and sets a risk level from 0 to 2. Each row supplies the four ratios,
 * a flag for VAT, two fragments to find and the level. Draws are fixed at index 0, so the wording
 * is predictable. The test reads the industry from the row name, so the names matter.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// The line break and the indentation belong to the markup being compared, so changing them here
// breaks the rows that use it.
const QString kBreak = QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");

// Consumer-retail in 元; research expense as a share of a revenue of 100 万.
FinancialStatementSet Company(double revenue = 1000000, double research = 0)
{
    // The share is stored as an amount: 0.25 of 1,000,000 becomes 250,000 元. Changing the revenue
    // therefore keeps the share.
    return StatementBuilder()
        .Unit(QStringLiteral("元"))
        .Line(IncomeLine::Revenue, revenue)
        .Line(IncomeLine::ResearchExpenses, research * revenue)
        .Set();
}

} // namespace

class RatioConclusionTest : public QObject
{
    Q_OBJECT

private slots:
    void Conclusion_data();
    void Conclusion();
};

// For industry 0 the bands are about 15 % to 40 % for the margin, 2 % to 3 % for VAT, 1 % to 2 %
// for income tax and 15 % to 35 % for expenses. The first row lies inside all four; most others
// move one or more ratios out.
void RatioConclusionTest::Conclusion_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QList<double>>("ratios");  // a, b, c, d
    QTest::addColumn<int>("vat");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<int>("level");

    const QString allWithin = QStringLiteral("企业以上各项指标整体处于相对合理的范围，税务风险较低");
    const QString others = QStringLiteral("其他相关指标正常。");
    QTest::newRow("all within") << Company() << QList<double>{0.3, 0.025, 0.015, 0.2} << 1 << allWithin << QString() << 0;
    QTest::newRow("VAT on its upper bound is within") << Company() << QList<double>{0.3, 0.03, 0.015, 0.2} << 1
                                                      << allWithin << QString() << 0;
    // 0x100 is not zero but its low byte is, so the VAT ratio of 0.5 is left out of the judgement.
    QTest::newRow("only the flag's low byte counts") << Company() << QList<double>{0.3, 0.5, 0.015, 0.2} << 0x100
                                                     << allWithin << QString() << 0;
    QTest::newRow("case 1 without VAT, large")
        << Company() << QList<double>{0.05, 0, 0.005, 0.5} << 0
        << QStringLiteral("企业毛利率明显低于行业下限，且所得税税负率明显偏低、费用率偏高") << kBreak << 2;
    // Same ratios as above with a tenth of the revenue: the wording gains a remark on the limited
    // scale and the level falls from 2 to 1.
    QTest::newRow("case 1 without VAT, small")
        << Company(100000) << QList<double>{0.05, 0, 0.005, 0.5} << 0
        << QStringLiteral("企业毛利率明显低于行业下限，且所得税税负率明显偏低、费用率偏高") << QStringLiteral("但由于整体收入规模有限") << 1;
    QTest::newRow("case 3, expenses far above") << Company() << QList<double>{0.2, 0.025, 0.015, 0.5} << 1
                                                << QStringLiteral("企业期间费用率远高于行业上限但毛利率低于行业平均水平") << QString() << 2;
    QTest::newRow("case 5 with VAT, small revenue")
        << Company(100000) << QList<double>{0.45, 0.05, 0.05, 0.1} << 1
        << QStringLiteral("毛利率高于行业上限，并且增值税和所得税税负率明显偏高，最后费用率明显偏低。") + kBreak << QString() << 0;
    // With only income tax too low, the research share decides. Above 20 % a comparison is added,
    // at exactly 20 % in the next row it is not, and 35 % raises the level to 2. At 10 % research
    // explains nothing and the comments on single ratios take over.
    QTest::newRow("case 8 with the comparison")
        << Company(1000000, 0.25) << QList<double>{0.3, 0.025, 0.005, 0.2} << 1
        << QStringLiteral("企业在毛利率和期间费用率相对合理的情况下") << QStringLiteral("占比达 25%，而类似华为") << 1;
    QTest::newRow("case 8 at exactly a fifth")
        << Company(1000000, 0.2) << QList<double>{0.3, 0.025, 0.005, 0.2} << 1
        << QStringLiteral("企业在毛利率和期间费用率相对合理的情况下") << QStringLiteral("占比达 20%；") << 1;
    QTest::newRow("case 9") << Company(1000000, 0.35) << QList<double>{0.3, 0.025, 0.005, 0.2} << 1
                            << QStringLiteral("企业在毛利率和期间费用率相对合理的情况下") << QStringLiteral("占比高达 35%") << 2;
    QTest::newRow("research low: comments")
        << Company(1000000, 0.1) << QList<double>{0.3, 0.025, 0.005, 0.2} << 1
        << QStringLiteral("所得税税负率较低，可能存在前述的相关情况，也可能是虚增成本费用、隐瞒收入导致；其他相关指标正常。") << QString() << 1;
    // The upper bound is held as a value slightly under 0.35, so 0.35 itself counts as too high.
    QTest::newRow("35 % lies above the stored bound")
        << Company() << QList<double>{0.3, 0.025, 0.015, 0.35} << 1
        << QStringLiteral("费用率偏高，可能表明企业费用控制较弱或存在虚增费用等情况；其他相关指标正常。") << QString() << 1;
    // The ratios of the first row again, with no bands to hold them against. The name has to start
    // with "no industry", since Conclusion picks the index from it.
    QTest::newRow("no industry: every ratio high") << Company() << QList<double>{0.3, 0.025, 0.015, 0.2} << 1
                                                   << QStringLiteral("毛利率明显偏高") << QStringLiteral("费用率偏高") << 1;
    // A margin of 1.7 means cost is −0.7 times revenue, hence a request to check the data and not
    // a remark on a high margin.
    QTest::newRow("a margin above 100 % is a figure to check")
        << Company() << QList<double>{1.7, 0.025, 0.015, 0.2} << 1
        << QStringLiteral("毛利率超过 100%，营业成本为负数，需核实成本数据；其他相关指标正常。") << QString() << 1;
    // Special values.
    QTest::newRow("single negative margin")
        << Company() << QList<double>{-0.1, 0.025, 0.015, 0.2} << 1
        << QStringLiteral("毛利率小于 0，可能是正常经营所致，也可能是成本核算不实、人为调节或隐瞒收入。") + kBreak + QStringLiteral("除此以外企业其他指标")
        << QString() << 1;
    QTest::newRow("everything zero")
        << Company() << QList<double>{0, 0, 0, 0} << 1
        << QStringLiteral("毛利率、增值税和所得税税负率以及期间费用率均为 0，毛利率为 0 可能是") << QStringLiteral("这些指标反馈成本规模") << 2;
    QTest::newRow("margin and expenses at 100 %")
        << Company() << QList<double>{1, 0.025, 0.015, 1} << 1
        << QStringLiteral("毛利率和期间费用率均为 100%，毛利率 100% 说明成本为零") << QStringLiteral("可能存在将成本误计入费用") << 1;
    // A zero VAT burden is a finding only when the flag is set; the next row has the same ratios
    // with the flag and reaches level 1.
    QTest::newRow("zero VAT without the flag is not special") << Company() << QList<double>{0.3, 0, 0.015, 0.2} << 0
                                                              << allWithin << QString() << 0;
    QTest::newRow("zero VAT with the flag") << Company() << QList<double>{0.3, 0, 0.015, 0.2} << 1
                                            << QStringLiteral("增值税税负率为 0，可能存在虚增进项税额") << QString() << 1;
    QTest::newRow("two negatives and expenses above 100 %")
        << Company() << QList<double>{-0.1, -0.01, 0.015, 1.5} << 1
        << QStringLiteral("毛利率和增值税税负率均小于 0，期间费用率大于100%，") << QStringLiteral("除此以外") << 1;
    // All three other ratios lie above their bands, so the text names them after the zero expenses
    // and the level is 2.
    QTest::newRow("no expenses, high margin and taxes")
        << Company() << QList<double>{0.45, 0.05, 0.05, 0} << 1
        << QStringLiteral("期间费用率为 0，可能是未经营无费用产生，也可能是有费用但未如实核算；另外毛利率高于行业水平上限，增值税和所得税税负率明显偏高。")
        << QStringLiteral("这些指标反映企业可能存在少计成本") << 2;
    QTest::newRow("zero income tax, high margin and expenses")
        << Company() << QList<double>{0.6, 0.025, 0, 0.5} << 1 << QStringLiteral("所得税税负率为 0，")
        << QStringLiteral("企业在毛利较高的情况下，出现了异常高企的费用率") << 2;
}

void RatioConclusionTest::Conclusion()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QList<double>, ratios);
    QFETCH(int, vat);
    QFETCH(QString, start);
    QFETCH(QString, contains);
    QFETCH(int, level);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    // Not a valid level, so a call that leaves it unset fails the comparison at the end.
    int got = -1;
    // Index 10 has no bands; the other rows use 0. A renamed row would silently switch industry.
    const unsigned industry = QByteArray(QTest::currentDataTag()).startsWith("no industry") ? 10u : 0u;
    const QString text = TaxRiskTexts::RatioTaxRiskConclusion(statements, ratios[0], ratios[1], ratios[2], ratios[3],
                                                              vat, got, industry, 0, 0);
    QVERIFY2(text.contains(start), qPrintable(text));
    if (!contains.isEmpty())
        QVERIFY2(text.contains(contains), qPrintable(text));
    // The sentences are joined with full stops, but the finished text must not end in one. The
    // brace check catches a placeholder left unfilled.
    QVERIFY(!text.endsWith(QStringLiteral("。")));
    QVERIFY(!text.contains(QLatin1Char('{')));
    QCOMPARE(got, level);
}

QTEST_GUILESS_MAIN(RatioConclusionTest)
#include "tax_risk_ratio_conclusion_test.moc"
