#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/scenario_help_dialog.h"
#include "smarttax/dialogs/tax_parameter_dialog.h"
#include "smarttax/engine/scenario_catalogue.h"
#include "smarttax/payroll/batch_planning_workbook.h"
#include "smarttax/payroll/records/record_csv.h"
#include "smarttax/panels/entities/widgets/capital_assessment_panel.h"
#include "smarttax/workspace/equity_board.h"
#include "smarttax/workspace/panel_hosts.h"
#include "smarttax/workspace/record_import_thread.h"
#include "smarttax/workspace/smart_tax_calculation_thread.h"
#include "smarttax/workspace/source_hover.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "widgets/field_marks.h"
#include "widgets/save_path_dialog.h"
#include "widgets/dialog_start_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

std::function<bool(const QString &)> &HasHelpCheck()
{
    static std::function<bool(const QString &)> check;
    return check;
}

std::function<void(const QString &, QWidget *)> &ShowHelp()
{
    static std::function<void(const QString &, QWidget *)> show;
    return show;
}

const QLatin1String kOriginalPrefix("original:");
const QLatin1String kFavoritesKey("ui/smart-tax/favorites");
const QLatin1String kRecentKey("ui/smart-tax/recent");
const QColor kIdleColour(QStringLiteral("#315A80"));
const QColor kErrorColour(QStringLiteral("#B4233F"));

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QLabel *MakeWrappedLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

bool IsUpliftOrAnnualPlanning(const QString &id)
{
    return id == QLatin1String("invoice-uplift") || id == QLatin1String("annual-planning");
}

// Pages that work in yuan only.
bool YuanOnly(const QString &id)
{
    static const QStringList ids {
        QStringLiteral("company-closure"),    QStringLiteral("batch-planning"),  QStringLiteral("vat-sales"),
        QStringLiteral("vat-credit"),         QStringLiteral("invoice-uplift"),  QStringLiteral("vehicle-rental"),
        QStringLiteral("internet-labor"),     QStringLiteral("vat-cost"),        QStringLiteral("income-cost"),
        QStringLiteral("capital-assessment"), QStringLiteral("monthly-payroll"), QStringLiteral("individual-company"),
        QStringLiteral("property-rental")};
    return ids.contains(id);
}

bool SettingsPersist()
{
    return !QCoreApplication::organizationName().isEmpty() && !QCoreApplication::applicationName().isEmpty();
}

void Repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QJsonObject LoadScenarioPresentation(const QString &scenarioId)
{
    static QMutex guard;
    static QJsonObject root;
    static bool loaded = false;
    {
        QMutexLocker lock(&guard);
        if (!loaded) {
            loaded = true;
            EnsureWorkspaceResources();
            QFile file(QStringLiteral(":/smart-tax/presentation.json"));
            if (file.open(QIODevice::ReadOnly))
                root = QJsonDocument::fromJson(file.readAll()).object();
        }
    }
    return root.value(scenarioId).toObject();
}

const SmartTaxScenario &EmptyScenario()
{
    static const SmartTaxScenario empty;
    return empty;
}

QString Elided(const QString &text, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(text.simplified(), Qt::ElideRight, width).toHtmlEscaped();
}

// The labels of the two sample-style pages; empty keeps the field label.
QString SampleLabel(const QString &id, const QString &key)
{
    static const QHash<QString, QString> uplift {
        {QStringLiteral("incomeRate"), QStringLiteral("企业属性")},
        {QStringLiteral("general"), QStringLiteral("企业类型")},
        {QStringLiteral("gross"), QStringLiteral("开票加点前购销双方协商的销售价格")},
        {QStringLiteral("invoiceType"), QStringLiteral("开票税率/征收率")},
        {QStringLiteral("region"), QStringLiteral("所在地区")},
        {QStringLiteral("burden"), QStringLiteral("企业毛利率")},
        {QStringLiteral("supplierUplift"), QStringLiteral("供应商加收的税点")}};
    static const QHash<QString, QString> annual {{QStringLiteral("gross"), QStringLiteral("税前年收入总额")},
                                                 {QStringLiteral("social"), QStringLiteral("每月社保个人承担金额")},
                                                 {QStringLiteral("fund"), QStringLiteral("每月公积金个人承担金额")},
                                                 {QStringLiteral("special"), QStringLiteral("每月专项附加扣除总额")},
                                                 {QStringLiteral("months"), QStringLiteral("工资一年发放总月份数")}};
    if (id == QLatin1String("invoice-uplift"))
        return uplift.value(key);
    if (id == QLatin1String("annual-planning"))
        return annual.value(key);
    return QString();
}

// Pages whose rows carry no "?" button: their own help sits elsewhere or
// their configuration buttons take the place.
bool FieldGetsHelpButton(const QString &id)
{
    static const QStringList none {
        QStringLiteral("company-closure"), QStringLiteral("boss-income"),    QStringLiteral("invoice-uplift"),
        QStringLiteral("vat-sales"),       QStringLiteral("vat-credit"),     QStringLiteral("property-sale"),
        QStringLiteral("intermediary"),    QStringLiteral("income-forms"),   QStringLiteral("people-planning"),
        QStringLiteral("internet-labor"),  QStringLiteral("annual-planning")};
    return !none.contains(id);
}

QString RowText(const SmartTaxResultRow &row)
{
    return row.label + Text("：") + FormatGroupedAmount(row.amount) + (row.percent ? QStringLiteral("%") : Text(" 元"));
}

}   // namespace

SmartTaxWorkspace::SmartTaxWorkspace(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("smartTaxWorkspace"));
    m_catalogue = BuildScenarioCatalogue();
    m_hosts = std::make_unique<SmartTaxPanelHosts>();
    for (int i = 0; i < m_catalogue.size(); ++i)
        m_idIndex.insert(m_catalogue.at(i).id, i);
    if (SettingsPersist()) {
        QSettings settings;
        m_favorites = settings.value(kFavoritesKey).toStringList();
        m_recent = settings.value(kRecentKey).toStringList();
    }

    auto outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 10, 10, 10);
    outer->setSpacing(0);
    BuildHome(outer);
    BuildDetailPage(outer);
    BuildPageDecorations();

    // Remarks of the earlier dialogs on the page's widgets.
    auto hover = new SourceHover(m_detail);
    connect(this, &SmartTaxWorkspace::ScenarioChanged, this, [hover](const QString &id) { hover->LoadSourceHelp(id); });

    OpenScenario(QStringLiteral("salary"));
    ShowCategories();
    m_constructed = true;
}

SmartTaxWorkspace::~SmartTaxWorkspace()
{
    ReleasePanelHosts();
    // Disconnect first, so no finished handler runs on a half-destroyed page.
    if (m_calculationThread) {
        disconnect(m_calculationThread, nullptr, this, nullptr);
        m_calculationThread->wait();
        delete m_calculationThread;
        m_calculationThread = nullptr;
    }
    if (m_importThread) {
        disconnect(m_importThread, nullptr, this, nullptr);
        m_importThread->wait();
        delete m_importThread;
        m_importThread = nullptr;
    }
}

void SmartTaxWorkspace::BuildHome(QVBoxLayout *outer)
{
    auto home = new QFrame(this);
    home->setObjectName(QStringLiteral("smartTaxHome"));
    m_home = home;
    auto layout = new QVBoxLayout(home);
    layout->setContentsMargins(86, 49, 86, 59);
    layout->setSpacing(0);

    auto titleRow = new QHBoxLayout;
    auto title = MakeWrappedLabel(Text("智能算税"), "smartTaxHomeTitle", home);
    m_search = new HintLineEdit(home);
    m_search->setObjectName(QStringLiteral("smartTaxSearch"));
    m_search->setAccessibleDescription(Text("搜索算税场景"));
    m_search->setAccessibleName(Text("搜索算税业务或测算项目"));
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(260);
    m_search->setMaxLength(80);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(m_search);
    layout->addLayout(titleRow);
    auto introduction =
        MakeWrappedLabel(Text("从业务场景出发，填写参数并查看税费明细。"), "smartTaxHomeIntroduction", home);
    layout->addWidget(introduction);
    auto sectionRow = new QHBoxLayout;
    auto section = MakeWrappedLabel(Text("最近使用"), "smartTaxHomeSection", home);
    sectionRow->addWidget(section);
    sectionRow->addStretch(1);
    layout->addLayout(sectionRow);
    m_recentRow = new QWidget(home);
    m_recentRow->setObjectName(QStringLiteral("smartTaxRecent"));
    auto recentLayout = new QHBoxLayout(m_recentRow);
    recentLayout->setContentsMargins(0, 0, 0, 0);
    recentLayout->setSpacing(10);
    m_recentEmpty = MakeWrappedLabel(Text("暂无最近使用的测算场景。"), "smartTaxRecentEmpty", m_recentRow);
    layout->addWidget(m_recentRow);
    RebuildRecentLinks();

    auto filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    const QStringList filters {Text("全部"),       Text("个人与薪酬"), Text("经营与主体"), Text("股权与退出"),
                               Text("发票与税负"), Text("房产与车辆"), Text("已收藏")};
    QList<QPushButton *> filterButtons;
    for (int j = 0; j < filters.size(); ++j) {
        auto button = new QPushButton(filters.at(j), home);
        button->setObjectName(QStringLiteral("smartTaxGroupFilter"));
        button->setCheckable(true);
        button->setChecked(j == 0);
        button->setProperty("filterIndex", j);
        button->setAccessibleName(filters.at(j) + Text("场景筛选"));
        button->hide();
        filterRow->addWidget(button);
        filterButtons << button;
    }
    filterRow->addStretch(1);
    layout->addLayout(filterRow);
    for (int j = 0; j < filterButtons.size(); ++j) {
        connect(filterButtons.at(j), &QPushButton::clicked, this, [this, j, filterButtons] {
            m_filterIndex = j == 6 ? -2 : j - 1;
            for (int k = 0; k < filterButtons.size(); ++k)
                filterButtons.at(k)->setChecked(k == j);
            FilterCategories();
            QTimer::singleShot(0, this, [this] { ResetScrollPositions(); });
        });
    }

    m_status = MakeWrappedLabel(Text("选择业务分类，进入对应测算。"), "smartTaxCatalogStatus", home);
    layout->addWidget(m_status);
    m_grid = new QWidget(home);
    m_grid->setObjectName(QStringLiteral("smartTaxCategoryGrid"));
    m_grid->setFixedWidth(872);
    for (int i = 0; i < CategoryCount(); ++i) {
        const QStringList ids = CategoryScenarioIds(i);
        auto tile = new CategoryButton(CategoryId(i), CategoryTitle(i), m_grid);
        tile->setProperty("iconAvailable", CategoryButton::HasIcon(CategoryId(i)));
        tile->setAccessibleName(CategoryTitle(i) + Text("，%1 个测算项目").arg(ids.size()));
        tile->setProperty("scenarioIds", ids);
        QStringList titles;
        QStringList descriptions;
        for (const QString &id : ids) {
            for (const SmartTaxScenario &scenario : qAsConst(m_catalogue)) {
                if (scenario.id == id) {
                    titles << scenario.title;
                    descriptions << scenario.description;
                }
            }
        }
        tile->setToolTip(titles.join(QLatin1Char('\n')));
        tile->setAccessibleDescription(titles.join(Text("、")));
        tile->setProperty("searchCorpus", (titles + descriptions).join(QLatin1Char(' ')));
        tile->installEventFilter(this);
        connect(tile, &QPushButton::clicked, this, [this, i] { OpenSearchResult(i); });
        QToolButton *favorite = tile->FavoriteButton();
        favorite->setChecked(m_favorites.contains(ids.value(0)));
        favorite->setText(favorite->isChecked() ? Text("已收藏") : Text("收藏"));
        connect(favorite, &QToolButton::clicked, this, [this, i] { ToggleFavorite(i); });
        m_tiles << tile;
    }
    layout->addStretch(1);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    auto tools = new QFrame(home);
    tools->setObjectName(QStringLiteral("smartTaxLegacyTools"));
    auto toolsLayout = new QVBoxLayout(tools);
    toolsLayout->setContentsMargins(0, 16, 0, 0);
    toolsLayout->addWidget(MakeWrappedLabel(Text("专项规划工具"), "smartTaxHomeSection", tools));
    auto toolRow = new QHBoxLayout;
    const auto dialogs = CalculatorDialogCatalogue();
    for (const auto &dialog : dialogs) {
        auto button = new QPushButton(dialog.second, tools);
        button->setObjectName(QStringLiteral("calculatorDialog_") + dialog.first);
        button->setToolTip(Text("打开现有专项规划窗口"));
        const QString id = dialog.first;
        connect(button, &QPushButton::clicked, this, [this, id] { emit CalculatorDialogRequested(id); });
        toolRow->addWidget(button);
    }
    toolRow->addStretch(1);
    toolsLayout->addLayout(toolRow);
    layout->addWidget(tools);

    for (QWidget *hidden : {static_cast<QWidget *>(title), static_cast<QWidget *>(m_search),
                            static_cast<QWidget *>(section), static_cast<QWidget *>(introduction), m_recentRow,
                            static_cast<QWidget *>(m_status), static_cast<QWidget *>(tools)})
        hidden->hide();
    outer->addWidget(home, 1);

    connect(m_search, &QLineEdit::textChanged, this, [this] {
        FilterCategories();
        QTimer::singleShot(0, this, [this] { ResetScrollPositions(); });
    });
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (!m_visibleTiles.isEmpty())
            OpenSearchResult(m_visibleTiles.first());
    });
}

