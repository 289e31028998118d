#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QComboBox;
class QIcon;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace smarttax {

bool IsTaxCostScenario(const QString &scenarioId);

namespace TaxCost {

QComboBox *MakeRateCombo(QWidget *parent, const QString &objectName);
QString FormatStepLine(const QString &label, const QString &amount, const QString &formula);
// The numbered explanation lines of a vat-cost or income-cost result.
QStringList BuildSteps(const QString &scenarioId, const SmartTaxResult &result);
// The result text; lines from position on are present but invisible (-1: all shown).
QString StepsHtml(const QStringList &lines, int position);

// The page of vat-cost (section 0) and income-cost (section 1): shared
// sales and VAT rates, a burden rate per section, a deferred calculation on
// the GUI thread and the explanation revealed line by line.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);
    ~Panel() override;

    void Calculate(int section);
    void InvalidateResult(int section);
    // Empties the views that show a message rather than a result; the other
    // tax-cost page shares the panel.
    void DropMessages();
    bool SaveResult(const QString &path, QString *error = nullptr) const;
    void ChooseIndustry(int section);
    void RevealNextStep(int section);
    void ShowAllSteps(int section);
    // The workspace's badge icon for the two reference buttons.
    void SetHintIcon(const QIcon &icon);

    std::function<void()> ResultChangedHandler;
    QLineEdit *grossEdit = nullptr;
    QLineEdit *burdenEdit[2] = {};
    QComboBox *outputRateCombo = nullptr;
    QComboBox *inputRateCombo = nullptr;
    QButtonGroup *companyGroup = nullptr;
    QTextBrowser *resultView[2] = {};
    QPushButton *finishButton[2] = {};
    QTimer *revealTimer[2] = {};
    QStringList steps[2];
    QString fullHtml[2];
    quint64 generation[2] = {0, 0};
    int revealPos[2] = {0, 0};
    int selectedIndustry[2] = {-1, -1};
    int lastIndex = 0;
    bool active = false;
    QPointer<QDialog> openDialog;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Complete(const SmartTaxRequest &request, int section, quint64 expected);

    QPushButton *m_referenceButtons[2] = {};
};

}   // namespace TaxCost
}   // namespace smarttax
