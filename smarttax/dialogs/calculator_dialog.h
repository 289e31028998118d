#pragma once

#include <QDialog>
#include <QMap>

class CalculatorDialogSession;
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

    // Over the dialog's calculator pages when it has them; the key is then
    // the scenario id.
    bool SelectPage(const QString &pageKey);
    void ApplyPresetValues(const QString &pageKey, const QMap<QString, double> &values);
    QString CurrentPage() const;
    double InputValue(const QString &pageKey, const QString &field) const;

    bool IsEmbedded() const { return m_embedded; }
    void SetEmbedded(bool embedded) { m_embedded = embedded; }

protected:
    // A dialog that lays out its own form and hands over its pages.
    explicit CalculatorDialog(QWidget *parent);
    void SetSession(CalculatorDialogSession *session) { m_session = session; }
    CalculatorDialogSession *Session() const { return m_session; }

    QWidget *AddPage(const QString &pageKey, const QString &title, const QStringList &fields);

private:
    QDoubleSpinBox *Input(const QString &pageKey, const QString &field) const;

    QTabWidget *m_tabs = nullptr;
    QLabel *m_note = nullptr;
    CalculatorDialogSession *m_session = nullptr;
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

