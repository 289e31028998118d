#include "common/random_picker.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

#include <functional>

using PhraseOperation = std::function<QString(const NarrativePhrases &)>;
Q_DECLARE_METATYPE(PhraseOperation)

class ReportPhrasesTest : public QObject
{
    Q_OBJECT

private slots:
    void IntroSentenceJoinsItsTextsWithoutSeparators_data();
    void IntroSentenceJoinsItsTextsWithoutSeparators();
    void DegreeWordDrawsOnlyForAKnownClass_data();
    void DegreeWordDrawsOnlyForAKnownClass();
    void PoolSizeBoundsTheDraw_data();
    void PoolSizeBoundsTheDraw();
    void SlightAssetGrowthKeepsItsRepeatedPhrasing();
};

void ReportPhrasesTest::IntroSentenceJoinsItsTextsWithoutSeparators_data()
{
    QTest::addColumn<quint32>("index");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first, empty second text")
        << 0u << QString()
        << "以下是对甲公司财务报表的分析，以资产负债表和利润表为基础，从财务指标、经营效果和潜在风险展开评估";
    QTest::newRow("third, with a period")
        << 2u << "2023年度"
        << "这里将以甲公司2023年度的资产负债表和利润表为依据，从财务指标、经营成果以及潜在风险维度对其财务报表进行分析与评估";
    QTest::newRow("sixth and ninth share their opening")
        << 8u << QString()
        << "以下是甲公司财务报表分析，以资产负债表、利润表为基础，评估财务指标、经营效果及潜在风险";
    QTest::newRow("last") << 12u << QString()
                          << "本次分析聚焦于甲公司财务报表，以资产负债表反映的资产负债状况、利润表呈现的经营成果为核心，"
                             "通过分析流动比率、毛利率等财务指标，评估经营效率与盈利水平，同时识别应收账款风险、偿债压力等潜在问题，"
                             "形成系统性评估结论";
}

void ReportPhrasesTest::IntroSentenceJoinsItsTextsWithoutSeparators()
{
    QFETCH(quint32, index);
    QFETCH(QString, second);
    QFETCH(QString, expected);
    ScriptedPicker picker({index});
    const ScopedRandomPicker installed(picker);
    QCOMPARE(NarrativePhrases().ReportIntroSentence(QStringLiteral("甲公司"), second), expected);
    QCOMPARE(picker.Bounds(), std::vector<quint32>({12}));  // thirteen phrasings
}

void ReportPhrasesTest::DegreeWordDrawsOnlyForAKnownClass_data()
{
    QTest::addColumn<int>("degreeClass");
    QTest::addColumn<quint32>("index");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<std::vector<quint32>>("bounds");
    QTest::newRow("large") << 0 << 2u << "大幅度" << std::vector<quint32>({2});
    QTest::newRow("notable") << 1 << 1u << "明显" << std::vector<quint32>({1});
    QTest::newRow("slight") << 2 << 3u << "稍微" << std::vector<quint32>({3});
    QTest::newRow("no base") << 3 << 0u << "" << std::vector<quint32>();
    QTest::newRow("above the classes") << 7 << 0u << "" << std::vector<quint32>();
    QTest::newRow("negative") << -1 << 0u << "" << std::vector<quint32>();
}

void ReportPhrasesTest::DegreeWordDrawsOnlyForAKnownClass()
{
    QFETCH(int, degreeClass);
    QFETCH(quint32, index);
    QFETCH(QString, expected);
    QFETCH(std::vector<quint32>, bounds);
    ScriptedPicker picker({index});
    const ScopedRandomPicker installed(picker);
    const QString word = NarrativePhrases().DegreeWord(degreeClass);
    QCOMPARE(word, expected);
    QCOMPARE(word.isNull(), expected.isEmpty());
    QCOMPARE(picker.Bounds(), bounds);
}