void SmartTaxWorkspace::BuildDetailPage(QVBoxLayout *outer)
{
    m_detail = new QWidget(this);
    m_detail->setObjectName(QStringLiteral("smartTaxDetail"));
    m_detail->installEventFilter(this);
    auto layout = new QVBoxLayout(m_detail);
    layout->setContentsMargins(36, 30, 36, 28);
    layout->setSpacing(16);
    layout->addWidget(MakeWrappedLabel(QString(), "smartTaxBreadcrumb", m_detail));

    auto header = new QHBoxLayout;
    header->setSpacing(8);
    auto back = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), Text("全部分类"), m_detail);
    back->setObjectName(QStringLiteral("smartTaxBack"));
    back->setAccessibleName(Text("返回智能算税全部分类"));
    m_pageTitle = MakeWrappedLabel(QString(), "pageTitle", m_detail);
    auto unitLabel = MakeWrappedLabel(Text("金额单位"), "smartTaxFieldLabel", m_detail);
    m_unitCombo = new QComboBox(m_detail);
    m_unitCombo->setObjectName(QStringLiteral("smartTaxUnit"));
    m_unitCombo->setAccessibleName(Text("金额输入单位"));
    m_unitCombo->addItems({Text("元"), Text("万元")});
    unitLabel->setBuddy(m_unitCombo);
    header->addWidget(back);
    header->addWidget(m_pageTitle, 1);
    header->addWidget(unitLabel);
    header->addWidget(m_unitCombo);
    layout->addLayout(header);

    auto tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(3);
    m_tabBar = new QTabBar(m_detail);
    m_tabBar->setObjectName(QStringLiteral("smartTaxScenario"));
    m_tabBar->setAccessibleName(Text("计算场景页签"));
    m_tabBar->setToolTip(Text("右键页签可打开其他保留的计算方式"));
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setDrawBase(false);
    m_tabBar->setFocusPolicy(Qt::StrongFocus);
    m_tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_moreButton = new QToolButton(m_detail);
    m_moreButton->setObjectName(QStringLiteral("smartTaxMoreScenarios"));
    m_moreButton->setText(Text("更多"));
    m_moreButton->setAccessibleName(Text("更多工资个税测算"));
    tabRow->addWidget(m_tabBar, 1);
    tabRow->addWidget(m_moreButton);
    layout->addLayout(tabRow);
    m_pageDescription = MakeWrappedLabel(QString(), "pageDescription", m_detail);
    layout->addWidget(m_pageDescription);
    InstallLibraryServices();

    m_bodySplitter = new QSplitter(Qt::Horizontal, m_detail);
    m_bodySplitter->setObjectName(QStringLiteral("smartTaxBodySplitter"));
    m_bodySplitter->setHandleWidth(12);
    m_bodySplitter->setChildrenCollapsible(false);
    // The body row: the splitter between two gutters; some panels sit here.
    m_bodyRow = new QHBoxLayout;
    m_bodyRow->setContentsMargins(0, 0, 0, 0);
    m_bodyRow->setSpacing(0);
    auto leftGutter = new QWidget(m_detail);
    leftGutter->setObjectName(QStringLiteral("leftGutter"));
    leftGutter->setFixedWidth(0);
    auto rightGutter = new QWidget(m_detail);
    rightGutter->setObjectName(QStringLiteral("rightGutter"));
    rightGutter->setFixedWidth(0);
    m_bodyRow->addWidget(leftGutter);
    m_bodyRow->addWidget(m_bodySplitter, 1);
    m_bodyRow->addWidget(rightGutter);
    layout->addLayout(m_bodyRow, 1);
    m_basisLabel = MakeWrappedLabel(QString(), "smartTaxBasis", m_detail);
    layout->addWidget(m_basisLabel);

    // Input pane
    auto inputPane = new QFrame(m_bodySplitter);
    inputPane->setObjectName(QStringLiteral("smartTaxPanel"));
    auto inputLayout = new QVBoxLayout(inputPane);
    inputLayout->setContentsMargins(20, 20, 20, 20);
    inputLayout->setSpacing(14);
    m_inputTitle = MakeWrappedLabel(Text("计算参数"), "smartTaxSectionTitle", inputPane);
    inputLayout->addWidget(m_inputTitle);
    m_formScroll = new QScrollArea(inputPane);
    m_formScroll->setObjectName(QStringLiteral("smartTaxFormScroll"));
    m_formScroll->setFrameShape(QFrame::NoFrame);
    m_formScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_formScroll->setWidgetResizable(true);
    auto contents = new QWidget(m_formScroll);
    contents->setObjectName(QStringLiteral("smartTaxFormContents"));
    auto contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(12);
    contentsLayout->setAlignment(Qt::AlignTop);
    m_inputForm = new QWidget(contents);
    m_inputForm->setObjectName(QStringLiteral("smartTaxInputForm"));
    m_formLayout = new QVBoxLayout(m_inputForm);
    m_formLayout->setContentsMargins(0, 0, 0, 0);
    m_formLayout->setSpacing(20);
    m_formLayout->setAlignment(Qt::AlignTop);
    contentsLayout->addWidget(m_inputForm);
    contentsLayout->addWidget(MakeMaterialLinks(contents));
    m_formScroll->setWidget(contents);
    m_formScroll->viewport()->installEventFilter(this);
    inputLayout->addWidget(m_formScroll, 1);

    auto actions = new QWidget(inputPane);
    actions->setObjectName(QStringLiteral("smartTaxActionHost"));
    auto actionLayout = new QHBoxLayout(actions);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    m_calculateButton = new QPushButton(Text("开始计算"), actions);
    m_calculateButton->setObjectName(QStringLiteral("primaryButton"));
    m_calculateButton->setAccessibleName(Text("开始计算"));
    m_calculateButton->setFixedWidth(180);
    m_clearResultButton = new QPushButton(Text("清空结果"), actions);
    m_clearResultButton->setObjectName(QStringLiteral("smartTaxClearResult"));
    m_resetButton = new QPushButton(Text("重置"), actions);
    m_resetButton->setObjectName(QStringLiteral("smartTaxReset"));
    actionLayout->addWidget(m_calculateButton);
    actionLayout->addWidget(m_clearResultButton);
    actionLayout->addWidget(m_resetButton);
    actionLayout->addStretch(1);
    inputLayout->addWidget(actions);
    auto toolRow = new QWidget(inputPane);
    auto toolLayout = new QHBoxLayout(toolRow);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(8);
    auto sourceHelp = new QPushButton(Text("操作与计税帮助"), toolRow);
    sourceHelp->setObjectName(QStringLiteral("smartTaxSourceHelp"));
    auto parameters = new QPushButton(Text("查询扣除标准与地区参数"), toolRow);
    parameters->setObjectName(QStringLiteral("smartTaxParameters"));
    toolLayout->addWidget(sourceHelp);
    toolLayout->addWidget(MakeMaterialsMenuButton(toolRow));
    toolLayout->addWidget(parameters);
    toolLayout->addStretch(1);
    inputLayout->addWidget(toolRow);
    connect(sourceHelp, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenScenarioHelpSlot);
    connect(parameters, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenTaxParameterDialogSlot);
    m_statusLabel = MakeWrappedLabel(Text("填写收入等必填金额后开始计算。"), "smartTaxStatus", inputPane);
    m_statusLabel->setAccessibleName(Text("计算状态"));
    inputLayout->addWidget(m_statusLabel);

    // Result pane
    auto resultPane = new QFrame(m_bodySplitter);
    resultPane->setObjectName(QStringLiteral("smartTaxPanel"));
    auto resultLayout = new QVBoxLayout(resultPane);
    resultLayout->setContentsMargins(20, 20, 20, 20);
    resultLayout->setSpacing(12);
    auto resultHeader = new QHBoxLayout;
    m_resultTitle = MakeWrappedLabel(Text("计算结果"), "smartTaxSectionTitle", resultPane);
    resultHeader->addWidget(m_resultTitle, 1);
    resultHeader->addWidget(MakeWrappedLabel(Text("金额单位：元"), "smartTaxMuted", resultPane));
    resultLayout->addLayout(resultHeader);
    m_resultBrowser = new ResultBrowser(resultPane);
    m_resultBrowser->setObjectName(QStringLiteral("smartTaxResult"));
    m_resultBrowser->setAccessibleName(Text("计算结果及税费明细"));
    m_resultBrowser->setFrameShape(QFrame::NoFrame);
    m_resultBrowser->setMinimumHeight(120);
    QFont resultFont(QStringLiteral("Microsoft YaHei UI"));
    resultFont.setPixelSize(15);
    m_resultBrowser->setFont(resultFont);
    m_resultBrowser->setOpenLinks(false);
    m_resultBrowser->setOpenExternalLinks(false);
    m_resultBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    resultLayout->addWidget(m_resultBrowser, 1);
    auto resultActions = new QHBoxLayout;
    m_copyButton = new QPushButton(Text("复制结果"), resultPane);
    m_copyButton->setObjectName(QStringLiteral("smartTaxCopy"));
    m_exportButton = new QPushButton(Text("保存测算单"), resultPane);
    m_exportButton->setObjectName(QStringLiteral("smartTaxExport"));
    m_reportButton = new QPushButton(Text("打开完整报告"), resultPane);
    m_reportButton->setObjectName(QStringLiteral("smartTaxOpenReport"));
    resultActions->addWidget(m_copyButton);
    resultActions->addWidget(m_exportButton);
    resultActions->addWidget(m_reportButton);
    resultActions->addStretch(1);
    resultLayout->addLayout(resultActions);
    m_bodySplitter->addWidget(inputPane);
    m_bodySplitter->addWidget(resultPane);
    outer->addWidget(m_detail, 1);

    connect(back, &QPushButton::clicked, this, &SmartTaxWorkspace::ShowCategories);
    connect(m_unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::ChangeUnit);
    connect(m_calculateButton, &QPushButton::clicked, this, &SmartTaxWorkspace::Calculate);
    connect(m_resetButton, &QPushButton::clicked, this, &SmartTaxWorkspace::Reset);
    connect(m_clearResultButton, &QPushButton::clicked, this, [this] {
        if (m_currentId == QLatin1String("batch-planning")) {
            ClearBatchPlanning();
            return;
        }
        if (m_currentId == QLatin1String("equity-structure") || m_currentId == QLatin1String("company-closure")) {
            Reset();
            return;
        }
        ClearResult();
        if (IsUpliftOrAnnualPlanning(m_currentId)) {
            m_resultBrowser->SetStatus(QString(), kIdleColour);
            m_resultBrowser->setAccessibleDescription(
                Text("结果已清空。输入参数仍保留，点击“%1”重新测算。").arg(m_calculateButton->text()));
        }
        m_statusLabel->clear();
    });
    connect(m_copyButton, &QPushButton::clicked, this, &SmartTaxWorkspace::CopyResult);
    connect(m_exportButton, &QPushButton::clicked, this, &SmartTaxWorkspace::Export);
    connect(m_reportButton, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenReport);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_tabsUpdating && index >= 0)
            OpenScenario(m_tabBar->tabData(index).toString());
    });
    const auto retainedMenu = [this](const QPoint &global) {
        QMenu menu(m_moreButton);
        for (const char *id : {"bonus", "salary-bonus", "allocation"}) {
            const QString scenarioId = QLatin1String(id);
            const auto found = m_idIndex.constFind(scenarioId);
            if (found == m_idIndex.constEnd())
                continue;
            QString title = LoadScenarioPresentation(scenarioId).value(QStringLiteral("tabTitle")).toString();
            if (title.isEmpty())
                title = m_catalogue.at(found.value()).title;
            menu.addAction(title, this, [this, scenarioId] { OpenScenario(scenarioId); });
        }
        menu.exec(global);
    };
    connect(m_moreButton, &QToolButton::clicked, this,
            [this, retainedMenu] { retainedMenu(m_moreButton->mapToGlobal(m_moreButton->rect().bottomLeft())); });
    connect(m_tabBar, &QTabBar::customContextMenuRequested, this, [this, retainedMenu](const QPoint &point) {
        if (m_currentCategory == 0)
            retainedMenu(m_tabBar->mapToGlobal(point));
    });
    connect(m_resultBrowser, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        if (m_currentId == QLatin1String("severance"))
            return;
        QMenu menu(m_resultBrowser);
        const auto addButton = [&menu](QPushButton *button) {
            QAction *action = menu.addAction(button->text(), button, &QPushButton::click);
            action->setEnabled(button->isEnabled());
        };
        addButton(m_copyButton);
        addButton(m_exportButton);
        if (m_currentId != QLatin1String("individual-company"))
            addButton(m_reportButton);
        menu.addSeparator();
        addButton(m_resetButton);
        menu.exec(m_resultBrowser->mapToGlobal(point));
    });
}

