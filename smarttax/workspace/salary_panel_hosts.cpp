// The salary planning pages built into the workspace's own scenario page:
// bonus planning (the panel replaces the form and borrows the calculate
// button and the input scroll area), salary raise (the panel regrids the
// form's editors and borrows the action bar and result view), multi-source
// income (the form's editors in the panel's column) and severance (the
// form's rows under the seven departure types, the page restyled through a
// borrowed state). Also the page-panel hooks the workspace calls, which pass
// the transaction pages on to transaction_panel_hosts.cpp.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/panels/salaries/widgets/bonus_planning_panel.h"
#include "smarttax/panels/salaries/widgets/borrowed_state.h"
#include "smarttax/panels/salaries/widgets/multi_source_income_panel.h"
#include "smarttax/panels/salaries/widgets/salary_raise_panel.h"
#include "smarttax/panels/salaries/widgets/severance_panel.h"
#include "smarttax/workspace/page_layout.h"
#include "smarttax/workspace/salary_panel_hosts.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/field_marks.h"
#include "widgets/original_help_footer.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

bool Is(const QString &id, const char *name)
{
    return id == QLatin1String(name);
}

const QColor kIdle(QStringLiteral("#315A80"));

}   // namespace

// --- Hooks --------------------------------------------------------------------

void SmartTaxWorkspace::BuildPagePanels(const QString &id)
{
    if (!m_salaryPanels)
        m_salaryPanels = std::make_shared<SmartTaxSalaryPanelHosts>();
    TightenDenseForm();   // after the page header's spacing, before a panel takes the rows
    if (Is(id, "bonus-planning"))
        BuildBonusPlanningPanel();
    else if (Is(id, "salary-raise"))
        BuildSalaryRaisePanel();
    else if (Is(id, "multi-source-income"))
        ArrangeMultiSourceFields();
    else if (Is(id, "severance"))
        BuildSeverancePanel();
    else
        BuildTransactionPanels(id);
    ArrangeModeCardActions();
}

void SmartTaxWorkspace::LeavePagePanels()
{
    LeaveTransactionPanels();
    if (!m_salaryPanels)
        return;
    ReturnMultiSourceWidgets();   // before the form's widgets go
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    if (hosts.bonus)
        RemoveBonusPlanningPanel();
    if (SalaryRaisePanel *panel = hosts.raise) {
        // The editors live in the panel until the page's state is captured.
        panel->DetachPanelFromHost();
        panel->hide();
        panel->setParent(nullptr);
        panel->deleteLater();
        hosts.raise = nullptr;
        m_fieldLabels.clear();
    }
    if (hosts.multiSourcePanel) {
        m_resultBrowser->setProperty("multiSourceOriginalHtml", QVariant());
        m_resultBrowser->setProperty("multiSourcePreviewFontPixels", QVariant());
        m_resultBrowser->setProperty("multiSourcePreviewFits", QVariant());
    }
    if (SeveranceUi::BorrowedState *state = hosts.severanceState) {
        state->Restore();
        state->setParent(nullptr);
        state->deleteLater();
        hosts.severanceState = nullptr;
        m_resultBrowser->setProperty("severanceOriginalDetail", QVariant());
        m_detail->setProperty("layoutMode", QVariant());
    }
    for (const QPointer<QPushButton> &link : qAsConst(hosts.severanceLinks)) {
        if (link) {
            link->hide();
            link->setParent(nullptr);
            link->deleteLater();
        }
    }
    hosts.severanceLinks.clear();
    // The form's panels go with the form, after the page's state is captured.
}

bool SmartTaxWorkspace::CalculateInPagePanel()
{
    if (!m_salaryPanels)
        return false;
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    const QString &id = m_currentId;
    if (Is(id, "bonus-planning") && hosts.bonus) {
        hosts.bonus->Calculate();
        return true;
    }
    if (m_calculationThread)
        return false;   // a second press is ignored: no check, no message
    QString message;
    QString key;
    bool valid = true;
    if (Is(id, "salary-raise") && hosts.raise)
        valid = hosts.raise->ValidateReferenceData(&message, &key);
    else if (Is(id, "multi-source-income") && hosts.multiSourcePanel)
        valid = hosts.multiSourcePanel->ValidateReferenceData(&key, &message);
    if (valid)
        return false;
    ClearResult();
    ShowInputError(message, key);
    return true;
}

