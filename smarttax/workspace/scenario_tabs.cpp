// Opening a scenario: the category's tabs, leaving and building the page,
// and the inputs kept per scenario while the user moves between tabs.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/entities/widgets/affiliation_panel.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/panels/transactions/procurement_panel.h"
#include "smarttax/panels/transactions/vehicle_trade_panel.h"
#include "smarttax/workspace/page_header.h"
#include "smarttax/workspace/page_look.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/scenario_presentation.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "smarttax/workspace/workspace_page_rules.h"
#include "widgets/original_help_footer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

// --- Opening scenarios ----------------------------------------------------

void SmartTaxWorkspace::RebuildTabs(int category)
{
    // The salary category's tabs are named by position, whatever the scenario titles say.
    static const char *const kSalaryTitles[] = {"年薪规划",   "批量规划",   "个税测算",     "年终奖规划",
                                                "涨薪规划",   "老板领收入", "多地领收入",   "多人领收入",
                                                "多形式领收入", "补偿金测算", "逐月测算"};
    m_tabsUpdating = true;
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(0);
    QStringList ids = CategoryScenarioIds(category);
    if (category == 0)
        ids = ids.mid(0, 11);
    for (const QString &id : qAsConst(ids)) {
        const auto found = m_idIndex.constFind(id);
        if (found == m_idIndex.constEnd())
            continue;
        const SmartTaxScenario &scenario = m_catalogue.at(found.value());
        QString title;
        if (category == 0 && m_tabBar->count() < 11)
            title = Text(kSalaryTitles[m_tabBar->count()]);
        else
            title = LoadScenarioPresentation(id).value(QStringLiteral("tabTitle")).toString();
        if (title.isEmpty())
            title = scenario.title;
        const int index = m_tabBar->addTab(title);
        m_tabBar->setTabData(index, id);
        m_tabBar->setTabToolTip(index, scenario.title);
    }
    m_tabsUpdating = false;
}

QString SmartTaxWorkspace::TabBarStyle(int category, bool matched)
{
    if (category != 0)
        return QString();
    // Unmatched: the selected tab is not the scenario shown (one reached through the tab menu).
    return QStringLiteral("QTabBar#smartTaxScenario{font-size:14px;}QTabBar#smartTaxScenario::tab{min-height:28px;"
                          "padding:0 6px;margin-right:3px;font-size:14px;}QTabBar#smartTaxScenario::tab:selected{"
                          "background:%1;color:%2;border-bottom:%3;}QTabBar#smartTaxScenario::tab:selected:focus{"
                          "padding:0 5px;border:2px solid #4C8DD9;}")
        .arg(matched ? QStringLiteral("#1768B3") : QStringLiteral("#EDF4FB"),
             matched ? QStringLiteral("#FFFFFF") : QStringLiteral("#164B82"),
             matched ? QStringLiteral("2px solid #8EC9FF") : QStringLiteral("1px solid #C7D9EE"));
}

void SmartTaxWorkspace::ShowTabBar(bool shown)
{
    // A hosted page that hid the bar gets it back in the state given here.
    for (auto &entry : m_hosts->hidden) {
        if (entry.first == m_tabBar) {
            entry.second = !shown;
            return;
        }
    }
    m_tabBar->setVisible(shown);
}

void SmartTaxWorkspace::OpenClickedTab(int index, const QString &tabId, int category, const QString &currentId)
{
    if (!isVisible() || !m_detail->isVisible() || m_currentCategory != category || index >= m_tabBar->count()
        || index != m_tabBar->currentIndex() || m_tabBar->tabData(index).toString() != tabId
        || m_currentId != currentId || m_currentId == tabId)
        return;   // a page change overtook the click
    OpenScenario(tabId);
}