const SmartTaxScenario &SmartTaxWorkspace::CurrentScenario() const
{
    const auto found = m_idIndex.constFind(m_currentId);
    return found == m_idIndex.constEnd() ? EmptyScenario() : m_catalogue.at(found.value());
}

void SmartTaxWorkspace::SetOriginalHelpCheck(std::function<bool(const QString &)> hasHelp,
                                             std::function<void(const QString &, QWidget *)> showHelp)
{
    HasHelpCheck() = std::move(hasHelp);
    ShowHelp() = std::move(showHelp);
}

bool SmartTaxWorkspace::HasMaterial(const QString &materialId) const
{
    if (materialId.startsWith(kOriginalPrefix))
        return HasHelpCheck() && HasHelpCheck()(materialId.mid(kOriginalPrefix.size()));
    return IsLibraryMaterialAvailable(materialId);
}

void SmartTaxWorkspace::OpenMaterial(const QString &materialId)
{
    if (materialId.startsWith(kOriginalPrefix) && ShowHelp() && HasMaterial(materialId)) {
        ShowHelp()(materialId.mid(kOriginalPrefix.size()), this);
        return;
    }
    if (!materialId.startsWith(kOriginalPrefix) && OpenLibraryMaterial(materialId))
        return;
    ShowInputError(Text("文章未能打开，请检查资料包和本机 PDF 阅读器。"), QString());
}

// --- Catalogue home -------------------------------------------------------

void SmartTaxWorkspace::ApplyScale(double factor)
{
    m_scale = factor > 1.5 ? 1.5 : factor > 1 ? factor : 1.0;
    for (CategoryButton *tile : qAsConst(m_tiles))
        tile->SetScale(m_scale);
    m_grid->setFixedWidth(int(std::lround(872 * m_scale)));
    FilterCategories();
    updateGeometry();
}

void SmartTaxWorkspace::FilterCategories()
{
    delete m_grid->layout();
    auto grid = new QGridLayout(m_grid);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(int(std::lround(24 * m_scale)));
    grid->setVerticalSpacing(int(std::lround(27 * m_scale)));
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    const QString search = m_search->text().trimmed();
    m_visibleTiles.clear();
    for (int i = 0; i < m_tiles.size(); ++i) {
        CategoryButton *tile = m_tiles.at(i);
        const bool match = search.isEmpty() || tile->text().contains(search, Qt::CaseInsensitive)
            || tile->property("searchCorpus").toString().contains(search, Qt::CaseInsensitive);
        tile->setVisible(match);
        if (!match)
            continue;
        const int n = m_visibleTiles.size();
        grid->addWidget(tile, n / 4, n % 4);
        m_visibleTiles << i;
    }
    const int n = m_visibleTiles.size();
    if (n > 0)
        m_status->setText(Text("共 %1 类业务场景，选择后填写参数进行测算。").arg(n));
    else if (m_filterIndex == -2)
        m_status->setText(Text("还没有收藏的场景。可在场景卡片上点击“收藏”。"));
    else
        m_status->setText(Text("没有找到对应业务，请换个关键词或清除筛选。"));
    m_grid->setVisible(n > 0);
    m_status->setVisible(n == 0);
}

void SmartTaxWorkspace::StoreSettingsList(const QString &key, const QStringList &list) const
{
    if (!SettingsPersist())
        return;
    QSettings settings;
    settings.setValue(key, list);
}

void SmartTaxWorkspace::ToggleFavorite(int index)
{
    const QString key = CategoryScenarioIds(index).value(0);
    if (key.isEmpty())
        return;
    m_favorites = ToggleFavoriteKey(m_favorites, key);
    StoreSettingsList(kFavoritesKey, m_favorites);
    QToolButton *favorite = m_tiles.at(index)->FavoriteButton();
    favorite->setChecked(m_favorites.contains(key));
    favorite->setText(favorite->isChecked() ? Text("已收藏") : Text("收藏"));
    FilterCategories();
}

void SmartTaxWorkspace::RememberRecentScenario(const QString &scenarioId)
{
    if (!m_constructed || !m_idIndex.contains(scenarioId))
        return;
    m_recent = RememberRecent(m_recent, scenarioId, QDateTime::currentDateTimeUtc());
    StoreSettingsList(kRecentKey, m_recent);
    RebuildRecentLinks();
}

void SmartTaxWorkspace::RebuildRecentLinks()
{
    QLayout *row = m_recentRow->layout();
    while (QLayoutItem *item = row->takeAt(0)) {
        if (item->widget() && item->widget() != m_recentEmpty)
            item->widget()->deleteLater();
        delete item;
    }
    const QStringList ids = RecentLinkIds(m_recent, m_idIndex.keys());
    for (const QString &id : ids) {
        const SmartTaxScenario &scenario = m_catalogue.at(m_idIndex.value(id));
        auto link = new QPushButton(scenario.title, m_home ? m_home : m_recentRow);
        link->setObjectName(QStringLiteral("smartTaxRecentLink"));
        link->setToolTip(Text("最近使用：") + scenario.title);
        connect(link, &QPushButton::clicked, this, [this, id] { OpenRecentScenarioSlot(id); });
        row->addWidget(link);
    }
    m_recentEmpty->setVisible(ids.isEmpty());
    if (ids.isEmpty())
        row->addWidget(m_recentEmpty);
    static_cast<QHBoxLayout *>(row)->addStretch(1);
}

void SmartTaxWorkspace::OpenSearchResult(int categoryIndex)
{
    const QStringList ids = CategoryScenarioIds(categoryIndex);
    if (ids.isEmpty())
        return;
    QString id = categoryIndex == m_currentCategory && ids.contains(m_currentId) ? m_currentId : ids.first();
    const QString search = m_search->text().trimmed();
    if (!search.isEmpty() && !CategoryTitle(categoryIndex).contains(search, Qt::CaseInsensitive)) {
        for (const QString &candidate : ids) {
            const auto found = m_idIndex.constFind(candidate);
            if (found == m_idIndex.constEnd())
                continue;
            const SmartTaxScenario &scenario = m_catalogue.at(found.value());
            if (scenario.title.contains(search, Qt::CaseInsensitive)
                || scenario.description.contains(search, Qt::CaseInsensitive)) {
                id = candidate;
                break;
            }
        }
    }
    OpenRecentScenarioSlot(id);
}

void SmartTaxWorkspace::OpenRecentScenarioSlot(const QString &scenarioId)
{
    if (scenarioId == QLatin1String("equity-income") || scenarioId == QLatin1String("dividend")) {
        RememberRecentScenario(scenarioId);
        emit CalculatorDialogRequested(scenarioId);
        return;
    }
    OpenScenario(scenarioId);
}

QString SmartTaxWorkspace::SearchText() const
{
    return m_search->text();
}

void SmartTaxWorkspace::SetSearchTextSlot(const QString &text)
{
    if (m_search->text() != text)
        m_search->setText(text);
    if (m_home->isHidden() || !isVisible())
        ShowCategories();
}

void SmartTaxWorkspace::ShowCategories()
{
    if (!m_resultHtml.isEmpty() && m_currentId == QLatin1String("vehicle-rental"))
        ClearResult();
    setMinimumHeight(0);
    m_detail->hide();
    m_home->show();
    FilterCategories();
    emit ScenarioChanged(QString());
    CategoryButton *tile = m_currentCategory >= 0 ? m_tiles.value(m_currentCategory) : nullptr;
    if (tile && !tile->isHidden())
        tile->setFocus(Qt::OtherFocusReason);
    else
        m_search->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] {
        auto scroll = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
        if (scroll && m_home->isVisible())
            scroll->verticalScrollBar()->setValue(m_homeScroll);
    });
}

