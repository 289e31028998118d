#pragma once

#include <QList>
#include <QTableWidget>

class QVariantAnimation;

namespace smarttax {

// The person table of the batch planning page: five input columns (the
// name shown first) and five read-only result columns whose texts fade in
// together after a calculation. The workspace fills the rows and hands over
// the results; the table calculates nothing.
class BatchPlanningTable : public QTableWidget
{
public:
    explicit BatchPlanningTable(QWidget *parent = nullptr);

    void FitColumns();
    // Stops a reveal and empties the result columns, without item signals.
    void FinishReveal();
    // Five numbers per person: monthly salary, annual bonus, tax, rate in
    // percent, net income. Shown only when there is one entry per row.
    void StartReveal(const QList<QList<double>> &results);

    double RevealProgress() const { return m_revealProgress; }
    void SetRevealProgress(double progress);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QVariantAnimation *m_revealAnimation = nullptr;   // child of the table
    double m_revealProgress = 1.0;
};

}   // namespace smarttax
