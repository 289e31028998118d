/*
 * Forwards page access to the session that a derived dialog sets; until then selecting answers
 * false, presets are ignored and reads give an empty id or 0.
 */
#include "smarttax/dialogs/calculator_dialog.h"

#include "smarttax/dialogs/calculator_dialog_session.h"

CalculatorDialog::CalculatorDialog(QWidget *parent) : QDialog(parent) {}

bool CalculatorDialog::SelectPage(const QString &scenarioId)
{
    return m_session && m_session->SelectPage(scenarioId);
}

void CalculatorDialog::ApplyPresetValues(const QString &scenarioId, const QMap<QString, double> &values)
{
    if (m_session)
        m_session->ApplyPresetValues(scenarioId, values);
}

QString CalculatorDialog::CurrentPage() const
{
    return m_session ? m_session->CurrentScenarioId() : QString();
}

double CalculatorDialog::InputValue(const QString &scenarioId, const QString &field) const
{
    // Text that is no finite number is missing from the collected values and so reads as 0 here.
    return m_session ? m_session->CollectValues(scenarioId).value(field, 0.0) : 0.0;
}

void PrepareCalculatorWindow(CalculatorDialog *dialog)
{
    dialog->SetEmbedded(true);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setMinimumSize(0, 0);
}