void ReportPhrasesTest::PoolSizeBoundsTheDraw_data()
{
    // The count of a pool decides which phrasing a draw picks.
    QTest::addColumn<PhraseOperation>("operation");
    QTest::addColumn<quint32>("count");
    const auto row = [](const char *name, PhraseOperation operation, quint32 count) {
        QTest::newRow(name) << operation << count;
    };
    row("financial subtitle", [](const NarrativePhrases &p) { return p.FinancialReportSubtitle(); }, 11);
    row("tax subtitle", [](const NarrativePhrases &p) { return p.TaxReportSubtitle(); }, 11);
    row("scope", [](const NarrativePhrases &p) { return p.VavorariScopePhrase(); }, 9);
    row("section suffix", [](const NarrativePhrases &p) { return p.SectionTitleSuffix(); }, 12);
    row("unchanged word", [](const NarrativePhrases &p) { return p.UnchangedWord(); }, 6);
    row("decrease word", [](const NarrativePhrases &p) { return p.DecreaseWord(); }, 7);
    row("increase word", [](const NarrativePhrases &p) { return p.IncreaseWord(); }, 7);
    row("cause word", [](const NarrativePhrases &p) { return p.CauseWord(); }, 8);
    row("assets unchanged", [](const NarrativePhrases &p) { return p.AssetsUnchangedPhrase(); }, 13);
    row("assets liquidated", [](const NarrativePhrases &p) { return p.AssetsLiquidatedPhrase(); }, 8);
    row("assets near zero", [](const NarrativePhrases &p) { return p.AssetsNearZeroPhrase(); }, 8);
    row("assets large growth", [](const NarrativePhrases &p) { return p.AssetsLargeGrowthPhrase(); }, 7);
    row("assets marked growth", [](const NarrativePhrases &p) { return p.AssetsMarkedGrowthPhrase(); }, 6);
    row("assets slight growth", [](const NarrativePhrases &p) { return p.AssetsSlightGrowthPhrase(); }, 10);
    row("assets sharp drop", [](const NarrativePhrases &p) { return p.AssetsSharpDropPhrase(); }, 10);
    row("assets marked decline", [](const NarrativePhrases &p) { return p.AssetsMarkedDeclinePhrase(); }, 7);
    row("assets moderate decline", [](const NarrativePhrases &p) { return p.AssetsModerateDeclinePhrase(); }, 7);
    row("no debt", [](const NarrativePhrases &p) { return p.NoDebtPhrase(); }, 7);
    row("debt unchanged", [](const NarrativePhrases &p) { return p.DebtUnchangedPhrase(); }, 7);
    row("debt cleared", [](const NarrativePhrases &p) { return p.DebtClearedPhrase(); }, 7);
    row("light debt", [](const NarrativePhrases &p) { return p.LightDebtPhrase(); }, 6);
    row("debt large increase", [](const NarrativePhrases &p) { return p.DebtLargeIncreasePhrase(); }, 8);
    row("debt increase", [](const NarrativePhrases &p) { return p.DebtIncreasePhrase(); }, 7);
    row("debt limited change", [](const NarrativePhrases &p) { return p.DebtLimitedChangePhrase(); }, 6);
    row("debt large drop", [](const NarrativePhrases &p) { return p.DebtLargeDropPhrase(); }, 6);
    row("debt decrease", [](const NarrativePhrases &p) { return p.DebtDecreasePhrase(); }, 7);
    row("debt slight decrease", [](const NarrativePhrases &p) { return p.DebtSlightDecreasePhrase(); }, 6);
}

void ReportPhrasesTest::PoolSizeBoundsTheDraw()
{
    QFETCH(PhraseOperation, operation);
    QFETCH(quint32, count);
    ScriptedPicker picker({count + 5});  // clamped to the last phrasing
    const ScopedRandomPicker installed(picker);
    const QString last = operation(NarrativePhrases());
    QVERIFY(!last.isEmpty());
    QCOMPARE(picker.Bounds(), std::vector<quint32>({count - 1}));
}

void ReportPhrasesTest::SlightAssetGrowthKeepsItsRepeatedPhrasing()
{
    ScriptedPicker picker({3, 7, 6});
    const ScopedRandomPicker installed(picker);
    const NarrativePhrases phrases;
    QCOMPARE(phrases.AssetsSlightGrowthPhrase(), QStringLiteral("资产规模轻微上涨"));
    QCOMPARE(phrases.AssetsSlightGrowthPhrase(), QStringLiteral("资产规模轻微上涨"));
    QCOMPARE(phrases.AssetsSlightGrowthPhrase(), QStringLiteral("资产总额温和上升"));
}

QTEST_GUILESS_MAIN(ReportPhrasesTest)
#include "report_phrases_test.moc"
