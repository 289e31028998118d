// Social contributions and special deductions confirmed in their dialogs and
// written back into the salary pages; the contribution modes of annual
// planning and its request. A dialog runs a nested event loop, so a write-back
// first checks that the page (and where asked the result generation) is
// still the one the dialog was opened for.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"
#include "smarttax/payroll/deduction_items_dialog.h"
#include "smarttax/payroll/social_contribution_dialog.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/smart_tax_calculation_thread.h"
#include "widgets/field_marks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

using namespace smarttax;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Cents(qint64 cents)
{
    return QString::number(double(cents) / 100.0, 'f', 2);
}

bool IsLinkedPage(const QString &id)
{
    return id == QLatin1String("annual-planning");
}

}   // namespace

void SmartTaxWorkspace::WriteFieldValue(const QString &key, double yuan, bool amount)
{
    auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(key));
    if (!line)
        return;
    QString text;
    if (!amount || m_currentId == QLatin1String("internet-labor") || m_currentUnit == 0)
        text = QString::number(yuan, 'f', 2);
    else
        text = QString::number(yuan / 10000.0, 'f', 6);
    const QSignalBlocker blocker(line);
    line->setText(text);
}

int SmartTaxWorkspace::LinkedMode() const
{
    auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("linked")));
    return combo ? combo->currentData().toInt() : 0;
}

void SmartTaxWorkspace::SetLinkedSocialSlot(bool checked)
{
    SetLinkedMode(checked ? 1 : 0);
}

void SmartTaxWorkspace::SetLinkedBothSlot(bool checked)
{
    SetLinkedMode(checked ? 2 : 0);
}

void SmartTaxWorkspace::SetLinkedMode(int mode)
{
    auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("linked")));
    if (!IsLinkedPage(m_currentId) || !combo)
        return;
    if (mode <= 0) {
        combo->setCurrentIndex(combo->findData(0));
        UpdateAnnualPlanningHints();
        return;
    }
    ConfirmAnnualSocialSettings(mode);
}

bool SmartTaxWorkspace::ConfirmAnnualSocialSettings(int mode)
{
    if (!IsLinkedPage(m_currentId))
        return false;
    SmartTaxPanelHosts &hosts = *m_hosts;
    SocialContributionDialog dialog(hosts.annualSocialChoice, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The page may have been rebuilt while the dialog was open.
    auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("linked")));
    if (!IsLinkedPage(m_currentId))
        return false;
    if (!accepted) {
        const int current = combo ? combo->currentData().toInt() : 0;
        for (const char *name : {"sampleLinkedSocial", "sampleLinkedBoth"}) {
            if (auto box = findChild<QCheckBox *>(QLatin1String(name))) {
                const QSignalBlocker blocker(box);
                box->setChecked(current == (name[12] == 'S' ? 1 : 2));
            }
        }
        return false;
    }
    const SocialContributionChoice &choice = dialog.Choice();
    hosts.annualSocialChoice = choice;
    if (combo && combo->currentData().toInt() != mode) {
        if (mode == 1) {
            if (auto fund = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("fund")))) {
                const QSignalBlocker blocker(fund);
                fund->clear();
            }
        }
        combo->setCurrentIndex(combo->findData(mode));
    }
    WriteFieldValue(QStringLiteral("socialMin"), choice.hasActualBases ? choice.actualSocialBase : choice.socialBaseMin, true);
    WriteFieldValue(QStringLiteral("socialMax"), choice.hasActualBases ? choice.actualSocialBase : choice.socialBaseMax, true);
    WriteFieldValue(QStringLiteral("pensionRate"), choice.items[0].employeeRate, false);
    WriteFieldValue(QStringLiteral("medicalRate"), choice.items[1].employeeRate, false);
    WriteFieldValue(QStringLiteral("unemploymentRate"), choice.items[2].employeeRate, false);
    WriteFieldValue(QStringLiteral("fundMin"), choice.hasActualBases ? choice.actualHousingBase : choice.housingBaseMin, true);
    WriteFieldValue(QStringLiteral("fundMax"), choice.hasActualBases ? choice.actualHousingBase : choice.housingBaseMax, true);
    WriteFieldValue(QStringLiteral("fundRate"), choice.items[5].employeeRate, false);
    WriteFieldValue(QStringLiteral("extraFundRate"), choice.items[6].employeeRate, false);
    Invalidate();
    UpdateAnnualPlanningHints();
    m_statusLabel->setText(Text("已确认 %1 参数 v%2；输入年收入后自动更新个人缴费，点击“测算”查看完整方案。")
                               .arg(choice.regionName)
                               .arg(choice.version));
    return true;
}