bool SmartTaxWorkspace::MultiSourceReferenceStillCurrent()
{
    const SmartTaxSalaryPanelHosts *hosts = m_salaryPanels.get();
    if (!Is(m_currentId, "multi-source-income") || !hosts || !hosts->multiSourcePanel)
        return true;
    QString message;
    QString key;
    if (hosts->multiSourcePanel->ValidateReferenceData(&key, &message))
        return true;
    ClearResult();
    ShowInputError(message, key);
    return false;
}

bool SmartTaxWorkspace::FinishPagePanelCalculation(const SmartTaxResult &result, bool dropped)
{
    const QString &id = m_currentId;
    const SmartTaxSalaryPanelHosts *hosts = m_salaryPanels.get();
    const auto noLocalAverage = [this, &result] {
        // The engine names no field when the region gave no average wage.
        auto average = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("localAverage")));
        double value = 0;
        return result.failingKey == QLatin1String("localAverage")
            || (result.failingKey.isEmpty() && average && ReadPlainNumber(average->text(), &value) && value == 0);
    };
    if (!dropped && !result.ok && hosts && Is(id, "severance") && hosts->severance && noLocalAverage()) {
        // The local average is the region's: the region choice is what to mend.
        ShowInputError(result.message, QStringLiteral("localAverage"));
        if (QComboBox *region = hosts->severance->RegionCombo())
            region->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (dropped || !result.ok)
        return false;   // the workspace drops it or shows the error
    QString status = Text("计算完成；更改任一参数后需重新计算。");
    SmartTaxResult stored = result;  // what copy, export and the report keep
    SmartTaxResult shown = result;   // the sheet takes what the page shows
    QString shownText;               // a page that stores its shown text instead of a sheet
    if (hosts && Is(id, "salary-raise") && hosts->raise) {
        QString message;
        QString key;
        if (!hosts->raise->ValidateReferenceData(&message, &key)) {
            ClearResult();
            ShowInputError(message, key);
            return true;
        }
        m_resultBrowser->clear();
        hosts->raise->ShowResult(result);
    } else if (hosts && Is(id, "multi-source-income") && hosts->multiSourcePanel) {
        // The detail is written light for the dark result style: the style
        // comes first, so every line stands on the background it is for.
        m_resultBrowser->SetStatus(QString(), kIdle);
        StyleResultBrowser(m_resultBrowser, 1);
        m_resultBrowser->setProperty("multiSourceOriginalHtml", result.html);
        FitMultiSourceResult(m_bodySplitter, m_resultBrowser, m_formScroll);   // restyles at the fitted height
        m_resultBrowser->FinishReveal();
    } else if (hosts && Is(id, "severance") && hosts->severance) {
        // The page, the sheet and the stored result name the chosen region.
        if (QComboBox *region = hosts->severance->RegionCombo()) {
            const QString name = region->currentText().toHtmlEscaped();
            stored.html.replace(Text("所填地区"), name);
            stored.reportHtml.replace(Text("所填地区"), name);
        }
        const QString html = stored.html;
        shown.html = html;
        status = Text("计算完成；更改参数后需重新测算。");
        m_resultBrowser->setProperty("severanceOriginalDetail", html);
        m_resultBrowser->SetStatus(QString(), kIdle);
        m_resultBrowser->FinishReveal();
        StyleResultBrowser(m_resultBrowser, 1);   // the detail is written light, for this style
        SeveranceUi::NotesBrowser::FitContent(m_resultBrowser, html, 15, true);
    } else if (!FinishTransactionPanelCalculation(result, &status, &shownText)) {
        return false;
    }
    m_lastResult = stored;
    m_resultHtml = stored.reportHtml.isEmpty()
        ? ComposeCalculationSheetHtml(shown, CurrentScenario(), QDateTime::currentDateTime(), PageChoiceTexts())
        : stored.reportHtml;
    if (!shownText.isEmpty())
        m_resultHtml = shownText;   // the page stores the text it shows
    if (Is(id, "internet-labor") && property("internetLaborMonthlyOnly").toBool()) {
        // The export of a monthly-only run carries the monthly table alone.
        SmartTaxResult monthly = result;
        const int end = monthly.html.indexOf(QLatin1String("</table>"), 0, Qt::CaseInsensitive);
        if (end >= 0)
            monthly.html.truncate(end + 8);
        m_resultHtml =
            ComposeCalculationSheetHtml(monthly, CurrentScenario(), QDateTime::currentDateTime(), PageChoiceTexts());
    }
    m_copyButton->setEnabled(true);
    m_exportButton->setEnabled(true);
    // The rental and internet-labour pages have no report beyond the sheet.
    if (Is(id, "vehicle-rental") || Is(id, "internet-labor"))
        m_reportButton->setEnabled(false);
    else if (!Is(id, "property-rental"))
        m_reportButton->setEnabled(true);
    m_clearResultButton->setEnabled(true);
    m_statusLabel->setText(status);
    return true;
}

