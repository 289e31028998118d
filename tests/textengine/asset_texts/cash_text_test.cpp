#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

namespace {

const QString kCash = QStringLiteral("货币资金");

QString CashText(const FinancialStatementSet &set, double opening, double closing, unsigned industry,
                 const Picks &picks, Picks *bounds = nullptr)
{
    const StatementItem item = ItemLine(kCash, opening, closing);
    return Drawn(picks, [&] { return FinancialTexts().AssetItemTextCash(set, item, industry); }, bounds);
}

// A shareholder-funded first cash balance: paid-in capital under two
// spellings, the capital reserve in two lines and a loss.
ItemTextFixture ShareholderFunded()
{
    ItemTextFixture fixture;
    fixture.CurrentAsset(kCash, 0, 600)
        .Equity(QStringLiteral("实收资本"), 0, 400)
        .Equity(QStringLiteral("实收资本(或股本)"), 0, 500)
        .Equity(QStringLiteral("资本公积(股本溢价)"), 0, 100)
        .Equity(QStringLiteral("资本公积(其他)"), 0, 50)
        .Equity(QStringLiteral("未分配利润"), 0, -30)
        .Income(IncomeLine::NetProfit, -30);
    return fixture;
}

// Shareholder-funded with the year's profit kept: every positive equity
// line stands in the bracket, the earnings among them.
ItemTextFixture ProfitableShareholders()
{
    ItemTextFixture fixture;
    fixture.CurrentAsset(kCash, 0, 600)
        .Equity(QStringLiteral("实收资本"), 0, 500)
        .Equity(QStringLiteral("资本公积"), 0, 100)
        .Equity(QStringLiteral("盈余公积"), 0, 10)
        .Equity(QStringLiteral("未分配利润"), 0, 30)
        .Income(IncomeLine::NetProfit, 40);
    return fixture;
}

const char kProfitableOpening[] =
    "资金主要来自股东投入（实收资本500.00万元，资本公积100.00万元，盈余公积10.00万元，未分配利润30.00万元），";

const char kShareholderOpening[] =
    "资金主要来自股东投入（实收资本500.00万元，资本公积100.00万元），但已产生亏损（未分配利润-30.00万元），";
const char kStartUp[] = "企业资金来源高度依赖股东资本注入，常见于企业初创期";
const char kLossStage[] = "企业资金严重依赖股东投入，可能表明企业正处于亏损阶段";

} // namespace

class CashTextTest : public QObject
{
    Q_OBJECT

private slots:
    void CaseAndText_data();
    void CaseAndText();
    void WithoutCandidatesTheGenericCommentSpeaks_data();
    void WithoutCandidatesTheGenericCommentSpeaks();
};

