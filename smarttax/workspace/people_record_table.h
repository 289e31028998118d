#pragma once

#include <QStringList>
#include <QTableWidget>

#include <functional>

// The people table of the people-planning page: eleven columns (three
// monthly deductions, the hidden name, six result columns and the row
// number, shown first). It always looks six rows high: below the real rows it
// paints numbered empty rows and, as the sixth, the summary row with the
// sums of the deductions and the totals of the last result.
class PeopleRecordTable : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 11;
    static constexpr int kNameColumn = 3;
    static constexpr int kFirstResultColumn = 4;
    static constexpr int kLastResultColumn = 9;
    static constexpr int kNumberColumn = 10;
    static constexpr int kSummaryIndex = 5;

    explicit PeopleRecordTable(QWidget *parent = nullptr);

    // The totals of the last result by logical column; they count only when
    // the list holds exactly ten entries.
    QStringList SummaryTexts() const { return m_summaryTexts; }
    void SetSummaryTexts(const QStringList &texts);
    // Runs on a double-click on the empty place under the rows.
    void SetAddRowFunction(std::function<void()> addRow) { m_addRow = std::move(addRow); }

    // The text a painted row shows in a logical column: on the summary row
    // the deduction sums and the result totals, elsewhere only the number.
    QString PhantomText(int index, int column) const;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_summaryTexts;
    std::function<void()> m_addRow;
};

// The sum of the texts read as numbers (a text that is none counts 0), in
// fixed notation with the decimals given.
QString SumPeopleAmounts(const QStringList &texts, int decimals);
