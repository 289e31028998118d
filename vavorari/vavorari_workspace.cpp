#include "vavorari/vavorari_workspace.h"

#include "invoices/panels/invoice_processing_pdf_panel.h"
#include "invoices/panels/invoice_processing_vavorari_panel.h"
#include "invoices/panels/invoice_turnover_panel.h"
#include "payslips/payslip_panel.h"
#include "payslips/payslip_task_view.h"
#include "vavorari/file_slot_widget.h"
#include "vavorari/inline_preview_widget.h"
#include "vavorari/input_feedback.h"
#include "vavorari/vavorari_parameter_choices.h"
#include "vavorari/vavorari_parameters_widget.h"
#include "vavorari/vavorari_result_widget.h"
#include "widgets/financial_metric_card.h"
#include "widgets/financial_metric_layout.h"
#include "widgets/report_motion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The workspace's own layout: its height follows the page it shows, so the
// enclosing scroll area scrolls over that page and not over the taller one.
class VavorariPageLayout : public QVBoxLayout
{
public:
    using QVBoxLayout::QVBoxLayout;

    void SetStack(QStackedWidget *stack) { m_stack = stack; }

    int heightForWidth(int width) const override
    {
        if (QWidget *page = m_stack ? m_stack->currentWidget() : nullptr)
            return page->hasHeightForWidth() ? page->heightForWidth(width) : page->minimumSizeHint().height();
        return QVBoxLayout::heightForWidth(width);
    }
    int minimumHeightForWidth(int width) const override
    {
        if (QWidget *page = m_stack ? m_stack->currentWidget() : nullptr)
            return page->hasHeightForWidth() ? page->heightForWidth(width) : page->minimumSizeHint().height();
        return QVBoxLayout::heightForWidth(width);
    }

private:
    QStackedWidget *m_stack = nullptr;
};

const char *const kMetricLabels[] = {
    "收入金额",   "成本金额", "税金金额", "费用金额（期间费用）", "利润金额（利润总额）",
    "营业利润率", "毛利率",   "净利率"};

}   // namespace

VavorariParameters VavorariWorkspace::StatementPreset()
{
    VavorariParameters preset;
    preset.industry = QStringLiteral("software-internet");
    preset.taxpayerType = QStringLiteral("small-scale");
    preset.enterpriseSize = QStringLiteral("small-micro");
    preset.region = QStringLiteral("town");
    return preset;
}

namespace {

QPropertyAnimation *FadeOf(QWidget *widget, QObject *parent)
{
    auto *effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(1.0);
    widget->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", parent);
    fade->setDuration(180);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    return fade;
}

// The invoice tabs take the height the page gives them. A tab widget's
// height for a width is the tallest of all its tabs, so the longest hidden
// tab would stretch the page below the window in the enclosing scroll area.
class InvoiceTabs : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;
    bool hasHeightForWidth() const override { return false; }
};

}   // namespace

VavorariWorkspace::VavorariWorkspace(const ModuleDescriptor &definition, QWidget *parent)
        : QWidget(parent), m_definition(definition)
{
    setObjectName(QStringLiteral("vavorariWorkspace"));
    auto *layout = new VavorariPageLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("vavorariPages"));
    layout->SetStack(m_pages);
    connect(m_pages, &QStackedWidget::currentChanged, this, &VavorariWorkspace::ApplyPageRule);
    layout->addWidget(m_pages);

    m_importPage = new QWidget(m_pages);
    m_pages->addWidget(m_importPage);
    auto *pageLayout = new QVBoxLayout(m_importPage);
    pageLayout->setSpacing(0);
    if (IsStatement())
        pageLayout->setContentsMargins(16, 10, 16, 10);
    else
        pageLayout->setContentsMargins(16, 8, 16, 8);

    m_parametersPanel = new VavorariParametersWidget(this);
    if (IsStatement()) {
        m_parametersPanel->UseChoiceGroups();
        m_parametersPanel->SetParameters(StatementPreset());
    }
    connect(m_parametersPanel, &VavorariParametersWidget::ParametersChanged, this,
            &VavorariWorkspace::HandleParametersChanged);

    for (const FileRequirement &requirement : definition.fileRequirements) {
        auto *slot = new FileSlotWidget(requirement, this, true);
        slot->hide();
        m_fileSlots << slot;
        connect(slot, &FileSlotWidget::FileChanged, this, &VavorariWorkspace::HandleFileChanged);
    }

    if (IsStatement())
        BuildFinancialOverview();
    BuildStatusBanner();
    BuildGenerateButton();
    if (IsStatement())
        BuildThemeSettings();

    m_resultPage = new VavorariResultWidget(m_themeSettings, m_pages);
    m_pages->addWidget(m_resultPage);
    connect(m_resultPage, &VavorariResultWidget::ExportClicked, this, &VavorariWorkspace::HandleExportClicked);
    connect(m_resultPage, &VavorariResultWidget::SelectionChanged, this, &VavorariWorkspace::UpdateExportAppearance);
    if (m_hideCompanyCheck) {
        connect(m_hideCompanyCheck, &QCheckBox::toggled, this, &VavorariWorkspace::HandleHideCompanyToggled);
        connect(m_resultPage, &VavorariResultWidget::CompanyHiddenChanged, m_hideCompanyCheck, &QCheckBox::setChecked);
    }
    connect(m_resultPage, &VavorariResultWidget::BackClicked, this, &VavorariWorkspace::GoBack);
    UpdateExportAppearance();

    m_inlinePreview = new InlinePreviewWidget(m_importPage);
    m_inlinePreview->hide();

    if (IsStatement())
        AssembleStatementPage();
    else
        AssembleInvoicePage();
    ApplyPageRule(m_pages->currentIndex());
    RequestValidation();
}

