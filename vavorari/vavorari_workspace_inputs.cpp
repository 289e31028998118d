// What the workspace does when the user changes its files, parameters,
// themes or the hide-company choice, and the financial overview.
#include "common/mask_company_name.h"
#include "vavorari/file_slot_widget.h"
#include "vavorari/input_feedback.h"
#include "vavorari/vavorari_parameters_widget.h"
#include "vavorari/vavorari_result_widget.h"
#include "vavorari/vavorari_workspace.h"

#include "invoices/panels/invoice_turnover_panel.h"
#include "widgets/financial_metric_card.h"
#include "widgets/dialog_start_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

namespace {

const char kStatementFilter[] = "财务报表 (*.xls *.xlsx *.pdf)";

bool SuffixAccepted(const FileRequirement &requirement, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const QString &accepted : requirement.acceptedSuffixes) {
        if (suffix.compare(accepted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}   // namespace

void VavorariWorkspace::HandleFileChanged()
{
    if (m_financialOverview) {
        m_missingStatement.clear();
        m_supplementButton->hide();
        ClearResults();
        m_resultReady = false;
        {
            const QSignalBlocker blocker(m_parametersPanel);
            m_parametersPanel->SetParameters(StatementPreset());
        }
        UpdateImportedFilesLabel();
        RequestValidation();
        return;
    }
    if (IsInvoice()) {
        m_invoiceImportRequestId = 0;
        const QStringList paths = SlotPaths();
        if (m_invoiceFiles.value(0) != paths.value(0)) {
            m_invoicePreview.purchaseCount = 0;
            m_invoicePreview.purchaseRows.clear();
        }
        if (m_invoiceFiles.value(1) != paths.value(1)) {
            m_invoicePreview.salesCount = 0;
            m_invoicePreview.salesRows.clear();
        }
        const QStringList turnoverFiles {paths.value(0), paths.value(1)};
        if (m_turnoverPanel && m_turnoverPanel->sourceFiles != turnoverFiles) {
            m_turnoverPanel->sourceFiles = turnoverFiles;
            if (m_turnoverPanel->IsRunning())
                m_turnoverPanel->EndRun(QStringLiteral("选择的文件已改变，请重新生成。"));
            else
                m_turnoverPanel->ResetFiles(QString());
        }
    }
    ClearResults();
    if (IsInvoice()) {
        m_shownInvoicePreview = m_invoicePreview;
        ShowInvoicePreview(m_shownInvoicePreview);
    }
    m_resultReady = false;
    RequestValidation();
    RequestInvoiceImport();
}

void VavorariWorkspace::BrowseStatements()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("选择同一期间的财务报表"), DialogStartFolder(),
                                                            QString::fromUtf8(kStatementFilter));
    ApplyFinancialSelection(paths, false);
}

void VavorariWorkspace::BrowseSupplement()
{
    const quint64 noted = m_lastValidationId;
    const QString path =
        QFileDialog::getOpenFileName(this, m_supplementButton->text(), DialogStartFolder(), QString::fromUtf8(kStatementFilter));
    // A validation that went out while the dialog was open makes the choice stale.
    if (!path.isEmpty() && noted == m_lastValidationId)
        ApplyFinancialSelection({path}, true);
}

void VavorariWorkspace::ApplyFinancialSelection(const QStringList &chosen, bool supplement)
{
    if (!m_supplementButton || chosen.isEmpty())
        return;
    QStringList paths = chosen;
    if (supplement) {
        if (m_missingStatement.isEmpty() || paths.size() != 1 || m_validationRequestId != 0 || m_fileSlots.size() != 2
            || !m_fileSlots[0]->HasFile())
            return;
        paths.prepend(m_fileSlots[0]->FilePath());
    }
    const QString tooMany = QStringLiteral("请选择一个完整文件，或两份同期间的财务报表。");
    if (paths.size() > m_fileSlots.size()) {
        ShowStatus(QStringLiteral("warning"), QStringLiteral("文件数量过多"), tooMany);
        ShowInputFeedback(this, tooMany);
        return;
    }
    for (int i = 0; i < paths.size(); ++i) {
        if (!SuffixAccepted(m_definition.fileRequirements.value(i), paths[i])) {
            ShowInputFeedback(this, QStringLiteral("请导入 Excel 财务报表或可选中文字的 PDF。"));
            return;
        }
    }
    if (paths.size() == 2
        && (paths[0] == paths[1] || (QFileInfo::exists(paths[0]) && QFileInfo(paths[0]) == QFileInfo(paths[1])))) {
        ShowInputFeedback(this, QStringLiteral("两次选择的是同一文件，请选择另一张报表。"));
        return;
    }
    if (supplement) {
        FileSlotWidget *last = m_fileSlots.last();
        {
            const QSignalBlocker blocker(last);
            last->SetFile(paths.last());
        }
        m_supplementButton->hide();
        ClearResults();
        UpdateImportedFilesLabel();
        RequestValidation();
        return;
    }
    for (int i = 0; i < m_fileSlots.size(); ++i) {
        const QSignalBlocker blocker(m_fileSlots[i]);
        m_fileSlots[i]->SetFile(paths.value(i));
    }
    HandleFileChanged();
}

void VavorariWorkspace::UpdateImportedFilesLabel()
{
    if (!m_importedFilesLabel)
        return;
    QStringList names;
    for (const QString &path : SelectedFiles())
        names << QFileInfo(path).fileName();
    const QString text = names.isEmpty() ? QStringLiteral("尚未导入财务报表") : names.join(QStringLiteral("  ＋  "));
    m_importedFilesLabel->setText(m_importedFilesLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, 960));
    m_importedFilesLabel->setToolTip(text);
}

