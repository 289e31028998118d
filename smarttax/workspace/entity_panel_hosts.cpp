// The hosts of the entity pages: business entity, affiliation, personal
// invoice and the individual business page with its four levy methods.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/entities/widgets/affiliation_panel.h"
#include "smarttax/panels/entities/widgets/business_entity_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/entities/widgets/personal_invoice_panel.h"
#include "smarttax/workspace/materials_section.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The page widgets the entity pages hide.
QStringList EntityPageWidgets()
{
    return HostedPageWidgetsAnd({"smartTaxRecordingCategory", "smartTaxScenario", "smartTaxMoreScenarios"});
}

void SetStretchOf(QVBoxLayout *layout, QLayout *item, int stretch)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->layout() == item)
            layout->setStretch(i, stretch);
    }
}

}   // namespace

void SmartTaxWorkspace::ShowBusinessEntityPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    auto layout = static_cast<QVBoxLayout *>(m_detail->layout());
    if (!hosts.businessEntity) {
        auto panel = new BusinessEntityPanel(m_detail);
        hosts.businessEntity = panel;
        const SmartTaxScenario scenario = CurrentScenario();
        panel->SheetComposer = [scenario](const SmartTaxResult &result) {
            return ComposeCalculationSheetHtml(result, scenario, QDateTime::currentDateTime());
        };
        panel->SheetChangedHandler = [this] {
            if (m_currentId != QLatin1String("business-entity") || !m_hosts->businessEntity)
                return;
            ++m_resultGeneration;
            m_resultHtml = m_hosts->businessEntity->sheetHtml;
        };
        layout->addWidget(panel, 1);
    }
    BusinessEntityPanel *panel = hosts.businessEntity;
    QList<QWidget *> widgets;
    for (const QString &name : EntityPageWidgets())
        widgets << PageWidget(name);
    panel->BorrowHost(m_detail, widgets);   // keeps a live saved state
    BeginHostedPage(QMargins(20, 12, 20, 12), 0, QStringLiteral("QWidget#smartTaxDetail{background:#EDF4FB;color:#163A5F;}"));
    HidePageWidgets(EntityPageWidgets());
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    panel->show();
    panel->pageActive = true;
    ++m_resultGeneration;
    m_resultHtml = panel->sheetHtml;
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::ShowAffiliationPanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.affiliation) {
        auto panel = new AffiliationPanel(m_detail);
        hosts.affiliation = panel;
        panel->SheetComposer = [this](const SmartTaxResult &result) {
            if (!m_idIndex.contains(QStringLiteral("affiliation")))
                return QString();
            return PanelSheet(result, QStringLiteral("affiliation"));
        };
        panel->SheetChangedHandler = [this](const QString &html) {
            if (m_currentId != QLatin1String("affiliation"))
                return;
            ++m_resultGeneration;
            m_resultHtml = html;
        };
        static_cast<QVBoxLayout *>(m_detail->layout())->addWidget(panel, 1);
    }
    AffiliationPanel *panel = hosts.affiliation;
    BeginHostedPage(QMargins(10, 8, 10, 8), 0, QStringLiteral("QWidget#smartTaxDetail{background:#FFFFFF;}"));
    m_detail->setProperty("layoutMode", QStringLiteral("affiliation"));
    HidePageWidgets(EntityPageWidgets());
    m_fieldEditors = panel->inputs;
    m_currentUnit = 1;   // the contract is entered in ten-thousand yuan
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(1);
    }
    panel->show();
    ++m_resultGeneration;
    m_resultHtml = panel->sheetHtml;
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
    panel->SetPageActive(true);
}

