#pragma once

#include "smarttax/panels/salaries/salary_measurement.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace smarttax {

// The "salary" page: the wage tax of a year, the separately taxed year-end
// bonus and both taxed together against separately, all measured here in
// cents and synchronously. The owner sets the callables after construction.
class SalaryMeasurementPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SalaryMeasurementPanel(QWidget *parent = nullptr);
    ~SalaryMeasurementPanel() override;

    // Receives the result document whenever it changes.
    std::function<void(const QString &)> ResultChangedCallback;
    // Run the social contribution and deduction item dialogs modally on the
    // given choice; true, with the confirmed choice written back, on accept.
    std::function<bool(SocialContributionChoice &)> SocialContributionEditor;
    std::function<bool(DeductionChoice &)> DeductionItemsEditor;

    const QMap<QString, QWidget *> &Inputs() const { return m_inputs; }
    const QMap<QPushButton *, QString> &Articles() const { return m_articles; }

    bool ChangeUnit(bool toTenThousand, QString *error);
    void Reset();
    void ClearResults();
    void Calculate();
    void CalculateBonus();
    void CalculateCombined();
    void ShowMonthlyTable();
    QString ResultDocumentHtml() const;

    void EditSocialContribution(int mode);
    void EditDeductionItems();
    // The page's error line; the editor of the key, when there is one, takes the focus.
    void ShowError(const QString &message, const QString &key);

private:
    QLineEdit *MakeAmountEdit(const QString &key);
    void AddInputRow(QGridLayout *grid, int row, QWidget *first, QLineEdit *editor, const QString &key,
                     bool hasEditAction);
    QPushButton *MakeArticleButton(const QString &text, const QString &id, QWidget *parent);
    QTextBrowser *MakeResultView(const char *objectName, const QString &accessibleName, int minimumHeight);
    QLineEdit *Edit(const QString &key) const;

    bool ReadAmountField(const QString &key, bool emptyAllowed, qint64 &cents);
    void ShowErrorText(const QString &message);
    void SetAmountField(const QString &key, qint64 cents);
    void ClearAmountField(const QString &key);
    void ChangeIncomeBasis();
    void SyncLinkedChecks();
    void RefreshLinkedFields();
    void LinkedBoxClicked(int mode, bool checked);
    bool CollectWageRequest(SalaryWageRequest &request);
    void ShowWageResult(const SalaryWageResult &result);
    void ShowBonusResult(const SalaryBonusResult &result);
    void ShowResultBody(QTextBrowser *view, const QString &body);
    void ResetResultView(QTextBrowser *view);
    void NotifyResultChanged();
    void ClearWageResults();
    void ClearCombinedResult();
    void CloseMonthlyDialog();
    void AmountEdited(const QString &key);

    QMap<QString, QWidget *> m_inputs;
    QMap<QPushButton *, QString> m_articles;
    QList<QLabel *> m_unitLabels;
    QCheckBox *m_linkedSocial = nullptr;
    QCheckBox *m_linkedBoth = nullptr;
    QRadioButton *m_incomeMonthly = nullptr;
    QRadioButton *m_incomeAnnual = nullptr;
    QWidget *m_monthsRow = nullptr;
    QComboBox *m_months = nullptr;
    QTextBrowser *m_wageView = nullptr;
    QTextBrowser *m_bonusView = nullptr;
    QTextBrowser *m_combinedView = nullptr;
    QPushButton *m_monthlyDetails = nullptr;
    QLabel *m_error = nullptr;
    QPointer<QDialog> m_monthlyDialog;
    int m_linkedMode = 0;
    bool m_unitIsTenThousand = false;
    SocialContributionChoice m_contributions;
    DeductionChoice m_deductions;
    SalaryWageResult m_wageResult;
    SalaryBonusResult m_bonusResult;
    SalaryCombinedResult m_combinedResult;
};

}   // namespace smarttax