bool SmartTaxWorkspace::ChangeUnitInPagePanel(int index)
{
    if (!m_salaryPanels)
        return false;
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    const QString id = m_currentId;
    const int unit = index != 0 ? 1 : 0;
    const auto snap = [this] {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(m_currentUnit);
    };
    if (Is(id, "bonus-planning") && hosts.bonus) {
        if (!hosts.bonus->ChangeUnit(unit))
            snap();
        else
            m_currentUnit = unit;
        return true;
    }
    const bool raise = Is(id, "salary-raise") && hosts.raise;
    const bool severance = Is(id, "severance") && hosts.severance;
    const bool multiSource = Is(id, "multi-source-income") && hosts.multiSourcePanel;
    if (!raise && !severance && !multiSource)
        return false;
    if (unit == m_currentUnit)
        return true;
    // The typed amounts move to the new unit exactly, or none moves.
    QList<QLineEdit *> amounts;
    for (const ScenarioField &field : CurrentScenario().fields) {
        auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(field.key));
        if (field.kind != FieldKind::Amount || !line || line->text().trimmed().isEmpty())
            continue;
        if (!IsExactAmount(line->text(), m_currentUnit)) {
            snap();
            ShowInputError(Text("请先为“%1”填写精确到分的有效金额，再切换单位。").arg(field.label), field.key);
            return true;
        }
        amounts << line;
    }
    m_unitConverting = true;
    for (QLineEdit *line : qAsConst(amounts)) {
        QString text = line->text();
        if (ConvertAmountText(&text, unit)) {
            const QSignalBlocker blocker(line);
            line->setText(text);
        }
    }
    m_currentUnit = unit;
    m_unitConverting = false;
    if (raise)
        hosts.raise->ChangeUnit(unit);
    else if (severance)
        hosts.severance->ChangeUnit(unit);
    else
        hosts.multiSourcePanel->ChangeUnit(unit);
    Invalidate();
    return true;
}

bool SmartTaxWorkspace::UpdatePagePanelFields()
{
    if (m_salaryPanels && Is(m_currentId, "multi-source-income") && m_salaryPanels->multiSourcePanel)
        m_salaryPanels->multiSourcePanel->ChangeUnit(m_currentUnit);
    return UpdateTransactionPanelFields();
}

bool SmartTaxWorkspace::ClearPagePanelResult()
{
    if (m_salaryPanels && Is(m_currentId, "bonus-planning") && m_salaryPanels->bonus) {
        m_salaryPanels->bonus->InvalidateResult();   // its handler clears the stored sheet
        return true;
    }
    if (Is(m_currentId, "multi-source-income"))
        m_resultBrowser->setProperty("multiSourceOriginalHtml", QVariant());
    if (Is(m_currentId, "severance"))
        m_resultBrowser->setProperty("severanceOriginalDetail", QVariant());
    ClearTransactionPanelResult();
    return false;
}

