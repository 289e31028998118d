// The result: units, calculating off the GUI thread, showing and clearing
// the result, and its copy, export, report and help links.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/dialogs/scenario_help_dialog.h"
#include "smarttax/dialogs/tax_parameter_dialog.h"
#include "smarttax/payroll/batch_planning_workbook.h"
#include "smarttax/payroll/records/record_csv.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/panels/entities/widgets/individual_tax_panel.h"
#include "smarttax/panels/salaries/widgets/retirement_panel.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/smart_tax_calculation_thread.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "smarttax/workspace/workspace_page_rules.h"
#include "platform/desktop/default_application.h"
#include "widgets/save_path_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

const QColor kIdleColour(QStringLiteral("#315A80"));

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

void SmartTaxWorkspace::ChangeUnit(int index)
{
    if (ChangeUnitInPanel(index))
        return;
    const QString id = m_currentId;
    const auto snap = [this](int unit) {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(unit);
    };
    if (id == QLatin1String("company-closure")) {
        m_currentUnit = 0;
        snap(0);
        for (const ScenarioField &field : CurrentScenario().fields) {
            if (field.kind == FieldKind::Amount && m_fieldLabels.value(field.key))
                m_fieldLabels.value(field.key)->setText(field.label);
        }
        return;
    }
    if (id == QLatin1String("affiliation")) {
        m_currentUnit = 1;
        snap(1);
        return;
    }
    // The individual-business panel works in yuan as well.
    if (YuanOnly(id) || id == QLatin1String("invoice-general") || id == QLatin1String("invoice-small")
        || (IsIndividualTaxScenario(id) && m_hosts->individual)) {
        m_currentUnit = 0;
        snap(0);
        return;
    }
    const int n = index != 0 ? 1 : 0;
    if (n == m_currentUnit)
        return;
    const SmartTaxScenario &scenario = CurrentScenario();
    if (!ConvertRecordAmounts(n, true)) {
        snap(m_currentUnit);
        ShowInputError(Text("请先修正股东表中的无效金额，再切换单位。"), QString());
        return;
    }
    for (const ScenarioField &field : scenario.fields) {
        auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(field.key));
        if (field.kind != FieldKind::Amount || !line || line->text().trimmed().isEmpty())
            continue;
        if (!IsExactAmount(line->text(), m_currentUnit)) {
            snap(m_currentUnit);
            ShowInputError(Text("请先为“%1”填写精确到分的有效金额，再切换单位。").arg(field.label), field.key);
            return;
        }
    }
    m_unitConverting = true;
    for (const ScenarioField &field : scenario.fields) {
        if (field.kind != FieldKind::Amount)
            continue;
        if (auto line = qobject_cast<QLineEdit *>(m_fieldEditors.value(field.key))) {
            QString text = line->text();
            if (ConvertAmountText(&text, n))
                line->setText(text);
        }
        if (!IsUpliftOrAnnualPlanning(id)) {
            // A label the page gave its own text (the cards, the compact
            // rows) keeps it; its unit mark follows the unit instead.
            QLabel *label = m_fieldLabels.value(field.key);
            if (label && label->text() == UnitLabel(field.label, m_currentUnit))
                label->setText(UnitLabel(field.label, n));
        } else if (QWidget *row = m_fieldRows.value(field.key)) {
            if (auto unit = row->findChild<QLabel *>(QStringLiteral("smartTaxSampleUnit")))
                unit->setText(n == 1 ? Text("万元") : Text("元"));
        }
    }
    ConvertRecordAmounts(n, false);
    m_currentUnit = n;
    m_unitConverting = false;
    SyncPeopleContributions();
    Invalidate();
}

// --- Result clearing ------------------------------------------------------

void SmartTaxWorkspace::Invalidate()
{
    if (InvalidateOwnedPanel())
        return;
    if (m_shareholderTable && m_shareSummary)
        CheckShareholders();
    ClearResult();
    ScheduleAnnualPreview();   // the preview follows 300 ms after the last edit
}

