#include "tests/textengine/asset_texts/item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

// The income-line texts by case and boundary: the taxes line, the gain and
// loss lines against operating profit, and the expense lines against revenue.
class IncomeItemTextTest : public QObject
{
    Q_OBJECT

private slots:
    void TaxesAndSurcharges_data();
    void TaxesAndSurcharges();
    void OtherGains_data();
    void OtherGains();
    void SellingExpense_data();
    void SellingExpense();
    void AdminExpense_data();
    void AdminExpense();
    void FinanceExpense_data();
    void FinanceExpense();
    void RnDExpense_data();
    void RnDExpense();
    void RevenueNearZero_data();
    void RevenueNearZero();
};

namespace {

using Generator = QString (FinancialTexts::*)(const FinancialStatementSet &, const QString &, double, double, double,
                                              IndustryIndex) const;

void AddColumns()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
}

void Check(Generator generator)
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(QString, name);
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const FinancialTexts texts;
    Picks drawn;
    // The share base is passed as a figure no generator may read.
    QCOMPARE(Drawn(
                 picks, [&] { return (texts.*generator)(set, name, current, comparison, 1e300, industry); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

// The first figure of a line is the reported period's, the year to date
// beside a month (cumulative).
FinancialStatementSet Revenue(double current, double comparison, bool cumulative = false)
{
    ItemTextFixture set;
    set.Cumulative(cumulative).Reported(IncomeLine::Revenue, current, comparison);
    return set.Set();
}

FinancialStatementSet Profit(double profit, bool cumulative = false, const QString &unit = QStringLiteral("万元"))
{
    ItemTextFixture set;
    set.Unit(unit).Cumulative(cumulative).Reported(IncomeLine::OperatingProfit, profit, -1);
    return set.Set();
}

// The same on a form that subtracts its impairment lines, a loss printed
// positive (the 2018 form and those before it).
FinancialStatementSet Profit2018(double profit)
{
    ItemTextFixture set;
    set.ImpairmentSign(-1).Reported(IncomeLine::OperatingProfit, profit, -1);
    return set.Set();
}

const QString kTaxes = QStringLiteral("税金及附加");
const QString kOther = QStringLiteral("其他收益");
const QString kSelling = QStringLiteral("销售费用");

}   // namespace

void IncomeItemTextTest::TaxesAndSurcharges_data()
{
    AddColumns();
    const char *const kNegative =
        "本期税金及附加为负数，通常表明企业可能存在前期多计提税费本期冲回、收到税费返还或减免、或因会计政策调整导致税费抵减超过当期应缴额等情况，使该科目呈现负值";
    const char *const kOrdinary = "在报告期内发生了需缴纳的相关税费且尚未完全结转或抵扣";
    QTest::newRow("negative, even against a mismatch")
        << Revenue(200, 100) << kTaxes << -1.0 << 10.0 << 0u << Picks {} << QString::fromUtf8(kNegative) << Picks {6};
    QTest::newRow("zero is not negative: revenue up, taxes down")
        << Revenue(200, 100) << kTaxes << 0.0 << 10.0 << 0u << Picks {7}
        << QStringLiteral("营业收入增加但税金及附加减少，表明企业应税收入结构变动（如高税率业务占比下降）、享受税费优惠政策或存在税费计算 / 缴纳异常情况")
        << Picks {13};
    QTest::newRow("revenue down, taxes up: last ordinary")
        << Revenue(100, 200) << kTaxes << 20.0 << 10.0 << 0u << Picks {6}
        << QStringLiteral("报告期内发生了相关税费支出，尚未完全结转抵扣") << Picks {13};
    QTest::newRow("revenue down, taxes up: mismatch")
        << Revenue(100, 200) << kTaxes << 20.0 << 10.0 << 0u << Picks {7}
        << QStringLiteral("营收下降但税金及附加增加，可能因应税收入结构中高税率业务占比提升、税费政策调整（如税率上调）或税费计算 / 缴纳错误")
        << Picks {13};
    QTest::newRow("no comparison period") << Revenue(200, 100, true) << kTaxes << 5.0 << 10.0 << 0u << Picks {}
                                          << QString::fromUtf8(kOrdinary) << Picks {6};
    QTest::newRow("revenue equal") << Revenue(100, 100) << kTaxes << 5.0 << 10.0 << 0u << Picks {}
                                   << QString::fromUtf8(kOrdinary) << Picks {6};
    QTest::newRow("taxes equal") << Revenue(200, 100) << kTaxes << 10.0 << 10.0 << 0u << Picks {}
                                 << QString::fromUtf8(kOrdinary) << Picks {6};
    QTest::newRow("both up") << Revenue(200, 100) << kTaxes << 20.0 << 10.0 << 0u << Picks {}
                             << QString::fromUtf8(kOrdinary) << Picks {6};
}

void IncomeItemTextTest::TaxesAndSurcharges()
{
    Check(&FinancialTexts::IncomeItemTextTaxesAndSurcharges);
}

void IncomeItemTextTest::OtherGains_data()
{
    AddColumns();
    QTest::newRow("negative investment income")
        << Profit(100) << QStringLiteral("投资收益") << -5.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("本期为负数，表明企业对外投资（如股票、债券等）取得的净收益为负，即投资损失超过投资收益")
        << Picks {6};
    // An impairment entered with "－" is the period's loss, never a reversal.
    QTest::newRow("negative credit impairment: a provision")
        << Profit(100) << QStringLiteral("信用减值损失") << -4.82 << -3.15 << 0u << Picks {1}
        << QStringLiteral("本期为负值，即本期计提的信用减值损失，反映应收款项回收风险上升") << Picks {6};
    QTest::newRow("negative asset impairment: a provision")
        << Profit(100) << QStringLiteral("资产减值损失") << -265.0 << 0.0 << 0u << Picks {4}
        << QStringLiteral("为负数，说明相关资产发生减值，减值损失减少了营业利润") << Picks {6};
    // The 2018 form prints the same provision positive and a reversal
    // negative: the same meaning from the other sign.
    QTest::newRow("2018 form: positive credit impairment, a provision")
        << Profit2018(100) << QStringLiteral("信用减值损失") << 4.82 << 3.15 << 0u << Picks {1}
        << QStringLiteral("本期为计提的信用减值损失，反映应收款项回收风险上升") << Picks {6};
    QTest::newRow("2018 form: positive asset impairment, a provision")
        << Profit2018(100) << QStringLiteral("资产减值损失") << 265.0 << 0.0 << 0u << Picks {4}
        << QStringLiteral("说明相关资产发生减值，减值损失减少了营业利润") << Picks {6};
    QTest::newRow("2019 form: positive credit impairment, a reversal")
        << Profit(100) << QStringLiteral("信用减值损失") << 5.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（100.00 万元）的 5%，虽占比不高但体现多元化收益来源") << Picks {6};
    QTest::newRow("2018 form: negative credit impairment, the same reversal")
        << Profit2018(100) << QStringLiteral("信用减值损失") << -5.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（100.00 万元）的 5%，虽占比不高但体现多元化收益来源") << Picks {6};
    QTest::newRow("2019 form: a new asset impairment reversal above profit")
        << Profit(100) << QStringLiteral("资产减值损失") << 200.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("本期新增的资产减值损失在营业利润（100.00 万元）中占比 200%，盈利完全依赖非经常性损益")
        << Picks {6};
    QTest::newRow("2018 form: the same reversal printed negative")
        << Profit2018(100) << QStringLiteral("资产减值损失") << -200.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("本期新增的资产减值损失转回在营业利润（100.00 万元）中占比 200%，盈利完全依赖非经常性损益")
        << Picks {6};
    QTest::newRow("2018 form: a reversal that fell is a decline")
        << Profit2018(100) << QStringLiteral("资产减值损失") << -200.0 << -400.0 << 0u << Picks {}
        << QStringLiteral("同比下降 50%，但仍占营业利润（100.00 万元）的 200%，主业盈利能力偏弱，利润结构不均衡")
        << Picks {12};
    QTest::newRow("2018 form: other lines keep their sign")
        << Profit2018(100) << QStringLiteral("投资收益") << -5.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("本期为负数，表明企业对外投资（如股票、债券等）取得的净收益为负，即投资损失超过投资收益")
        << Picks {6};
    QTest::newRow("negative under another name")
        << Profit(100) << QStringLiteral("营业外收入") << -5.0 << 0.0 << 0u << Picks {} << QString() << Picks {};
    QTest::newRow("operating loss: negative share")
        << Profit(-1000) << kOther << 100.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（-1,000.00 万元）的 -10%，非经常性损益已无法弥补主业亏损，盈利模式失效")
        << Picks {6};
    QTest::newRow("operating profit zero: the name is written")
        << Profit(0) << QStringLiteral("资产处置收益") << 100.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("资产处置收益虽为正但未能覆盖其他业务亏损，最终营业利润整体为零，反映出企业盈利结构失衡或主业盈利能力不足")
        << Picks {6};
    QTest::newRow("new gain above profit")
        << Profit(100) << kOther << 200.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("本期新增的其他收益在营业利润（100.00 万元）中占比 200%，盈利完全依赖非经常性损益")
        << Picks {6};
    QTest::newRow("new gain, the phrasing without the amount")
        << Profit(100) << kOther << 200.0 << 0.0 << 0u << Picks {2}
        << QStringLiteral("本期新增其他收益占比达 200%（营业利润口径），盈利全部来源于非经常性损益") << Picks {6};
    QTest::newRow("growth against a negative comparison")
        << Profit(50) << kOther << 100.0 << -50.0 << 0u << Picks {}
        << QStringLiteral("同比增长 300%，占营业利润（50.00 万元）的 200%，主业盈利能力偏弱，利润结构不均衡")
        << Picks {13};
    QTest::newRow("growth, the spaced phrasing")
        << Profit(50) << kOther << 100.0 << -50.0 << 0u << Picks {5}
        << QStringLiteral("同比增长 300%，占营业利润 （50.00 万元）的 200%，主业盈利能力偏弱，利润结构不均衡")
        << Picks {13};
    QTest::newRow("decline still above profit")
        << Profit(100) << kOther << 200.0 << 400.0 << 0u << Picks {}
        << QStringLiteral("同比下降 50%，但仍占营业利润（100.00 万元）的 200%，主业盈利能力偏弱，利润结构不均衡")
        << Picks {12};
    QTest::newRow("decline, full dependence joins")
        << Profit(100) << kOther << 200.0 << 400.0 << 0u << Picks {6}
        << QStringLiteral("占营业利润（100.00 万元）的 200%，盈利完全依赖非经常性损益") << Picks {12};
    QTest::newRow("unchanged above profit")
        << Profit(100) << kOther << 200.0 << 200.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（100.00 万元）的 200%，盈利完全依赖非经常性损益") << Picks {6};
    QTest::newRow("no comparison period: six full-dependence phrasings")
        << Profit(100, true) << kOther << 200.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（100.00 万元）的 200%，盈利完全依赖非经常性损益") << Picks {5};
    QTest::newRow("no comparison period: the share is of the same column's profit")
        << Profit(100, true) << kOther << 30.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（100.00 万元）的 30%，虽占比不高但体现多元化收益来源") << Picks {13};
    QTest::newRow("share exactly 1: dependence")
        << Profit(100) << kOther << 100.0 << 50.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（100.00 万元）的 100%，盈利仍依赖非经常性损益") << Picks {6};
    QTest::newRow("share exactly the benchmark: diversified and resilience")
        << Profit(100) << kOther << 30.0 << 50.0 << 0u << Picks {7}
        << QStringLiteral("占营业利润（100.00 万元）的 30%，多元化收益来源增强盈利韧性") << Picks {13};
    QTest::newRow("zero gain: share 0%") << Profit(100) << kOther << 0.0 << 50.0 << 0u << Picks {}
                                         << QStringLiteral(
                                                "占营业利润（100.00 万元）的 0%，虽占比不高但体现多元化收益来源")
                                         << Picks {6};
    QTest::newRow("index 10: any positive share is dependence")
        << Profit(100) << kOther << 5.0 << 5.0 << 10u << Picks {1}
        << QStringLiteral("非经常性损益占营业利润（100.00 万元）的 5%，盈利对非经常性损益依赖度较高") << Picks {6};
    QTest::newRow("元: exactly 100000 gets no resilience")
        << Profit(10000000, false, QStringLiteral("元")) << kOther << 100000.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（1,000.00 万元）的 1%，虽占比不高但体现多元化收益来源") << Picks {6};
    QTest::newRow("元: above 100000 adds resilience")
        << Profit(10000000, false, QStringLiteral("元")) << kOther << 100001.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（1,000.00 万元）的 1%，虽占比不高但体现多元化收益来源") << Picks {13};
}

void IncomeItemTextTest::OtherGains()
{
    Check(&FinancialTexts::IncomeItemTextOtherGains);
}

void IncomeItemTextTest::SellingExpense_data()
{
    AddColumns();
    QTest::newRow("negative, also without comparison")
        << Revenue(100, 100, true) << kSelling << -1.0 << -5.0 << 0u << Picks {}
        << QStringLiteral("本期销售费用为负数，表明企业存在前期多计提费用本期冲回、发生销售返利或折让冲减当期费用、或收到费用类补贴等情况，使费用呈现负值")
        << Picks {6};
    QTest::newRow("first incurred")
        << Revenue(100, 100) << kSelling << 10.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("企业本期开始产生销售费用，可能因开展营销活动、拓展销售渠道等产生相关销售支出") << Picks {6};
    QTest::newRow("turned positive")
        << Revenue(100, 100) << kSelling << 10.0 << -3.0 << 0u << Picks {}
        << QStringLiteral("本期销售费用从冲减状态转为实际发生支出，可能因前期费用退回或返利等情况结束，本期正常产生营销活动、渠道拓展等相关费用")
        << Picks {6};
    QTest::newRow("no revenue: the change alone")
        << Revenue(0, 100) << kSelling << 120.0 << 100.0 << 0u << Picks {}
        << QStringLiteral(
               "同比增长 20%，说明企业加大营销推广力度、拓展新销售渠道、开展促销活动或销售人员及相关支出增多所致")
        << Picks {0, 6};
    QTest::newRow("fall told without sign")
        << Revenue(0, 100) << kSelling << 50.0 << 200.0 << 0u << Picks {}
        << QStringLiteral("同比下降 75%，或是企业缩减营销投入、优化渠道效率、减少促销活动或控制销售人员相关支出等所致")
        << Picks {0, 6};
    QTest::newRow("fall, above the norm, high ratio, ratio up: points")
        << Revenue(100, 400) << kSelling << 80.0 << 100.0 << 1u << Picks {3, 6}
        << QStringLiteral("同比下降 20%，费用率上升 55.00 个百分点，营销效率降低") << Picks {3, 6};
    QTest::newRow("fall above the norm: its fall phrasing")
        << Revenue(100, 400) << kSelling << 80.0 << 100.0 << 1u << Picks {1}
        << QStringLiteral(
               "同比下降 20%，但费用率来到了 80%，高于行业正常水平（20%），存在营销效率偏低、费用管控不足的情况")
        << Picks {3, 6};
    QTest::newRow("ten points above the norm is not above it")
        << Revenue(100, 100) << kSelling << 40.0 << 40.0 << 0u << Picks {1}
        << QStringLiteral("规模持平，费用率 40%（上期 40%），营销效率维持稳定") << Picks {1, 6};
    QTest::newRow("above revenue, unchanged, ratio down")
        << Revenue(100, 50) << kSelling << 120.0 << 120.0 << 0u << Picks {2}
        << QStringLiteral("规模持平，但费用率达 120%，投入产出比失衡") << Picks {4, 6};
    QTest::newRow("rise with the ratio down")
        << Revenue(1000, 100) << kSelling << 100.0 << 50.0 << 0u << Picks {1}
        << QStringLiteral("同比增加 100%，但费用率从 50% 下降到 10%，营销效率提升") << Picks {1, 6};
    QTest::newRow("single period: far above, still near the norm")
        << Revenue(100, 0, true) << kSelling << 200.0 << 0.0 << 1u << Picks {3}
        << QStringLiteral("占营收的 200%，处于行业临界点附近，说明营销效率与行业基本持平") << Picks {3, 6};
    QTest::newRow("single period, no revenue")
        << Revenue(0, 50, true) << kSelling << 20.0 << 0.0 << 1u << Picks {}
        << QStringLiteral(
               "企业在该时期内可能未开展实际经营业务或无销售成果，但却产生了成本支出（如前期投入、固定成本等）")
        << Picks {0, 6};
    QTest::newRow("single period, low ratio")
        << Revenue(100, 0, true) << kSelling << 10.0 << 0.0 << 1u << Picks {}
        << QStringLiteral("占营收的 10%，处于较低水平，说明营销效率较高") << Picks {1, 6};
    QTest::newRow("single period, index 10: norm 0%")
        << Revenue(100, 0, true) << kSelling << 50.0 << 0.0 << 10u << Picks {}
        << QStringLiteral("占营收的 50%，高于行业正常水平（0%），存在营销效率偏低、费用管控不足的情况") << Picks {1, 6};
}

void IncomeItemTextTest::SellingExpense()
{
    Check(&FinancialTexts::IncomeItemTextSellingExpense);
}

namespace {

FinancialStatementSet Admin(double revenue, double revenueBefore, double profit, double entertainment,
                            bool cumulative = false, const QString &unit = QStringLiteral("万元"))
{
    ItemTextFixture set;
    set.Unit(unit)
        .Cumulative(cumulative)
        .Reported(IncomeLine::Revenue, revenue, revenueBefore)
        .Reported(IncomeLine::OperatingProfit, profit, 0)
        .Reported(IncomeLine::EntertainmentExpenses, entertainment, 0);
    return set.Set();
}

const QString kAdmin = QStringLiteral("管理费用");

}   // namespace

void IncomeItemTextTest::AdminExpense_data()
{
    AddColumns();
    QTest::newRow("negative current")
        << Admin(0, 0, 0, 0, true) << kAdmin << -1.0 << 5.0 << 3u << Picks {}
        << QStringLiteral(
               "本期管理费用为负数，通常表明企业可能存在前期多计提费用本期冲回、发生费用退回（如服务费返还）、或收到政府补助等冲减当期管理费用的情况，使费用呈现负值")
        << Picks {6};
    QTest::newRow("comparison negative")
        << Admin(0, 0, 0, 0) << kAdmin << 3.0 << -5.0 << 0u << Picks {}
        << QStringLiteral("上期因费用冲减等特殊事项导致管理费用为负，本期恢复正常费用支出使得金额转回正数，反映企业当期经营管理活动的费用开支回归常规状态")
        << Picks {6};
    QTest::newRow("comparison zero")
        << Admin(0, 0, 0, 0) << kAdmin << 7.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("上期无管理费用支出，本期产生相关费用，表明企业当期开始发生经营管理活动的成本开支")
        << Picks {6};
    QTest::newRow("more than doubled") << Admin(0, 0, 0, 0) << kAdmin << 250.0 << 100.0 << 0u << Picks {}
                                       << QStringLiteral("同比增加 150%，需关注是否因业务调整导致管理成本上升")
                                       << Picks {0, 6};
    QTest::newRow("large increase without profit")
        << Admin(0, 0, 0, 0) << kAdmin << 120.0 << 100.0 << 3u << Picks {}
        << QStringLiteral("同比大幅增长 20% 而营业利润非正，表明企业当期管理成本攀升已显著侵蚀经营收益")
        << Picks {0, 6};
    QTest::newRow("large decrease") << Admin(0, 0, 0, 0) << kAdmin << 60.0 << 100.0 << 0u << Picks {}
                                    << QStringLiteral("同比大幅下降 40%，成本控制成效显著") << Picks {0, 6};
    QTest::newRow("unchanged within 1e-12")
        << Admin(0, 0, 0, 0) << kAdmin << 100.00000000001 << 100.0 << 0u << Picks {}
        << QStringLiteral("企业当期经营管理成本开支维持在原有水平，未因业务变动或管控措施导致费用规模出现显著波动")
        << Picks {0, 6};
    QTest::newRow("index 10: large change and any entertainment")
        << Admin(0, 0, 0, 1) << kAdmin << 110.0 << 100.0 << 10u << Picks {1}
        << QStringLiteral("其中业务招待费 1.00 万元（占管理费用 0.91%），费用结构不合理，低效支出高企") << Picks {1, 6};
    QTest::newRow("growth below revenue growth")
        << Admin(200, 100, 10, 0) << kAdmin << 110.0 << 100.0 << 0u << Picks {2}
        << QStringLiteral("同比增长 10%，增速低于营收，管理效率提升") << Picks {2, 6};
    QTest::newRow("moderate increase with revenue growth")
        << Admin(200, 100, 10, 0) << kAdmin << 110.0 << 100.0 << 0u << Picks {}
        << QStringLiteral("同比增长 10%，经营管理成本控制相对得当，业务规模扩张未带来显著费用攀升") << Picks {2, 6};
    QTest::newRow("moderate increase with revenue growth, third wording opens with the figure")
        << Admin(200, 100, 10, 0) << kAdmin << 110.0 << 100.0 << 0u << Picks {0, 2}
        << QStringLiteral("10% 的同比增长，表明经营管理成本控制相对得当") << Picks {2, 6};
    QTest::newRow("moderate increase with revenue growth, fourth wording opens with words")
        << Admin(200, 100, 10, 0) << kAdmin << 110.0 << 100.0 << 0u << Picks {0, 3}
        << QStringLiteral("同比小幅增长 10%，业务规模扩张下管理费用控制较好") << Picks {2, 6};
    QTest::newRow("moderate increase with revenue growth, sixth wording opens with the figure")
        << Admin(200, 100, 10, 0) << kAdmin << 110.0 << 100.0 << 0u << Picks {0, 5}
        << QStringLiteral("10% 的增幅，业务规模扩张未带来显著费用攀升") << Picks {2, 6};
    QTest::newRow("revenue share high") << Admin(200, 100, 10, 0) << kAdmin << 110.0 << 100.0 << 0u << Picks {1}
                                        << QStringLiteral("占营业收入的 55%，比例偏高，运营效率低下") << Picks {2, 6};
    QTest::newRow("growth above revenue growth")
        << Admin(110, 100, -5, 0) << kAdmin << 125.0 << 100.0 << 0u << Picks {2}
        << QStringLiteral("同比增长 25%，超过营收增长幅度，管理效率下降") << Picks {2, 6};
    QTest::newRow("single: within the band")
        << Admin(1000, 0, 0, 0, true) << kAdmin << 120.0 << 0.0 << 1u << Picks {}
        << QStringLiteral("在营收中占比 12%，处于较合理区间，但仍存在优化余地") << Picks {0, 6};
    QTest::newRow("single: above the norm")
        << Admin(1000, 0, 0, 0, true) << kAdmin << 200.0 << 0.0 << 1u << Picks {}
        << QStringLiteral("占营业收入的 20%，行业临界值 15%，费用管控仍存在提升空间") << Picks {0, 6};
    QTest::newRow("single: share high") << Admin(1000, 0, 0, 0, true) << kAdmin << 300.0 << 0.0 << 1u << Picks {}
                                        << QStringLiteral("占营业收入的 30%，处于偏高水平，运营效率低下")
                                        << Picks {0, 6};
    QTest::newRow("single: share low") << Admin(1000, 0, 0, 0, true) << kAdmin << 30.0 << 0.0 << 1u << Picks {}
                                       << QStringLiteral("占营业收入的 3%，控制相对较好") << Picks {0, 6};
    QTest::newRow("single: no revenue")
        << Admin(0, 0, 0, 0, true) << kAdmin << 300.0 << 0.0 << 1u << Picks {}
        << QStringLiteral(
               "本期无营业收入但管理费用仍存在，表明企业在无经营收入的情况下仍产生固定管理成本（如人员薪酬、折旧等）")
        << Picks {0, 6};
    QTest::newRow("single: entertainment in 元")
        << Admin(0, 0, 0, 123456.78, true, QStringLiteral("元")) << kAdmin << 200000.0 << 0.0 << 1u << Picks {1}
        << QStringLiteral(
               "本期 20.00 万元，其中业务招待费 12.35 万元（占管理费用 61.73%），费用结构不合理，低效支出高企")
        << Picks {1, 6};
    QTest::newRow("single: entertainment in 万元")
        << Admin(0, 0, 0, 123456.78, true) << kAdmin << 200000.0 << 0.0 << 1u << Picks {1}
        << QStringLiteral("本期 200,000.00 万元，其中业务招待费 123,456.78 万元（占管理费用 61.73%），费用结构不合理，低效支出高企")
        << Picks {1, 6};
}

void IncomeItemTextTest::AdminExpense()
{
    Check(&FinancialTexts::IncomeItemTextAdminExpense);
}

namespace {

FinancialStatementSet Finance(double interestIncome, double interestExpense, double interestExpenseBefore,
                              double profit, bool cumulative = false, const QString &unit = QStringLiteral("万元"))
{
    ItemTextFixture set;
    set.Unit(unit)
        .Cumulative(cumulative)
        .Reported(IncomeLine::InterestIncome, interestIncome, 0)
        .Reported(IncomeLine::InterestExpense, interestExpense, interestExpenseBefore)
        .Reported(IncomeLine::OperatingProfit, profit, 0);
    return set.Set();
}

const QString kFinance = QStringLiteral("财务费用");
const QString kRnD = QStringLiteral("研发费用");
const QString kYuan = QStringLiteral("元");

}   // namespace

void IncomeItemTextTest::FinanceExpense_data()
{
    AddColumns();
    QTest::newRow("negative, negligible, 元")
        << Finance(80000, 0, 0, 10000000, false, kYuan) << kFinance << -50000.0 << 10.0 << 0u << Picks {}
        << QStringLiteral("本期为 - 5.00 万元（其中利息收入 8.00 万元），对利润影响极小") << Picks {6};
    QTest::newRow("negative, interest income above expense")
        << Finance(80000, 30000, 0, 1000000, false, kYuan) << kFinance << -50000.0 << 10.0 << 0u << Picks {}
        << QStringLiteral("本期为 - 5.00 万元，主要因为利息收入高于利息支出及手续费等费用，使费用整体呈现负值")
        << Picks {6};
    const QString negative = QStringLiteral("财务费用为负数，通常表明企业利息收入高于利息支出及手续费等费用，或存在汇兑收益等冲减财务费用的情况，使费用整体呈现负值");
    QTest::newRow("negative, interest expense above income")
        << Finance(80000, 90000, 0, 1000000, false, kYuan) << kFinance << -50000.0 << 10.0 << 0u << Picks {} << negative
        << Picks {6};
    QTest::newRow("negative in a single period")
        << Finance(0, 0, 0, 0, true) << kFinance << -10.0 << 0.0 << 0u << Picks {} << negative << Picks {6};
    QTest::newRow("from zero to positive")
        << Finance(0, 0, 0, 0) << kFinance << 5.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("企业本期利息支出及手续费等费用增加，或汇兑损失等导致费用整体转为正值") << Picks {6};
    QTest::newRow("increase over a negative comparison")
        << Finance(0, 0, 0, 0) << kFinance << 50.0 << -100.0 << 0u << Picks {}
        << QStringLiteral("同比增加 150%，表明企业在报告期内汇兑损失增加或手续费等相关财务性支出上升") << Picks {1, 6};
    QTest::newRow("increase with higher interest expense")
        << Finance(0, 10, 5, 0) << kFinance << 150.0 << 100.0 << 0u << Picks {}
        << QStringLiteral("同比增加 50%，主要因资金规模扩大带来的手续费增加") << Picks {1, 6};
    QTest::newRow("decrease covered by interest income")
        << Finance(10, 5, 0, 0) << kFinance << 50.0 << 100.0 << 0u << Picks {}
        << QStringLiteral("同比下降 50%，利息收入覆盖利息支出，资金使用效率高") << Picks {1, 6};
    QTest::newRow("unchanged")
        << Finance(0, 0, 0, 0) << kFinance << 20.0 << 20.0 << 0u << Picks {}
        << QStringLiteral(
               "与上期持平，表明企业在报告期内的财务性收支项目未发生显著变动，资金运作规模或成本控制策略相对稳定")
        << Picks {1, 6};
    QTest::newRow("元: 9999.99 is small")
        << Finance(0, 0, 0, 0, false, kYuan) << kFinance << 9999.99 << 5000.0 << 0u << Picks {1}
        << QStringLiteral("资金成本体量有限，财务成本控制有效") << Picks {1, 6};
    QTest::newRow("元: 10000 is notable, two spaces")
        << Finance(0, 0, 0, 0, false, kYuan) << kFinance << 10000.0 << 5000.0 << 0u << Picks {1}
        << QStringLiteral(
               "本期费用  1.00 万元，表明在报告期内可能面临较高的融资成本、较多的利息支出或较大的汇兑损失等财务性支出")
        << Picks {1, 6};
    QTest::newRow("万元: 0.99 is small, with a loss")
        << Finance(0, 0, 0, -5) << kFinance << 0.99 << 0.5 << 0u << Picks {1}
        << QStringLiteral("资金成本体量有限，财务压力小但无法挽救亏损") << Picks {1, 6};
    QTest::newRow("single period: notable, one space")
        << Finance(0, 0, 0, 0, true) << kFinance << 1.0 << 0.0 << 0u << Picks {}
        << QStringLiteral(
               "本期费用 1.00 万元，表明在报告期内可能面临较高的融资成本、较多的利息支出或较大的汇兑损失等财务性支出")
        << Picks {6};
    QTest::newRow("single period 元: small with a loss")
        << Finance(0, 0, 0, -1, true, kYuan) << kFinance << 5000.0 << 0.0 << 7u << Picks {}
        << QStringLiteral("本期金额 0.50 万元，资金成本可忽略，非亏损主因") << Picks {6};
}

void IncomeItemTextTest::FinanceExpense()
{
    Check(&FinancialTexts::IncomeItemTextFinanceExpense);
}

void IncomeItemTextTest::RnDExpense_data()
{
    AddColumns();
    QTest::newRow("negative")
        << Revenue(1000, 1000, true) << kRnD << -3.0 << 0.0 << 4u << Picks {}
        << QStringLiteral(
               "研发费用小于 0 通常表明企业存在研发相关的收入或冲减项（如政府补助退回、研发废料出售收入等），导致费用总额为负")
        << Picks {6};
    QTest::newRow("large decrease alone")
        << Revenue(1000, 1000) << kRnD << 85.0 << 100.0 << 1u << Picks {}
        << QStringLiteral("同比下降 15%，研发投入持续缩减，可能影响长期创新能力") << Picks {0, 13};
    QTest::newRow("large decrease, second half")
        << Revenue(1000, 1000) << kRnD << 85.0 << 100.0 << 1u << Picks {0, 7}
        << QStringLiteral("同比下降 15%，可能因项目周期调整或投入策略优化") << Picks {0, 13};
    QTest::newRow("slight decrease slower than revenue")
        << Revenue(900, 1000) << kRnD << 95.0 << 100.0 << 1u << Picks {}
        << QStringLiteral("同比小幅减少 5%，可能因项目周期或投入策略调整导致") << Picks {0, 6};
    QTest::newRow("decrease faster than revenue")
        << Revenue(980, 1000) << kRnD << 95.0 << 100.0 << 1u << Picks {1}
        << QStringLiteral("同比下降 5%，但研发投入已无法扭转主业颓势") << Picks {1, 6};
    QTest::newRow("rise of exactly 10%: slight")
        << Revenue(0, 0) << kRnD << 110.0 << 100.0 << 0u << Picks {}
        << QStringLiteral("同比微增 10%，可能因项目周期或投入策略调整导致") << Picks {0, 6};
    QTest::newRow("rise over a negative comparison")
        << Revenue(0, 0) << kRnD << 50.0 << -100.0 << 0u << Picks {}
        << QStringLiteral("同比增加 150%，企业在报告期内加大了技术研发、产品创新或项目投入的力度，或是为了提升核心竞争力、推动业务转型或应对市场竞争")
        << Picks {0, 6};
    QTest::newRow("rise from zero: no infinite rate")
        << Revenue(0, 0) << kRnD << 50.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("上期无研发费用，本期开始投入研发，企业在报告期内启动了技术研发、产品创新或项目投入")
        << Picks {0, 6};
    QTest::newRow("both zero: unchanged") << Revenue(0, 0) << kRnD << 0.0 << 0.0 << 0u << Picks {}
                                          << QStringLiteral("期初期末研发费用保持一致，表明企业在报告期内的研发投入规模相对稳定，未因项目周期、策略调整或业务变动而显著增减")
                                          << Picks {0, 6};
    QTest::newRow("unchanged at a high intensity")
        << Revenue(1000, 1000) << kRnD << 401.0 << 401.0 << 4u << Picks {1}
        << QStringLiteral("占营收的 40.1%，研发投入强度高，可能聚焦技术升级或产品迭代") << Picks {1, 6};
    QTest::newRow("single: below the average")
        << Revenue(1000, 0, true) << kRnD << 250.0 << 0.0 << 4u << Picks {}
        << QStringLiteral("占营收的 25%，低于行业平均水平（30%），表明企业在研发投入强度上落后于行业整体，可能受成本控制策略、业务模式特性或技术路径选择等因素影响")
        << Picks {6};
    QTest::newRow("single: at the average")
        << Revenue(1000, 0, true) << kRnD << 350.0 << 0.0 << 4u << Picks {}
        << QStringLiteral(
               "占营收的 35%，与行业均值相当，说明企业在技术跟进策略、市场竞争定位或资源配置模式上与行业主流保持一致")
        << Picks {6};
    QTest::newRow("single: intensity high")
        << Revenue(1000, 0, true) << kRnD << 450.0 << 0.0 << 4u << Picks {}
        << QStringLiteral("占营收的 45%，研发投入强度高，可能聚焦技术升级或产品迭代") << Picks {6};
    QTest::newRow("single: negative revenue")
        << Revenue(-10, 0, true) << kRnD << 45.0 << 0.0 << 4u << Picks {}
        << QStringLiteral("仅研发投入未取得营业收入，通常表明企业处于纯研发投入阶段（如初创期、产品未商业化、业务停滞或存在收入确认异常）")
        << Picks {6};
    QTest::newRow("single, index 10: 10% is at the average")
        << Revenue(1000, 0, true) << kRnD << 100.0 << 0.0 << 10u << Picks {}
        << QStringLiteral(
               "占营收的 10%，与行业均值相当，说明企业在技术跟进策略、市场竞争定位或资源配置模式上与行业主流保持一致")
        << Picks {6};
}

void IncomeItemTextTest::RnDExpense()
{
    Check(&FinancialTexts::IncomeItemTextRnDExpense);
}

void IncomeItemTextTest::RevenueNearZero_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
    auto revenue = [](double e, double f, const QString &unit = QStringLiteral("万元"), bool cumulative = false) {
        ItemTextFixture set;
        set.Unit(unit).Cumulative(cumulative).Reported(IncomeLine::Revenue, e, f);
        return set.Set();
    };
    QTest::newRow("元: near zero") << revenue(5000, 8000, kYuan) << Picks {} << QStringLiteral("营收近乎归零")
                                   << Picks {6};
    QTest::newRow("元: small growth") << revenue(5000, 3000, kYuan) << Picks {}
                                      << QStringLiteral("营收虽有增长，但规模极小，几乎可忽略") << Picks {6};
    QTest::newRow("元: negligible") << revenue(5000, 0, kYuan) << Picks {} << QStringLiteral("营业收入几乎可忽略")
                                    << Picks {6};
    QTest::newRow("元: small turnaround")
        << revenue(5000, -3000, kYuan) << Picks {}
        << QStringLiteral("上期收入因特殊事项为负，本期转正但规模极小，经营仍处恢复期") << Picks {6};
    QTest::newRow("万元: 0.5 after 1") << revenue(0.5, 1) << Picks {} << QStringLiteral("营收近乎归零") << Picks {6};
    QTest::newRow("万元: 1 after 1 is growth")
        << revenue(1, 1) << Picks {} << QStringLiteral("营收实现增长") << Picks {4};
    QTest::newRow("both zero") << revenue(0, 0) << Picks {}
                               << QStringLiteral("连续两期营业收入为 0，表明企业经营活动无收入产生") << Picks {6};
    QTest::newRow("back to zero") << revenue(0, -10) << Picks {}
                                  << QStringLiteral("上期因特殊事项收入为负，本期收入归零，经营仍无实质恢复")
                                  << Picks {6};
    QTest::newRow("zero after revenue: large decline")
        << revenue(0, 200) << Picks {} << QStringLiteral("营收大幅下滑") << Picks {6};
    QTest::newRow("large growth") << revenue(150, 100) << Picks {4} << QStringLiteral("营收实现迅猛增长") << Picks {4};
    QTest::newRow("steady growth") << revenue(110, 100) << Picks {4} << QStringLiteral("营收实现稳步增长") << Picks {4};
    QTest::newRow("元: large decline, no verb")
        << revenue(20000, 100000, kYuan) << Picks {4} << QStringLiteral("主营业务收入骤降") << Picks {6};
    QTest::newRow("small decline, no degree word")
        << revenue(90, 100) << Picks {2} << QStringLiteral("营业收入减少") << Picks {6};
    QTest::newRow("negative whatever the comparison")
        << revenue(-5, -100) << Picks {}
        << QStringLiteral("因销售退回 / 折让超当期收入，或特殊行业按准则核算致经济利益总流入为负") << Picks {6};
    QTest::newRow("turned positive") << revenue(50, -10) << Picks {}
                                     << QStringLiteral("上期因销售退回等特殊事项致收入为负，本期经营恢复使收入转正")
                                     << Picks {6};
    QTest::newRow("started") << revenue(50, 0) << Picks {} << QStringLiteral("营收开始增长") << Picks {6};
    QTest::newRow("single: negative") << revenue(
        -5, 0, QStringLiteral("万元"),
        true) << Picks {} << QStringLiteral("本期因销售退回 / 折让超当期收入，或特殊行业按准则核算致经济利益总流入为负")
                                      << Picks {6};
    QTest::newRow("single: none") << revenue(0, 5, QStringLiteral("万元"), true) << Picks {}
                                  << QStringLiteral("企业当期未产生经营性收入") << Picks {6};
    QTest::newRow("single: near zero") << revenue(0.5, 5, QStringLiteral("万元"), true) << Picks {}
                                       << QStringLiteral("本期营收近乎归零") << Picks {6};
    QTest::newRow("single: some") << revenue(3, -5, QStringLiteral("万元"), true) << Picks {}
                                  << QStringLiteral("本期获得一定的营业收入") << Picks {4};
}

void IncomeItemTextTest::RevenueNearZero()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    Picks drawn;
    QCOMPARE(Drawn(
                 picks, [&] { return FinancialTexts().IncomeItemTextRevenueNearZero(set); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

QTEST_GUILESS_MAIN(IncomeItemTextTest)
#include "income_item_text_test.moc"