void SmartTaxWorkspace::CapturePagePanelState(const QString &scenarioId, QVariantMap &state) const
{
    const SmartTaxSalaryPanelHosts *hosts = m_salaryPanels.get();
    if (Is(scenarioId, "bonus-planning")) {
        if (hosts && hosts->bonus)
            state = hosts->bonus->CaptureState();
        else if (m_savedStates.contains(scenarioId))
            state = m_savedStates.value(scenarioId);   // captured when the panel was taken down
        return;
    }
    if (Is(scenarioId, "severance") && hosts && hosts->severance && hosts->severance->RegionCombo())
        state.insert(QStringLiteral("_severanceRegion"), hosts->severance->RegionCombo()->currentIndex());
    CaptureTransactionPanelState(scenarioId, state);
}

void SmartTaxWorkspace::ReleasePagePanels()
{
    ReleaseTransactionPanels();
    if (!m_salaryPanels)
        return;
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    if (BonusPlanningPanel *panel = hosts.bonus) {
        panel->ResultClearedHandler = nullptr;
        panel->ResultReadyHandler = nullptr;
        panel->SocialContributionEditor = nullptr;
        panel->DeductionItemsEditor = nullptr;
        delete panel;   // waits for its calculation thread
    }
    if (SalaryRaisePanel *panel = hosts.raise) {
        panel->stillCurrent = [] { return false; };
        delete panel;
    }
    if (hosts.multiSourcePanel) {
        MultiSourceIncomePanel *panel = hosts.multiSourcePanel;
        panel->onChanged = nullptr;
        panel->canEdit = [] { return false; };
        panel->generation = nullptr;
        panel->showInputError = nullptr;
    }
    if (hosts.severance)
        hosts.severance->inputsChanged = nullptr;
}

// --- Bonus planning -------------------------------------------------------------