void SmartTaxWorkspace::ClearResult()
{
    if (!m_documentScenarioId.isEmpty()) {
        m_documentValues.clear();
        m_documentScenarioId.clear();
        RefreshDocumentButtons();
    }
    StopAnnualPreview();
    if (ClearOwnedPanelResult() || ClearIndividualCompanyResult() || ClearPagePanelResult()
        || ClearSalaryRaiseResult() || ClearBatchResult())
        return;
    const bool hadResult = !m_resultHtml.isEmpty();
    const QString id = m_currentId;
    m_resultBrowser->FinishReveal();
    ClearInputErrors();
    m_reportButton->setEnabled(false);
    if (id == QLatin1String("equity-structure") || id == QLatin1String("income-forms"))
        m_reportButton->hide();   // elsewhere the page header decides whether it shows
    if (id == QLatin1String("equity-structure"))
        m_exportButton->hide();   // the report it keeps went with the result
    ++m_resultGeneration;
    m_resultHtml.clear();
    if (IsTimedScenario(id)) {
        m_elapsedLabel->clear();
        m_calculationClock.invalidate();
    }
    if (m_hosts->overlay)
        m_hosts->overlay->InvalidateResult();
    ClearLinkedContributionInputs();
    UpdateAnnualPlanningHints();
    m_exportButton->setEnabled(false);
    m_copyButton->setEnabled(false);
    m_annualMonthly->hide();
    if (id == QLatin1String("annual-planning")) {
        StopAnnualPlaceholder();
        m_headerSpacer->setFixedHeight(79);
        m_resultBrowser->setMinimumHeight(130);   // until a plan fits it to its text
        m_resultBrowser->setMaximumHeight(130);
    }
    m_clearResultButton->setEnabled(id == QLatin1String("equity-structure") || id == QLatin1String("company-closure"));
    StyleResultBrowser(m_resultBrowser, 0);
    m_resultBrowser->setHtml(QString());
    ClearModeCardResults();
    ClearPageExtrasResult(hadResult);
    ClearPeopleResults();
    const QString message = hadResult ? Text("参数已变更，之前的计算结果已失效。请重新计算。")
                                      : Text("尚未测算。填写参数后，点击“%1”查看结果。").arg(m_calculateButton->text());
    m_resultBrowser->SetStatus(id == QLatin1String("annual-planning") ? QString() : message, kIdleColour);
    if (id == QLatin1String("annual-planning"))
        m_resultBrowser->setAccessibleDescription(message);
    m_statusLabel->setText(m_calculationThread ? Text("参数已更改，正在完成的旧计算将被忽略。")
                                               : Text("参数已更新，请开始计算。"));
    FinishPageResultClearing(hadResult);
    RefreshDocumentButtons();
    LayoutScenarioPage();
}

// --- Calculation ----------------------------------------------------------

void SmartTaxWorkspace::Calculate()
{
    if (CalculateInPanel())
        return;   // the page's panel calculates itself
    if (m_calculationThread || IsBatchCalculationBlocked())
        return;   // one calculation at a time; a second press is ignored
    ClearResult();
    const SmartTaxScenario &scenario = CurrentScenario();
    SmartTaxRequest request;
    request.scenarioId = scenario.id;
    request.unit = m_currentUnit;
    bool filledByPanel = false;
    if (!FillPanelRequest(request, &filledByPanel))
        return;
    for (const ScenarioField &field : scenario.fields) {
        if (filledByPanel)
            break;
        if (scenario.id == QLatin1String("internet-labor") && field.key == QLatin1String("salaryAnnual")
            && qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("employed")))
            && ComboValue(QStringLiteral("employed")) == 0) {
            request.values.insert(field.key, 0);
            continue;
        }
        if (scenario.id == QLatin1String("severance") && field.key == QLatin1String("lastSalary")
            && qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("departure")))
            && ComboValue(QStringLiteral("departure")) != 5) {
            request.values.insert(field.key, 0);
            continue;
        }
        QWidget *editor = m_fieldEditors.value(field.key);
        if (auto combo = qobject_cast<QComboBox *>(editor)) {
            request.values.insert(field.key, combo->currentData().toDouble());
        } else if (auto date = qobject_cast<QDateEdit *>(editor)) {
            const QDate d = date->date();
            request.values.insert(field.key, double(d.year() * 10000 + d.month() * 100 + d.day()));
        } else {
            auto line = qobject_cast<QLineEdit *>(editor);
            const QString text = line ? line->text() : QString();
            double value = 0;
            const bool number = ReadPlainNumber(text, &value);
            if (scenario.id == QLatin1String("property-rental") && field.key == QLatin1String("rent")
                && (text.trimmed().isEmpty() || (number && value == 0))) {
                ShowInputError(Text("请输入月租金"), field.key);
                return;
            }
            if (!number) {
                ShowInputError(Text("请为“%1”填写有效数字。").arg(field.label), field.key);
                return;
            }
            request.values.insert(field.key, value);
        }
    }
    if (!ReadShareholders(request) || !ReadRecords(request))
        return;
    m_calculationGeneration = m_resultGeneration;
    if (request.scenarioId == QLatin1String("company-closure"))
        m_statusLabel->show();   // the report's progress and where it opened
    m_calculationScenario = request.scenarioId;
    m_calculationThread = new SmartTaxCalculationThread(request, this);
    connect(m_calculationThread, &QThread::finished, this, &SmartTaxWorkspace::CalculationFinished);
    m_calculateButton->setEnabled(false);
    m_statusLabel->setText(Text("正在计算…"));
    if (IsTimedScenario(request.scenarioId)) {
        m_calculationClock.start();
        m_elapsedLabel->setText(Text("正在测算…"));
    }
    m_calculationThread->start(QThread::InheritPriority);
    StartedPanelCalculation();
}

