#pragma once

#include "smarttax/payroll/monthly_withholding.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QThread;

namespace smarttax {

// The page of the "monthly-payroll" scenario: up to 200 employees in the
// twelve payroll columns, imported from a withholding client's workbook or
// typed, computed in cents on the GUI thread and exported as a workbook or
// an HTML table. A generation counter drops an import that a later edit,
// calculation, activation change, show or hide made unwanted.
class MonthlyPayrollPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MonthlyPayrollPanel(int deductionMode, QWidget *parent = nullptr);
    // Waits for a running import.
    ~MonthlyPayrollPanel() override;

    void SetPageActive(bool active);
    bool IsPageActive() const { return m_pageActive; }
    QString ResultTableHtml() const;
    bool StartImport(const QString &path);
    void InvalidateResults(const QString &status);
    void RefreshTable();
    bool Calculate();
    bool CollectEmployees(QList<PayrollEmployee> *employees, QString *error) const;
    bool ExportResult(const QString &path, QString *error) const;
    void ClearAll();
    void ClearColumn(int column);
    void AddEmployee();
    bool IsImporting() const { return !m_importThread.isNull(); }
    const MonthlyWithholdingResult &Result() const { return m_result; }
    const QList<QStringList> &Rows() const { return m_rows; }

signals:
    void ResultChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void HandleCellChanged(int row, int column);
    void HandleCalculateClicked();
    void HandleImportClicked();
    void HandleExportClicked();
    void ImportFinished(QThread *thread, quint64 generation);
    void ApplyImportedEmployees(const QList<PayrollEmployee> &employees);
    void ShowTableMenu(const QPoint &position);
    void DeleteCurrentEmployee();
    void SaveTemplate();
    void UpdateExportButton();
    int ComputedSalaryColumn(int index) const;

    const int m_deductionMode;
    QList<QStringList> m_rows;
    QList<bool> m_netInput;
    MonthlyWithholdingResult m_result;
    int m_page = 0;
    int m_rowsPerPage = 10;
    quint64 m_generation = 0;
    bool m_pageActive = false;
    bool m_refreshing = false;
    QPointer<QThread> m_importThread;   // child of the panel

    QPushButton *m_import = nullptr;
    QPushButton *m_clearGross = nullptr;
    QPushButton *m_clearNet = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_previous = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_calculate = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_clearAll = nullptr;
    QLabel *m_status = nullptr;
};

}   // namespace smarttax
