#include "app/main_window.h"

#include "app/app_icon.h"
#include "app/module_icon.h"
#include "app/module_registry.h"
#include "app/scenario_article_links.h"
#include "library/content/published_content_registry.h"
#include "library/library_workspace.h"
#include "payslips/service/payslip_service.h"
#include "reportcenter/report_center_page.h"
#include "smarttax/smart_tax_page.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "vavorari/vavorari_workspace.h"
#include "widgets/adaptive_window.h"
#include "widgets/footer_reading.h"
#include "widgets/original_help_catalog.h"
#include "widgets/original_help_footer.h"
#include "widgets/original_help_page.h"
#include "widgets/window_readability.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

const char kSmartTax[] = "smart-tax";
const char kInvoices[] = "purchase-sales-invoices";
const int kRowHeight = 54;
const int kLibraryRowHeight = 56;

bool IsLibraryRow(const QString &id)
{
    return id == QLatin1String("tax-library") || id == QLatin1String("contract-library");
}

} // namespace

double WindowFactorProperty(const QWidget *window)
{
    const QVariant value = window ? window->property("windowReadabilityFactor") : QVariant();
    return value.isValid() ? value.toDouble() : 1.0;
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Tarvic2.0"));
    setWindowIcon(AppIcon());
    FitToScreen();

    auto root = new QWidget;
    root->setObjectName(QStringLiteral("appRoot"));
    auto rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    setCentralWidget(AdaptiveWindow::MakeScrollViewport(root, this,
                                                        QStringLiteral("applicationViewport")));

    const QString notice = PublishedContentRegistry::Instance().notice;
    if (!notice.isEmpty()) {
        auto label = new QLabel(notice, root);
        label->setObjectName(QStringLiteral("contentSnapshotNotice"));
        label->setTextFormat(Qt::PlainText);   // the notice can quote a server's text
        label->setWordWrap(true);
        label->setContentsMargins(16, 8, 16, 8);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rootLayout->addWidget(label);
    }
    rootLayout->addWidget(BuildHeader(root));

    auto body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    rootLayout->addLayout(body, 1);
    body->addWidget(BuildSidebar(root), 0);

    auto column = new QWidget(root);
    column->setObjectName(QStringLiteral("contentColumn"));
    auto columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    m_pageStack = new AdaptiveWindow::PageStack;
    m_pageStack->setObjectName(QStringLiteral("workspaceStack"));
    columnLayout->addWidget(AdaptiveWindow::MakeScrollViewport(m_pageStack, column,
                                                               QStringLiteral("workspaceViewport")),
                            1);
    body->addWidget(column, 1);
    connect(m_pageStack, &QStackedWidget::currentChanged, this, [this, root] {
        m_pageStack->updateGeometry();
        root->updateGeometry();
    });

    const QList<ModuleDescriptor> modules = ModuleRegistry();
    for (const ModuleDescriptor &descriptor : modules)
        AddModule(descriptor);
    m_moduleList->setFixedHeight(m_moduleList->count() * kRowHeight + 8);

    connect(m_moduleList, &QListWidget::currentRowChanged, this, &MainWindow::ActivateModule);
    connect(m_moduleList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_moduleList->row(item);
        ActivateModule(row);
        if (item->data(Qt::UserRole).toString() == QLatin1String(kSmartTax) && m_smartTax)
            m_smartTax->ShowCategories();
    });
    connect(m_reportCenterButton, &QPushButton::clicked, this, &MainWindow::ShowReportCenterPage);

    if (m_moduleList->count() > 0)
        m_moduleList->setCurrentRow(0);

    m_readability = new WindowReadability::Policy(this, [this](double factor) {
        ApplyReadabilityFactor(factor);
    });
    setProperty("windowReadabilityFactor", 1.0);
    qApp->installEventFilter(m_readability);
    m_readability->QueueUpdate();
}

MainWindow::~MainWindow()
{
    if (m_readability)
        qApp->removeEventFilter(m_readability);
}

