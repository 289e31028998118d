// The workspace's requests to the analysis worker and what it does with
// each answer: an answer counts only while its id is the awaited one.
#include "invoices/import/invoice_header_policy.h"
#include "invoices/panels/invoice_processing_vavorari_panel.h"
#include "platform/desktop/default_application.h"
#include "vavorari/file_slot_widget.h"
#include "vavorari/inline_preview_widget.h"
#include "vavorari/input_feedback.h"
#include "vavorari/vavorari_parameter_choices.h"
#include "vavorari/vavorari_parameters_widget.h"
#include "vavorari/vavorari_result_widget.h"
#include "vavorari/vavorari_workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>

namespace {

bool Accepted(quint64 requestId, quint64 awaited)
{
    return requestId != 0 && requestId == awaited;
}

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}   // namespace

QStringList VavorariWorkspace::SlotPaths() const
{
    QStringList paths;
    for (const FileSlotWidget *slot : m_fileSlots)
        paths << slot->FilePath();
    return paths;
}

QStringList VavorariWorkspace::SelectedFiles() const
{
    if (IsInvoice())
        return SlotPaths();
    QStringList paths;
    for (const FileSlotWidget *slot : m_fileSlots) {
        if (slot->HasFile())
            paths << slot->FilePath();
    }
    return paths;
}

bool VavorariWorkspace::RequiredFilesPresent() const
{
    bool any = false;
    bool requiredHeld = true;
    for (int i = 0; i < m_fileSlots.size(); ++i) {
        any = any || m_fileSlots[i]->HasFile();
        if (m_definition.fileRequirements.value(i).required && !m_fileSlots[i]->HasFile())
            requiredHeld = false;
    }
    if (!m_financialOverview)
        return any;
    return any && requiredHeld;
}

bool VavorariWorkspace::ParametersReady() const
{
    if (!m_financialOverview)
        return !m_parametersPanel->CurrentParameters().industry.isEmpty();
    return m_parametersPanel->IsComplete();
}

VavorariParameters VavorariWorkspace::CurrentRequestParameters() const
{
    VavorariParameters parameters = m_parametersPanel->CurrentParameters();
    if (m_financialThemeCombo)
        parameters.financialHtmlTheme = m_financialThemeCombo->currentData().toString();
    if (m_taxThemeCombo)
        parameters.taxHtmlTheme = m_taxThemeCombo->currentData().toString();
    if (m_pptThemeCombo)
        parameters.pptTheme = m_pptThemeCombo->currentData().toString();
    parameters.financialPptTheme.clear();
    parameters.taxPptTheme.clear();
    return parameters;
}

void VavorariWorkspace::ShowStatus(const QString &state, const QString &title, const QString &detail)
{
    if (m_financialOverview || m_invoiceAnalysisTab) {
        const bool shown = state == QLatin1String("error") || state == QLatin1String("warning") || m_busy;
        m_statusBanner->setVisible(shown);
    }
    m_statusBanner->setProperty("state", state);
    m_statusTitle->setText(title);
    m_statusDetail->setText(detail);
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    if (state == QLatin1String("success"))
        icon = QStyle::SP_DialogApplyButton;
    else if (state == QLatin1String("warning"))
        icon = QStyle::SP_MessageBoxWarning;
    else if (state == QLatin1String("error"))
        icon = QStyle::SP_MessageBoxCritical;
    m_statusIcon->setPixmap(style()->standardIcon(icon).pixmap(24, 24));
    Repolish(m_statusBanner);
    m_bannerFade->stop();
    m_bannerFade->setStartValue(0.72);
    m_bannerFade->setEndValue(1.0);
    m_bannerFade->start();
}

