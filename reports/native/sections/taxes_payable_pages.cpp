/*
 * Builds the taxes-payable section: a page of four figures, an explanation page chosen by the
 * number of findings, a conclusion block and a chart picture. BuildTaxesPayableTexts produces the
 * text edits, and BuildTaxesPayablePages adds the chart to the same local set before appending it
 * all to the deck. Figure 1 compares the opening and closing balance, while figures 2 to 4 compare
 * two columns of the income statement. When both balances are zero the whole page range is
 * deleted, whatever the income lines hold.
 */
#include "reports/native/sections/taxes_payable_pages.h"

#include "common/number_format.h"
#include "reports/native/charts/taxes_payable_chart.h"
#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/native/sections/section_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

QString AmountText(double v, bool yuan)
{
    // Small amounts would nearly vanish in 万: 50元 is only 0.005万, so it is shown in 元. From 100元
    // up, and for zero, 万 is used; a statement not in 元 is always shown in 万.
    if (!yuan || std::fabs(v) >= 100 || v == 0)
        return FormatWanAmount(v, yuan) + QStringLiteral("万");
    return FormatAmount(v) + QStringLiteral("元");
}

QString Unsigned(QString text)
{
    // Used beside a down arrow, which already shows the direction, so a minus sign would state it
    // twice.
    return text.remove(QLatin1Char('-'));
}

double TaxesPayable(const FinancialStatementSet &statements, bool opening)
{
    // The balance may stand under either of two item names. A zero under the first leads to the
    // second, so the result is zero only when the second lookup gives zero as well.
    const double value = statements.Amount(QStringLiteral("应交税费"), opening);
    return value != 0 ? value : statements.Amount(QStringLiteral("应交税金"), opening);
}

void Put(QMap<QString, NativeReplacementText> &keys, int figure, int part, const QString &text)
{
    // Keys read "figure-part", such as "2-3". Inserting an existing key replaces its text.
    keys.insert(QString::asprintf("%d-%d", figure, part), {text, 0});
}

}   // namespace

void FillTaxesPayableFigureTexts(const FinancialStatementSet &statements, int figure, bool yuan, double current,
                                 double first, double second, const QString &label,
                                 QMap<QString, NativeReplacementText> &keys)
{
    // The amount displayed is current, while first and second decide the direction of change. The
    // four parts are title, amount, change and the phrase that explains the change.
    const StatementFigures &figures = statements.figures;
    const QString firstLabel = StripMeasureSuffix(figures.currentLabel);
    const QString q = QStringLiteral("较") + StripMeasureSuffix(figures.comparisonLabel);
    Put(keys, figure, 1, label);
    Put(keys, figure, 2, QStringLiteral("￥") + AmountText(current, yuan));
    QString change;
    QString phrase;
    if (figures.comparisonCumulative) {
        // A cumulative comparison column covers a different span, so no rise or fall is worked
        // out; the first column's own amount is shown under its label instead.
        change = AmountText(first, yuan);
        phrase = firstLabel + QStringLiteral("金额");
    } else if (second != 0) {
        if (first > second) {
            // Dividing by the absolute value keeps the percentage positive for a negative base.
            // Going from -100 to -50 is a rise of 50 over 100, shown with an up arrow and 50
            // percent.
            change = QStringLiteral("↑") + FormatRatioPercent(first - second, std::fabs(second));
            phrase = q + QStringLiteral("上升");
        } else if (first < second) {
            change = QStringLiteral("↓") + FormatRatioPercent(second - first, std::fabs(second));
            phrase = q + QStringLiteral("下降");
        } else {
            change = QStringLiteral("···0%");
            phrase = q + QStringLiteral("持平");
        }
    } else if (first > 0) {
        // A zero base allows no percentage, so an amount follows the arrow instead. The sign of
        // first chooses the direction.
        change = QStringLiteral("↑") + AmountText(current, yuan);
        phrase = q + QStringLiteral("增长");
    } else if (first < 0) {
        change = QStringLiteral("↓") + Unsigned(AmountText(current, yuan));
        phrase = q + QStringLiteral("减少");
    } else {
        change = QStringLiteral("···0");
        phrase = q + QStringLiteral("持平");
    }
    Put(keys, figure, 3, change);
    Put(keys, figure, 4, phrase);
}

