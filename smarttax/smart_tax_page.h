#pragma once

#include <QStackedWidget>

#include <memory>

class QScrollArea;
class SmartTaxWorkspace;

// The smart-tax module page as the main window places it: the workspace in
// its scroll area, on a stack that also takes the embedded equity
// calculator, and the calculator dialogs the workspace asks for (made on
// first request, then reused; owned by dialogParent or by this page).
class SmartTaxPage : public QStackedWidget
{
    Q_OBJECT
public:
    // dialogParent: the window the own-window calculators stand over.
    SmartTaxPage(QWidget *dialogParent, QWidget *parent);
    ~SmartTaxPage() override;

    SmartTaxWorkspace *Workspace() const { return m_workspace; }
    QScrollArea *WorkspaceScroll() const { return m_scroll; }

signals:
    // The embedded equity calculator came forward: the shell selects the
    // smart-tax module in its sidebar.
    void ModuleActivationRequested();
    // The scenario whose resource links the shell shows.
    void ScenarioShown(const QString &scenarioId);

private:
    struct CalculatorDialogs;

    void ShowCalculatorDialog(const QString &request);
    void MakeCalculatorFactories();

    QWidget *m_dialogParent;   // not owned
    QScrollArea *m_scroll = nullptr;
    SmartTaxWorkspace *m_workspace = nullptr;
    std::unique_ptr<CalculatorDialogs> m_dialogs;
};
