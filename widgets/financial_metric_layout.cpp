/*
 * Arranges items in a grid of four, two or one equal columns. The column choice, the reported
 * heights and the final placement all start from CellSize, so one item with a larger minimum
 * enlarges every cell. Spacing counts between cells only.
 */
#include "widgets/financial_metric_layout.h"

#include <algorithm>

FinancialMetricLayout::~FinancialMetricLayout()
{
    qDeleteAll(m_items);
}

QSize FinancialMetricLayout::CellSize() const
{
    // Width and height grow separately, so the cell may combine one item's width with another's
    // height.
    QSize cell(156, 92);
    for (const QLayoutItem *item : m_items)
        cell = cell.expandedTo(item->minimumSize());
    return cell;
}

void FinancialMetricLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

Qt::Orientations FinancialMetricLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

int FinancialMetricLayout::Columns(int width) const
{
    // With 156-wide cells and spacing 10, four columns need 654 and two need 322; a width of 653
    // therefore gives two, never three.
    const QSize cell = CellSize();
    const int s = spacing();
    if (width >= 4 * cell.width() + 3 * s)
        return 4;
    if (width >= 2 * cell.width() + s)
        return 2;
    return 1;
}

int FinancialMetricLayout::GridHeight(int rows) const
{
    return rows * CellSize().height() + std::max(rows - 1, 0) * spacing();
}

int FinancialMetricLayout::heightForWidth(int width) const
{
    const int columns = Columns(width);
    // Rounds up, so five items in four columns take two rows.
    return GridHeight((count() + columns - 1) / columns);
}

QSize FinancialMetricLayout::minimumSize() const
{
    return QSize(CellSize().width(), GridHeight((count() + 3) / 4));
}

QSize FinancialMetricLayout::sizeHint() const
{
    return QSize(4 * CellSize().width() + 3 * spacing(), minimumSize().height());
}

void FinancialMetricLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int columns = Columns(rect.width());
    const int rows = (count() + columns - 1) / columns;
    // An empty layout has zero rows and must leave before the divisions by rows below.
    if (rows == 0)
        return;
    const int s = spacing();
    const int available = std::max(0, rect.width() - (columns - 1) * s);
    const int total = std::max(rows * CellSize().height(), rect.height() - (rows - 1) * s);
    for (int i = 0; i < m_items.size(); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const int x = rect.x() + column * s + available * column / columns;
        // Subtracting cumulative edges spreads the rounding remainder: 103 pixels over four
        // columns give 25, 26, 26 and 26.
        const int width = available * (column + 1) / columns - available * column / columns;
        const int y = rect.y() + row * s + total * row / rows;
        const int height = total * (row + 1) / rows - total * row / rows;
        m_items[i]->setGeometry(QRect(x, y, width, height));
    }
}

QLayoutItem *FinancialMetricLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *FinancialMetricLayout::takeAt(int index)
{
    // The caller takes over the item, since the destructor deletes just what is still listed.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}