void SmartTaxWorkspace::CalculationFinished()
{
    SmartTaxCalculationThread *thread = m_calculationThread;
    if (!thread)
        return;
    const SmartTaxResult result = thread->Result();
    thread->deleteLater();
    m_calculationThread = nullptr;
    m_calculateButton->setEnabled(true);
    // A preview asked for while this ran goes ahead whatever becomes of the result.
    if (m_currentId == QLatin1String("annual-planning"))
        ReplayAnnualPreview();
    FollowBatchImport();   // whatever follows, a running record import keeps it off
    const bool dropped = m_resultGeneration != m_calculationGeneration || m_currentId != m_calculationScenario;
    if (!dropped && m_calculationScenario == QLatin1String("intermediary"))
        ShowCalculationTime();
    // The retirement panel shows its result without the checks and the
    // documents below; an individual-company page left for the home drops it.
    const bool retirement = RetirementUi::IsRetirementScenario(m_calculationScenario) && m_hosts->retirement;
    if (!dropped && !retirement) {
        if (m_calculationScenario == QLatin1String("individual-company") && m_detail->isHidden()) {
            ClearResult();
            return;
        }
        // Reference data that changed meanwhile is named before the answer,
        // also when the calculation itself failed.
        if (!MultiSourceReferenceStillCurrent())
            return;
        if (!ReferenceChoicesStillCurrent(result))
            return;
        if (result.ok)
            UpdateDocumentData(result);
    }
    if (FinishPanelCalculation(result, dropped))
        return;
    if (dropped) {
        // The inputs moved on while it ran: the result belongs to old inputs.
        m_statusLabel->setText(Text("参数或场景已更改，请重新计算。"));
        return;
    }
    if (!result.ok) {
        ShowInputError(result.message, result.failingKey);
        return;
    }
    ShowPageResult(result);
}

bool SmartTaxWorkspace::IsTimedScenario(const QString &scenarioId)
{
    return scenarioId == QLatin1String("boss-income") || scenarioId == QLatin1String("intermediary");
}

void SmartTaxWorkspace::ShowCalculationTime()
{
    if (m_calculationClock.isValid())
        m_elapsedLabel->setText(
            Text("计算耗时：%1秒").arg(QString::number(m_calculationClock.elapsed() / 1000.0, 'f', 2)));
}

ChoiceTexts SmartTaxWorkspace::PageChoiceTexts() const
{
    ChoiceTexts texts;
    for (auto it = m_fieldEditors.constBegin(); it != m_fieldEditors.constEnd(); ++it) {
        if (auto combo = qobject_cast<QComboBox *>(it.value())) {
            QHash<double, QString> &items = texts[it.key()];
            for (int i = 0; i < combo->count(); ++i)
                items.insert(combo->itemData(i).toDouble(), combo->itemText(i));
        }
    }
    return texts;
}

void SmartTaxWorkspace::CopyResult()
{
    if (!m_resultHtml.isEmpty())
        QApplication::clipboard()->setText(m_resultBrowser->toPlainText());
}

// --- Export, report and help ----------------------------------------------

void SmartTaxWorkspace::SetSavePathChooser(
    std::function<QString(const QString &, const QString &, const QString &, const QString &)> chooser)
{
    m_savePathChooser = std::move(chooser);
}

void SmartTaxWorkspace::SetUrlOpener(std::function<bool(const QUrl &)> opener)
{
    m_urlOpener = std::move(opener);
}

