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

FinancialStatementSet Revenue(double current, double comparison, bool cumulative = false)
{
    ItemTextFixture set;
    set.Income(IncomeLine::Revenue, current, comparison).Cumulative(cumulative);
    return set.Set();
}

FinancialStatementSet Profit(double profit, bool cumulative = false, const QString &unit = QStringLiteral("万元"))
{
    ItemTextFixture set;
    set.Unit(unit).Income(IncomeLine::OperatingProfit, profit, -1).Cumulative(cumulative);
    if (cumulative)
        set.Income(IncomeLine::OperatingProfit, -1, profit);   // the second column is the period then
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
        "本期税金及附加为负数，通常表明企业可能存在前期多计提税费本期冲回、收到税费返还或减免、"
        "或因会计政策调整导致税费抵减超过当期应缴额等情况，使该科目呈现负值";
    const char *const kOrdinary = "在报告期内发生了需缴纳的相关税费且尚未完全结转或抵扣";
    QTest::newRow("negative, even against a mismatch")
        << Revenue(200, 100) << kTaxes << -1.0 << 10.0 << 0u << Picks {} << QString::fromUtf8(kNegative) << Picks {6};
    QTest::newRow("zero is not negative: revenue up, taxes down")
        << Revenue(200, 100) << kTaxes << 0.0 << 10.0 << 0u << Picks {7}
        << QStringLiteral("营业收入增加但税金及附加减少，表明企业应税收入结构变动（如高税率业务占比下降）、"
                          "享受税费优惠政策或存在税费计算 / 缴纳异常情况")
        << Picks {13};
    QTest::newRow("revenue down, taxes up: last ordinary")
        << Revenue(100, 200) << kTaxes << 20.0 << 10.0 << 0u << Picks {6}
        << QStringLiteral("报告期内发生了相关税费支出，尚未完全结转抵扣") << Picks {13};
    QTest::newRow("revenue down, taxes up: mismatch")
        << Revenue(100, 200) << kTaxes << 20.0 << 10.0 << 0u << Picks {7}
        << QStringLiteral("营收下降但税金及附加增加，可能因应税收入结构中高税率业务占比提升、税费政策调整（如税率上调）"
                          "或税费计算 / 缴纳错误")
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
    QTest::newRow("negative under another name")
        << Profit(100) << QStringLiteral("营业外收入") << -5.0 << 0.0 << 0u << Picks {} << QString() << Picks {};
    QTest::newRow("operating loss: negative share")
        << Profit(-1000) << kOther << 100.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("占营业利润（-1,000.00 万元）的 -10%，非经常性损益已无法弥补主业亏损，盈利模式失效")
        << Picks {6};
    QTest::newRow("operating profit zero: the name is written")
        << Profit(0) << QStringLiteral("资产处置收益") << 100.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("资产处置收益虽为正但未能覆盖其他业务亏损，最终营业利润整体为零，反映出企业盈利结构失衡或主业"
                          "盈利能力不足")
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
        << QStringLiteral("本期销售费用为负数，表明企业存在前期多计提费用本期冲回、发生销售返利或折让冲减当期费用、"
                          "或收到费用类补贴等情况，使费用呈现负值")
        << Picks {6};
    QTest::newRow("first incurred")
        << Revenue(100, 100) << kSelling << 10.0 << 0.0 << 0u << Picks {}
        << QStringLiteral("企业本期开始产生销售费用，可能因开展营销活动、拓展销售渠道等产生相关销售支出") << Picks {6};
    QTest::newRow("turned positive")
        << Revenue(100, 100) << kSelling << 10.0 << -3.0 << 0u << Picks {}
        << QStringLiteral("本期销售费用从冲减状态转为实际发生支出，可能因前期费用退回或返利等情况结束，"
                          "本期正常产生营销活动、渠道拓展等相关费用")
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
        .Income(IncomeLine::Revenue, revenue, revenueBefore)
        .Income(IncomeLine::OperatingProfit, profit, 0)
        .Income(IncomeLine::EntertainmentExpenses, entertainment, 0)
        .Cumulative(cumulative);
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
               "本期管理费用为负数，通常表明企业可能存在前期多计提费用本期冲回、发生费用退回（如服务费返还）、"
               "或收到政府补助等冲减当期管理费用的情况，使费用呈现负值")
        << Picks {6};
    QTest::newRow("comparison negative")
        << Admin(0, 0, 0, 0) << kAdmin << 3.0 << -5.0 << 0u << Picks {}
        << QStringLiteral("上期因费用冲减等特殊事项导致管理费用为负，本期恢复正常费用支出使得金额转回正数，"
                          "反映企业当期经营管理活动的费用开支回归常规状态")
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
        << QStringLiteral("本期 200,000.00 万元，其中业务招待费 123,456.78 万元（占管理费用 "
                          "61.73%），费用结构不合理，低效支出高企")
        << Picks {1, 6};
}

void IncomeItemTextTest::AdminExpense()
{
    Check(&FinancialTexts::IncomeItemTextAdminExpense);
}

QTEST_GUILESS_MAIN(IncomeItemTextTest)
#include "income_item_text_test.moc"