void MainWindow::FitToScreen()
{
    AdaptiveWindow::FitToArea(this, QSize(1248, 828), AdaptiveWindow::DefaultAvailableArea(this));
}

QWidget *MainWindow::BuildHeader(QWidget *parent)
{
    auto header = new QFrame(parent);
    header->setObjectName(QStringLiteral("workspaceHeader"));
    auto layout = new QHBoxLayout(header);
    layout->setContentsMargins(14, 0, 16, 0);
    layout->setSpacing(5);
    auto icon = new QLabel(QString(QChar(0xF0AC)), header);
    icon->setObjectName(QStringLiteral("workspaceBrandIcon"));
    const QString family = IconFontFamily();
    if (!family.isEmpty()) {
        QFont font(family);
        font.setPixelSize(24);
        icon->setFont(font);
    }
    icon->setFixedWidth(36);
    auto brand = new QLabel(QStringLiteral("Tarvic2.0"), header);
    brand->setObjectName(QStringLiteral("workspaceBrand"));
    brand->setMinimumWidth(145);
    m_search = new QLineEdit(header);
    m_search->setObjectName(QStringLiteral("workspaceSearch"));
    m_search->setPlaceholderText(QStringLiteral("搜索算税场景"));
    m_search->setAccessibleName(QStringLiteral("搜索算税场景"));
    m_search->setMaxLength(80);
    m_search->setClearButtonEnabled(true);
    layout->addWidget(icon);
    layout->addWidget(brand);
    layout->addWidget(m_search);
    layout->addStretch(0);
    return header;
}

QWidget *MainWindow::BuildSidebar(QWidget *parent)
{
    auto sidebar = new QFrame(parent);
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setFixedWidth(190);
    m_sidebar = sidebar;
    auto layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(10, 12, 10, 18);
    layout->setSpacing(0);
    layout->addSpacing(4);
    layout->addSpacing(8);

    m_moduleList = new QListWidget(sidebar);
    m_moduleList->setObjectName(QStringLiteral("moduleList"));
    m_moduleList->setFrameShape(QFrame::NoFrame);
    m_moduleList->setIconSize(QSize(24, 24));
    m_moduleList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_moduleList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_moduleList->setFocusPolicy(Qt::StrongFocus);
    m_moduleList->setAccessibleName(QStringLiteral("分析模块导航"));
    layout->addWidget(m_moduleList);

    m_reportCenterButton = new QPushButton(QStringLiteral("报告中心"), sidebar);
    m_reportCenterButton->setObjectName(QStringLiteral("secondaryNavigation"));
    m_reportCenterButton->setCheckable(true);
    m_reportCenterButton->setAccessibleName(QStringLiteral("报告中心"));
    m_reportCenterButton->setIconSize(m_moduleList->iconSize());
    m_reportCenterButton->setIcon(ModuleIcon(QStringLiteral("report-center"), palette(), style()));
    layout->addWidget(m_reportCenterButton);
    layout->addStretch(1);

    m_sidebarResources = new QWidget(sidebar);
    m_sidebarResources->setObjectName(QStringLiteral("sidebarResources"));
    m_sidebarResources->setFixedHeight(310);
    auto resources = new QVBoxLayout(m_sidebarResources);
    resources->setContentsMargins(0, 0, 0, 0);
    resources->setSpacing(0);
    m_sidebarResources->hide();
    layout->addWidget(m_sidebarResources);
    layout->addSpacing(16);
    return sidebar;
}

QStackedWidget *MainWindow::PageStack() const
{
    return m_pageStack;
}

void MainWindow::SetPayslipService(PayslipService *service)
{
    m_payslips = service;
    if (VavorariWorkspace *page = AnalysisPage(QLatin1String(kInvoices)))
        page->SetPayslipService(service);
}

void MainWindow::SetPayslipSession(QObject *session)
{
    m_payslipSession = session;
    if (VavorariWorkspace *page = AnalysisPage(QLatin1String(kInvoices)))
        page->AttachSession(session);
}

