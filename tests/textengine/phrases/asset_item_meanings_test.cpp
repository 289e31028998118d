/*
 * Checks which explanation an asset name receives, either as the sole asset or when its balance
 * has been cleared. The data slot supplies names that collide or carry prefixes, suffixes and
 * blanks; its partner runs each through NarrativePhrases with a picker that answers 0, so the
 * expected text is a row's first phrasing. The recorded draw bounds are compared as well, which
 * separates a matched row from the fallback. The last test scripts other indices to show that the
 * drawn number selects the phrasing.
 */
#include "common/random_picker.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

namespace {

const char kFallback[] = "可重点关注该指标";

} // namespace

class AssetItemMeaningsTest : public QObject
{
    Q_OBJECT

private slots:
    void FirstMatchingKeyDecides_data();
    void FirstMatchingKeyDecides();
    void DrawPicksWithinTheRow();
};

void AssetItemMeaningsTest::FirstMatchingKeyDecides_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onlyAsset");
    QTest::addColumn<QString>("expected");  // the first phrasing of the row, or the fallback
    QTest::newRow("cash")
        << "货币资金" << true
        << "表明企业可能处于筹建期、未开展实质经营或资产结构极度保守，缺乏经营性或投资性资产布局";
    // The name holds both the notes and the receivables key, so this row pins the order of the
    // keys. Testing receivables first would give the text of the next row.
    QTest::newRow("notes before receivables")
        << "应收票据及应收账款" << false
        << "表明企业期末已无尚未到期兑现或转让的商业汇票（如银行承兑汇票、商业承兑汇票）";
    QTest::newRow("receivables with a suffix")
        << "应收账款净额" << false << "表明企业期末已无尚未收回的销售商品、提供劳务等应收取的款项";
    QTest::newRow("long-term equity investment begins the name")
        << "长期股权投资" << true
        << "反映企业资产高度集中于对其他主体的长期权益性投资，经营重心可能聚焦于战略投资或资本运作，需关注被投资单位业绩波动及投资回报能力";
    // The key has to open the name. A plain contains test would match behind 其中： and return the
    // previous row's text.
    QTest::newRow("long-term equity investment after a prefix") << "其中：长期股权投资" << true << kFallback;
    QTest::newRow("fixed assets exactly")
        << "固定资产" << true << "表明企业资产高度集中于生产经营用长期资产，需关注资产使用效率及折旧对盈利的影响";
    QTest::newRow("fixed assets total") << "固定资产合计" << false << kFallback;
    // Fixed assets needs an exact match, so one blank is enough for the fallback, while the cash
    // key below is still found behind the same blank.
    QTest::newRow("fixed assets with a leading blank") << " 固定资产" << true << kFallback;
    QTest::newRow("cash with a leading blank")
        << " 货币资金" << false << "表明企业期末现金及等价物已全部耗尽";
    QTest::newRow("fixed asset cost")
        << "固定资产原价" << false << "表明企业期末已无任何固定资产原值项目，相关资产已全部处置或报废";
    QTest::newRow("impairment reserve cleared")
        << "固定资产减值准备" << false
        << "表明企业期末已全部转回或转销固定资产减值准备，或不存在需计提减值的固定资产";
    // The reserve has a text when cleared but none as sole asset, so the two queries do not accept
    // the same names.
    QTest::newRow("impairment reserve as only asset") << "固定资产减值准备" << true << kFallback;
    QTest::newRow("depreciation cleared")
        << "减：累计折旧" << false
        << "表明企业期末已将全部固定资产累计折旧转出（如资产处置、报废等），或不存在应计提折旧的固定资产";
    QTest::newRow("depreciation as only asset") << "减：累计折旧" << true << kFallback;
    QTest::newRow("long-term prepaid is not prepaid")
        << "长期待摊费用" << false << "表明企业期末已无尚未摊销完毕的长期待摊费用";
    QTest::newRow("productive biological assets")
        << "生产性生物资产" << false << "表明企业期末已无持有的生产性生物资产";
    QTest::newRow("other equity instrument investments")
        << "其他权益工具投资" << false << "表明企业期末已全部处置、回购其他权益工具或无此类权益工具存续";
    QTest::newRow("debt investment spelt with 券")
        << "债券投资" << true
        << "反映企业资产主要由对其他主体的债券类投资构成，可能处于以金融投资为主业或资产配置高度集中于债权资产的状态";
    QTest::newRow("other debt investments, not the debt investment row")
        << "其他债权投资" << false
        << "可能因企业已全部处置相关资产或从未持有以公允价值计量且其变动计入其他综合收益的债权类资产";
    QTest::newRow("prepayments spelt 预付款项") << "预付款项" << true << kFallback;
    QTest::newRow("non-current assets due within a year") << "一年内到期的非流动资产" << false << kFallback;
    QTest::newRow("empty name") << QString() << true << kFallback;
}

void AssetItemMeaningsTest::FirstMatchingKeyDecides()
{
    QFETCH(QString, name);
    QFETCH(bool, onlyAsset);
    QFETCH(QString, expected);
    // An empty script answers 0 to each draw. The picker is declared before its installer so that
    // it is destroyed after it.
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    const NarrativePhrases phrases;
    const QString meaning = onlyAsset ? phrases.OnlyAssetItemMeaning(name) : phrases.AssetItemClearedMeaning(name);
    QCOMPARE(meaning, expected);
    // A row draws once over its three phrasings; the fallback draws nothing.
    QCOMPARE(picker.Bounds(),
             expected == QString::fromUtf8(kFallback) ? std::vector<quint32>() : std::vector<quint32>({2}));
}

void AssetItemMeaningsTest::DrawPicksWithinTheRow()
{
    // Index 2 is the last of the three inventory phrasings, index 1 the middle one for
    // receivables.
    ScriptedPicker picker({2, 1});
    const ScopedRandomPicker installed(picker);
    const NarrativePhrases phrases;
    QCOMPARE(phrases.OnlyAssetItemMeaning(QStringLiteral("存货")),
             QStringLiteral("体现企业资产结构单一且集中于存货（如产成品、在制品、原材料等），可能面临库存周转效率低、市场需求萎缩或生产过剩等问题，需关注存货变现能力及跌价风险对资产质量的影响"));
    QCOMPARE(phrases.AssetItemClearedMeaning(QStringLiteral("应收账款")),
             QStringLiteral("说明企业期末已全额收回销售商品、提供劳务等产生的应收款项"));
}

QTEST_GUILESS_MAIN(AssetItemMeaningsTest)
#include "asset_item_meanings_test.moc"