void VavorariWorkspace::BuildFinancialOverview()
{
    m_financialOverview = new QFrame(m_importPage);
    m_financialOverview->setObjectName(QStringLiteral("financialOverview"));
    m_financialOverview->setMinimumHeight(368);
    auto *layout = new QVBoxLayout(m_financialOverview);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    auto *header = new QHBoxLayout;
    m_overviewCompany = new QLabel(m_financialOverview);
    m_overviewCompany->setObjectName(QStringLiteral("financialOverviewCompany"));
    m_overviewCompany->setTextFormat(Qt::PlainText);
    m_overviewPeriod = new QLabel(m_financialOverview);
    m_overviewPeriod->setObjectName(QStringLiteral("financialOverviewPeriod"));
    m_overviewPeriod->setTextFormat(Qt::PlainText);
    m_hideCompanyCheck = new QCheckBox(QStringLiteral("报告中隐藏公司名称中间的字号"), m_financialOverview);
    m_hideCompanyCheck->setObjectName(QStringLiteral("financialHideCompany"));
    m_hideCompanyCheck->setChecked(true);
    header->addWidget(m_overviewCompany, 1);
    header->addWidget(m_overviewPeriod, 0, Qt::AlignRight);
    header->addWidget(m_hideCompanyCheck);
    layout->addLayout(header);
    auto *cards = new FinancialMetricLayout;
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(6);
    for (int i = 0; i < 8; ++i) {
        auto *card = new FinancialMetricCard(i, QString::fromUtf8(kMetricLabels[i]), m_financialOverview);
        m_metricCards << card;
        cards->addWidget(card);
    }
    layout->addLayout(cards, 1);
    UpdateFinancialOverview();
}

void VavorariWorkspace::BuildStatusBanner()
{
    m_statusBanner = new QFrame(this);
    m_statusBanner->setObjectName(QStringLiteral("statusBanner"));
    m_statusBanner->setProperty("state", QStringLiteral("info"));
    m_statusBanner->setMinimumHeight(IsStatement() ? 42 : 62);
    auto *layout = new QHBoxLayout(m_statusBanner);
    if (IsStatement())
        layout->setContentsMargins(18, 6, 18, 6);
    else
        layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(14);
    m_statusIcon = new QLabel(m_statusBanner);
    m_statusIcon->setObjectName(QStringLiteral("statusIcon"));
    m_statusIcon->setFixedSize(28, 28);
    m_statusIcon->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_statusIcon);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(3);
    m_statusTitle = new QLabel(m_statusBanner);
    m_statusTitle->setObjectName(QStringLiteral("statusTitle"));
    m_statusDetail = new QLabel(m_statusBanner);
    m_statusDetail->setObjectName(QStringLiteral("statusDetail"));
    m_statusDetail->setWordWrap(true);
    texts->addWidget(m_statusTitle);
    texts->addWidget(m_statusDetail);
    layout->addLayout(texts, 1);
    m_bannerFade = FadeOf(m_statusBanner, this);
}

