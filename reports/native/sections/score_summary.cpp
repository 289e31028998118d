/*
 * Writes a tax risk score into the replacement keys of a summary page and a dimension page, and
 * sets the width of one bar per dimension. Whether the ProfitGains dimension was evaluated decides
 * between six and seven dimensions, and with that the page filled and the page deleted. Everything
 * is built in local objects after the checks and appended to the deck together at the end.
 */
#include "reports/native/sections/score_summary.h"

#include "common/number_format.h"

#include <cmath>

namespace {

constexpr int kMaxItems = 4;
// The bars of dimensions 1 to 7 on the dimension pages, by shape id.
constexpr quint32 kBarShapes[kTaxDimensionCount] = {8, 21, 29, 37, 45, 53, 43};
// A full score draws 6.66 inches; the factor is kept in single precision.
constexpr float kFullBarInches = 6.66f;

void AddItems(const QList<TaxDimensionNote> &items, QChar letter, QMap<QString, NativeReplacementText> &keys)
{
    // All eight keys are written whatever the number of items. With two items, slots 3 and 4 get a
    // single space in place of a label and text.
    for (int n = 1; n <= kMaxItems; ++n) {
        const QString stem = letter + QString::number(n);
        if (n <= items.size()) {
            keys.insert(stem + QStringLiteral("-1"), {items.at(n - 1).label, 0});
            keys.insert(stem + QStringLiteral("-2"), {items.at(n - 1).text + QStringLiteral("。"), 0});
        } else {
            keys.insert(stem + QStringLiteral("-1"), {QStringLiteral(" "), 0});
            keys.insert(stem + QStringLiteral("-2"), {QStringLiteral(" "), 0});
        }
    }
}

bool InRange(double value, double high)
{
    return std::isfinite(value) && value >= 0.0 && value <= high;
}

}   // namespace

QString FormatScoreNumber(double value)
{
    return FormatNumberTrimmed(value);
}

bool BuildNativeScoreSummary(const TaxRiskScore &score, NativeTemplateEdits &deck, QString &error)
{
    error.clear();
    // Casting to unsigned also rejects negative scores. The note limits matter because AddItems
    // would silently leave out a fifth item.
    if (static_cast<unsigned>(score.overallScore) > 100 || score.abnormalNotes.size() > kMaxItems
        || score.normalNotes.size() > kMaxItems) {
        error = QStringLiteral("税务汇总分数或优劣势数量超出原模板范围");
        return false;
    }
    // With six dimensions the entry at index 6 is neither checked nor drawn, so it may hold
    // unusable values.
    const int dimensions = score.Dimension(TaxDimension::ProfitGains).evaluated ? 7 : 6;
    for (int i = 0; i < dimensions; ++i) {
        const TaxDimensionScore &slot = score.dimensions[static_cast<size_t>(i)];
        if (!InRange(slot.score, 1.0) || !InRange(slot.weight, 10.0)) {
            error = QStringLiteral("税务分项得分或权重无效");
            return false;
        }
    }

    NativeTextReplacement summary;
    summary.page = 101;
    summary.strict = true;
    summary.replacements.insert(QStringLiteral("score"), {QString::number(score.overallScore) + QStringLiteral("分"), 0});
    summary.replacements.insert(QStringLiteral("status"), {score.verdict, 0});
    summary.replacements.insert(QStringLiteral("comment"), {score.summary, 0});
    AddItems(score.abnormalNotes, QLatin1Char('A'), summary.replacements);
    AddItems(score.normalNotes, QLatin1Char('B'), summary.replacements);

    NativeTextReplacement dimensionPage;
    dimensionPage.page = dimensions == 7 ? 103 : 102;
    dimensionPage.strict = true;
    QVector<NativeShapeWidth> bars;
    for (int n = 1; n <= dimensions; ++n) {
        const TaxDimensionScore &slot = score.dimensions[static_cast<size_t>(n - 1)];
        // Scores are stored from 0 to 1 and shown out of ten, so 0.75 reads "7.5/10". Weights are
        // stored from 0 to 10 and shown as a percentage, so 1.5 reads "15%".
        dimensionPage.replacements.insert(
            QString::number(n) + QStringLiteral("-1"),
            {QStringLiteral("得分：") + FormatScoreNumber(slot.score * 10.0) + QStringLiteral("/10"), 0});
        dimensionPage.replacements.insert(
            QString::number(n) + QStringLiteral("-2"),
            {QStringLiteral("权重：") + FormatScoreNumber(slot.weight / 10.0 * 100.0) + QStringLiteral("%"), 0});
        // The length is rounded by formatting it and parsing the text back, so FormatScoreNumber
        // must keep returning a plain number without a unit. A score of 0.5 gives 3.33 inches,
        // which the factor 914400 turns into a width of about 3044952.
        const double inches = FormatScoreNumber(slot.score * static_cast<double>(kFullBarInches)).toDouble();
        NativeShapeWidth bar;
        bar.page = dimensionPage.page;
        bar.shapeId = kBarShapes[n - 1];
        bar.width = static_cast<qint64>(inches * 914400.0);
        bar.presetGeometry = QStringLiteral("roundRect");
        bars << bar;
    }

    deck.texts << summary << dimensionPage;
    deck.shapeWidths += bars;
    deck.deletedPages << (dimensions == 7 ? 102 : 103);
    return true;
}