void SmartTaxWorkspace::ResetScrollPositions()
{
    if (auto scroll = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        scroll->verticalScrollBar()->setValue(0);
}

bool SmartTaxWorkspace::eventFilter(QObject *watched, QEvent *event)
{
    FilterFrameEvent(watched, event);
    FilterPeopleResultEvent(watched, event);
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton *>(watched) && m_home->isVisible()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        int step = 0;
        if (key == Qt::Key_Right)
            step = 1;
        else if (key == Qt::Key_Left)
            step = -1;
        else if (key == Qt::Key_Down)
            step = 4;
        else if (key == Qt::Key_Up)
            step = -4;
        if (step != 0) {
            int position = -1;
            for (int p = 0; p < m_visibleTiles.size(); ++p) {
                if (m_tiles.at(m_visibleTiles.at(p)) == watched)
                    position = p;
            }
            const int target = position + step;
            if (position >= 0 && target >= 0 && target < m_visibleTiles.size()) {
                CategoryButton *tile = m_tiles.at(m_visibleTiles.at(target));
                tile->setFocus(Qt::OtherFocusReason);
                if (auto scroll =
                        qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
                    scroll->ensureWidgetVisible(tile, 0, 24);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SmartTaxWorkspace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_home->isVisible())
        QTimer::singleShot(0, this, &SmartTaxWorkspace::FilterCategories);
    else if (m_detail->isVisible())
        QTimer::singleShot(0, this, &SmartTaxWorkspace::RefitAfterResize);
}

// --- Opening scenarios ----------------------------------------------------

void SmartTaxWorkspace::RebuildTabs(int category)
{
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
        QString title = LoadScenarioPresentation(id).value(QStringLiteral("tabTitle")).toString();
        if (title.isEmpty())
            title = m_catalogue.at(found.value()).title;
        const int index = m_tabBar->addTab(title);
        m_tabBar->setTabData(index, id);
    }
    m_moreButton->setVisible(category == 0);
    m_tabsUpdating = false;
}

bool SmartTaxWorkspace::OpenScenario(const QString &scenarioId)
{
    const int category = CategoryOfScenario(scenarioId);
    if (category < 0 || !m_idIndex.contains(scenarioId))
        return false;
    if (category != m_currentCategory)
        RebuildTabs(category);
    m_currentCategory = category;
    if (m_home->isVisible()) {
        if (auto scroll = qobject_cast<QScrollArea *>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
            m_homeScroll = scroll->verticalScrollBar()->value();
    }
    m_home->hide();
    m_detail->show();
    m_currentId = scenarioId;
    if (m_builtId != scenarioId)
        ChangeScenario();
    else if (scenarioId != QLatin1String("salary") && !scenarioId.startsWith(QLatin1String("invoice-")))
        ShowHostedPage(scenarioId);   // the same page: its panel is put back
    m_tabsUpdating = true;
    for (int i = 0; i < m_tabBar->count(); ++i) {
        if (m_tabBar->tabData(i).toString() == scenarioId)
            m_tabBar->setCurrentIndex(i);
    }
    m_tabsUpdating = false;
    RememberRecentScenario(scenarioId);
    emit ScenarioChanged(scenarioId);
    QTimer::singleShot(0, this, [this] { ResetScrollPositions(); });
    return true;
}

void SmartTaxWorkspace::LeavePage()
{
    ReturnVatDualWidgets();
    RestoreResultLayout();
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
    const SmartTaxScenario scenario = CurrentScenario();
    const QString id = scenario.id;
    if (IsUpliftOrAnnualPlanning(id) && !m_savedStates.contains(id))
        m_savedStates.insert(id, DefaultInputValues(scenario));
    const QVariantMap saved = m_savedStates.value(id);
    m_currentUnit = saved.value(QStringLiteral("_unit")).toInt() == 1 && !YuanOnly(id) ? 1 : 0;
    {
        const QSignalBlocker blocker(m_unitCombo);
        m_unitCombo->setCurrentIndex(m_currentUnit);
    }
    const QJsonObject presentation = LoadScenarioPresentation(id);
    m_pageTitle->setText(scenario.title);
    const QString description = presentation.value(QStringLiteral("description")).toString();
    m_pageDescription->setText(description.isEmpty() ? scenario.description : description);
    m_basisLabel->setText(scenario.basis);
    BuildMaterialsMenu();
    if (ShowHostedPage(id)) {
        m_builtId = id;
        if (!m_defaultStates.contains(id))
            m_defaultStates.insert(id, CaptureScenarioState(id));
        return;
    }

    BuildForm(scenario);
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
    m_resultHtml.clear();
    Invalidate();
    if (m_confirmBox && m_confirmBox->isEnabled() && saved.value(QStringLiteral("_confirmed")).toBool())
        m_confirmBox->setChecked(true);
    ConnectPageChoices();
    ConnectFieldLineControls();
    if (id == QLatin1String("individual-company"))
        BuildIndividualCompanyPanel();
    if (id == QLatin1String("boss-income"))
        BuildBossIncomePanel();
    if (id == QLatin1String("capital-assessment"))
        ShowCapitalAssessmentPanel();
    BuildPagePanels(id);
    BuildRemainingPanels(id);
}

QWidget *SmartTaxWorkspace::MakeEditor(const ScenarioField &field)
{
    const QString id = m_currentId;
    const bool monthsCombo = field.key == QLatin1String("months")
        && (id == QLatin1String("annual-planning") || id == QLatin1String("people-planning"));
    QWidget *editor = nullptr;
    if (field.kind == FieldKind::Choice || monthsCombo) {
        auto combo = new QComboBox(m_inputForm);
        if (monthsCombo) {
            for (int month = 1; month <= 12; ++month)
                combo->addItem(QString::number(month), double(month));
        } else {
            for (int i = 0; i < field.options.size(); ++i)
                combo->addItem(field.options.at(i), field.optionValues.value(i));
        }
        combo->setCurrentIndex(combo->findData(field.defaultValue));
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &SmartTaxWorkspace::UpdateConditionalFields);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
        editor = combo;
    } else if (field.kind == FieldKind::Date) {
        auto date = new QDateEdit(m_inputForm);
        date->setLocale(QLocale(QLocale::Chinese, QLocale::China));
        date->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        const int n = int(field.defaultValue);
        date->setDate(QDate(n / 10000, (n / 100) % 100, n % 100));
        connect(date, &QDateEdit::dateChanged, this, &SmartTaxWorkspace::Invalidate);
        editor = date;
    } else {
        const bool plain = id == QLatin1String("annual-planning")
            && (field.key == QLatin1String("social") || field.key == QLatin1String("fund"));
        QLineEdit *line = plain ? new QLineEdit(m_inputForm) : new HintLineEdit(m_inputForm);
        if (!plain && !IsUpliftOrAnnualPlanning(id))
            line->setAccessibleDescription(field.optional ? Text("可填 0") : Text("请输入金额"));
        line->setMaxLength(32);
        if (field.optional) {
            if (field.kind == FieldKind::Amount)
                line->setText(m_currentUnit == 1 ? QString::number(field.defaultValue / 10000, 'f', 6)
                                                 : QString::number(field.defaultValue, 'f', 2));
            else
                line->setText(QString::number(field.defaultValue, 'g', 12));
        }
        connect(line, &QLineEdit::textChanged, this, &SmartTaxWorkspace::Invalidate);
        connect(line, &QLineEdit::returnPressed, this, &SmartTaxWorkspace::Calculate);
        editor = line;
    }
    editor->setObjectName(QStringLiteral("smartTaxInput_") + field.key);
    editor->setAccessibleName(field.label);
    editor->setToolTip(field.help);
    editor->setMinimumSize(160, 34);
    return editor;
}

void SmartTaxWorkspace::BuildForm(const SmartTaxScenario &scenario)
{
    const bool sample = IsUpliftOrAnnualPlanning(scenario.id);
    for (const ScenarioField &field : scenario.fields) {
        auto row = new QWidget(m_inputForm);
        row->setObjectName(QStringLiteral("smartTaxField_") + field.key);
        auto rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(sample ? 2 : 6);
        auto line = new QHBoxLayout;
        line->setSpacing(sample ? 5 : 6);
        const QString sampleText = SampleLabel(scenario.id, field.key);
        const QString labelText = sample      ? (sampleText.isEmpty() ? field.label : sampleText)
            : field.kind == FieldKind::Amount ? UnitLabel(field.label, m_currentUnit)
                                              : field.label;
        auto label = MakeWrappedLabel(labelText, "smartTaxFieldLabel", row);
        const bool choiceRow = field.kind == FieldKind::Choice;
        label->setFixedWidth(!sample                                               ? 132
                                 : scenario.id == QLatin1String("annual-planning") ? 164
                                 : choiceRow                                       ? 115
                                                                                   : 301);
        QWidget *editor = MakeEditor(field);
        editor->setParent(row);
        label->setBuddy(editor);
        line->addWidget(label);
        line->addWidget(editor, 1);
        if (sample && !choiceRow) {
            // The unit beside the input on the sample-style pages.
            const bool months = field.key == QLatin1String("months");
            const QString unit = months ? Text("月")
                : field.kind == FieldKind::Amount || field.key == QLatin1String("gross")
                ? (m_currentUnit == 1 ? Text("万元") : Text("元"))
                : QStringLiteral("%");
            auto unitLabel = MakeWrappedLabel(unit, "smartTaxSampleUnit", row);
            unitLabel->setWordWrap(false);
            if (scenario.id == QLatin1String("annual-planning"))
                unitLabel->setFixedWidth(30);
            line->addWidget(unitLabel);
        }
        if (FieldGetsHelpButton(scenario.id)) {
            auto help = new QToolButton(row);
            help->setObjectName(QStringLiteral("smartTaxFieldHelp_") + field.key);
            help->setText(QStringLiteral("?"));
            help->setIcon(QuestionHintIcon());
            help->setAccessibleName(Text("查看%1帮助").arg(labelText));
            help->setToolTip(help->accessibleName());
            const QString key = field.key;
            connect(help, &QToolButton::clicked, this, [this, key] { OpenFieldHelpSlot(key); });
            line->addWidget(help);
        }
        AddFieldLineControls(field, row, line, labelText);
        rowLayout->addLayout(line);
        auto inlineError = MakeWrappedLabel(QString(), "smartTaxInlineError", row);
        inlineError->hide();
        rowLayout->addWidget(inlineError);
        m_fieldRows.insert(field.key, row);
        m_fieldLabels.insert(field.key, label);
        m_fieldEditors.insert(field.key, editor);
        m_inlineErrors.insert(field.key, inlineError);
    }

    // Sections from the presentation entry; the rest under "计算参数". Pages
    // with many fields or a record table go dense: four columns, and from ten
    // fields on (or with records) one flat grid with the group titles as cells.
    const QJsonObject presentation = LoadScenarioPresentation(scenario.id);
    const bool dense = scenario.fields.size() >= 6 || !scenario.extraFields.isEmpty();
    const bool flat = scenario.fields.size() >= 10 || !scenario.extraFields.isEmpty();
    QString mode = presentation.value(QStringLiteral("layout")).toString();
    m_detail->setProperty("layoutMode",
                          flat                 ? QStringLiteral("dense-grid")
                              : mode.isEmpty() ? QStringLiteral("compact")
                                               : mode);
    const QString inputTitle = presentation.value(QStringLiteral("inputTitle")).toString();
    m_inputTitle->setText(inputTitle.isEmpty() ? Text("计算参数") : inputTitle);
    const QString resultTitle = presentation.value(QStringLiteral("resultTitle")).toString();
    m_resultTitle->setText(resultTitle.isEmpty() ? Text("计算结果") : resultTitle);

    QStringList placed;
    struct Block {
        QString title;
        QStringList keys;
        int columns;
    };
    QList<Block> blocks;
    for (const QJsonValue &value : presentation.value(QStringLiteral("sections")).toArray()) {
        const QJsonObject entry = value.toObject();
        Block block {entry.value(QStringLiteral("title")).toString(),
                     {},
                     entry.value(QStringLiteral("columns")).toInt(2) < 2 ? 1 : 2};
        for (const QJsonValue &key : entry.value(QStringLiteral("fields")).toArray())
            block.keys << key.toString();
        blocks << block;
    }
    QStringList rest;
    for (const ScenarioField &field : scenario.fields)
        rest << field.key;
    const auto makeGrid = [this](QWidget **gridParent) {
        auto section = new QWidget(m_inputForm);
        section->setObjectName(QStringLiteral("smartTaxFieldSection"));
        section->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto sectionLayout = new QVBoxLayout(section);
        sectionLayout->setContentsMargins(0, 0, 0, 0);
        sectionLayout->setSpacing(6);
        *gridParent = new QWidget(section);
        auto grid = new QGridLayout(*gridParent);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(9);
        m_formLayout->addWidget(section);
        return grid;
    };
    if (flat) {
        QWidget *gridParent = nullptr;
        QGridLayout *grid = makeGrid(&gridParent);
        gridParent->parentWidget()->layout()->addWidget(gridParent);
        for (int column = 0; column < 4; ++column)
            grid->setColumnStretch(column, 1);
        int n = 0;
        const auto place = [&](const QString &key) {
            QWidget *row = m_fieldRows.value(key);
            if (!row || placed.contains(key))
                return;
            row->setParent(gridParent);
            grid->addWidget(row, n / 4, n % 4);
            row->show();
            placed << key;
            ++n;
        };
        for (const Block &block : qAsConst(blocks)) {
            if (!block.title.isEmpty()) {
                grid->addWidget(MakeWrappedLabel(block.title, "smartTaxGroupTitle", gridParent), n / 4, n % 4);
                ++n;
            }
            for (const QString &key : block.keys)
                place(key);
        }
        for (const QString &key : qAsConst(rest))
            place(key);
        gridParent->setProperty("fieldIds", placed);
        gridParent->setProperty("columns", 4);
        QList<QWidget *> cells;
        for (int i = 0; i < grid->count(); ++i)
            cells << grid->itemAt(i)->widget();
        m_fieldGrids.append({grid, cells});
        return;
    }
    QStringList remaining;
    for (const QString &key : qAsConst(rest)) {
        bool named = false;
        for (const Block &block : qAsConst(blocks))
            named = named || block.keys.contains(key);
        if (!named)
            remaining << key;
    }
    if (!remaining.isEmpty())
        blocks << Block {Text("计算参数"), remaining, 2};
    for (const Block &block : qAsConst(blocks)) {
        const int columns = dense ? 4 : block.columns;
        QWidget *gridParent = nullptr;
        QGridLayout *grid = makeGrid(&gridParent);
        auto sectionLayout = static_cast<QVBoxLayout *>(gridParent->parentWidget()->layout());
        if (!block.title.isEmpty())
            sectionLayout->addWidget(MakeWrappedLabel(block.title, "smartTaxGroupTitle", gridParent->parentWidget()));
        sectionLayout->addWidget(gridParent);
        gridParent->setProperty("fieldIds", block.keys);
        gridParent->setProperty("columns", columns);
        int n = 0;
        QList<QWidget *> cells;
        for (const QString &key : block.keys) {
            QWidget *row = m_fieldRows.value(key);
            if (!row || placed.contains(key))
                continue;
            row->setParent(gridParent);
            grid->addWidget(row, n / columns, n % columns);
            row->show();
            placed << key;
            cells << row;
            ++n;
        }
        m_fieldGrids.append({grid, cells});
        if (n == 0)
            gridParent->parentWidget()->hide();
    }
}

void SmartTaxWorkspace::DropGenericFieldSections()
{
    QList<QWidget *> sections;
    for (const auto &entry : qAsConst(m_fieldGrids))
        sections << entry.first->parentWidget()->parentWidget();
    m_fieldGrids.clear();
    for (QWidget *row : qAsConst(m_fieldRows))
        row->setParent(m_inputForm);
    for (QWidget *section : qAsConst(sections)) {
        m_formLayout->removeWidget(section);
        TakeOut(section);
    }
}

void SmartTaxWorkspace::BuildRecordSection(const SmartTaxScenario &scenario)
{
    if (scenario.id == QLatin1String("people-planning"))
        return BuildPeopleRecordSection(scenario);
    auto section = new QWidget(m_inputForm);
    section->setObjectName(QStringLiteral("smartTaxRecordSection"));
    auto layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString recordTitle = LoadScenarioPresentation(scenario.id)
                                    .value(QStringLiteral("recordColumns"))
                                    .toObject()
                                    .value(QStringLiteral("title"))
                                    .toString();
    if (!recordTitle.isEmpty())
        layout->addWidget(MakeWrappedLabel(recordTitle, "smartTaxGroupTitle", section));
    m_recordTable = new QTableWidget(0, scenario.extraFields.size() + 1, section);
    m_recordTable->setObjectName(QStringLiteral("smartTaxRecords"));
    QStringList headers;
    for (const ScenarioField &column : scenario.extraFields)
        headers << column.label;
    headers << Text("名称（选填）");
    m_recordTable->setHorizontalHeaderLabels(headers);
    m_recordTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_recordTable);
    auto buttons = new QHBoxLayout;
    const QString addText = scenario.id == QLatin1String("monthly-payroll") ? Text("添加月份")
        : scenario.id == QLatin1String("capital-reduction")                 ? Text("添加股东")
                                                                            : Text("添加人员");
    auto add = new QPushButton(addText, section);
    add->setObjectName(QStringLiteral("smartTaxAddRecord"));
    auto remove = new QPushButton(Text("删除选中行"), section);
    remove->setObjectName(QStringLiteral("smartTaxRemoveRecord"));
    QPushButton *templateButton = MakeRecordPagerButtons(section);
    auto recordHelp = new QPushButton(Text("表格填写帮助"), section);
    recordHelp->setObjectName(QStringLiteral("smartTaxRecordHelp"));
    connect(recordHelp, &QPushButton::clicked, this, &SmartTaxWorkspace::OpenRecordHelpSlot);
    connect(m_recordTable->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &SmartTaxWorkspace::OpenRecordHelpAtSlot);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(recordHelp);
    buttons->addWidget(templateButton);
    buttons->addWidget(m_importButton);
    buttons->addStretch(1);
    connect(m_importButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, Text("导入输入表（金额单位：元）"), DialogStartFolder(),
                                                          QStringLiteral("Excel / CSV (*.xlsx *.xls *.csv)"));
        if (!path.isEmpty())
            StartRecordImport(path);
    });
    connect(templateButton, &QPushButton::clicked, this, [this] {
        const QString path = ChooseSavePath(this, Text("保存输入模板（元）"), CurrentScenario().title + Text("_模板_元.csv"),
                                            {QStringLiteral("CSV (*.csv)")});
        if (!path.isEmpty())
            SaveRecordTemplate(path);
    });
    buttons->addWidget(m_recordPrevious);
    buttons->addWidget(m_recordPageLabel);
    buttons->addWidget(m_recordNext);
    layout->addLayout(buttons);
    m_formLayout->addWidget(section);
    connect(add, &QPushButton::clicked, this, &SmartTaxWorkspace::AddRecord);
    connect(remove, &QPushButton::clicked, this, &SmartTaxWorkspace::RemoveRecord);
    connect(m_recordPrevious, &QPushButton::clicked, this, &SmartTaxWorkspace::PreviousRecordPage);
    connect(m_recordNext, &QPushButton::clicked, this, &SmartTaxWorkspace::NextRecordPage);
    connect(m_recordTable, &QTableWidget::cellChanged, this, &SmartTaxWorkspace::Invalidate);
    AddRecord();
    AddRecord();
}