void VavorariWorkspace::BuildGenerateButton()
{
    if (IsStatement()) {
        m_generateButton = new ReportMotion::Button(QStringLiteral("出具财税分析报告"), 0, this);
    } else {
        m_generateButton =
            new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("生成报告"), this);
    }
    m_generateButton->setObjectName(QStringLiteral("primaryButton"));
    m_generateButton->setMinimumSize(168, 46);
    m_generateButton->setEnabled(false);
    m_generateButton->setAccessibleDescription(QStringLiteral("文件校验通过后可用"));
    m_generateFade = FadeOf(m_generateButton, this);
    connect(m_generateButton, &QPushButton::clicked, this, &VavorariWorkspace::HandleGenerateClicked);
}

void VavorariWorkspace::BuildThemeSettings()
{
    struct ThemePair {
        const char *label;
        QComboBox **combo;
        const char *objectName;
        ChoiceList (*choices)();
        const char *key;
        const char *fallback;   // the id taken when the stored one is unknown; empty = index 0
        int row;
        int column;
    };
    const ThemePair pairs[] = {
        {"财务 HTML 主题", &m_financialThemeCombo, "financialHtmlThemeCombo", HtmlReportThemeChoices,
         "reports/financialHtmlTheme", "random", 0, 0},
        {"税务 HTML 主题", &m_taxThemeCombo, "taxHtmlThemeCombo", HtmlReportThemeChoices, "reports/taxHtmlTheme",
         "random", 0, 2},
        {"PPTX 模板", &m_pptThemeCombo, "pptThemeCombo", PptThemeChoices, "reports/pptTheme", "", 1, 0},
    };
    m_themeSettings = new QWidget(this);
    auto *grid = new QGridLayout(m_themeSettings);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    const QSettings settings;
    for (const ThemePair &pair : pairs) {
        auto *label = new QLabel(QString::fromUtf8(pair.label), this);
        auto *combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(pair.objectName));
        combo->setAccessibleName(label->text());
        label->setBuddy(combo);
        for (const auto &choice : pair.choices())
            combo->addItem(choice.second, choice.first);
        const QString fallback = QString::fromUtf8(pair.fallback);
        const QString stored =
            settings.value(QLatin1String(pair.key), fallback.isEmpty() ? QStringLiteral("commercial") : fallback)
                .toString();
        int index = combo->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = fallback.isEmpty() ? 0 : combo->findData(fallback);
        combo->setCurrentIndex(index);
        if (pair.choices == HtmlReportThemeChoices)
            combo->setMinimumWidth(120);
        grid->addWidget(label, pair.row, pair.column);
        grid->addWidget(combo, pair.row, pair.column + 1);
        *pair.combo = combo;
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &VavorariWorkspace::HandleReportThemeChanged);
    }
}

void VavorariWorkspace::AssembleStatementPage()
{
    auto *page = static_cast<QVBoxLayout *>(m_importPage->layout());
    auto *buttonRow = new QGridLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(10);
    for (int column = 0; column < 3; ++column)
        buttonRow->setColumnStretch(column, 1);
    buttonRow->addWidget(m_generateButton, 0, 1, Qt::AlignCenter);
    m_generateButton->setMinimumSize(220, 34);

    auto *importRow = new QHBoxLayout;
    importRow->setSpacing(8);
    auto *importButton = new QPushButton(QStringLiteral("导入财务报表（Excel或PDF格式）"), m_importPage);
    importButton->setObjectName(QStringLiteral("financialImportButton"));
    importButton->setMinimumHeight(32);
    connect(importButton, &QPushButton::clicked, this, &VavorariWorkspace::BrowseStatements);
    m_supplementButton = new QPushButton(m_importPage);
    m_supplementButton->setObjectName(QStringLiteral("financialSupplementButton"));
    m_supplementButton->setMinimumHeight(32);
    m_supplementButton->hide();
    connect(m_supplementButton, &QPushButton::clicked, this, &VavorariWorkspace::BrowseSupplement);
    auto *instructions = new QLabel(
        QStringLiteral("同一企业、同一期间的两张表可合在一份文件中，也可同时选择两份或分次补充。"), m_importPage);
    instructions->setObjectName(QStringLiteral("financialImportInstructions"));
    instructions->setWordWrap(true);
    importRow->addWidget(importButton);
    importRow->addWidget(m_supplementButton);
    importRow->addWidget(instructions, 1);

    m_importedFilesLabel = new QLabel(QStringLiteral("尚未导入财务报表"), m_importPage);
    m_importedFilesLabel->setObjectName(QStringLiteral("financialImportedFiles"));
    m_importedFilesLabel->setTextFormat(Qt::PlainText);
    m_importedFilesLabel->setFixedHeight(22);
    auto *notice = new QLabel(QStringLiteral("以下为预设分析参数，请核对；调整参数不改变上方财务指标"), m_importPage);
    notice->setObjectName(QStringLiteral("financialParameterNotice"));
    notice->setStyleSheet(QStringLiteral("font-family:'Microsoft YaHei UI';font-size:%1px;font-weight:normal;"
                                         "color:#596572;")
                              .arg(13));
    notice->setFixedHeight(24);
    notice->setAlignment(Qt::AlignCenter);
    m_parametersPanel->setFixedHeight(194);

    page->addLayout(importRow);
    page->addWidget(m_importedFilesLabel);
    page->addSpacing(6);
    page->addWidget(m_financialOverview, 1);
    page->addWidget(notice);
    page->addSpacing(4);
    page->addWidget(m_parametersPanel);
    page->addSpacing(2);
    page->addWidget(m_statusBanner);
    page->addSpacing(2);
    page->addLayout(buttonRow);
}

