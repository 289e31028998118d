#include "common/random_picker.h"
#include "tests/textengine/phrases/statement_fixture.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

#include <cmath>

class AssetFormationTextTest : public QObject
{
    Q_OBJECT

private slots:
    void FinancingChoosesThePool_data();
    void FinancingChoosesThePool();
};

void AssetFormationTextTest::FinancingChoosesThePool_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QString>("expected");  // first phrasing of the chosen pool
    QTest::addColumn<quint32>("bound");

    const QString injection = QStringLiteral("通过资本投入形成资产，启动经营");
    const QString mixed = QStringLiteral("以权益性投入与债务性融资相结合的方式形成经营性资产");
    const QString debtOnly = QStringLiteral("完全以债务融资（举债）途径构建资产");
    const QString earnings = QStringLiteral("通过经营活动直接积累资产");
    const QString conversion = QStringLiteral("通过资源或权力转化等方式形成资产");

    QTest::newRow("capital only") << StatementFixture().Equity(QStringLiteral("实收资本"), 0, 500) << injection << 8u;
    QTest::newRow("net paid-in capital 0 falls back on 实收资本")
        << StatementFixture()
               .Equity(QStringLiteral("实收资本(或股本)净额"), 0, 0)
               .Equity(QStringLiteral("实收资本"), 0, 500)
        << injection << 8u;
    QTest::newRow("capital reserve alone counts as capital")
        << StatementFixture().Equity(QStringLiteral("资本公积"), 0, 20) << injection << 8u;
    QTest::newRow("capital and borrowing")
        << StatementFixture()
               .Equity(QStringLiteral("实收资本(或股本)"), 0, 100)
               .Liability(QStringLiteral("短期借款"), 0, 50)
        << mixed << 6u;
    QTest::newRow("payables are not borrowing")
        << StatementFixture()
               .Equity(QStringLiteral("实收资本"), 0, 100)
               .Liability(QStringLiteral("应付账款"), 0, 50)
               .Liability(QStringLiteral("应付职工薪酬"), 0, 5)
        << injection << 8u;
    QTest::newRow("a borrowing name with a suffix is not counted")
        << StatementFixture()
               .Equity(QStringLiteral("实收资本"), 0, 100)
               .Liability(QStringLiteral("短期借款净额"), 0, 50)
        << injection << 8u;
    QTest::newRow("borrowing only, two items of one name")
        << StatementFixture()
               .Liability(QStringLiteral("长期借款"), 0, 30)
               .Liability(QStringLiteral("长期借款"), 0, 20)
        << debtOnly << 6u;
    QTest::newRow("advance receipts count as borrowing")
        << StatementFixture().Liability(QStringLiteral("预收款项"), 0, 1) << debtOnly << 6u;
    QTest::newRow("borrowing with negative equity falls to the profit rule")
        << StatementFixture()
               .Equity(QStringLiteral("实收资本"), 0, 100)
               .Equity(QStringLiteral("资本公积"), 0, -150)
               .Liability(QStringLiteral("短期借款"), 0, 50)
               .Income(IncomeLine::NetProfit, 10)
        << earnings << 6u;
    QTest::newRow("borrowing repaid to a negative balance, no capital")
        << StatementFixture().Liability(QStringLiteral("短期借款"), 0, -5) << conversion << 6u;
    QTest::newRow("nothing, net profit exactly 0") << StatementFixture() << conversion << 6u;
    QTest::newRow("nothing, net profit above 0")
        << StatementFixture().Income(IncomeLine::NetProfit, 0.01) << earnings << 6u;
    QTest::newRow("nothing, a profitable year beside a December loss")
        << StatementFixture().Cumulative(true).Income(IncomeLine::NetProfit, -3, 10) << earnings << 6u;
    QTest::newRow("nothing, net profit not a number")
        << StatementFixture().Income(IncomeLine::NetProfit, std::nan("")) << conversion << 6u;
}

void AssetFormationTextTest::FinancingChoosesThePool()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QString, expected);
    QFETCH(quint32, bound);
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    QCOMPARE(NarrativePhrases().AssetFormationText(statements), expected);
    QCOMPARE(picker.Bounds(), std::vector<quint32>({bound}));
}

QTEST_GUILESS_MAIN(AssetFormationTextTest)
#include "asset_formation_text_test.moc"
