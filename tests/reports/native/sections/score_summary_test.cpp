/*
 * Checks the edits for the score pages: the summary on page 101 and the dimension page behind it,
 * which is 102 for six dimensions and 103 for seven. Whether the ProfitGains slot is evaluated
 * decides between the two, and the unused page is deleted. Score makes a valid base that each test
 * changes in one respect, and the builder's texts, bar widths and refusals are then compared with
 * exact values. No deck is written.
 */
#include "reports/native/sections/score_summary.h"

#include <QtTest>

#include <limits>

namespace {

// A score within the allowed ranges, with the same fraction and weight in each slot. The flag sets
// only whether the seventh dimension counts, which in turn selects the page.
TaxRiskScore Score(bool seventh)
{
    TaxRiskScore score;
    score.overallScore = 82;
    score.verdict = QStringLiteral("税务健康状况良好");
    score.summary = QStringLiteral("整体风险可控");
    // By reference, so the values land in the score itself and not in copies of the slots.
    for (auto &slot : score.dimensions) {
        slot.score = 0.75;
        slot.weight = 1.5;
    }
    score.Dimension(TaxDimension::ProfitGains).evaluated = seventh;
    return score;
}

TaxDimensionNote Note(const QString &label)
{
    TaxDimensionNote note;
    note.label = label;
    note.text = label + QStringLiteral("说明");
    return note;
}

}   // namespace