void VavorariWorkspace::UpdateGenerateButton()
{
    for (QComboBox *combo : {m_financialThemeCombo, m_taxThemeCombo, m_pptThemeCombo}) {
        if (combo)
            combo->setEnabled(!m_busy);
    }
    const bool wasDisabled = !m_generateButton->isEnabled();
    const bool ready = ParametersReady() && m_filesValidated && !m_busy;
    m_generateButton->setEnabled(ready);
    if (m_busy) {
        m_generateButton->setText(QStringLiteral("正在生成…"));
    } else if (m_financialOverview) {
        m_generateButton->setText(QStringLiteral("出具财税分析报告"));
    } else if (m_vavorariReady) {
        m_generateButton->setText(QStringLiteral("重新生成报告"));
    } else {
        const bool purchase = m_fileSlots.size() > 0 && m_fileSlots[0]->HasFile();
        const bool sales = m_fileSlots.size() > 1 && m_fileSlots[1]->HasFile();
        const QString kind = purchase && !sales ? QStringLiteral("进项分析")
            : sales && !purchase                ? QStringLiteral("销项分析")
                                                : QStringLiteral("进销项分析");
        m_generateButton->setText(QStringLiteral("生成%1报告").arg(kind));
    }
    if (ready)
        m_generateButton->setAccessibleDescription(QStringLiteral("开始生成当前模块的分析报告"));
    else if (m_busy)
        m_generateButton->setAccessibleDescription(QStringLiteral("报告正在生成"));
    else if (ParametersReady())
        m_generateButton->setAccessibleDescription(QStringLiteral("文件校验通过后可用"));
    else
        m_generateButton->setAccessibleDescription(QStringLiteral("请先完成分析参数"));
    m_generateFade->stop();
    if (wasDisabled && ready) {
        m_generateFade->setStartValue(0.58);
        m_generateFade->setEndValue(1.0);
        m_generateFade->start();
    } else if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_generateButton->graphicsEffect())) {
        effect->setOpacity(1.0);
    }
}

void VavorariWorkspace::RequestValidation()
{
    if (!ParametersReady()) {
        ShowStatus(QStringLiteral("info"), QStringLiteral("请先完善分析参数"),
                   m_financialOverview ? QStringLiteral("行业、纳税人类型、企业规模和地区均为必填")
                                       : QStringLiteral("请选择行业"));
        UpdateGenerateButton();
        return;
    }
    int held = 0;
    QStringList missing;
    for (int i = 0; i < m_fileSlots.size(); ++i) {
        if (m_fileSlots[i]->HasFile())
            ++held;
        else if (m_definition.fileRequirements.value(i).required)
            missing << m_definition.fileRequirements.value(i).title;
    }
    if (held == 0) {
        ShowStatus(QStringLiteral("info"), QStringLiteral("请先上传分析文件"),
                   QStringLiteral("需要：%1").arg(missing.join(QStringLiteral("、"))));
    } else if (!RequiredFilesPresent()) {
        ShowStatus(QStringLiteral("warning"), QStringLiteral("文件尚未齐全"),
                   QStringLiteral("还需上传：%1").arg(missing.join(QStringLiteral("、"))));
    } else {
        ShowStatus(QStringLiteral("info"), QStringLiteral("文件已齐全，等待校验"),
                   QStringLiteral("正在检查文件格式、内容和报告期间"));
        const QStringList files = SelectedFiles();
        const VavorariParameters parameters = CurrentRequestParameters();
        if (files != m_validatedFiles || VavorariParametersDiffer(parameters, m_validatedParameters)) {
            m_validatedFiles = files;
            m_validatedParameters = parameters;
            m_validationRequestId = ++m_lastValidationId;
            emit ValidationRequested(m_definition.id, m_validationRequestId, files, parameters);
        }
    }
    UpdateGenerateButton();
}