// --- Records --------------------------------------------------------------

QPushButton *SmartTaxWorkspace::MakeRecordPagerButtons(QWidget *section)
{
    m_recordPrevious = new QPushButton(Text("上一页"), section);
    m_recordPrevious->setObjectName(QStringLiteral("smartTaxRecordPrevious"));
    m_recordPageLabel = new QLabel(section);
    m_recordPageLabel->setObjectName(QStringLiteral("smartTaxRecordPage"));
    m_recordNext = new QPushButton(Text("下一页"), section);
    m_recordNext->setObjectName(QStringLiteral("smartTaxRecordNext"));
    auto templateButton = new QPushButton(Text("下载表格模板"), section);
    templateButton->setObjectName(QStringLiteral("smartTaxTemplate"));
    m_importButton = new QPushButton(Text("导入 Excel / CSV"), section);
    m_importButton->setObjectName(QStringLiteral("smartTaxImport"));
    m_importButton->setEnabled(!m_importThread);   // a running import keeps it off across rebuilds
    m_importButton->setToolTip(Text("导入金额固定为元；支持本页模板及批量工资、减资模板。"));
    return templateButton;
}

void SmartTaxWorkspace::AddRecord()
{
    if (!m_recordTable || AddBatchRecord())
        return;
    if (IsPeoplePage())
        return AddPeopleRecord();
    const SmartTaxScenario &scenario = CurrentScenario();
    if (m_recordTable->rowCount() >= RecordRowLimit(scenario.id))
        return;   // beyond the limit nothing is added
    const bool wasBlocked = m_recordTable->blockSignals(true);
    const int row = m_recordTable->rowCount();
    m_recordTable->insertRow(row);
    for (int c = 0; c < scenario.extraFields.size(); ++c) {
        const ScenarioField &column = scenario.extraFields.at(c);
        if (column.kind == FieldKind::Choice) {
            auto combo = new QComboBox(m_recordTable);
            for (int i = 0; i < column.options.size(); ++i)
                combo->addItem(column.options.at(i), column.optionValues.value(i));
            combo->setCurrentIndex(combo->findData(column.defaultValue));
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
            m_recordTable->setCellWidget(row, c, combo);
        } else {
            const bool monthNumber =
                scenario.id == QLatin1String("monthly-payroll") && column.key == QLatin1String("month");
            m_recordTable->setItem(row, c,
                                   new QTableWidgetItem(monthNumber ? QString::number(row + 1)
                                                                    : RecordCellDefaultText(column, m_currentUnit)));
        }
    }
    m_recordTable->setItem(row, scenario.extraFields.size(), new QTableWidgetItem(QString()));
    m_recordTable->blockSignals(wasBlocked);
    if (wasBlocked)
        return;   // a restore is filling the table
    m_recordPage = PageAfterAdding(row, m_recordPage);
    RefreshRecordPage();
    Invalidate();
}

void SmartTaxWorkspace::RemoveRecord()
{
    if (!m_recordTable || m_recordTable->currentRow() < 0)
        return;
    m_recordTable->removeRow(m_recordTable->currentRow());
    RefreshRecordPage();
    Invalidate();
}

void SmartTaxWorkspace::RefreshRecordPage()
{
    if (!m_recordTable || RefreshBatchPage())
        return;
    if (IsPeoplePage())
        RenumberPeople();
    const RecordPaging paging = PageRecords(m_recordTable->rowCount(), m_recordPage, IsPeoplePage());
    m_recordPage = paging.currentPage;
    for (int row = 0; row < m_recordTable->rowCount(); ++row)
        m_recordTable->setRowHidden(row, row / paging.pageSize != paging.currentPage);
    m_recordPageLabel->setText(paging.label);
    m_recordPrevious->setEnabled(paging.previousEnabled);
    m_recordNext->setEnabled(paging.nextEnabled);
    m_recordPrevious->setVisible(paging.controlsVisible);
    m_recordNext->setVisible(paging.controlsVisible);
    m_recordPageLabel->setVisible(paging.controlsVisible);
    m_recordTable->scrollToTop();
}

void SmartTaxWorkspace::PreviousRecordPage()
{
    --m_recordPage;
    RefreshRecordPage();
}

void SmartTaxWorkspace::NextRecordPage()
{
    ++m_recordPage;
    RefreshRecordPage();
}

bool SmartTaxWorkspace::ReadRecords(SmartTaxRequest &request)
{
    if (!m_recordTable)
        return true;
    const SmartTaxScenario &scenario = CurrentScenario();
    const int columns = scenario.extraFields.size();
    for (int row = 0; row < m_recordTable->rowCount(); ++row) {
        QMap<QString, double> values;
        for (int c = 0; c < columns; ++c) {
            const ScenarioField &column = scenario.extraFields.at(c);
            if (auto combo = qobject_cast<QComboBox *>(m_recordTable->cellWidget(row, c))) {
                values.insert(column.key, combo->currentData().toDouble());
                continue;
            }
            const QTableWidgetItem *item = m_recordTable->item(row, c);
            const QString text = item ? item->text().trimmed() : QString();
            double value = 0;
            if (text.isEmpty() && scenario.id == QLatin1String("batch-planning") && c > 0) {
                value = 0;
            } else if (!ReadPlainNumber(text, &value)) {
                ShowInputError(Text("第 %1 行“%2”请填写有效金额。").arg(row + 1).arg(column.label), QString());
                return false;
            }
            values.insert(column.key, value);
        }
        request.records << values;
        const QTableWidgetItem *name = m_recordTable->item(row, columns);
        request.recordNames << (name ? name->text() : QString());
    }
    return true;
}

// --- Conditional fields ---------------------------------------------------

void SmartTaxWorkspace::SetFieldVisible(const QString &key, bool visible)
{
    QWidget *editor = m_fieldEditors.value(key);
    if (!editor)
        return;
    editor->setVisible(visible);
    if (QWidget *row = m_fieldRows.value(key))
        row->setVisible(visible);
}

int SmartTaxWorkspace::ComboValue(const QString &key) const
{
    auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(key));
    return combo ? combo->currentData().toInt() : 0;
}

