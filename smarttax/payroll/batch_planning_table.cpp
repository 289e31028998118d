/*
 * Shows a table of people whose last five columns receive calculated figures and fade them in.
 * StartReveal empties those columns through FinishReveal, writes the new texts, fits the widths
 * and starts an animation. Each animation step goes through SetRevealProgress into
 * m_revealProgress, which the delegate reads as text opacity on the repaint that follows. Column
 * numbers in the code are logical, although the name column is displayed first.
 */
#include "smarttax/payroll/batch_planning_table.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVariantAnimation>

namespace smarttax {

namespace {

constexpr int kColumns = 10;
// A logical index: the constructor moves this section to visual position 0, but items and widths
// still use 4.
constexpr int kNameColumn = 4;
constexpr int kFirstResultColumn = 5;
const int kMinimumWidths[kColumns] = {94, 84, 84, 94, 64, 94, 94, 92, 82, 104};

const char kStyleSheet[] =
    "QTableWidget#smartTaxRecords{background:#EDF5FE;color:#164B82;border:1px solid #C7D9EE;"
    "gridline-color:#C7D9EE;font-size:14px;}QTableWidget#smartTaxRecords::item{padding:0 4px;}"
    "QTableWidget#smartTaxRecords::item:selected{background:#DDEBFA;color:#164B82;}QHeaderView::section{"
    "background:#DDEBFA;color:#164B82;border:0;border-right:1px solid #C7D9EE;border-bottom:1px solid #C7D9EE;"
    "font-size:13px;font-weight:600;}QLineEdit{background:#EDF5FE;color:#164B82;border:1px solid #1768B3;}";

// Draws the result columns' texts with the table's reveal opacity.
class ResultDelegate : public QStyledItemDelegate
{
public:
    explicit ResultDelegate(BatchPlanningTable *table) : QStyledItemDelegate(table), m_table(table) { }

    // Cells before the result columns get the style's normal painting. A result cell is painted in
    // two passes, first background and selection with the text taken out, then the text alone, so
    // the fade touches nothing but the text.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        QStyle *style = item.widget ? item.widget->style() : QApplication::style();
        if (index.column() < kFirstResultColumn) {
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
            return;
        }
        const QString text = item.text;
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        // Without save and restore, opacity, font and pen would carry over to the cells painted
        // next.
        painter->save();
        painter->setOpacity(m_table->RevealProgress());
        painter->setFont(item.font);
        painter->setPen(QColor(0x16, 0x4B, 0x82));
        painter->drawText(textRect, int(item.displayAlignment), text);
        painter->restore();
    }

private:
    BatchPlanningTable *m_table;   // owns the delegate
};

}   // namespace

BatchPlanningTable::BatchPlanningTable(QWidget *parent) : QTableWidget(0, kColumns, parent)
{
    setObjectName(QStringLiteral("smartTaxRecords"));
    setAccessibleName(QStringLiteral("批量工资个税规划输入与结果"));
    setHorizontalHeaderLabels({QStringLiteral("税前年收入"), QStringLiteral("月个人\n社保"),
                               QStringLiteral("月个人\n公积金"), QStringLiteral("月专项\n附加扣除"),
                               QStringLiteral("姓名"), QStringLiteral("月工资"), QStringLiteral("年终奖"),
                               QStringLiteral("个税"), QStringLiteral("综合税率"), QStringLiteral("税后到手")});
    QHeaderView *header = horizontalHeader();
    header->moveSection(kNameColumn, 0);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setFixedHeight(44);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(32);
    setMinimumHeight(160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // StartReveal matches results to rows by index, so the rows must keep the order they were
    // filled in.
    setSortingEnabled(false);
    // The view does not take ownership of a delegate; the parent passed here deletes it.
    setItemDelegate(new ResultDelegate(this));
    setStyleSheet(QLatin1String(kStyleSheet));
    setToolTip(QStringLiteral("前 5 列填写人员收入与扣除，后 5 列只读显示结果；金额单位为元。"));

    m_revealAnimation = new QVariantAnimation(this);
    m_revealAnimation->setDuration(300);
    m_revealAnimation->setStartValue(0.0);
    m_revealAnimation->setEndValue(1.0);
    m_revealAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_revealAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { SetRevealProgress(value.toDouble()); });
    connect(m_revealAnimation, &QVariantAnimation::finished, this, [this] {
        m_revealProgress = 1.0;
        viewport()->update();
    });
    SetRevealProgress(1.0);
}