void VavorariWorkspace::SetValidationResult(qulonglong requestId, bool passed, const QString &message)
{
    if (!Accepted(requestId, m_validationRequestId))
        return;
    m_validationRequestId = 0;
    m_busy = false;
    m_vavorariReady = false;
    NoteMessage(message);
    if (passed && RequiredFilesPresent()) {
        m_filesValidated = true;
        if (m_supplementButton) {
            m_missingStatement.clear();
            m_supplementButton->hide();
            m_supplementButton->setText(QStringLiteral("补充"));
        }
        if (m_financialOverview && !m_financialPreview.statementNotes.isEmpty())
            ShowStatus(QStringLiteral("warning"), QStringLiteral("文件校验通过，但报表自身的数字不一致"), message);
        else if (m_financialOverview && !m_financialPreview.statementReadNotes.isEmpty())
            ShowStatus(QStringLiteral("warning"), QStringLiteral("文件校验通过，部分单元格请留意"), message);
        else if (m_financialOverview && !m_financialPreview.choiceNote.isEmpty())
            // The file held other statements too: the user sees which set the figures are of.
            ShowStatus(QStringLiteral("warning"), QStringLiteral("文件校验通过，文件含多套报表，已采用其中一套"), message);
        else
            ShowStatus(QStringLiteral("success"), QStringLiteral("文件校验通过"),
                       message.isEmpty() ? QStringLiteral("所需文件已齐全，可以生成报告") : message);
        UpdateGenerateButton();
        return;
    }
    m_filesValidated = false;
    if (m_supplementButton) {
        if (SelectedFiles().size() == 1 && m_fileSlots.size() == 2) {
            if (message
                == QStringLiteral("已识别【利润表】，未识别到【资产负债表】。请补充同一企业、同一期间的资产负债表。"))
                m_missingStatement = QStringLiteral("资产负债表");
            else if (message
                     == QStringLiteral("已识别【资产负债表】，未识别到【利润表】。请补充同一企业、同一期间的利润表。"))
                m_missingStatement = QStringLiteral("利润表");
            else
                m_missingStatement.clear();
        }
        m_supplementButton->setVisible(!m_missingStatement.isEmpty());
        m_supplementButton->setText(QStringLiteral("补充") + m_missingStatement);
    }
    if (m_supplementButton && !m_missingStatement.isEmpty() && SelectedFiles().size() == 1) {
        // The supplement button is the prompt.
        ShowStatus(QStringLiteral("info"), QString(), QString());
    } else {
        ShowStatus(QStringLiteral("error"), QStringLiteral("文件校验未通过"),
                   message.isEmpty() ? QStringLiteral("请检查文件内容后重新选择") : message);
        if (m_financialOverview && RequiredFilesPresent()) {
            ShowInputFeedback(m_financialOverview,
                              ClassifyImportMessage(message,
                                                    QStringLiteral("该文件加载失败，请检查格式和内容。"
                                                                   "请导入同一期间的资产负债表和利润表。")));
        }
    }
    UpdateGenerateButton();
}

void VavorariWorkspace::SetFinancialPreview(qulonglong requestId, const FinancialPreviewData &preview)
{
    if (!m_financialOverview || !Accepted(requestId, m_validationRequestId))
        return;
    m_financialPreview = preview;
    UpdateFinancialOverview();
}

void VavorariWorkspace::SetInvoicePreview(qulonglong requestId, const InvoicePreviewData &preview)
{
    if (!IsInvoice() || !Accepted(requestId, m_validationRequestId))
        return;
    m_shownInvoicePreview = preview;
    m_invoiceReviewNotes = preview.summary;
    ShowInvoicePreview(m_shownInvoicePreview);
}

// The preview tables belong to the invoice analysis panel.
void VavorariWorkspace::ShowInvoicePreview(const InvoicePreviewData &preview)
{
    if (auto *panel = findChild<InvoiceProcessingVavorariPanel *>())
        panel->ShowPreview(preview);
}

