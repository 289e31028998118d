#include "smarttax/smart_tax_page.h"

#include "smarttax/dialogs/calculator_dialog.h"
#include "smarttax/dialogs/equity_income_dialog.h"
#include "smarttax/dialogs/older_calculator_dialogs.h"
#include "smarttax/payroll/annual_planning_dialog.h"
#include "smarttax/workspace/smart_tax_workspace.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QScrollArea>

#include <functional>

// The calculator dialogs: made on first request, then reused.
struct SmartTaxPage::CalculatorDialogs {
    QHash<QString, std::function<QWidget *()>> factories;
    QHash<QString, QPointer<QWidget>> created;
};

SmartTaxPage::SmartTaxPage(QWidget *dialogParent, QWidget *parent)
    : QStackedWidget(parent), m_dialogParent(dialogParent), m_dialogs(std::make_unique<CalculatorDialogs>())
{
    setObjectName(QStringLiteral("equityIncomeWorkspaceStack"));
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("smartTaxScrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setWidgetResizable(true);
    addWidget(m_scroll);

    m_workspace = new SmartTaxWorkspace(m_scroll);
    m_scroll->setWidget(m_workspace);
    connect(m_workspace, &SmartTaxWorkspace::ScenarioChanged, this, [this](const QString &id) {
        setCurrentWidget(m_scroll);
        emit ScenarioShown(id);
    });
    connect(m_workspace, &SmartTaxWorkspace::CalculatorDialogRequested, this,
            &SmartTaxPage::ShowCalculatorDialog);
    MakeCalculatorFactories();
}

SmartTaxPage::~SmartTaxPage() = default;

void SmartTaxPage::MakeCalculatorFactories()
{
    // Four own windows over the main window; the equity calculator embedded
    // as a page of this stack.
    QWidget *owner = m_dialogParent;
    SmartTaxWorkspace *workspace = m_workspace;
    auto &factories = m_dialogs->factories;
    factories.insert(QStringLiteral("qgzch"), [owner, workspace]() -> QWidget * {
        auto dialog = new smarttax::QGZCHDlg(owner);
        connect(dialog, &smarttax::QGZCHDlg::MonthlyPayrollRequested, workspace, [workspace, dialog] {
            if (workspace->OpenScenario(QStringLiteral("monthly-payroll")))
                dialog->hide();
        });
        return dialog;
    });
    factories.insert(QStringLiteral("qlwbc"), [owner] { return new QLWBCDlg(owner); });
    factories.insert(QStringLiteral("qgth"), [owner] { return new QGTHDlg(owner); });
    factories.insert(QStringLiteral("qkpjs"), [owner] { return new QKPJSDlg(owner); });
    factories.insert(QStringLiteral("qgq"), [this, workspace]() -> QWidget * {
        auto dialog = new QGQDlg(this);
        PrepareCalculatorWindow(dialog);
        addWidget(dialog);
        connect(dialog, &QGQDlg::BackRequested, workspace, [this, workspace] {
            setCurrentWidget(m_scroll);
            workspace->ShowCategories();
        });
        return dialog;
    });
}

void SmartTaxPage::ShowCalculatorDialog(const QString &request)
{
    const bool equity = request == QLatin1String("equity-income") || request == QLatin1String("dividend");
    const QString id = equity ? QStringLiteral("qgq") : request;
    const auto factory = m_dialogs->factories.constFind(id);
    if (factory == m_dialogs->factories.constEnd())
        return;
    QPointer<QWidget> &dialog = m_dialogs->created[id];
    if (!dialog)
        dialog = factory.value()();
    if (id == QLatin1String("qgq")) {
        emit ModuleActivationRequested();
        auto calculator = static_cast<CalculatorDialog *>(dialog.data());
        calculator->SelectPage(QStringLiteral("equity-income"));
        if (request == QLatin1String("dividend"))
            calculator->ApplyPresetValues(QStringLiteral("equity-income"),
                                          {{QStringLiteral("mode"), 0},
                                           {QStringLiteral("investor"), 0},
                                           {QStringLiteral("target"), 0}});
        setCurrentWidget(dialog);
        emit ScenarioShown(QStringLiteral("equity-income"));
        dialog->setFocus(Qt::OtherFocusReason);
        return;
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
