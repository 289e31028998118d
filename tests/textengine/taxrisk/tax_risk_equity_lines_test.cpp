/*
 * Checks which title, description and risk lines the six equity generators of TaxRiskTexts give
 * for a movement from an opening to a closing figure. A data row picks a generator by index,
 * builds a statement set with StatementBuilder and holds the expected texts; the test function
 * then calls the generator through a shared function pointer type. Some generators work from the
 * two arguments and others read their own item from the set, so a row fills in whichever its
 * generator uses. A picker is installed before each call, because the wording is drawn from
 * variants and could not be compared literally otherwise.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

using Generator = QStringList (*)(const FinancialStatementSet &, double, double, QString &, QString &, int, int);

// The values index the table in GeneratorOf, so their order must match the order there:
// SurplusReserve is 3 and has to meet the fourth entry. A new line needs an entry in both places.
enum Line { PaidIn, CapitalReserve, SpecialReserve, SurplusReserve, RetainedEarnings, OtherComprehensive };

// The index is used as it comes, so line has to be one of the Line values, 0 to 5.
Generator GeneratorOf(int line)
{
    // The six functions share one signature, which is what lets a single pointer type hold them.
    static const Generator generators[] = {
        &TaxRiskTexts::EquityItemTaxRiskPaidInCapital,    &TaxRiskTexts::EquityItemTaxRiskCapitalReserve,
        &TaxRiskTexts::EquityItemTaxRiskSpecialReserve,   &TaxRiskTexts::EquityItemTaxRiskSurplusReserve,
        &TaxRiskTexts::EquityItemTaxRiskRetainedEarnings, &TaxRiskTexts::EquityItemTaxRiskOtherComprehensiveIncome,
    };
    return generators[line];
}

// Builder for a set whose unit is exactly 元. The texts speak in 万, so figures given here are
// expected divided by 10,000: 5000000 reads 500.00 万.
StatementBuilder Yuan()
{
    return StatementBuilder().Unit(QStringLiteral("元"));
}

StatementBuilder Wan()
{
    return StatementBuilder();
}

// The line's own item, for the generators that read it themselves.
StatementBuilder WithLine(StatementBuilder builder, const char *name, double opening, double closing)
{
    // name is decoded as UTF-8, so the literals passed in have to be UTF-8 bytes or the item gets
    // another name.
    return builder.Item(QString::fromUtf8(name), opening, closing);
}

}   // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data fills the table for the slot of the same name without it, which
// then runs once per row; TrimRemovesOneOfFour has no table and runs once.
class EquityLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void Cases_data();
    void Cases();
    void NoCaseKeepsTheTexts_data();
    void NoCaseKeepsTheTexts();
    void TrimRemovesOneOfFour();
};

// Every draw takes the first variant; the row gives the first title and
// description and the number of lines, or the lines themselves.
void EquityLinesTest::Cases_data()
{
    // Rows must stream their values in the order of these columns and with the same types. That is
    // why they write int(PaidIn): the bare enum value would not match an int column.
    QTest::addColumn<int>("line");
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("count");
    // An empty list leaves only count to be checked; a null string inside the list skips the text
    // of that one line.
    QTest::addColumn<QStringList>("lines");

    // Paid-in capital
    QTest::newRow("paid-in: first contribution in 元")
        << int(PaidIn) << Yuan().Set() << 0.0 << 5000000.0 << QStringLiteral("股东出资的相关风险")
        << QStringLiteral("实收资本首次增加至 500.00 万，需注意") << 3
        << QStringList {
               QStringLiteral("需按新增额及时缴纳印花税，避免逾期处罚"),
               QStringLiteral("如采取非货币出资，可能还涉及除印花税以外的其他税款，需根据纳税主体不同及时申报缴纳"),
               QStringLiteral("实收资本如未完全出资到位，可能影响后续企业借款利息无法税前扣除")};
    // The rate is the change over the opening figure: 30 / 120 = 25.00%. The word 增幅 carries the
    // direction, so no sign is shown.
    QTest::newRow("paid-in: increase in 万元, rate without its plus")
        << int(PaidIn) << Wan().Set() << 120.0 << 150.0 << QStringLiteral("实收资本增加的风险")
        << QStringLiteral("实收资本从 120.00 万增加至 150.00 万，增幅 25.00%，需注意") << 3 << QStringList {};
    QTest::newRow("paid-in: decrease in 元, rate without its minus")
        << int(PaidIn) << Yuan().Set() << 1500000.0 << 1000000.0 << QStringLiteral("实收资本减少的风险")
        << QStringLiteral("实收资本从 150.00 万减少至 100.00 万，降幅 33.33%，需注意") << 3
        << QStringList {QStringLiteral("股东撤资未按规定申报股息红利所得税收的风险"),
                        QStringLiteral("减资程序不合规可能会被认为企业在通过违规减资逃避纳税义务或转移资产"),
                        QStringLiteral("未按规定缴纳资本变动相关印花税")};
    // The divisor is the absolute opening figure: (50 - -100) / 100 = 150.00%. Dividing by -100
    // itself would turn this increase into a negative rate.
    QTest::newRow("paid-in: from a negative opening, against its size")
        << int(PaidIn) << Wan().Set() << -100.0 << 50.0 << QStringLiteral("实收资本增加的风险")
        << QStringLiteral("实收资本从 -100.00 万增加至 50.00 万，增幅 150.00%，需注意") << 3 << QStringList {};
    // 123456789 / 10,000 = 12345.6789, rounded to two decimals and grouped. A closing 0 is a case
    // of its own, with no rate and none of the decrease wording.
    QTest::newRow("paid-in: cleared, thousands separated")
        << int(PaidIn) << Yuan().Set() << 123456789.0 << 0.0 << QStringLiteral("实收资本期末清零风险")
        << QStringLiteral("实收资本从期初的 12,345.68 万降为 0，需注意") << 3 << QStringList {};
    // The unit is compared as a whole: 人民币元 contains 元 but is not equal to it, so 5000 stays
    // 5,000.00 instead of becoming 0.50.
    QTest::newRow("paid-in: a unit that is not exactly 元 is shown undivided")
        << int(PaidIn) << StatementBuilder().Unit(QStringLiteral("人民币元")).Set() << 0.0 << 5000.0
        << QStringLiteral("股东出资的相关风险") << QStringLiteral("实收资本首次增加至 5,000.00 万，需注意") << 3
        << QStringList {};

    // Capital reserve
    QTest::newRow("capital reserve: first addition, two lines")
        << int(CapitalReserve) << Yuan().Set() << 0.0 << 2000000.0 << QStringLiteral("资本公积新增的风险")
        << QStringLiteral("资本公积首次增加至 200.00 万，需注意") << 2
        << QStringList {QStringLiteral("资本公积增加未按规定缴纳印花税，可能面临补缴及滞纳金风险"),
                        QStringLiteral("资本公积新增若涉及资产评估增值，未按税务规定以历史成本计税可能违规")};
    QTest::newRow("capital reserve: cleared, three lines")
        << int(CapitalReserve) << Wan().Set() << 300.0 << 0.0 << QStringLiteral("资本公积期末清零风险")
        << QStringLiteral("资本公积从期初的 300.00 万降为 0，需注意") << 3
        << QStringList {QStringLiteral("资本公积清零涉及资产转移，未按规定缴纳印花税可能面临补缴"),
                        QStringLiteral("股东收回投资致资本公积清零，超额部分个人股东需缴个税、法人股东应缴企税"),
                        QStringLiteral("资本公积清零若涉及非货币性资产处置，未按视同销售缴税易违规")};
    // The unchanged 实收资本, 500 to 500, keeps the conversion line out and leaves the three lines
    // listed. TrimRemovesOneOfFour covers the case where it rises.
    QTest::newRow("capital reserve: decrease, paid-in capital unchanged")
        << int(CapitalReserve) << Wan().Item(QStringLiteral("实收资本"), 500, 500).Set() << 100.0 << 80.0
        << QStringLiteral("资本公积减少的风险")
        << QStringLiteral("资本公积从 100.00 万减少至 80.00 万，降幅 20.00%，需注意") << 3
        << QStringList {QStringLiteral("资本公积减少涉及资产处置，未按视同销售计税易引发税务违规"),
                        QStringLiteral("资本公积减少因股东撤资，超额部分未申报所得税可能面临处罚"),
                        QStringLiteral("资本公积减少涉及产权转移，未缴印花税可能被要求补缴及加收滞纳金")};
    // Special reserve
    QTest::newRow("special reserve: 0 to 0 is a first provision")
        << int(SpecialReserve) << Wan().Set() << 0.0 << 0.0 << QStringLiteral("专项储备增加的相关风险")
        << QStringLiteral("专项储备首次增加至 0.00 万，需注意") << 3 << QStringList {};
    // An opening of 0 settles the case whatever the closing figure is, so even a move down to
    // -12.50 is worded as a first provision. It is also why 0 to 0 has texts while 150 to 150 has
    // none in the other table.
    QTest::newRow("special reserve: first provision to a negative")
        << int(SpecialReserve) << Wan().Set() << 0.0 << -12.5 << QStringLiteral("专项储备增加的相关风险")
        << QStringLiteral("专项储备首次增加至 -12.50 万，需注意") << 3 << QStringList {};
    QTest::newRow("special reserve: increase")
        << int(SpecialReserve) << Wan().Set() << 200.0 << 300.0 << QStringLiteral("专项储备增加的风险")
        << QStringLiteral("专项储备从 200.00 万增加至 300.00 万，增幅 50.00%，需注意") << 3
        << QStringList {QStringLiteral("无合理依据计提专项储备，可能被视作人为调节利润避税，引发稽查"),
                        QStringLiteral("期末余额未按税法规定调整，违规保留可扣除额度，存在补税风险"),
                        QStringLiteral("专项储备计提时违规在税前扣除，可能导致少缴税款，面临补税及处罚")};

    // Surplus reserve: its figures come from the set, not the arguments.
    QTest::newRow("surplus reserve: growth above a tenth of net profit")
        << int(SurplusReserve) << WithLine(Wan(), "盈余公积", 0, 50).Line(IncomeLine::NetProfit, 400).Set() << 7.0
        << 7.0 << QStringLiteral("盈余公积增加的相关风险") << QStringLiteral("盈余公积首次增加至 50.00 万，需注意") << 3
        << QStringList {};
    // A tenth of 500 is 50 and the growth is 50, so the third line is not added; in the row above
    // a tenth of 400 is 40, and it is. The growth has to exceed the limit, not just reach it.
    QTest::newRow("surplus reserve: growth of exactly a tenth")
        << int(SurplusReserve) << WithLine(Wan(), "盈余公积", 0, 50).Line(IncomeLine::NetProfit, 500).Set() << 0.0
        << 0.0 << QStringLiteral("盈余公积增加的相关风险") << QStringLiteral("盈余公积首次增加至 50.00 万，需注意") << 2
        << QStringList {};
    // The reporting column holds -1, whose tenth is -0.1, and a growth of 40 is above that. The
    // count of 2 shows that a loss must not bring in the third line through the bare comparison.
    QTest::newRow("surplus reserve: a loss in the reporting column")
        << int(SurplusReserve)
        << WithLine(Wan(), "盈余公积", 10, 50).Line(IncomeLine::NetProfit, 400, -1).SecondColumn().Set() << 0.0 << 0.0
        << QStringLiteral("盈余公积增加的风险")
        << QStringLiteral("盈余公积从 10.00 万增加至 50.00 万，增幅 400.00%，需注意") << 2 << QStringList {};
    QTest::newRow("surplus reserve: decrease, capital unchanged")
        << int(SurplusReserve) << WithLine(Wan(), "盈余公积", 80, 60).Item(QStringLiteral("实收资本"), 1000, 1000).Set()
        << 0.0 << 0.0 << QStringLiteral("盈余公积减少的风险")
        << QStringLiteral("盈余公积从 80.00 万减少至 60.00 万，降幅 25.00%，需注意") << 2
        << QStringList {
               QStringLiteral("如果用盈余公积弥补税法不允许弥补的亏损，可能被认定为税前扣除违规，面临补税及滞纳金"),
               QStringLiteral("如未经合法程序用盈余公积向股东分配利润，可能被认定为违规分配，面临税务处罚")};
    // Small amounts in 元 are converted as well: 100 / 10,000 = 0.01 万.
    QTest::newRow("surplus reserve: cleared in 元")
        << int(SurplusReserve) << WithLine(Yuan(), "盈余公积", 100, 0).Set() << 0.0 << 0.0
        << QStringLiteral("盈余公积期末清零风险") << QStringLiteral("盈余公积从期初的 0.01 万降为 0，需注意") << 2
        << QStringList {};

    // Retained earnings
    QTest::newRow("retained: first positive balance")
        << int(RetainedEarnings) << WithLine(Yuan(), "未分配利润", 0, 250000).Set() << 0.0 << 0.0
        << QStringLiteral("未分配利润新增的风险") << QStringLiteral("未分配利润首次增加至 25.00 万，需注意") << 2
        << QStringList {QStringLiteral("未分配利润用于股东分红时，未按规定代扣代缴个人所得税存在被罚风险"),
                        QStringLiteral("未按规定提取盈余公积，可能因财务处理不合规引发税务核查风险")};
    QTest::newRow("retained: first negative balance")
        << int(RetainedEarnings) << WithLine(Yuan(), "未分配利润", 0, -30000).Set() << 0.0 << 0.0
        << QStringLiteral("未分配利润负数的风险") << QStringLiteral("未分配利润首次降至 -3.00 万，需注意") << 2
        << QStringList {};
    // Going from a negative balance to 0 is no fall, so the wording is 变为 and not the 降为 of the
    // rows where a positive balance is cleared.
    QTest::newRow("retained: accumulated loss cleared, assets kept")
        << int(RetainedEarnings) << WithLine(Wan(), "未分配利润", -120, 0).Set() << 0.0 << 0.0
        << QStringLiteral("未分配利润期末清零风险") << QStringLiteral("未分配利润从期初的 -120.00 万变为 0，需注意")
        << 1
        << QStringList {QStringLiteral("弥补亏损涉及的免税收入或不征税收入处理不当，可能因税基计算错误导致补税风险")};
    // 10 / 80 = 12.5% is printed without padding, unlike the 25.00% of the paid-in rows; 33.33% in
    // a later row shows that two decimals remain the most.
    QTest::newRow("retained: increase, ratio without fixed decimals")
        << int(RetainedEarnings) << WithLine(Wan(), "未分配利润", 80, 90).Set() << 0.0 << 0.0
        << QStringLiteral("未分配利润增加的风险")
        << QStringLiteral("未分配利润从 80.00 万增加至 90.00 万，增幅 12.5%，需注意") << 2
        << QStringList {QStringLiteral("如企业通过报销费用等方式变相分红，存在隐匿分红款偷逃个人所得税的风险"),
                        QString()};
    // 60 / 100 = 60%, again over the absolute opening figure. Both balances are negative, yet the
    // move is upward and counts as an increase.
    QTest::newRow("retained: losses narrowed")
        << int(RetainedEarnings) << WithLine(Wan(), "未分配利润", -100, -40).Set() << 0.0 << 0.0
        << QStringLiteral("未分配利润增加的风险")
        << QStringLiteral("未分配利润从 -100.00 万增加至 -40.00 万，增幅 60%，需注意") << 2 << QStringList {};
    // A fall past 0 gives a rate above 100: (100 - -50) / 100 = 150%. Two lines are expected here
    // against three in the next row, where the closing figure stays positive.
    QTest::newRow("retained: decrease into a loss")
        << int(RetainedEarnings) << WithLine(Wan(), "未分配利润", 100, -50).Set() << 0.0 << 0.0
        << QStringLiteral("未分配利润减少的风险")
        << QStringLiteral("未分配利润从 100.00 万减少至 -50.00 万，降幅 150%，需注意") << 2 << QStringList {};
    QTest::newRow("retained: decrease, still positive")
        << int(RetainedEarnings) << WithLine(Wan(), "未分配利润", 300, 200).Set() << 0.0 << 0.0
        << QStringLiteral("未分配利润减少的风险")
        << QStringLiteral("未分配利润从 300.00 万减少至 200.00 万，降幅 33.33%，需注意") << 3 << QStringList {};
    {
        // Holds retained earnings and capital at 1000, so that the closing surplus reserve is what
        // the two rows vary. Unlike the other five lines, an unchanged balance here has texts of
        // its own.
        auto flat = [](double surplusClosing) {
            return WithLine(Wan(), "未分配利润", 1000, 1000)
                .Item(QStringLiteral("实收资本"), 1000, 1000)
                .Item(QStringLiteral("盈余公积"), 100, surplusClosing)
                .Set();
        };
        QTest::newRow("retained: unchanged with a surplus-reserve shortfall")
            << int(RetainedEarnings) << flat(100) << 0.0 << 0.0 << QStringLiteral("未分配利润持平的风险")
            << QStringLiteral("未分配利润期初期末维持 1,000.00 万，需注意") << 3 << QStringList {};
        // Half the capital is 500. A reserve of 100 falls short and brings the third line; 500
        // meets the mark exactly and does not.
        QTest::newRow("retained: unchanged, reserve at half the capital")
            << int(RetainedEarnings) << flat(500) << 0.0 << 0.0 << QStringLiteral("未分配利润持平的风险")
            << QStringLiteral("未分配利润期初期末维持 1,000.00 万，需注意") << 2 << QStringList {};
    }

    // Other comprehensive income
    QTest::newRow("comprehensive: first increase in 元")
        << int(OtherComprehensive) << WithLine(Yuan(), "其他综合收益", 0, 2500000).Set() << 0.0 << 0.0
        << QStringLiteral("其他综合收益新增的风险") << QStringLiteral("其他综合收益首次增加至 250.00 万，需注意") << 2
        << QStringList {};
    QTest::newRow("comprehensive: first negative")
        << int(OtherComprehensive) << WithLine(Wan(), "其他综合收益", 0, -35.5).Set() << 0.0 << 0.0
        << QStringLiteral("其他综合收益负数的风险") << QStringLiteral("其他综合收益首次降至 -35.50 万，需注意") << 3
        << QStringList {};
    QTest::newRow("comprehensive: negative increase")
        << int(OtherComprehensive) << WithLine(Wan(), "其他综合收益", -200, -50).Set() << 0.0 << 0.0
        << QStringLiteral("其他综合收益增加的风险")
        << QStringLiteral("其他综合收益从 -200.00 万增加至 -50.00 万，增幅 75%，需注意") << 3 << QStringList {};
    // The same two figures as in the row above, the other way round: 150 / 50 = 300% here, 150 /
    // 200 = 75% there, because the opening figure is the divisor.
    QTest::newRow("comprehensive: negative decrease")
        << int(OtherComprehensive) << WithLine(Wan(), "其他综合收益", -50, -200).Set() << 0.0 << 0.0
        << QStringLiteral("其他综合收益减少的风险")
        << QStringLiteral("其他综合收益从 -50.00 万减少至 -200.00 万，降幅 300%，需注意") << 2 << QStringList {};
    QTest::newRow("comprehensive: negative cleared")
        << int(OtherComprehensive) << WithLine(Wan(), "其他综合收益", -80, 0).Set() << 0.0 << 0.0
        << QStringLiteral("其他综合收益期末清零风险") << QStringLiteral("其他综合收益从期初的 -80.00 万变为 0，需注意")
        << 2 << QStringList {};
    // Equal totals do not count as shrunk; a name with a trailing blank is no match.
    QTest::newRow("comprehensive: decrease with assets held level")
        << int(OtherComprehensive)
        << WithLine(Wan(), "其他综合收益", 150, 100)
               .Child(QStringLiteral("固定资产"), 10, 10)
               .Child(QStringLiteral("无形资产 "), 100, 0)
               .Set()
        << 0.0 << 0.0 << QStringLiteral("其他综合收益减少的风险")
        << QStringLiteral("其他综合收益从 150.00 万减少至 100.00 万，降幅 33.33%，需注意") << 2
        << QStringList {QStringLiteral("重分类进损益的部分需确认是否已计入应纳税所得额并申报企业所得税"),
                        QStringLiteral("需确认税会差异是否已按规定进行纳税调整")};
    // 固定资产净额 falls from 10 to 5, which adds the third line, on asset disposal. The match must
    // therefore accept this longer name too.
    QTest::newRow("comprehensive: decrease with assets given up")
        << int(OtherComprehensive)
        << WithLine(Wan(), "其他综合收益", 150, 100).Child(QStringLiteral("固定资产净额"), 10, 5).Set() << 0.0 << 0.0
        << QStringLiteral("其他综合收益减少的风险")
        << QStringLiteral("其他综合收益从 150.00 万减少至 100.00 万，降幅 33.33%，需注意") << 3
        << QStringList {QStringLiteral("重分类进损益的部分需确认是否已计入应纳税所得额并申报企业所得税"),
                        QStringLiteral("需确认税会差异是否已按规定进行纳税调整"),
                        QStringLiteral("相关资产处置导致的减少需核查是否正确计算资产转让所得并申报纳税")};
}

void EquityLinesTest::Cases()
{
    QFETCH(int, line);
    QFETCH(FinancialStatementSet, statements);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(int, count);
    QFETCH(QStringList, lines);

    // The picker is declared before the guard that installs it, so the guard is destroyed first,
    // while the picker still exists.
    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    // Both strings start with a value that no row expects, so a generator that leaves one
    // untouched fails the comparison.
    QString gotTitle = QStringLiteral("kept");
    QString gotDescription = QStringLiteral("kept");
    const QStringList got = GeneratorOf(line)(statements, opening, closing, gotTitle, gotDescription, 0, 0);
    QCOMPARE(gotTitle, title);
    QCOMPARE(gotDescription, description);
    // A wrong count returns from the function here, so got.at(i) below stays in range as long as a
    // row lists no more lines than its count.
    QCOMPARE(got.size(), count);
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isNull())
            QCOMPARE(got.at(i), lines.at(i));
    }
}

// Rows in which a generator has nothing to report. For the lines read from the set the arguments
// do show a movement, such as 0 to 5, which would produce texts if they were used.
void EquityLinesTest::NoCaseKeepsTheTexts_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");

    QTest::newRow("paid-in: equal") << int(PaidIn) << Wan().Set() << 150.0 << 150.0;
    // Ordered and equality comparisons with NaN are false, so 150 to NaN is neither a rise, a fall
    // nor a clearing and must end without a text.
    QTest::newRow("paid-in: not a number") << int(PaidIn) << Wan().Set() << 150.0 << qQNaN();
    QTest::newRow("capital reserve: equal") << int(CapitalReserve) << Wan().Set() << 10.0 << 10.0;
    QTest::newRow("special reserve: equal") << int(SpecialReserve) << Wan().Set() << 150.0 << 150.0;
    QTest::newRow("surplus reserve: equal in the set")
        << int(SurplusReserve) << WithLine(Wan(), "盈余公积", 120, 120).Set() << 0.0 << 5.0;
    // A missing item has to be kept apart from an unchanged balance: 1000 to 1000 gets texts in
    // Cases_data, no item at all gets none.
    QTest::newRow("retained: no line at all") << int(RetainedEarnings) << Wan().Set() << 1.0 << 2.0;
    QTest::newRow("comprehensive: equal in the set, whatever the arguments")
        << int(OtherComprehensive) << WithLine(Wan(), "其他综合收益", 30, 30).Set() << 0.0 << 100.0;
}

void EquityLinesTest::NoCaseKeepsTheTexts()
{
    QFETCH(int, line);
    QFETCH(FinancialStatementSet, statements);
    QFETCH(double, opening);
    QFETCH(double, closing);

    // ScriptedPicker records the bound of each draw. The empty record checked at the end shows
    // that the generator returned before drawing any wording.
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    QString title = QStringLiteral("caller's title");
    QString description = QStringLiteral("caller's description");
    QVERIFY(GeneratorOf(line)(statements, opening, closing, title, description, 0, 0).isEmpty());
    QCOMPARE(title, QStringLiteral("caller's title"));
    QCOMPARE(description, QStringLiteral("caller's description"));
    QVERIFY(picker.Bounds().empty());
}

void EquityLinesTest::TrimRemovesOneOfFour()
{
    // Capital reserve down while paid-in capital rose (its closing net amount
    // is 0, so the end comes from the next name): conversion, disposal,
    // withdrawal and rights-transfer lines; the trim removes the second.
    const FinancialStatementSet set =
        Wan().Item(QStringLiteral("实收资本(或股本)净额"), 500, 0).Item(QStringLiteral("实收资本"), 0, 800).Set();
    // Six draws with bound 5 account for the title, the description and the four lines; the
    // seventh, with bound 3, is the trim, and its 1 takes out the line at index 1. A changed
    // number or order of draws would shift the script, so the bounds are compared before the
    // texts.
    ScriptedPicker picker({0, 0, 0, 0, 0, 0, 1});
    const ScopedRandomPicker installed(picker);
    QString title;
    QString description;
    // The reserve's 100 to 80 comes from the arguments, the capital from the set: 500 under the
    // first name to 800 under the second, a rise. Using the first name's closing 0 would make it a
    // fall and lose the conversion line.
    const QStringList lines = TaxRiskTexts::EquityItemTaxRiskCapitalReserve(set, 100, 80, title, description, 0, 0);
    // The braced lists stand in extra parentheses because the macro would take their commas as
    // argument separators.
    QCOMPARE(picker.Bounds(), (Bounds {5, 5, 5, 5, 5, 5, 3}));
    QCOMPARE(lines,
             (QStringList {QStringLiteral("资本公积减少若为转增资本，非股票溢价部分未代扣个税或缴企税有风险"),
                           QStringLiteral("资本公积减少因股东撤资，超额部分未申报所得税可能面临处罚"),
                           QStringLiteral("资本公积减少涉及产权转移，未缴印花税可能被要求补缴及加收滞纳金")}));
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc file is included after
// the class because Q_OBJECT is used in a source file and the generated code needs the full class
// definition.
QTEST_GUILESS_MAIN(EquityLinesTest)
#include "tax_risk_equity_lines_test.moc"