void SmartTaxWorkspace::ShowPersonalInvoicePanel()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (hosts.showingPersonalInvoice)
        return;
    hosts.showingPersonalInvoice = true;
    auto layout = static_cast<QVBoxLayout *>(m_detail->layout());
    if (!hosts.personalInvoice) {
        auto panel = new PersonalInvoicePanel(m_detail);
        hosts.personalInvoice = panel;
        layout->addWidget(panel, 1);
        panel->SheetComposer = [this](const SmartTaxResult &result, const SmartTaxRequest &request) {
            if (!m_idIndex.contains(request.scenarioId))
                return QString();
            return PanelSheet(result, request.scenarioId);
        };
        panel->SheetChangedHandler = [this] {
            PersonalInvoicePanel *invoice = m_hosts->personalInvoice;
            if (!invoice || !IsPersonalInvoiceScenario(m_currentId))
                return;
            ++m_resultGeneration;
            m_resultHtml = invoice->sheetHtml[invoice->activeSection];
        };
        panel->ShownHandler = [this] {
            if (IsPersonalInvoiceScenario(m_currentId))
                ShowPersonalInvoicePanel();
        };
    }
    PersonalInvoicePanel *panel = hosts.personalInvoice;
    panel->ApplyScenario(m_currentId);
    struct Reference {
        const char *id;
        const char *text;
        const char *material;
    };
    static const Reference references[] = {
        {"article-1-16", "工资和劳务报酬6大差异", "original:gzvslwbc"},
        {"article-1-17", "工资和劳务报酬哪个更省税", "original:gzlwbclower"},
        {"article-1-18", "劳务报酬如何开票", "original:lwbckp"},
        {"article-1-30-1", "劳务报酬没有发票怎么办", "article-1-30-1"},
        {"article-1-38", "发放劳务报酬的8项证据链", "original:lwbczjl"},
    };
    panel->AddReferenceButton(QStringLiteral("labor-contract"), Text("签订劳务合同"),
                              BusinessTemplateExists(QStringLiteral("lwht"), LibraryRoot()),
                              [this] { OpenBusinessDocument(QStringLiteral("lwht")); }, QString());
    for (const Reference &reference : references) {
        const QString material = QLatin1String(reference.material);
        const QString help = material.startsWith(QLatin1String("original:")) ? material.mid(9) : QString();
        panel->AddReferenceButton(QLatin1String(reference.id), Text(reference.text), HasMaterial(material),
                                  [this, material] { OpenMaterial(material); }, help);
    }
    if (QWidget *links = PageWidget(QStringLiteral("smartTaxMaterialLinks")))
        panel->AddMaterialLinks(links->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly));
    BeginHostedPage(QMargins(8, 8, 8, 8), 0, m_detail->styleSheet());
    for (const QString &name : EntityPageWidgets()) {
        QWidget *widget = PageWidget(name);
        if (!widget)
            continue;
        if (!panel->hiddenWorkspaceWidgets.contains(widget))
            panel->hiddenWorkspaceWidgets.insert(widget, widget->isHidden());
        widget->hide();
    }
    m_currentUnit = 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
    panel->show();
    panel->SetPageActive(true);
    m_resultHtml = panel->sheetHtml[panel->activeSection];
    hosts.showingPersonalInvoice = false;
}

void SmartTaxWorkspace::EnsureIndividualPanel()
{
    if (m_hosts->individual)
        return;
    auto panel = new IndividualTaxPanel(m_detail);
    m_hosts->individual = panel;
    panel->ArticleAvailable = [this](const QString &id) { return HasMaterial(id); };
    panel->ArticleOpener = [this](const QString &id) { OpenMaterial(id); };
    panel->BusinessIncomeOpener = [this] { OpenScenario(QStringLiteral("business-income")); };
    panel->SheetComposer = [](const SmartTaxResult &result, const SmartTaxScenario &scenario) {
        return ComposeCalculationSheetHtml(result, scenario, QDateTime::currentDateTime());
    };
    panel->ResultsChangedHandler = [this] {
        IndividualTaxPanel *individual = m_hosts->individual;
        if (!individual || !IsIndividualTaxScenario(m_currentId))
            return;
        int method = 3;
        for (int i = 0; i < 3; ++i) {
            if (IndividualTaxMethodScenarioId(i) == m_currentId)
                method = i;
        }
        ++m_resultGeneration;
        m_resultHtml = individual->sheetHtml[method];
        m_resultBrowser->setHtml(m_resultHtml);
        const bool has = !m_resultHtml.isEmpty();
        m_exportButton->setEnabled(has);
        m_copyButton->setEnabled(has);
        m_reportButton->setEnabled(has);
    };
    m_bodyRow->addWidget(panel, 1);
    panel->hide();
}

void SmartTaxWorkspace::ShowIndividualPage()
{
    BeginHostedPage(QMargins(10, 5, 10, 5), 3, m_detail->styleSheet());
    HidePageWidgets({QStringLiteral("pageTitle"), QStringLiteral("smartTaxBreadcrumb"), QStringLiteral("smartTaxScenario"),
                     QStringLiteral("headerSpacer"), QStringLiteral("pageDescription"), QStringLiteral("_helpRow"),
                     QStringLiteral("smartTaxStatus"), QStringLiteral("smartTaxMaterialsMenu"),
                     QStringLiteral("smartTaxBodySplitter"), QStringLiteral("leftGutter"),
                     QStringLiteral("rightGutter")});
    // The panel sits in the body row, which keeps the height.
    SetStretchOf(static_cast<QVBoxLayout *>(m_detail->layout()), m_bodyRow, 1);
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
    EnsureIndividualPanel();
    IndividualTaxPanel *panel = m_hosts->individual;
    m_currentUnit = 0;   // the page works in yuan
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(0);
    }
    int method = 3;
    for (int i = 0; i < 3; ++i) {
        if (IndividualTaxMethodScenarioId(i) == m_currentId)
            method = i;
    }
    m_fieldEditors = panel->InputWidgets(method);
    panel->show();
    panel->SetPageActive(true);
    m_detail->setProperty("layoutMode", QStringLiteral("individual-tax"));
    ++m_resultGeneration;
    m_resultHtml = panel->sheetHtml[method];
    const bool has = !m_resultHtml.isEmpty();
    m_exportButton->setEnabled(has);
    m_copyButton->setEnabled(has);
    m_reportButton->setEnabled(has);
}