bool SmartTaxWorkspace::OpenScenario(const QString &scenarioId)
{
    const int category = CategoryOfScenario(scenarioId);
    if (category < 0 || !m_idIndex.contains(scenarioId))
        return false;
    if (category != m_currentCategory)
        RebuildTabs(category);
    bool matched = false;
    m_tabsUpdating = true;
    for (int i = 0; i < m_tabBar->count(); ++i) {
        if (m_tabBar->tabData(i).toString() == scenarioId) {
            m_tabBar->setCurrentIndex(i);
            matched = true;
        }
    }
    m_tabsUpdating = false;
    const bool tabsShown = m_tabBar->count() > 1 && category != 14;
    ShowTabBar(tabsShown);
    m_currentId = scenarioId;
    m_moreButton->hide();
    const QString tabStyle = TabBarStyle(category, matched);
    SetStyleSheetIfChanged(m_tabBar, tabStyle);
    if (m_hosts->pageSaved)
        m_hosts->tabStyle = tabStyle;
    m_currentCategory = category;
    // A page built now gives its own; the salary category's pages share one
    // title, so a salary page opened again reads as when it was built.
    m_pageTitle->setText(category == 0 ? PageTitleFor(scenarioId, category) : CategoryTitle(category));
    if (m_home->isVisible()) {
        if (auto scroll = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
            m_homeScroll = scroll->verticalScrollBar()->value();
    }
    if (IsVatDualPage(scenarioId))
        DeferViewportRepaint();   // the action buttons are arranged before the form is painted
    m_home->hide();
    m_detail->show();
    if (m_builtId != scenarioId)
        ChangeScenario();
    else if (scenarioId == QLatin1String("annual-planning") && !m_resultHtml.isEmpty())
        setMinimumHeight(m_detail->minimumHeight() + 20);   // the plan shown keeps its room
    else if (scenarioId != QLatin1String("salary") && !scenarioId.startsWith(QLatin1String("invoice-")))
        ShowHostedPage(scenarioId);   // the same page: its panel is put back
    // Leaving a page gives back the bar as that page found it; a page of the
    // standard form shows it as above, a panel page keeps what its panel set.
    if (!m_pageHosted)
        ShowTabBar(tabsShown);
    if (scenarioId != QLatin1String("monthly-payroll") && scenarioId != QLatin1String("severance"))
        SetStyleSheetIfChanged(m_tabBar, tabStyle);
    m_helpFooter->AddScenarioFooterLinks(scenarioId);
    RememberRecentScenario(scenarioId);
    FocusOpenedPage(scenarioId);
    emit ScenarioChanged(scenarioId);
    QTimer::singleShot(0, this, [this] { ResetScrollPositions(); });
    return true;
}

void SmartTaxWorkspace::FocusOpenedPage(const QString &id)
{
    const auto vehicleGross = [this, &id]() -> QWidget * {
        VehicleTradePanel *panel = m_hosts->vehicleTrade;
        if (!panel)
            return nullptr;
        const QString key = QStringLiteral("gross");
        QWidget *gross = panel->sharedInputs.value(key);
        return gross ? gross : panel->sectionInputs[id == QLatin1String("vehicle-sale") ? 1 : 0].value(key);
    };
    QWidget *target = nullptr;
    if (id == QLatin1String("capital-assessment") && m_hosts->overlay)
        target = m_hosts->overlay->findChild<QWidget *>(QStringLiteral("capitalAssessmentValue"));
    else if (id == QLatin1String("procurement") && m_hosts->procurement)
        target = m_hosts->procurement->findChild<QWidget *>(QStringLiteral("procurementNoSaleTable"));
    else if (id == QLatin1String("affiliation") && m_hosts->affiliation)
        target = m_hosts->affiliation->inputs.value(QStringLiteral("gross"));
    else if (m_tabBar->isVisible())
        target = m_tabBar;
    else if (id == QLatin1String("individual-company") && m_fieldEditors.contains(QStringLiteral("gross")))
        target = m_fieldEditors.value(QStringLiteral("gross"));
    else if ((id == QLatin1String("vehicle-purchase") || id == QLatin1String("vehicle-sale")) && m_hosts->vehicleTrade)
        target = vehicleGross();
    else if (id == QLatin1String("company-closure")) {
        QWidget *cash = m_fieldEditors.value(QStringLiteral("cash"));
        target = cash && cash->isVisible() ? cash : m_calculateButton;
    } else {
        target = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxBack"));
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void SmartTaxWorkspace::LeavePage()
{
    ReturnVatDualWidgets();
    // The run-time label goes back to the end of the action row, hidden.
    if (auto actions = findChild<QWidget *>(QStringLiteral("smartTaxActionHost"))) {
        if (m_elapsedLabel->parentWidget() != actions) {
            m_elapsedLabel->setParent(actions);
            static_cast<QBoxLayout *>(actions->layout())->addWidget(m_elapsedLabel);
        }
    }
    m_elapsedLabel->hide();
    m_elapsedLabel->clear();
    m_elapsedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_calculationClock.invalidate();
    // The teaching animations and the intermediary report belong to the page left.
    for (QDialog *dialog : findChildren<QDialog *>()) {
        if (dialog->objectName().startsWith(QLatin1String("originalHelp_"))
            || (m_builtId == QLatin1String("intermediary")
                && dialog->objectName() == QLatin1String("intermediaryReportDialog")))
            dialog->close();
    }
    ReturnRecordResultView();
    if (!m_builtId.isEmpty() && m_builtId != QLatin1String("capital-reduction") && !m_resetting)
        m_savedStates.insert(m_builtId, CaptureScenarioState(m_builtId));
    ReleaseModeCards();
    m_fieldEditors.clear();
    m_fieldRows.clear();
    m_fieldLabels.clear();
    m_inlineErrors.clear();
    m_recordTable = nullptr;
    m_fieldGrids.clear();
    m_importButton = nullptr;
    m_shareholderTable = nullptr;
    m_seats.clear();
    m_equityFrame = nullptr;
    m_targetButton = nullptr;
    m_shareSummary = nullptr;
    m_preview = nullptr;
    m_confirmBox = nullptr;
    m_recordPageLabel = nullptr;
    m_recordPrevious = nullptr;
    m_recordNext = nullptr;
    m_recordPage = 0;
    m_peopleSync = nullptr;
    while (QLayoutItem *item = m_formLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Out of the tree at once, so no lookup by name finds the old
            // page; deleted once the signal that got here has returned.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    ++m_resultGeneration;
    m_lastResult = SmartTaxResult();
}

void SmartTaxWorkspace::ChangeScenario()
{
    LeaveHostedPages(m_builtId);
    LeavePage();
    LeaveRemainingPanels();
    HidePageDecorations();
    // Every page starts from the page as the workspace made it, whichever
    // page was left: what that page changed and did not give back goes now.
    if (m_pageLook->IsTaken())
        RestoreResultLayout();
    else
        m_pageLook->Take(this, {m_home, m_helpFooter, m_tabBar, m_moreButton});
    const SmartTaxScenario scenario = CurrentScenario();
    const QString id = scenario.id;
    // The salary-raise panel sizes the page to its content; the others
    // share out the height the page has.
    const QSizePolicy::Policy vertical =
        id == QLatin1String("salary-raise") ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    m_bodySplitter->setSizePolicy(QSizePolicy::Expanding, vertical);
    m_bodySplitter->widget(0)->setSizePolicy(QSizePolicy::Expanding, vertical);
    if (IsUpliftOrAnnualPlanning(id) && !m_savedStates.contains(id))
        m_savedStates.insert(id, DefaultInputValues(scenario));
    const QVariantMap saved = m_savedStates.value(id);
    m_currentUnit = saved.value(QStringLiteral("_unit")).toInt() == 1 && !YuanOnly(id) ? 1 : 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(m_currentUnit);
    }
    const QJsonObject presentation = LoadScenarioPresentation(id);
    // The header's title holds for the pages a panel hosts too.
    ApplyPageTitle();
    const QString description = presentation.value(QStringLiteral("description")).toString();
    m_pageDescription->setText(description.isEmpty() ? scenario.description : description);
    m_basisLabel->setText(scenario.basis);
    // Shown on no page (the basis is read in the help button's tool tip);
    // the filler only where the page's layout asks for it.
    m_basisLabel->hide();
    if (auto breadcrumb = m_detail->findChild<QWidget *>(QStringLiteral("smartTaxBreadcrumb")))
        breadcrumb->hide();
    BottomFiller()->hide();
    BuildMaterialsMenu();
    m_pageHosted = ShowHostedPage(id);
    if (m_pageHosted) {
        m_builtId = id;
        if (!m_defaultStates.contains(id))
            m_defaultStates.insert(id, CaptureScenarioState(id));
        return;
    }

    BuildForm(scenario);
    if (id == QLatin1String("company-closure"))
        ArrangeClosureForm();
    if (IsVatDualPage(id))
        ArrangeVatDualPage();
    ArrangeModeCardPage();
    ArrangeSharedFieldSections();
    if (id == QLatin1String("batch-planning"))
        BuildBatchPanel();
    else if (!scenario.extraFields.isEmpty())
        BuildRecordSection(scenario);
    if (id == QLatin1String("equity-structure")) {
        BuildEquityBoard();
        BuildSelectedShareholderEditors();
    }

    if (IsUpliftOrAnnualPlanning(id))
        m_defaultStates.insert(id, DefaultInputValues(scenario));
    else if (!m_defaultStates.contains(id))
        m_defaultStates.insert(id, CaptureScenarioState(id));
    ApplyScenarioState(id, false);
    UpdateConditionalFields();
    ApplyScenarioState(id, true);
    RestoreRecords(id);
    m_builtId = id;
    m_pageLayoutOwned = true;
    ApplyPageFamily();   // header, action row and margins; the cleared result names the button
    // The comparison panel takes the page before the first clear, which then
    // empties the panel's own preview.
    if (id == QLatin1String("individual-company"))
        BuildIndividualCompanyPanel();
    m_resultHtml.clear();
    Invalidate();
    if (m_confirmBox && m_confirmBox->isEnabled() && saved.value(QStringLiteral("_confirmed")).toBool())
        m_confirmBox->setChecked(true);
    ConnectPageChoices();
    ConnectFieldLineControls();
    if (id == QLatin1String("boss-income"))
        BuildBossIncomePanel();
    if (id == QLatin1String("capital-assessment"))
        ShowCapitalAssessmentPanel();
    BuildPagePanels(id);
    BuildRemainingPanels(id);
    // These pages rename the calculate button and regroup the form after the
    // first clear: cleared once more, the hint names the button shown and
    // the panes fit the rows now placed.
    static const QStringList rearranged {QStringLiteral("boss-income"), QStringLiteral("property-rental"),
                                         QStringLiteral("vehicle-rental"), QStringLiteral("severance")};
    if (rearranged.contains(id))
        ClearResult();
    // Widgets added to the shown form appear only once the event loop turns:
    // the page is laid out again then, while it is still the page shown.
    const quint64 generation = m_resultGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, id, generation] {
            if (m_builtId == id && m_resultGeneration == generation)
                LayoutScenarioPage();
        },
        Qt::QueuedConnection);
}

// --- State capture and restore --------------------------------------------

QVariantMap SmartTaxWorkspace::CaptureScenarioState(const QString &scenarioId) const
{
    QVariantMap state;
    if (CaptureRetirementState(scenarioId, &state) || scenarioId.isEmpty())
        return state;
    state.insert(QStringLiteral("_unit"), m_currentUnit);
    CaptureLeadingExtras(scenarioId, state);
    const auto found = m_idIndex.constFind(scenarioId);
    if (found != m_idIndex.constEnd()) {
        for (const ScenarioField &field : m_catalogue.at(found.value()).fields) {
            QWidget *editor = m_fieldEditors.value(field.key);
            if (auto combo = qobject_cast<QComboBox *>(editor))
                state.insert(field.key, combo->currentData().toDouble());
            else if (auto date = qobject_cast<QDateEdit *>(editor))
                state.insert(field.key, date->date());
            else if (auto line = qobject_cast<QLineEdit *>(editor))
                state.insert(field.key, line->text());
        }
    }
    if (m_recordTable && found != m_idIndex.constEnd()) {
        const QList<ScenarioField> &columns = m_catalogue.at(found.value()).extraFields;
        QVariantList records;
        for (int row = 0; row < m_recordTable->rowCount(); ++row) {
            QVariantMap record;
            for (int c = 0; c < columns.size(); ++c) {
                if (auto combo = qobject_cast<QComboBox *>(m_recordTable->cellWidget(row, c)))
                    record.insert(columns.at(c).key, combo->currentData());
                else if (const QTableWidgetItem *item = m_recordTable->item(row, c))
                    record.insert(columns.at(c).key, item->text());
            }
            if (const QTableWidgetItem *name = m_recordTable->item(row, columns.size()))
                record.insert(QStringLiteral("_name"), name->text());
            records << record;
        }
        state.insert(QStringLiteral("_records"), records);
    }
    CapturePeopleState(scenarioId, state);
    CaptureVatBurdenExtras(scenarioId, state);
    if (m_shareholderTable) {
        QVariantList shareholders;
        for (int row = 0; row < m_shareholderTable->rowCount(); ++row) {
            auto kind = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0));
            auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
            auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
            if (!kind || !share || !role)
                continue;
            shareholders << QVariantMap {{QStringLiteral("type"), kind->currentIndex()},
                                         {QStringLiteral("share"), share->text()},
                                         {QStringLiteral("role"), role->currentIndex()},
                                         {QStringLiteral("slot"), kind->property("slotIndex")}};
        }
        state.insert(QStringLiteral("_shareholders"), shareholders);
        state.insert(QStringLiteral("_confirmed"), m_confirmBox && m_confirmBox->isChecked());
    }
    CapturePagePanelState(scenarioId, state);
    return state;
}