void VavorariWorkspace::RequestInvoiceImport()
{
    if (!IsInvoice())
        return;
    const QStringList files = SlotPaths();
    m_invoiceFiles = files;
    const quint64 id = ++m_lastInvoiceImportId;
    if (files.value(0).isEmpty() && files.value(1).isEmpty()) {
        m_invoiceImportRequestId = 0;
        m_invoicePreview = InvoicePreviewData();
        m_shownInvoicePreview = m_invoicePreview;
        ShowInvoicePreview(m_shownInvoicePreview);
        if (m_invoiceImportStatus) {
            m_invoiceImportStatus->clear();
            m_invoiceImportStatus->setToolTip(QString());
        }
        return;
    }
    m_invoiceImportRequestId = id;
    if (m_invoiceImportStatus)
        m_invoiceImportStatus->setText(QStringLiteral("正在读取发票 Excel…"));
    emit InvoiceImportRequested(id, files);
}

void VavorariWorkspace::SetInvoiceImportResult(qulonglong requestId, bool passed, const QString &message,
                                               const InvoicePreviewData &preview)
{
    if (!IsInvoice() || !Accepted(requestId, m_invoiceImportRequestId) || SlotPaths() != m_invoiceFiles)
        return;
    m_invoiceImportRequestId = 0;
    m_invoicePreview = preview;
    m_shownInvoicePreview = preview;
    ShowInvoicePreview(m_shownInvoicePreview);
    NoteMessage(message);
    if (m_invoiceImportStatus) {
        m_invoiceImportStatus->setText(message);
        m_invoiceImportStatus->setToolTip(message);
        m_invoiceImportStatus->setProperty("state", passed ? QStringLiteral("success") : QStringLiteral("error"));
        Repolish(m_invoiceImportStatus);
    }
    if (!passed) {
        auto *panel = findChild<InvoiceProcessingVavorariPanel *>();
        // A list refused for its header is told the columns found and lacking,
        // where the general hint would ask again for number, date and amount.
        ShowInputFeedback(panel ? static_cast<QWidget *>(panel) : this,
                          NamesHeaderShortfall(message)
                              ? message
                              : ClassifyImportMessage(message,
                                                      QStringLiteral("请确认上传的是进项或销项 Excel 明细表，"
                                                                     "包含发票号码、开票日期和金额。")));
    }
}

void VavorariWorkspace::HandleGenerateClicked()
{
    if (!m_filesValidated || !ParametersReady() || m_busy)
        return;
    if (IsInvoice() && !m_invoiceReviewNotes.isEmpty()) {
        // The question runs a nested event loop; inputs may change meanwhile.
        const quint64 noted = m_lastValidationId;
        if (!ConfirmInvoiceReview(this, m_invoiceReviewNotes) || noted != m_lastValidationId || !m_filesValidated
            || m_busy)
            return;
    }
    if (m_themeSettings && !m_vavorariId.isEmpty()) {
        m_pages->setCurrentWidget(m_resultPage);
        return;
    }
    const quint64 id = ++m_lastGenerationId;
    m_generationRequestId = id;
    m_inlinePreview->Clear();
    m_reportPath.clear();
    SetGenerating(id, true);
    const QStringList files = SelectedFiles();
    const VavorariParameters parameters = CurrentRequestParameters();
    if (m_themeSettings)
        emit ReviewRequested(m_definition.id, id, files, parameters);
    else
        emit GenerationRequested(m_definition.id, id, files, parameters);
}

void VavorariWorkspace::SetGenerating(qulonglong requestId, bool generating)
{
    if (!Accepted(requestId, m_generationRequestId))
        return;
    m_vavorariReady = false;
    m_busy = generating;
    if (m_themeSettings)
        ShowStatus(QStringLiteral("info"), QStringLiteral("正在分析报表"),
                   QStringLiteral("完成后进入完整分析与报告选择页面"));
    else
        ShowStatus(QStringLiteral("info"), QStringLiteral("正在生成报告"),
                   QStringLiteral("请保持软件运行，完成后会在此处提示"));
    UpdateGenerateButton();
}

