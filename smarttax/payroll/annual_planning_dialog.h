#pragma once

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/scenario_records.h"
#include "smarttax/engine/social_contribution.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace smarttax {

class AnnualPlanningJob;

// Runs one annual planning calculation at a time on its own thread; a
// result whose request number is no longer current is dropped.
class AnnualPlanningController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Waits for a running job.
    ~AnnualPlanningController() override;

    bool Start(const QMap<QString, double> &values, const SocialContributionChoice &social,
               const DeductionChoice *deduction);
    void InvalidateRequest() { ++m_request; }
    bool IsBusy() const { return !m_job.isNull(); }

signals:
    void BusyChanged(bool busy);
    void Completed(smarttax::SmartTaxResult result);

private:
    QPointer<AnnualPlanningJob> m_job;
    quint64 m_request = 0;
};

// The annual salary planning dialog: one person's annual income split
// between monthly salary and a one-off bonus, with social insurance (and
// the housing fund) following the salary through a confirmed regional
// set-up. The result is typed out and its comparison table shown.
class QGZCHDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QGZCHDlg(QWidget *parent = nullptr);

    QMap<QString, double> CollectValues() const;
    bool ConfigureSocialContributions(int mode);
    void ClearResult();
    void UpdateComputedFields();
    const SocialContributionChoice &SocialChoice() const { return m_socialChoice; }
    // A confirmed set-up as the social dialog would hand it over.
    void AcceptSocialChoice(const SocialContributionChoice &choice, int mode);
    bool ConfigureDeductions();
    void AcceptDeductionChoice(const DeductionChoice &choice);
    const DeductionChoice &Deductions() const { return m_deductionChoice; }
    AnnualPlanningController *Controller() const { return m_controller; }

signals:
    void CalculationShown();
    void MonthlyPayrollRequested();

public slots:
    void on_pushButton_calc_clicked();
    void on_pushButton_reset_clicked();
    void on_checkBox_sb_change_clicked();
    void on_checkBox_sbgjj_change_clicked();
    void AdvanceText();
    void ShowAll();
    void Invalidate();
    void ShowResult(smarttax::SmartTaxResult result);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The generated form: the widget tree with its object names, then its
    // texts; the on_<object>_<signal> slots are connected by name.
    void SetupUi(QDialog *dialog);
    void RetranslateUi(QDialog *dialog);
    // The dialog's additions to the form.
    void BuildForm();
    void SetParameterText(const QString &key, double value);
    void HandleBusy(bool busy);
    void OpenParameters();
    void OpenHelp();
    void HandleCheckBox(QCheckBox *box, int mode);

    QMap<QString, QLineEdit *> m_inputs;
    SocialContributionChoice m_socialChoice;
    int m_linkedMode = 0;
    DeductionChoice m_deductionChoice;
    QStringList m_paragraphs;
    int m_paragraphIndex = 0;
    int m_characterIndex = 0;
    bool m_updating = false;
    AnnualPlanningController *m_controller = nullptr;
    QTimer *m_timer = nullptr;

    QComboBox *m_months = nullptr;
    QCheckBox *m_socialOnly = nullptr;
    QCheckBox *m_socialAndFund = nullptr;
    QGroupBox *m_linked = nullptr;
    QPushButton *m_calculate = nullptr;
    QPushButton *m_showAll = nullptr;
    QLabel *m_status = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QTableWidget *m_table = nullptr;
};

}   // namespace smarttax