void VavorariWorkspace::HandleParametersChanged()
{
    if (m_financialOverview) {
        // The statement validation does not depend on the parameters: only
        // the review and any export under way are dropped.
        const bool wasRunning = m_busy;
        m_vavorariId.clear();
        m_reportPath.clear();
        m_generationRequestId = 0;
        m_busy = m_exporting = m_vavorariReady = false;
        m_resultPage->SetGenerating(false);
        // The banner still says the review runs; it no longer does.
        if (wasRunning && m_filesValidated)
            ShowStatus(QStringLiteral("success"), QStringLiteral("文件校验通过"),
                       QStringLiteral("所需文件已齐全，可以生成报告"));
        UpdateGenerateButton();
        return;
    }
    const InvoicePreviewData kept = m_invoicePreview;
    ClearResults();
    if (IsInvoice()) {
        m_shownInvoicePreview = kept;
        ShowInvoicePreview(m_shownInvoicePreview);
    }
    RequestValidation();
}

void VavorariWorkspace::HandleReportThemeChanged()
{
    if (!m_financialThemeCombo || m_busy)
        return;
    QSettings settings;
    settings.setValue(QStringLiteral("reports/financialHtmlTheme"), m_financialThemeCombo->currentData().toString());
    if (m_taxThemeCombo)
        settings.setValue(QStringLiteral("reports/taxHtmlTheme"), m_taxThemeCombo->currentData().toString());
    if (m_pptThemeCombo)
        settings.setValue(QStringLiteral("reports/pptTheme"), m_pptThemeCombo->currentData().toString());
}

void VavorariWorkspace::UpdateExportAppearance()
{
    if (!m_resultPage || !m_themeSettings)
        return;
    QComboBox *applicable = m_pptThemeCombo;
    if (m_resultPage->ReportFormat() == QLatin1String("html"))
        applicable = m_resultPage->ReportType() == QLatin1String("financial") ? m_financialThemeCombo : m_taxThemeCombo;
    for (QComboBox *combo : {m_financialThemeCombo, m_taxThemeCombo, m_pptThemeCombo})
        combo->hide();
    for (QLabel *label : m_themeSettings->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setVisible(applicable && label->buddy() == applicable);
    m_themeSettings->setVisible(applicable != nullptr);
    m_resultPage->RefreshThemeTiles();
}

void VavorariWorkspace::UpdateOverviewHeader()
{
    if (!m_overviewCompany)
        return;
    QString name = m_financialPreview.companyName;
    if (m_hideCompanyCheck && m_hideCompanyCheck->isChecked())
        name = MaskCompanyName(name, true);
    m_overviewCompany->setText(QStringLiteral("企业名称：%1").arg(name.isEmpty() ? QStringLiteral("待导入") : name));
    const QString period = m_financialPreview.periodLabel;
    m_overviewPeriod->setText(
        QStringLiteral("报表所属期：%1").arg(period.isEmpty() ? QStringLiteral("待导入") : period));
}

void VavorariWorkspace::HandleHideCompanyToggled(bool checked)
{
    UpdateOverviewHeader();
    m_resultPage->SetCompanyHidden(checked);
    // An exported file no longer matches the choice.
    m_reportPath.clear();
    m_resultPage->SetStatusText(QString());
}

void VavorariWorkspace::UpdateFinancialOverview(const VavorariSummary *summary)
{
    if (!m_financialOverview)
        return;
    if (summary) {
        m_financialPreview.companyName = summary->companyName;
        m_financialPreview.periodLabel = summary->periodLabel;
        m_financialPreview.amountUnit = summary->amountUnit;
        m_financialPreview.metrics = summary->metrics;
    }
    UpdateOverviewHeader();
    for (FinancialMetricCard *card : qAsConst(m_metricCards)) {
        const auto *label = card->findChild<QLabel *>(QStringLiteral("financialOverviewLabel"));
        const VavorariSummaryMetric *found = nullptr;
        for (const VavorariSummaryMetric &metric : qAsConst(m_financialPreview.metrics)) {
            if (label && metric.label == label->text()) {
                found = &metric;
                break;
            }
        }
        if (found)
            card->SetValue(found->value, found->percent, m_financialPreview.amountUnit);
        else
            card->ClearValue();
    }
}