// The invoice page carries the analysis tab; the batch tools, the payslip
// page and the turnover report join it where their panels are built.
void VavorariWorkspace::AssembleInvoicePage()
{
    auto *page = static_cast<QVBoxLayout *>(m_importPage->layout());
    m_invoiceTabs = new InvoiceTabs(m_importPage);
    m_invoiceTabs->setObjectName(QStringLiteral("invoiceWorkflowTabs"));
    page->addWidget(m_invoiceTabs);
    auto *pdfPanel = new InvoiceProcessingPdfPanel(m_invoiceTabs);
    m_invoiceTabs->addTab(pdfPanel, QStringLiteral("票据批量处理"));
    m_invoiceAnalysisTab = new QWidget(m_invoiceTabs);
    auto *tab = new QVBoxLayout(m_invoiceAnalysisTab);
    tab->setContentsMargins(12, 12, 12, 12);
    tab->setSpacing(0);
    m_invoiceTabs->addTab(m_invoiceAnalysisTab, QStringLiteral("进销项分析"));
    m_payslipPanel = new PayslipPanel(m_invoiceTabs);
    m_invoiceTabs->addTab(m_payslipPanel, QStringLiteral("发放工资条"));
    m_invoiceTabs->setCurrentWidget(m_invoiceAnalysisTab);
    m_parametersPanel->hide();

    auto *panel = new InvoiceProcessingVavorariPanel(m_invoiceAnalysisTab);
    panel->fileChosen = [this, panel](int side, const QString &path) {
        if (path.isEmpty() || side < 0 || side >= m_fileSlots.size())
            return;
        const QString suffix = QFileInfo(path).suffix();
        const QStringList accepted = m_definition.fileRequirements.value(side).acceptedSuffixes;
        const bool known = std::any_of(accepted.cbegin(), accepted.cend(), [&suffix](const QString &one) {
            return suffix.compare(one, Qt::CaseInsensitive) == 0;
        });
        if (!known) {
            ShowInputFeedback(panel, QStringLiteral("请导入电子税务局导出的进项或销项 Excel 文件（XLS、XLSX）。"));
            return;
        }
        m_fileSlots[side]->SetFile(path);
    };
    panel->cleared = [this](int side) {
        if (side >= 0 && side < m_fileSlots.size())
            m_fileSlots[side]->Clear();
    };
    for (int side = 0; side < std::min(2, int(m_fileSlots.size())); ++side) {
        connect(m_fileSlots[side], &FileSlotWidget::FileChanged, panel,
                [panel, side](const QString &, const QString &filePath) {
                    panel->fileLabel[side]->setText(filePath.isEmpty() ? QStringLiteral("尚未选择文件")
                                                                       : QFileInfo(filePath).fileName());
                    panel->fileLabel[side]->setToolTip(filePath);
                    panel->clearButton[side]->setToolTip(filePath);
                    panel->clearButton[side]->setEnabled(!filePath.isEmpty());
                });
    }

    auto *industryRow = new QHBoxLayout;
    industryRow->addWidget(new QLabel(QStringLiteral("行业设置"), this));
    auto *industry = new QComboBox(this);
    industry->setObjectName(QStringLiteral("invoiceIndustrySelect"));
    industry->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    industry->setMinimumContentsLength(12);
    if (auto *panelIndustry = m_parametersPanel->findChild<QComboBox *>(QStringLiteral("vavorariIndustrySelect"))) {
        industry->setModel(panelIndustry->model());
        industry->setCurrentIndex(panelIndustry->currentIndex());
        connect(industry, QOverload<int>::of(&QComboBox::currentIndexChanged), panelIndustry,
                &QComboBox::setCurrentIndex);
        connect(panelIndustry, QOverload<int>::of(&QComboBox::currentIndexChanged), industry,
                &QComboBox::setCurrentIndex);
    }
    industryRow->addWidget(industry);
    industryRow->addStretch(1);

    m_invoiceImportStatus = new QLabel(QStringLiteral("选择进项或销项 Excel 并选择行业后，即可生成报告。"), this);
    m_invoiceImportStatus->setObjectName(QStringLiteral("invoiceImportStatus"));
    m_invoiceImportStatus->setTextFormat(Qt::PlainText);
    m_invoiceImportStatus->setWordWrap(true);
    m_invoiceImportStatus->setMaximumHeight(42);

    auto *buttonRow = new QGridLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(10);
    for (int column = 0; column < 3; ++column)
        buttonRow->setColumnStretch(column, 1);
    buttonRow->addWidget(m_generateButton, 0, 0, Qt::AlignCenter);
    m_turnoverPanel = new InvoiceTurnoverPanel(m_invoiceAnalysisTab);
    buttonRow->addWidget(m_turnoverPanel, 0, 1, Qt::AlignCenter);
    m_generateButton->setMinimumHeight(34);
    m_statusBanner->setMinimumHeight(36);

    tab->addWidget(panel, 1);
    tab->addLayout(industryRow);
    tab->addWidget(m_invoiceImportStatus);
    tab->addSpacing(2);
    tab->addWidget(m_statusBanner);
    tab->addSpacing(2);
    tab->addLayout(buttonRow);
    pdfPanel->UpdateActions();
}

