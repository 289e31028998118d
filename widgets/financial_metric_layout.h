#pragma once

#include <QLayout>
#include <QList>

// Lays the overview's metric cards out in 4, 2 or 1 equal columns, whichever
// the width allows, and reports the height a width needs. Owns its items.
class FinancialMetricLayout : public QLayout
{
public:
    explicit FinancialMetricLayout(QWidget *parent = nullptr) : QLayout(parent) { }
    ~FinancialMetricLayout() override;

    // The larger of 156 × 92 and every item's minimum size.
    QSize CellSize() const;

    void addItem(QLayoutItem *item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return m_items.size(); }
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

private:
    int Columns(int width) const;
    int GridHeight(int rows) const;

    QList<QLayoutItem *> m_items;
};