bool SmartTaxWorkspace::WriteExport(const QString &path, QString *error)
{
    bool written = false;
    if (WritePanelExport(path, error, &written))
        return written;
    if (m_resultHtml.isEmpty()) {
        *error = Text("当前参数尚无有效计算结果。");
        return false;
    }
    const QString suffix = QFileInfo(path).suffix();
    QByteArray content;
    if (m_currentId == QLatin1String("batch-planning")
        && suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0) {
        content = BuildBatchPlanningResultXlsx(m_lastResult, error);
        if (content.isEmpty())
            return false;
    } else if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        content = HtmlTablesToCsv(m_resultHtml);
    } else {
        content = m_resultHtml.toUtf8();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void SmartTaxWorkspace::Export()
{
    if (m_resultHtml.isEmpty())
        return;
    const QString sheet = m_resultHtml;
    const bool batch = m_currentId == QLatin1String("batch-planning");
    const QString suffix = batch ? QStringLiteral("xlsx") : QStringLiteral("html");
    const QString filter =
        batch ? Text("Excel 工作簿 (*.xlsx)") : Text("HTML 完整测算单 (*.html);;CSV 表格数据 (*.csv)");
    const QString title = batch ? Text("导出批量工资测算结果") : Text("保存测算单");
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(Text("智能算税_%1_%2.%3")
                          .arg(CurrentScenario().title,
                               QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd_HHmmss")),
                               suffix));
    QString path;
    if (m_savePathChooser) {
        path = m_savePathChooser(title, suggested, filter, suffix);
    } else {
        // A bare name takes the chosen filter's suffix, so a CSV choice writes
        // CSV; a typed suffix decides the format. The workbook always ends in .xlsx.
        path = ChooseSavePath(this, title, suggested, filter.split(QStringLiteral(";;")),
                              batch ? SaveSuffixRule::UnlessFilters : SaveSuffixRule::WhenMissing);
    }
    if (path.isEmpty())
        return;
    if (m_resultHtml != sheet) {
        m_statusLabel->setText(Text("参数已更改，请重新计算后保存。"));
        return;
    }
    QString error;
    if (WriteExport(path, &error))
        m_statusLabel->setText(QDir::toNativeSeparators(path));
    else
        m_statusLabel->setText(Text("测算单保存失败：") + error);
}

void SmartTaxWorkspace::OpenReport()
{
    if (m_currentId == QLatin1String("individual-company") || m_resultHtml.isEmpty() || !m_reportButton->isEnabled())
        return;
    if (OpenPanelReport())
        return;
    const bool closure = m_currentId == QLatin1String("company-closure");
    if (!m_reportFolder)
        m_reportFolder =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zembrak-smart-tax-XXXXXX"));
    if (!m_reportFolder->isValid()) {
        m_statusLabel->setText(closure
                                   ? Text("无法创建临时报告目录，请检查系统临时目录权限和磁盘空间，重启程序后重试。")
                                   : Text("无法创建本地预览目录，请使用保存报告。"));
        return;
    }
    const QString path = m_reportFolder->filePath(QUuid::createUuid().toString() + QStringLiteral(".html"));
    QString error;
    if (!WriteExport(path, &error)) {
        m_statusLabel->setText(Text("报告预览失败：") + error
                               + (closure ? Text("；请检查磁盘空间和目录权限后重新出具报告。") : QString()));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    const bool opened = m_urlOpener ? m_urlOpener(url) : OpenWithDefaultApplication(url);
    if (opened) {
        m_statusLabel->setText(
            closure ? Text("已在浏览器打开注销算税报告；需要留存时请在浏览器中另存为，关闭程序后临时文件将移除。")
                    : Text("已在浏览器打开本次完整报告；需要留存时请保存 HTML 报告。"));
        return;
    }
    // Shown even where the page hides its status line: a press that opens
    // nothing would otherwise leave no word at all.
    m_statusLabel->setText(closure ? Text("无法打开默认浏览器。请在关闭程序前复制此临时文件路径到浏览器打开：%1")
                                         .arg(QDir::toNativeSeparators(path))
                                   : Text("无法打开默认浏览器，请保存 HTML 报告后双击查看。"));
    m_statusLabel->show();
}

void SmartTaxWorkspace::OpenScenarioHelp(const SmartTaxScenario &scenario, const QString &anchor)
{
    ScenarioHelpDialog *&dialog = m_helpDialogs[scenario.id];
    if (!dialog)
        dialog = new ScenarioHelpDialog(scenario, this);   // kept: closing only hides it
    ShowHelpDialog(dialog, anchor);
}

void SmartTaxWorkspace::OpenFieldHelpSlot(const QString &fieldKey)
{
    OpenScenarioHelp(CurrentScenario(), fieldKey.isEmpty() ? QString() : QStringLiteral("field-") + fieldKey);
}

void SmartTaxWorkspace::OpenScenarioHelpSlot()
{
    OpenScenarioHelp(CurrentScenario(), QString());
}

void SmartTaxWorkspace::OpenRecordHelpSlot()
{
    OpenRecordHelpAtSlot(0);
}

void SmartTaxWorkspace::OpenRecordHelpAtSlot(int section)
{
    const SmartTaxScenario &scenario = CurrentScenario();
    if (section >= 0 && section < scenario.extraFields.size())
        OpenScenarioHelp(scenario, QStringLiteral("record-") + scenario.extraFields.at(section).key);
}

void SmartTaxWorkspace::OpenTaxParameterDialogSlot()
{
    TaxParameterDialog dialog(this);
    dialog.exec();
}
