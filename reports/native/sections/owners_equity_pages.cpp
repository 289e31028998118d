/*
 * Builds the owners'-equity pages from the opening and closing amounts of the equity items. The
 * tables stage checks the amounts, decides whether the section is shown at all, fills the table on
 * page 45 and writes one numbered text block for each item worth a comment; the number of blocks
 * selects the text page. The pages stage then draws the chart from the same data and adds it to
 * page 45. Edits are collected locally and passed on when nothing can fail any more.
 */
#include "reports/native/sections/owners_equity_pages.h"

#include "common/number_format.h"
#include "reports/native/sections/cover_tables.h"
#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/native/sections/section_support.h"
#include "reports/native/template_units.h"
#include "textengine/taxrisk/tax_equity_items.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <cmath>

namespace {

// Equal up to a relative difference of about 1e-12, as in Qt's qFuzzyCompare. Two zeros count as
// unchanged, while 0 against 5 is a change because the smaller side is 0. With 1000000 and
// 1000000.01 the right side is about 1e10, so a single cent still counts as a change.
bool Unchanged(double a, double b)
{
    return qMin(std::fabs(a), std::fabs(b)) >= std::fabs(a - b) * 1e12;
}

}   // namespace

bool BuildOwnersEquityTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                             OwnersEquityChartData &chart, NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    double openingDetail = 0;
    double closingDetail = 0;
    // These sums stand in for a total the statement gives as 0. They are checked first, so a bad
    // detail amount fails even when both totals are present.
    for (const StatementItem &item : OwnersEquityDetailItems(statements)) {
        openingDetail += item.opening;
        closingDetail += item.closing;
    }
    if (!std::isfinite(openingDetail) || !std::isfinite(closingDetail)) {
        error = QStringLiteral("所有者权益明细金额无效");
        return false;
    }
    const QString totalName = QStringLiteral("所有者权益(或股东权益)合计");
    double openingTotal = statements.Amount(totalName, true);
    double closingTotal = statements.Amount(totalName, false);
    // Opening and closing fall back separately, so one column may show the stated total and the
    // other the sum of the details.
    if (openingTotal == 0)
        openingTotal = openingDetail;
    if (closingTotal == 0)
        closingTotal = closingDetail;
    if (!std::isfinite(openingTotal) || !std::isfinite(closingTotal)) {
        error = QStringLiteral("所有者权益合计金额无效");
        return false;
    }
    OwnersEquityChartData data;
    // The code below reads positions 0 to 5 and takes position 2 as retained earnings, so the item
    // table must keep at least six entries in that order.
    for (int i = 0; i < kTaxEquityItemCount; ++i) {
        const QString name = QString::fromUtf8(TaxEquityItemAt(i).name);
        const double opening = TaxEquityItemAmount(statements, i, true);
        const double closing = TaxEquityItemAmount(statements, i, false);
        if (!std::isfinite(opening) || !std::isfinite(closing)) {
            error = QStringLiteral("所有者权益科目金额无效");
            return false;
        }
        data.itemNames << name;
        data.openingAmounts << opening;
        data.closingAmounts << closing;
    }
    data.openingTotal = openingTotal;
    data.closingTotal = closingTotal;
    const bool yuan = statements.unit == QStringLiteral("元");
    // The same limit in both units: 100000 元 is 10 万元. A unit other than 元 is taken as 万元.
    const double threshold = yuan ? 100000 : 10;
    bool allUnchanged = true;
    for (int i = 0; i < 6; ++i)
        allUnchanged = allUnchanged && Unchanged(data.openingAmounts.at(i), data.closingAmounts.at(i));
    const double retainedClosing = data.closingAmounts.at(2);
    // An unchanged 80000 元 of retained earnings drops the section, and so does a negative amount;
    // an unchanged 150000 元 keeps it, with retained earnings as the single item commented.
    if (allUnchanged && retainedClosing < threshold) {
        AppendPageRange(edits.deletedPages, 45, 60);
        chart = OwnersEquityChartData();
        return true;
    }

    data.ready = true;
    // Row 0 holds the headings and is left out of the table fill by mid(1); the two period labels
    // reach the page as cell edits instead.
    data.tableRows << QStringList {QStringLiteral("科目名称"), statements.openingLabel, statements.closingLabel};
    for (int i = 0; i < 6; ++i) {
        // Items that are 0 in both columns get no row, though they stay in the amount lists, where
        // positions must not shift.
        if (data.openingAmounts.at(i) == 0 && data.closingAmounts.at(i) == 0)
            continue;
        data.tableRows << QStringList {data.itemNames.at(i), FormatWanAmount(data.openingAmounts.at(i), yuan),
                                       FormatWanAmount(data.closingAmounts.at(i), yuan)};
    }
    data.tableRows << QStringList {QStringLiteral("所有者权益合计"), FormatWanAmount(openingTotal, yuan),
                                   FormatWanAmount(closingTotal, yuan)};

    NativeTemplateEdits local;
    NativeTableFill fill;
    fill.page = 45;
    fill.templateRow = 1;
    fill.rows = data.tableRows.mid(1);
    local.tableFills << fill;
    for (int column = 1; column <= 2; ++column) {
        NativeCellEdit cell;
        cell.page = 45;
        cell.column = column;
        cell.text = data.tableRows.first().at(column);
        cell.fallbackColour = QStringLiteral("FFFFFF");
        local.cellEdits << cell;
    }
    if (data.tableRows.size() > 6) {
        NativeRowHeight height;
        height.page = 45;
        const int rows = data.tableRows.size();
        // The size includes the heading and the total, so 7 means five items and 8 means six.
        height.rowHeight = rows == 7 ? 640080 : rows == 8 ? 548640 : 457200;
        local.rowHeights << height;
    }

    NativeTextReplacement texts;
    texts.strict = true;
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        const double opening = data.openingAmounts.at(i);
        const double closing = data.closingAmounts.at(i);
        const bool retained = i == 2;
        // Must agree with the test that drops the section. Since that test has taken the case with
        // nothing to comment, count ends between 1 and 6 and the page between 46 and 51.
        if (Unchanged(opening, closing) && !(retained && closing >= threshold))
            continue;
        QString title;
        QString leadIn;
        // title and leadIn go in empty and are filled by this call, so it must run before the
        // insertions below.
        const QStringList points = TaxEquityItemAt(i).risks(statements, opening, closing, title, leadIn, int(industry),
                                                   taxpayerType);
        // Numbered by items commented, not by position, so the blocks have no gaps: if just items
        // 0 and 2 qualify, they become 1 and 2 on page 47.
        const QString stem = QString::number(++count);
        texts.replacements.insert(stem + QStringLiteral("-1"), {title, 0});
        texts.replacements.insert(stem + QStringLiteral("-2"), {leadIn + QStringLiteral("："), 0});
        texts.replacements.insert(stem + QStringLiteral("-3"), {JoinNumberedLines(points), 0});
    }
    // Page 50, the one for five items, gets titles and points without the lead-ins.
    if (count == 5) {
        for (int k = 1; k <= 5; ++k)
            texts.replacements.remove(QString::number(k) + QStringLiteral("-2"));
    }
    if (count >= 1) {
        texts.page = 45 + count;
        local.texts << texts;
    }
    for (int page = 46; page <= 51; ++page) {
        if (page != 45 + count)
            local.deletedPages << page;
    }
    // The summary is given the address of level, and the block then needs both text and level, so
    // the two calls cannot change places.
    int level = 0;
    const QString conclusion = TaxRiskTexts::EquityTaxRiskSummary(statements, &level, 0, 0, 0);
    if (!BuildRiskConclusionBlock(conclusion, level, 52, local, error))
        return false;
    edits.Append(local);
    chart = data;
    return true;
}

bool BuildOwnersEquityPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                            int style, int chartType, const QStringList &colours, NativeTemplateEdits &deck,
                            QString &error)
{
    NativeTemplateEdits local;
    OwnersEquityChartData data;
    if (!BuildOwnersEquityTables(statements, industry, taxpayerType, data, local, error))
        return false;
    OwnersEquityChart chart;
    if (!BuildOwnersEquityChart(data, statements.unit == QStringLiteral("元"), style, chartType, colours, chart,
                                error))
        return false;
    // A chart that is not ready is no error; the section then goes out without a picture.
    if (chart.ready) {
        QByteArray png;
        if (!PaintOwnersEquityChart(chart, png, error))
            return false;
        if (!AppendPictureAtHeight(local.pictures, 45, QStringLiteral("syz.png"), png, TemplateUnitsToEmu(47),
                                   TemplateUnitsToEmu(178), TemplateUnitsToEmu(520))) {
            error = QStringLiteral("所有者权益图表编码失败");
            return false;
        }
    }
    deck.Append(local);
    return true;
}