void SmartTaxWorkspace::UpdateAnnualPlanningHints()
{
    if (!IsLinkedPage(m_currentId))
        return;
    const int mode = LinkedMode();
    const bool configured = !m_hosts->annualSocialChoice.regionId.isEmpty();
    const bool shown = !m_resultHtml.isEmpty();
    const int computed = shown ? 2 : 1;
    if (auto social = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("social")))) {
        social->setPlaceholderText(QString());
        if (mode >= 1 && configured) {
            SetComputedFieldState(social, computed, true);
            social->setAccessibleDescription(Text("根据年收入和地区规则测算，只读"));
        } else {
            SetComputedFieldState(social, 0, true);
            social->setAccessibleDescription(Text("必选：请选择模式并确认社保配置"));
        }
    }
    if (auto fund = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("fund")))) {
        fund->setPlaceholderText(QString());
        if (mode == 1) {
            ClearComputedFieldState(fund);
            fund->setReadOnly(false);
            fund->setAccessibleDescription(Text("仅社保联动模式：选填，留空按 0"));
        } else if (mode == 2 && configured) {
            SetComputedFieldState(fund, computed, true);
            fund->setAccessibleDescription(Text("根据方案月工资和地区规则测算，只读"));
        } else {
            SetComputedFieldState(fund, 0, true);
            fund->setAccessibleDescription(Text("选择双联动模式后由程序计算"));
        }
    }
    if (auto special = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("special")))) {
        special->setPlaceholderText(QString());
        if (m_hosts->annualDeductionChoice.confirmed)
            SetComputedFieldState(special, 1, false);
        else
            ClearComputedFieldState(special);
    }
}

void SmartTaxWorkspace::ApplyLinkedContributions(const SmartTaxResult &result)
{
    const int mode = LinkedMode();
    for (const SmartTaxResultRow &row : result.rows) {
        if (row.key == QLatin1String("adjustedSocial"))
            WriteFieldValue(QStringLiteral("social"), row.amount, true);
        else if (row.key == QLatin1String("adjustedFund") && mode == 2)
            WriteFieldValue(QStringLiteral("fund"), row.amount, true);
    }
    UpdateAnnualPlanningHints();
}

void SmartTaxWorkspace::ClearLinkedContributionInputs()
{
    if (!IsLinkedPage(m_currentId))
        return;
    if (auto social = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("social")))) {
        const QSignalBlocker blocker(social);
        social->clear();
    }
    if (LinkedMode() != 1) {
        if (auto fund = qobject_cast<QLineEdit *>(m_fieldEditors.value(QStringLiteral("fund")))) {
            const QSignalBlocker blocker(fund);
            fund->clear();
        }
    }
}

bool SmartTaxWorkspace::CollectAnnualPlanningRequest(SmartTaxRequest &request, QString *message, QString *failingKey)
{
    const SmartTaxPanelHosts &hosts = *m_hosts;
    request = SmartTaxRequest();
    request.scenarioId = QStringLiteral("annual-planning");
    request.unit = m_currentUnit;
    const auto fail = [message, failingKey](const QString &text, const QString &key) {
        *message = text;
        *failingKey = key;
        return false;
    };
    const int mode = LinkedMode();
    if (!m_fieldEditors.value(QStringLiteral("linked")) || mode == 0 || hosts.annualSocialChoice.regionId.isEmpty())
        return fail(Text("请选择一种社保缴费模式，并在社保配置窗口点“确定”。"), QStringLiteral("linked"));
    QString check;
    if (!VerifySocialRegionCurrent(hosts.annualSocialChoice, &check))
        return fail(check, QStringLiteral("social"));
    request.socialConfirmed = true;
    request.socialRequired = true;
    request.socialChoice = hosts.annualSocialChoice;
    if (hosts.annualDeductionChoice.confirmed) {
        if (!hosts.annualDeductionChoice.MatchesCurrentRules(&check))
            return fail(check, QStringLiteral("special"));
        request.deductionChoice = hosts.annualDeductionChoice;
    }
    for (const ScenarioField &field : CurrentScenario().fields) {
        if (field.key == QLatin1String("social") || (field.key == QLatin1String("fund") && mode == 2)) {
            request.values.insert(field.key, 0);   // the calculation derives them
            continue;
        }
        QWidget *editor = m_fieldEditors.value(field.key);
        if (auto combo = qobject_cast<QComboBox *>(editor)) {
            request.values.insert(field.key, combo->currentData().toDouble());
            continue;
        }
        auto line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            return fail(Text("年薪输入不完整，请重新打开本页。"), field.key);
        const QString text = line->text().trimmed();
        if (text.isEmpty() && (field.key == QLatin1String("special") || field.key == QLatin1String("fund"))) {
            request.values.insert(field.key, 0);
            continue;
        }
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return fail(Text("请为“%1”填写有效数字。").arg(field.label), field.key);
        request.values.insert(field.key, value);
    }
    message->clear();
    failingKey->clear();
    return true;
}

