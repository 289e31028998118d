#pragma once

#include <QDialog>
#include <QMap>

class CalculatorDialogSession;

// Base of the calculator dialogs the shell opens: their calculator pages,
// addressed by scenario id, and whether the dialog is embedded in the
// module's page stack.
class CalculatorDialog : public QDialog
{
    Q_OBJECT
public:
    bool SelectPage(const QString &scenarioId);
    void ApplyPresetValues(const QString &scenarioId, const QMap<QString, double> &values);
    // The scenario of the current page; empty without pages.
    QString CurrentPage() const;
    // The value the page would calculate with; 0 for an empty input.
    double InputValue(const QString &scenarioId, const QString &field) const;

    bool IsEmbedded() const { return m_embedded; }
    void SetEmbedded(bool embedded) { m_embedded = embedded; }

protected:
    // The dialog lays out its own form and hands over its pages.
    explicit CalculatorDialog(QWidget *parent);
    void SetSession(CalculatorDialogSession *session) { m_session = session; }
    CalculatorDialogSession *Session() const { return m_session; }

private:
    CalculatorDialogSession *m_session = nullptr;
    bool m_embedded = false;
};

// Makes a calculator dialog embeddable: embedded flag on, a plain child
// widget (no window flags), minimum size 0 x 0.
void PrepareCalculatorWindow(CalculatorDialog *dialog);