void SmartTaxWorkspace::BuildBonusPlanningPanel()
{
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    const QString id = QStringLiteral("bonus-planning");
    if (m_resetting)
        hosts.bonusChoices = BonusPlanningChoices();
    QWidget *inputPane = m_formScroll->parentWidget();
    auto paneLayout = static_cast<QVBoxLayout *>(inputPane->layout());
    QWidget *actionHost = m_calculateButton->parentWidget();
    QWidget *resultPane = m_resultBrowser->parentWidget();

    hosts.bonusHidden.clear();
    const auto hide = [&hosts](QWidget *widget) {
        if (!widget)
            return;
        hosts.bonusHidden.append({widget, widget->isHidden()});
        widget->hide();
    };
    hide(m_pageDescription);
    hide(m_inputTitle);
    hide(m_statusLabel);
    hide(actionHost);
    hide(m_detail->findChild<QWidget *>(QStringLiteral("smartTaxSourceHelp")));
    hide(m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMaterialsMenu")));
    hide(m_detail->findChild<QWidget *>(QStringLiteral("smartTaxParameters")));
    hide(m_resultTitle);
    hide(m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMuted")));
    hide(resultPane);

    hosts.formSpacing = m_formLayout->spacing();
    m_formLayout->setSpacing(0);
    hosts.paneMargins = paneLayout->contentsMargins();
    paneLayout->setContentsMargins(0, 0, 0, 0);

    // The standard form is parked beside the scroll area, which the panel takes.
    hosts.scrollIndex = paneLayout->indexOf(m_formScroll);
    hosts.scrollStretch = hosts.scrollIndex >= 0 ? paneLayout->stretch(hosts.scrollIndex) : 0;
    hosts.scrollMinimum = m_formScroll->minimumSize();
    hosts.scrollMaximum = m_formScroll->maximumSize();
    hosts.scrollPolicy = m_formScroll->sizePolicy();
    paneLayout->removeWidget(m_formScroll);
    QWidget *parked = m_formScroll->takeWidget();
    hosts.parkedForm = parked;
    if (parked) {
        parked->setParent(inputPane);
        parked->hide();
    }
    auto actionLayout = static_cast<QBoxLayout *>(actionHost->layout());
    hosts.buttonIndex = actionLayout->indexOf(m_calculateButton);
    hosts.buttonMinimum = m_calculateButton->minimumSize();
    hosts.buttonMaximum = m_calculateButton->maximumSize();
    hosts.buttonText = m_calculateButton->text();

    // The panel's own form and result take the names the style sheet styles.
    m_inputForm->setObjectName(QStringLiteral("smartTaxInactiveInputForm"));
    m_resultBrowser->setObjectName(QStringLiteral("smartTaxInactiveResult"));

    auto panel = new BonusPlanningPanel(&hosts.bonusChoices, m_currentUnit, inputPane, m_calculateButton, m_formScroll);
    hosts.bonus = panel;
    panel->ResultClearedHandler = [this] {
        if (m_currentId != QLatin1String("bonus-planning"))
            return;
        ++m_resultGeneration;
        m_resultHtml.clear();
        m_lastResult = SmartTaxResult();
        m_copyButton->setEnabled(false);
        m_exportButton->setEnabled(false);
        m_reportButton->setEnabled(false);
    };
    panel->ResultReadyHandler = [this](const SmartTaxResult &result) {
        if (m_currentId != QLatin1String("bonus-planning"))
            return;
        m_lastResult = result;
        m_resultHtml = ComposeCalculationSheetHtml(result, CurrentScenario(), QDateTime::currentDateTime());
        m_copyButton->setEnabled(true);
        m_exportButton->setEnabled(true);
        m_reportButton->setEnabled(true);
    };
    paneLayout->addWidget(panel, 1);
    m_fieldEditors = panel->Inputs();
    m_fieldRows.clear();
    m_fieldLabels.clear();
    m_inlineErrors.clear();
    m_fieldGrids.clear();
    if (!hosts.bonusDefaultSeeded) {
        m_defaultStates.insert(id, panel->CaptureState());
        hosts.bonusDefaultSeeded = true;
    }
    const QVariantMap saved = m_savedStates.value(id);
    if (!saved.isEmpty())
        panel->ApplyScenarioState(saved);
    m_builtId = id;
    panel->show();
    paneLayout->invalidate();
    paneLayout->activate();
    panel->InvalidateResult();
    m_pageLayoutOwned = false;
    FreeInputPane(m_bodySplitter);
    // The pane is never lower than the panel needs: the page scrolls instead.
    m_bodySplitter->widget(0)->setMinimumHeight(panel->minimumSizeHint().height());
    m_detail->setMinimumHeight(0);
    setMinimumHeight(0);
}

void SmartTaxWorkspace::RemoveBonusPlanningPanel()
{
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    BonusPlanningPanel *panel = hosts.bonus;
    // Deleted here, so its inputs' state is kept for the page's return now.
    if (!m_resetting && m_builtId == QLatin1String("bonus-planning"))
        m_savedStates.insert(m_builtId, panel->CaptureState());
    m_fieldEditors.clear();
    panel->ResultClearedHandler = nullptr;
    panel->ResultReadyHandler = nullptr;
    QWidget *inputPane = panel->parentWidget();
    auto paneLayout = static_cast<QVBoxLayout *>(inputPane->layout());
    paneLayout->removeWidget(panel);
    panel->hide();

    if (QWidget *fields = m_formScroll->takeWidget())
        fields->setParent(panel);
    if (hosts.parkedForm) {
        m_formScroll->setWidget(hosts.parkedForm);
        hosts.parkedForm->show();
    }
    hosts.parkedForm = nullptr;
    m_formScroll->setParent(inputPane);
    m_formScroll->setMinimumSize(hosts.scrollMinimum);
    m_formScroll->setMaximumSize(hosts.scrollMaximum);
    m_formScroll->setSizePolicy(hosts.scrollPolicy);
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    paneLayout->insertWidget(qBound(0, hosts.scrollIndex, paneLayout->count()), m_formScroll, hosts.scrollStretch);
    m_formScroll->show();

    QWidget *actionHost = inputPane->findChild<QWidget *>(QStringLiteral("smartTaxActionHost"));
    if (actionHost) {
        m_calculateButton->setParent(actionHost);
        auto actionLayout = static_cast<QBoxLayout *>(actionHost->layout());
        actionLayout->insertWidget(qBound(0, hosts.buttonIndex, actionLayout->count()), m_calculateButton);
    }
    m_calculateButton->setMinimumSize(hosts.buttonMinimum);
    m_calculateButton->setMaximumSize(hosts.buttonMaximum);
    m_calculateButton->setText(hosts.buttonText);
    m_calculateButton->setEnabled(!m_calculationThread);
    m_calculateButton->show();

    m_inputForm->setObjectName(QStringLiteral("smartTaxInputForm"));
    m_resultBrowser->setObjectName(QStringLiteral("smartTaxResult"));
    m_formLayout->setSpacing(hosts.formSpacing);
    paneLayout->setContentsMargins(hosts.paneMargins);
    for (const auto &entry : qAsConst(hosts.bonusHidden)) {
        if (entry.first)
            entry.first->setVisible(!entry.second);
    }
    hosts.bonusHidden.clear();
    delete panel;   // waits for a calculation of its own; no answer comes back
    hosts.bonus = nullptr;
}

// --- Salary raise ----------------------------------------------------------------

void SmartTaxWorkspace::BuildSalaryRaisePanel()
{
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    if (m_resetting)
        hosts.raiseChoices = SalaryRaiseChoices();
    QWidget *inputPane = m_formScroll->parentWidget();
    QWidget *actionHost = m_calculateButton->parentWidget();
    HideLayoutWidgets(m_formLayout);
    auto panel = new SalaryRaisePanel(
        m_fieldEditors, &hosts.raiseChoices, actionHost, m_resultBrowser,
        [this] {
            if (m_currentId == QLatin1String("salary-raise"))
                Invalidate();
        },
        inputPane);
    hosts.raise = panel;
    panel->ChangeUnit(m_currentUnit);
    panel->stillCurrent = [this] { return m_currentId == QLatin1String("salary-raise"); };
    m_fieldEditors = panel->Editors();
    m_fieldLabels.clear();
    for (auto it = panel->Labels().cbegin(); it != panel->Labels().cend(); ++it)
        m_fieldLabels.insert(it.key(), it.value());
    m_fieldRows.clear();
    m_fieldGrids.clear();
    m_inlineErrors.clear();
    // The month choice replaced the form's editor: its saved value goes in.
    const QVariantMap saved = m_savedStates.value(QStringLiteral("salary-raise"));
    if (auto month = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("raiseMonth")))) {
        const int index = month->findData(saved.value(QStringLiteral("raiseMonth")).toInt());
        if (saved.contains(QStringLiteral("raiseMonth")) && index >= 0) {
            const QSignalBlocker blocker(month);
            month->setCurrentIndex(index);
        }
    }

    panel->ApplyLayoutMetrics(m_formScroll);
    panel->AdoptScrollArea(m_formScroll);
    static_cast<QVBoxLayout *>(inputPane->layout())->insertWidget(1, panel);
    for (QWidget *widget : std::initializer_list<QWidget *> {
             m_inputTitle, m_pageDescription, m_statusLabel, m_basisLabel, m_resultTitle,
             m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMuted")), m_resultBrowser->parentWidget()}) {
        if (widget) {
            panel->BorrowWidget(widget);
            widget->hide();
        }
    }
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_calculateButton->setFixedSize(145, 32);
    m_calculateButton->setText(Text("测 算"));
    m_clearResultButton->setFixedSize(145, 32);
    m_clearResultButton->setText(Text("清空结果"));
    SetStyleSheetIfChanged(
        m_clearResultButton,
        QStringLiteral("QPushButton{background:#FFFFFF;color:#1768B3;border:1px solid #9ABFE5;border-radius:5px;"
                       "min-height:0;padding:0;font-size:14px;}QPushButton:hover{background:#EFF6FF;}"
                       "QPushButton:focus{border:2px solid #1768B3;}QPushButton:disabled{background:#F7FBFF;"
                       "color:#6C879F;border-color:#D4E2EF;}"));
    // The two buttons stand centred: the lead spacer and every stretch share
    // the free width, the gap between the buttons is fixed. The panel gives
    // the bar back as it found it.
    if (auto lead = actionHost->findChild<QWidget *>(QStringLiteral("actionLeadSpacer"), Qt::FindDirectChildrenOnly)) {
        lead->setMinimumWidth(0);
        lead->setMaximumWidth(QWIDGETSIZE_MAX);
        lead->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    if (auto gap = actionHost->findChild<QWidget *>(QStringLiteral("actionGapSpacer"), Qt::FindDirectChildrenOnly))
        gap->setFixedWidth(80);
    if (auto row = qobject_cast<QBoxLayout *>(actionHost->layout())) {
        for (int i = 0; i < row->count(); ++i) {
            if (i == 0 || row->itemAt(i)->spacerItem())
                row->setStretch(i, 1);
        }
    }
    panel->show();
    m_pageLayoutOwned = false;
    FreeInputPane(m_bodySplitter);
    panel->FitInputHeight();
}

// --- Multi-source income ------------------------------------------------------------

void SmartTaxWorkspace::ArrangeMultiSourceFields()
{
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    if (!qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("salaryFloor")))
        || !qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("minimumSalary"))))
        return;   // the panel needs both floor editors
    auto panel = new MultiSourceIncomePanel(m_fieldEditors, &hosts.multiSource, HintIcon(), m_inputForm);
    hosts.multiSourcePanel = panel;
    panel->ChangeUnit(m_currentUnit);
    panel->onChanged = [this] {
        if (IsMultiSourceScenario())
            Invalidate();
    };
    panel->canEdit = [this] { return IsMultiSourceScenario(); };
    panel->generation = [this] { return m_resultGeneration; };
    panel->showInputError = [this](const QString &message, const QString &key) { ShowInputError(message, key); };
    // The panel holds the editors now; the old rows and sections go. An
    // editor it left out stays with it, hidden, so Calculate still reads it.
    for (QWidget *editor : qAsConst(m_fieldEditors)) {
        if (editor && !panel->isAncestorOf(editor)) {
            editor->setParent(panel);
            editor->hide();
        }
    }
    while (QLayoutItem *item = m_formLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_fieldGrids.clear();
    m_fieldRows = panel->Cells();
    m_fieldLabels = panel->Labels();
    m_inlineErrors = panel->InlineErrors();
    m_formLayout->addWidget(panel);
    panel->show();
    // The hint heads the inputs; the description keeps the page's own text.
    m_inputTitle->setText(Text("直接输入从多处取得的年收入总额，点击【测算】按钮，获取工资和劳务报酬发放方案"));
    m_inputTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    BuildMultiSourceFooter();
    LayoutScenarioPage();
}