void VavorariWorkspace::SetModuleError(qulonglong requestId, const QString &message)
{
    if (!Accepted(requestId, m_generationRequestId))
        return;
    m_generationRequestId = 0;
    m_busy = false;
    NoteMessage(message);
    if (m_exporting) {
        m_exporting = false;
        m_resultPage->SetGenerating(false);
        m_resultPage->SetStatusText(message.isEmpty() ? QStringLiteral("报告生成失败，请重试") : message);
    } else {
        m_vavorariReady = false;
        ShowStatus(QStringLiteral("error"), QStringLiteral("报告生成失败"),
                   message.isEmpty() ? QStringLiteral("请检查文件后重试") : message);
    }
    UpdateGenerateButton();
}

void VavorariWorkspace::SetReportReady(qulonglong requestId, const QString &reportPath)
{
    if (!Accepted(requestId, m_generationRequestId))
        return;
    m_generationRequestId = 0;
    m_busy = false;
    m_vavorariReady = false;
    NoteMessage(reportPath);
    QString file = reportPath;
    if (QFileInfo(reportPath).isDir())
        file = QDir(reportPath).filePath(QStringLiteral("发票分析报告.html"));
    QString error;
    if (m_inlinePreview->LoadReport(file, &error)) {
        m_vavorariReady = m_resultReady = true;
        m_reportPath = m_inlinePreview->ReportPath();
        ShowStatus(QStringLiteral("success"), QStringLiteral("报告已生成"),
                   QStringLiteral("保存位置：%1").arg(reportPath));
        if (m_invoiceTabs) {
            m_inlinePreview->hide();
            if (!OpenWithDefaultApplication(QUrl::fromLocalFile(m_reportPath))) {
                ShowStatus(QStringLiteral("warning"), QStringLiteral("报告已生成，未能打开浏览器"),
                           QStringLiteral("请检查默认浏览器，或手动打开：%1").arg(m_reportPath));
            }
        }
    } else {
        ShowStatus(QStringLiteral("error"), QStringLiteral("报告文件不可用"), error);
    }
    UpdateGenerateButton();
}

void VavorariWorkspace::SetVavorariReady(qulonglong requestId, const VavorariSummary &summary)
{
    if (!m_themeSettings || !Accepted(requestId, m_generationRequestId) || m_exporting)
        return;
    if (summary.vavorariId.isEmpty()) {
        SetModuleError(requestId, QStringLiteral("分析未返回有效结果，请重试"));
        return;
    }
    m_generationRequestId = 0;
    m_busy = false;
    m_vavorariReady = m_resultReady = true;
    m_vavorariId = summary.vavorariId;
    m_reportPath.clear();
    m_resultPage->SetSummary(summary);
    if (m_financialPreview.metrics.isEmpty())
        UpdateFinancialOverview(&summary);
    ShowStatus(QStringLiteral("success"), QStringLiteral("分析已完成"),
               QStringLiteral("可查看简报并选择需要的详细报告"));
    UpdateGenerateButton();
    UpdateExportAppearance();
    if (QScrollArea *area = EnclosingScrollArea())
        m_savedScrollValue = area->verticalScrollBar()->value();
    m_pages->setCurrentWidget(m_resultPage);
}

void VavorariWorkspace::HandleExportClicked()
{
    RequestExport();
}

void VavorariWorkspace::RequestExport()
{
    if (!m_resultPage || m_busy || m_vavorariId.isEmpty())
        return;
    const VavorariParameters parameters = CurrentRequestParameters();
    VavorariExportRequest request;
    request.vavorariId = m_vavorariId;
    request.reportType = m_resultPage->ReportType();
    request.format = m_resultPage->ReportFormat();
    request.financialHtmlTheme = parameters.financialHtmlTheme;
    request.taxHtmlTheme = parameters.taxHtmlTheme;
    request.pptTheme = parameters.pptTheme;
    request.financialPptTheme = parameters.financialPptTheme;
    request.taxPptTheme = parameters.taxPptTheme;
    request.hideCompany = m_hideCompanyCheck && m_hideCompanyCheck->isChecked();
    m_exportFormat = request.format;
    const quint64 id = ++m_lastGenerationId;
    m_generationRequestId = id;
    m_exporting = m_busy = true;
    m_resultPage->SetGenerating(true);
    m_resultPage->SetStatusText(QStringLiteral("正在生成所选报告，完成后自动打开…"));
    UpdateGenerateButton();
    emit ExportRequested(m_definition.id, id, request);
}

