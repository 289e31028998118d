#include "reports/native/sections/asset_risk_pages.h"

#include "common/number_format.h"
#include "reports/native/sections/risk_conclusion_block.h"
#include "reports/native/sections/section_support.h"
#include "reports/native/template_units.h"
#include "reports/pptx/asset_detail_pagination.h"
#include "textengine/taxrisk/tax_asset_accounts.h"
#include "textengine/taxrisk/tax_risk_texts.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>

namespace {

constexpr int kRowsPerPage = 5;
const QVector<qint64> kWideColumns {2540000, 2286000, 2286000, 2286000, 1722120};

NativeShapeEdit Shape(quint32 id, bool remove, bool required, qint64 x = -1, qint64 cx = -1)
{
    NativeShapeEdit edit;
    edit.page = 61;
    edit.shapeId = id;
    edit.remove = remove;
    edit.required = required;
    edit.x = x;
    edit.cx = cx;
    return edit;
}

NativeTableFill Fill(int page, const QList<QStringList> &rows, bool noHanging)
{
    NativeTableFill fill;
    fill.page = page;
    fill.templateRow = 1;
    fill.rows = rows.toVector();
    fill.trimRows = true;
    fill.noHangingPunctuation = noHanging;
    return fill;
}

}   // namespace

bool BuildAssetRiskTables(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                          int enterpriseSize, AssetRiskChartData &chart, NativeTemplateEdits &edits, QString &error)
{
    error.clear();
    AssetRiskChartData data;
    for (const QString &name : TaxAssetAccountNames()) {
        const double opening = TaxAssetAccountAmount(statements, name, true);
        const double closing = TaxAssetAccountAmount(statements, name, false);
        if (!std::isfinite(opening) || !std::isfinite(closing)) {
            error = QStringLiteral("资产科目金额无效");
            return false;
        }
        if (opening == 0 && closing == 0)
            continue;
        data.accountNames << name;
        data.openingAmounts << opening;
        data.closingAmounts << closing;
    }
    if (data.accountNames.isEmpty()) {
        AppendPageRange(edits.deletedPages, 61, 74);
        chart = AssetRiskChartData();
        return true;
    }
    data.hasAccounts = true;
    data.periodLabels = QStringList {StripMeasureSuffix(statements.openingLabel), StripMeasureSuffix(statements.closingLabel)};
    const bool yuan = AmountsInYuan(statements.unit);
    data.tableRows << QStringList {QStringLiteral("资产项目"), data.periodLabels.at(0) + QStringLiteral("余额(万元)"),
                                   data.periodLabels.at(1) + QStringLiteral("余额(万元)"),
                                   QStringLiteral("变动金额(万元)"), QStringLiteral("变动幅度")};
    for (int i = 0; i < data.accountNames.size(); ++i) {
        const double opening = data.openingAmounts.at(i);
        const double closing = data.closingAmounts.at(i);
        const QString &name = data.accountNames.at(i);
        const QString change = (closing > opening ? QStringLiteral("+") : QString()) + FormatWanAmount((closing - opening), yuan);
        const QString rate = opening != 0 ? FormatChangePercent(closing, opening) : QStringLiteral("--");
        data.tableRows << QStringList {name, FormatWanAmount(opening, yuan), FormatWanAmount(closing, yuan), change, rate};
        const QStringList risks = TaxRiskTexts::AssetItemTaxRiskByName(statements, name, opening, closing, industry,
                                                                       taxpayerType, enterpriseSize);
        const QString detailRate = opening != 0 ? rate : closing > 0 ? QStringLiteral("+100%") : QStringLiteral("-100%");
        data.detailRows << QStringList {name, FormatWanAmount(opening, yuan), FormatWanAmount(closing, yuan),
                                        detailRate, JoinNumberedLines(risks)};
    }
    for (int r = 1; r < data.tableRows.size() && !data.wideNumbers; ++r) {
        for (int c = 1; c < data.tableRows.at(r).size(); ++c)
            data.wideNumbers = data.wideNumbers || data.tableRows.at(r).at(c).size() >= 9;
    }

    NativeTemplateEdits local;
    const QList<QStringList> dataRows = data.tableRows.mid(1);
    QVector<NativeCellEdit> headers;
    for (int column = 1; column <= 2; ++column) {
        NativeCellEdit cell;
        cell.page = 61;
        cell.column = column;
        cell.text = data.tableRows.first().at(column);
        cell.text.chop(4);
        cell.fallbackColour = QStringLiteral("FFFFFF");
        headers << cell;
    }
    int next = 0;
    if (!data.wideNumbers) {
        local.tableFills << Fill(61, dataRows.mid(0, kRowsPerPage), false);
        local.cellEdits += headers;
        next = kRowsPerPage;
    } else {
        local.shapeEdits << Shape(9, true, true) << Shape(3, true, true) << Shape(5, true, true)
                         << Shape(4, true, false) << Shape(8, false, true, -1, 11477625);
    }
    for (; next < dataRows.size(); next += kRowsPerPage) {
        NativeContinuationPage page;
        page.sourcePage = 61;
        page.anchorPage = 61;
        page.copyEditedSource = !data.wideNumbers;
        NativeTableFill fill = Fill(61, dataRows.mid(next, kRowsPerPage), false);
        if (data.wideNumbers) {
            fill.columnWidths = kWideColumns;
            page.cellEdits = headers;
            page.shapeEdits << Shape(8, true, true) << Shape(6, true, true) << Shape(9, false, true, 361950, 11477625)
                            << Shape(4, false, false, 546100, 11118215) << Shape(3, false, true, 546100, -1)
                            << Shape(5, false, true, 500380, -1);
        }
        page.tableFills << fill;
        local.continuations << page;
    }

    QList<AssetDetailPage> pages;
    if (!PaginateAssetDetailRows(data.detailRows, pages, error))
        return false;
    for (int j = 0; j < pages.size(); ++j) {
        const NativeTableFill fill = Fill(qMin(62 + j, 64), pages.at(j), true);
        if (j < 3) {
            local.tableFills << fill;
            continue;
        }
        NativeContinuationPage page;
        page.sourcePage = 64;
        page.anchorPage = 64;
        page.tableFills << fill;
        local.continuations << page;
    }
    if (pages.size() == 1)
        local.deletedPages << 63 << 64;
    else if (pages.size() == 2)
        local.deletedPages << 64;

    int level = 0;
    const QString summary = TaxRiskTexts::AssetTaxRiskSummary(statements, level, industry);
    if (!BuildRiskConclusionBlock(summary, level, 65, local, error))
        return false;
    edits.Append(local);
    chart = data;
    return true;
}