// --- The dialog slots of the salary pages -------------------------------------

void SmartTaxWorkspace::ConfigureSocialSlot()
{
    if (m_currentId == QLatin1String("people-planning"))
        EditPeopleSocial();
    else if (IsLinkedPage(m_currentId))
        ConfirmAnnualSocialSettings(LinkedMode());
}

// Runs the social dialog on a stored choice; false when cancelled or when the
// page moved on (with sameGeneration, also when the result generation did).
bool SmartTaxWorkspace::EditSocialChoice(SocialContributionChoice &stored, bool sameGeneration, bool verify)
{
    const QString page = m_currentId;
    const quint64 generation = m_resultGeneration;
    SocialContributionDialog dialog(stored, this);
    if (dialog.exec() != QDialog::Accepted || m_currentId != page)
        return false;
    if (sameGeneration && m_resultGeneration != generation)
        return false;
    QString message;
    if (verify && !VerifySocialRegionCurrent(dialog.Choice(), &message)) {
        ShowInputError(message, QStringLiteral("social"));
        return false;
    }
    stored = dialog.Choice();
    const SocialContributionAmounts amounts = ComputeSocialContribution(stored, 0);
    WriteFieldValue(QStringLiteral("social"), double(amounts.employeeSocialCents) / 100.0, true);
    WriteFieldValue(QStringLiteral("fund"), double(amounts.employeeHousingCents) / 100.0, true);
    Invalidate();
    return true;
}

bool SmartTaxWorkspace::EditDeductionChoice(DeductionChoice &stored, bool sameGeneration, bool verify)
{
    const QString page = m_currentId;
    const quint64 generation = m_resultGeneration;
    DeductionItemsDialog dialog(stored, this);
    if (dialog.exec() != QDialog::Accepted || m_currentId != page)
        return false;
    if (sameGeneration && m_resultGeneration != generation)
        return false;
    QString message;
    if (verify && !dialog.Choice().MatchesCurrentRules(&message)) {
        ShowInputError(message, QStringLiteral("special"));
        return false;
    }
    stored = dialog.Choice();
    WriteFieldValue(QStringLiteral("special"), double(stored.amounts.monthlyCents) / 100.0, true);
    Invalidate();
    return true;
}

void SmartTaxWorkspace::EditPlanningDeductions()
{
    if (m_currentId == QLatin1String("people-planning")) {
        EditPeopleDeductions();
        return;
    }
    if (!IsLinkedPage(m_currentId))
        return;
    DeductionChoice &choice = m_hosts->annualDeductionChoice;
    if (!EditDeductionChoice(choice, false, false))
        return;
    UpdateAnnualPlanningHints();
    m_statusLabel->setText(
        Text("已确认扣除项 v%1：专项附加 %2 元/月；面板月均 %3 元。逐月项目暂按发薪月数适用，年度项目仅计一次，资格须复核。")
            .arg(choice.rules.version)
            .arg(Cents(choice.amounts.monthlyCents), Cents(choice.amounts.averageMonthlyCents)));
}

void SmartTaxWorkspace::EditIncomeFormsSocial()
{
    if (m_currentId != QLatin1String("income-forms"))
        return;
    if (EditSocialChoice(m_hosts->incomeFormsSocialChoice, false, false))
        m_statusLabel->setText(Text("已确认 %1 社保公积金；本页按回填的固定月金额比较四种收入方式。")
                                   .arg(m_hosts->incomeFormsSocialChoice.regionName));
}

