#include "reports/pptx/asset_detail_pagination.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr double kColumnWidths[] = {121.55, 97.5, 96.65, 101.15, 494.95};
constexpr double kPadding = 14.4;
constexpr double kLineHeight = 15.6;
constexpr double kRowExtra = 7.2;
constexpr double kMinimumRowHeight = 64.55;
constexpr double kPageCapacity = 396.4;
constexpr int kRowsPerPage = 5;

int LaidOutLines(const QString &text, double width)
{
    QFont font(QStringLiteral("Microsoft YaHei Light"));
    font.setPixelSize(12);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

double CellHeight(const QString &cell, double boxWidth)
{
    int lines = 1;
    for (const QString &part : cell.split(QLatin1Char('\n')))
        lines += part.isEmpty() ? 1 : LaidOutLines(part, boxWidth - kPadding);
    return lines * kLineHeight + kRowExtra;
}

}   // namespace

bool PaginateAssetDetailRows(const QList<QStringList> &rows, QList<AssetDetailPage> &pages, QString &error)
{
    error.clear();
    if (rows.isEmpty() || rows.size() > 15) {
        error = QStringLiteral("资产明细行数无效");
        return false;
    }
    QList<AssetDetailPage> result;
    AssetDetailPage page;
    double pageHeight = 0;
    for (const QStringList &row : rows) {
        if (row.size() != 5) {
            error = QStringLiteral("资产明细列数无效");
            return false;
        }
        double rowHeight = kMinimumRowHeight;
        for (int c = 0; c < 5; ++c)
            rowHeight = std::max(rowHeight, CellHeight(row[c], kColumnWidths[c]));
        if (rowHeight > kPageCapacity) {
            error = QStringLiteral("单项资产明细超过单页容量");
            return false;
        }
        if (!page.isEmpty() && (page.size() == kRowsPerPage || pageHeight + rowHeight > kPageCapacity)) {
            result << page;
            page.clear();
            pageHeight = 0;
        }
        page << row;
        pageHeight += rowHeight;
    }
    if (!page.isEmpty())
        result << page;
    pages = result;
    return true;
}