void SmartTaxWorkspace::UpdateConditionalFields()
{
    if (UpdatePagePanelFields())
        return;
    const QString id = m_currentId;
    if (id == QLatin1String("intermediary")) {
        const int m = ComboValue(QStringLiteral("socialMode"));
        const int p = ComboValue(QStringLiteral("payment"));
        SetFieldVisible(QStringLiteral("months"), p == 1 || m == 1);
        SetFieldVisible(QStringLiteral("extraSocial"), m == 1);
        SetFieldVisible(QStringLiteral("salary"), m == 0);
        SetFieldVisible(QStringLiteral("bonus"), m == 0);
        SetFieldVisible(QStringLiteral("social"), m != 2);
        SetFieldVisible(QStringLiteral("fund"), m != 2);
    }
    if (id == QLatin1String("invoice-uplift") || id == QLatin1String("procurement")) {
        if (auto combo = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("invoiceType")))) {
            const QSignalBlocker blocker(combo);
            const int previous = combo->currentData().toInt();
            combo->clear();
            const bool general = ComboValue(QStringLiteral("general")) == 1;
            QStringList items = general
                ? Text("13% 发票|9% 发票|6% 发票").split(QLatin1Char('|'))
                : Text("普票：未超过免税额度|普票：已超过免税额度|3% 专票|1% 专票|免税发票").split(QLatin1Char('|'));
            if (id == QLatin1String("invoice-uplift") && !general)
                items[0] = Text("普票(季度未超30万，普票免征增值税)");
            if (id == QLatin1String("procurement") && general)
                items << Text("免税发票");
            for (int i = 0; i < items.size(); ++i)
                combo->addItem(items.at(i), double(i));
            combo->setCurrentIndex(qMin(previous, combo->count() - 1));
        }
    }
    if (id == QLatin1String("procurement")) {
        const bool withSale = ComboValue(QStringLiteral("withSale")) == 1;
        SetFieldVisible(QStringLiteral("salePrice"), withSale);
        SetFieldVisible(QStringLiteral("invoiceType"), withSale);
    }
    if (id == QLatin1String("invoice-uplift")) {
        if (QLabel *label = m_fieldLabels.value(QStringLiteral("burden")))
            label->setText(ComboValue(QStringLiteral("general")) == 1 ? Text("企业增值税税负率") : Text("企业毛利率"));
    }
    if (id.startsWith(QLatin1String("personal-business"))) {
        const int assessed = ComboValue(QStringLiteral("assessed"));
        SetFieldVisible(QStringLiteral("costOrProfitRate"), assessed == 0);
        SetFieldVisible(QStringLiteral("profitRate"), assessed == 1);
    }
    if (id.startsWith(QLatin1String("loan-"))) {
        SetFieldVisible(QStringLiteral("unpaidCapital"), ComboValue(QStringLiteral("capitalPaid")) == 0);
        SetFieldVisible(QStringLiteral("annualRate"), ComboValue(QStringLiteral("chargeInterest")) == 1);
    }
    if (id == QLatin1String("vehicle-rental")) {
        const bool agreement = ComboValue(QStringLiteral("agreement")) == 0;
        const bool employee = ComboValue(QStringLiteral("employee")) == 1;
        SetFieldVisible(QStringLiteral("employee"), agreement);
        for (const char *key : {"salary", "social", "fund", "special"})
            SetFieldVisible(QLatin1String(key), agreement && employee);
    }
    if (id == QLatin1String("internet-labor"))
        SetFieldVisible(QStringLiteral("salaryAnnual"), ComboValue(QStringLiteral("employed")) == 1);
    if (id == QLatin1String("severance"))
        SetFieldVisible(QStringLiteral("lastSalary"), ComboValue(QStringLiteral("departure")) == 5);
    if (id == QLatin1String("bonus-planning"))
        SetFieldVisible(QStringLiteral("minimumSalary"), ComboValue(QStringLiteral("salaryFloor")) != 0);
    if (id == QLatin1String("annual-planning")) {
        for (const char *key : {"socialMin", "socialMax", "pensionRate", "medicalRate", "unemploymentRate", "fundMin",
                                "fundMax", "fundRate", "extraFundRate"})
            SetFieldVisible(QLatin1String(key), false);
    }
    if (id == QLatin1String("capital-reduction")) {
        const bool proportional = ComboValue(QStringLiteral("reductionMode")) == 0;
        SetFieldVisible(QStringLiteral("reductionRate"), proportional);
        if (m_recordTable && m_recordTable->columnCount() > 3)
            m_recordTable->setColumnHidden(3, !proportional);
    }
    LayoutCommonFields();
}

void SmartTaxWorkspace::LayoutCommonFields()
{
    static const QStringList own {QStringLiteral("vat-cost"),       QStringLiteral("income-cost"),
                                  QStringLiteral("severance"),      QStringLiteral("property-rental"),
                                  QStringLiteral("invoice-uplift"), QStringLiteral("annual-planning")};
    if (own.contains(m_currentId))
        return;
    // Rows hidden by a rule leave no gap; a section without rows goes.
    for (const auto &entry : qAsConst(m_fieldGrids)) {
        QGridLayout *grid = entry.first;
        QWidget *gridParent = grid->parentWidget();
        while (QLayoutItem *item = grid->takeAt(0))
            delete item;
        const int columns = qMax(1, gridParent->property("columns").toInt());
        for (int column = 0; column < 4; ++column)
            grid->setColumnStretch(column, column < columns ? 1 : 0);
        int n = 0;
        int rows = 0;
        for (QWidget *cell : entry.second) {
            const bool title = qobject_cast<QLabel *>(cell) != nullptr;
            if (!title && cell->isHidden())
                continue;
            grid->addWidget(cell, n / columns, n % columns);
            ++n;
            rows += title ? 0 : 1;
        }
        gridParent->parentWidget()->setVisible(rows > 0);
    }
    m_formLayout->invalidate();
    m_formLayout->activate();
    m_inputForm->updateGeometry();
}

// --- Input errors ---------------------------------------------------------

void SmartTaxWorkspace::ShowInputError(const QString &message, const QString &fieldKey)
{
    m_lastError = message;
    ClearInputErrors();
    m_statusLabel->setText(message);
    if (ShowBatchInputError(message))
        return;   // the message names the row to select
    StyleResultBrowser(m_resultBrowser, 0);
    m_resultBrowser->setHtml(QString());
    m_resultBrowser->SetStatus(message, kErrorColour);
    ShowModeCardError(message);
    QWidget *editor = m_fieldEditors.value(fieldKey);
    if (!editor)
        return;
    const QString id = m_currentId;
    if (QLabel *inlineError = m_inlineErrors.value(fieldKey)) {
        inlineError->setText(message);
        const bool quiet = id == QLatin1String("intermediary") || id == QLatin1String("income-forms")
            || id == QLatin1String("severance");
        inlineError->setVisible(!quiet);
    }
    editor->setProperty("inputError", true);
    Repolish(editor);
    editor->setFocus(Qt::OtherFocusReason);
}

void SmartTaxWorkspace::ClearInputErrors()
{
    for (auto it = m_inlineErrors.constBegin(); it != m_inlineErrors.constEnd(); ++it) {
        it.value()->hide();
        if (QWidget *editor = m_fieldEditors.value(it.key())) {
            editor->setProperty("inputError", false);
            Repolish(editor);
        }
    }
}

// --- Units ----------------------------------------------------------------

bool SmartTaxWorkspace::ConvertRecordAmounts(int targetUnit, bool checkOnly)
{
    if (!m_recordTable)
        return true;
    const SmartTaxScenario &scenario = CurrentScenario();
    for (int row = 0; row < m_recordTable->rowCount(); ++row) {
        for (int c = 0; c < scenario.extraFields.size(); ++c) {
            if (scenario.extraFields.at(c).kind != FieldKind::Amount)
                continue;
            QTableWidgetItem *item = m_recordTable->item(row, c);
            if (!item)
                continue;
            if (checkOnly) {
                if (!IsExactAmount(item->text(), m_currentUnit))
                    return false;
                continue;
            }
            QString text = item->text();
            if (!ConvertAmountText(&text, targetUnit)) {
                text = QStringLiteral("0");
                ConvertAmountText(&text, targetUnit);
            }
            item->setText(text);
        }
    }
    return true;
}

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
    if (YuanOnly(id) || id == QLatin1String("invoice-general") || id == QLatin1String("invoice-small")) {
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
    if (m_shareholderTable && m_shareSummary)
        CheckShareholders();
    ClearResult();
}

void SmartTaxWorkspace::ClearResult()
{
    if (ClearPagePanelResult() || ClearBatchResult())
        return;
    const bool hadResult = !m_resultHtml.isEmpty();
    const QString id = m_currentId;
    m_resultBrowser->FinishReveal();
    ClearInputErrors();
    m_reportButton->setEnabled(false);
    if (id == QLatin1String("equity-structure") || id == QLatin1String("income-forms"))
        m_reportButton->hide();
    else
        m_reportButton->show();
    ++m_resultGeneration;
    m_resultHtml.clear();
    if (m_hosts->overlay)
        m_hosts->overlay->InvalidateResult();
    ClearLinkedContributionInputs();
    UpdateAnnualPlanningHints();
    ScheduleAnnualPreview();
    m_exportButton->setEnabled(false);
    m_copyButton->setEnabled(false);
    m_clearResultButton->setEnabled(id == QLatin1String("equity-structure") || id == QLatin1String("company-closure"));
    StyleResultBrowser(m_resultBrowser, 0);
    m_resultBrowser->setHtml(QString());
    ClearModeCardResults();
    ClearPeopleResults();
    const QString message = hadResult ? Text("参数已变更，之前的计算结果已失效。请重新计算。")
                                      : Text("尚未测算。填写参数后，点击“%1”查看结果。").arg(m_calculateButton->text());
    m_resultBrowser->SetStatus(id == QLatin1String("annual-planning") ? QString() : message, kIdleColour);
    if (id == QLatin1String("annual-planning"))
        m_resultBrowser->setAccessibleDescription(message);
    m_statusLabel->setText(m_calculationThread ? Text("参数已更改，正在完成的旧计算将被忽略。")
                                               : Text("参数已更新，请开始计算。"));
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
    m_calculationScenario = request.scenarioId;
    m_calculationThread = new SmartTaxCalculationThread(request, this);
    connect(m_calculationThread, &QThread::finished, this, &SmartTaxWorkspace::CalculationFinished);
    m_calculateButton->setEnabled(false);
    m_statusLabel->setText(Text("正在计算…"));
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
    if (result.ok && m_resultGeneration == m_calculationGeneration && m_currentId == m_calculationScenario)
        UpdateDocumentData(result);
    if (FinishPanelCalculation(result, m_resultGeneration != m_calculationGeneration
                                           || m_currentId != m_calculationScenario))
        return;
    if (m_resultGeneration != m_calculationGeneration || m_currentId != m_calculationScenario) {
        // The inputs moved on while it ran: the result belongs to old inputs.
        m_statusLabel->setText(Text("参数或场景已更改，请重新计算。"));
        return;
    }
    if (!result.ok) {
        ShowInputError(result.message, result.failingKey);
        return;
    }
    const SmartTaxScenario &scenario = CurrentScenario();
    m_resultHtml = ComposeCalculationSheetHtml(result, scenario, QDateTime::currentDateTime());
    m_lastResult = result;
    m_resultBrowser->SetStatus(QString(), kIdleColour);
    StyleResultBrowser(m_resultBrowser, 1);
    const QFontMetrics metrics(m_resultBrowser->font());
    const int width = qMax(80, m_resultBrowser->width() - 28);
    QString card;
    if (!scenario.extraFields.isEmpty()) {
        QString first = result.title.toHtmlEscaped();
        const SmartTaxResultRow *headline = nullptr;
        for (const SmartTaxResultRow &row : result.rows) {
            if (row.key == QLatin1String("tax")) {
                headline = &row;
                break;
            }
        }
        if (!headline && !result.rows.isEmpty())
            headline = &result.rows.first();
        if (headline)
            first = RowText(*headline);
        card = QStringLiteral("<div style='font-size:15px;font-weight:700;color:#F7FBFF'>%1</div><div "
                              "style='font-size:13px;color:#D6EAFF'>%2</div>")
                   .arg(Elided(first, metrics, width), Elided(result.summary, metrics, width));
    } else {
        card = QStringLiteral("<div style='background-color:#103D6B;color:#FFFFFF;font-size:16px;font-weight:700'>%1"
                              "</div>")
                   .arg(Elided(result.title, metrics, width));
        int lines = 0;
        for (const SmartTaxResultRow &row : result.rows) {
            if (row.key == QLatin1String("tax")) {
                card += QStringLiteral("<div style='color:#FFFFFF;font-size:16px'>%1</div>")
                            .arg(Elided(RowText(row), metrics, width));
                ++lines;
                break;
            }
        }
        for (const SmartTaxResultRow &row : result.rows) {
            if (lines >= 3)
                break;
            if (row.key == QLatin1String("tax"))
                continue;
            card += QStringLiteral("<div style='color:#D6EAFF;font-size:14px'>%1</div>")
                        .arg(Elided(RowText(row), metrics, width));
            ++lines;
        }
        if (lines < 3 && !result.summary.isEmpty())
            card += QStringLiteral("<div style='color:#D6EAFF;font-size:13px'>%1</div>")
                        .arg(Elided(result.summary, metrics, width));
        if (lines == 0 && result.summary.isEmpty()) {
            QString explanation = result.html;
            const int table = explanation.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive);
            if (table >= 0)
                explanation.truncate(table);
            explanation.remove(QRegularExpression(QStringLiteral("<h3[^>]*>.*?</h3>"),
                                                  QRegularExpression::CaseInsensitiveOption
                                                      | QRegularExpression::DotMatchesEverythingOption));
            QTextDocument document;
            document.setHtml(explanation);
            QString plain = document.toPlainText();
            for (const QString &mark : {Text("。"), Text("；"), Text("，")})
                plain.replace(mark, mark + QLatin1Char('\n'));
            int shown = 0;
            for (const QString &piece : plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                if (piece.simplified().isEmpty() || shown == 3)
                    continue;
                card +=
                    QStringLiteral("<div style='color:%1;font-size:%2px;line-height:135%;margin:3px 6px 0'>%3</div>")
                        .arg(shown == 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("#D6EAFF"),
                             shown == 0 ? QStringLiteral("15") : QStringLiteral("14"),
                             Elided(piece, metrics, qMax(80, m_resultBrowser->width() - 32)));
                ++shown;
            }
        }
    }
    m_resultBrowser->setHtml(card);
    m_resultBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultBrowser->StartReveal();
    ShowModeCardResults(result);
    ShowPeopleResults(result);
    m_reportButton->setEnabled(true);
    m_copyButton->setEnabled(true);
    m_exportButton->setEnabled(true);
    m_clearResultButton->setEnabled(true);
    m_statusLabel->setText(Text("计算完成；更改任一参数后需重新计算。"));
    LayoutScenarioPage();
}

