#pragma once

#include "smarttax/dialogs/calculator_dialog.h"

#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// The widgets of an older calculator dialog's form, by their object names.
struct OlderCalculatorForm {
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *intro = nullptr;
    QTabWidget *tabs = nullptr;
    QLabel *missingHelp = nullptr;
    QHBoxLayout *actions = nullptr;   // null in the invoicing dialog
    QPushButton *parameters = nullptr;   // null in the invoicing dialog
    QPushButton *close = nullptr;
};

// Groups of calculator pages behind the older dialogs. After the pages are
// built some of their widgets answer to the names the earlier forms used.
class QLWBCDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QLWBCDlg(QWidget *parent = nullptr);
    ~QLWBCDlg() override;
    void OpenParameters();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<OlderCalculatorForm> form;
};

class QGTHDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QGTHDlg(QWidget *parent = nullptr);
    ~QGTHDlg() override;
    void OpenParameters();
    // The books page's personal deductions apply only when chosen.
    void ApplyDeductRule();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<OlderCalculatorForm> form;
};

class QKPJSDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QKPJSDlg(QWidget *parent = nullptr);
    ~QKPJSDlg() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<OlderCalculatorForm> form;
};
