// The balance-item texts of a sheet without opening balances (a company's
// first period, 年初余额 left empty): every text each item can give, every
// draw of its pools, states the closing balance and never a change from an
// opening the sheet does not give.
#include "tests/textengine/asset_texts/item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <deque>

namespace {

enum class Side { Asset, Liability, Equity };

// A first half year's balances (万元), the opening column empty.
FinancialStatementSet FirstHalfYear()
{
    ItemTextFixture fixture;
    fixture.CurrentAsset(QStringLiteral("货币资金"), 0, 500)
        .CurrentAsset(QStringLiteral("交易性金融资产"), 0, 100)
        .CurrentAsset(QStringLiteral("应收账款"), 0, 200)
        .CurrentAsset(QStringLiteral("预付账款"), 0, 30)
        .CurrentAsset(QStringLiteral("存货"), 0, 150)
        .CurrentAsset(QStringLiteral("其他应收款"), 0, 20)
        .NonCurrentAsset(QStringLiteral("长期股权投资"), 0, 300)
        .NonCurrentAsset(QStringLiteral("固定资产"), 0, 400)
        .NonCurrentAsset(QStringLiteral("无形资产"), 0, 50)
        .NonCurrentAsset(QStringLiteral("长期待摊费用"), 0, 10)
        .CurrentLiability(QStringLiteral("短期借款"), 0, 200)
        .CurrentLiability(QStringLiteral("应付账款"), 0, 150)
        .CurrentLiability(QStringLiteral("合同负债"), 0, 80)
        .CurrentLiability(QStringLiteral("预收账款"), 0, 30)
        .CurrentLiability(QStringLiteral("应付职工薪酬"), 0, 40)
        .CurrentLiability(QStringLiteral("应交税费"), 0, 20)
        .CurrentLiability(QStringLiteral("其他应付款"), 0, 10)
        .CurrentLiability(QStringLiteral("其他应交款"), 0, 4)
        .CurrentLiability(QStringLiteral("预收款项"), 0, 6)
        .NonCurrentLiability(QStringLiteral("递延所得税负债"), 0, 5)
        .NonCurrentLiability(QStringLiteral("长期应付款"), 0, 3)
        .Equity(QStringLiteral("实收资本"), 0, 1000)
        .Equity(QStringLiteral("资本公积"), 0, 100)
        .Equity(QStringLiteral("未分配利润"), 0, 120)
        .Equity(QStringLiteral("其他综合收益"), 0, -5)
        .Equity(QStringLiteral("专项储备"), 0, 2)
        .Total(QStringLiteral("流动资产合计"), 0, 1000)
        .Total(QStringLiteral("非流动资产合计"), 0, 760)
        .Total(QStringLiteral("资产总计"), 0, 1760)
        .Total(QStringLiteral("流动负债合计"), 0, 540)
        .Total(QStringLiteral("非流动负债合计"), 0, 8)
        .Total(QStringLiteral("负债合计"), 0, 548)
        .Total(QStringLiteral("所有者权益(或股东权益)合计"), 0, 1217)
        .Income(IncomeLine::Revenue, 2000)
        .Income(IncomeLine::NetProfit, 120)
        .FullYear(false);
    FinancialStatementSet set = fixture.Set();
    set.openingEmpty = true;
    return set;
}

// The first half year with the named line's closing balance set; the line
// in *item.
FinancialStatementSet WithClosing(const QString &name, double closing, StatementItem *item)
{
    FinancialStatementSet set = FirstHalfYear();
    for (StatementItem &top : set.items) {
        for (StatementItem &line : top.children) {
            if (line.name == name) {
                line.closing = closing;
                *item = line;
            }
        }
    }
    return set;
}

// Every text one call gives over all the draws it makes.
QSet<QString> EveryText(const std::function<QString()> &call)
{
    QSet<QString> texts;
    std::deque<Picks> open{{}};
    for (int runs = 0; !open.empty() && runs < 20000; ++runs) {
        const Picks prefix = open.front();
        open.pop_front();
        Picks bounds;
        texts.insert(Drawn(prefix, call, &bounds));
        if (bounds.size() <= prefix.size())
            continue;
        for (quint32 value = 0; value <= bounds.at(prefix.size()); ++value) {
            Picks next = prefix;
            next.push_back(value);
            open.push_back(next);
        }
    }
    return texts;
}

}   // namespace

Q_DECLARE_METATYPE(Side)

class FirstPeriodItemTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void NoChangeFromAMissingOpening_data();
    void NoChangeFromAMissingOpening();
    void NegativeBalanceKeepsItsLinesText_data();
    void NegativeBalanceKeepsItsLinesText();
};

