/*
 * Builds the profit-and-gains pages from the income lines whose reporting amount is not 0. One
 * pass over the line table fills the overview rows, the signed totals and parallel lists of names
 * and amounts; a second pass goes over the chosen lines and writes their risks and advice as
 * detail rows, three to a page. The chart is drawn afterwards from the same data. The caller's
 * deck receives the collected edits after the last step that can fail.
 */
#include "reports/native/sections/profit_gains_pages.h"

#include "common/number_format.h"
#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/native/sections/section_support.h"
#include "reports/native/template_units.h"
#include "textengine/taxrisk/profit_gain_lines.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <cmath>

namespace {

// Both texts of a detail row in one unit: 元 when an amount is small, else 万.
void DetailAmounts(const StatementFigures &figures, IncomeLine line, bool yuan, bool cumulative, double main,
                   double other, QString &mainText, QString &otherText)
{
    // Figures not in 元 are printed as 万. For figures in 元, an amount under 100 other than 0
    // switches both texts to 元. Without a cumulative comparison, so does a small difference: 50000
    // against 49950 differs by 50 and is printed in 元, whereas two equal amounts stay in 万.
    bool tenThousands = true;
    if (yuan) {
        const auto small = [](double v) { return v != 0 && std::fabs(v) < 100; };
        if (small(main) || small(other))
            tenThousands = false;
        else if (!cumulative)
            tenThousands = std::fabs(main - other) >= 100
                || std::fabs(other - main) * 1e12 <= qMin(std::fabs(main), std::fabs(other));
    }
    const auto text = [&](double v) {
        return !yuan || tenThousands ? FormatWanAmount(v, yuan) + QStringLiteral("万")
                                     : FormatAmount(v) + QStringLiteral("元");
    };
    // The remark is chosen with the finished text, unit included, so it has to be added after
    // formatting.
    const auto suffix = [&](const QString &t) { return t + GainAmountRemark(figures, line, t); };
    mainText = suffix(text(main));
    otherText = suffix(text(other));
}

}   // namespace