bool BuildTaxesPayableTexts(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int enterpriseSize, NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    const StatementFigures &figures = statements.figures;
    const double closing = TaxesPayable(statements, false);
    const double opening = TaxesPayable(statements, true);
    const IncomeLine lines[] = {IncomeLine::Revenue, IncomeLine::TaxesAndSurcharges, IncomeLine::IncomeTaxExpense};
    // NaN fails every comparison, so without this check it would reach the last branch and be
    // reported as unchanged.
    bool finite = std::isfinite(closing) && std::isfinite(opening);
    for (const IncomeLine line : lines)
        finite = finite && std::isfinite(figures.Line(line).current) && std::isfinite(figures.Line(line).comparison);
    if (!finite) {
        error = QStringLiteral("应交税费金额无效");
        return false;
    }
    if (opening == 0 && closing == 0) {
        // Pages 75 to 87 are the figures page, three explanation pages and nine conclusion
        // variants. This counts as success, with no texts added.
        AppendPageRange(edits.deletedPages, 75, 87);
        return true;
    }
    const bool yuan = statements.unit == QStringLiteral("元");
    NativeTemplateEdits local;
    NativeTextReplacement figuresPage;
    figuresPage.page = 75;
    figuresPage.strict = true;
    QMap<QString, NativeReplacementText> &keys = figuresPage.replacements;
    const QString p = QStringLiteral("较") + StripMeasureSuffix(statements.openingLabel);
    Put(keys, 1, 1, QStringLiteral("期末应交税费"));
    Put(keys, 1, 2, QStringLiteral("￥") + AmountText(closing, yuan));
    // Closing cannot be zero here, because two zero balances have already returned, so growth and
    // reduction are the only cases.
    if (opening == 0) {
        Put(keys, 1, 3, closing > 0 ? QStringLiteral("↑") + AmountText(closing, yuan)
                                    : QStringLiteral("↓") + Unsigned(AmountText(closing, yuan)));
        Put(keys, 1, 4, p + (closing > 0 ? QStringLiteral("增长") : QStringLiteral("减少")));
    } else if (closing > opening) {
        // An opening balance of 200 and a closing one of 250 give 50 over 200, a rise of a
        // quarter.
        Put(keys, 1, 3, QStringLiteral("↑") + FormatRatioPercent(closing - opening, std::fabs(opening)));
        Put(keys, 1, 4, p + QStringLiteral("上升"));
    } else if (closing < opening) {
        Put(keys, 1, 3, QStringLiteral("↓") + FormatRatioPercent(opening - closing, std::fabs(opening)));
        Put(keys, 1, 4, p + QStringLiteral("下降"));
    } else {
        Put(keys, 1, 3, QStringLiteral("···0%"));
        Put(keys, 1, 4, p + QStringLiteral("持平"));
    }
    const QString currentLabel = StripMeasureSuffix(figures.ReportedLabel());
    const QString labels[] = {currentLabel + QStringLiteral("营业收入"), QStringLiteral("税金及附加"),
                              QStringLiteral("所得税费用")};
    // The arrays labels and lines run in parallel and must keep the same order. Figure 1 is the
    // balance above, so these take numbers 2 to 4.
    for (int k = 0; k < 3; ++k) {
        const IncomeLineAmounts &amounts = figures.Line(lines[k]);
        FillTaxesPayableFigureTexts(statements, k + 2, yuan, figures.Reported(lines[k]), amounts.current, amounts.comparison, labels[k],
                                    keys);
    }
    local.texts << figuresPage;

    QStringList titles;
    QStringList descriptions;
    QList<QStringList> points;
    const bool found = TaxRiskTexts::TaxesPayableVsProfitRisk(statements, titles, descriptions, points, industry,
                                                              taxpayerType, enterpriseSize);
    const int findings = found ? titles.size() : 0;
    // The lists are read with one index below, so their sizes must agree. More than three findings
    // have no page to go on.
    if (findings > 3 || titles.size() != descriptions.size() || titles.size() != points.size()) {
        error = QStringLiteral("应交税费说明结构无效");
        return false;
    }
    // Page 75 + n holds n findings. Two findings keep page 77 and delete 76 and 78; none deletes
    // all three, as 75 is outside the loop.
    for (int page = 76; page <= 78; ++page) {
        if (page != 75 + findings)
            local.deletedPages << page;
    }
    if (findings >= 1) {
        NativeTextReplacement explanation;
        explanation.page = 75 + findings;
        explanation.strict = true;
        for (int i = 0; i < findings; ++i) {
            QString items;
            // A blank line follows each numbered point, and the one after the last point is cut
            // off again. A finding without points gives an empty text.
            for (int k = 0; k < points.at(i).size(); ++k)
                items += QString::number(k + 1) + QStringLiteral("）") + points.at(i).at(k) + QStringLiteral("\n\n");
            if (items.endsWith(QStringLiteral("\n\n")))
                items.chop(2);
            Put(explanation.replacements, i + 1, 1, titles.at(i));
            Put(explanation.replacements, i + 1, 2, descriptions.at(i));
            Put(explanation.replacements, i + 1, 3, items);
        }
        local.texts << explanation;
    }
    int level = 0;
    // The call receives the address of level, so it must run before the conclusion block reads the
    // level to choose a page.
    const QString overview = TaxRiskTexts::TaxesPayableTaxRiskOverview(statements, &level, industry, taxpayerType,
                                                                       enterpriseSize);
    if (!BuildRiskConclusionBlock(overview, level, 79, local, error))
        return false;
    // This is the only append on the normal path, so an invalid finding list or a failed
    // conclusion leaves the caller's edits as they were.
    edits.Append(local);
    return true;
}

bool BuildTaxesPayablePages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int enterpriseSize, int style, const QStringList &colours, NativeTemplateEdits &deck,
                            QString &error)
{
    NativeTemplateEdits local;
    if (!BuildTaxesPayableTexts(statements, industry, taxpayerType, enterpriseSize, local, error))
        return false;
    TaxesPayableChartData chart;
    if (!BuildTaxesPayableChartData(statements, style, colours, chart, error))
        return false;
    // Having no chart is not an error; the section then goes out without the picture.
    if (chart.present) {
        QByteArray png;
        if (!PaintTaxesPayableChart(chart, png, error))
            return false;
        // Position and height are fixed, and the width follows from the PNG. The helper only
        // returns false, so the error text is set here.
        if (!AppendPictureAtHeight(local.pictures, 75, QStringLiteral("yjsf.png"), png, 698400, 2779200, 3675600)) {
            error = QStringLiteral("应交税费图表编码失败");
            return false;
        }
    }
    deck.Append(local);
    return true;
}