void MainWindow::AddModule(const ModuleDescriptor &descriptor)
{
    if (descriptor.id.isEmpty() || descriptor.title.isEmpty()
        || m_descriptors.contains(descriptor.id))
        return;
    m_descriptors.insert(descriptor.id, descriptor);
    auto item = new QListWidgetItem(descriptor.title);
    item->setData(Qt::UserRole, descriptor.id);
    item->setData(Qt::UserRole + 1, descriptor.title);
    item->setSizeHint(QSize(0, descriptor.kind == ModuleKind::Library ? kLibraryRowHeight
                                                                        : kRowHeight));
    item->setToolTip(descriptor.description);
    item->setIcon(ModuleIcon(descriptor.id, m_moduleList->palette(), style(), 1.0));
    m_moduleList->addItem(item);
}

QWidget *MainWindow::EnsureModulePage(const QString &moduleId)
{
    if (QWidget *page = m_modulePages.value(moduleId))
        return page;
    const auto found = m_descriptors.constFind(moduleId);
    if (found == m_descriptors.constEnd())
        return nullptr;
    const ModuleDescriptor &descriptor = found.value();
    QWidget *page = nullptr;
    if (descriptor.kind == ModuleKind::Library) {
        auto library = new LibraryWorkspace(moduleId == QLatin1String("tax-library")
                                                ? QStringLiteral("articles")
                                                : QStringLiteral("contracts"),
                                            m_pageStack, true);
        library->SetSession(m_payslipSession);
        page = library;
    } else if (descriptor.kind == ModuleKind::Calculation) {
        page = BuildSmartTaxPage();
    } else {
        auto scroll = new QScrollArea(m_pageStack);
        scroll->setObjectName(QStringLiteral("vavorariScrollArea"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setWidgetResizable(true);
        auto workspace = new VavorariWorkspace(descriptor, scroll);
        if (moduleId == QLatin1String(kInvoices)) {
            workspace->AttachSession(m_payslipSession);
            if (m_payslips)
                workspace->SetPayslipService(m_payslips);
        }
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setWidget(workspace);
        page = scroll;
        m_analysisPages.insert(moduleId, workspace);
        connect(workspace, &VavorariWorkspace::InvoiceImportRequested, this,
                &MainWindow::InvoiceImportRequested);
        connect(workspace, &VavorariWorkspace::ValidationRequested, this,
                &MainWindow::ValidationRequested);
        connect(workspace, &VavorariWorkspace::GenerationRequested, this,
                &MainWindow::GenerationRequested);
        connect(workspace, &VavorariWorkspace::ReviewRequested, this,
                &MainWindow::ReviewRequested);
        connect(workspace, &VavorariWorkspace::ExportRequested, this,
                &MainWindow::ExportRequested);
    }
    m_modulePages.insert(moduleId, page);
    m_pageStack->addWidget(page);
    return page;
}

QWidget *MainWindow::BuildSmartTaxPage()
{
    SmartTaxWorkspace::SetOriginalHelpCheck(&HasOriginalHelp, &ShowOriginalHelpPage);
    auto page = new SmartTaxPage(this, m_pageStack);
    m_smartTax = page->Workspace();
    // The workspace installs its own original-help context: its document
    // spots save the library's templates.
    const QVariant factor = property("windowReadabilityFactor");
    if (factor.isValid())
        m_smartTax->ApplyScale(factor.toDouble());
    connect(page, &SmartTaxPage::ScenarioShown, this, &MainWindow::UpdateSidebarResourceLinks);
    connect(page, &SmartTaxPage::ModuleActivationRequested, this, [this] {
        for (int row = 0; row < m_moduleList->count(); ++row) {
            if (m_moduleList->item(row)->data(Qt::UserRole).toString() == QLatin1String(kSmartTax)) {
                m_moduleList->setCurrentRow(row);
                ActivateModule(row);
                break;
            }
        }
    });
    connect(m_search, &QLineEdit::textChanged, m_smartTax, &SmartTaxWorkspace::SetSearchTextSlot);
    connect(m_smartTax, &SmartTaxWorkspace::BrowseMaterialsRequested, this,
            [this](const QString &category) {
                QWidget *libraryPage = EnsureModulePage(QStringLiteral("contract-library"));
                if (auto library = qobject_cast<LibraryWorkspace *>(libraryPage)) {
                    library->ShowCategory(category);
                    for (int row = 0; row < m_moduleList->count(); ++row) {
                        if (m_moduleList->item(row)->data(Qt::UserRole).toString()
                            == QLatin1String("contract-library"))
                            m_moduleList->setCurrentRow(row);
                    }
                }
            });
    return page;
}

void MainWindow::ActivateModule(int row)
{
    if (row < 0 || row >= m_moduleList->count())
        return;
    const QString id = m_moduleList->item(row)->data(Qt::UserRole).toString();
    QWidget *page = EnsureModulePage(id);
    if (!page)
        return;
    m_pageStack->setCurrentWidget(page);
    m_search->setEnabled(id == QLatin1String(kSmartTax));
    m_reportCenterButton->setChecked(false);
    UpdateSidebarResourceLinks(m_currentScenarioId);
}

void MainWindow::OpenModuleTarget(const QString &moduleId, const QString &target)
{
    for (int row = 0; row < m_moduleList->count(); ++row) {
        if (m_moduleList->item(row)->data(Qt::UserRole).toString() != moduleId)
            continue;
        m_moduleList->setCurrentRow(row);
        // The row may have been current already (the report centre was shown).
        ActivateModule(row);
        if (VavorariWorkspace *page = AnalysisPage(moduleId))
            page->FocusReportTarget(target);
        return;
    }
}

void MainWindow::ShowReportCenterPage()
{
    if (!m_reportCenter) {
        m_reportCenter = new ReportCenterPage(m_pageStack);
        m_pageStack->addWidget(m_reportCenter);
    }
    m_pageStack->setCurrentWidget(m_reportCenter);
    m_moduleList->clearSelection();
    m_search->setEnabled(false);
    m_reportCenterButton->setChecked(true);
    UpdateSidebarResourceLinks(m_currentScenarioId);
}

void MainWindow::UpdateSidebarResourceLinks(const QString &scenarioId)
{
    m_currentScenarioId = scenarioId;
    QLayout *layout = m_sidebarResources->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_smartTax) {
        m_sidebarResources->hide();
        return;
    }
    const auto links = ScenarioArticleLinks(scenarioId);
    if (m_pageStack->currentWidget() != m_modulePages.value(QLatin1String(kSmartTax))
        || links.isEmpty()) {
        m_sidebarResources->hide();
        return;
    }
    for (const auto &link : links) {
        auto button = new QPushButton(link.first, m_sidebarResources);
        button->setObjectName(QStringLiteral("sidebarResourceLink"));
        button->setProperty("resourceId", link.second);
        button->setFixedHeight(36);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        const bool available = m_smartTax->HasMaterial(link.second);
        button->setEnabled(available);
        button->setToolTip(available ? link.first
                                     : QStringLiteral("当前资料包缺少对应文章：") + link.first);
        button->setStyleSheet(
            QStringLiteral(
                "QPushButton#sidebarResourceLink{background:transparent;border:0;color:#1768B3;"
                "text-align:left;font-weight:600;text-decoration:underline;font-size:%1px;"
                "padding:0 3px;}QPushButton#sidebarResourceLink:disabled{color:#667B91;"
                "text-decoration:none;}QPushButton#sidebarResourceLink:focus{border:1px solid "
                "#1768B3;}")
                .arg(link.first.size() <= 13 ? 12 : 11));
        const QString articleId = link.second;
        SmartTaxWorkspace *workspace = m_smartTax;
        connect(button, &QPushButton::clicked, workspace,
                [workspace, articleId] { workspace->OpenMaterial(articleId); });
        layout->addWidget(button);
    }
    static_cast<QVBoxLayout *>(layout)->addStretch(1);
    m_sidebarResources->show();
}

void MainWindow::ApplyReadabilityFactor(double factor)
{
    m_sidebar->setFixedWidth(RoundHalfAway(190 * factor));
    m_sidebarResources->setFixedHeight(RoundHalfAway(310 * factor));
    m_moduleList->setFixedHeight(RoundHalfAway((m_moduleList->count() * kRowHeight + 8) * factor));
    const int iconSide = RoundHalfAway(24 * factor);
    m_moduleList->setIconSize(QSize(iconSide, iconSide));
    for (int row = 0; row < m_moduleList->count(); ++row) {
        QListWidgetItem *item = m_moduleList->item(row);
        const QString id = item->data(Qt::UserRole).toString();
        item->setSizeHint(QSize(0, RoundHalfAway((IsLibraryRow(id) ? kLibraryRowHeight : kRowHeight)
                                                 * factor)));
        item->setIcon(ModuleIcon(id, palette(), style(), factor));
    }
    m_reportCenterButton->setIconSize(QSize(iconSide, iconSide));
    m_reportCenterButton->setIcon(ModuleIcon(QStringLiteral("report-center"), palette(), style(), factor));
    if (auto icon = findChild<QLabel *>(QStringLiteral("workspaceBrandIcon")))
        icon->setFixedWidth(RoundHalfAway(36 * factor));
    if (auto brand = findChild<QLabel *>(QStringLiteral("workspaceBrand")))
        brand->setMinimumWidth(RoundHalfAway(145 * factor));
    if (m_smartTax)
        m_smartTax->ApplyScale(factor);
    FooterReading::RefreshLinks(this);
    RefitHelpFooters(this);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || !m_moduleList)
        return;
    const double factor = WindowFactorProperty(this);
    for (int row = 0; row < m_moduleList->count(); ++row) {
        QListWidgetItem *item = m_moduleList->item(row);
        item->setIcon(ModuleIcon(item->data(Qt::UserRole).toString(), palette(), style(), factor));
    }
}

