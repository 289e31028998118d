#pragma once

#include <QDialog>
#include <QMap>

class QDoubleSpinBox;
class QLabel;
class QTabWidget;

// Base of the older calculator dialogs: pages (tabs) keyed by text, inputs
// addressed as "calculatorInput_<page>_<field>". This build carries the
// pages and inputs the shell drives; the calculations join with their
// calculators.
class CalculatorDialog : public QDialog
{
    Q_OBJECT
public:
    CalculatorDialog(const QString &title, QWidget *parent);

    void SelectPage(const QString &pageKey);
    void ApplyPresetValues(const QString &pageKey, const QMap<QString, double> &values);
    QString CurrentPage() const;
    double InputValue(const QString &pageKey, const QString &field) const;

    bool IsEmbedded() const { return m_embedded; }
    void SetEmbedded(bool embedded) { m_embedded = embedded; }

protected:
    QWidget *AddPage(const QString &pageKey, const QString &title, const QStringList &fields);

private:
    QDoubleSpinBox *Input(const QString &pageKey, const QString &field) const;

    QTabWidget *m_tabs = nullptr;
    QLabel *m_note = nullptr;
    bool m_embedded = false;
};

// Makes a calculator dialog embeddable: embedded flag on, a plain child
// widget (no window flags), minimum size 0 x 0.
void PrepareCalculatorWindow(CalculatorDialog *dialog);

// The annual salary planning dialog.
class QGZCHDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QGZCHDlg(QWidget *parent = nullptr);
signals:
    void MonthlyPayrollRequested();
};

// The labour remuneration calculator.
class QLWBCDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QLWBCDlg(QWidget *parent = nullptr);
};

// The individual business calculator.
class QGTHDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QGTHDlg(QWidget *parent = nullptr);
};

// The invoicing calculator.
class QKPJSDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QKPJSDlg(QWidget *parent = nullptr);
};

// The equity dividend and transfer calculator. Embedded, a reject (Escape,
// its close action) asks to go back instead of closing.
class QGQDlg : public CalculatorDialog
{
    Q_OBJECT
public:
    explicit QGQDlg(QWidget *parent = nullptr);
    void reject() override;
signals:
    void BackRequested();
};
