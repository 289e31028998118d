// The property sale page built into the workspace's own scenario page: the
// panel lays the form's rows out, the deed tax and assessed rate rows wait in
// the supplementary dialog behind the action row's button, and the result
// view's look that the panel borrows is given back on leaving. Also the hooks
// through which the workspace reaches the pages built in this file and its
// two neighbours.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/transactions/property_sale_ui.h"
#include "smarttax/workspace/source_hover.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

bool Is(const QString &id, const char *name)
{
    return id == QLatin1String(name);
}

}   // namespace

// --- Hooks --------------------------------------------------------------------

void SmartTaxWorkspace::BuildRemainingPanels(const QString &scenarioId)
{
    if (Is(scenarioId, "property-sale"))
        BuildPropertySalePanel();
    else if (Is(scenarioId, "invoice-uplift"))
        BuildInvoiceUpliftPanel();
    else if (Is(scenarioId, "batch-planning"))
        ArrangeBatchActions();
}

void SmartTaxWorkspace::LeaveRemainingPanels()
{
    LeavePropertySalePanel();
    LeaveInvoiceUpliftPanel();
    LeaveBatchPanel();
}

bool SmartTaxWorkspace::FinishRemainingPanelCalculation(const SmartTaxResult &result, bool dropped)
{
    if (FinishBatchCalculation(result, dropped))
        return true;
    if (dropped || !result.ok)
        return false;   // the workspace drops it or shows the error
    if (Is(m_currentId, "property-sale") && m_propertySalePanel)
        return FinishPropertySaleCalculation(result);
    if (Is(m_currentId, "invoice-uplift") && m_invoiceUpliftFields)
        return FinishInvoiceUpliftCalculation(result);
    return false;
}

// --- Property sale ------------------------------------------------------------

void SmartTaxWorkspace::BuildPropertySalePanel()
{
    if (m_propertySalePanel)
        return;
    m_inputTitle->hide();
    // The panel's grid holds the rows; the generic section frames and their
    // headings would stand empty above it.
    DropGenericFieldSections();
    // The valuation date stays hidden; the calculation still reads it.
    if (QWidget *row = m_fieldRows.value(QStringLiteral("asOfDate"))) {
        row->hide();
        m_formLayout->addWidget(row);
    }
    if (auto date = qobject_cast<QDateEdit *>(m_fieldEditors.value(QStringLiteral("asOfDate"))))
        date->setDate(QDate::currentDate());

    auto extras = new PropertySaleUi::ExtrasDialog(m_fieldEditors, m_fieldRows, m_fieldLabels, this);
    (new SourceHover(extras))->LoadSourceHelp(m_currentId);
    m_propertySaleExtras = extras;
    auto panel = new PropertySaleUi::Panel(m_fieldEditors, m_fieldRows, m_fieldLabels, m_resultBrowser, m_unitCombo,
                                           extras, m_inputForm);
    m_propertySalePanel = panel;
    m_formLayout->addWidget(panel);
    panel->show();

    auto button = new QPushButton(QString::fromUtf8("补充条件"), m_calculateButton->parentWidget());
    button->setObjectName(QStringLiteral("smartTaxExtraFields"));
    button->setFlat(true);
    if (auto row = qobject_cast<QBoxLayout *>(m_calculateButton->parentWidget()->layout()))
        row->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this] {
        if (m_propertySaleExtras)
            static_cast<QDialog *>(m_propertySaleExtras.data())->exec();
    });
    m_propertySaleExtrasButton = button;
}

void SmartTaxWorkspace::LeavePropertySalePanel()
{
    // The page's inputs are captured before this; the dialog holds rows of
    // the old form and goes with them.
    if (auto panel = qobject_cast<PropertySaleUi::Panel *>(m_propertySalePanel.data()); panel && panel->resultView) {
        panel->resultView->setVerticalScrollBarPolicy(panel->savedVerticalPolicy);
        panel->resultView->setHorizontalScrollBarPolicy(panel->savedHorizontalPolicy);
        panel->resultView->setWordWrapMode(panel->savedWrapMode);
        panel->resultView->document()->setDocumentMargin(panel->savedDocumentMargin);
    }
    m_propertySalePanel = nullptr;
    for (QWidget *widget : {static_cast<QWidget *>(m_propertySaleExtras.data()),
                            static_cast<QWidget *>(m_propertySaleExtrasButton.data())}) {
        if (widget) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    m_propertySaleExtras = nullptr;
    m_propertySaleExtrasButton = nullptr;
}

bool SmartTaxWorkspace::FinishPropertySaleCalculation(const SmartTaxResult &result)
{
    ShowHostedPageResult(result, 1, NormalizeResultHtml(DarkenResultHtml(result.html)),
                        QTextOption::WrapAtWordBoundaryOrAnywhere);
    return true;
}

void SmartTaxWorkspace::ShowHostedPageResult(const SmartTaxResult &result, int emphasis, const QString &html,
                                             QTextOption::WrapMode wrap)
{
    m_resultHtml = result.reportHtml.isEmpty()
        ? ComposeCalculationSheetHtml(result, CurrentScenario(), QDateTime::currentDateTime(), PageChoiceTexts())
        : result.reportHtml;
    m_lastResult = result;
    m_resultBrowser->SetStatus(QString(), QColor(QStringLiteral("#315A80")));
    StyleResultBrowser(m_resultBrowser, emphasis);
    m_resultBrowser->setHtml(html);
    m_resultBrowser->setWordWrapMode(wrap);
    m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->verticalScrollBar()->setValue(0);
    m_resultBrowser->horizontalScrollBar()->setValue(0);
    m_resultBrowser->StartReveal();
    m_reportButton->setEnabled(true);
    m_copyButton->setEnabled(true);
    m_exportButton->setEnabled(true);
    m_clearResultButton->setEnabled(true);
    m_statusLabel->setText(QString::fromUtf8("计算完成；更改任一参数后需重新计算。"));
    LayoutScenarioPage();
}
