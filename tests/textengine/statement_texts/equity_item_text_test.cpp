#include "equity_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

// The owners' equity lines through their dispatcher: the routing by name,
// the paid-in capital block, the two reserves and the trend of the total.
class EquityItemTextTest : public QObject
{
    Q_OBJECT

private slots:
    void Dispatch_data();
    void Dispatch();
    void PaidInCapital_data();
    void PaidInCapital();
    void Reserves_data();
    void Reserves();
    void Trend_data();
    void Trend();
};

namespace {

void AddColumns()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
}

void CheckByName()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(QString, name);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const StatementItem item = ItemLine(name, opening, closing);
    Picks drawn;
    QCOMPARE(Drawn(
                 picks, [&] { return FinancialTexts().EquityItemTextByName(set, item, 0); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

const QString kCapital = QStringLiteral("实收资本");

}   // namespace

void EquityItemTextTest::Dispatch_data()
{
    AddColumns();
    const FinancialStatementSet empty = EquityFixture().Set();
    for (const char *name : {"资本公积", "盈余公积", "所有者权益(或股东权益)合计", "", "其中：实收资本", "减：专项储备",
                             "未分配", "其他综合"}) {
        QTest::newRow(name) << empty << QString::fromUtf8(name) << 10.0 << 20.0 << Picks {} << QString() << Picks {};
    }
    QTest::newRow("实收资本(或股本)净额 is paid-in capital")
        << empty << QStringLiteral("实收资本(或股本)净额") << 0.0 << 500.0 << Picks {}
        << QStringLiteral("为股东一次性投入，无资本公积变动") << Picks {6};
    QTest::newRow("未分配利润 begins the retained earnings")
        << empty << QStringLiteral("未分配利润") << 0.0 << 0.0 << Picks {}
        << QStringLiteral("期间内经营活动既无盈利也无亏损（或收支相抵），留存收益未发生变动") << Picks {6};
    QTest::newRow("其他综合收益")
        << empty << QStringLiteral("其他综合收益") << 30.0 << 30.0 << Picks {}
        << QStringLiteral("企业本期未发生未在当期损益中确认的利得或损失的结转及新增变动，前期累计金额保持不变")
        << Picks {6};
    QTest::newRow("专项储备") << empty << QStringLiteral("专项储备") << 0.0 << 10.0 << Picks {}
                              << QStringLiteral(
                                     "本期专项储备的计提金额大于使用金额（或仅发生计提未使用），导致余额增加")
                              << Picks {6};
}

void EquityItemTextTest::Dispatch()
{
    CheckByName();
}

void EquityItemTextTest::PaidInCapital_data()
{
    AddColumns();
    QTest::newRow("first contribution in 元, X in 万元")
        << EquityFixture().InYuan().Set() << kCapital << 0.0 << 5000000.0 << Picks {2}
        << QStringLiteral("股东一次性投入 500.00万元 作为实收资本，资本公积未发生变动") << Picks {6};
    QTest::newRow("first contribution with reserve, 元")
        << EquityFixture().InYuan().Reserve(0, 2000000).Set() << kCapital << 0.0 << 10000000.0 << Picks {}
        << QStringLiteral("实收资本 1,000.00万元，资本公积 200.00万元，为股东一次性投入") << Picks {9};
    QTest::newRow("first contribution with reserve, 万元, X first")
        << EquityFixture().Reserve(0, 200).Set() << kCapital << 0.0 << 1000.0 << Picks {6}
        << QStringLiteral("1,000.00万元 实收资本与 200.00万元 资本公积为股东一次性投入") << Picks {9};
    QTest::newRow("first contribution, negative reserve")
        << EquityFixture().Reserve(0, -30).Set() << kCapital << 0.0 << 100.0 << Picks {}
        << QStringLiteral("实收资本为股东一次性投入；而资本公积变为期末负数，或是企业因资本溢价不足冲减等原因，发生了需从资本公积中扣除的事项导致余额为负")
        << Picks {10};
    QTest::newRow("block stable") << EquityFixture().Reserve(50, 50).Set() << kCapital << 100.0 << 100.0 << Picks {}
                                  << QStringLiteral("股东投入稳定") << Picks {6};
    QTest::newRow("withdrawn, no reserve") << EquityFixture().Set() << kCapital << 100.0 << 0.0 << Picks {}
                                           << QStringLiteral("股东可能撤回投资或公司减资至解散") << Picks {8};
    QTest::newRow("withdrawn, reserve left")
        << EquityFixture().Reserve(0, 20).Set() << kCapital << 100.0 << 0.0 << Picks {}
        << QStringLiteral("企业通过减资等方式将实收资本退回股东，而资本公积因资本溢价等来源尚未完全处理") << Picks {10};

    const FinancialStatementSet doubled =
        EquityFixture().Capital(1000, 2000).Undistributed(500, 600).EquityTotal(1500, 2600).Set();
    QTest::newRow("doubled: cases 2 and 5, pool 2U first")
        << doubled << kCapital << 1000.0 << 2000.0 << Picks {} << QStringLiteral("同比增长 100%，股东增资支撑资本实力")
        << Picks {1, 5};
    QTest::newRow("doubled: pool 2U naming the capital")
        << doubled << kCapital << 1000.0 << 2000.0 << Picks {0, 1}
        << QStringLiteral("股东增资支撑实收资本同比增长 100%，强化资本实力") << Picks {1, 5};
    QTest::newRow("doubled: case 5") << doubled << kCapital << 1000.0 << 2000.0 << Picks {1, 5}
                                     << QStringLiteral("增强资本基础，同比实现 100% 增长") << Picks {1, 5};
    QTest::newRow("doubled without profit: case 3 joins")
        << EquityFixture().Capital(1000, 2000).Undistributed(500, 500).EquityTotal(1500, 2500).Set() << kCapital
        << 1000.0 << 2000.0 << Picks {1, 2} << QStringLiteral("实收资本增幅 100%，权益增长核心是股东增资而非利润积累")
        << Picks {2, 6};
    QTest::newRow("capital above total equity, 元: case 1")
        << EquityFixture().InYuan().Capital(1000, 2000).Undistributed(0, -200).EquityTotal(1000, 1800).Set() << kCapital
        << 1000.0 << 2000.0 << Picks {} << QStringLiteral("占所有者权益 0.18万元 的 111.11%，是权益端唯一稳定来源")
        << Picks {3, 6};
    QTest::newRow("reserve moved: the block is named")
        << EquityFixture().Capital(1000, 1200).Reserve(100, 200).EquityTotal(1100, 1400).Set() << kCapital << 1000.0
        << 1200.0 << Picks {0, 2}
        << QStringLiteral("“实收资本+资本公积”增幅 27.27%，权益增长核心是股东增资而非利润积累") << Picks {1, 6};
    const FinancialStatementSet reduced =
        EquityFixture().Capital(1000, 900).Undistributed(1000, 1000).EquityTotal(2000, 1900).Set();
    QTest::newRow("reduced: case 4") << reduced << kCapital << 1000.0 << 900.0 << Picks {}
                                     << QStringLiteral(
                                            "实收资本降幅10%，股东资本撤出或减资是权益减少的核心，而非亏损所致")
                                     << Picks {1, 4};
    QTest::newRow("reduced: case 6") << reduced << kCapital << 1000.0 << 900.0 << Picks {1}
                                     << QStringLiteral("实收资本已被侵蚀 10%，资本实力得以削弱，可能为减资所致")
                                     << Picks {1, 4};
    QTest::newRow("halved with the reserve: pool 2D")
        << EquityFixture().Capital(1000, 400).Reserve(100, 50).EquityTotal(1100, 450).Set() << kCapital << 1000.0
        << 400.0 << Picks {0, 10} << QStringLiteral("资本实力因股东撤资或减资大幅削弱，降幅达 59.09%") << Picks {2, 10};
    QTest::newRow("opening block cancels out: change told in 万元")
        << EquityFixture().Capital(100, 200).Reserve(-100, -100).EquityTotal(0, 100).Set() << kCapital << 100.0 << 200.0
        << Picks {2, 0} << QStringLiteral("同比增长 100.00万元，增强资本基础") << Picks {2, 5};
}

void EquityItemTextTest::PaidInCapital()
{
    CheckByName();
}

void EquityItemTextTest::Reserves_data()
{
    AddColumns();
    const FinancialStatementSet set = EquityFixture().Set();
    const QString oci = QStringLiteral("其他综合收益");
    const QString special = QStringLiteral("专项储备");
    struct Row {
        const char *tag;
        const QString &name;
        double opening;
        double closing;
        const char *first;
    };
    const Row rows[] = {
        {"oci negative", oci, 100, -5,
         "期末为负数，说明企业存在未在当期损益中确认的各项损失（如金融资产公允价值下跌、外币报表折算损失等），导致为负值"},
        {"oci losses carried over", oci, -5, 0,
         "企业以前期间未在当期损益中确认的损失，在本期已全部结转到当期损益或其他权益项目，导致累计金额归零"},
        {"oci gains carried over", oci, 50, 0,
         "企业以前期间未在当期损益中确认的利得，在本期已全部结转到当期损益或其他权益项目，导致累计金额归零"},
        {"oci zero at both dates", oci, 0, 0,
         "企业以前期间未在当期损益中确认的利得，在本期已全部结转到当期损益或其他权益项目，导致累计金额归零"},
        {"oci negative to positive", oci, -50, 30,
         "期初为负数、期末为正数，企业本期新增未在当期损益中确认的利得金额超过前期累计未结转损失金额，或本期既有前期损失结转又有新增利得且净增加额为正"},
        {"oci fuzzy-equal", oci, 1000000, 1000000.0000001,
         "企业本期未发生未在当期损益中确认的利得或损失的结转及新增变动，前期累计金额保持不变"},
        {"oci up from zero", oci, 0, 30,
         "本期新增了未在当期损益中确认的利得，或结转出的前期损失金额小于新增利得金额（净增加额为正）"},
        {"oci down", oci, 30, 10,
         "本期新增了未在当期损益中确认的损失，或结转出的前期利得金额大于新增利得金额（净减少额为正）"},
        {"reserve negative opening", special, -1, 5, "出现负数，可能因前期会计差错更正等原因需冲回多计提的专项储备"},
        {"reserve negative closing", special, 5, -1, "出现负数，可能因前期会计差错更正等原因需冲回多计提的专项储备"},
        {"reserve zero at both dates", special, 0, 0,
         "本期未发生专项储备的计提或使用（或计提与使用金额相等），其余额未发生变动"},
        {"reserve fuzzy-equal", special, 1000000, 1000000.0000001,
         "本期未发生专项储备的计提或使用（或计提与使用金额相等），其余额未发生变动"},
        {"reserve up", special, 100, 150, "本期专项储备的计提金额大于使用金额（或仅发生计提未使用），导致余额增加"},
        {"reserve down", special, 150, 100, "本期专项储备的使用金额大于计提金额（或仅发生使用未计提），导致余额减少"},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.tag) << set << row.name << row.opening << row.closing << Picks {}
                               << QString::fromUtf8(row.first) << Picks {6};
    }
}

void EquityItemTextTest::Reserves()
{
    CheckByName();
}

void EquityItemTextTest::Trend_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
    auto total = [](double opening, double closing) { return EquityFixture().EquityTotal(opening, closing).Set(); };
    QTest::newRow("insolvent after positive equity: three groups")
        << total(1000, -200) << Picks {17} << QStringLiteral("由正转负，净资产已不足以抵偿负债") << Picks {17};
    QTest::newRow("insolvent and worse") << total(-100, -200) << Picks {7}
                                         << QStringLiteral("财务状况持续恶化、陷入资不抵债的困境") << Picks {11};
    QTest::newRow("insolvent, improving")
        << total(-300, -200) << Picks {} << QStringLiteral("面临资不抵债的困境") << Picks {6};
    // Falling from 0 is still a fall: the worsening group joins.
    QTest::newRow("insolvent from zero") << total(0, -50) << Picks {7}
                                         << QStringLiteral("财务状况持续恶化、陷入资不抵债的困境") << Picks {11};
    QTest::newRow("fell 75%") << total(1000, 250) << Picks {} << QStringLiteral("所有者权益暴跌，资本实力严重削弱")
                              << Picks {5};
    QTest::newRow("fell 60%") << total(1000, 400) << Picks {1}
                              << QStringLiteral("所有者权益骤降超 50%，资本实力严重受损") << Picks {4};
    QTest::newRow("fell exactly 50%") << total(1000, 500) << Picks {}
                                      << QStringLiteral("所有者权益大幅下降，资本实力被削弱") << Picks {5};
    QTest::newRow("fell 25%") << total(1000, 750) << Picks {} << QStringLiteral("整体呈下降趋势") << Picks {6};
    QTest::newRow("rose") << total(1000, 1200) << Picks {} << QStringLiteral("整体呈上升趋势") << Picks {6};
    QTest::newRow("rose from zero") << total(0, 300) << Picks {} << QStringLiteral("整体呈上升趋势") << Picks {6};
    QTest::newRow("unchanged") << total(1000, 1000) << Picks {}
                               << QStringLiteral("所有者权益期初余额与期末余额保持一致") << Picks {4};
    QTest::newRow("down to zero") << total(500, 0) << Picks {} << QStringLiteral("期末整体降为0") << Picks {6};
    QTest::newRow("up to zero") << total(-500, 0) << Picks {} << QStringLiteral("期末恢复为0") << Picks {5};
    QTest::newRow("zero with assets") << EquityFixture().Total(QStringLiteral("资产总计"), 0, 800).Set() << Picks {}
                                      << QStringLiteral("资产全部由负债构成，高风险运营状态") << Picks {5};
    QTest::newRow("zero without assets") << EquityFixture().Set() << Picks {} << QStringLiteral("零资产运营状态")
                                         << Picks {3};
    // A first period (no opening balances): formed by the owners' capital
    // and the period's result; a loss accumulated nothing.
    auto first = [](EquityFixture fixture) {
        FinancialStatementSet set = fixture.Set();
        set.openingEmpty = true;
        return set;
    };
    QTest::newRow("a first year's profit")
        << first(EquityFixture().Capital(0, 1000).Undistributed(0, 200).EquityTotal(0, 1200).NetProfit(200))
        << Picks {} << QStringLiteral("期末所有者权益为本期投入与积累形成") << Picks {2};
    QTest::newRow("a first year's loss")
        << first(EquityFixture().Capital(0, 1000).Undistributed(0, -200).EquityTotal(0, 800).NetProfit(-200))
        << Picks {1} << QStringLiteral("所有者权益由股东投入形成，经营亏损使权益低于投入资本") << Picks {2};
    QTest::newRow("a first year's loss, no income statement's result")
        << first(EquityFixture().Capital(0, 1000).Undistributed(0, -200).EquityTotal(0, 800))
        << Picks {} << QStringLiteral("期末所有者权益来自股东投入，本期经营亏损已冲减部分权益") << Picks {2};
    QTest::newRow("a first year without a result")
        << first(EquityFixture().Capital(0, 1000).EquityTotal(0, 1000)) << Picks {}
        << QStringLiteral("期末所有者权益由股东投入形成") << Picks {1};
    // Summed over the cleaned lines the total falls to -100 (insolvent); the
    // shorter 实收资本 line counted too would make it 1000 to 400.
    QTest::newRow("no total line: cleaned lines summed")
        << EquityFixture().Capital(500, 500).Line("实收资本(或股本)", 500, 500).Undistributed(0, -600).Set() << Picks {}
        << QStringLiteral("面临资不抵债的困境") << Picks {17};
}

void EquityItemTextTest::Trend()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    Picks drawn;
    QCOMPARE(Drawn(
                 picks, [&] { return FinancialTexts().EquityTrendText(set, 12); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

QTEST_GUILESS_MAIN(EquityItemTextTest)
#include "equity_item_text_test.moc"