bool SmartTaxWorkspace::IsMultiSourceScenario() const
{
    return m_currentId == QLatin1String("multi-source-income");
}

// --- Severance ----------------------------------------------------------------------

void SmartTaxWorkspace::BuildSeverancePanel()
{
    SmartTaxSalaryPanelHosts &hosts = *m_salaryPanels;
    QWidget *inputPane = m_formScroll->parentWidget();
    QWidget *resultPane = m_resultBrowser->parentWidget();
    auto state = new SeveranceUi::BorrowedState(m_detail);
    hosts.severanceState = state;
    QWidget *actionHost = m_calculateButton->parentWidget();
    for (QWidget *widget :
         std::initializer_list<QWidget *> {m_detail,
                                           m_bodySplitter,
                                           inputPane,
                                           resultPane,
                                           m_resultBrowser,
                                           m_formScroll,
                                           m_inputForm,
                                           m_pageDescription,
                                           m_inputTitle,
                                           m_resultTitle,
                                           m_statusLabel,
                                           m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMuted")),
                                           actionHost->findChild<QWidget *>(QStringLiteral("actionLeadSpacer")),
                                           actionHost->findChild<QWidget *>(QStringLiteral("actionGapSpacer")),
                                           m_copyButton,
                                           m_exportButton,
                                           m_reportButton,
                                           m_calculateButton,
                                           m_clearResultButton,
                                           m_tabBar})
        state->Capture(widget);
    for (QLayout *layout :
         std::initializer_list<QLayout *> {m_detail->layout(), inputPane->layout(), resultPane->layout(), m_formLayout})
        state->CaptureLayout(layout);
    if (QWidget *contents = m_formScroll->widget())
        state->CaptureLayout(contents->layout());
    // The page fits its window: the scroll area holding the workspace shows no bars.
    if (QScrollArea *outer = EnclosingScrollArea(this)) {
        state->Capture(outer);
        outer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        outer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    m_detail->setProperty("layoutMode", QStringLiteral("severance"));
    SetStyleSheetIfChanged(m_tabBar,
                           m_tabBar->styleSheet()
                               + QStringLiteral("QTabBar#smartTaxScenario::tab{padding:0 6px;border:1px solid "
                                                "#C7D9EE;}QTabBar#smartTaxScenario::tab:selected:focus{"
                                                "padding:0 5px;border:2px solid #4C8DD9;}"));
    auto detailLayout = static_cast<QVBoxLayout *>(m_detail->layout());
    detailLayout->setContentsMargins(24, 37, 24, 12);
    detailLayout->setSpacing(6);
    for (QWidget *widget :
         std::initializer_list<QWidget *> {m_pageDescription, m_inputTitle, m_resultTitle, m_statusLabel,
                                           m_detail->findChild<QWidget *>(QStringLiteral("smartTaxMuted"))})
        if (widget)
            widget->hide();
    for (QWidget *pane : {inputPane, resultPane}) {
        pane->layout()->setContentsMargins(0, 0, 0, 0);
        pane->layout()->setSpacing(4);
        pane->setStyleSheet(QStringLiteral("QFrame#smartTaxPanel{background:transparent;border:0;}"));
    }
    HideLayoutWidgets(m_formLayout);
    m_formLayout->setSpacing(0);
    m_formLayout->setAlignment(Qt::Alignment());
    m_inputForm->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (QWidget *contents = m_formScroll->widget())
        contents->layout()->setAlignment(Qt::Alignment());
    m_formScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto panel = new SeveranceUi::Panel(m_fieldRows, m_fieldEditors, m_fieldLabels, m_currentUnit, m_inputForm);
    hosts.severance = panel;
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel->inputsChanged = [this] {
        if (m_currentId == QLatin1String("severance"))
            Invalidate();
    };
    m_formLayout->addWidget(panel, 1);
    panel->show();

    for (QPushButton *button : {m_calculateButton, m_clearResultButton}) {
        // The size after the style sheet, whose min-height would lower it.
        SetStyleSheetIfChanged(
            button, button->styleSheet() + QStringLiteral("QPushButton{min-height:0;padding:0 16px;font-size:14px;}"));
        button->setFixedSize(145, 36);
    }
    if (auto gap = actionHost->findChild<QWidget *>(QStringLiteral("actionGapSpacer")))
        gap->setFixedWidth(180);
    m_copyButton->hide();
    m_exportButton->hide();
    m_reportButton->hide();
    m_resultBrowser->setMinimumHeight(0);
    m_resultBrowser->setMaximumHeight(QWIDGETSIZE_MAX);
    m_resultBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_resultBrowser->setToolTip(QString());

    // The help links, before the stretch of the result action row.
    static const char *const help[][2] = {{"补偿金免个税?", "bcjmgs"},       {"N和N+1指什么?", "norn1"},
                                          {"合同到期要给补偿吗?", "ldhtdq"}, {"辞退不给补偿金解除流程", "nobc"},
                                          {"不胜任工作解除流程", "bsrgz"},   {"客观情况变化解除流程", "kgbh"}};
    QHBoxLayout *row = ResultActionRow(resultPane, m_copyButton);
    for (int n = 0; n < 6; ++n) {
        auto button = new QPushButton(Text(help[n][0]), resultPane);
        button->setObjectName(QStringLiteral("severanceHelp_%1").arg(n));
        button->setFixedHeight(24);
        AddFooterReadingLink(button, QLatin1String(help[n][1]));
        if (row)
            row->insertWidget(qMax(0, row->count() - 1), button);
        hosts.severanceLinks << button;
    }

    // The saved region comes back with its amounts and departure type.
    const QVariantMap saved = m_savedStates.value(QStringLiteral("severance"));
    if (QComboBox *region = panel->RegionCombo(); region && saved.contains(QStringLiteral("_severanceRegion"))) {
        const QSignalBlocker blocker(region);
        region->setCurrentIndex(
            qBound(0, saved.value(QStringLiteral("_severanceRegion")).toInt(), region->count() - 1));
    }
    panel->ApplyAmountChoice();
    auto departure = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("departure")));
    panel->SelectDepartureType(departure ? departure->currentData().toInt() : -1);
    LayoutScenarioPage();
}