void SmartTaxWorkspace::ApplyScenarioState(const QString &scenarioId, bool invoiceTypePass)
{
    QVariantMap state = m_savedStates.value(scenarioId);
    if (scenarioId == QLatin1String("invoice-uplift") && state.value(QStringLiteral("_unit")).toInt() == 1) {
        double gross = 0;
        if (ReadPlainNumber(state.value(QStringLiteral("gross")).toString(), &gross))
            state.insert(QStringLiteral("gross"), QString::number(gross * 10000, 'f', 2));
        state.insert(QStringLiteral("_unit"), 0);
        m_savedStates.insert(scenarioId, state);
    }
    if (state.isEmpty())
        return;
    for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
        if (it.key().startsWith(QLatin1Char('_')))
            continue;
        if ((it.key() == QLatin1String("invoiceType")) != invoiceTypePass)
            continue;
        QWidget *editor = m_fieldEditors.value(it.key());
        if (!editor)
            continue;
        const QSignalBlocker blocker(editor);
        if (auto combo = qobject_cast<QComboBox *>(editor)) {
            const int index = combo->findData(it.value().toDouble());
            if (index >= 0)
                combo->setCurrentIndex(index);
            MirrorRestoredChoice(it.key(), combo);
        } else if (auto date = qobject_cast<QDateEdit *>(editor)) {
            date->setDate(it.value().toDate());
        } else if (auto line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(it.value().toString());
        }
    }
    ApplyPageExtras(scenarioId, state, invoiceTypePass);
}
