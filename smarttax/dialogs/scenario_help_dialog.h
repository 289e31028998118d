#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QDialog>

class QTextBrowser;
class ReadingView;

// The help page of one scenario, non-modal. Closing only hides it: owners
// keep one per scenario and show it again at a field's anchor.
class ScenarioHelpDialog : public QDialog
{
    Q_OBJECT
public:
    ScenarioHelpDialog(const smarttax::SmartTaxScenario &scenario, QWidget *parent);
    ~ScenarioHelpDialog() override;

    void CopyText();
    void ScrollHelpToAnchor(const QString &anchor);
    QTextBrowser *HelpText() const { return helpText; }

private:
    QTextBrowser *helpText = nullptr;
    ReadingView *m_view = nullptr;
};

// Shows, raises and activates the dialog; a non-empty anchor is scrolled to
// once the show has been laid out, an empty one keeps the position.
void ShowHelpDialog(ScenarioHelpDialog *dialog, const QString &anchor);
