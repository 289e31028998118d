#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

#include <cmath>

namespace {

enum class Route { Cash, Receivables, Inventory, OtherReceivables, FixedAssets, Intangibles,
                   LongTermPrepaid, FinancialAssets, Increase, Decrease, Empty };

// The text the route's own operation gives for the item, first pool entries.
QString Expected(Route route, const FinancialStatementSet &set, const StatementItem &item)
{
    const FinancialTexts texts;
    const NarrativePhrases phrases;
    switch (route) {
    case Route::Cash: return texts.AssetItemTextCash(set, item, 0);
    case Route::Receivables: return texts.AssetItemTextAccountsReceivable(set, item, 0);
    case Route::Inventory: return texts.AssetItemTextInventory(set, item, 0);
    case Route::OtherReceivables: return texts.AssetItemTextOtherReceivables(set, item, 0);
    case Route::FixedAssets: return texts.AssetItemTextFixedAssets(set, item, 0);
    case Route::Intangibles: return texts.AssetItemTextIntangibles(set, item, 0);
    case Route::LongTermPrepaid: return texts.AssetItemTextLongTermPrepaid(set, item, 0);
    case Route::FinancialAssets: return texts.AssetItemTextFinancialAssets(set, item, 0);
    case Route::Increase: return phrases.ItemIncreaseComment(item.name, item.closing, item.opening);
    case Route::Decrease: return phrases.ItemDecreaseComment(item.name, item.closing, item.opening);
    case Route::Empty: return QString();
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Route)

class AssetItemDispatchTest : public QObject
{
    Q_OBJECT

private slots:
    void NameChoosesTheGenerator_data();
    void NameChoosesTheGenerator();
    void GenericCommentTakesClosingThenOpening();
};

void AssetItemDispatchTest::NameChoosesTheGenerator_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<Route>("route");
    QTest::newRow("货币资金") << "货币资金" << 100.0 << 80.0 << Route::Cash;
    QTest::newRow("货币资金 with a trailing blank") << "货币资金 " << 100.0 << 80.0 << Route::Decrease;
    QTest::newRow("应收账款") << "应收账款" << 100.0 << 120.0 << Route::Receivables;
    QTest::newRow("应收款项 like 应收账款") << "应收款项" << 100.0 << 120.0 << Route::Receivables;
    QTest::newRow("存货") << "存货" << 100.0 << 120.0 << Route::Inventory;
    QTest::newRow("其他应收款") << "其他应收款" << 100.0 << 120.0 << Route::OtherReceivables;
    QTest::newRow("固定资产") << "固定资产" << 100.0 << 120.0 << Route::FixedAssets;
    QTest::newRow("固定资产清理 contains 固定资产") << "固定资产清理" << 100.0 << 120.0 << Route::FixedAssets;
    QTest::newRow("固定资产净额") << "固定资产净额" << 100.0 << 90.0 << Route::FixedAssets;
    QTest::newRow("无形资产") << "无形资产" << 100.0 << 120.0 << Route::Intangibles;
    QTest::newRow("无形资产净额 is not exact") << "无形资产净额" << 100.0 << 120.0 << Route::Increase;
    QTest::newRow("长期待摊费用") << "长期待摊费用" << 100.0 << 90.0 << Route::LongTermPrepaid;
    QTest::newRow("债权投资") << "债权投资" << 100.0 << 120.0 << Route::FinancialAssets;
    QTest::newRow("债券投资 like 债权投资") << "债券投资" << 100.0 << 120.0 << Route::FinancialAssets;
    QTest::newRow("其他债券投资") << "其他债券投资" << 100.0 << 120.0 << Route::FinancialAssets;
    QTest::newRow("投资性房地产") << "投资性房地产" << 100.0 << 90.0 << Route::FinancialAssets;
    QTest::newRow("other item rising") << "预付款项" << 100.0 << 150.0 << Route::Increase;
    QTest::newRow("other item falling") << "预付款项" << 150.0 << 100.0 << Route::Decrease;
    QTest::newRow("other item unchanged") << "预付款项" << 120.0 << 120.0 << Route::Empty;
    QTest::newRow("other item not a number") << "预付款项" << 120.0 << std::nan("") << Route::Empty;
}

void AssetItemDispatchTest::NameChoosesTheGenerator()
{
    QFETCH(QString, name);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(Route, route);
    const FinancialStatementSet set = ItemTextFixture()
                                          .CurrentAsset(name, opening, closing)
                                          .Total(QStringLiteral("流动资产合计"), 1000, 1000)
                                          .Total(QStringLiteral("资产总计"), 2000, 2000);
    const StatementItem item = ItemLine(name, opening, closing);
    FixedIndexPicker first(0);
    const ScopedRandomPicker installed(first);
    const QString text = FinancialTexts().AssetItemTextByName(set, item, 0);
    QCOMPARE(text, Expected(route, set, item));
    QCOMPARE(text.isEmpty(), route == Route::Empty);
}

void AssetItemDispatchTest::GenericCommentTakesClosingThenOpening()
{
    // 长期借款 has no pool of its own: the comment speaks of a rise from 100 to 150.
    const StatementItem item = ItemLine(QStringLiteral("长期借款"), 100, 150);
    FixedIndexPicker first(0);
    const ScopedRandomPicker installed(first);
    QCOMPARE(FinancialTexts().AssetItemTextByName(ItemTextFixture(), item, 0),
             NarrativePhrases().ItemIncreaseComment(QStringLiteral("长期借款"), 150, 100));
}

QTEST_GUILESS_MAIN(AssetItemDispatchTest)
#include "asset_item_dispatch_test.moc"