void VavorariWorkspace::ApplyPageRule(int index)
{
    for (int i = 0; i < m_pages->count(); ++i) {
        const QSizePolicy::Policy policy = i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        m_pages->widget(i)->setSizePolicy(policy, policy);
    }
    m_pages->updateGeometry();
}

void VavorariWorkspace::GoBack()
{
    m_pages->setCurrentWidget(m_importPage);
    QScrollArea *area = EnclosingScrollArea();
    if (!area)
        return;
    const QPointer<QScrollArea> guarded(area);
    const int value = m_savedScrollValue;
    // After the page rule has resized the workspace.
    QTimer::singleShot(0, this, [this, guarded, value] {
        if (guarded && m_pages->currentWidget() == m_importPage)
            guarded->verticalScrollBar()->setValue(value);
    });
}

QScrollArea *VavorariWorkspace::EnclosingScrollArea() const
{
    for (QObject *object = parent(); object; object = object->parent()) {
        if (auto *area = qobject_cast<QScrollArea *>(object))
            return area;
    }
    return nullptr;
}

void VavorariWorkspace::SetPayslipService(PayslipService *service)
{
    if (IsStatement())
        return;
    m_payslips = service;
    if (m_payslipPanel)
        m_payslipPanel->SetService(service);
}

void VavorariWorkspace::AttachSession(QObject *session)
{
    if (!m_payslipPanel)
        return;
    const bool changed = m_payslipSession.data() != session || !m_sessionAttached;
    m_payslipSession = session;
    m_sessionAttached = true;
    m_payslipPanel->SetSession(session);
    if (changed) {
        m_payslipPanel->TaskView()->ClearTask();
        m_payslipPanel->TaskView()->UpdateActions();
    }
}

// A member of the invoice panel kept here, with the preview record the
// workspace owns; both tables repaint once per side.
void InvoiceProcessingVavorariPanel::ShowPreview(const InvoicePreviewData &preview)
{
    const QVector<QStringList> *rows[2] = {&preview.purchaseRows, &preview.salesRows};
    const qint32 counts[2] = {preview.purchaseCount, preview.salesCount};
    for (int side = 0; side < 2; ++side) {
        QTableWidget *table = detailsTable[side];
        table->setUpdatesEnabled(false);
        table->setRowCount(rows[side]->size());
        for (int row = 0; row < rows[side]->size(); ++row) {
            const QStringList &texts = rows[side]->at(row);
            for (int column = 0; column < 12; ++column) {
                auto *item = new QTableWidgetItem(texts.value(column));
                item->setToolTip(texts.value(column));
                table->setItem(row, column, item);
            }
        }
        table->setUpdatesEnabled(true);
        QString count = QStringLiteral("共 %1 条记录").arg(counts[side]);
        if (rows[side]->size() < counts[side])
            count += QStringLiteral(" · 仅预览前 %1 条，报告保留完整数据").arg(rows[side]->size());
        countLabel[side]->setText(count);
    }
}
