#pragma once

#include "smarttax/engine/scenario_records.h"
#include "smarttax/panels/salaries/planning_choices.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTextBrowser;
class QToolButton;
class QVBoxLayout;

namespace smarttax {

class BonusPlanningTask;

// The "bonus-planning" page: a fixed monthly salary and a year-end bonus
// paid in one month, with the bonus month's salary kept at a floor. The
// calculation runs on the panel's own thread; a result or dialog answer
// that arrives after any edit is dropped. The host lends its calculate
// button and input scroll area and sets the callables after construction.
class BonusPlanningPanel : public QWidget
{
public:
    BonusPlanningPanel(BonusPlanningChoices *choices, int unit, QWidget *parent = nullptr,
                       QPushButton *hostCalculateButton = nullptr, QScrollArea *hostScrollArea = nullptr);
    ~BonusPlanningPanel() override;

    std::function<void()> ResultClearedHandler;
    std::function<void(const SmartTaxResult &)> ResultReadyHandler;
    // Modal editors of the two reference choices; when unset the panel runs
    // the social contribution and deduction item dialogs itself.
    std::function<bool(SocialContributionChoice &)> SocialContributionEditor;
    std::function<bool(DeductionChoice &)> DeductionItemsEditor;

    const QMap<QString, QWidget *> &Inputs() const { return m_inputs; }
    int Unit() const { return m_unit; }
    const SmartTaxResult &LastResult() const { return m_lastResult; }
    bool IsCalculating() const { return m_task != nullptr; }

    void InvalidateResult();
    void ApplyScenarioState(const QMap<QString, QVariant> &state);
    QMap<QString, QVariant> CaptureState() const;
    bool ChangeUnit(int unit);
    void Calculate();

    void SelectFloorMode(int mode);
    bool ChooseMinimumWageRegion();
    void EditSocialContribution();
    void EditDeductions();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildFloorRow(QWidget *host);
    void AddFieldRow(QWidget *host, QVBoxLayout *rows, const QString &key, const QString &label, QWidget *editor,
                     const QString &unitText, const QString &buttonName, const QString &buttonText);
    void RefreshFloorControls();
    void SyncMinimumSalaryField();
    void AmountEdited(const QString &key);
    void SetAmountField(const QString &key, double yuan);
    bool CheckReferenceData(QString &message) const;
    void ShowError(const QString &message);
    void FinishCalculation(quint64 startedUnder);
    void FitResultHeight();
    void RefitHostArea();

    BonusPlanningChoices *const m_choices;   // not owned
    int m_unit = 0;
    QMap<QString, QWidget *> m_inputs;
    QComboBox *m_floorMode = nullptr;
    QList<QRadioButton *> m_floorButtons;
    QLineEdit *m_minimumSalaryInput = nullptr;
    QLineEdit *m_customMinimumInput = nullptr;
    QPointer<QScrollArea> m_hostScrollArea;
    QWidget *m_fieldsHost = nullptr;
    QToolButton *m_regionButton = nullptr;
    QLabel *m_customUnitLabel = nullptr;
    QList<QLabel *> m_unitLabels;
    QPointer<QPushButton> m_calculateButton;
    QLabel *m_errorLabel = nullptr;
    QTextBrowser *m_resultView = nullptr;
    BonusPlanningTask *m_task = nullptr;
    SmartTaxResult m_lastResult;
    quint64 m_generation = 0;
    bool m_restoring = false;
};

// The calculator's dark-page result made fit for the light result view.
QString RestyleBonusResultHtml(const QString &html);

}   // namespace smarttax
