#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CalculatorController;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;
class ScenarioHelpDialog;

// One calculator page of a dialog: its scenario, form, controller and the
// result on show.
struct CalculatorPage {
    smarttax::SmartTaxScenario scenario;
    QPointer<ScenarioHelpDialog> helpDialog;
    QMap<QString, QWidget *> inputs;   // QLineEdit or QComboBox by field key
    CalculatorController *controller = nullptr;
    QTimer *typewriterTimer = nullptr;
    // The widgets belong to the tab widget, which may go first.
    QPointer<QPushButton> calculateButton;
    QPointer<QPushButton> saveButton;
    QPointer<QLabel> statusLabel;
    QPointer<QPlainTextEdit> output;
    QString resultHtml;
    QStringList paragraphs;
    std::function<QString()> validator;
    int paragraphIndex = 0;
    int characterIndex = 0;
};

// The calculator pages of one dialog over its tab widget, one page per
// scenario id, built from the scenario catalogue. Each page calculates on
// its own controller and types its result out.
class CalculatorDialogSession : public QObject
{
    Q_OBJECT
public:
    CalculatorDialogSession(QTabWidget *tabs, const QStringList &scenarioIds, QObject *parent);
    // Deletes each page's help dialog, timer and controller (which waits for
    // a running calculation).
    ~CalculatorDialogSession() override;

    bool SelectPage(const QString &scenarioId);
    void ApplyPresetValues(const QString &scenarioId, const QMap<QString, double> &values);
    void SetValidator(const QString &scenarioId, const std::function<QString()> &validator);
    // Drops the results of busy pages and stops every typewriter.
    void StopActivity();
    void ShowScenarioHelp(CalculatorPage *page, const QString &anchor);
    void ApplyAssessedRule(CalculatorPage *page);

    void Calculate(CalculatorPage *page);
    QMap<QString, double> CollectValues(const QString &scenarioId) const;
    void InvalidateResult(CalculatorPage *page);
    void ShowResult(CalculatorPage *page, const smarttax::SmartTaxResult &result);
    void AdvanceText(CalculatorPage *page);
    void ShowFullText(CalculatorPage *page);
    QString ResultHtml(const QString &scenarioId) const;
    bool SaveResult(const QString &scenarioId, const QString &path, QString &error) const;
    void SaveResultAs(CalculatorPage *page);

    const QList<CalculatorPage *> &Pages() const { return m_pages; }
    // The scenario of the current tab; empty without pages.
    QString CurrentScenarioId() const;

signals:
    void CalculationShown(const QString &scenario);

private:
    void BuildPage(const smarttax::SmartTaxScenario &scenario);
    void ShowPlainText(CalculatorPage *page);

    QList<CalculatorPage *> m_pages;
    QTabWidget *m_tabs = nullptr;
};

// The full HTML page of a shown result: title and basis, the rows, the
// calculation's own HTML, the notes and the parameters of the calculation.
QString CalculatorResultPage(const smarttax::SmartTaxScenario &scenario, const smarttax::SmartTaxResult &result);
