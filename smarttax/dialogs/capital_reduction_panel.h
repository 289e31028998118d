#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QThread;

// The trimmed text as a number; NaN when it is none or not finite.
double ParseNumberText(const QString &text);
// The catalogue entry of "capital-reduction", or an empty scenario.
smarttax::SmartTaxScenario FindCapitalReductionScenario();

// The working area of the capital-reduction scenario: the reduction mode,
// rate and retained profit, the shareholders in a table with a total row,
// the calculation through the engine on a thread of its own, import of a
// shareholder sheet and export of the result. A generation counter drops
// every reply that a later change made unwanted.
class CapitalReductionPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CapitalReductionPanel(QWidget *parent = nullptr);
    // Waits for a running calculation or import.
    ~CapitalReductionPanel() override;

    void SetPageActive(bool active);
    void ClearResult();
    void ResetToInitialState();
    bool StartCalculation();
    bool StartImport(const QString &path);
    bool ExportResult(const QString &path, QString *error) const;
    QString ResultHtml() const { return resultHtml; }
    void SetSheetComposer(const std::function<QString(const smarttax::SmartTaxResult &)> &composer)
    {
        sheetComposer = composer;
    }

    void InvalidateResult(const QString &message);
    void UpdateButtons();
    void RefreshTable();
    void FitColumns();
    void ReplaceShareholders(const QList<QMap<QString, double>> &records, const QStringList &names);
    void ClearShareholders();
    void DeleteShareholder(int index);
    void EditShareholder(int index);
    void ShowTableMenu(const QPoint &position);
    void ShowImportMenu();
    void ExportWithDialog();
    bool SaveTemplate(const QString &path);

    const QList<QMap<QString, double>> &Shareholders() const { return shareholders; }
    const QStringList &Names() const { return names; }
    bool IsBusy() const { return calculationThread || importThread; }

signals:
    void ResultChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    smarttax::SmartTaxRequest BuildRequest() const;
    void CalculationFinished(QThread *thread, quint64 startGeneration);
    void ImportFinished(QThread *thread, quint64 startGeneration);
    bool CheckShareholderInput(QDialog *dialog, QMap<QString, double> &values);
    bool AskYesNo(const QString &title, const QString &text);

    QRadioButton *equalRadio = nullptr;
    QRadioButton *unequalRadio = nullptr;
    QLineEdit *rateEdit = nullptr;
    QLineEdit *retainedProfitEdit = nullptr;
    QTableWidget *table = nullptr;
    QLabel *countLabel = nullptr;
    QLabel *statusLabel = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *clearInputsButton = nullptr;
    QPushButton *calculateButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QList<QMap<QString, double>> shareholders;
    QStringList names;
    smarttax::SmartTaxResult result;
    QString resultHtml;
    QThread *calculationThread = nullptr;
    QThread *importThread = nullptr;
    QPointer<QDialog> shareholderDialog;
    quint64 generation = 0;
    bool pageActive = false;
    bool refreshing = false;
    std::function<QString(const smarttax::SmartTaxResult &)> sheetComposer;
};