void CashTextTest::CaseAndText_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
    const ItemTextFixture yuan = ItemTextFixture().Unit(QStringLiteral("元"));
    auto inYuan = [] { return ItemTextFixture().Unit(QStringLiteral("元")); };

    QTest::newRow("closing exactly 0: exhausted")
        << ItemTextFixture().Set() << 100.0 << 0.0 << 0u << Picks{} << "现金储备耗尽，企业失去支付能力" << Picks{10};
    QTest::newRow("9,999 元: nearly exhausted")
        << yuan.Set() << 5000.0 << 9999.0 << 0u << Picks{}
        << "现金储备几乎清零，短期支付能力丧失，依赖外部资金注入" << Picks{9};
    QTest::newRow("0.9 万元: nearly exhausted")
        << ItemTextFixture().Set() << 5.0 << 0.9 << 0u << Picks{}
        << "现金储备几乎清零，短期支付能力丧失，依赖外部资金注入" << Picks{9};
    QTest::newRow("negative closing: nearly exhausted")
        << ItemTextFixture().Set() << 5.0 << -3.0 << 0u << Picks{1}
        << "货币资金所剩无几，短期支付能力基本丧失，需依赖外部资金" << Picks{9};
    QTest::newRow("10,000 元 unchanged: level, not exhausted")
        << yuan.Set() << 10000.0 << 10000.0 << 0u << Picks{}
        << "企业在该期间内资金流入与流出保持平衡，经营、投资及筹资活动未显著改变货币资金存量" << Picks{7};

    QTest::newRow("first cash, the only asset, from revenue")
        << ItemTextFixture().Total(QStringLiteral("资产总计"), 0, 100).Income(IncomeLine::NetProfit, 50).Set()
        << 0.0 << 100.0 << 0u << Picks{}
        << "货币资金占总资产100%，资金主要来自于营业收入，体现出企业具备较强的自主经营 “造血” 能力，资金来源以可持续的业务收入为主导"
        << Picks{7, 8, 5};
    QTest::newRow("first cash, nothing to say where from: borrowing without lines")
        << ItemTextFixture().Set() << 0.0 << 100.0 << 0u << Picks{}
        << "资金主要来源于负债项目，企业资金来源高度依赖负债融资，存在偿债风险" << Picks{7, 6};
    QTest::newRow("first cash from borrowing, lines listed in 万元")
        << inYuan().CurrentLiability(QStringLiteral("短期借款"), 0, 3000000)
               .CurrentLiability(QStringLiteral("应付账款"), 0, 500000)
               .NonCurrentLiability(QStringLiteral("长期借款"), 0, 2000000)
               .NonCurrentLiability(QStringLiteral("应付债券"), 100, 0)
               .Equity(QStringLiteral("实收资本"), 0, 1000000).Set()
        << 0.0 << 6000000.0 << 0u << Picks{}
        << "资金主要来源于负债项目（短期借款300.00万元，长期借款200.00万元），企业资金来源高度依赖负债融资，存在偿债风险"
        << Picks{7, 6};
    QTest::newRow("first cash from shareholders, start-up stage")
        << ShareholderFunded().Set() << 0.0 << 600.0 << 0u << Picks{}
        << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kStartUp) << Picks{8, 11, 6};
    QTest::newRow("shareholders, revenue at a quarter of the start-up limit: loss stage")
        << ShareholderFunded().Income(IncomeLine::Revenue, 25000).FullYear(false).Set() << 0.0 << 600.0
        << 0u << Picks{} << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kLossStage)
        << Picks{8, 11, 5};
    QTest::newRow("shareholders, the same revenue over a full year: start-up")
        << ShareholderFunded().Income(IncomeLine::Revenue, 25000).Set() << 0.0 << 600.0 << 0u << Picks{}
        << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kStartUp) << Picks{8, 11, 6};
    // Beside a small month the year to date is the revenue read.
    QTest::newRow("shareholders, the year's revenue past the limit beside a small month: loss stage")
        << ShareholderFunded().Cumulative(true).Income(IncomeLine::Revenue, 100, 200000).Set() << 0.0 << 600.0
        << 0u << Picks{} << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kLossStage)
        << Picks{8, 11, 5};
    QTest::newRow("shareholders, index above 9: limit 0")
        << ShareholderFunded().Set() << 0.0 << 600.0 << 10u << Picks{}
        << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kLossStage) << Picks{8, 11, 5};
    QTest::newRow("shareholders, index above 9, negative revenue: start-up")
        << ShareholderFunded().Income(IncomeLine::Revenue, -1).Set() << 0.0 << 600.0 << 10u << Picks{}
        << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kStartUp) << Picks{8, 11, 6};
    // A profitable start-up is still a start-up; past the start-up revenue a
    // profit is no loss stage.
    QTest::newRow("shareholders, profitable start-up")
        << ProfitableShareholders().Set() << 0.0 << 600.0 << 0u << Picks {}
        << QString::fromUtf8(kProfitableOpening) + QString::fromUtf8(kStartUp) << Picks {8, 6};
    QTest::newRow("shareholders, profitable past the start-up revenue")
        << ProfitableShareholders().Income(IncomeLine::Revenue, 200000).Set() << 0.0 << 600.0 << 0u << Picks {}
        << QString::fromUtf8(kProfitableOpening)
            + QStringLiteral("企业虽已实现盈利，但经营积累尚不足以成为资金的主要来源")
        << Picks {8, 3};
    // Other comprehensive income below nil is no loss of the business.
    QTest::newRow("shareholders, profitable, other comprehensive income below nil")
        << ProfitableShareholders().Equity(QStringLiteral("其他综合收益"), 0, -20).Set() << 0.0 << 600.0 << 0u
        << Picks {} << QString::fromUtf8(kProfitableOpening) + QString::fromUtf8(kStartUp) << Picks {8, 6};
    QTest::newRow("shareholders at a loss, other comprehensive income below nil")
        << ShareholderFunded().Equity(QStringLiteral("其他综合收益"), 0, -20).Set() << 0.0 << 600.0 << 0u << Picks{}
        << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kStartUp) << Picks{8, 11, 6};
    // Shares bought back are taken off the owners' funds: no funding, and
    // no loss, printed positive (减：库存股) or negative.
    QTest::newRow("shareholders, profitable, treasury shares")
        << ProfitableShareholders().Equity(QStringLiteral("减:库存股"), 0, 40).Set() << 0.0 << 600.0 << 0u
        << Picks {} << QString::fromUtf8(kProfitableOpening) + QString::fromUtf8(kStartUp) << Picks {8, 6};
    QTest::newRow("shareholders at a loss, treasury shares printed negative")
        << ShareholderFunded().Equity(QStringLiteral("库存股"), 0, -40).Set() << 0.0 << 600.0 << 0u << Picks{}
        << QString::fromUtf8(kShareholderOpening) + QString::fromUtf8(kStartUp) << Picks{8, 11, 6};
    QTest::newRow("shareholders, no profit past the start-up revenue: loss stage")
        << ProfitableShareholders().Income(IncomeLine::Revenue, 200000).Income(IncomeLine::NetProfit, 0).Set() << 0.0
        << 600.0 << 0u << Picks {} << QString::fromUtf8(kProfitableOpening) + QString::fromUtf8(kLossStage)
        << Picks {8, 5};

    // Jumps: 50 → 150 万元 is a change of 100 (above twice the opening).
    QTest::newRow("jump: capital 150 covers more than profit 120")
        << ItemTextFixture().Equity(QStringLiteral("实收资本"), 0, 150).Income(IncomeLine::NetProfit, 120).Set()
        << 50.0 << 150.0 << 0u << Picks{} << "货币资金期末大幅增长，主要依赖股东资本投入" << Picks{10};
    QTest::newRow("jump: borrowing 90 falls shorter than profit 60")
        << ItemTextFixture().CurrentLiability(QStringLiteral("短期借款"), 0, 90)
               .Income(IncomeLine::NetProfit, 60).Set()
        << 50.0 << 150.0 << 0u << Picks{}
        << "企业货币资金的大幅增长，高度依赖负债项目的融资活动，说明企业经营活动现金流自给能力不足或处于主动融资扩张阶段"
        << Picks{10};
    QTest::newRow("jump: only fixed assets down 30: premium disposal")
        << ItemTextFixture().NonCurrentAsset(QStringLiteral("固定资产"), 100, 70).Set() << 50.0 << 150.0
        << 0u << Picks{}
        << "货币资金的大幅增长可能依赖资产溢价处置所获回报，表明企业通过非经常性资产价值释放实现资金规模扩张，反映出其当期收益对资产处置溢价的阶段性依赖"
        << Picks{10};
    QTest::newRow("jump: no driver: special")
        << ItemTextFixture().Set() << 50.0 << 150.0 << 0u << Picks{}
        << "货币资金的大幅增长可能源于非经营性往来款、政府补助、金融资产赎回、偶发赔偿款或会计重分类等特殊情形"
        << Picks{10};
    QTest::newRow("jump: 100,000 to 250,000 元")
        << yuan.Set() << 100000.0 << 250000.0 << 0u << Picks{}
        << "货币资金的大幅增长可能源于非经营性往来款、政府补助、金融资产赎回、偶发赔偿款或会计重分类等特殊情形"
        << Picks{10};
    QTest::newRow("no jump: 20,000,000 to 29,000,000 元, codes 3, 4 and 8")
        << yuan.Set() << 20000000.0 << 29000000.0 << 0u << Picks{0}
        << "总量超短期负债（0.00万元），表明企业拥有充足的即时偿债能力和短期流动性安全边际，可轻松覆盖短期债务偿还需求"
        << Picks{2, 6};

    QTest::newRow("code 5: below half the current liabilities")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 300).Set() << 100.0 << 120.0 << 0u
        << Picks{} << "无法覆盖短期负债（300.00万元）的一半，说明企业短期偿债能力严重不足，面临较大的流动性风险和债务违约压力"
        << Picks{0, 10, 6};
    QTest::newRow("code 5, second coverage phrasing")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 300).Set() << 100.0 << 120.0 << 0u
        << Picks{0, 1} << "连短期负债（300.00万元）的一半都无法覆盖，说明企业短期偿债能力严重不足，面临较大的流动性风险和债务违约压力"
        << Picks{0, 10, 6};
    const ItemTextFixture shares = ItemTextFixture()
                                       .Total(QStringLiteral("流动负债合计"), 0, 400)
                                       .Total(QStringLiteral("资产总计"), 0, 1000)
                                       .Total(QStringLiteral("流动资产合计"), 0, 1000);
    QTest::newRow("code 1 on a falling balance: 仍")
        << shares.Set() << 320.0 << 300.0 << 0u << Picks{}
        << "仍占总资产的30%（行业参考值10%~20%），企业资产流动性较强、偿债能力较充足" << Picks{0, 7};
    QTest::newRow("codes 1 and 2, code 2 drawn")
        << ItemTextFixture(shares).Total(QStringLiteral("流动资产合计"), 0, 800).Set() << 320.0 << 300.0 << 0u
        << Picks{1} << "仍占流动资产的37.5%（行业参考值20%~35%），流动资产中现金类资产占比突出、短期支付能力较强"
        << Picks{1, 7};
    QTest::newRow("code 6: small balance")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 30).Set() << 18.0 << 20.0 << 0u
        << Picks{} << "绝对规模较小，表明企业短期支付能力严重不足，面临资金链紧张、难以应对日常经营开支或短期债务的风险"
        << Picks{0, 6};
    QTest::newRow("codes 3 and 4, code 4 drawn")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 100).Set() << 1900.0 << 2000.0 << 10u
        << Picks{1} << "绝对规模较大，表明企业资金储备充足、短期偿债能力强" << Picks{1, 10};
    QTest::newRow("code 7: decrease explained by investment")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 300)
               .NonCurrentAsset(QStringLiteral("固定资产"), 100, 800).Set()
        << 1000.0 << 400.0 << 10u << Picks{1}
        << "货币资金大幅减少，并伴随非经常性资产价值的增加，通常表明企业可能进行了资产投资、并购或资产置换等特殊交易，导致资产结构发生短期调整"
        << Picks{1, 8};
    QTest::newRow("code 8: decrease exactly the loss: special")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 300)
               .Income(IncomeLine::NetProfit, -350).Set()
        << 1000.0 << 650.0 << 10u << Picks{1}
        << "货币资金一定程度下降，可能由非货币性资产交换补价、税费罚款支出、金融资产赎回、委托贷款等特殊经营、投资或筹资活动导致"
        << Picks{1, 6};
    QTest::newRow("code 8: decrease below the loss")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 300)
               .Income(IncomeLine::NetProfit, -400).Set()
        << 1000.0 << 650.0 << 10u << Picks{1} << "货币资金一定程度下降，可能是企业经营亏损导致现金流下滑所致"
        << Picks{1, 6};
    const ItemTextFixture reduced = ItemTextFixture()
                                        .Total(QStringLiteral("流动负债合计"), 0, 300)
                                        .Equity(QStringLiteral("实收资本"), 1000, 300)
                                        .Income(IncomeLine::NetProfit, 50, 20);
    QTest::newRow("capital reduction, profit explains retained earnings: plain")
        << ItemTextFixture(reduced).Equity(QStringLiteral("未分配利润"), 100, 150).Set() << 1000.0 << 400.0
        << 10u << Picks{1} << "货币资金大幅减少，伴随所有者权益同步大幅减少，通常表明企业因减资退股导致资本退出"
        << Picks{1, 7};
    QTest::newRow("capital reduction, second column's profit explains it: plain")
        << ItemTextFixture(reduced).Equity(QStringLiteral("未分配利润"), 100, 120).Set() << 1000.0 << 400.0
        << 10u << Picks{1} << "货币资金大幅减少，伴随所有者权益同步大幅减少，通常表明企业因减资退股导致资本退出"
        << Picks{1, 7};
    QTest::newRow("capital reduction, retained earnings unexplained: distribution")
        << ItemTextFixture(reduced).Equity(QStringLiteral("未分配利润"), 100, 100).Set() << 1000.0 << 400.0
        << 10u << Picks{1, 7}
        << "货币资金显著下滑伴随所有者权益骤降，多因减资或分红导致净资产减少" << Picks{1, 7};
    QTest::newRow("code 8 increase, premium disposal, moderate wording")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 1000)
               .NonCurrentAsset(QStringLiteral("固定资产"), 500, 400).Set()
        << 1000.0 << 1400.0 << 10u << Picks{2}
        << "货币资金的一定程度上涨可能依赖资产溢价处置所获回报，表明企业通过非经常性资产价值释放实现资金规模扩张，反映出其当期收益对资产处置溢价的阶段性依赖"
        << Picks{2, 10};
    QTest::newRow("code 8 increase, borrowing covers it")
        << ItemTextFixture().Total(QStringLiteral("流动负债合计"), 0, 1000)
               .CurrentLiability(QStringLiteral("短期借款"), 0, 500).Set()
        << 1000.0 << 1400.0 << 10u << Picks{2} << "货币资金一定程度上涨，并伴随负债同步大幅增加，通常表明企业通过举借债务扩大资金规模"
        << Picks{2, 7};
}