void SmartTaxWorkspace::CopyResult()
{
    if (!m_resultHtml.isEmpty())
        QApplication::clipboard()->setText(m_resultBrowser->toPlainText());
}

// --- State capture and restore --------------------------------------------

QVariantMap SmartTaxWorkspace::CaptureScenarioState(const QString &scenarioId) const
{
    QVariantMap state;
    if (scenarioId.isEmpty())
        return state;
    state.insert(QStringLiteral("_unit"), m_currentUnit);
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
        } else if (auto date = qobject_cast<QDateEdit *>(editor)) {
            date->setDate(it.value().toDate());
        } else if (auto line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(it.value().toString());
        }
    }
}

void SmartTaxWorkspace::RestoreRecords(const QString &scenarioId)
{
    if (RestoreBatchRecords(scenarioId))
        return;
    const QVariantMap state = m_savedStates.value(scenarioId);
    if (m_shareholderTable && state.contains(QStringLiteral("_shareholders"))) {
        const bool wasBlocked = m_shareholderTable->blockSignals(true);
        m_shareholderTable->setRowCount(0);
        for (const QVariant &value : state.value(QStringLiteral("_shareholders")).toList()) {
            const QVariantMap entry = value.toMap();
            const int row = m_shareholderTable->rowCount();
            AddShareholder();
            if (m_shareholderTable->rowCount() == row)
                break;
            auto kind = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0));
            auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
            auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
            const QSignalBlocker kindBlocker(kind);
            const QSignalBlocker shareBlocker(share);
            const QSignalBlocker roleBlocker(role);
            kind->setCurrentIndex(qBound(0, entry.value(QStringLiteral("type")).toInt(), 3));
            share->setText(entry.value(QStringLiteral("share")).toString());
            role->setCurrentIndex(qBound(0, entry.value(QStringLiteral("role")).toInt(), 1));
            const int seat = entry.value(QStringLiteral("slot"), row).toInt();
            const int sitting = ShareholderRowForSlot(seat);
            if (seat >= 0 && seat <= 9 && (sitting < 0 || sitting == row))
                kind->setProperty("slotIndex", seat);
        }
        m_shareholderTable->blockSignals(wasBlocked);
        UpdateShareholderRoles();
        RefreshEquityBoard();
    }
    ApplyPeopleSyncState(state);
    if (!m_recordTable || !state.contains(QStringLiteral("_records"))) {
        FinishPeopleRestore();
        RefreshRecordPage();
        return;
    }
    const QList<ScenarioField> &columns = CurrentScenario().extraFields;
    const bool wasBlocked = m_recordTable->blockSignals(true);
    m_recordTable->setRowCount(0);
    for (const QVariant &value : state.value(QStringLiteral("_records")).toList()) {
        const int row = m_recordTable->rowCount();
        AddRecord();
        if (m_recordTable->rowCount() == row)
            break;   // the row limit is reached
        const QVariantMap record = value.toMap();
        for (int c = 0; c < columns.size(); ++c) {
            if (!record.contains(columns.at(c).key))
                continue;
            const QVariant cell = record.value(columns.at(c).key);
            if (auto combo = qobject_cast<QComboBox *>(m_recordTable->cellWidget(row, c))) {
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(combo->findData(cell.toDouble()));
            } else if (QTableWidgetItem *item = m_recordTable->item(row, c)) {
                item->setText(cell.toString());
            }
        }
        if (QTableWidgetItem *name = m_recordTable->item(row, columns.size()))
            name->setText(record.value(QStringLiteral("_name")).toString());
    }
    m_recordTable->blockSignals(wasBlocked);
    FinishPeopleRestore();
    RefreshRecordPage();
}

void SmartTaxWorkspace::Reset()
{
    const QString id = m_currentId;
    if (id.isEmpty())
        return;
    if (CaptureScenarioState(id) != m_defaultStates.value(id)) {
        const auto answer =
            QMessageBox::question(this, Text("重置本页输入"), Text("恢复本场景的原始默认值？当前未保存的输入将清除。"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    m_savedStates.remove(id);
    m_resetting = true;
    m_builtId.clear();
    ChangeScenario();
    m_resetting = false;
    ClearResult();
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
        // The suffix follows the chosen filter, so a CSV choice writes CSV.
        path = ChooseSavePath(this, title, suggested, filter.split(QStringLiteral(";;")));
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
    const bool opened = m_urlOpener ? m_urlOpener(url) : QDesktopServices::openUrl(url);
    if (opened)
        m_statusLabel->setText(
            closure ? Text("已在浏览器打开注销算税报告；需要留存时请在浏览器中另存为，关闭程序后临时文件将移除。")
                    : Text("已在浏览器打开本次完整报告；需要留存时请保存 HTML 报告。"));
    else
        m_statusLabel->setText(closure ? Text("无法打开默认浏览器。请在关闭程序前复制此临时文件路径到浏览器打开：%1")
                                             .arg(QDir::toNativeSeparators(path))
                                       : Text("无法打开默认浏览器，请保存 HTML 报告后双击查看。"));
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

// --- Equity board ---------------------------------------------------------

void SmartTaxWorkspace::BuildEquityBoard()
{
    auto board = new QWidget(m_inputForm);
    board->setObjectName(QStringLiteral("smartTaxEquityBoard"));
    board->setFixedHeight(554);
    auto layout = new QVBoxLayout(board);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto title =
        MakeWrappedLabel(Text("拖动股东到方框内，填写股权比例，进行股权架构优劣势评估，以及获取推荐的股权架构模型"),
                         "smartTaxGroupTitle", board);
    title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:700;color:#164B82;"));
    auto note = MakeWrappedLabel(
        Text("注意填写的股权比例之和需为100%；如果要取消下方方框中的股东，可以在方框内卡片上鼠标右键点击，"
             "或将其拖入到方框以外的区域松开鼠标即可"),
        "smartTaxMuted", board);
    note->setStyleSheet(QStringLiteral("font-size:15px;color:#163A5F;"));
    layout->addWidget(title);
    layout->addWidget(note);

    m_equityFrame = new EquityBoardFrame(board);
    m_equityFrame->setObjectName(QStringLiteral("smartTaxEquityFrame"));
    m_equityFrame->setStyleSheet(
        QStringLiteral("QFrame#smartTaxEquityFrame{background:#F2F7FD;border:1px solid #D3DDE7;border-radius:4px;}"));
    auto frameLayout = new QVBoxLayout(m_equityFrame);
    frameLayout->setContentsMargins(10, 9, 10, 12);
    frameLayout->setSpacing(0);
    auto kinds = new QHBoxLayout;
    kinds->addSpacing(38);
    kinds->setSpacing(8);
    for (int kind = 0; kind < 4; ++kind) {
        auto card = new EquityKindCard(kind, m_equityFrame);
        connect(card, &QPushButton::clicked, this, [this, kind] {
            if (m_shareholderTable->rowCount() >= 10) {
                m_statusLabel->setText(Text("最多可添加 10 位股东。"));
                return;
            }
            AddShareholder();
            const int last = m_shareholderTable->rowCount() - 1;
            if (auto combo = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(last, 0)))
                combo->setCurrentIndex(kind);
            m_shareholderTable->setCurrentCell(last, 1);
            RefreshEquityBoard();
        });
        kinds->addWidget(card);
    }
    kinds->addStretch(1);
    frameLayout->addLayout(kinds);
    frameLayout->addSpacing(15);
    auto seats = new QHBoxLayout;
    seats->setSpacing(3);
    for (int seat = 0; seat < 10; ++seat) {
        auto button = new EquitySlotButton(seat, m_equityFrame);
        button->kindDropped = [this](int at, int kind) {
            int row = ShareholderRowForSlot(at);
            if (row < 0) {
                const int before = m_shareholderTable->rowCount();
                AddShareholder();
                if (m_shareholderTable->rowCount() == before)
                    return false;
                row = before;
                m_shareholderTable->cellWidget(row, 0)->setProperty("slotIndex", at);
            }
            if (auto combo = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0)))
                combo->setCurrentIndex(kind);
            m_shareholderTable->setCurrentCell(row, 1);
            RefreshEquityBoard();
            return true;
        };
        button->seatDropped = [this](int from, int to) {
            const int row = ShareholderRowForSlot(from);
            if (row < 0)
                return false;
            if (from == to)
                return true;
            if (ShareholderRowForSlot(to) >= 0) {
                m_statusLabel->setText(Text("该席位已有股东，请选择空位。"));
                return false;
            }
            m_shareholderTable->cellWidget(row, 0)->setProperty("slotIndex", to);
            m_shareholderTable->setCurrentCell(row, 1);
            Invalidate();
            RefreshEquityBoard();
            return true;
        };
        button->doubleClicked = [this](int at) { EditSlotShare(at); };
        button->draggedOut = [this](int at) { RemoveShareholderAt(at); };
        connect(button, &QPushButton::clicked, this, [this, seat] {
            const int row = ShareholderRowForSlot(seat);
            if (row >= 0) {
                m_shareholderTable->setCurrentCell(row, 1);
            } else {
                const int before = m_shareholderTable->rowCount();
                AddShareholder();
                if (m_shareholderTable->rowCount() > before) {
                    m_shareholderTable->cellWidget(before, 0)->setProperty("slotIndex", seat);
                    m_shareholderTable->setCurrentCell(before, 1);
                }
            }
            RefreshEquityBoard();
        });
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, button, seat](const QPoint &point) { ShowSeatMenu(seat, button->mapToGlobal(point)); });
        seats->addWidget(button, 1);
        m_seats << button;
    }
    frameLayout->addLayout(seats);
    frameLayout->addSpacing(42);
    auto target = new QWidget(m_equityFrame);
    target->setObjectName(QStringLiteral("smartTaxEquityTarget"));
    target->setFixedHeight(52);
    auto targetLayout = new QHBoxLayout(target);
    targetLayout->setContentsMargins(0, 0, 0, 0);
    m_targetButton = new EquityTargetButton(target);
    targetLayout->addStretch(1);
    targetLayout->addWidget(m_targetButton);
    targetLayout->addStretch(1);
    frameLayout->addWidget(target);
    layout->addWidget(m_equityFrame, 1);

    m_shareholderTable = new QTableWidget(0, 3, board);
    m_shareholderTable->setObjectName(QStringLiteral("smartTaxShareholders"));
    m_shareholderTable->setAccessibleName(Text("股东身份、持股比例及合伙人角色"));
    m_shareholderTable->setHorizontalHeaderLabels({Text("股东身份"), Text("比例（%）"), Text("合伙角色")});
    m_shareholderTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_shareholderTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_shareholderTable->hide();
    connect(m_shareholderTable, &QTableWidget::currentCellChanged, this, &SmartTaxWorkspace::RefreshEquityBoard);
    m_shareSummary = MakeWrappedLabel(QString(), "smartTaxShareTotal", board);
    m_shareSummary->hide();
    m_preview = new ShareholderPreview(board);
    m_preview->setObjectName(QStringLiteral("smartTaxOwnershipPreview"));
    m_preview->setAccessibleName(Text("股权结构预览"));
    m_preview->hide();
    m_confirmBox = new QCheckBox(Text("已核对本次股东身份、比例及合伙角色"), board);
    m_confirmBox->setObjectName(QStringLiteral("smartTaxOwnershipConfirmed"));
    m_confirmBox->setEnabled(false);
    m_confirmBox->hide();
    connect(m_confirmBox, &QCheckBox::toggled, this, &SmartTaxWorkspace::ClearResult);
    m_formLayout->addWidget(board);

    auto targetType = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("targetType")));
    m_targetButton->SetPartnership(false);
    m_targetButton->toggle = [targetType] {
        if (targetType)
            targetType->setCurrentIndex(targetType->currentIndex() == 0 ? 1 : 0);
    };
    if (targetType) {
        connect(targetType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
            if (m_targetButton)
                m_targetButton->SetPartnership(index == 1);
            UpdateShareholderRoles();
        });
        m_targetButton->SetPartnership(targetType->currentIndex() == 1);
    }
    UpdateShareholderRoles();
    RefreshEquityBoard();
}