void BatchPlanningTable::SetRevealProgress(double progress)
{
    m_revealProgress = progress;
    setProperty("batchRevealProgress", progress);
    viewport()->update();
}

// Gives each column the larger of its minimum and its widest text plus 16 pixels, with the name
// text capped at 112, then shares out leftover viewport width. With the minimum widths, 886 in
// total, and a viewport of 1000, the spare 114 gives each column 11 pixels and columns 0 to 3 one
// more.
void BatchPlanningTable::FitColumns()
{
    const QFontMetrics metrics(font());
    int widths[kColumns];
    int total = 0;
    for (int column = 0; column < kColumns; ++column) {
        int width = kMinimumWidths[column];
        for (int row = 0; row < rowCount(); ++row) {
            const QTableWidgetItem *cell = item(row, column);
            if (!cell)
                continue;
            int textWidth = metrics.horizontalAdvance(cell->text()) + 16;
            if (column == kNameColumn)
                textWidth = qMin(textWidth, 112);
            width = qMax(width, textWidth);
        }
        widths[column] = width;
        total += width;
    }
    const int spare = qMax(0, viewport()->width() - total);
    for (int column = 0; column < kColumns; ++column)
        setColumnWidth(column, widths[column] + spare / kColumns + (column < spare % kColumns ? 1 : 0));
}

void BatchPlanningTable::FinishReveal()
{
    m_revealAnimation->stop();
    m_revealProgress = 1.0;
    setProperty("batchRevealProgress", 1.0);
    // Setting a cell's text would emit the table's item signals. The previous blocking state is
    // restored afterwards, so a caller's own block survives.
    const bool blocked = blockSignals(true);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = kFirstResultColumn; column < kColumns; ++column) {
            if (QTableWidgetItem *cell = item(row, column))
                cell->setText(QString());
        }
    }
    blockSignals(blocked);
    viewport()->update();
}

void BatchPlanningTable::StartReveal(const QList<QList<double>> &results)
{
    // Clears first, so a result list whose length differs from the row count leaves the columns
    // empty.
    FinishReveal();
    const bool blocked = blockSignals(true);
    if (rowCount() == results.size()) {
        for (int row = 0; row < rowCount(); ++row) {
            const QList<double> &entry = results.at(row);
            for (int k = 0; k < 5; ++k) {
                QTableWidgetItem *cell = item(row, kFirstResultColumn + k);
                if (!cell)
                    continue;
                // A short entry yields 0.00 for its missing figures. Index 3 is already in
                // percent, so 12.5 becomes 12.50%.
                QString text = QString::number(entry.value(k), 'f', 2);
                if (k == 3)
                    text += QLatin1Char('%');
                cell->setText(text);
            }
        }
        // Widths are settled on the final texts, so the fade itself moves no column.
        FitColumns();
        // With the variable set to 1 the progress stays at the 1.0 left by FinishReveal and the
        // texts appear at once.
        if (qgetenv("QRX_REDUCE_MOTION") != "1") {
            m_revealProgress = 0.0;
            setProperty("batchRevealProgress", 0.0);
            m_revealAnimation->start();
        }
        viewport()->update();
    }
    blockSignals(blocked);
}

void BatchPlanningTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    // The viewport width has changed, so the spare pixels are shared out anew.
    FitColumns();
}

}   // namespace smarttax