void SmartTaxWorkspace::EditIncomeFormsDeductions()
{
    if (m_currentId != QLatin1String("income-forms"))
        return;
    if (EditDeductionChoice(m_hosts->incomeFormsDeductionChoice, false, false))
        m_statusLabel->setText(Text("已回填月度专项附加扣除 %1 元；按本页原模型计算。")
                                   .arg(Cents(m_hosts->incomeFormsDeductionChoice.amounts.monthlyCents)));
}

void SmartTaxWorkspace::EditIntermediarySocial()
{
    if (m_currentId != QLatin1String("intermediary"))
        return;
    if (EditSocialChoice(m_hosts->intermediarySocialChoice, true, true))
        m_statusLabel->setText(Text("已按 %1 最低基数回填个人月社保、公积金，可手工修改。")
                                   .arg(m_hosts->intermediarySocialChoice.regionName));
}

void SmartTaxWorkspace::EditIntermediaryDeductions()
{
    if (m_currentId == QLatin1String("intermediary"))
        EditDeductionChoice(m_hosts->intermediaryDeductionChoice, false, false);
}

void SmartTaxWorkspace::EditInternetLaborSocial()
{
    if (m_currentId != QLatin1String("internet-labor"))
        return;
    if (EditSocialChoice(m_hosts->internetLaborSocialChoice, true, true))
        m_statusLabel->setText(Text("已确认 %1 社保与公积金；本页使用每月个人承担金额。")
                                   .arg(m_hosts->internetLaborSocialChoice.regionName));
}

void SmartTaxWorkspace::EditInternetLaborDeductions()
{
    if (m_currentId != QLatin1String("internet-labor"))
        return;
    if (EditDeductionChoice(m_hosts->internetLaborDeductionChoice, true, true))
        m_statusLabel->setText(Text("已确认每月专项附加扣除 %1 元。")
                                   .arg(Cents(m_hosts->internetLaborDeductionChoice.amounts.monthlyCents)));
}

void SmartTaxWorkspace::EditPeopleSocial()
{
    if (m_currentId != QLatin1String("people-planning"))
        return;
    if (!EditSocialChoice(m_hosts->peopleSocialChoice, true, true))
        return;
    const QString description = Text("按弹窗最低基数回填的个人月缴费；本页按固定金额测算，可手工修改");
    for (const char *key : {"social", "fund"}) {
        if (QWidget *editor = m_fieldEditors.value(QLatin1String(key)))
            editor->setAccessibleDescription(description);
    }
    SyncPeopleContributions();
    m_statusLabel->setText(Text("已按 %1 最低基数回填个人月社保、公积金；多人规划沿用每月固定金额。")
                               .arg(m_hosts->peopleSocialChoice.regionName));
}

void SmartTaxWorkspace::EditPeopleDeductions()
{
    if (m_currentId != QLatin1String("people-planning"))
        return;
    if (!EditDeductionChoice(m_hosts->peopleDeductionChoice, true, true))
        return;
    if (QWidget *editor = m_fieldEditors.value(QStringLiteral("special")))
        editor->setAccessibleDescription(Text("本页只使用每月专项附加扣除；其他扣除和年度扣除未纳入多人规划"));
    SyncPeopleContributions();
    m_statusLabel->setText(Text("已回填每月专项附加扣除 %1 元；其他扣除和年度扣除不纳入本页计算。")
                               .arg(Cents(m_hosts->peopleDeductionChoice.amounts.monthlyCents)));
}