void VavorariWorkspace::SetExportReady(qulonglong requestId, const QString &path)
{
    if (!m_exporting || !Accepted(requestId, m_generationRequestId))
        return;
    const QFileInfo info(path);
    if (!info.isFile() || info.suffix().toLower() != m_exportFormat) {
        SetModuleError(requestId, QStringLiteral("未找到生成的报告文件，请重试"));
        return;
    }
    m_generationRequestId = 0;
    m_busy = false;
    m_exporting = false;
    m_reportPath = info.absoluteFilePath();
    NoteMessage(m_reportPath);
    m_resultPage->SetGenerating(false);
    if (m_exportFormat == QLatin1String("html")) {
        QString error;
        m_vavorariReady = m_inlinePreview->LoadReport(m_reportPath, &error);
        if (m_financialOverview)
            m_inlinePreview->hide();
        if (m_vavorariReady) {
            ShowStatus(QStringLiteral("success"), QStringLiteral("报告已生成"),
                       QStringLiteral("下方可快速预览；全屏查看简报与导出选项，浏览器查看完整图表。"));
        } else {
            ShowStatus(QStringLiteral("warning"), QStringLiteral("报告预览不可用"), error);
        }
    }
    UpdateGenerateButton();
    OpenGeneratedReport();
}

void VavorariWorkspace::OpenGeneratedReport()
{
    if (!m_resultPage || m_reportPath.isEmpty() || m_busy)
        return;
    if (!QFileInfo::exists(m_reportPath)) {
        m_resultPage->SetStatusText(QStringLiteral("报告文件已移动或删除，请重新生成"));
        return;
    }
    if (OpenWithDefaultApplication(QUrl::fromLocalFile(m_reportPath))) {
        m_resultPage->SetStatusText(QString());
    } else {
        m_resultPage->SetStatusText(QStringLiteral("报告已生成，未能自动打开。请在保存位置手动打开文件。\n%1")
                                        .arg(QDir::toNativeSeparators(m_reportPath)));
    }
}

void VavorariWorkspace::ClearResults()
{
    m_financialPreview = FinancialPreviewData();
    UpdateFinancialOverview();
    m_shownInvoicePreview = InvoicePreviewData();
    m_invoiceReviewNotes.clear();
    ShowInvoicePreview(m_shownInvoicePreview);
    m_vavorariId.clear();
    m_reportPath.clear();
    m_exportFormat.clear();
    m_exporting = false;
    m_inlinePreview->Clear();
    m_resultPage->SetGenerating(false);
    m_pages->setCurrentWidget(m_importPage);
    m_filesValidated = m_busy = m_vavorariReady = false;
    m_validatedFiles.clear();
    m_validatedParameters = VavorariParameters();
    m_validationRequestId = 0;
    m_generationRequestId = 0;
}

void VavorariWorkspace::FocusReportTarget(const QString &target)
{
    setProperty("reportCenterTarget", target);
    if (m_invoiceTabs) {
        m_invoiceTabs->setCurrentWidget(m_invoiceAnalysisTab);
        QPushButton *button = target == QLatin1String("turnover")
            ? findChild<QPushButton *>(QStringLiteral("invoiceTurnoverSettings"))
            : m_generateButton;
        if (button)
            button->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_definition.id != QLatin1String("financial-statements"))
        return;
    auto *exportButton =
        m_resultPage->findChild<QPushButton *>(target == QLatin1String("tax") ? QStringLiteral("exportTaxReportButton")
                                                                              : QStringLiteral("exportReportButton"));
    if (exportButton && exportButton->isVisible()) {
        exportButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (auto *importButton = findChild<QPushButton *>(QStringLiteral("financialImportButton")))
        importButton->setFocus(Qt::OtherFocusReason);
}