void CashTextTest::CaseAndText()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    Picks drawn;
    QCOMPARE(CashText(set, opening, closing, industry, picks, &drawn), text);
    QCOMPARE(drawn, bounds);
}

void CashTextTest::WithoutCandidatesTheGenericCommentSpeaks_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    const ItemTextFixture shares = ItemTextFixture()
                                       .Total(QStringLiteral("流动负债合计"), 0, 400)
                                       .Total(QStringLiteral("资产总计"), 0, 1000)
                                       .Total(QStringLiteral("流动资产合计"), 0, 1000);
    QTest::newRow("closing equal to current liabilities: neither code 3 nor 5")
        << ItemTextFixture(shares).Total(QStringLiteral("流动负债合计"), 0, 120).Set() << 100.0 << 120.0 << 0u;
    QTest::newRow("index above 9: no share codes") << shares.Set() << 320.0 << 300.0 << 10u;
    QTest::newRow("shares at their limits") << shares.Set() << 190.0 << 200.0 << 0u;
}

void CashTextTest::WithoutCandidatesTheGenericCommentSpeaks()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    FixedIndexPicker first(0);
    const ScopedRandomPicker installed(first);
    const StatementItem item = ItemLine(kCash, opening, closing);
    const NarrativePhrases phrases;
    const QString expected = closing > opening ? phrases.ItemIncreaseComment(kCash, closing, opening)
                                               : phrases.ItemDecreaseComment(kCash, closing, opening);
    QCOMPARE(FinancialTexts().AssetItemTextCash(set, item, industry), expected);
}

QTEST_GUILESS_MAIN(CashTextTest)
#include "cash_text_test.moc"
