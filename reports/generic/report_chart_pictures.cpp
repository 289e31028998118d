#include "reports/generic/report_chart_pictures.h"

#include "reports/commentary/indicator_commentary.h"
#include "reports/generic/generic_report_html.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QFont ChartFont(int points, bool bold)
{
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

void PaintBar(QPainter &painter, int from, int to, int top, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRect(std::min(from, to), top, std::abs(from - to), 12), 3, 3);
}

}   // namespace

bool PaintChangeChart(const QList<StatementTrendRow> &rows, const QString &title, const QString &firstSeries,
                      const QString &secondSeries, const QString &path, QString &error, ReportChartMap &charts)
{
    charts.insert(QFileInfo(path).fileName(), ReportChartSpec {title, firstSeries, secondSeries, rows});

    const int height = std::max(260, 116 + 46 * static_cast<int>(rows.size()));
    QImage image(1080, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    double lo = 0;
    double hi = 1;
    for (const StatementTrendRow &row : rows) {
        lo = std::min({lo, row.opening, row.closing});
        hi = std::max({hi, row.opening, row.closing});
    }
    const auto x = [lo, hi](double value) { return static_cast<int>(190 + (value - lo) / (hi - lo) * 740); };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(ChartFont(15, true));
    painter.setPen(QColor(QStringLiteral("#18212b")));
    painter.drawText(QRect(30, 18, 1020, 32), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(ChartFont(9, false));
    painter.setPen(QColor(QStringLiteral("#587083")));
    painter.drawText(QRect(740, 20, 310, 26), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("■ %1    ■ %2").arg(firstSeries, secondSeries));
    const int zero = x(0);
    painter.setPen(QColor(QStringLiteral("#d8e1ea")));
    painter.drawLine(zero, 67, zero, height - 30);
    for (int i = 0; i < rows.size(); ++i) {
        const StatementTrendRow &row = rows[i];
        const int top = 72 + 46 * i;
        painter.setPen(QColor(QStringLiteral("#34495c")));
        painter.drawText(QRect(25, top, 160, 36), Qt::AlignRight | Qt::AlignVCenter, row.name);
        PaintBar(painter, x(row.opening), zero, top + 3, QColor(QStringLiteral("#9bbbd4")));
        PaintBar(painter, x(row.closing), zero, top + 21, QColor(QStringLiteral("#2674bd")));
        painter.setPen(QColor(QStringLiteral("#4a5b69")));
        painter.drawText(QRect(938, top, 135, 36), Qt::AlignLeft | Qt::AlignVCenter, FormatReportNumber(row.closing));
    }
    painter.end();
    if (!image.save(path, "PNG")) {
        error = QStringLiteral("无法保存报告图表：%1").arg(path);
        return false;
    }
    return true;
}

bool PaintReportCharts(const FinancialVavorariResult &r, const QString &folder, QString &error, ReportChartMap &charts)
{
    const auto pick = [](const QList<StatementTrendRow> &rows, const QStringList &names) {
        return SelectTrendRows(rows, names);
    };
    QList<StatementTrendRow> metrics;
    for (const RatioIndicator &ratio : r.ratios) {
        StatementTrendRow row;
        row.name = ratio.name;
        row.closing = ratio.available ? ratio.value * 100 : 0;
        row.changeText = ratio.verdict;
        metrics << row;
    }
    const QString s0 = QStringLiteral("基准");
    struct Chart {
        const char *file;
        QString title;
        QString first;
        QString second;
        QList<StatementTrendRow> rows;
    };
    const QString &o = r.openingLabel;
    const QString &c = r.closingLabel;
    const QString &p = r.comparisonLabel;
    const QString &n = r.currentLabel;
    const QList<Chart> charts16 = {
        {"financial-assets.png", QStringLiteral("资产类关键项目变动"), o, c, r.assetItems},
        {"financial-current-assets.png", QStringLiteral("流动资产构成"), o, c,
         pick(r.assetItems,
              {QStringLiteral("货币资金"), QStringLiteral("应收账款"), QStringLiteral("预付账款"),
               QStringLiteral("存货")})},
        {"financial-position.png", QStringLiteral("资产负债结构"), o, c,
         pick(r.assetItems, {QStringLiteral("资产合计")}) + pick(r.liabilityItems, {QStringLiteral("负债合计")})
             + pick(r.equityItems, {QStringLiteral("所有者权益合计")})},
        {"financial-liabilities.png", QStringLiteral("负债类关键项目变动"), o, c, r.liabilityItems},
        {"financial-liability-structure.png", QStringLiteral("负债结构"), o, c,
         pick(r.liabilityItems,
              {QStringLiteral("流动负债合计"), QStringLiteral("非流动负债合计"), QStringLiteral("负债合计")})},
        {"financial-equity.png", QStringLiteral("所有者权益变动"), o, c, r.equityItems},
        {"financial-income.png", QStringLiteral("收入及利润变动"), p, n, r.incomeItems},
        {"financial-revenue-cost.png", QStringLiteral("收入与成本对比"), p, n,
         pick(r.incomeItems, {QStringLiteral("营业收入"), QStringLiteral("营业成本")})},
        {"financial-profit.png", QStringLiteral("利润变动"), p, n,
         pick(r.incomeItems, {QStringLiteral("营业利润"), QStringLiteral("利润总额"), QStringLiteral("净利润")})},
        {"financial-expenses.png", QStringLiteral("成本费用变动"), p, n, r.expenseItems},
        {"financial-metrics.png", QStringLiteral("关键财务指标（%）"), s0, QStringLiteral("本期"), metrics},
        {"tax-income-expense.png", QStringLiteral("收入、成本、费用相关数据"), p, n, r.incomeItems + r.expenseItems},
        {"tax-current-accounts.png", QStringLiteral("企业往来款项变动"), o, c,
         pick(r.assetItems, {QStringLiteral("应收账款"), QStringLiteral("预付账款"), QStringLiteral("其他应收款")})
             + pick(r.liabilityItems,
                    {QStringLiteral("应付账款"), QStringLiteral("预收账款"), QStringLiteral("其他应付款")})},
        {"tax-equity-payable.png", QStringLiteral("所有者权益及应交税费"), o, c,
         r.equityItems + pick(r.liabilityItems, {QStringLiteral("应交税费")})},
        {"tax-assets.png", QStringLiteral("资产类税务风险数据"), o, c, r.assetItems},
        {"tax-dimensions.png", QStringLiteral("税务健康度维度得分"), s0, QStringLiteral("得分"),
         TaxDimensionRows(r.taxRiskScore)},
    };
    const QDir dir(folder);
    for (const Chart &chart : charts16) {
        if (!PaintChangeChart(chart.rows, chart.title, chart.first, chart.second,
                              dir.filePath(QLatin1String(chart.file)), error, charts))
            return false;
    }
    return true;
}