bool BuildProfitGainsTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int enterpriseSize, ProfitGainsChartData &chart, NativeTemplateEdits &edits,
                            QString &error)
{
    // An error left from an earlier call is cleared, so the text belongs to this call.
    error.clear();
    const StatementFigures &figures = statements.figures;
    const bool cumulative = figures.comparisonCumulative;
    const bool yuan = figures.unit == QStringLiteral("元");
    ProfitGainsChartData data;
    data.secondColumnCumulative = cumulative;
    data.columnLabels = QStringList {figures.comparisonLabel, figures.currentLabel};
    data.tableRows << QStringList {QStringLiteral("科目名称"), figures.comparisonLabel, figures.currentLabel};
    double totalSecond = 0;
    double totalFirst = 0;
    QVector<int> selected;
    for (int k = 0; k < 7; ++k) {
        const IncomeLineAmounts &amounts = figures.Line(ProfitGainLines()[k].line);
        const double s = amounts.comparison;
        const double f = amounts.current;
        // Tested before lines are skipped, so a bad amount stops the section even on a line that
        // would not be shown.
        if (!std::isfinite(s) || !std::isfinite(f)) {
            error = QStringLiteral("利润收益金额无效");
            return false;
        }
        // The reporting amount alone decides. A line with an amount just in the other column is
        // left out.
        if (figures.Reported(ProfitGainLines()[k].line) == 0)
            continue;
        const QString name = QString::fromUtf8(ProfitGainLines()[k].name);
        // Keeps the position in the line table, which the detail pass needs to find the text
        // function. The entry at index i belongs to entry i of itemNames and of both amount lists,
        // so the four must be appended together.
        selected << k;
        data.itemNames << name;
        data.secondAmounts << s;
        data.firstAmounts << f;
        data.tableRows << QStringList {name, FormatWanAmount(s, yuan), FormatWanAmount(f, yuan)};
        // The total of what the lines add to the profit: an impairment loss
        // subtracts on every form.
        const int sign = figures.ProfitSign(ProfitGainLines()[k].line);
        // The sign affects the totals and not the rows: a gain of 30 and an impairment loss of 10
        // are listed as 30 and 10, with a total of 20.
        totalSecond += sign * s;
        totalFirst += sign * f;
    }
    // Finite amounts can still add up to infinity, which the test on single lines cannot catch.
    if (!std::isfinite(totalSecond) || !std::isfinite(totalFirst)) {
        error = QStringLiteral("利润收益合计超出范围");
        return false;
    }
    NativeTemplateEdits local;
    // The deletion goes straight into the caller's edits and the call succeeds. The chart data
    // keeps its labels and heading row, but hasItems is not set.
    if (selected.isEmpty()) {
        AppendPageRange(edits.deletedPages, 88, 100);
        chart = data;
        return true;
    }
    data.hasItems = true;
    data.tableRows << QStringList {QStringLiteral("合计"), FormatWanAmount(totalSecond, yuan),
                                   FormatWanAmount(totalFirst, yuan)};
    NativeTableFill table;
    table.page = 88;
    table.templateRow = 1;
    table.rows = data.tableRows.mid(1);
    table.noHangingPunctuation = true;
    local.tableFills << table;
    // Writes the two amount headings; column 0 keeps the template's text. It adds to local by
    // reference, so it must not be used after local has been appended.
    const auto headers = [&local](int page, const QString &first, const QString &second) {
        for (int column = 1; column <= 2; ++column) {
            NativeCellEdit cell;
            cell.page = page;
            cell.column = column;
            cell.text = column == 1 ? first : second;
            cell.fallbackColour = QStringLiteral("FFFFFF");
            local.cellEdits << cell;
        }
    };
    headers(88, figures.comparisonLabel, figures.currentLabel);
    if (data.tableRows.size() > 6) {
        NativeRowHeight height;
        height.page = 88;
        const int rows = data.tableRows.size();
        // The size counts heading and total as well: 7 is five lines, 8 is six and 9 is all seven.
        height.rowHeight = rows == 7 ? 640080 : rows == 8 ? 548640 : 457200;
        local.rowHeights << height;
    }

    for (int index = 0; index < selected.size(); ++index) {
        const ProfitGainLine &line = ProfitGainLines()[static_cast<size_t>(selected.at(index))];
        // With a cumulative comparison the second column is the main figure, otherwise the first.
        // The headings further down use the reported label first, so amounts and labels must keep
        // the same order.
        const double main = cumulative ? data.secondAmounts.at(index) : data.firstAmounts.at(index);
        const double other = cumulative ? data.firstAmounts.at(index) : data.secondAmounts.at(index);
        QString mainText;
        QString otherText;
        DetailAmounts(figures, line.line, yuan, cumulative, main, other, mainText, otherText);
        QStringList risks;
        QStringList advice;
        // The lists are new for each line, so the numbering of risks and advice starts again in
        // every row.
        line.texts(statements, risks, advice, industry, taxpayerType, enterpriseSize);
        data.detailRows << QStringList {data.itemNames.at(index), mainText, otherText, JoinNumberedLines(risks),
                                        JoinNumberedLines(advice)};
    }
    const QString mainLabel = figures.ReportedLabel();
    const QString otherLabel = figures.BesideLabel();
    for (int j = 0; j < 3; ++j) {
        const int page = 89 + j;
        // Seven lines fill the pages with 3, 3 and 1 rows. Four lines give 3 and 1, and page 91 is
        // deleted. Page 89 has at least one row here, because the empty case has already returned.
        if (3 * j >= data.detailRows.size()) {
            local.deletedPages << page;
            continue;
        }
        NativeTableFill fill;
        fill.page = page;
        fill.templateRow = 1;
        fill.rows = data.detailRows.mid(3 * j, 3);
        fill.noHangingPunctuation = true;
        local.tableFills << fill;
        headers(page, mainLabel, otherLabel);
    }
    int level = 0;
    // Called before the block is built, since the block takes the level whose address is passed
    // here.
    const QString overview = TaxRiskTexts::ProfitItemsTaxRiskOverview(statements, &level, industry, taxpayerType,
                                                                      enterpriseSize);
    if (!BuildRiskConclusionBlock(overview, level, 92, local, error))
        return false;
    edits.Append(local);
    chart = data;
    return true;
}

bool BuildProfitGainsPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                           int enterpriseSize, int style, int chartKind, const QStringList &colours,
                           NativeTemplateEdits &deck, QString &error)
{
    NativeTemplateEdits local;
    ProfitGainsChartData data;
    if (!BuildProfitGainsTables(statements, industry, taxpayerType, enterpriseSize, data, local, error))
        return false;
    ProfitGainsChartModel model;
    if (!BuildProfitGainsChartModel(data, statements.figures.unit == QStringLiteral("元"), style, chartKind, colours,
                                    model, error))
        return false;
    // A model that is not visible is a valid result and adds no picture.
    if (model.visible) {
        QByteArray png;
        if (!PaintProfitGainsChart(model, png, error))
            return false;
        // Page 88 is the page of the overview table, so the chart and the table show the same
        // lines.
        if (!AppendPictureAtHeight(local.pictures, 88, QStringLiteral("lrcs.png"), png, TemplateUnitsToEmu(47),
                                   TemplateUnitsToEmu(178), TemplateUnitsToEmu(520))) {
            error = QStringLiteral("利润收益图表编码失败");
            return false;
        }
    }
    deck.Append(local);
    return true;
}