class ScoreSummaryTest : public QObject
{
    Q_OBJECT
private slots:
    void formatsScoreNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("7.50") << 7.5 << "7.5";
        QTest::newRow("10.00") << 10.0 << "10";
        QTest::newRow("0") << 0.0 << "0";
        // Rounding -0.001 to two decimals leaves a zero that still has its minus sign; the result
        // must read 0 and not -0.
        QTest::newRow("negative zero") << -0.001 << "0";
        QTest::newRow("7.25") << 7.25 << "7.25";
    }
    void formatsScoreNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatScoreNumber(value), text);
    }

    void sixDimensions()
    {
        TaxRiskScore score = Score(false);
        // Four notes fill column A completely, while column B has none.
        for (int i = 0; i < 4; ++i)
            score.abnormalNotes << Note(QStringLiteral("风险%1").arg(i));
        NativeTemplateEdits deck;
        // Begins with an old message to show that a successful call clears it.
        QString error = QStringLiteral("old");
        QVERIFY(BuildNativeScoreSummary(score, deck, error));
        QVERIFY(error.isEmpty());
        QCOMPARE(deck.texts.size(), 2);
        const auto &summary = deck.texts.at(0).replacements;
        QCOMPARE(deck.texts.at(0).page, 101);
        QCOMPARE(summary.value(QStringLiteral("score")).text, QStringLiteral("82分"));
        QCOMPARE(summary.value(QStringLiteral("A4-1")).text, QStringLiteral("风险3"));
        QCOMPARE(summary.value(QStringLiteral("A4-2")).text, QStringLiteral("风险3说明。"));
        // Places without a note get one blank instead of being left out, because an unreplaced key
        // would be printed on the page.
        QCOMPARE(summary.value(QStringLiteral("B1-1")).text, QStringLiteral(" "));
        QCOMPARE(summary.value(QStringLiteral("B4-2")).text, QStringLiteral(" "));
        // Two columns of four notes with a title and a text each make 16 keys, besides the three
        // single ones.
        QCOMPARE(summary.size(), 3 + 16);
        const auto &dimensions = deck.texts.at(1).replacements;
        QCOMPARE(deck.texts.at(1).page, 102);
        QCOMPARE(dimensions.size(), 12);
        // Fraction and weight are both shown ten times larger: 0.75 becomes 7.5 of 10, and 1.5
        // becomes 15%.
        QCOMPARE(dimensions.value(QStringLiteral("1-1")).text, QStringLiteral("得分：7.5/10"));
        QCOMPARE(dimensions.value(QStringLiteral("6-2")).text, QStringLiteral("权重：15%"));
        QCOMPARE(deck.shapeWidths.size(), 6);
        const QList<quint32> ids {8, 21, 29, 37, 45, 53};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(deck.shapeWidths.at(i).shapeId, ids.at(i));
            QCOMPARE(deck.shapeWidths.at(i).presetGeometry, QStringLiteral("roundRect"));
            // The full bar is 6.66 inches, at 914400 units to the inch. 6.66 x 0.75 = 4.995, and
            // the third decimal is cut off, not rounded, which leaves 4.99.
            QCOMPARE(deck.shapeWidths.at(i).width, qint64(4.99 * 914400));
        }
        QCOMPARE(deck.deletedPages, QVector<int> {103});
    }

    void sevenDimensionsAndBarWidths_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<qint64>("width");
        QTest::newRow("full") << 1.0 << qint64(6.66 * 914400);
        QTest::newRow("half") << 0.5 << qint64(3.33 * 914400);
        // 6.66 x 0.25 = 1.665 is cut to 1.66 in the same way; rounding up would give 1.67.
        QTest::newRow("quarter") << 0.25 << qint64(1.66 * 914400);
        QTest::newRow("zero") << 0.0 << qint64(0);
    }
    void sevenDimensionsAndBarWidths()
    {
        QFETCH(double, fraction);
        QFETCH(qint64, width);
        TaxRiskScore score = Score(true);
        score.Dimension(TaxDimension::ProfitGains).score = fraction;
        // The highest weight accepted, shown as 100%; refuses goes one hundredth above it.
        score.Dimension(TaxDimension::ProfitGains).weight = 10;
        NativeTemplateEdits deck;
        QString error;
        QVERIFY(BuildNativeScoreSummary(score, deck, error));
        QCOMPARE(deck.texts.at(1).page, 103);
        QCOMPARE(deck.texts.at(1).replacements.value(QStringLiteral("7-2")).text, QStringLiteral("权重：100%"));
        QCOMPARE(deck.shapeWidths.size(), 7);
        // Bars are listed in the order of the dimensions, so the last entry belongs to the
        // seventh.
        QCOMPARE(deck.shapeWidths.last().shapeId, quint32(43));
        QCOMPARE(deck.shapeWidths.last().width, width);
        QCOMPARE(deck.deletedPages, QVector<int> {102});
    }

    void refuses_data()
    {
        QTest::addColumn<int>("overall");
        QTest::addColumn<int>("strengths");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("weight");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("税务汇总分数或优劣势数量超出原模板范围");
        const QString invalid = QStringLiteral("税务分项得分或权重无效");
        QTest::newRow("score 101") << 101 << 0 << 0.5 << 1.0 << range;
        QTest::newRow("score -1") << -1 << 0 << 0.5 << 1.0 << range;
        // Each column has four places, so a fifth note has no keys to go to and is refused instead
        // of dropped.
        QTest::newRow("five strengths") << 50 << 5 << 0.5 << 1.0 << range;
        QTest::newRow("weight 10.01") << 50 << 0 << 0.5 << 10.01 << invalid;
        // NaN is false in every ordered comparison, so a check that asks only whether the value is
        // below 0 or above 1 would let it through.
        QTest::newRow("NaN fraction") << 50 << 0 << std::numeric_limits<double>::quiet_NaN() << 1.0 << invalid;
        QTest::newRow("fraction above 1") << 50 << 0 << 1.01 << 1.0 << invalid;
    }
    void refuses()
    {
        QFETCH(int, overall);
        QFETCH(int, strengths);
        QFETCH(double, fraction);
        QFETCH(double, weight);
        QFETCH(QString, message);
        TaxRiskScore score = Score(false);
        score.overallScore = overall;
        for (int i = 0; i < strengths; ++i)
            score.normalNotes << Note(QStringLiteral("优势"));
        // Only one slot is spoiled, so a single bad dimension must be enough to refuse the whole
        // summary.
        score.Dimension(TaxDimension::AssetAccounts).score = fraction;
        score.Dimension(TaxDimension::AssetAccounts).weight = weight;
        NativeTemplateEdits deck;
        QString error;
        QVERIFY(!BuildNativeScoreSummary(score, deck, error));
        QCOMPARE(error, message);
        QVERIFY(deck.texts.isEmpty() && deck.shapeWidths.isEmpty() && deck.deletedPages.isEmpty());
    }

    void seventhSlotNotCheckedWhenLeftOut()
    {
        TaxRiskScore score = Score(false);
        score.overallScore = 100;
        // The value would be refused in a dimension that counts. Here the six-dimension page has
        // no place for it, so it must not block the deck. The overall score of 100 is the upper
        // end of its range.
        score.Dimension(TaxDimension::ProfitGains).score = std::numeric_limits<double>::infinity();
        NativeTemplateEdits deck;
        QString error;
        QVERIFY(BuildNativeScoreSummary(score, deck, error));
        QCOMPARE(deck.texts.at(0).replacements.value(QStringLiteral("score")).text, QStringLiteral("100分"));
    }
};

QTEST_APPLESS_MAIN(ScoreSummaryTest)
#include "score_summary_test.moc"
