#include "smarttax/workspace/people_record_table.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kSummaryBackground(QStringLiteral("#DDEBFA"));
const QColor kResultBackground(QStringLiteral("#EDF5FE"));
const QColor kInputBackground(QStringLiteral("#FFFFFF"));
const QColor kGrid(QStringLiteral("#C8DCF2"));
const QColor kText(QStringLiteral("#164B82"));

}   // namespace

QString SumPeopleAmounts(const QStringList &texts, int decimals)
{
    double sum = 0;
    for (const QString &text : texts) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok)
            sum += value;
    }
    return QString::number(sum, 'f', decimals);
}

PeopleRecordTable::PeopleRecordTable(QWidget *parent) : QTableWidget(0, kColumns, parent) { }

void PeopleRecordTable::SetSummaryTexts(const QStringList &texts)
{
    m_summaryTexts = texts;
    viewport()->update();
}

QString PeopleRecordTable::PhantomText(int index, int column) const
{
    if (column == kNumberColumn)
        return index == kSummaryIndex ? QString::fromUtf8("汇总") : QString::number(index + 1);
    if (index != kSummaryIndex)
        return QString();
    if (column < kNameColumn) {
        QStringList texts;
        for (int row = 0; row < rowCount(); ++row) {
            const QTableWidgetItem *cell = item(row, column);
            texts << (cell ? cell->text() : QString());
        }
        const QVariant decimals = property("peopleUnitDecimals");
        return SumPeopleAmounts(texts, decimals.isValid() ? decimals.toInt() : 2);
    }
    return m_summaryTexts.size() == 10 ? m_summaryTexts.at(column) : QString();
}

void PeopleRecordTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int height = verticalHeader()->defaultSectionSize();
    if (!indexAt(event->pos()).isValid() && event->pos().y() < 5 * height && m_addRow) {
        m_addRow();
        if (rowCount() > 0) {
            setCurrentCell(rowCount() - 1, 0);
            if (QTableWidgetItem *cell = item(rowCount() - 1, 0))
                editItem(cell);
        }
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

void PeopleRecordTable::paintEvent(QPaintEvent *event)
{
    QTableWidget::paintEvent(event);
    const int rows = rowCount();
    if (rows > kSummaryIndex)
        return;
    const int height = verticalHeader()->defaultSectionSize();
    int top = 0;
    if (rows > 0)
        top = rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    QPainter painter(viewport());
    const int viewportHeight = viewport()->height();
    for (int index = rows; index <= kSummaryIndex; ++index, top += height) {
        if (top >= viewportHeight)
            break;
        const bool summary = index == kSummaryIndex;
        QFont base = font();
        base.setWeight(summary ? QFont::Bold : QFont::Normal);
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnHidden(column))
                continue;
            const QRect cell(columnViewportPosition(column), top, columnWidth(column), height);
            const bool result = column >= kFirstResultColumn && column <= kLastResultColumn;
            painter.fillRect(cell, summary ? kSummaryBackground : result ? kResultBackground : kInputBackground);
            painter.setPen(kGrid);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            const QString text = PhantomText(index, column);
            if (text.isEmpty())
                continue;
            QFont shrunk = base;
            int size = QFontInfo(base).pixelSize();
            shrunk.setPixelSize(size);
            const int room = horizontalHeader()->sectionSize(column) - 7;
            while (QFontMetrics(shrunk).horizontalAdvance(text) >= room && size > 10)
                shrunk.setPixelSize(--size);
            painter.setFont(shrunk);
            painter.setPen(kText);
            const Qt::Alignment alignment = column < kNameColumn ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter;
            painter.drawText(cell.adjusted(4, 0, -4, 0), alignment, text);
        }
    }
}
