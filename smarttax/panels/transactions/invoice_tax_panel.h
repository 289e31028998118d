#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QWidget>

#include <functional>

class CalculatorController;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextBrowser;

// The page of the general and small-scale invoicing scenarios: its own
// inputs, a calculation off the GUI thread through its controller, a compact
// result with formulas and the full report for saving.
class InvoiceTaxPanel : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceTaxPanel(QWidget *parent = nullptr);
    ~InvoiceTaxPanel() override;

    void Calculate();
    void CalculationCompleted(const smarttax::SmartTaxResult &result);
    void InvalidateResult();
    void RestyleResult();
    void MarkInactiveInputs(bool isActive);
    void ShowMessage(const QString &text, const QString &key);
    QMap<QString, QWidget *> ActiveInputs() const;
    // Writes the full report (the tables as CSV for a .csv path) atomically.
    bool SaveResult(const QString &path, QString *error = nullptr) const;

    std::function<void(const QString &)> openScenario;
    std::function<void(const QString &)> openMaterial;
    std::function<QString(const smarttax::SmartTaxResult &)> buildReportHtml;
    std::function<void()> ResultChangedHandler;
    QMap<QString, QWidget *> inputs;
    QList<QLabel *> unitLabels;
    QRadioButton *generalRadio = nullptr;
    QRadioButton *smallRadio = nullptr;
    QPushButton *calculateButton = nullptr;
    QPushButton *clearButton = nullptr;
    QPushButton *saveButton = nullptr;
    QLabel *statusLabel = nullptr;
    QTextBrowser *resultBrowser = nullptr;
    CalculatorController *controller = nullptr;
    qint32 unit = 0;
    bool active = false;
    bool small = false;
    QString reportHtml;
    QString displayHtml;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void SaveWithDialog();
};