void FirstPeriodItemTextsTest::NoChangeFromAMissingOpening_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Side>("side");
    QTest::addColumn<double>("closing");
    const QList<QPair<const char *, Side>> items = {
        {"货币资金", Side::Asset},        {"交易性金融资产", Side::Asset}, {"应收账款", Side::Asset},
        {"预付账款", Side::Asset},        {"存货", Side::Asset},           {"其他应收款", Side::Asset},
        {"长期股权投资", Side::Asset},    {"固定资产", Side::Asset},       {"无形资产", Side::Asset},
        {"长期待摊费用", Side::Asset},    {"短期借款", Side::Liability},   {"应付账款", Side::Liability},
        {"合同负债", Side::Liability},    {"预收账款", Side::Liability},   {"应付职工薪酬", Side::Liability},
        {"应交税费", Side::Liability},    {"其他应付款", Side::Liability}, {"递延所得税负债", Side::Liability},
        {"其他应交款", Side::Liability},  {"预收款项", Side::Liability},   {"长期应付款", Side::Liability},
        {"实收资本", Side::Equity},       {"未分配利润", Side::Equity},    {"其他综合收益", Side::Equity},
        {"专项储备", Side::Equity},
    };
    for (const auto &item : items) {
        for (const double closing : {0.0, -10.0, 30.0, 900.0}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromUtf8(item.first)).arg(closing)))
                << QString::fromUtf8(item.first) << item.second << closing;
        }
    }
}

void FirstPeriodItemTextsTest::NoChangeFromAMissingOpening()
{
    QFETCH(QString, name);
    QFETCH(Side, side);
    QFETCH(double, closing);
    StatementItem item;
    const FinancialStatementSet set = WithClosing(name, closing, &item);
    QCOMPARE(item.name, name);
    const FinancialTexts texts;
    const QSet<QString> all = EveryText([&] {
        switch (side) {
        case Side::Asset:
            return texts.AssetItemTextByName(set, item, 0);
        case Side::Liability:
            return texts.LiabilityItemTextByName(set, item, 0);
        case Side::Equity:
            break;
        }
        return texts.EquityItemTextByName(set, item, 0);
    });
    // The item itself said to rise, fall or stay, or an opening named.
    const QRegularExpression change(
        QStringLiteral("(?:%1|余额|期末)(?:期末|的)?(?:小幅|大幅|显著|明显|略有|稍有|有所|持续)?"
                       "(?:增长|增加|上升|下降|减少|回升|回落|微涨|增多|清零|归零|降为|降至|收缩|缩水|削减|缩减|持平|"
                       "保持不变|维持不变|未变|净增加|净减少)"
                       "|期初|由0|较上期|同比")
            .arg(QRegularExpression::escape(name)));
    QStringList said;
    for (const QString &text : all) {
        if (change.match(text).hasMatch())
            said << text;
    }
    QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
}

using LineText = QString (FinancialTexts::*)(const FinancialStatementSet &, const StatementItem &,
                                             IndustryIndex) const;
Q_DECLARE_METATYPE(LineText)

void FirstPeriodItemTextsTest::NegativeBalanceKeepsItsLinesText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Side>("side");
    QTest::addColumn<LineText>("own");   // null: a line without a text of its own
    QTest::newRow("应交税费, an input VAT carried forward")
        << "应交税费" << Side::Liability << &FinancialTexts::LiabilityItemTextTaxesPayable;
    QTest::newRow("合同负债") << "合同负债" << Side::Liability << &FinancialTexts::LiabilityItemTextContractLiabilities;
    QTest::newRow("预收款项") << "预收款项" << Side::Liability << &FinancialTexts::LiabilityItemTextAdvanceReceipts;
    QTest::newRow("预收账款") << "预收账款" << Side::Liability << &FinancialTexts::LiabilityItemTextAdvanceReceipts;
    QTest::newRow("应付账款, an overpaid supplier")
        << "应付账款" << Side::Liability << &FinancialTexts::LiabilityItemTextAccountsPayable;
    QTest::newRow("其他应交款") << "其他应交款" << Side::Liability << &FinancialTexts::LiabilityItemTextOtherDues;
    QTest::newRow("其他应付款") << "其他应付款" << Side::Liability << &FinancialTexts::LiabilityItemTextOtherPayables;
    QTest::newRow("未分配利润, a first loss")
        << "未分配利润" << Side::Equity << &FinancialTexts::EquityItemTextRetainedEarnings;
    QTest::newRow("长期应付款, no text of its own") << "长期应付款" << Side::Liability << LineText();
}

// A negative closing balance of a first period is its line's own matter:
// the line's text says what such a balance is, the generic request to check
// the account is for lines without a text of their own.
void FirstPeriodItemTextsTest::NegativeBalanceKeepsItsLinesText()
{
    QFETCH(QString, name);
    QFETCH(Side, side);
    QFETCH(LineText, own);
    StatementItem item;
    const FinancialStatementSet set = WithClosing(name, -10.0, &item);
    QCOMPARE(item.name, name);
    const FinancialTexts texts;
    const QSet<QString> dispatched = EveryText([&] {
        return side == Side::Liability ? texts.LiabilityItemTextByName(set, item, 0)
                                       : texts.EquityItemTextByName(set, item, 0);
    });
    const QString generic = name + QStringLiteral("期末为负数（-10.00万元），需核实科目性质或是否应重分类");
    if (!own) {
        QCOMPARE(dispatched, QSet<QString>{generic});
        return;
    }
    const QSet<QString> lines = EveryText([&] { return (texts.*own)(set, item, 0); });
    QVERIFY(!lines.contains(generic));
    QCOMPARE(dispatched, lines);
}

QTEST_GUILESS_MAIN(FirstPeriodItemTextsTest)
#include "first_period_item_texts_test.moc"
