#pragma once

#include "smarttax/dialogs/calculator_dialog.h"

#include <QStringList>

#include <memory>

class InvestmentDiagram;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;

// The parts of the equity dialog's form, by their object names.
struct EquityIncomeForm {
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *heading = nullptr;
    QLabel *intro = nullptr;
    QTabWidget *tabs = nullptr;
    QHBoxLayout *footer = nullptr;
    QLabel *scope = nullptr;
};

// Radio buttons in place of a combo box, which stays hidden as the input the
// page reads; labels[i], or the item's own text, names item i.
QWidget *MakeRadioChoiceRow(QComboBox *combo, const QStringList &labels, QWidget *parent);

// The tax on a dividend or on an equity transfer premium: the calculator page
// of "equity-income" reshaped into radio rows over an investment diagram.
// Embedded in the module's stack, Escape asks to go back.
class QGQDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QGQDlg(QWidget *parent = nullptr);
    ~QGQDlg() override;

    void reject() override;
    void UpdateEquityChoices();
    void PolishShownResult(const QString &scenarioId);
    // Empty when the gross amount is fine, else the message.
    QString CheckGrossAmount() const;

signals:
    void BackRequested();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void BuildEquityForm();

    std::unique_ptr<EquityIncomeForm> form;
    QComboBox *m_mode = nullptr;
    QLineEdit *m_gross = nullptr;
    QLabel *m_amountLabel = nullptr;
    QWidget *m_companyNatureRow = nullptr;
    InvestmentDiagram *m_diagram = nullptr;
};