VavorariWorkspace *MainWindow::AnalysisPage(const QString &moduleId) const
{
    return m_analysisPages.value(moduleId);
}

void MainWindow::SetInvoiceImportResult(quint64 requestId, bool passed, const QString &message,
                                        const InvoicePreviewData &preview)
{
    if (VavorariWorkspace *page = AnalysisPage(QLatin1String(kInvoices)))
        page->SetInvoiceImportResult(requestId, passed, message, preview);
}

void MainWindow::SetValidationResult(const QString &moduleId, quint64 requestId, bool passed,
                                     const QString &message)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetValidationResult(requestId, passed, message);
}

void MainWindow::SetInvoicePreview(const QString &moduleId, quint64 requestId,
                                   const InvoicePreviewData &preview)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetInvoicePreview(requestId, preview);
}

void MainWindow::SetFinancialPreview(const QString &moduleId, quint64 requestId,
                                     const FinancialPreviewData &preview)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetFinancialPreview(requestId, preview);
}

void MainWindow::SetGenerating(const QString &moduleId, quint64 requestId, bool generating)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetGenerating(requestId, generating);
}

void MainWindow::SetReportReady(const QString &moduleId, quint64 requestId,
                                const QString &reportPath)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetReportReady(requestId, reportPath);
}

void MainWindow::SetModuleError(const QString &moduleId, quint64 requestId, const QString &message)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetModuleError(requestId, message);
}

void MainWindow::SetVavorariReady(const QString &moduleId, quint64 requestId,
                                  const VavorariSummary &summary)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetVavorariReady(requestId, summary);
}

void MainWindow::SetExportReady(const QString &moduleId, quint64 requestId,
                                const QString &exportedPath)
{
    if (VavorariWorkspace *page = AnalysisPage(moduleId))
        page->SetExportReady(requestId, exportedPath);
}