bool BuildAssetRiskPages(const FinancialStatementSet &statements, IndustryIndex industry, int taxpayerType,
                         int enterpriseSize, int style, int chartKind, const QStringList &colours,
                         NativeTemplateEdits &deck, QString &error)
{
    NativeTemplateEdits local;
    AssetRiskChartData data;
    if (!BuildAssetRiskTables(statements, industry, taxpayerType, enterpriseSize, data, local, error))
        return false;
    QVector<AssetChartModel> models;
    if (!BuildAssetChartModels(data, statements.unit == QStringLiteral("元"), style, chartKind, colours, models,
                               error))
        return false;
    QVector<NativePicture> pictures;
    for (int i = 0; i < models.size(); ++i) {
        QByteArray png;
        if (!PaintAssetChart(models.at(i), png, error))
            return false;
        const QString name = i == 0 ? QStringLiteral("zc.png") : QStringLiteral("zc-%1.png").arg(i + 1);
        if (!AppendPictureAtHeight(pictures, 61, name, png, TemplateUnitsToEmu(47), TemplateUnitsToEmu(178),
                                   TemplateUnitsToEmu(520))) {
            error = QStringLiteral("资产图表编码失败");
            return false;
        }
        if (data.wideNumbers)
            pictures.last().x = (12192000 - pictures.last().cx) / 2;
    }
    if (!pictures.isEmpty()) {
        local.pictures << pictures.first();
        // The balance-table continuations come first in the list, in order.
        const int tableParts = qMax(0, (data.accountNames.size() - (data.wideNumbers ? 0 : kRowsPerPage) + kRowsPerPage - 1)
                                           / kRowsPerPage);
        if (!data.wideNumbers) {
            for (int j = 1; j < pictures.size() && j - 1 < tableParts; ++j) {
                local.continuations[j - 1].removePictures = true;
                local.continuations[j - 1].pictures << pictures.at(j);
            }
        } else {
            QVector<NativeContinuationPage> rebuilt;
            for (int k = 0; k < local.continuations.size(); ++k) {
                rebuilt << local.continuations.at(k);
                if (k < tableParts && k + 1 < pictures.size() && k + 1 < tableParts) {
                    NativeContinuationPage chartPage;
                    chartPage.sourcePage = 61;
                    chartPage.anchorPage = 61;
                    chartPage.copyEditedSource = true;
                    chartPage.removePictures = true;
                    chartPage.pictures << pictures.at(k + 1);
                    rebuilt << chartPage;
                }
            }
            local.continuations = rebuilt;
        }
    }
    deck.Append(local);
    return true;
}