// The confirmed choices of the intermediary, income-forms and internet-labour
// pages, checked again before a calculation starts.
bool SmartTaxWorkspace::CheckPageChoices(QString *message, QString *failingKey) const
{
    const SmartTaxPanelHosts &hosts = *m_hosts;
    const QString &id = m_currentId;
    const auto check = [message, failingKey](const SocialContributionChoice &social, const DeductionChoice &deduction,
                                             bool required) {
        QString text;
        if (required && social.regionId.isEmpty()) {
            *message = Text("请先通过社保公积金弹窗确认本页扣除条件。");
            *failingKey = QStringLiteral("social");
            return false;
        }
        if (!social.regionId.isEmpty() && !VerifySocialRegionCurrent(social, &text)) {
            *message = text.isEmpty() ? Text("请先通过社保公积金弹窗确认本页扣除条件。") : text;
            *failingKey = QStringLiteral("social");
            return false;
        }
        if ((required || deduction.confirmed) && !(deduction.confirmed && deduction.MatchesCurrentRules(&text))) {
            *message = text.isEmpty() ? Text("请先通过专项附加扣除弹窗确认本页扣除条件。") : text;
            *failingKey = QStringLiteral("special");
            return false;
        }
        return true;
    };
    if (id == QLatin1String("intermediary"))
        return check(hosts.intermediarySocialChoice, hosts.intermediaryDeductionChoice, false);
    if (id == QLatin1String("income-forms"))
        return check(hosts.incomeFormsSocialChoice, hosts.incomeFormsDeductionChoice, false);
    if (id == QLatin1String("internet-labor") && !property("internetLaborMonthlyOnly").toBool())
        return check(hosts.internetLaborSocialChoice, hosts.internetLaborDeductionChoice, true);
    return true;
}

// --- The background preview of annual planning --------------------------------

void SmartTaxWorkspace::ScheduleAnnualPreview()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    ++hosts.previewGeneration;
    if (!IsLinkedPage(m_currentId))
        return;
    if (!hosts.previewTimer) {
        hosts.previewTimer = new QTimer(this);
        hosts.previewTimer->setSingleShot(true);
        connect(hosts.previewTimer, &QTimer::timeout, this, &SmartTaxWorkspace::StartAnnualPreview);
    }
    hosts.previewTimer->start(300);
}

void SmartTaxWorkspace::StopAnnualPreview()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    ++hosts.previewGeneration;
    hosts.previewRerunRequested = false;
    if (hosts.previewTimer)
        hosts.previewTimer->stop();
}

void SmartTaxWorkspace::StartAnnualPreview()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (hosts.previewTimer)
        hosts.previewTimer->stop();
    if (!IsLinkedPage(m_currentId) || !m_detail->isVisible() || !m_resultHtml.isEmpty())
        return;
    if (hosts.previewThread || m_calculationThread) {
        hosts.previewRerunRequested = true;
        return;
    }
    SmartTaxRequest request;
    QString message;
    QString key;
    if (!CollectAnnualPlanningRequest(request, &message, &key)) {
        ClearLinkedContributionInputs();
        m_statusLabel->setText(message);
        return;
    }
    hosts.previewStartedUnder = hosts.previewGeneration;
    hosts.previewUnit = request.unit;
    hosts.previewThread = new SmartTaxCalculationThread(request, this);
    connect(hosts.previewThread, &QThread::finished, this, &SmartTaxWorkspace::FinishAnnualPreview);
    hosts.previewThread->start(QThread::InheritPriority);
}

void SmartTaxWorkspace::FinishAnnualPreview()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    SmartTaxCalculationThread *thread = hosts.previewThread;
    if (!thread)
        return;
    const SmartTaxResult result = thread->Result();
    thread->deleteLater();
    hosts.previewThread = nullptr;
    if (hosts.previewStartedUnder == hosts.previewGeneration && IsLinkedPage(m_currentId) && m_detail->isVisible()
        && !m_calculationThread && m_resultHtml.isEmpty() && m_currentUnit == hosts.previewUnit) {
        SmartTaxRequest again;
        QString message;
        QString key;
        if (CollectAnnualPlanningRequest(again, &message, &key) && result.ok) {
            ApplyLinkedContributions(result);
            m_statusLabel->setText(Text("已按规划月工资更新个人缴费，点击“测算”查看完整方案。"));
        } else {
            ClearLinkedContributionInputs();
            m_statusLabel->setText(message.isEmpty() ? result.message : message);
        }
    }
    ReplayAnnualPreview();
}

void SmartTaxWorkspace::ReplayAnnualPreview()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (hosts.previewRerunRequested && hosts.previewTimer && !hosts.previewTimer->isActive()) {
        hosts.previewRerunRequested = false;
        hosts.previewTimer->start(0);
    }
}

void SmartTaxWorkspace::ReleaseAnnualPreview()
{
    SmartTaxPanelHosts &hosts = *m_hosts;
    if (!hosts.previewThread)
        return;
    disconnect(hosts.previewThread, nullptr, this, nullptr);
    hosts.previewThread->wait();
    delete hosts.previewThread;
    hosts.previewThread = nullptr;
}