int SmartTaxWorkspace::ShareholderRowForSlot(int seat) const
{
    if (!m_shareholderTable || seat < 0 || seat > 9)
        return -1;
    for (int row = 0; row < m_shareholderTable->rowCount(); ++row) {
        QWidget *kind = m_shareholderTable->cellWidget(row, 0);
        if (kind && kind->property("slotIndex").toInt() == seat)
            return row;
    }
    return -1;
}

void SmartTaxWorkspace::AddShareholder()
{
    if (!m_shareholderTable)
        return;
    if (m_shareholderTable->rowCount() >= 10) {
        m_statusLabel->setText(Text("最多可添加 10 位股东。"));
        return;
    }
    int seat = -1;
    for (int candidate = 0; candidate < 10 && seat < 0; ++candidate) {
        if (ShareholderRowForSlot(candidate) < 0)
            seat = candidate;
    }
    if (seat < 0)
        return;
    const int row = m_shareholderTable->rowCount();
    m_shareholderTable->insertRow(row);
    auto kind = new QComboBox(m_shareholderTable);
    for (int k = 0; k < 4; ++k)
        kind->addItem(EquityKindText(k));
    kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kind->setMinimumContentsLength(3);
    kind->setMinimumWidth(0);
    kind->setAccessibleName(Text("股东身份"));
    kind->setProperty("slotIndex", seat);
    auto share = new HintLineEdit(m_shareholderTable);
    share->setAccessibleDescription(Text("必填"));
    share->setMaxLength(8);
    share->setMinimumWidth(0);
    share->setAccessibleName(Text("持股比例（%）"));
    auto role = new QComboBox(m_shareholderTable);
    role->addItems({QStringLiteral("LP"), QStringLiteral("GP")});
    role->setToolTip(Text("GP：普通合伙人；LP：有限合伙人"));
    role->setAccessibleName(Text("合伙人角色"));
    role->setMinimumWidth(0);
    m_shareholderTable->setCellWidget(row, 0, kind);
    m_shareholderTable->setCellWidget(row, 1, share);
    m_shareholderTable->setCellWidget(row, 2, role);
    connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
    connect(role, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
    connect(share, &QLineEdit::textChanged, this, &SmartTaxWorkspace::Invalidate);
    UpdateShareholderRoles();
    Invalidate();
    RefreshEquityBoard();
}

void SmartTaxWorkspace::UpdateShareholderRoles()
{
    if (!m_shareholderTable)
        return;
    m_shareholderTable->setColumnHidden(2, ComboValue(QStringLiteral("targetType")) != 1);
    RefreshEquityBoard();
}

void SmartTaxWorkspace::RefreshEquityBoard()
{
    if (!m_shareholderTable || m_seats.size() != 10)
        return;
    for (int seat = 0; seat < 10; ++seat) {
        const int row = ShareholderRowForSlot(seat);
        auto kind = row >= 0 ? qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0)) : nullptr;
        auto share = row >= 0 ? qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1)) : nullptr;
        const bool occupied = kind && share;
        m_seats.at(seat)->SetOccupant(occupied, occupied ? kind->currentIndex() : 0,
                                      occupied ? share->text() : QString(),
                                      occupied && row == m_shareholderTable->currentRow());
    }
    m_equityFrame->update();
    SyncSelectedShareholderEditors();
}

void SmartTaxWorkspace::CheckShareholders()
{
    const int targetType = ComboValue(QStringLiteral("targetType"));
    QList<ShareRow> rows;
    for (int row = 0; row < m_shareholderTable->rowCount(); ++row) {
        auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
        auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
        rows << ShareRow {share ? share->text() : QString(), role ? role->currentIndex() : 0};
    }
    const ShareCheck check = CheckShares(rows, targetType);
    m_shareSummary->setText(check.summary);
    QStringList labels;
    QList<double> shares;
    for (int seat = 0; seat < 10; ++seat) {
        const int row = ShareholderRowForSlot(seat);
        if (row < 0)
            continue;
        auto kind = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0));
        auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
        auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
        labels << Text("%1号 %2%3 %4%")
                      .arg(seat + 1)
                      .arg(kind ? kind->currentText() : QString(),
                           targetType == 1 && role ? QStringLiteral(" / ") + role->currentText() : QString(),
                           share ? share->text() : QString());
        double value = 0;
        ReadPlainNumber(share ? share->text() : QString(), &value);
        shares << value;
    }
    m_preview->SetShares(labels, shares, check.valid);
    {
        const QSignalBlocker blocker(m_confirmBox);
        m_confirmBox->setChecked(false);
        m_confirmBox->setEnabled(check.valid);
    }
    RefreshEquityBoard();
}

void SmartTaxWorkspace::RemoveShareholderAt(int seat)
{
    const int row = ShareholderRowForSlot(seat);
    if (row < 0)
        return;
    m_shareholderTable->removeRow(row);
    if (m_shareholderTable->rowCount() > 0)
        m_shareholderTable->setCurrentCell(qMin(row, m_shareholderTable->rowCount() - 1), 1);
    Invalidate();
    RefreshEquityBoard();
}

void SmartTaxWorkspace::EditSlotShare(int seat)
{
    const int row = ShareholderRowForSlot(seat);
    auto share = row >= 0 ? qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1)) : nullptr;
    if (!share)
        return;
    double current = 0;
    ReadPlainNumber(share->text(), &current);
    bool accepted = false;
    const double value = QInputDialog::getDouble(
        this, Text("设置股东持股比例"), Text("第 %1 位股东持股比例（%）").arg(seat + 1), current, 0, 100, 2, &accepted);
    if (accepted)
        share->setText(QString::number(value, 'f', 2));
}

void SmartTaxWorkspace::ShowSeatMenu(int seat, const QPoint &position)
{
    const int row = ShareholderRowForSlot(seat);
    if (row < 0)
        return;
    auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
    QMenu menu(this);
    menu.addAction(Text("设置持股比例"), this, [this, seat] { EditSlotShare(seat); });
    if (ComboValue(QStringLiteral("targetType")) == 1 && role) {
        const bool general = role->currentIndex() == 1;
        menu.addAction(general ? Text("改为LP（有限合伙人）") : Text("改为GP（普通合伙人）"), this,
                       [role, general] { role->setCurrentIndex(general ? 0 : 1); });
    }
    menu.addAction(Text("移除股东"), this, [this, seat] { RemoveShareholderAt(seat); });
    menu.exec(position);
}

bool SmartTaxWorkspace::ReadShareholders(SmartTaxRequest &request)
{
    if (!m_shareholderTable)
        return true;
    for (int seat = 0; seat < 10; ++seat) {
        const int row = ShareholderRowForSlot(seat);
        if (row < 0)
            continue;
        auto kind = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0));
        auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
        auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
        ShareholderEntry entry;
        entry.kind = kind ? kind->currentIndex() : 0;
        if (!share || !ReadPlainNumber(share->text(), &entry.share)) {
            ShowInputError(Text("请为第 %1 号股东填写有效持股比例。").arg(seat + 1), QString());
            if (share)
                share->setFocus(Qt::OtherFocusReason);
            return false;
        }
        entry.partnerRole =
            request.values.value(QStringLiteral("targetType")) == 1 && role && role->currentIndex() == 1;
        entry.slot = seat;
        request.shareholders << entry;
    }
    if (m_confirmBox) {
        if (m_currentId == QLatin1String("equity-structure") && m_confirmBox->isEnabled()) {
            const QSignalBlocker blocker(m_confirmBox);
            m_confirmBox->setChecked(true);
        }
        if (!m_confirmBox->isEnabled() || !m_confirmBox->isChecked()) {
            ShowInputError(Text("请先修正并核对股东信息，勾选本次确认后生成报告。"), QString());
            m_confirmBox->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// --- Record import and templates ------------------------------------------

bool SmartTaxWorkspace::StartRecordImport(const QString &path)
{
    if (m_importThread || !m_recordTable)
        return false;
    const SmartTaxScenario scenario = CurrentScenario();
    if (scenario.id != QLatin1String("batch-planning"))
        Invalidate();
    m_importGeneration = m_resultGeneration;
    m_importScenario = scenario.id;
    m_importThread = new SmartTaxRecordImportThread(path, scenario, this);
    if (m_importButton)
        m_importButton->setEnabled(false);
    m_statusLabel->setText(Text("正在读取表格…"));
    if (scenario.id == QLatin1String("batch-planning"))
        m_calculateButton->setEnabled(false);
    connect(m_importThread, &QThread::finished, this, &SmartTaxWorkspace::RecordImportFinished);
    m_importThread->start(QThread::InheritPriority);
    return true;
}

void SmartTaxWorkspace::RecordImportFinished()
{
    SmartTaxRecordImportThread *thread = m_importThread;
    if (!thread)
        return;
    m_importThread = nullptr;
    thread->deleteLater();
    if (m_importButton)
        m_importButton->setEnabled(true);
    if (FinishBatchImport(thread))
        return;
    // Any change while the file was read makes its rows void.
    if (m_resultGeneration != m_importGeneration || m_currentId != m_importScenario || !m_recordTable)
        return;
    if (!thread->Ok()) {
        ShowInputError(thread->Error(), QString());
        return;
    }
    const QList<ScenarioField> &columns = CurrentScenario().extraFields;
    const bool wasBlocked = m_recordTable->blockSignals(true);
    m_recordTable->setRowCount(0);
    for (int r = 0; r < thread->Rows().size(); ++r) {
        const int row = m_recordTable->rowCount();
        AddRecord();
        if (m_recordTable->rowCount() == row)
            break;
        const QMap<QString, double> &values = thread->Rows().at(r);
        for (int c = 0; c < columns.size(); ++c) {
            const double value = values.value(columns.at(c).key, 0);
            if (auto combo = qobject_cast<QComboBox *>(m_recordTable->cellWidget(row, c))) {
                combo->setCurrentIndex(combo->findData(value));
            } else if (QTableWidgetItem *item = m_recordTable->item(row, c)) {
                const bool amount = columns.at(c).kind == FieldKind::Amount;
                item->setText(m_currentUnit == 0 ? QString::number(value, 'f', 2)
                                                 : QString::number(amount ? value / 10000 : value, 'f', 6));
            }
        }
        if (QTableWidgetItem *name = m_recordTable->item(row, columns.size()))
            name->setText(thread->Names().value(r));
    }
    m_recordTable->blockSignals(wasBlocked);
    KeepImportedPeople();
    m_recordPage = 0;
    RefreshRecordPage();
    Invalidate();
    m_statusLabel->setText(Text("共 %1 行，请核对后开始计算。").arg(m_recordTable->rowCount()));
}

bool SmartTaxWorkspace::SaveRecordTemplate(const QString &path)
{
    const QByteArray bytes = BuildRecordTemplateCsv(CurrentScenario());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    ShowInputError(Text("模板保存失败：") + file.errorString(), QString());
    return false;
}
